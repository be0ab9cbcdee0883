#include "forecast/forecast_state.h"

#include <array>

namespace forecast {

Season seasonOf(int month, int day)
{
    // The season of days 1 to 20 of each month; from day 21 on, March, June, September and
    // December already belong to the next one.
    constexpr std::array<Season, 12> kEarly = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    const Season early = kEarly[static_cast<std::size_t>(month - 1)];
    if (day >= 21 && month % 3 == 0)
        return early % 4 + 1;
    return early;
}

std::optional<std::string_view> seasonCaption(Season season)
{
    switch (season) {
    case 1:
        return "Temps de l'hivers";
    case 2:
        return "Temps du printemps";
    case 3:
        return "Temps de l'Été";
    case 4:
        return "Temps de l'automne";
    default:
        return std::nullopt;
    }
}

} // namespace forecast
