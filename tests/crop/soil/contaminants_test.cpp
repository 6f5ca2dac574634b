/*
 * Checks how pesticides and bacteria wash off, die away and leave the soil, with results worked
 * out by hand. The fixtures fill the HRU and the parameters, a test sets the day's water and
 * sediment, and the routines change hru, day and the watershed totals in place. Later steps work
 * on what earlier ones leave, so their order shapes the results.
 */
#include <cmath>

#include "crop/soil/bacteria.h"
#include "crop/soil/pesticides.h"
#include "loam.h"

namespace morvandel {
namespace {

/// The top layer holds 1 kg/ha, and sorbs as much as 7 mm of water would hold beside the 3 mm in its pores.
struct SoilPesticide : Loam {
    SoilPesticide() {
        databases.pesticides.edit(4) = {.pst_wof = 0.25f, .decay_f = 0.5f, .decay_s = 0.9f, .pst_wsol = 100};
        watershed.pesticides.add().npno = 4;
        day.pesticides.resize(1);
        // Each layer starts empty with a sorption of 0.5; in the top one, 0.5 x 1.4 x 10 mm gives
        // the 7 mm.
        hru.pesticides.add().layers = Numbered<LayerPesticide>(3, {0, 0.5f});
        pesticide().layers(1).sol_pst = 1;
        top().sol_ul = 3;
        basin.percop = 0.5f;
    }

    HruPesticide& pesticide() { return hru.pesticides(1); }

    float in_soil() {
        return pesticide().layers(1).sol_pst + pesticide().layers(2).sol_pst + pesticide().layers(3).sol_pst;
    }
};

TEST_F(SoilPesticide, IsWashedOffAndDegradesDownToATrace) {
    pesticide().plt_pst = 4;
    pesticide().layers(3).sol_pst = 0.00009f;
    washp(hru, around);
    decay(hru, around);
    // A quarter of the 4 washes off before decay, so 3 x 0.5 stays on the leaves and (1 + 1) x 0.9
    // in the soil.
    EXPECT_FLOAT_EQ(pesticide().plt_pst, 1.5f);
    EXPECT_FLOAT_EQ(pesticide().layers(1).sol_pst, 1.8f);
    EXPECT_EQ(pesticide().layers(3).sol_pst, 0.00009f);

    calendar.reporting = false;
    decay(hru, around);
    EXPECT_FLOAT_EQ(watershed.pesticides(1).wshd_pstdg, 1.7f / 2) << "the skip years add nothing";
}

TEST_F(SoilPesticide, LeavesWithWaterAndSedimentAndIsConserved) {
    hru.surfq = 4;
    hru.sedyld = 20;
    day.enratio = 2;
    for (SoilLayer& layer : hru.layers) {
        layer.sol_prk = 4;
        layer.flat = 2;
    }

    pestlch(hru, day, around);
    pesty(hru, day);

    // 10 mm flush 1 - 1/e of it, at full strength in 4 mm and at half strength in 6.
    EXPECT_NEAR(pesticide().pst_surq, (1 - std::exp(-1.0)) * 2 / 7, 1e-6);
    // What the water leaves, 1/e, is open to erosion, so pestlch has to run before pesty.
    EXPECT_NEAR(pesticide().pst_sed, 0.004 * 5 * std::exp(-1.0), 1e-6);
    const PesticideDay& loads = day.pesticides(1);
    EXPECT_GT(loads.pstsol, 0);
    EXPECT_NEAR(in_soil() + pesticide().pst_surq + pesticide().pst_sed + loads.lat_pst + loads.pstsol, 1, 1e-6);
}

TEST_F(SoilPesticide, DissolvesNoMoreThanItsSolubilityAllows) {
    databases.pesticides.edit(4).pst_wsol = 1;
    top().sol_prk = 10;
    pestlch(hru, day, around);
    // At 1 mg/l, 10 mm of water carry 0.1 kg/ha; without the limit 1 - 1/e of the pesticide would
    // go down.
    EXPECT_FLOAT_EQ(pesticide().layers(2).sol_pst, 0.1f);
}

struct SoilBacteria : Loam {
    SoilBacteria() {
        hru.tmpav = 20;
        basin.thbact = 2;
        basin.bactkdq = 10;
        basin.bactmx = 10;
    }
};

TEST_F(SoilBacteria, AreWashedOffDieAndAreCarriedAway) {
    basin.less_persistent = {.in_solution = std::log(2.0f), .wof = 0.5f};
    hru.bactlp = {.on_foliage = 400, .in_solution = 1800, .sorbed = 1400};
    day.precipday = 2.54f;
    hru.surfq = 14;       // over 1.4 x 10 x 10: 10 %
    top().sol_prk = 280;  // 20 %
    hru.sedyld = 10;
    day.enratio = 2;

    bacteria(hru, day, around);

    EXPECT_FLOAT_EQ(hru.bactlp.on_foliage, 200);
    // Wash-off raises the solution to 2000 and die-off halves it before runoff takes a tenth of
    // the 1000. Leaching then takes 20 % of the remaining 900, which is 180, and leaves 720.
    EXPECT_FLOAT_EQ(day.bactlp.in_runoff, 100);
    EXPECT_FLOAT_EQ(day.bactlp.on_sediment, 20);
    EXPECT_FLOAT_EQ(watershed.less_persistent_bacteria.sbactlch, 180 / 2.0f);
    EXPECT_FLOAT_EQ(watershed.less_persistent_bacteria.sdiegroq, (2000 - 720) / 2.0f);
    EXPECT_EQ(day.bactp.in_runoff, 0);
}

TEST_F(SoilBacteria, DieFasterInWarmthAndEndBelowTheLeastLoss) {
    basin.persistent = {.on_foliage = std::log(2.0f), .bactmin = 10, .wof = 0.5f};
    hru.bactp = {.on_foliage = 400, .in_solution = 19, .sorbed = 21};
    hru.tmpav = 21;
    // Just too little rain to wash anything off.
    day.precipday = 2.53f;

    bacteria(hru, day, around);

    // One degree above 20 doubles the rate, so a quarter of the 400 is left, less the least loss
    // of 10. In solution, 19 - 10 falls below 10 and is set to zero, while 21 - 10 stays.
    EXPECT_FLOAT_EQ(hru.bactp.on_foliage, 90);
    EXPECT_EQ(hru.bactp.in_solution, 0);
    EXPECT_EQ(hru.bactp.sorbed, 11);
}

}  // namespace
}  // namespace morvandel
