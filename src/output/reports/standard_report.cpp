/*
 * Finds the standard report of the present pass and writes the watershed's table in it. `std3`
 * starts a year with the title, the year and the column headings, and `write_basin_line` adds the
 * line of a day, month or year below them. Both ask `standard_report` for the file and do nothing
 * on null. The order of `basin_columns` is shared by the heading, the line formats and the names
 * used in messages, so a change of columns has to be made in all of them.
 */
#include "output/reports/standard_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "output/title_block.h"

namespace morvandel {
namespace {

using enum WatershedSum;

constexpr std::array basin_columns{precipitation,  surface_runoff,   lateral_flow,       groundwater_flow, percolation,
                                   tile_flow,      soil_water,       evapotranspiration, potential_et,     water_yield,
                                   sediment_yield, runoff_nitrate,   lateral_nitrate,    leached_nitrate,  n_uptake,
                                   organic_n,      runoff_soluble_p, organic_p,          tile_nitrate};

/// The words of the heading above each of them.
constexpr std::array<std::string_view, basin_columns.size()> basin_headings{
    "PREC",     "SURQ",      "LATQ",        "GWQ",       "PERCOLATE", "TILE Q",   "SW",
    "ET",       "PET",       "WATER YIELD", "SED YIELD", "NO3 SURQ",  "NO3 LATQ", "NO3 PERC",
    "NO3 CROP", "N ORGANIC", "P SOLUBLE",   "P ORGANIC", "TILENO3"};

const Format year_title("('Annual Summary for Watershed in year ',i4,' of simulation',/)");
const Format basin_heading(
    "(' UNIT',t36,'PERCO',t44,'TILE',t71,'WATER',t80,'SED',t87,'NO3',t94,'NO3',t101,'NO3',t108,'NO3',t119,'N',"
    "t127,'P       P',/"
    "' TIME',t9,'PREC',t16,'SURQ',t23,'LATQ',t31,'GWQ',t37,'LATE',t47,'Q',t52,'SW',t59,'ET',t66,'PET',t71,'YIELD',"
    "t78,'YIELD',t86,'SURQ',t93,'LATQ',t100,'PERC',t107,'CROP',t113,'ORGANIC',t121,'SOLUBLE',t129,'ORGANIC',"
    "t139,'TILENO3',/"
    "t9,'(mm)',t16,'(mm)',t23,'(mm)',t30,'(mm)',t37,'(mm)',t44,'(mm)',t51,'(mm)',t58,'(mm)',t65,'(mm)',t72,'(mm)',"
    "t77,'(t/ha)',t85,'-----------------(kg nutrient/ha)------------------',t139,'(kg/ha)')");
const Format day_line("(i5,13f7.2,2f5.2,1x,4f8.2)");
const Format period_line("(i5,15f7.2,1x,4f8.2)");

Slots<WatershedSum> sums_in(const Period& period, const Watershed& watershed) {
    Slots<WatershedSum> sums = watershed.wshddayo;
    if (period.span == Period::day) {
        // The day's sediment is still an amount for the whole watershed, as `add_day_to_month`
        // divides it by the area only after this line is written: 50 t from 200 ha is printed as
        // 0.25.
        sums[sediment_yield] /= watershed.da_ha;
    } else {
        sums = period.sums(watershed.wshdmono, watershed.wshdyro, watershed.wshdaao);
        // Soil water is a state and not a flow, so a sum over days would mean nothing; a longer
        // period shows the value of the latest day.
        sums[soil_water] = watershed.wshddayo[soil_water];
    }
    return sums;
}

}  // namespace

OutputFile* standard_report(const Parm& parm, OutputFiles& files) {
    // The first pass has its own report. A later one has a report only in a project of two passes,
    // so callers must test for null.
    if (parm.iscen == 1) return &files.output_std;
    return parm.options.isproj == Project::two_passes ? &files.output2_std : nullptr;
}

void std3(const Parm& parm, OutputFiles& files) {
    OutputFile* const report = standard_report(parm, files);
    if (!report) return;
    write_title_block(*report, parm.options);
    report->write(year_title, parm.calendar.curyr);
    report->write(basin_heading);
}

void write_basin_line(const Parm& parm, const Period& period, OutputFiles& files) {
    OutputFile* const report = standard_report(parm, files);
    if (!report) return;
    const Slots<WatershedSum> sums = sums_in(period, parm.watershed);
    std::array<float, basin_columns.size()> values{};
    // Picks the sums out in the order of printing, which frees the table from the order of
    // `WatershedSum`.
    std::ranges::transform(basin_columns, values.begin(), [&](WatershedSum slot) { return sums[slot]; });
    // Sets the year's line off from the lines above it by a blank one.
    if (period.span == Period::year) report->write_line();
    report->write(period.span == Period::day ? day_line : period_line, period.number, values);
    // Has to follow the write directly, as it looks at the lines just written. Field 1 is the
    // time, field 2 is heading 0, "PREC", and field 20 is heading 18, "TILENO3". For field 1 the
    // subtraction wraps round to a huge index, which is not used because "TIME" is chosen first.
    files.checks.check(*report, [&](int field) {
        const auto column = static_cast<std::size_t>(field - 2);
        const std::string_view heading = field == 1 ? "TIME" : basin_headings.at(column);
        return FieldMeaning{std::string(heading), "the watershed", time_of(period)};
    });
}

}  // namespace morvandel
