#include "crop/soil/pesticides.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// Less than this, kg/ha, neither decays nor moves.
constexpr float trace = 0.0001f;

/// The database row of the run's pesticide `k`.
const Pesticide& properties_of(int k, const Surroundings& around) {
    return around.databases.pesticides(around.watershed.pesticides(k).npno);
}

/// Leaves the share `surviving` of an amount; returns the rest.
float degrade(float& amount, float surviving) {
    if (amount < trace) return 0;
    const float before = amount;
    amount *= surviving;
    return before - amount;
}

/// The water, mm, that would hold all of a pesticide in layer `j` at the concentration of the soil water.
float storage(const SoilProfile& soil, const HruPesticide& pesticide, int j) {
    return pesticide.layers(j).sol_kp * soil.layers(j).sol_bd * soil.thickness(j) + soil.layers(j).sol_ul;
}

/// Takes what the day's flows carry out of layer `j`; returns what percolates.
float leach_layer(const Hru& hru, int j, HruPesticide& pesticide, PesticideDay& loads, float solubility, float percop) {
    const SoilLayer& layer = hru.layers(j);
    float& amount = pesticide.layers(j).sol_pst;
    const float runoff = j == 1 ? hru.surfq : 0;
    const float water = layer.sol_prk + layer.flat + runoff;
    if (amount < trace || water <= 0) return 0;

    // Water that leaves the top layer sideways is poorer than that which percolates.
    const float sideways_ratio = j == 1 ? percop : 1;
    const float mobile = amount * (1 - std::exp(-water / (storage(hru, pesticide, j) + negligible)));
    const float carriers = layer.sol_prk + sideways_ratio * (runoff + layer.flat) + negligible;
    const float concentration = std::min(mobile / carriers, solubility / 100);  // kg/ha per mm
    const float sideways = sideways_ratio * concentration;

    const float percolating = draw(amount, layer.sol_prk * concentration);
    if (j == 1) pesticide.pst_surq = draw(amount, runoff * sideways);
    loads.lat_pst += draw(amount, layer.flat * sideways);
    return percolating;
}

}  // namespace

void washp(Hru& hru, const Surroundings& around) {
    for (int k = 1; k <= hru.pesticides.size(); ++k) {
        HruPesticide& pesticide = hru.pesticides(k);
        if (pesticide.plt_pst < trace) continue;
        pesticide.layers(1).sol_pst += draw(pesticide.plt_pst, pesticide.plt_pst * properties_of(k, around).pst_wof);
    }
}

void decay(Hru& hru, const Surroundings& around) {
    for (int k = 1; k <= hru.pesticides.size(); ++k) {
        const Pesticide& properties = properties_of(k, around);
        float degraded = degrade(hru.pesticides(k).plt_pst, properties.decay_f);
        for (LayerPesticide& layer : hru.pesticides(k).layers) degraded += degrade(layer.sol_pst, properties.decay_s);
        if (around.calendar.reporting) around.watershed.pesticides(k).wshd_pstdg += degraded * hru.hru_dafr;
    }
}

void pestlch(Hru& hru, HruDay& day, const Surroundings& around) {
    for (int k = 1; k <= hru.pesticides.size(); ++k) {
        HruPesticide& pesticide = hru.pesticides(k);
        const float solubility = properties_of(k, around).pst_wsol;
        pesticide.zdb = storage(hru, pesticide, 1);
        float percolating = 0;
        for (int j = 1; j <= hru.layers.size(); ++j) {
            pesticide.layers(j).sol_pst += percolating;
            percolating = leach_layer(hru, j, pesticide, day.pesticides(k), solubility, around.basin.percop);
        }
        day.pesticides(k).pstsol = percolating;
    }
}

void pesty(Hru& hru, const HruDay& day) {
    for (HruPesticide& pesticide : hru.pesticides) {
        LayerPesticide& top = pesticide.layers(1);
        if (top.sol_pst < trace) continue;
        const float sorbed = 100 * top.sol_kp * top.sol_pst / (pesticide.zdb + 1e-10f);  // mg/kg
        const float load = positive_or(pesticide.pst_enr, day.enratio) * hru.sedyld * 0.001f * sorbed / hru.hru_ha;
        pesticide.pst_sed = draw(top.sol_pst, std::max(load, 0.0f));
    }
}

}  // namespace morvandel
