#pragma once

#include <vector>

#include "store/routing/channel.h"
#include "store/sums.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

enum class TransportEquation : int { simplified = 0, bagnold = 1, kodatie = 2, molinas_wu = 3, yang = 4 };

struct ReachWater : ChannelShape {
    ChannelHydraulics phi;  ///< what follows from its shape
    float ch_k = 0;         ///< conductivity of the bed, mm/h
    bool icanal = false;    ///< a canal, which keeps its outflow
    float alpha_bnk = 0;    ///< recession constant of the bank storage, 1/day
    float alpha_bnke = 0;   ///< exp(-`alpha_bnk`)
    float ch_revap = 0;     ///< revap coefficient of the bank storage
    float rch_dakm = 0;     ///< drainage area, km2
    Monthly<float> wurch;   ///< withdrawal, 10^4 m3/day

    float rchstor = 0;      ///< water in the channel, m3
    float transferred = 0;  ///< water that transfers have brought since the reach was last routed, m3
    float bankst = 0;       ///< water in the banks, m3
    float flwin = 0;        ///< inflow of the last Muskingum step, m3
    float flwout = 0;       ///< outflow of the last Muskingum step, m3
    float vel_chan = 0;     ///< the day's velocity, m/s
    float dep_chan = 0;     ///< the day's depth, m
};

/// What the banks or the bed are made of.
struct ChannelMaterial {
    float bd = 0;               ///< bulk density, Mg/m3
    float kd = 0;               ///< erodibility, cm3/(N s)
    float d50 = 0;              ///< median particle size, um
    float tc = 0;               ///< critical shear stress, N/m2
    SedimentClasses fractions;  ///< shares of the sizes
};

struct ReachSediment {
    TransportEquation ch_eqn = TransportEquation::simplified;  ///< how its sediment is routed by days
    float ch_cov1 = 0;                                         ///< erodibility factor
    float ch_cov2 = 0;                                         ///< cover factor
    Monthly<float> ch_erodmo;                                  ///< erodibility factor of each month
    float ch_onco = 0;                                         ///< organic nitrogen in the channel material, mg/kg
    float ch_opco = 0;                                         ///< organic phosphorus in it, mg/kg
    ChannelMaterial ch_bnk;                                    ///< of the banks
    ChannelMaterial ch_bed;                                    ///< of the bed
    float ch_wdr = 0;                                          ///< width over depth, kept as the channel cuts down
    float ch_di = 0;                                           ///< depth as read, m
    float ch_li = 0;                                           ///< length as read, km
    float ch_si = 0;                                           ///< slope as read, m/m

    float sedst = 0;                ///< in suspension, t
    float depch = 0;                ///< deposited in the channel, t
    float depfp = 0;                ///< deposited on the flood plain, t
    SedimentClasses sedst_classes;  ///< `sedst` by size
    SedimentClasses depch_classes;  ///< `depch` by size
    float depprch = 0;              ///< `depch` of the day before, t
    float depprfp = 0;              ///< `depfp` of the day before, t
    float ch_orgn = 0;              ///< organic nitrogen that the day's erosion set free, kg
    float ch_orgp = 0;              ///< likewise phosphorus, kg
};

/// What the water of a reach carries, mg/L.
struct StreamConcentrations {
    float algae = 0;     ///< biomass of algae
    float chlora = 0;    ///< chlorophyll-a
    float organicn = 0;  ///< organic nitrogen
    float ammonian = 0;  ///< ammonium, as N
    float nitriten = 0;  ///< nitrite, as N
    float nitraten = 0;  ///< nitrate, as N
    float organicp = 0;  ///< organic phosphorus
    float disolvp = 0;   ///< dissolved mineral phosphorus
    float rch_cbod = 0;  ///< carbonaceous oxygen demand
    float rch_dox = 0;   ///< dissolved oxygen
};

/// At 20 deg C and per day; per hour when steps are routed.
struct StreamRates {
    float rs1 = 0;  ///< settling of algae, m
    float rs2 = 0;  ///< dissolved phosphorus from the bed, mg/m2
    float rs3 = 0;  ///< ammonium from the bed, mg N/m2
    float rs4 = 0;  ///< settling of organic nitrogen
    float rs5 = 0;  ///< settling of organic phosphorus
    float rk1 = 0;  ///< decay of the oxygen demand
    float rk2 = 0;  ///< reaeration
    float rk3 = 0;  ///< settling of the oxygen demand
    float rk4 = 0;  ///< oxygen demand of the bed, mg/m2
    float bc1 = 0;  ///< ammonium to nitrite
    float bc2 = 0;  ///< nitrite to nitrate
    float bc3 = 0;  ///< organic nitrogen to ammonium
    float bc4 = 0;  ///< organic to dissolved phosphorus
};

/// How the routed pesticide behaves in a reach (`chpst_`, `sedpst_`) or a reservoir (`lkpst_`, `lkspst_`).
struct PesticideRates {
    float rea = 0;      ///< decay in the water, 1/day
    float vol = 0;      ///< volatilisation, m/day
    float koc = 0;      ///< partition between sediment and water, m3/g
    float stl = 0;      ///< settling, m/day
    float rsp = 0;      ///< resuspension, m/day
    float mix = 0;      ///< mixing between water and bed, m/day
    float bed_rea = 0;  ///< decay in the bed, 1/day
    float bed_bry = 0;  ///< burial, m/day
    float bed_act = 0;  ///< depth of the active bed layer, m
};

/// What became of the routed pesticide in a reach or reservoir on one day, mg.
struct PesticideFate {
    float reactw = 0;    ///< decayed in the water
    float volatpst = 0;  ///< volatilised
    float setlpst = 0;   ///< settled
    float resuspst = 0;  ///< resuspended
    float difus = 0;     ///< diffused from the bed into the water
    float reactb = 0;    ///< decayed in the bed
    float bury = 0;      ///< buried
};

struct ReachQuality : StreamConcentrations, StreamRates {
    float wattemp = 0;      ///< water temperature kept by the daily kinetics, deg C
    float rch_bactp = 0;    ///< persistent bacteria, count/m3
    float rch_bactlp = 0;   ///< less persistent bacteria, count/m3
    PesticideRates chpst;   ///< of the routed pesticide
    float chpst_conc = 0;   ///< pesticide in the water, mg/m3
    float sedpst_conc = 0;  ///< pesticide in the bed, mg/m3
};

/// The main channel of the subbasin with the same number.
struct Reach : ReachWater, ReachSediment, ReachQuality {
    std::vector<int> irrigators;  ///< the HRUs that may draw on it, in order

    Slots<ReachSum> rchdy, rchmono, rchyro, rchaao;  ///< day, month, year, run
    Numbered<Slots<ReachSum>> rchhr;                 ///< flow and sediment of each step, written anew by its route
};

}  // namespace morvandel
