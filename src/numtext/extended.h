#pragma once

// Extended: the 80-bit x87 format (64-bit significand) in which every conversion and every
// intermediate result is computed, with the failures checked at the step where they arise.
//
// Each operation rounds to nearest, ties to even, to a 64-bit significand, then checks:
//   a finite result beyond the extended range            -> EOverflow
//   x / 0 with x != 0                                    -> EZeroDivide
//   0 / 0                                                -> EInvalidOp
// Underflow is not a failure: a tiny result becomes subnormal or zero.
// An Extended never holds an infinity or a NaN, so no other invalid operation can arise.
//
// Constants must be written as long double literals (273.15L): a double literal would carry only
// 53 bits of the decimal constant, and is rejected at compile time.

#include "numtext/failures.h"

#include <cmath>
#include <limits>

#ifdef __FAST_MATH__
#error "The number rules need IEEE arithmetic: build without -ffast-math and its kin"
#endif

static_assert(std::numeric_limits<long double>::digits == 64,
              "Extended needs the x87 80-bit format (64-bit significand)");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559);

namespace numtext {

class Extended
{
public:
    constexpr Extended() = default;
    constexpr Extended(long double value)
        : m_value(value)
    { }
    constexpr Extended(int value)
        : m_value(value)
    { }
    Extended(double) = delete; // write the constant as a long double literal: 273.15L

    // A value stored as a double (or a 32-bit float) earlier, widened exactly.
    static constexpr Extended fromDouble(double value)
    {
        return Extended(static_cast<long double>(value));
    }

    constexpr long double value() const { return m_value; }

    friend Extended operator+(Extended a, Extended b) { return checked(a.m_value + b.m_value); }
    friend Extended operator-(Extended a, Extended b) { return checked(a.m_value - b.m_value); }
    friend Extended operator*(Extended a, Extended b) { return checked(a.m_value * b.m_value); }
    friend Extended operator/(Extended a, Extended b)
    {
        if (b.m_value == 0) {
            if (a.m_value == 0)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return checked(a.m_value / b.m_value);
    }
    constexpr Extended operator-() const { return Extended(-m_value); }

    friend constexpr bool operator==(Extended a, Extended b) { return a.m_value == b.m_value; }
    friend constexpr auto operator<=>(Extended a, Extended b) { return a.m_value <=> b.m_value; }

private:
    static Extended checked(long double result)
    {
        if (std::isinf(result))
            throw EOverflow();
        return Extended(result);
    }

    long double m_value = 0;
};

// Stores x as a double, as a value held between steps is: rounded to nearest, ties to even.
// EOverflow when the rounded value is beyond the double range (1e600L, say).
// roundToDouble(0.1L) -> 0.1000000000000000055511151231257827 (the double nearest 0.1)
Extended roundToDouble(Extended x);

// The same for a 32-bit float: roundToSingle(0.1L) -> 0.100000001490116119384765625.
Extended roundToSingle(Extended x);

} // namespace numtext
