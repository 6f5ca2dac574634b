/*
 * Feeds loads from record files or from a command's table into a location. A `RecordFile` keeps
 * its place between days: the first call skips to today's record, and after that the daily and
 * step kinds take records in file order without a look at the dates, so they must be called once
 * every day. The odal kind goes on comparing dates and gives zero loads on days that its records
 * skip. Table loads are picked by month, by year or as the first entry.
 */
#include "routing/point_sources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "formulas/dates.h"
#include "records/text.h"
#include "routing/hydrographs.h"

namespace morvandel {

namespace {

constexpr std::array odal_fields{Load::water,     Load::sediment, Load::organic_n,
                                 Load::organic_p, Load::nitrate,  Load::soluble_p};

void deliver_unsorted(Hydrograph& out, const Loads& loads) {
    out.varoute = loads;
    spread_evenly(loads, out.hhvaroute);
}

/// The sediment of a point source counts as silt.
void deliver(Hydrograph& out, const Loads& loads) {
    deliver_unsorted(out, loads);
    out.varoute[Load::silt] = loads[Load::sediment];
}

void deliver_entry(Hydrograph& out, const Command& command, int entry) {
    // An entry that the table lacks means zero loads, not an error.
    deliver(out, command.table.has(entry) ? command.table(entry) : Loads{});
}

}  // namespace

RecordFile::RecordFile(InputFile file, Command::Code kind, int nstep) : file_(std::move(file)), kind_(kind) {
    file_.skip(kind == Command::odal_records ? 9 : 6, "the heading");
    // `read_record` takes an empty `steps_` as the sign that records have no hour.
    if (kind == Command::step_records) steps_.resize(nstep);
}

void RecordFile::recday(Hydrograph& out, const Calendar& today) {
    deliver(out, next_loads(today));
}

void RecordFile::rechour(Hydrograph& out, const Calendar& today) {
    // A day uses up one record for each step, even if the location keeps only daily values.
    for (Loads& step : steps_) step = next_loads(today);
    out.varoute = total_of(steps_);
    out.varoute[Load::silt] = out.varoute[Load::sediment];
    if (!out.hhvaroute.empty()) out.hhvaroute = steps_;
}

void RecordFile::odal_day(Hydrograph& out, const Calendar& today) {
    // A record dated ahead waits in `record_`: read on day 12 for day 20, it gives zero loads
    // until day 20 and is then delivered. Only after that is the next one read.
    if (!pending_ && !ended_) next_loads(today);
    while (!ended_ && record_.is_before(today)) ended_ = !read_record();
    pending_ = !record_.is_on(today);
    deliver_unsorted(out, pending_ || ended_ ? Loads{} : record_.loads);
}

const Loads& RecordFile::next_loads(const Calendar& today) {
    const auto undated = [this] {
        // A day and year that add up to less than 1, such as 0 and 0, mark a record without a
        // date, which is used as it comes. The wider type keeps the sum from overflowing.
        return kind_ != Command::odal_records && std::int64_t{record_.day} + record_.year < 1;
    };
    require_record(today);
    while (!started_ && !record_.is_on(today) && !undated()) require_record(today);
    started_ = true;
    return record_.loads;
}

void RecordFile::require_record(const Calendar& today) {
    if (read_record()) return;
    file_.fail("expected the record of " + day_text(today) + ", found the end of the file");
}

bool RecordFile::read_record() {
    const auto fields = kind_ == Command::odal_records ? std::span<const Load>(odal_fields) : point_source_fields;
    std::array<int, 3> date{};  // day, year and, in a file of steps, the hour
    std::array<float, point_source_fields.size()> values{};
    if (!file_.list_unless_ended("the date and loads of a record", std::span(date).first(steps_.empty() ? 2 : 3),
                                 std::span(values).first(fields.size()))) {
        return false;
    }
    record_ = {date[0], date[1], {}};
    // Water is set outside the loop, so its sign is not checked.
    record_.loads[fields[0]] = values[0];
    // A source may take water, but a negative load of anything else would leave the reach with less than nothing.
    for (std::size_t n = 1; n < fields.size(); ++n) {
        // The number in a message is the place in `point_source_fields`, counted from 1, whichever
        // list of fields is read.
        const auto number = std::ranges::find(point_source_fields, fields[n]) - point_source_fields.begin() + 1;
        if (values[n] < 0) {
            file_.fail("expected at least 0 for load " + std::to_string(number) + " of a record, found " +
                       to_text(values[n]));
        }
        if (is_bacteria(fields[n])) {
            require_range(file_.location(), "load " + std::to_string(number) + " of a record", values[n],
                          from_to(0, most_bacteria));
        }
        record_.loads[fields[n]] = values[n];
    }
    return true;
}

void recmon(Hydrograph& out, const Command& command, const Calendar& today) {
    // Entries run on from year to year: March of year 2 is entry 15.
    deliver_entry(out, command, 12 * (today.curyr - 1) + today.i_mo);
}

void recyear(Hydrograph& out, const Command& command, const Calendar& today) {
    deliver_entry(out, command, today.curyr);
}

void reccnst(Hydrograph& out, const Command& command) {
    deliver_entry(out, command, 1);
}

}  // namespace morvandel
