/*
 * Feeds short made-up point source files to readmon, readyr and readcnst and checks which loads
 * land in which month or year of a run over 1995 and 1996. For the two dated tables water()
 * reduces each slot to one number, so an expected list shows both where a record went and how long
 * the table grew. A record that the run does not need may be unreadable, while one that it needs
 * ends the reading with an error.
 */
#include "input/watershed/point_source_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/errors.h"

namespace morvandel {
namespace {

const std::string heading = "1\n2\n3\n4\n5\n6\n";

RunOptions two_years_from_1995() {
    RunOptions options;
    options.first_year = 1995;
    options.nbyr = 2;
    return options;
}

/// The water of each slot of a table. In `records`, a semicolon stands for the other 17 loads and the end of the line.
template <class Reader>
std::vector<float> water(Reader reader, const std::string& records) {
    std::string text = heading;
    for (const char c : records) text += c == ';' ? " 17*0\n" : std::string(1, c);
    InputFile file("a.pnt", text);
    std::vector<float> result;
    for (const Loads& loads : reader(file, two_years_from_1995())) result.push_back(loads[Load::water]);
    return result;
}

struct Case {
    const char* what;
    std::string records;
    std::vector<float> water;
};

TEST(PointSourceTables, PlaceTheFirstMonthByItsDateAndTheOthersInOrder) {
    // The first record inside the run sets the starting slot: February 1996 lies 12 + 1 months
    // after January 1995, hence 13 zeros before its 1. Those after it fill the next slots whatever
    // their date, as July 2003 does in slot 2. Month 13 starts at slot 1.
    for (const auto& [what, records, expected] : std::vector<Case>{
             {"earlier years", "12 1994 9; 1 1995 1; 7 2003 2;", {1, 2}},
             {"from April", "4 1995 1; 5 1995 2;", {0, 0, 0, 1, 2}},
             {"no such month", "13 1995 1;", {1}},
             {"from a later year", "1 1990 9; 2 1996 1;", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
             {"comments", "month year\n1 1995 1;\n# gap\n2 1995 2;end\n", {1, 2}},
         }) {
        EXPECT_EQ(water(readmon, records), expected) << what;
    }
}

TEST(PointSourceTables, TakeOnlyTheYearsOfTheRun) {
    // Two years fill the table, so the unreadable 1998 raises no error. A record of the start year
    // wins over a later year that stands before it; without one, 1996 follows a zero for 1995.
    for (const auto& [what, records, expected] : std::vector<Case>{
             {"a bad record after the run", "1995 1; 1997 2; 1998 x;", {1, 2}},
             {"the start year after a later one", "1996 9; 1995 1;", {1}},
             {"from a later year", "1990 9; 1996 1;", {0, 1}},
             {"all too early", "1990 9; 1991 9;", {}},
             {"all too late", "2147483647 9;", {}},
         }) {
        EXPECT_EQ(water(readyr, records), expected) << what;
    }
}

TEST(PointSourceTables, PassOverABadRecordBeforeTheRunWithAWarning) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(water(readmon, "1 1994 x; 1 199S 1; 2 1995 2;"), std::vector<float>({0, 2}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "a.pnt:7: warning: expected a number for the date and loads of a point source, found \"x\"; the record "
              "is passed over\n"
              "a.pnt:8: warning: expected a whole number for the date and loads of a point source, found \"199S\"; the "
              "record is passed over\n");
}

TEST(PointSourceTables, RefuseABadRecordThatTheRunNeeds) {
    const std::string message = " error: expected a number for the date and loads of a point source, found \"x\"";
    EXPECT_EQ(test::error_of([] { water(readyr, "1994 9; 1995 x;"); }), "a.pnt:8:" + message);
    EXPECT_EQ(test::error_of([] { water(readmon, "1 1995 1; 2 1995 2; 3 1995 x;"); }), "a.pnt:9:" + message);
}

TEST(PointSourceTables, ConstantLoadsFollowTheOrderOfTheFile) {
    // Each value equals its place, so a swapped pair would show. The 18th stands on a second line,
    // as the loads may run over a line end.
    const std::string seventeen = heading + "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n";
    InputFile file("a.pnt", seventeen + "18\n");
    const Loads loads = readcnst(file);
    EXPECT_EQ(loads[Load::ammonium], 6);
    EXPECT_EQ(loads[Load::soluble_p], 8);
    EXPECT_EQ(loads[Load::chlorophyll], 11);
    EXPECT_EQ(loads[Load::metal3], 18);

    InputFile cut_short("a.pnt", seventeen);
    EXPECT_THROW(readcnst(cut_short), Error);
}

}  // namespace
}  // namespace morvandel
