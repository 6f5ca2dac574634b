/*
 * Checks the text reports by putting a few round numbers into the small store and comparing the
 * lines that come out. Some tests call one report function directly on the store, others let
 * SmallRun walk whole years so that the sums and averages are made on the way. The expected
 * figures follow from the fixed areas of SmallRun: 200 ha in all and 100 ha, or a share of 0.5,
 * for each of its two HRUs.
 */
#include <gtest/gtest.h>

#include "output/final_balance.h"
#include "output/reports/input_summary.h"
#include "small_run.h"

namespace morvandel::test {
namespace {

using Lines = std::vector<std::string>;

TEST(InputSummary, SubbasinWithoutHrusBorrowsNothingFromAnother) {
    SmallRun run;
    Parm& parm = run.parm;
    // The second subbasin points at HRU 1 but is given no HRU count. Its rows must therefore show
    // 0 HRUs, no pond mark and 0.00, although HRU 1 has values that a lookup through hru1 alone
    // would find.
    parm.subbasins.add().hru1 = 1;
    parm.reaches.add();
    parm.hrus(1).pnd.fr = 0.2f;
    parm.hrus(1).ch_l1 = 3;
    std2(parm, run.files);
    const Lines lines = lines_of(run.files.input_std);
    EXPECT_EQ(lines.at(3), "            1     0.00     0.00     2   x               ");
    EXPECT_EQ(lines.at(4), "            2     0.00     0.00     0                   ");
    EXPECT_TRUE(lines.at(lines.size() - 2).starts_with("            1        6.00"));
    EXPECT_TRUE(lines.back().starts_with("            2        0.00"));
}

TEST(InputSummary, NamesTheMethodsThatAreChosen) {
    SmallRun run;
    Parm& parm = run.parm;
    parm.climate.pcpsim = WeatherSource::measured;
    parm.options.idt = 15;
    parm.basin.ievent = TimeStep::step_rain;
    // The comparison below runs to the end of the file, so a choice without a text of its own must
    // not leave a line there: neither PET method 4 nor ideg 2 shows up.
    parm.basin.ipet = PetMethod{4};
    parm.basin.ideg = 2;
    parm.basin.iwq = StreamQuality::daily_kinetics;
    std1(parm, run.files);
    const Lines lines = lines_of(run.files.input_std);
    EXPECT_EQ(Lines(lines.begin() + 20, lines.end()),
              (Lines{"         Precipitation data used in run:", "          Multiple gages read for watershed",
                     "             Subdaily rainfall data used, summarized every 15min", "",
                     "         Temperature data used in run:", "", "         Rainfall/Runoff/Routing Option:",
                     "          Subdaily rainfall data", "          Runoff estimated with Green & Ampt method",
                     "          Daily stream routing", "           Variable Storage routing method",
                     "           Subbasin algae/CBOD loadings not modeled"}));
}

TEST(StandardReport, BasinLinesSumTheFlowsButNotTheSoilWater) {
    SmallRun run(PrintCode::daily);
    run.parm.options.idal = 2;
    run.run([&](HruDay&) {
        // Set inside the callback because the watershed's day values are cleared before each day.
        run.parm.watershed.wshddayo[WatershedSum::soil_water] = 90;
        run.parm.watershed.wshddayo[WatershedSum::sediment_yield] = 50;
    });
    const Lines lines = lines_with(run.files.output_std, "  90.00");
    ASSERT_EQ(lines.size(), 4u);
    // Sediment of 50 over 200 ha is 0.25 a day, and the line for 2001 adds both days to 0.50. Soil
    // water is a stock: it stays at 90.00 in all four lines instead of growing to 180, which is
    // why that text finds them.
    EXPECT_EQ(lines[0].substr(75, 24), "   0.25   0.00   0.00 0.");
    EXPECT_EQ(lines[3].substr(0, 5) + lines[3].substr(75, 7), " 2001   0.50");
}

TEST(FinalSummary, AveragesEveryCropOfTheRotationPerHarvest) {
    SmallRun run;
    run.parm.options.nbyr = 2;
    run.parm.databases.crops.edit(1).cpnm = "CORN";
    Hru& hru = run.parm.hrus(1);
    hru.mcrhru = 7;
    hru.rotation.resize(7);
    // Only the seventh crop has a harvest, and it is printed on a second line. Its two harvests
    // turn 9000 into 4500 of yield and 30000 into 15000 of biomass.
    hru.rotation(7) = {.idplrot = 1, .ncrops = 2, .bio_hv = 30000, .yldkg = 9000};
    hru.irn = 7;
    hru.aairr = 300;
    run.run();
    const Lines crops = lines_with(run.files.output_std, "CORN");
    ASSERT_EQ(crops.size(), 2u);
    EXPECT_TRUE(crops[0].starts_with("  HRU       1 SUB   1 CORN  Yld =     0.0 BIOM =      0.0  CORN"));
    EXPECT_EQ(crops[1], "CORN  Yld =  4500.0 BIOM =  15000.0");
    // HRU 2 has no crops in its rotation and is listed as bare.
    EXPECT_EQ(lines_with(run.files.output_std, "BARE"), Lines{"      2 BARE"});
    // Over two years 300 becomes 150 a year, while the count of 7 is shown as the whole number 3.
    EXPECT_EQ(lines_with(run.files.output_std, "150.000"),
              Lines{"                1            3              150.000"});
}

TEST(FinalSummary, SpreadsImpoundmentsAndSoilPoolsOverTheWatershed) {
    SmallRun run;
    run.parm.options.nbyr = 2;
    run.reservoir_day[ReservoirSum::precipitation] = 200;  // 0.1 mm
    for (SoilLayer& layer : run.parm.hrus(1).layers) layer.sol_no3 = 10;
    run.run([&](HruDay&) { run.parm.watershed.wshddayo[WatershedSum::pond_sediment_out] = 2; });
    const OutputFile& report = run.files.output_std;
    // The rain of 0.1 mm a day gives 73 mm in two years, so 36.5 mm a year.
    EXPECT_EQ(lines_with(report, "ON RESERVOIR"), Lines{"                   RAINFALL ON RESERVOIR =   36.500 MM"});
    // A daily 2 over 200 ha is 0.01, which makes 3.65 in 365 days.
    EXPECT_EQ(lines_with(report, "3.650"), Lines{"                        SEDIMENT =    3.650 T/HA"});
    // Three layers of 10 make 30 in HRU 1, and its half share of the watershed makes 15. A final
    // stock is not divided by the years.
    EXPECT_EQ(lines_with(report, "FINAL NO3"), Lines{"                   FINAL NO3 IN SOIL =        15.000 (KG/HA)"});
}

TEST(PesticideSummary, IsInMilligramsPerHectareAndYear) {
    SmallRun run;
    run.parm.options.nbyr = 2;
    run.parm.watershed.pesticides.add().wshd_pstap = 1;
    Hru& hru = run.parm.hrus(1);
    hru.hrupest = true;
    hru.pesticides.add().layers.add({.sol_pst = 0.25f});
    run.run();
    // The applied amount of 1 is spread over two years and multiplied by a million: 500000.
    EXPECT_EQ(lines_with(run.files.output_std, "APPLIED =     500000.0000 mg/ha").size(), 1u);
    EXPECT_EQ(lines_with(run.files.output_std, "IN GROUND =     125000.0000 mg/ha").size(), 1u);
}

TEST(CommandTotals, ShowOnlyLocationsThatTheCommandReallyNames) {
    SmallRun run;
    // Code 0 ends the list, so the command after it gets no row and five commands give three rows.
    for (const int code : {1, 4, 15, 0, 1}) {
        Command& command = run.parm.commands.add();
        command.icode = Command::Code{code};
        command.ihout = 1;
    }
    run.parm.hydrographs(1).subed = 77;
    run.parm.hydrographs(1).shyd[Load::water] = 1000;
    run.run();
    const Lines rows = lines_of(run.files.hyd_out);
    ASSERT_EQ(rows.size(), 3u);
    // All the commands name hydrograph 1, but only the row for code 1 shows its 77 and 1000. The
    // rows for codes 4 and 15 print zeros there.
    EXPECT_EQ(rows[0].substr(45, 43), "      77                         0.1000E+04");
    EXPECT_EQ(rows[1].substr(45, 43), "       0                         0.0000E+00");
    EXPECT_EQ(rows[2].substr(9), rows[1].substr(9));
}

TEST(SepticFailures, ListEverySystem) {
    SmallRun run;
    for (Hru& hru : run.parm.hrus) hru.isep_opt = SepticStatus::active;
    // HRU 1 keeps the default failyr, which is reported as "No Fail".
    run.parm.hrus(2).failyr = 1.25f;
    run.run();
    EXPECT_EQ(lines_of(run.files.septic_out), (Lines{"                    Year the first failure occured", "",
                                                     "  HRU Failyr", "    1No Fail", "    2  1.250"}));
}

TEST(FinalBalance, LeavesWhatTheBudgetsDoNotExplain) {
    // Only the store is needed here, since finalbal returns its result instead of writing it.
    Parm parm = SmallRun().parm;
    Watershed& watershed = parm.watershed;
    watershed.wshd_sw = 100;
    watershed.wshdaao[WatershedSum::precipitation] = 800;
    watershed.wshdaao[WatershedSum::evapotranspiration] = 700;
    watershed.wshddayo[WatershedSum::soil_water] = 150;
    parm.hrus(1).sno_hru = 40;
    watershed.wshd_pndha = 50;
    watershed.wshd_pndv = 1000;
    watershed.wshdaao[WatershedSum::pond_inflow] = 4000;
    watershed.wshdaao[WatershedSum::pond_sediment_in] = 120;
    parm.hrus(1).pnd.vol = 2000;
    parm.hrus(1).pnd.sed = 0.01f;
    const FinalBalance balance = finalbal(parm);
    // The budget expects 100 + 800 - 700 = 200. Found are 150 in the soil and 40 of snow on half
    // the area, together 170, which leaves 30.
    EXPECT_FLOAT_EQ(balance.soil_water, 30);
    // Of 1000 + 4000 m3 there are 2000 left in the pond, so 3000 m3 are unexplained: 6 mm over 50
    // ha.
    EXPECT_FLOAT_EQ(balance.ponds.value().water, 6);
    // The pond still holds 2000 * 0.01 = 20 of the 120 that came in. The other 100 over 50 ha is
    // 2.
    EXPECT_FLOAT_EQ(balance.ponds.value().sediment, 2);
    EXPECT_FALSE(balance.reservoirs);
}

}  // namespace
}  // namespace morvandel::test
