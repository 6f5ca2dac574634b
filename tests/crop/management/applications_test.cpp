/*
 * Checks what fertiliser, spray and grazing animals leave on the field, in the plant and in the
 * basin totals. The tests call an application directly, or start a lasting one with perform() and
 * let continue_periods() carry it on day by day. Amounts on the field are per hectare, while the
 * watershed sums are weighted with the HRU's quarter of the area. State stays in the HRU between
 * steps, so later checks in a test build on earlier ones.
 */
#include "crop/applications/fertilizer.h"
#include "crop/applications/periods.h"
#include "crop/applications/spraying.h"
#include "crop/farm.h"
#include "crop/management/operations.h"

namespace morvandel {
namespace {

using Fertilizing = Farm;
using Spraying = Farm;
using Herd = Farm;

TEST_F(Fertilizing, ScheduledManureGoesIntoTheSecondLayerAndItsBacteriaOntoTheSoil) {
    hru.bactp.sorbed = 100;
    fert(field(), manure, 1000);

    const SoilLayer& layer = hru.layers(2);
    // 1000 kg hold 100 kg of mineral N, a quarter of it ammonia, and 40 kg of organic N, split
    // evenly between sol_fon and sol_aorgn.
    EXPECT_FLOAT_EQ(layer.sol_no3, 75);
    EXPECT_FLOAT_EQ(layer.sol_nh3, 25);
    EXPECT_FLOAT_EQ(layer.sol_fon, 20);
    EXPECT_FLOAT_EQ(layer.sol_aorgn, 20);
    EXPECT_FLOAT_EQ(layer.sol_solp + layer.sol_fop + layer.sol_orgp, 30);
    EXPECT_FLOAT_EQ(day.fertn, 140);
    EXPECT_FLOAT_EQ(parm.watershed.wshd_ftotp, 7.5f);
    EXPECT_FLOAT_EQ(hru.bactp.in_solution, 400);  // 100 g/m2 x 10 a gram, half of them active
    EXPECT_FLOAT_EQ(hru.bactp.sorbed, 120);

    fert(field(), 0, 1000);
    EXPECT_FLOAT_EQ(hru.bactp.in_solution, 400) << "fertiliser 0 does nothing";

    // With cmorv at 1 the organic part goes to sol_mc, so sol_fon stays at the 20 of the first
    // load.
    parm.basin.cmorv = 1;
    fert(field(), manure, 1000);
    EXPECT_FLOAT_EQ(layer.sol_mc, 400);
    EXPECT_FLOAT_EQ(layer.sol_fon, 20);
}

TEST_F(Fertilizing, AutomaticApplicationsShrinkWithRipenessAndStopAtTheYearlyLimit) {
    stand(corn);
    perform({.mgtop = Operation::auto_fertilize,
             .mgt1iop = manure,
             .mgt4op = 0.9f,
             .mgt5op = 50,
             .mgt6op = 200,
             .mgt8op = 0.2f},
            field());
    // Stress equal to the threshold starts no application; it has to fall below 0.9.
    hru.strsn = 0.9f;
    anfert(field());
    EXPECT_EQ(day.auton, 0);

    hru.strsn = hru.strsp = 0.5f;
    // Leaves 30 of the yearly 200 kg. At 0.6 heat units an application shrinks to 50 x 0.4 = 20
    // kg, so the second gets the last 10 and the third nothing, not even a row.
    hru.anano3 = 170;
    for (const float sum : {20.0f, 30.0f, 30.0f}) {
        anfert(field());
        EXPECT_NEAR(total(&SoilLayer::sol_no3) + total(&SoilLayer::sol_nh3), sum, 1e-4);
    }
    // Mineral P is given as a seventh of the mineral N, and mgt8op puts a fifth of it into the top
    // layer.
    EXPECT_NEAR(hru.layers(1).sol_solp, 0.2 * 30 / 7, 1e-5);
    EXPECT_NEAR(parm.watershed.wshd_ftotp, 0.25 * (30.0 / 7 + 3), 1e-5);
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_TRUE(rows()[0].ends_with("    200.00               15.00      5.00      8.00      2.86      2.00"))
        << rows()[0];
}

TEST_F(Fertilizing, ContinuousApplicationsKeepTheirIntervalsAndEnd) {
    struct Case {
        int days, interval, fertilizings, sprayings;
    };
    // Seven days at an interval of 3 give one spraying more than fertilisings; a length of 0 sets
    // no end within the twenty days run here.
    for (const Case& c : {Case{7, 3, 2, 3}, {1, 1, 1, 1}, {0, 2, 10, 10}}) {
        // Clears the two sums compared per case. sol_fon is left to add up over 2 + 1 + 10 = 13
        // fertilisings of 4 kg.
        day = {};
        hru.pesticides(1).layers(1).sol_pst = 0;
        perform({.mgtop = Operation::continuous_fertilizer,
                 .mgt1iop = c.days,
                 .mgt2iop = manure,
                 .mgt3iop = c.interval,
                 .mgt4op = 100},
                field());
        perform({.mgtop = Operation::continuous_pesticide,
                 .mgt1iop = herbicide,
                 .mgt2iop = c.days,
                 .mgt3iop = c.interval,
                 .mgt4op = 4},
                field());
        for (int n = 0; n < 20; ++n) continue_periods(field());
        EXPECT_NEAR(day.cfertn, 14 * c.fertilizings, 1e-3) << c.days;
        EXPECT_NEAR(hru.pesticides(1).layers(1).sol_pst, 3 * c.sprayings, 1e-3) << c.days;
    }
    EXPECT_NEAR(hru.layers(1).sol_fon, 4 * 13, 1e-3);
}

TEST_F(Spraying, TheCanopyCatchesItsShareOfWhatArrives) {
    hru.laiday = 3;
    apply(field(), herbicide, 2);
    apply(field(), 0, 2);
    // Of the 2 kg, 0.75 arrive, and a leaf area of 3 catches 94.79 % of that. The call with
    // pesticide 0 must add nothing.
    EXPECT_NEAR(hru.pesticides(1).plt_pst, 1.5 * 0.9479, 1e-4);
    EXPECT_NEAR(hru.pesticides(1).layers(1).sol_pst, 1.5 * 0.0521, 1e-4);
    EXPECT_FLOAT_EQ(parm.watershed.pesticides(1).wshd_pstap, 0.375f);
}

TEST_F(Herd, EatsAndTramplesDownToTheMinimumAndLeavesAfterItsDays) {
    stand(hay);
    hru.bio_min = 3200;
    perform({.mgtop = Operation::graze, .mgt1iop = 3, .mgt2iop = manure, .mgt4op = 800, .mgt5op = 400}, field());
    // The herd feeds on the day it arrives: 800 eaten and 400 trampled leave 0.76 of the stand,
    // and nitrogen and leaf area shrink with it.
    EXPECT_FLOAT_EQ(hru.bio_ms, 3800);
    EXPECT_FLOAT_EQ(hru.plantn, 76);
    EXPECT_FLOAT_EQ(hru.laiday, 3 * 0.76f);
    // 8 kg come with the 400 trampled at 2 % nitrogen, the rest with manure, which is 95 % of the
    // 800 eaten as the operation gives no amount.
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fon, 8 + 760 * 0.04f);

    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(hru.igrz);
        continue_periods(field());
    }
    EXPECT_FALSE(hru.igrz);
    // The second day finds 600 kg above the minimum, all of it eaten, so no more is trampled and
    // the third day has no feed.
    EXPECT_EQ(hru.bio_ms, 3200);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_rsd, 400);
    EXPECT_FLOAT_EQ(day.grazn, 2 * 760 * 0.14f) << "no manure without feed";
    EXPECT_FLOAT_EQ(hru.rotation(1).yldkg, 1800);
}

TEST_F(Herd, TramplesNoMoreNitrogenIntoTheSoilThanThePlantHolds) {
    stand(hay);
    hru.plantn = 20;
    perform({.mgtop = Operation::graze, .mgt4op = 800, .mgt5op = 400}, field());
    // The 800 eaten take 16 of the 20 kg first, so the 400 trampled find 4 in place of their 8.
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fon, 4);
    EXPECT_EQ(hru.plantn, 0);
    // Phosphorus is plentiful: 800 kg eaten take 3.2 kg of it, 400 trampled put 1.6 into the soil.
    EXPECT_FLOAT_EQ(hru.plantp, 15.2f);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_fop, 1.6f);
}

}  // namespace
}  // namespace morvandel
