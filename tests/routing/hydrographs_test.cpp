/*
 * Checks the commands that work on hydrograph locations rather than on a channel: adding two of
 * them, aerating the flow at a structure, and transferring water between reaches and reservoirs.
 * Each location holds a day and its steps, and most tests look at both, because a command has to
 * change them alike. Expected values follow from volumes: loads add up or shrink with the water,
 * while temperature and bacteria are concentrations and are mixed by volume or left alone.
 */
#include "routing/hydrographs.h"

#include <gtest/gtest.h>

#include "routing/channel/one_reach.h"
#include "routing/transfer.h"

namespace morvandel {
namespace {

using enum Load;

Loads flow_of(float volume, float degrees, float bacteria, float dissolved_oxygen) {
    Loads loads;
    loads[water] = volume;
    loads[temperature] = degrees;
    loads[persistent_bacteria] = bacteria;
    loads[oxygen] = dissolved_oxygen;
    return loads;
}

/// Two locations whose day and whose only step hold the same.
Numbered<Hydrograph> locations_of(const Loads& first, const Loads& second) {
    Numbered<Hydrograph> locations;
    for (const Loads& loads : {first, second}) {
        Hydrograph& location = locations.add();
        // The assignment runs from right to left: a step is added and filled, then copied to the
        // day. The first loads become location 1 and the second location 2.
        location.varoute = location.hhvaroute.add() = loads;
    }
    return locations;
}

TEST(AddCommand, SumsLoadsAndMixesTemperatureAndBacteriaByWater) {
    const struct {
        Loads first, second, sum;
    } cases[] = {
        {flow_of(300, 10, 8, 2), flow_of(100, 18, 8, 1), flow_of(400, 12, 8, 3)},
        {flow_of(0.0625f, 10, 8, 2), flow_of(0.03125f, 18, 8, 1), flow_of(0.09375f, 0, 0, 3)},
    };
    Command command;
    // The sum goes to the location of the first flow, so the command must read both flows before
    // it overwrites anything.
    command.ihout = command.inum1 = 1;
    command.inum2 = 2;
    for (const auto& [first, second, sum] : cases) {
        auto locations = locations_of(first, second);
        addh(locations, command);
        EXPECT_EQ(locations(1).varoute.values, sum.values);
        EXPECT_EQ(locations(1).hhvaroute(1).values, sum.values);
    }

    // A withdrawal larger than the flow gives 300 - 500 = -200, which is raised to 0.
    auto overdrawn = locations_of(flow_of(300, 10, 8, 2), flow_of(-500, 0, 0, 0));
    addh(overdrawn, command);
    EXPECT_EQ(overdrawn(1).varoute[water], 0);
}

TEST(StructureCommand, DividesTheOxygenDeficit) {
    // At 20 deg C saturation is about 9.09, so the deficit is 4.09. An aeration of 2 halves it, to
    // about 7.05. A value of 0.5 would double the deficit and take oxygen out, so it acts as 1 and
    // leaves 5.
    for (const auto& [aeration, concentration] : {std::pair{0.5f, 5.0}, {1.0f, 5.0}, {2.0f, 7.05}}) {
        auto locations = locations_of(flow_of(1000, 20, 8, 5), {});
        Command command;
        command.inum1 = 1;
        command.ihout = 2;
        command.rnum1 = aeration;
        structure(locations, command);
        EXPECT_NEAR(locations(2).varoute[oxygen], concentration, 0.01);
        EXPECT_NEAR(locations(2).hhvaroute(1)[oxygen], concentration, 0.01);
        EXPECT_EQ(locations(2).varoute[persistent_bacteria], 8);
    }
}

/// A transfer to the reservoir from a reach that holds 1000 m3 and has let 4000 m3 go, with 20 kg of nitrate.
struct Transfer : OneReach {
    // Steps of 720 minutes give the day two steps. For this command ihout and inum2 hold the kinds
    // of source and destination, inum3 the destination's number, and ih_tran the location of the
    // source's outflow.
    Transfer(int rule, float amount) : OneReach(720) {
        command.ihout = static_cast<int>(WaterBody::reach);
        command.inum2 = static_cast<int>(WaterBody::reservoir);
        command.inum3 = 1;
        command.inum4 = rule;
        command.rnum1 = amount;
        command.ih_tran = 4;

        released().varoute = flow_of(4000, 15, 8, 0);
        released().varoute[nitrate] = reach().rchdy[ReachSum::nitrate_out] = 20;
        // Spreading comes after the nitrate is set, so that each of the two steps gets 10 of the
        // 20 kg.
        spread_evenly(released().varoute, released().hhvaroute);
        reach().rchstor = 1000;
        // The reach's results hold flow as a mean in m3/s, hence the division by the seconds of a
        // day.
        reach().rchdy[ReachSum::flow_out] = 4000.0f / 86400;
        reach().rchmono = reach().rchdy;
        // These 100 kg left on earlier days of the month. A transfer may reduce only the share of
        // the current day.
        reach().rchmono[ReachSum::nitrate_out] += 100;
    }

    Hydrograph& released() { return parm.hydrographs(4); }

    /// Returns what arrives in the reservoir.
    float run() {
        // This run hides that of OneReach, so the command acts on the prepared state and nothing
        // is routed first.
        transfer(parm, command);
        return parm.reservoirs(1).res_vol;
    }
};

TEST(TransferCommand, TakesFromStorageFirstAndThenFromTheOutflowAndItsResults) {
    // The source offers 1000 + 4000 = 5000 m3. Rule 1 moves a fraction of it: 0.6 is 3000 m3, 1000
    // from storage and 2000 from the outflow, of which half remains. Rule 2 moves what exceeds the
    // given flow, so that 1000 m3 stay, and rule 3 moves the given flow. Amounts beyond the supply
    // are cut to 5000 m3, and rule 4 moves nothing.
    const struct {
        int rule;
        float amount, moved, stored, share_left;
    } cases[] = {
        {1, 0.1f, 500, 500, 1}, {1, 0.6f, 3000, 0, 0.5f},
        {1, 2, 5000, 0, 0},     {2, 1000.0f / 86400, 4000, 0, 0.25f},
        {2, 1, 0, 1000, 1},     {3, 2000.0f / 86400, 2000, 0, 0.75f},
        {3, 1, 5000, 0, 0},     {4, 0.5f, 0, 1000, 1},
    };
    for (const auto& [rule, amount, moved, stored, share_left] : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << rule << ", amount " << amount);
        Transfer river(rule, amount);
        EXPECT_NEAR(river.run(), moved, 0.01);
        EXPECT_NEAR(river.reach().rchstor, stored, 0.01);
        EXPECT_NEAR(river.released().varoute[water], 4000 * share_left, 0.01);
        EXPECT_NEAR(river.released().hhvaroute(2)[nitrate], 10 * share_left, 1e-4);
        // Bacteria are a concentration and do not change when water is taken away.
        EXPECT_EQ(river.released().varoute[persistent_bacteria], 8);
        EXPECT_NEAR(river.reach().rchmono[ReachSum::flow_out] * 86400, 4000 * share_left, 0.01);
        EXPECT_NEAR(river.reach().rchmono[ReachSum::nitrate_out], 100 + 20 * share_left, 1e-4);
    }
}

TEST(TransferCommand, ActsOnlyInItsSeason) {
    // A season may run over the end of the year, as from November to February. Equal months mean
    // the whole year, not a single month.
    const struct {
        int first, last;
        std::string_view months;
    } cases[] = {{4, 6, "...xxx......"}, {11, 2, "xx........xx"}, {5, 5, "xxxxxxxxxxxx"}};
    for (const auto& [first, last, months] : cases) {
        std::string active;
        for (int month = 1; month <= 12; ++month) {
            // A new river for each month keeps one transfer from draining the source of the next.
            // Its reservoir starts empty, so any volume shows that the command acted.
            Transfer river(1, 0.1f);
            river.command.mo_transb = first;
            river.command.mo_transe = last;
            river.parm.calendar.i_mo = month;
            active += river.run() > 0 ? 'x' : '.';
        }
        EXPECT_EQ(active, months);
    }
}

TEST(TransferCommand, MovesWaterFromAReservoirToAReachOrOutOfTheBasin) {
    // Destination 1 is a reach and 3 leaves the basin. In both cases a quarter of 8000 m3 goes,
    // and run returns the 6000 m3 left in the reservoir, which is now the source.
    for (const int destination : {1, 3}) {
        Transfer river(1, 0.25f);
        river.command.ihout = static_cast<int>(WaterBody::reservoir);
        river.command.inum1 = 1;
        river.command.inum2 = destination;
        river.command.inum3 = 2;
        river.parm.reservoirs(1).res_vol = 8000;
        EXPECT_EQ(river.run(), 6000);
        // Water for a reach is set aside instead of being added to its storage, which is why
        // rchstor stays at 1000.
        EXPECT_EQ(river.reach().transferred, destination == 1 ? 2000 : 0) << "to be routed with the reach's inflow";
        EXPECT_EQ(river.reach().rchstor, 1000);
    }
}

TEST(TransferCommand, DilutesTheSedimentOfTheReservoirThatItFills) {
    const struct {
        float volume, concentration, diluted;
    } cases[] = {{3000, 4e-4f, 4e-4f * 3000 / 3500}, {0, 4e-4f, 0}, {3000, 0, 0}};
    // 500 m3 of clear water join the lake. In 3000 m3 at 4e-4 there are 1.2 t, which make 3.43e-4
    // in 3500 m3. An empty lake holds no sediment whatever its concentration says, so the mixture
    // comes out at 0.
    for (const auto& [volume, concentration, diluted] : cases) {
        Transfer river(1, 0.1f);
        Reservoir& lake = river.parm.reservoirs(1);
        lake.res_vol = volume;
        lake.res_sed = concentration;
        EXPECT_FLOAT_EQ(river.run(), volume + 500);
        EXPECT_FLOAT_EQ(lake.res_sed, diluted);
        EXPECT_NEAR(lake.res_sed * lake.res_vol, volume * concentration, 1e-6) << "t of sediment";
    }
}

}  // namespace
}  // namespace morvandel
