/*
 * Turns an HRU's present state and its sums over a day, month, year or average year into one line
 * of text. A `Row` joins the two with crop figures, `columns` tells how each number is got from
 * it, and the option `ipdvas` picks the numbers and their order. Headings, values and the names
 * given to the checks must use that same selection, or numbers would stand under the wrong
 * heading. Daily and longer rows differ in where their sums come from, but share `write_row`.
 */
#include "output/tables/land/hru_table.h"

#include "formulas/units.h"
#include "output/day_sums.h"
#include "output/tables/columns.h"

namespace morvandel {
namespace {

// Divides the sums of the average year where a column shows a daily mean: a sum of 3654 prints as
// 10. Columns that show totals are not touched by it.
constexpr float days_of_average_year = 365.4f;

struct CropFigures {
    float biomass = 0;  ///< t/ha
    float leaf_area = 0;
    float yield = 0;  ///< t/ha
};

// Crop figures stand beside the sums because their source changes with the length of the period;
// formula columns read them from here.
struct Row : RowSource<Hru, HruSum> {
    CropFigures crop;
};

using enum HruSum;

// A column's position is its number in `ipdvas`, so inserting or moving one changes what existing
// selections print. Headings are ten characters wide, like the `f10.3` numbers below them.
constexpr Columns columns{std::to_array<Column<Row>>({
    {"  PRECIPmm", precipitation},
    {" SNOFALLmm", snowfall},
    {" SNOMELTmm", snowmelt},
    {"     IRRmm", irrigation},
    {"     PETmm", potential_et},
    {"      ETmm", evapotranspiration},
    {" SW_INITmm", curve_number_soil_water, daily_mean},
    {"  SW_ENDmm", &Hru::sol_sw},
    {"    PERCmm", percolation},
    {" GW_RCHGmm", recharge},
    {" DA_RCHGmm", deep_seepage},
    {"   REVAPmm", revap},
    {"  SA_IRRmm", shallow_irrigation},
    {"  DA_IRRmm", deep_irrigation},
    {"   SA_STmm", &Hru::shallst},
    {"   DA_STmm", &Hru::deepst},
    {"SURQ_GENmm", generated_runoff},
    {"SURQ_CNTmm", surface_runoff},
    {"   TLOSSmm", transmission_loss},
    {"    LATQmm", lateral_flow},
    {"    GW_Qmm", groundwater_flow},
    {"    WYLDmm", water_yield},
    {"   DAILYCN", curve_number, daily_mean},
    {" TMP_AVdgC", mean_temperature, daily_mean},
    {" TMP_MXdgC", max_temperature, daily_mean},
    {" TMP_MNdgC", min_temperature, daily_mean},
    {"SOL_TMPdgC", soil_temperature, daily_mean},
    {"SOLARMJ/m2", solar_radiation, daily_mean},
    {"  SYLDt/ha", sediment_yield},
    {"  USLEt/ha", usle_soil_loss},
    {"N_APPkg/ha", fertilizer_n},
    {"P_APPkg/ha", fertilizer_p},
    {"NAUTOkg/ha", auto_fertilizer_n},
    {"PAUTOkg/ha", auto_fertilizer_p},
    {" NGRZkg/ha", grazing_n},
    {" PGRZkg/ha", grazing_p},
    {"NCFRTkg/ha", continuous_fertilizer_n},
    {"PCFRTkg/ha", continuous_fertilizer_p},
    {"NRAINkg/ha", rain_nitrate},
    {" NFIXkg/ha", fixed_n},
    {" F-MNkg/ha", fresh_to_mineral_n},
    {" A-MNkg/ha", active_to_mineral_n},
    {" A-SNkg/ha", active_to_stable_n},
    {" F-MPkg/ha", fresh_to_mineral_p},
    {"AO-LPkg/ha", humus_to_mineral_p},
    {" L-APkg/ha", soluble_to_active_p},
    {" A-SPkg/ha", active_to_stable_p},
    {" DNITkg/ha", denitrification},
    {"  NUPkg/ha", n_uptake},
    {"  PUPkg/ha", p_uptake},
    {" ORGNkg/ha", organic_n},
    {" ORGPkg/ha", organic_p},
    {" SEDPkg/ha", sediment_p},
    {"NSURQkg/ha", runoff_nitrate},
    {"NLATQkg/ha", lateral_nitrate},
    {" NO3Lkg/ha", leached_nitrate},
    {"NO3GWkg/ha", groundwater_nitrate},
    {" SOLPkg/ha", runoff_soluble_p},
    {" P_GWkg/ha", groundwater_soluble_p},
    {"    W_STRS", water_stress},
    {"  TMP_STRS", temperature_stress},
    {"    N_STRS", nitrogen_stress},
    {"    P_STRS", phosphorus_stress},
    {"  BIOMt/ha", [](const Row& row) { return row.crop.biomass; }},
    {"       LAI", [](const Row& row) { return row.crop.leaf_area; }},
    {"   YLDt/ha", [](const Row& row) { return row.crop.yield; }},
    {"  BACTPct ", persistent_bacteria},
    {"  BACTLPct", less_persistent_bacteria},
    {" WTAB CLIm", &Hru::wtab},
    {" WTAB SOLm", [](const Row&) { return 0.0f; }},
    {"     SNOmm", &Hru::sno_hru},
    {" CMUPkg/ha", &Hru::cmup_kgh},
    {"CMTOTkg/ha", &Hru::cmtot_kgh},
    {"   QTILEmm", tile_flow},
    {" TNO3kg/ha", tile_nitrate},
    {" LNO3kg/ha", lateral_nitrate},
})};
static_assert(columns.all.size() == hru_column_count);

constexpr int dictionary_start = 43;

// The two zero-filled fields run together as one GIS code: subbasin 3 and sequence 12 give
// 000030000012. They still count as two fields, hence GIS twice in `label_names`.
const Format labels("(a4,i5,1x,i5.5,i7.7,i5,1x,i4,1x)");
constexpr std::array<std::string_view, 8> label_names{"LULC", "HRU", "GIS", "GIS", "SUB", "MGT", "MON", "AREAkm2"};
const PeriodField period_field(4);
// Editing goes by printed place, not by column. With all 76 columns in order, places 67 and 68 are
// the bacteria in `e10.5` and the last eight use `e10.3`; a shorter selection moves columns to
// other places and so to other editing.
const Format area_and_values("(e10.5,66f10.3,1x,e10.5,1x,e10.5,8e10.3)");

/// A month shows the standing crop and what a harvest of it would give; a year shows what was harvested.
CropFigures crop_figures(const Hru& hru, const Period& period) {
    if (period.span == Period::year) return {hru.bio_yrms, hru.lai_yrmx, hru.yldanu};
    if (period.span == Period::average) {
        // These figures add up over the years, so they are divided by the number of years to give
        // a yearly mean.
        return {hru.bio_aams / period.years, hru.lai_aamx / period.years, hru.yldaa / period.years};
    }
    const float biomass = hru.bio_ms / kg_per_ton;
    // The share `rwt` is taken off before the harvest index applies: 10 t/ha with `rwt` 0.2 and an
    // index of 0.5 gives 4 t/ha.
    return {biomass, hru.laiday, (1 - hru.rwt) * biomass * hru.hvstiadj};
}

void write_row(OutputFile& file, ResultChecks& checks, const Parm& parm, const Hru& hru, const Period& period,
               std::span<const float> values) {
    file.write_part(labels, cover_name(hru, parm.databases, "NOCR"), hru.number, hru.hru_sub, hru.hru_seq, hru.hru_sub,
                    hru.nmgt);
    period_field.write(file, period);
    file.write_part(area_and_values, hru.hru_km, values);
    end_row(file, parm.options, period);
    // Place 1 is the first selected column, not column 1, so the heading has to be looked up
    // through `ipdvas`.
    checks.check(file, [&](int field) {
        const auto heading = [&](int place) { return columns.printed_heading(parm.options.ipdvas, place); };
        return field_of_row(field, label_names, heading, object_name("HRU", hru.number), period);
    });
}

}  // namespace

void start_hru_table(const Parm& parm, OutputFiles& files) {
    const RunOptions& options = parm.options;
    const std::string headings = columns.headings(options.ipdvas);
    write_table_heading(files.output_hru, options, hru_label_headings, headings);
    if (options.isproj == Project::two_passes)
        write_table_heading(files.output2_hru, options, hru_label_headings, headings);
    // This also closes the dictionary file, so nothing can be added to it afterwards.
    columns.write_dictionary(files.hru_dat, options.ipdvas, dictionary_start);
}

void hruday(const Parm& parm, const Hru& hru, const HruDay& day, OutputFiles& files) {
    OutputFile* const file = table_of_pass(parm, files.output_hru, files.output2_hru);
    if (!hru.printed || !file) return;
    // The yield here is what was harvested on the day, not the possible harvest that a month's row
    // shows. `days` stays 1, so daily means equal the day's sums.
    Row row{{hru, hru_day_sums(hru, day)}, {hru.bio_ms / kg_per_ton, hru.laiday, day.yield / kg_per_ton}};
    // Replaces the irrigation found in the day's sums, and must come before the values are drawn
    // from the row.
    row.sums[irrigation] = day.aird;
    const auto values = columns.values(row, parm.options.ipdvas);
    write_row(*file, files.checks, parm, hru, this_day(parm), values);
    // The unformatted file gets the same selected values as the text row, but with the day number
    // in place of the period field.
    if (parm.options.ia_b && is_ordinary_first_pass(parm)) {
        files.outputb_hru.write_unformatted(hru.number, hru.hrugis, hru.hru_sub, hru.nmgt, parm.calendar.iida,
                                            hru.hru_km, values);
    }
}

void write_hru_rows(const Parm& parm, const Period& period, OutputFiles& files) {
    OutputFile* const file = table_of_pass(parm, files.output_hru, files.output2_hru);
    // Monthly rows need `iscen` to be 1; yearly and average rows appear in any pass that has a
    // table.
    if (!file || (period.span == Period::month && parm.iscen != 1)) return;
    const float days = period.span == Period::average ? days_of_average_year : period.days;
    for (const Hru& hru : parm.hrus) {
        if (!hru.printed) continue;
        const Row row{{hru, period.sums(hru.hrumono, hru.hruyro, hru.hruaao), days}, crop_figures(hru, period)};
        write_row(*file, files.checks, parm, hru, period, columns.values(row, parm.options.ipdvas));
    }
}

}  // namespace morvandel
