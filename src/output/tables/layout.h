#pragma once

#include <string_view>

#include "output/period.h"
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

/// The name of an HRU's land cover in four characters, or `bare` if it has none.
inline std::string_view cover_name(const Hru& hru, const Databases& databases, std::string_view bare) {
    return hru.idplt > 0 ? databases.crops(hru.idplt).cpnm : bare;
}

}  // namespace morvandel
