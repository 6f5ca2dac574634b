/*
 * Checks how soil_chem and soil_phys turn the data of a soil into starting pools and water
 * contents. The fixture builds the same loam of four layers for all cases; a case changes some
 * inputs, runs one of the two functions and reads the results from the HRU and the watershed. Both
 * functions write into the HRU, so a case that runs one repeatedly keeps a copy to start from. The
 * watershed's sums are weighted by area, here one half.
 */
#include <gtest/gtest.h>

#include "input/initial_state/soil_chemistry.h"
#include "input/initial_state/soil_physics.h"

namespace morvandel {
namespace {

/// A loam that covers half of the watershed.
struct InitialSoil : testing::Test {
    // The depths are those of the layer bottoms, so the layers are 100, 200, 300 and 300 mm thick.
    // At a density of 1.5 they weigh 1500, 3000, 4500 and 4500 t/ha, and 1 mg/kg is 1.5, 3, 4.5
    // and 4.5 kg/ha.
    InitialSoil() {
        watershed.da_km = 2;
        hru.hru_km = 1;
        hru.cn2 = 75;
        for (const float depth : {100.0f, 300.0f, 600.0f, 900.0f}) {
            SoilLayer& layer = hru.layers.add();
            layer.sol_z = depth;
            layer.sol_bd = 1.5f;
            layer.sol_awc = 0.2f;
            layer.sol_k = 10;
            layer.sol_clay = 20;
            layer.sol_silt = 40;
            layer.sol_sand = 40;
            layer.sol_cbn = 1.1f;
        }
    }

    void start_chemistry() { soil_chem(hru, basin, pesticides, watershed); }
    void start_physics() { soil_phys(hru, basin, watershed); }

    Hru hru;
    Basin basin;
    Database<Pesticide> pesticides;
    Watershed watershed;
};

TEST_F(InitialSoil, TurnsConcentrationsIntoPoolsAndEstimatesTheRest) {
    basin.sol_p_model = 1;
    basin.psp = 0.4f;
    SoilLayer& top = hru.layers(1);
    top.sol_no3 = 2;
    top.sol_rock = 10;
    top.sol_rsd = 2000;
    start_chemistry();
    // 2 mg/kg in 1500 t; the rock is not taken off.
    EXPECT_FLOAT_EQ(top.sol_no3, 3);
    EXPECT_NEAR(hru.layers(2).sol_no3, 15.557, 0.001);  // 7 exp(-0.3) mg/kg in 3000 t
    // Carbon of 1.1 % at 11 parts to one of nitrogen is 0.1 %, or 1500 kg/ha. Of this 2 % is
    // active and 1470 stable, and the organic phosphorus is an eighth of the stable part.
    EXPECT_FLOAT_EQ(top.sol_aorgn, 30);
    EXPECT_FLOAT_EQ(top.sol_orgn, 1470);
    EXPECT_FLOAT_EQ(top.sol_orgp, 183.75f);
    // The soluble 5 mg/kg are 7.5 kg/ha. With psp at 0.4 the active pool is 7.5 * 0.6 / 0.4 =
    // 11.25, and the stable pool four times that.
    EXPECT_FLOAT_EQ(top.sol_actp, 11.25f);
    EXPECT_FLOAT_EQ(top.sol_stap, 45);
    // 1.1 % of 1500 t is 16500 kg; here the 10 % of rock does count.
    EXPECT_FLOAT_EQ(hru.cmup_kgh, 14850);
    EXPECT_NEAR(watershed.basorgni, (13500 + 11) / 2.0, 0.01);
    // 5 mg/kg over all layers are 67.5 kg/ha, and the three pools stand as 1 to 1.5 to 6, together
    // 8.5.
    EXPECT_NEAR(watershed.basminpi, 67.5 * 8.5 / 2, 0.001);
}

TEST_F(InitialSoil, CountsTheOrganicNitrogenOfTheCarbonModelAsTheEndOfTheRunCountsIt) {
    basin.cmorv = 1;
    for (SoilLayer& layer : hru.layers) layer.sol_n = 0.1f;  // 1.1 % carbon at 11 for each part of nitrogen
    SoilLayer& top = hru.layers(1);
    top.sol_rock = 10;
    top.sol_rsd = 2000;
    start_chemistry();
    // 0.1 % of the soil without its rock: 1350 + 3000 + 4500 + 4500 kg/ha, and 11 kg/ha in the residue. The active
    // pool of the static model is no part of the carbon model.
    EXPECT_FLOAT_EQ(top.sol_orgn, 1350);
    EXPECT_FLOAT_EQ(top.sol_orgp, 183.75f);  // still an eighth of the static model's stable pool
    EXPECT_NEAR(watershed.basorgni, (13350 + 11) / 2.0, 0.01);
}

TEST_F(InitialSoil, SorbsPhosphorusByItsClayUnderAnyOtherModel) {
    basin.sol_p_model = 2;
    // The formula takes the logarithm of the clay, so a layer without clay cannot use it. It gets
    // 0.4 instead: 15 * 0.6 / 0.4 = 22.5.
    hru.layers(2).sol_clay = 0;
    start_chemistry();
    // psp = 0.005 - 0.045 ln 20 - 0.0385 + 0.43 = 0.26169; the stable pool is capped at 7 times the other two
    EXPECT_NEAR(hru.layers(1).sol_actp, 21.160, 0.001);
    EXPECT_NEAR(hru.layers(1).sol_stap, 200.62, 0.01);
    EXPECT_FLOAT_EQ(hru.layers(2).sol_actp, 22.5f);
}

TEST_F(InitialSoil, FillsInTheCarbonAndNitrogenOfTheSubsoil) {
    hru.layers(2).sol_cbn = 1;
    hru.layers(3).sol_cbn = hru.layers(4).sol_cbn = 0;
    start_chemistry();
    // The carbon of the layer above times exp(-0.001 * the depth of that layer's bottom):
    // exp(-0.3) here, then a further exp(-0.6) for layer 4. The layers must therefore be filled
    // from the top down.
    EXPECT_NEAR(hru.layers(3).sol_cbn, 0.740818, 1e-6);
    EXPECT_NEAR(hru.layers(4).sol_cbn, 0.406570, 1e-6);
    EXPECT_NEAR(hru.layers(4).sol_n, 0.406570 / 11, 1e-6);
}

TEST_F(InitialSoil, HoldsEveryPesticideOfTheRunInEveryLayer) {
    pesticides.edit(8).skoc = 100;
    watershed.pesticides.add().npno = 3;
    watershed.pesticides.add().npno = 8;
    hru.hrupest = true;
    // The HRU has an amount for the first pesticide in one layer. The read must add the second
    // pesticide, and the 2 mg/kg are applied to all four layers, 3 kg/ha in the first and 9 in the
    // last.
    hru.pesticides.add().layers.add().sol_pst = 2;
    start_chemistry();
    ASSERT_EQ(hru.pesticides.size(), 2);
    EXPECT_FLOAT_EQ(hru.pesticides(1).layers(1).sol_pst, 3);
    EXPECT_FLOAT_EQ(hru.pesticides(1).layers(4).sol_pst, 9);
    // 100 * 1.1 % of carbon.
    EXPECT_FLOAT_EQ(hru.pesticides(2).layers(4).sol_kp, 1.1f);
}

TEST_F(InitialSoil, KeepsItsWaterContentsInOrder) {
    hru.ffc = 0.5f;
    hru.layers(2).sol_bd = 1.6f;
    hru.layers(2).sol_awc = 0.3f;
    hru.layers(3).sol_awc = 0.8f;
    hru.layers(4).sol_clay = 0;
    start_physics();
    for (const SoilLayer& layer : hru.layers) {
        EXPECT_GT(layer.sol_wp, 0);
        EXPECT_GT(layer.sol_up, layer.sol_wp);
        EXPECT_GT(layer.sol_por, layer.sol_up);
    }
    // Clay and density would give 0.128, but adding 0.3 exceeds the porosity 1 - 1.6 / 2.65 =
    // 0.39623. The upper limit becomes 0.05 less than the porosity, 0.34623, and 0.3 below that is
    // 0.04623.
    EXPECT_NEAR(hru.layers(2).sol_wp, 0.04623, 1e-5);
    // Layer 3 asks for more than it can hold, so it gets half of its porosity: 0.43396 / 2 * 300 =
    // 65.094.
    EXPECT_NEAR(hru.sol_sumfc, 20 + 60 + 65.094 + 60, 0.001);
    // Half filled by ffc, and half of the watershed.
    EXPECT_NEAR(watershed.wshd_sw, 205.094 / 4, 0.001);
    EXPECT_NEAR(hru.sol_avbd, 1.52222, 1e-5);
    // At field capacity the retention is that of the wet curve number: 75 becomes about 88.7, and
    // 254 * (100 / 88.7 - 1) is about 32.2.
    EXPECT_NEAR(hru.smx * (1 - hru.wrt(hru.sol_sumfc)), 32.23, 0.01);
}

TEST_F(InitialSoil, DetachesSizesThatSumToOne) {
    const Hru loam = hru;
    start_physics();
    EXPECT_NEAR(hru.det.total(), 1, 1e-6);
    // 2.49 * 0.4 * 0.8 + 0.13 * 0.4 + 0.2 * 0.2 + 2 * 0.2 = 1.2888, so all are divided by it and
    // nothing is left for the large aggregates.
    EXPECT_NEAR(hru.det.sag, 0.4 / 1.2888, 1e-6);  // the four fine classes came to more than the whole

    hru = loam;
    hru.layers(1).sol_clay = 30;
    hru.layers(1).sol_sand = 10;
    start_physics();
    // With more clay the four classes sum to less than 1, and the large aggregates take the
    // remainder.
    EXPECT_NEAR(hru.det.lag, 1 - 0.1743 - 0.052 - 0.06 - 0.514, 1e-6);
}

TEST_F(InitialSoil, KeepsTheRockPercentageBesideItsFactor) {
    hru.layers(1).sol_rock = 10;
    // The three factors multiply to 1, which leaves 11.8 and the rock factor exp(-0.053 * 10).
    hru.usle_k = 0.25f;
    hru.usle_p = 0.8f;
    hru.usle_ls = 5;
    start_physics();
    EXPECT_NEAR(hru.usle_mult, 11.8 * 0.588605, 1e-5);
    EXPECT_EQ(hru.layers(1).sol_rock, 10);
}

TEST_F(InitialSoil, HasDrainsOnlyAboveItsBottom) {
    hru.gdrain = 24;
    const Hru undrained = hru;
    // A drain at 599 mm lies in layer 3, whose bottom is at 600; one at exactly 600 belongs to
    // layer 4. Depth 0 means no drain, and neither is there one at the bottom of the soil. The
    // travel time is 1 - exp(-24 / 24).
    for (const auto& [depth, layer] : {std::pair{0.0f, 0}, {599.0f, 3}, {600.0f, 4}, {900.0f, 0}}) {
        hru = undrained;
        hru.ddrain = depth;
        start_physics();
        EXPECT_EQ(hru.ldrain, layer);
        EXPECT_NEAR(hru.tile_ttime, layer > 0 ? 0.632121 : 0, 1e-6);
    }
}

TEST_F(InitialSoil, HasAWettingFrontOnlyForGreenAndAmpt) {
    hru.layers(1).sol_sand = 0;
    basin.ievent = TimeStep::green_ampt;
    start_physics();
    // Missing sand is the remainder, 100 - 20 - 40.
    EXPECT_EQ(hru.layers(1).sol_sand, 40);
    EXPECT_NEAR(hru.wfsh, 227.35, 0.01);
}

}  // namespace
}  // namespace morvandel
