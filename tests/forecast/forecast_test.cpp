#include "forecast/classification.h"
#include "forecast/forecast_click.h"
#include "forecast/forecast_state.h"

#include "numtext/failures.h"

#include <gtest/gtest.h>

#include <string>

using namespace forecast;
using numtext::EConvertError;
using numtext::EOverflow;

namespace {

struct SeasonDay
{
    int month;
    int day;
    Season season;
};

class SeasonOfDate : public testing::TestWithParam<SeasonDay>
{ };

TEST_P(SeasonOfDate, ByMonthAndTheTwentyFirst)
{
    const auto &s = GetParam();
    EXPECT_EQ(seasonOf(s.month, s.day), s.season) << s.day << "/" << s.month;
}

// Every month's first day, the 20th, the 21st and its last day.
INSTANTIATE_TEST_SUITE_P(
    BoundaryDates, SeasonOfDate,
    testing::Values(
        SeasonDay{1, 1, 1}, SeasonDay{1, 20, 1}, SeasonDay{1, 21, 1}, SeasonDay{1, 31, 1},
        SeasonDay{2, 1, 1}, SeasonDay{2, 21, 1}, SeasonDay{2, 29, 1}, SeasonDay{3, 1, 1},
        SeasonDay{3, 20, 1}, SeasonDay{3, 21, 2}, SeasonDay{3, 31, 2}, SeasonDay{4, 1, 2},
        SeasonDay{4, 21, 2}, SeasonDay{5, 31, 2}, SeasonDay{6, 1, 2}, SeasonDay{6, 20, 2},
        SeasonDay{6, 21, 3}, SeasonDay{6, 30, 3}, SeasonDay{7, 1, 3}, SeasonDay{7, 21, 3},
        SeasonDay{8, 31, 3}, SeasonDay{9, 1, 3}, SeasonDay{9, 20, 3}, SeasonDay{9, 21, 4},
        SeasonDay{9, 30, 4}, SeasonDay{10, 1, 4}, SeasonDay{10, 21, 4}, SeasonDay{11, 30, 4},
        SeasonDay{12, 1, 4}, SeasonDay{12, 20, 4}, SeasonDay{12, 21, 1}, SeasonDay{12, 31, 1}));

TEST(Season, Captions)
{
    EXPECT_EQ(seasonCaption(1), "Temps de l'hivers");
    EXPECT_EQ(seasonCaption(2), "Temps du printemps");
    EXPECT_EQ(seasonCaption(3), "Temps de l'Été");
    EXPECT_EQ(seasonCaption(4), "Temps de l'automne");
    EXPECT_FALSE(seasonCaption(0));
    EXPECT_FALSE(seasonCaption(5));
}

struct Trend
{
    float r;
    PressureTrend trend;
};

class TrendOf : public testing::TestWithParam<Trend>
{ };

TEST_P(TrendOf, Classifies)
{
    EXPECT_EQ(classifyTrend(GetParam().r), GetParam().trend) << GetParam().r;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TrendOf,
                         testing::Values(Trend{100, kRising}, Trend{2, kRising},
                                         Trend{1.9999999f, kStable}, Trend{0, kStable},
                                         Trend{-2, kStable}, Trend{-2.0000002f, kSlowFall},
                                         Trend{-2.5f, kSlowFall}, Trend{-3, kSlowFall},
                                         Trend{-7, kSlowFall}, Trend{-7.0000005f, kRapidFall},
                                         Trend{-1e30f, kRapidFall}));

struct Band
{
    const char *later;
    NorthAmericaBand northAmerica;
    EuropeBand europe;
};

class BandsOf : public testing::TestWithParam<Band>
{ };

TEST_P(BandsOf, TheLaterReadingAsTyped)
{
    const auto &b = GetParam();
    ForecastFields fields{"101", b.later};
    ForecastState state{kNorth, 0, 0, 0, kWinter};
    forecastClick(fields, ForecastRegion::NorthAmerica, state);
    EXPECT_EQ(state.northAmericaBand, b.northAmerica) << b.later;
    EXPECT_EQ(state.europeBand, b.europe) << b.later;
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BandsOf,
                         testing::Values(Band{"102,4", 1, 1}, Band{"102,3", 2, 1},
                                         Band{"102,2", 2, 1}, Band{"102,1", 2, 1},
                                         Band{"102", 2, 2}, Band{"101,6", 2, 2},
                                         Band{"101,5", 3, 2}, Band{"101,4", 3, 2},
                                         Band{"101,3", 3, 3}, Band{"100,6", 3, 3},
                                         Band{"100,5", 3, 4}, Band{"0", 3, 4}, Band{"-5", 3, 4}));

// A window as it stands after start-up: north, winter, nothing forecast yet.
class ForecastClick : public testing::Test
{
protected:
    std::optional<std::string> click(const std::string &first, const std::string &later,
                                     ForecastRegion region = ForecastRegion::NorthAmerica)
    {
        fields = {first, later};
        return forecastClick(fields, region, state);
    }

    ForecastFields fields;
    ForecastState state{kNorth, 0, 0, 0, kWinter};
};

const std::string kFair = "Ciel clair ou nuageux avec moins de 0,25 cm de précipitation";

TEST_F(ForecastClick, DesignValuesGiveNoChange)
{
    EXPECT_EQ(click("0", "0"), "Sans changement");
    EXPECT_EQ(state.pressureTrend, kStable);
    EXPECT_EQ(state.northAmericaBand, 3);
    EXPECT_EQ(state.europeBand, 4);
}

TEST_F(ForecastClick, TrendsFromReadingsInTenths)
{
    struct Case
    {
        const char *first, *later;
        PressureTrend trend;
    };
    for (const Case &c : {Case{"101,5", "101,7", kRising}, Case{"101,7", "101,5", kStable},
                          Case{"101,8", "101,5", kSlowFall}, Case{"101,8", "101,1", kSlowFall},
                          Case{"101,8", "101,0", kRapidFall}, Case{"99,9", "100,1", kRising},
                          Case{"100,1", "99,9", kStable}}) {
        click(c.first, c.later);
        EXPECT_EQ(state.pressureTrend, c.trend) << c.first << " -> " << c.later;
    }
}

TEST_F(ForecastClick, AFallOfAQuarterKiloPascalIsSlowWhateverCameBefore)
{
    click("101,5", "101,7");
    ASSERT_EQ(state.pressureTrend, kRising);
    click("101,8", "101,55");
    EXPECT_EQ(state.pressureTrend, kSlowFall);
    state.pressureTrend = kRapidFall;
    click("101,8", "101,55");
    EXPECT_EQ(state.pressureTrend, kSlowFall);
}

TEST_F(ForecastClick, NorthAmericanTexts)
{
    state.windDirection = 8; // NO
    EXPECT_EQ(click("102,2", "102,4"), "Temps Beaucoup Plus Froid\r\r" + kFair);
    state.windDirection = 4; // SE
    EXPECT_EQ(click("101,8", "102"), "Temps Plus Chaud\r\r" + kFair);
    state.windDirection = 7; // O, stable
    EXPECT_EQ(click("101", "101"), kFair);
    state.windDirection = 1; // N, rapid fall, band 3
    EXPECT_EQ(click("101,5", "100"), "Pécipitations abondantes\r\rEn hibers Très Froid");
}

TEST_F(ForecastClick, EuropeanTextsIgnoreTheTrend)
{
    EXPECT_EQ(click("0", "102,5", ForecastRegion::Europe),
              "Beau, brumes et brouillards.\r\rTemps frais.");
    state.windDirection = 3; // E shares the text of NE
    const auto east = click("102,5", "102,5", ForecastRegion::Europe);
    state.windDirection = 2;
    EXPECT_EQ(click("110", "102,5", ForecastRegion::Europe), east);
    for (WindDirection d = 1; d <= 3; ++d) {
        state.windDirection = d;
        EXPECT_EQ(click("101", "101", ForecastRegion::Europe),
                  "Neige ou giboulées.\r\rTemps froid.");
    }
    state.season = 4;
    state.windDirection = 1;
    EXPECT_EQ(click("101", "101", ForecastRegion::Europe), "Averses.\r\rTemps frais.");
    state.season = 3;
    EXPECT_EQ(click("101", "100", ForecastRegion::Europe),
              "Pluie et vent.\r\rTempératures douces.");
    state.season = 2;
    state.windDirection = 6;
    EXPECT_EQ(click("101", "102,5", ForecastRegion::Europe), "Beau.\r\rBeau temps");
    // Exactly 102 is band 2, exactly 101.3 band 3.
    state.windDirection = 1;
    const auto band2 = click("0", "101,5", ForecastRegion::Europe);
    EXPECT_EQ(click("0", "102", ForecastRegion::Europe), band2);
    const auto band3 = click("0", "101", ForecastRegion::Europe);
    EXPECT_EQ(click("0", "101,3", ForecastRegion::Europe), band3);
}

TEST_F(ForecastClick, LoneMinusBecomesZero)
{
    EXPECT_EQ(click("-", "-"), "Sans changement");
    EXPECT_EQ(fields.first, "0");
    EXPECT_EQ(fields.later, "0");
    click("-5", "-,");
    EXPECT_EQ(fields.first, "-5");
    EXPECT_EQ(fields.later, "-,");
}

TEST_F(ForecastClick, AFailedClickChangesNothingButTheLoneMinus)
{
    click("101,5", "101,7");
    const ForecastState before = state;
    fields = {"-", ""};
    try {
        forecastClick(fields, ForecastRegion::NorthAmerica, state);
        ADD_FAILURE() << "no report";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.text(), "");
    }
    EXPECT_EQ(fields.first, "0");
    EXPECT_EQ(state.pressureTrend, before.pressureTrend);
    EXPECT_EQ(state.northAmericaBand, before.northAmericaBand);
    EXPECT_EQ(state.europeBand, before.europeBand);

    // The later reading is read first: both bad, its text is quoted.
    fields = {"abc", "1.5"};
    try {
        forecastClick(fields, ForecastRegion::Europe, state);
        ADD_FAILURE() << "no report";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.text(), "1.5");
    }
    // A bad first reading fails the click in Europe too, where its field is hidden.
    fields = {"", "101"};
    EXPECT_THROW(forecastClick(fields, ForecastRegion::Europe, state), EConvertError);
    EXPECT_EQ(state.europeBand, before.europeBand);
}

TEST_F(ForecastClick, ATrendBeyondTheFloatRangeOverflows)
{
    click("101,5", "101,7");
    EXPECT_THROW(click("0", "1e38"), EOverflow);
    EXPECT_THROW(click("1e4000", "-1e4000"), EOverflow);
    EXPECT_EQ(state.pressureTrend, kRising);
    EXPECT_EQ(click("0", "1e36"), "Temps Plus Frais\r\r" + kFair);
}

TEST_F(ForecastClick, CodesOutsideTheirRangesSelectNoText)
{
    state.windDirection = 0;
    EXPECT_FALSE(click("0", "0"));
    state.windDirection = 1;
    state.season = 0;
    EXPECT_FALSE(click("0", "0", ForecastRegion::Europe));
    EXPECT_EQ(state.europeBand, 4); // the classification still ran
}

} // namespace
