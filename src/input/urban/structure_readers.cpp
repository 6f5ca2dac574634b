/*
 * Reads the four files of the urban structures, line by line, into the fields of
 * `UrbanStructures`. The order of the calls is the order of the lines, so moving, adding or
 * dropping one shifts every value after it. A count comes before the rows that depend on it,
 * because it sizes the collection and a row holds one value per item. Values are stored raw, with
 * few checks; completing and judging them comes afterwards.
 */
#include "input/urban/structure_readers.h"

#include "formulas/numbers.h"
#include "records/text.h"

namespace morvandel {

namespace {

/// The names of the lines that give the month and the year.
struct StartLabels {
    // These have to be string literals, because `StructureFile` keeps views of its labels for
    // later messages.
    const char* month;
    const char* year;
};

// Braces evaluate their initializers from left to right, so the month's line is read before the
// year's. Function arguments would not promise that order.
StartOfService read_start(StructureFile& file, const StartLabels& labels) {
    return {.month = real(file.integer(labels.month)), .year = real(file.integer(labels.year))};
}

/// A line of months and a line of years.
template <class Item>
void read_starts(StructureFile& file, Numbered<Item>& items, StartOfService Item::*start, const StartLabels& labels) {
    // `each` reaches only a direct field of an item, and the month lies one level deeper. The
    // starts are therefore gathered in a list of their own and copied back whole, which replaces
    // what the items held.
    Numbered<StartOfService> starts(items.size());
    file.each(labels.month, starts, &StartOfService::month);
    file.each(labels.year, starts, &StartOfService::year);
    for (int k = 1; k <= items.size(); ++k) items(k).*start = starts(k);
}

// Reads a row into zeros that are dropped, so that the next row is taken from its own line. With a
// count of 0, `row` still takes a line. The count must not be negative, since it is cast to an
// unsigned size.
void skip_unused(StructureFile& file, const char* label, int count) {
    file.row(label, std::vector<float>(static_cast<std::size_t>(count)));
}

/// The names of the lines of a stage-discharge relation.
struct RelationLabels {
    // In the order of their lines in the file.
    const char* form;
    const char* intercept;
    const char* exponent;
    const char* coef1;
    const char* coef2;
    const char* coef3;
};

// Takes six lines. The designators must follow the order in which the fields are declared, which
// thus also fixes the order of reading.
StageDischarge read_relation(StructureFile& file, const RelationLabels& labels) {
    return {.form = StageDischarge::Form{file.integer(labels.form)},
            .intercept = file.real(labels.intercept),
            .exponent = file.real(labels.exponent),
            .coef1 = file.real(labels.coef1),
            .coef2 = file.real(labels.coef2),
            .coef3 = file.real(labels.coef3)};
}

void read_detention_pond(StructureFile& file, DetentionPond& pond) {
    Numbered<OutletStage>& stages = pond.dtp_stages;
    file.skip_line();  // title
    // Only 1 switches the pond on, so 2 leaves it off; a switch read by `each` is on from 1 up.
    pond.dtp_onoff = file.integer("DTP_ONOFF") == 1;
    pond.dtp_start = read_start(file, {"DTP_IMO", "DTP_IYR"});
    pond.dtp_evrsv = file.real("DTP_EVRSV");
    pond.dtp_numweir = file.integer("DTP_NUMWEIR");
    // Must precede the rows below, which read one value per stage. A negative count becomes 0 and
    // 11 ends the run. With 0 stages each row still takes its line.
    stages.resize(file.count("DTP_NUMSTAGE"));
    pond.dtp_parm = file.real("DTP_PARM");
    pond.dtp_totwrwid = file.real("DTP_TOTWRWID");
    pond.dtp_stagdis = file.integer("DTP_STAGDIS") == 1;
    pond.dtp_relation =
        read_relation(file, {"DTP_RELTYPE", "DTP_INTCEPT", "DTP_EXPONT", "DTP_COEF1", "DTP_COEF2", "DTP_COEF3"});

    file.each("DTP_WEIRTYPE", stages, &OutletStage::dtp_weirtype);
    file.each("DTP_WEIRDIM", stages, &OutletStage::dtp_weirdim);
    file.each("DTP_WDRATIO", stages, &OutletStage::dtp_wdratio);
    file.each("DTP_DEPWEIR", stages, &OutletStage::dtp_depweir);
    file.each("DTP_DIAWEIR", stages, &OutletStage::dtp_diaweir);
    file.each("DTP_ADDON", stages, &OutletStage::dtp_addon);
    file.each("DTP_FLOWRATE", stages, &OutletStage::dtp_flowrate);
    file.each("DTP_CDIS", stages, &OutletStage::dtp_cdis);
    skip_unused(file, "DTP_RETPERD", stages.size());
    file.each("DTP_PCPRET", stages, &OutletStage::dtp_pcpret);
}

// A pond has no stages here, so each value is a line of its own and no count is needed.
void read_wet_pond(StructureFile& file, WetPond& pond) {
    file.skip_line();  // title
    pond.wtp_onoff = file.integer("WTP_ONOFF") == 1;
    pond.wtp_start = read_start(file, {"WTP_IMO", "WTP_IYR"});
    pond.wtp_k = file.real("WTP_K");
    pond.wtp_evrsv = file.real("WTP_EVRSV");
    pond.wtp_hydeff = file.real("WTP_HYDEFF");
    pond.wtp_dp = file.real("WTP_DP");
    pond.wtp_qi = file.real("WTP_QI");
    pond.wtp_sedi = file.real("WTP_SEDI");
    pond.wtp_sede = file.real("WTP_SEDE");
    pond.wtp_dim = file.integer("WTP_DIM");
    pond.wtp_pvol = file.real("WTP_PVOL");
    pond.wtp_pdepth = file.real("WTP_PDEPTH");
    pond.wtp_sdslope = file.real("WTP_SDSLOPE");
    pond.wtp_lenwdth = file.real("WTP_LENWDTH");
    pond.wtp_stagdis = file.integer("WTP_STAGDIS") == 1;
    pond.wtp_relation =
        read_relation(file, {"WTP_SDTYPE", "WTP_SDINTC", "WTP_SDEXP", "WTP_SDC1", "WTP_SDC2", "WTP_SDC3"});
    pond.wtp_extdepth = file.real("WTP_EXTDEPTH");
    pond.wtp_pdia = file.real("WTP_PDIA");
    pond.wtp_plen = file.real("WTP_PLEN");
    pond.wtp_pmann = file.real("WTP_PMANN");
    pond.wtp_ploss = file.real("WTP_PLOSS");
}

/// Names apart by blanks or commas. A line of one character holds none.
std::vector<std::string> read_land_types(StructureFile& file) {
    constexpr std::size_t line_width = 200;
    constexpr std::size_t name_width = 4;
    constexpr std::size_t most = 30;
    constexpr std::string_view separators = " \t,";

    // Names past the first 200 characters are ignored, and one that straddles the limit is cut.
    const std::string_view line = file.line("RI_NIRR").substr(0, line_width);
    std::vector<std::string> names;
    // True when the only character that is not blank comes first, as in "A   ". For an empty or
    // blank line the search gives `npos` instead, and the loop below does not run.
    if (line.find_last_not_of(' ') == 0) return names;
    for (std::size_t start = line.find_first_not_of(separators); start != std::string_view::npos;) {
        // With "AB, CD" the first name runs from 0 to 2 and the next starts at 4, as a run of
        // separators counts as one. No separator follows it, so `end` is `npos`: `substr` takes
        // the rest, and the search from `npos` ends the loop.
        const std::size_t end = line.find_first_of(separators, start);
        names.push_back(padded(line.substr(start, end - start), name_width));
        start = line.find_first_not_of(separators, end);
    }
    // Checked after the split, so that the message can give the full number found.
    if (names.size() > most) file.refuse("RI_NIRR", "at most 30 names", static_cast<float>(names.size()));
    return names;
}

void read_retention_basins(StructureFile& file, UrbanStructures& structures) {
    Numbered<RetentionBasin>& basins = structures.retention_basins;
    file.skip_line();  // title
    basins.resize(file.count("NUM_RI"));
    // One list serves all the basins, and its line stands between the count and the second title.
    structures.ri_nirr = read_land_types(file);
    file.skip_line();  // title
    file.each("RI_FR", basins, &RetentionBasin::ri_fr);
    file.each("RI_DIM", basins, &RetentionBasin::ri_dim);
    read_starts(file, basins, &RetentionBasin::ri_start, {"RI_IM", "RI_IY"});
    file.each("RI_SA", basins, &RetentionBasin::ri_sa);
    file.each("RI_VOL", basins, &RetentionBasin::ri_vol);
    file.each("RI_QI", basins, &RetentionBasin::ri_qi);
    file.each("RI_K", basins, &RetentionBasin::ri_k);
    file.each("RI_DD", basins, &RetentionBasin::ri_dd);
    file.each("RI_EVRSV", basins, &RetentionBasin::ri_evrsv);
}

// Every system has a value in these rows, whatever its `sf_typ`, so none may be skipped for a
// system without a basin.
void read_sedimentation_basins(StructureFile& file, Numbered<FilterSystem>& systems) {
    file.each("SP_SA", systems, &FilterSystem::sp_sa);
    file.each("SP_PVOL", systems, &FilterSystem::sp_pvol);
    file.each("SP_QFG", systems, &FilterSystem::sp_qfg);
    file.each("SP_PD", systems, &FilterSystem::sp_pd);
    file.each("SP_QI", systems, &FilterSystem::sp_qi);
    file.each("SP_BPW", systems, &FilterSystem::sp_bpw);
    file.each("SP_K", systems, &FilterSystem::sp_k);
    file.each("SP_DP", systems, &FilterSystem::sp_dp);
    file.each("SP_SEDI", systems, &FilterSystem::sp_sedi);
    file.each("SP_SEDE", systems, &FilterSystem::sp_sede);
}

void read_sand_filters(StructureFile& file, Numbered<FilterSystem>& systems) {
    file.each("FT_SA", systems, &FilterSystem::ft_sa);
    file.each("FT_FSA", systems, &FilterSystem::ft_fsa);
    file.each("FT_QFG", systems, &FilterSystem::ft_qfg);
    file.each("FT_PD", systems, &FilterSystem::ft_pd);
    file.each("FT_DEP", systems, &FilterSystem::ft_dep);
    // This row is in the file but not stored; without this call `FT_K` would be read from its
    // line.
    skip_unused(file, "FT_BPW", systems.size());
    file.each("FT_K", systems, &FilterSystem::ft_k);
    file.each("FT_DP", systems, &FilterSystem::ft_dp);
    file.each("FT_DC", systems, &FilterSystem::ft_dc);
    file.each("FT_H", systems, &FilterSystem::ft_h);
    file.each("FT_POR", systems, &FilterSystem::ft_por);
    file.each("TSS_DEN", systems, &FilterSystem::tss_den);
    file.each("FT_ALP", systems, &FilterSystem::ft_alp);
}

void read_filter_systems(StructureFile& file, Numbered<FilterSystem>& systems) {
    file.skip_line();  // title
    // Sizes the systems for all the rows below, including those read by the two functions called
    // last.
    systems.resize(file.count("NUM_SF"));
    file.skip_line();  // title
    file.each("SF_FR", systems, &FilterSystem::sf_fr);
    file.each("SF_TYP", systems, &FilterSystem::sf_typ);
    file.each("SF_DIM", systems, &FilterSystem::sf_dim);
    file.each("SF_PTP", systems, &FilterSystem::sf_ptp);
    read_starts(file, systems, &FilterSystem::sf_start, {"SF_IM", "SF_IY"});
    read_sedimentation_basins(file, systems);
    read_sand_filters(file, systems);
}

}  // namespace

// Each reader uses up its own file, so the four do not depend on one another's order. A file that
// was not named is empty and reads as zeros: the pond stays off, or there are no basins or
// systems.
void read_structures(StructureFiles& files, UrbanStructures& structures) {
    read_detention_pond(files.dpd, structures);
    read_wet_pond(files.wpd, structures);
    read_retention_basins(files.rib, structures);
    read_filter_systems(files.sfb, structures.filter_systems);
}

}  // namespace morvandel
