/*
 * Checks the daily turnover and losses of nitrogen, phosphorus and carbon in the soil, first
 * process by process and then together. The single tests stock a layer or two, call the routines
 * concerned, and compare pools, day values and watershed totals with figures worked out by hand.
 * The parameterised test runs the whole daily chain for a month and checks that the pools change
 * by just what enters and leaves. The routines share hru, day and watershed, so that chain clears
 * the daily flows and totals before it starts, while the pools carry over from day to day.
 */
#include <cmath>

#include "crop/soil/carbon.h"
#include "crop/soil/eroded_nutrients.h"
#include "crop/soil/humus.h"
#include "crop/soil/nitrogen.h"
#include "crop/soil/phosphorus.h"
#include "loam.h"

namespace morvandel {
namespace {

/// The middle layer holds humus, residue and mineral nutrients.
struct SoilNutrients : Loam {
    SoilNutrients() { stock(middle()); }

    static void stock(SoilLayer& layer) {
        layer.sol_no3 = 20;
        layer.sol_aorgn = 20;
        layer.sol_orgn = 900;
        layer.sol_orgp = 100;
        layer.sol_solp = 20;
        layer.sol_actp = 15;
        layer.sol_stap = 50;
        layer.sol_rsd = 2000;
        layer.sol_fon = 10;
        layer.sol_fop = 2;
    }

    static void add_manure(SoilLayer& layer) {
        layer.sol_mc = 500;
        layer.sol_mn = 50;
        layer.sol_mp = 10;
    }

    OutputFile profile;
};

using StaticHumus = SoilNutrients;

TEST_F(StaticHumus, MineralisesHumusAndResidueThatIsShortOfNitrogenMoreSlowly) {
    hru.idplt = 3;
    databases.crops.edit(3).rsdco_pl = 0.05f;
    bottom().sol_rsd = 100;

    nminrl(hru, day, around);

    // Water 0.83485 and temperature 0.39978 give 0.57771; a C:N ratio of 38.622 leaves 0.68550 of the decay.
    EXPECT_NEAR(day.rwntl, 0.0008, 1e-7);
    // This is 0.003 x 0.57771 x (20 - 0.0008): the exchange with the stable humus is taken off the
    // active pool before it mineralises.
    EXPECT_NEAR(day.hmntl, 0.034661, 1e-6);
    EXPECT_NEAR(day.hmptl, 0.0052746, 1e-7);
    // The crop's 0.05 x 0.57771 x 0.68550 gives the share decayed. The nitrogen of the residue
    // decays at the same share, and 80 % of it becomes nitrate.
    EXPECT_NEAR(middle().sol_rsd, 2000 * (1 - 0.0198012), 1e-3);
    EXPECT_NEAR(middle().sol_no3, 20 + 0.034661 + 0.8 * 0.198012, 1e-5);
    // Watershed totals are weighted by the HRU's share of the area, here one half.
    EXPECT_NEAR(watershed.wshd_rmn, 0.198012 / 2, 1e-6);
    EXPECT_EQ(day.wdntl, 0);
    // Residue below the second layer does not decay.
    EXPECT_EQ(bottom().sol_rsd, 100);
}

TEST_F(StaticHumus, TheTopLayerRestsWhileTheSecondIsFrozen) {
    stock(top());
    middle().sol_tmp = 0;
    nminrl(hru, day, around);
    EXPECT_EQ(top().sol_rsd, 2000);

    middle().sol_tmp = 1;
    // The top layer is colder than freezing here, yet it works, because the second layer's
    // temperature decides. The 5 % is a flat share that neither cold nor moisture reduces.
    top().sol_tmp = -5;
    nminrl(hru, day, around);
    EXPECT_FLOAT_EQ(top().sol_rsd, 1900) << "without a crop, 5 % a day";
}

TEST_F(StaticHumus, WetSoilDenitrifiesExceptInAnActiveBiozone) {
    // The water factor of 0.83485 now lies above the threshold, which the default of 1.1 kept out
    // of reach.
    basin.sdnco = 0.8f;
    bottom().sol_no3 = 10;
    hru.isep_opt = SepticStatus::active;
    hru.i_sep = 2;

    nminrl(hru, day, around);

    // The loss comes from the bottom layer alone: the top holds no nitrate, and the second is the
    // biozone, whose nitrate grows instead.
    EXPECT_NEAR(day.wdntl, 10 * (1 - std::exp(-1.4 * 0.399776 * 1.5)), 1e-4);
    EXPECT_GT(middle().sol_no3, 20);
}

using MineralNitrogen = SoilNutrients;

TEST_F(MineralNitrogen, AmmoniumIsNitrifiedAndVolatilisedOnlyInWarmSoil) {
    top().sol_nh3 = middle().sol_nh3 = 10;
    // At 5 deg C neither process has started, so this layer keeps its ammonium.
    middle().sol_tmp = 5;

    nitvol(hru, around);

    EXPECT_NEAR(top().sol_no3, 4.2677, 1e-4);
    EXPECT_NEAR(top().sol_nh3, 10 - 4.2677 - 0.7795, 1e-4);
    EXPECT_NEAR(watershed.wshd_voln, 0.7795 / 2, 1e-4);
    EXPECT_EQ(middle().sol_nh3, 10);
}

TEST_F(MineralNitrogen, NitrificationSlowsInADryLayerButNotInOneWithoutCapacity) {
    // At 20 deg C the warmth factor is 0.615; a quarter of field capacity or more is moist enough.
    struct Case {
        float water, capacity, nitrified, volatilised;
    };
    // In the first case 0.1 mm is 0.4 of the quarter of capacity, so the rate falls from 0.615 to
    // 0.246. Volatilisation gains a little, since both draw on the same ammonium. Without capacity
    // the threshold is zero, and the layer counts as moist.
    for (const Case& c : {Case{0.1f, 1, 2.04864f, 0.788215f}, Case{0, 0, 4.26769f, 0.779528f}}) {
        SoilLayer layer = top();
        layer.sol_nh3 = 10;
        layer.sol_no3 = 0;
        layer.sol_st = c.water;
        layer.sol_fc = c.capacity;
        Hru field = hru;
        field.layers.resize(1);
        field.layers(1) = layer;

        nitvol(field, around);

        EXPECT_NEAR(field.layers(1).sol_no3, c.nitrified, 1e-5) << c.capacity;
        EXPECT_NEAR(field.layers(1).sol_nh3, 10 - c.nitrified - c.volatilised, 1e-5) << c.capacity;
    }
}

TEST_F(MineralNitrogen, NitrateLeavesWithEachFlowAndTheDistanceCutsTheLateralLoad) {
    top().sol_no3 = 10;
    top().sol_ul = 20;
    top().sol_prk = 4;
    top().flat = 1;
    hru.surfq = 5;
    hru.ldrain = 2;
    day.qtile = 10;
    // Runoff, percolation and lateral flow make 10 mm, and half of the 20 mm at saturation is open
    // to nitrate, hence the exponent of 1. The result is the load in a millimetre of water.
    const double above = 10 * (1 - std::exp(-1.0)) / 10;
    // The second layer first receives what 4 mm carry down; the drain then moves 10 mm through the
    // 50 mm open to nitrate.
    const double below = (20 + 4 * above) * (1 - std::exp(-0.2)) / 10;

    for (const auto& [distance, kept] : {std::pair{3.95f, 1.0}, {35.0f, 0.3233}, {49.84f, 0.0}}) {
        // A fresh copy lets each distance start from the same nitrate, as nlch takes it out of the
        // layers.
        Hru field = hru;
        field.dis_stream = distance;
        nlch(field, day, basin);
        EXPECT_NEAR(field.surqno3, 5 * 0.2 * above, 1e-5);
        EXPECT_NEAR(field.tileno3, 10 * 0.2 * below, 1e-5);
        EXPECT_NEAR(field.latno3, 0.2 * above * kept, 1e-6);
        EXPECT_EQ(field.percn, 0);
    }
}

using MineralPhosphorus = SoilNutrients;

TEST_F(MineralPhosphorus, FixedSorptionMovesTowardsEquilibrium) {
    pminrl(hru, day, around);
    // Equilibrium with the active pool is 15 x 0.4 / 0.6 = 10, and a tenth of the surplus of 10
    // moves. The active pool gains that 1 and passes 0.006 on to the stable pool.
    EXPECT_FLOAT_EQ(middle().sol_solp, 19);
    EXPECT_FLOAT_EQ(middle().sol_actp, 15.994f);
    EXPECT_FLOAT_EQ(middle().sol_stap, 50.006f);
    EXPECT_FLOAT_EQ(day.rmp1tl, 1);
}

TEST_F(MineralPhosphorus, DynamicSorptionSlowsDayByDay) {
    // A coefficient near 0.2476 gives rates of 0.2937, 0.2937, 0.1647, 0.1175 and then 0.1, at two thirds moisture.
    for (const double soluble : {17.0510, 14.8369, 13.8962, 13.3058, 12.8404, 12.4012, 11.9863, 11.5936}) {
        pminrl2(hru, day, around);
        EXPECT_NEAR(middle().sol_solp, soluble, 1e-4);
    }
    EXPECT_NEAR(middle().sol_stap, 55.0961, 1e-4);
}

TEST_F(MineralPhosphorus, DynamicSorptionFollowsClayThatTillageHasChanged) {
    pminrl2(hru, day, around);
    middle().sol_clay = 1;
    middle().sol_solp = 0;
    // A stored coefficient of zero makes the routine take the new one as it is, not blended with
    // the old.
    middle().psp_store = 0;
    pminrl2(hru, day, around);
    // The logarithm of a clay content of 1 and the soluble phosphorus are both zero, so the carbon
    // term alone lowers 0.43.
    EXPECT_NEAR(middle().psp_store, 0.43 - 0.035 * 1.5, 1e-6);
    EXPECT_EQ(middle().a_days, 0);
}

TEST_F(MineralPhosphorus, ASaturatedLayerExchangesNothing) {
    middle().sol_solp = 50000;
    pminrl2(hru, day, around);
    EXPECT_EQ(middle().sol_solp, 50000);
    EXPECT_NEAR(day.rmp1tl, 0, 1e-5);
    // The count of days goes on although nothing moves.
    EXPECT_EQ(middle().a_days, 1);
}

TEST_F(MineralPhosphorus, LeachesIntoTheBottomLayerAndLosesNoMoreToTilesThanThereIs) {
    top().sol_solp = 10;
    hru.surfq = 24.5f;       // over 1.4 x 10 x 175: 1 %
    top().sol_prk = 140;     // 10 %
    middle().sol_prk = 406;  // 1 %
    bottom().sol_prk = 100;
    hru.ldrain = 2;
    day.qtile = 1e6f;

    solp(hru, day, around);

    EXPECT_FLOAT_EQ(hru.surqsolp, 0.1f);
    // The second layer holds 20 + 0.1 x 9.9 = 20.99 when it leaches 1 %. percp is what enters the
    // bottom layer, which keeps it in spite of its own percolation.
    EXPECT_FLOAT_EQ(hru.percp, 0.2099f);
    EXPECT_FLOAT_EQ(bottom().sol_solp, 0.2099f);
    // The drain asks for far more than there is and gets what leaching has left, so the pool ends
    // at zero and not below.
    EXPECT_FLOAT_EQ(day.tilep, 20.99f - 0.2099f);
    EXPECT_EQ(middle().sol_solp, 0);
}

using CarbonModel = SoilNutrients;

TEST_F(CarbonModel, DecomposesHumusResidueAndManure) {
    add_manure(middle());
    middle().tillagef = 2;
    // So little carbon keeps the layer in the calculation but out of the sums; a layer with none
    // at all is passed over.
    top().sol_cbn = 1e-20f;
    bottom().sol_cbn = 0;

    carbon(hru, day, around, profile);

    // At an activity of 0.42105, 7.509 kg of 54810 in the humus decay, and 3.897 are humified. The residue takes
    // 0.05381 kg of nitrogen, and the manure gives 0.38125.
    EXPECT_NEAR(hru.cmtot_kgh, 54806.39, 0.02);
    EXPECT_NEAR(middle().sol_rsd, 2000 - 42.105, 1e-3);
    EXPECT_NEAR(middle().sol_mc, 500 - 5.2631, 1e-3);
    // Humus with 12 parts of carbon to one of nitrogen frees 7.509 / 12 = 0.62575, to which
    // 0.38125 - 0.05381 is added.
    EXPECT_NEAR(middle().sol_nh3, 0.95320, 1e-5);
    EXPECT_NEAR(middle().sol_solp, 20.15396, 1e-5);
    // This total leaves out the nitrogen from humus.
    EXPECT_NEAR(watershed.wshd_rmn, (0.38125 - 0.05381) / 2, 1e-5);
}

TEST_F(CarbonModel, ResidueWithoutNutrientsDecaysOnlyAsFarAsTheSoilFeedsIt) {
    middle().sol_fon = middle().sol_fop = middle().sol_orgp = 0;
    middle().sol_no3 = 0.01f;

    carbon(hru, day, around, profile);

    // 0.01 kg of nitrogen make 0.14 kg of humus carbon, which is 0.14692 of the carbon decayed.
    EXPECT_NEAR(middle().sol_rsd, 2000 - 0.14 / 0.14692 / 0.43, 1e-3);
    EXPECT_NEAR(middle().sol_no3, 0, 1e-8);
}

TEST_F(CarbonModel, WaterloggedSoilDenitrifiesAndTheSkipYearsAddNoTotals) {
    middle().sol_st = 110;  // above saturation
    calendar.reporting = false;
    carbon(hru, day, around, profile);
    // The loss of the day is still reported in a skip year; it is the watershed totals that stay
    // at zero.
    EXPECT_NEAR(day.wdntl, 20 * (1 - std::exp(-1.4 * 0.57109 * 1.5)), 1e-3);
    EXPECT_EQ(watershed.wshd_dnit, 0);
    EXPECT_EQ(watershed.wshd_rmn, 0);
}

TEST_F(CarbonModel, WritesARowForFrozenSoilButNotForSoilWithoutCarbon) {
    hru.layers.resize(1);
    top().sol_tmp = 0;
    top().sol_rsd = 12.5f;
    calendar.iyr = 2004;
    calendar.iida = 31;
    carbon(hru, day, around, profile);
    top().sol_cbn = 0;
    carbon(hru, day, around, profile);
    // One row for two calls. The carbon is 10 mm x 1.4e4 x 0.9 without rock x 1.5 % = 1890.
    EXPECT_EQ(profile.pending(), "2004; 31;   7;   1890.000;     12.500;      0.000\n");
}

using ErodedNutrients = SoilNutrients;

TEST_F(ErodedNutrients, LeaveInProportionToTheirPoolsAndNeverExceedThem) {
    top().sol_bd = 1.5f;
    top().sol_orgn = 200;
    top().sol_fon = 100;
    top().sol_orgp = 30;
    top().sol_stap = 15;
    hru.sedyld = 20;
    day.enratio = 2;
    hru.erorgn = 0.001f;  // too small to count
    hru.erorgp = 1000;

    orgn(hru, day);
    psed(hru, day);

    // The layer weighs 150 t/ha and holds 300 of nitrogen, so 2 t/ha of sediment enriched twofold
    // take 2 x 2 x 2 = 8. Fresh nitrogen is a third of the pool and bears a third of the loss.
    EXPECT_FLOAT_EQ(hru.sedorgn, 8);
    EXPECT_FLOAT_EQ(top().sol_fon, 100 - 8.0f / 3);
    // An enrichment of 1000 would take 400, so the loss stops at the 30 in the pool.
    EXPECT_EQ(hru.sedorgp, 30);
    EXPECT_EQ(hru.sedminps, 15);
    EXPECT_EQ(top().sol_orgp + top().sol_stap, 0);
}

/// A month of warm days with a storm on every fifth, under one nitrogen and one phosphorus model.
struct NutrientBalance : SoilNutrients, testing::WithParamInterface<std::tuple<int, int, int>> {
    // Adding in double keeps rounding from hiding a small imbalance.
    static double sum(std::initializer_list<float> amounts) {
        double total = 0;
        for (const float amount : amounts) total += static_cast<double>(amount);
        return total;
    }

    double nitrogen() const {
        double total = 0;
        for (int j = 1; j <= hru.layers.size(); ++j) {
            const SoilLayer& layer = hru.layers(j);
            total += sum({layer.sol_no3, layer.sol_nh3, layer.sol_fon});
            // The two models keep organic nitrogen in different fields, so counting both would
            // count nitrogen that the model in use does not move.
            total += basin.carbon_model() ? sum({layer.sol_mn, layer.sol_n / 100 * fine_soil_mass(hru, j)})
                                          : sum({layer.sol_aorgn, layer.sol_orgn});
        }
        return total;
    }

    double phosphorus() const {
        double total = 0;
        for (const SoilLayer& layer : hru.layers) {
            total += sum({layer.sol_solp, layer.sol_actp, layer.sol_stap, layer.sol_orgp, layer.sol_fop, layer.sol_mp});
        }
        return total;
    }

    void run_day(float rain) {
        day.clear();
        static_cast<HruFlows&>(hru) = {};
        // With the totals cleared, wshd_voln holds a single day's loss and can enter that day's
        // balance.
        watershed = {};
        day.precipday = rain;
        hru.surfq = hru.sedyld = rain / 4;
        day.qtile = day.enratio = rain / 20;
        for (SoilLayer& layer : hru.layers) {
            // A storm leaves the soil near saturation, and a dry day leaves it at 0.7 of field
            // capacity.
            layer.sol_st = rain > 0 ? 0.95f * layer.sol_ul : 0.7f * layer.sol_fc;
            layer.sol_prk = rain / 2;
            layer.flat = rain / 40;
        }
        add_humus_nitrogen(hru, 1, 1, basin);
        basin.carbon_model() ? carbon(hru, day, around, profile) : nminrl(hru, day, around);
        nitvol(hru, around);
        (basin.fixed_p_sorption() ? pminrl : pminrl2)(hru, day, around);
        (basin.carbon_model() ? orgncmorv : orgn)(hru, day);
        psed(hru, day);
        nrain(hru, day, around);
        nlch(hru, day, basin);
        solp(hru, day, around);
    }
};

TEST_P(NutrientBalance, ClosesEveryDay) {
    basin.cmorv = std::get<0>(GetParam());
    basin.sol_p_model = std::get<1>(GetParam());
    hru.layers.resize(std::get<2>(GetParam()));
    basin.sdnco = 0.95f;
    hru.ldrain = 2;
    subbasin.rcn_sub = 1;
    subbasin.rammo_sub = 2;
    subbasin.drydep_no3 = 73;
    subbasin.drydep_nh4 = 36.5f;
    for (SoilLayer& layer : hru.layers) stock(layer);
    add_manure(top());

    for (int n = 1; n <= 30; ++n) {
        const double n_before = nitrogen();
        const double p_before = phosphorus();
        run_day(n % 5 == 0 ? 40 : 0);
        // The 1 is the humus nitrogen added. Rain with 1 + 2 mg/l brings 0.03 kg/ha in each
        // millimetre, and dry deposition brings (73 + 36.5) / 365 = 0.3.
        const double n_in = sum({1, 0.03f * day.precipday, 0.3f});
        const double n_out =
            sum({day.wdntl, 2 * watershed.wshd_voln, hru.surqno3, hru.tileno3, hru.latno3, hru.percn, hru.sedorgn});
        // In a deeper soil percp goes into the bottom layer and stays in the profile, so it is a
        // loss from a single layer alone.
        const float leached_p = hru.layers.size() == 1 ? hru.percp : 0;
        const double p_out = sum({hru.surqsolp, hru.sedorgp, hru.sedminpa, hru.sedminps, day.tilep, leached_p});
        ASSERT_NEAR(nitrogen() - n_before, n_in - n_out, 1e-6 * n_before) << "day " << n;
        ASSERT_NEAR(phosphorus() - p_before, -p_out, 1e-6 * p_before) << "day " << n;
    }
}

// Eight combinations: two carbon models, two phosphorus models, and soils of one and three layers.
INSTANTIATE_TEST_SUITE_P(EachModelAndDepth, NutrientBalance,
                         testing::Combine(testing::Values(0, 1), testing::Values(0, 1), testing::Values(1, 3)));

}  // namespace
}  // namespace morvandel
