/*
 * Runs the whole program on small basins and checks what a user would see: the console text, the
 * messages, the exit status and the files left in the folder. `january` supplies a short basin to
 * alter; `run` serves where the program should succeed and `try_run` where it should fail. To show
 * what a run adds or changes, a test calls `contents` after its own edits and before the run, then
 * hands that record to `files_added`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/example_basin.h"

namespace morvandel::test {
namespace {

namespace fs = std::filesystem;

const std::string banner =
    "                MORV2009               \n"
    "               Rev. 510               \n"
    "      Morvandel    \n"
    "               PC Version             \n"
    " Program reading from file.cio . . . executing\n\n";
const std::string completion = "\n Execution successfully completed \n";

ExampleBasin january() {
    // Together these give a run of 31 days. A caller may set either again, as the tests that need
    // two years or 90 days do.
    return ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 31);
}

/// The text of every file in the folder, by its name.
std::map<std::string, std::string> contents(const ExampleBasin& basin) {
    std::map<std::string, std::string> files;
    for (const fs::path& file : fs::directory_iterator(basin.path())) {
        files[file.filename()] = basin.read(file.filename().string());
    }
    return files;
}

/// The files that are new in the folder. Those that it held `before` must be as they were.
std::set<std::string> files_added(const std::map<std::string, std::string>& before, const ExampleBasin& basin) {
    std::map<std::string, std::string> now = contents(basin);
    for (const auto& [name, text] : before) {
        // Indexing creates an empty text for a file that is gone, so a deleted input counts as
        // changed unless it was empty. `EXPECT_TRUE` keeps whole files out of the failure message.
        EXPECT_TRUE(now[name] == text) << name << " has changed";
        now.erase(name);
    }
    std::set<std::string> added;
    for (const auto& [name, text] : now) added.insert(name);
    return added;
}

void expect_failure(const RunResult& run, const std::string& message) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, message + "\n");
    EXPECT_EQ(run.out.find("completed"), std::string::npos);
}

TEST(Console, ShowsTheBannerTheYearsOfEachPassAndTheEnd) {
    const std::string years = "  Executing year    1\n  Executing year    2\n";
    // ISPROJ 1 takes the run through its years twice, and the count starts again at 1. From day
    // 360 to day 31 of the next year, a pass has just 37 days.
    const auto run =
        january().set("file.cio", "NBYR", 2).set("file.cio", "IDAF", 360).set("file.cio", "ISPROJ", 1).run();
    EXPECT_EQ(run.out, banner + years + years + completion);
    EXPECT_EQ(run.err, "");
}

TEST(StartUp, CanBeAllThatIsRun) {
    // ICLB 4 ends the run after the start-up, so no year is announced and the tables are empty.
    // input.std must still equal that of a full run, hence nothing in it may depend on the
    // simulation.
    const auto run = january().set("file.cio", "ICLB", 4).run();
    EXPECT_EQ(run.out, banner + completion);
    EXPECT_EQ(run.hrus().size(), 0u);
    EXPECT_EQ(run.reaches().size(), 0u);
    EXPECT_EQ(run.text("input.std"), january().run().text("input.std"));
}

TEST(StartUp, ShortFilesGiveTheSeventeenResultFilesAndLeaveTheInputsAlone) {
    // With one line less of basin.bsn the run fails, as the next test shows. The blanks put into
    // s5.sub are eleven, like the characters of the name, so the rest of the line stays in its
    // columns.
    auto basin = january().keep_lines("file.cio", 71).keep_lines("basin.bsn", 72);
    basin.replace("s5.sub", "s5_town.sep", "           ").remove("basin.wwq");
    const auto inputs = contents(basin);
    const auto run = basin.run();

    const std::set<std::string> results{"input.std",  "output.std",       "output.hru", "output.pst", "output.sub",
                                        "output.rch", "output.rsv",       "output.sed", "rch.dat",    "hru.dat",
                                        "sub.dat",    "rsv.dat",          "hyd.out",    "chan.deg",   "morv.qst",
                                        "septic.out", "cmorv_profile.txt"};
    EXPECT_EQ(files_added(inputs, basin), results);
    EXPECT_GT(run.reaches().total("FLOW_OUT"), 0);
    EXPECT_EQ(run.err,
              "basin.bsn:64: warning: cannot open \"basin.wwq\": No such file or directory; it is taken as empty\n");
}

TEST(StartUp, BadInputEndsInOneLineAndTouchesNoFile) {
    struct Case {
        std::function<void(ExampleBasin&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {[](auto& basin) { basin.remove("file.cio"); },
         "morvandel: error: cannot open \"file.cio\": No such file or directory"},
        {[](auto& basin) { basin.set("file.cio", "NBYR", "ten"); },
         "file.cio:8: error: expected a whole number for NBYR, found \"ten\""},
        {[](auto& basin) { basin.keep_lines("basin.bsn", 71); },
         "basin.bsn:72: error: expected a number for BACT_SWF, found the end of the file"},
        {[](auto& basin) { basin.set_line("basin.fig", 21, "route          2     6     9     1"); },
         "basin.fig:21: error: expected 1 to 5 for the reach, found 9"},
        {[](auto& basin) { basin.remove("s3.rte"); },
         "basin.fig:28: error: cannot open \"s3.rte\": No such file or directory"},
        {[](auto& basin) { basin.write("hyd.out", basin.read("s1.gw")).replace("s1.sub", "s1.gw  ", "hyd.out"); },
         "s1.sub:62: error: \"hyd.out\" is also named as a file that the run writes"},
    };
    for (const auto& [damage, message] : cases) {
        SCOPED_TRACE(message);
        ExampleBasin basin = january();
        damage(basin);
        // Recorded after the damage, so that only the program's own doing counts. An empty set
        // below means that no result file was created before the error was found.
        const auto inputs = contents(basin);
        expect_failure(basin.try_run(), message);
        EXPECT_EQ(files_added(inputs, basin), std::set<std::string>{});
    }
}

TEST(Configuration, PassesOverUnknownCodesAndNeedsASubbasin) {
    // The point source goes to location 1, and the add command puts location 1 together with
    // itself into location 2. With a flow of 1800 the saved value is 3600, and that it is saved at
    // all shows that codes 16 and -1 did not end the reading. The saved file has 6 lines of
    // headings and 31 days.
    auto basin = january().write("basin.fig",
                                 "subbasin       1     3     1\n"
                                 "          s1.sub\n"
                                 "reccnst       11     1     1\n"
                                 "          works.pnt\n"
                                 "unknown       16\n"
                                 "unknown       -1\n"
                                 "add            5     2     1     1\n"
                                 "save           9     2     1\n"
                                 "          twice.dat\n");
    const std::vector<std::string> saved = basin.run().lines("twice.dat");
    ASSERT_EQ(saved.size(), 6u + 31u);
    EXPECT_EQ(std::stod(saved.back().substr(13, 12)), 2 * 1800);

    expect_failure(basin.write("basin.fig", "* A blank line ends the file\n\n").try_run(),
                   "basin.fig:2: error: expected a subbasin command, found the end of the configuration");
}

TEST(Failures, AResultFileThatCannotBeWrittenIsNamed) {
    // Daily rows overflow the buffer during the run; those of one month meet the disk only at its end.
    for (const int iprint : {0, 1}) {
        const auto basin = january().set("file.cio", "IPRINT", iprint);
        // Opening /dev/full succeeds and writing to it fails, so the error comes only when a
        // buffer is written out. The directory below fails already at opening, hence the other
        // message.
        fs::create_symlink("/dev/full", basin.path() / "output.hru");
        expect_failure(basin.try_run(), "morvandel: error: cannot write \"output.hru\": No space left on device");
    }
    const auto basin = january();
    fs::create_directory(basin.path() / "output.rch");
    expect_failure(basin.try_run(), "morvandel: error: cannot create \"output.rch\": Is a directory");
}

TEST(Failures, AClosedOrFullConsoleEndsTheRunBeforeItStarts) {
    for (const std::string console : {">&-", ">/dev/full"}) {
        const auto basin = january();
        const auto inputs = contents(basin);
        // The shell creates `err` after `inputs` is taken, so it is the one file that may be new.
        // `>&-` starts the program with standard output closed, while /dev/full opens but refuses
        // what is written.
        const std::string command = "cd '" + basin.path().string() + "' && '" MORVANDEL_PROGRAM "' 2>err " + console;
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << console;
        EXPECT_EQ(basin.read("err"), "morvandel: error: cannot write to standard output\n");
        EXPECT_EQ(files_added(inputs, basin), std::set<std::string>{"err"});
    }
}

TEST(Failures, TheRowsBeforeAnErrorAreKept) {
    // The row asks for absent.lup on 11 January, and the file is opened only then. Days 1 to 10
    // have been simulated by that time, and their ten rows must reach the disk in spite of the
    // error.
    const auto run =
        january().set("file.cio", "IPRINT", 1).write("lup.dat", "    1    1   11 2001 absent.lup\n").try_run();
    expect_failure(run, "lup.dat:1: error: cannot open \"absent.lup\": No such file or directory");
    EXPECT_EQ(run.reaches().of(5).size(), 10u);
}

TEST(Failures, AnOutflowThatIsNotFiniteEndsTheFinishedRunInAnError) {
    // From March on, the metal of two point sources is too much for the location that adds them.
    const auto record = [](int month, const std::string& metal) {
        return std::to_string(month) + " 2001 1800 16*0 " + metal + "\n";
    };
    auto basin = january().set("file.cio", "IDAL", 90);
    // 3e38 still fits a single-precision number, whose limit is about 3.4e38, but location 13
    // added to itself gives 6e38, which does not. The March record takes effect on day 31 + 28 + 1
    // = 60.
    basin.write("works.pnt", std::string(6, '\n') + record(1, "0") + record(2, "0") + record(3, "3e38"));
    basin.replace("basin.fig", "reccnst       11", "recmon         7");
    basin.replace("basin.fig", "15    14     5", "15    13    13");

    const auto run = basin.try_run();
    expect_failure(run,
                   "basin.fig:38: error: the outflow of location 15 is not a finite number on day 60 of 2001; "
                   "check its inputs, and use no result from that day on");
    // Day 90 is 31 March, so three monthly rows show that the run went on to its end after day 60.
    EXPECT_EQ(run.subbasins().of(1).size(), 3u);
}

TEST(Failures, AResultThatIsNotANumberEndsTheFinishedRunInAnErrorThatNamesIt) {
    // Streets that gather dirt without end overflow the town's loads, and a transport capacity of 10^37 its channel's
    // flows: the run must not call itself a success. The tables name each value too wide for its field, and the last
    // line names the first that is no number.
    ExampleBasin town("town");
    const auto run =
        town.replace("urban.dat", "0.17  210.00", "0.17    1e39").set("basin.bsn", "SPCON", 1e37).try_run();
    // `expect_failure` would not fit here, as it wants the error text to be a single message and
    // warnings come before this one.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find("completed"), std::string::npos);
    EXPECT_NE(run.err.find("output.hru:10: warning: the value of column ORGNkg/ha for HRU 1 in 2021 does not fit"),
              std::string::npos)
        << run.err;
    const std::vector<std::string> lines = split_lines(run.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(
        lines.back().ends_with(" is not a finite number on day 154 of 2021; check its inputs, and use no "
                               "result from that day on"))
        << lines.back();
}

TEST(Warnings, ANumberTooWideForItsFieldIsNamedOnceForEachFileAndColumn) {
    // Town streets that gather dirt without end: their loads overflow the columns of sediment and nutrients.
    const auto clean = january().run();
    const auto run = january().replace("urban.dat", "0.17  210.00", "0.17    1e39").run();

    std::set<std::string> named;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        // The summary of the run has lines without headings, which are named by their place.
        const std::string start = ": warning: the value ";
        const std::size_t at = line.find(start);
        ASSERT_NE(at, std::string::npos) << line;
        EXPECT_TRUE(line.find(" does not fit its field and is printed as asterisks (") != std::string::npos) << line;
        const std::size_t column = at + start.size();
        // If one of the two endings is absent, `find` gives npos and the minimum takes the other.
        // A warning on output.hru about "of column SYLDt/ha for HRU 14" yields the key "output.hru
        // of column SYLDt/ha", and inserting that key again fails the test.
        const std::size_t end = std::min(line.find(" for ", column), line.find(", written", column));
        const std::string file = line.substr(0, line.find(':'));
        EXPECT_TRUE(named.insert(file + ' ' + line.substr(column, end - column)).second) << "twice: " << line;
    }
    EXPECT_TRUE(named.contains("output.hru of column SYLDt/ha")) << run.err;
    EXPECT_NE(run.err.find("output.hru:23: warning: the value of column SYLDt/ha for HRU 14 in month 1 of 2001 "),
              std::string::npos)
        << "the town is the first HRU of the fifth subbasin";
    EXPECT_TRUE(named.contains("output.sub of column SYLDt/ha"));
    EXPECT_TRUE(named.contains("output.std of column SED YIELD"));
    EXPECT_TRUE(named.contains("output.std after \"ORGANIC N =\""));

    // The asterisks keep the columns in place.
    const std::vector<std::string> rows = run.lines("output.hru");
    const std::vector<std::string> clean_rows = clean.lines("output.hru");
    // Has to stop the test on a mismatch, since the loop indexes both lists by the length of one.
    ASSERT_EQ(rows.size(), clean_rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].size(), clean_rows[k].size()) << rows[k];
}

}  // namespace
}  // namespace morvandel::test
