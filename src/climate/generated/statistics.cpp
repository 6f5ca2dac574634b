/*
 * Reads the monthly climate statistics of a subbasin and derives from them what the simulation
 * starts with. readwgn takes the records in file order, leaves the shared ones to
 * read_rain_and_temperature, and then fills in latitude, warmth, half-hour shares and HRU start
 * values, some of which build on earlier ones. set_rain_corrections is a separate pass over all
 * subbasins, which tries out the skewed rain distribution with the seeds of start_streams and
 * stores a factor for each month.
 */
#include "climate/generated/statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "climate/generated/generator.h"
#include "climate/generated/random_streams.h"
#include "formulas/dates.h"
#include "formulas/numbers.h"

namespace morvandel {
namespace {

const Format station_record("(12x,f7.2)");
const Format monthly_record("(12f6.2)");

float read_station_value(InputFile& file, std::string_view label) {
    float value = 0;
    file.columns(station_record, label, value);
    return value;
}

Monthly<float> read_months(InputFile& file, std::string_view label) {
    Monthly<float> values;
    file.columns(monthly_record, label, values);
    return values;
}

/// Likewise, but every month's value must lie in `range`.
Monthly<float> read_months(InputFile& file, std::string_view label, Range range) {
    const Monthly<float> values = read_months(file, label);
    // Taken after the record is read, so that a failure names the line of these values.
    const Location line = file.location();
    for (int month = 1; month <= 12; ++month) require_range(line, label, values(month), range);
    return values;
}

template <class Month>
void read_months(InputFile& file, std::string_view label, Monthly<Month>& months, float Month::*statistic,
                 Range range = {}) {
    const Monthly<float> values = read_months(file, label, range);
    for (int month = 1; month <= 12; ++month) months(month).*statistic = values(month);
}

/// The statistics count February as 29 days.
float days_in(int month) {
    return real(days_in_month(month, 0));
}

/// Plausible probabilities decide the number of wet days; otherwise that number decides them.
void reconcile(RainAndTemperature& month, float& wet_days, float days) {
    if (month.pr_wet_after_dry > 0 && month.pr_wet_after_dry < month.pr_wet_after_wet) {
        // The long-run share of wet days is the chance of wet after dry divided by this. With 0.2
        // after dry, 0.6 after wet and 30 days, turnover is 0.6 and 10 days are wet.
        const float turnover = 1 - month.pr_wet_after_wet + month.pr_wet_after_dry;
        wet_days = positive_or(turnover > 0 ? month.pr_wet_after_dry * days / turnover : 0, 0.001f);
    } else {
        wet_days = std::max(wet_days, 0.1f);
        // These two factors make the probabilities reproduce the number of wet days. For 6 wet
        // days of 30 they give 0.15 and 0.40, and 0.15 / (1 - 0.40 + 0.15) is again 0.2.
        month.pr_wet_after_dry = 0.75f * wet_days / days;
        month.pr_wet_after_wet = month.pr_wet_after_dry + 0.25f;
    }
    month.pr_wet = wet_days / days;
}

void set_latitude(Subbasin& subbasin, float wlat) {
    constexpr float degrees_per_radian = 57.296f;
    if (subbasin.sub_lat < 0.0001f) subbasin.sub_lat = wlat;
    const float latitude = subbasin.sub_lat / degrees_per_radian;
    subbasin.latsin = std::sin(latitude);
    subbasin.latcos = std::cos(latitude);
    // The cosine of half the shortest day's arc, alike in both hemispheres. It is 0.43 at 45
    // degrees and about 1.19 at 70, where the sun does not rise; acos has no value above 1, so the
    // day length is then set to 0.
    const float midwinter_cosine = 0.4348f * std::abs(std::tan(latitude));
    subbasin.daylmn = midwinter_cosine < 1 ? daylight_hours_per_radian * std::acos(midwinter_cosine) : 0;
}

void set_annual_warmth(SubbasinClimate& site) {
    float maxima = 0;
    float minima = 0;
    for (int number = 1; number <= 12; ++number) {
        const MonthlyClimate& month = site.statistics(number);
        maxima += month.tmpmx;
        minima += month.tmpmn;
        // Adds to the value that `phutot` already has. A month of 31 days with a mean of 10 deg C
        // adds 310; one with a mean below 0 adds nothing.
        site.phutot += std::max(month.mean_temperature(), 0.0f) * days_in(number);
    }
    site.tmp_an = (maxima + minima) / 24;
}

constexpr int trial_days = 1000;

/// The normal deviates of the trial below, drawn from one seed: each month takes the next `trial_days` of them.
std::vector<float> trial_deviates(int seed) {
    std::vector<float> deviates(12 * trial_days);
    // `seed` is a copy, so the trial does not move the caller's stream. This extra draw supplies
    // the first half of the first deviate.
    float last_draw = aunif(seed);
    for (float& deviate : deviates) deviate = next_deviate(last_draw, seed);
    return deviates;
}

/// Cutting the skewed distribution off near 0 raises its mean. A trial finds the factors that bring it back.
void correct_rain(Monthly<MonthlyClimate>& months, std::span<const float> deviates) {
    auto deviate = deviates.begin();
    for (MonthlyClimate& month : months) {
        float total = 0;
        // The floor applies to each day, so the total cannot come near 0 and the division below
        // holds. If the mean is 5 mm and the trial totals 5500 mm, the factor is 5000 / 5500,
        // about 0.91.
        for (int day = 1; day <= trial_days; ++day) total += std::max(0.01f, skewed_rain(month, *deviate++));
        month.pcf = trial_days * month.pcp_mean / total;
    }
}

/// True if the trial gives both the same factors: the rain of their months is alike to the bit.
bool same_trial(const Monthly<MonthlyClimate>& these, const Monthly<MonthlyClimate>& those) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (int number = 1; number <= 12; ++number) {
        const MonthlyClimate& one = these(number);
        const MonthlyClimate& other = those(number);
        // These must be all the fields of a month that affect skewed_rain. If it comes to use
        // another, compare that here too, or a subbasin could take over factors that do not fit
        // it.
        if (bits(one.pcp_mean) != bits(other.pcp_mean) || bits(one.pcp_deviation) != bits(other.pcp_deviation) ||
            bits(one.pcp_skew) != bits(other.pcp_skew)) {
            return false;
        }
    }
    return true;
}

/// The wettest half hours of a month are taken as exponentially distributed, with the wettest on record (smoothed over
/// three months) exceeded once in twice the years of record.
void set_half_hour_shares(Monthly<MonthlyClimate>& months, const Monthly<float>& wettest,
                          const Monthly<float>& wet_days, float years, float adj_pkr) {
    constexpr float least = 0.1f;
    constexpr float most = 0.95f;
    // A record of less than one year counts as 10 years, which gives a chance of 0.05.
    const float chance = 0.5f / (years < 1 ? 10 : years);
    for (int number = 1; number <= 12; ++number) {
        MonthlyClimate& month = months(number);
        // The indexes wrap around the year: January takes December and February, December takes
        // November and January.
        const float smoothed = (wettest((number + 10) % 12 + 1) + wettest(number) + wettest(number % 12 + 1)) / 3;
        const float daily_chance = chance / wet_days(number);
        if (month.pcp_mean <= 0.0001f) {
            month.amp_r = most;
        } else if (daily_chance >= 1 || daily_chance == 0) {
            month.amp_r = least;
        } else {
            // An exponential distribution exceeds x with chance exp(-x / mean), so its mean is -x
            // / log(chance). With 20 mm smoothed, 10 years and 10 wet days, the daily chance is
            // 0.005 and the mean about 3.8 mm; if a wet day brings 8 mm, the share is about 0.38.
            const float share = 1 - std::exp(smoothed / std::log(daily_chance) / month.pcp_mean);
            month.amp_r = std::clamp(adj_pkr * share, least, most);
        }
    }
}

int rainfall_class(float annual_rain) {
    if (annual_rain > 1016) return 3;
    return annual_rain > 508 ? 2 : 1;
}

/// Hours above the shortest day. In the tropics plants never go dormant.
float dormancy_threshold(float latitude, float dorm_hr) {
    if (dorm_hr >= -negligible) return dorm_hr;
    const float degrees = std::abs(latitude);
    if (degrees > 40) return 1;
    // Rises evenly from 0 hours at 20 degrees to 1 hour at 40, so 30 degrees gives 0.5. The -1
    // puts the threshold below the shortest day, which no day length can reach.
    return degrees < 20 ? -1 : (degrees - 20) / 20;
}

void start_hrus(Parm& parm, const Subbasin& subbasin, float annual_rain) {
    constexpr SCurve wetness_by_rain{9.043f, 0.002135f};
    // The soil starts at the mean air temperature of the month in which the simulation begins.
    const int first_month = xmon(std::clamp(parm.options.idaf, 1, 365), 1);
    for (Hru& hru : parm.hrus_of(subbasin)) {
        for (SoilLayer& layer : hru.layers) layer.sol_tmp = subbasin.statistics(first_month).mean_temperature();
        hru.ffc = positive_or(parm.basin.ffcb, wetness_by_rain(annual_rain));
        hru.dormhr = dormancy_threshold(subbasin.sub_lat, parm.basin.dorm_hr);
    }
}

}  // namespace

RainAndTemperatureRecords read_rain_and_temperature(InputFile& file) {
    using Month = RainAndTemperature;
    RainAndTemperatureRecords records;
    read_months(file, "TMPMX", records.months, &Month::tmpmx);
    read_months(file, "TMPMN", records.months, &Month::tmpmn);
    // A month's temperatures vary by some deg C from day to day; by hundreds they give no number.
    read_months(file, "TMPSTDMX", records.months, &Month::tmpstdmx, at_most(50));
    read_months(file, "TMPSTDMN", records.months, &Month::tmpstdmn, at_most(50));
    records.rain = read_months(file, "PCPMM", at_least(0));
    read_months(file, "PCPSTD", records.months, &Month::pcp_deviation);
    read_months(file, "PCPSKW", records.months, &Month::pcp_skew);
    read_months(file, "PR_W1", records.months, &Month::pr_wet_after_dry);
    const Monthly<float> wet_after_wet = read_months(file, "PR_W2", any_share);
    for (int month = 1; month <= 12; ++month) records.months(month).pr_wet_after_wet = wet_after_wet(month);
    records.wet_days = read_months(file, "PCPD");

    for (int number = 1; number <= 12; ++number) {
        Month& month = records.months(number);
        // Must come before the division below, as it raises the wet days above 0 and may replace
        // the number read. With 60 mm in 10 wet days, the mean is 6 mm per wet day.
        reconcile(month, records.wet_days(number), days_in(number));
        month.pcp_mean = records.rain(number) / records.wet_days(number);
        month.pcp_skew = std::max(month.pcp_skew, 0.2f);
    }
    return records;
}

void readwgn(InputFile& file, Parm& parm, int number) {
    Subbasin& subbasin = parm.subbasins(number);
    Monthly<MonthlyClimate>& months = subbasin.statistics;
    file.skip_title();
    const float wlat = read_station_value(file, "WLAT");
    const float welev = read_station_value(file, "WELEV");
    subbasin.welev = require_range(file.location(), "WELEV", welev, from_to(-1000, 10000));  // beyond the Earth's
    const float years_of_record = read_station_value(file, "RAIN_YRS");
    const RainAndTemperatureRecords records = read_rain_and_temperature(file);
    const Monthly<float> wettest_half_hours = read_months(file, "RAINHHMX");
    read_months(file, "SOLARAV", months, &MonthlyClimate::solarav);
    read_months(file, "DEWPT", months, &MonthlyClimate::dewpt);
    read_months(file, "WNDAV", months, &MonthlyClimate::wndav);

    // The steps below read temperatures and rain from the subbasin's own months, so they must
    // follow this.
    subbasin.adopt(records.months);
    // A single month outside 0 to 1 makes this false for the whole year.
    subbasin.irelh =
        std::ranges::all_of(months, [](const auto& month) { return month.dewpt >= 0 && month.dewpt <= 1; });
    subbasin.pcpdays = sum_of(records.wet_days);
    subbasin.ireg = rainfall_class(sum_of(records.rain));
    set_latitude(subbasin, wlat);
    set_annual_warmth(subbasin);
    set_half_hour_shares(months, wettest_half_hours, records.wet_days, years_of_record, parm.basin.adj_pkr);
    // Comes after set_latitude, because the dormancy threshold depends on the final `sub_lat`.
    start_hrus(parm, subbasin, sum_of(records.rain));
}

void set_rain_corrections(Parm& parm) {
    if (parm.climate.idist) return;
    // Subbasins draw their trials from the same seed but for the first, so the deviates are drawn once for each seed.
    // Neighbours often share the statistics of one station, and then the outcome of the trial.
    std::vector<float> deviates;
    int seed_of_deviates = 0;
    const Monthly<MonthlyClimate>* last_tried = nullptr;
    for (int number = 1; number <= parm.subbasins.size(); ++number) {
        // The subbasin's number stands in for an HRU number here, so subbasin 1 has a seed of its
        // own when `igen` is not 0.
        const int seed = start_streams(parm.climate.igen, number).seed(RandomUse::rain_amount);
        // The empty vector marks the first pass, so the initial 0 is never taken for a seed
        // already used.
        if (deviates.empty() || seed != seed_of_deviates) {
            deviates = trial_deviates(seed);
            seed_of_deviates = seed;
            // Factors found with other deviates do not carry over, even for equal statistics.
            last_tried = nullptr;
        }
        Monthly<MonthlyClimate>& months = parm.subbasins(number).statistics;
        if (last_tried && same_trial(months, *last_tried)) {
            for (int month = 1; month <= 12; ++month) months(month).pcf = (*last_tried)(month).pcf;
        } else {
            correct_rain(months, deviates);
        }
        // Only the subbasin just before is compared, so those that share a station save a trial
        // only when their numbers are adjacent.
        last_tried = &months;
    }
}

}  // namespace morvandel
