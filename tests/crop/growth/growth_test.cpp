/*
 * Tests how a stand grows and what holds it back: heat, light, water, nutrients and the short days
 * of winter. The four suites are the Farm fixture under other names; a test puts a crop on the
 * field, sets the few values it is about and calls one routine directly, or grow() for a whole
 * day. Results travel through the HRU, which keeps them from day to day, and through the day
 * record, which carries that day's demand and root depth.
 */
#include "crop/growth/growth.h"

#include "crop/farm.h"
#include "crop/growth/dormancy.h"
#include "crop/growth/nutrient_uptake.h"
#include "crop/growth/roots.h"
#include "crop/growth/water_uptake.h"

namespace morvandel {
namespace {

using Growth = Farm;
using WaterUptake = Farm;
using NutrientUptake = Farm;
using Dormancy = Farm;

// The optimum is 25 and the base 8 degrees, so 15 and 35 lie 10 degrees either side and give one
// value, and growth ends at 8 and at its mirror point 25 + 17 = 42. The last case repeats the mean
// of 15 with a minimum of -5, so the frost alone takes the factor to 0.
TEST_F(Growth, TemperatureStressIsEvenAboutTheOptimumAndTotalAfterAFrost) {
    const auto factor = [&](float mean, float minimum) {
        return tstr(crop(corn), {.tmn = minimum, .tmpav = mean}, 10);
    };
    EXPECT_NEAR(factor(15, 5), 0.8065, 1e-4);
    EXPECT_NEAR(factor(35, 5), 0.8065, 1e-4);
    EXPECT_EQ(factor(8, 5), 0);
    EXPECT_EQ(factor(42, 5), 0);
    EXPECT_EQ(factor(15, -5), 0);
}

TEST_F(Growth, TheWorstStressLimitsWhatTheLightWouldGive) {
    stand(corn);
    // Plenty of both nutrients, so that water at 0.5 is the worst stress; air at 0.75 must not
    // lower growth any further.
    hru.plantn = hru.plantp = 500;
    hru.phu_plt = 1700;
    hru.laiday = 1.95f;
    hru.strsw = 0.5f;
    hru.strsa = 0.75f;

    grow(field());

    // 40 x 10 MJ x (1 - exp(-1.3)) = 290.99 kg/ha, and 17 of 1700 heat units.
    EXPECT_NEAR(hru.bio_ms, 5000 + 290.99 / 2, 0.01);
    EXPECT_FLOAT_EQ(hru.phuacc, 0.61f);
    // 0.4 - 0.2 x 0.61: the root share follows the heat units just reached. The harvest index
    // below uses the same 0.61, with exp(11.1 - 6.1) = 148.413.
    EXPECT_FLOAT_EQ(hru.rwt, 0.278f);
    EXPECT_NEAR(hru.hvstiadj, 0.5 * 61 / (61 + 148.413), 1e-5);
    EXPECT_FLOAT_EQ(hru.strsa_sum, 0.25f);
    EXPECT_FLOAT_EQ(parm.watershed.wshd_wstrs, 0.125f);
}

TEST_F(Growth, ATargetOverridesStress) {
    stand(corn);
    hru.laiday = 1.95f;
    hru.strsw = 0;
    // The stand has 5000 of the 20000 kg/ha, so growth is scaled by 1 - 5000 / 20000 = 0.75;
    // without a target the water stress of 0 would stop it.
    hru.bio_targ = 20000;
    grow(field());
    EXPECT_NEAR(hru.bio_ms, 5000 + 0.75 * 290.99, 0.01);
}

TEST_F(Growth, LeavesDeclineInAStraightLineAndARipeCropOnlyGathersHeatUnits) {
    stand(corn);
    hru.phu_plt = 170;  // a tenth a day
    hru.phuacc = 0.75f;
    hru.olai = 4;
    grow(field());
    // Heat units reach 0.85, half way from the start of the decline at 0.7 to ripeness at 1, so
    // half of the 4 is left.
    EXPECT_NEAR(hru.laiday, 2, 1e-4);

    grow(field());
    // Taken at 0.95 heat units; the next day passes 1.
    const Hru before = hru;
    grow(field());
    EXPECT_NEAR(hru.phuacc, 1.05, 1e-5);
    EXPECT_EQ(hru.bio_ms, before.bio_ms);
    EXPECT_EQ(hru.laiday, before.laiday);
}

TEST_F(Growth, YoungTreesAreHeldToTheirShareOfAGrownStand) {
    stand(oak);
    crop(oak).mat_yrs = 10;
    crop(oak).bmx_trees = 10000;
    // Year 3 of 10 allows 3/10 of the 10000 kg/ha, and the same share of the full height of 2 and
    // leaf area of 5, so the stand of 5000 is cut back.
    hru.curyr_mat = 3;
    grow(field());
    EXPECT_FLOAT_EQ(hru.bio_ms, 3000);
    EXPECT_FLOAT_EQ(hru.cht, 0.6f);
    EXPECT_FLOAT_EQ(hru.laiday, 1.5f);
}

// Layer 3 starts at 300 mm: roots of 600 mm reach into it, roots of 300 mm do not. For 600 mm the
// three shares add up to 1, and a plant without roots has its whole share in the top layer.
TEST_F(Growth, RootsThinOutWithDepth) {
    EXPECT_NEAR(rootfr(hru, 600, 1), 0.1478, 1e-4);
    EXPECT_NEAR(rootfr(hru, 600, 2), 0.7584, 1e-4);
    EXPECT_NEAR(rootfr(hru, 600, 3), 0.0938, 1e-4);
    EXPECT_EQ(rootfr(hru, 300, 3), 0);
    EXPECT_EQ(rootfr(hru, 0, 1), 1);
}

TEST_F(WaterUptake, DeeperLayersMakeUpForADryOneAsFarAsEpcoAllows) {
    stand(hay);
    day.ep_max = 5;
    // The top 10 of 1000 mm owe (1 - exp(-0.1)) / (1 - exp(-10)) = 9.517 % of the demand.
    for (const auto& [epco, factor] : {std::pair{0.0f, 0.90483f}, {1.0f, 1.0f}}) {
        hru.epco = epco;
        // The top layer stays empty. The refill lets the second round start from the same 100 mm,
        // against which the uptake is balanced below.
        hru.layers(2).sol_st = hru.layers(3).sol_st = 50;
        swu(hru, day, crop(hay));
        EXPECT_NEAR(hru.strsw, factor, 1e-4);
        EXPECT_NEAR(hru.sol_sw + day.ep_day, 100, 1e-4);
    }
}

TEST_F(WaterUptake, ASeedlingReachesOnlyTheTopLayerAndSuffersInAWaterloggedSoil) {
    stand(corn);
    hru.phuacc = 0;
    hru.layers(1).sol_st = 1;
    hru.layers(2).sol_st = 199;
    hru.sol_sw = 200;
    day.ep_max = 4;

    swu(hru, day, crop(corn));

    // It finds 1 mm of the 4 asked for, although 199 mm lie in the layer below.
    EXPECT_FLOAT_EQ(hru.strsw, 0.25f);
    EXPECT_NEAR(hru.strsa, 1 - 0.5 / (0.5 + 0.12295), 1e-4);  // half way to saturation
}

TEST_F(NutrientUptake, StressFallsFromTheOptimumToHalfOfIt) {
    EXPECT_NEAR(nuts(75, 100), 0.8423, 1e-4);
    EXPECT_EQ(nuts(50, 100), 0);
    EXPECT_EQ(nuts(100, 100), 1);
    // An optimum of 0 means no stress, where the plain ratio would be 0 / 0.
    EXPECT_EQ(nuts(0, 0), 1);
}

TEST_F(NutrientUptake, TakesWhatTheRootZoneHasOfTheDemand) {
    stand(corn);
    hru.plantn = hru.plantp = 0;
    day.bioday = 100;  // asks for 4 kg of N and 0.8 kg of P
    // Roots of 300 mm end with layer 2, so the 50 kg in layer 3 must stay where they are.
    day.sol_rd = 300;
    hru.layers(2).sol_no3 = 1;
    hru.layers(3).sol_no3 = 50;
    hru.layers(2).sol_solp = 10;

    nup(field(), crop(corn));
    npup(field(), crop(corn));

    EXPECT_FLOAT_EQ(hru.plantn, 1);
    EXPECT_FLOAT_EQ(total(&SoilLayer::sol_no3), 50);
    EXPECT_FLOAT_EQ(hru.strsn, 0.25f);
    EXPECT_FLOAT_EQ(hru.plantp, 1.2f) << "half as much again as the demand";
    EXPECT_FLOAT_EQ(total(&SoilLayer::sol_solp), 8.8f);
}

// The root depth of the day is left unset, and the demand then has to be met from the top layer.
TEST_F(NutrientUptake, WorksWithoutRoots) {
    stand(hay);
    hru.plantn = 0;
    day.bioday = 100;
    hru.layers(1).sol_no3 = 10;
    nup(field(), crop(hay));
    EXPECT_FLOAT_EQ(hru.plantn, 4);
}

TEST_F(NutrientUptake, LegumesFixTheShortfallByStageAndSoilWater) {
    struct Case {
        float phuacc, soil_water, fixed;
    };
    // Of a shortfall of 4 kg, half is fixed whatever the factors.
    for (const Case& c : {Case{0.1f, 150, 2}, {0.4f, 150, 4}, {0.65f, 150, 3}, {0.4f, 63.75f, 3}}) {
        stand(soybean);
        hru.plantn = 0;
        hru.phuacc = c.phuacc;
        hru.sol_sw = c.soil_water;
        day.bioday = 100;
        nup(field(), crop(soybean));
        EXPECT_NEAR(day.fixn, c.fixed, 1e-5) << c.phuacc;
        EXPECT_EQ(hru.plantn, day.fixn);
        EXPECT_EQ(hru.strsn, 1);
    }
}

TEST_F(Dormancy, APerennialDiesBackOnceAndWakesInSpring) {
    stand(hay);
    crop(hay).bm_dieoff = 0.25f;
    hru.dayl = 9.9f;
    dormant(field());
    // The second short day must not take another quarter, and grow() must add nothing while the
    // plant rests.
    dormant(field());
    grow(field());
    EXPECT_FLOAT_EQ(hru.bio_ms, 3750);
    EXPECT_FLOAT_EQ(hru.plantn, 75);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fon, 25);
    EXPECT_FLOAT_EQ(hru.plantp, 15);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fop, 5);
    EXPECT_EQ(hru.phuacc, 0);
    EXPECT_EQ(hru.rotation(1).ncrops, 1);
    EXPECT_FLOAT_EQ(hru.rotation(1).bio_hv, 1250);

    // 10 hours is the limit itself and already wakes the plant. The two rows are the start and the
    // end of its rest.
    hru.dayl = 10;
    dormant(field());
    EXPECT_FALSE(hru.idorm);
    EXPECT_EQ(rows().size(), 2U);
}

TEST_F(Dormancy, FallingLeavesCarryNoMoreThanTheTreeHoldsAndSkipYearsDoNotCount) {
    stand(oak);
    crop(oak).bio_leaf = 0.3f;
    // The 1500 kg of leaves would carry 30 kg at 2 % nitrogen, three times what the tree is given
    // here.
    hru.plantn = 10;
    hru.dayl = 9;
    parm.calendar.reporting = false;

    dormant(field());

    EXPECT_FLOAT_EQ(hru.layers(1).sol_rsd, 1500);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fon, 10);
    EXPECT_EQ(hru.plantn, 0);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fop + hru.plantp, 20);
    EXPECT_EQ(hru.rotation(1).ncrops, 0);
    EXPECT_EQ(hru.rotation(1).bio_hv, 0);
}

TEST_F(Dormancy, CoolAnnualsRestUnlessNearlyRipeAndWarmOnesAreHarvested) {
    hru.dayl = 9;
    stand(wheat);
    hru.phuacc = 0.8f;
    dormant(field());
    EXPECT_FALSE(hru.idorm);

    stand(corn);
    // The harvest is set for 1.2 heat units and the corn has 0.6, so only the short day can bring
    // it forward.
    hru.operations.add({.mgtop = Operation::harvest_and_kill, .phu_op = 1.2f});
    hru.operations.add({.mgtop = Operation::end_of_year});
    dormant(field());
    EXPECT_FALSE(hru.igro || hru.idorm);

    // stand() gives 0.6 heat units in place of the 0.8 above, and that lets the wheat rest this
    // time.
    stand(wheat);
    dormant(field());
    EXPECT_TRUE(hru.idorm);
}

}  // namespace
}  // namespace morvandel
