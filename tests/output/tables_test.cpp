/*
 * Checks the column tables, their dictionaries and their unformatted twins character by character.
 * Most tests simulate a single day, so each expected row can be worked out by hand from the values
 * put into the store and the areas of SmallRun. The tables under test range from HRUs, subbasins
 * and reaches to impoundments, pesticides and soil layers. Changing a field width, a heading or
 * the order of columns in a writer will therefore break exact strings here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "small_run.h"

namespace morvandel::test {
namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<double>;

SmallRun one_day(PrintCode iprint = PrintCode::daily) {
    SmallRun run(iprint);
    // Day 32 is 1 February, the only day that is walked. Being the first and the last day at once,
    // it also closes the month and the year in the tables that have such rows.
    run.parm.options.idaf = run.parm.options.idal = 32;
    return run;
}

void add_pesticides(Parm& parm, int count) {
    for (int number = 1; number <= count; ++number) {
        // The database number differs from the place in the list, so that mixing up the two is
        // noticed: the first pesticide is number 11.
        parm.watershed.pesticides.add().npno = number + 10;
        // This name has 17 characters, one more than the 16 that the table heading shows.
        parm.databases.pesticides.edit(number + 10).pname = "Pesticide name 17";
    }
    parm.options.iprp = 1;
    for (Hru& hru : parm.hrus) {
        hru.hrupest = true;
        // The HRU lists need as many entries as the watershed list. Their loads stay at zero
        // unless a test sets them.
        hru.pesticides.resize(count);
    }
}

TEST(Tables, FullRowsAndDictionariesHaveTheirFixedSizes) {
    SmallRun run = one_day();
    run.parm.options.iwtr = true;
    // A pond share of 0.01 is enough to give the HRU a row in the impoundment table; the 0.005
    // used in a later test is not.
    run.parm.hrus(1).pnd.fr = 0.01f;
    run.run();
    const OutputFiles& files = run.files;
    const std::pair<const OutputFile*, std::size_t> row_lengths[] = {
        {&files.output_hru, 809}, {&files.output_sub, 255}, {&files.output_rch, 577},
        {&files.output_sed, 265}, {&files.output_wtr, 443}, {&files.output_rsv, 516}};
    for (const auto& [file, length] : row_lengths) EXPECT_EQ(lines_of(*file).back().size(), length);

    EXPECT_EQ(lines_of(files.output_rch).size(), 10u);
    EXPECT_EQ(lines_of(files.output_rch).at(1).substr(104), " 0/ 0/   0      0: 0: 0");
    // The dictionaries of HRUs, subbasins and reaches have one line per column, 76, 22 and 45, so
    // these indexes pick the last column of each.
    EXPECT_EQ(lines_of(files.hru_dat).at(75), " LNO3kg/ha               793      10");
    EXPECT_EQ(lines_of(files.sub_dat).at(21), " TNO3kg/ha               245      10");
    EXPECT_EQ(lines_of(files.rch_dat).at(44), " NO3ConcMg/l             566      12");
    EXPECT_EQ(lines_of(files.rsv_dat).back(), "    NO2_INkg             242      12");
    const std::pair<const OutputFile*, std::size_t> dictionary_lengths[] = {
        {&files.hru_dat, 76}, {&files.sub_dat, 22}, {&files.rch_dat, 45}, {&files.rsv_dat, 18}};
    for (const auto& [file, length] : dictionary_lengths) EXPECT_EQ(lines_of(*file).size(), length);
}

TEST(Tables, SelectedColumnsKeepTheirOrderAndTheirPlaceInTheDictionary) {
    SmallRun run = one_day();
    // The numbers are out of order on purpose: the row must follow this list and not the
    // numbering.
    run.parm.options.ipdvas = {67, 4, 66};
    run.parm.options.ipdvab = {19, 10};
    run.parm.options.ipdvar = {43, 44, 45};
    // Leaves a single HRU row, which belongs to HRU 2.
    run.parm.hrus(1).printed = false;
    run.parm.subbasins(1).sub_chl = 50;
    run.parm.subbasins(1).sub_sedy = 300;
    Slots<ReachSum>& reach = run.parm.reaches(1).rchdy;
    reach[ReachSum::flow_out] = 2;
    reach[ReachSum::nitrate_out] = 864;
    reach[ReachSum::organic_n_out] = 100;
    reach[ReachSum::soluble_p_out] = 7;
    run.run([](HruDay& day) {
        day.bactp = {1, 2};
        day.aird = 25;
        day.yield = 4500;
    });
    // The two bacteria values are added to 3, and the yield of 4500 is shown in thousands.
    EXPECT_EQ(lines_with(run.files.output_hru, "NOCR"),
              Lines{"NOCR    2 000010000002    1    0   32.10000E+01     3.000    25.000     4.500"});
    // Both values are per hectare: 50 / 200 = 0.25 and 300 / 200 = 1.5.
    EXPECT_EQ(lines_of(run.files.output_sub).back(), "BIGSUB   1       77   32.20000E+01 0.250E+00 0.150E+01");
    EXPECT_EQ(lines_of(run.files.output_rch).at(8),
              "       RCH      GIS   MON     AREAkm2     TOT Nkg     TOT Pkg NO3ConcMg/l");
    // Total nitrogen is 864 + 100 = 964. A flow of 2 m3/s is 172800 m3 a day, so 864 kg of nitrate
    // make 5 mg/l.
    EXPECT_EQ(lines_of(run.files.output_rch).at(9),
              "REACH    1       77    32  0.2000E+01  0.9640E+03  0.7000E+01  0.5000E+01");
    // The position remains that of the full table: 542 lies two columns of 12 before the 566 of
    // the last column, although the column is now printed first.
    EXPECT_EQ(lines_of(run.files.rch_dat).at(0), "     TOT Nkg             542      12");
}

TEST(Tables, CropColumnsShowTheStandingCropInMonthsAndTheHarvestInYears) {
    SmallRun run = one_day(PrintCode::monthly);
    Hru& hru = run.parm.hrus(1);
    hru.bio_ms = 10000;
    hru.rwt = 0.2f;
    hru.hvstiadj = 0.5f;
    hru.yldanu = 3;
    run.run();
    // The month shows the standing crop: 10000 less the root share of 0.2, times the harvest index
    // of 0.5, is 4000, or 4 in thousands. The year shows yldanu as it stands.
    EXPECT_EQ(run.hrus().of(1).column("YLD"), Numbers{4});
    EXPECT_EQ(run.hrus().of(1).years().column("YLD"), Numbers{3});
}

TEST(Tables, LogarithmsOfFlowsStopAtZero) {
    SmallRun run = one_day();
    run.parm.options.ilog = true;
    run.parm.reaches(1).rchdy[ReachSum::flow_in] = 0.5f;
    run.parm.reaches(1).rchdy[ReachSum::flow_out] = 100;
    run.parm.reaches(1).rchdy[ReachSum::nitrate_out] = 8640;
    run.run();
    // The logarithm of 0.5 is negative and is shown as 0, while that of 100 is 2.
    EXPECT_EQ(run.reaches().column("FLOW_IN"), Numbers{0});
    EXPECT_EQ(run.reaches().column("FLOW_OUT"), Numbers{2});
    // The concentration is made from the flow itself and not from its logarithm: 8640 kg in
    // 8640000 m3 is 1 mg/l. It is not turned into a logarithm either, which would give 0.
    EXPECT_EQ(run.reaches().column("NO3Conc"), Numbers{1});
}

TEST(Tables, AValueThatIsNotANumberIsNamedByItsFileColumnObjectAndDay) {
    SmallRun run = one_day();
    run.parm.hrus(2).shallst = std::numeric_limits<float>::quiet_NaN();
    run.run();
    // The run goes to its end in spite of the bad value; the fault is kept with the files and is
    // read afterwards.
    ASSERT_TRUE(run.files.checks.fault());
    const std::string message = run.files.checks.fault()->what();
    EXPECT_NE(message.find("column SA_STmm for HRU 2 on day 32 of 2001 is not a finite number (NaN)"),
              std::string::npos)
        << message;

    // The same run without the bad value must leave no fault, so ordinary zeros do not trigger the
    // check.
    SmallRun clean = one_day();
    clean.run();
    EXPECT_FALSE(clean.files.checks.fault());
}

TEST(Tables, TheSoilTablesNameTheColumnObjectAndDayOfWhatTheyCannotShow) {
    SmallRun run = one_day();
    run.parm.options.isol = run.parm.options.isto = true;
    run.parm.hrus(1).layers(2).sol_st = std::numeric_limits<float>::quiet_NaN();
    run.parm.hrus(2).layers(3).sol_no3 = 1e12f;  // more digits than a field of 10 with 2 decimals holds
    ::testing::internal::CaptureStderr();
    run.run();
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    // A finite number that is too wide only gives a warning on standard error. The NaN becomes a
    // fault, and for soil water its column is named by the layer.
    EXPECT_NE(warnings.find("the value of column NO3 for HRU 2 on day 32 of 2001 does not fit its field"),
              std::string::npos)
        << warnings;
    ASSERT_TRUE(run.files.checks.fault());
    const std::string message = run.files.checks.fault()->what();
    EXPECT_NE(message.find("column layer 2 for HRU 1 on day 32 of 2001 is not a finite number (NaN)"),
              std::string::npos)
        << message;
}

TEST(Tables, ReachRowsAreByStepsOnlyWhenStepsAreRouted) {
    for (const TimeStep ievent : {TimeStep::step_routing, TimeStep::daily}) {
        SmallRun run = one_day(PrintCode::steps);
        run.parm.basin.ievent = ievent;
        run.parm.options.ipdvar = {2};
        // Two steps are provided, but only the first has a flow. The day's own values stay at
        // zero, which tells the two sources apart.
        run.parm.reaches(1).rchhr.resize(2);
        run.parm.reaches(1).rchhr(1)[ReachSum::flow_out] = 3;
        run.run();
        const Lines lines = lines_of(run.files.output_rch);
        const bool steps = ievent == TimeStep::step_routing;
        EXPECT_EQ(lines.at(8), steps ? "       RCH      GIS   DAY   DET     AREAkm2 FLOW_OUTcms"
                                     : "       RCH      GIS   MON     AREAkm2 FLOW_OUTcms");
        // With routed steps the row has the extra step number and the step's flow of 3. Otherwise
        // it shows the day's flow of 0, although step values are present.
        EXPECT_EQ(lines.at(9), steps ? "REACH    1       77    32     1  0.2000E+01  0.3000E+01"
                                     : "REACH    1       77    32  0.2000E+01  0.0000E+00");
        // The yearly row shows 0 in both cases, because the sums are built from the day's values
        // and not from the steps.
        EXPECT_EQ(lines.back(), "REACH    1       77  2001  0.2000E+01  0.0000E+00");
    }
}

TEST(Tables, UnformattedReachRecordHoldsTheSameRow) {
    SmallRun run = one_day();
    run.parm.options.ia_b = true;
    run.parm.reaches(1).rchdy[ReachSum::flow_out] = 1.5f;
    run.run();
    // Mirrors one record: a length, the row and the same length again. Every member is four bytes
    // wide, so there is no padding and the bytes can be copied straight in.
    struct {
        int length, reach, gis, day;
        float area, values[reach_column_count];
        int closing_length;
    } record{};
    // This has to stop the test on a mismatch, since the copy below reads as many bytes as the
    // struct has.
    ASSERT_EQ(run.files.outputb_rch.pending().size(), sizeof record);
    std::memcpy(&record, run.files.outputb_rch.pending().data(), sizeof record);
    // The length counts only what lies between the two markers: four leading fields and 45 values,
    // 49 * 4 = 196 bytes.
    EXPECT_EQ((std::array{record.length, record.reach, record.gis, record.day, record.closing_length}),
              (std::array{196, 1, 77, 32, 196}));
    EXPECT_EQ(record.values[1], 1.5f);
    // Each of the two HRU records has 2 markers, 6 leading fields and 76 values; the subbasin
    // record has 2, 4 and 22.
    EXPECT_EQ(run.files.outputb_hru.pending().size(), 2u * 4 * (2 + 6 + 76));
    EXPECT_EQ(run.files.outputb_sub.pending().size(), 4u * (2 + 4 + 22));
}

TEST(Tables, EachPassWritesWhereItsProjectSays) {
    struct Case {
        Project isproj;
        std::size_t reach_rows, second_reach_rows, second_hru_rows, second_summaries;
    };
    for (const Case& expected : {Case{Project::ordinary, 2, 0, 0, 0}, Case{Project::two_passes, 0, 4, 6, 1},
                                 Case{Project::adjusted_input, 2, 0, 0, 0}}) {
        SmallRun run = one_day(PrintCode::monthly);
        run.parm.options.isproj = expected.isproj;
        run.run();
        run.parm.iscen = 2;
        // The second pass reuses the same store and files and writes no new headings. The counts
        // below therefore cover both passes together.
        run.run_pass();
        EXPECT_EQ(lines_with(run.files.output_rch, "REACH").size(), expected.reach_rows);
        EXPECT_EQ(lines_with(run.files.output2_rch, "REACH").size(), expected.second_reach_rows);
        EXPECT_EQ(lines_with(run.files.output2_hru, "NOCR").size(), expected.second_hru_rows);
        EXPECT_EQ(lines_with(run.files.output2_std, "FINAL VALUES").size(), expected.second_summaries);
        // Subbasin rows do not depend on the project: both passes add to the same file in all
        // three cases.
        EXPECT_EQ(lines_with(run.files.output_sub, "BIGSUB").size(), 4u);
        EXPECT_EQ(lines_with(run.files.output_std, "BOD SEPTIC").size(), 2u);
    }
}

TEST(Tables, YearOfAdjustedProjectFollowsTheLastValue) {
    SmallRun run = one_day();
    run.parm.options.isproj = Project::adjusted_input;
    run.parm.options.ipdvas.resize(66);
    run.parm.options.ipdvar = {1};
    run.run();
    // With adjusted input the year is appended after the last value, in the formatted rows of HRUs
    // and reaches alike.
    EXPECT_TRUE(lines_of(run.files.output_hru).back().ends_with("     0.000 2001"));
    EXPECT_EQ(lines_of(run.files.output_rch).back(), "REACH    1       77    32  0.2000E+01  0.0000E+00 2001");
}

TEST(Tables, ImpoundmentsAreInMillimetresAndConcentrations) {
    SmallRun run = one_day();
    run.parm.options.iwtr = true;
    Hru& hru = run.parm.hrus(1);
    hru.wet.fr = 0.3f;
    hru.wet.vol = 2000;
    hru.wet.nutrients = {.no3 = 1, .no3s = 2, .no3g = 3};
    hru.pnd.vol = 0.5f;
    hru.pnd.nutrients.no3 = 1;
    run.parm.hrus(2).pnd.fr = 0.005f;
    run.run([](HruDay& day) { day.wet.flwi = 5000; });
    // 5000 m3 over the 100 ha of the HRU are 5 mm.
    EXPECT_EQ(run.impoundments().column("WET_IN"), Numbers{5});
    // The three nitrate parts add up to 6 kg, and in 2000 m3 that is 3 mg/l.
    EXPECT_EQ(run.impoundments().column("WETNO3"), Numbers{3});
    // The pond holds just 0.5 m3. Its concentration is shown as 0, where a plain division would
    // give 2000 mg/l.
    EXPECT_EQ(run.impoundments().column("PNDNO3"), Numbers{0});
    // The last row belongs to HRU 1, so HRU 2 has none: its pond share of 0.005 is too small.
    EXPECT_TRUE(lines_of(run.files.output_wtr).back().starts_with("BARR    1       77    1    0   32     1.000"));
}

TEST(Tables, PesticideRowsLeaveOutHrusWithoutLoads) {
    SmallRun run;
    run.parm.options.idal = 31;
    add_pesticides(run.parm, 1);
    // The load is not cleared between days, so it adds up to 31 in January.
    run.parm.hrus(2).pesticides(1).hrupstd[HruPesticideSum::sorbed] = 1;
    run.run();
    const Lines lines = lines_of(run.files.output_pst);
    EXPECT_EQ(
        Lines(lines.begin() + 8, lines.end()),
        (Lines{"Pesticide #              11               11", "Pesticide name:      Pesticide name 1 Pesticide name 1",
               "  HRU YEAR MON       SOLUBLE mg       SORBED mg", "    2 2001   1       0.0000E+00       0.3100E+02",
               "    2 2001           0.0000E+00       0.3100E+02", "Average Annual Loadings",
               "    1   0.           0.0000E+00       0.0000E+00",
               "    2   0.           0.0000E+00       0.3650E+03"}));
}

TEST(Tables, LongListsStayOnOneLine) {
    SmallRun run = one_day();
    add_pesticides(run.parm, 130);
    run.parm.options.itemp = true;
    // The count of 700 differs from the 600 reaches in the store, and the heading below has 600
    // columns.
    run.parm.nrch = 700;
    run.parm.reaches.resize(600);
    run.parm.subbasins.resize(600);
    run.run();
    // Each of the 130 pesticides has a soluble and a sorbed column of 17 characters, after 14
    // characters for the HRU and the period.
    EXPECT_EQ(lines_of(run.files.output_pst).back().size(), 14u + 260 * 17);
    EXPECT_EQ(lines_of(run.files.chanvel_out).at(0).size(), 10u + 600 * 12);
}

TEST(Tables, SoilFilesShowLayersAndProfileTotals) {
    SmallRun run = one_day(PrintCode::yearly);
    run.parm.options.isto = run.parm.options.isol = true;
    for (SoilLayer& layer : run.parm.hrus(1).layers) {
        layer.sol_st = 12;
        layer.sol_rsd = 500;
        layer.sol_no3 = 2;
        layer.sol_orgn = 100;
    }
    run.run();
    // Soil water is listed layer by layer, one field for each of the three layers.
    EXPECT_EQ(lines_of(run.files.soilst_out).at(0), "   32    1  0.1200E+02  0.1200E+02  0.1200E+02");
    // Nitrate and organic nitrogen are profile totals, 3 * 2 = 6 and 3 * 100 = 300. Residue is
    // shown as the 500 of one layer, not as the sum of 1500.
    EXPECT_EQ(lines_of(run.files.output_sol).at(0),
              "SOL     32   1     500.00      0.00      6.00    300.00      0.00      0.00");
}

}  // namespace
}  // namespace morvandel::test
