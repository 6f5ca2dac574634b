/*
 * Links HRUs to the reaches and reservoirs that they may draw on, and moves the water each day.
 * `list_irrigators` makes wide lists once; each day `request_to` decides which listed HRUs really
 * ask this source, `serve` waters them and returns the volume to withdraw, and its caller takes
 * that from the source. HRUs are served in list order from what earlier ones left, so the order
 * matters when water is short.
 */
#include "routing/irrigation.h"

#include <algorithm>
#include <optional>

#include "crop/applications/irrigation.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "routing/channel/side_flows.h"

namespace morvandel {

namespace {

/// The irrigation that an HRU asks for today.
struct Request {
    IrrigationSource source{};
    int source_number = 0;
    float depth = 0;         ///< mm
    float runoff_share = 0;  ///< of that depth
    float efficiency = 0;    ///< water that enters the soil over water withdrawn
};

/// Automatic irrigation, when it is due, takes the place of a scheduled one.
std::optional<Request> request_to(IrrigationSource source, int number, const Hru& hru) {
    Request request;
    if (needs_irrigation(hru)) {
        request = {hru.irr_sca, hru.irr_noa, hru.irr_mx, hru.irr_asq, hru.irr_eff};
    } else if (hru.irr_flag) {
        request = {hru.irr_sc, hru.irr_no, at_least_negligible_or(hru.irramt, hru.sol_sumfc), hru.irrsq, hru.irrefm};
    }
    // An HRU stays on a list even on days when it draws elsewhere or not at all. One without area
    // is turned away because volumes are divided by `hru_ha` to get depths.
    if (request.source != source || request.source_number != number || hru.hru_ha <= 0) return std::nullopt;
    if (request.efficiency <= 0 || request.efficiency > 1) request.efficiency = 1;
    return request;
}

/// Applies no more than `available` mm. Returns the volume to withdraw, m3; what runs off is not counted.
float serve(const Request& request, float available, Hru& hru, const Calendar& calendar) {
    const float depth = std::min(request.depth, available);
    if (depth <= 0) return 0;
    hru.irrsc = request.source;
    hru.irrno = request.source_number;
    // 20 mm counted on 5 ha at an efficiency of 0.8 means 1250 m3 withdrawn.
    return m3_per_mm_ha * hru.hru_ha * irrigate(hru, depth, request.runoff_share, calendar) / request.efficiency;
}

void divert(const Request& request, Hru& hru, ReachWater& reach, ReachDay& day, const Calendar& calendar) {
    // `flowmin` in m3/s reserves a day's flow: 0.05 keeps back 4320 m3. An outflow no larger than
    // that stops the diversion, even if the channel holds water.
    const float reserved = seconds_per_day * hru.flowmin;
    if (day.rtwtr <= reserved) return;
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    const float allowed = (day.rtwtr + reach.rchstor - reserved) * hru.flowfr;
    // A negative `divmax` is a volume and is turned into mm over this HRU; any other is taken as
    // mm already.
    const float largest = hru.divmax < 0 ? -hru.divmax * m3_per_volume_unit / m3_per_mm : hru.divmax;
    const float wanted = serve(request, std::min(largest, allowed / m3_per_mm), hru, calendar);
    if (wanted == 0) return;

    // The allowance limits only a withdrawal that the storage can meet.
    const bool storage_suffices = std::min(wanted, allowed) <= reach.rchstor;
    // The efficiency can lift `wanted` above `allowed`: with 1000 m3 allowed and 1250 wanted, a
    // storage of 1200 gives 1000, while one of 600 gives 600 and the outflow up to 650.
    const float from_storage = draw(reach.rchstor, storage_suffices ? std::min(wanted, allowed) : wanted);
    const float from_outflow = storage_suffices ? 0 : draw(day.rtwtr, wanted - from_storage);
    day.irrigation += from_storage + from_outflow;
}

template <class Source>
void enrol(const Hru& hru, Numbered<Source>& sources, int number) {
    if (!sources.has(number)) return;
    std::vector<int>& irrigators = sources(number).irrigators;
    // An HRU's operations are walked one after another, so a repeat can only be the last entry.
    // Listed twice, the HRU could be watered twice a day.
    if (irrigators.empty() || irrigators.back() != hru.number) irrigators.push_back(hru.number);
}

}  // namespace

void list_irrigators(Parm& parm) {
    for (const Hru& hru : parm.hrus) {
        for (const Operation& operation : hru.operations) {
            if (operation.mgtop != Operation::irrigate && operation.mgtop != Operation::auto_irrigate) continue;
            // Automatic irrigation that names no kind of source goes on with the last one used, whichever that is.
            const bool any_kind = operation.mgtop == Operation::auto_irrigate && operation.mgt2iop <= 0;
            const auto source = static_cast<IrrigationSource>(operation.mgt2iop);
            const int number = positive_or(operation.mgt10iop, hru.hru_sub);
            if (any_kind || source == IrrigationSource::reach) enrol(hru, parm.reaches, number);
            if (any_kind || source == IrrigationSource::reservoir) enrol(hru, parm.reservoirs, number);
        }
    }
}

void irr_rch(Parm& parm, int reach_number, ReachDay& day) {
    Reach& reach = parm.reaches(reach_number);
    const float outflow_before = day.rtwtr;
    for (const int irrigator : reach.irrigators) {
        Hru& hru = parm.hrus(irrigator);
        if (const auto request = request_to(IrrigationSource::reach, reach_number, hru)) {
            divert(*request, hru, reach, day, parm.calendar);
        }
    }
    if (day.rtwtr == outflow_before) return;
    // The steps shrink in the same ratio as the day: from 1000 to 900 m3, each keeps 0.9 of its
    // water.
    for (ReachStep& step : day.steps) step.hrtwtr *= day.rtwtr / outflow_before;
    withdraw_sediment(day, outflow_before);
}

void irr_res(Parm& parm, int reservoir_number) {
    Reservoir& reservoir = parm.reservoirs(reservoir_number);
    for (const int irrigator : reservoir.irrigators) {
        Hru& hru = parm.hrus(irrigator);
        if (const auto request = request_to(IrrigationSource::reservoir, reservoir_number, hru)) {
            // Found anew for each HRU, since the volume falls. The efficiency can make the
            // withdrawal exceed it, and `draw` then takes what is there.
            const float available = reservoir.res_vol / (m3_per_mm_ha * hru.hru_ha);
            draw(reservoir.res_vol, serve(*request, available, hru, parm.calendar));
        }
    }
}

}  // namespace morvandel
