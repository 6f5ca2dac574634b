/*
 * Checks how much sediment flowing water can carry, and what a reach does with it. The capacity
 * formulas are called directly on a made-up flow and compared with hand-worked values and with
 * their limits. The channel tests then run a OneReach by day or by step and mostly compare
 * balances: sediment that came in, was eroded or was stored must equal what left or stayed.
 * Deposits carry over from one run to the next, so the order of days within a test matters.
 */
#include <gtest/gtest.h>

#include "routing/channel/one_reach.h"
#include "routing/sediment/by_class.h"
#include "routing/sediment/transport_capacity.h"

namespace morvandel {
namespace {

// All fields but the grain size are fixed, so differences between the worked capacities come from
// the grain alone.
StreamFlow flow_over(float grain_size) {
    return {.velocity = 0.8f, .depth = 0.5f, .radius = 0.42f, .slope = 0.001f, .grain_size = grain_size};
}

float capacity_in_step(StepSedimentMethod method, const StreamFlow& flow) {
    Basin basin;
    basin.sed_ch = method;
    basin.sig_g = 1.57f;
    return step_capacity(flow, 20, basin);
}

TEST(TransportCapacity, MatchesValuesWorkedByHand) {
    const std::vector<std::pair<float, float>> found_and_worked{
        {kodatie_capacity(flow_over(0.05f), 7, 2e5f), 4.8362e-3f},
        {kodatie_capacity(flow_over(0.25f), 7, 2e5f), 1.9242e-3f},
        {kodatie_capacity(flow_over(2), 7, 2e5f), 3.7275e-4f},
        {kodatie_capacity(flow_over(5), 7, 2e5f), 6.0464e-6f},
        {molinas_wu_capacity(flow_over(0.5f)), 9.0428e-4f},
        {yang_capacity(flow_over(0.5f)), 9.6337e-4f},
        {yang_capacity(flow_over(2)), 5.0570e-7f},
        {yang_capacity(flow_over(2.5f)), 1.1463e-9f},
        {capacity_in_step(StepSedimentMethod::yang, flow_over(0.5f)), 6.3153e-5f},
        {capacity_in_step(StepSedimentMethod::brownlie, flow_over(0.5f)), 4.8784e-4f},
    };
    // The tolerance is relative because the values range from 4.8e-3 down to 1.1e-9; a fixed one
    // would let the small capacities pass whatever they were.
    for (const auto& [found, worked] : found_and_worked) EXPECT_NEAR(found, worked, 2e-4f * worked);
}

TEST(TransportCapacity, StaysBetweenClearWaterAndSolidSediment) {
    // Very fine grain drives the formula beyond any real mixture, and the result is held at 2.65
    // t/m3, the density of solid sediment.
    EXPECT_FLOAT_EQ(yang_capacity(flow_over(0.01f)), 2.65f);
    EXPECT_FLOAT_EQ(molinas_wu_capacity({.velocity = 0.1f, .depth = 0.01f, .grain_size = 10}), 2.65f);

    StreamFlow film = flow_over(5);
    film.radius = 1e-7f;
    // The step methods have an upper limit of 1. With a radius of zero they must return exactly 0;
    // a division by it that gave NaN would fail these comparisons too.
    EXPECT_LE(capacity_in_step(StepSedimentMethod::yang, film), 1);
    film.radius = 0;
    EXPECT_EQ(capacity_in_step(StepSedimentMethod::yang, film), 0);
    EXPECT_EQ(capacity_in_step(StepSedimentMethod::brownlie, film), 0);
}

// Sediment stays behind in three places: suspended in the stored water, deposited in the channel
// and deposited on the flood plain. A new store must be added here, or the balances no longer
// close.
float stored_sediment(const Reach& reach) {
    return reach.sedst + reach.depch + reach.depfp;
}

void expect_sediment_to_balance_for_a_day(OneReach& river) {
    const Reach& reach = river.reach();
    // The stores are read before the run changes them, while the inflow and erosion of the day are
    // known only afterwards. Bank and bed erosion count as supply, as they add sediment that was
    // in none of the stores.
    const float before = stored_sediment(reach);
    river.run();
    const float supply = before + reach.rchdy[ReachSum::sediment_in] + reach.rchdy[ReachSum::bank_erosion] +
                         reach.rchdy[ReachSum::bed_erosion];
    EXPECT_NEAR(river.outflow().varoute[Load::sediment] + stored_sediment(reach), supply, 2e-5f * supply);
}

/// Water, m3, and sediment, t: clear and muddy, within and over the banks.
constexpr std::array<std::pair<float, float>, 6> changing_days{
    {{1e5f, 0}, {5e4f, 900}, {2e6f, 20000}, {3e5f, 1}, {3e5f, 0}, {2e4f, 5}}};

TEST(ChannelSediment, IsConservedByEveryDailyMethod) {
    for (int method = 0; method <= 4; ++method) {
        SCOPED_TRACE(method);
        OneReach river;
        river.reach().ch_eqn = static_cast<TransportEquation>(method);
        for (const auto& [water, sediment] : changing_days) {
            river.feed(Load::water, water);
            river.feed(Load::sediment, sediment);
            // The fractions add up to 1, so the classes agree with the total fed above: 900 t
            // become 90, 270, 270, 90, 90 and 90 t.
            set_sediment_classes(river.inflow().varoute,
                                 SedimentClasses{0.1f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f} * sediment);
            expect_sediment_to_balance_for_a_day(river);
            const Loads& outflow = river.outflow().varoute;
            EXPECT_NEAR(sediment_classes_of(outflow).total(), outflow[Load::sediment], 0.01);
        }
        // A balance would also hold if nothing ever happened, so the bed must have eroded on some
        // day. Deposits on the flood plain must appear with methods 1 to 4 and stay at zero with
        // method 0.
        EXPECT_GT(river.reach().rchmono[ReachSum::bed_erosion], 0);
        EXPECT_EQ(river.reach().depfp > 0, method > 0);
    }
}

TEST(ChannelSediment, IsConservedByStepsEvenWhenSomeAreDry) {
    for (const auto method : {StepSedimentMethod::bagnold, StepSedimentMethod::brownlie, StepSedimentMethod::yang}) {
        OneReach river(60);
        river.parm.basin.sed_ch = method;
        river.reach().ch_l2 = 0.1f;
        for (const auto& [water, sediment] : changing_days) {
            // Water flows from 2 to 6 h and once more in step 20, but sediment arrives from 0 to
            // 12 h. Some steps therefore bring sediment without water, and it must not be lost.
            river.feed(Load::water, water, 2, 6);
            river.inflow().hhvaroute(20)[Load::water] = 500;
            river.feed(Load::sediment, sediment, 0, 12);
            expect_sediment_to_balance_for_a_day(river);
        }
    }
}

TEST(ChannelSediment, ClearWaterTakesUpDepositsBeforeItErodes) {
    OneReach river;
    river.reach().depch = 10;
    river.reach().ch_onco = 2000;
    river.feed(Load::water, 86400);
    river.run();

    // 82110 m3 at 0.3303 m/s can carry 27.12 t, and stay for 0.7008 of the day: 19.01 t.
    EXPECT_EQ(river.reach().depch, 0);
    // Of the 19.01 t that the water can take up, 10 t come from the deposit and 9.01 t are left
    // for erosion, a quarter of which is eroded: 2.2525 t. At 2000 g of nitrogen per t this adds 2
    // kg/t, or 4.505 kg.
    EXPECT_NEAR(river.reach().rchdy[ReachSum::bed_erosion], 9.01f * 0.25f, 0.01);
    EXPECT_NEAR(river.outflow().varoute[Load::organic_n], 9.01f * 0.25f * 2, 0.02);
}

TEST(ChannelSediment, ShearLimitsErosionAndTheFinestDepositsGoFirst) {
    OneReach river;
    Reach& reach = river.reach();
    ReachDay& day = river.day();
    day.rtwtr = 1e5f;
    day.rchdep = 0.5f;
    day.rcharea = day.sdti = 3.5f;  // a capacity of 100 t

    reach.depch = 130;
    reach.depch_classes = {.san = 50, .sil = 40, .cla = 40};
    rtsed_bagnold(reach, day, river.parm.basin);
    // The finest class is taken up first: 40 t of clay and 40 t of silt leave room for 20 of the
    // 50 t of sand. The deposit fills the whole capacity, so nothing is eroded.
    EXPECT_NEAR(day.sedrch_classes.san, 20, 1e-3);
    EXPECT_EQ(reach.rchdy[ReachSum::bank_erosion], 0);

    // The second call finds only 30 t of sand. Erosion could fill the other 70 t of capacity, but
    // shear allows just 0.714 t from the banks and 5.226 t from the bed.
    rtsed_bagnold(reach, day, river.parm.basin);
    EXPECT_NEAR(reach.rchdy[ReachSum::bank_erosion], 0.7140, 1e-3);
    EXPECT_NEAR(reach.rchdy[ReachSum::bed_erosion], 5.2258, 1e-3);
}

TEST(ChannelSediment, PassesThroughAHeadwaterReachUnchanged) {
    // Zero minutes stands for daily routing, 60 for 24 steps.
    for (const int minutes : {0, 60}) {
        OneReach river(minutes);
        // A reach whose inflow location is its own number counts as a headwater reach: no
        // deposition or erosion, and the whole load is booked as silt.
        river.command.inum2 = river.command.inum1;
        river.reach().rchstor = 1e4f;  // so that every step has outflow
        river.feed(Load::water, 86400);
        river.feed(Load::sediment, 48);
        river.run();
        EXPECT_FLOAT_EQ(river.outflow().varoute[Load::sediment], 48);
        EXPECT_FLOAT_EQ(river.reach().rchdy[ReachSum::silt_out], 48);
    }
}

TEST(ChannelSediment, AGreatFloodCutsTheChannelDown) {
    OneReach river;
    Reach& reach = river.reach();
    river.parm.basin.ideg = 1;
    reach.ch_di = 1;
    reach.ch_si = 0.001f;
    reach.ch_li = 20;
    reach.ch_wdr = 10;
    river.feed(Load::water, 1.3e6f);
    river.run();
    // This flow is not yet large enough to cut the bed; the next day's is.
    EXPECT_EQ(reach.ch_d, 1);

    river.feed(Load::water, 2e6f);
    river.run();
    // The depth of flow is read after the run that set it. A depth of 1 m grows by the cut itself,
    // the width keeps its ratio of 10 to the depth, and the slope falls by the cut over the 20 km
    // length, written as 20000 m.
    const float cut = 358.6f * reach.dep_chan * 0.001f * 0.5f;
    EXPECT_FLOAT_EQ(reach.ch_d, 1 + cut);
    EXPECT_FLOAT_EQ(reach.phi.bottom_width, (10 - 2 * reach.chside) * (1 + cut));
    EXPECT_FLOAT_EQ(reach.ch_w, 10 * (1 + cut));
    EXPECT_FLOAT_EQ(reach.ch_s, 0.001f - cut / 20000);
}

}  // namespace
}  // namespace morvandel
