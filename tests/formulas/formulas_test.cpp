/*
 * Checks the formulas on plain numbers, without a basin or input files. Most expected values can
 * be worked out by hand, and the cases lean towards the edges: limits, wrapped months and shapes
 * that do not fit.
 */
#include <gtest/gtest.h>

#include "formulas/curve_number.h"
#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/water_bodies/hydraulics.h"
#include "formulas/water_bodies/standing_water.h"

namespace morvandel {
namespace {

TEST(Dates, AreCountedInACommonYearAndTurnedIntoMonthsOfTheTrueOne) {
    // 29 February and 1 March share day 60, as 31 + 29 and 31 + 28 + 1. Month 0 gives day 0.
    EXPECT_EQ((std::array{jdt(29, 2), jdt(1, 3), jdt(31, 12), jdt(5, 0)}), (std::array{60, 60, 365, 0}));
    // The second argument is 1 for a common year and 0 for a leap year, so day 60 falls in March
    // or in February. A day past the year's end wraps to January.
    EXPECT_EQ((std::array{xmon(0, 1), xmon(59, 1), xmon(60, 1), xmon(365, 1), xmon(366, 1)}),
              (std::array{1, 2, 3, 12, 1}));
    EXPECT_EQ((std::array{xmon(60, 0), xmon(366, 0), xmon(367, 0)}), (std::array{2, 12, 1}));
    // The Gregorian calendar has 28 days here, so a standard calendar function would not pass.
    EXPECT_EQ(days_in_month(2, leapyr_of(1900)), 29);
}

TEST(Physics, MatchesPublishedValues) {
    EXPECT_NEAR(ee(20), 2.3396, 1e-4);
    EXPECT_NEAR(oxygen_saturation(20), 9.09, 0.01);
    EXPECT_NEAR(theta(2, 1.047f, 25), 2.5163, 1e-4);  // 2 x 1.047^5
    // The exponent is held between -20 and 20.
    EXPECT_EQ((std::array{expo(-50), expo(25), expo(1)}),
              (std::array{std::exp(-20.0f), std::exp(20.0f), std::exp(1.0f)}));
}

TEST(SCurves, PassThroughTheirTwoPoints) {
    // The two heights come first, then the places where the curve reaches them.
    const SCurve curve = ascrv(0.05f, 0.95f, 0.15f, 0.5f);
    EXPECT_NEAR(curve(0.15f), 0.05, 1e-6);
    EXPECT_NEAR(curve(0.5f), 0.95, 1e-6);
}

TEST(CurveNumbers, GiveTheRetentionOfDryMoistAndSaturatedSoil) {
    SoilProfile soil;
    soil.sol_sumfc = 150;
    soil.sol_sumul = 280;
    CurveNumber numbers;
    curno(75, numbers, soil);
    EXPECT_NEAR(numbers.cn1, 56.86, 0.005);
    EXPECT_NEAR(numbers.cn3, 88.74, 0.005);
    EXPECT_NEAR(numbers.smx, 192.69, 0.005);
    // At field capacity the retention is that of cn3: 254 x (100 / 88.74 - 1) = 32.23.
    EXPECT_NEAR(numbers.smx * (1 - numbers.wrt(150)), 32.23, 0.005);
    EXPECT_NEAR(numbers.smx * (1 - numbers.wrt(280)), 2.54, 0.005);

    // A curve number of 0 would divide by zero and 100 would leave no retention, so both ends must
    // still give finite results.
    for (const float cnn : {0.0f, 35.0f, 98.0f, 100.0f}) {
        curno(cnn, numbers, soil);
        EXPECT_TRUE(std::isfinite(numbers.wrt(200))) << cnn;
        EXPECT_NEAR(numbers.sci / numbers.smx, 0.9, 1e-5) << "the index keeps its share of the largest retention";
    }
}

TEST(Channels, GetTheirSectionAndStorageTimes) {
    ChannelShape shape{.ch_w = 10, .ch_d = 1, .chside = 0, .ch_s = 0.001f, .ch_n = 0.05f, .ch_l2 = 20};
    const ChannelHydraulics phi = ttcoef(shape);
    // With chside 0 the banks run out 2 for each 1 of depth: 10 - 2 x 2 x 1 = 6, and the area is
    // (6 + 2 x 1) x 1 = 8.
    EXPECT_EQ(phi.bottom_width, 6);
    EXPECT_EQ(phi.bankfull_area, 8);
    EXPECT_NEAR(phi.bankfull_flow, 4.2283, 1e-4);
    EXPECT_NEAR(phi.bankfull_storage_time, 6.3067, 1e-4);
    EXPECT_NEAR(phi.low_storage_time, 25.105, 1e-3);

    // 4 - 2 x 2 leaves no bottom, so half the width is taken and the banks become (4 - 2) / 2 = 1,
    // which is written back into the shape.
    shape.ch_w = 4;  // too narrow for such banks
    EXPECT_EQ(ttcoef(shape).bottom_width, 2);
    EXPECT_EQ(shape.chside, 1);
}

TEST(StorageTargets, AreFullOnlyStrictlyBetweenTheirMonths) {
    const auto months_kept_full = [](int after, int before) {
        std::vector<int> months;
        for (int month = 1; month <= 12; ++month) {
            if (seasonal_target(100, 200, month, after, before, 50, 100) == 200) months.push_back(month);
        }
        return months;
    };
    EXPECT_EQ(months_kept_full(3, 6), (std::vector{4, 5}));
    // The span runs over the new year.
    EXPECT_EQ(months_kept_full(10, 2), (std::vector{1, 11, 12}));
    // Month 3 is itself a limit and so not full: 100 + 100 x (1 - 50 / 100) / 2 = 125. In the next
    // case 150 of 100 counts as 1, which leaves 100.
    EXPECT_EQ(seasonal_target(100, 200, 3, 3, 6, 50, 100), 125);
    EXPECT_EQ(seasonal_target(100, 200, 3, 3, 6, 150, 100), 100);
}

}  // namespace
}  // namespace morvandel
