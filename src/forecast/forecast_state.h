#pragma once

// The five forecast selectors of the window and the season rule.

#include <cstdint>
#include <optional>
#include <string_view>

namespace forecast {

// 1 to 8: N, NE, E, SE, S, SO (south-west), O (west), NO (north-west).
using WindDirection = std::int32_t;
// 0 stable, 1 rising, 2 slow fall, 3 rapid fall.
using PressureTrend = std::int32_t;
// 1 above 102.3 kPa, 2 from 101.6 to 102.3, 3 below 101.6; 0 until the first forecast.
using NorthAmericaBand = std::int32_t;
// 1 above 102 kPa, 2 above 101.3 up to 102, 3 from 100.6 to 101.3, 4 below 100.6; 0 until then.
using EuropeBand = std::int32_t;
// 1 winter, 2 spring, 3 summer, 4 autumn.
using Season = std::int32_t;

inline constexpr WindDirection kNorth = 1;
inline constexpr WindDirection kNorthWest = 8;
inline constexpr PressureTrend kStable = 0;
inline constexpr PressureTrend kRising = 1;
inline constexpr PressureTrend kSlowFall = 2;
inline constexpr PressureTrend kRapidFall = 3;
inline constexpr Season kWinter = 1;
inline constexpr Season kAutumn = 4;

// All zero at process start; the window sets the direction and the season when it is created.
struct ForecastState
{
    WindDirection windDirection = 0;
    PressureTrend pressureTrend = 0;
    NorthAmericaBand northAmericaBand = 0;
    EuropeBand europeBand = 0;
    Season season = 0;
};

// Which table the forecast reads: the checked region radio button.
enum class ForecastRegion { NorthAmerica, Europe };

// The season of a date: the month decides, except in March, June, September and December, where
// day 21 starts the next season. The same boundaries every year; no hemisphere.
//   (3, 20) -> winter   (3, 21) -> spring   (6, 21) -> summer   (9, 21) -> autumn
//   (12, 20) -> autumn  (12, 21) -> winter  (2, 29) -> winter
// month is 1 to 12.
Season seasonOf(int month, int day);

// The season's caption for the window: 1 -> "Temps de l'hivers", 2 -> "Temps du printemps",
// 3 -> "Temps de l'Été", 4 -> "Temps de l'automne"; nothing for a code outside 1 to 4.
std::optional<std::string_view> seasonCaption(Season season);

} // namespace forecast
