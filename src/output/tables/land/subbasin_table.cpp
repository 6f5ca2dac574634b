/*
 * Prints the subbasin table, one row per subbasin for a day, month, year or average year.
 * `start_subbasin_table` must come first, as it writes the headings. After that `subday` and
 * `write_subbasin_rows` each build a `Row`, let `columns` turn it into numbers and pass these to
 * `write_row`. Headings, values, dictionary and checks all take their choice of columns from
 * `ipdvab`, so they stay in step only while each is given the same option.
 */
#include "output/tables/land/subbasin_table.h"

#include "formulas/areas.h"
#include "output/day_sums.h"
#include "output/tables/columns.h"

namespace morvandel {
namespace {

/// kg/ha. They are not summed, so only the rows of days show them.
struct QualityLoads {
    float chlorophyll = 0;
    float cbod = 0;
    float oxygen = 0;
};

// `write_subbasin_rows` leaves `quality` out, so the three quality columns show 0 in rows of
// longer periods.
struct Row : RowSource<Subbasin, SubbasinSum> {
    QualityLoads quality{};
};

using enum SubbasinSum;

// `SWmm` is read from the subbasin itself and not from the sums, so a row of any period shows the
// water stored when it is written.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"  PRECIPmm", precipitation},
    {" SNOMELTmm", snowmelt},
    {"     PETmm", potential_et},
    {"      ETmm", evapotranspiration},
    {"      SWmm", &Subbasin::sub_sw},
    {"    PERCmm", percolation},
    {"    SURQmm", surface_runoff},
    {"    GW_Qmm", groundwater_flow},
    {"    WYLDmm", water_yield},
    {"  SYLDt/ha", sediment_yield},
    {" ORGNkg/ha", organic_n},
    {" ORGPkg/ha", organic_p},
    {"NSURQkg/ha", runoff_nitrate},
    {" SOLPkg/ha", soluble_p},
    {" SEDPkg/ha", sediment_p},
    {" LAT Q(mm)", lateral_flow},
    {"LATNO3kg/h", lateral_nitrate},
    {"GWNO3kg/ha", groundwater_nitrate},
    {"CHOLAmic/L", [](const Row& row) { return row.quality.chlorophyll; }},
    {"CBODU mg/L", [](const Row& row) { return row.quality.cbod; }},
    {" DOXQ mg/L", [](const Row& row) { return row.quality.oxygen; }},
    {" TNO3kg/ha", tile_nitrate},
})};
static_assert(columns.all.size() == subbasin_column_count);

constexpr std::string_view label_headings = "       SUB      GIS  MON   AREAkm2";
// The labels take 20 characters, the period 4 and the area 10, so the first column starts at 35.
constexpr int dictionary_start = 35;

const Format labels("('BIGSUB',i4,1x,i8,1x)");
constexpr std::array<std::string_view, 4> label_names{"SUB", "GIS", "MON", "AREAkm2"};
const PeriodField period_field(4);
const Format day_values("(e10.5,18e10.3,1x,e10.5,3e10.3)");
// Takes the same widths as `day_values`, so one heading line serves both. Each has room for the
// area and 22 columns.
const Format period_values("(e10.5,18f10.3,1x,e10.5,3e10.3)");

void write_row(OutputFiles& files, const Parm& parm, int number, const Period& period, std::span<const float> values) {
    OutputFile& file = files.output_sub;
    const Subbasin& subbasin = parm.subbasins(number);
    file.write_part(labels, number, subbasin.subgis);
    period_field.write(file, period);
    file.write(period.span == Period::day ? day_values : period_values, subbasin.sub_km, values);
    // Fields count from 1 and the first four are labels, so field 7 is the third printed column.
    files.checks.check(file, [&](int field) {
        const auto heading = [&](int place) { return columns.printed_heading(parm.options.ipdvab, place); };
        return field_of_row(field, label_names, heading, object_name("subbasin", number), period);
    });
}

}  // namespace

void start_subbasin_table(const Parm& parm, OutputFiles& files) {
    write_table_heading(files.output_sub, parm.options, label_headings, columns.headings(parm.options.ipdvab));
    columns.write_dictionary(files.sub_dat, parm.options.ipdvab, dictionary_start);
}

void subday(const Parm& parm, int number, OutputFiles& files) {
    const Subbasin& subbasin = parm.subbasins(number);
    const float area = hectares_of(subbasin, parm.watershed);
    const QualityLoads quality{per_hectare(subbasin.sub_chl, area), per_hectare(subbasin.sub_cbod, area),
                               per_hectare(subbasin.sub_dox, area)};
    const Row row{{subbasin, subbasin_day_sums(subbasin, area)}, quality};
    const auto values = columns.values(row, parm.options.ipdvab);
    write_row(files, parm, number, this_day(parm), values);
    // The unformatted copy reuses `values`, so it holds the same choice of columns as the printed
    // row.
    if (parm.options.ia_b) {
        files.outputb_sub.write_unformatted(number, subbasin.subgis, parm.calendar.iida, subbasin.sub_km, values);
    }
}

void write_subbasin_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    for (int number = 1; number <= parm.subbasins.size(); ++number) {
        const Subbasin& subbasin = parm.subbasins(number);
        const Row row{{subbasin, period.sums(subbasin.submono, subbasin.subyro, subbasin.subaao)}};
        write_row(files, parm, number, period, columns.values(row, parm.options.ipdvab));
    }
}

}  // namespace morvandel
