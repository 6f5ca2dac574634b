#include "climate/measured/gauge_network.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "records/text.h"

namespace morvandel {
namespace {

constexpr int most_gauges_in_file = 300;

const Format date_record("(i4,i3)");
const Format step_record("(i4,i3,i2,1x,i2,300f6.2)");
const Format wrong_date_line(
    "(10x,'ERROR: Precipitation data dates do not match for',' simulation year: ',i4,' and julian date: ',i3)");

struct Date {
    int year = 0;
    int day = 0;

    bool is(const Calendar& calendar) const { return year == calendar.iyr && day == calendar.iida; }
};

[[noreturn]] void fail_at_end(const InputFile& file, const char* content, const Calendar& calendar) {
    file.fail(std::string("expected ") + content + " of " + day_text(calendar) + ", found the end of the file");
}

int gauges_in(int file, const GaugeFiles& files) {
    const std::int64_t remaining = files.total - std::int64_t{file - 1} * files.per_file;
    const std::int64_t room = file == files.names.size() ? remaining : files.per_file;
    return static_cast<int>(std::max<std::int64_t>(std::min(remaining, room), 0));
}

GaugeFile open_gauge_file(const InputFolder& folder, const FileName& name, const GaugeLayout& layout, int gauges) {
    GaugeFile file;
    if (name.blank()) return file;
    file.named = true;
    file.records = folder.open(name);
    require_range(name.named_at, "the number of gauges in " + name.name, gauges, 0, most_gauges_in_file);
    file.today.resize(gauges * layout.values_per_gauge);
    file.records.skip_title();
    if (layout.elevations != nullptr) {
        file.records.skip(2, "the heading");
        file.elevations.resize(gauges);
        file.records.columns(*layout.elevations, "the gauge elevations", file.elevations);
    }
    return file;
}

/// Where the values of a record stand, from column 0.
struct ValueFields {
    std::size_t first = 0;
    std::size_t width = 0;
    std::size_t count = 0;

    std::size_t end() const { return first + width * count; }
};

/// The fields of a record read with `format`, whose values follow its date and time, into `values`.
ValueFields value_fields(const Format& format, std::size_t values) {
    ValueFields fields{.count = values};
    for (const Edit& edit : format.edits()) {
        const auto width = static_cast<std::size_t>(edit.width);
        switch (edit.kind) {
            case Edit::Kind::fixed: fields.width = width; return fields;
            case Edit::Kind::skip: fields.first += width; break;
            case Edit::Kind::literal: fields.first += edit.literal.size(); break;
            default: fields.first += static_cast<std::size_t>(edit.repeat) * width;
        }
    }
    return fields;
}

bool is_in_number(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

/// The digits and points around `edge`, if they are one number that the edge cuts: a file in other columns than its
/// format's. Two numbers that fill their fields each have a point of their own.
std::optional<std::string_view> number_cut_at(std::string_view line, std::size_t first, std::size_t edge) {
    if (edge >= line.size() || !is_in_number(line[edge - 1]) || !is_in_number(line[edge])) return std::nullopt;
    std::size_t start = edge - 1;
    while (start > first && is_in_number(line[start - 1])) --start;
    std::size_t end = edge + 1;
    while (end < line.size() && is_in_number(line[end])) ++end;
    const std::string_view number = line.substr(start, end - start);
    if (std::ranges::count(number, '.') > 1) return std::nullopt;
    return number;
}

/// The columns from 1 of `part`, which is part of `line`.
std::string columns_of(std::string_view part, std::string_view line) {
    const auto start = static_cast<std::size_t>(part.data() - line.data());
    return std::to_string(start + 1) + "-" + std::to_string(start + part.size());
}

/// Fails if a field of `line` is blank, since its values may then stand further right; otherwise warns once for the
/// file. `line` has text after its fields. The message is made only when it is given, as this runs every day.
void tell_of_further_text(GaugeFile& file, std::string_view line, const ValueFields& fields,
                          const GaugeLayout& layout) {
    const std::string_view filled = line.substr(fields.first, fields.end() - fields.first);
    bool has_blank_field = false;
    for (std::size_t field = 0; field < filled.size() && !has_blank_field; field += fields.width) {
        has_blank_field = is_blank(filled.substr(field, fields.width));
    }
    if (!has_blank_field && file.told_of_more_text) return;

    const std::string_view further = trimmed(line.substr(fields.end()));
    const std::size_t gauges = fields.count / static_cast<std::size_t>(layout.values_per_gauge);
    const std::string expected = std::string("expected ") + layout.content + " of " + std::to_string(gauges) +
                                 (gauges == 1 ? " gauge" : " gauges") + " in columns " + columns_of(filled, line) +
                                 ", found ";
    const std::string found = "further text in columns " + columns_of(further, line) + ": " + in_quotes(further);
    if (has_blank_field) file.records.fail(expected + "a blank field, and " + found);
    file.told_of_more_text = true;
    file.records.warn(expected + found + "; it is not read");
}

/// Fails where the next record cannot be in the layout of `fields`: where a number runs over the edge of a field, or
/// where text follows the last field while a field is blank. Other text after the last field draws a warning, once.
void check_layout(GaugeFile& file, const ValueFields& fields, const GaugeLayout& layout) {
    if (fields.width == 0) return;
    const std::optional<std::string_view> next = file.records.optional_line();
    if (!next) return;
    const std::string_view line = *next;
    for (std::size_t edge = fields.first + fields.width; edge <= fields.end(); edge += fields.width) {
        if (const std::optional<std::string_view> number = number_cut_at(line, fields.first, edge)) {
            file.records.fail(std::string("expected ") + layout.content + " in fields of " +
                              std::to_string(fields.width) + " columns from column " +
                              std::to_string(fields.first + 1) + ", found " + in_quotes(*number) + " in columns " +
                              columns_of(*number, line) + ", across the edge of a field");
        }
    }
    if (line.size() > fields.end() && !is_blank(line.substr(fields.end()))) {
        tell_of_further_text(file, line, fields, layout);
    }
    file.records.step_back();
}

/// A step has a separator between hour and minute; a record that holds a whole day has none.
bool next_is_step(InputFile& file) {
    constexpr std::size_t separator = 9;
    const std::optional<std::string_view> line = file.optional_line();
    if (!line) return false;
    const bool is_step = line->size() > separator && (*line)[separator] != ' ';
    file.step_back();
    return is_step;
}

/// The columns from 1 of field `n`, from 1, of `fields`.
std::string columns_of(const ValueFields& fields, int n) {
    const std::size_t first = fields.first + static_cast<std::size_t>(n - 1) * fields.width;
    return std::to_string(first + 1) + "-" + std::to_string(first + fields.width);
}

/// Where a value that is too high was found, for a message: a field, or the sum of a day's steps.
struct Found {
    std::string_view what;                    ///< after the content, such as " of a day"
    std::string_view where = " in columns ";  ///< before the columns of the field
};

/// Fails at the record last read if one of `values`, read in `fields`, is more than weather can be. A missing value
/// is below any bound, and NaN is above all.
void require_weather(const InputFile& records, const Numbered<float>& values, const ValueFields& fields,
                     const GaugeLayout& layout, Found found = {}) {
    for (int n = 1; n <= values.size(); ++n) {
        if (values(n) <= layout.highest) [[likely]] {
            continue;
        }
        records.fail(std::string("expected at most ") + to_text(layout.highest) + " for " + layout.content +
                     std::string(found.what) + ", found " + to_text(values(n)) + std::string(found.where) +
                     columns_of(fields, n));
    }
}

/// One missing step makes the whole day missing.
void add_step(float& total, float rain) {
    if (is_missing(total)) return;
    total = is_missing(rain) ? rain : total + rain;
}

}  // namespace

GaugeNetwork::GaugeNetwork(const InputFolder& folder, const GaugeFiles& files, const GaugeLayout& layout, int nstep)
    : names_(files), layout_(&layout) {
    for (int number = 1; number <= files.names.size(); ++number) {
        GaugeFile& file = files_.add(open_gauge_file(folder, files.names(number), layout, gauges_in(number, files)));
        file.steps = Numbered<Numbered<float>>(nstep, file.today);
    }
}

void GaugeNetwork::read_day(const Calendar& calendar, OutputFile& input_std) {
    for (GaugeFile& file : files_) {
        if (!file.named) continue;
        if (at_start_) find_first_day(file, calendar);
        if (!file.steps.empty()) {
            read_steps(file, calendar, input_std);
            continue;
        }
        const ValueFields fields = value_fields(*layout_->day, static_cast<std::size_t>(file.today.size()));
        check_layout(file, fields, *layout_);
        if (!file.records.columns_unless_ended(*layout_->day, layout_->content, file.today)) {
            fail_at_end(file.records, layout_->content, calendar);
        }
        require_weather(file.records, file.today, fields, *layout_);
    }
    at_start_ = false;
}

void GaugeNetwork::find_first_day(GaugeFile& file, const Calendar& calendar) const {
    Date date;
    do {
        if (!file.records.columns_unless_ended(date_record, "the date", date.year, date.day)) {
            fail_at_end(file.records, layout_->content, calendar);
        }
    } while (!date.is(calendar) && !(layout_->may_lack_dates && date.year + date.day <= 0));
    file.records.step_back();
}

void GaugeNetwork::read_steps(GaugeFile& file, const Calendar& calendar, OutputFile& input_std) const {
    const auto read_dated = [&](const Format& format, Numbered<float>& values, auto&... time) {
        const ValueFields fields = value_fields(format, static_cast<std::size_t>(values.size()));
        check_layout(file, fields, *layout_);
        Date date;
        if (!file.records.columns_unless_ended(format, layout_->content, date.year, date.day, time..., values)) {
            fail_at_end(file.records, layout_->content, calendar);
        }
        if (!at_start_ && !date.is(calendar)) input_std.write(wrong_date_line, calendar.iyr, calendar.iida);
        require_weather(file.records, values, fields, *layout_);
        return fields;
    };

    if (!next_is_step(file.records)) {
        read_dated(*layout_->day, file.today);
        for (Numbered<float>& step : file.steps) step.fill(0);
        return;
    }
    file.today.fill(0);
    ValueFields fields;
    for (Numbered<float>& step : file.steps) {
        int hour = 0;
        int minute = 0;
        fields = read_dated(step_record, step, hour, minute);
        for (int column = 1; column <= step.size(); ++column) add_step(file.today(column), step(column));
    }
    require_weather(file.records, file.today, fields, *layout_,
                    {" of a day", " in the sum of its steps, the last in columns "});
}

float GaugeNetwork::value(int gauge, int which) const {
    const auto [file, column] = place_of(gauge, names_);
    return files_(file).today((column - 1) * layout_->values_per_gauge + which);
}

void GaugeNetwork::copy_steps(int gauge, Series& rain) const {
    const auto [file, column] = place_of(gauge, names_);
    for (int step = 1; step <= rain.size(); ++step) rain(step) = files_(file).steps(step)(column);
}

float GaugeNetwork::elevation(int gauge) const {
    const auto [file, column] = place_of(gauge, names_);
    return real(files_(file).elevations(column));
}

GaugePlace place_of(int gauge, const GaugeFiles& files) {
    if (files.names.size() == 1) return {1, gauge};
    const int files_before = std::min((gauge - 1) / files.per_file, files.names.size() - 1);
    return {files_before + 1, gauge - files_before * files.per_file};
}

}  // namespace morvandel
