#pragma once

#include "store/sums.h"
#include "store/types/numbered.h"

namespace morvandel {

// Totals are per hectare of the watershed: each HRU adds its value times `hru_dafr`, after the skip years.

/// kg/ha
struct NutrientTotals {
    float wshd_ftotn = 0;   ///< nitrogen in fertiliser and manure
    float wshd_ftotp = 0;   ///< phosphorus in them
    float wshd_fno3 = 0;    ///< their nitrate
    float wshd_fnh3 = 0;    ///< their ammonium
    float wshd_forgn = 0;   ///< their organic nitrogen
    float wshd_fminp = 0;   ///< their mineral phosphorus
    float wshd_forgp = 0;   ///< their organic phosphorus
    float wshd_fixn = 0;    ///< nitrogen fixed
    float wshd_raino3 = 0;  ///< nitrate in rain
    float wshd_pup = 0;     ///< phosphorus taken up
    float wshd_yldn = 0;    ///< nitrogen harvested
    float wshd_yldp = 0;    ///< phosphorus harvested
    float wshd_hmn = 0;     ///< nitrogen mineralised from active humus
    float wshd_rwn = 0;     ///< nitrogen moved from active to stable humus
    float wshd_hmp = 0;     ///< phosphorus mineralised from humus
    float wshd_rmn = 0;     ///< nitrogen mineralised from residue
    float wshd_rmp = 0;     ///< phosphorus mineralised from residue
    float wshd_dnit = 0;    ///< nitrate denitrified
    float wshd_voln = 0;    ///< ammonium volatilised
    float wshd_nitn = 0;    ///< ammonium nitrified
    float wshd_pal = 0;     ///< phosphorus moved from the soluble to the active pool
    float wshd_pas = 0;     ///< phosphorus moved from the active to the stable pool
    float wshd_plch = 0;    ///< phosphorus leached
    float sno3up = 0;       ///< nitrate that evaporation lifted into the top layer
};

/// days
struct StressTotals {
    float wshd_wstrs = 0;  ///< water
    float wshd_tstrs = 0;  ///< temperature
    float wshd_nstrs = 0;  ///< nitrogen
    float wshd_pstrs = 0;  ///< phosphorus
};

/// What septic systems put into the soil, kg/ha. Half of the organic matter is humus and half is fresh.
struct SepticTotals {
    float wshd_sepmm = 0;    ///< water, mm
    float wshd_sepno3 = 0;   ///< nitrate
    float wshd_sepnh3 = 0;   ///< ammonium
    float wshd_seporgn = 0;  ///< humus nitrogen
    float wshd_sepfon = 0;   ///< fresh organic nitrogen
    float wshd_seporgp = 0;  ///< humus phosphorus
    float wshd_sepfop = 0;   ///< fresh organic phosphorus
    float wshd_sepsolp = 0;  ///< soluble phosphorus
    float wshd_sepbod = 0;   ///< oxygen demand
};

/// The fate of one kind of bacteria, count/ha.
struct BacteriaTotals {
    float sbactro = 0;   ///< carried off in runoff
    float sbactsed = 0;  ///< carried off on sediment
    float sbactlch = 0;  ///< leached
    float sdiegroq = 0;  ///< change of those in solution
    float sdiegros = 0;  ///< change of those sorbed
};

/// What the watershed held when the run began.
struct InitialStores {
    float basno3i = 0;      ///< soil nitrate, kg/ha
    float basorgni = 0;     ///< soil organic nitrogen, kg/ha
    float basminpi = 0;     ///< soil mineral phosphorus, kg/ha
    float basorgpi = 0;     ///< soil organic phosphorus, kg/ha
    float wshd_sw = 0;      ///< soil water, mm
    float wshd_snob = 0;    ///< snow water, mm
    float wshd_pndha = 0;   ///< area that drains into ponds, ha
    float wshd_pndv = 0;    ///< water in ponds, m3
    float wshd_pndsed = 0;  ///< sediment in ponds, t
    float wshd_resfr = 0;   ///< number of reservoirs
    float wshd_resha = 0;   ///< that number times the watershed's area, ha
    float wshd_resv = 0;    ///< water in reservoirs, m3
    float wshd_ressed = 0;  ///< sediment in reservoirs, t
};

/// A pesticide that some HRU holds or receives.
struct RunPesticide {
    int npno = 0;                                                       ///< its number in the database
    float wshd_pstap = 0;                                               ///< applied, kg/ha
    float wshd_pstdg = 0;                                               ///< degraded, kg/ha
    Slots<WatershedPesticideSum> wpstdayo, wpstmono, wpstyro, wpstaao;  ///< day, month, year, run
};

struct Watershed : NutrientTotals, StressTotals, SepticTotals, InitialStores {
    float da_km = 0;  ///< area, km2
    float da_ha = 0;  ///< area, ha

    BacteriaTotals persistent_bacteria;
    BacteriaTotals less_persistent_bacteria;
    Numbered<RunPesticide> pesticides;  ///< in the order in which the inputs name them; there are `npmx`

    Slots<WatershedSum> wshddayo, wshdmono, wshdyro, wshdaao;  ///< day, month, year, run
    Monthly<Slots<WatershedSum>> wshd_aamon;                   ///< each calendar month, over the run
    Slots<ForecastSum> fcstaao;                                ///< the forecast period
};

}  // namespace morvandel
