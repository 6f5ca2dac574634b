#pragma once

#include "store/hru.h"
#include "store/surroundings.h"

namespace morvandel {

/// One mixing of the topsoil.
struct Mixing {
    enum class Agent { implement, soil_animals };

    Agent agent = Agent::implement;
    float depth = 0;       ///< mm
    float efficiency = 0;  ///< share of the soil above that depth that is mixed
};

/// Pools the mixed share of the layers and spreads it back over them, with its nutrients, residue and pesticides.
void newtillmix(Hru& hru, Mixing mixing, const Surroundings& around);

}  // namespace morvandel
