#include "input/subbasin/pond_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "input/urban/structure_design.h"
#include "input/water_bodies/stored_water.h"
#include "records/text.h"

// The file may end after any record, and a value that is missing or cannot be read stays 0.

namespace morvandel {

namespace {

/// The names of the lines that the pond and the wetland have in common.
struct ImpoundmentLabels {
    const char* vol;
    const char* sed;
    const char* nsed;
    const char* k;
    const char* psetl1;
    const char* psetl2;
    const char* nsetl1;
    const char* nsetl2;
    const char* chla;
    const char* secci;
    const char* no3;
    const char* solp;
    const char* orgn;
    const char* orgp;
};

constexpr ImpoundmentLabels pond_labels{"PND_VOL", "PND_SED",  "PND_NSED", "PND_K",   "PSETLP1",
                                        "PSETLP2", "NSETLP1",  "NSETLP2",  "CHLAP",   "SECCIP",
                                        "PND_NO3", "PND_SOLP", "PND_ORGN", "PND_ORGP"};
constexpr ImpoundmentLabels wetland_labels{"WET_VOL", "WET_SED",  "WET_NSED", "WET_K",   "PSETLW1",
                                           "PSETLW2", "NSETLW1",  "NSETLW2",  "CHLAW",   "SECCIW",
                                           "WET_NO3", "WET_SOLP", "WET_ORGN", "WET_ORGP"};

void read_contents(InputFile& file, Impoundment& store, const ImpoundmentLabels& labels) {
    file.optional(labels.vol, store.vol);
    file.optional(labels.sed, store.sed);
    file.optional(labels.nsed, store.nsed);
    // Below 0 the bottom would give water. A kilometre an hour drains any pond within the day; far above it the
    // seepage overflows.
    store.k = file.optional_real(labels.k, from_to(0, 1e6f));
}

void read_quality(InputFile& file, Impoundment& store, const ImpoundmentLabels& labels) {
    file.optional(labels.psetl1, store.psetl(1));
    file.optional(labels.psetl2, store.psetl(2));
    file.optional(labels.nsetl1, store.nsetl(1));
    file.optional(labels.nsetl2, store.nsetl(2));
    file.optional(labels.chla, store.chla_coefficient);
    file.optional(labels.secci, store.secci_coefficient);
    file.optional(labels.no3, store.nutrients.no3);
    file.optional(labels.solp, store.nutrients.solp);
    file.optional(labels.orgn, store.nutrients.orgn);
    // A million mg/L is the mass of the water itself; far above it the phosphorus overflows.
    if (file.optional(labels.orgp, store.nutrients.orgp) == ReadStatus::ok) {
        require_range(file.location(), labels.orgp, store.nutrients.orgp, at_most(1e6f));
    }
}

/// The velocity, m/day, at which the median particle sinks. Some files have a blank line for its size, or a heading.
float read_settling_velocity(InputFile& file) {
    constexpr std::string_view heading = "Inputs used in";
    const std::optional<std::string_view> line = file.optional_line();
    if (!line || is_blank(*line) || (line->starts_with(heading) && is_blank(line->substr(heading.size())))) return 0;
    file.step_back();
    return settling_velocity(file.optional_real("PND_D50"));
}

void read_pond(InputFile& file, Pond& pond) {
    pond.fr = file.optional_real("PND_FR", at_most(1));  // above 1 more water enters than the land yields
    file.optional("PND_PSA", pond.psa);
    file.optional("PND_PVOL", pond.pvol);
    file.optional("PND_ESA", pond.esa);
    file.optional("PND_EVOL", pond.evol);
    read_contents(file, pond, pond_labels);
    file.optional("IFLOD1", pond.iflod1);
    file.optional("IFLOD2", pond.iflod2);
    file.optional("NDTARG", pond.ndtarg);
    read_quality(file, pond, pond_labels);
    pond.velsetlp = read_settling_velocity(file);

    pond.ndtarg = positive_or(pond.ndtarg, 15);
    // Against the spillway volume that the pond will have, so that one left to its default keeps the water given.
    pond.vol = std::min(pond.vol, lower_volume_at_start({{pond.psa, pond.pvol}, {pond.esa, pond.evol}}));
}

void read_wetland(InputFile& file, Wetland& wetland) {
    wetland.fr = file.optional_real("WET_FR", at_most(1));
    file.optional("WET_NSA", wetland.nsa);
    file.optional("WET_NVOL", wetland.nvol);
    file.optional("WET_MXSA", wetland.mxsa);
    file.optional("WET_MXVOL", wetland.mxvol);
    read_contents(file, wetland, wetland_labels);
    read_quality(file, wetland, wetland_labels);

    const float normal = lower_volume_at_start({{wetland.nsa, wetland.nvol}, {wetland.mxsa, wetland.mxvol}});
    if (wetland.vol > normal) wetland.vol = 0.95f * normal;
}

/// Each name stands under a label, and a blank one for no file. A pond file that ends before the last name has none.
StructureFiles open_structure_files(InputFile& file, const InputFolder& folder) {
    std::array<FileName, 4> names;
    for (FileName& name : names) {
        std::string label;
        file.optional("the heading of a file name", label);
        const std::optional<std::string_view> line = file.optional_line();
        if (!line) return {};
        name = file.name_as_written_in(*line);
    }
    const auto open = [&](const FileName& name) { return StructureFile(folder.open_optional(name)); };
    const auto& [dpd_file, wpd_file, rib_file, sfb_file] = names;
    return {open(dpd_file), open(wpd_file), open(rib_file), open(sfb_file)};
}

/// Fills in the defaults, and turns yearly rates into daily ones and concentrations into stocks.
void complete(Impoundment& store) {
    constexpr float kg_per_unit = 10;  // at 1 mg/L in 10^4 m3
    store.chla_coefficient = positive_or(store.chla_coefficient, 1.0f);
    store.secci_coefficient = positive_or(store.secci_coefficient, 1.0f);
    store.evaporation = positive_or(store.evaporation, 0.6f);
    for (float& velocity : store.psetl) velocity /= days_per_year;
    for (float& velocity : store.nsetl) velocity /= days_per_year;
    ImpoundmentNutrients& pools = store.nutrients;
    for (float* pool : {&pools.no3, &pools.solp, &pools.orgn, &pools.orgp}) *pool = *pool * store.vol * kg_per_unit;
}

}  // namespace

void readpnd(Parm& parm, const InputFolder& folder, InputFile& file, int subbasin) {
    Impoundments given;
    file.optional_skip(2);  // titles
    read_pond(file, given.pnd);
    file.optional("IPND1", given.ipnd1);
    file.optional("IPND2", given.ipnd2);
    file.optional_skip();  // title
    read_wetland(file, given.wet);
    file.optional("EVPND", given.pnd.evaporation);
    file.optional("EVWET", given.wet.evaporation);
    StructureFiles structure_files = open_structure_files(file, folder);
    read_structures(structure_files, parm.subbasins(subbasin));

    if (parm.options.isproj == Project::adjusted_input) given.wet.fr = 0;
    complete(given.pnd);
    complete(given.wet);
    for (Hru& hru : parm.hrus_of(parm.subbasins(subbasin))) {
        hru.pnd = given.pnd;
        hru.wet = given.wet;
        hru.ipnd1 = given.ipnd1;
        hru.ipnd2 = given.ipnd2;
    }
    if (parm.basin.routes_steps()) bmpinit(parm.subbasins(subbasin), subbasin, parm.options, structure_files);
}

}  // namespace morvandel
