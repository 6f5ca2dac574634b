/*
 * Checks how water moves through one channel reach, from the geometry of its cross section up to
 * the whole route command. Most tests build a OneReach, change a few parameters, feed its inflow,
 * call run and then read the reach, the day's record and the outflow. The expected figures are
 * either worked by hand from the dimensions of that reach or follow from a balance: what came in
 * must equal what left plus what is still stored. Several tests repeat the same check for daily
 * and stepped runs and for both routing methods.
 */
#include <gtest/gtest.h>

#include "formulas/numbers.h"
#include "routing/channel/cross_section.h"
#include "routing/channel/one_reach.h"
#include "routing/irrigation.h"

namespace morvandel {
namespace {

constexpr std::array both_methods{FlowRouting::variable_storage, FlowRouting::muskingum};

// The bed is 10 - 2 * 2 * 1 = 6 m wide, so 0.5 m of water has 6 * 0.5 + 2 * 0.25 = 3.5 m2 and the
// full channel 8 m2. Above the banks the section is 50 m wide with sides of 4 to 1: another 0.5 m
// adds 25 + 1 = 26 m2, which makes 34.
TEST(CrossSection, DepthFollowsFromAreaBelowAndAboveTheBanks) {
    OneReach river;
    EXPECT_FLOAT_EQ(section_of_area(river.reach(), 3.5f).depth, 0.5f);
    EXPECT_FLOAT_EQ(section_of_area(river.reach(), 8).depth, 1);
    EXPECT_FLOAT_EQ(section_of_area(river.reach(), 34).depth, 1.5f);
    // The perimeter adds up the bed, the two channel sides 2 * sqrt(5), the 40 m of flood plain
    // beside the channel and its two sides 2 * 0.5 * sqrt(17).
    EXPECT_NEAR(section_of_area(river.reach(), 34).perimeter, 6 + 4.472f + 40 + 4.123f, 1e-3);
}

TEST(CrossSection, SearchFindsTheSameDepthFromAnyStartAndAlwaysEnds) {
    OneReach river;
    // The answer for 1 m3/s is 0.44, so the starts include the answer itself and a hundredth on
    // either side, where a search by steps could stop early or swing back and forth.
    for (const float start : {0.0f, 0.43f, 0.44f, 0.45f, 1.3f, 900.0f}) {
        // A trickle still gets the least depth of 0.01 m, not zero.
        EXPECT_FLOAT_EQ(section_carrying(river.reach(), 1e-9f, start).depth, 0.01f);
        EXPECT_FLOAT_EQ(section_carrying(river.reach(), 1, start).depth, 0.44f);
        // The flood plain adds so much friction that 4.23 m3/s, just over bankfull, needs 15 cm more.
        EXPECT_FLOAT_EQ(section_carrying(river.reach(), 4.23f, start).depth, 1.15f);
        EXPECT_GT(section_carrying(river.reach(), 1e30f, start).depth, 1000);
    }
}

TEST(DailyFlow, MatchesTheWorkedDayOfEachMethod) {
    struct Case {
        FlowRouting method;
        float depth, outflow, storage, seepage, evaporation;
    };
    // 86400 m3 in a day is 1 m3/s, hence the 0.44 m. Seepage is then 24 h * 1 mm/h * 20 km * 7.968
    // m of perimeter = 3824.5 m3, and evaporation 0.6 * 5 mm * 20 km * 7.76 m of surface width =
    // 465.6 m3. In each case outflow, storage and losses add up to the inflow within rounding.
    for (const Case& worked : {Case{FlowRouting::variable_storage, 0.44f, 68382.7f, 13727.2f, 3824.5f, 465.6f},
                               Case{FlowRouting::muskingum, 0.60f, 46371.9f, 35547.0f, 3996.2f, 484.8f}}) {
        OneReach river(0, worked.method);
        river.parm.basin.msk_co1 = 3;  // only the ratio of the weights counts
        river.parm.basin.msk_co2 = 1;
        river.feed(Load::water, 86400);
        river.run();

        EXPECT_FLOAT_EQ(river.reach().dep_chan, worked.depth);
        EXPECT_NEAR(river.outflow().varoute[Load::water], worked.outflow, 0.2);
        EXPECT_NEAR(river.reach().rchstor, worked.storage, 0.2);
        EXPECT_NEAR(river.day().rttlc, worked.seepage, 0.1);
        EXPECT_NEAR(river.day().rtevp, worked.evaporation, 0.1);
    }
}

TEST(StepFlow, ReleasesAndSeepsInProportionToTheLengthOfTheStep) {
    // The share that leaves is 2 * dt / (2 * T + dt) with a travel time T of 2 h: 2 / 5 = 0.4 for
    // an hour and 0.5 / 4.25 = 0.11765 for a quarter.
    for (const auto& [minutes, coefficient] : {std::pair{60, 0.4f}, std::pair{15, 0.11765f}}) {
        OneReach river(minutes);
        river.parm.options.iprint = PrintCode::steps;
        river.reach().ch_l2 = 3.6f * 2 * 4.2283f / 8;  // two hours of travel at bankfull
        // A full channel holds 8 m2 * 1000 m = 8000 m3 per km; a little less keeps the water off
        // the flood plain.
        const float bankfull = 7999.9f * river.reach().ch_l2;
        river.reach().rchstor = bankfull;
        river.run();

        const ReachStep& first = river.day().steps(1);
        EXPECT_NEAR((first.hrtwtr + first.hrttlc + first.hrtevp) / bankfull, coefficient, 1e-4);
        // The loss is kept per second, so 3600 turns it into m3 per hour: 1 mm/h over a perimeter
        // of 10.472 m. It is the same for both step lengths.
        EXPECT_NEAR(river.reach().rchhr(1)[ReachSum::transmission_loss] * 3600, 10.472f * river.reach().ch_l2, 0.01);
    }
}

TEST(StepFlow, AccountsForTheWaterOfEveryStep) {
    for (const int minutes : {15, 60, 120}) {
        for (const FlowRouting method : both_methods) {
            for (const float slope : {0.001f, 0.0f}) {
                SCOPED_TRACE(testing::Message() << minutes << " min, method " << int(method) << ", slope " << slope);
                OneReach river(minutes, method);
                river.reach().ch_s = slope;
                river.reach().rchstor = 3000;
                river.feed(Load::water, 2e5f, 4, 8);  // a flood, then hours of recession and dry steps
                river.run();

                float storage = 3000;
                for (const ReachStep& step : river.day().steps) {
                    // A step must begin with exactly what the one before it left, starting from
                    // the 3000 m3 set above.
                    EXPECT_FLOAT_EQ(step.hrchwtr, storage);
                    const float present = step.hrchwtr + step.inflow[Load::water];
                    EXPECT_NEAR(step.hrtwtr + step.hrttlc + step.hrtevp + step.hhstor, present, 1e-6f * present);
                    EXPECT_GE(std::min({step.hrtwtr, step.hrttlc, step.hrtevp, step.hhstor}), 0);
                    storage = step.hhstor;
                }
                EXPECT_FLOAT_EQ(river.reach().rchstor, storage);
                if (slope == 0 && method == FlowRouting::variable_storage) {
                    // 3000 + 200000 m3 are still there, so seepage and evaporation are zero as
                    // well.
                    EXPECT_FLOAT_EQ(storage, 203000) << "on the flat, storage routing lets nothing go";
                }
            }
        }
    }
}

/// A reach that loses water in every way: overland, to its banks and the aquifers, to irrigation and to other use.
void add_every_loss(OneReach& river) {
    // expect_water_to_balance_for_a_day repeats this 0.1 and the 0.25 of trnsrch as plain numbers,
    // so they must change together.
    river.command.rnum1 = 0.1f;
    river.parm.basin.trnsrch = 0.25f;
    river.reach().alpha_bnke = 0.9f;
    river.reach().ch_revap = 0.1f;
    // Month 6 is the i_mo that OneReach sets.
    river.reach().wurch(6) = 0.5f;
    river.schedule_irrigation(1, 40).irrefm = 0.8f;
    list_irrigators(river.parm);
}

void expect_water_to_balance_for_a_day(OneReach& river) {
    const auto stored = [&] { return river.reach().rchstor + river.reach().bankst; };
    const float inflow = river.inflow().varoute[Load::water];
    // The supply has to be read before run, which changes the stored water and may write over the
    // inflow.
    const float supply = inflow + stored();
    river.run();

    const ReachDay& day = river.day();
    const float outflow = river.outflow().varoute[Load::water];
    // Only the trnsrch share of the seepage counts as lost; the bank storage is part of stored().
    const float lost = day.rtevp + day.revapday + 0.25f * day.rttlc + 0.1f * inflow + day.irrigation + day.use;
    // The small constant keeps the tolerance above zero on a dry day with an empty reach.
    const float tolerance = 1e-5f * supply + 1e-6f;
    EXPECT_NEAR(outflow + stored() + lost, supply, tolerance);
    EXPECT_GE(std::min({outflow, river.reach().rchstor, river.reach().bankst}), 0);
    if (day.steps.empty()) return;
    EXPECT_NEAR(river.sum_of_steps(Load::water), outflow, tolerance);
    EXPECT_NEAR(river.sum_of_steps(Load::sediment), river.outflow().varoute[Load::sediment],
                1e-5f * day.sedrch + 1e-6f);
}

TEST(RouteCommand, AccountsForAllWaterThroughDroughtAndFlood) {
    for (const int minutes : {0, 15, 60, 120}) {
        for (const FlowRouting method : both_methods) {
            for (const bool canal : {false, true}) {
                SCOPED_TRACE(testing::Message() << minutes << " min, method " << int(method) << ", canal " << canal);
                OneReach river(minutes, method);
                add_every_loss(river);
                river.reach().icanal = canal;
                river.parm.calendar.iida = 1;
                // The days run on one reach, so each begins with the storage left by the last. 3e6
                // m3 is 34.7 m3/s, far over the banks, and 1e-40 is below the normal range of a
                // float.
                for (const float volume : {5e4f, 0.0f, 3e6f, 2e5f, 0.0f, 0.0f, 0.0f, 3.0f, 1e-40f, 0.0f, 8e4f}) {
                    river.feed(Load::water, volume, 6, 12);
                    river.feed(Load::sediment, volume / 1000, 6, 12);
                    expect_water_to_balance_for_a_day(river);
                    ++river.parm.calendar.iida;
                }
            }
        }
    }
}

TEST(RouteCommand, GivesOverlandFlowAndSeepageToTheLandOfItsOwnSubbasin) {
    OneReach river;
    river.command.rnum1 = 0.25f;
    river.parm.basin.trnsrch = 0.5f;
    river.feed(Load::water, 40000);
    river.feed(Load::organic_n, 200);
    river.feed(Load::nitrate, 300);
    river.feed(Load::nitrite, 100);
    river.feed(Load::metal2, 8);
    river.run();

    // A quarter of the inflow, 10000 m3, over the 100 ha of subbasin 2 is 10 mm. Likewise 50 kg of
    // organic nitrogen gives 0.5 kg/ha, and nitrate and nitrite together give 100 kg, or 1 kg/ha.
    const Hru& hru = river.parm.hrus(4);
    EXPECT_FLOAT_EQ(hru.ovrlnd, 10);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_orgn, 0.5f);
    EXPECT_FLOAT_EQ(hru.layers(1).sol_no3, 1);
    // 1 mm over 100 ha is 1000 m3.
    EXPECT_FLOAT_EQ(hru.deepst * 1000, 0.5f * river.day().rttlc);
    EXPECT_EQ(river.parm.hrus(2).ovrlnd + river.parm.hrus(2).deepst, 0);
    EXPECT_FLOAT_EQ(river.reach().rchmono[ReachSum::nitrate_in], 225);
    EXPECT_FLOAT_EQ(river.outflow().varoute[Load::metal2], 6);
    EXPECT_FLOAT_EQ(river.outflow().varoute[Load::temperature], 20) << "from the subbasin's first HRU";
}

TEST(RouteCommand, GivesOverlandOrganicNitrogenToTheHumusOfTheCarbonModel) {
    OneReach river;
    river.parm.basin.cmorv = 1;
    river.command.rnum1 = 0.25f;
    SoilLayer& top = river.parm.hrus(4).layers(1);
    top.sol_z = 100;
    top.sol_bd = 1.5f;  // 1.5e6 kg/ha in the layer
    river.feed(Load::water, 40000);
    river.feed(Load::organic_n, 200);
    river.run();

    EXPECT_FLOAT_EQ(top.sol_orgn, 0.5f);
    EXPECT_FLOAT_EQ(top.sol_n, 100 * 0.5f / 1.5e6f) << "per cent of the soil's mass";
}

TEST(RouteCommand, RoutesTransferredWaterWithItsInflowByEveryMethod) {
    for (const int minutes : {0, 60}) {
        for (const FlowRouting method : both_methods) {
            SCOPED_TRACE(testing::Message() << minutes << " min, method " << int(method));
            OneReach transferred(minutes, method);
            transferred.reach().transferred = 43200;
            transferred.feed(Load::water, 86400);
            transferred.feed(Load::persistent_bacteria, 9);
            OneReach joined(minutes, method);
            joined.feed(Load::water, 86400 + 43200);
            // Bacteria are fed as a concentration, so the joined inflow gets 9 * 86400 / 129600 =
            // 6, whereas nitrate is an amount and stays at 100.
            joined.feed(Load::persistent_bacteria, 9 * 86400.0f / (86400 + 43200));  // as many, in more water
            for (OneReach* river : {&transferred, &joined}) {
                river->feed(Load::nitrate, 100);
                river->run();
            }
            EXPECT_EQ(transferred.outflow().varoute.values, joined.outflow().varoute.values);
            EXPECT_EQ(transferred.reach().rchdy.values, joined.reach().rchdy.values);
            EXPECT_EQ(transferred.reach().rchstor, joined.reach().rchstor);
            // Left standing, the transferred water would be routed again the next day.
            EXPECT_EQ(transferred.reach().transferred, 0);
        }
    }
}

TEST(RouteCommand, MayWriteItsOutflowOverItsInflow) {
    for (const int minutes : {0, 60}) {
        OneReach apart(minutes);
        OneReach in_place(minutes);
        // Inflow and outflow now share one hydrograph, so route must have read what it needs from
        // a load before it writes the result there.
        in_place.command.ihout = in_place.command.inum2;
        for (OneReach* river : {&apart, &in_place}) {
            river->feed(Load::water, 86400);
            river->feed(Load::nitrate, 100);
            river->run();
        }
        EXPECT_EQ(in_place.outflow().varoute.values, apart.outflow().varoute.values);
        EXPECT_EQ(in_place.reach().rchdy.values, apart.reach().rchdy.values);
    }
}

}  // namespace
}  // namespace morvandel
