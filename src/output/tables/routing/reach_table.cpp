/*
 * Prints the reach table, with a row per reach, or per reach and time step on days of a run that
 * prints steps. `start_reach_table` writes the headings, then `write_reach_rows` picks the kind of
 * row and the file, gathers the sums and prints the columns that `ipdvar` selects. `reach_sums`
 * and `write_reach_labels` also serve the sediment table, so a change to either alters both.
 */
#include "output/tables/routing/reach_table.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "formulas/units.h"
#include "output/tables/columns.h"

namespace morvandel {
namespace {

// Rows of steps set neither flag, so they show flows without logarithms and a nitrate
// concentration of 0.
struct Row : RowSource<Reach, ReachSum> {
    bool log_flows = false;
    bool of_one_day = false;
};

using enum ReachSum;

float flow(const Row& row, ReachSum slot) {
    const float rate = row.mean(slot);
    if (!row.log_flows) return rate;
    // Rates up to 1 give 0, which avoids the logarithm of zero and negative results: 100 becomes
    // 2, while 0.5 becomes 0.
    return rate > 1 ? std::log10(rate) : 0;
}

float total_nitrogen(const Row& row) {
    return row.sums[organic_n_out] + row.sums[nitrate_out] + row.sums[ammonium_out] + row.sums[nitrite_out];
}

float total_phosphorus(const Row& row) {
    return row.sums[organic_p_out] + row.sums[soluble_p_out];
}

/// mg/L
float nitrate_concentration(const Row& row) {
    // Just the row of a whole day with a flow above 0.001 gets a concentration. The limit also
    // keeps a dry reach from causing a division by zero.
    if (!row.of_one_day || row.sums[flow_out] <= 0.001f) return 0;
    // A kilogram in a megalitre is 1 mg/L, so it is enough to turn the flow into megalitres a day.
    return row.sums[nitrate_out] / (row.sums[flow_out] * megalitres_a_day);
}

// Entries marked `daily_mean`, and the two flows through `row.mean`, are averaged over the days of
// the period, while plain slots show the sum. The last three columns are worked out from other
// slots.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"  FLOW_INcms", [](const Row& row) { return flow(row, flow_in); }},
    {" FLOW_OUTcms", [](const Row& row) { return flow(row, flow_out); }},
    {"     EVAPcms", evaporation, daily_mean},
    {"    TLOSScms", transmission_loss, daily_mean},
    {"  SED_INtons", sediment_in},
    {" SED_OUTtons", sediment_out},
    {"SEDCONCmg/kg", sediment_concentration, daily_mean},
    {"   ORGN_INkg", organic_n_in},
    {"  ORGN_OUTkg", organic_n_out},
    {"   ORGP_INkg", organic_p_in},
    {"  ORGP_OUTkg", organic_p_out},
    {"    NO3_INkg", nitrate_in},
    {"   NO3_OUTkg", nitrate_out},
    {"    NH4_INkg", ammonium_in},
    {"   NH4_OUTkg", ammonium_out},
    {"    NO2_INkg", nitrite_in},
    {"   NO2_OUTkg", nitrite_out},
    {"   MINP_INkg", soluble_p_in},
    {"  MINP_OUTkg", soluble_p_out},
    {"   CHLA_INkg", chlorophyll_in},
    {"  CHLA_OUTkg", chlorophyll_out},
    {"   CBOD_INkg", cbod_in},
    {"  CBOD_OUTkg", cbod_out},
    {"  DISOX_INkg", oxygen_in},
    {" DISOX_OUTkg", oxygen_out},
    {" SOLPST_INmg", soluble_pesticide_in},
    {"SOLPST_OUTmg", soluble_pesticide_out},
    {" SORPST_INmg", sorbed_pesticide_in},
    {"SORPST_OUTmg", sorbed_pesticide_out},
    {"  REACTPSTmg", pesticide_reacted},
    {"    VOLPSTmg", pesticide_volatilized},
    {"  SETTLPSTmg", pesticide_settled},
    {"RESUSP_PSTmg", pesticide_resuspended},
    {"DIFFUSEPSTmg", pesticide_diffused},
    {"REACBEDPSTmg", pesticide_reacted_in_bed},
    {"   BURYPSTmg", pesticide_buried},
    {"   BED_PSTmg", pesticide_in_bed},
    {" BACTP_OUTct", persistent_bacteria_out},
    {"BACTLP_OUTct", less_persistent_bacteria_out},
    {"  CMETAL#1kg", metal1_out},
    {"  CMETAL#2kg", metal2_out},
    {"  CMETAL#3kg", metal3_out},
    {"     TOT Nkg", total_nitrogen},
    {"     TOT Pkg", total_phosphorus},
    {" NO3ConcMg/l", nitrate_concentration},
})};
// Stops the build when a column is added or removed without changing the count. The value formats
// hold 46 numbers, the area and these 45 columns, and must be changed along with it.
static_assert(columns.all.size() == reach_column_count);

constexpr std::string_view label_headings = "       RCH      GIS   MON     AREAkm2";
constexpr std::string_view step_label_headings = "       RCH      GIS   DAY   DET     AREAkm2";
// Labels of 20 characters, a period of 5 and an area of 12 put the first column at 38.
constexpr int dictionary_start = 38;

const Format labels("('REACH ',i4,1x,i8,1x)");
constexpr std::array<std::string_view, 4> label_names{"RCH", "GIS", "MON", "AREAkm2"};
constexpr std::array<std::string_view, 5> step_label_names{"RCH", "GIS", "DAY", "DET", "AREAkm2"};
const PeriodField period_field(5);
const Format area_and_values("(46e12.4)");
// The blank and the five digits of the step fill the six characters that `DET` adds to the
// heading.
const Format step_area_and_values("(1x,i5,46e12.4)");

bool prints_steps(const Parm& parm) {
    return parm.options.iprint == PrintCode::steps && parm.basin.routes_steps();
}

// A reach without stored steps gets no row. The step is a label field of its own, so the columns
// start at field 6 here and at field 5 in the other rows.
void write_step_rows(const Parm& parm, const Period& day, OutputFile& file, ResultChecks& checks) {
    for (int number = 1; number <= parm.reaches.size(); ++number) {
        const Reach& reach = parm.reaches(number);
        for (int step = 1; step <= reach.rchhr.size(); ++step) {
            const Row row{{reach, reach.rchhr(step)}};
            write_reach_labels(file, parm, number, day);
            file.write(step_area_and_values, step, reach.rch_dakm, columns.values(row, parm.options.ipdvar));
            checks.check(file, [&](int field) {
                const auto heading = [&](int place) { return columns.printed_heading(parm.options.ipdvar, place); };
                return field_of_row(field, step_label_names, heading,
                                    object_name("reach", number) + " in step " + std::to_string(step), day);
            });
        }
    }
}

}  // namespace

void start_reach_table(const Parm& parm, OutputFiles& files) {
    const RunOptions& options = parm.options;
    const std::string headings = columns.headings(options.ipdvar);
    write_table_heading(files.output_rch, options, prints_steps(parm) ? step_label_headings : label_headings, headings);
    // The second file has no heading for steps, because `write_step_rows` is given the first file
    // alone.
    if (options.isproj == Project::two_passes)
        write_table_heading(files.output2_rch, options, label_headings, headings);
    columns.write_dictionary(files.rch_dat, options.ipdvar, dictionary_start);
}

void write_reach_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    const bool of_one_day = period.span == Period::day;
    if (of_one_day && prints_steps(parm)) {
        if (is_ordinary_first_pass(parm)) write_step_rows(parm, period, files.output_rch, files.checks);
        // Returns even when this pass writes no step rows, so that a day of such a run never falls
        // through to ordinary daily rows.
        return;
    }
    OutputFile* const file = table_of_pass(parm, files.output_rch, files.output2_rch);
    if (!file) return;
    for (int number = 1; number <= parm.reaches.size(); ++number) {
        const Reach& reach = parm.reaches(number);
        // The number of days goes with the sums because the daily means are divided by it.
        const Row row{{reach, reach_sums(reach, period), period.days}, parm.options.ilog, of_one_day};
        const auto values = columns.values(row, parm.options.ipdvar);
        write_reach_labels(*file, parm, number, period);
        file->write_part(area_and_values, reach.rch_dakm, values);
        end_row(*file, parm.options, period);
        files.checks.check(*file, [&](int field) {
            const auto heading = [&](int place) { return columns.printed_heading(parm.options.ipdvar, place); };
            return field_of_row(field, label_names, heading, object_name("reach", number), period);
        });
        // A file from `table_of_pass` is not enough here: a project with adjusted input gets one
        // too, but no unformatted copy.
        if (of_one_day && parm.options.ia_b && is_ordinary_first_pass(parm)) {
            files.outputb_rch.write_unformatted(number, parm.subbasins(number).subgis, period.number, reach.rch_dakm,
                                                values);
        }
    }
}

Slots<ReachSum> reach_sums(const Reach& reach, const Period& period) {
    if (period.span == Period::day) return reach.rchdy;
    Slots<ReachSum> sums = period.sums(reach.rchmono, reach.rchyro, reach.rchaao);
    // What lies in the bed is a stock and not a flow, so the latest day's amount replaces the sum:
    // 5, 5 and 6 mg on three days give 6, not 16. The change is made in a copy, and the reach
    // keeps its own sums.
    sums[pesticide_in_bed] = reach.rchdy[pesticide_in_bed];
    return sums;
}

void write_reach_labels(OutputFile& file, const Parm& parm, int number, const Period& period) {
    // Looks up the subbasin by the number of the reach, so every reach needs a subbasin of the
    // same number. The row stays open for the caller to add its values and end it.
    file.write_part(labels, number, parm.subbasins(number).subgis);
    period_field.write(file, period);
}

}  // namespace morvandel
