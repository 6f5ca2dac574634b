/*
 * Routes a day's sediment through a reach in six grain sizes. The four public functions differ in
 * how they find the flow's transport capacity and hand it to `route_classes`, which does the rest.
 * There, spare capacity takes up old deposits and then erodes banks and bed, part of the arriving
 * load settles, and the remainder is split between the outflow and the water that stays. The
 * suspended and deposited sediment is kept in the reach from one call to the next, so the calls
 * must follow the order of the days.
 */
#include "routing/sediment/by_class.h"

#include <cmath>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/hydraulics.h"
#include "routing/channel/cross_section.h"
#include "routing/sediment/erosion.h"
#include "routing/sediment/transport_capacity.h"

namespace morvandel {

namespace {

/// Tons of sediment. The classes fall short of the total when some of it came from a source that does not sort it.
struct Sediment {
    float total = 0;
    SedimentClasses classes;

    Sediment operator+(const Sediment& other) const { return {total + other.total, classes + other.classes}; }
    Sediment operator-(const Sediment& other) const { return {total - other.total, classes - other.classes}; }
    Sediment operator*(float share) const { return {total * share, classes * share}; }
};

// Clears the classes along with the total, and also turns a slightly negative total left by
// rounding into zero.
Sediment unless_negligible(const Sediment& sediment) {
    return sediment.total < negligible ? Sediment{} : sediment;
}

/// m/s
constexpr SedimentClasses fall_velocities{.san = 0.0045666667f,
                                          .sil = 1.1416666e-5f,
                                          .cla = 4.5666673e-7f,
                                          .sag = 0.00010275f,
                                          .lag = 0.028541667f,
                                          .gra = 0.45666668f};

StreamFlow flow_of(const Reach& reach, const ReachDay& day, float peak_factor) {
    // The radius is the flow area over the wetted perimeter, which is the bottom plus both banks
    // measured along their slope.
    return {.velocity = carrying_velocity(peak_factor * day.sdti, day.rcharea, day.rcharea < 0.01f),
            .depth = day.rchdep,
            .radius = day.rcharea / (reach.phi.bottom_width + 2 * day.rchdep * bank_slant(reach)),
            .slope = reach.ch_s,
            .grain_size = reach.ch_bed.d50 / micrometres_per_mm};
}

/// Takes up to `demand` from the deposits in the channel, the finest first.
Sediment resuspend(ReachSediment& reach, float demand) {
    if (demand >= reach.depch) return {std::exchange(reach.depch, 0.0f), std::exchange(reach.depch_classes, {})};
    // The total may fall by more than the classes do, since part of the deposit can be unsorted.
    Sediment taken{draw(reach.depch, demand), {}};
    using Size = SedimentClasses;
    for (const auto size : {&Size::cla, &Size::sil, &Size::sag, &Size::san, &Size::lag, &Size::gra}) {
        taken.classes.*size = draw(reach.depch_classes.*size, demand);
        // Each coarser size is asked only for what the finer ones left open: a demand of 5 t on 2
        // t of clay, 1 t of silt and 4 t of small aggregates takes 2, 1 and 2 t.
        demand -= taken.classes.*size;
    }
    return taken;
}

/// Tons that a day of `shear` N/m2 can wear off a strip of the given width, m, along the reach.
float erodible(const ChannelMaterial& material, float shear, float width, const Reach& reach) {
    // Shear below the critical `tc` wears off nothing. A shear of 12 with `tc` 2 and `kd` 0.1
    // gives 1e-6 m/s, or 0.0864 m in a day. On a strip 1 m wide and 1 km long, at 1.5 t/m3, that
    // is about 130 t.
    const float retreat = std::max(0.0f, (shear - material.tc) * material.kd * 1e-6f);  // m/s
    return retreat * seconds_per_day * width * m_per_km * reach.ch_l2 * material.bd;
}

/// Banks and bed meet the `demand` in proportion to what the shear on each can wear off.
Sediment erode(Reach& reach, float demand, float depth) {
    constexpr float unit_weight = 9800;  // of water, N/m3
    const float bottom = reach.phi.bottom_width;
    const float top = top_width(reach, depth);
    const float slant = bank_slant(reach);
    const float mean_shear = unit_weight * depth * reach.ch_s;
    // The share of the shear force that the banks carry, which falls as the channel gets wider for
    // its depth. A bottom of 10 m, a depth of 1 m and a slant of 2 give about 0.25. The depth must
    // be above zero, which `route_classes` checks.
    const float on_banks = std::pow(10.0f, 2.247f - 1.4026f * std::log10(bottom / (2 * depth * slant) + 1.5f)) / 100;
    const float bank_shear = mean_shear * on_banks * (top + bottom) / (4 * depth * slant);
    const float bed_shear = mean_shear * (1 - on_banks) * (top / (2 * bottom) + 0.5f);

    // Water above the channel's own depth wets no more bank, so the strip stops growing there.
    const float bank_potential = erodible(reach.ch_bnk, bank_shear, std::min(depth, reach.ch_d) * slant, reach);
    const float bed_potential = erodible(reach.ch_bed, bed_shear, bottom, reach);
    const float potential = bank_potential + bed_potential;
    // The fallback of 1 avoids dividing by zero, and the cap below still limits the banks to their
    // tiny potential.
    const float bank_share = potential > negligible ? bank_potential / potential : 1;
    // With potentials of 30 t and 10 t, a demand of 20 t takes 15 t and 5 t. A demand of 80 t
    // takes only 30 t and 10 t, so the flow can stay below its capacity.
    const float from_banks = std::min(bank_share * demand, bank_potential);
    const float from_bed = std::min((1 - bank_share) * demand, bed_potential);

    reach.rchdy[ReachSum::bank_erosion] = from_banks;
    reach.rchdy[ReachSum::bed_erosion] = from_bed;
    release_nutrients(reach, from_banks);
    return {from_banks + from_bed, reach.ch_bnk.fractions * from_banks + reach.ch_bed.fractions * from_bed};
}

/// What a flow with `spare` tons of capacity takes up.
Sediment pick_up(Reach& reach, float spare, float depth) {
    Sediment gained;
    // `spare` is negative when the flow already carries more than it can hold, and then nothing is
    // taken up.
    if (spare > negligible) {
        gained = resuspend(reach, spare);
        // This holds only once the deposits are used up, so loose material shields the banks and
        // bed until then.
        if (spare > gained.total) gained = gained + erode(reach, spare - gained.total, depth);
    }
    // Total and classes are cleared together, so that no remnant of a class outlives the total.
    if (reach.depch < negligible) {
        reach.depch = 0;
        reach.depch_classes = {};
    }
    return gained;
}

/// The part of a load that reaches the bottom on its way through the reach.
Sediment settling(const SedimentClasses& load, const StreamFlow& flow, float length) {
    const float discharge_per_width = flow.velocity * flow.depth;
    SedimentClasses settled = load;
    for (const auto size : sediment_sizes) {
        const float fall = 1055 * length * (fall_velocities.*size);
        // Beyond a ratio of 20 practically nothing stays up, and testing by multiplication also
        // covers a flow of zero. In 10 km at 1 m/s and 1 m depth, sand reaches 48 and settles
        // whole, while silt reaches 0.12 and loses about 11%.
        const bool all_settles = fall > 20 * discharge_per_width;
        if (!all_settles && load.*size != 0) settled.*size *= 1 - std::exp(-fall / discharge_per_width);
    }
    // The total is that of the classes, so unsorted sediment does not settle.
    return {settled.total(), settled};
}

/// The share of the cross-section that lies over the flood plain.
float floodplain_share(const Reach& reach, const ReachDay& day) {
    if (day.rchdep <= reach.ch_d) return 0;
    // Takes away the full channel and the water standing above it. An area of 60 m2, less 20 m2 of
    // channel and 1 m of water over a width of 10 m, leaves 30 m2, a share of 0.5.
    const float beside_channel = day.rcharea - reach.phi.bankfull_area - (day.rchdep - reach.ch_d) * reach.ch_w;
    return std::max(0.0f, beside_channel / day.rcharea);
}

/// Only silt and clay get on to the flood plain, and there they stay.
void deposit(Reach& reach, const Sediment& settled, float floodplain) {
    const SedimentClasses overbank{.sil = floodplain * settled.classes.sil, .cla = floodplain * settled.classes.cla};
    reach.depfp += overbank.total();
    reach.depch += settled.total - overbank.total();
    reach.depch_classes += settled.classes - overbank;

    // The deposition reported is the net change since the last call, so sediment that `pick_up`
    // took today counts against it, and a net loss shows as zero. The marks move up only after
    // both sums are stored.
    reach.rchdy[ReachSum::channel_deposition] = std::max(0.0f, reach.depch - reach.depprch);
    reach.rchdy[ReachSum::floodplain_deposition] = std::max(0.0f, reach.depfp - reach.depprfp);
    reach.depprch = reach.depch;
    reach.depprfp = reach.depfp;
}

void keep_suspended(ReachSediment& reach, const Sediment& sediment) {
    reach.sedst = sediment.total;
    reach.sedst_classes = sediment.classes;
}

/// `capacity` gives the t/m3 that a `StreamFlow` can carry, whose rate is `peak_factor` times the day's mean.
template <class Capacity>
void route_classes(Reach& reach, ReachDay& day, const Basin& basin, float peak_factor, const Capacity& capacity) {
    // The depth and the outflowing water are both divisors further on.
    if (day.rtwtr <= 0 || day.rchdep <= 0) return;
    const Sediment arrived{day.inflow[Load::sediment] + reach.sedst,
                           sediment_classes_of(day.inflow) + reach.sedst_classes};
    const float volume = day.rtwtr + reach.rchstor;
    // With so little water nothing settles or leaves, and the whole load waits in suspension for
    // the next call.
    if (volume <= least_carrying_volume) {
        keep_suspended(reach, arrived);
        return;
    }
    const StreamFlow flow = flow_of(reach, day, peak_factor);
    // Capacity minus load, in tons: 10,000 m3 at 0.002 t/m3 can carry 20 t, so 12 t arriving leave
    // room for 8 t. This comes before `deposit`, so what settles today cannot be taken up again
    // the same day.
    const Sediment gained = pick_up(reach, volume * (capacity(flow) - arrived.total / volume), flow.depth);
    // Only the sediment that arrived can settle. What was just taken up stays in motion.
    const Sediment settled = settling(arrived.classes, flow, reach.ch_l2);
    deposit(reach, settled, floodplain_share(reach, day));

    const Sediment load = unless_negligible(arrived + gained - settled);
    // Sediment leaves in proportion to the water: 8000 of 10,000 m3 take 80% of the load with
    // them.
    const Sediment leaving = unless_negligible(load * std::min(1.0f, day.rtwtr / volume));
    keep_suspended(reach, unless_negligible(load - leaving));
    day.sedrch = leaving.total;
    day.sedrch_classes = leaving.classes;
    reach.rchdy[ReachSum::suspended_solids] = (leaving.classes.sil + leaving.classes.cla) / day.rtwtr * mg_l_per_t_m3;
    if (basin.channels_cut_down()) cut_down(reach, volume, day.rchdep);
}

}  // namespace

void rtsed_bagnold(Reach& reach, ReachDay& day, const Basin& basin) {
    // `prf` raises the flow from the day's mean to its peak, whereas the other three methods use
    // the mean itself.
    route_classes(reach, day, basin, basin.prf,
                  [&](const StreamFlow& flow) { return bagnold_capacity(flow.velocity, basin); });
}

void rtsed_kodatie(Reach& reach, ReachDay& day, const Basin& basin) {
    route_classes(reach, day, basin, 1, [&](const StreamFlow& flow) {
        // The mean of the top and bottom widths stands for the whole cross-section, which need not
        // be rectangular.
        const float mean_width = (top_width(reach, flow.depth) + reach.phi.bottom_width) / 2;
        return kodatie_capacity(flow, mean_width, day.rtwtr + reach.rchstor);
    });
}

void rtsed_molinas_wu(Reach& reach, ReachDay& day, const Basin& basin) {
    route_classes(reach, day, basin, 1, molinas_wu_capacity);
}

void rtsed_yangsand(Reach& reach, ReachDay& day, const Basin& basin) {
    route_classes(reach, day, basin, 1, yang_capacity);
}

}  // namespace morvandel
