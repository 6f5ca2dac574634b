/*
 * Sends water and loads down a small river of five reaches and a reservoir, mostly for ten days
 * with one storm, and checks where they end up. Helpers write commands into the river's
 * configuration as text; each command leaves its result at a numbered location that later ones
 * read, so the order of the lines matters. Some tests read the printed tables. Others drive the
 * day loop by hand and book supply, losses and delivery after each day's routing, then balance
 * them against the change of the stores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "control/command_walk.h"
#include "control/time_loop.h"
#include "formulas/physics.h"
#include "runs/land_days.h"
#include "support/example_basin.h"
#include "support/measured_weather.h"
#include "support/schedules.h"

namespace morvandel::test {
namespace {

constexpr int outlet = 5;
// Where the routing of the last reach leaves its result. That command reads location 16, which the
// tests alter to change what the reach receives.
constexpr int outlet_location = 17;
// 31 May 2001, so the run has one day in May and nine in June. The monthly records below depend on
// this.
constexpr int first_day = 151;
constexpr int days = 10;

/// Ten days of the river example, printed daily. On the third, 100 mm fall in the four hours after noon.
ExampleBasin stormy_river(int step_minutes = 0) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 1).set("file.cio", "IDAF", first_day).set("file.cio", "IDAL", first_day + days - 1);
    basin.set("file.cio", "IPRINT", 1);
    if (step_minutes == 0) return measure_rain(basin, [](Reading at) { return at.day == first_day + 2 ? 100 : 0; });
    basin.set("basin.bsn", "IEVENT", 3);
    return measure_rain_by_steps(basin, step_minutes, [step_minutes](Reading at) {
        // Steps count from 1. With 30 minutes, steps 25 to 32 fall in hours 12 to 15 and get 30 /
        // 2.4 = 12.5 mm each, together 100 mm. The 2.4 is 240 minutes over 100 mm.
        const int hour = (at.step - 1) * step_minutes / 60;
        return at.day == first_day + 2 && hour >= 12 && hour < 16 ? step_minutes / 2.4 : 0;
    });
}

/// A line of the configuration file, and its second line if it has one.
std::string line(Command::Code code, std::array<int, 4> numbers, std::string_view second = "", double real = 0,
                 int rule = 0) {
    std::ostringstream text;
    // Sixteen characters cover the command's name, left blank here, and its code. Numbers that a
    // caller leaves out of the array are zero and are written as 0.
    text << std::setw(16) << static_cast<int>(code);
    for (const int number : numbers) text << std::setw(6) << number;
    // Only two decimals are written, so a finer value than a hundredth would be lost.
    text << std::fixed << std::setprecision(2) << std::setw(6) << real << std::setw(9) << rule << '\n';
    // Ten blanks come first, as before the file names of the river's own commands.
    if (!second.empty()) text << std::string(10, ' ') << second << '\n';
    return text.str();
}

/// Puts commands before the one that routes the last reach from location 16.
ExampleBasin& before_outlet(ExampleBasin& basin, const std::string& commands) {
    const std::string last_route = "route          2    17";
    // The marker is put back behind the new commands, so another call can insert more, which then
    // follow the earlier ones. `commands` must end with a line break, as the result of `line`
    // does.
    return basin.replace("basin.fig", last_route, commands + last_route);
}

/// A heading, and `count` records for each day of the run: its date, then `rest`.
std::string dated_records(int heading_lines, int count, const std::string& rest) {
    std::string text(static_cast<std::size_t>(heading_lines), '\n');
    // Integer division keeps `count` records on one day: with 12 a day, records 0 to 11 are of day
    // 151 and record 12 is of day 152.
    for (int n = 0; n < days * count; ++n) text += std::to_string(first_day + n / count) + " 2001 " + rest + '\n';
    return text;
}

double at_outlet(const RunResult& run, std::string_view column) {
    // For a flow printed daily this is a sum of daily means, so 1 m3/s through the ten days gives
    // 10.
    return run.reaches().of(outlet).total(column);
}

/// The water, m3, of a whole run.
struct WaterAccount {
    double supplied = 0;  ///< by the land, the sewage works and the rain on the reservoir
    double lost = 0;      ///< to the air, and through the bottom of the reservoir
    double gained = 0;    ///< by the stores
    double delivered = 0;
    // The same water added up from the steps within the days, as a second way to one figure.
    double delivered_in_steps = 0;
    double peak = 0;  ///< at the outlet, m3/s
};

double stored(const Parm& parm) {
    float water = parm.reservoirs(1).res_vol;
    // `bankst` and `transferred` count as held too; water moved into them would otherwise look
    // lost.
    for (const Reach& reach : parm.reaches) water += reach.rchstor + reach.bankst + reach.transferred;
    return static_cast<double>(water);
}

void add_day(WaterAccount& account, const Parm& parm, const Slots<ReservoirSum>& lake) {
    float supplied = lake[ReservoirSum::precipitation];
    // Locations 1 to 5 hold what the subbasins yield and 13 what the sewage works send. They are
    // read after the day's commands, so no command may write over them.
    for (const int source : {1, 2, 3, 4, 5, 13}) supplied += parm.hydrographs(source).varoute[Load::water];
    float lost = lake[ReservoirSum::evaporation] + lake[ReservoirSum::seepage];
    // A reach records its evaporation as a rate in m3/s, unlike the reservoir's sums, and the
    // seconds of a day turn it into m3.
    for (const Reach& reach : parm.reaches) lost += reach.rchdy[ReachSum::evaporation] * 86400;
    account.supplied += static_cast<double>(supplied);
    account.lost += static_cast<double>(lost);

    const Hydrograph& leaving = parm.hydrographs(outlet_location);
    account.delivered += static_cast<double>(leaving.varoute[Load::water]);
    for (const Loads& step : leaving.hhvaroute) {
        account.delivered_in_steps += static_cast<double>(step[Load::water]);
        // A step holds m3 and `idt` is in minutes: 900 m3 in 15 minutes are 1 m3/s.
        account.peak = std::max(account.peak, static_cast<double>(step[Load::water]) / (60 * parm.options.idt));
    }
}

WaterAccount account_of(const ExampleBasin& basin) {
    // Declared before the run, so that it is destroyed after it.
    const CurrentFolder folder(basin.path());
    Run run;
    start_up(run);
    for (Reach& reach : run.parm.reaches) reach.ch_revap = 0;  // nothing keeps a record of it
    // Starting at minus the water held now, the account only needs the water held at the end: 500
    // m3 and later 620 m3 make a gain of 120 m3.
    WaterAccount account{.gained = -stored(run.parm)};
    begin_year(run, 1);
    // These days do not come from the basin's files, so the basin has to be made by
    // `stormy_river`, which sets the same period.
    for (int day = first_day; day < first_day + days; ++day) {
        begin_day(run, day);
        // These sums run on from day to day. Cleared here, they hold one day when they are booked;
        // otherwise the first day would be counted ten times.
        run.parm.reservoirs(1).resoutm = {};
        command(run);
        // Booked before the day is closed, while the locations and reaches still hold what the
        // commands left.
        add_day(account, run.parm, run.parm.reservoirs(1).resoutm);
        end_day(run);
    }
    account.gained += stored(run.parm);
    return account;
}

TEST(Storm, ReachesTheOutletWithAllItsWaterAccountedFor) {
    for (const int irte : {0, 1}) {
        for (const int minutes : {0, 15, 60, 120}) {
            SCOPED_TRACE(testing::Message() << "IRTE " << irte << ", IDT " << minutes);
            const WaterAccount water = account_of(stormy_river(minutes).set("basin.bsn", "IRTE", irte));
            // 1 mm on the basin's 90 km2 is 90000 m3, so the limit is 450000 m3.
            EXPECT_GT(water.supplied, 5 * 90000) << "more than 5 mm";
            // What was supplied must have left or be in store. The stores and daily flows are in
            // single precision, which leaves a small remainder; 0.02 % is allowed for it.
            EXPECT_NEAR(water.delivered + water.lost + water.gained, water.supplied, 2e-4 * water.supplied);
            EXPECT_GT(water.delivered, 0.8 * water.supplied);
            if (minutes == 0) continue;
            EXPECT_NEAR(water.delivered_in_steps, water.delivered, 1e-4 * water.delivered);
            // At the peak rate the water of the whole run would pass in less than a day. For
            // 864000 m3 that means more than 10 m3/s, where the mean of the ten days is 1 m3/s.
            EXPECT_GT(water.peak, water.delivered / 86400) << "the flood passes within a day";
        }
    }
}

TEST(RoutingMethods, AllBringWaterAndLoadsToTheOutlet) {
    const struct {
        int minutes, irte, sediment, iwq;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 1},  {0, 0, 2, 2},  {0, 1, 3, 2},
                 {0, 0, 4, 1}, {60, 0, 0, 0}, {30, 1, 1, 1}, {120, 0, 2, 2}};
    for (const auto& [minutes, irte, sediment, iwq] : cases) {
        SCOPED_TRACE(testing::Message() << "IDT " << minutes << ", sediment method " << sediment);
        ExampleBasin basin = stormy_river(minutes);
        basin.set("basin.bsn", "IRTE", irte).set("basin.bsn", "IWQ", iwq).set("file.cio", "I_SUBHW", 1);
        // A daily run takes the sediment method from the reach files, a run by steps from the
        // basin file.
        minutes == 0 ? basin.set("*.rte", "CH_EQN", sediment) : basin.set("basin.bsn", "SED_CH", sediment);
        const RunResult run = basin.set("basin.bsn", "IDEG", 1).run();
        for (const std::string load : {"FLOW", "SED", "ORGN", "ORGP", "NO3", "MINP", "DISOX"}) {
            // Both totals cover the whole run. If a load never arrives, 0 / 0 is NaN and both
            // comparisons fail.
            const double ratio = at_outlet(run, load + "_OUT") / at_outlet(run, load + "_IN");
            // Sediment can settle in the channel or be worn from it, so its range is much wider
            // than that of the other loads.
            EXPECT_GT(ratio, load == "SED" ? 0.01 : 0.7) << load;
            EXPECT_LT(ratio, load == "SED" ? 10 : 2) << load;
        }
    }
}

TEST(InflowCommands, EachAddTheirWaterToTheReach) {
    // Over the ten days each file brings 864000 m3, a mean of 1 m3/s. Twelve steps of 7200 make
    // 86400 a day; one day of May at 691200 and nine of June at 19200 make 864000, which a wrong
    // month would miss. The year 2000 carries 1, so that using its record instead of that of 2001
    // would show. `17*0` stands for seventeen zeros.
    const struct {
        Command::Code code;
        std::string file;
    } sources[] = {
        {Command::step_records, dated_records(6, 12, "0 7200 17*0")},
        {Command::daily_records, dated_records(6, 1, "86400 17*0")},
        {Command::odal_records, dated_records(9, 1, "86400 5*0")},
        {Command::monthly_records, std::string(6, '\n') + "5 2001 691200 17*0\n6 2001 19200 17*0\n"},  // 1 and 9 days
        {Command::annual_records, std::string(6, '\n') + "2000 1 17*0\n2001 86400 17*0\n"},
        {Command::constant_loads, std::string(6, '\n') + "86400 17*0\n"},
    };
    for (const int minutes : {0, 120}) {
        // IDT is 120 in the daily run too, because the file of steps has twelve records a day.
        const ExampleBasin river = stormy_river(minutes).set("file.cio", "IDT", 120);
        const double without = at_outlet(river.run(), "FLOW_IN");
        for (const auto& [code, file] : sources) {
            // A new copy for each kind of record, so that the inflows do not pile up.
            ExampleBasin basin = ExampleBasin(river).write("extra.dat", file);
            // The record goes to location 18, and the addition writes the sum of 16 and 18 back to
            // 16, from where the last reach takes its water.
            before_outlet(basin, line(code, {18, 2}, "extra.dat") + line(Command::add, {16, 16, 18}));
            EXPECT_NEAR(at_outlet(basin.run(), "FLOW_IN") - without, days, 0.02)
                << "code " << code << " by " << minutes;
        }
    }
}

TEST(SaveCommand, LetsABasinBeRunInTwoParts) {
    for (const int minutes : {0, 30}) {
        ExampleBasin whole = stormy_river(minutes).set("file.cio", "IPHR", 1);
        // Copied before the save command goes in, since `before_outlet` changes the basin it is
        // given.
        ExampleBasin lower = whole;
        const RunResult upper = before_outlet(whole, line(Command::save, {16, 1, 1}, "upper.out")).run();
        // With steps of 30 minutes a day has 48 rows, so 480 in all.
        const std::size_t rows = days * (minutes == 0 ? 1 : 48);
        EXPECT_EQ(upper.lines("upper.out").size(), 6 + rows);
        const auto is_step = [](const std::string& row) { return row.starts_with("  2001"); };
        EXPECT_EQ(std::ranges::count_if(upper.lines("hourq.out"), is_step), minutes == 0 ? 0 : 15 * 48 * days)
            << "five subbasins, five reaches and five additions";

        std::string commands;
        // The subbasins still run, but nothing adds locations 1 to 5 to the river: their water is
        // already in the saved record at location 6 and would arrive twice.
        for (int n = 1; n <= 5; ++n) commands += line(Command::subbasin, {n, n}, "s" + std::to_string(n) + ".sub");
        // The reading command has to match the rows that the save wrote, one for a day or one for
        // a step.
        commands += line(minutes == 0 ? Command::daily_records : Command::step_records, {6, 1}, "upper.out");
        commands += line(Command::route, {7, outlet, 6}, "s5.rte       s5.swq");
        const RunResult part = lower.write("basin.fig", commands).write("upper.out", upper.text("upper.out")).run();
        for (const std::string_view load : {"FLOW_OUT", "SED_OUT", "ORGN_OUT", "NO3_OUT", "MINP_OUT", "CMETAL#1"}) {
            EXPECT_NEAR(at_outlet(part, load), at_outlet(upper, load), 1e-3 * at_outlet(upper, load)) << load;
        }
    }
}

TEST(OtherCommands, AerateTransferAndReportConcentrations) {
    const ExampleBasin river = stormy_river().set("*.swq", "RK2", 0.001);
    const RunResult plain = river.run();

    ExampleBasin basin = river;
    // The structure reads location 16 and writes back to it, so the last reach and the saves below
    // get the aerated water.
    before_outlet(basin, line(Command::structure, {16, 16}, "", 900));
    // The four numbers name the giver and the receiver by kind and number, 1 for a reach and 2 for
    // a reservoir: here from reach 3 to reservoir 1. Under rule 1 the 0.50 is a share of the
    // water. The line follows the routing of reach 3, whose outflow is then halved.
    basin.replace("basin.fig", "add            5    14",
                  line(Command::transfer, {1, 3, 2, 1}, "   1  12  10", 0.5, 1) + "add            5    14");
    // These come after the outlet's routing, which writes to 17, so location 16 still holds the
    // water from above it. The save numbered 11 must leave no file.
    basin.replace(
        "basin.fig", "finish",
        line(Command::save_concentrations, {16, 1}, "weir.out") + line(Command::save, {16, 11}, "none.out") + "finish");
    const RunResult run = basin.run();

    EXPECT_NEAR(run.reaches().of(3).total("FLOW_OUT"), 0.5 * plain.reaches().of(3).total("FLOW_OUT"), 0.05);
    EXPECT_GT(run.reservoirs().total("FLOW_OUT"), 1.5 * plain.reservoirs().total("FLOW_OUT"));
    EXPECT_FALSE(run.exists("none.out"));

    const auto rows = run.lines("weir.out");
    ASSERT_EQ(rows.size(), 6u + days);
    // Columns of 11 characters follow the first 17 and count from 0, so field 9 begins at
    // character 116.
    const auto field = [&](std::size_t n) { return std::stod(rows.back().substr(17 + 11 * n, 11)); };
    EXPECT_NEAR(field(0), run.reaches().of(outlet).column("FLOW_IN").back(), 0.01 * field(0));
    // Field 9 is the oxygen and field 18 the temperature: below the structure the water holds as
    // much oxygen as it can at that temperature.
    EXPECT_NEAR(field(9), static_cast<double>(oxygen_saturation(static_cast<float>(field(18)))), 0.1);
}

TEST(OtherCommands, TransferWaterThatTheReceivingReachRoutesOnByEveryMethod) {
    constexpr double moved = 0.1;  // m3/s, from the lake into reach 3
    // Under rule 3 the number is a rate in m3/s, not a share.
    const std::string into_reach = line(Command::transfer, {2, 1, 1, 3}, "   1  12   0", moved, 3);
    for (const int irte : {0, 1}) {
        for (const int minutes : {0, 60}) {
            SCOPED_TRACE(testing::Message() << "IRTE " << irte << ", IDT " << minutes);
            ExampleBasin basin = stormy_river(minutes).set("basin.bsn", "IRTE", irte);
            const ResultTable plain = basin.run().reaches().of(3);
            basin.replace("basin.fig", "route          2    10", into_reach + "route          2    10");
            const ResultTable reach = basin.run().reaches().of(3);

            // 0.1 m3/s for ten days adds 1.0 to the sum of daily means, and at least 0.9 of it
            // must leave the reach again within the run.
            EXPECT_NEAR(reach.total("FLOW_IN") - plain.total("FLOW_IN"), moved * days, 0.01);
            EXPECT_GT(reach.total("FLOW_OUT") - plain.total("FLOW_OUT"), 0.9 * moved * days);
            const WaterAccount water = account_of(basin);
            // A transfer moves water from one store to another, so the account must close without
            // an entry for it.
            EXPECT_NEAR(water.delivered + water.lost + water.gained, water.supplied, 2e-4 * water.supplied);
        }
    }
}

/// A reach routed after the transfer has no outflow yet that day: the transfer takes what its channel holds, and not
/// again the outflow of the day before, which has gone on down the river.
TEST(OtherCommands, TransferFromAReachBeforeItIsRoutedTakesOnlyWhatItsChannelHolds) {
    const std::string all_of_reach_3 = line(Command::transfer, {1, 3, 1, 5}, "   1  12  10", 1, 1);
    for (const int minutes : {0, 60}) {
        SCOPED_TRACE(testing::Message() << "IDT " << minutes);
        ExampleBasin basin = stormy_river(minutes);
        basin.replace("basin.fig", "route          2    10", all_of_reach_3 + "route          2    10");
        const WaterAccount water = account_of(basin);
        // Yesterday's outflow taken once more would be water that was never supplied, and the left
        // side would come out too large.
        EXPECT_NEAR(water.delivered + water.lost + water.gained, water.supplied, 2e-4 * water.supplied);
    }
}

TEST(RoutingUnits, GiveTheRunoffOfOneHruToTheSoilOfAnother) {
    // Ten lines of heading, followed by one line for each HRU with its share. The upper unit is
    // HRU 1 alone and the lower HRU 4 alone.
    const std::string heading = "Unit\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    ExampleBasin basin = stormy_river();
    basin.write("upper.ru", heading + "1 1\n2 0\n3 0\n4 0\n").write("lower.ru", heading + "1 0\n2 0\n3 0\n4 1\n");
    const RunResult plain = basin.run();
    before_outlet(basin, line(Command::routing_unit, {18, 1, 1}, "upper.ru", 5) +
                             line(Command::routing_unit, {19, 2, 1}, "lower.ru", 5) +
                             line(Command::landscape_routing, {19, 2, 18}, "", 20) + line(Command::add, {16, 16, 18}));
    const RunResult run = basin.run();

    // 1 mm on the unit's 5 km2 is 5000 m3, so 10 mm are 50000 m3, or 0.58 m3/s for a day. The
    // margin of a fifth leaves room for what soaks into the lower unit.
    const double yield = run.hrus().of(1).total("WYLD") * 5000 / 86400;
    EXPECT_NEAR(at_outlet(run, "FLOW_IN") - at_outlet(plain, "FLOW_IN"), yield, 0.2 * yield);
    EXPECT_GT(run.hrus().of(4).total("SW_END"), plain.hrus().of(4).total("SW_END") + 1);
    // Equal to the last digit: passing its runoff on must not alter the HRU that gives it.
    EXPECT_EQ(run.hrus().of(1).column("SW_END"), plain.hrus().of(1).column("SW_END"));
}

/// Water from a reach or a reservoir is asked for in the HRU's day and given when the source is routed, so it comes
/// only where the subbasin's command is the earlier. Where the source comes first, an irrigation that fell due the day
/// before is not given a day late.
TEST(Irrigation, FromAReachOrReservoirComesOnlyWhereTheSubbasinIsRoutedFirst) {
    struct Case {
        std::string source;
        IrrigationSource code;
        std::string schedule;  ///< of the last HRU of the irrigated subbasin
        int hru;
        std::string moved;      ///< lines of the river's configuration that are moved
        std::string to_before;  ///< the line that they are put before
    };
    const std::vector<Case> cases = {
        {"reach 1 before subbasin 2", IrrigationSource::reach, "s2_past.mgt", 7,
         "route          2     6     1     1\n          s1.rte       s1.swq\n", "subbasin       1     2     2"},
        {"subbasin 5 after the reservoir", IrrigationSource::reservoir, "s5_wood.mgt", 17,
         "subbasin       1     5     5                        105\n          s5.sub\n", "reccnst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ExampleBasin basin;
        basin.set("file.cio", "NBYR", 1);
        std::vector<OperationLine> irrigations;
        for (const int month : {6, 7, 8}) {
            irrigations.push_back({.month = month,
                                   .day = 1,
                                   .code = Operation::irrigate,
                                   .i2 = static_cast<int>(c.code),
                                   .r4 = 20,
                                   .i10 = 1});
        }
        irrigations.push_back({.code = Operation::end_of_year});
        set_operations(basin, c.schedule, irrigations);
        const RunResult subbasin_first = basin.run();
        // The lines are cut before they are put in again. The other way round they would stand
        // twice, and the cut would reach the new copy.
        basin.replace("basin.fig", c.moved, "").replace("basin.fig", c.to_before, c.moved + c.to_before);
        const RunResult source_first = basin.run();

        EXPECT_GT(subbasin_first.hrus().of(c.hru).total("IRR"), 1);
        EXPECT_EQ(source_first.hrus().of(c.hru).total("IRR"), 0);
    }
}

TEST(Reservoirs, ReleaseWhatTheirFilesMeasured) {
    std::string daily = "Title\n";
    for (int day = 0; day < days; ++day) daily += "    0.25\n";
    ExampleBasin basin = stormy_river();
    // One day of May at 1.6 and nine of June at 0.1 make 2.5, as do ten days at 0.25 in the daily
    // record. The other months are 0, so that a wrong month would show.
    basin.write("lake.mon", "Title\n0 0 0 0 1.6 0.1 0 0 0 0 0 0\n").set("lake.res", "RESMONO", "lake.mon");
    basin.write("lake.day", daily).set("lake.res", "RESDAYO", "lake.day");
    for (const int iresco : {1, 3}) {
        EXPECT_NEAR(basin.set("lake.res", "IRESCO", iresco).run().reservoirs().total("FLOW_OUT"), 2.5, 1e-3);
    }
}

/// Three years of the river example, its lake fed by nothing but 0.2 m3/s at 1 mg/L and, in the second run, the water
/// of half of reach 3, which a transfer brings without sediment.
TEST(Reservoirs, SendOutNoSedimentThatTheyNeitherReceivedNorHeld) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 3).set("file.cio", "IPRINT", 1);
    // 17280 m3 a day are 0.2 m3/s, and 0.01728 t in them make 1 g/m3, which is 1 mg/L.
    basin.write("source.pnt", std::string(6, '\n') + "17280 0.01728 16*0\n");
    // The lake now takes its inflow from location 18 in place of 11, which cuts it off from the
    // river.
    basin.replace("basin.fig", "routres        3    12     1    11",
                  line(Command::constant_loads, {18, 2}, "source.pnt") + "routres        3    12     1    18");
    const std::string transfer = line(Command::transfer, {1, 3, 2, 1}, "   1  12  10", 0.5, 1);
    // The transfer stays in the basin once it is added, so the run without it has to come first.
    for (const bool transferring : {false, true}) {
        SCOPED_TRACE(transferring ? "with the transfer" : "without");
        if (transferring) basin.replace("basin.fig", "add            5    14", transfer + "add            5    14");
        const RunResult run = basin.run();
        const ResultTable lake = run.reservoirs();
        // 1.2 million m3 at 20 mg/L hold 24 t.
        const double held_at_start = 1.2e6 * 20e-6;  // RES_VOL and RES_SED
        const double held_at_end = lake.column("VOLUME").back() * lake.column("SED_CONC").back() * 1e-6;
        // Sediment may settle, so what left and what is still in the water can be less than what
        // came in and was there, but not more.
        EXPECT_LE(lake.total("SED_OUT") + held_at_end, lake.total("SED_IN") + held_at_start);

        const auto report = run.lines("output.std");
        const auto loss = std::ranges::find(report, "              YIELD LOSS FROM RESERVOIRS");
        ASSERT_LT(loss + 2, report.end());
        EXPECT_GE(std::stod(loss[2].substr(loss[2].find('=') + 1)), 0) << "settled sediment";
    }
}

/// The lake of the river example lets out 0.1 m3/s by its record, or at most that through its outlet, less than half
/// of what it receives.
TEST(Reservoirs, SpillWhatTheirRecordsOrOutletsWouldKeep) {
    std::string daily = "Title\n";
    // 366 values a year last for three years whether or not one of them is a leap year.
    for (int day = 0; day < 3 * 366; ++day) daily += "    0.10\n";
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 3).set("file.cio", "IPRINT", 1);
    basin.write("lake.mon", "Title\n12*0.1\n12*0.1\n12*0.1\n").set("lake.res", "RESMONO", "lake.mon");
    basin.write("lake.day", daily).set("lake.res", "RESDAYO", "lake.day");
    for (const int iresco : {1, 3}) {
        // The volume has to stay under its limit although the record lets out only 0.1 m3/s, so
        // the surplus must leave too and lift the outflow above 1 m3/s.
        const ResultTable lake = basin.set("lake.res", "IRESCO", iresco).run().reservoirs();
        EXPECT_LE(lake.max("VOLUME"), 1.9e6) << "RES_EVOL";
        EXPECT_GT(lake.max("FLOW_OUT"), 1) << "floods pass";
    }

    // Here OFLOWMX holds the outflow down, and the limit on the volume must prevail over it as
    // well.
    const ResultTable lake = basin.set("lake.res", "IRESCO", 0).set("lake.res", "OFLOWMX", 0.1).run().reservoirs();
    EXPECT_LE(lake.max("VOLUME"), 1.9e6) << "nor does the largest outflow";
    EXPECT_GT(lake.max("FLOW_OUT"), 1);
}

}  // namespace
}  // namespace morvandel::test
