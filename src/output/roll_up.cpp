/*
 * Closes the days, months and years of a pass: prints the rows that the print code asks for and
 * adds the sums to the next longer period. `writed` handles the day; `writem` then counts it and,
 * at the end of a month or year, calls `close_month` and `writea`. `writeaa` writes the average
 * year and the totals once the pass is over. The rows of a month or year must be written before
 * its sums are moved on, because moving empties them. The sums and the counts of reported time are
 * all kept in `parm`.
 */
#include "output/roll_up.h"

#include <utility>

#include "formulas/areas.h"
#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "output/reports/final_summary.h"
#include "output/reports/pass_totals.h"
#include "output/reports/standard_report.h"
#include "output/tables/land/hru_table.h"
#include "output/tables/land/impoundment_table.h"
#include "output/tables/land/pesticide_table.h"
#include "output/tables/land/soil_table.h"
#include "output/tables/land/subbasin_table.h"
#include "output/tables/routing/channel_tables.h"
#include "output/tables/routing/reach_table.h"
#include "output/tables/routing/reservoir_table.h"
#include "output/tables/routing/sediment_table.h"

namespace morvandel {
namespace {

/// The reach sums that are printed as daily means.
constexpr std::array reach_means{ReachSum::flow_in,
                                 ReachSum::flow_out,
                                 ReachSum::evaporation,
                                 ReachSum::transmission_loss,
                                 ReachSum::sediment_concentration,
                                 ReachSum::suspended_solids};

template <class Slot>
void move_into(Slots<Slot>& longer, Slots<Slot>& shorter) {
    // `exchange` hands over the old sums and resets the shorter period in one step, so the next
    // period starts afresh and nothing is added twice.
    longer += std::exchange(shorter, {});
}

void write_channel_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    write_reach_rows(parm, period, files);
    write_sediment_rows(parm, period, files);
}

void write_land_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    write_hru_rows(parm, period, files);
    write_impoundment_rows(parm, period, files);
    write_subbasin_rows(parm, period, files);
}

void write_all_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    write_land_rows(parm, period, files);
    write_pesticide_rows(parm, period, files);
    write_channel_rows(parm, period, files);
    write_reservoir_rows(parm, period, files);
}

/// HRUs, with their pesticides, subbasins, reaches and reservoirs have added their own days already.
void add_day_to_month(Parm& parm) {
    Watershed& watershed = parm.watershed;
    // Turns the day's sediment into an amount per area, in place, so this must run once a day and
    // after the day's line, which does its own division. `negligible` keeps an area of 0 from
    // dividing by zero.
    watershed.wshddayo[WatershedSum::sediment_yield] /= watershed.da_ha + negligible;
    // Added and not moved: `wshddayo` keeps its values, from which the lines of the month and the
    // year take their soil water.
    watershed.wshdmono += watershed.wshddayo;
    for (RunPesticide& pesticide : watershed.pesticides) pesticide.wpstmono += pesticide.wpstdayo;
}

void add_month_to_year(Parm& parm) {
    Watershed& watershed = parm.watershed;
    // Has to come before the move below, which empties `wshdmono`. The entry belongs to the
    // calendar month, so every January of the run adds to the same one.
    watershed.wshd_aamon(parm.calendar.i_mo) += watershed.wshdmono;
    move_into(watershed.wshdyro, watershed.wshdmono);
    for (RunPesticide& pesticide : watershed.pesticides) move_into(pesticide.wpstyro, pesticide.wpstmono);
    for (Hru& hru : parm.hrus) {
        move_into(hru.hruyro, hru.hrumono);
        move_into(hru.wtryr, hru.wtrmon);
        for (HruPesticide& pesticide : hru.pesticides) move_into(pesticide.hrupsty, pesticide.hrupstm);
    }
    for (Subbasin& subbasin : parm.subbasins) move_into(subbasin.subyro, subbasin.submono);
    for (Reach& reach : parm.reaches) move_into(reach.rchyro, reach.rchmono);
    for (Reservoir& reservoir : parm.reservoirs) move_into(reservoir.resouty, reservoir.resoutm);
}

void add_year_to_run(Parm& parm) {
    Watershed& watershed = parm.watershed;
    move_into(watershed.wshdaao, watershed.wshdyro);
    for (RunPesticide& pesticide : watershed.pesticides) move_into(pesticide.wpstaao, pesticide.wpstyro);
    for (Hru& hru : parm.hrus) {
        // These three yearly figures lie outside the slots; they are added to the run here but not
        // reset.
        hru.bio_aams += hru.bio_yrms;
        hru.lai_aamx += hru.lai_yrmx;
        hru.yldaa += hru.yldanu;
        move_into(hru.hruaao, hru.hruyro);
        move_into(hru.wtraa, hru.wtryr);
        for (HruPesticide& pesticide : hru.pesticides) move_into(pesticide.hrupsta, pesticide.hrupsty);
    }
    for (Subbasin& subbasin : parm.subbasins) move_into(subbasin.subaao, subbasin.subyro);
    for (Reach& reach : parm.reaches) {
        // By the full length of the year, so that the mean of a part of one enters with the weight of that part.
        for (const ReachSum slot : reach_means) reach.rchyro[slot] /= real(parm.calendar.days_in_year());
        // In a year of 365 days, a flow that sums to 730 enters the run as 2, and one of 146 from
        // only 73 such days as 0.4. Sums that are not in `reach_means` go in as totals.
        move_into(reach.rchaao, reach.rchyro);
    }
    for (Reservoir& reservoir : parm.reservoirs) move_into(reservoir.resouta, reservoir.resouty);
}

void count_day(ReportedTime& reported, const Calendar& calendar) {
    // The month and the year each keep a count of their own, as they are reset at different times.
    for (DayCount* count : {&reported.month, &reported.year}) {
        ++count->days;
        // A forecast day counts as reported time but not as a land day.
        if (!calendar.ffcst) ++count->land_days;
    }
    if (calendar.ffcst) ++reported.fcstcnt;
}

void count_month(ReportedTime& reported, const Calendar& calendar) {
    const DayCount month = std::exchange(reported.month, {});
    // A month reported in part counts as that part: 14 land days in a February of 28 add 0.5.
    reported.land_months(calendar.i_mo) += real(month.land_days) / real(days_in_month(calendar.i_mo, calendar.leapyr));
}

void count_year(ReportedTime& reported, const Calendar& calendar) {
    const DayCount year = std::exchange(reported.year, {});
    // Divides by the full length of the year, as `add_year_to_run` does for the reach means, so
    // that both give a part of a year the same weight: 73 of 365 days add 0.2.
    reported.years += real(year.days) / real(calendar.days_in_year());
    reported.land_years += real(year.land_days) / real(calendar.days_in_year());
}

void close_month(Parm& parm, OutputFiles& files) {
    const Period month = this_month(parm);
    // The watershed's line is written for every print code but yearly, the full tables for the
    // monthly one alone.
    if (parm.options.iprint != PrintCode::yearly) write_basin_line(parm, month, files);
    if (parm.options.iprint == PrintCode::monthly) write_all_rows(parm, month, files);
    add_month_to_year(parm);
    count_month(parm.reported, parm.calendar);
}

void writea(Parm& parm, OutputFiles& files) {
    const Period year = this_year(parm);
    write_basin_line(parm, year, files);
    write_year_end_dimensions(parm, files);
    // Each print code but daily gets the tables of the year, `steps` included.
    if (parm.options.iprint != PrintCode::daily) write_all_rows(parm, year, files);
    add_year_to_run(parm);
    count_year(parm.reported, parm.calendar);
}

}  // namespace

void writed(Parm& parm, OutputFiles& files) {
    write_soil_water(parm, files);
    if (parm.options.iprint == PrintCode::daily || parm.options.iprint == PrintCode::steps) {
        const Period day = this_day(parm);
        // Of the tables, just those of channels and pesticides get a day's rows from here; a month
        // or a year goes through `write_all_rows`.
        write_channel_rows(parm, day, files);
        if (!has_land(parm.watershed)) return;
        write_basin_line(parm, day, files);
        write_pesticide_rows(parm, day, files);
    }
    write_velocities_and_depths(parm, files);
    add_day_to_month(parm);
}

void writem(Parm& parm, OutputFiles& files) {
    const Calendar& calendar = parm.calendar;
    // Comes first, so that the last day is part of the month and year that are closed below.
    count_day(parm.reported, calendar);
    const bool year_ends = calendar.iida == calendar.last_day;
    // The days before the next month give the last day of this one, such as 59 for February in a
    // common year. The end of the year is tested as well, since the last day may fall within a
    // month, and that part must still reach the year.
    if (year_ends || calendar.iida == days_before(calendar.i_mo + 1, calendar.leapyr)) close_month(parm, files);
    // Follows `close_month`, as the year lacks its last month until that has been moved over.
    if (year_ends) writea(parm, files);
}

void writeaa(const Parm& parm, OutputFiles& files) {
    // Without reported time there is no year to average over. This test and the one for land below
    // also meet the conditions that `stdaa` sets.
    if (parm.reported.years <= 0) return;
    const Period average = average_year(parm);
    if (!has_land(parm.watershed)) {
        if (parm.options.iprint != PrintCode::daily) write_channel_rows(parm, average, files);
        return;
    }
    // Land and channels get their average rows with the yearly print code only, while the
    // pesticide rows and the reports after them are called for with each code.
    if (parm.options.iprint == PrintCode::yearly) {
        write_land_rows(parm, average, files);
        write_channel_rows(parm, average, files);
    }
    write_pesticide_rows(parm, average, files);
    write_command_totals(parm, files);
    stdaa(parm, files);
    write_forecast_totals(parm, files);
    write_septic_failures(parm, files);
}

}  // namespace morvandel
