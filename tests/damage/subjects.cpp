/*
 * Builds the basins that are to be damaged, each made afresh for a period of days. A maker takes
 * the period, lays its changes over the basin of a simpler maker and returns the result: farms
 * grows out of river, six more out of farms, and two out of town. Later edits win over earlier
 * ones, so a maker may change a switch that its base has set. Weather and daily records must fit
 * the period, so they are trimmed or written once it is known. The list at the end pairs makers
 * with a brief and a lengthy period.
 */
#include "subjects.h"

#include <string>

#include "support/basin_variants.h"
#include "support/measured_weather.h"

namespace morvandel::test {
namespace {

constexpr Period whole_year{1, 365};
// Four whole weeks, 1 to 28 May of a common year: 31 + 28 + 31 + 30 = 120 days come before.
constexpr Period may{121, 148};

// The dated rows run from 1 to 27 May and so fall within `may`; a run of days 121 to 127 gets no
// further than those of 7 May. Two rows carry no date. The text begins right after the bracket,
// since a line break there would add an empty row, and the columns are fixed, so blanks count.
constexpr std::string_view every_operation = R"(  5  1           6    2
  5  2           3    5              3000.0
  5  2           1    1      1        800.0                     0.5    9.0
  5  3          10    1   3            0.95    0.9        20.0  0.1                        1
  5  3          11    1                0.95   40.0       200.0  1.3    0.2
  5  4           4    1                 1.2
  5  5           2        1            30.0    0.0         0.8  0.1                        1
  5  6          13    0
  5  7          14    6   2  2         10.0
  5  8          15    2   6  2          0.3
  5  9          12                      0.7
  5 10           2        2            20.0                                                1
  5 12           9    4   5             5.0    2.0         4.0
  5 14          13    1
           0.12  7
  5 22           5
  5 23           1    2               900.0
  5 25          16
  5 27           8
                17
)";

// Ten rows, numbered 1 to 10 after the year and dated 2 to 6 May, so that even the shortest run of
// the farms reaches them all.
constexpr std::string_view every_practice = R"(  5  2     2001  1                          0.5   70.0        40.0
  5  2     2001  2                        900.0   24.0        48.0   1500.0
  5  3     2001  3                         72.0    0.6
  5  3     2001  4    1       40.0          0.5    0.1
  5  4     2001  5                         0.15   74.0         0.2      0.5
  5  4     2001  6                         88.0
  5  5     2001  7    1        0.3        0.005    0.5         8.0      1.0   0.02
  5  5     2001  8    1                     0.4    4.0
  5  6     2001  9    1                   500.0
  5  6     2001 10    1       20.0         20.0   10.0                 20.0   10.0  30.0
)";

// The second number of a command is the one its result goes by, and later commands call on it: 6
// adds 4 and 2, 7 adds 6 and 5, and the last route takes 7 and yields 8. Commands added later
// count on from there.
constexpr std::string_view two_subbasins = R"(subbasin       1     1     1                        101
          s1.sub
subbasin       1     2     2                        102
          s5.sub
route          2     3     1     1         0.1
          s1.rte       s1.swq
routres        3     4     1     3
          lake.res     lake.lwq
reccnst       11     5     1
          works.pnt
add            5     6     4     2
add            5     7     6     5
route          2     8     2     7
          s5.rte       s5.swq
finish         0
)";

// New results start at 9, because the farms already use 1 to 8. The text brings its own finish
// row, as it takes the place of the old one. The record files and routing units named here are
// written by engineered().
constexpr std::string_view other_daily_commands = R"(recmon         7     9     1
          monthly.mon
recyear        8    10     1
          yearly.yr
recday        10    11     1
          daily.day
odal          13    12     1
          field.odl
add            5    13     9    10
add            5    14    11    12
structure     12    15     8               1.5
transfer       4     1     1     2     1   0.2        1
             4   9   3
transfer       4     2     1     1     2  0.05        3
             1   1   4
routeunit     17    16     1     1        14.0
          slope.ru
routeunit     17    17     2     1        10.0
          valley.ru
routels       18    18     2    16         1.0
save           9     8     1     0     0
          outlet.sav
saveconc      14     8     1     0
          outlet.out
finish         0
)";

// Joins hourly records, as 9, to the outflow 8 of the farms and saves the sum, 10. These numbers
// overlap those of the other daily commands, so a basin can take one of the two lists but not
// both.
constexpr std::string_view step_commands = R"(rechour        6     9     1
          hourly.hr
add            5    10     8     9
save           9    10     1     1     0
          outlet.sav
finish         0
)";

// Hands the basin back, so that the call can stand as an argument of another, as in town().
ExampleBasin& simulate(ExampleBasin& basin, Period period) {
    return basin.set("file.cio", "NBYR", 1).set("file.cio", "IDAF", period.first).set("file.cio", "IDAL", period.last);
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int n = 0; n < times; ++n) result += text;
    return result;
}

// The finish row closes the list, so new commands must go in its place rather than after it, and
// must end with a finish row themselves.
void add_commands(ExampleBasin& basin, std::string_view commands) {
    basin.replace("basin.fig", "finish         0\n", commands);
}

/// Drops the weather that the run does not read, where damage would be wasted.
void trim_weather(ExampleBasin& basin, std::string_view file, Period period) {
    std::string kept;
    for (const std::string& line : split_lines(basin.read(file))) {
        // A dated row opens with four digits of the year and three of the day: 2001121 gives 121.
        // A line that does not start with "20", such as a heading, is given the first day and is
        // thereby kept.
        const int day = line.starts_with("20") ? std::stoi(line.substr(4, 3)) : period.first;
        // The day before the first is kept as well: for `may`, days 120 to 148 remain.
        if (day >= period.first - 1 && day <= period.last) kept += line + '\n';
    }
    basin.write(file, kept);
}

ExampleBasin river(Period period) {
    ExampleBasin basin;
    simulate(basin, period);
    return basin;
}

/// Four HRUs of the river in two subbasins, with every operation, practice and kind of impoundment, in a wet May.
ExampleBasin farms(Period period) {
    ExampleBasin basin = river(period);
    // The new command list names subbasin files of 1 and 5 alone, which is why those of 2, 3 and 4
    // can go below.
    basin.write("basin.fig", two_subbasins).set("*.sub", "HRUTOT", 2).set("*.sub", "RFINC", 150);
    basin.set_line("s1.sub", 63, "s1_wood.hru  s1_wood.mgt  hillloam.sol grass.chm    s1.gw").keep_lines("*.sub", 63);
    // Files that no subbasin names any longer go before the patterns below are applied, which then
    // touch the four remaining HRUs alone. Damage to an unread file would also be wasted.
    for (const auto unused : {"s[234]*", "*_soya.*", "*_past.*", "*_hay.*", "s5_wood.*"}) basin.remove(unused);
    // Two HRUs of 0.5 fill each subbasin.
    basin.set("*.hru", "HRU_FR", 0.5).set("*_corn.hru", "POT_FR", 0.3).set("*_corn.hru", "DEP_IMP", 1600);
    basin.set("s1_corn.mgt", "DDRAIN", 900).set("s1_corn.mgt", "FILTERW", 4).set("s5_town.sep", "ISEP_OPT", 1);
    basin.set("*.pnd", "PND_FR", 0.2).set("*.pnd", "WET_FR", 0.2).set("lake.res", "RES_SUB", 1);
    for (const auto source : {"WUPND", "WURCH", "WUSHAL", "WUDEEP"}) basin.set("*.wus", source, 0.01);
    basin.keep_lines("s[15]_[ct]o*.mgt", 30).append("s[15]_[ct]o*.mgt", every_operation);
    basin.append("*.ops", every_practice).append("*.chm", "1 0.1 0.5 1.2");
    return basin;
}

ExampleBasin farms_printed_daily(Period period) {
    ExampleBasin basin = farms(period);
    for (const auto print :
         {"IPRINT", "ILOG", "IPRP", "ISTO", "ISOL", "I_SUBHW", "IA_B", "IHUMUS", "ITEMP", "ISNOW", "IMGT", "IWTR"}) {
        basin.set("file.cio", print, 1);
    }
    // The slash ends a list before all its places are filled, as in Fortran's list-directed input.
    for (const int selection : {65, 67, 69, 71}) basin.set_line("file.cio", selection, "   1   2   4 /");
    // The makers share out the choices: CH_EQN is 1 and 2 here, 3 and 4 in uplands(), and IRESCO
    // is 2 here, 4 there, 1 in gauged() and 3 wherever measure_outflow() is called.
    basin.set("lake.res", "IRESCO", 2).set("s1.rte", "CH_EQN", 1).set("s5.rte", "CH_EQN", 2);
    // ISEP_OPT replaces the 1 that farms() has set.
    basin.set("basin.bsn", "ISUBWQ", 1).set("s5_town.mgt", "IURBAN", 1).set("s5_town.sep", "ISEP_OPT", 2);
    return basin;
}

/// Snow on elevation bands, deposition, a land-use update, and the second choice of most methods.
ExampleBasin uplands(Period period) {
    ExampleBasin basin = farms(period);
    // Three bands, whose shares must add up to the whole: 0.5 + 0.3 + 0.2 = 1. The rows of
    // bands.sno have three columns to match.
    basin.set("*.sub", "ELEVB", {300, 1200, 3000}).set("*.sub", "ELEVB_FR", {0.5, 0.3, 0.2});
    basin.set("*.sub", "SNOEB", {10, 50, 300}).set("*.sub", "PLAPS", 100).set("*.sub", "TLAPS", -6);
    basin.set_line("*.sub", 34, "bands.sno").write("bands.sno", "Snow\n" + repeated("     0.8     0.9     1.0\n", 5));
    basin.set("file.cio", "ATMOFILE", "air.atm").set("file.cio", "IDIST", 1).set("file.cio", "IGEN", 3);
    basin.write("air.atm", repeated("\n", 5) + repeated("Subbasin       0.4       0.9       2.0       3.0\n", 2));
    // Both updates, on days 130 and 140, lie within `may`. They read the same file, so the second
    // applies shares that already hold.
    basin.write("lup.dat", "    1    5   10 2001 may.lup\n    2    5   20 2001 may.lup\n");
    // HRUs 1 and 2 share one subbasin, 3 and 4 the other, and each pair still adds up to 1.
    basin.write("may.lup", "New shares\n1 0.7\n2 0.3\n3 0.4\n4 0.6\n");
    for (const auto method : {"CMORV", "ICRK", "ICN", "ICFAC", "ITDRN", "IWTDN", "IRTE", "IDEG"}) {
        basin.set("basin.bsn", method, 1);
    }
    basin.set("basin.bsn", "SOL_P_MODEL", 0).set("basin.bsn", "IPET", 0).set("basin.bsn", "IWQ", 2);
    basin.set("lake.res", "IRESCO", 4).set("s1.rte", "CH_EQN", 3).set("s5.rte", "CH_EQN", 4);
    return basin;
}

// The gap is tested first, so day 132, a multiple of both 11 and 4, is missing rather than wet.
// Day 124 gets 15 + 4 = 19; wet days range from 15 to 51.
double showers(Reading at) {
    if (at.day % 11 == 0) return missing;
    return at.day % 4 == 0 ? 15 + at.day % 40 : 0;
}

ExampleBasin gauged(Period period) {
    ExampleBasin basin = farms(period);
    measure_rain(basin, showers, {250, 400});
    measure_temperature(basin, always(24), always(11), {250, 400});
    measure_radiation(basin, always(19), 2);
    measure_humidity(basin, always(0.6), 2);
    measure_wind(basin, always(3), 2);
    // Subbasin 5 turns to the second gauge, so that both columns of the measured files are used.
    for (const auto gauge : {"IRGAGE", "ITGAGE", "ISGAGE", "IHGAGE", "IWGAGE"}) basin.set("s5.sub", gauge, 2);
    // Trimming has to follow the measuring, which writes these files for more days than the run
    // reads.
    for (const auto file : {"rain.pcp", "air.tmp", "sun.slr", "air.hmd", "air.wnd"}) trim_weather(basin, file, period);
    basin.set("lake.res", "IRESCO", 1).set("lake.res", "RESMONO", "lake.mof").set("basin.bsn", "CMORV", 2);
    basin.write("lake.mof", "Outflow\n" + repeated(" 0.25", 12) + '\n');
    return basin;
}

// One record is needed for each time step of the run: 28 for the days of `may`, but 168 for seven
// days by the hour.
void measure_outflow(ExampleBasin& basin, int records) {
    basin.set("lake.res", "IRESCO", 3).set("lake.res", "RESDAYO", "lake.dof");
    basin.write("lake.dof", "Outflow\n" + repeated("    0.25\n", records));
}

const std::string record_heading = repeated("Heading\n", 6);
// Eighteen values, with a blank in front so that they can follow a date directly, and the end of
// the row.
const std::string loads = " 900.0" + repeated(" 0.5", 17) + '\n';

/// Record files, transfers, routing units and save files.
ExampleBasin engineered(Period period) {
    ExampleBasin basin = farms(period);
    add_commands(basin, other_daily_commands);
    std::string monthly = record_heading;
    std::string daily = record_heading;
    std::string field = repeated("Heading\n", 9);
    for (int month = 1; month <= 12; ++month) monthly += std::to_string(month) + " 2001" + loads;
    for (int day = period.first; day <= period.last; ++day) {
        daily += std::to_string(day) + " 2001" + loads;
        // Leaves out days such as 122 and 126, so the field file has gaps while the daily one has
        // none.
        if (day % 4 != 2) field += std::to_string(day) + " 2001 500.0 0.1 0.2 0.3 0.4 0.5\n";
    }
    basin.write("monthly.mon", monthly).write("daily.day", daily).write("field.odl", field);
    // The row of 2000 comes first, so the one for 2001 has to be found by its year.
    basin.write("yearly.yr", record_heading + "2000" + loads + "2001" + loads);
    for (const auto unit : {"slope.ru", "valley.ru"}) {
        basin.write(unit, "Routing unit\n" + repeated("1.0\n", 9) + "1 0.5\n2 0.5\n");
    }
    measure_outflow(basin, period.last - period.first + 1);
    // The inner call writes pan.pet and hands on the basin, so the file exists by the time it is
    // trimmed.
    trim_weather(measure_pet(basin, always(4)), "pan.pet", period);
    basin.set("basin.bsn", "ICN", 2);
    return basin;
}

ExampleBasin forecast(Period period) {
    ExampleBasin basin = farms(period);
    add_forecast(basin);
    basin.set("file.cio", "ISPROJ", 2).set("file.cio", "IPRINT", 2).set("file.cio", "IDT", 120);
    basin.set("basin.bsn", "IPET", 2).set("basin.bsn", "IEVENT", 1);
    basin.set_line("*.sub", 3, "  0.0023 1.0     4.5     2.5     1.0     0.5     0.8");
    return basin;
}

ExampleBasin farms_by_the_hour(Period period) {
    ExampleBasin basin = farms(period);
    add_commands(basin, step_commands);
    // Rain of 16 falls on even days in steps 12, 13 and 14, the three that give 4 when divided by
    // 3 in whole numbers.
    measure_rain_by_steps(basin, 60, [](Reading at) { return at.day % 2 == 0 && at.step / 3 == 4 ? 16 : 0; });
    trim_weather(basin, "rain.pcp", period);
    std::string hourly = record_heading;
    for (int day = period.first; day <= period.last; ++day) {
        // Hours count from 1 to 24, and the rows must keep pace with the 24 outflow records a day
        // written below.
        for (int hour = 1; hour <= 24; ++hour) hourly += std::to_string(day) + " 2001 " + std::to_string(hour) + loads;
    }
    measure_outflow(basin, 24 * (period.last - period.first + 1));
    basin.write("hourly.hr", hourly).set("basin.bsn", "IEVENT", 3).set("basin.bsn", "SED_CH", 1);
    return basin;
}

// Starts from another stored basin than the river, so none of the farm files or edits apply here.
ExampleBasin town(Period period) {
    ExampleBasin basin("town");
    trim_weather(simulate(basin, period), "rain.pcp", period);
    return basin;
}

// Differs from the plain town in switches alone; SED_CH is 2 here and 1 in farms_by_the_hour().
ExampleBasin town_with_designed_structures(Period period) {
    ExampleBasin basin = town(period);
    basin.set("*.dpd", "DTP_WEIRDIM", 0).set("*.wpd", "WTP_DIM", 0).set("*.rib", "RI_DIM", 0);
    basin.set("*.sfb", "SF_DIM", 0).set("*.sfb", "SP_QFG", 0).set("*.sfb", "FT_QFG", 0);
    basin.set("basin.bsn", "IRTE", 1).set("basin.bsn", "SED_CH", 2).set("file.cio", "IPRINT", 0);
    return basin;
}

ExampleBasin town_with_rating_curves(Period period) {
    ExampleBasin basin = town(period);
    basin.set("*.dpd", "DTP_STAGDIS", 1).set("*.wpd", "WTP_STAGDIS", 1).set("*.sfb", "SF_TYP", 2);
    basin.set("*.sfb", "SF_PTP", 1).set("basin.bsn", "IUH", 2).set("file.cio", "IPRINT", 1);
    return basin;
}

}  // namespace

const std::vector<Subject>& subjects() {
    // 7 to 10 June; the lengthy period is 1 to 28 June.
    constexpr Period storm{158, 161};
    constexpr Period june{152, 179};
    // Built at the first call and kept to the end of the program, so the reference stays valid.
    // The makers are held as function pointers: no basin is written until one is called. farms()
    // serves as a base and is not listed itself.
    static const std::vector<Subject> all = {
        {"river", river, may, whole_year},
        {"farms printed daily", farms_printed_daily, may, whole_year},
        {"uplands", uplands, may, whole_year},
        {"gauged", gauged, may, whole_year},
        {"engineered", engineered, may, whole_year},
        {"forecast", forecast, may, whole_year},
        {"farms by the hour", farms_by_the_hour, {121, 127}, may},
        {"town", town, storm, june},
        {"town with designed structures", town_with_designed_structures, storm, june},
        {"town with rating curves", town_with_rating_curves, storm, june},
    };
    return all;
}

}  // namespace morvandel::test
