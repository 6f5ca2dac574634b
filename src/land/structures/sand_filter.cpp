#include "land/structures/sand_filter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "formulas/precision.h"
#include "land/structures/outlets.h"
#include "land/structures/parcel.h"
#include "records/writing/record_writer.h"
#include "store/calendar.h"

namespace morvandel {

namespace {

const Format step_line("(3i5,10f7.3)");

constexpr double trace = 0.001;  // m3

/// What stays the same through the day.
struct Bed {
    Bed(const SandFilter& given, int idt)
        : filter(given),
          hours(idt / 60.0),
          surface(wide(given.ft_sa)),
          media_area(surface * wide(given.ft_fsa)),
          most_ponded(surface * wide(given.ft_h) / 1000),
          pore_volume(media_area * wide(given.ft_dep) / 1000 * wide(given.ft_por)),
          conductance(wide(given.ft_k) * hours / 1000 * media_area),
          suction(10 * sand_suction(wide(given.ft_por))) {}

    const SandFilter& filter;
    double hours;        ///< in a step
    double surface;      ///< m2
    double media_area;   ///< m2
    double most_ponded;  ///< m3
    double pore_volume;  ///< m3
    double conductance;  ///< what the saturated media pass under gravity alone, m3 a step
    double suction;      ///< at the wetting front, mm
};

/// What the filter holds between two steps.
struct Contents {
    double ponded;        ///< m3
    double in_media;      ///< m3
    double last_outflow;  ///< from the media, m3
    double infiltrated;   ///< depth so far, mm
    double solids;        ///< t
};

/// The water of one step, m3.
struct Flows {
    double present = 0;       ///< on and in the bed before any drains
    double infiltration = 0;  ///< from the pond into the media
    double outflow = 0;       ///< from the media
    double bypass = 0;
    double rate = 0;  ///< at which unsaturated media could take water in, mm/h
};

/// The bed lets `outflow` go, as far as there is water, and keeps the rest in its pores and then on top.
void drain_full_bed(const Bed& bed, Contents& held, Flows& flows, double outflow) {
    flows.outflow = std::min(outflow, flows.present);
    held.in_media = std::min(bed.pore_volume, flows.present - flows.outflow);
    held.ponded = flows.present - flows.outflow - held.in_media;
}

/// Unsaturated media drain the slower the less they hold.
void drain_moist_bed(const Bed& bed, Contents& held, Flows& flows, double limit) {
    flows.outflow = std::min({bed.conductance * held.in_media / bed.pore_volume, held.in_media, limit});
    held.in_media -= flows.outflow;
}

/// The depth infiltrated, mm, after one more step under `head` mm, by the Green-Ampt equation.
double advance_front(const Bed& bed, double so_far, double head) {
    constexpr int most_rounds = 10000;
    const double conductivity = wide(bed.filter.ft_k);
    double depth = conductivity;
    for (int round = 0; round < most_rounds; ++round) {
        const double guess = depth;
        depth = so_far + bed.hours * conductivity + head * std::log((guess + head) / (so_far + head));
        if (std::abs(depth - guess) < 1e-4) break;
    }
    return depth;
}

void wet_the_media(const Bed& bed, Contents& held, Flows& flows, double depth, const Contents& before) {
    const double head = depth + bed.suction;
    held.infiltrated = advance_front(bed, held.infiltrated, head);
    flows.rate = (head / held.infiltrated + 1) * wide(bed.filter.ft_k);
    flows.infiltration = std::min(held.ponded, flows.rate * bed.hours / 1000 * bed.media_area);
    held.ponded -= flows.infiltration;
    held.in_media += flows.infiltration;

    if (held.in_media > bed.pore_volume) {
        drain_full_bed(bed, held, flows, bed.conductance);
    } else if (held.ponded < before.ponded || before.last_outflow >= trace) {
        drain_moist_bed(bed, held, flows, before.last_outflow);
    }
}

/// Ponds `water` on the bed, and lets what is too much go by.
void pond(const Bed& bed, Contents& held, Flows& flows, double water) {
    held.ponded = std::min(water, bed.most_ponded);
    flows.bypass = water - held.ponded;
}

/// Where the underdrain cannot carry the outflow, the water backs up into the media and the pond.
void limit_by_underdrain(const Bed& bed, Contents& held, Flows& flows, double inflow, const Contents& before) {
    const double diameter = wide(bed.filter.ft_pd);
    const double level = held.ponded / bed.surface + held.in_media / bed.media_area / wide(bed.filter.ft_por);
    const double head = level * 1000 - diameter / 2;
    if (head <= diameter / 2) return;
    const double capacity = pipeflow(diameter, head) * bed.hours * 3600;
    if (flows.outflow <= capacity) return;

    flows.outflow = capacity;
    held.in_media = std::clamp(before.in_media + flows.infiltration - capacity, 0.0, bed.pore_volume);
    flows.infiltration = std::max(0.0, held.in_media - before.in_media + capacity);
    pond(bed, held, flows, std::max(0.0, before.ponded + inflow - flows.infiltration));
}

Flows pass_water(const Bed& bed, Contents& held, double inflow) {
    const Contents before = held;
    Flows flows;
    pond(bed, held, flows, before.ponded + inflow);
    flows.present = held.ponded + held.in_media;

    if (inflow < trace && before.ponded < trace) {
        if (held.in_media < trace) {
            held.in_media = 0;
            return flows;
        }
        drain_moist_bed(bed, held, flows, held.in_media);
    } else {
        const double ponded = held.ponded;
        const double depth = ponded / bed.surface * 1000;
        if (held.in_media >= 0.99 * bed.pore_volume) {
            drain_full_bed(bed, held, flows, bed.conductance * (1 + depth / wide(bed.filter.ft_dep)));  // Darcy's law
            flows.infiltration = ponded - held.ponded;
        } else {
            wet_the_media(bed, held, flows, depth, before);
        }
        if (bed.filter.sf_ptp) limit_by_underdrain(bed, held, flows, inflow, before);
    }
    held.last_outflow = flows.outflow;
    return flows;
}

/// The share of the particles that head for a grain which meet it, at an approach `velocity` in cm/s.
double collector_efficiency(const SandFilter& filter, double velocity, double temperature) {
    constexpr double highest = 0.99;
    constexpr double boltzmann = 1.38e-16;  // erg/K
    constexpr double gravity = 981;         // cm/s2
    if (velocity <= 0.001) return highest;

    const auto capped = [](double efficiency) { return efficiency > 0.999 ? highest : efficiency; };
    const double particle = wide(filter.ft_dp) / 10;  // cm
    const double grain = wide(filter.ft_dc) / 10;
    const double drag = viscosity(temperature) * velocity;
    const double interception = 1.5 * (particle / grain) * (particle / grain);
    const double settling = std::max(0.001, particle * particle * (wide(filter.tss_den) - 1) * gravity / (18 * drag));
    const double kelvin = std::max(0.0, temperature + 273);
    const double diffusion = 0.905 * std::pow(kelvin * boltzmann / (drag * particle * grain), 0.6667);
    return capped(capped(interception) + capped(settling) + capped(diffusion));
}

/// The share of the solids in `outflow` m3 that gets through the media.
double penetration(const Bed& bed, double outflow, double temperature) {
    const SandFilter& filter = bed.filter;
    const double velocity = outflow / bed.media_area * 100 / bed.hours / 3600;
    const double grains_deep = wide(filter.ft_dep) / wide(filter.ft_dc);
    const double caught = wide(filter.ft_alp) * collector_efficiency(filter, velocity, temperature);
    return std::exp(-1.5 * (1 - wide(filter.ft_por)) * caught * grains_deep);
}

/// Returns the solids that leave, t. The bypass is as turbid as the inflow.
double pass_solids(const Bed& bed, Contents& held, const Flows& flows, const Parcel& inflow, double temperature) {
    double bypassed = 0;
    if (flows.bypass > 0) {
        const double load = inflow.water > 0 ? inflow.sediment / inflow.water : held.solids / held.ponded;
        bypassed = std::min(load * flows.bypass, held.solids + inflow.sediment);
    }
    held.solids = held.solids + inflow.sediment - bypassed;
    if (flows.outflow < trace) return flows.bypass > trace ? bypassed : 0;

    const double entering = flows.present > trace ? flows.outflow * held.solids / flows.present : 0;
    held.solids = std::max(0.0, held.solids - entering);
    return bypassed + entering * penetration(bed, flows.outflow, temperature);
}

void keep(SandFilter& filter, const Contents& held) {
    filter.ft_qpnd = narrow(held.ponded);
    filter.ft_qsw = narrow(held.in_media);
    filter.ft_qout = narrow(held.last_outflow);
    filter.ft_sedpnd = narrow(held.solids);
    filter.ft_fc = static_cast<int>(std::min<double>(std::numeric_limits<int>::max(), std::round(held.infiltrated)));
}

}  // namespace

double sand_suction(double porosity) {
    constexpr double sand = 100;  // per cent
    const double n = porosity;
    return std::exp(6.5309 - 7.32561 * n + 3.809479 * n * n - 0.049837 * sand * n + 0.001608 * sand * sand * n * n -
                    0.000799 * sand * sand * n);
}

void sand_filter(SandFilter& filter, Numbered<UrbanRunoff>& runoff, const Subbasin& subbasin, const Calendar& today,
                 int idt) {
    const Bed bed(filter, idt);
    if (bed.media_area <= 0) return;
    Contents held{.ponded = wide(filter.ft_qpnd),
                  .in_media = wide(filter.ft_qsw),
                  .last_outflow = wide(filter.ft_qout),
                  .infiltrated = static_cast<double>(filter.ft_fc),
                  .solids = wide(filter.ft_sedpnd)};

    RecordWriter console;
    for (int k = 1; k <= runoff.size(); ++k) {
        const SubbasinStep& step = subbasin.steps(k);
        const Parcel inflow = inflow_of(bed.surface, runoff(k), subbasin, k);
        const Flows flows = pass_water(bed, held, inflow.water);
        const double solids = pass_solids(bed, held, flows, inflow, wide(step.sub_hhwtmp));
        runoff(k) = spread_over(area_in_m2(subbasin) - bed.surface, {flows.outflow + flows.bypass, solids});
        console.write(step_line,
                      {today.iyr, today.iida, k, step.sub_subp_dt, narrow(inflow.water), narrow(flows.outflow),
                       narrow(flows.bypass), narrow(flows.present), narrow(held.ponded + held.in_media),
                       narrow(held.ponded), narrow(held.in_media), narrow(flows.rate)});
    }
    std::cout << console.content();
    keep(filter, held);
}

}  // namespace morvandel
