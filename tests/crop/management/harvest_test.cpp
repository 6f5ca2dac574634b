/*
 * Checks how a harvest, a cut or a kill divides the stand between yield, residue, roots and what
 * keeps growing. The fixture can fix the harvest index, runs an operation and then balances
 * nitrogen and phosphorus over plant, soil and yield, so a change to one split cannot lose or
 * create any unnoticed. The numbers start from stand(): 5000 kg, 1000 of them roots.
 */
#include "crop/management/harvest.h"

#include "crop/farm.h"

namespace morvandel {
namespace {

class Harvest : public Farm {
protected:
    /// A crop whose harvest index is `index` however dry the season.
    void ripe(int number, float index) {
        stand(number);
        // Drought moves the index between hvstiadj and wsyf; with both equal it has no room to
        // move.
        crop(number).hvsti = crop(number).wsyf = hru.hvstiadj = index;
        hru.pesticides(1).plt_pst = 1;
    }

    void expect_nutrients_kept() {
        // The watershed sums are weighted with the HRU's share of the area; dividing by hru_dafr
        // brings them back to kg/ha.
        EXPECT_NEAR(hru.plantn + total(&SoilLayer::sol_fon) + parm.watershed.wshd_yldn / hru.hru_dafr, 100, 1e-3);
        EXPECT_NEAR(hru.plantp + total(&SoilLayer::sol_fop) + parm.watershed.wshd_yldp / hru.hru_dafr, 20, 1e-3);
    }

    float pesticide_on_ground() { return hru.pesticides(1).layers(1).sol_pst; }
};

TEST_F(Harvest, TakesTheGrainAndLeavesStoverAndRoots) {
    ripe(corn, 0.4f);
    harvkillop(field());

    // Of 68 kg of N that stay, 0.6 / (0.6 + 0.2) are in the stover; 14.78 % of the roots are in the top layer.
    EXPECT_FLOAT_EQ(day.yield, 1600);
    // The yield is 0.4 of the 4000 kg above ground and takes 2 % of its mass, 32 kg, as N; the
    // other 2400 kg stay as stover.
    EXPECT_NEAR(hru.layers(1).sol_rsd, 2400 + 147.8, 0.1);
    EXPECT_NEAR(hru.layers(1).sol_fon, 51 + 17 * 0.1478, 0.01);
    EXPECT_FLOAT_EQ(total(&SoilLayer::sol_rsd), 3400);
    EXPECT_FLOAT_EQ(pesticide_on_ground(), 0.6f);
    EXPECT_FLOAT_EQ(hru.yldanu, 1.6f);
    EXPECT_FLOAT_EQ(hru.rotation(1).bio_hv, 5000);
    EXPECT_FALSE(hru.igro);
    expect_nutrients_kept();
}

TEST_F(Harvest, DroughtLowersTheIndexAndATargetOverridesIt) {
    stand(corn);
    hru.hvstiadj = 0.5f;
    hru.plt_et = 50;
    hru.plt_pet = 100;
    harvkillop(field());
    // The index runs from 0.3 in full drought up to 0.5. At half the water demand it is about
    // 0.48, so the 0.45 below can only come from the target.
    EXPECT_NEAR(day.yield, 4000 * (0.3 + 0.2 * 50 / (50 + 5.5567)), 0.1);

    stand(corn);
    hru.hi_targ = 0.45f;
    harvkillop(field());
    EXPECT_FLOAT_EQ(day.yield, 1800);
}

TEST_F(Harvest, ARootCropLeavesItsNutrientsWithItsTops) {
    ripe(potato, 1.2f);
    harvkillop(field());
    // Above 1 an index h takes h / (1 + h) of the whole plant, not of the part above ground.
    EXPECT_NEAR(day.yield, 5000 * 1.2 / 2.2, 0.01);
    EXPECT_NEAR(hru.layers(1).sol_rsd, 5000 / 2.2, 0.01);
    EXPECT_EQ(hru.layers(1).sol_fon, total(&SoilLayer::sol_fon));
    EXPECT_EQ(pesticide_on_ground() + hru.pesticides(1).plt_pst, 0);
    expect_nutrients_kept();
}

TEST_F(Harvest, AnIndexAboveOneTakesNoPesticideFromTheSoil) {
    ripe(corn, 0.5f);
    // One minus the index is -0.2 here, which must not be drawn from the pesticide on the ground.
    hru.hi_targ = 1.2f;
    harvkillop(field());
    EXPECT_EQ(pesticide_on_ground(), 0);
    expect_nutrients_kept();
}

TEST_F(Harvest, AHayCutSetsThePlantBackAndCreatesNoNitrogen) {
    ripe(hay, 0.9f);
    harvestop(field());

    EXPECT_FLOAT_EQ(day.yield, 3600);
    // The yield carries 3600 x 0.02 = 72 kg of N, and the 28 left are all there is to go into the
    // soil.
    EXPECT_NEAR(total(&SoilLayer::sol_fon), 28, 1e-3);
    EXPECT_NEAR(hru.bio_ms, 500, 1.01);
    EXPECT_NEAR(hru.bio_ms + total(&SoilLayer::sol_rsd), 1400, 0.01);
    // Leaf area, heat units and spray on the plant keep the tenth that was not cut.
    EXPECT_NEAR(hru.laiday, 0.3, 1e-5);
    EXPECT_NEAR(hru.phuacc, 0.06, 1e-5);
    EXPECT_NEAR(hru.pesticides(1).plt_pst, 0.1, 1e-6);
    EXPECT_TRUE(hru.igro);
    expect_nutrients_kept();
}

TEST_F(Harvest, AnOverripeStandKeepsNoNegativeRoots) {
    ripe(hay, 0.5f);
    // The root share of 0.4 - 0.2 x heat units would be -0.1 here.
    hru.phuacc = 2.5f;
    harvestop(field());
    EXPECT_EQ(hru.rwt, 0);
}

TEST_F(Harvest, AKillLeavesEverythingOnTheField) {
    ripe(corn, 0.5f);
    killop(field());
    EXPECT_FLOAT_EQ(total(&SoilLayer::sol_rsd), 5000);
    EXPECT_EQ(pesticide_on_ground(), 1);
    EXPECT_EQ(hru.bio_ms, 0);
    expect_nutrients_kept();
}

TEST_F(Harvest, LandWithoutACoverGivesNothing) {
    // A yield from earlier in the day must be cleared even where nothing grows.
    day.yield = 7;
    hru.bio_ms = 100;
    harvestop(field());
    harvkillop(field());
    EXPECT_EQ(day.yield, 0);
    EXPECT_EQ(hru.bio_ms, 100);
    EXPECT_EQ(hru.rotation(1).ncrops, 0);
}

}  // namespace
}  // namespace morvandel
