/*
 * Checks how nutrients, oxygen, pesticide and bacteria change in one reach. Some tests set the
 * day's water, depth and travel time by hand and call a single routine, which pins its numbers.
 * The others feed loads into a OneReach, run a day and read the outflow, which also covers the way
 * the routines hand results to one another. The reach keeps its state between runs, so a further
 * run in the same test is the following day, with whatever storage and concentrations the last one
 * left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "routing/channel/one_reach.h"
#include "routing/quality/constituents.h"
#include "routing/quality/pesticide.h"
#include "routing/quality/water_quality.h"

namespace morvandel {
namespace {

using Concentrations = std::array<float, reacting_constituents.size()>;

/// A reach with 1e6 m3 of rich water, 0.5 m deep at 26 deg C, and next to no inflow.
void fill_with_rich_water(OneReach& river, float rate_unit = 1) {
    Reach& reach = river.reach();
    // The casts assign only the base parts of the reach, so its geometry and storage stay as
    // OneReach set them.
    static_cast<StreamConcentrations&>(reach) = {2, 0.1f, 1, 0.5f, 0.1f, 3, 0.2f, 0.1f, 4, 6};
    static_cast<StreamRates&>(reach) = {1, 0.05f, 0.5f, 0.05f, 0.05f, 0.4f, 0.8f, 0.1f, 2, 0.55f, 1.1f, 0.21f, 0.35f};
    // Only values per unit of time are scaled. They are given per day, and a unit of 1/24 turns
    // them into hourly ones: 0.8 a day becomes 0.0333 an hour. A new rate must join this list, or
    // the step test would run it 24 times too fast.
    for (float* rate :
         {&reach.rs1, &reach.rs2, &reach.rs3, &reach.rs4, &reach.rs5, &reach.rk1, &reach.rk2, &reach.rk3, &reach.rk4,
          &reach.bc1, &reach.bc2, &reach.bc3, &reach.bc4, &river.parm.basin.mumax, &river.parm.basin.rhoq}) {
        *rate *= rate_unit;
    }
    reach.wattemp = 26;

    ReachDay& day = river.day();
    day.inflow[Load::water] = 0.01f;
    day.rchwtr = day.rtwtr = 1e6f;
    day.rchdep = 0.5f;
    day.rttime = 6;
    day.tmpav = 28;
    day.hru_ra = 20;
    day.dayl = 12;
}

// The worked values must stand in the order of reacting_constituents. Chlorophyll is not among
// them and is derived from the first: 1.003256 / 20 gives 0.05016.
void expect_concentrations(const StreamConcentrations& water, const Concentrations& worked) {
    for (std::size_t n = 0; n < worked.size(); ++n) EXPECT_NEAR(water.*reacting_constituents[n], worked[n], 2e-5) << n;
    EXPECT_NEAR(water.chlora, worked[0] / 20, 1e-5);
}

TEST(StreamKinetics, ReactForTheTravelTime) {
    OneReach river;
    fill_with_rich_water(river);
    // Only the 6 hours of rttime count here, a quarter of a day. The second method below starts
    // from the same water but reacts for the whole day, so its values lie further from the start:
    // the first constituent falls from 2 to 1.003 here and to 0.625 there.
    watqual(river.reach(), river.day(), river.parm.basin);
    expect_concentrations(river.reach(), {1.003256f, 0.932238f, 0.457601f, 0.172662f, 3.010977f, 0.177029f, 0.117784f,
                                          3.357793f, 5.714559f});
}

TEST(StreamKinetics, ReactForAWholeDayInTheSecondMethod) {
    OneReach river;
    fill_with_rich_water(river);
    watqual2(river.reach(), river.day(), river.parm.basin);
    expect_concentrations(river.reach(), {0.624712f, 0.728954f, 0.330402f, 0.390648f, 3.043908f, 0.108116f, 0.171137f,
                                          1.431174f, 4.858235f});
}

TEST(StreamKinetics, ReactForTheLengthOfAStep) {
    OneReach river(15);
    // The step routine works with hourly rates, hence the factor of 1/24.
    fill_with_rich_water(river, 1.0f / 24);
    // Only the first of the 96 steps gets water. Its results are checked in the step itself,
    // because the reach takes over the state at the end of the day.
    ReachStep& step = river.day().steps(1);
    step.hrchwtr = step.hrtwtr = 1e4f;
    step.hdepth = 0.5f;
    step.frad = 0.1f;
    hhwatqual(river.reach(), river.day(), river.parm.surroundings(2));
    expect_concentrations(step.quality, {1.977152f, 0.997177f, 0.49802f, 0.103028f, 2.999176f, 0.199043f, 0.100461f,
                                         3.973241f, 6.017999f});
    EXPECT_EQ(river.reach().nitraten, 0) << "the day ends dry";
}

TEST(StreamKinetics, NothingMoreThanTreblesAndOnlyAmmoniumAndNitriteAriseFromNothing) {
    OneReach river;
    fill_with_rich_water(river);
    Reach& reach = river.reach();
    // Reaeration this strong would lift oxygen far above 3, so the result shows the limit of three
    // times the starting value, 3 * 1. The same limit keeps dissolved phosphorus at 3 * 0 = 0,
    // while ammonium is exempt and can form from other nitrogen.
    reach.rk2 = 50;
    reach.rch_dox = 1;
    reach.ammonian = reach.disolvp = 0;
    watqual(reach, river.day(), river.parm.basin);
    EXPECT_FLOAT_EQ(reach.rch_dox, 3);
    EXPECT_EQ(reach.disolvp, 0);
    EXPECT_GT(reach.ammonian, 0.05f);
}

TEST(StreamQuality, MixesWithTheStoredWaterAndIsLostOnADayWithoutInflow) {
    for (const auto method : {StreamQuality::mixing_only, StreamQuality::kinetics, StreamQuality::daily_kinetics}) {
        OneReach river;
        river.parm.basin.iwq = method;
        // Without algal growth nothing takes up nitrate, so the three methods must agree.
        river.parm.basin.mumax = 0;
        river.reach().rchstor = 25000;
        river.reach().nitraten = 6;
        river.feed(Load::water, 75000);
        river.feed(Load::nitrate, 150);
        river.run();
        const Loads& outflow = river.outflow().varoute;
        // The reach holds 25000 m3 at 6 g/m3, which is 150 kg, and another 150 kg arrive in 75000
        // m3: 300 kg in 100000 m3 make 3 g/m3. The factor of 1000 turns kg/m3 into g/m3.
        EXPECT_FLOAT_EQ(1000 * outflow[Load::nitrate] / outflow[Load::water], 3);

        // The stored water still runs out on this day, but its nitrate is dropped. The reference
        // taken above shows the new outflow.
        river.feed(Load::water, 0);
        river.run();
        EXPECT_GT(outflow[Load::water], 1000);
        EXPECT_EQ(outflow[Load::nitrate], 0);
    }
}

TEST(StreamQuality, WritesARowForEachDayWetOrDry) {
    OneReach river;
    river.parm.basin.iwq = StreamQuality::kinetics;
    river.parm.options.ihumus = true;
    river.command.rnum1 = 0.5f;
    river.feed(Load::organic_n, 345.6f);
    // The second day brings so little water that it counts as dry; it must still write a row, with
    // zeros for the concentrations. Emptying the storage keeps water of the first day from hiding
    // this.
    for (const float water : {172800.0f, 100.0f}) {
        river.feed(Load::water, water);
        river.reach().rchstor = 0;
        river.run();
    }
    const std::string_view rows = river.files.watqual_out.pending();
    constexpr std::size_t length = 14 + 22 * 12 + 1;
    // A row has a head of 14 characters, 22 fields of 12 and a line end, 279 characters in all, so
    // a field can be found by position alone.
    const auto field = [&](std::size_t row, std::size_t n) { return rows.substr(row * length + 14 + n * 12, 12); };
    ASSERT_EQ(rows.size(), 2 * length);
    EXPECT_EQ(rows.substr(0, 26), "REACH   2  160  0.2000E+02");
    // 345.6 kg of organic nitrogen in 172800 m3 make 2 g/m3.
    EXPECT_EQ(field(0, 3), "  0.2000E+01");
    EXPECT_NEAR(std::stod(std::string(field(0, 17))), 9.09, 0.01) << "oxygen at saturation";
    EXPECT_EQ(field(0, 20), "  0.1728E+06");
    // These 16.82 h are the travel time that 86400 m3 have in the bacteria test below. With rnum1
    // at 0.5 only half of the 172800 m3 is routed in the channel, though the field before shows
    // the whole inflow.
    EXPECT_EQ(field(0, 21), "  0.1682E+02");
    EXPECT_EQ(field(1, 3), "  0.0000E+00");
}

TEST(StepQuality, APulseLateInTheDayReachesTheOutletAtAnyStepLength) {
    for (const int minutes : {15, 60, 120}) {
        for (const auto method : {StreamQuality::mixing_only, StreamQuality::kinetics, StreamQuality::daily_kinetics}) {
            OneReach river(minutes);
            river.parm.basin.iwq = method;
            // In a short reach most of a pulse that enters from 18 to 24 h can still leave before
            // midnight. The wide tolerance allows 86 to 100 kg of nitrate, as the part left behind
            // depends on the step length.
            river.reach().ch_l2 = 1;
            river.feed(Load::water, 2e5f);
            river.feed(Load::nitrate, 100, 18, 24);
            river.feed(Load::soluble_pesticide, 1000, 18, 24);
            river.run();
            EXPECT_NEAR(river.outflow().varoute[Load::nitrate], 93, 7) << "the rest is still in the reach";
            EXPECT_NEAR(river.outflow().varoute[Load::soluble_pesticide], 925, 75);
            EXPECT_FLOAT_EQ(river.sum_of_steps(Load::nitrate), river.outflow().varoute[Load::nitrate]);
        }
    }
}

TEST(StreamPesticide, IsConservedAtAnyFlowAndAnyRate) {
    // A rate of 3 a day would remove more than there is if it were applied as a plain fraction.
    for (const float decay : {0.1f, 3.0f}) {
        OneReach river;
        Reach& reach = river.reach();
        reach.chpst.rea = decay;
        reach.chpst.koc = 0.002f;
        reach.sedpst_conc = 2;
        river.parm.basin.pest_sol = 0.5f;
        // Ordinary flow, a flood and low flow are followed by three days without inflow and then a
        // trickle, so that the stores are drained and refilled.
        for (const float water : {1e5f, 2e6f, 1e3f, 0.0f, 0.0f, 0.0f, 50.0f}) {
            river.feed(Load::water, water);
            river.feed(Load::sediment, water / 2000);
            river.feed(Load::soluble_pesticide, 3 * water);
            river.feed(Load::sorbed_pesticide, water);
            // Both sums must be taken before the run, which overwrites the storage and
            // concentrations. Supply is what the water holds, 3 + 1 units per m3 of inflow, and
            // what lies in the 6000 m3 of bed.
            const float volume = reach.rchstor + water;
            const float supply = reach.chpst_conc * reach.rchstor + 4 * water + reach.sedpst_conc * 6000;
            river.run();

            const ReachDay& day = river.day();
            const float gone = day.reactw + day.volatpst + day.bury + day.reactb;
            // The concentration is multiplied by all the water of the day, outflow included, so
            // the pesticide that left needs no term of its own.
            EXPECT_NEAR(reach.chpst_conc * volume + reach.rchdy[ReachSum::pesticide_in_bed] + gone, supply,
                        1e-5f * supply);
            EXPECT_GE(std::min(reach.chpst_conc, reach.sedpst_conc), 0);
        }
    }
}

TEST(StreamPesticide, DecaysVolatilisesAndSettlesInTurn) {
    OneReach river;
    ReachDay& day = river.day();
    river.reach().chpst.koc = 0.001f;
    day.inflow[Load::water] = day.rtwtr = 1e5f;
    day.inflow[Load::soluble_pesticide] = 1000;
    day.sedrch = 25;  // 250 g/m3 leave 0.8 dissolved
    day.rchdep = 2;
    rtpest(river.reach(), day, river.parm.basin);

    // Each process works on what the one before it left. 1000 less 100 decayed and 3.6 volatilised
    // is 896.4; 89.64 of that settles and 0.08964 comes back, so 806.850 are in the water and
    // 89.550 in the bed when diffusion starts.
    EXPECT_FLOAT_EQ(day.reactw, 100);
    EXPECT_FLOAT_EQ(day.volatpst, 3.6f);
    EXPECT_NEAR(day.setlpst, 89.64, 1e-3);
    EXPECT_NEAR(day.resuspst, 0.08964, 1e-5);
    EXPECT_NEAR(day.difus, 0.0005 * (89.550 / 0.501 - 0.8 * 806.850), 1e-4);
    // With 0.8 dissolved and 0.2 sorbed, the two leave at a ratio of 4 to 1.
    EXPECT_NEAR(day.solpesto, 4 * day.sorpesto, 1e-8);
}

TEST(StreamBacteria, MixAndDieOffInTheirTravelTime) {
    OneReach river;
    river.parm.basin.persistent.in_streams = 0.5f;
    river.reach().rchstor = 21600;
    river.reach().rch_bactlp = 400;
    river.feed(Load::water, 64800);
    river.feed(Load::persistent_bacteria, 1000);
    river.run();
    // Inflow is three quarters of the 86400 m3, so mixing gives 1000 * 0.75 = 750, and 16.818 h at
    // 0.5 a day leave about 528. The less persistent kind comes from storage alone, 400 * 0.25 =
    // 100, and has no die-off here.
    EXPECT_NEAR(river.outflow().varoute[Load::persistent_bacteria], 750 * std::exp(-0.5 * 16.818 / 24), 0.01);
    EXPECT_FLOAT_EQ(river.outflow().varoute[Load::less_persistent_bacteria], 100);
}

TEST(StreamBacteria, DieOffInEachStepAndVanishWithTheWater) {
    OneReach river(15);
    river.parm.basin.persistent.in_streams = 0.96f;
    river.reach().ch_l2 = 0.1f;
    river.feed(Load::water, 1e5f, 0, 6);
    river.inflow().hhvaroute(1)[Load::persistent_bacteria] = 1000;
    river.run();
    // A day has 96 steps of 15 minutes, so one step takes 0.96 / 96 = 0.01 of the exponent. Inflow
    // ends at 6 h and the reach is short, so the last step has neither water nor bacteria.
    EXPECT_NEAR(river.outflow().hhvaroute(1)[Load::persistent_bacteria], 1000 * std::exp(-0.01), 0.01);
    EXPECT_EQ(river.outflow().hhvaroute(96)[Load::persistent_bacteria], 0);
}

TEST(StreamBacteria, LoseTheDaysDieOffOverAllStepsOfAnyLength) {
    for (const int minutes : {15, 60, 120}) {
        OneReach river(minutes);  // water at 20 deg C
        river.parm.basin.persistent.in_streams = 0.8f;
        river.parm.basin.less_persistent.in_streams = 2;
        river.reach().ch_s = 0;  // still water: the storage stays as it is
        river.reach().rchstor = 5000;
        river.reach().rch_bactp = river.reach().rch_bactlp = 1000;
        river.run();
        const ReachStep& last = river.day().steps.last();
        // Splitting the day must not change the total: 96 steps with an exponent of 0.8 / 96 and
        // 12 steps with 0.8 / 12 both end at 449.3.
        EXPECT_NEAR(last.hbactp, 1000 * std::exp(-0.8), 1e-3) << minutes;
        EXPECT_NEAR(last.hbactlp, 1000 * std::exp(-2), 1e-3) << minutes;
    }
}

}  // namespace
}  // namespace morvandel
