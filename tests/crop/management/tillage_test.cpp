/*
 * Checks how implements and soil animals share out what the soil layers hold. A test stocks the
 * layers, mixes them through till or mix_biologically, and compares pools, clay and the loosening
 * factor afterwards. Mixing changes hru in place, so what one call leaves feeds the next.
 */
#include "crop/management/tillage.h"

#include "crop/farm.h"
#include "crop/management/year_end.h"

namespace morvandel {
namespace {

class Tillage : public Farm {
protected:
    void till(float depth, float efficiency) {
        newtillmix(hru, {Mixing::Agent::implement, depth, efficiency}, field().around);
    }
};

TEST_F(Tillage, SpreadsTheMixedShareByMassAndLosesNothing) {
    hru.layers(1).sol_rsd = 1000;
    hru.layers(1).sol_clay = 40;
    hru.layers(2).sol_no3 = 58;
    hru.layers(3).sol_no3 = 7;
    hru.pesticides(1).layers(1).sol_pst = 1;
    hru.bactlp.sorbed = 10;

    till(100, 0.5f);  // a tenth of the mixed soil is the top layer's

    // Half of the 1000 stays, and the 500 that is mixed gives a tenth back: 500 + 50 = 550.
    EXPECT_FLOAT_EQ(hru.layers(1).sol_rsd, 550);
    EXPECT_FLOAT_EQ(hru.layers(2).sol_rsd, 450);
    // Tillage reaches 90 of the second layer's 290 mm, which hold 58 x 90 / 290 = 18. Half of that
    // is mixed, and the top layer gets a tenth of the 9.
    EXPECT_FLOAT_EQ(hru.layers(1).sol_no3, 0.9f);
    EXPECT_FLOAT_EQ(total(&SoilLayer::sol_no3), 65);
    EXPECT_FLOAT_EQ(hru.pesticides(1).layers(2).sol_pst, 0.45f);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_clay, 22);
    EXPECT_FLOAT_EQ(10 * hru.layers(1).sol_clay + 290 * hru.layers(2).sol_clay, 400);
    EXPECT_FLOAT_EQ(hru.bactlp.sorbed, 5);
}

TEST_F(Tillage, SparesTheResidueThatAPracticeAsksFor) {
    hru.min_res = 1000;
    // The efficiency is cut to what leaves 1000 behind, (1500 - 1000) / 1500, but not below 0.05:
    // 20 / 1020 would be less.
    for (const auto& [residue, efficiency] : {std::pair{1500.0f, 1 / 3.0f}, {1020.0f, 0.05f}, {0.0f, 0.05f}}) {
        hru.layers(1).sol_rsd = residue;
        hru.sumix = 0;
        till(100, 0.9f);
        EXPECT_FLOAT_EQ(hru.sumix, efficiency) << residue;
    }
}

TEST_F(Tillage, AnImplementThatDoesNotMixChangesNothing) {
    hru.layers(1).sol_no3 = 5;
    till(100, 0);
    till(0, 0.5f);
    EXPECT_EQ(hru.layers(1).sol_no3, 5);
    EXPECT_EQ(hru.sumix, 0);
}

TEST_F(Tillage, LoosensTheSoilForTheCarbonModelUpToACeiling) {
    parm.basin.cmorv = 1;
    hru.layers(2).tillagef = 9;  // above the ceiling of 8 for a soil without clay
    till(100, 0.5f);
    EXPECT_FLOAT_EQ(hru.layers(1).tillagef, 8 * 0.5f / 1.5f);
    EXPECT_NEAR(hru.layers(2).tillagef, 8, 0.01);
    EXPECT_EQ(hru.layers(3).tillagef, 0);
}

TEST_F(Tillage, SoilAnimalsMixTheTopFiftyMillimetresWithoutLoosening) {
    parm.basin.cmorv = 1;
    hru.biomix = 0.2f;
    hru.min_res = 5000;
    hru.layers(1).sol_rsd = 1000;
    mix_biologically(hru, field().around);
    // The full 0.2 is mixed although min_res exceeds the residue.
    EXPECT_FLOAT_EQ(hru.layers(1).sol_rsd, 800 + 200 / 5);
    EXPECT_EQ(hru.layers(1).tillagef, 0);
}

}  // namespace
}  // namespace morvandel
