/*
 * Goes down the parsed commands in file order and fails with the command's own location at the
 * first number out of range or conflict with an earlier command. The first pass also gathers which
 * subbasins and reservoirs are defined, which reaches are routed and which subbasin holds each
 * routing unit. A second pass with the same checker then settles the two questions that need the
 * whole file: whether a unit or reach that receives water has a command of its own somewhere.
 */
#include "control/start_up/command_checks.h"

#include <set>
#include <string>
#include <string_view>

#include "records/text.h"
#include "routing/transfer.h"

namespace morvandel {
namespace {

/// Goes down the commands, and remembers which objects they have defined.
class CommandChecker {
public:
    explicit CommandChecker(const Counts& counts) : counts_(counts), subbasin_of_unit_(counts.rutot) {}

    void check(const Command& command) {
        line_ = command.line;
        if (command.names_location()) location("the location of the command", command.ihout);
        switch (command.icode) {
            case Command::subbasin: define("subbasin", command.inum1, counts_.subtot, subbasins_); break;
            case Command::route: route(command); break;
            case Command::reservoir:
                define("reservoir", command.inum1, counts_.nres, reservoirs_);
                location("the inflow location", command.inum2);
                break;
            case Command::transfer: transfer(command); break;
            case Command::add:
                location("the first location to add", command.inum1);
                location("the second location to add", command.inum2);
                break;
            case Command::step_records:
                if (counts_.nstep == 0) fail("an inflow by time steps needs an IDT of 1 to 1440 in the master file");
                break;
            case Command::structure: location("the inflow location", command.inum1); break;
            case Command::routing_unit: routing_unit(command); break;
            case Command::landscape_routing:
                number("the routing unit", command.inum1, counts_.rutot);
                location("the location upslope", command.inum2);
                break;
            default: break;
        }
    }

    /// For when all commands have been checked, since a unit may be defined after the command that routes across it.
    void check_receiving_unit(const Command& command) {
        // `check` must have accepted the same command first: it holds `inum1` to 1 to `rutot`, so
        // that the lookup below stays within the table.
        line_ = command.line;
        if (subbasin_of_unit_(command.inum1) == 0)
            fail("no command defines routing unit " + std::to_string(command.inum1));
    }

    /// Likewise, since the reach may be routed before or after the transfer. Water that no route command takes on would
    /// stay in the reach for ever.
    void check_receiving_reach(const Command& command) {
        line_ = command.line;
        // Order plays no part here, as `routed_` is complete by now. A transfer to reach 3 passes
        // if some route command has `inum1` 3, above or below it.
        if (WaterBody{command.inum2} == WaterBody::reach && !routed_.contains(command.inum3))
            fail("no route command routes reach " + std::to_string(command.inum3) +
                 ", to which this transfer sends water");
    }

private:
    void route(const Command& command) {
        number("the reach", command.inum1, counts_.subtot);
        // Unlike `define`, this accepts a number that is already there, so several commands may
        // route the same reach.
        routed_.insert(command.inum1);
        location("the inflow location", command.inum2);
        if (command.rnum1 < 0 || command.rnum1 > 1) {
            fail("expected 0 to 1 for the overland share of the inflow, found " + to_text(command.rnum1));
        }
    }

    void transfer(const Command& command) const {
        // For a transfer `ihout` tells the kind of the source, not a location, and `inum1` is the
        // number of the source within that kind.
        if (WaterBody{command.ihout} == WaterBody::reservoir) {
            number("the source reservoir", command.inum1, counts_.nres);
        } else {
            number("the source reach", command.inum1, counts_.subtot);
            const Location second_line{line_.file, line_.line + 1};
            require_range(second_line, "the location of the source's outflow", command.ih_tran, 1, counts_.mhyd);
        }
        const WaterBody destination{command.inum2};
        if (destination == WaterBody::reach) number("the destination reach", command.inum3, counts_.subtot);
        if (destination == WaterBody::reservoir) number("the destination reservoir", command.inum3, counts_.nres);
    }

    void routing_unit(const Command& command) {
        number("the routing unit", command.inum1, counts_.rutot);
        // The set holds just the subbasins defined so far, so one that comes later in the file is
        // refused too. The configuration reader goes down the same order and needs the subbasin's
        // `hrutot` when it reads the unit's file.
        if (!subbasins_.contains(command.inum2)) {
            fail("expected the number of a subbasin further up for the routing unit, found " +
                 std::to_string(command.inum2));
        }
        // A reference, so that the assignment at the end writes to the table. A unit may recur in
        // one subbasin: unit 4 in subbasin 2 twice passes, but in 2 and then in 3 fails.
        int& subbasin = subbasin_of_unit_(command.inum1);
        if (subbasin != 0 && subbasin != command.inum2) {
            fail("routing unit " + std::to_string(command.inum1) + " already lies in subbasin " +
                 std::to_string(subbasin));
        }
        subbasin = command.inum2;
    }

    void define(const std::string& kind, int object, int count, std::set<int>& defined) const {
        // The range comes first, so the set never holds a number beyond `count`. `insert` reports
        // false for a number that is already there, which is how a second definition shows.
        number("the " + kind, object, count);
        if (!defined.insert(object).second) fail(kind + " " + std::to_string(object) + " already has a command");
    }

    void number(std::string_view label, int value, int count) const { require_range(line_, label, value, 1, count); }
    void location(std::string_view label, int value) const { number(label, value, counts_.mhyd); }
    [[noreturn]] void fail(const std::string& message) const { throw Error(line_, message); }

    Counts counts_;
    Location line_;                   ///< of the command being checked
    std::set<int> subbasins_;         ///< those that a command has defined so far
    std::set<int> reservoirs_;        ///< likewise
    std::set<int> routed_;            ///< the reaches that a route command has routed so far
    Numbered<int> subbasin_of_unit_;  ///< the subbasin in which each routing unit lies, 0 until a command says
};

}  // namespace

void check_commands(const std::vector<CommandLines>& configuration, const Counts& counts) {
    CommandChecker checker(counts);
    // This loop must end before the next begins, since the second reads the tables that the first
    // fills.
    for (const CommandLines& lines : configuration) checker.check(lines.command);
    for (const CommandLines& lines : configuration) {
        if (lines.command.icode == Command::landscape_routing) checker.check_receiving_unit(lines.command);
        if (lines.command.icode == Command::transfer) checker.check_receiving_reach(lines.command);
    }
}

}  // namespace morvandel
