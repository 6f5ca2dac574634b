/*
 * Pins down the text and bytes that a writer driven by Fortran-style format strings gives for
 * numbers and texts, then the files that carry them. The earlier tests go through formatted, which
 * turns a Format and its values straight into a string. The later ones use RecordWriter and
 * OutputFile, whose line count and misprints carry over from one write to the next, so the order
 * of the writes in a test is part of what it expects.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "records/writing/output_file.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using namespace std::string_view_literals;

constexpr float infinity = std::numeric_limits<float>::infinity();

// Rounding comes first and the width is judged afterwards: 9.999 in f4.2 becomes 10.00, five
// characters, hence four stars. The zero before the point is given up when the field is one
// character short, as in .500; 1.5 fits e10.5 that way, but the sign of -1.5 would need an
// eleventh place.
TEST(Fields, HoldRealNumbersToTheByte) {
    const struct {
        const char* format;
        float value;
        const char* text;
    } cases[] = {
        {"(f10.3)", 0.0625f, "     0.062"},  // a tie goes to the even digit
        {"(f10.3)", 0.1875f, "     0.188"},
        {"(f5.2)", 2.675f, " 2.67"},  // stored as 2.67499995
        {"(f7.3)", -0.0001f, " -0.000"},
        {"(f4.3)", 0.5f, ".500"},
        {"(f5.3)", -0.5f, "-.500"},
        {"(f4.2)", 9.999f, "****"},
        {"(f5.0)", 0.4f, "   0."},
        {"(f25.1)", 0x1p70f, " 1180591620717411303424.0"},
        {"(f12.0)", 0x1p32f - 256, " 4294967040."},  // digits on either side of what 32 bits hold
        {"(f12.0)", 0x1p32f, " 4294967296."},
        {"(f14.2)", 123456792.0f, "  123456792.00"},
        {"(es18.10)", -1.5f, " -1.5000000000E+00"},
        {"(e10.5)", 1.5f, ".15000E+01"},
        {"(e11.5)", 1.5f, "0.15000E+01"},
        {"(e10.5)", -1.5f, "**********"},
        {"(e10.3)", 0, " 0.000E+00"},
        {"(e10.3)", 999.9f, " 0.100E+04"},
        {"(e10.3)", 1125, " 0.112E+04"},
        {"(e12.4)", 0x1p-149f, "  0.1401E-44"},
        {"(es16.7)", -0.15625f, "  -1.5625000E-01"},
        {"(f6.1)", std::numeric_limits<float>::quiet_NaN(), "   NaN"},
        {"(f10.3)", infinity, "  Infinity"},
        {"(f7.2)", -infinity, "   -Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatted(Format(c.format), c.value), c.text) << c.format << c.value;
}

// Values next to a tie, carries into a new digit, and fields filled to their last character: where a writer that
// rounds a decimal text, or scales in single precision, goes wrong.
TEST(Fields, RoundTheExactBinaryValue) {
    // The stored value decides the direction: 2.0005f lies below its tie and goes down to 2.000,
    // 0.0005f lies above its own and goes up to 0.001. A carry may lengthen the text, so 999.9995
    // becomes 1000.000, which fills f8.3 and overflows f7.3.
    const struct {
        const char* format;
        float value;
        const char* text;
    } cases[] = {
        {"(f10.3)", 2.0005f, "     2.000"},  // 2.00049996
        {"(f10.3)", 2.0015f, "     2.001"},  // 2.00149989
        {"(f10.3)", 0.0005f, "     0.001"},  // 0.000500000024
        {"(f10.3)", 0.0015f, "     0.002"},
        {"(f12.4)", 123456.78125f, " 123456.7812"},
        {"(f8.3)", 999.9995f, "1000.000"},
        {"(f7.3)", 999.9995f, "*******"},
        {"(f4.0)", 0.5f, "  0."},
        {"(f4.0)", 1.5f, "  2."},
        {"(f4.0)", 2.5f, "  2."},
        {"(f5.1)", -0.04f, " -0.0"},
        {"(f6.2)", -0.0f, " -0.00"},
        {"(f11.0)", 16777217.0f, "  16777216."},
        {"(f15.4)", 1e10f, "***************"},
        {"(e10.4)", 9.99995f, "0.1000E+02"},
        {"(e10.5)", 0.999995f, ".99999E+00"},
        {"(e8.3)", 1.5f, ".150E+01"},
        {"(e8.3)", -1.5f, "********"},
        {"(e10.3)", 0.0625f, " 0.625E-01"},
        {"(e10.3)", 1e-10f, " 0.100E-09"},
        {"(e12.4)", 1.00005e10f, "  0.1000E+11"},
        {"(e11.5)", 1e-40f, "0.99999E-40"},
        {"(e16.4)", std::numeric_limits<float>::max(), "      0.3403E+39"},
        {"(es15.4)", 1.23455f, "     1.2345E+00"},
        {"(es15.4)", 9.99995e-5f, "     1.0000E-04"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatted(Format(c.format), c.value), c.text) << c.format << " " << c.value;
}

TEST(Fields, HoldIntegersAndTexts) {
    // i5.5 pads with zeros to five digits. A sign takes a place too, so -1 overflows i1 just as
    // 100 overflows i2.
    EXPECT_EQ(formatted(Format("(i4,i5.5,i2,i3,i1)"), -12, 7, 100, 0, -1), " -1200007**  0*");
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    // The least int needs 11 characters: it fills i11, overflows i10 and gets one padding zero in
    // i12.11. Its magnitude is one more than the largest int, so it cannot be negated as an int.
    EXPECT_EQ(formatted(Format("(i11,i10,i10,i12.11)"), least, most, least, least),
              "-21474836482147483647**********-02147483648");
    // A short text is set to the right of its field, a long one keeps its first characters, and a
    // bare a is as wide as its text.
    EXPECT_EQ(formatted(Format("(a6,a2,a)"), "CORN", "CORN", " as is "), "  CORNCO as is ");
}

TEST(Records, FollowTheirFormat) {
    const std::array three{1, 2, 3};
    EXPECT_EQ(formatted(Format("('a',i2,' b',i2,' c')"), 1), "a 1 b") << "ends at the first field without a value";
    EXPECT_EQ(formatted(Format("(i2,5x,T20)"), 1), " 1") << "no trailing blanks";
    // t6 puts "end" in columns 6 to 8, then t2 goes back to fill columns 2 to 5. The two slashes
    // leave an empty line between the records, and the blank inside "1 X" does not count.
    EXPECT_EQ(formatted(Format("(t6,'end',t2,\"it's\",//,1 X,'it''s')")), " it'send\n\n it's");
    EXPECT_EQ(formatted(Format("('x',2(i2,':'))"), three), "x 1: 2:\n 3:") << "starts again at the last group";
    EXPECT_EQ(formatted(Format("('x',*(i2,1x))"), three), "x 1  2  3");
    EXPECT_THROW(Format("(f10)"), std::invalid_argument);
}

TEST(Records, FollowTheLayoutsOfTheResultFiles) {
    // The leading slash ends an empty first record. T003 finds no field left, so the inner group
    // starts over on a new line.
    EXPECT_EQ(formatted(Format("(/(t5,2a4))"), "T001", "T002", "T003"), "\n    T001T002\n    T003")
        << "a new record at each pass through the group";

    EXPECT_EQ(formatted(Format("(1x,' HRU ',i7,' SUB',i4,1x,6(a4,'  Yld =',f8.1,1x,'BIOM = ',f8.1,2x))"), 12, 3, "CORN",
                        5.5f, 10.25f),
              "  HRU      12 SUB   3 CORN  Yld =     5.5 BIOM =     10.2");
    EXPECT_EQ(formatted(Format("(i4,';',i3,';',i4,';',f11.3,';',f11.3,';',f11.3)"), 2001, 7, 1999, -0.0005f, 1234567.0f,
                        0.0625f),
              "2001;  7;1999;     -0.001;1234567.000;      0.062");
    EXPECT_EQ(formatted(Format("(i5.5,i7.7,i3,i2)"), 7, -5, -99, 0), "00007*******-99 0");
    // The name stands at the right of columns 5 to 84: 4 skipped columns, 73 blanks, 7 characters.
    // t105 then leaves columns 85 to 104 blank.
    EXPECT_EQ(formatted(Format("('1',/t5,a80,t105,2(i2,'/'),i4,5x,2(i2,':'),i2)"), "A river", 12, 31, 2020, 23, 5, 9),
              "1\n" + std::string(4 + 73, ' ') + "A river" + std::string(20, ' ') + "12/31/2020     23: 5: 9");
    EXPECT_EQ(formatted(Format("('REACH ',i4,1x,i8,1x,f5.1,20e12.4)"), 1, 0, 12.05f, 1.5f, -2.25e-5f),
              "REACH    1        0  12.1  0.1500E+01 -0.2250E-04");
}

/// What `writer` wrote, and each number that it could not show with its kind, place and what stood before it.
std::string written_by(RecordWriter& writer) {
    std::ostringstream text;
    text << writer.content();
    for (const Misprint& misprint : writer.take_misprints()) {
        text << (misprint.kind == Misprint::Kind::not_finite ? "not finite " : "too wide ") << misprint.line << ':'
             << misprint.field << " after \"" << misprint.before << "\" of " << misprint.value << '\n';
    }
    return text.str();
}

/// A lone number takes a way of its own through the writer; it must give just what a row of numbers gives.
TEST(Records, ShowLoneNumbersAsTheyShowRowsOfThem) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr std::array numbers{0.0f,  -0.0f,   0.0625f,   -1.5f, 2.675f,   999.9995f, 123456.78f, 1e9f,
                                 1e30f, -1e-10f, 0x1p-149f, nan,   infinity, -infinity, 0.0015f,    16777217.0f};
    // The index pack makes a Value of each number, while the call on the other writer hands over
    // the whole row as one Value.
    const auto one_by_one = [&]<std::size_t... k>(RecordWriter & writer, const Format& format,
                                                  std::index_sequence<k...>) {
        writer.write(format, {Value(7), Value("CORN"), Value(numbers[k])...});
    };
    // Endless groups, slashes and restarts at the last group make both ways agree on line breaks
    // as well as digits. Narrow fields such as f3.1 bring misprints into the comparison.
    const char* const formats[] = {
        "(i3,a4,*(f10.3))",
        "(i3,a4,*(1x,f4.0,f3.1,f5.2,f7.3,f25.1))",
        "(i3,a4,3f6.2/(2e10.3))",
        "(i3,a4,2x,es16.7,e12.4,t30,f8.2/*(es9.2,1x,e8.3))",
        "(i3,a4,4(e11.5,f9.4))",
        "(i3,a4,(f12.4))",
        "(i3,a4,' =',f6.1,'; ',es15.4,*(f13.6))",
    };
    for (const char* text : formats) {
        const Format format(text);
        RecordWriter alone;
        RecordWriter in_a_row;
        one_by_one(alone, format, std::make_index_sequence<numbers.size()>());
        in_a_row.write(format, {Value(7), Value("CORN"), Value(std::span<const float>(numbers))});
        EXPECT_EQ(written_by(alone), written_by(in_a_row)) << text;
    }
}

TEST(Records, UnformattedOnesStandBetweenTheirLengths) {
    OutputFile file;
    // The length before and after the data is 10: 4 bytes for 258, 4 for 1.0f and 2 for the text.
    file.write_unformatted(258, 1.0f, "ab");
    // The sv suffix keeps the zero bytes, at which a plain C string would end. The literal is
    // split before "ab" because a and b would otherwise be read as more digits of \x3f.
    EXPECT_EQ(file.pending(),
              "\x0a\0\0\0\x02\x01\0\0\0\0\x80\x3f"
              "ab\x0a\0\0\0"sv);
}

/// Kind, line and field of each misprint, as in "too wide 2:3".
std::vector<std::string> misprints_of(OutputFile& file) {
    std::vector<std::string> seen;
    for (const Misprint& misprint : file.take_misprints()) {
        const char* kind = misprint.kind == Misprint::Kind::not_finite ? "not finite " : "too wide ";
        seen.push_back(kind + std::to_string(misprint.line) + ':' + std::to_string(misprint.field));
    }
    return seen;
}

TEST(Records, NoteTheLineAndFieldOfEachNumberThatTheyCannotShow) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    using Seen = std::vector<std::string>;
    OutputFile file;
    file.write(Format("(a4,i3,2f6.2,e10.3)"), "CORN", 7, 1.5f, -2.25f, 1e30f);
    EXPECT_EQ(misprints_of(file), Seen{}) << "all shown";

    file.write_line("a heading");
    file.write(Format("(a4,i3,2f6.2,e10.3)"), "CORN", 1000, 1e9f, nan, -infinity);
    EXPECT_EQ(misprints_of(file), (Seen{"too wide 3:2", "too wide 3:3", "not finite 3:4", "not finite 3:5"}));
    EXPECT_EQ(misprints_of(file), Seen{}) << "taken";

    const std::array<float, 5> row{1, 2, 3, 1e7f, 5};
    file.write_part(Format("(i4,1x)"), 12);
    file.write(Format("(f8.2/2f8.2/2f8.2)"), std::span<const float>(row));
    EXPECT_EQ(misprints_of(file), Seen{"too wide 6:1"}) << "counted on the line where it stands";

    // A span counts one field for each of its numbers, so infinity comes fifth, after 3, 1.0 and
    // two from the row.
    file.write_unformatted(3, 1.0f, std::span<const float>(row.data(), 2), infinity);
    EXPECT_EQ(misprints_of(file), Seen{"not finite 7:5"}) << "a record is a line";

    // The misprint leaves the lambda and is read after the report has been destroyed.
    const Misprint labelled = [] {
        OutputFile report;
        report.write(Format("(2a,f8.3)"), "    ", "ORGANIC N =  ", 1e9f);
        return report.take_misprints().at(0);
    }();
    EXPECT_EQ(labelled.before, "    ORGANIC N =  ");
    EXPECT_DOUBLE_EQ(labelled.value, 1e9);
}

TEST(OutputFiles, KeepTheirRowsWhenTheRunFails) {
    const std::string path = ::testing::TempDir() + "morvandel_rows_" + std::to_string(getpid());
    {
        // Nothing closes this file by hand. The end of the block destroys it, as an exception
        // passing through would, and the row must be on disk by then.
        OutputFile file;
        file.open({path});
        file.write_line("a row");
    }
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(text.str(), "a row\n");
}

TEST(OutputFiles, ReportAFullDiskAndAMissingFolder) {
    OutputFile full;
    full.open({"/dev/full"});
    // On Linux, writes to /dev/full fail for want of space. This call stands outside error_of, so
    // the error has to surface at close.
    full.write_line("a row");
    EXPECT_EQ(test::error_of([&] { full.close(); }),
              "morvandel: error: cannot write \"/dev/full\": No space left on device");
    // The second member is the place that asked for the file, and the message starts with it
    // instead of the program's name.
    EXPECT_EQ(test::error_of([] {
                  OutputFile().open({"no/such", {"basin.fig", 9}});
              }),
              "basin.fig:9: error: cannot create \"no/such\": No such file or directory");
}

}  // namespace
}  // namespace morvandel
