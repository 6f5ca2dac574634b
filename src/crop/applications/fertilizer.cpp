#include "crop/applications/fertilizer.h"

#include <algorithm>

#include "crop/applications/leaf_share.h"
#include "crop/management/log.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// The share of a scheduled application that stays in the thin top layer; the rest is worked into the next.
constexpr float scheduled_surface_share = 0;

/// The pools that the organic nitrogen and phosphorus of a dressing join.
enum class OrganicPools { fresh, fresh_and_humus, manure };

/// The carbon model has pools of its own for manure.
OrganicPools manure_pools_or(OrganicPools without_carbon_model, const Basin& basin) {
    return basin.carbon_model() ? OrganicPools::manure : without_carbon_model;
}

Dressing dressing_of(const Fertilizer& fertilizer, float mass) {
    const float mineral_n = mass * fertilizer.fminn;
    return {.mass = mass,
            .nitrate = mineral_n * (1 - fertilizer.fnh3n),
            .ammonium = mineral_n * fertilizer.fnh3n,
            .organic_n = mass * fertilizer.forgn,
            .mineral_p = mass * fertilizer.fminp,
            .organic_p = mass * fertilizer.forgp};
}

void add_to_layer(SoilLayer& layer, const Dressing& dressing, float share, OrganicPools pools) {
    constexpr float carbon_to_nitrogen = 10;
    layer.sol_no3 += share * dressing.nitrate;
    layer.sol_nh3 += share * dressing.ammonium;
    layer.sol_solp += share * dressing.mineral_p;

    const float organic_n = share * dressing.organic_n;
    const float organic_p = share * dressing.organic_p;
    if (pools == OrganicPools::manure) {
        layer.sol_mc += carbon_to_nitrogen * organic_n;
        layer.sol_mn += organic_n;
        layer.sol_mp += organic_p;
        return;
    }
    const float fresh = pools == OrganicPools::fresh ? 1 : 0.5f;
    layer.sol_fon += fresh * organic_n;
    layer.sol_fop += fresh * organic_p;
    layer.sol_aorgn += (1 - fresh) * organic_n;
    layer.sol_orgp += (1 - fresh) * organic_p;
}

void add_to_totals(const Field& field, const Dressing& dressing) {
    if (!field.around.calendar.reporting) return;
    NutrientTotals& totals = field.around.watershed;
    const float weight = field.hru.hru_dafr;
    totals.wshd_ftotn += dressing.nitrogen() * weight;
    totals.wshd_fno3 += dressing.nitrate * weight;
    totals.wshd_fnh3 += dressing.ammonium * weight;
    totals.wshd_forgn += dressing.organic_n * weight;
    totals.wshd_ftotp += dressing.phosphorus() * weight;
    totals.wshd_fminp += dressing.mineral_p * weight;
    totals.wshd_forgp += dressing.organic_p * weight;
}

/// Shares a dressing between the top two layers.
void work_in(const Field& field, const Dressing& dressing, float surface_share) {
    const OrganicPools pools = manure_pools_or(OrganicPools::fresh_and_humus, field.around.basin);
    add_to_layer(field.hru.layers(1), dressing, surface_share, pools);
    add_to_layer(field.hru.second_layer(), dressing, 1 - surface_share, pools);
    add_to_totals(field, dressing);
}

/// Spread bacteria land on the leaves and on the soil. There the fertiliser's partition also scales those that the
/// soil already holds.
void spread_bacteria(const Field& field, const Fertilizer& fertilizer, float mass) {
    const float on_leaves = canopy_share(field.hru.laiday);
    const float active_grams_per_m2 = field.around.basin.bact_swf * mass / 10;
    const auto spread = [&](BacteriaPools& pools, float per_gram) {
        const float count = active_grams_per_m2 * per_gram;
        const float on_soil = (1 - on_leaves) * count;
        pools.on_foliage += on_leaves * count;
        pools.in_solution = (pools.in_solution + on_soil) * fertilizer.bactkddb;
        pools.sorbed = (pools.sorbed + on_soil) * (1 - fertilizer.bactkddb);
    };
    spread(field.hru.bactp, fertilizer.bactpdb);
    spread(field.hru.bactlp, fertilizer.bactlpdb);
}

/// Those of an automatic application go straight into the soil.
void inject_bacteria(BacteriaPools& pools, float count, float share_in_solution) {
    pools.in_solution += share_in_solution * count;
    pools.sorbed += (1 - share_in_solution) * count;
}

/// Leaves `mass` kg/ha of a fertiliser on the surface, and returns what that adds.
Dressing top_dress(const Field& field, int number, float mass, OrganicPools pools) {
    const Database<Fertilizer>& fertilizers = field.around.databases.fertilizers;
    if (mass <= 0 || !fertilizers.has(number)) return {};
    const Dressing dressing = dressing_of(fertilizers(number), mass);
    add_to_layer(field.hru.layers(1), dressing, 1, pools);
    spread_bacteria(field, fertilizers(number), mass);
    add_to_totals(field, dressing);
    return dressing;
}

/// Takes one application's mineral nitrogen, kg/ha, out of the year's allowance. A riper crop gets less.
float take_from_allowance(Hru& hru) {
    const float wanted = std::min(hru.auto_napp * (1 - hru.phuacc), hru.auto_napp);
    const float granted = std::min(wanted, hru.auto_nyr - hru.anano3);
    hru.anano3 = granted < wanted ? hru.auto_nyr : hru.anano3 + wanted;
    return granted;
}

}  // namespace

void fert(const Field& field, int ifrttyp, float frt_kg) {
    const Database<Fertilizer>& fertilizers = field.around.databases.fertilizers;
    const Fertilizer& fertilizer = fertilizers(ifrttyp);
    const Dressing dressing = dressing_of(fertilizer, frt_kg);
    work_in(field, dressing, scheduled_surface_share);
    if (fertilizers.has(ifrttyp)) spread_bacteria(field, fertilizer, frt_kg);
    field.day.fertn += dressing.nitrogen();
    field.day.fertp += dressing.phosphorus();
    log_fertilizer(field, "   FERT", fertilizer.fertnm, dressing);
}

void anfert(const Field& field) {
    Hru& hru = field.hru;
    if (hru.strsn >= hru.auto_nstrs) return;
    const float mineral_n = take_from_allowance(hru);
    if (mineral_n <= negligible) return;

    const Fertilizer& fertilizer = field.around.databases.fertilizers(hru.iafrttyp);
    const float mass = fertilizer.fminn > 0.0001f ? mineral_n / fertilizer.fminn : 0;
    Dressing dressing = dressing_of(fertilizer, mass);
    // A crop that also lacks phosphorus gets one part of it to seven of nitrogen.
    if (hru.strsp <= 0.75f) dressing.mineral_p = mass * fertilizer.fminn / 7;

    work_in(field, dressing, hru.afrt_surface);
    inject_bacteria(hru.bactp, fertilizer.bactpdb * mass, fertilizer.bactkddb);
    inject_bacteria(hru.bactlp, fertilizer.bactlpdb * mass, fertilizer.bactkddb);
    field.day.auton += dressing.nitrogen();
    field.day.autop += dressing.phosphorus();
    log_fertilizer(field, "AUTOFERT", {}, dressing);
}

void confert(const Field& field) {
    const ContinuousApplication& application = field.hru.continuous_fertilizer;
    const Dressing dressing = top_dress(field, application.product, application.amount, OrganicPools::fresh);
    field.day.cfertn += dressing.nitrogen();
    field.day.cfertp += dressing.phosphorus();
    log_application(field, "CONT FERT", {}, application.amount);
}

void drop_manure(const Field& field) {
    const OrganicPools pools = manure_pools_or(OrganicPools::fresh, field.around.basin);
    const Dressing dressing = top_dress(field, field.hru.manure_id, field.hru.manure_kg, pools);
    field.day.grazn += dressing.nitrogen();
    field.day.grazp += dressing.phosphorus();
}

}  // namespace morvandel
