#pragma once

#include <span>
#include <vector>

#include "store/climate.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/routing/command.h"
#include "store/routing/reach.h"
#include "store/routing/reach_day.h"
#include "store/routing/reservoir.h"
#include "store/surroundings.h"

namespace morvandel {

/// The store: all that the model knows. It is a plain value, and a copy of it is a saved state.
struct Parm {
    RunOptions options;   ///< what the master file asks of the run
    Basin basin;          ///< what the basin file and its water-quality file say
    Databases databases;  ///< crops, implements, pesticides, fertilizers, urban lands, septic effluents
    Climate climate;      ///< where the weather comes from
    std::vector<LandUseUpdate> land_use_updates;  ///< in the order of their numbers

    int iscen = 1;          ///< the pass being run
    Calendar calendar;      ///< the day being simulated
    ReportedTime reported;  ///< the years and days that the results cover
    Watershed watershed;    ///< its totals, and what it held at the start

    Numbered<Command> commands;        ///< the lines of the configuration file, in their order
    Numbered<Hydrograph> hydrographs;  ///< the storage locations that commands write and read, by number
    Numbered<Subbasin> subbasins;
    Numbered<Hru> hrus;       ///< of all subbasins, those of one subbasin in a row
    Numbered<Reach> reaches;  ///< one for each subbasin, routed or not
    int nrch = 0;             ///< number of route commands
    Numbered<Reservoir> reservoirs;
    Numbered<RoutingUnit> routing_units;  ///< one for each routing-unit command

    // The drivers clear these for each object. They are kept here only so that their series are allocated once.
    HruDay hru_day;
    ReachDay reach_day;

    std::span<Hru> hrus_of(const Subbasin& subbasin) {
        return {hrus.begin() + (subbasin.hru1 - 1), static_cast<std::size_t>(subbasin.hrutot)};
    }

    std::span<const Hru> hrus_of(const Subbasin& subbasin) const {
        return {hrus.begin() + (subbasin.hru1 - 1), static_cast<std::size_t>(subbasin.hrutot)};
    }

    Surroundings surroundings(int subbasin) {
        return {options, basin, calendar, databases, subbasins(subbasin), watershed};
    }
};

/// How many of each object the inputs describe. Lists that grow as they are read need no count.
struct Counts {
    int mhru = 0;                       ///< HRUs
    int subtot = 0;                     ///< subbasins, and reaches
    int nres = 0;                       ///< reservoirs
    int rutot = 0;                      ///< routing units
    int mhyd = 0;                       ///< storage locations
    int nstep = 0;                      ///< time steps in a day
    TimeStep ievent = TimeStep::daily;  ///< decides which objects need series of steps
};

/// A store with every object at its start values.
/// Throws `std::bad_alloc` if memory runs out, and `std::length_error` if a size cannot be represented.
Parm allocate_parms(const Counts& counts);

}  // namespace morvandel
