/*
 * Checks how numbers, free-form lists, fixed-column records and whole files are read, along with
 * the exact text of the errors and warnings that a failed read gives. Most cases read from an
 * InputFile made from a string, whose first argument is the name that messages show; the Folder
 * tests write real files to a directory made and removed around each test. Where the reader has a
 * quick way and a general one, both run on the same text and must agree on the values, the outcome
 * and, for files, the line that comes next. Targets often start at a marker such as 9, so that a
 * value left alone can be told from one read as 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "records/number_fields.h"
#include "records/plain_number.h"
#include "records/reading/input_folder.h"
#include "records/text.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using test::error_of;
using Four = std::array<float, 4>;

// The second argument of parse_real counts the decimals implied when the text has no point. With
// 1, " 1 2 3" loses its blanks and becomes 12.3, while "12." stays 12 because a written point
// wins.
TEST(Numbers, AreReadInAllTheirSpellings) {
    // An exponent comes on top of the implied decimal: "12e2" is 1.2 times 100, so 120, and
    // "123456789-3", whose exponent has a sign but no letter, is 12345678.9 divided by 1000. A
    // value too small for a float, such as "1.e-50", is accepted as 0.
    const std::pair<const char*, float> cases[] = {
        {"", 0},
        {" 1 2 3", 12.3f},
        {"12.", 12},
        {"-.5", -0.5f},
        {"1.5D2", 150},
        {"1.5-2", 0.015f},
        {"12e2", 120},
        {"1.e-50", 0},
        {"3.14159265358979", 3.14159265f},
        {"123456789-3", 12345.6789f},
        {"0.1000000000000000000000000000000000000000000000000000000000000000000001", 0.1f}};
    // The result is an optional, and an empty one equals no number, so a refused text fails here
    // too. The comparison is exact: each value must be the very float that the compiler makes of
    // the literal.
    for (const auto& [text, value] : cases) EXPECT_EQ(parse_real(text, 1), value) << text;

    // Either side of the digits and decimals that are read in one pass, and the plain forms next to them.
    const std::pair<const char*, float> plain_cases[] = {{"       ", 0},
                                                         {"9999999", 9999999},
                                                         {"10000000", 1e7f},
                                                         {" +.25 ", 0.25f},
                                                         {"0.0000000001", 1e-10f},
                                                         {"0.00000000001", 1e-11f},
                                                         {"-1234.5", -1234.5f},
                                                         {"123456789012345678", 123456789012345678.0f},
                                                         {"1234567890123456789", 1234567890123456789.0f}};
    for (const auto& [text, value] : plain_cases) EXPECT_EQ(parse_real(text, 0), value) << text;
    // -0.0 compares equal to 0.0, so the sign has to be asked for on its own.
    EXPECT_TRUE(std::signbit(*parse_real("-0.0")));
    // "1e39" is well formed but lies above the largest float, about 3.4e38. Too large is refused,
    // whereas too small is rounded to 0.
    for (const char* text : {"3l.0", "1.2.3", "1e", "e5", "NaN", "Inf", "1e39", "1,5", "1.5,", ",1"})
        EXPECT_FALSE(parse_real(text)) << text;

    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied to it only afterwards. The smallest int must be read, while 2147483648 in the next
    // list is one too large.
    EXPECT_EQ(parse_integer("-2147483648"), -2147483647 - 1);
    for (const char* text : {"1.0", "2147483648", "99999999999999999999999", "-", "1,5"})
        EXPECT_FALSE(parse_integer(text)) << text;
}

// Two tables fix the border between the inline reader and the long way. Moving a text from one to
// the other changes which reader answers for it, not what the number is.
TEST(Numbers, ThePlainFormReadsAsTheLongWayReadsIt) {
    // The readers of many fields take the plain form inline; what it answers must be what the long way gives, and what
    // it leaves it must leave untouched.
    const char* const plain[] = {"      250.00", "",        "     ",        "0",         "-0.0", " +.25 ", "12.",
                                 "-1234.5",      "9999999", "0.0000000001", "000001.50", "7 ",   "-9"};
    // To be left is not to be wrong: "10000000" is a good number that parse_real reads in the test
    // above, but it has eight digits, one more than the "9999999" that the plain form takes.
    const char* const left[] = {"1 2",  "1.5e3", "1.5D1", "1,5",      "10000000",          "0.00000000001",
                                "-",    ".",     "+ 1",   "12345678", "2147483648",        "1.2.3",
                                "3l.0", "1-2",   "NaN",   "\t1",      "123456789012345678"};
    // Implied decimals change the scaling of texts without a point: with 2, "9999999" stands for
    // 99999.99, which both ways must round to the same float.
    for (const int implied : {0, 2}) {
        for (const char* text : plain) {
            float fast = 9;
            float slow = 9;
            ASSERT_TRUE(parse_plain_real(text, implied, fast)) << text;
            ASSERT_TRUE(parse_any_real(text, implied, slow)) << text;
            // Comparing bits tells -0.0 from 0.0, which an ordinary comparison takes as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(slow)) << text;
        }
        for (const char* text : left) {
            float value = 9;
            EXPECT_FALSE(parse_plain_real(text, implied, value)) << text;
            EXPECT_EQ(value, 9) << text;
        }
    }
    // Nine digits are the most that the plain form takes. Any number of nine digits fits a 32-bit
    // int, so a sum of that length cannot overflow.
    for (const char* text : {"", "     ", "0", "7 ", "  -9", "+5", "00012", "999999999"}) {
        int fast = 9;
        int slow = 9;
        ASSERT_TRUE(parse_plain_integer(text, fast)) << text;
        ASSERT_TRUE(parse_any_integer(text, slow)) << text;
        EXPECT_EQ(fast, slow) << text;
    }
    // "1000000000" and "-2147483648" fit an int as well, but have ten digits and so are left to
    // the long way.
    for (const char* text : {"1 2", "1,5", "1.0", "+ 1", "-", "1000000000", "-2147483648"}) {
        int value = 9;
        EXPECT_FALSE(parse_plain_integer(text, value)) << text;
        EXPECT_EQ(value, 9) << text;
    }
}

TEST(FreeFormat, TakesAListHoweverItIsWritten) {
    // Blanks, tabs, commas and line ends separate values, and a bar or a slash ends the list. An
    // empty place between commas keeps the old value, as does a repeat with nothing after its
    // star: ",2* 4" passes over three values and puts 4 in the last. In "3*0 5*1d1" three zeros
    // leave room for one of the five tens, and the rest are dropped. The comma that opens the
    // fourth line of the second case still belongs between 2 and 3, so it skips nothing.
    const std::pair<const char*, Four> cases[] = {
        {"1 2\t3,4 | the rest is ignored", {1, 2, 3, 4}},
        {"\r\n1 2\r\n\r\n , 3\r\n4", {1, 2, 3, 4}},
        {"3*0 5*1d1", {0, 0, 0, 10}},
        {"15e-1 25-2\t1.5D1,4.", {1.5f, 0.25f, 15, 4}},
        {"1,,3,4", {1, 9, 3, 4}},
        {",2* 4", {9, 9, 9, 4}},
        {"1 2/ 3", {1, 2, 9, 9}},
    };
    for (const auto& [text, expected] : cases) {
        Four values{9, 9, 9, 9};
        InputFile("a", text).list("VALUES", values);
        EXPECT_EQ(values, expected) << text;
    }
}

TEST(FreeFormat, ReadsALoneNumberAsAListOfOne) {
    // A list of one number takes a shorter way; it must give what the list gives, and stop where the list stops.
    const char* const texts[] = {"2.5 | CANMX", "  7,8\n9", "\n\n 3*4 5\n6", ",6\n7",  "/ 7\n8", "1.5D1\n2", "'8'\n9",
                                 "x 1\n2",      "12*\n3",   "-.5/\n4",       "1.5\n2", "",       "\n \n"};
    for (const char* text : texts) {
        // Both values are taken by copy, so that the two reads start from the same number and
        // change their own. Each read also needs its own file, since reading moves a file on.
        const auto compare = [&](auto lone, auto as_list) {
            InputFile quick("a", text);
            InputFile whole("a", text);
            const ReadResult one = quick.probe(lone);
            // A span of one element is what sends this read through the list instead of the
            // shorter way.
            const ReadResult all = whole.probe(std::span(&as_list, 1));
            EXPECT_EQ(one.status, all.status) << text;
            // EXPECT_STREQ compares the text rather than the addresses, and takes two null
            // pointers as equal.
            EXPECT_STREQ(one.expected, all.expected) << text;
            EXPECT_EQ(one.found, all.found) << text;
            EXPECT_EQ(one.position, all.position) << text;
            EXPECT_EQ(lone, as_list) << text;
            // The line number has to be compared before optional_line, which moves both files on.
            // The line it returns then shows whether the two reads stopped at the same place, for
            // instance after "3*4 5", where values are left over.
            EXPECT_EQ(quick.line_number(), whole.line_number()) << text;
            EXPECT_EQ(quick.optional_line(), whole.optional_line()) << text;
        };
        // Each text is read as a real and as a whole number, because a text like "2.5" suits the
        // first and is a bad value for the second. The starting values are not 0, so that a text
        // which leaves its target alone, such as ",6", shows it.
        compare(0.5f, 0.5f);
        compare(3, 3);
    }
}

/// What `action` writes on standard error.
template <class Action>
std::string warnings_of(Action action) {
    ::testing::internal::CaptureStderr();
    // googletest allows one capture of standard error at a time, so an action must not itself call
    // warnings_of or start a capture.
    action();
    return ::testing::internal::GetCapturedStderr();
}

// A bad value uses up its line: after "heading" fails, the next read finds 2 on the line below.
// With nothing but a blank line left, the answer is the end of the file and not a bad value.
TEST(FreeFormat, AGuardedReadTellsTheEndFromABadValue) {
    InputFile file("a", "heading\n2\n\n");
    int value = 7;
    // The captured text is dropped on purpose; the wrapper keeps the expected warning out of the
    // test's output.
    warnings_of([&] { EXPECT_EQ(file.optional("A", value), ReadStatus::bad_value); });
    EXPECT_EQ(value, 7);
    EXPECT_EQ(file.optional("B", value), ReadStatus::ok);
    EXPECT_EQ(file.optional("C", value), ReadStatus::end_of_file);
    EXPECT_EQ(value, 2);
}

TEST(OptionalReads, KeepAValueThatTheyCannotReadAndWarnOfIt) {
    struct Case {
        const char* line;
        float before;
        float after;
        const char* warning;
    };
    const Case cases[] = {
        {"3l.0 | CANMX", 0, 0, "h.hru:2: warning: expected a number for CANMX, found \"3l.0\"; it stays 0\n"},
        {"3.0.0", 1000, 1000, "h.hru:2: warning: expected a number for CANMX, found \"3.0.0\"; it stays 1000\n"},
        {"2.5 | CANMX", 0.5f, 2.5f, ""},
        {"", 0.5f, 0.5f, ""},    // the file ends
        {"\n", 0.5f, 0.5f, ""},  // a blank line, and then the end
    };
    for (const Case& c : cases) {
        const std::string text = std::string("title\n") + c.line;
        InputFile file("h.hru", text);
        file.skip_title();
        float canmx = c.before;
        // The warning is compared even where it is empty, so a read that succeeds or meets the end
        // of the file must also be silent.
        EXPECT_EQ(warnings_of([&] { file.optional("CANMX", canmx); }), c.warning) << c.line;
        EXPECT_EQ(canmx, c.after) << c.line;
    }

    EXPECT_EQ(warnings_of([] { InputFile("a", "1.5").optional_integer("ISEP_TYP"); }),
              "a:1: warning: expected a whole number for ISEP_TYP, found \"1.5\"; it stays 0\n");
    // Free-form reading passes over blank lines in search of a value, but in fixed columns this
    // line is a record in its own right and must give no warning.
    EXPECT_EQ(warnings_of([] {
                  Four values{};
                  InputFile("a", "\n").optional_columns(Format("(4f4.1)"), "WUPND", values);
              }),
              "")
        << "a blank line holds blank fields";
}

TEST(OptionalReads, SayWhichValuesOfARowStayAsTheyWere) {
    EXPECT_EQ(
        warnings_of([] {
            // The 1 is stored before "x" fails, so the first element is missing from the list of
            // values that stay. The 3 is not tried, and the last element remains 7.
            Four values{0, 0.5f, 1000, 7};
            InputFile("a", "1 x 3").optional("VALUES", values);
        }),
        "a:1: warning: expected a number for VALUES, found \"x\"; it and the values after it stay 0.5, 1000, 7\n");
    EXPECT_EQ(warnings_of([] {
                  // Three elements stay, all of them 0, and the message gives that number once.
                  // The message also drops the blanks of the field "  x2" but still names the full
                  // columns 5-8.
                  Four values{};
                  InputFile("a", "  1.  x2").optional_columns(Format("(4f4.0)"), "SOL_NO3", values);
              }),
              "a:1: warning: expected a number for SOL_NO3, found \"x2\" in columns 5-8; it and the values after it "
              "stay 0\n");
    EXPECT_EQ(warnings_of([] {
                  int number = 3;
                  std::string name = "AGRL";
                  InputFile("a", "\n\n three CORN").optional("a crop", number, name);
              }),
              "a:3: warning: expected a whole number for a crop, found \"three\"; it and the values after it stay 3, "
              "\"AGRL\"\n");
}

TEST(OptionalReads, KeepQuietWhereAskedTo) {
    EXPECT_EQ(warnings_of([] {
                  int value = 0;
                  InputFile file("a", "heading\nheading\nheading");
                  // The probing reads hand back the outcome in a ReadResult and print nothing,
                  // leaving it to the caller to report. For fixed columns the text in found
                  // already carries its quotes and column range.
                  EXPECT_EQ(file.probe(value).status, ReadStatus::bad_value);
                  EXPECT_EQ(file.probe_columns(Format("(i5)"), value).found, "\"headi\" in columns 1-5");
              }),
              "");
}

TEST(FixedColumns, PadShortLinesAndGoOnOverFurtherOnes) {
    InputFile file("a", " 12 CORN\nxx 123 1.5\n  -7\n");
    int number = 0;
    std::string name;
    Four values{9, 9, 9, 9};
    // The slash moves to the second line, where 2x passes "xx" and the two f4.1 fields give "
    // 123", or 12.3 with its implied decimal, and 1.5. With two values still to fill, the format
    // starts again at its inner group on a new line, without the 2x: "  -7" gives -0.7, and the
    // columns past the end of the line count as blank and give 0.
    file.columns(Format("(i3,1x,a6/2x,(2f4.1))"), "a crop", number, name, values);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(name, "CORN  ");
    EXPECT_EQ(values, (Four{12.3f, 1.5f, -0.7f, 0}));
    EXPECT_TRUE(file.at_end());

    std::array<float, 3> ended_early{9, 9, 9};
    // Cut strictly at five columns, the first field would be "1.5,2".
    InputFile("a", "1.5,2.5,3.5").columns(Format("(3f5.1)"), "values", ended_early);
    EXPECT_EQ(ended_early, (std::array<float, 3>{1.5f, 2.5f, 3.5f}))
        << "a comma after a number's point ends its field, and the next starts after it";
}

TEST(FixedColumns, FollowTabsLiteralsAndRestartsOnTheSameRecord) {
    InputFile file("a", "xxxx12ab1.5\nnext\nlast\n10 20 30\nxxxx12abx1\n");
    int number = 0;
    float value = 0;
    // t5 goes to column 5, i2 takes 12 from columns 5-6, the literal covers 7-8 and f3.1 takes
    // columns 9-11. The slash at the end then uses up the line "next" although no value is left to
    // read.
    file.columns(Format("(t5,i2,'ab',f3.1,/)"), "a record", number, value);
    EXPECT_EQ(number, 12);
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(file.line("the line after"), "last") << "the new record at the end of the format is read";

    std::array<int, 3> numbers{};
    // The starred group repeats on the same line for as long as values remain: 10 comes from the
    // first i2, then 20 and 30 from two turns of the group. A plain group that starts again, as in
    // the test above, goes to a new line instead.
    file.columns(Format("(i2,*(1x,i2))"), "numbers", numbers);
    EXPECT_EQ(numbers, (std::array<int, 3>{10, 20, 30}));
    // The line ends at column 10, yet the message names 9-11, the columns of the field and not
    // those of the text.
    EXPECT_EQ(error_of([&] { file.columns(Format("(t5,i2,'ab',i3)"), "a record", number, number); }),
              "a:5: error: expected a whole number for a record, found \"x1\" in columns 9-11");

    std::array<int, 2> pair{};
    InputFile("b", "1234\n56\n").columns(Format("(i2,0/,i2)"), "a pair", pair);
    EXPECT_EQ(pair, (std::array<int, 2>{12, 34})) << "no new record, and no move, for a count of 0";
}

TEST(FixedColumns, ARowThatRestartsAtItsOneFieldReadsAsARowOfPairs) {
    // A row of layers takes the short way from value to value; it must read as the same row in pairs of fields does.
    const Format row("(6x,*(f6.2))");
    const Format pairs("(6x,*(f6.2,f6.2))");
    // These two checks keep the comparison meaningful. If both formats qualified for the short
    // way, the test would compare that way with itself and could not fail.
    ASSERT_TRUE(row.restarts_at_last_field());
    ASSERT_FALSE(pairs.restarts_at_last_field());
    // Lines that stop inside a field, at its edge or before the first one sit next to lines with
    // commas and a stray letter. Fields are cut every six columns whatever the spacing: in the
    // first text they are "  250.", "0 520." and "0 950.".
    const char* const texts[] = {"SOL_Z:  250.0 520.0 950.0\nnext",
                                 "SOL_Z:  250.0 520.0",
                                 "SOL_Z:  250.0 520.0 95",
                                 "SOL_Z:",
                                 "SOL",
                                 "SOL_Z:   1.5    2,5  3.5  4.5  5.5",
                                 "SOL_Z:   1.5  2.5 x  3.5  4.5\nnext",
                                 "SOL_Z:  0,25  0.5",
                                 "SOL_Z:     1     2     3     4     5     6     7     8"};
    for (const char* text : texts) {
        // The counts run from one value, which leaves most of a long line unread, to eight, which
        // goes past the end of the shorter ones.
        for (const std::size_t count : {1, 3, 5, 8}) {
            std::array<float, 8> quick{9, 9, 9, 9, 9, 9, 9, 9};
            std::array<float, 8> whole = quick;
            InputFile quick_file("a", text);
            InputFile whole_file("a", text);
            // The span covers the first count elements, but the whole arrays are compared below,
            // so a write beyond the span would show up as a lost 9.
            const ReadResult one = quick_file.probe_columns(row, std::span(quick.data(), count));
            const ReadResult all = whole_file.probe_columns(pairs, std::span(whole.data(), count));
            EXPECT_EQ(one.status, all.status) << text << " " << count;
            EXPECT_STREQ(one.expected, all.expected) << text << " " << count;
            EXPECT_EQ(one.found, all.found) << text << " " << count;
            EXPECT_EQ(one.position, all.position) << text << " " << count;
            EXPECT_EQ(quick, whole) << text << " " << count;
            EXPECT_EQ(quick_file.optional_line(), whole_file.optional_line()) << text << " " << count;
        }
    }
}

TEST(FixedColumns, ValuesAtKnownColumnsReadAsTheWalkReadsThem) {
    // A format of one record has the column of each value worked out in advance. The same layout after a line to pass
    // over has none, and walks its edits value by value: the two must read alike, to the bit and to the message.
    struct Layout {
        // Held without the outer brackets, so that the same edits can be wrapped in two different
        // formats below.
        const char* edits;
        std::size_t leading_integers;
        std::size_t reals;
        std::size_t trailing_integers;
    };
    const Layout layouts[] = {{"1x,i2,1x,i2,1x,f8.3,f12.5,1x,f6.2,i4", 2, 3, 1},
                              {"2i3,2x,3f6.2", 2, 3, 0},
                              {"t5,i2,t2,i3,'ab',f3.1,2x,e10.3,i5", 2, 2, 1},
                              {"3f5.1", 0, 3, 0}};
    const char* const lines[] = {"  4 18  140.000   3.14159    2.50   7",
                                 "",
                                 "  4",
                                 "  4 18       ",
                                 " 12 34  1,5   2.5,3.5   4.5 5.5 6.5",
                                 "  1  2  0,340   1.5",
                                 "xxxx12ab1.5  -1.5e2 1,2",
                                 "  -7+12    -0.0  1.5D2 .   ",
                                 " 1.5,2.5,3.5,4.5,5.5,6.5",
                                 "  x 18  y",
                                 "  4 1.  140"};
    for (const Layout& layout : layouts) {
        const std::size_t fields = layout.leading_integers + layout.reals + layout.trailing_integers;
        const Format known(std::string("(") + layout.edits + ")");
        // The slash uses up one line before the edits. The inner brackets matter as well: when
        // values outnumber fields, the format starts again at that group, so the slash is not
        // repeated and both formats go on with the very next line.
        const Format walked(std::string("(/,(") + layout.edits + "))");
        // As long as one format has cells and the other has none, the two reads below take
        // different ways. Without that the comparison would prove nothing.
        ASSERT_FALSE(known.cells().empty()) << layout.edits;
        ASSERT_TRUE(walked.cells().empty()) << layout.edits;
        for (const char* line : lines) {
            const std::string text = std::string(line) + "\n  3  4  5.5  6.5  7.5  8\nlast";
            // Going two past the number of fields forces a restart on the second line of the text.
            for (std::size_t count = 1; count <= fields + 2; ++count) {
                // Targets are shared out in the order of the layout, and the surplus goes to the
                // last group. For the first layout, with 2, 3 and 1 fields, a count of 4 gives 2,
                // 2 and 0, and a count of 8 gives 2, 3 and 3.
                const std::size_t first = std::min(count, layout.leading_integers);
                const std::size_t middle = std::min(count - first, layout.reals);
                const std::size_t last = count - first - middle;
                // Eight of each leaves room to spare: the first layout at a count of 8 needs the
                // most, with five integers and three reals. A longer layout may need larger
                // arrays, since the spans below are cut from them without a check.
                struct Outcome {
                    std::array<int, 8> integers{9, 9, 9, 9, 9, 9, 9, 9};
                    std::array<float, 8> reals{9, 9, 9, 9, 9, 9, 9, 9};
                    ReadResult result;
                    std::string failure;
                    std::optional<std::string> next;
                };
                const auto read = [&](const Format& format, const std::string& input, Outcome& outcome) {
                    InputFile file("a", input);
                    const std::span<int> integers(outcome.integers);
                    // Surplus targets are integers even where the restarted field is a real one:
                    // "3f5.1" with a count of 4 puts an integer on an f field. Should a read end
                    // in a logic_error, its text is kept, so that both ways must fail with the
                    // same words.
                    try {
                        outcome.result =
                            file.probe_columns(format, integers.first(first), std::span(outcome.reals).first(middle),
                                               integers.subspan(first, last));
                    } catch (const std::logic_error& error) {
                        outcome.failure = error.what();
                    }
                    // Read after a failure too, because the two ways must also leave the file at
                    // the same line when they do not succeed.
                    outcome.next = file.optional_line();
                };
                Outcome quick;
                Outcome whole;
                read(known, text, quick);
                // The extra line goes before this text alone, to be used up by the slash in the
                // walked format. Both formats then apply their edits to the same line.
                read(walked, "pass over\n" + text, whole);
                const std::string where = std::string(layout.edits) + " | " + line + " | " + std::to_string(count);
                EXPECT_EQ(quick.failure, whole.failure) << where;
                EXPECT_EQ(quick.result.status, whole.result.status) << where;
                EXPECT_STREQ(quick.result.expected, whole.result.expected) << where;
                EXPECT_EQ(quick.result.found, whole.result.found) << where;
                EXPECT_EQ(quick.result.position, whole.result.position) << where;
                EXPECT_EQ(quick.integers, whole.integers) << where;
                using Bits = std::array<std::uint32_t, 8>;
                // Bits are compared so that the field "-0.0" must keep its sign both ways.
                EXPECT_EQ(std::bit_cast<Bits>(quick.reals), std::bit_cast<Bits>(whole.reals)) << where;
                EXPECT_EQ(quick.next, whole.next) << where;
            }
        }

        // Where the file has ended, no value stands anywhere.
        for (const char* ended : {"", "read already\n"}) {
            InputFile file("a", ended);
            // The second text still has a line to give, so it is read first. The file is then
            // tried both when it was empty from the start and when it has been used up.
            if (*ended != '\0') file.optional_line();
            // Two and three are the largest numbers of leading integers and reals in the layouts.
            // A layout with more would need larger arrays here.
            std::array<int, 2> integers{9, 9};
            std::array<float, 3> reals{9, 9, 9};
            const ReadResult result = file.probe_columns(known, std::span(integers).first(layout.leading_integers),
                                                         std::span(reals).first(layout.reals));
            EXPECT_EQ(result.status, ReadStatus::end_of_file) << layout.edits << " | " << ended;
            EXPECT_EQ(result.position, 0U) << layout.edits << " | " << ended;
            EXPECT_EQ(integers, (std::array<int, 2>{9, 9})) << layout.edits << " | " << ended;
            EXPECT_EQ(reals, (std::array<float, 3>{9, 9, 9})) << layout.edits << " | " << ended;
        }
    }
}

TEST(FixedColumns, TellABlankFieldFromOneWithADigitAnywhereInIt) {
    // Blank fields are found a word at a time, and what follows a field on its line must not count.
    for (int width = 1; width <= 17; ++width) {
        const Format real(std::string("(f") + std::to_string(width) + ".0)");
        const Format whole(std::string("(i") + std::to_string(width) + ")");
        // The nines stand directly after the field, where a test of a whole word could pick them
        // up. A blank field must still give 0 and a lone 7 must still give 7.
        for (const std::string after : {"", "9", "99999999"}) {
            const std::string blank(static_cast<std::size_t>(width), ' ');
            float value = 5;
            InputFile("a", blank + after).columns(real, "a value", value);
            EXPECT_EQ(value, 0) << width << " '" << after << "'";
            // The 7 is tried in each column. Blanks after it are dropped and not read as zeros, so
            // "7  " is 7 and not 700.
            for (int at = 0; at < width; ++at) {
                std::string field = blank;
                field[static_cast<std::size_t>(at)] = '7';
                value = 5;
                int number = 5;
                InputFile("a", field + after).columns(real, "a value", value);
                InputFile("a", field + after).columns(whole, "a value", number);
                EXPECT_EQ(value, 7) << width << " " << at << " '" << after << "'";
                EXPECT_EQ(number, 7) << width << " " << at << " '" << after << "'";
            }
        }
    }
}

TEST(FixedColumns, TakeACommaBetweenTheDigitsOfANumberForItsPoint) {
    const Format fertiliser("(i4,1x,a8,2f8.3)");
    // The format puts the first fraction in columns 14-21, as "   0,340", and the second in 22-29.
    // If the comma ended the field here, the first fraction would become 0 and the second would be
    // taken from "340", with no sign that anything went wrong.
    const std::string line = "   2 AmNitr     0,340   0.100";
    int number = 0;
    std::string name;
    std::array<float, 2> fractions{9, 9};
    EXPECT_EQ(
        error_of([&] { InputFile("fert.dat", line).columns(fertiliser, "a fertiliser", number, name, fractions); }),
        "fert.dat:1: error: expected a number with a decimal point for a fertiliser, found \"0,340\" in columns "
        "14-21");
    EXPECT_EQ(warnings_of([&] {
                  InputFile("fert.dat", line).optional_columns(fertiliser, "a fertiliser", number, name, fractions);
              }),
              "fert.dat:1: warning: expected a number with a decimal point for a fertiliser, found \"0,340\" in "
              "columns 14-21; it and the values after it stay 9\n");
    // The second fraction, 0.100, is readable, but nothing after the refused field is stored.
    EXPECT_EQ(fractions, (std::array<float, 2>{9, 9}));
    EXPECT_EQ(error_of([&] { InputFile("a", " -2,5").columns(Format("(i5)"), "MAT_YRS", number); }),
              "a:1: error: expected a whole number for MAT_YRS, found \"-2,5\" in columns 1-5");
}

TEST(InputErrors, SayWhereWhatWasExpectedAndWhatWasFound) {
    EXPECT_EQ(error_of([] { InputFile("a", "\n1.5\n").integer("NBYR"); }),
              "a:2: error: expected a whole number for NBYR, found \"1.5\"");
    EXPECT_EQ(error_of([] { InputFile("a", "title\n").skip(2, "the heading"); }),
              "a:2: error: expected a line for the heading, found the end of the file");
    EXPECT_EQ(error_of([] { InputFile("a", "13").integer("MONTH", 1, 12); }),
              "a:1: error: expected 1 to 12 for MONTH, found 13");
    EXPECT_EQ(error_of([] { InputFile("a", "1.5").real("RCHRG_DP", any_share); }),
              "a:1: error: expected 0 to 1 for RCHRG_DP, found 1.5");
    EXPECT_EQ(error_of([] { InputFile("a", "x\n-0.05").real("ALPHA_BF", at_least(0)); }),
              "a:1: error: expected a number for ALPHA_BF, found \"x\"")
        << "a range is checked only on a number";
    // An optional read forgives a value that it cannot read, with a warning, but not a number
    // outside its range, which is an error as in the plain read.
    EXPECT_EQ(error_of([] { InputFile("a", "\n-0.05").optional_real("ALPHA_BF", at_least(0)); }),
              "a:2: error: expected at least 0 for ALPHA_BF, found -0.05");
    // The 0 that comes back would fail at_least(1), which shows that the range is not applied when
    // there is no value.
    EXPECT_EQ(InputFile("a", "").optional_real("ALPHA_BF", at_least(1)), 0) << "the end of a file is no value";
    EXPECT_EQ(error_of([] { InputFile("a", "1.5").real("PND_FR", at_most(1)); }),
              "a:1: error: expected at most 1 for PND_FR, found 1.5");
    // Elements are counted from 1 in the message, so the -1 at index 2 is band 3. The line comes
    // from the location handed in, as no file is read here.
    EXPECT_EQ(error_of([] {
                  const std::array<float, 3> bands{0, 2, -1};
                  require_each({"a", 4}, "SNOEB", bands, at_least(0), "band");
              }),
              "a:4: error: expected at least 0 for SNOEB of band 3, found -1");
    EXPECT_NO_THROW(require_each({"a", 4}, "SNOEB", std::array<float, 2>{0, 1e30f}, at_least(0), "band"));

    InputFile file("b", "title\n0.5\n");
    file.skip_title();
    EXPECT_EQ(require_range(file, "X", file.real("X"), any_share), 0.5f);
    EXPECT_EQ(error_of([&] {
                  require_each(file, "SNOEB", std::array<float, 2>{0, -1}, at_least(0), "band");
              }),
              "b:2: error: expected at least 0 for SNOEB of band 2, found -1")
        << "at the line last read of the file";
    EXPECT_EQ(error_of([&] { require_range(file, "N", 7, 1, 5); }), "b:2: error: expected 1 to 5 for N, found 7");
    // NaN is neither below the lower bound nor above the upper one, so a check that looks for
    // those two cases would let it through. It has to be refused all the same.
    EXPECT_EQ(error_of([&] { require_range(file, "X", std::nanf(""), any_share); }),
              "b:2: error: expected 0 to 1 for X, found nan");
    EXPECT_EQ(error_of([] {
                  Four values{};
                  InputFile("a", "  1.  x2").columns(Format("(4f4.0)"), "SOL_K", values);
              }),
              "a:1: error: expected a number for SOL_K, found \"x2\" in columns 5-8");
}

TEST(FileNames, AreLookedForInLowerCase) {
    // Blanks at both ends go, while the one inside the name stays.
    EXPECT_EQ(caps("  ABC DEF.TXT "), "abc def.txt");
    EXPECT_EQ(InputFile("a", "  Sub1.SUB   | the subbasin").file_name("SUBFILE").name, "sub1.sub");
}

// Gives each test an empty directory and an InputFolder that reads from it. The folder is built
// with the fixture, before SetUp makes the directory, so the constructor of InputFolder must not
// need the directory to exist.
class Folder : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(path); }
    void TearDown() override { std::filesystem::remove_all(path); }

    // The process number keeps test programs that run at the same time out of each other's files.
    // The path must be declared before the folder, since members are initialised in that order and
    // the folder is built from it.
    const std::string path = ::testing::TempDir() + "morvandel_folder_" + std::to_string(getpid());
    InputFolder folder{path};
};

TEST_F(Folder, StreamsAFileLongerThanItsBuffer) {
    constexpr int count = 20000;
    {
        std::ofstream out(path + "/rain.pcp");
        for (int n = 1; n <= count; ++n) out << n << (n == 5000 ? std::string(40000, ' ') : "") << "\r\n";
    }
    InputFile file = folder.open({"Rain.PCP"});
    // The rewind sits in the step of the loop, so the second pass reads the same lines again, and
    // the line count has to start afresh to end at 20000 once more.
    for (int pass = 0; pass < 2; ++pass, file.rewind()) {
        for (int n = 1; n <= count; ++n) {
            ASSERT_FALSE(file.at_end());
            ASSERT_EQ(file.integer("N"), n);
        }
        EXPECT_EQ(file.location().line, count);
        EXPECT_TRUE(file.at_end());
    }
}

TEST_F(Folder, ReadsAFileWholeWhateverItsSizeAgainstTheFirstRead) {
    // The sizes lie on either side of the reader's buffer, where a file that just fills it could
    // be mistaken for one that goes on, or the other way round. Size 0 covers the empty file.
    for (const std::size_t size :
         {std::size_t{0}, LineReader::stream_buffer - 1, LineReader::stream_buffer, LineReader::stream_buffer + 1}) {
        std::string text(size, 'x');
        for (std::size_t n = 9; n < size; n += 10) text[n] = '\n';
        // The last byte is overwritten even where it was a line end, so the text ends in a 7 that
        // is lost if the final byte is not read. It also makes the line count the size divided by
        // ten and rounded up: 25 bytes give 3 lines and 20 give 2.
        if (size > 0) text.back() = '7';
        // The unnamed stream is destroyed at the end of the statement, which writes the text out
        // before the file is opened for reading.
        std::ofstream(path + "/a.dat") << text;
        InputFile file = folder.open({"a.dat"});
        int lines = 0;
        std::string last;
        while (!file.at_end()) last = file.line("a line"), ++lines;
        EXPECT_EQ(lines, (size + 9) / 10) << size << " bytes";
        EXPECT_EQ(last.empty() ? '7' : last.back(), '7') << size << " bytes";
    }
}

TEST_F(Folder, ReadsAPipeToItsEndThoughItArrivesInParts) {
    ASSERT_EQ(mkfifo((path + "/rain.pcp").c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early must fail the test, not end it
    // Opening a pipe for writing waits until someone opens it for reading, so the writer needs a
    // thread of its own. The jthread is joined when the test's scope ends.
    const std::jthread writer([&] {
        std::ofstream out(path + "/rain.pcp");
        out << "1\n2\n" << std::flush;
        // The flush and the pause make it likely that a first read gets just two lines. Such a
        // short read must not be taken for the end, which comes when the writer closes its stream.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        out << "3\n";
    });
    InputFile file = folder.open({"rain.pcp"});
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(file.integer("N"), n);
    EXPECT_TRUE(file.at_end());
}

TEST_F(Folder, HandsOnAKeptFileAtItsFirstLineInsteadOfReadingItAgain) {
    std::ofstream(path + "/s1.sub") << "1\n2";
    InputFile file = folder.open({"s1.sub"});
    EXPECT_EQ(file.integer("A"), 1);
    EXPECT_EQ(file.integer("B"), 2);
    // The file is moved into the folder, so its text must come from open_again from here on.
    folder.keep({"s1.sub"}, std::move(file));
    // With the file gone from the disk, the reads below can succeed only from the text that was
    // kept.
    std::filesystem::remove(path + "/s1.sub");

    InputFile again = folder.open_again({"s1.sub"});
    EXPECT_EQ(again.integer("A"), 1);
    EXPECT_EQ(again.location().line, 1);
    EXPECT_EQ(again.integer("B"), 2) << "the whole text, in a block of its own size";
    EXPECT_TRUE(again.at_end());
    EXPECT_EQ(error_of([&] {
                  folder.open_again({"s1.sub", {"basin.fig", 3}});
              }),
              "basin.fig:3: error: cannot open \"s1.sub\": No such file or directory")
        << "a kept file is handed on once";
}

TEST_F(Folder, ClosesTheFilesThatItReadAndNoOther) {
    // Going through the directory opens a descriptor that is itself counted. That happens in each
    // count, so it cancels out when two are compared.
    const auto open_descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    const auto is_open = [](int descriptor) { return fcntl(descriptor, F_GETFD) != -1; };
    constexpr int files = 300;
    for (int n = 1; n <= files; ++n) std::ofstream(path + "/" + std::to_string(n) + ".hru") << n;
    const auto before = open_descriptors();
    std::vector<int> others;  // opened by others between the reads, so that the folder's descriptors leave gaps
    {
        const InputFolder reader{path};
        for (int n = 1; n <= files; ++n) {
            // Eight descriptors are opened, at reads 7, 47 and so on up to 287, and three are
            // closed again, at 90, 180 and 270, which leaves five. The system gives out the lowest
            // free number, so a number freed here can be taken next by the folder, and those it
            // holds form no unbroken range.
            if (n % 40 == 7) others.push_back(::open(path.c_str(), O_RDONLY));
            if (n % 90 == 0) ::close(others[others.size() / 2]), others.erase(others.begin() + others.size() / 2);
            EXPECT_EQ(reader.open({std::to_string(n) + ".hru"}).integer("N"), n);
        }
    }
    // The folder is gone by now, and must have closed its own descriptors without touching the
    // ones that lie between them.
    for (const int descriptor : others) EXPECT_TRUE(is_open(descriptor)) << descriptor;
    EXPECT_EQ(open_descriptors(), before + std::ssize(others));
    for (const int descriptor : others) ::close(descriptor);

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The hard limit is left as it was, so the soft limit can be raised again afterwards without
    // special rights.
    const rlimit few{static_cast<rlim_t>(before + 40), limit.rlim_max};  // enough for the folder to hold a few
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    std::vector<int> others_but_one;  // so that the folder must close those it holds to open one more file
    // Descriptors are opened until the system refuses, and then the last one is given back. The
    // folder thus has a single free descriptor for 300 files.
    for (int descriptor = 0; (descriptor = ::open(path.c_str(), O_RDONLY)) >= 0;) others_but_one.push_back(descriptor);
    ::close(others_but_one.back());
    others_but_one.pop_back();
    {
        const InputFolder reader{path};
        for (int n = 1; n <= files; ++n) {
            EXPECT_EQ(reader.open({std::to_string(n) + ".hru"}).integer("N"), n) << "where the system allows few files";
        }
    }
    for (const int descriptor : others_but_one) ::close(descriptor);
    // The limit holds for the whole process, so the tests that follow would run short of
    // descriptors if it stayed low.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

    const auto unread = open_descriptors();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(folder.open({std::to_string(n) + ".hru"}).integer("N"), n);
    folder.close_read_files();
    EXPECT_EQ(open_descriptors(), unread) << "none held once the run opens files of its own";
}

TEST_F(Folder, PassesOverAByteOrderMarkAtTheStart) {
    // These three bytes are the byte order mark in UTF-8.
    const std::string mark = "\xEF\xBB\xBF";
    std::ofstream(path + "/crop.dat") << mark << "   7 CORN\n" << mark << "8\n";
    std::ofstream(path + "/lup.dat") << mark;
    InputFile file = folder.open({"crop.dat"});
    // The second pass shows that a rewind goes back to the text after the mark and not to the mark
    // itself. If its three bytes counted as columns, the i4 field would not hold the 7.
    for (int pass = 0; pass < 2; ++pass, file.rewind()) {
        int number = 0;
        std::string name;
        file.columns(Format("(i4,1x,a4)"), "a crop", number, name);
        EXPECT_EQ(number, 7);
        EXPECT_EQ(name, "CORN");
        // The same line is read once more as plain text, to show that the mark is missing from the
        // line as well as from the fields.
        file.step_back();
        EXPECT_EQ(file.line("a crop"), "   7 CORN");
    }
    file.skip_title();
    // On the second line the mark is ordinary text that makes the number unreadable, and the
    // message shows a question mark for each of its three bytes.
    EXPECT_EQ(warnings_of([&] { file.optional_integer("a crop"); }),
              "crop.dat:2: warning: expected a whole number for a crop, found \"???8\"; it stays 0\n")
        << "only at the start of the file";
    // A file that holds nothing but the mark counts as empty.
    EXPECT_TRUE(folder.open({"lup.dat"}).at_end());
    EXPECT_EQ(InputFile("a", mark + "5").integer("N"), 5);
}

TEST_F(Folder, GivesAWarningOnceThoughTheFileIsReadAgain) {
    std::ofstream(path + "/s1.gw") << "title\nx\n";
    const auto read_twice = [&] {
        for (int reading = 0; reading < 2; ++reading) {
            // Each reading opens a new InputFile, so the note of what has been warned of must
            // outlast the file object. Four readings in all give one warning.
            InputFile file = folder.open({"s1.gw"});
            file.skip_title();
            file.optional_real("SHALLST_N");
        }
    };
    EXPECT_EQ(warnings_of(read_twice), "s1.gw:2: warning: expected a number for SHALLST_N, found \"x\"; it stays 0\n");
    EXPECT_EQ(warnings_of(read_twice), "") << "nor when asked later";
}

TEST_F(Folder, NeverCreatesAMissingFileAndKeepsOutputsApartFromInputs) {
    const FileName missing{"a.rte", {"basin.fig", 12}};
    EXPECT_EQ(error_of([&] { folder.open(missing); }),
              "basin.fig:12: error: cannot open \"a.rte\": No such file or directory");

    ::testing::internal::CaptureStderr();
    // Two missing files are opened, but the captured text must hold the warning for a.rte alone.
    EXPECT_TRUE(folder.open_optional(missing).at_end());
    EXPECT_TRUE(folder.open_optional({"lup.dat"}).at_end());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "basin.fig:12: warning: cannot open \"a.rte\": No such file or directory; it is taken as empty\n");
    // Opening a missing file, by either call, must not leave an empty one behind.
    EXPECT_TRUE(std::filesystem::is_empty(path));

    folder.reserve_for_output({"./A.rte"});
    folder.reserve_for_output({"Watershed.Rch"});  // longer than a word of eight characters
    // The file does not exist either, yet the message speaks of the output: the reservation is
    // checked before the file is looked for.
    EXPECT_EQ(error_of([&] { folder.open(missing); }),
              "basin.fig:12: error: \"a.rte\" is also named as a file that the run writes");
    // Letter case, blanks or a tab around the name, "./" and a folder entered and left again do
    // not make it another file. No folder "s" exists here, so the names have to be matched without
    // help from the disk.
    for (const std::string name : {"A.RTE", "a.Rte", " a.rte\t", "./a.rte", "s/../A.rte", "./s/.././a.RTE",
                                   "WATERSHED.RCH", " watershed.rch "}) {
        EXPECT_EQ(error_of([&] { folder.open_optional({name}); }),
                  "morvandel: error: " + in_quotes(name) + " is also named as a file that the run writes");
        // Naming the same output twice is refused as well, in any of these spellings.
        EXPECT_THROW(folder.reserve_for_output({name}), Error) << name;
    }
    // Near misses that must not be refused: one letter more, fewer or different, or the same name
    // in another folder. "watershee.rch" differs from the reserved name in its ninth letter, just
    // past the first eight, and "watershed.rcx" in its last. The files are missing, so they open
    // as empty.
    for (const std::string name : {"a.rt", "a.rtf", "b.rte", "a.rte2", "s/a.rte", "../a.rte", ".a.rte", "watershed.rcx",
                                   "watershee.rch", "watershed.rc"}) {
        EXPECT_TRUE(folder.open_optional({name}).at_end()) << name;
    }
}

}  // namespace
}  // namespace morvandel
