// Every cell of both forecast tables, each written here in another shape than the program's:
// the North American key as (trend, band) rows over the eight directions, the European table
// rebuilt from its numbering pattern and the exceptions to it.

#include "forecast/europe_table.h"
#include "forecast/europe_texts.h"
#include "forecast/north_america_key.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

using namespace forecast;

namespace {

// Directions N, NE, E, SE, S, SO, O, NO for each (trend, band).
struct KeyRow
{
    PressureTrend trend;
    NorthAmericaBand band;
    std::array<int, 8> texts;
};

constexpr std::array<KeyRow, 9> kKeyRows = {{
    {kRising, 1, {3, 4, 4, 4, 4, 4, 4, 7}},
    {kRising, 2, {3, 4, 5, 6, 4, 4, 3, 3}},
    {kRising, 3, {3, 3, 4, 4, 4, 4, 5, 5}},
    {kSlowFall, 1, {8, 10, 13, 14, 16, 17, 17, 17}},
    {kSlowFall, 2, {8, 11, 11, 15, 15, 18, 17, 20}},
    {kSlowFall, 3, {9, 12, 11, 11, 11, 19, 20, 20}},
    {kRapidFall, 1, {15, 22, 22, 11, 11, 27, 16, 29}},
    {kRapidFall, 2, {12, 22, 22, 24, 25, 28, 11, 16}},
    {kRapidFall, 3, {21, 21, 23, 23, 26, 11, 11, 20}},
}};

TEST(NorthAmericaKey, EveryCell)
{
    for (const KeyRow &row : kKeyRows)
        for (WindDirection d = 1; d <= 8; ++d)
            EXPECT_EQ(northAmericaTextNumber(row.trend, d, row.band), row.texts[d - 1])
                << "trend " << row.trend << " band " << row.band << " direction " << d;
    for (NorthAmericaBand band = 1; band <= 3; ++band)
        for (WindDirection d = 1; d <= 8; ++d)
            EXPECT_EQ(northAmericaTextNumber(kStable, d, band), d <= 6 ? 1 : 2);
}

TEST(NorthAmericaKey, OnlyValidCodesSelectAText)
{
    EXPECT_FALSE(northAmericaTextNumber(4, 1, 1));
    EXPECT_FALSE(northAmericaTextNumber(-1, 1, 1));
    EXPECT_FALSE(northAmericaTextNumber(1, 0, 1));
    EXPECT_FALSE(northAmericaTextNumber(1, 9, 1));
    EXPECT_FALSE(northAmericaTextNumber(1, 1, 0));
    EXPECT_FALSE(northAmericaTextNumber(1, 1, 4));
}

TEST(NorthAmericaKey, TheTwentyNineTexts)
{
    const std::string fair = "Ciel clair ou nuageux avec moins de 0,25 cm de précipitation";
    const std::string p = "Précipitation, au moins 0,25 cm";
    const std::array<std::string, 29> texts = {
        "Sans changement",
        fair,
        "Temps Plus Frais\r\r" + fair,
        "Sans changement\r\r" + fair,
        "Temps Plus Froid\r\r" + fair,
        "Temps Plus Chaud\r\r" + fair,
        "Temps Beaucoup Plus Froid\r\r" + fair,
        "Ennuagement\r\rTemps Incertain conditions variables",
        "Temps Incertain conditions variables",
        "En Hivers Précipitation, au moins 0,25 cm\r\rEn été Venteux",
        p,
        p + "\r\rTemps plus Froid",
        "En Hivers Précipitation, au moins 0,25 cm\r\rEn été Incertain conditions varibles",
        "Temps nuageux",
        p + "\r\rTemps plus chaud",
        "Ennuagement",
        fair + "\r\rTemps plus chaud",
        "Incertain conditions variables\r\rTemps plus chaud",
        "Ennuagement\r\rIncertain conditions variables",
        "Incertain conditions variables",
        "Pécipitations abondantes\r\rEn hibers Très Froid",
        "Précipitation, au moins 0,25 cm avec vent",
        p + "\r\rVent violent",
        "Précipitation, au moins 0,25 cm Plus venteux et plus chaud",
        "Précipitation, au moins 0,25 cm Plus venteux",
        "En hiver Incertain conditions variables et plus froid\r\rVent violent",
        "Nuageux et plus chaud",
        "Précipitation, au moins 0,25 cm et Plus Froid",
        "Incertain conditions variables\r\rPrécipitation si le vent persiste",
    };
    for (int n = 1; n <= 29; ++n)
        EXPECT_EQ(northAmericaText(n), texts[n - 1]) << "text " << n;
}

// The European table: in each season and band the directions fall into five groups (N; NE, E;
// SE, S; SO; O, NO), each new group taking the next text number, except where a cell shares or
// reuses a text.
std::array<std::array<std::array<int, 8>, 4>, 4> europeTableFromItsPattern()
{
    constexpr std::array<int, 8> kGroupOf = {0, 1, 1, 2, 2, 3, 4, 4};
    std::array<std::array<std::array<int, 8>, 4>, 4> table{};
    int next = 1;
    for (int season = 1; season <= 4; ++season) {
        for (int band = 1; band <= 4; ++band) {
            std::array<int, 5> group{};
            for (int g = 0; g < 5; ++g) {
                const bool sharedOrReused = (season == kWinter && band == 3 && g == 0)
                    || (season == 2 && band == 4 && g == 3) || (season == 2 && band == 3 && g == 0)
                    || (season == 3 && band == 1 && g == 0)
                    || (season == kAutumn && band == 3 && g == 4);
                if (!sharedOrReused)
                    group[g] = next++;
                if (season == 3 && band == 1 && g == 1)
                    ++next; // "NE" and "E" have texts 38 and 39
            }
            if (season == kWinter && band == 3)
                group[0] = group[1];
            if (season == 2 && band == 4)
                group[3] = group[2];
            if (season == 2 && band == 3)
                group[0] = table[1][1][0];
            if (season == 3 && band == 1)
                group[0] = table[1][0][3];
            if (season == kAutumn && band == 3)
                group[4] = table[1][2][6];
            for (int d = 0; d < 8; ++d)
                table[season - 1][band - 1][d] = group[kGroupOf[d]];
            if (season == 3 && band == 1)
                table[2][0][2] = group[1] + 1;
        }
    }
    EXPECT_EQ(next, 77);
    return table;
}

TEST(EuropeTable, EveryCell)
{
    const auto expected = europeTableFromItsPattern();
    for (int season = 1; season <= 4; ++season)
        for (int band = 1; band <= 4; ++band)
            for (int d = 1; d <= 8; ++d)
                EXPECT_EQ(europeTextNumber(season, band, d), expected[season - 1][band - 1][d - 1])
                    << "season " << season << " band " << band << " direction " << d;
    // Spot checks against the printed table.
    EXPECT_EQ(europeTextNumber(kWinter, 3, 1), 11);
    EXPECT_EQ(europeTextNumber(2, 4, 6), 36);
    EXPECT_EQ(europeTextNumber(3, 1, 1), 22);
    EXPECT_EQ(europeTextNumber(3, 1, 3), 39);
    EXPECT_EQ(europeTextNumber(kAutumn, 3, 8), 33);
    EXPECT_EQ(europeTextNumber(kAutumn, 4, 8), 76);
}

TEST(EuropeTable, OnlyValidCodesSelectAText)
{
    EXPECT_FALSE(europeTextNumber(0, 1, 1));
    EXPECT_FALSE(europeTextNumber(5, 1, 1));
    EXPECT_FALSE(europeTextNumber(1, 0, 1));
    EXPECT_FALSE(europeTextNumber(1, 5, 1));
    EXPECT_FALSE(europeTextNumber(1, 1, 0));
    EXPECT_FALSE(europeTextNumber(1, 1, 9));
}

TEST(EuropeTexts, TheFourFixedTexts)
{
    EXPECT_EQ(europeText(68), "Averses.\r\rTemps frais.");
    EXPECT_EQ(europeText(53), "Pluie et vent.\r\rTempératures douces.");
    EXPECT_EQ(europeText(23), "Beau.\r\rBeau temps");
    EXPECT_EQ(europeText(11), "Neige ou giboulées.\r\rTemps froid.");
}

TEST(EuropeTexts, SeventySixDistinctTwoLineTexts)
{
    std::set<std::string> distinct;
    for (int n = 1; n <= 76; ++n) {
        const EuropeText &t = kEuropeTexts[n - 1];
        EXPECT_FALSE(t.weather.empty()) << n;
        EXPECT_FALSE(t.temperature.empty()) << n;
        for (std::string_view line : {t.weather, t.temperature})
            EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << n;
        distinct.insert(europeText(n));
    }
    EXPECT_EQ(distinct.size(), 76u);
}

TEST(EuropeTexts, ThirtyNineIsThirtyEightWithoutItsFinalFullStop)
{
    const EuropeText &t38 = kEuropeTexts[37];
    const EuropeText &t39 = kEuropeTexts[38];
    EXPECT_EQ(t38.weather, t39.weather);
    ASSERT_FALSE(t38.temperature.empty());
    EXPECT_EQ(t38.temperature.back(), '.');
    EXPECT_EQ(std::string(t38.temperature), std::string(t39.temperature) + ".");
}

} // namespace
