#include <gtest/gtest.h>

#include "climate/generated/forecast.h"
#include "climate/site.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using test::Site;
using test::Statistics;

MonthlyClimate month_of(const Statistics& statistics, int month) {
    return Site(TimeStep::daily, 60, statistics).subbasin().statistics(month);
}

TEST(Statistics, MakeWetDaysAndProbabilitiesAgree) {
    const MonthlyClimate plausible = month_of({}, 1);
    EXPECT_NEAR(plausible.pr_wet, 1.0 / 3, 1e-6);
    EXPECT_NEAR(plausible.pcp_mean, 6, 1e-5);

    const MonthlyClimate crossed = month_of({.wet_after_dry = "  0.50", .wet_after_wet = "  0.40"}, 4);
    EXPECT_NEAR(crossed.pr_wet_after_dry, 0.2, 1e-6);
    EXPECT_NEAR(crossed.pr_wet_after_wet, 0.45, 1e-6);

    EXPECT_NEAR(month_of({.wet_after_dry = "      ", .wet_days = "      "}, 2).pr_wet_after_dry, 0.075 / 29, 1e-8);
    // A chance above 1 would leave the month without wet days to hold its rain.
    EXPECT_EQ(test::error_of([] { month_of({.wet_after_dry = "  0.25", .wet_after_wet = "  1.25"}, 1); }),
              "a.wgn:13: error: expected 0 to 1 for PR_W2, found 1.25");
}

TEST(Statistics, GiveTheShareOfTheWettestHalfHour) {
    EXPECT_NEAR(month_of({}, 1).amp_r, 0.31283, 1e-4);  // 1 - exp(12 / ln(0.05 / 10.333) / 6)
    EXPECT_EQ(month_of({.years = "   0.00"}, 1).amp_r, month_of({}, 1).amp_r);
    EXPECT_EQ(month_of({.rain = "   0.0"}, 1).amp_r, 0.95f);
    EXPECT_EQ(month_of({.wet_after_dry = "   0.0", .wet_days = "   0.0", .years = "   5.00"}, 1).amp_r, 0.1f);
}

TEST(Statistics, StartTheSubbasinAndItsHrus) {
    Site site;
    EXPECT_FALSE(site.subbasin().irelh);
    EXPECT_TRUE(Site(TimeStep::daily, 60, {.dewpt = "  0.70"}).subbasin().irelh);
    EXPECT_EQ(site.subbasin().ireg, 2);
    EXPECT_FLOAT_EQ(site.subbasin().phutot, 14 * 366);
    EXPECT_NEAR(site.subbasin().pcpdays, 122, 1e-3);
    EXPECT_NEAR(site.subbasin().daylmn, 9.147, 1e-3);
    EXPECT_NEAR(site.hru(3).ffc, 0.3010, 1e-3);  // 744 mm a year

    InputFile example = InputFolder(MORVANDEL_EXAMPLES_DIR "/river").open({"climate.wgn"});
    site.hru(3).layers.resize(2);
    site.subbasin().sub_lat = 30;
    for (const auto& [idaf, temperature] : {std::pair{0, -4.5}, {60, 2.6}, {366, -1.8}}) {
        site.parm.options.idaf = idaf;
        example.rewind();
        readwgn(example, site.parm, 1);
        EXPECT_NEAR(site.hru(3).layers(2).sol_tmp, temperature, 1e-5);
    }
    EXPECT_EQ(site.hru(3).dormhr, 0.5f);
}

TEST(Statistics, TakeTheRegionAndTheSouthernLatitudeFromTheStation) {
    const std::string standard = Statistics{}.generator_file();
    const auto replaced = [&](const std::string& old_text, const std::string& new_text) {
        std::string text = standard;
        return text.replace(text.find(old_text), old_text.size(), new_text);
    };
    const std::string rain = test::months("  62.0");
    const std::string exactly_508 = test::months("  42.0").substr(0, 11 * 6) + "  46.0\n";
    for (const auto& [rain_line, region] :
         {std::pair{test::months("  50.0"), 2}, {test::months("  91.7"), 3}, {exactly_508, 1}}) {
        Site site;
        InputFile file("a.wgn", replaced(rain, rain_line));
        readwgn(file, site.parm, 1);
        EXPECT_EQ(site.subbasin().ireg, region) << rain_line;
    }

    Site site;
    site.subbasin().sub_lat = -33.5f;
    InputFile file("a.wgn", replaced("Latitude      40.00", "Latitude     -33.90"));
    readwgn(file, site.parm, 1);
    EXPECT_FLOAT_EQ(site.subbasin().sub_lat, -33.9f);
    EXPECT_NEAR(site.subbasin().latsin, -0.55774, 1e-5);
    EXPECT_NEAR(site.hru(2).dormhr, 0.695, 1e-5);  // (33.9 - 20) / 20
}

TEST(Statistics, NameTheLineThatIsMissing) {
    Site site;
    InputFile file("a.wgn", "title\n\n\n\n" + test::months("  20.0"));
    EXPECT_EQ(test::error_of([&] { readwgn(file, site.parm, 1); }),
              "a.wgn:6: error: expected a number for TMPMN, found the end of the file");
}

struct Forecast : testing::Test {
    Forecast() {
        const Statistics warm{.tmpmx = "  30.0", .wet_after_wet = "  0.50"};
        InputFile file("a.cst", "title\n     2\nnorth\n     0\n" + warm.rain_and_temperature() + "south\n999999\n" +
                                    Statistics{}.rain_and_temperature());
        readfcst(file, site.parm.climate);
        RunOptions& run = site.parm.options;
        run.first_year = 2001;
        run.nbyr = 2;
        run.fcstyr = 2002;
        run.fcstday = 20;
    }

    Site site;
};

TEST_F(Forecast, ReplacesRainAndTemperatureOnItsDayWithOtherNumbersInEachPass) {
    Parm& parm = site.parm;
    parm.climate.pcpsim = WeatherSource::measured;
    const MonthlyClimate before = site.subbasin().statistics(1);
    test::set_day(parm.calendar, 2001, 20);
    start_forecast_if_due(parm);
    EXPECT_FALSE(parm.calendar.ffcst);

    test::set_day(parm.calendar, 2002, 20);
    Parm second_pass = parm;
    second_pass.iscen = 2;
    start_forecast_if_due(parm);
    start_forecast_if_due(second_pass);
    const MonthlyClimate& after = site.subbasin().statistics(1);
    EXPECT_TRUE(parm.calendar.ffcst);
    EXPECT_EQ(parm.climate.pcpsim, WeatherSource::generated);
    EXPECT_EQ(after.tmpmx, 30);
    EXPECT_NEAR(after.pr_wet, 0.2857, 1e-4);
    EXPECT_NEAR(after.pcp_mean, 7, 1e-4);
    EXPECT_EQ(after.pcf, before.pcf);
    EXPECT_NE(parm.hrus(1).rnd3, second_pass.hrus(1).rnd3);
}

TEST(ForecastStatistics, TakeTheProbabilitiesFromTheWetDaysWithoutAChanceOfRainAfterADryDay) {
    const Statistics dry_after_dry{.wet_after_dry = "  0.00", .wet_days = "   6.2"};
    InputFile file("a.cst", "title\n     1\nregion\n     3\n" + dry_after_dry.rain_and_temperature());
    Climate climate;
    readfcst(file, climate);
    const ForecastRegion& region = climate.forecast_regions.at(3);
    EXPECT_NEAR(region(1).pr_wet_after_dry, 0.15, 1e-6);  // 0.75 x 6.2 / 31
    EXPECT_NEAR(region(1).pr_wet_after_wet, 0.40, 1e-6);
    EXPECT_NEAR(region(1).pr_wet, 0.2, 1e-6);
    EXPECT_NEAR(region(1).pcp_mean, 10, 1e-5);                 // 62 mm on 6.2 wet days
    EXPECT_NEAR(region(2).pr_wet_after_dry, 4.65 / 29, 1e-6);  // February has 29 days
}

TEST_F(Forecast, NeedsItsRegionsOnlyIfTheRunReachesIt) {
    const auto check = [&](int region) {
        return test::error_of([&] { require_forecast_region(site.parm, region, {"a.sub", 13}); });
    };
    EXPECT_EQ(check(-1), "no error");
    EXPECT_EQ(check(999999), "no error");
    EXPECT_EQ(check(2), "a.sub:13: error: expected a region of the forecast file for FCST_REG, found 2");
    site.parm.options.idal = 19;
    EXPECT_EQ(check(2), "no error");
}

}  // namespace
}  // namespace morvandel
