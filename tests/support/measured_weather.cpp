/*
 * Generates weather files for a basin from functions of time and gauge, then points the basin's
 * settings at them. Each measuring function joins a heading or title to the output of records,
 * which walks the years, days and steps of the simulated period and lets write_record print one
 * line for each. The file is written first and the switches are set afterwards through the basin's
 * own edits, which throw if a label is absent.
 */
#include "measured_weather.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace morvandel::test {
namespace {

struct Layout {
    int width = 0;
    int decimals = 0;
    int step_minutes = 0;  ///< 0 in a daily file
};

// One decimal in five columns just holds a gap, "-99.0". Widths are minimums, so a longer value
// such as -100.0 would shift the columns after it.
constexpr Layout narrow{5, 1};
constexpr Layout wide{8, 3};
const std::string title = "Invented measurements\n";

int count(const Gauges& gauges) {
    return static_cast<int>(gauges.size());
}

std::string heading(const Gauges& gauges, int indent, int width) {
    std::ostringstream text;
    // The indent equals the width of the date in the records: 7 for year and day, 12 with the time
    // as well. Only the word "Height" is left-aligned; the elevations follow at the right of their
    // columns.
    text << title << "Latitude\nLongitude\n" << std::left << std::setw(indent) << "Height" << std::right;
    for (const int elevation : gauges) text << std::setw(width) << elevation;
    return text.str() + '\n';
}

void write_record(std::ostream& text, Reading at, Layout layout, const std::vector<Readings>& columns, int gauges) {
    // Day 5 is written as "005". A width holds for one item only, so it is repeated, while the
    // fill stays until it is reset below.
    text << std::setfill('0') << at.year << std::setw(3) << at.day;
    if (at.step > 0) {
        // A step is stamped with its beginning: with 30 minutes, step 1 is 00:00, step 2 is 00:30
        // and step 48 is 23:30.
        const int minute = (at.step - 1) * layout.step_minutes;
        text << std::setw(2) << minute / 60 << ':' << std::setw(2) << minute % 60;
    }
    text << std::setfill(' ') << std::fixed << std::setprecision(layout.decimals);
    // The columns of one gauge stand together, so temperatures run maximum, minimum for gauge 1,
    // then the same for gauge 2.
    for (at.gauge = 1; at.gauge <= gauges; ++at.gauge) {
        for (const Readings& column : columns) text << std::setw(layout.width) << column(at);
    }
    text << '\n';
}

std::string records(const ExampleBasin& basin, Layout layout, const std::vector<Readings>& columns, int gauges) {
    const std::vector<std::string> master = split_lines(basin.read("file.cio"));
    const int years = std::stoi(master.at(7));
    const int first_year = std::stoi(master.at(8));
    // Steps of 30 minutes give 48 a day. If the length does not divide 1440, the rest of the day
    // gets no record.
    const int steps = layout.step_minutes > 0 ? 1440 / layout.step_minutes : 0;
    std::ostringstream text;
    for (int year = first_year; year < first_year + years; ++year) {
        // Division by 4 alone agrees with the calendar from 1901 to 2099.
        for (int day = 1; day <= (year % 4 == 0 ? 366 : 365); ++day) {
            // A daily file runs from 0 to 0, one record without a time; otherwise steps run from
            // 1.
            for (int step = std::min(steps, 1); step <= steps; ++step) {
                write_record(text, {.year = year, .day = day, .step = step}, layout, columns, gauges);
            }
        }
    }
    return text.str();
}

ExampleBasin& use_rain_file(ExampleBasin& basin, const std::string& text, int gauges) {
    basin.write("rain.pcp", text).set("file.cio", "RFILE", "rain.pcp").set("file.cio", "PCPSIM", 1);
    // One file holds all the gauges, so the total and the number per file are equal.
    return basin.set("file.cio", "NRGAGE", 1).set("file.cio", "NRTOT", gauges).set("file.cio", "NRGFIL", gauges);
}

}  // namespace

ExampleBasin& measure_rain(ExampleBasin& basin, const Readings& rain, const Gauges& gauges) {
    return use_rain_file(basin, heading(gauges, 7, 5) + records(basin, narrow, {rain}, count(gauges)), count(gauges));
}

ExampleBasin& measure_rain_by_steps(ExampleBasin& basin, int minutes, const Readings& rain, const Gauges& gauges) {
    const std::string text = heading(gauges, 12, 5) + records(basin, {6, 2, minutes}, {rain}, count(gauges));
    // IDT takes the same minutes as the records, so that the two stay in step.
    return use_rain_file(basin, text, count(gauges)).set("file.cio", "IDT", minutes);
}

ExampleBasin& measure_temperature(ExampleBasin& basin, const Readings& maximum, const Readings& minimum,
                                  const Gauges& gauges) {
    // Each gauge has two columns of 5, hence elevations 10 wide. The maximum has to come first.
    basin.write("air.tmp", heading(gauges, 7, 10) + records(basin, narrow, {maximum, minimum}, count(gauges)));
    basin.set("file.cio", "TFILE", "air.tmp").set("file.cio", "TMPSIM", 1).set("file.cio", "NTGAGE", 1);
    return basin.set("file.cio", "NTTOT", count(gauges)).set("file.cio", "NTGFIL", count(gauges));
}

ExampleBasin& measure_radiation(ExampleBasin& basin, const Readings& radiation, int gauges) {
    // This file, like those for humidity and wind, has a title line but no elevations.
    basin.write("sun.slr", title + records(basin, wide, {radiation}, gauges));
    return basin.set("file.cio", "SLRFILE", "sun.slr").set("file.cio", "SLRSIM", 1).set("file.cio", "NSTOT", gauges);
}

ExampleBasin& measure_humidity(ExampleBasin& basin, const Readings& humidity, int gauges) {
    basin.write("air.hmd", title + records(basin, wide, {humidity}, gauges));
    return basin.set("file.cio", "RHFILE", "air.hmd").set("file.cio", "RHSIM", 1).set("file.cio", "NHTOT", gauges);
}

ExampleBasin& measure_wind(ExampleBasin& basin, const Readings& wind, int gauges) {
    basin.write("air.wnd", title + records(basin, wide, {wind}, gauges));
    return basin.set("file.cio", "WNDFILE", "air.wnd").set("file.cio", "WNDSIM", 1).set("file.cio", "NWTOT", gauges);
}

ExampleBasin& measure_pet(ExampleBasin& basin, const Readings& pet) {
    basin.write("pan.pet", title + records(basin, narrow, {pet}, 1));
    // These two settings are in basin.bsn, not in the master file, and there is no gauge count to
    // set: the file has a single column.
    return basin.set("basin.bsn", "PETFILE", "pan.pet").set("basin.bsn", "IPET", 3);
}

}  // namespace morvandel::test
