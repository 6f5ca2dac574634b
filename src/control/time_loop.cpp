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
#include "land/subbasin.h"
#include "output/reports/standard_report.h"
#include "output/roll_up.h"
#include "output/tables/land/soil_table.h"
#include "routing/transfer.h"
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

/// Clears yesterday's values of the watershed. Those of the subbasins and HRUs are cleared by `start_hru_days`, and
/// those of a reach when it is routed, or by a transfer that takes from it before then.
void sim_initday(Parm& parm) {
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

/// Asks for what the morning reads and clears of a subbasin's own record: its sums of the day, and the climate of the
/// month that makes its weather. The lines with its list of HRUs are asked for a subbasin before.
[[gnu::always_inline]] inline void prefetch_morning_of(const Subbasin& subbasin, int month, bool has_weather) {
    const SubbasinDay& sums = subbasin;
    prefetch(&sums, &sums + 1);
    prefetch(&subbasin.steps, &subbasin.steps + 1);
    if (!has_weather) return;
    prefetch(&subbasin.statistics(month), &subbasin.statistics(month) + 1);
    prefetch(&subbasin.shifts(month), &subbasin.shifts(month) + 1);
    prefetch(&subbasin.irelh, &subbasin.bands(1) + 1);
}

/// Asks for what the morning needs of the subbasins after number `sub`: the record and weather generator of the one
/// after the next, the first HRU of those whose other HRUs start their day at their command, and the list of HRUs of
/// the subbasin after those.
[[gnu::always_inline]] inline void prefetch_mornings_of_subbasins_after(const Parm& parm, int sub, int month,
                                                                        bool has_weather) {
    if (parm.subbasins.has(sub + 3)) prefetch_list_of_hrus(parm.subbasins(sub + 3));
    if (parm.subbasins.has(sub + 2)) {
        const Subbasin& after_next = parm.subbasins(sub + 2);
        prefetch_morning_of(after_next, month, has_weather);
        if (has_weather) prefetch_generator_of(parm.hrus, after_next.hru1);
        if (after_next.later_hrus_at_command) prefetch_morning_of(parm.hrus, after_next.hru1);
    }
    if (parm.subbasins.has(sub + 1) && parm.subbasins(sub + 1).later_hrus_at_command) {
        prefetch_bands_of(parm.hrus, parm.subbasins(sub + 1).hru1);
    }
}

/// Clears yesterday's sums of each subbasin and the weather and flows of its HRUs, and gives them today's weather, a
/// subbasin at a time, so that their records come from memory once for both. Where the subbasin's command starts the
/// day of its HRUs after the first, only the first, whose weather they share, is started here.
void start_hru_days(Parm& parm, WeatherFiles& files, OutputFile& input_std) {
    const bool has_weather = parm.climate.has_weather();
    if (has_weather) read_measurements(parm, files, input_std);
    const Sun sun(parm.calendar.iida);
    for (int sub = 1; sub <= parm.subbasins.size(); ++sub) {
        Subbasin& subbasin = parm.subbasins(sub);
        prefetch_mornings_of_subbasins_after(parm, sub, parm.calendar.i_mo, has_weather);
        static_cast<SubbasinDay&>(subbasin) = {};
        subbasin.steps.fill({});
        if (subbasin.later_hrus_at_command) {
            clear_day(parm.hrus(subbasin.hru1));
        } else {
            for (int number = subbasin.hru1; number < subbasin.hru1 + subbasin.hrutot; ++number) {
                prefetch_mornings_after(parm.hrus, number);
                clear_day(parm.hrus(number));
            }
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

/// A reach's results of the day are cleared when it is routed, not in the morning. A transfer that takes from it before
/// then clears them itself, and so finds them as the morning would have left them.
void plan_transfers(Parm& parm) {
    Numbered<int> routes_of(parm.reaches.size());  // route commands met so far
    for (Command& command : parm.commands) {
        if (command.icode == Command::route && parm.reaches.has(command.inum1)) ++routes_of(command.inum1);
        if (command.icode != Command::transfer) continue;
        const bool from_reach = WaterBody{command.ihout} != WaterBody::reservoir && parm.reaches.has(command.inum1);
        command.source_routed_later = from_reach && routes_of(command.inum1) == 0;
    }
}

}  // namespace

// The morning clears the weather and flows of every HRU, and gives it the weather of its subbasin's first HRU. Done at
// the subbasin's command instead, just before each HRU's day, it does not bring the record from memory twice a day.
// That gives the same result for the HRUs after the first of a subbasin that has one command, if no command before it
// reads or writes what the morning clears and fills in them:
// - a reach or a reservoir that they take irrigation from reads whether a scheduled irrigation fell due;
// - a routing unit of the subbasin reads their flows, and landscape routing runs water through their soil;
// - the subbasin's own command reads the rain steps of all its HRUs before their days, and in a run with rain steps
//   the storm of measured rain is each HRU's own, so such a run starts every HRU in the morning.
// A reach reads the weather of the first HRU of its subbasin, and a reservoir or a reach that loses water to the
// aquifers writes only their storage; the first HRU starts in the morning as before. The other commands touch no HRU.
void plan_mornings(Parm& parm) {
    plan_transfers(parm);
    for (Subbasin& subbasin : parm.subbasins) subbasin.later_hrus_at_command = false;
    if (parm.basin.green_ampt()) return;

    Numbered<int> commands_of(parm.subbasins.size());    // subbasin commands met so far
    Numbered<int> needed_before(parm.subbasins.size());  // 1 where a command before the first needs its HRUs
    const auto needs = [&](int sub) {
        if (parm.subbasins.has(sub) && commands_of(sub) == 0) needed_before(sub) = 1;
    };
    const auto irrigated_from = [&](const std::vector<int>& irrigators) {
        for (const int hru : irrigators) needs(parm.hrus(hru).hru_sub);
    };
    for (const Command& command : parm.commands) {
        switch (command.icode) {
            case Command::subbasin:
                if (parm.subbasins.has(command.inum1)) ++commands_of(command.inum1);
                break;
            case Command::route:
                if (parm.reaches.has(command.inum1)) irrigated_from(parm.reaches(command.inum1).irrigators);
                break;
            case Command::reservoir:
                if (parm.reservoirs.has(command.inum1)) irrigated_from(parm.reservoirs(command.inum1).irrigators);
                break;
            case Command::routing_unit:
            case Command::landscape_routing:
                if (parm.routing_units.has(command.inum1)) needs(parm.routing_units(command.inum1).subbasin);
                break;
            default: break;
        }
    }
    for (int sub = 1; sub <= parm.subbasins.size(); ++sub) {
        Subbasin& subbasin = parm.subbasins(sub);
        subbasin.later_hrus_at_command = commands_of(sub) == 1 && needed_before(sub) == 0 && subbasin.hrutot > 1;
    }
}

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
