#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/example_basin.h"

namespace morvandel::test {
namespace {

ExampleBasin one_year() {
    return ExampleBasin().set("file.cio", "NBYR", 1);
}

void expect_same_results(const RunResult& run, const RunResult& reference) {
    for (const char* file : {"input.std", "output.std", "output.hru", "output.sub", "output.rch", "output.rsv"}) {
        EXPECT_TRUE(run.text(file) == reference.text(file)) << file << " differs";
    }
}

TEST(InputFiles, GiveTheSameResultsWithCrLfLineEnds) {
    for (const ExampleBasin& basin : {one_year(), ExampleBasin("town")}) {
        const RunResult run = ExampleBasin(basin).replace("*", "\n", "\r\n").run();
        EXPECT_EQ(run.err, "");
        expect_same_results(run, basin.run());
    }
}

TEST(InputFiles, GiveTheSameResultsWithAByteOrderMarkAtTheStart) {
    for (const ExampleBasin& basin : {one_year(), ExampleBasin("town")}) {
        ExampleBasin marked = basin;
        for (const auto& entry : std::filesystem::directory_iterator(basin.path())) {
            const std::string name = entry.path().filename().string();
            marked.write(name, "\xEF\xBB\xBF" + basin.read(name));
        }
        const RunResult run = marked.run();
        EXPECT_EQ(run.err, "");
        expect_same_results(run, basin.run());
    }
}

TEST(InputFiles, ADecimalCommaIsRefusedOnARequiredLineAndKeepsTheValueOnAnOptionalOne) {
    const RunResult refused = one_year().replace("clayloam.sol", "1.30", "1,30").try_run();
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "clayloam.sol:9: error: expected a number with a decimal point for SOL_BD, found \"1,30\" in columns "
              "28-39\n");

    const std::string line = "   2 AmNitr     0,340   0.000   0.000   0.000   0.500     0.0        0.0       0.00";
    const RunResult warned = one_year().set_line("fert.dat", 2, line).run();
    EXPECT_EQ(warned.err,
              "fert.dat:2: warning: expected a number with a decimal point for a fertiliser, found \"0,340\" in "
              "columns 14-21; it and the values after it stay 0\n");
    expect_same_results(warned, one_year().set_line("fert.dat", 2, "   2 AmNitr").run());
}

TEST(InputFiles, ACropWhoseNumberCannotBeReadIsNamedAtItsLineAndPassedOver) {
    const RunResult run = one_year().set_line("crop.dat", 26, " 6..  PAST   6").try_run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "crop.dat:26: warning: expected a whole number for the number of a crop, found \"6..\"; the crop is "
              "passed over\n"
              "s1_past.mgt:5: error: crop 6 is not in crop.dat, which holds 10 crops\n");
}

/// One spoilt line of the river example, and the message that it earns.
struct Fault {
    std::string file;
    int line = 0;
    std::string text;
    std::string message;
};

TEST(InputFiles, ABadValueIsReportedWithItsFileAndLine) {
    const std::vector<Fault> faults{
        {"file.cio", 8, "ten", "for NBYR, found \"ten\""},
        {"basin.fig", 12, "subbasin       1     x     2", "found \"x\""},
        {"basin.bsn", 20, "4.O", "for SURLAG, found \"4.O\""},
        {"s3.sub", 6, "high", "for SUB_ELEV, found \"high\""},
        {"climate.wgn", 9, "  50.0  4o.0", "for PCPMM, found \"4o.0\""},
        {"s2_past.hru", 5, "-0.1", "for OV_N, found -0.1"},
        {"s4_wood.mgt", 8, "1800.0", "for PHU_PLT, found \"1800.0\""},
        {"s5_corn.mgt", 33, "  5  2           1   99", "crop 99 is not in crop.dat, which holds 11 crops"},
        {"s5_corn.mgt", 32, "  4 24           6    6",
         "tillage implement 6 is not in till.dat, which holds 5 tillage implements"},
        {"s5_corn.mgt", 31, "  4 18           3    7", "fertiliser 7 is not in fert.dat, which holds 6 fertilisers"},
        {"s5_town.mgt", 17, "4", "urban land type 4 is not in urban.dat, which holds 3 urban land types"},
        {"s5_town.sep", 2, "9", "septic system 9 is not in septic.dat, which holds 2 septic systems"},
        {"clayloam.sol", 8, "SOL_Z                            300.00      200.00", "for SOL_Z, found 200 after 300"},
        {"grass.chm", 13, "99 0 0 0", "pesticide 99 is not in pest.dat, which holds 3 pesticides"},
        {"s1_corn.ops", 2, " 13  1     2011  3", "0 to 12 for the month, found 13"},
        {"s2.gw", 4, "3l.0", "for DELAY, found \"3l.0\""},
        {"s5_town.sep", 6, "0.0", "for BZ_AREA, found 0"},
        {"s4.rte", 3, "0.0", "for CH_D, found 0"},
        {"lake.res", 2, "6", "1 to 5 for RES_SUB, found 6"},
        {"works.pnt", 7, "1800.0 none", "found \"none\""},
        {"crop.dat", 2, "37.0 0.52 five", "for BIO_E to RDMX, found \"five\""},
        {"till.dat", 2, "  -2", "found -2"},
        {"pest.dat", 2, " -2", "found -2"},
        {"fert.dat", 2, "  -2", "found -2"},
        {"urban.dat", 3, " -2", "found -2"},
        {"septic.dat", 8, " -2", "found -2"},
        {"lup.dat", 1, "    1  May    1 2011 shares.dat", "found \"May\""},

        // A file that must exist is missed at the line that names it.
        {"file.cio", 49, "none.dat", "cannot open \"none.dat\""},
        {"file.cio", 78, "none.dat", "cannot open \"none.dat\""},
        {"basin.fig", 33, "          none.res", "cannot open \"none.res\""},
        {"s2.sub", 12, "none.wgn", "cannot open \"none.wgn\""},
        {"s2.sub", 34, "none.sno", "cannot open \"none.sno\""},
        {"s2.sub", 63, "s2_past.hru  s2_past.mgt  none.sol", "cannot open \"none.sol\""},
    };
    ExampleBasin sound = one_year().set("*.sep", "ISEP_OPT", 1);
    sound.append("grass.chm", "").append("s1_corn.ops", "").write("lup.dat", "\n");  // room for a line
    for (const Fault& fault : faults) {
        const std::string place = fault.file + ':' + std::to_string(fault.line) + ": error: ";
        const std::string original = sound.read(fault.file);
        const RunResult run = sound.set_line(fault.file, fault.line, fault.text).try_run();
        sound.write(fault.file, original);

        EXPECT_EQ(run.status, 1) << place;
        EXPECT_TRUE(run.err.starts_with(place) && run.err.find(fault.message) != std::string::npos)
            << "expected " << place << "... " << fault.message << "\nfound " << run.err;
        EXPECT_EQ(split_lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out.find("successfully"), std::string::npos) << place;
    }
}

TEST(InputFiles, ADatabaseIsCalledAsTheMasterFileNamesIt) {
    ExampleBasin basin = one_year();
    basin.write("plants.dat", basin.keep_lines("crop.dat", 5).read("crop.dat")).remove("crop.dat");
    const RunResult run = basin.set_line("file.cio", 49, "plants.dat").try_run();
    EXPECT_EQ(run.err, "s1_corn.mgt:41: error: crop 2 is not in plants.dat, which holds 1 crop\n");
}

TEST(InputFiles, AValueThatCannotBeReadOnAnOptionalLineStaysAsItWasWithAWarning) {
    // The master file is read twice at start-up, but warns once.
    const ExampleBasin kept = one_year().set("s1_corn.hru", "CANMX", 0).set("file.cio", "IWTR", 0);
    const RunResult run = ExampleBasin(kept).set("s1_corn.hru", "CANMX", "3l.0").set("file.cio", "IWTR", "x").run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "file.cio:84: warning: expected a whole number for IWTR, found \"x\"; it stays 0\n"
              "s1_corn.hru:9: warning: expected a number for CANMX, found \"3l.0\"; it stays 0\n");
    const RunResult reference = kept.run();
    EXPECT_EQ(reference.err, "");
    expect_same_results(run, reference);
}

TEST(InputFiles, AnOptionalOneThatIsAbsentReadsAsEmptyWithAWarning) {
    // Without operations and towns nothing refers to the optional databases.
    ExampleBasin absent = one_year().set("*.mgt", "NROT", 0).set("*.mgt", "URBLU", 0);
    ExampleBasin empty = absent;
    const std::vector<std::string> files{"arable.chm", "s1_corn.ops", "s1_corn.sdr", "s3.wus",
                                         "s2.pnd",     "s5.swq",      "lake.lwq",    "basin.wwq",
                                         "till.dat",   "pest.dat",    "fert.dat",    "urban.dat"};
    for (const std::string& file : files) {
        absent.remove(file);
        empty.write(file, "");
    }

    const RunResult run = absent.run();
    expect_same_results(run, empty.run());
    for (const std::string& file : files) {
        EXPECT_NE(run.err.find(": warning: cannot open \"" + file + '"'), std::string::npos) << file;
        EXPECT_FALSE(run.exists(file)) << file << " was created";
    }
}

}  // namespace
}  // namespace morvandel::test
