/*
 * Checks what is prepared before a run for water: travel times, reaches, ponds and wetlands, and
 * unit hydrographs. The fixture gives lengths, slopes and roughness values that reduce most
 * formulas to their constants, so the expected figures can be followed by hand. The hydrograph
 * cases need no watershed; they go through one helper that also checks the sum of the ordinates.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "input/initial_state/hydrology.h"
#include "input/initial_state/impoundments.h"
#include "input/initial_state/unit_hydrograph.h"

namespace morvandel {
namespace {

/// A watershed of 1 km2: one subbasin of three HRUs, and one without land.
struct InitialWater : testing::Test {
    // The parm is allocated before this body runs, so three HRUs and two subbasins already exist
    // here.
    InitialWater() {
        parm.watershed.da_km = 1;
        parm.watershed.da_ha = 100;
        Subbasin& subbasin = parm.subbasins(1);
        subbasin.hru1 = 1;
        subbasin.hrutot = 3;
        subbasin.sub_fr = 1;
        subbasin.tributary = {.ch_s = 1, .ch_n = 1};
        // One past the last HRU; together with no HRUs of its own this marks a subbasin without
        // land.
        parm.subbasins(2).hru1 = 4;
        // The shares sum to 1, so what is split among the HRUs can be added up to the whole again.
        const std::array shares{0.5f, 0.3f, 0.2f};
        for (Hru& hru : parm.hrus) {
            hru.hru_sub = 1;
            hru.hru_fr = hru.hru_dafr = shares[static_cast<std::size_t>(hru.number - 1)];
            hru.hru_slp = hru.ch_l1 = 1;
            hru.slsubbsn = hru.slsoil = 50;
            hru.ov_n = 0.02f;
            hru.layers.add().sol_k = 2;
            hru.layers.add().sol_k = 10;
        }
    }

    Parm parm = allocate_parms({.mhru = 3, .subtot = 2});
};

TEST_F(InitialWater, DerivesTravelTimes) {
    parm.basin.surlag = 1;
    parm.hrus(2).lat_ttime = 1;
    hydroinit(parm);
    const Hru& hru = parm.hrus(1);
    // Overland and channel time. 50 * 0.02 is 1, as are the slope, length and area, so the two
    // constants are all that is left.
    EXPECT_NEAR(parm.subbasins(1).sub_tc, 0.0556 + 0.62, 1e-6);
    // The channel is shortened by the share of the HRU, hence 0.31 = 0.62 * 0.5.
    EXPECT_NEAR(hru.tconc, 0.393657, 1e-5);  // 0.0556 + 0.31 / 0.5^0.125
    EXPECT_NEAR(hru.dr_sub, 0.76333, 1e-5);
    // 1 - exp(-surlag / tconc), with surlag at 1.
    EXPECT_NEAR(hru.brt, 0.92116, 1e-5);
    // 10.4 * 50 / 10 = 52, which takes the larger conductivity of the two layers, and then 1 -
    // exp(-1 / 52). HRU 2 has its own time of 1 day, which is kept.
    EXPECT_NEAR(hru.lat_ttime, 0.019047, 1e-6);  // 52 days
    EXPECT_NEAR(parm.hrus(2).lat_ttime, 0.632121, 1e-6);
    EXPECT_TRUE(parm.subbasins(1).uh.empty());
}

TEST_F(InitialWater, PreparesAReachWithoutLandToo) {
    parm.hrus(1).alpha_bf = 1;
    for (ChannelShape& reach : parm.reaches) reach = {.ch_w = 10, .ch_d = 1, .ch_s = 0.01f, .ch_n = 0.04f, .ch_l2 = 3};
    hydroinit(parm);
    // exp(-1), from the alpha_bf of the subbasin's first HRU. Reach 2 has no HRU to take it from
    // and stays at 0, yet its shape is still worked out.
    EXPECT_NEAR(parm.reaches(1).alpha_bnke, 0.367879, 1e-6);
    EXPECT_EQ(parm.reaches(2).alpha_bnke, 0);
    // Banks with a slope of 2 leave a bottom of 10 - 2 * 2 * 1 = 6, so the area is (6 + 2) * 1.
    EXPECT_EQ(parm.reaches(2).phi.bankfull_area, 8);
}

TEST_F(InitialWater, SharesOutThePondAndTheWithdrawals) {
    // All three HRUs describe the same pond of the subbasin. After impnd_init an HRU holds its
    // share, so the sums below must return the values of one pond and not three times as much.
    for (Hru& hru : parm.hrus) {
        hru.pnd.fr = 0.1f;
        hru.pnd.pvol = hru.pnd.vol = 3;
        hru.pnd.sed = 100;
        hru.pnd.nutrients.no3 = 60;
        hru.wupnd(7) = 4;
        h2omgt_init(hru);
    }
    impnd_init(parm);
    const auto total = [&](auto value) {
        float sum = 0;
        for (const Hru& hru : parm.hrus) sum += value(hru);
        return sum;
    };
    // 3 * 10000 m3 * 0.3. The emergency volume was not given and becomes 1.11 times the normal
    // one, 33300 in total.
    EXPECT_FLOAT_EQ(parm.hrus(2).pnd.vol, 9000);
    EXPECT_FLOAT_EQ(total([](const Hru& hru) { return hru.pnd.evol; }), 33300);
    EXPECT_FLOAT_EQ(total([](const Hru& hru) { return hru.pnd.esa; }), 0.36f);
    EXPECT_FLOAT_EQ(total([](const Hru& hru) { return hru.pnd.nutrients.no3; }), 60);
    EXPECT_FLOAT_EQ(total([](const Hru& hru) { return hru.wupnd(7); }), 4);
    EXPECT_FLOAT_EQ(parm.watershed.wshd_pndv, 30000);
    // 30000 m3 at 100 mg/L are 3 t.
    EXPECT_FLOAT_EQ(parm.watershed.wshd_pndsed, 3);
    EXPECT_FLOAT_EQ(parm.watershed.wshd_pndha, 10);
}

TEST_F(InitialWater, FitsTheAreaLaws) {
    Hru& hru = parm.hrus(1);
    // The exponent is ln(15 / 10) / ln(200 / 100) = 0.58496. With an area of 40 in place of 15 it
    // would be 2, which is above the cap.
    hru.pnd = {{}, 10, 100, 15, 200};  // area and volume of the lower level, then of the upper
    hru.wet = {{}, 10, 100, 40, 200};
    parm.hrus(2).pnd = {{}, 10, 100, 40, 200};
    for (Hru& each : parm.hrus) each.pnd.fr = each.wet.fr = 1;
    impnd_init(parm);
    EXPECT_NEAR(hru.pnd.area.exponent, 0.58496, 1e-5);
    EXPECT_NEAR(hru.pnd.area.coefficient, 0.0010049, 1e-7);

    // Too steep a law is capped; a wetland then keeps its upper level, a pond takes its lower one.
    EXPECT_NEAR(hru.wet.area.coefficient, 5.90102e-5, 1e-9);
    EXPECT_NEAR(parm.hrus(2).pnd.area.coefficient, 3.16228e-5, 1e-9);
    EXPECT_FLOAT_EQ(hru.wet.vol, 500000);  // it starts at its normal level
    EXPECT_EQ(parm.hrus(3).pnd.fr, 0);     // it has no volume
}

// Times are in hours and the step idt in minutes, so nstep is the number of steps in a day. The
// sum is checked here, so that it holds for all the shapes and extremes tried below.
std::vector<float> ordinates(float sub_tc, int idt, int shape, float uhalpha = 1, float tb_adj = 0) {
    Basin basin;
    basin.iuh = static_cast<UnitHydrographShape>(shape);
    basin.uhalpha = uhalpha;
    basin.tb_adj = tb_adj;
    RunOptions options;
    options.idt = idt;
    options.nstep = 1440 / idt;
    const Series uh = unit_hydrograph(sub_tc, basin, options);
    EXPECT_NEAR(std::accumulate(uh.begin(), uh.end(), 0.0f), 1, 1e-5);
    return {uh.begin(), uh.end()};
}

TEST(UnitHydrographs, TriangleHasAtLeastTwoStepsAndAtMostTwoDays) {
    const std::vector halves{0.5f, 0.5f};
    EXPECT_EQ(ordinates(2, 60, 1), halves);
    // A shape number that is neither 1 nor 2 is treated as the triangle.
    EXPECT_EQ(ordinates(2, 60, 7), halves);
    // Such an adjustment would make the base negative; two steps remain. The 1e30 below is far
    // beyond an int, so the limit of 48 hourly steps must act before any conversion to one.
    EXPECT_EQ(ordinates(2, 60, 1, 1, -1e30f), halves);
    EXPECT_EQ(ordinates(1e30f, 60, 1).size(), 48U);
}

TEST(UnitHydrographs, GammaShapeRunsOnPastItsPeak) {
    const std::vector<float> uh = ordinates(8.2f, 6, 2, 6);  // the peak is at step 20
    // Adding 1 turns the offset into a step counted from 1. Two neighbouring steps are accepted,
    // since their ordinates lie very close at the top.
    const auto peak = std::ranges::max_element(uh) - uh.begin() + 1;
    EXPECT_TRUE(peak == 20 || peak == 21) << peak;
    EXPECT_GT(uh.size(), 60U);
    EXPECT_EQ(ordinates(2, 60, 2, 1e30f).size(), 2U);

    testing::internal::CaptureStdout();
    // This limit is reported on stdout, not on stderr.
    EXPECT_EQ(ordinates(100, 60, 2).size(), 48U);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " Unit Hydrograph duration is too long\n");
}

}  // namespace
}  // namespace morvandel
