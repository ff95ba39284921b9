#pragma once

// Calculations run in one guarded block: every parse failure and every arithmetic fault
// (division by zero, invalid operation, overflow) throws CalculationFailure, and the handler
// shows its calculator's one error text. Intermediate values are long double (80-bit on x86-64).

#include <cstdint>
#include <stdexcept>

namespace veltrane {

class CalculationFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace arith {

// Each of these throws CalculationFailure where the processor would raise a fault.
long double log10(long double x);
long double divide(long double dividend, long double divisor);
long double sqrt(long double x);
long double finite(long double x); // an overflowed (infinite) or invalid (NaN) result
double toDouble(long double x);    // storing a value too large for a double
std::int32_t toInt32(std::int64_t value);

// Nearest integer, exact halves to the even neighbour; beyond the 64-bit range is a fault.
std::int64_t roundHalfEven(long double x);

} // namespace arith
} // namespace veltrane
