/*
 * Follows water and nutrients through the aquifers of one HRU: delayed recharge, revap, return
 * flow, nitrate, phosphorus, lag stores and withdrawals. Routines communicate through the HRU and
 * its day; watuse, for instance, leaves recharge in rchrg_src, which gwmod later takes in and
 * clears.
 */
#include "land/groundwater.h"

#include <gtest/gtest.h>

#include "land/lag_stores.h"

namespace morvandel {
namespace {

Hru hru_with_aquifer() {
    Hru hru;
    hru.hru_ha = 50;
    hru.shallst = 100;
    hru.deepst = 1000;
    hru.gw_delaye = 0.75f;
    hru.alpha_bfe = 0.9f;
    hru.rchrg_dp = 0.2f;
    hru.gw_revap = 0.1f;
    return hru;
}

TEST(Groundwater, DelaysRechargeAndSharesItBetweenTheAquifers) {
    Hru hru = hru_with_aquifer();
    hru.sepbtm = 12;
    hru.gwq_ru = 3;
    hru.rchrg_src = 1;
    hru.gw_q = 2;
    HruDay day;
    day.tloss = 4;
    day.pet_day = 5;

    gwmod(hru, day);

    // A quarter of 20 mm arrives: 1 mm goes deep, and return flow is 0.9 x 2 + 0.1 x 4.
    EXPECT_FLOAT_EQ(hru.deepst, 1001);
    // gw_delaye holds back 0.75 of 12 + 3 + 1 + 4 = 20 mm. Of the 5 mm that arrive, 4 reach the
    // shallow aquifer.
    EXPECT_FLOAT_EQ(hru.gw_q, 2.2f);
    EXPECT_FLOAT_EQ(hru.shallst, 100 + 4 - 0.5f - 2.2f);
    EXPECT_EQ(hru.gwq_ru + hru.rchrg_src, 0) << "water from elsewhere enters only once";
}

TEST(Groundwater, RevapAndReturnFlowStopAtTheirThresholds) {
    Hru hru = hru_with_aquifer();
    hru.revapmn = 99.75f;
    hru.gwqmn = 99;
    hru.gw_q = 10;
    HruDay day;
    day.pet_day = 5;

    gwmod(hru, day);

    // Revap comes first: 0.1 * 5 = 0.5 mm is cut to the 0.25 above revapmn. Return flow would be 9
    // mm but finds just 99.75 - 99 = 0.75 left.
    EXPECT_FLOAT_EQ(day.revapday, 0.25f);
    EXPECT_FLOAT_EQ(hru.gw_q, 0.75f);
    EXPECT_FLOAT_EQ(hru.shallst, 99);
}

TEST(Groundwater, NitrateLeavesAtTheConcentrationOfTheMixedWater) {
    Hru hru = hru_with_aquifer();
    hru.shallst = 90;
    hru.gw_q = 5;
    hru.shallst_n = 9;
    hru.percn = 4;
    hru.gw_nloss = 0.5f;
    HruDay day;
    day.revapday = 3;
    day.gwseep = 2;

    gw_no3(hru, day);

    // The flows already taken out are added back, 90 + 5 + 3 + 2 = 100 mm, and 4 * 0.25 = 1 kg
    // arrives. All three flows carry off 1 kg, and half of the remaining 9 decays.
    EXPECT_FLOAT_EQ(hru.no3gw, 0.5f);  // 10 kg in 100 mm
    EXPECT_FLOAT_EQ(hru.shallst_n, 4.5f);
}

TEST(Groundwater, ReturnFlowCarriesSolublePhosphorus) {
    Hru hru = hru_with_aquifer();
    hru.gw_q = 4;  // 40 m3/ha
    hru.gwminp = 0.5f;

    gwnutr(hru);

    EXPECT_FLOAT_EQ(hru.minpgw, 0.02f);  // kg/ha
}

TEST(SubsurfaceLag, HoldsLateralFlowButNotTileFlowWithoutALag) {
    Hru hru;
    hru.lat_ttime = 0.25f;
    hru.latq = 8;
    HruDay day;
    day.qtile = 3;

    substor(hru, day);

    EXPECT_FLOAT_EQ(hru.latq, 2);
    EXPECT_FLOAT_EQ(hru.bss.lateral_water, 6);
    EXPECT_FLOAT_EQ(day.qtile, 3);
}

TEST(WaterUse, TakesTheVolumeOfTheFileAndTurnsANegativeOneIntoRecharge) {
    Hru hru = hru_with_aquifer();
    hru.wudeep(6) = 0.1f;  // 1000 m3 from 50 ha
    hru.wushal(6) = -0.2f;

    watuse(hru, 6);

    // 1000 m3 on 50 ha is 2 mm.
    EXPECT_FLOAT_EQ(hru.deepst, 998);
    EXPECT_FLOAT_EQ(hru.shallst, 100);
    EXPECT_FLOAT_EQ(hru.rchrg_src, 4);
}

}  // namespace
}  // namespace morvandel
