#pragma once

#include "store/hru/contaminants.h"
#include "store/hru/flows.h"
#include "store/hru/geometry.h"
#include "store/hru/impoundments.h"
#include "store/hru/management.h"
#include "store/hru/plant.h"
#include "store/hru/practices.h"
#include "store/hru/septic.h"
#include "store/hru/soil.h"
#include "store/hru/subsurface.h"
#include "store/hru/surface.h"
#include "store/hru/weather.h"
#include "store/sums.h"

namespace morvandel {

struct HruAccumulators {
    bool printed = true;                         ///< it has rows in the HRU table: `ipdhru` names it, or names none
    Slots<HruSum> hrumono, hruyro, hruaao;       ///< month, year, run
    Slots<ImpoundmentSum> wtrmon, wtryr, wtraa;  ///< month, year, run
};

/// A hydrologic response unit: the land of a subbasin that has one cover, one soil and one management.
struct Hru : HruGeometry,
             DailyWeather,
             HruFlows,
             WeatherSeries,
             GeneratorState,
             Snowpack,
             CurveNumber,
             Surface,
             Erosion,
             UrbanArea,
             SoilProfile,
             Drainage,
             Aquifer,
             WaterUse,
             Plant,
             Rotation,
             Management,
             ConservationPractices,
             Contaminants,
             Impoundments,
             SepticSystem,
             HruAccumulators {};

}  // namespace morvandel
