#pragma once

#include <algorithm>
#include <initializer_list>

#include "records/file_name.h"
#include "store/routing/hydrograph.h"
#include "store/types/numbered.h"

namespace morvandel {

/// One line of the configuration file. What the numbers mean depends on the code; see docs/inputs.md.
struct Command {
    enum Code : int {
        finish = 0,
        subbasin = 1,
        route = 2,
        reservoir = 3,
        transfer = 4,
        add = 5,
        step_records = 6,
        monthly_records = 7,
        annual_records = 8,
        save = 9,
        daily_records = 10,
        constant_loads = 11,
        structure = 12,
        odal_records = 13,
        save_concentrations = 14,
        routing_unit = 17,
        landscape_routing = 18,
    };

    Code icode = finish;  ///< which command it is
    int ihout = 0;        ///< the location that it writes or saves; the kind of source of a transfer
    int inum1 = 0;        ///< mostly the number of its subbasin, reach, reservoir or routing unit
    int inum2 = 0;        ///< mostly the location of its inflow
    int inum3 = 0;        ///< destination of a transfer; layout of a save file
    int inum4 = 0;        ///< GIS code of a subbasin; rule of a transfer
    float rnum1 = 0;      ///< overland share of a route, amount of a transfer, aeration coefficient, or area in km2

    int mo_transb = 0;                 ///< first month of a transfer
    int mo_transe = 0;                 ///< last month of a transfer
    int ih_tran = 0;                   ///< location that holds the outflow of a transfer's source reach
    bool source_routed_later = false;  ///< a transfer's source reach is routed after it, so it has no outflow yet

    FileName file;  ///< the point-source or save file that it owns

    /// Loads per day of a point source: one entry if they are constant, else one for each year or month from January
    /// of the first year. Later years and months bring nothing.
    Numbered<Loads> table;

    Location line;  ///< where it stands in the configuration file

    bool is_one_of(std::initializer_list<Code> codes) const { return std::ranges::find(codes, icode) != codes.end(); }

    /// The `ihout` of a transfer is a kind of source, and that of an unknown code means nothing.
    bool names_location() const {
        if (icode == transfer) return false;
        return (icode >= subbasin && icode <= save_concentrations) || is_one_of({routing_unit, landscape_routing});
    }
};

/// A part of a subbasin's landscape whose outflow is routed over the land below it.
struct RoutingUnit {
    int subbasin = 0;          ///< the one in which it lies
    float daru_km = 0;         ///< area, km2
    Numbered<float> hru_rufr;  ///< share of that area in each HRU of the subbasin, by position
};

}  // namespace morvandel
