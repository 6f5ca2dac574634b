/*
 * Compares loads, flows and water balances with and without a practice in a spring of regular
 * storms. The fixture sets up the weather and the period, and each test runs once with daily rain
 * and once with hourly steps. Tests change the member basin for what all their runs share, and
 * take altered copies from with or with_practice for what differs. The pothole and septic tests
 * also read daily rows from text files through rows_of, using enums as column numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "support/measured_weather.h"

// Ponds, wetlands, potholes, field practices, streets and septic systems, each switched on in the river basin.

namespace morvandel::test {
namespace {

// Must stay an HRU of town_subbasin: the tests change its files, s5_town.*, and read results under
// both numbers.
constexpr int town_hru = 14;
constexpr int town_subbasin = 5;

/// The river basin without its pond, through April and May with a storm every tenth day, by days or by steps.
class StormySpring : public testing::TestWithParam<bool> {
protected:
    StormySpring() {
        // Days 91 to 145 are 1 April to 25 May, 55 days, with storms on days 100, 110, 120, 130
        // and 140.
        basin.set("file.cio", "NBYR", 1).set("file.cio", "IDAF", 91).set("file.cio", "IDAL", 145);
        basin.set("s2.pnd", "PND_FR", 0);
        const Readings storms = [](Reading at) {
            // With hourly steps a storm brings 60 + 30 + 30 = 120 within its first three hours.
            return at.day % 10 == 0 && at.step <= 2 ? (at.step == 0 ? 60 : 30) : 0;
        };
        if (by_steps()) {
            measure_rain_by_steps(basin, 60, storms).set("basin.bsn", "IEVENT", 3);
        } else {
            measure_rain(basin, storms);
        }
    }

    // GoogleTest sets the parameter before it builds the fixture, so the constructor can ask for
    // it too.
    static bool by_steps() { return GetParam(); }

    ExampleBasin with(std::string_view file, std::string_view label, double value) const {
        // Works on a copy, so the member stays as the reference. set returns a reference into that
        // temporary, and the move saves a second copy on return.
        return std::move(ExampleBasin(basin).set(file, label, value));
    }

    /// `fields` are the columns of a practice line from its code on.
    ExampleBasin with_practice(const std::string& fields) const {
        // The practice starts on 5 April, day 95, before the first storm. The fields are joined to
        // fixed columns, so their blanks count.
        return std::move(ExampleBasin(basin).append("s2_corn.ops", "  4  5     2001 " + fields));
    }

    ExampleBasin basin;
};

INSTANTIATE_TEST_SUITE_P(Practices, StormySpring, testing::Bool(),
                         [](const auto& by_steps) { return by_steps.param ? "BySteps" : "Daily"; });

TEST_P(StormySpring, EachLowersTheLoadsThatItIsMeantForAndLeavesTheOthers) {
    using Columns = std::vector<const char*>;
    const struct {
        const char* name;
        ExampleBasin basin;
        // Each must fall by more than 2 %: a load of 100 has to end below 98.
        Columns lowered;
        // Each must equal the reference exactly, as printed.
        Columns untouched;
    } cases[] = {
        {"pond", with("s2.pnd", "PND_FR", 0.5), {"SYLD", "ORGN", "ORGP", "SEDP"}, {"SURQ"}},
        {"wetland", with("s2.pnd", "WET_FR", 0.5), {"WYLD", "SYLD", "ORGN", "ORGP", "SEDP"}, {"SURQ"}},
        {"pothole", with("s2_corn.hru", "POT_FR", 0.5), {"SYLD", "ORGN", "ORGP", "SEDP"}, {}},
        {"simple strip and buffer",
         with("s2_*.mgt", "FILTERW", 10),
         {"SYLD", "ORGN", "ORGP", "SEDP", "NSURQ", "SOLP", "LATNO3", "GWNO3"},
         {"WYLD"}},
        {"filter strip",
         with_practice(" 4    1       40.0          0.5    0.1"),
         {"SYLD", "ORGN", "ORGP", "SEDP", "NSURQ", "SOLP"},
         {"WYLD", "LATNO3", "GWNO3"}},
        {"waterway",
         with_practice(" 7    1       0.35        0.005    1.0        20.0"),
         {"SYLD", "ORGN", "ORGP", "SEDP"},
         {"WYLD", "LATNO3", "GWNO3"}},
        {"fixed removal of sediment and soluble nitrogen",
         with_practice("10    1       60.0          0.0    0.0         0.0      0.0   60.0"),
         {"SYLD", "NSURQ"},
         {"WYLD", "ORGN", "ORGP", "SOLP"}},
    };
    const ResultTable without = basin.run().subbasins().of(2);
    for (const auto& practice : cases) {
        SCOPED_TRACE(practice.name);
        const ResultTable treated = practice.basin.run().subbasins().of(2);
        for (const char* load : practice.lowered) EXPECT_LT(treated.total(load), 0.98 * without.total(load)) << load;
        for (const char* load : practice.untouched) EXPECT_EQ(treated.total(load), without.total(load)) << load;
    }
}

TEST_P(StormySpring, APondLowersThePeakAndTheSedimentThatLeaveItsReach) {
    // Ending on day 105 leaves only the storm of day 100, so the maximum and the total belong to
    // one flood.
    basin.set("file.cio", "IPRINT", 1).set("file.cio", "IDAL", 105).set("file.cio", "I_SUBHW", 1);
    const ResultTable without = basin.run().reaches().of(2);
    const ResultTable ponded = with("s2.pnd", "PND_FR", 0.5).set("s2.pnd", "PND_VOL", 1).run().reaches().of(2);
    EXPECT_LT(ponded.max("FLOW_OUT"), 0.9 * without.max("FLOW_OUT"));
    EXPECT_LT(ponded.total("SED_OUT"), 0.9 * without.total("SED_OUT"));
}

TEST_P(StormySpring, ACapLowersOnlyTheLoadThatExceedsIt) {
    // The pothole settings are the same in both runs, so only the caps can make a difference.
    basin.set("s2_*.hru", "POT_FR", 1).set("s2_*.hru", "POT_VOLXMM", 0).set("file.cio", "IPRINT", 1);
    const ResultTable without = basin.run().subbasins().of(2).in(110);
    // Caps this high are out of reach, which leaves the one for ORGN as the only one that can act.
    for (const char* cap : {"SED_CON", "ORGP_CON", "SOLN_CON", "SOLP_CON"}) basin.set("s2_*.hru", cap, 1e6);
    const ResultTable capped = with("s2_*.hru", "ORGN_CON", 0.5).run().subbasins().of(2).in(110);
    // One mm on a hectare is 10 m3, so 1 mg/L makes 0.01 kg/ha per mm. The load without a cap must
    // exceed that, twice the cap, or the next check would show little.
    EXPECT_GT(without.total("ORGN"), 0.01 * without.total("WYLD"));  // 1 mg/L
    // The cap of 0.5 mg/L allows 0.005 kg/ha per mm: 60 mm may carry 0.3 kg/ha.
    EXPECT_NEAR(capped.total("ORGN"), 0.005 * capped.total("WYLD"), 0.002);
    EXPECT_EQ(capped.total("ORGP"), without.total("ORGP"));
}

TEST_P(StormySpring, DirtierStreetsGiveMoreAndSweptOnesLess) {
    const auto organic_n = [](const ExampleBasin& town) { return town.run().hrus().of(town_hru).total("ORGN"); };
    const double plain = organic_n(basin);
    // The doubled number in urban.dat must raise the load by more than 5 %.
    EXPECT_GT(organic_n(ExampleBasin(basin).replace("urban.dat", "210.00", "420.00")), 1.05 * plain);

    ExampleBasin swept = basin;
    // The sweeping goes in before the operation of 20 April, which keeps the schedule in order of
    // date. 9 April is day 99, the day before the first storm.
    swept.replace("s5_town.mgt", "  4 20  ", "  4  9          12                     0.90\n  4 20  ");
    EXPECT_LT(organic_n(swept), plain);
}

TEST_P(StormySpring, TheRegressionGivesUrbanLoadsOnlyByDays) {
    basin.set("file.cio", "IDAL", 101);
    const RunResult washed = basin.run();
    const RunResult fitted = with("s5_town.mgt", "IURBAN", 1).run();
    // Both sides are truth values: the message must appear with steps and must be missing with
    // days.
    EXPECT_EQ(fitted.out.find("not available in   the subdaily simulation") != std::string::npos, by_steps());
    EXPECT_NE(fitted.hrus().of(town_hru).total("ORGN"), washed.hrus().of(town_hru).total("ORGN"));
    // The choice of method changes what the water carries but not the water itself.
    EXPECT_EQ(fitted.hrus().of(town_hru).total("WYLD"), washed.hrus().of(town_hru).total("WYLD"));
}

using Row = std::vector<double>;

/// The lines of a file that hold `count` numbers.
std::vector<Row> rows_of(const RunResult& run, std::string_view file, std::size_t count) {
    std::vector<Row> rows;
    for (const std::string& line : run.lines(file)) {
        std::istringstream fields(line);
        // Reading stops at the first field that is not a number, so headings give short rows,
        // which the count drops.
        const Row row{std::istream_iterator<double>(fields), {}};
        if (row.size() == count) rows.push_back(row);
    }
    return rows;
}

TEST_P(StormySpring, APotholeFillsSpillsDrainsAndStopsReportingOnceReleased) {
    // The last name is not a column but their number, 8, which rows_of takes as its count.
    enum Column { day, hru, volume, surface, spill, seepage, evaporation, soil_water, columns };
    // One mm is 10 m3 on a hectare, and the HRU has 0.35 of 1800 ha, so this is 6300 m3.
    constexpr double m3_per_mm = 10 * 0.35 * 1800;
    basin.set("file.cio", "IWTR", 1).set("s2_corn.hru", "POT_FR", 1);
    basin.set("s2_corn.hru", "POT_VOLXMM", 3).set("s2_corn.hru", "POT_TILEMM", 0.1);
    // Puts the release on 23 April, ahead of the operation of the 24th.
    basin.replace("s2_corn.mgt", "  4 24  ", "  4 23          13    1\n  4 24  ");

    const std::vector<Row> rows = rows_of(basin.run(), "output.pot", columns);
    const auto storm = std::ranges::find(rows, 110, [](const Row& row) { return row[day]; });
    // Days 110, 111 and 112 are left, since reporting stops with the release. If day 110 were
    // missing, the difference would be 0 and the test would end before the iterator is read.
    ASSERT_EQ(rows.end() - storm, 3);  // 23 April is day 113
    const Row& full = *storm;
    EXPECT_EQ(full[hru], 5);
    EXPECT_GT(full[spill], 0);
    EXPECT_GT(full[evaporation], 0);
    // The storm fills the pothole to its 3 mm, 18900 m3. What is left at the end of the day and
    // the day's losses must add up to that.
    EXPECT_NEAR(full[volume] + full[seepage] + full[evaporation], 3 * m3_per_mm, 0.1);
    // A cone of slope 0.025 that holds 18900 m3 has a radius of 89.7 m.
    EXPECT_NEAR(storm[1][surface], 2.53, 0.15);
}

TEST_P(StormySpring, ASepticSystemAddsWaterAndNitrateFromItsYearOn) {
    basin.set("s5_town.sep", "ISEP_OPT", 1).set("s5_town.sep", "BZ_AREA", 90);
    // A system due in 2002 stays out of this run of 2001, so it serves as the reference with
    // otherwise equal settings.
    const RunResult planned = with("s5_town.sep", "ISEP_IYR", 2002).run();
    const ResultTable before = planned.hrus().of(town_hru);
    const ResultTable built = basin.run().hrus().of(town_hru);
    // The run has 55 days and the area is set to 90 above, so this comes to 30.8 / 90 * 1000 = 342
    // mm.
    constexpr double effluent = 55 * 0.2 * 2.8 / 90 * 1000;  // mm
    // Allows 15 %, about 51 mm, between the effluent and the extra percolation.
    EXPECT_NEAR(built.total("PERC") - before.total("PERC"), effluent, 0.15 * effluent);
    EXPECT_GT(built.total("NO3L"), 2 * before.total("NO3L"));
    EXPECT_EQ(planned.text("septic.out").find(" 2001 "), std::string::npos);
}

TEST_P(StormySpring, ASepticSystemClogsSurfacesAndIsRepaired) {
    // Only the first ten of the 20 columns have names. The full count is still needed to pick the
    // rows.
    enum Column { hru, year, day, rain, percolation, saturation, water, capacity, ammonium, loaded, columns = 20 };
    constexpr int days_to_repair = 8;
    basin.set("file.cio", "IPRINT", 1).set("s5_town.sep", "ISEP_OPT", 1).set("s5_town.sep", "COEFF_PLQ", 5000);
    basin.set("s5_town.sep", "ISEP_TFAIL", days_to_repair)
        .set("s5_town.sep", "SEP_CAP", 9)
        .set("s5_town.sep", "BZ_AREA", 90)
        .set("s5_town.sep", "BZ_Z", 100);
    // A change of -100 % takes away all rain in the town, so its surface runoff can only be
    // effluent.
    measure_temperature(basin, always(20), always(10)).set("s5.sub", "RFINC", -100);
    const RunResult run = basin.run();

    // The file has no rows for the days of a failure.
    const std::vector<Row> rows = rows_of(run, "septic.out", columns);
    // Finds the first gap in the days and points to the row before it, so last[1] is the first row
    // after the repair.
    const auto last = std::ranges::adjacent_find(rows, [](const Row& a, const Row& b) { return b[day] > a[day] + 1; });
    // Without a gap the iterator is the end, and the two rows below could not be read.
    ASSERT_NE(last, rows.end());
    const Row& clogged = last[0];
    const Row& repaired = last[1];
    EXPECT_NEAR(clogged[loaded] - clogged[ammonium], 20 * 46 / 100.0, 0.01);  // 20 mm at 46 mg/L
    // The system fails once clogging has brought the saturation down to the capacity. After the
    // repair it must lie above it again.
    EXPECT_EQ(clogged[saturation], clogged[capacity]);
    EXPECT_GT(repaired[saturation], repaired[capacity]);
    EXPECT_LT(repaired[ammonium], 0.01);

    // Without rain all runoff is effluent, which reaches the channel the day after it surfaces. That first day counts
    // twice towards the repair.
    const ResultTable town = run.subbasins().of(town_subbasin);
    // Starts at the first simulated day and counts up to the first day with surface runoff.
    int arrived = 91;
    while (town.in(arrived).total("SURQ") < 0.01) ++arrived;
    EXPECT_GT(arrived, clogged[day]);
    // Effluent that surfaces on day 100 arrives on day 101. Day 100 counts as two, so the eighth
    // count falls on day 106 and rows return on day 107, which is 101 + 8 - 2.
    EXPECT_EQ(repaired[day], arrived + days_to_repair - 2);
    EXPECT_GT(town.in(static_cast<int>(repaired[day])).total("SOLP"), 0);
    EXPECT_EQ(run.text("septic.out").find("No Fail"), std::string::npos);
}

}  // namespace
}  // namespace morvandel::test
