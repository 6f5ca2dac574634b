/*
 * Runs the erosion and runoff-quality routines on a plot of 1 km2 and compares the results with
 * numbers that can be recomputed from the inputs. The routines hand results on through the HRU and
 * its day: subwq reads the enratio that enrsb writes, so a test that calls subwq alone sets it by
 * hand.
 */
#include "land/surface/erosion.h"

#include <gtest/gtest.h>

#include "land/plot.h"
#include "land/surface/runoff_quality.h"

namespace morvandel {
namespace {

TEST(Erosion, MusleScalesWithTheCoverFactor) {
    // Without icfac the cover is exp((ln 0.8 - cvm) * exp(-0.00115 * residue) + cvm), where cvm
    // counts as 0 if there is no crop. The first case gives exp(1.3863 * 0.31664 - 1.6094) =
    // 0.31022.
    const struct {
        int crop;
        bool icfac;
        float residue, cover;
    } cases[] = {{1, false, 1000, 0.31022f},
                 {0, false, 0, 0.8f},
                 {0, false, 1000, 0.93180f},
                 {1, true, 1000, 0.18394f}};  // half through the canopy, exp(-1) through the residue
    for (const auto& [crop, icfac, residue, cover] : cases) {
        Plot plot;
        plot.databases.crops.edit(1).cvm = std::log(0.2f);
        plot.basin.icfac = icfac;
        plot.basin.rsd_covco = 0.001f;
        plot.hru.idplt = crop;
        plot.hru.laiday = 1;
        plot.hru.sol_cov = residue;
        plot.hru.usle_mult = 1.18f;
        plot.hru.det.sil = 0.25f;
        plot.hru.surfq = 10;
        plot.day.peakr = 2;
        plot.day.usle_ei = 10;

        ysed(plot.hru, plot.day, plot.around());

        EXPECT_NEAR(plot.hru.sedyld, 256.20f * 1.18f * cover, 0.02);  // 20000^0.56
        EXPECT_FLOAT_EQ(plot.hru.sedyld_classes.sil, plot.hru.sedyld / 4);
        EXPECT_NEAR(plot.day.usle, 1.292f * cover, 1e-4);
    }
}

TEST(Erosion, OnlyRainIsErosive) {
    Plot plot;
    plot.day.precipday = plot.day.snomlt = 30;
    eiusle(plot.hru, plot.day, plot.around());
    EXPECT_EQ(plot.day.usle_ei, 0);
    EXPECT_EQ(plot.hru.seed(RandomUse::erosive_rain), 12345) << "nothing is drawn";

    // The draw is 0.096617, which puts 0.23123 of the rain into half an hour, at a peak of 15.778 mm/h.
    plot.day.snomlt = 0;
    // The call above left the seed alone, so this one gets the first draw of 12345. Half an hour
    // brings 2 * 30 * 0.23123 = 13.874 mm/h, and the index is 30 * (12.1 + 8.9 * (log10(15.778) -
    // 0.4343)) * 13.874 / 1000 = 7.865.
    eiusle(plot.hru, plot.day, plot.around());
    EXPECT_NEAR(plot.day.usle_ei, 7.865, 0.01);
}

/// Rain of 20 mm/h for three quarters of an hour onto ground under a 2 m crop; 0.5 and 1 mm of water stand on it
/// in the second and third quarter.
Plot plot_in_a_storm() {
    Plot plot;
    // Sizes the step arrays, so it must come before anything is written to a step.
    plot.use_steps(TimeStep::step_routing, 15);
    plot.basin.eros_spl = 1;
    plot.basin.eros_expo = 1.5f;
    plot.basin.c_factor = 0.03f;
    plot.subbasin.dratio = 0.5f;
    plot.hru.usle_k = 0.3f;
    plot.hru.laiday = 0.5f;
    plot.hru.cht = 2;
    for (const int step : {1, 2, 3}) plot.rain_in_step(step, 5);
    plot.day.steps(2).hhqday = 0.5f;
    plot.day.steps(3).hhqday = 1;
    return plot;
}

TEST(Erosion, StepsDetachSoilBySplashAndByFlow) {
    // Drops and drip bring 8.2905e-5 t of splash per g/J that the soil gives up.
    const struct {
        float clay, silt, detachability;
    } cases[] = {{20, 40, 2.0f},   // loam
                 {30, 35, 1.7f},   // clay loam
                 {45, 20, 2.0f}};  // clay
    // rill_mult stays unset here, so splash stands alone. The first step has rain but no water on
    // the ground and yields nothing; the shielding depth lies between the 0.5 mm of the second
    // step and the 1 mm of the third.
    for (const auto& [clay, silt, detachability] : cases) {
        Plot plot = plot_in_a_storm();
        plot.hru.layers(1).sol_clay = clay;
        plot.hru.layers(1).sol_silt = silt;

        ovr_sed(plot.hru, plot.day, plot.around());

        EXPECT_EQ(plot.day.steps(1).hhsedy, 0);
        EXPECT_NEAR(plot.day.steps(2).hhsedy, 0.5 * 8.2905e-5 * double(detachability), 1e-8) << clay;
        EXPECT_EQ(plot.day.steps(3).hhsedy, 0) << "water deeper than three drops shields the soil";
    }

    Plot plot = plot_in_a_storm();
    plot.hru.layers(1).sol_clay = 20;
    plot.hru.layers(1).sol_silt = 40;
    // Turns on detachment by flow, which outweighs the splash of about 8.3e-5 t by far.
    plot.basin.rill_mult = 0.7f;
    ovr_sed(plot.hru, plot.day, plot.around());
    EXPECT_NEAR(plot.day.steps(2).hhsedy, 0.84292, 1e-4);
}

TEST(RunoffQuality, ThinSedimentIsEnrichedUpToALimit) {
    // 100 t in the 10000 m3 of runoff is 0.01 t/m3, and 0.78 * 0.01^-0.2468 = 2.4305. For 1 t the
    // same formula gives 7.57, which is cut to 3.5. A yield of 5e-5 t counts as none: the ratio is
    // 0 and the size class is cleared.
    const struct { float yield, ratio, yield_after; } cases[] = {{100, 2.4305f, 100}, {1, 3.5f, 1}, {5e-5f, 0, 0}};
    for (const auto& [yield, ratio, yield_after] : cases) {
        Plot plot;
        plot.hru.surfq = 10;
        plot.hru.sedyld = plot.hru.sedyld_classes.cla = yield;

        enrsb(plot.hru, plot.day);

        EXPECT_NEAR(plot.day.enratio, ratio, 1e-3);
        EXPECT_EQ(plot.hru.sedyld_classes.cla, yield_after);
    }
}

TEST(RunoffQuality, CarbonInTheSedimentUsesUpOxygen) {
    Plot plot;
    Hru& hru = plot.hru;
    plot.basin.isubwq = 1;
    subwq(hru, plot.day, plot.basin);
    EXPECT_EQ(plot.day.soxy, 0) << "a day without runoff";

    // Gives 86400 m3. The sediment holds 8640 kg * 1 % * 2 = 172.8 kg of carbon, or 2 mg/L, and
    // 2.7 times that is the demand of 5.4. Half of it acts on the oxygen, as t_ov is 12 of 24
    // hours.
    hru.surfq = 86.4f;
    hru.sedyld = 8.64f;
    hru.layers(1).sol_cbn = 1;
    hru.surqno3 = hru.surqsolp = 1;
    hru.t_ov = 12;
    plot.day.enratio = 2;
    subwq(hru, plot.day, plot.basin);

    EXPECT_NEAR(plot.day.soxy, 9.092, 1e-3);  // the tables' value at 20 deg C
    EXPECT_NEAR(hru.cbodu, 5.4, 1e-4);
    EXPECT_NEAR(hru.doxq, 9.092 - 1.047 * 2.7, 1e-3);
    EXPECT_NEAR(hru.chl_a, 250.594, 1e-2);
}

TEST(RunoffQuality, SubsurfaceFlowCarriesSediment) {
    Plot plot;
    Hru& hru = plot.hru;
    // Lateral and groundwater flow count together: 4 mm on 1 km2.
    hru.latq = 1;
    hru.gw_q = 3;
    hru.lat_sed = 0.05f;  // g/L in 4000 m3
    hru.det.san = 0.5f;

    latsed(hru);

    EXPECT_FLOAT_EQ(hru.sedyld, 0.2f);
    EXPECT_FLOAT_EQ(hru.sedyld_classes.san, 0.1f);
}

}  // namespace
}  // namespace morvandel
