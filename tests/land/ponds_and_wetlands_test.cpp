/*
 * Runs a pond by day, the same pond by steps, and a wetland, and checks their releases, settling
 * and mass balances. A fixture fills both stores alike; storm() adds weather and loads from the
 * land. The routines move water and loads between the HRU's yields, the store and the aquifer, and
 * record the day's flows in HruDay. Tests of one kind check exact amounts, while the parameterized
 * ones hold all three routines to the same conservation rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "land/impoundments/pond.h"
#include "land/impoundments/wetland.h"

namespace morvandel {
namespace {

constexpr int june = 6;
// One mm on the fixture's 10 ha; it must change together with hru_ha.
constexpr float m3_per_mm = 100;

/// Half of 10 ha drains into a pond and a wetland, each with 1000 m3 under 1 ha and room for 1000 more.
struct Impounded : testing::Test {
    Impounded() {
        hru.hru_ha = 10;
        hru.sol_sw = hru.sol_sumfc = 100;
        hru.sed_stl = 0.5f;
        // The list type is spelled out because the two addresses have different types, from which
        // no common one would be deduced.
        for (Impoundment* store : std::initializer_list<Impoundment*>{&hru.pnd, &hru.wet}) {
            store->fr = 0.5f;
            // Area in ha is coefficient * volume^exponent, so 1000 m3 cover 1 ha to a depth of 0.1
            // m.
            store->area = {0.001f, 1};
            store->vol = 1000;
            store->chla_coefficient = store->secci_coefficient = 1;
        }
        hru.pnd.pvol = hru.wet.nvol = 1000;
        hru.pnd.evol = hru.wet.mxvol = 2000;
        hru.pnd.ndtarg = 10;
        hru.pnd.iflod1 = 1;
        hru.pnd.iflod2 = 2;
    }

    /// 100 m3 of rain, 30 of evaporation and 24 of seepage on each hectare of water, and 4 mm and 10 t from the land.
    void storm() {
        hru.subp = 10;
        day.pet_day = 5;
        hru.pnd.evaporation = hru.wet.evaporation = 0.6f;
        hru.pnd.k = hru.wet.k = 0.1f;
        hru.qdr = 4;
        hru.sedyld = 10;
        hru.sedyld_classes = {.san = 3, .cla = 5, .lag = 2};
        hru.surqno3 = hru.latno3 = hru.no3gw = hru.sedorgn = 2;
        hru.surqsolp = hru.minpgw = hru.sedorgp = hru.sedminpa = hru.sedminps = 1;
        // The steps repeat the day's totals, 10 mm of rain, 3 + 1 mm of runoff and 10 t of
        // sediment, so that daily and stepwise routines can meet the same expectations. They must
        // be sized before they are filled.
        use_steps();
        hru.rainsub(1) = 10;
        day.steps(1) = {.hhqday = 3, .hhsedy = 10};
        day.steps(3).hhqday = 1;
    }

    void use_steps() {
        day.steps.resize(4);
        hru.rainsub.resize(4);
    }

    Hru hru;
    HruDay day;
};

using Ponds = Impounded;

TEST_F(Ponds, TrapAndSettleSedimentAndReleaseTowardsTheirTarget) {
    storm();
    hru.pnd.velsetlp = 0.00123f;  // half of the overflow rate
    hru.pnd.nsed = 1e-4f;

    hrupond(hru, day, june);

    // 1246 m3 hold the half of 4 t that is not trapped; half of all above 0.1246 t settles, 0.9377 t.
    EXPECT_NEAR(day.pnd.flwo, 24.6, 1e-4);
    // Half of the 4 mm bypasses the pond, and 24.6 m3 of outflow add 0.246 mm.
    EXPECT_FLOAT_EQ(hru.qdr, 2.246f);
    EXPECT_FLOAT_EQ(hru.shallst, 0.24f);
    EXPECT_NEAR(hru.sedyld, 5 + 1.0623 * 24.6 / 1246, 1e-5);
    EXPECT_NEAR(day.pnd.sedc, 2.9377, 1e-4);
    // Settling takes the coarse classes first: all 0.8 t of large aggregates, then 0.1377 t of
    // sand.
    EXPECT_EQ(hru.pnd.classes.lag, 0);
    EXPECT_NEAR(hru.pnd.classes.san * 1246, 1.2 - (0.9377 - 0.8), 1e-4);
    EXPECT_NEAR(hru.sedyld_classes.cla, 2.5 + 2 * 24.6 / 1246, 1e-5);
}

TEST_F(Ponds, ChooseTheirOutflowByVolumeSeasonAndSoilWater) {
    // The target is pvol in wet soil, so (1800 - 1000) / 10 = 80. Dry soil raises it halfway to
    // evol, (1800 - 1500) / 10 = 30. Strictly between the months iflod1 and iflod2, also across
    // the new year, it is evol itself. Above evol the whole excess leaves at once, and without an
    // evol everything above pvol does, whatever the month.
    const struct {
        float volume, evol, sol_sw;
        int iflod1, iflod2, month;
        float outflow;
    } cases[] = {
        {1800, 2000, 100, 3, 6, 3, 80},  {1800, 2000, 100, 3, 6, 4, 0},    {1800, 2000, 100, 3, 6, 6, 80},
        {1800, 2000, 100, 10, 3, 1, 0},  {1800, 2000, 100, 10, 3, 10, 80}, {1800, 2000, 0, 3, 6, 3, 30},
        {2300, 2000, 100, 3, 6, 3, 300}, {1800, 0, 100, 3, 6, 4, 800},
    };
    for (const auto& c : cases) {
        hru.pnd.vol = c.volume;
        hru.pnd.evol = c.evol;
        hru.sol_sw = c.sol_sw;
        hru.qdr = 0;
        hru.pnd.iflod1 = c.iflod1;
        hru.pnd.iflod2 = c.iflod2;
        day.clear();
        hrupond(hru, day, c.month);
        EXPECT_FLOAT_EQ(day.pnd.flwo, c.outflow) << "case " << &c - cases;
    }
}

TEST_F(Ponds, SettleNutrientsBySeasonAndGrowAlgaeOnThePhosphorus) {
    hru.ipnd1 = 4;
    hru.ipnd2 = june;
    hru.pnd.psetl(1) = 0.05f;  // half of the depth
    hru.pnd.nsetl(2) = 1;
    hru.pnd.nutrients.orgp = hru.pnd.nutrients.no3 = 0.2f;

    hrupond(hru, day, june);
    // June lies within ipnd1 to ipnd2 and uses the first settling rates: half of the phosphorus
    // goes before algae are computed, leaving 0.1 kg in 1000 m3, or 100 ug/L. July uses the second
    // rates, and a nitrogen rate beyond the depth removes everything.
    const double chlorophyll = 0.551 * std::pow(100, 0.76);
    EXPECT_FLOAT_EQ(hru.pnd.nutrients.no3, 0.2f);
    EXPECT_NEAR(hru.pnd.chla, chlorophyll * 1e-3, 1e-7);
    EXPECT_NEAR(hru.pnd.seci, 6.35 * std::pow(chlorophyll, -0.473), 1e-5);

    hrupond(hru, day, june + 1);
    EXPECT_FLOAT_EQ(hru.pnd.nutrients.orgp, 0.1f);
    EXPECT_EQ(hru.pnd.nutrients.no3, 0);
}

TEST_F(Ponds, SpreadTheirDailyRatesOverTheSteps) {
    use_steps();
    // An exponent of 0 keeps the surface at 1 ha whatever the volume.
    hru.pnd.area = {1, 0};
    hru.pnd.vol = 1400;
    hru.pnd.sed = 0.001f;
    hrupondhr(hru, day, june);
    // Each of the 4 steps releases 1 / (10 * 4) = 0.025 of what is still above the target.
    // Sediment halves over the day, not in every step.
    EXPECT_NEAR(day.pnd.flwo, 400 * (1 - std::pow(1 - 0.025, 4)), 1e-3);
    EXPECT_FLOAT_EQ(hru.pnd.sed, 0.0005f);
    EXPECT_FLOAT_EQ(hru.sedyld, day.pnd.sedo);

    hru.pnd.vol = 1000;
    day.clear();
    hru.pnd.nsetl(2) = 0.04f;
    hru.pnd.nutrients.no3 = 1;
    hrupondhr(hru, day, june);
    // 0.04 / 4 = 0.01 m per step is a tenth of the 0.1 m depth.
    EXPECT_NEAR(hru.pnd.nutrients.no3, std::pow(0.9, 4), 1e-6);
}

using Wetlands = Impounded;

TEST_F(Wetlands, ReleaseATenthAboveTheNormalLevelAndAllAboveTheHighest) {
    for (const auto& [volume, outflow] : {std::pair{1000.0f, 0.0f}, {1010.0f, 1.0f}, {2050.0f, 50.0f}}) {
        hru.wet.vol = volume;
        hru.qdr = 0;
        wetlan(hru, day, june);
        EXPECT_FLOAT_EQ(day.wet.flwo, outflow);
    }
}

TEST_F(Wetlands, GetNoRunoffFromUnderTheirSurfaceAndSeepTowardsTheAquifer) {
    storm();
    wetlan(hru, day, june);
    // The catchment of 5 ha loses the 1 ha under water, so 4 mm run in from 4 ha. The other 40 m3
    // become the leak of 0.4 mm. Seepage waits in rchrg_src, whereas a pond adds it straight to
    // shallst.
    EXPECT_FLOAT_EQ(day.wet.flwi, 160);
    EXPECT_FLOAT_EQ(day.water_leak, 0.4f);
    EXPECT_FLOAT_EQ(hru.rchrg_src, 0.24f);
    EXPECT_EQ(hru.shallst, 0);
}

/// The wetland, the daily pond and the pond by steps.
struct AnyImpoundment : Impounded, testing::WithParamInterface<void (*)(Hru&, HruDay&, int)> {
    // Any routine other than wetlan is taken to work on the pond.
    Impoundment& store() { return GetParam() == wetlan ? static_cast<Impoundment&>(hru.wet) : hru.pnd; }
    ImpoundmentDay& flows() { return GetParam() == wetlan ? day.wet : day.pnd; }

    float nitrogen() {
        const ImpoundmentNutrients& pools = store().nutrients;
        // Yields are in kg/ha on 10 ha and pools in kg. The storm brings 10 * 4 * 2 = 80 kg of
        // nitrogen, and 50 kg of phosphorus likewise.
        return 10 * (hru.surqno3 + hru.latno3 + hru.no3gw + hru.sedorgn) + pools.no3 + pools.no3s + pools.no3g +
               pools.orgn;
    }

    float phosphorus() {
        const ImpoundmentNutrients& pools = store().nutrients;
        return 10 * (hru.surqsolp + hru.minpgw + hru.sedorgp + hru.sedminpa + hru.sedminps) + pools.solp + pools.solpg +
               pools.psed + pools.orgp;
    }

    void pass_and_expect_the_water_to_balance() {
        const float volume = store().vol;
        const float yield = hru.qdr;
        GetParam()(hru, day, june);
        const ImpoundmentDay& f = flows();
        EXPECT_NEAR(store().vol - volume, f.flwi + f.pcp - f.ev - f.sep - f.flwo, 2e-3);
        // Checks the same water in mm as seen from the HRU. For the wetland after the storm, 4 +
        // (100 - 30 - 185.4) / 100 = 2.846 equals 2.206 + 0 + 0.24 + 0.4. The small term added to
        // sedc below allows for rounding.
        EXPECT_NEAR(yield + (f.pcp - f.ev - (store().vol - volume)) / m3_per_mm,
                    hru.qdr + hru.shallst + hru.rchrg_src + day.water_leak, 1e-4);
        for (const float amount : {f.flwi, f.ev, f.sep, f.sedi, f.sedc + 1e-6f, store().sed}) EXPECT_GE(amount, 0);
    }
};

TEST_P(AnyImpoundment, ConservesWaterAndNutrients) {
    storm();
    pass_and_expect_the_water_to_balance();
    EXPECT_NEAR(nitrogen(), 80, 1e-4);
    EXPECT_NEAR(phosphorus(), 50, 1e-4);
    EXPECT_GT(hru.surqno3, 1);
    EXPECT_LT(hru.surqno3, 1.05f) << "half passes by, and little of the rest leaves";
}

TEST_P(AnyImpoundment, HasNoNegativeInflowWhenItsSurfaceExceedsItsCatchment) {
    storm();
    // 1000 m3 now cover 6 ha, more than the 5 ha that drain into the store.
    store().area.coefficient = 0.006f;
    pass_and_expect_the_water_to_balance();
    EXPECT_EQ(flows().sedi, 0);
}

TEST_P(AnyImpoundment, BalancesWhenItHoldsBackMoreThanTheYieldLeftToIt) {
    storm();
    // The steps still hold 4 mm of runoff, half of which would go to the pond, more than this
    // yield can give up.
    hru.qdr = 0.5f;
    pass_and_expect_the_water_to_balance();
    EXPECT_GE(hru.qdr, 0);
}

TEST_P(AnyImpoundment, LosesWhatItHoldsWhenItDries) {
    storm();
    day.pet_day = 1000;
    // Without this, runoff in the third step would refill a pond that had already dried out.
    day.steps(3).hhqday = 0;
    pass_and_expect_the_water_to_balance();
    EXPECT_EQ(store().vol, 0);
    EXPECT_EQ(flows().flwo, 0);
    EXPECT_EQ(store().sed, 0);
}

TEST_P(AnyImpoundment, ChangesNothingWithoutACatchment) {
    storm();
    // A fraction as small as 0.01 counts as no catchment.
    hru.pnd.fr = 0.01f;
    hru.wet.fr = 0;
    GetParam()(hru, day, june);
    EXPECT_EQ(hru.qdr, 4);
    EXPECT_EQ(store().vol, 1000);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnyImpoundment, testing::Values(wetlan, hrupond, hrupondhr));

}  // namespace
}  // namespace morvandel
