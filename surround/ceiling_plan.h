#pragma once

// The room seen from above, to scale: its outline, a dot for each ceiling speaker and the circle
// that speaker covers at ear height, from a calculated layout; empty until it has one. Drawn in
// the colours of its palette, so that it follows the light and the dark scheme.

#include "ceiling_layout.h"

#include <QWidget>

#include <optional>

namespace veltrane::surround {

class CeilingPlan final : public QWidget {
    Q_OBJECT

public:
    explicit CeilingPlan(QWidget* parent = nullptr);

    // Draws `layout` and describes it to a screen reader by its counts and its spacing, written
    // in `format`.
    void showLayout(const CeilingLayout& layout, const NumberFormat& format);
    // Empty again, as before the first layout.
    void clearLayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CeilingLayout> layout_;
};

} // namespace veltrane::surround
