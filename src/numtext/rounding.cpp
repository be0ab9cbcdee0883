#include "numtext/rounding.h"

#include "numtext/power.h"

namespace numtext {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

} // namespace

Extended RoundTo(Extended value, int digit)
{
    const Extended v = roundToDouble(value);
    const Extended factor = roundToDouble(Power(10, digit));
    const Extended quotient = v / factor;
    const long double whole = std::rint(quotient.value());
    if (whole >= kTwoTo63 || whole < -kTwoTo63)
        throw EInvalidOp();
    return roundToDouble(Extended(whole) * factor);
}

} // namespace numtext
