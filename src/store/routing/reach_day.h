#pragma once

#include "store/routing/hydrograph.h"
#include "store/routing/reach.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

/// One time step of a reach.
struct ReachStep {
    Loads inflow;                  ///< what enters the channel
    float frad = 0;                ///< share of the day's radiation in an hour at this time of day
    float hrchwtr = 0;             ///< water stored at its start, m3
    float hhstor = 0;              ///< water stored at its end, m3
    float hrtwtr = 0;              ///< outflow, m3
    float hrtevp = 0;              ///< evaporation, m3
    float hrttlc = 0;              ///< transmission loss, m3
    float hharea = 0;              ///< cross-section of the flow, m2
    float hdepth = 0;              ///< its depth, m
    float rhy = 0;                 ///< its hydraulic radius, m
    float hsdti = 0;               ///< its rate, m3/s
    float hhtime = 0;              ///< its travel time, h
    float hsedyld = 0;             ///< sediment that leaves, t
    StreamConcentrations quality;  ///< of the outflow
    float hsolpst = 0;             ///< soluble pesticide, mg/m3
    float hsorpst = 0;             ///< sorbed pesticide, mg/m3
    float hbactp = 0;              ///< persistent bacteria, count/m3
    float hbactlp = 0;             ///< less persistent bacteria, count/m3
};

struct ReachDayValues : PesticideFate {
    Loads inflow;                    ///< what enters the channel: the inflow less the share that goes overland
    float tmpav = 0;                 ///< mean air temperature, deg C
    float hru_ra = 0;                ///< solar radiation, MJ/m2
    float dayl = 0;                  ///< day length, h
    float pet_day = 0;               ///< potential evapotranspiration, mm
    float rchwtr = 0;                ///< water stored at the start of the day, m3
    float rtwtr = 0;                 ///< outflow, m3
    float rtevp = 0;                 ///< evaporation, m3
    float rttlc = 0;                 ///< transmission loss, m3
    float qdbank = 0;                ///< return from the banks, m3
    float revapday = 0;              ///< evaporation from the banks, m3
    float irrigation = 0;            ///< taken for irrigation, m3
    float use = 0;                   ///< taken for other use, m3
    float rttime = 0;                ///< travel time, h
    float sdti = 0;                  ///< flow rate, m3/s
    float rcharea = 0;               ///< cross-section of the flow, m2
    float rchdep = 0;                ///< depth of the flow, m
    float sedrch = 0;                ///< sediment that leaves, t
    SedimentClasses sedrch_classes;  ///< the same by size, t
    float soxy = 0;                  ///< oxygen at saturation, mg/L
    float solpesto = 0;              ///< soluble pesticide in the outflow, mg/m3
    float sorpesto = 0;              ///< sorbed pesticide in the outflow, mg/m3
};

/// What the routines of one reach hand to one another on one day.
struct ReachDay : ReachDayValues {
    Numbered<ReachStep> steps;  ///< empty unless the run routes steps

    /// Makes it fresh for the next reach.
    void clear() {
        static_cast<ReachDayValues&>(*this) = {};
        steps.fill({});
    }
};

}  // namespace morvandel
