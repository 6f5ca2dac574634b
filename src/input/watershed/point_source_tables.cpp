#include "input/watershed/point_source_tables.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvandel {
namespace {

constexpr int heading_lines = 6;

/// How many records a table has for each year.
enum class Frequency : int { annual = 1, monthly = 12 };

struct Record {
    static constexpr int unknown_year = std::numeric_limits<int>::min();

    std::array<int, 2> date{0, unknown_year};  ///< month and year
    std::array<float, point_source_fields.size()> fields{};

    int month() const { return date[0] >= 1 && date[0] <= 12 ? date[0] : 1; }
    int year() const { return date[1]; }

    /// As much of the date as the file gives.
    std::span<int> date_fields(Frequency frequency) {
        return std::span(date).last(frequency == Frequency::monthly ? 2 : 1);
    }

    /// A source may take water, but a negative load of anything else would leave the reach with less than nothing.
    Loads loads(const Location& where) const {
        Loads result;
        result[point_source_fields[0]] = fields[0];
        for (std::size_t n = 1; n < fields.size(); ++n) {
            const std::string label = "load " + std::to_string(n + 1) + " of a point source";
            const Range range = is_bacteria(point_source_fields[n]) ? from_to(0, most_bacteria) : at_least(0);
            result[point_source_fields[n]] = require_range(where, label, fields[n], range);
        }
        return result;
    }
};

bool starts_with_number(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t+-.");
    return first != std::string_view::npos && line[first] >= '0' && line[first] <= '9';
}

/// Passes over comments; false if no record follows.
bool find_record(InputFile& file) {
    while (const std::optional<std::string_view> line = file.optional_line()) {
        if (starts_with_number(*line)) {
            file.step_back();
            return true;
        }
    }
    return false;
}

/// A record that the run may not need. One that it needs is read again, and then a bad value is an error. One before
/// the year `first`, or without a year that can be read, is passed over, with a warning if it cannot be read.
Record glance_at_record(InputFile& file, Frequency frequency, int first) {
    Record record;
    const ReadResult read = file.probe(record.date_fields(frequency), record.fields);
    if (read.status == ReadStatus::bad_value && record.year() < first) {
        file.warn("expected " + std::string(read.expected) + " for the date and loads of a point source, found " +
                  read.found + "; the record is passed over");
    }
    return record;
}

/// The record from which a table is taken.
struct Start {
    int records_before = 0;
    Record record;
};

/// The first record of `year`, or else the first of any later year.
std::optional<Start> find_start(InputFile& file, Frequency frequency, int year) {
    std::optional<Start> later;
    for (int records_before = 0; find_record(file); ++records_before) {
        const Start candidate{records_before, glance_at_record(file, frequency, year)};
        if (candidate.record.year() == year) return candidate;
        if (candidate.record.year() > year && !later) later = candidate;
    }
    return later;
}

void return_to(const Start& start, InputFile& file, Frequency frequency, int year) {
    file.rewind();
    file.skip(heading_lines, "the heading");
    for (int n = 0; n < start.records_before && find_record(file); ++n) glance_at_record(file, frequency, year);
}

/// The first record goes where its date says; the others follow it whatever their dates.
Numbered<Loads> read_table(InputFile& file, Frequency frequency, const RunOptions& options) {
    file.skip(heading_lines, "the heading");
    const std::optional<Start> start = find_start(file, frequency, options.first_year);
    if (!start || start->record.year() >= options.first_year + options.nbyr) return {};
    return_to(*start, file, frequency, options.first_year);

    const int per_year = static_cast<int>(frequency);
    Numbered<Loads> table((start->record.year() - options.first_year) * per_year + start->record.month() - 1);
    while (table.size() < options.nbyr * per_year && find_record(file)) {
        Record record;
        file.list_unless_ended("the date and loads of a point source", record.date_fields(frequency), record.fields);
        table.add(record.loads(file.location()));
    }
    return table;
}

}  // namespace

Numbered<Loads> readmon(InputFile& file, const RunOptions& options) {
    return read_table(file, Frequency::monthly, options);
}

Numbered<Loads> readyr(InputFile& file, const RunOptions& options) {
    return read_table(file, Frequency::annual, options);
}

Loads readcnst(InputFile& file) {
    file.skip(heading_lines, "the heading");
    Record record;
    file.list("the loads of a point source", record.fields);
    return record.loads(file.location());
}

}  // namespace morvandel
