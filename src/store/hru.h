#pragma once

#include <cstddef>

#include "store/hru/contaminants.h"
#include "store/hru/flows.h"
#include "store/hru/geometry.h"
#include "store/hru/impoundments.h"
#include "store/hru/management.h"
#include "store/hru/names.h"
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
    bool printed = true;                 ///< it has rows in the HRU table: `ipdhru` names it, or names none
    Slots<HruSum> hrumono;               ///< the month, added to every day
    Slots<ImpoundmentSum> wtrmon;        ///< likewise
    Slots<HruSum> hruyro, hruaao;        ///< year, run
    Slots<ImpoundmentSum> wtryr, wtraa;  ///< year, run
};

/// The record starts on a cache line.
constexpr std::size_t hru_alignment = 64;

/// A hydrologic response unit: the land of a subbasin that has one cover, one soil and one management.
///
/// A large basin's records come from memory each day, so the parts lie in the order in which a day needs them: first
/// what the morning clears and fills with the weather in every HRU (four cache lines), then what the HRU's own day
/// reads, with the random streams of its storms and the water use of the month, up to and with its sums of the month;
/// then the sums of the year and the run, which are touched only when a month or a year ends, and last what only
/// reports, a septic system or irrigation read.
struct alignas(hru_alignment) Hru : DailyWeather,
                                    HruFlows,
                                    WeatherSeries,
                                    Snowpack,
                                    HruGeometry,
                                    CurveNumber,
                                    Surface,
                                    Erosion,
                                    UrbanArea,
                                    SoilProfile,
                                    Drainage,
                                    Aquifer,
                                    Plant,
                                    Rotation,
                                    Management,
                                    ConservationPractices,
                                    Contaminants,
                                    Impoundments,
                                    SepticSystem,
                                    GeneratorState,
                                    WaterUse,
                                    HruAccumulators,
                                    HruNames,
                                    BiozoneCoefficients,
                                    IrrigationSettings {};

}  // namespace morvandel
