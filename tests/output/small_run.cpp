/*
 * Drives the output code without simulating anything. The constructor fills a small store, run
 * writes the headings, and run_pass walks years and days, letting the callback set values before
 * sum_and_write adds them to the month and calls the writers. The text stays pending in the
 * OutputFiles, where lines_of and lines_with pick it up for comparison.
 */
#include "small_run.h"

#include <numeric>

#include "formulas/dates.h"
#include "output/day_sums.h"
#include "output/reports/pesticide_summary.h"
#include "output/reports/standard_report.h"
#include "output/roll_up.h"
#include "output/tables/headings.h"
#include "output/tables/land/hru_table.h"
#include "output/tables/land/impoundment_table.h"
#include "output/tables/land/soil_table.h"
#include "output/tables/land/subbasin_table.h"
#include "output/tables/routing/reservoir_table.h"
#include "output/tables/routing/sediment_table.h"

namespace morvandel::test {
namespace {

std::vector<int> all_columns(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    // Columns are numbered from 1, so a count of 3 gives 1, 2, 3.
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

}  // namespace

SmallRun::SmallRun(PrintCode iprint) : parm(allocate_parms({.mhru = 2, .subtot = 1, .nres = 1, .mhyd = 2})) {
    RunOptions& options = parm.options;
    options.iprint = iprint;
    options.nbyr = 1;
    options.first_year = 2001;
    options.ipdvas = all_columns(hru_column_count);
    options.ipdvab = all_columns(subbasin_column_count);
    options.ipdvar = all_columns(reach_column_count);
    // The areas here and below must agree with each other: 2 km2 are 200 ha, and each HRU has 100
    // ha, a share of 0.5. Many expected numbers in the tests are derived from them.
    parm.watershed.da_km = 2;
    parm.watershed.da_ha = 200;
    parm.nrch = 1;
    parm.reaches(1).rch_dakm = 2;

    Subbasin& subbasin = parm.subbasins(1);
    subbasin.subgis = 77;
    subbasin.hru1 = 1;
    subbasin.hrutot = 2;
    subbasin.sub_km = 2;
    subbasin.sub_fr = 1;
    for (Hru& hru : parm.hrus) {
        hru.hru_sub = 1;
        hru.hrugis = 77;
        hru.hru_seq = hru.number;
        hru.hru_km = 1;
        hru.hru_ha = 100;
        hru.hru_fr = hru.hru_dafr = 0.5f;
        hru.layers.resize(3);
    }
}

void SmallRun::run(const std::function<void(HruDay&)>& simulate_day) {
    // Headings are written only here, so a second pass should be started with run_pass.
    write_sediment_heading(files.output_sed);
    headout(parm, files);
    run_pass(simulate_day);
}

void SmallRun::run_pass(const std::function<void(HruDay&)>& simulate_day) {
    const RunOptions& options = parm.options;
    Calendar& today = parm.calendar;
    for (today.curyr = 1; today.curyr <= options.nbyr; ++today.curyr) {
        today.iyr = options.first_year + today.curyr - 1;
        // Set before the days are walked, because the month of a day depends on whether the year
        // is a leap year.
        today.leapyr = leapyr_of(today.iyr);
        today.reporting = today.curyr > options.nyskip;
        // Zero for idaf or idal means the natural start or end of the year. In a run of one year
        // both apply, so 32 for both leaves just 1 February.
        today.id1 = today.curyr == 1 && options.idaf > 0 ? options.idaf : 1;
        today.last_day = today.curyr == options.nbyr && options.idal > 0 ? options.idal : today.days_in_year();
        std3(parm, files);
        // A skipped year has had its std3 call but gets no days.
        for (today.iida = today.id1; today.reporting && today.iida <= today.last_day; ++today.iida) {
            today.i_mo = xmon(today.iida, today.leapyr);
            // Only the watershed's day values and the HRU record start afresh. Values on reaches,
            // subbasins, HRUs and reservoir_day persist, so a test that sets them once has them on
            // every day.
            parm.watershed.wshddayo = {};
            HruDay day;
            simulate_day(day);
            sum_and_write(day);
        }
    }
    writeaa(parm, files);
    pestw(parm, files);
}

void SmallRun::sum_and_write(const HruDay& day) {
    for (Hru& hru : parm.hrus) {
        // Summing comes before the writers, so that the row of a month includes its last day.
        hru.hrumono += hru_day_sums(hru, day);
        hru.wtrmon += impoundment_day_sums(hru, day);
        for (HruPesticide& pesticide : hru.pesticides) pesticide.hrupstm += pesticide.hrupstd;
    }
    // Only the first subbasin, reach and reservoir are summed; others that a test adds to the
    // store contribute nothing.
    parm.subbasins(1).submono += subbasin_day_sums(parm.subbasins(1), parm.watershed.da_ha);
    parm.reaches(1).rchmono += parm.reaches(1).rchdy;
    parm.reservoirs(1).resoutm += reservoir_day;
    // There is no reach call in this block: daily reach rows come from the calls after it.
    if (prints_days(parm)) {
        for (const Hru& hru : parm.hrus) {
            hruday(parm, hru, day, files);
            impndday(parm, hru, day, files);
        }
        subday(parm, 1, files);
        resday(parm, 1, reservoir_day, files);
    }
    writed(parm, files);
    soil_write(parm, files);
    writem(parm, files);
}

std::vector<std::string> lines_of(const OutputFile& file) {
    return split_lines(file.pending());
}

std::vector<std::string> lines_with(const OutputFile& file, std::string_view text) {
    std::vector<std::string> lines = lines_of(file);
    // Lines keep their order, and an empty text would keep all of them.
    std::erase_if(lines, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return lines;
}

}  // namespace morvandel::test
