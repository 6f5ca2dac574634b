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

void read_contents(InputFile& file, Impoundment& store) {
    file.optional("PND_VOL, WET_VOL", store.vol);
    file.optional("PND_SED, WET_SED", store.sed);
    file.optional("PND_NSED, WET_NSED", store.nsed);
    file.optional("PND_K, WET_K", store.k);
}

void read_quality(InputFile& file, Impoundment& store) {
    file.optional("PSETLP1, PSETLW1", store.psetl(1));
    file.optional("PSETLP2, PSETLW2", store.psetl(2));
    file.optional("NSETLP1, NSETLW1", store.nsetl(1));
    file.optional("NSETLP2, NSETLW2", store.nsetl(2));
    file.optional("CHLAP, CHLAW", store.chla_coefficient);
    file.optional("SECCIP, SECCIW", store.secci_coefficient);
    file.optional("PND_NO3, WET_NO3", store.nutrients.no3);
    file.optional("PND_SOLP, WET_SOLP", store.nutrients.solp);
    file.optional("PND_ORGN, WET_ORGN", store.nutrients.orgn);
    file.optional("PND_ORGP, WET_ORGP", store.nutrients.orgp);
}

/// The velocity, m/day, at which the median particle sinks. Some files have a heading or a blank line for its size.
float read_settling_velocity(InputFile& file) {
    const std::optional<std::string_view> line = file.optional_line();
    if (!line || is_blank(*line)) return 0;
    file.step_back();
    return settling_velocity(file.optional_real("PND_D50"));
}

void read_pond(InputFile& file, Pond& pond) {
    file.optional("PND_FR", pond.fr);
    file.optional("PND_PSA", pond.psa);
    file.optional("PND_PVOL", pond.pvol);
    file.optional("PND_ESA", pond.esa);
    file.optional("PND_EVOL", pond.evol);
    read_contents(file, pond);
    file.optional("IFLOD1", pond.iflod1);
    file.optional("IFLOD2", pond.iflod2);
    file.optional("NDTARG", pond.ndtarg);
    read_quality(file, pond);
    pond.velsetlp = read_settling_velocity(file);

    pond.ndtarg = positive_or(pond.ndtarg, 15);
    pond.vol = std::min(pond.vol, pond.pvol);
}

void read_wetland(InputFile& file, Wetland& wetland) {
    file.optional("WET_FR", wetland.fr);
    file.optional("WET_NSA", wetland.nsa);
    file.optional("WET_NVOL", wetland.nvol);
    file.optional("WET_MXSA", wetland.mxsa);
    file.optional("WET_MXVOL", wetland.mxvol);
    read_contents(file, wetland);
    read_quality(file, wetland);

    if (wetland.vol > wetland.nvol) wetland.vol = 0.95f * wetland.nvol;
}

/// Each name stands under a label, and a blank one for no file. A pond file that ends before the last name has none.
StructureFiles open_structure_files(InputFile& file, const InputFolder& folder) {
    std::array<FileName, 4> names;
    for (FileName& name : names) {
        std::string label;
        file.optional("the label", label);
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
