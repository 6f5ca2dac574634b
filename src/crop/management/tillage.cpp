#include "crop/management/tillage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "crop/soil/humus.h"
#include "formulas/hru_properties.h"

namespace morvandel {

namespace {

/// Amounts in kg/ha, which move with the soil.
constexpr std::array mixed_pools{
    &SoilLayer::sol_no3,  &SoilLayer::sol_nh3,  &SoilLayer::sol_orgn, &SoilLayer::sol_aorgn, &SoilLayer::sol_fon,
    &SoilLayer::sol_solp, &SoilLayer::sol_actp, &SoilLayer::sol_stap, &SoilLayer::sol_orgp,  &SoilLayer::sol_fop,
    &SoilLayer::sol_rsd,  &SoilLayer::sol_mc,   &SoilLayer::sol_mn,   &SoilLayer::sol_mp};

/// Shares of the soil's mass, which are averaged.
constexpr std::array<float SoilLayer::*, 6> mixed_properties{&SoilLayer::sol_cbn,  &SoilLayer::sol_n,
                                                             &SoilLayer::sol_clay, &SoilLayer::sol_silt,
                                                             &SoilLayer::sol_sand, &SoilLayer::sol_cal};

/// The soil that one mixing stirs up.
class StirredSoil {
public:
    StirredSoil(const SoilProfile& soil, const Mixing& mixing) : soil_(soil), mixing_(mixing) {
        while (layer_count_ < soil.layers.size() && soil.top_of(layer_count_ + 1) < mixing.depth) {
            total_mass_ += mass(++layer_count_);
        }
    }

    bool empty() const { return total_mass_ <= 0; }

    /// The layers that it comes from, counted from the top.
    int layer_count() const { return layer_count_; }

    /// The share of one of those layers that is stirred up.
    float share(int layer) const {
        return mixing_.efficiency * std::min((mixing_.depth - soil_.top_of(layer)) / soil_.thickness(layer), 1.0f);
    }

    /// `amount(layer)` refers to a pool. Each layer gets back as much of the stirred part as it gave of the soil.
    template <class Pool>
    void mix_pool(Pool amount) const {
        float stirred = 0;
        for (int layer = 1; layer <= layer_count_; ++layer) stirred += share(layer) * amount(layer);
        for (int layer = 1; layer <= layer_count_; ++layer) {
            amount(layer) = (1 - share(layer)) * amount(layer) + stirred * weight(layer);
        }
    }

    /// `value(layer)` refers to a property. The stirred part of each layer takes on the mean.
    template <class Property>
    void mix_property(Property value) const {
        float mean = 0;
        for (int layer = 1; layer <= layer_count_; ++layer) mean += weight(layer) * value(layer);
        for (int layer = 1; layer <= layer_count_; ++layer) {
            value(layer) = (1 - share(layer)) * value(layer) + share(layer) * mean;
        }
    }

private:
    float mass(int layer) const { return share(layer) * fine_soil_mass(soil_, layer); }
    float weight(int layer) const { return mass(layer) / total_mass_; }

    const SoilProfile& soil_;
    Mixing mixing_;
    int layer_count_ = 0;
    float total_mass_ = 0;  ///< kg/ha
};

void bury_bacteria(Contaminants& hru, float efficiency) {
    for (BacteriaPools* pools : {&hru.bactp, &hru.bactlp}) {
        pools->in_solution *= 1 - efficiency;
        pools->sorbed *= 1 - efficiency;
    }
}

/// Under residue management, tillage is only as hard as leaves `min_res` on the ground.
float sparing_efficiency(const Hru& hru) {
    constexpr float lightest = 0.05f;
    const float residue = hru.layers(1).sol_rsd;
    return residue > hru.min_res ? std::max(lightest, 1 - hru.min_res / residue) : lightest;
}

void mix_layers(Hru& hru, const StirredSoil& stirred) {
    constexpr float least_residue = 1e-10f;
    for (const auto pool : mixed_pools) {
        stirred.mix_pool([&](int layer) -> float& { return hru.layers(layer).*pool; });
    }
    for (HruPesticide& pesticide : hru.pesticides) {
        stirred.mix_pool([&](int layer) -> float& { return pesticide.layers(layer).sol_pst; });
    }
    for (const auto property : mixed_properties) {
        stirred.mix_property([&](int layer) -> float& { return hru.layers(layer).*property; });
    }
    for (SoilLayer& layer : hru.layers) layer.sol_rsd = std::max(layer.sol_rsd, least_residue);
}

/// Loosened soil decomposes faster. The effect of each pass adds to what is left of the earlier ones, up to a ceiling
/// that is lower in clay.
void tillfactor(SoilLayer& layer, float share_mixed) {
    constexpr SCurve response{1, 2};
    const float ceiling = 3 + 5 * std::exp(-5.5f * layer.sol_clay / 100);
    const float left = std::min(layer.tillagef / ceiling, 1.0f);

    // Roughly the inverse of the response: the tillage that would leave the layer as it is now.
    float earlier = 0;
    if (left > 0.01f) {
        earlier = std::pow(left, std::exp(1.06f * left - 0.13f)) * std::exp(0.64f + 0.64f * std::pow(left, 100.0f));
    }
    layer.tillagef = ceiling * response(earlier + share_mixed);
}

}  // namespace

void newtillmix(Hru& hru, Mixing mixing, const Surroundings& around) {
    const bool tillage = mixing.agent == Mixing::Agent::implement;
    if (mixing.depth <= 0) return;
    if (mixing.depth > thin_layer) bury_bacteria(hru, mixing.efficiency);
    if (mixing.depth < thin_layer) mixing.depth = thin_layer + 1;
    if (tillage && hru.min_res > 1) mixing.efficiency = std::min(mixing.efficiency, sparing_efficiency(hru));

    const StirredSoil stirred(hru, mixing);
    if (!stirred.empty()) mix_layers(hru, stirred);
    if (tillage && around.basin.tillage_speeds_decay() && mixing.efficiency > 0) {
        for (int layer = 1; layer <= stirred.layer_count(); ++layer) {
            tillfactor(hru.layers(layer), stirred.share(layer));
        }
    }
    if (around.calendar.reporting) hru.sumix += mixing.efficiency;
}

}  // namespace morvandel
