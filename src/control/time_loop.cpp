#include "control/time_loop.h"

#include <algorithm>
#include <iostream>

#include "climate/daily_weather.h"
#include "climate/generated/forecast.h"
#include "control/command_walk.h"
#include "control/run.h"
#include "crop/management/year_end.h"
#include "formulas/dates.h"
#include "formulas/run_period.h"
#include "input/watershed/land_use_updates.h"
#include "output/reports/standard_report.h"
#include "output/roll_up.h"
#include "output/tables/land/soil_table.h"
#include "store/hru/prefetch.h"

namespace morvandel {

namespace {

const Format year_line("(1x,' Executing year ',i4)");

/// In a run that starts after this day, the farming year of the southern hemisphere ends on it.
constexpr int midyear = 180;

/// Sets the day of the year and its month.
void move_to(Calendar& calendar, int day) {
    calendar.iida = day;
    calendar.i_mo = xmon(day, calendar.leapyr);
}

/// Forgets what the skip years have added to the sums. Those of other objects only start now.
void start_reporting(Parm& parm) {
    parm.calendar.reporting = true;
    for (Hru& hru : parm.hrus) {
        hru.hrumono = {};
        static_cast<CropTotals&>(hru) = {};
    }
    for (Reach& reach : parm.reaches) reach.rchmono = {};
}

/// Clears the crop values of the year, and starts reporting once the skip years are over.
void sim_inityr(Parm& parm) {
    for (Hru& hru : parm.hrus) static_cast<CropYear&>(hru) = {};
    if (!parm.calendar.reporting && parm.calendar.curyr > parm.options.nyskip) start_reporting(parm);
}

/// Clears the weather and the flows that the HRU had yesterday.
void clear_day(Hru& hru) {
    static_cast<DailyWeather&>(hru) = {};
    static_cast<HruFlows&>(hru) = {};
    for (Series* series : {&hru.rainsub, &hru.frad}) series->fill(0);
    for (BandWeather& band : hru.bands) band = {};
}

/// Clears yesterday's values of the watershed and of every object but the HRUs, which `start_hru_days` clears.
void sim_initday(Parm& parm) {
    for (Subbasin& subbasin : parm.subbasins) {
        static_cast<SubbasinDay&>(subbasin) = {};
        subbasin.steps.fill({});
    }
    for (Reach& reach : parm.reaches) {
        reach.rchdy = {};
        reach.rchhr.fill({});
    }
    parm.watershed.wshddayo = {};
    for (RunPesticide& pesticide : parm.watershed.pesticides) pesticide.wpstdayo = {};
    parm.climate.petmeas = 0;
}

/// The rows of output.mgt show the soil's mineral nutrients as they were in the morning.
void sum_mineral_nutrients(SoilProfile& soil) {
    soil.sol_sumno3 = soil.sol_sumsolp = 0;
    for (const SoilLayer& layer : soil.layers) {
        soil.sol_sumno3 += layer.sol_no3 + layer.sol_nh3;
        soil.sol_sumsolp += layer.sol_solp;
    }
}

/// Clears yesterday's weather and flows of each HRU and gives it today's weather, a subbasin at a time, so that its
/// record comes from memory once for both.
void start_hru_days(Parm& parm, WeatherFiles& files, OutputFile& input_std) {
    const bool has_weather = parm.climate.has_weather();
    if (has_weather) read_measurements(parm, files, input_std);
    const Sun sun(parm.calendar.iida);
    for (int sub = 1; sub <= parm.subbasins.size(); ++sub) {
        const Subbasin& subbasin = parm.subbasins(sub);
        if (has_weather && parm.subbasins.has(sub + 2)) prefetch_generator_of(parm.hrus, parm.subbasins(sub + 2).hru1);
        for (int number = subbasin.hru1; number < subbasin.hru1 + subbasin.hrutot; ++number) {
            prefetch_mornings_after(parm.hrus, number);
            clear_day(parm.hrus(number));
        }
        if (has_weather) clicon(parm, sun, subbasin, files);
    }
}

bool farms_from_midyear(const Parm& parm, const Hru& hru) {
    return parm.options.idaf > midyear && parm.subbasins(hru.hru_sub).sub_lat < 0;
}

/// Closes the year of the HRU's schedule. `missed` says what becomes of operations whose day has not come.
void end_farming_year(Run& run, Hru& hru, MissedOperation missed) {
    run.parm.hru_day.clear();
    close_management_year(field_of(run.parm, hru, run.parm.hru_day, run.output.output_mgt), missed);
}

}  // namespace

void simulate(Run& run) {
    const Calendar& calendar = run.parm.calendar;
    for (int years_done = 0; years_done < run.parm.options.nbyr; ++years_done) {
        std::cout << formatted(year_line, years_done + 1) << '\n' << std::flush;
        begin_year(run, years_done + 1);
        for (int day = calendar.id1; day <= calendar.last_day; ++day) {
            begin_day(run, day);
            command(run);
            end_day(run);
        }
        end_year(run);
    }
}

void begin_year(Run& run, int curyr) {
    const RunOptions& options = run.parm.options;
    Calendar& calendar = run.parm.calendar;
    calendar.curyr = curyr;
    calendar.iyr = options.first_year + (curyr - 1);
    calendar.leapyr = leapyr_of(calendar.iyr);
    const DaySpan days = simulated_days(options, calendar.iyr);
    calendar.id1 = days.first;
    calendar.last_day = days.last;

    sim_inityr(run.parm);
    std3(run.parm, run.output);
}

void begin_day(Run& run, int day) {
    Parm& parm = run.parm;
    Calendar& calendar = parm.calendar;
    move_to(calendar, day);
    calendar.nd_30 = calendar.nd_30 % 30 + 1;

    sim_initday(parm);
    if (parm.options.imgt) {
        for (Hru& hru : parm.hrus) sum_mineral_nutrients(hru);
    }
    start_forecast_if_due(parm);
    start_hru_days(parm, run.weather, run.output.input_std);
    apply_land_use_updates(parm, run.folder);
}

void end_day(Run& run) {
    Parm& parm = run.parm;
    if (parm.calendar.iida == midyear) {
        for (Hru& hru : parm.hrus) {
            if (farms_from_midyear(parm, hru)) end_farming_year(run, hru, MissedOperation::pass_over);
        }
    }
    if (parm.calendar.reporting) {
        writed(parm, run.output);
        soil_write(parm, run.output);
        writem(parm, run.output);
    }
    check_results(run, [&] { return "on " + day_text(parm.calendar); });
}

void end_year(Run& run) {
    Parm& parm = run.parm;
    Calendar& calendar = parm.calendar;
    move_to(calendar, std::max(calendar.last_day + 1, calendar.id1));  // the first day that was not simulated

    // An operation dated before a late start has not been missed: its turn comes in the second year.
    const bool late_start = calendar.curyr == 1 && parm.options.idaf > midyear;
    for (Hru& hru : parm.hrus) {
        mix_biologically(hru, parm.surroundings(hru.hru_sub));
        age_trees(hru, parm.databases);
        if (farms_from_midyear(parm, hru)) continue;
        end_farming_year(run, hru, late_start ? MissedOperation::keep : MissedOperation::pass_over);
    }
}

}  // namespace morvandel
