/*
 * Supplies the parts of a page that several tables share: the heading, the dictionary lines, the
 * period field and the end of a row. `table_of_pass` also decides which of two files gets the
 * rows, if either does.
 */
#include "output/tables/layout.h"

#include <string>

#include "output/title_block.h"
#include "records/text.h"

namespace morvandel {
namespace {

const Format heading_line("(//2a)");
const Format dictionary_line("(a12,12x,i4,4x,i4)");
const Format closing_year("(1x,i4)");

}  // namespace

void write_table_heading(OutputFile& file, const RunOptions& options, std::string_view labels,
                         std::string_view columns) {
    write_dated_title_block(file, options);
    file.write(heading_line, labels, columns);
}

// Columns must all be equally wide for the start to be right: with a width of 10 and a first start
// of 35, place 3 starts at 35 + 10 * 2 = 55.
void write_dictionary_line(OutputFile& file, std::string_view heading, int place, int first_start) {
    const int width = static_cast<int>(heading.size());
    file.write(dictionary_line, padded(heading, 12), first_start + width * (place - 1), width);
}

// A width of 4 gives the formats `(i4)` and `(f4.1)`, so both kinds of period fill the same space.
PeriodField::PeriodField(int width)
    : number_("(i" + std::to_string(width) + ")"), years_("(f" + std::to_string(width) + ".1)") {}

void PeriodField::write(OutputFile& file, const Period& period) const {
    if (period.span == Period::average) {
        file.write_part(years_, period.years);
    } else {
        file.write_part(number_, period.number);
    }
}

// With `two_passes` the second file is chosen whatever `iscen` is. Callers must test for null
// before they write.
OutputFile* table_of_pass(const Parm& parm, OutputFile& first_set, OutputFile& second_set) {
    switch (parm.options.isproj) {
        case Project::two_passes: return &second_set;
        case Project::ordinary:
        case Project::adjusted_input: return parm.iscen == 1 ? &first_set : nullptr;
    }
    return nullptr;
}

void end_dated_row(OutputFile& file, const Period& period) {
    file.write(closing_year, period.calendar_year);
}

void end_row(OutputFile& file, const RunOptions& options, const Period& period) {
    if (options.isproj == Project::adjusted_input) {
        end_dated_row(file, period);
    } else {
        file.write_line();
    }
}

}  // namespace morvandel
