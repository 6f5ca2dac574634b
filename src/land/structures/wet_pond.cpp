#include "land/structures/wet_pond.h"

#include <algorithm>
#include <cmath>

#include "formulas/precision.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"
#include "land/structures/service.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

/// A pond in the course of a day.
struct Pool {
    const WetPond& pond;
    PondShape shape;
    double capacity;  ///< when it is full to the brim, m3
    double top_area;  ///< likewise, m2
    double seconds;   ///< in a step
    Parcel held;
};

double surface_at(const PondShape& shape, double depth) {
    const double banks = 2 * shape.slope * depth;
    return (shape.aspect * shape.width + banks) * (shape.width + banks);
}

double seepage_area(const PondShape& shape, double depth) {
    const auto [w, z, r] = shape;
    return r * w * w + 2 * depth * w * (r + 1) * std::sqrt(1 + z * z) + z * 5.64 * depth * depth * (1 + z * z);
}

Pool pool_of(const WetPond& pond, int idt) {
    const PondShape shape = shape_of(pond);
    const double depth = std::max(0.0, wide(pond.wtp_pdepth) + wide(pond.wtp_extdepth));
    const double top = surface_at(shape, depth);
    const double capacity = depth / 6 * (surface_at(shape, 0) + 4 * surface_at(shape, depth / 2) + top);  // a prismoid
    const double water = std::max(0.0, wide(pond.wtp_qi));
    return {pond, shape, capacity, top, 60.0 * idt, {water, water * wide(pond.wtp_sedi) * tons_per_m3_mg_l}};
}

/// Takes `inflow` in; returns what a full pond lets go by, which is as turbid as the inflow.
Parcel admit(Pool& pool, const Parcel& inflow) {
    const double excess = std::max(0.0, pool.held.water + inflow.water - pool.capacity);
    const double share = inflow.water > 0 ? std::min(1.0, excess / inflow.water) : 0;
    pool.held.water = std::min(pool.held.water + inflow.water, pool.capacity);
    pool.held.sediment += (1 - share) * inflow.sediment;
    return {excess, share * inflow.sediment};
}

/// What the outlet passes in a step, m3. It opens 0.1 m above the permanent pool.
double release(const Pool& pool, double depth) {
    constexpr double cubic_feet_per_m3 = 35.31;
    const WetPond& pond = pool.pond;
    const double head = depth - wide(pond.wtp_pdepth);
    if (head <= 0.1) return 0;
    // The head and the length go into the pipe's formula in metres, as if they were feet.
    const double flow = pond.wtp_stagdis ? discharge(pond.wtp_relation, depth)
                                         : full_pipe_flow(pond, head, wide(pond.wtp_plen)) / cubic_feet_per_m3;
    return std::max(0.0, std::min(flow * pool.seconds, pool.held.water - wide(pond.wtp_pvol)));
}

/// What is left of a `concentration` in mg/L after a step in which `released` m3 leave. In water that moves this
/// depends on the ratio of Stokes' velocity to the overflow rate; in still water only on time.
double settle(const Pool& pool, double concentration, double released, double depth, double temperature) {
    const WetPond& pond = pool.pond;
    const double size = wide(pond.wtp_dp) * 0.1;  // cm
    if (released <= 0.1) {
        const double equilibrium = wide(pond.wtp_sede);
        const double unsettled = std::exp(-still_water_settling * size * pool.seconds / 3600);
        return equilibrium + unsettled * (concentration - equilibrium);
    }
    const double efficiency = wide(pond.wtp_hydeff);
    if (efficiency <= 0) return concentration;
    const double sinking = 61.040005 * size * size / viscosity(temperature);                     // cm/s
    const double overflow_rate = released / pool.seconds / surface_at(pool.shape, depth) * 100;  // cm/s
    return concentration * std::pow(1 + sinking / (efficiency * overflow_rate), -efficiency);
}

/// Returns what leaves by the outlet in a step with `evaporation` mm.
Parcel pass_step(Pool& pool, const SubbasinStep& weather, double evaporation) {
    const WetPond& pond = pool.pond;
    Parcel& held = pool.held;
    const double equilibrium = wide(pond.wtp_sede);
    const double depth = wpnd_depth(held.water, pool.shape);
    const double mixed = std::max(equilibrium, held.sediment / held.water / tons_per_m3_mg_l);

    const double released = release(pool, depth);
    const double net_rain = pool.top_area * (wide(weather.sub_subp_dt) - evaporation) / 1000;
    const double seepage = seepage_area(pool.shape, depth) * wide(pond.wtp_k) / 1000 * pool.seconds / 3600;
    held.water = std::max(0.0, held.water + net_rain - seepage - released);

    const double settled = settle(pool, mixed, released, depth, wide(weather.sub_hhwtmp));
    held.sediment = settled * held.water * tons_per_m3_mg_l;
    return {released, released * std::max(settled, equilibrium) * tons_per_m3_mg_l};
}

}  // namespace

PondShape shape_of(const WetPond& pond) {
    const double p = wide(pond.wtp_pdepth);
    const double z = wide(pond.wtp_sdslope);
    const double r = wide(pond.wtp_lenwdth);
    const double u = 3 * z * p * (r + 1);
    const double width = (std::sqrt(u * u + 12 * r * (3 * wide(pond.wtp_pvol) / p - 4 * z * z * p * p)) - u) / (6 * r);
    return {.width = width, .slope = z, .aspect = r};
}

double wpnd_depth(double volume, const PondShape& shape) {
    constexpr int most_rounds = 100;
    const auto [w, z, r] = shape;
    double h = 0.1;
    for (int round = 0; round < most_rounds; ++round) {
        const double residual = r * w * w * h + z * w * (r + 1) * h * h + 4.0 / 3 * z * z * h * h * h - volume;
        if (std::abs(residual) <= 0.1) break;
        h -= residual / surface_at(shape, h);  // Newton's method: the surface is the derivative of the volume
    }
    return h;
}

double full_pipe_flow(const WetPond& pond, double head, double length) {
    const double diameter = wide(pond.wtp_pdia) * feet_per_metre;
    const double roughness = wide(pond.wtp_pmann);
    const double friction = 29 * length * roughness * roughness / std::pow(diameter / 4, 1.33);
    return std::sqrt(64.4 * head / (1 + wide(pond.wtp_ploss) + friction)) * rounded_pi * diameter * diameter / 4;
}

void wet_pond(Subbasin& subbasin, Numbered<Loads>& steps, const Calendar& today, int idt) {
    if (!in_service(subbasin.wtp_start, today)) return;
    const double evaporation = wide(subbasin.sub_pet) * wide(subbasin.wtp_evrsv) / steps.size();

    Pool pool = pool_of(subbasin, idt);
    for (int k = 1; k <= steps.size(); ++k) {
        Loads& step = steps(k);
        const Parcel bypass = admit(pool, {wide(step[Load::water]), wide(step[Load::sediment])});
        if (pool.held.water <= 1e-6) continue;
        const Parcel released = pass_step(pool, subbasin.steps(k), evaporation);
        step[Load::water] = narrow(released.water + bypass.water);
        step[Load::sediment] = narrow(std::max(0.0, released.sediment + bypass.sediment));
    }

    const auto [water, sediment] = pool.held;
    const double concentration = water > 0.1 && sediment > 1e-6 ? sediment / water / tons_per_m3_mg_l : 0;
    subbasin.wtp_qi = narrow(water);
    subbasin.wtp_sedi = std::max(subbasin.wtp_sede, narrow(concentration));
}

}  // namespace morvandel
