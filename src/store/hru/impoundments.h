#pragma once

#include "store/types/curves.h"
#include "store/types/numbered.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

/// The nutrients in a pond or wetland, by the way that they came, kg.
struct ImpoundmentNutrients {
    float no3 = 0;    ///< nitrate from surface runoff
    float no3s = 0;   ///< nitrate from lateral flow
    float no3g = 0;   ///< nitrate from groundwater
    float orgn = 0;   ///< organic nitrogen
    float solp = 0;   ///< soluble and active phosphorus from surface runoff
    float solpg = 0;  ///< soluble phosphorus from groundwater
    float psed = 0;   ///< stable phosphorus on sediment
    float orgp = 0;   ///< organic phosphorus
};

/// What a pond or wetland holds. Cleared when it runs dry.
struct ImpoundmentContents {
    float vol = 0;            ///< water, m3
    float sed = 0;            ///< sediment, t/m3
    SedimentClasses classes;  ///< t/m3
    ImpoundmentNutrients nutrients;
    float chla = 0;  ///< chlorophyll-a, kg
    float seci = 0;  ///< Secchi depth, m
};

/// What ponds and wetlands have in common: `PND_VOL` of the input file is `hru.pnd.vol`, `WET_VOL` is `hru.wet.vol`.
/// Areas, volumes and pools are the HRU's share of those of the subbasin.
struct Impoundment : ImpoundmentContents {
    float fr = 0;                   ///< share of the HRU that drains into it
    AreaLaw area;                   ///< of its surface, by its volume
    float k = 0;                    ///< conductivity of the bottom, mm/h
    float evaporation = 0;          ///< `evpnd`, `evwet`: evaporation over potential ET
    float nsed = 0;                 ///< the concentration to which sediment settles, t/m3
    NumberedArray<float, 2> psetl;  ///< settling of phosphorus in each season, m/day
    NumberedArray<float, 2> nsetl;  ///< settling of nitrogen in each season, m/day
    float chla_coefficient = 0;     ///< `chlap`, `chlaw`: of chlorophyll production
    float secci_coefficient = 0;    ///< `seccip`, `secciw`: of clarity
};

struct Pond : Impoundment {
    float psa = 0;       ///< area at the principal spillway, ha
    float pvol = 0;      ///< volume at the principal spillway, m3
    float esa = 0;       ///< area at the emergency spillway, ha
    float evol = 0;      ///< volume at the emergency spillway, m3
    int iflod1 = 0;      ///< the months between this one
    int iflod2 = 0;      ///< and this one aim at the emergency volume
    int ndtarg = 0;      ///< days in which the target is reached
    float velsetlp = 0;  ///< settling velocity of its sediment, m/day
};

struct Wetland : Impoundment {
    float nsa = 0;    ///< area at the normal level, ha
    float nvol = 0;   ///< volume at the normal level, m3
    float mxsa = 0;   ///< area at the highest level, ha
    float mxvol = 0;  ///< volume at the highest level, m3
};

/// A closed depression that drains through a tile.
struct Pothole {
    float pot_fr = 0;      ///< share of the HRU that drains into it
    float pot_volxmm = 0;  ///< capacity, mm over the HRU
    float pot_volx = 0;    ///< capacity, m3
    float pot_tilemm = 0;  ///< largest flow of the tile, mm over the HRU a day
    float pot_tile = 0;    ///< largest flow of the tile, m3/day
    float pot_no3l = 0;    ///< share of the nitrate and soluble phosphorus lost a day
    int imp_trig = 0;      ///< 1 while it is released, else it impounds

    float pot_vol = 0;            ///< water, m3
    float pot_sed = 0;            ///< sediment, t
    SedimentClasses pot_classes;  ///< t
    float pot_no3 = 0;            ///< nitrate, kg
    float pot_solp = 0;           ///< soluble phosphorus, kg
    float pot_orgn = 0;           ///< organic nitrogen, kg
    float pot_orgp = 0;           ///< organic phosphorus, kg
    float pot_mps = 0;            ///< stable mineral phosphorus, kg
    float pot_mpa = 0;            ///< active mineral phosphorus, kg

    bool released() const { return imp_trig == 1; }
};

struct Impoundments : Pothole {
    Pond pnd;
    Wetland wet;
    int ipnd1 = 0;      ///< first month of the first settling season of both
    int ipnd2 = 0;      ///< its last month
    float sed_stl = 0;  ///< share of their excess sediment that is still suspended after a day
};

}  // namespace morvandel
