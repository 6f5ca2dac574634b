/*
 * Checks the practices that take loads out of an HRU's runoff: filter strips, a buffer, a grassed
 * waterway, fixed removal percentages and concentration caps. Each test loads the same runoff into
 * a fresh plot, sets the parameters of one practice and calls it; the routines change the loads in
 * place. As most loads start at 1, what is left reads directly as a fraction.
 */
#include <gtest/gtest.h>

#include "formulas/water_bodies/hydraulics.h"
#include "land/plot.h"
#include "land/practices/filter_strips.h"
#include "land/practices/fixed_practices.h"
#include "land/practices/grassed_waterway.h"

namespace morvandel {
namespace {

/// 10 mm of runoff with 20 t of sediment, and one unit of each other load.
void load_runoff(Plot& plot) {
    Hru& hru = plot.hru;
    hru.surfq = 10;
    hru.sedyld = 20;
    hru.sedyld_classes = {.san = 4, .sil = 4, .cla = 4, .sag = 4, .lag = 4};
    hru.sedorgn = hru.sedorgp = hru.surqno3 = hru.surqsolp = hru.latno3 = hru.no3gw = hru.minpgw = 1;
    hru.pesticides.add().pst_surq = 1;
    plot.day.bactp = {1, 1};
    // The strip also lowers this watershed total, which starts equal to the HRU's own load so that
    // the same fraction can be expected of it.
    plot.watershed.persistent_bacteria.sbactro = 1;
}

TEST(FilterStrip, TreatsItsTwoSectionsAndNotTheChannels) {
    Plot plot;
    load_runoff(plot);
    Hru& hru = plot.hru;
    hru.vfsratio = 40;
    hru.vfscon = hru.vfsch = 0.5f;

    filter(hru, plot.day, plot.around());

    // Half of the field loses the first per cent, a quarter the second.
    const auto left = [](double first, double second) { return 1 - first / 200 - second / 400; };
    // The last quarter, vfscon * vfsch = 0.25, runs through the channels untreated. Sediment keeps
    // 1 - 0.47478 - 0.22469 = 0.30053 of 20 t, or 6.011 t.
    EXPECT_NEAR(hru.sedyld, 20 * left(94.955, 89.877), 1e-3);
    EXPECT_NEAR(hru.surqno3, left(84.413, 74.927), 1e-4);
    EXPECT_NEAR(hru.sedorgn, left(79.124, 72.106), 1e-4);
    EXPECT_NEAR(hru.pesticides(1).pst_surq, left(77.077, 60.833), 1e-4);
    EXPECT_NEAR(plot.watershed.persistent_bacteria.sbactro, left(77.077, 60.833), 1e-4);
    // The 13.989 t removed use up the 12 t of sand and aggregates first, then 1.989 t of silt.
    EXPECT_EQ(hru.sedyld_classes.cla, 4) << "clay is the last to settle";
    EXPECT_NEAR(hru.sedyld_classes.sil, hru.sedyld - 4, 1e-4);
}

TEST(FilterStrip, NeedsAnAreaButNotBothSections) {
    Plot plot;
    load_runoff(plot);
    filter(plot.hru, plot.day, plot.around());
    EXPECT_EQ(plot.hru.sedyld, 20);

    // The call without an area changed nothing, so the loads are still whole. With vfscon unset,
    // all runoff passes the first section and the second gets none.
    plot.hru.vfsratio = 0.01f;
    filter(plot.hru, plot.day, plot.around());
    EXPECT_NEAR(plot.hru.surqno3, 1 - 0.978, 1e-5);
    EXPECT_NEAR(plot.hru.surqsolp, 1 - 0.803, 1e-5);
}

TEST(FilterStrip, SimpleStripTreatsTheRunoffAndItsBufferTheNitrateBelow) {
    // The buffer removes 2.1661 * width - 5.1302 per cent, held between 0 and 100: 16.53 at 10 m,
    // below 0 at 2 m and above 100 at 60 m. The strip's trapping depends on trapeff and fsred, not
    // on the width.
    for (const auto& [width, nitrate_left] : {std::pair{2.0f, 1.0f}, {10.0f, 0.8347f}, {60.0f, 0.0f}}) {
        Plot plot;
        load_runoff(plot);
        plot.hru.filterw = width;
        plot.hru.trapeff = 0.75f;
        plot.hru.fsred = 0.5f;

        filtw(plot.hru, plot.day, plot.around());
        buffer(plot.hru);

        EXPECT_FLOAT_EQ(plot.hru.sedyld, 5);
        EXPECT_FLOAT_EQ(plot.day.bactp.on_sediment, 0.5f);
        EXPECT_NEAR(plot.hru.no3gw, nitrate_left, 1e-4);
    }
}

TEST(GrassedWaterway, FiltersOnItsDrySidesAndDepositsInItsBed) {
    // 1000 m3 flow 0.16 m deep at 0.2352 m/s; 50 times as much overflow, at the celerity 0.7439 m/s.
    const struct {
        float runoff, spcon, sediment_left, nitrate_left;
    } cases[] = {{1, 1, 3.6870f, 0.85423f}, {1, 0.005f, 0.57049f, 0.85423f}, {50, 1e-4f, 3.2079f, 1}};
    for (const auto& [runoff, spcon, sediment_left, nitrate_left] : cases) {
        Plot plot;
        load_runoff(plot);
        Hru& hru = plot.hru;
        ChannelShape shape{.ch_w = 10, .ch_d = 0.5f, .chside = 8, .ch_s = 0.01f, .ch_n = 0.1f, .ch_l2 = 1};
        // Assigns just the waterway part of the HRU; the loads and the soil stay as they are.
        static_cast<GrassedWaterway&>(hru) = {true, 0.5f, 1, 0.01f, 0.1f, spcon, 1, ttcoef(shape)};
        hru.surfq = runoff;
        hru.sedyld = 10;

        grass_wway(hru, plot.day);

        EXPECT_NEAR(hru.sedyld, sediment_left, 2e-3);
        // Organic nitrogen falls in the same proportion as the sediment, which starts at 10 t
        // against 1. Nitrate does not depend on spcon, and at 50 mm it passes unfiltered.
        EXPECT_NEAR(hru.sedorgn, sediment_left / 10, 2e-4);
        EXPECT_NEAR(hru.surqno3, nitrate_left, 1e-4);
    }
}

TEST(FixedPractices, RemovePercentagesBetweenNothingAndAll) {
    Plot plot;
    load_runoff(plot);
    Hru& hru = plot.hru;
    // Out-of-range percentages are clamped: 150 acts as 100 and -10 as 0. The 25 applies to all
    // three nitrate loads, 3 * 0.75 = 2.25.
    hru.bmp_sed = 150;
    hru.bmp_sn = 25;
    hru.bmp_sp = -10;

    bmpfixed(hru, plot.day);

    EXPECT_EQ(hru.sedyld, 0);
    EXPECT_FLOAT_EQ(hru.surqno3 + hru.latno3 + hru.no3gw, 2.25f);
    EXPECT_EQ(hru.minpgw, 1);
    EXPECT_EQ(hru.pesticides(1).pst_surq, 1);
}

TEST(FixedPractices, CapTheConcentrationsOfTheTreatedShare) {
    Plot plot;
    load_runoff(plot);
    Hru& hru = plot.hru;
    hru.qdr = 10;
    hru.pot_fr = 0.5f;
    hru.sed_con = 1000;  // of 2000 mg/L
    hru.soln_con = 15;   // of 30
    hru.solp_con = 25;   // of 20

    urb_bmp(hru);

    // The untreated half keeps its 10 t and the treated half drops to 10 * 1000 / 2000 = 5 t. A
    // cap above the actual concentration, as for phosphorus, changes nothing.
    EXPECT_FLOAT_EQ(hru.sedyld, 15);
    EXPECT_FLOAT_EQ(hru.latno3, 0.75f);
    EXPECT_FLOAT_EQ(hru.surqsolp, 1);
    EXPECT_FLOAT_EQ(hru.sedorgn, 0.5f) << "a cap of 0 is a cap";
}

}  // namespace
}  // namespace morvandel
