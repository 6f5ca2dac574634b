#pragma once

namespace morvandel {

/// Where an HRU lies, and its size and slope.
struct HruGeometry {
    int number = 0;   ///< in the watershed
    int hru_sub = 0;  ///< its subbasin
    int hru_seq = 0;  ///< its place in the subbasin
    int hrugis = 0;   ///< GIS code of the subbasin

    float hru_fr = 0;            ///< share of the subbasin
    float hru_dafr = 0;          ///< share of the watershed
    float hru_km = 0;            ///< area, km2
    float hru_ha = 0;            ///< area, ha
    bool counts_as_land = true;  ///< part of `subfr_nowtr`: it was not open water at start-up
    float hru_slp = 0;           ///< slope, m/m
    float slsubbsn = 0;          ///< slope length, m
    float slsoil = 0;            ///< slope length for lateral flow, m
    float ov_n = 0;              ///< Manning's n for overland flow
    float ch_l1 = 0;             ///< its share of the longest tributary, km
    float t_ov = 0;              ///< time of concentration of overland flow, h
    float tconc = 0;             ///< time of concentration, h
    float dis_stream = 0;        ///< distance to the stream, m
};

}  // namespace morvandel
