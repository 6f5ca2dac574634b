/*
 * Reads two subbasins of an example basin with everything their files refer to, and checks what
 * arrives in the subbasins, HRUs, reaches and the message file. A test first alters the example's
 * files or the basin values, then calls read(), or error() when it expects a refusal, and last
 * compares. Changes made after read() have no effect on what was read, so that order matters.
 */
#include "input/subbasin/subbasin_file.h"

#include <gtest/gtest.h>

#include "input/databases/column_databases.h"
#include "input/databases/crop_database.h"
#include "input/initial_state/initial_state.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

/// Reads subbasins 1 and 5 of the river example, four HRUs each, as subbasins 2 and 1.
struct SubbasinFile : testing::Test {
    // Basin-wide snow values that tests find again in bands for which the subbasin's own files
    // give none.
    SubbasinFile() {
        parm.basin.sftmp = 1;
        parm.basin.smfmx = 4.5f;
        parm.basin.surlag = 4;
    }

    InputFile open(const char* name) const { return folder.open({name}); }

    // The databases come first, as the files of the HRUs refer to their entries. HRUs are numbered
    // in the order of reading: s1.sub comes first although it is subbasin 2, so north has HRUs 1
    // to 4 and town 5 to 8.
    void read() {
        InputFile file = open("crop.dat");
        readplant(file, parm.databases.crops, parm.basin);
        readtill(file = open("till.dat"), parm.databases.implements);
        readpest(file = open("pest.dat"), parm.databases.pesticides, parm.basin);
        readfert(file = open("fert.dat"), parm.databases.fertilizers);
        readurban(file = open("urban.dat"), parm.databases.urban_lands);
        readsub(parm, folder, file = open("s1.sub"), 2, 1, input_std);
        readsub(parm, folder, file = open("s5.sub"), 1, 5, input_std);
    }

    std::string error() {
        return test::error_of([&] { read(); });
    }

    // Members are built in this order: folder needs the path of example, and north and town refer
    // into parm, so they must come after it.
    test::ExampleBasin example;
    InputFolder folder{example.path()};
    Parm parm = allocate_parms({.mhru = 8, .subtot = 2});
    OutputFile input_std;
    Subbasin& north = parm.subbasins(2);
    Subbasin& town = parm.subbasins(1);
};

TEST_F(SubbasinFile, NumbersItsHrusAndGivesThemItsValues) {
    example.set("s1.sub", "RFINC", {1, 2, 3, 4, 5, 6, 7}).set("s1.sub", "PLAPS", 200).set("s5.sub", "SNO_HRU", 12);
    example.set("s1.wus", "WURCH", 3).set("s1.wus", "WUDEEP", {0, 0, 0, 0, 0, 0, 0, 10});
    read();
    EXPECT_EQ(town.hru1, 5);
    EXPECT_EQ(parm.hrus(7).hru_sub, 1);
    EXPECT_EQ(parm.hrus(7).hru_seq, 3);
    EXPECT_EQ(parm.hrus(7).sno_hru, 12);
    EXPECT_TRUE(parm.hrus(7).bands.empty());
    EXPECT_EQ(north.shifts(7).rfinc, 7);
    // The lapse is spread over the days with precipitation, so the product gives back the 200 of
    // the file.
    EXPECT_FLOAT_EQ(north.plaps * north.pcpdays, 200);
    // 0.42 x 24^-0.125 = 0.28231.
    EXPECT_NEAR(north.dratio, 0.28231, 1e-5);  // of 24 km2
    EXPECT_EQ(north.bands(1).sftmp, 0);
    EXPECT_EQ(north.bands(1).smfmx, 4.5f);
    EXPECT_EQ(parm.reaches(2).wurch(12), 3);
    EXPECT_EQ(parm.reaches(2).ch_revap, parm.hrus(4).gw_revap);
    EXPECT_EQ(input_std.pending(), "");

    parm.basin.irtpest = 1;
    // Works on what read() has stored, so it can only follow it; the checks below are on its
    // results.
    readinpt(parm);
    EXPECT_FLOAT_EQ(parm.hrus(1).wudeep(8), 4);
    EXPECT_EQ(parm.hrus(1).divmax, parm.hrus(1).sol_sumfc);
    EXPECT_EQ(parm.basin.irtpest, 1);
    EXPECT_EQ(parm.hrus(1).pesticides(1).layers.size(), 6);
}

TEST_F(SubbasinFile, SumsTheUrbanLandThatDrains) {
    read();
    const Hru& houses = parm.hrus(5);
    EXPECT_TRUE(houses.isep_hru);
    EXPECT_EQ(town.sub_ha_urb, houses.hru_ha);
    // The whole HRU counts as urban area, but only 0.32 of it goes into subdr_ickm.
    EXPECT_FLOAT_EQ(town.subdr_ickm, 0.32f * houses.hru_km);
    EXPECT_EQ(north.sub_ha_urb, 0);
}

TEST_F(SubbasinFile, LeavesOutUrbanLandThatIsListedAsNotDraining) {
    // Has to be set before read(), which sums the urban land while it reads the HRUs.
    parm.basin.lu_nodrain = {"CORE", "HOME"};
    read();
    EXPECT_FALSE(parm.hrus(5).bmpdrain);
    EXPECT_EQ(town.sub_ha_urb, 0);
}

TEST_F(SubbasinFile, ReadsItsBandsAndReportsThoseThatFallShort) {
    // Only 0.5 is reported; 0.99 is close enough to 1. The name " North.SNO" finds north.sno, so
    // neither the leading blank nor the case matters.
    example.set("s1.sub", "ELEVB_FR", {0.5}).set("s5.sub", "ELEVB_FR", {0.99}).set("s1.sub", "SNOEB", {0, 30});
    example.set_line("s1.sub", 34, " North.SNO").write("north.sno", "title\n   1.500  -1.500\n");
    read();
    EXPECT_EQ(input_std.pending(),
              "ERROR: Elevation Band Fractions in Subbasin    2 do not add up to 100% of subbasin area!\n");
    EXPECT_EQ(parm.hrus(4).bands(2).snoeb, 30);
    EXPECT_EQ(north.bands(1).sftmp, 1.5f);
    // The -1.500 of the file gives way to the basin's 1.
    EXPECT_EQ(north.bands(2).sftmp, 1);
}

TEST_F(SubbasinFile, TakesItsOwnCoefficientsInAnAdjustedProject) {
    parm.options.isproj = Project::adjusted_input;
    // Here a temperature of -1 does count, unlike the negative one in north.sno, and the values
    // reach as far as band 10.
    example.set_line("s1.sub", 3, "        0.70   3.000   2.000  -1.000   0.500   0.400");
    read();
    EXPECT_EQ(north.harg_petco, 0.0023f);
    EXPECT_EQ(north.cncoef_sub, 0.7f);
    EXPECT_EQ(north.bands(10).smfmn, 2);
    EXPECT_EQ(north.bands(10).sftmp, -1);
}

TEST_F(SubbasinFile, NamesTheLineThatAsksForAMissingFile) {
    example.remove("clayloam.sol");
    // The error names the HRU's line in s1.sub, where the soil file is asked for.
    EXPECT_EQ(error(), "s1.sub:64: error: cannot open \"clayloam.sol\": No such file or directory");
}

TEST_F(SubbasinFile, NeedsTheSpacingOfDrainsThatAPracticeLays) {
    parm.basin.itdrn = true;
    // This operation makes SDRAIN necessary, yet the error points to the HRU's line in s5.sub and
    // not to the .ops file.
    example.append("s5_corn.ops", "  4 15     1995  2                        900.0");
    EXPECT_TRUE(error().starts_with("s5.sub:63: error: expected a value above 0 for SDRAIN"));
}

TEST_F(SubbasinFile, CountsOnlyHrusThatHaveALine) {
    const auto count = [&](int given) {
        // A negative number counts as none. A huge one fails at the first line that is not there:
        // the four HRUs end at 65, so the error names 66.
        example.set_line("s1.sub", 53, std::to_string(given));
        InputFile file = open("s1.sub");
        return count_hrus(file);
    };
    EXPECT_EQ(count(3), 3);
    EXPECT_EQ(count(-1), 0);
    EXPECT_EQ(test::error_of([&] { count(2147483647); }),
              "s1.sub:66: error: expected a line for the files of an HRU, found the end of the file");
}

}  // namespace
}  // namespace morvandel
