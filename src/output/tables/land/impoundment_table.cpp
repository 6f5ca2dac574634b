/*
 * Writes one line per HRU with a pond or wetland, showing water and sediment flows, the present
 * state of pond, wetland and pothole, and three figures of the land around them. Daily and longer
 * rows differ only in where their two sets of sums come from; `write_row` works out the
 * concentrations and prints both kinds. The option `iwtr` switches off headings and rows together.
 * All columns are printed in fixed order, without a selection.
 */
#include "output/tables/land/impoundment_table.h"

#include "formulas/units.h"
#include "output/day_sums.h"
#include "output/tables/columns.h"
#include "output/tables/land/hru_table.h"

namespace morvandel {
namespace {

/// mg/L
struct Concentrations {
    float organic_n = 0;
    float nitrate = 0;
    float organic_p = 0;
    float mineral_p = 0;
    float chlorophyll = 0;
};

// Holds a second set of sums, since the last three columns come from the HRU's land slots and not
// from the impoundment slots. Concentrations are worked out once per row and read by the formula
// columns.
struct Row : RowSource<Hru, ImpoundmentSum> {
    Slots<HruSum> land;
    Concentrations pond;
    Concentrations wetland;
};

using enum ImpoundmentSum;

// Pond and wetland values need formulas because a member pointer of `Hru` cannot reach into `pnd`
// or `wet`. No column uses a daily mean, and `write_row` leaves `days` at 1; a column with
// `daily_mean` would need the period's days passed on as well.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"  PNDPCPmm", pond_rain},
    {"  PND_INmm", pond_inflow},
    {"PSED_It/ha", pond_sediment_in},
    {"  PNDEVPmm", pond_evaporation},
    {"  PNDSEPmm", pond_seepage},
    {" PND_OUTmm", pond_outflow},
    {"PSED_Ot/ha", pond_sediment_out},
    {" PNDVOLm^3", [](const Row& row) { return row.object.pnd.vol; }},
    {"PNDORGNppm", [](const Row& row) { return row.pond.organic_n; }},
    {" PNDNO3ppm", [](const Row& row) { return row.pond.nitrate; }},
    {"PNDORGPppm", [](const Row& row) { return row.pond.organic_p; }},
    {"PNDMINPppm", [](const Row& row) { return row.pond.mineral_p; }},
    {"PNDCHLAppm", [](const Row& row) { return row.pond.chlorophyll; }},
    {"  PNDSECIm", [](const Row& row) { return row.object.pnd.seci; }},
    {"  WETPCPmm", wetland_rain},
    {"  WET_INmm", wetland_inflow},
    {"WSED_It/ha", wetland_sediment_in},
    {"  WETEVPmm", wetland_evaporation},
    {"  WETSEPmm", wetland_seepage},
    {" WET_OUTmm", wetland_outflow},
    {"WSED_Ot/ha", wetland_sediment_out},
    {" WETVOLm^3", [](const Row& row) { return row.object.wet.vol; }},
    {"WETORGNppm", [](const Row& row) { return row.wetland.organic_n; }},
    {" WETNO3ppm", [](const Row& row) { return row.wetland.nitrate; }},
    {"WETORGPppm", [](const Row& row) { return row.wetland.organic_p; }},
    {"WETMINPppm", [](const Row& row) { return row.wetland.mineral_p; }},
    {"WETCHLAppm", [](const Row& row) { return row.wetland.chlorophyll; }},
    {"  WETSECIm", [](const Row& row) { return row.object.wet.seci; }},
    {"  POTPCPmm", pothole_rain},
    {"  POT_INmm", pothole_inflow},
    {"OSED_It/ha", pothole_sediment_in},
    {"  POTEVPmm", pothole_evaporation},
    {"  POTSEPmm", pothole_seepage},
    {" POT_OUTmm", pothole_outflow},
    {"OSED_Ot/ha", pothole_sediment_out},
    {" POTVOLm^3", &Hru::pot_vol},
    {"  POT_SAha", &Hru::potsa},
    {"HRU_SURQmm", [](const Row& row) { return row.land[HruSum::surface_runoff]; }},
    {"PLANT_ETmm", [](const Row& row) { return row.land[HruSum::transpiration]; }},
    {" SOIL_ETmm", [](const Row& row) { return row.land[HruSum::soil_evaporation]; }},
})};

const Format labels("(a4,i5,1x,i8,1x,i4,1x,i4,1x)");
constexpr std::array<std::string_view, 7> label_names{"LULC", "HRU", "GIS", "SUB", "MGT", "MON", "AREAkm2"};
const PeriodField period_field(4);
// The first `f10.3` is the area. The three `e10.4` fields then fall on columns 8, 22 and 36, the
// volumes of pond, wetland and pothole, so a column added or moved before them calls for a
// matching change here.
const Format area_and_values("(8f10.3,e10.4,13f10.3,e10.4,13f10.3,e10.4,5f10.3)");

/// A pothole alone gives an HRU no row.
bool has_row(const Hru& hru) {
    // The two shares are tested apart and not added: 0.02 of wetland is enough, while 0.009 of
    // each gives no row.
    constexpr float least_share = 0.01f;
    return hru.pnd.fr >= least_share || hru.wet.fr >= least_share;
}

// Uses the masses and volume held now, so the row of a month or year shows the state at its end
// and not a mean over the period.
Concentrations concentrations(const Impoundment& body) {
    // A body with 1 m^3 or less shows zeros, which keeps the division below away from an empty or
    // almost empty volume.
    if (body.vol <= 1) return {};
    // 2 kg in 500 m^3 makes 1000 * 2 / 500 = 4 mg/L.
    const auto of = [&](float mass) { return mg_l_per_kg_m3 * mass / body.vol; };
    const ImpoundmentNutrients& pools = body.nutrients;
    return {.organic_n = of(pools.orgn),
            .nitrate = of(pools.no3 + pools.no3s + pools.no3g),
            .organic_p = of(pools.orgp),
            .mineral_p = of(pools.solp + pools.psed + pools.solpg),
            .chlorophyll = of(body.chla)};
}

void write_row(OutputFiles& files, const Parm& parm, const Hru& hru, const Period& period,
               const Slots<ImpoundmentSum>& sums, const Slots<HruSum>& land) {
    OutputFile& file = files.output_wtr;
    const Row row{{hru, sums}, land, concentrations(hru.pnd), concentrations(hru.wet)};
    file.write_part(labels, cover_name(hru, parm.databases, "BARR"), hru.number, hru.hrugis, hru.hru_sub, hru.nmgt);
    period_field.write(file, period);
    file.write(area_and_values, hru.hru_km, columns.values(row));
    files.checks.check(file, [&](int field) {
        const auto heading = [](int place) { return columns.printed_heading(place); };
        return field_of_row(field, label_names, heading, object_name("HRU", hru.number), period);
    });
}

}  // namespace

void start_impoundment_table(const Parm& parm, OutputFiles& files) {
    if (parm.options.iwtr) write_table_heading(files.output_wtr, parm.options, hru_label_headings, columns.headings());
}

void impndday(const Parm& parm, const Hru& hru, const HruDay& day, OutputFiles& files) {
    if (!parm.options.iwtr || !has_row(hru)) return;
    write_row(files, parm, hru, this_day(parm), impoundment_day_sums(hru, day), hru_day_sums(hru, day));
}

// Neither the pass nor `printed` is asked here, so this table can hold HRUs that the HRU table
// leaves out.
void write_impoundment_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    if (!parm.options.iwtr) return;
    for (const Hru& hru : parm.hrus) {
        if (!has_row(hru)) continue;
        write_row(files, parm, hru, period, period.sums(hru.wtrmon, hru.wtryr, hru.wtraa),
                  period.sums(hru.hrumono, hru.hruyro, hru.hruaao));
    }
}

}  // namespace morvandel
