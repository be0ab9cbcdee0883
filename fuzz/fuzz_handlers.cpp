// The six buttons, driven with any field texts and any forecast selectors that can hold after
// start-up. Each click gives its caption or one of the four reports, nothing else; the selectors
// keep their invariants; the fields change only as the buttons' rules say.
//
// Input: a first line of up to five bytes for the selectors (wind direction, season, trend,
// North American band, European band; "1" to "8" are directions 1 to 8, "1" to "4" seasons 1 to
// 4, "0" to "3" trends, "0" to "3" and "0" to "4" the bands, other bytes wrap around), then one
// line per field in window order: forecast first and later readings; station temperature,
// altitude and pressure; humidex temperature and humidity; dew-point temperature and dew point
// (read by both dew-point buttons, each from the same texts); wind-chill temperature and speed.
// A missing field holds "0", as every field does at start.

#include "fuzz_check.h"

#include "calc/humidity.h"
#include "calc/sea_level.h"
#include "calc/wind_chill.h"
#include "forecast/europe_table.h"
#include "forecast/forecast_click.h"
#include "forecast/north_america_key.h"
#include "numtext/float_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using forecast::ForecastRegion;
using forecast::ForecastState;
using fuzz::check;
using fuzz::quoted;
using numtext::Extended;

// ---- The input --------------------------------------------------------------------------------

constexpr std::size_t kFieldCount = 11;

struct Input
{
    ForecastState state;
    std::vector<std::string> fields;
};

int wrapped(std::string_view line, std::size_t index, char first, int count)
{
    const char c = index < line.size() ? line[index] : first;
    return static_cast<std::uint8_t>(c - first) % count;
}

Input readInput(std::string_view data)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = data.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(data.substr(start, end - start));
    lines.emplace_back(data.substr(start));

    Input input;
    const std::string_view codes = lines.front();
    input.state.windDirection = forecast::WindDirection(1 + wrapped(codes, 0, '1', 8));
    input.state.season = forecast::Season(1 + wrapped(codes, 1, '1', 4));
    input.state.pressureTrend = forecast::PressureTrend(wrapped(codes, 2, '0', 4));
    input.state.northAmericaBand = forecast::NorthAmericaBand(wrapped(codes, 3, '0', 4));
    input.state.europeBand = forecast::EuropeBand(wrapped(codes, 4, '0', 5));
    input.fields.assign(lines.begin() + 1, lines.end());
    input.fields.resize(std::max(input.fields.size(), kFieldCount), "0");
    return input;
}

// ---- What a click gave ------------------------------------------------------------------------

enum class Report { None, Convert, InvalidOp, ZeroDivide, Overflow };

struct Click
{
    std::string caption; // on success
    Report report = Report::None;
    std::string quotedText; // the text EConvertError quotes
};

template<typename Call> Click click(std::string_view name, Call &&call)
{
    Click result;
    try {
        result.caption = fuzz::guarded(name, call);
    } catch (const numtext::EConvertError &error) {
        result.report = Report::Convert;
        result.quotedText = error.text();
    } catch (const numtext::EInvalidOp &) {
        result.report = Report::InvalidOp;
    } catch (const numtext::EZeroDivide &) {
        result.report = Report::ZeroDivide;
    } catch (const numtext::EOverflow &) {
        result.report = Report::Overflow;
    } catch (const numtext::Failure &failure) {
        fuzz::fail(std::string(name) + " raises a report that is not one of the four",
                   failure.message());
    }
    return result;
}

std::string describe(const Click &click)
{
    switch (click.report) {
    case Report::None:
        return "caption " + quoted(click.caption);
    case Report::Convert:
        return "EConvertError on " + quoted(click.quotedText);
    case Report::InvalidOp:
        return "EInvalidOp";
    case Report::ZeroDivide:
        return "EZeroDivide";
    case Report::Overflow:
        return "EOverflow";
    }
    return "?";
}

std::string describe(const std::vector<std::string> &texts)
{
    std::string out;
    for (const auto &text : texts)
        out += (out.empty() ? "" : ", ") + quoted(text);
    return "{" + out + "}";
}

// A caption: a number as FloatToStr shows it, then the unit. Returns the number.
long double captionNumber(std::string_view name, const Click &click, std::string_view unit)
{
    const std::string_view caption = click.caption;
    const bool hasUnit = caption.size() > unit.size() && caption.ends_with(unit);
    check(hasUnit, std::string(name) + " gives a caption without its unit", quoted(caption));
    const std::string_view number = caption.substr(0, caption.size() - unit.size());
    check(fuzz::isShownNumber(number), std::string(name) + " shows a number FloatToStr would not",
          quoted(caption));
    return fuzz::converted(number)->value();
}

// ---- Reading a field --------------------------------------------------------------------------

// How a button reads its fields in order: the first text that does not convert, or whose value is
// beyond the range of the format that stores it, stops the click with that report.
struct Reads
{
    Report report = Report::None;
    std::string quotedText;
    std::vector<long double> values; // the values read before any failure
};

Reads readFields(const std::vector<std::string> &texts, long double limit)
{
    Reads reads;
    for (const auto &text : texts) {
        const auto value = fuzz::converted(text);
        if (!value) {
            reads.report = Report::Convert;
            reads.quotedText = text;
            return reads;
        }
        if (std::fabs(value->value()) >= limit) {
            reads.report = Report::Overflow;
            return reads;
        }
        reads.values.push_back(value->value());
    }
    return reads;
}

// As extended numbers (the forecast and the sea-level pressure): every converted value fits.
Reads readExtended(const std::vector<std::string> &texts)
{
    return readFields(texts, std::numeric_limits<long double>::infinity());
}

// Stored as doubles (the humidity and wind-chill buttons), the double nearest each value.
Reads readDoubles(const std::vector<std::string> &texts)
{
    using Double = std::numeric_limits<double>;
    Reads reads
        = readFields(texts, fuzz::overflowThreshold<Double::digits, Double::max_exponent>());
    for (auto &value : reads.values)
        value = static_cast<double>(value);
    return reads;
}

bool sameReport(const Click &click, const Reads &reads)
{
    return click.report == reads.report
        && (reads.report != Report::Convert || click.quotedText == reads.quotedText);
}

// ---- The forecast button ----------------------------------------------------------------------

const std::set<std::string> &forecastTexts(ForecastRegion region)
{
    static const auto build = [](int count, std::string (*text)(int)) {
        std::set<std::string> texts;
        for (int number = 1; number <= count; ++number)
            texts.insert(text(number));
        return texts;
    };
    static const std::set<std::string> northAmerica = build(29, forecast::northAmericaText);
    static const std::set<std::string> europe = build(76, forecast::europeText);
    return region == ForecastRegion::NorthAmerica ? northAmerica : europe;
}

// The trend of r, as the forecast key reads it; a value strictly between -3 and -2 is a slow fall.
forecast::PressureTrend expectedTrend(float r)
{
    using enum forecast::PressureTrend;
    if (r >= 2)
        return Rising;
    if (r >= -2)
        return Stable;
    return r >= -7 ? SlowFall : RapidFall;
}

int expectedNorthAmericaBand(long double p)
{
    return p > 102.3L ? 1 : p >= 101.6L ? 2 : 3;
}

int expectedEuropeBand(long double p)
{
    return p > 102 ? 1 : p > 101.3L ? 2 : p >= 100.6L ? 3 : 4;
}

std::string lonelyMinusReplaced(const std::string &text)
{
    return text == "-" ? "0" : text;
}

std::string describe(const ForecastState &s)
{
    using forecast::codeOf;
    return "direction " + std::to_string(codeOf(s.windDirection)) + ", season "
        + std::to_string(codeOf(s.season)) + ", trend " + std::to_string(codeOf(s.pressureTrend))
        + ", bands " + std::to_string(codeOf(s.northAmericaBand)) + " and "
        + std::to_string(codeOf(s.europeBand));
}

ForecastState checkForecast(const Input &input, ForecastRegion region)
{
    const std::vector<std::string> before = {input.fields[0], input.fields[1]};
    forecast::ForecastFields fields{before[0], before[1]};
    ForecastState state = input.state;
    const Click result = click("forecastClick", [&] {
        const auto caption = forecast::forecastClick(fields, region, state);
        check(caption.has_value(), "forecastClick finds no text for valid selectors",
              describe(input.state));
        return *caption;
    });
    const std::string context = describe(before) + ", " + describe(input.state) + " -> "
        + describe(result) + ", " + describe(state);

    check(fields.first == lonelyMinusReplaced(before[0])
              && fields.later == lonelyMinusReplaced(before[1]),
          "forecastClick rewrites a field other than a lone \"-\"",
          context + ", fields " + describe({fields.first, fields.later}));
    check(state.windDirection == input.state.windDirection && state.season == input.state.season,
          "forecastClick changes the direction or the season", context);

    // The later reading is converted first, then the first one; r must fit a 32-bit float.
    const Reads reads = readExtended({fields.later, fields.first});
    Reads expected = reads;
    long double r = 0;
    if (reads.report == Report::None) {
        r = (reads.values[0] - reads.values[1]) * 10;
        using Float = std::numeric_limits<float>;
        if (!std::isfinite(r)
            || std::fabs(r) >= fuzz::overflowThreshold<Float::digits, Float::max_exponent>())
            expected.report = Report::Overflow;
    }
    check(sameReport(result, expected), "forecastClick gives another outcome than its readings",
          context);
    if (result.report != Report::None) {
        check(state.pressureTrend == input.state.pressureTrend
                  && state.northAmericaBand == input.state.northAmericaBand
                  && state.europeBand == input.state.europeBand,
              "a failed forecastClick changes the selectors", context);
        return state;
    }
    const long double p = reads.values[0];
    check(state.pressureTrend == expectedTrend(static_cast<float>(r)),
          "forecastClick classifies the trend wrongly", context);
    check(forecast::codeOf(state.northAmericaBand) == expectedNorthAmericaBand(p)
              && forecast::codeOf(state.europeBand) == expectedEuropeBand(p),
          "forecastClick classifies the later reading wrongly", context);
    check(forecastTexts(region).contains(result.caption),
          "forecastClick gives a text that is not in its region's table", context);
    return state;
}

// ---- The sea-level pressure -------------------------------------------------------------------

void checkSeaLevel(const Input &input)
{
    const std::vector<std::string> before(input.fields.begin() + 2, input.fields.begin() + 5);
    calc::SeaLevelFields fields{before[0], before[1], before[2]};
    const Click result = click("seaLevelPressure", [&] { return calc::seaLevelPressure(fields); });
    const std::vector<std::string> after = {fields.temperature, fields.altitude, fields.pressure};
    const std::string context
        = describe(before) + " -> " + describe(result) + ", " + describe(after);

    for (std::size_t k = 0; k < before.size(); ++k)
        check(after[k] == lonelyMinusReplaced(before[k]),
              "seaLevelPressure rewrites a field other than a lone \"-\"", context);

    // The three conversions are interleaved with the arithmetic: a conversion report quotes the
    // first text that does not convert, and every other outcome needs the temperature read.
    const Reads reads = readExtended(after);
    if (result.report == Report::Convert)
        check(reads.report == Report::Convert && reads.quotedText == result.quotedText,
              "seaLevelPressure quotes a text that is not the first bad one", context);
    else
        check(!reads.values.empty() && (result.report != Report::None || reads.values.size() == 3),
              "seaLevelPressure goes past a text that does not convert", context);
    if (result.report == Report::None)
        captionNumber("seaLevelPressure", result, " kPA");
}

// ---- The humidity and wind-chill buttons ------------------------------------------------------

// A button that reads two fields as doubles, then forces them to bounds. expectedAfter gives the
// texts the rules write, from the two values read.
template<typename Call, typename Rules>
Click checkBoundedButton(std::string_view name, const std::vector<std::string> &before,
                         std::vector<std::string *> fields, Call &&call, Rules &&expectedAfter)
{
    const Click result = click(name, call);
    std::vector<std::string> after;
    for (const auto *field : fields)
        after.push_back(*field);
    const std::string context
        = describe(before) + " -> " + describe(result) + ", " + describe(after);

    // Both values are read before any field is rewritten.
    const Reads reads = readDoubles(before);
    if (reads.report != Report::None) {
        check(sameReport(result, reads), std::string(name) + " fails otherwise than its reading",
              context);
        check(after == before, std::string(name) + " rewrites a field and fails reading", context);
        return result;
    }
    check(result.report != Report::Convert,
          std::string(name) + " reports a conversion of texts that convert", context);
    // The bounds come before any arithmetic, so they are written whatever follows them.
    const std::vector<std::string> expected
        = expectedAfter(before, reads.values[0], reads.values[1]);
    check(after == expected,
          std::string(name) + " rewrites its fields otherwise than its bounds say",
          context + ", expected " + describe(expected));
    return result;
}

std::string shownDouble(long double value)
{
    return numtext::FloatToStr(Extended(value));
}

void checkHumidex(const Input &input)
{
    const std::vector<std::string> before = {input.fields[5], input.fields[6]};
    calc::HumidexFields fields{before[0], before[1]};
    const Click result = checkBoundedButton(
        "humidexFromHumidity", before, {&fields.temperature, &fields.humidity},
        [&] { return calc::humidexFromHumidity(fields); },
        [](const auto &texts, long double t, long double rh) {
            return std::vector<std::string>{t < 10 ? "10" : texts[0], rh > 100 ? "100" : texts[1]};
        });
    if (result.report == Report::None)
        check(captionNumber("humidexFromHumidity", result, "°C") >= 10,
              "humidexFromHumidity shows a humidex below 10", describe(before));
}

std::vector<std::string> dewPointBoundsOfRelativeHumidity(const std::vector<std::string> &texts,
                                                          long double t, long double td)
{
    return {texts[0], td > t ? shownDouble(t) : texts[1]};
}

std::vector<std::string> dewPointBoundsOfHumidex(const std::vector<std::string> &texts,
                                                 long double t, long double td)
{
    // The dew point is first brought down to the temperature, then both are raised to 10.
    const long double lowered = td > t ? t : td;
    const std::string dewPoint = lowered < 10 ? "10" : td > t ? shownDouble(t) : texts[1];
    return {t < 10 ? "10" : texts[0], dewPoint};
}

void checkDewPoint(const Input &input)
{
    const std::vector<std::string> before = {input.fields[7], input.fields[8]};

    calc::DewPointFields relative{before[0], before[1]};
    const Click rh = checkBoundedButton(
        "relativeHumidity", before, {&relative.temperature, &relative.dewPoint},
        [&] { return calc::relativeHumidity(relative); }, dewPointBoundsOfRelativeHumidity);
    if (rh.report == Report::None) {
        const long double shown = captionNumber("relativeHumidity", rh, "%");
        // Typed values are never negative; for them the humidity lies between 0 and 100 %.
        const Reads reads = readDoubles(before);
        if (reads.values[0] >= 0 && reads.values[1] >= 0)
            check(shown >= 0 && shown <= 100, "relativeHumidity shows a value beyond 0 to 100 %",
                  describe(before) + " -> " + quoted(rh.caption));
    }

    calc::DewPointFields humidex{before[0], before[1]};
    const Click h = checkBoundedButton(
        "humidexFromDewPoint", before, {&humidex.temperature, &humidex.dewPoint},
        [&] { return calc::humidexFromDewPoint(humidex); }, dewPointBoundsOfHumidex);
    if (h.report == Report::None)
        check(captionNumber("humidexFromDewPoint", h, "°C") >= 10,
              "humidexFromDewPoint shows a humidex below 10", describe(before));
}

void checkWindChill(const Input &input)
{
    const std::vector<std::string> before = {input.fields[9], input.fields[10]};
    calc::WindChillFields fields{before[0], before[1]};
    const Click result = checkBoundedButton(
        "windChill", before, {&fields.temperature, &fields.speed},
        [&] { return calc::windChill(fields); },
        [](const auto &texts, long double t, long double v) {
            return std::vector<std::string>{t > 0 ? "0" : texts[0], v < 6 ? "6" : texts[1]};
        });
    // With T at most 0 and V at least 6 the wind chill is at most about -2.02.
    if (result.report == Report::None)
        check(captionNumber("windChill", result, "°C") <= -2, "windChill shows a value above -2",
              describe(before) + " -> " + quoted(result.caption));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = readInput(std::string_view(reinterpret_cast<const char *>(data), size));

    // The region decides only which table gives the text: both leave the same selectors.
    const ForecastState northAmerica = checkForecast(input, ForecastRegion::NorthAmerica);
    const ForecastState europe = checkForecast(input, ForecastRegion::Europe);
    check(northAmerica.pressureTrend == europe.pressureTrend
              && northAmerica.northAmericaBand == europe.northAmericaBand
              && northAmerica.europeBand == europe.europeBand,
          "the region changes the selectors a forecast leaves",
          describe(northAmerica) + " / " + describe(europe));

    checkSeaLevel(input);
    checkHumidex(input);
    checkDewPoint(input);
    checkWindChill(input);
    return 0;
}
