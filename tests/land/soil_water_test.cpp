/*
 * Checks how water moves through a layered soil: percolation and lateral flow, frost, cracks, tile
 * drains and the water table. The flow tests prepare a Plot and call soak, which runs percmain for
 * a day and verifies the water balance, and then look at where the water went. Crack volumes and
 * water tables are checked by direct calls. The expected numbers rest on the Plot's default soil,
 * whose layers hold 1.5, 43.5 and 105 mm at field capacity and twice that when full.
 */
#include <gtest/gtest.h>

#include "land/plot.h"
#include "land/soil_water/cracks.h"
#include "land/soil_water/percolation.h"
#include "land/soil_water/water_table.h"

namespace morvandel {
namespace {

/// Lets `water` mm infiltrate, and checks that all of it is accounted for.
void soak(Plot& plot, float water) {
    // sol_sw must agree with the layers by now, which is why tests that change sol_st call
    // sum_soil_water first. The losses below are read as totals, not as differences, so a plot can
    // be soaked once, starting from zero.
    const float before = plot.hru.sol_sw;
    plot.day.inflpcp = water;
    percmain(plot.hru, plot.day, plot.around());
    const float left = plot.hru.sepbtm + plot.hru.latq + plot.day.qtile + plot.day.water_leak;
    EXPECT_NEAR(plot.hru.sol_sw - before + left, water + plot.day.aird, 1e-3);
}

TEST(Percolation, WaterAboveFieldCapacityLeavesDownwardAndSideways) {
    Plot plot;
    plot.hru.layers(2).sol_st += 20;
    plot.hru.layers(2).sol_ul = plot.hru.layers(2).sol_fc + 45;  // 4.5 hours
    plot.hru.sum_soil_water();
    plot.hru.dep_imp = 1000;

    soak(plot, 0);

    EXPECT_EQ(plot.hru.layers(1).sol_prk, 0);
    // The 45 mm at 10 mm/h set the travel time, so a day drains 20 x (1 - exp(-24 / 4.5)) =
    // 19.9034 mm.
    EXPECT_NEAR(plot.hru.layers(2).sol_prk, 19.9034, 1e-3);
    EXPECT_NEAR(plot.hru.layers(2).flat, 0.024 * 2 * 20 / (45 / 290.0) * 10 * 0.05 / 50, 1e-5);
    EXPECT_EQ(plot.hru.sepbtm, 0) << "the soil lies on the impervious layer";
}

TEST(Percolation, ExcessLeavesByItsTravelTimeOfAtLeastTwoHours) {
    // 1000 mm above field capacity travel for 1 or 4 hours through the top layer, onto one that holds them.
    for (const auto& [conductivity, left] : {std::pair{1000.0f, 0.00614f}, {250.0f, 2.4788f}}) {
        Plot plot;
        // Without a slope nothing leaves sideways, and percolation alone decides what stays: 1000
        // x exp(-24 / 2) = 0.00614 mm for the fast layer and 1000 x exp(-24 / 4) = 2.4788 mm for
        // the slow one.
        plot.hru.hru_slp = 0;
        SoilLayer& top = plot.hru.layers(1);
        top.sol_k = conductivity;
        top.sol_ul = top.sol_fc + 1000;
        top.sol_st = top.sol_ul;
        plot.hru.layers(2).sol_ul = plot.hru.layers(2).sol_fc + 2000;
        plot.hru.layers(2).sol_k = 1e-3f;
        plot.hru.sum_soil_water();

        soak(plot, 0);

        EXPECT_NEAR(top.sol_st - top.sol_fc, left, 3e-5f * std::max(1.0f, left)) << conductivity;
    }
}

TEST(Percolation, ImperviousLayerThrottlesSeepage) {
    Plot plot;
    plot.hru.layers(3).sol_k = 100;
    plot.hru.layers(3).sol_st += 10;
    plot.hru.sum_soil_water();

    soak(plot, 0);

    EXPECT_NEAR(plot.hru.sepbtm, 10 * 0.0019558, 1e-5);  // one metre below the soil
}

TEST(Percolation, FrozenSoilFillsUpAndLosesWhatItCannotHold) {
    for (const float water : {149.0f, 200.0f}) {
        Plot plot;
        plot.hru.ddrain = 800;
        plot.basin.drain_co_bsn = 10;
        for (SoilLayer& layer : plot.hru.layers) layer.sol_tmp = 0;
        plot.hru.layers(2).sol_st = plot.hru.layers(2).sol_ul;
        plot.hru.sum_soil_water();

        // Filling layer 2 has already added 43.5 mm, so the plot gets `water` mm in all. With 149
        // it ends at 299 mm; with 200, the 50 mm above its capacity of 300 leave as water_leak.
        soak(plot, water - 43.5f);

        EXPECT_NEAR(plot.hru.sol_sw, std::min(300.0f, 150 + water), 1e-3);
        EXPECT_EQ(plot.hru.sepbtm + plot.hru.latq + plot.day.qtile, 0);
    }
}

TEST(Percolation, WorksInASoilOfOneLayer) {
    Plot plot;
    plot.hru.layers.resize(1);
    plot.hru.dep_imp = 10;
    plot.hru.sum_soil_water();
    plot.day.aird = 5;

    soak(plot, 20);

    EXPECT_FLOAT_EQ(plot.hru.sol_sw, 3);
}

TEST(Cracks, OpenSlowlyInDrySoilAndFollowWetSoilAtOnce) {
    // At half of field capacity the cracks tend to 20 x 0.5 = 10 mm, of which a day opens a
    // hundredth. At 0.95 the 20 x 0.05 = 1 mm is reached at once.
    for (const auto& [wetness, volume] : {std::pair{0.5f, 0.1f}, {0.95f, 1.0f}, {1.2f, 0.0f}}) {
        Plot plot;
        plot.hru.layers(2).crdep = 20;
        plot.wet_to(wetness);
        EXPECT_NEAR(crackvol(plot.hru), volume, 1e-4);
    }
}

TEST(Cracks, WetTheSoilFromTheBottomUp) {
    Plot plot;
    plot.basin.icrk = true;
    plot.wet_to(0.9f);
    plot.day.voltot = 14;
    plot.hru.layers(3).volcr = 10;

    soak(plot, 14);

    // Of the 14 mm, 0.1 seep out at the bottom, 10.5 raise layer 3 from 94.5 mm to its field
    // capacity, and the last 3.4 go to layer 2, so that none is left for the top.
    EXPECT_NEAR(plot.hru.sepbtm, 0.1, 1e-4);
    EXPECT_NEAR(plot.hru.layers(3).sol_st, 105, 1e-4);
    EXPECT_NEAR(plot.hru.layers(2).sol_st, 39.15 + 3.4, 1e-4);
    EXPECT_FLOAT_EQ(plot.hru.layers(1).sol_st, 1.35f);
}

/// Drains 1 m deep and 20 m apart under a saturated soil from which next to nothing else leaves.
void install_drains(Plot& plot) {
    plot.wet_to(2);
    for (SoilLayer& layer : plot.hru.layers) layer.sol_k = 1e-6f;
    // Times the layers' 1e-6, this gives the drains 10 mm/h to draw on, while percolation stays
    // negligible.
    plot.hru.latksatf = 1e7f;
    plot.hru.ddrain = 1000;
    plot.hru.sdrain = 20000;
    plot.hru.re = 50;
    plot.hru.drain_co = plot.basin.drain_co_bsn = 1000;
}

TEST(TileDrains, FlowByDrainTime) {
    const struct {
        float tdrain, limit, flow;
    } cases[] = {{24, 1000, 75 * 0.63212f}, {0, 1000, 75}, {24, 10, 10}};  // half of 150 mm lies above the drains
    for (const auto& [tdrain, limit, flow] : cases) {
        Plot plot;
        install_drains(plot);
        plot.hru.tdrain = tdrain;
        plot.basin.drain_co_bsn = limit;

        soak(plot, 0);

        EXPECT_NEAR(plot.day.qtile, flow, 1e-2);
    }
}

TEST(TileDrains, FlowByHooghoudtOrUnderPondedWaterByKirkham) {
    // 0.228 mm of ponded water stand on the surface when it runs off.
    const struct {
        // Flow above the drains is 24 x 4 x 10 x 1000^2 / 20000^2 = 2.4 mm a day, and flow from
        // below adds 24 x 8 x 10 x 828.14 x 1000 / 20000^2 = 3.975. Runoff switches to the ponded
        // formula: 4 pi x 24 x 10 x 1000.228 / (7.7825 x 20000) = 19.3808.
        float runoff, radius, spacing, impervious, depth, flow;
    } cases[] = {{0, 50, 20000, 2000, 1000, 6.37507f},  // equivalent depth 828.14 mm
                 {0, 50, 20000, 8000, 1000, 10.1899f},  // far above the impervious layer: 1622.89 mm
                 {5, 50, 20000, 2000, 1000, 19.3808f},  // geometry factor 7.7825
                 {5, 50, 2e6f, 2000, 1000, 0.193808f},  // the neighbours are too far away to count
                 {5, 0, 20000, 2000, 1000, 2.4f},       // no radius: only the flow above the drains
                 {5, 50, 20000, 2000, 1, 0.0117917f}};  // drains just below the pond: factor 15.704
    for (const auto& [runoff, radius, spacing, impervious, depth, flow] : cases) {
        Plot plot;
        install_drains(plot);
        plot.basin.itdrn = true;
        plot.hru.surfq = runoff;
        plot.hru.re = radius;
        plot.hru.sdrain = spacing;
        plot.hru.dep_imp = impervious;
        plot.hru.ddrain = depth;

        soak(plot, 0);

        EXPECT_NEAR(plot.day.qtile, flow, 2e-5f * flow) << spacing << " " << impervious << " " << depth;
    }
}

TEST(WaterTable, IsAbsentInDrySoilAndTrackedEvenBelowTheLastLayer) {
    Plot plot;
    EXPECT_EQ(perched_water_table(plot.hru, plot.basin), 0);
    plot.wet_to(1.05f);
    EXPECT_NEAR(perched_water_table(plot.hru, plot.basin), 1000, 0.01);

    plot.basin.iwtdn = true;
    plot.hru.wat_tbl = 1500;
    plot.hru.sol_swpwt = 150;
    plot.hru.layers(3).vwt = 4;
    // The table stood 2000 - 1500 = 500 mm above the impervious layer. Since then the soil has
    // gained 157.5 - 150 = 7.5 mm, each of which lifts it by 4 mm.
    EXPECT_NEAR(perched_water_table(plot.hru, plot.basin), 530, 0.01);
}

TEST(WaterTable, ReportedDepthFollowsTheLastThirtyDays) {
    const struct { float rain, pet, depth; } cases[] = {{0, 5, 0.97f}, {5.25f, 5, 0.76f}, {9, 0, 0.8f}};
    for (const auto& [rain, pet, depth] : cases) {
        Plot plot;
        plot.day.precipday = rain;
        plot.day.pet_day = pet;
        wattable(plot.hru, plot.day, 30);
        EXPECT_NEAR(plot.hru.wtab, depth, 1e-5);
    }
}

}  // namespace
}  // namespace morvandel
