/*
 * Prints the dissolved and sorbed pesticide loads of each HRU, with a pair of numbers per
 * pesticide. The heading takes its pesticides from the watershed and the rows take theirs from the
 * HRU, so both lists must keep the same order and length for a load to stand under its name. One
 * row function serves all four kinds of period, choosing the labels and the sums by `span`.
 * Heading and rows depend on separate options.
 */
#include "output/tables/land/pesticide_table.h"

#include "output/tables/layout.h"
#include "output/title_block.h"

namespace morvandel {
namespace {

const Format text("(a)");
// A pesticide takes 34 characters in each heading line and in the rows: two fields of 16 or their
// equal, each with a blank. Changing one width means changing `name_pair`, `load_headings` and
// `load_pair` too.
const Format number_pair("(2(13x,i3,1x))");
const Format name_pair("(2(a16,1x))");
const Format label_headings("(2x,'HRU YEAR MON',7x)");
const Format load_headings("('SOLUBLE mg       SORBED mg',8x)");

// The three label formats all fill 15 characters, with blanks where there is no month, so the
// loads start at the same place in any row.
const Format day_or_month_labels("(1x,i4,1x,i4,1x,i3,1x)");
const Format year_labels("(1x,i4,1x,i4,5x)");
const Format average_labels("(1x,i4,1x,f4.0,5x)");
const Format load_pair("(2(e16.4,1x))");

// The day has slots of its own; `period.sums` is given only those of the month, the year and the
// average year.
Slots<HruPesticideSum> loads_in(const Period& period, const HruPesticide& pesticide) {
    if (period.span == Period::day) return pesticide.hrupstd;
    return period.sums(pesticide.hrupstm, pesticide.hrupsty, pesticide.hrupsta);
}

float total_load(const Hru& hru, const Period& period) {
    float total = 0;
    for (const HruPesticide& pesticide : hru.pesticides) {
        const Slots<HruPesticideSum> loads = loads_in(period, pesticide);
        total += loads[HruPesticideSum::dissolved] + loads[HruPesticideSum::sorbed];
    }
    return total;
}

void write_row(OutputFiles& files, const Parm& parm, const Hru& hru, const Period& period) {
    OutputFile& file = files.output_pst;
    switch (period.span) {
        case Period::year: file.write_part(year_labels, hru.number, period.calendar_year); break;
        case Period::average: file.write_part(average_labels, hru.number, period.years); break;
        default: file.write_part(day_or_month_labels, hru.number, period.calendar_year, period.number);
    }
    for (const HruPesticide& pesticide : hru.pesticides) {
        const Slots<HruPesticideSum> loads = loads_in(period, pesticide);
        file.write_part(load_pair, loads[HruPesticideSum::dissolved], loads[HruPesticideSum::sorbed]);
    }
    file.write_line();
    files.checks.check(file, [&](int field) {
        // Yearly and average rows have no day or month field, so their loads begin one field
        // earlier.
        const int labels = period.span == Period::day || period.span == Period::month ? 3 : 2;
        if (field <= labels) return FieldMeaning{"HRU YEAR MON", object_name("HRU", hru.number), time_of(period)};
        // Two fields belong to each pesticide. In a month's row, fields 4 and 5 give (1 + 1) / 2
        // and (2 + 1) / 2, both 1, and field 6 gives 2. The odd one of a pair is the dissolved
        // load.
        const int pesticide = parm.watershed.pesticides((field - labels + 1) / 2).npno;
        const char* load = (field - labels) % 2 == 1 ? " SOLUBLE mg" : " SORBED mg";
        return FieldMeaning{parm.databases.pesticides(pesticide).pname + load, object_name("HRU", hru.number),
                            time_of(period)};
    });
}

}  // namespace

void start_pesticide_table(const Parm& parm, OutputFiles& files) {
    if (!parm.options.pesticide_heading()) return;
    OutputFile& file = files.output_pst;
    const Numbered<RunPesticide>& pesticides = parm.watershed.pesticides;
    write_dated_title_block(file, parm.options);
    file.write_line("Pesticide loadings to main channel by HRU");
    file.write_line();

    file.write_part(text, "Pesticide #");
    for (const RunPesticide& pesticide : pesticides) file.write_part(number_pair, pesticide.npno, pesticide.npno);
    file.write_line();

    file.write_part(text, "Pesticide name:      ");
    for (const RunPesticide& pesticide : pesticides) {
        const std::string& name = parm.databases.pesticides(pesticide.npno).pname;
        file.write_part(name_pair, name, name);
    }
    file.write_line();

    file.write_part(label_headings);
    for (int count = 0; count < pesticides.size(); ++count) file.write_part(load_headings);
    file.write_line();
}

void write_pesticide_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    if (!parm.options.pesticide_rows()) return;
    const bool average = period.span == Period::average;
    if (average) files.output_pst.write_line("Average Annual Loadings");
    for (const Hru& hru : parm.hrus) {
        // A single pesticide with a load, in either form, is enough for a row, which then shows
        // the zeros of the others too.
        if (hru.hrupest && (average || total_load(hru, period) > 0)) write_row(files, parm, hru, period);
    }
}

}  // namespace morvandel
