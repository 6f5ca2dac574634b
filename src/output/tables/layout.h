#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "output/period.h"
#include "output/result_checks.h"
#include "records/writing/output_file.h"

// What the tables have in common on the page.

namespace morvandel {

/// The title block, two empty lines, and the headings of the labels that start a row and of its columns.
void write_table_heading(OutputFile& file, const RunOptions& options, std::string_view labels,
                         std::string_view columns);

/// A line of a column dictionary: the heading, and the start and width of the column at `place`, counted from 1.
void write_dictionary_line(OutputFile& file, std::string_view heading, int place, int first_start);

/// The field that says which period a row is for: its number, or for the average year the number of years.
class PeriodField {
public:
    explicit PeriodField(int width);

    void write(OutputFile& file, const Period& period) const;

private:
    Format number_;
    Format years_;
};

/// Where the present pass writes the rows of HRUs, reaches and reservoirs; null if it writes none.
OutputFile* table_of_pass(const Parm& parm, OutputFile& first_set, OutputFile& second_set);

/// Only the first pass of an ordinary run writes the rows of time steps, and unformatted copies of HRU and reach rows.
inline bool is_ordinary_first_pass(const Parm& parm) {
    return parm.iscen == 1 && parm.options.isproj == Project::ordinary;
}

/// Ends a row with the calendar year.
void end_dated_row(OutputFile& file, const Period& period);

/// Ends a row of an HRU, a reach or a reservoir: with the year in a project with adjusted input.
void end_row(OutputFile& file, const RunOptions& options, const Period& period);

/// Names a field of a row of a table for a message. `labels` are the headings of the fields before its columns, and
/// `heading` gives that of a column by its place among those printed, from 1.
template <class Heading>
FieldMeaning field_of_row(int field, std::span<const std::string_view> labels, const Heading& heading,
                          std::string object, const Period& period) {
    const auto count = static_cast<int>(labels.size());
    std::string column(field <= count ? labels[static_cast<std::size_t>(field - 1)] : heading(field - count));
    return {std::move(column), std::move(object), time_of(period)};
}

/// "HRU 3"
inline std::string object_name(std::string_view kind, int number) {
    return std::string(kind) + " " + std::to_string(number);
}

/// The name of an HRU's land cover in four characters, or `bare` if it has none.
inline std::string_view cover_name(const Hru& hru, const Databases& databases, std::string_view bare) {
    return hru.idplt > 0 ? databases.crops(hru.idplt).cpnm : bare;
}

}  // namespace morvandel
