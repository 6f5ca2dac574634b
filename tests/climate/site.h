#pragma once

#include <string>

#include "climate/daily_weather.h"
#include "climate/generated/random_streams.h"
#include "climate/generated/statistics.h"
#include "formulas/dates.h"

namespace morvandel::test {

/// A line that gives all twelve months the value in `field`, which is six characters wide.
inline std::string months(const std::string& field) {
    std::string line;
    for (int month = 1; month <= 12; ++month) line += field;
    return line + "\n";
}

/// A climate without seasons.
struct Statistics {
    std::string tmpmx = "  20.0";
    std::string rain = "  62.0";
    std::string wet_after_dry = "  0.20";
    std::string wet_after_wet = "  0.60";
    std::string wet_days = "   8.0";
    std::string dewpt = "   9.0";
    std::string years = "  10.00";

    std::string rain_and_temperature() const {
        return months(tmpmx) + months("   8.0") + months("   3.0") + months("   2.0") + months(rain) +
               months("   7.0") + months("   2.0") + months(wet_after_dry) + months(wet_after_wet) + months(wet_days);
    }

    std::string generator_file() const {
        return "title\nLatitude      40.00\nElevation    200.00\nYears       " + years + "\n" + rain_and_temperature() +
               months("  12.0") + months("  12.0") + months(dewpt) + months("   4.0");
    }
};

inline void set_day(Calendar& calendar, int year, int day) {
    calendar.iyr = year;
    calendar.iida = day;
    calendar.i_mo = xmon(day, leapyr_of(year));
}

/// One subbasin of three HRUs with generated weather, before its first day.
struct Site {
    explicit Site(TimeStep ievent = TimeStep::daily, int idt = 60, const Statistics& statistics = {})
        : parm(allocate_parms({.mhru = 3, .subtot = 1, .nstep = 1440 / idt, .ievent = ievent})) {
        parm.options.idt = idt;
        parm.options.nstep = 1440 / idt;
        parm.basin.ievent = ievent;
        parm.basin.ipet = PetMethod::penman_monteith;
        parm.basin.adj_pkr = 1;
        Climate& climate = parm.climate;
        climate.pcpsim = climate.tmpsim = climate.slrsim = climate.rhsim = climate.wndsim = WeatherSource::generated;
        subbasin().hru1 = 1;
        subbasin().hrutot = 3;
        subbasin().irgage = subbasin().itgage = subbasin().isgage = subbasin().ihgage = subbasin().iwgage = 1;
        for (Hru& each : parm.hrus) each.tconc = static_cast<float>(each.number);
        gcycl(parm);
        InputFile file("a.wgn", statistics.generator_file());
        readwgn(file, parm, 1);
        set_rain_corrections(parm);
    }

    Subbasin& subbasin() { return parm.subbasins(1); }
    Hru& hru(int number = 1) { return parm.hrus(number); }

    /// The weather of the last HRU, which is a copy.
    const Hru& day(int year, int number) {
        set_day(parm.calendar, year, number);
        for (Hru& each : parm.hrus) {
            static_cast<DailyWeather&>(each) = {};
            each.rainsub.fill(0);
            each.frad.fill(0);
        }
        read_measurements(parm, files, input_std);
        const Sun sun(parm.calendar.iida);
        for (const Subbasin& each : parm.subbasins) clicon(parm, sun, each, files);
        return hru(3);
    }

    Parm parm;
    WeatherFiles files;
    OutputFile input_std;
};

inline float total(const Series& series) {
    float sum = 0;
    for (const float value : series) sum += value;
    return sum;
}

}  // namespace morvandel::test
