#include "result_table.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace morvandel::test {

namespace {

using Layout = ResultTable::Layout;
using Row = ResultTable::Row;
using Span = ResultTable::Span;

struct Field {
    std::size_t start;  ///< counted from 0
    std::size_t width;
};

/// Where a table keeps its fields. The area, where there is one, counts as the first value.
struct Columns {
    Field object;
    Field period;  ///< the values follow it directly
    std::size_t value_width;
    std::vector<std::size_t> blank_before = {};  ///< values, counted from 0, set off by a blank
};

Columns columns_of(Layout layout) {
    switch (layout) {
        case Layout::hrus: return {{4, 5}, {33, 4}, 10, {67, 68}};
        case Layout::subbasins: return {{6, 4}, {20, 4}, 10, {19}};
        case Layout::reaches:
        case Layout::sediment: return {{6, 4}, {20, 5}, 12};
        case Layout::reservoirs: return {{6, 8}, {15, 4}, 12};
        case Layout::impoundments: return {{4, 5}, {29, 4}, 10};
    }
    throw std::logic_error("unknown table layout");
}

/// A reach row of one time step has this field after the day.
constexpr Field step_field{25, 6};
constexpr int longest_year = 366;

std::string cut(std::string_view line, Field field) {
    const std::string_view text = line.substr(std::min(field.start, line.size()), field.width);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

double number(const std::string& line, Field field, std::string_view what) {
    const std::string text = cut(line, field);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        throw std::runtime_error("expected a number for " + std::string(what) + ", found \"" + text +
                                 "\" in the row: " + line.substr(0, 60));
    }
    return value;
}

/// The position just after the heading of the period (or step), or npos in any other line.
std::size_t headings_start(const std::string& line) {
    for (const std::string_view lead : {"MGT  MON", "GIS  MON", "GIS   MON", "RES  MON", "DAY   DET"}) {
        if (const std::size_t at = line.find(lead); at != std::string::npos) return at + lead.size();
    }
    return std::string::npos;
}

std::vector<std::string> cut_headings(Layout layout, const std::string& text) {
    std::vector<std::string> headings;
    const std::size_t width = columns_of(layout).value_width;
    for (std::size_t at = 0; at < text.size(); at += width) headings.push_back(cut(text, {at, width}));
    return headings;
}

Row cut_row(const Columns& columns, std::string line, bool is_step) {
    Row row;
    row.object = static_cast<int>(number(line, columns.object, "the object"));
    if (cut(line, columns.period).find_first_of(".*") != std::string::npos) {
        row.span = Span::average;  // the field holds the number of years, with a decimal
    } else {
        row.period = static_cast<int>(number(line, columns.period, "the period"));
        if (row.period > longest_year) row.span = Span::year;
    }
    if (is_step) {
        row.span = Span::step;
        row.step = static_cast<int>(number(line, step_field, "the step"));
    }
    row.text = std::move(line);
    return row;
}

/// How well a name fits a heading: 2 with or without the unit, 1 as its start, 0 not at all.
int fit(std::string_view heading, std::string_view name) {
    if (!heading.starts_with(name)) return 0;
    if (heading.size() == name.size()) return 2;
    const char next = heading[name.size()];
    return std::islower(static_cast<unsigned char>(next)) != 0 || next == ' ' || next == '(' ? 2 : 1;
}

}  // namespace

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

ResultTable::ResultTable(Layout layout, std::string_view text) : layout_(layout) {
    std::vector<std::string> lines = split_lines(text);
    const auto heading =
        std::ranges::find_if(lines, [](const std::string& line) { return headings_start(line) != std::string::npos; });
    if (heading == lines.end()) throw std::runtime_error("the table has no column heading");
    headings_ = cut_headings(layout, heading->substr(headings_start(*heading)));

    // Yearly rows under a heading with a step column lack that field, and so are shorter.
    const bool has_steps = heading->find("DAY   DET") != std::string::npos;
    const Columns columns = columns_of(layout);
    for (auto line = std::next(heading); line != lines.end(); ++line) {
        if (line->empty()) continue;
        const bool is_step = has_steps && line->size() == heading->size();
        rows_.push_back(std::make_shared<const Row>(cut_row(columns, std::move(*line), is_step)));
        span_ = std::min(span_, rows_.back()->span);
    }
}

ResultTable ResultTable::of(int object) const {
    ResultTable table = *this;
    std::erase_if(table.rows_, [&](const auto& row) { return row->object != object; });
    return table;
}

ResultTable ResultTable::in(int period) const {
    ResultTable table = *this;
    std::erase_if(table.rows_, [&](const auto& row) { return row->period != period; });
    return table;
}

ResultTable ResultTable::with_span(Span span) const {
    ResultTable table = *this;
    table.span_ = span;
    return table;
}

std::size_t ResultTable::size() const {
    return static_cast<std::size_t>(std::ranges::count_if(rows_, [&](const auto& row) { return row->span == span_; }));
}

std::vector<Row> ResultTable::rows() const {
    std::vector<Row> shown;
    for (const auto& row : rows_) {
        if (row->span == span_) shown.push_back(*row);
    }
    return shown;
}

std::size_t ResultTable::find_column(std::string_view name) const {
    for (const int wanted : {2, 1}) {
        const auto fits = [&](const std::string& heading) { return fit(heading, name) == wanted; };
        const auto count = std::ranges::count_if(headings_, fits);
        if (count > 1) throw std::runtime_error("several columns are called " + std::string(name));
        if (count == 1) {
            return static_cast<std::size_t>(std::ranges::find_if(headings_, fits) - headings_.begin());
        }
    }
    throw std::runtime_error("no column is called " + std::string(name));
}

std::vector<double> ResultTable::column(std::string_view name) const {
    const std::size_t index = find_column(name);
    const Columns columns = columns_of(layout_);
    Field field{columns.period.start + columns.period.width + index * columns.value_width, columns.value_width};
    for (const std::size_t set_off : columns.blank_before) {
        if (set_off <= index) ++field.start;
    }
    if (span_ == Span::step) field.start += step_field.width;

    std::vector<double> values;
    for (const auto& row : rows_) {
        if (row->span == span_) values.push_back(number(row->text, field, name));
    }
    return values;
}

std::vector<double> ResultTable::filled_column(std::string_view name) const {
    std::vector<double> values = column(name);
    if (values.empty()) throw std::runtime_error("no rows to take " + std::string(name) + " from");
    return values;
}

double ResultTable::total(std::string_view name) const {
    const std::vector<double> values = filled_column(name);
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double ResultTable::mean(std::string_view name) const {
    return total(name) / static_cast<double>(size());
}

double ResultTable::max(std::string_view name) const {
    return std::ranges::max(filled_column(name));
}

}  // namespace morvandel::test
