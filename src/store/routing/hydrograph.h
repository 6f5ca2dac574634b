#pragma once

#include <array>
#include <string>

#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"
#include "store/types/slots.h"

namespace morvandel {

/// What travels with the water from one command to the next.
enum class Load {
    temperature,               ///< deg C
    water,                     ///< m3
    sediment,                  ///< all classes, t
    organic_n,                 ///< kg
    organic_p,                 ///< kg
    nitrate,                   ///< kg N
    soluble_p,                 ///< kg
    soluble_pesticide,         ///< mg
    sorbed_pesticide,          ///< mg
    chlorophyll,               ///< kg
    ammonium,                  ///< kg N
    nitrite,                   ///< kg N
    cbod,                      ///< carbonaceous oxygen demand, kg
    oxygen,                    ///< kg
    persistent_bacteria,       ///< count per m3
    less_persistent_bacteria,  ///< count per m3
    metal1,                    ///< kg
    metal2,                    ///< kg
    metal3,                    ///< kg
    sand,                      ///< t
    silt,                      ///< t
    clay,                      ///< t
    small_aggregates,          ///< t
    large_aggregates,          ///< t
    gravel,                    ///< t
    surface_flow,              ///< part of the water: mm from a subbasin, m3 from a routing unit
    lateral_flow,              ///< likewise
    tile_flow,                 ///< likewise
    groundwater_flow,          ///< likewise
    count
};

/// The routing record: the water and loads of one day, or of one time step.
using Loads = Slots<Load>;

inline SedimentClasses sediment_classes_of(const Loads& loads) {
    return {loads[Load::sand],
            loads[Load::silt],
            loads[Load::clay],
            loads[Load::small_aggregates],
            loads[Load::large_aggregates],
            loads[Load::gravel]};
}

inline void set_sediment_classes(Loads& loads, const SedimentClasses& classes) {
    loads[Load::sand] = classes.san;
    loads[Load::silt] = classes.sil;
    loads[Load::clay] = classes.cla;
    loads[Load::small_aggregates] = classes.sag;
    loads[Load::large_aggregates] = classes.lag;
    loads[Load::gravel] = classes.gra;
}

/// The fields of a line in a point-source file or a save file.
inline constexpr std::array point_source_fields{Load::water,
                                                Load::sediment,
                                                Load::organic_n,
                                                Load::organic_p,
                                                Load::nitrate,
                                                Load::ammonium,
                                                Load::nitrite,
                                                Load::soluble_p,
                                                Load::cbod,
                                                Load::oxygen,
                                                Load::chlorophyll,
                                                Load::soluble_pesticide,
                                                Load::sorbed_pesticide,
                                                Load::persistent_bacteria,
                                                Load::less_persistent_bacteria,
                                                Load::metal1,
                                                Load::metal2,
                                                Load::metal3};

/// Bacteria per m3 of a point source, as many as would weigh as much as the water. Far above it they overflow.
inline constexpr float most_bacteria = 1e18f;

inline constexpr bool is_bacteria(Load load) {
    return load == Load::persistent_bacteria || load == Load::less_persistent_bacteria;
}

/// The loads whose totals over the run are kept for each location.
inline constexpr std::array totalled_loads{
    Load::water,   Load::sediment,  Load::organic_n,         Load::organic_p,
    Load::nitrate, Load::soluble_p, Load::soluble_pesticide, Load::sorbed_pesticide};

/// The land that drains to a place.
struct DrainageArea {
    float subdr_km = 0;    ///< all of it, km2
    float subdr_ickm = 0;  ///< its connected impervious part, km2
};

/// A storage location: one command writes it, and commands further down read it.
struct Hydrograph : DrainageArea {
    Loads varoute;              ///< the day
    Numbered<Loads> hhvaroute;  ///< each time step; empty unless the run routes steps
    Loads shyd;                 ///< run totals of the `totalled_loads`
    float hyd_dakm = 0;         ///< drainage area as reported, point sources included, km2
    int subed = 0;              ///< GIS code of the subbasin that writes it
    std::string recmonps;       ///< stem of the name of the monthly point-source file that writes it
    std::string reccnstps;      ///< likewise for a constant point source
};

}  // namespace morvandel
