#include "land/structures/detention_pond.h"

#include <algorithm>
#include <cmath>

#include "formulas/precision.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"
#include "land/structures/service.h"
#include "store/calendar.h"

// The pond is a dam across the valley, behind which the water fills half a cone that lies on the slope of the reach.

namespace morvandel {

namespace {

double depth_of(const DetentionPond& pond, double slope, double volume) {
    return wide(pond.dtp_parm) * std::pow(3 * volume * slope / rounded_pi, 0.33333);
}

double volume_at(const DetentionPond& pond, double slope, double depth) {
    return rounded_pi * std::pow(depth / wide(pond.dtp_parm), 3) / (3 * slope);
}

/// In m3/s, under `head` m.
double weir_flow(const OutletStage& stage, float width, double head) {
    return head > 0 ? std::max(0.0, 1.84 * wide(stage.dtp_cdis) * wide(width) * head * std::sqrt(head)) : 0;
}

/// In m3/s, through one opening whose top is `cover` m under water.
double orifice_flow(const OutletStage& stage, double cover) {
    const bool circular = stage.dtp_weirtype == OutletStage::circular;
    const double height = wide(circular ? stage.dtp_diaweir : stage.dtp_depweir);
    const double area = circular ? rounded_pi / 4 * height * height : height * wide(stage.dtp_wrwid);
    return 0.6 * wide(stage.dtp_cdis) * area * std::sqrt(19.6 * std::max(0.0, cover + height / 2));
}

/// What the outlets could pass in a step, m3, with `water` m3 standing `depth` m deep. The openings under water act as
/// orifices, the one at the surface as a weir, and above them all is the emergency spillway.
double outlet_capacity(const DetentionPond& pond, double slope, double water, double depth, double seconds) {
    double outflow = 0;
    double crest = 0;
    for (const OutletStage& stage : pond.dtp_stages) {
        crest += wide(stage.dtp_addon);
        const double above_crest = water - volume_at(pond, slope, crest);
        const auto through_openings = [&](double flow) {
            return std::max(0.0, std::min(flow * pond.dtp_numweir * seconds, above_crest));
        };

        const double top = wide(stage.dtp_depweir);
        if (depth <= top) {
            if (pond.dtp_stagdis) return outflow + std::max(0.0, discharge(pond.dtp_relation, depth) * seconds);
            return outflow + through_openings(weir_flow(stage, stage.dtp_wrwid, depth - wide(stage.dtp_addon)));
        }
        depth -= top;
        crest += top;
        outflow += through_openings(orifice_flow(stage, depth));
    }
    return outflow + weir_flow(pond.dtp_stages.last(), pond.dtp_totwrwid, depth) * seconds;
}

/// What a pond `depth` m deep gains in a step, m3, from a net `rain` on its surface less the `seepage` of its bed, in
/// mm.
double net_gain(double slope, double depth, double rain, double seepage) {
    constexpr double half_pi = 3.141593 / 2;
    const double length = depth / slope;
    const double x = slope < 1 ? std::sqrt(1 - slope * slope) : 0;
    const double curvature = x > 0 ? std::asin(x) / x : 1;
    const double surface = half_pi * depth * length;
    const double bed = half_pi * (depth * length * curvature + depth * depth);
    return (rain * surface - seepage * bed) / 1000;
}

}  // namespace

void det_pond(Subbasin& subbasin, const Reach& reach, Numbered<Loads>& steps, const Calendar& today, int idt) {
    if (!in_service(subbasin.dtp_start, today)) return;
    const double slope = wide(reach.ch_s);
    const double evaporation = wide(subbasin.sub_pet) * wide(subbasin.dtp_evrsv) / steps.size();
    const double seepage = wide(reach.ch_k) * idt / 60;

    Parcel held{wide(subbasin.dtp_ivol), wide(subbasin.dtp_ised)};
    for (int k = 1; k <= steps.size(); ++k) {
        Loads& step = steps(k);
        const double water = held.water + wide(step[Load::water]);
        const double depth = water > 1e-6 ? depth_of(subbasin, slope, water) : 0;
        if (depth <= 0.0001) continue;

        const double capacity = outlet_capacity(subbasin, slope, water, depth, 60.0 * idt);
        const double released = std::min(capacity, water);
        const double gain = net_gain(slope, depth, wide(subbasin.steps(k).sub_subp_dt) - evaporation, seepage);
        held.water = capacity > water ? 0 : std::max(0.0, water - released + gain);

        // Nothing settles for good: the sediment is only held back with the water.
        const double sediment = std::max(0.0, held.sediment + wide(step[Load::sediment]));
        const double carried = sediment * (released / water);
        held.sediment = sediment - carried;
        step[Load::water] = narrow(released);
        step[Load::sediment] = narrow(carried);
    }
    subbasin.dtp_ivol = narrow(held.water);
    subbasin.dtp_ised = narrow(held.sediment);
}

}  // namespace morvandel
