/*
 * Checks how a run treats its input files: which differences it must ignore, which values it
 * refuses, and which it replaces with a warning. Each test takes an example basin, spoils or
 * rewrites some of its files, runs it, and compares the exit status, the messages on the error
 * stream and the result files with what is expected. Where a change should make no difference, a
 * second run of the same basin serves as the reference. Tables of faults drive the refusals, one
 * run to a fault, so that a message can be traced to the single line that was changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/basin_variants.h"
#include "support/example_basin.h"

namespace morvandel::test {
namespace {

// One year is enough for these checks and keeps the many runs short.
ExampleBasin one_year() {
    return ExampleBasin().set("file.cio", "NBYR", 1);
}

void expect_same_results(const RunResult& run, const RunResult& reference) {
    for (const char* file : {"input.std", "output.std", "output.hru", "output.sub", "output.rch", "output.rsv"}) {
        // Compared as a condition, so that a difference reports the file name and does not print
        // two whole files.
        EXPECT_TRUE(run.text(file) == reference.text(file)) << file << " differs";
    }
}

TEST(InputFiles, GiveTheSameResultsWithCrLfLineEnds) {
    for (const ExampleBasin& basin : {one_year(), ExampleBasin("town")}) {
        // The change is made on a copy, because the unchanged basin still has to run as the
        // reference. Both examples are used, as they read different kinds of files.
        const RunResult run = ExampleBasin(basin).replace("*", "\n", "\r\n").run();
        EXPECT_EQ(run.err, "");
        expect_same_results(run, basin.run());
    }
}

TEST(InputFiles, GiveTheSameResultsWithAByteOrderMarkAtTheStart) {
    for (const ExampleBasin& basin : {one_year(), ExampleBasin("town")}) {
        ExampleBasin marked = basin;
        // The listing comes from the unmarked basin while the marked files go into the copy. The
        // three bytes are the UTF-8 byte order mark; if they were taken as text, they would spoil
        // the first value or title of a file.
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
    // A reader that stops at the comma would take 1,30 for 1 and go on with a wrong density. The
    // message gives the columns because the line has fixed fields.
    const RunResult refused = one_year().replace("clayloam.sol", "1.30", "1,30").try_run();
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "clayloam.sol:9: error: expected a number with a decimal point for SOL_BD, found \"1,30\" in columns "
              "28-39\n");

    // The first amount is unreadable, so the values after it are not trusted either, though 0.500
    // is well formed. The reference below therefore has a line that ends after the name.
    const std::string line = "   2 AmNitr     0,340   0.000   0.000   0.000   0.500     0.0        0.0       0.00";
    const RunResult warned = one_year().set_line("fert.dat", 2, line).run();
    EXPECT_EQ(warned.err,
              "fert.dat:2: warning: expected a number with a decimal point for a fertiliser, found \"0,340\" in "
              "columns 14-21; it and the values after it stay 0\n");
    expect_same_results(warned, one_year().set_line("fert.dat", 2, "   2 AmNitr").run());
}

TEST(InputFiles, ADamagedCropNumberIsNamedAtItsLine) {
    const std::pair<std::string, std::string> damages[] = {
        {" 6..  PAST   6",
         "crop.dat:26: warning: expected a whole number for the number of a crop, found \"6..\"; the crop is passed "
         "over\n"
         "s1_past.mgt:5: error: crop 6 is not in crop.dat, which holds 10 crops\n"},
        {"  -6  PAST   6",
         "crop.dat:26: warning: expected a number above 0 for a crop, found -6; the crop database ends there, and the "
         "crops after it are not read\n"
         "s1_past.mgt:5: error: crop 6 is not in crop.dat, which holds 5 crops\n"},
    };
    for (const auto& [line, err] : damages) {
        const RunResult run = one_year().set_line("crop.dat", 26, line).try_run();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, err);
    }
}

/// One spoilt line of the river example, and the message that it earns.
struct Fault {
    std::string file;
    // Counted from 1, as in the messages.
    int line = 0;
    std::string text;
    // A part of the message is enough; expect_refused adds the file, the line and the word error
    // in front.
    std::string message;
};

/// Each fault alone ends the run with one message, which names its file and line.
void expect_refused(ExampleBasin sound, const std::vector<Fault>& faults) {
    // The basin is passed by value, so the caller's stays as it was. Within the loop the file is
    // saved before its line is replaced and written back after the run; without that, the faults
    // would pile up and a later run would stop at an earlier fault.
    for (const Fault& fault : faults) {
        const std::string place = fault.file + ':' + std::to_string(fault.line) + ": error: ";
        const std::string original = sound.read(fault.file);
        const RunResult run = sound.set_line(fault.file, fault.line, fault.text).try_run();
        sound.write(fault.file, original);

        EXPECT_EQ(run.status, 1) << place;
        // The message must come first on the error stream, so a warning ahead of it fails the
        // check too.
        EXPECT_TRUE(run.err.starts_with(place) && run.err.find(fault.message) != std::string::npos)
            << "expected " << place << "... " << fault.message << "\nfound " << run.err;
        EXPECT_EQ(split_lines(run.err).size(), 1u) << run.err;
        // A refused run must not also claim on its standard output that it ended well.
        EXPECT_EQ(run.out.find("successfully"), std::string::npos) << place;
    }
}

TEST(InputFiles, ABadValueIsReportedWithItsFileAndLine) {
    // Several texts begin like a number, such as 4.O with a letter O or 3l.0 with a letter l.
    // Reading as far as the digits go would turn them into 4 and 3 without a word, so the whole
    // text has to be a number. Others are sound numbers that point to nothing, like crop 99 of 11,
    // or that break an order, like a soil layer that ends at 200 below one that ends at 300.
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
        {"basin.bsn", 67, "99", "pesticide 99 is not in pest.dat, which holds 3 pesticides"},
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
    expect_refused(sound, faults);
}

TEST(InputFiles, AValueThatWouldMakeOrLoseMassOrGiveNoNumberIsRefusedWithItsRange) {
    // Many values lie just past a limit, such as 0.36 over 0.35, to pin the limit itself. 1e37 is
    // still a finite float, but a hundred times as much is not. In the lists, 12*0 stands for
    // twelve zeros: after 1800.0 as load 1 they fill loads 2 to 13, so 1e37 is load 14. The
    // records put their date first, so in inflow21.pnt 50.0 is load 1 and -0.5 load 2. In
    // inflow22.pnt the sixth value after the date belongs to load 8, as that format carries fewer
    // loads.
    const std::vector<Fault> faults{
        {"basin.bsn", 50, "-0.1", "expected at least 0 for WOF_P, found -0.1"},
        {"basin.bsn", 65, "1.5", "expected 0 to 1 for TRNSRCH, found 1.5"},
        {"basin.bsn", 26, "1e37", "expected at most 1e+06 for RCN_SUB_BSN, found 1e+37"},
        {"s1.gw", 12, "1e37", "expected at most 1e+06 for SHALLST_N, found 1e+37"},
        {"basin.bsn", 113, "-1.4", "expected 0 to 5 for EROS_EXPO, found -1.4"},
        {"basin.bsn", 113, "5.1", "expected 0 to 5 for EROS_EXPO, found 5.1"},
        {"basin.bsn", 54, "-8", "expected at least 0 for WDLPF, found -8"},
        {"basin.bsn", 43, "0.36", "expected at most 0.35 for WGLPQ, found 0.36"},
        {"basin.bsn", 55, "1e30", "expected at most 0.35 for WGLPF, found 1e+30"},
        {"basin.bsn", 72, "1.01", "expected at most 1 for BACT_SWF, found 1.01"},
        {"basin.bsn", 105, "101", "expected -100 to 100 for BF_FLG, found 101"},
        {"basin.bsn", 126, "-5", "expected at least 0 for IABSTR, found -5"},
        {"s2.rte", 7, "-0.3", "expected at least 0 for CH_K2, found -0.3"},
        {"lake.res", 9, "-10", "expected at least 0 for RES_VOL, found -10"},
        {"lake.res", 10, "-1", "expected at least 0 for RES_SED, found -1"},
        {"lake.res", 11, "-12", "expected at least 0 for RES_NSED, found -12"},
        {"lake.res", 13, "-0.5", "expected 0 to 1e+07 for RES_K, found -0.5"},
        {"lake.res", 14, "5", "expected 0 to 4 for IRESCO, found 5"},
        {"lake.res", 34, "0 0 -5 0 0 0", "expected at least 0 for WURESN, found -5"},
        {"lake.res", 37, "1.5", "expected 0 to 1 for WURTNF, found 1.5"},
        {"lake.lwq", 5, "-11", "expected at least 0 for PSETLR1, found -11"},
        {"lake.lwq", 8, "-3.5", "expected at least 0 for NSETLR2, found -3.5"},
        {"lake.lwq", 14, "-0.9", "expected 0 to 1e+06 for RES_NO3, found -0.9"},
        {"works.pnt", 7, "1800.0 -0.025 16*0", "expected at least 0 for load 2 of a point source, found -0.025"},
        {"climate.wgn", 9, "  52.0 -48.0", "expected at least 0 for PCPMM, found -48"},
        {"climate.wgn", 13, "  0.44  1.43", "expected 0 to 1 for PR_W2, found 1.43"},
        {"pest.dat", 1, "  1 Corn herbicide      -130.0 0.50     6.0    50.0 0.80     45.000",
         "expected at least 0 for SKOC, found -130"},
        {"pest.dat", 1, "  1 Corn herbicide       130.0 0.50     6.0    50.0 1.50     45.000",
         "expected 0 to 1 for AP_EF, found 1.5"},
        {"fert.dat", 1, "   1 Urea       1.460", "expected 0 to 1 for FMINN, found 1.46"},
        {"fert.dat", 1, "   1 Urea       0.460   0.000  -0.500", "expected 0 to 1 for FORGN, found -0.5"},
        {"fert.dat", 5, "   5 Cattle     0.008   0.003   0.022   0.004   0.950   900.0    45000.0       1.85",
         "expected 0 to 1 for BACTKDDB, found 1.85"},
        {"septic.dat", 6, "      -0.200", "expected at least 0 for the effluent, found -0.2"},
        {"air.atm", 6, "north        0.300    -0.800", "expected 0 to 1e+06 for the nitrate in rain, found -0.8"},
        {"crop.dat", 2, "    37.0   -0.52     5.0    0.16    0.06    0.52    0.94    0.72     2.6     1.6",
         "expected 0 to 100 for HVSTI, found -0.52"},
        {"inflow21.pnt", 7, "1 2001 50.0 -0.5 16*0.01", "expected at least 0 for load 2 of a record, found -0.5"},
        {"inflow18.pnt", 7, "1 2001 1 50.0 0.01 0.01 0.01 -0.5 13*0.01",
         "expected at least 0 for load 5 of a record, found -0.5"},
        {"inflow22.pnt", 10, "1 2001 50.0 0.01 0.01 0.01 0.01 -0.5",
         "expected at least 0 for load 8 of a record, found -0.5"},
        // Far above what any basin means, these overflow and give no number.
        {"s1.rte", 2, "1e37", "expected at most 4e+07 for CH_W2, found 1e+37"},
        {"s1.rte", 5, "1e37", "expected at most 40000 for CH_L2, found 1e+37"},
        {"s1.swq", 30, "1e37", "expected at most 1000 for SEDPST_ACT, found 1e+37"},
        {"s1.swq", 27, "1e37", "expected at most 1e+09 for SEDPST_CONC, found 1e+37"},
        {"lake.lwq", 18, "1e37", "expected at most 1e+09 for LKPST_CONC, found 1e+37"},
        {"lake.res", 38, "1e37", "expected at most 1000 for EVRSV, found 1e+37"},
        {"s5.pnd", 47, "1e37", "expected at most 1e+06 for WET_ORGP, found 1e+37"},
        {"s5_town.sep", 5, "1e37", "expected 0 to 1e+06 for SEP_CAP, found 1e+37"},
        {"s5_town.sep", 16, "1e30", "expected at most 10 for COEFF_FC2, found 1e+30"},
        {"urban.dat", 2, "      1.0e37    0.17", "expected at most 1000 for CURBDEN, found 1e+37"},
        {"works.pnt", 7, "1800.0 12*0 1e37 4*0", "expected 0 to 1e+18 for load 14 of a point source, found 1e+37"},
        {"inflow18.pnt", 7, "1 2001 1 50.0 13*0.01 1e37 3*0.01",
         "expected 0 to 1e+18 for load 15 of a record, found 1e+37"},
        {"lake.res", 13, "1e37", "expected 0 to 1e+07 for RES_K, found 1e+37"},
        {"crop.dat", 2, "    37.0   1e5     5.0    0.16    0.06    0.52    0.94    0.72     2.6     1.6",
         "expected 0 to 100 for HVSTI, found 1e+05"},
        {"air.atm", 6, "north        0.300     0.800     1.e37",
         "expected 0 to 1e+06 for the dry ammonium, found 1e+37"},
        {"basin.wwq", 6, "1.01", "expected at most 1 for AI2, found 1.01"},
        {"lake.lwq", 13, "1.1e6", "expected 0 to 1e+06 for RES_ORGN, found 1100000"},
        {"s2.rte", 18, "1001", "expected at most 1000 for CH_BNK_KD, found 1001"},
        {"s2.rte", 19, "1e37", "expected at most 1000 for CH_BED_KD, found 1e+37"},
        {"climate.wgn", 3, "Elevation  :  1.e30", "expected -1000 to 10000 for WELEV, found 1e+30"},
        {"climate.wgn", 7, "   5.6   5.5   6.2   6.0  50.1", "expected at most 50 for TMPSTDMX, found 50.1"},
        {"clayloam.sol", 18, "USLE_K     erodibility    :        1.01", "expected 0 to 1 for USLE_K, found 1.01"},
        {"s3.sub", 2, "1.1e7", "expected at most 1e+07 for SUB_KM, found 1.1e+07"},
        {"s3.sub", 39, "     0.0     0.0     0.0     0.0     0.0  1001.0",
         "expected at most 1000 for RFINC, found 1001"},
    };
    ExampleBasin sound = one_year().set("file.cio", "ATMOFILE", "air.atm");
    sound.write("air.atm", "1\n2\n3\n4\n5\nnorth        0.300     0.800\n");
    // The table spoils the records of inflow18.pnt, inflow21.pnt and inflow22.pnt, so the commands
    // that read such files are added to the basin first.
    for (const ExtraCommand& command : extra_commands()) {
        if (command.name == "DailyInflow" || command.name == "InflowBySteps" || command.name == "OtherModel") {
            command.add_to(sound);
        }
    }
    expect_refused(sound, faults);
}

/// A value outside the range in which the land's processes keep their sums, and the whole of its message.
struct Unsound {
    // Applied to a fresh copy of the sound basin. A function allows changes that one replaced line
    // cannot express, such as two files written together.
    std::function<void(ExampleBasin&)> change;
    std::string message;
};

// Finds the value by its label, so the line number in the expected message is itself under test.
// The lambda keeps the pointers and not the text, which is enough for string literals.
Unsound labelled(const char* file, const char* label, double value, std::string message) {
    return {[=](ExampleBasin& basin) { basin.set(file, label, value); }, std::move(message)};
}

// Chosen by a braced list such as {5, -50}, for lines that hold a value for each band or soil
// layer. The bad value's place in the list is the number that the message must give, here band 2.
Unsound labelled(const char* file, const char* label, std::vector<double> values, std::string message) {
    return {[=](ExampleBasin& basin) { basin.set(file, label, values); }, std::move(message)};
}

Unsound appended(const char* file, const char* text, std::string message) {
    return {[=](ExampleBasin& basin) { basin.append(file, text); }, std::move(message)};
}

// For lines without a label, such as the operations of a schedule, which are known by their
// position.
Unsound line(const char* file, int number, const char* text, std::string message) {
    return {[=](ExampleBasin& basin) { basin.set_line(file, number, text); }, std::move(message)};
}

// Replaces the whole file, or creates it where the basin has none.
Unsound written(const char* file, const char* text, std::string message) {
    return {[=](ExampleBasin& basin) { basin.write(file, text); }, std::move(message)};
}

// Each made or lost mass, or gave no number, in a run before it was refused; inputs.md says why where it is not plain.
TEST(InputFiles, AValueThatWouldMakeOrLoseMassIsRefused) {
    // The days are checked against the length of their month: 30 for April, 31 for January and 29
    // for February, since a yearly schedule names no year. A message gives the number as it was
    // read and not its text, so the amount written as 1e37 is reported as 1e+32. The date in
    // lup.dat is refused before the file that it names is missed. Among several layers or bands
    // the message must name the one at fault, even if the others are sound.
    const std::vector<Unsound> cases{
        labelled("s1.gw", "SHALLST", -100, "s1.gw:2: error: expected at least 0 for SHALLST, found -100"),
        labelled("s1.gw", "GW_REVAP", -0.1, "s1.gw:7: error: expected at least 0 for GW_REVAP, found -0.1"),
        labelled("s1.gw", "GWMINP", -0.5, "s1.gw:13: error: expected at least 0 for GWMINP, found -0.5"),
        labelled("s1.gw", "GWQMN", -100, "s1.gw:6: error: expected at least 0 for GWQMN, found -100"),
        labelled("s1.gw", "REVAPMN", -100, "s1.gw:8: error: expected at least 0 for REVAPMN, found -100"),
        labelled("s1_corn.hru", "CANMX", -5, "s1_corn.hru:9: error: expected at least 0 for CANMX, found -5"),
        labelled("s1_corn.hru", "POT_FR", 1.5, "s1_corn.hru:15: error: expected 0 to 1 for POT_FR, found 1.5"),
        labelled("s1_corn.hru", "POT_VOLMM", -10,
                 "s1_corn.hru:21: error: expected at least 0 for POT_VOLMM, found -10"),
        labelled("s1_corn.hru", "POT_NSED", -40, "s1_corn.hru:22: error: expected at least 0 for POT_NSED, found -40"),
        labelled("s1.sub", "SNOEB", {5, -50}, "s1.sub:20: error: expected at least 0 for SNOEB of band 2, found -50"),
        labelled("s1.sub", "SNO_HRU", -50, "s1.sub:23: error: expected at least 0 for SNO_HRU, found -50"),
        labelled("s1.sub", "CH_W1", -2.5, "s1.sub:27: error: expected at least 0 for CH_W1, found -2.5"),
        labelled("s1.pnd", "PND_FR", 1.5, "s1.pnd:3: error: expected at most 1 for PND_FR, found 1.5"),
        labelled("s1.pnd", "PND_K", -5, "s1.pnd:11: error: expected 0 to 1e+06 for PND_K, found -5"),
        labelled("s1.pnd", "WET_FR", 1.5, "s1.pnd:29: error: expected at most 1 for WET_FR, found 1.5"),
        labelled("s1.pnd", "WET_K", -5, "s1.pnd:37: error: expected 0 to 1e+06 for WET_K, found -5"),
        labelled("s1.pnd", "WET_K", 1e37, "s1.pnd:37: error: expected 0 to 1e+06 for WET_K, found 1e+37"),
        labelled("s5_town.sep", "SEP_CAP", -5, "s5_town.sep:5: error: expected 0 to 1e+06 for SEP_CAP, found -5"),
        labelled("s5_town.sep", "COEFF_SOLPSLP", -5,
                 "s5_town.sep:27: error: expected at least 0 for COEFF_SOLPSLP, found -5"),
        labelled("s5_town.sep", "COEFF_SOLPINTC", -5,
                 "s5_town.sep:28: error: expected at least 0 for COEFF_SOLPINTC, found -5"),
        labelled("s1_corn.mgt", "LAIDAY", -3, "s1_corn.mgt:6: error: expected at least 0 for LAIDAY, found -3"),
        labelled("s1_corn.mgt", "BIO_MS", -3000, "s1_corn.mgt:7: error: expected at least 0 for BIO_MS, found -3000"),
        labelled("s1_corn.mgt", "BIOMIX", 1.5, "s1_corn.mgt:10: error: expected at most 1 for BIOMIX, found 1.5"),
        labelled("s1_wood.hru", "HRU_FR", 1e30, "s1_wood.hru:2: error: expected at most 1000 for HRU_FR, found 1e+30"),
        labelled("siltloam.sol", "SOL_CBN", -1,
                 "siltloam.sol:12: error: expected at least 0 for SOL_CBN of layer 1, found -1"),
        labelled("siltloam.sol", "SOL_Z", {250, 520, 950, 1400, 1e37},
                 "siltloam.sol:8: error: expected at most 1e+06 for SOL_Z of layer 5, found 1e+37"),
        labelled("siltloam.sol", "USLE_K", -0.3, "siltloam.sol:18: error: expected 0 to 1 for USLE_K, found -0.3"),
        labelled("arable.chm", "SOL_SOLP", {22, 9, 5, 4, 1e37},
                 "arable.chm:6: error: expected at most 1e+06 for SOL_SOLP of layer 5, found 1e+37"),
        appended("arable.chm", "1 -2.0 3.0 1.0",
                 "arable.chm:13: error: expected at least 0 for the pesticide on the plants, found -2"),
        appended("arable.chm", "1 2.0 -3.0 1.0",
                 "arable.chm:13: error: expected 0 to 1e+06 for the pesticide in the soil, found -3"),
        // Line 31 is the first operation, a fertiliser, and line 34 a pesticide.
        line("s1_corn.mgt", 31, "  4 18           3    3             -140.00",
             "s1_corn.mgt:31: error: expected at least 0 for the amount of fertiliser, found -140"),
        line("s1_corn.mgt", 34, "  5  6           4    1               -1.20",
             "s1_corn.mgt:34: error: expected 0 to 1e+06 for the amount of pesticide, found -1.2"),
        line("s1_corn.mgt", 34, "  5  6           4    1                1e37",
             "s1_corn.mgt:34: error: expected 0 to 1e+06 for the amount of pesticide, found 1e+32"),
        line("s1_corn.mgt", 31, "  4 18           2        5           30.00               0.90 1.50",
             "s1_corn.mgt:31: error: expected 0 to 1 for the share of the irrigation that runs off, found 1.5"),
        line("s1_corn.mgt", 31, "  4 -8           3    3              140.00",
             "s1_corn.mgt:31: error: expected 1 to 30 for the day of the month, found -8"),
        line("s1_corn.mgt", 31, "  2 32           3    3              140.00",
             "s1_corn.mgt:31: error: expected 1 to 29 for the day of the month, found 32"),
        line("s1_corn.ops", 2, "  1 -8     2001 10    1      50.00        50.00  50.00",
             "s1_corn.ops:2: error: expected 1 to 31 for the day of the month, found -8"),
        line("s1_corn.ops", 2, "  1  1     2001  1                        -1.00  70.00       20.00",
             "s1_corn.ops:2: error: expected 0 to 1 for the support practice factor of the terraces, found -1"),
        line("s1_corn.ops", 2, "  5  3     2001  3                         72.0   1.01",
             "s1_corn.ops:2: error: expected 0 to 1 for the support practice factor of the contours, found 1.01"),
        {[](ExampleBasin& basin) {
             basin.write("lup.dat", "    1    5   10 2001 may.lup\n").write("may.lup", "New shares\n1 0.5\n2 1.5\n");
         },
         "may.lup:3: error: expected at most 1 for the HRU_FR of HRU 2, found 1.5"},
        line("s1_corn.ops", 2, "  1  1     2001  8    1                   -1.00   3.00",
             "s1_corn.ops:2: error: expected at least 0 for the harvest index, found -1"),
        written("lup.dat", "    1    4   31 2001 none.lup\n",
                "lup.dat:1: error: expected 1 to 30 for the day of the month, found 31"),
    };
    ExampleBasin sound = one_year();
    sound.append("s1_corn.ops", "");  // room for a line
    for (const Unsound& unsound : cases) {
        // A new copy for each case keeps the changes apart without having to undo them.
        ExampleBasin basin = sound;
        unsound.change(basin);
        const RunResult run = basin.try_run();
        EXPECT_EQ(run.status, 1) << unsound.message;
        // The whole error stream is compared, so a second message or a warning would fail the case
        // as well.
        EXPECT_EQ(run.err, unsound.message + "\n");
        EXPECT_EQ(run.out.find("successfully"), std::string::npos) << unsound.message;
    }
    // These two files belong to the town example, so they are tried apart from the table, which
    // starts from the river example.
    EXPECT_EQ(ExampleBasin("town").set("s2.sfb", "SP_K", -5).try_run().err,
              "s2.sfb:16: error: expected 0 or more for SP_K of system 1, found -5\n");
    EXPECT_EQ(ExampleBasin("town").set("s2.wpd", "WTP_SEDE", 1e37).try_run().err,
              "s2.wpd:11: error: expected at most 1e+06 for WTP_SEDE, found 1e+37\n");
}

TEST(InputFiles, TheEdgesOfTheRangesOfTheLandStayAccepted) {
    // The counterpart of the refusals: values exactly on a limit must pass, such as a share of 1,
    // a conductivity of 0 or 1 000 000 for a soil layer. If a check were written with the limit
    // left out, this run would stop.
    ExampleBasin basin = one_year().set("*.gw", "SHALLST", 0).set("*.gw", "GW_REVAP", 0).set("*.hru", "POT_FR", 1);
    basin.set("*.pnd", "PND_FR", 1).set("*.pnd", "PND_K", 0).set("*.pnd", "WET_FR", 1).set("*.pnd", "WET_K", 0);
    basin.set("s5_town.sep", "ISEP_OPT", 1).set("s5_town.sep", "BZ_AREA", 90).set("s5_town.sep", "COEFF_SOLPSLP", 0);
    basin.set("arable.chm", "SOL_SOLP", {22, 9, 5, 4, 1e6}).set("*.sub", "CH_W1", 0);
    // 29 February is accepted in a schedule although the year of the run may have no such day.
    basin.replace("s1_corn.mgt", "  4 18           3    3", "  2 29           3    3");
    basin.set("*.gw", "GWQMN", 0).set("*.gw", "REVAPMN", 0).set("*.mgt", "BIOMIX", 1);
    // The new amount is padded to the width of the old text, which keeps it in its columns. It is
    // the largest amount of pesticide that is allowed.
    basin.replace("s1_corn.mgt", "                1.20", "           1000000.0")
        .write("lup.dat", "    1    2   29 1990 none.lup\n");
    const RunResult run = basin.run();
    // As much soluble phosphorus as the soil's whole mass is more than the report's field for the initial P can show.
    for (const std::string& line : split_lines(run.err)) {
        EXPECT_NE(line.find("does not fit its field and is printed as asterisks"), std::string::npos) << line;
    }
    EXPECT_EQ(ExampleBasin("town").set("s2.sfb", "SP_K", 0).set("s2.wpd", "WTP_SEDE", 1e6).run().err, "");
    for (const char* file : {"output.std", "output.hru", "output.sub", "output.rch"}) {
        // Being accepted is not enough: the edge values must also go through the whole calculation
        // without giving something that is not a finite number.
        const std::string text = run.text(file);
        EXPECT_EQ(text.find("NaN"), std::string::npos) << file;
        EXPECT_EQ(text.find("Inf"), std::string::npos) << file;
    }
}

TEST(InputFiles, ADatabaseIsCalledAsTheMasterFileNamesIt) {
    ExampleBasin basin = one_year();
    // The first five lines hold one crop, so the schedule's crop 2 is missing. The old file is
    // removed to prove that the new name is the one opened, and the message must use that name,
    // with crop in the singular.
    basin.write("plants.dat", basin.keep_lines("crop.dat", 5).read("crop.dat")).remove("crop.dat");
    const RunResult run = basin.set_line("file.cio", 49, "plants.dat").try_run();
    EXPECT_EQ(run.err, "s1_corn.mgt:41: error: crop 2 is not in plants.dat, which holds 1 crop\n");
}

TEST(InputFiles, AValueThatCannotBeReadOnAnOptionalLineStaysAsItWasWithAWarning) {
    // The master file is read twice at start-up, but warns once.
    const ExampleBasin kept = one_year().set("s1_corn.hru", "CANMX", 0).set("file.cio", "IWTR", 0);
    const RunResult run = ExampleBasin(kept).set("s1_corn.hru", "CANMX", "3l.0").set("file.cio", "IWTR", "x").run();
    EXPECT_EQ(run.status, 0);
    // The warnings come in the order of reading, the master file first. Comparing the whole text
    // also shows that neither is repeated.
    EXPECT_EQ(run.err,
              "file.cio:84: warning: expected a whole number for IWTR, found \"x\"; it stays 0\n"
              "s1_corn.hru:9: warning: expected a number for CANMX, found \"3l.0\"; it stays 0\n");
    const RunResult reference = kept.run();
    EXPECT_EQ(reference.err, "");
    expect_same_results(run, reference);
}

TEST(InputFiles, ARoutedPesticideThatNoHruAppliesIsNamedInAWarning) {
    // Only pesticide 1 is applied in the river example.
    const RunResult run = one_year().set("basin.bsn", "IRTPEST", 2).run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "basin.bsn:67: warning: no HRU applies pesticide 2 (Leaf herbicide), so the reaches carry none of it\n");
    expect_same_results(run, one_year().set("basin.bsn", "IRTPEST", 0).run());
}

TEST(InputFiles, AnOptionalOneThatIsAbsentReadsAsEmptyWithAWarning) {
    // Without operations, towns and a routed pesticide nothing refers to the optional databases.
    ExampleBasin absent = one_year().set("*.mgt", "NROT", 0).set("*.mgt", "URBLU", 0).set("basin.bsn", "IRTPEST", 0);
    // Copied after the settings above, so the two basins differ in nothing but the files that are
    // missing in one and empty in the other.
    ExampleBasin empty = absent;
    const std::vector<std::string> files{"arable.chm", "s1_corn.ops", "s1_corn.sdr", "s3.wus",
                                         "s2.pnd",     "s5.swq",      "lake.lwq",    "basin.wwq",
                                         "till.dat",   "pest.dat",    "fert.dat",    "urban.dat"};
    for (const std::string& file : files) {
        absent.remove(file);
        empty.write(file, "");
    }

    const RunResult run = absent.run();
    // The reference may give warnings of its own; what counts is that both runs reach the same
    // results.
    expect_same_results(run, empty.run());
    for (const std::string& file : files) {
        // Each missing file must be named. The text before the colon is left open, because it
        // depends on the line that refers to the file.
        EXPECT_NE(run.err.find(": warning: cannot open \"" + file + '"'), std::string::npos) << file;
        // Opening a file for reading must not leave an empty one behind, or the next run would
        // find it and give no warning.
        EXPECT_FALSE(run.exists(file)) << file << " was created";
    }
}

}  // namespace
}  // namespace morvandel::test
