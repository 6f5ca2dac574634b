/*
 * Gathers the flows of a routing unit's HRUs at a location, and lets flow from upslope run over
 * such HRUs. Both commands add flows to their output, so `clear_routing_unit_locations` has to run
 * before each day's commands. `routels` lets surface flow infiltrate, soaks lateral flow in from
 * the side and books groundwater flow on the HRU; what the soil does not keep of the first two
 * goes on to the location. Volumes in m3 become depths in mm over the receiving area, and are
 * turned back on the way out.
 */
#include "routing/landscape.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"
#include "land/soil_water/percolation.h"

namespace morvandel {

namespace {

/// The share of a unit that lies in an HRU.
float share_in(const RoutingUnit& unit, const Hru& hru) {
    return unit.hru_rufr.has(hru.hru_seq) ? unit.hru_rufr(hru.hru_seq) : 0;
}

/// ha
float area_in(const RoutingUnit& unit, const Hru& hru) {
    return unit.daru_km * share_in(unit, hru) * ha_per_km2;
}

bool receives(const RoutingUnit& unit, const Hru& hru) {
    return share_in(unit, hru) > negligible;
}

/// What soaks in of `depth` mm while it runs down the slope, with the `added` infiltration of the command.
float infiltration(const Hru& hru, float depth, float added) {
    const float velocity_times_roughness = std::pow(depth / hours_per_day, 0.4f) * std::pow(hru.hru_slp, 0.3f);
    // Without a depth or a slope there is no travel time to work out, and all the water soaks in.
    if (velocity_times_roughness <= 0) return depth;
    const float hours = hru.slsubbsn * std::pow(hru.ov_n, 0.6f) / (velocity_times_roughness * seconds_per_hour);
    // With 2 hours on the slope, 5 mm/h and 1 mm added, 11 of 30 mm soak in and 19 run off.
    return std::min(depth, hours * hru.layers(1).sol_k + added);
}

/// Lets `depth` mm run over `area` ha of an HRU. The HRU has had its own day, whose flows stay as they are.
void run_over(Parm& parm, Hru& hru, float area, float depth, float added, Loads& out) {
    HruDay& day = parm.hru_day;
    day.clear();
    const float infiltrated = infiltration(hru, depth, added);
    day.inflpcp = infiltrated;
    HruFlows& flows = hru;
    // The HRU's own flows are set aside, the two read below are zeroed so that they show this
    // water alone, and all are put back at the end. What `percmain` changes outside `HruFlows`
    // stays changed.
    const HruFlows own_flows = flows;
    flows.latq = flows.sepbtm = 0;
    percmain(hru, day, parm.surroundings(hru.hru_sub), Effluent::withheld);

    out[Load::surface_flow] += (depth - infiltrated) * m3_per_mm_ha * area;
    out[Load::lateral_flow] += flows.latq * m3_per_mm_ha * area;
    out[Load::groundwater_flow] += flows.sepbtm * m3_per_mm_ha * area;
    flows = own_flows;
}

/// Shares `depth` mm among the layers by their thickness; returns what they cannot hold.
float soak_from_the_side(SoilProfile& soil, float depth) {
    float excess = 0;
    for (int j = 1; j <= soil.layers.size(); ++j) {
        // A layer 300 mm thick in a profile of 1500 mm gets a fifth, so 2 of 10 mm.
        soil.layers(j).sol_st += depth * soil.thickness(j) / soil.layers.last().sol_z;
        excess += soil.layers(j).spill();
    }
    soil.sum_soil_water();
    return excess;
}

}  // namespace

void clear_routing_unit_locations(Parm& parm) {
    if (parm.routing_units.empty()) return;
    for (const Command& command : parm.commands) {
        if (command.is_one_of({Command::routing_unit, Command::landscape_routing})) {
            parm.hydrographs(command.ihout).varoute = {};
        }
    }
}

void routeunit(Parm& parm, const Command& command) {
    using enum Load;
    const RoutingUnit& unit = parm.routing_units(command.inum1);
    const auto hrus = parm.hrus_of(parm.subbasins(unit.subbasin));
    if (hrus.empty()) return;

    Loads& out = parm.hydrographs(command.ihout).varoute;
    for (const Hru& hru : hrus) {
        const float area = area_in(unit, hru);
        out[water] += area * hru.qdr * m3_per_mm_ha;
        // `sedyld` is for the whole HRU, unlike the values per ha around it: 10 t from 50 ha gives
        // 4 t for 20 ha.
        out[sediment] += hru.hru_ha > 0 ? hru.sedyld * area / hru.hru_ha : 0;
        out[organic_n] += area * hru.sedorgn;
        out[organic_p] += area * hru.sedorgp;
        out[nitrate] += area * (hru.latno3 + hru.no3gw + hru.surqno3);
        out[soluble_p] += area * (hru.surqsolp + hru.minpgw);
        out[surface_flow] += area * m3_per_mm_ha * hru.surfq;
        out[lateral_flow] += area * m3_per_mm_ha * hru.latq;
        out[groundwater_flow] += area * m3_per_mm_ha * hru.gw_q;
    }
    out[temperature] = water_temperature(hrus.back().tmpav);
    for (const Load load :
         {soluble_pesticide, sorbed_pesticide, chlorophyll, ammonium, nitrite, cbod, oxygen, metal1, metal2, metal3}) {
        out[load] = 0;
    }
}

void routels(Parm& parm, const Command& command) {
    const RoutingUnit& unit = parm.routing_units(command.inum1);
    const auto hrus = parm.hrus_of(parm.subbasins(unit.subbasin));
    // A copy keeps the depths fixed while `out` grows, even if both are the same location.
    const Loads upslope = parm.hydrographs(command.inum2).varoute;
    Loads& out = parm.hydrographs(command.ihout).varoute;

    float receiving_area = 0;
    for (const Hru& hru : hrus) receiving_area += receives(unit, hru) ? area_in(unit, hru) : 0;
    // With no receiver the flows pass on whole, and the depth below is not divided by 0.
    if (receiving_area <= 0) {
        for (const Load flow : {Load::surface_flow, Load::lateral_flow, Load::groundwater_flow})
            out[flow] += upslope[flow];
        return;
    }
    const auto arrives = [&](Load flow) { return upslope[flow] > negligible; };
    const auto depth = [&](Load flow) { return upslope[flow] / (m3_per_mm_ha * receiving_area); };

    for (Hru& hru : hrus) {
        if (!receives(unit, hru)) continue;
        const float area = area_in(unit, hru);
        if (arrives(Load::surface_flow)) run_over(parm, hru, area, depth(Load::surface_flow), command.rnum1, out);
        if (arrives(Load::lateral_flow)) {
            out[Load::lateral_flow] += soak_from_the_side(hru, depth(Load::lateral_flow)) * m3_per_mm_ha * area;
        }
        // The depth holds for the receiving part, so it is thinned out over the whole HRU: 5 mm on
        // 20 of 50 ha is 2 mm.
        if (arrives(Load::groundwater_flow) && hru.hru_ha > 0)
            hru.gwq_ru += depth(Load::groundwater_flow) * area / hru.hru_ha;
    }
}

}  // namespace morvandel
