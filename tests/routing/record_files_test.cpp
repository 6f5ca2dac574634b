/*
 * Checks reading and writing of the files that carry loads between runs. RecordFile reads point
 * sources by day, by step or on scattered dates, and keeps its place in the file, so days must be
 * asked for in order. The save commands write a location in layouts that the tests compare to the
 * character, and one test reads a saved file back in. Files exist only in memory: input comes from
 * a string and output is taken from what is pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routing/point_sources.h"
#include "routing/save_files.h"
#include "support/errors.h"
#include "support/result_table.h"

namespace morvandel {
namespace {

using enum Load;

Calendar date(int day, int year = 2001) {
    return {.iyr = year, .iida = day, .reporting = true};
}

// Blank lines take the place of the heading, which the reader skips unread: 9 for odal records and
// 6 for the other kinds.
RecordFile file_of(Command::Code kind, const std::string& records, int nstep = 0) {
    return {InputFile("in.dat", std::string(kind == Command::odal_records ? 9 : 6, '\n') + records), kind, nstep};
}

/// A location whose fields hold 1001.5, 1002.5 and so on, in the order of a point source, at 12.5 deg C.
Hydrograph numbered_fields(int nstep = 0) {
    Hydrograph location;
    float value = 1000.5f;
    // Each value differs, so a field written or read out of order shows up. With five digits and a
    // half that floats hold exactly, values survive a round trip unchanged.
    for (const Load load : point_source_fields) location.varoute[load] = ++value;
    location.varoute[temperature] = 12.5f;
    // The steps are copied from the finished day, so they hold the same full values, not shares of
    // it.
    location.hhvaroute = Numbered<Loads>(nstep, location.varoute);
    return location;
}

Command saving(Command::Code code, bool steps = false, bool undated = false) {
    Command command;
    command.icode = code;
    command.inum2 = steps ? 1 : 0;
    command.inum3 = undated ? 1 : 0;
    return command;
}

TEST(DailyRecords, StartOnTheFirstDayAndThenIgnoreTheirDates) {
    // Day 60 of 2000 and day 59 of 2001 are passed over, as both day and year must match at the
    // start. After that the next record is taken whatever its date, here the one of 1990. In the
    // third record, 19.5 follows the last field and is ignored, so temperature stays 0.
    RecordFile file = file_of(Command::daily_records,
                              "60 2000 1 17*0\n"
                              "59 2001 2 17*0\n"
                              "60 2001 30 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19.5\n"
                              "1 1990 4 17*0\n");
    Hydrograph out;
    // The number of steps must be set first; the 30 m3 of the day are then split into 2 * 15.
    out.hhvaroute.resize(2);
    file.recday(out, date(60));
    EXPECT_EQ(out.varoute[water], 30);
    EXPECT_EQ(out.varoute[silt], 2);
    EXPECT_EQ(out.varoute[ammonium], 6);
    EXPECT_EQ(out.varoute[soluble_p], 8);
    EXPECT_EQ(out.varoute[chlorophyll], 11);
    EXPECT_EQ(out.varoute[temperature], 0);
    EXPECT_EQ(out.hhvaroute(2)[water], 15);
    EXPECT_EQ(out.hhvaroute(2)[persistent_bacteria], 14) << "a concentration is not divided";
    EXPECT_EQ(out.hhvaroute(2)[silt], 0);

    file.recday(out, date(61));
    EXPECT_EQ(out.varoute[water], 4);
    // Running out of records is an error here, unlike with odal records, where a day without a
    // record delivers nothing.
    EXPECT_TRUE(test::error_of([&] {
                    file.recday(out, date(62));
                }).ends_with("expected the record of day 62 of 2001, found the end of the file"));
}

TEST(StepRecords, AddUpToTheDayWithBacteriaMixedByWater) {
    RecordFile file = file_of(Command::step_records,
                              "59 2001 12 9 17*0\n"
                              "60 2001 0 300 1 11*0 10 4*0\n"
                              "60 2001 12 100 2 11*0 50 4*0\n",
                              2);
    Hydrograph out;
    // The step of day 59 is skipped. Bacteria are weighted by water: (300 * 10 + 100 * 50) / 400 =
    // 20.
    file.rechour(out, date(60));
    EXPECT_EQ(out.varoute[water], 400);
    EXPECT_EQ(out.varoute[silt], 3);
    EXPECT_EQ(out.varoute[persistent_bacteria], 20);
}

TEST(OdalRecords, ComeOnTheirOwnDays) {
    const struct {
        std::string records;
        std::vector<float> days;
    } cases[] = {
        {"1 2000 9 5*0\n1 2001 1 5*0\n3 2001 3 5*0\n4 2001 4 5*0\n", {1, 0, 3, 4}},  // a gap; it ends with the run
        {"1 2001 1 5*0\n1 2001 9 5*0\n2 2001 2 5*0\n3 2002 9 5*0\n", {1, 2, 0, 0}},  // a day twice; a later year
        {"1 2001 1 5*0\n5 2000 9 5*0\n", {1, 0, 0, 0}},                              // nothing but the past is left
    };
    for (const auto& [records, days] : cases) {
        RecordFile file = file_of(Command::odal_records, records);
        std::vector<float> delivered;
        for (int day = 1; day <= 4; ++day) {
            // A new location each day shows that a day without a record gives 0 and not the value
            // of the day before.
            Hydrograph out;
            file.odal_day(out, date(day));
            delivered.push_back(out.varoute[water]);
        }
        EXPECT_EQ(delivered, days) << records;
    }
}

TEST(SaveFiles, KeepTheirLayouts) {
    const struct {
        bool steps, undated;
        std::size_t rows;
        std::string_view last_row;
    } cases[] = {
        {false, false, 1, "  60 2001    0.10015E+04 0.10025E+04 "},
        {true, false, 96, "  60 2001 23 0.10015E+04 0.10025E+04 "},
        {false, true, 1, "0.10015E+04,0.10025E+04,"},
        {true, true, 96, "0.10015E+04,0.10025E+04,"},
    };
    for (const auto& [steps, undated, rows, last_row] : cases) {
        OutputFile file;
        save(file, numbered_fields(96), saving(Command::save, steps, undated), date(60), 15);
        const auto lines = test::split_lines(file.pending());
        ASSERT_EQ(lines.size(), rows);
        // Step 96 of 15 minutes begins at 23:45, so the last row has hour 23. The row ends with
        // the eighteenth field, 1018.5, and the temperature.
        EXPECT_TRUE(lines.back().starts_with(last_row)) << lines.back();
        EXPECT_TRUE(lines.back().ends_with(undated ? "0.10185E+04,       12.5" : "0.10185E+04        12.5"));
    }

    RunOptions options;
    options.first_year = 2001;
    // Day 60 of 2001 is 1 March, since January and February have 59 days.
    options.idaf = 60;
    OutputFile file;
    write_save_heading(file, saving(Command::save, false, true), options);
    EXPECT_EQ(file.pending(), "2001 3 1, Point Discharge File created with Save Comand\n");
}

TEST(SaveFiles, AreReadBackAsPointSources) {
    const Hydrograph saved = numbered_fields(12);
    for (const bool steps : {false, true}) {
        OutputFile file;
        // The heading must be written first, because the reader skips its lines before it looks
        // for records.
        write_save_heading(file, saving(Command::save, steps), {});
        save(file, saved, saving(Command::save, steps), date(60), 120);

        RecordFile records(InputFile("saved", file.pending()), steps ? Command::step_records : Command::daily_records,
                           12);
        Hydrograph read;
        read.hhvaroute.resize(12);
        steps ? records.rechour(read, date(60)) : records.recday(read, date(60));
        const Loads& loads = steps ? read.hhvaroute.last() : read.varoute;
        // Only the point source fields are compared; temperature is saved but not read back.
        for (const Load load : point_source_fields) EXPECT_EQ(loads[load], saved.varoute[load]);
    }
}

TEST(ConcentrationFiles, HaveARowForTheDayOrForEachStep) {
    Hydrograph location;
    location.hhvaroute.resize(2);
    Loads& wet = location.hhvaroute(2);
    // In 86400 m3, 86.4 kg are 1 g/m3, and 86.4 t of sediment are 1000 g/m3. Bacteria stay at
    // 86.4, being a concentration already. The day itself is left empty, so the daily row must be
    // put together from the steps.
    for (const Load load : point_source_fields) wet[load] = 86.4f;
    wet[water] = 86400;
    wet[temperature] = 12;
    const std::string concentrations =
        "  0.100E+04  0.100E+01  0.100E+01  0.100E+01  0.100E+01  0.100E+01  0.100E+01  0.100E+01  0.100E+01"
        "  0.100E+04  0.100E-05  0.100E-05  0.864E+02  0.864E+02  0.100E+01  0.100E+01  0.100E+01  0.120E+02";
    const auto rows = [&](bool steps, bool reporting) {
        OutputFile file;
        Calendar today = date(60);
        today.reporting = reporting;
        saveconc(file, location, saving(Command::save_concentrations, steps), today, 720);
        return test::split_lines(file.pending());
    };
    // The same water is 1 m3/s over the day but 2 m3/s over its 12 hours. The first step is dry
    // and gives zeros rather than a division by zero. The daily row is written even when reporting
    // is off.
    EXPECT_EQ(rows(false, false).at(0), " 2001   60      0  0.100E+01" + concentrations);
    EXPECT_EQ(rows(true, true).at(1), " 2001   60    1  0.200E+01" + concentrations);
    EXPECT_TRUE(rows(true, true).at(0).starts_with(" 2001   60    0  0.000E+00  0.000E+00"));
    EXPECT_TRUE(rows(true, false).empty()) << "steps are not written in the skip years";
}

}  // namespace
}  // namespace morvandel
