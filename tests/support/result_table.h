#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvandel::test {

/// A result table, cut by fixed columns as users' scripts cut it.
///
/// A file mixes rows of several spans: monthly printing adds a row for each year, and yearly
/// printing one for the average year. A table shows the rows of one span only, at first the
/// shortest in the file, so no period is ever counted twice.
///
///     run.reaches().of(5).column("FLOW_OUT")            // one value a month
///     run.reaches().of(5).years().column("FLOW_OUT")    // one value a year
///     run.subbasins().total("SYLD")                     // all subbasins, all months
class ResultTable {
public:
    enum class Layout { hrus, subbasins, reaches, reservoirs, sediment, impoundments };
    enum class Span { step, day_or_month, year, average };

    struct Row {
        Span span = Span::day_or_month;
        int object = 0;    ///< number of the HRU, subbasin, reach or reservoir
        int period = 0;    ///< day of year, month or calendar year; 0 in an average row
        int step = 0;      ///< time step of the day; 0 in all but step rows
        std::string text;  ///< the whole line
    };

    /// Parses the text of a result file. Throws if it has no column heading.
    ResultTable(Layout layout, std::string_view text);

    /// The rows of one HRU, subbasin, reach or reservoir.
    ResultTable of(int object) const;
    /// The rows of one day of year, month or calendar year.
    ResultTable in(int period) const;

    ResultTable steps() const { return with_span(Span::step); }
    ResultTable days_or_months() const { return with_span(Span::day_or_month); }
    ResultTable years() const { return with_span(Span::year); }
    ResultTable averages() const { return with_span(Span::average); }

    std::size_t size() const;
    std::vector<Row> rows() const;
    /// The column headings as printed, units included, from the area on.
    const std::vector<std::string>& headings() const { return headings_; }

    /// One value for each row. The name is a heading with or without its unit ("ET", "ETmm"), or
    /// else the start of exactly one heading. Throws if there is no such column, or if a field
    /// holds no number (the asterisks of an overflow).
    std::vector<double> column(std::string_view name) const;
    /// The sum of a column. Throws if there are no rows, as do `mean` and `max`.
    double total(std::string_view name) const;
    double mean(std::string_view name) const;
    double max(std::string_view name) const;

private:
    ResultTable with_span(Span span) const;
    std::size_t find_column(std::string_view name) const;
    std::vector<double> filled_column(std::string_view name) const;

    Layout layout_;
    Span span_ = Span::average;
    std::vector<std::string> headings_;
    std::vector<std::shared_ptr<const Row>> rows_;  ///< of every span, shared between selections
};

/// The lines of a text, without their ends.
std::vector<std::string> split_lines(std::string_view text);

}  // namespace morvandel::test
