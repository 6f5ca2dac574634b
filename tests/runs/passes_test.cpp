/*
 * Checks runs that go through their period more than once or change the basin on the way.
 * rows_by_pass cuts a table into equal parts, one for each pass, and the tests compare their rows
 * as printed text. The helpers write inputs that vary during the year, so a state carried over
 * from one pass to the next would show. The last two tests make a single pass, one for an adjusted
 * point source and one for a land use update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/example_basin.h"
#include "support/measured_weather.h"

namespace morvandel::test {
namespace {

using Lines = std::vector<std::string>;

/// The rows of a table, cut into those of each pass.
std::vector<Lines> rows_by_pass(const ResultTable& table, std::size_t passes) {
    const std::vector<ResultTable::Row> rows = table.rows();
    // An ASSERT can't be used in a function that returns a value, so a wrong row count is recorded
    // and the cutting goes on.
    EXPECT_TRUE(!rows.empty() && rows.size() % passes == 0) << rows.size() << " rows";
    std::vector<Lines> result(passes);
    // Puts row n into its pass by integer division: with 6 rows and 2 passes, rows 0 to 2 give 0
    // and rows 3 to 5 give 1. An empty table never reaches the division.
    for (std::size_t n = 0; n < rows.size(); ++n) result[n * passes / rows.size()].push_back(rows[n].text);
    return result;
}

/// The lines of the standard report that start with a day, a month or a year.
Lines basin_lines(Lines report) {
    // The length is tested first, so that line[4] exists.
    std::erase_if(report, [](const std::string& line) { return line.size() < 100 || !std::isdigit(line[4]); });
    return report;
}

/// Gives the HRUs of subbasin 1 these shares from 1 March 2001 on. The others keep theirs.
void update_land_use(ExampleBasin& basin, std::vector<double> shares) {
    // The file needs a share for each HRU in order, so callers pass the four of subbasin 1 and the
    // other thirteen follow. The shares of a subbasin add up to 1.
    shares.insert(shares.end(), {0.35, 0.4, 0.25, 0.45, 0.3, 0.25, 0.55, 0.3, 0.15, 0.3, 0.35, 0.2, 0.15});
    std::string update = "New shares\n";
    for (const double share : shares) update += "0 " + std::to_string(share) + "\n";
    // The first update is dated 1990, before the simulated year, and names a file that is not
    // written here.
    basin.write("March.lup", update)
        .write("lup.dat", "    1    3    1 1990 absent.lup\n    2    3    1 2001 March.lup\n");
}

/// Replaces the sewage works by an inflow that differs from day to day.
void add_daily_inflow(ExampleBasin& basin) {
    // Six empty lines stand in for the heading. Round brackets matter: braces would make a string
    // of two characters.
    std::string records(6, '\n');
    for (int day = 1; day <= 365; ++day)
        records += std::to_string(day) + " 2001 " + std::to_string(100 * day) + " 17*1\n";
    // Both commands are 16 characters wide, so the columns behind them stay in place. In the
    // records, 17*1 is Fortran's short form for seventeen ones.
    basin.write("works.pnt", records).replace("basin.fig", "reccnst       11", "recday        10");
}

TEST(Passes, TheSecondRepeatsTheFirst) {
    // The example has tillage, a pond and a reservoir, and after one year its rotations are in mid-cycle.
    auto basin = ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "ISPROJ", 1).set("basin.bsn", "CMORV", 1);
    basin.append("s1_corn.ops",
                 "  6  1     2001  8    1                      0.30    2.0");  // changes the crop database
    // Rain falls every sixth day in uneven amounts: 42 on day 42, 3 on day 48.
    measure_rain(basin, [](Reading at) { return at.day % 6 == 0 ? at.day % 45 : 0; });
    add_daily_inflow(basin);
    // These shares replace others on 1 March, so the second pass repeats the first only if it
    // starts from the old ones again.
    update_land_use(basin, {0.1, 0.2, 0.3, 0.4});
    const auto run = basin.run();

    // Each of these tables holds both passes, while the standard report has a file for each.
    for (const ResultTable& table : {run.subbasins(), run.sediment(), run.hrus("output2.hru").years(),
                                     run.reaches("output2.rch"), run.reservoirs("output2.rsv")}) {
        const std::vector<Lines> passes = rows_by_pass(table, 2);
        EXPECT_EQ(passes[1], passes[0]);
    }
    const Lines first_report = basin_lines(run.lines("output.std"));
    // Twelve months and a year make 13 lines. Without this, two empty reports would count as
    // equal.
    EXPECT_GE(first_report.size(), 13u);
    EXPECT_EQ(basin_lines(run.lines("output2.std")), first_report);
}

TEST(Passes, AnEnsembleSharesItsPastAndPartsOnTheForecastDay) {
    auto basin = ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 120).set("file.cio", "IPRINT", 1);
    basin.set("file.cio", "FCSTYR", 2001).set("file.cio", "FCSTDAY", 91).set("file.cio", "FCSTCYCLES", 3);
    // The gauge is dry from day 91 on, so rain after that day can only come from the forecast.
    measure_rain(basin, [](Reading at) { return at.day < 91 ? 2 : 0; });
    const Lines statistics = split_lines(basin.read("climate.wgn"));
    basin.set("file.cio", "FCSTFILE", "spring.cst").write("spring.cst", "Forecast\n     1\nThe region\n     1\n");
    // Copies ten lines of the basin's own weather statistics into the only region of the forecast.
    for (std::size_t line = 4; line < 14; ++line) basin.append("spring.cst", statistics[line]);
    const auto run = basin.run();

    const ResultTable days = run.subbasins().of(1);
    const std::vector<Lines> passes = rows_by_pass(days, 3);
    for (std::size_t pass = 0; pass < 3; ++pass) {
        const Lines& rows = passes[pass];
        const Lines& next = passes[(pass + 1) % 3];
        // Rows 0 to 89 are days 1 to 90, so the first difference must be at index 90, day 91. The
        // modulo pairs the last pass with the first, so each pair is compared.
        EXPECT_EQ(std::ranges::mismatch(rows, next).in1 - rows.begin(), 90);
    }
    // The shared past brings 90 * 2 = 180 in each pass, 540 in all. More than 570 needs forecast
    // rain.
    EXPECT_GT(days.total("PRECIP"), 3 * (90 * 2 + 10));  // the gauge's dry April is not read
    EXPECT_EQ(run.lines("morv.qst").size(), 3u);

    // The forecast file has only region 1, so the run must stop with an error that names the
    // subbasin's file.
    const auto without_region = basin.set("s2.sub", "FCST_REG", 2).try_run();
    EXPECT_EQ(without_region.status, 1);
    EXPECT_TRUE(without_region.err.starts_with("s2.sub:")) << without_region.err;
}

TEST(AdjustedProject, HalvesAConstantPointSourceAndDatesItsRows) {
    auto basin = ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 31).set("file.cio", "ISPROJ", 2);
    const auto run =
        basin.replace("basin.fig", "finish ", "save           9    13     1\n          works.out\nfinish ").run();

    // The last line of the saved file must carry 900, half of the constant 1800.
    EXPECT_EQ(std::stod(run.lines("works.out").back().substr(13, 12)), 1800 / 2);
    EXPECT_FALSE(run.exists("output2.std"));
    for (const ResultTable& table : {run.hrus(), run.reaches(), run.reservoirs()}) {
        EXPECT_TRUE(table.rows().front().text.ends_with(" 2001"));
    }
}

TEST(LandUse, ChangesOnItsDayAndOnlyIfTheSharesDo) {
    auto basin = ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 70).set("file.cio", "IPRINT", 1);
    const auto unchanged = basin.run();
    update_land_use(basin, {0.4, 0.3, 0.18, 0.12});
    // These are the shares that the basin already has. Comparing inside EXPECT_TRUE keeps a
    // failure from printing both files.
    EXPECT_TRUE(basin.run().text("output.rch") == unchanged.text("output.rch"));

    update_land_use(basin, {0.8, 0, 0.1, 0.1});
    const auto changed = basin.run();
    const ResultTable corn = changed.hrus().of(1);
    // 1 March is day 31 + 28 + 1 = 60, so day 59 still has 0.4 * 24 = 9.6 and day 60 has 19.2.
    EXPECT_NEAR(corn.in(59).total("AREA"), 0.4 * 24, 1e-3);
    EXPECT_NEAR(corn.in(60).total("AREA"), 0.8 * 24, 1e-3);
    // A share of 0 is expected to come out as 1e-7 and not as zero.
    EXPECT_NEAR(changed.hrus().of(2).in(60).total("AREA"), 1e-7 * 24, 1e-9);
    EXPECT_NE(changed.subbasins().of(1).total("WYLD"), unchanged.subbasins().of(1).total("WYLD"));
}

}  // namespace
}  // namespace morvandel::test
