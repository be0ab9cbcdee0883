#include "numtext/power.h"

#include <cstdint>

namespace numtext {

namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
constexpr long double kLog2E = 1.442695040888963407359924681001892137L;
constexpr long double kMaxWholeExponent = 2147483647.0L;

Extended wholePower(Extended base, long double exponent)
{
    std::uint64_t bits = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
    Extended result = 1;
    Extended power = base;
    for (;;) {
        if (bits & 1)
            result = result * power;
        bits >>= 1;
        if (bits == 0)
            break;
        power = power * power;
    }
    return exponent < 0 ? Extended(1) / result : result;
}

Extended naturalLog(Extended x)
{
    if (x.value() < 0)
        throw EInvalidOp();
    if (x.value() == 0)
        throw EZeroDivide();
    return Extended(std::log2(x.value())) * kLn2;
}

} // namespace

Extended Power(Extended base, Extended exponent)
{
    const long double e = exponent.value();
    if (e == 0)
        return 1;
    if (base.value() == 0 && e > 0)
        return 0;
    if (e == std::trunc(e) && std::fabs(e) <= kMaxWholeExponent)
        return wholePower(base, e);
    return Exp(exponent * naturalLog(base));
}

Extended Exp(Extended x)
{
    const Extended y = x * kLog2E;
    const long double i = std::rint(y.value());
    const long double r = y.value() - i; // exact: |r| <= 1/2
    const long double fraction = std::exp2(r);
    if (i > 20000)
        throw EOverflow();
    if (i < -20000)
        return 0;
    const long double result = std::ldexp(fraction, static_cast<int>(i));
    if (std::isinf(result))
        throw EOverflow();
    return Extended(result);
}

} // namespace numtext
