// Both conversions against the C library, as an independent implementation:
// - StrToFloat against strtold on random texts of at most 19 significant digits with k from -27
//   to 27, where the value must be the extended nearest the decimal one;
// - FloatToStr against printf("%.17Le"), correctly rounded to 18 digits, cut to 15 digits and laid
//   out by the general format here in the test, on random doubles and random extended values.
// Both run under the "C" locale; the texts are made by a seeded generator, so every run compares
// the same cases.

#include "numtext/float_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using numtext::FloatToStr;
using numtext::StrToFloat;

namespace {

constexpr int kStrToFloatCases = 300'000;
constexpr int kFloatToStrCases = 100'000;

TEST(StrToFloatReference, MatchesStrtoldWhereTheResultIsExact)
{
    std::mt19937_64 random(20261215);
    int mismatches = 0;
    for (int n = 0; n < kStrToFloatCases; ++n) {
        const int significant = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int i = 0; i < significant; ++i)
            digits += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
        const int fraction = static_cast<int>(random() % (significant + 1));
        const int k = static_cast<int>(random() % 55) - 27; // exponent minus fraction digits
        const int exponent = k + fraction;

        std::string ours = digits.substr(0, digits.size() - fraction);
        std::string c = ours;
        if (fraction > 0) {
            ours += ',' + digits.substr(digits.size() - fraction);
            c += '.' + digits.substr(digits.size() - fraction);
        }
        if (exponent != 0 || random() % 2) {
            ours += 'e' + std::to_string(exponent);
            c += 'e' + std::to_string(exponent);
        }
        const long double expected = std::strtold(c.c_str(), nullptr);
        const long double actual = StrToFloat(ours).value();
        if (actual != expected && ++mismatches <= 10)
            ADD_FAILURE() << ours << ": " << static_cast<double>(actual);
    }
    EXPECT_EQ(mismatches, 0) << "of " << kStrToFloatCases;
}

TEST(StrToFloatReference, SubnormalValuesAreAtMostOneUnitFromTheNearest)
{
    // Below the normal range the value is scaled down from a normal one: the last bit may differ
    // from strtold's. The first text was found by the fuzz target fuzz_float_text.
    for (const std::string text :
         {"-4,712347E-4934", "1e-4940", "2,5e-4945", "3,64519953188247E-4951", "-1,7e-4935"}) {
        std::string c = text;
        std::replace(c.begin(), c.end(), ',', '.');
        const long double expected = std::strtold(c.c_str(), nullptr);
        const long double actual = StrToFloat(text).value();
        EXPECT_LT(std::fabs(actual), std::numeric_limits<long double>::min()) << text;
        EXPECT_TRUE(actual == expected || std::nextafter(actual, expected) == expected)
            << text << ": " << actual << ", strtold " << expected;
    }
}

// The general format with 15 digits, built from printf's 18 correctly rounded digits.
std::string reference(long double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    int e = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    std::string cut = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && cut[i] == '9')
            cut[i--] = '0';
        if (i < 0) {
            cut.assign(15, '0');
            cut[0] = '1';
            ++e;
        } else {
            ++cut[i];
        }
    }
    while (cut.size() > 1 && cut.back() == '0')
        cut.pop_back();
    const int n = static_cast<int>(cut.size());
    std::string out = value < 0 ? "-" : "";
    if (e >= 1 && e <= 15) {
        out += cut.substr(0, std::min(n, e)) + std::string(std::max(0, e - n), '0');
        if (n > e)
            out.append(",").append(cut, static_cast<std::size_t>(e));
    } else if (e >= -3 && e <= 0) {
        out.append("0,").append(static_cast<std::size_t>(-e), '0').append(cut);
    } else {
        out += cut[0];
        if (n > 1)
            out.append(",").append(cut, 1);
        out.append("E").append(std::to_string(e - 1));
    }
    return out;
}

TEST(FloatToStrReference, MatchesPrintfOnRandomDoubles)
{
    std::mt19937_64 random(15122026);
    int mismatches = 0;
    for (int n = 0; n < kFloatToStrCases; ++n) {
        double d;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        const std::string expected = reference(d);
        const std::string actual = FloatToStr(numtext::Extended::fromDouble(d));
        if (actual != expected && ++mismatches <= 10)
            ADD_FAILURE() << expected << " shown as " << actual;
    }
    EXPECT_EQ(mismatches, 0) << "of " << kFloatToStrCases;
}

TEST(FloatToStrReference, MatchesPrintfOnRandomExtendedValues)
{
    std::mt19937_64 random(1512);
    std::uniform_int_distribution<int> exponents(-16400, 16380);
    int mismatches = 0;
    for (int n = 0; n < kFloatToStrCases; ++n) {
        // A random 64-bit significand with its integer bit set, at a random binary exponent; every
        // third value near the range used by the calculators.
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int exponent = n % 3 == 0 ? exponents(random) % 64 : exponents(random);
        long double v = std::ldexp(static_cast<long double>(significand), exponent - 63);
        if (random() % 2)
            v = -v;
        const std::string expected = reference(v);
        const std::string actual = FloatToStr(v);
        if (actual != expected && ++mismatches <= 10)
            ADD_FAILURE() << expected << " shown as " << actual;
    }
    EXPECT_EQ(mismatches, 0) << "of " << kFloatToStrCases;
}

TEST(FloatToStrReference, ShowsTexts15DigitsLongBackUnchanged)
{
    // A shown text read back and shown again is the same text.
    std::mt19937_64 random(42);
    for (int n = 0; n < 20'000; ++n) {
        double d;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        const std::string shown = FloatToStr(numtext::Extended::fromDouble(d));
        ASSERT_EQ(FloatToStr(StrToFloat(shown)), shown);
    }
}

} // namespace
