/*
 * Prints the reservoir table, with a row for each reservoir and day, month or year. Once
 * `start_reservoir_table` has written the headings, `resday` prints one reservoir from the sums it
 * is handed, while `write_reservoir_rows` goes through them all and takes the sums they have
 * stored. Both ask `table_of_pass` for the file, write nothing if there is none, and check the row
 * after it is ended. Unlike the reach table, this one prints all its columns in every run.
 */
#include "output/tables/routing/reservoir_table.h"

#include "output/tables/columns.h"

namespace morvandel {
namespace {

using Row = RowSource<Reservoir, ReservoirSum>;
using enum ReservoirSum;

// Volume and Secchi depth come from the reservoir as it stands when the row is written, even in
// the row of a month or year. Concentrations and flows are daily means, and the other entries are
// sums.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"    VOLUMEm3", &Reservoir::res_vol},
    {"  FLOW_INcms", flow_in, daily_mean},
    {" FLOW_OUTcms", flow_out, daily_mean},
    {"    PRECIPm3", precipitation},
    {"      EVAPm3", evaporation},
    {"   SEEPAGEm3", seepage},
    {"  SED_INtons", sediment_in},
    {" SED_OUTtons", sediment_out},
    {" SED_CONCppm", sediment_concentration, daily_mean},
    {"   ORGN_INkg", organic_n_in},
    {"  ORGN_OUTkg", organic_n_out},
    {" RES_ORGNppm", organic_n_concentration, daily_mean},
    {"   ORGP_INkg", organic_p_in},
    {"  ORGP_OUTkg", organic_p_out},
    {" RES_ORGPppm", organic_p_concentration, daily_mean},
    {"    NO3_INkg", nitrate_in},
    {"   NO3_OUTkg", nitrate_out},
    {"  RES_NO3ppm", nitrate_concentration, daily_mean},
    {"    NO2_INkg", nitrite_in},
    {"   NO2_OUTkg", nitrite_out},
    {"  RES_NO2ppm", nitrite_concentration, daily_mean},
    {"    NH3_INkg", ammonium_in},
    {"   NH3_OUTkg", ammonium_out},
    {"  RES_NH3ppm", ammonium_concentration, daily_mean},
    {"   MINP_INkg", soluble_p_in},
    {"  MINP_OUTkg", soluble_p_out},
    {" RES_MINPppm", soluble_p_concentration, daily_mean},
    {"   CHLA_INkg", chlorophyll_in},
    {"  CHLA_OUTkg", chlorophyll_out},
    {"SECCHIDEPTHm", &Reservoir::res_seci},
    {"   PEST_INmg", pesticide_in},
    {"  REACTPSTmg", pesticide_reacted},
    {"    VOLPSTmg", pesticide_volatilized},
    {"  SETTLPSTmg", pesticide_settled},
    {"RESUSP_PSTmg", pesticide_resuspended},
    {"DIFFUSEPSTmg", pesticide_diffused},
    {"REACBEDPSTmg", pesticide_reacted_in_bed},
    {"   BURYPSTmg", pesticide_buried},
    {"  PEST_OUTmg", pesticide_out},
    {"PSTCNCWmg/m3", pesticide_water_concentration, daily_mean},
    {"PSTCNCBmg/m3", pesticide_bed_concentration, daily_mean},
})};

constexpr std::string_view label_headings = "           RES  MON";

// The 41 values match the entries of `columns`, so the two must be changed together. Name, number
// and month fill 19 characters, as `label_headings` does.
const Format row_layout("('RES   ',i8,1x,i4,41e12.4)");
constexpr std::array<std::string_view, 2> label_names{"RES", "MON"};

void check_row(OutputFile& file, ResultChecks& checks, int number, const Period& period) {
    checks.check(file, [&](int field) {
        // Just two labels come before the columns, so field 3 is the volume.
        const auto heading = [](int place) { return columns.printed_heading(place); };
        return field_of_row(field, label_names, heading, object_name("reservoir", number), period);
    });
}

/// Unlike the other dictionaries this one leaves out the first column, and lists only the next 18.
void write_dictionary(OutputFile& file) {
    constexpr int first_start = 38;
    for (int place = 1; place <= 18; ++place)
        write_dictionary_line(file, columns(place + 1).heading(), place, first_start);
    file.close();
}

}  // namespace

void start_reservoir_table(const Parm& parm, OutputFiles& files) {
    const RunOptions& options = parm.options;
    const std::string headings = columns.headings();
    write_table_heading(files.output_rsv, options, label_headings, headings);
    if (options.isproj == Project::two_passes)
        write_table_heading(files.output2_rsv, options, label_headings, headings);
    write_dictionary(files.rsv_dat);
}

// Prints the row without asking whether the reservoir operates yet, so that is up to the caller.
void resday(const Parm& parm, int number, const Slots<ReservoirSum>& today, OutputFiles& files) {
    OutputFile* const file = table_of_pass(parm, files.output_rsv, files.output2_rsv);
    if (!file) return;
    const Period day = this_day(parm);
    file->write_part(row_layout, number, day.number, columns.values({parm.reservoirs(number), today}));
    // A daily row carries the calendar year in every project, while `end_row` adds it to the
    // longer periods with adjusted input alone.
    end_dated_row(*file, day);
    check_row(*file, files.checks, number, day);
}

void write_reservoir_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    OutputFile* const file = table_of_pass(parm, files.output_rsv, files.output2_rsv);
    if (!file) return;
    for (int number = 1; number <= parm.reservoirs.size(); ++number) {
        const Reservoir& reservoir = parm.reservoirs(number);
        // A month is compared by year and month, any other period by year alone. With an `iyres`
        // of 1995 there is no row for the year 1994, but there is one for 1995, even if the
        // reservoir started late in that year.
        const bool operates = period.span == Period::month ? reservoir.operates_in(period.calendar_year, period.number)
                                                           : reservoir.iyres <= period.calendar_year;
        // Skips the check as well as the row, so that a reservoir not yet in use gives no
        // messages.
        if (!operates) continue;
        const Row row{reservoir, period.sums(reservoir.resoutm, reservoir.resouty, reservoir.resouta), period.days};
        file->write_part(row_layout, number, period.number, columns.values(row));
        end_row(*file, parm.options, period);
        check_row(*file, files.checks, number, period);
    }
}

}  // namespace morvandel
