/*
 * Delays what an HRU sends to the channel by passing loads through stores that let go of a share.
 * The helpers overwrite a load with the part that moves on and keep the rest for the next day or
 * step, so a second call on the same day would delay it twice. Surface runoff and its sediment
 * have separate stores for runs that route steps.
 */
#include "land/lag_stores.h"

#include <algorithm>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

constexpr float least_load = 1e-9f;

/// Lets the `share` of a store go; returns that amount.
float release(float& store, float share) {
    const float released = share * store;
    store -= released;
    return released;
}

/// Puts `load` into its lag `store`, which holds at least `floor`, and replaces it by the `share` that moves on.
void lag(float& load, float& store, float share, float floor) {
    // A store of 6 and a load of 4 with share 0.5 release 5 and keep 5; a sum below `floor` is
    // raised to it.
    store = std::max(floor, store + load);
    load = release(store, share);
}

/// The same for one load in each of the steps; returns the day's total.
float lag_steps(HruDay& day, float HruStep::*load, float& store, float share) {
    // The share applies in each step, so loads of 8 and 0 at 0.5 release 4 and then 2, and 2 stay
    // for the next day.
    float total = 0;
    for (HruStep& step : day.steps) {
        lag(step.*load, store, share, 0);
        total += step.*load;
    }
    return total;
}

/// The same where a negligible store, or a negligible release, counts as nothing.
void lag_without_traces(float& load, float& store, float share) {
    store = zero_below(store + load);
    load = zero_below(store * share);
    // A release too small to count stays in the store and is not lost.
    store -= load;
}

void lag_pesticide(float& load, float& store, float share) {
    store = zero_below(store + load, 1e-10f);
    load = release(store, share);
}

}  // namespace

void surfst_h2o(Hru& hru, HruDay& day, const Basin& basin) {
    if (basin.routes_steps()) {
        day.qday = lag_steps(day, &HruStep::hhqday, hru.hhsurf_bs.water, hru.brt);
    } else {
        // Works on a copy, so that hru.surfq keeps the runoff before the delay.
        day.qday = hru.surfq;
        lag(day.qday, hru.surf_bs.water, hru.brt, negligible);
    }
}

void surfstor(Hru& hru, HruDay& day, const Basin& basin) {
    SurfaceLag& held = hru.surf_bs;
    const float share = hru.brt;
    if (basin.routes_steps()) {
        hru.sedyld = lag_steps(day, &HruStep::hhsedy, hru.hhsurf_bs.sediment, share);
    } else {
        lag(hru.sedyld, held.sediment, share, least_load);
    }
    for (const auto size : soil_sediment_sizes) lag(hru.sedyld_classes.*size, held.classes.*size, share, negligible);

    lag(hru.sedorgn, held.organic_n, share, least_load);
    lag(hru.sedorgp, held.organic_p, share, least_load);
    lag(hru.surqno3, held.nitrate, share, least_load);
    lag(hru.surqsolp, held.soluble_p, share, least_load);
    lag(hru.sedminpa, held.active_p, share, least_load);
    lag(hru.sedminps, held.stable_p, share, least_load);

    for (HruPesticide& pesticide : hru.pesticides) {
        lag_pesticide(pesticide.pst_surq, pesticide.pst_lag.dissolved, share);
        lag_pesticide(pesticide.pst_sed, pesticide.pst_lag.sorbed, share);
    }
    for (BacteriaLoads* bacteria : {&day.bactp, &day.bactlp}) {
        bacteria->in_runoff = std::max(0.0f, bacteria->in_runoff);
        bacteria->on_sediment = std::max(0.0f, bacteria->on_sediment);
    }
}

void substor(Hru& hru, HruDay& day) {
    // Both ttime members serve as the share let go per day; for tiles, 0 means no delay.
    const float tile_share = hru.tile_ttime == 0 ? 1 : hru.tile_ttime;
    lag_without_traces(hru.latq, hru.bss.lateral_water, hru.lat_ttime);
    lag_without_traces(hru.latno3, hru.bss.lateral_nitrate, hru.lat_ttime);
    lag_without_traces(day.qtile, hru.bss.tile_water, tile_share);
    lag_without_traces(hru.tileno3, hru.bss.tile_nitrate, tile_share);

    for (int k = 1; k <= hru.pesticides.size(); ++k) {
        float& store = hru.pesticides(k).pst_lag.lateral;
        float& load = day.pesticides(k).lat_pst;
        // Only the old remainder is tested for traces, so a tiny load of today still enters.
        store = zero_below(store) + load;
        load = release(store, hru.lat_ttime);
    }
}

}  // namespace morvandel
