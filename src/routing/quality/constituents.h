#pragma once

#include <array>

#include "store/routing/hydrograph.h"
#include "store/routing/reach.h"

namespace morvandel {

/// A concentration in a reach, mg/L, and the load, kg, as which it travels.
struct Constituent {
    float StreamConcentrations::*concentration;
    Load load;
};

/// All but the algae, which travel as their chlorophyll.
inline constexpr std::array<Constituent, 9> carried_constituents{{
    {&StreamConcentrations::chlora, Load::chlorophyll},
    {&StreamConcentrations::organicn, Load::organic_n},
    {&StreamConcentrations::ammonian, Load::ammonium},
    {&StreamConcentrations::nitriten, Load::nitrite},
    {&StreamConcentrations::nitraten, Load::nitrate},
    {&StreamConcentrations::organicp, Load::organic_p},
    {&StreamConcentrations::disolvp, Load::soluble_p},
    {&StreamConcentrations::rch_cbod, Load::cbod},
    {&StreamConcentrations::rch_dox, Load::oxygen},
}};

/// All but the chlorophyll, which follows from the algae.
inline constexpr std::array reacting_constituents{
    &StreamConcentrations::algae,    &StreamConcentrations::organicn, &StreamConcentrations::ammonian,
    &StreamConcentrations::nitriten, &StreamConcentrations::nitraten, &StreamConcentrations::organicp,
    &StreamConcentrations::disolvp,  &StreamConcentrations::rch_cbod, &StreamConcentrations::rch_dox};

}  // namespace morvandel
