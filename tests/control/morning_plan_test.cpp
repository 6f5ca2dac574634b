/*
 * Checks which subbasins may leave their later HRUs until their own command, and which transfers
 * run before their source reach is routed. A helper builds a small basin from a list of commands,
 * a test adds irrigators or a time step, plan_mornings reads it all, and the flags it leaves on
 * subbasins and commands are compared. The position of a command in the list is what decides, so
 * the order in the tables below must be kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/time_loop.h"
#include "routing/transfer.h"

namespace morvandel {
namespace {

/// Subbasins 1 and 2 of two HRUs each and subbasin 3 of one; reach 1 and reservoir 1 may irrigate HRUs 1 and 3.
Parm three_subbasins(std::vector<Command> commands) {
    Parm parm;
    for (const int hrus : {2, 2, 1}) {
        Subbasin& subbasin = parm.subbasins.add();
        // Taken before the loop below adds the HRUs, so the subbasins start at HRU 1, 3 and 5.
        subbasin.hru1 = parm.hrus.size() + 1;
        subbasin.hrutot = hrus;
        for (int n = 0; n < hrus; ++n) {
            Hru& hru = parm.hrus.add();
            hru.number = parm.hrus.size();
            hru.hru_sub = parm.subbasins.size();
        }
    }
    parm.reaches.add();
    parm.reservoirs.add();
    // The landscape routing commands below carry number 1, the number of this unit, which ties
    // them to subbasin 2.
    parm.routing_units.add({.subbasin = 2, .daru_km = 1, .hru_rufr = {}});
    for (Command& command : commands) parm.commands.add(command);
    return parm;
}

Command command(Command::Code code, int number = 1) {
    Command command;
    command.icode = code;
    command.inum1 = number;
    return command;
}

Command subbasin(int number) {
    return command(Command::subbasin, number);
}

struct Case {
    std::string name;
    std::vector<Command> commands;
    std::vector<int> irrigators;         ///< of reach 1 and reservoir 1
    std::vector<bool> later_at_command;  ///< of subbasins 1 and 2; never 3, which has one HRU
};

TEST(Mornings, StartAtTheSubbasinCommandOnlyWhereNoEarlierCommandNeedsTheHrus) {
    // HRU 3 is in subbasin 2, so leaving it out of the irrigators is all that turns the second
    // flag back to true in the third case.
    const std::vector<Case> cases = {
        {"subbasins first", {subbasin(1), subbasin(2), subbasin(3), command(Command::route)}, {1, 3}, {true, true}},
        {"a reach irrigates a later subbasin",
         {subbasin(1), command(Command::route), subbasin(2), subbasin(3)},
         {1, 3},
         {true, false}},
        {"a reach irrigates other subbasins",
         {subbasin(1), command(Command::route), subbasin(2), subbasin(3)},
         {1},
         {true, true}},
        {"a reservoir irrigates a later subbasin",
         {command(Command::reservoir), subbasin(1), subbasin(2), subbasin(3)},
         {1},
         {false, true}},
        {"landscape routing before its subbasin",
         {subbasin(1), command(Command::landscape_routing), subbasin(2), subbasin(3)},
         {},
         {true, false}},
        {"landscape routing after its subbasin",
         {subbasin(1), subbasin(2), command(Command::landscape_routing), subbasin(3)},
         {},
         {true, true}},
        {"a subbasin without a command", {subbasin(1), subbasin(3)}, {}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parm parm = three_subbasins(c.commands);
        // Both sources get the same list; only the one whose command is in the case can hold a
        // subbasin back.
        parm.reaches(1).irrigators = parm.reservoirs(1).irrigators = c.irrigators;
        plan_mornings(parm);
        EXPECT_EQ(parm.subbasins(1).later_hrus_at_command, c.later_at_command[0]);
        EXPECT_EQ(parm.subbasins(2).later_hrus_at_command, c.later_at_command[1]);
        EXPECT_FALSE(parm.subbasins(3).later_hrus_at_command);
    }
}

// The commands stand in an order that allows subbasins 1 and 2 a late start, so the time step
// alone turns the flags off.
TEST(Mornings, StartInTheMorningInARunWithRainSteps) {
    Parm parm = three_subbasins({subbasin(1), subbasin(2), subbasin(3)});
    parm.basin.ievent = TimeStep::green_ampt;
    plan_mornings(parm);
    for (const Subbasin& subbasin : parm.subbasins) EXPECT_FALSE(subbasin.later_hrus_at_command);
}

TEST(Mornings, TransfersKnowWhetherTheirSourceReachIsStillToBeRouted) {
    const auto transfer_from = [](WaterBody source) {
        Command transfer = command(Command::transfer);
        transfer.ihout = static_cast<int>(source);
        return transfer;
    };
    // Command 1 comes before the route command at position 3 and command 4 after it. Command 2
    // draws on a reservoir, so the later route command must not count for it although both carry
    // number 1.
    Parm parm = three_subbasins({transfer_from(WaterBody::reach), transfer_from(WaterBody::reservoir),
                                 command(Command::route), transfer_from(WaterBody::reach)});
    plan_mornings(parm);
    EXPECT_TRUE(parm.commands(1).source_routed_later);
    EXPECT_FALSE(parm.commands(2).source_routed_later);
    EXPECT_FALSE(parm.commands(4).source_routed_later);
}

}  // namespace
}  // namespace morvandel
