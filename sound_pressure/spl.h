#pragma once

// Sound pressure at the listener: the speaker's maximum SPL at 1 m (from sensitivity and
// amplifier power, typed directly, or from the catalogue) less 20·log10(distance).

#include "catalogue.h"

#include "common/numbers.h"

#include <QString>

#include <cstdint>

namespace veltrane::sound_pressure {

enum class SourceMode { Passive, Active, Catalogue };

// What the window holds at the moment of calculation; spin fields already read by their rule.
struct SplInputs {
    SourceMode mode = SourceMode::Passive;
    QString distanceText;
    int sensitivity = 0;
    int power = 0;
    int activeSpl = 0;
    qsizetype catalogueIndex = -1; // -1 when nothing is selected
};

// Returns the SPL at the listener in whole decibels. Throws CalculationFailure at the first
// failing step.
std::int32_t calculateSpl(const SplInputs& inputs, const Catalogue& catalogue,
                          const veltrane::NumberFormat& format);

} // namespace veltrane::sound_pressure
