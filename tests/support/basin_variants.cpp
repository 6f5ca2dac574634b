/*
 * Builds variants of the river example that switch on parts of the model which the plain basin
 * leaves idle. River_by_days and river_by_steps give the starting points, extra_commands lists
 * changes that can be tried one at a time, and switch_everything_on piles all of them on one
 * basin. The helpers edit the basin they are given, mostly by label in its input files, and add
 * commands to basin.fig just above the outlet reach. New commands take location numbers from 18
 * on, one each, so that they can stand together.
 */
#include "basin_variants.h"

#include <string_view>

#include "schedules.h"

namespace morvandel::test {
namespace {

using namespace std::string_literals;

// Shared by the basin run by steps and the inflow by steps, whose file has 24 records a day.
// Another value would need another count of records there.
constexpr int step_minutes = 60;

/// Puts commands above the outlet reach, whose inflow is location 16.
ExampleBasin& add_commands(ExampleBasin& basin, const std::string& lines) {
    const std::string outlet = "route          2    17";
    // The route is put back below the new lines, so the next call finds it again and adds its
    // commands after the earlier ones.
    return basin.replace("basin.fig", outlet, lines + outlet);
}

/// Adds a command that writes `location`, and leads its water into the outlet reach.
ExampleBasin& add_inflow(ExampleBasin& basin, std::string_view code, const std::string& location,
                         const std::string& records) {
    // The location in the name keeps the files of several inflows apart, as in inflow18.pnt.
    const std::string file = "inflow" + location + ".pnt";
    basin.write(file, records);
    // The code must be two characters wide, padded as in " 6", to keep the columns. The add
    // command writes its sum back to location 16, so inflows pile up there and the route needs no
    // change.
    return add_commands(basin, "inflow        "s.append(code) + "    " + location + "     1\n          " + file +
                                   "\nadd            5    16    16    " + location + "\n");
}

/// A table of inflows in 2001: the lines of its heading, then `count` dated records with some of every load.
std::string inflows(std::size_t heading, int count, std::string (*date)(int)) {
    std::string text(heading, '\n');
    // The 17*0.01 is the repeat notation of Fortran lists: 17 values of 0.01 after the flow of
    // 50.0.
    for (int n = 0; n < count; ++n) text += date(n) + " 50.0 17*0.01\n";
    return text;
}

std::string day_of_2001(int n) {
    // Counts from 0, so n = 0 gives "1 2001" and n = 364 gives "365 2001".
    return std::to_string(n + 1) + " 2001";
}

ExampleBasin& add_transfers(ExampleBasin& basin) {
    return add_commands(basin,
                        "transfer       4     1     3     2     1  0.10        1\n             1   1  10\n"
                        "transfer       4     2     1     1     5  0.05        3\n             4   9  12\n"
                        "transfer       4     1     3     3     0  0.20        2\n            11   6  10\n");
}

ExampleBasin& add_inflow_by_steps(ExampleBasin& basin) {
    // Splits a running hour into day and hour, both from 1: n = 25 gives day 2 and hour 2. It
    // captures nothing, so it converts to the plain function pointer that inflows takes.
    const auto hour_of_2001 = [](int n) { return day_of_2001(n / 24) + ' ' + std::to_string(n % 24 + 1); };
    // The time step is set along with the file, because the records are hourly whatever step the
    // basin had.
    return add_inflow(basin.set("file.cio", "IDT", step_minutes), " 6", "18", inflows(6, 365 * 24, hour_of_2001));
}

ExampleBasin& add_monthly_source(ExampleBasin& basin) {
    // Here the twelve numbers stand for months, so "1 2001" is January.
    return add_inflow(basin, " 7", "19", inflows(6, 12, day_of_2001));
}

ExampleBasin& add_yearly_source(ExampleBasin& basin) {
    return add_inflow(basin, " 8", "20", inflows(6, 1, [](int) { return "2001"s; }));
}

ExampleBasin& add_daily_inflow(ExampleBasin& basin) {
    return add_inflow(basin, "10", "21", inflows(6, 365, day_of_2001));
}

ExampleBasin& add_other_model(ExampleBasin& basin) {
    // This kind of file has nine lines of heading where the others have six.
    return add_inflow(basin, "13", "22", inflows(9, 365, day_of_2001));
}

ExampleBasin& add_overland_flow(ExampleBasin& basin) {
    const std::string route = "route          2    10     3     9";
    // Lengthens a command that is already there by one field, so it needs no location of its own.
    return basin.replace("basin.fig", route, route + "        0.20");
}

ExampleBasin& add_aeration(ExampleBasin& basin) {
    // The result goes to location 23, which no other command added here reads.
    return add_commands(basin, "structure     12    23    10               1.5\n");
}

ExampleBasin& add_saves(ExampleBasin& basin) {
    // Both kinds of save come twice with their switches set differently, so that either form of
    // output gets written. The numbers 1 to 4 keep the four files apart.
    return add_commands(basin,
                        "save           9    10     1     1     0\n          dated.out\n"
                        "save           9    12     2     0     1\n          undated.out\n"
                        "saveconc      14    10     3     1\n          steps.out\n"
                        "saveconc      14    11     4     0\n          days.out\n");
}

ExampleBasin& add_landscape_routing(ExampleBasin& basin) {
    const std::string heading = "Routing unit\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    // Both units list the same four HRUs with shares that sum to 1, and an HRU of one unit has 0
    // in the other: 0.6 + 0.4 on the hill, 0.57 + 0.43 in the valley.
    basin.write("hill.ru", heading + "1 0.0\n2 0.0\n3 0.6\n4 0.4\n");
    basin.write("valley.ru", heading + "1 0.57\n2 0.43\n3 0.0\n4 0.0\n");
    // The routels command reads location 24, so the routeunit that writes it has to come first.
    return add_commands(basin,
                        "routeunit     17    24     1     1         7.2\n          hill.ru\n"
                        "routeunit     17    25     2     1        16.8\n          valley.ru\n"
                        "routels       18    26     2    24         0.5\n");
}

void print_everything(ExampleBasin& basin) {
    for (const char* label : {"IPRP", "IPHR", "ISTO", "ISOL", "IA_B", "IHUMUS", "ITEMP", "ISNOW", "IMGT", "IWTR"}) {
        basin.set("file.cio", label, 1);
    }
    basin.set("file.cio", "IPRINT", 1);
}

void use_elaborate_methods(ExampleBasin& basin) {
    for (const char* label : {"ICRK", "ISUBWQ", "IRTE", "IDEG", "ICN", "ICFAC", "CMORV", "ITDRN", "IWTDN"}) {
        basin.set("basin.bsn", label, 1);
    }
    basin.set("basin.bsn", "SOL_P_MODEL", 0).set("basin.bsn", "IUH", 2).set("basin.bsn", "SDNCO", 0.95);
    basin.set("basin.bsn", "TRNSRCH", 0.2).set("basin.bsn", "BF_FLG", 0.3).set("basin.bsn", "CH_ONCO_BSN", 20);
    basin.set("file.cio", "I_SUBHW", 1).set("lake.res", "IRESCO", 2);
    // Reach 1 gets equation 1 and reach 4 equation 4, so one run goes through all four.
    for (int reach = 1; reach <= 4; ++reach) basin.set("s" + std::to_string(reach) + ".rte", "CH_EQN", reach);
}

void add_land_features(ExampleBasin& basin) {
    // The brackets are a pattern: s[35].pnd means s3.pnd and s5.pnd.
    basin.set("s[35].pnd", "PND_FR", 0.3).set("s[23].pnd", "WET_FR", 0.2).set("s[13]_corn.hru", "POT_FR", 0.4);
    for (const char* cap : {"SED_CON", "ORGN_CON", "ORGP_CON", "SOLN_CON", "SOLP_CON"}) {
        basin.set("s3_corn.hru", cap, 5);
    }
    basin.set("s[12]_corn.mgt", "DDRAIN", 900).set("s[12]_corn.hru", "DEP_IMP", 2000).set("s1_soya.mgt", "FILTERW", 5);
    basin.set("s5_town.sep", "ISEP_OPT", 1).set("s5_town.sep", "BZ_AREA", 900).set("s5_town.mgt", "IURBAN", 2);
    basin.set("s5_wood.mgt", "IDPLT", 10);  // open water
    // The shares of the three bands must sum to 1, as 0.5 + 0.3 + 0.2 do.
    basin.set("s4.sub", "ELEVB", {200, 400, 900}).set("s4.sub", "ELEVB_FR", {0.5, 0.3, 0.2});
    basin.set("s4.sub", "PLAPS", 200).set("s4.sub", "TLAPS", -6);
    // The file is named by its line, 34, and not by a label.
    basin.write("s4.sno", "Snow bands\n     1.0     1.5\n").set_line("s4.sub", 34, "s4.sno");
    for (const char* use : {"WUPND", "WURCH", "WUSHAL", "WUDEEP"}) basin.set("s[23].wus", use, 0.05);
    basin.set("lake.res", "WURESN", 0.1).set("lake.res", "WURTNF", 0.5);
    basin.set("file.cio", "ATMOFILE", "air.atm");
    basin.write("air.atm", "\n\n\n\n\n               0.4       0.8       2.0       3.0\n");
    basin.append("arable.chm", "3 0.1 0.2 1.5");
}

void add_land_use_update(ExampleBasin& basin) {
    std::string update = "Less corn in subbasin 1\n";
    // One share for each of the 17 HRUs, in order. Those of a subbasin sum to 1, as the first four
    // do with 0.3 + 0.3 + 0.28 + 0.12, so a changed share needs another to balance it.
    for (const double share :
         {0.3, 0.3, 0.28, 0.12, 0.35, 0.4, 0.25, 0.45, 0.3, 0.25, 0.55, 0.3, 0.15, 0.3, 0.35, 0.2, 0.15}) {
        update += "0 " + std::to_string(share) + "\n";
    }
    // The update falls on 15 May 2001, day 135, which is within the period of river_by_steps too.
    basin.write("may.lup", update).write("lup.dat", "    1    5   15 2001 may.lup\n");
}

/// The structures of the town example, which work only by steps.
void add_urban_structures(ExampleBasin& basin) {
    const ExampleBasin town("town");
    for (const char* file : {"s1.dpd", "s2.wpd", "s1.rib", "s2.sfb"}) basin.write(file, town.read(file));
    // The river runs in 2001, long before the town's 2021, so the years of building are set to 0
    // to have the structures stand from the start.
    basin.set("s1.dpd", "DTP_IYR", 0).set("s2.wpd", "WTP_IYR", 0).set("s1.rib", "RI_IY", 0).set("s2.sfb", "SF_IY", 0);
    basin.set("s3.pnd", "DPD_FILE", "s1.dpd").set("s2.pnd", "WPD_FILE", "s2.wpd");
    basin.set("s5.pnd", "RIB_FILE", "s1.rib").set("s5.pnd", "SFB_FILE", "s2.sfb");
}

void add_operations(ExampleBasin& basin) {
    // Lines go by date, and the list ends with an undated line of code 17. Most dates lie between
    // 26 April and 25 May, inside the period of river_by_steps.
    set_operations(basin, "s3_corn.mgt",
                   {{.month = 4, .day = 26, .code = 16},
                    {.month = 4, .day = 27, .code = 1, .i1 = 11, .r4 = 1800},
                    {.month = 4, .day = 28, .code = 13, .i1 = 0},
                    {.month = 5, .day = 1, .code = 10, .i1 = 1, .i2 = 1, .r4 = 0.95, .r7 = 0.1, .i10 = 3},
                    {.month = 5, .day = 2, .code = 11, .i1 = 1, .r4 = 0.95, .r5 = 40, .r6 = 200, .r7 = 1.3, .r8 = 0.2},
                    {.month = 5, .day = 3, .code = 14, .i1 = 30, .i2 = 5, .i3 = 5, .r4 = 100},
                    {.month = 5, .day = 4, .code = 15, .i1 = 1, .i2 = 30, .i3 = 7, .r4 = 0.2},
                    {.month = 5, .day = 25, .code = 13, .i1 = 1},
                    {.month = 10, .day = 1, .code = 7},
                    {.month = 10, .day = 2, .code = 8},
                    {.code = 17}});
    std::vector<OperationLine> irrigations;
    for (int source = 1; source <= 5; ++source) {
        // Sources 1 to 5 take their turns on 5, 10, 15, 20 and 25 May, so each has a day to
        // itself.
        irrigations.push_back({.month = 5, .day = 5 * source, .code = 2, .i2 = source, .r4 = 15, .r7 = 0.1, .i10 = 1});
    }
    irrigations.push_back({.code = 17});
    set_operations(basin, "s1_past.mgt", irrigations);
    set_operations(basin, "s5_town.mgt", {{.month = 5, .day = 9, .code = 12, .r4 = 0.6}, {.code = 17}});
}

void add_practices(ExampleBasin& basin) {
    const PracticeLine practices[] = {
        {.code = 1, .r2 = 0.4, .r3 = 72, .r4 = 25},
        {.code = 2, .r2 = 900, .r3 = 24, .r4 = 48, .r5 = 2000},
        {.code = 3, .r2 = 75, .r3 = 0.6},
        {.code = 4, .i1 = 1, .r1 = 40, .r2 = 0.5, .r3 = 0.1},
        {.code = 5, .r2 = 0.2, .r3 = 74, .r5 = 0.5},
        {.code = 6, .r2 = 88},
        {.code = 7, .i1 = 1, .r4 = 10},
        {.code = 8, .i1 = 1, .r2 = 0.5, .r3 = 5.5},
        {.code = 9, .i1 = 1, .r2 = 1000},
        {.code = 10, .i1 = 1, .r1 = 30, .r2 = 30, .r3 = 10, .r5 = 30, .r6 = 10, .r7 = 20},
    };
    // Taken by value, because the table is const and the date is filled in here.
    for (PracticeLine practice : practices) {
        practice.month = 5;
        // The code doubles as the day, so the ten practices start one after another from 1 to 10
        // May.
        practice.day = practice.code;
        add_practice(basin, "s[24]_corn.ops", practice);
    }
}

}  // namespace

ExampleBasin river_by_days() {
    // The set call returns a reference to the temporary, which would be copied; the move hands its
    // contents to the caller before the temporary ends.
    return std::move(ExampleBasin().set("file.cio", "NBYR", 1));
}

ExampleBasin river_by_steps() {
    ExampleBasin basin = river_by_days();
    // Days 107 to 160 run from 17 April to 9 June, long enough for the spring operations, the land
    // use update and the forecast.
    basin.set("file.cio", "IDAF", 107).set("file.cio", "IDAL", 160);
    basin.set("file.cio", "IDT", step_minutes).set("basin.bsn", "IEVENT", 3);
    return basin;
}

const std::vector<ExtraCommand>& extra_commands() {
    // Built once, at the first call, so the reference handed out stays valid for the rest of the
    // program.
    static const std::vector<ExtraCommand> commands = {
        {"Transfer", add_transfers},
        {"InflowBySteps", add_inflow_by_steps},
        {"MonthlySource", add_monthly_source},
        {"YearlySource", add_yearly_source},
        {"DailyInflow", add_daily_inflow},
        {"OtherModel", add_other_model},
        {"OverlandFlow", add_overland_flow},
        {"Aeration", add_aeration},
        {"Save", add_saves},
        {"LandscapeRouting", add_landscape_routing},
    };
    return commands;
}

ExampleBasin& add_forecast(ExampleBasin& basin) {
    // Day 140 is 20 May, inside the periods of both starting basins.
    basin.set("file.cio", "FCSTYR", 2001).set("file.cio", "FCSTDAY", 140).set("file.cio", "FCSTCYCLES", 2);
    basin.set("file.cio", "FCSTFILE", "region.cst").write("region.cst", "Forecast\n     1\nThe region\n     1\n");
    const std::vector<std::string> statistics = split_lines(basin.read("climate.wgn"));
    for (std::size_t line = 4; line < 14; ++line) basin.append("region.cst", statistics[line]);
    return basin;
}

// Starts from either basin. The forecast is left out, so a caller who wants it adds it separately.
ExampleBasin& switch_everything_on(ExampleBasin& basin) {
    print_everything(basin);
    use_elaborate_methods(basin);
    add_land_features(basin);
    add_land_use_update(basin);
    add_urban_structures(basin);
    add_operations(basin);
    add_practices(basin);
    // Runs in the order of the list. The inflow by steps also sets IDT, even on a basin that runs
    // by days.
    for (const ExtraCommand& command : extra_commands()) command.add_to(basin);
    return basin;
}

}  // namespace morvandel::test
