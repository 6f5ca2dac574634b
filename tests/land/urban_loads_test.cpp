/*
 * Checks the sediment and nutrients that paved land adds to runoff, by regression or by build-up
 * and wash-off, for a whole day or in steps. pave gives the tests the same half-paved plot, with
 * loads of 2 from the soil; an urban routine halves these and adds half of the pavement's load.
 * The dry days in twash carry the dirt on the pavement from one call to the next.
 */
#include "land/urban/urban_loads.h"

#include <gtest/gtest.h>

#include "land/plot.h"

namespace morvandel {
namespace {

/// Half paved, with 50 kg of solids on each km of curb: 10 kg/ha.
void pave(Plot& plot, UrbanMethod method) {
    // Ten dry days build up 100 x 10 / (10 + 10) = 50 kg/km, and 0.2 km of curb per ha turn that
    // into 10 kg/ha.
    plot.databases.urban_lands.edit(1) = {.fimp = 0.5f,
                                          .curbden = 0.2f,
                                          .urbcoef = 0.1f,
                                          .dirtmx = 100,
                                          .thalf = 10,
                                          .tnconc = 5000,
                                          .tpconc = 2000,
                                          .tno3conc = 1000};
    plot.hru.urblu = 1;
    plot.hru.iurban = method;
    plot.hru.twash = 10;
    plot.hru.surfq = 10;
    plot.hru.sedyld = plot.hru.sedyld_classes.san = plot.hru.surqno3 = 2;
}

TEST(UrbanLoads, RegressionReplacesThePavedShare) {
    Plot plot;
    pave(plot, UrbanMethod::regression);
    plot.subbasin.ireg = 2;
    plot.day.precipday = 25.4f;

    urban(plot.hru, plot.day, plot.around());

    EXPECT_NEAR(plot.hru.sedyld, 1 + 0.7710 / 2, 1e-4);
    EXPECT_NEAR(plot.hru.sedyld_classes.sil, 0.7710 / 2, 1e-4);
    EXPECT_FLOAT_EQ(plot.hru.sedyld_classes.san, 1);
    EXPECT_NEAR(plot.hru.surqno3, 1 + 0.3 * 8.187 / 100 / 2, 1e-5);  // of 8.187 kg of nitrogen
}

TEST(UrbanLoads, SolidsBuildUpInDryWeatherAndWashOffInAStorm) {
    Plot plot;
    pave(plot, UrbanMethod::build_up_wash_off);
    plot.hru.surfq = 0.1f;
    plot.hru.twash = 9;
    urban(plot.hru, plot.day, plot.around());
    EXPECT_EQ(plot.hru.twash, 10);
    // So little runoff washes nothing off: the day counts as dry, and the soil's loads are not
    // even blended.
    EXPECT_EQ(plot.hru.sedyld, 2);

    // 10 mm in 24 hours leave exp(-1) of the solids.
    plot.hru.surfq = 10;
    plot.day.peakr = 10 / 86.4f;
    urban(plot.hru, plot.day, plot.around());
    EXPECT_NEAR(plot.hru.sedyld, 1 + 0.63212 / 2, 1e-4);
    EXPECT_NEAR(plot.hru.sedorgn, 6.3212 * 0.004 / 2, 1e-6);
    // Of 50 kg/km, 18.394 are left. twash becomes the dry days that would build up that much,
    // about 2.25.
    EXPECT_NEAR(plot.hru.twash, 10 * 18.394 / 81.606, 1e-3);
}

TEST(UrbanLoads, StepsWashOffAsMuchAsOneStormAndAreBlendedOnce) {
    Plot plot;
    pave(plot, UrbanMethod::build_up_wash_off);
    plot.use_steps(TimeStep::step_routing, 60);
    plot.day.steps(1).ubnrunoff = plot.day.steps(2).ubnrunoff = 5;

    urbanhr(plot.hru, plot.day, plot.around());

    EXPECT_NEAR(plot.day.steps(1).ubntss + plot.day.steps(2).ubntss, 0.63212 / 2, 1e-4);
    EXPECT_NEAR(plot.hru.surqno3, 1 + 6.3212 * 0.001 / 2, 1e-6);
    // The 22 dry hours after the storm add their part of a day.
    EXPECT_NEAR(plot.hru.twash, 10 * 18.394 / 81.606 + 22 / 24.0, 1e-3);
}

}  // namespace
}  // namespace morvandel
