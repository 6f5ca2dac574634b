#include "climate/generated/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "climate/generated/random_streams.h"
#include "climate/site.h"
#include "climate/through_the_day.h"

namespace morvandel {
namespace {

using test::Site;
using test::total;

TEST(Generator, ComesCloseToItsStatisticsInTheLongRun) {
    constexpr int years = 1000;
    Site site;
    double rain = 0, wet_days = 0, maximum = 0, minimum = 0, radiation = 0, humidity = 0, wind = 0;
    for (int year = 1; year <= years; ++year) {
        for (int number = 182; number <= 212; ++number) {
            const Hru& day = site.day(2001, number);
            rain += double{day.subp};
            wet_days += day.subp > 0 ? 1 : 0;
            maximum += double{day.tmx};
            minimum += double{day.tmn};
            radiation += double{day.hru_ra};
            humidity += double{day.rhd};
            wind += double{day.u10};
        }
    }
    const double days = 31 * years;
    EXPECT_NEAR(rain / years, 62, 5);
    EXPECT_NEAR(wet_days / days, 1.0 / 3, 0.015);
    EXPECT_NEAR(maximum / days, 20, 0.25);
    EXPECT_NEAR(minimum / days, 8, 0.25);
    EXPECT_NEAR(radiation / days, 12, 0.6);
    EXPECT_NEAR(humidity / days, 0.718, 0.02);  // 1.1486 kPa at the dew point, 1.5996 at 14 deg C
    EXPECT_NEAR(wind / days, 0.897 * 4, 0.03);
}

TEST(Generator, MakesTheSameRainAtEveryTimeStep) {
    Site daily;
    Site stepped(TimeStep::step_routing, 15);
    for (int number = 1; number <= 100; ++number) {
        const Hru& day = stepped.day(2001, number);
        ASSERT_EQ(day.subp, daily.day(2001, number).subp);
        ASSERT_NEAR(total(day.rainsub), day.subp, 1e-4);
    }
}

TEST(Generator, GivesAWetDayAtLeastATenthOfAMillimetre) {
    MonthlyClimate month;
    month.pr_wet_after_dry = 1;
    month.pcp_mean = 0.01f;
    month.pcp_skew = 0.2f;
    Climate climate;
    for (const bool idist : {false, true}) {
        climate.idist = idist;
        climate.rexp = 1.3f;
        climate.rcor = 0.1f;  // (-ln u)^1.3 never exceeds 54 for a uniform of single precision
        Hru hru;
        static_cast<RandomStreams&>(hru) = start_streams(0, 2);
        for (int day = 1; day <= 20; ++day) {
            pgen(hru, month, climate);
            ASSERT_EQ(hru.subp, least_wet_day_rain) << idist;
        }
    }
}

TEST(Generator, KeepsTheMinimumBelowTheMaximumAndRadiationAboveZero) {
    for (const auto& [maximum, minimum, corrected] : {std::tuple{10.0f, 12.0f, 8.0f}, {-10.0f, -8.0f, -12.0f}}) {
        Hru hru;
        MonthlyClimate month;
        month.tmpmx = maximum;
        month.tmpmn = minimum;
        tgen(hru, month);
        EXPECT_FLOAT_EQ(hru.tmx, maximum);
        EXPECT_FLOAT_EQ(hru.tmn, corrected);
    }

    Hru hru;
    MonthlyClimate month;

    month.solarav = 10;
    hru.hru_rmx = 30;
    hru.wgncur.radiation = -3;
    slrgen(hru, month);
    EXPECT_FLOAT_EQ(hru.hru_ra, 1.5f);
}

TEST(Generator, FollowsTheSun) {
    Site site(TimeStep::step_routing);
    const Hru& midsummer = site.day(2001, 172);
    EXPECT_NEAR(midsummer.dayl, 14.863, 0.001);
    EXPECT_NEAR(midsummer.hru_rmx, 33.48, 0.01);
    EXPECT_NEAR(total(midsummer.frad), 1, 1e-5);
    EXPECT_EQ(midsummer.frad(12), midsummer.frad(13));

    site.subbasin().latsin = 0.9397f;  // 70 degrees north
    site.subbasin().latcos = 0.3420f;
    EXPECT_NEAR(site.day(2001, 172).dayl, 24, 0.001);
    const Hru& midwinter = site.day(2001, 355);
    EXPECT_EQ(midwinter.dayl + midwinter.hru_rmx + total(midwinter.frad), 0);
}

// Streams seeded with 0 draw 0 for ever, so each deviate is sqrt(-2 ln u) of the last draw that a test gives it, and
// a triangular draw is the lower bound rescaled by mode / mean. The long-run means above cannot see a mistyped
// coefficient of these, so one day of each is worked out by hand.
TEST(Generator, WorksOutOneDayOfResidualsHumidityAndWindByHand) {
    Hru hru;
    hru.rndseed.fill(0);
    hru.rnd8 = std::exp(-0.5f);    // a deviate of 1
    hru.rnd9 = std::exp(-2.0f);    // 2
    hru.rnd2 = std::exp(-0.125f);  // 0.5
    hru.wgncur = {.max_temperature = 1, .min_temperature = -1, .radiation = 2};
    weatgn(hru);
    EXPECT_NEAR(hru.wgncur.max_temperature, 0.567 - 0.086 - 0.002 * 2 + 0.781, 1e-5);
    EXPECT_NEAR(hru.wgncur.min_temperature, 0.253 - 0.504 - 0.050 * 2 + 0.328 + 0.637 * 2, 1e-5);
    EXPECT_NEAR(hru.wgncur.radiation, -0.006 + 0.039 + 0.244 * 2 + 0.238 - 0.341 * 2 + 0.873 * 0.5, 1e-5);

    // A mean humidity of 0.7 with a fifth of the days wet: 0.634146 on dry days, 0.963415 on wet ones, drawn
    // between c (1 - exp(-c)) and c - (c - 1) exp(c - 1).
    MonthlyClimate month;
    month.dewpt = 0.7f;
    month.pr_wet = 0.2f;
    month.wndav = 4;
    for (const auto& [rain, humidity] : {std::pair{0.0f, 0.311317}, {5.0f, 0.673200}}) {
        hru.subp = rain;
        rhgen(hru, month, true);
        EXPECT_NEAR(hru.rhd, humidity, 1e-5) << rain;
    }

    hru.seed(RandomUse::wind) = 1;  // draws 16807 x 4.656612875e-10
    wndgen(hru, month);
    EXPECT_NEAR(hru.u10, 4 * std::pow(11.758012, 0.3), 1e-4);
}

TEST(Storm, SpreadsAllOfTheRainOverTheSteps) {
    struct Case {
        float rain, amp_r, tconc;
        int idt;
    };
    for (const Case storm : {Case{30, 0.3f, 1, 60},
                             {1, 0.05f, 30, 60},
                             {30, 0.1f, 10, 5},
                             {0.01f, 0.95f, 0.01f, 1},
                             {20, 0.3f, 1e-12f, 1440}}) {
        Site site(TimeStep::green_ampt, storm.idt);
        site.hru().tconc = storm.tconc;
        for (int repeat = 0; repeat < 20; ++repeat) {
            pgenhr(site.hru(), storm.rain, storm.amp_r, storm.idt);
            ASSERT_GE(std::ranges::min(site.hru().rainsub), 0);
            ASSERT_NEAR(total(site.hru().rainsub) / storm.rain, 1, 1e-5);
        }
    }
}

TEST(Storm, OverAWholeDayDecaysByAHundredthFromItsPeak) {
    Site site(TimeStep::green_ampt);
    site.hru().tconc = 100;
    pgenhr(site.hru(), 10, 0.3f, 60);
    // The peak comes after 0.032014 x 24 h, and the decay takes 0.967986 x 24 / 4.605 = 5.04488 h.
    EXPECT_NEAR(site.hru().rainsub(1), 0.32014 + 9.67986 * (1 - std::exp(-0.231664 / 5.04488)), 1e-4);
    EXPECT_NEAR(site.hru().rainsub(6) / site.hru().rainsub(5), std::exp(-1 / 5.04488), 1e-4);
}

TEST(AirTemperature, TurnsAtThreeAndFifteenHoursWhateverTheStep) {
    for (const int idt : {15, 60}) {
        Hru hru;
        hru.tmx = 24;
        hru.tmn = 10;
        Series air;
        for (int step = 1; step <= 1440 / idt; ++step) air.add(tair(hru, step, idt));
        EXPECT_NEAR(air(180 / idt), 10, 1e-4);
        EXPECT_NEAR(air(540 / idt), 5, 1e-3);  // no maximum is held yet
        EXPECT_NEAR(air(900 / idt), 24, 1e-4);
        EXPECT_NEAR(air(1260 / idt), 17, 1e-3);
    }
}

}  // namespace
}  // namespace morvandel
