/*
 * Checks how daily values become months, years and an average year, above all when the run starts
 * or ends inside a year, skips years or contains forecast days. Most expectations rest on constant
 * daily input: a mean must then equal the daily value whatever the length of the period, and a
 * total must equal that value times the days. SmallRun walks the calendar and sums the days, and
 * its result tables split the rows into months or days, years and averages.
 */
#include <gtest/gtest.h>

#include "small_run.h"

namespace morvandel::test {
namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<double>;

void expect_all_near(const Numbers& values, std::size_t count, double expected) {
    EXPECT_EQ(values.size(), count);
    // The tolerance is relative, a thousandth of the expected value, because the tables hold
    // rounded numbers. An expected value of 0 would allow no deviation at all.
    for (const double value : values) EXPECT_NEAR(value, expected, 1e-3 * expected);
}

/// The same weather and flow on each of the 716 days from 16 March 2001 to 1 March 2003.
SmallRun steady_run(PrintCode iprint) {
    SmallRun run(iprint);
    run.parm.options.nbyr = 3;
    // The first day applies only to the first year and the last day only to the last, so the years
    // have 291, 365 and 60 days.
    run.parm.options.idaf = 75;
    run.parm.options.idal = 60;
    Slots<ReachSum>& reach = run.parm.reaches(1).rchdy;
    reach[ReachSum::flow_in] = 1;
    reach[ReachSum::sediment_out] = 3;
    reach[ReachSum::suspended_solids] = 10;
    reach[ReachSum::pesticide_in_bed] = 5;
    run.reservoir_day[ReservoirSum::flow_out] = 4;
    // Over 200 ha this is 0.5 a day in the subbasin table.
    run.parm.subbasins(1).sub_sedy = 100;
    run.parm.hrus(1).subp = 2;
    run.parm.hrus(1).tmx = 20;
    run.run();
    return run;
}

TEST(RollUp, MeansOfPartMonthsAndPartYearsAreTrueMeans) {
    const SmallRun run = steady_run(PrintCode::monthly);
    // The 25 months are 10 of 2001, 12 of 2002 and 3 of 2003. The last one has a single day, so
    // dividing by full month lengths would show up here.
    expect_all_near(run.reaches().column("FLOW_IN"), 25, 1);
    expect_all_near(run.reaches().years().column("FLOW_IN"), 3, 1);
    expect_all_near(run.reaches().years().column("BED_PST"), 3, 5);
    expect_all_near(run.sediment().column("TSS"), 25, 10);
    expect_all_near(run.sediment().years().column("TSS"), 3, 10);
    expect_all_near(run.hrus().of(1).column("TMP_MX"), 25, 20);
    expect_all_near(run.hrus().of(1).years().column("TMP_MX"), 3, 20);
    expect_all_near(run.reservoirs().column("FLOW_OUT"), 25, 4);
    expect_all_near(run.reservoirs().years().column("FLOW_OUT"), 3, 4);
}

TEST(RollUp, DaysAddUpToMonthsAndYears) {
    for (const PrintCode iprint : {PrintCode::daily, PrintCode::monthly, PrintCode::yearly}) {
        const SmallRun run = steady_run(iprint);
        EXPECT_NEAR(run.hrus().of(1).total("PRECIP"), 716 * 2, 0.01);
        EXPECT_NEAR(run.subbasins().total("SYLD"), 716 * 0.5, 0.01);
        EXPECT_NEAR(run.reaches().total("SED_OUT"), 716 * 3, 0.01);
        // Daily runs print no yearly HRU rows, and with land in the watershed only yearly runs end
        // with an average row for the reach.
        EXPECT_EQ(run.hrus().of(1).years().size(), iprint == PrintCode::daily ? 0u : 3u);
        EXPECT_EQ(run.reaches().averages().size(), iprint == PrintCode::yearly ? 1u : 0u);
    }
}

TEST(RollUp, AverageYearWeighsPartYearsByTheirLength) {
    const SmallRun run = steady_run(PrintCode::yearly);
    EXPECT_FLOAT_EQ(run.parm.reported.years, 716.0f / 365);
    expect_all_near(run.reaches().averages().column("FLOW_IN"), 1, 1);
    expect_all_near(run.sediment().averages().column("TSS"), 1, 10);
    expect_all_near(run.hrus().of(1).averages().column("PRECIP"), 1, 730);
    // The temperature sum is divided by 365.4 days per year but the run's length is counted in
    // years of 365, so the mean comes out slightly below 20.
    EXPECT_NEAR(run.hrus().of(1).averages().total("TMP_MX"), 20 * 365 / 365.4, 0.001);
    EXPECT_EQ(run.reservoirs().averages().size(), 0u);
}

TEST(RollUp, MonthlyMeansKnowTheLengthOfEachFebruary) {
    SmallRun run;
    run.parm.options.first_year = 2002;
    run.parm.options.nbyr = 3;
    run.parm.options.nyskip = 1;
    run.run([&](HruDay&) { run.parm.watershed.wshddayo[WatershedSum::precipitation] = 1; });
    // The year 2002 is skipped, which leaves the Februaries of 2003 and 2004: (28 + 29) / 2 =
    // 28.5. In the same way the yearly total is (365 + 366) / 2 = 365.5.
    EXPECT_EQ(lines_with(run.files.output_std, "    2    28.50 ").size(), 1u);
    EXPECT_EQ(lines_with(run.files.output_std, "PRECIP = "), Lines{"              PRECIP =    365.5 MM"});
    // std3 is called for the skipped year as well, which makes three.
    EXPECT_EQ(lines_with(run.files.output_std, "Annual Summary").size(), 3u);
}

TEST(RollUp, ForecastDaysCountForReservoirsButNotForTheLand) {
    SmallRun run;
    run.parm.options.nbyr = 2;
    run.run([&](HruDay&) {
        Watershed& watershed = run.parm.watershed;
        // The flag has to be set before the day is summed, which happens right after this
        // callback.
        run.parm.calendar.ffcst = run.parm.calendar.curyr == 2;
        watershed.wshddayo[WatershedSum::reservoir_water_kept] = 2000;  // 1 mm
        if (run.parm.calendar.ffcst) {
            // The forecast sums are not cleared from day to day, so the value is added: 365 days
            // of 2 give the 730 checked below. The day values of the watershed are cleared and can
            // be assigned.
            watershed.fcstaao[ForecastSum::precipitation] += 2;
        } else {
            watershed.wshddayo[WatershedSum::precipitation] = 1;
        }
    });
    // The 365 mm of the first year are divided by one year, not by two. The reservoir gets 1 mm on
    // every day of both years, and its 730 mm are divided by two.
    EXPECT_EQ(lines_with(run.files.output_std, "PRECIP =    365.0 MM").size(), 1u);
    EXPECT_EQ(lines_with(run.files.output_std, "    1    31.00 ").size(), 1u);
    EXPECT_EQ(lines_with(run.files.output_std, "WATER =  365.000 MM").size(), 1u);
    const std::string forecast = lines_of(run.files.morv_qst).at(0);
    EXPECT_EQ(forecast.substr(0, 28), "           1   7.3000000E+02");
    EXPECT_EQ(forecast.size(), 12u + 16 * 16);
}

TEST(RollUp, PassOfSkipYearsOnlyHasNoSummary) {
    SmallRun run(PrintCode::yearly);
    // With one year to run and one to skip, no day is walked at all.
    run.parm.options.nyskip = 1;
    run.run();
    EXPECT_EQ(lines_of(run.files.output_std).size(), 11u);
    EXPECT_EQ(run.files.septic_out.pending(), "");
    EXPECT_EQ(run.reaches().size(), 0u);
}

TEST(RollUp, WatershedWithoutLandReportsOnlyItsReaches) {
    for (const PrintCode iprint : {PrintCode::daily, PrintCode::monthly}) {
        SmallRun run(iprint);
        run.parm.watershed.da_ha = 0;
        run.parm.reaches(1).rchdy[ReachSum::flow_out] = 6;
        run.run();
        expect_all_near(run.reaches().column("FLOW_OUT"), iprint == PrintCode::daily ? 365 : 12, 6);
        // Unlike the monthly run with land in DaysAddUpToMonthsAndYears, this monthly run does end
        // with an average row.
        EXPECT_EQ(run.reaches().averages().size(), iprint == PrintCode::daily ? 0u : 1u);
        EXPECT_EQ(lines_with(run.files.output_std, "FINAL VALUES"), Lines{});
    }
}

TEST(RollUp, ReservoirHasRowsFromTheMonthInWhichItStarts) {
    SmallRun run;
    run.parm.options.nbyr = 2;
    run.parm.reservoirs(1).iyres = 2002;
    run.parm.reservoirs(1).mores = 6;
    run.run();
    // June to December of 2002 are seven months, and only that year gets a yearly row.
    EXPECT_EQ(run.reservoirs().size(), 7u);
    EXPECT_EQ(run.reservoirs().rows().at(0).period, 6);
    EXPECT_EQ(run.reservoirs().years().size(), 1u);
}

}  // namespace
}  // namespace morvandel::test
