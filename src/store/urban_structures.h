#pragma once

#include <string>
#include <vector>

#include "store/types/numbered.h"

namespace morvandel {

/// The month from which a structure works. Some files give it in real numbers.
struct StartOfService {
    float month = 0;
    float year = 0;
};

/// Outflow in m3/s as a function of the depth in m.
struct StageDischarge {
    enum Form : int { exponential = 1, linear = 2, logarithmic = 3, cubic = 4, power = 5 };

    Form form{};
    float intercept = 0;  ///< m3/s
    float exponent = 0;   ///< of the exponential and the power form
    float coef1 = 0;      ///< of the highest term
    float coef2 = 0;      ///< of the squared depth in the cubic form
    float coef3 = 0;      ///< of the depth in the cubic form
};

/// One level of outlets of a detention pond.
struct OutletStage {
    enum Kind : int { rectangular = 1, circular = 2 };

    Kind dtp_weirtype{};     ///< shape of its openings
    int dtp_weirdim = 0;     ///< 0 to have the outlet sized from its design flow
    float dtp_wdratio = 0;   ///< width over depth of a weir
    float dtp_depweir = 0;   ///< height of the opening's top above the stage below, m
    float dtp_diaweir = 0;   ///< diameter of an orifice, m
    float dtp_wrwid = 0;     ///< width of the opening, m
    float dtp_addon = 0;     ///< height of its crest above the stage below, m
    float dtp_flowrate = 0;  ///< design flow, m3/s
    float dtp_cdis = 1;      ///< discharge coefficient
    float dtp_pcpret = 0;    ///< design rain, mm
};

/// A pond on the outflow of a reach that runs empty between storms.
struct DetentionPond {
    bool dtp_onoff = false;  ///< the subbasin has one
    StartOfService dtp_start;
    float dtp_evrsv = 0;       ///< evaporation over potential ET
    int dtp_numweir = 0;       ///< outlets at each stage
    float dtp_parm = 0;        ///< shape factor between volume and depth
    float dtp_totwrwid = 0;    ///< width of the emergency spillway, m
    bool dtp_stagdis = false;  ///< the outflow follows `dtp_relation`, not the weir equation
    StageDischarge dtp_relation;
    Numbered<OutletStage> dtp_stages;  ///< from the bottom up
    float dtp_ivol = 0;                ///< water stored, m3
    float dtp_ised = 0;                ///< sediment stored, t
};

/// A pond on the outflow of a reach that keeps a permanent pool.
struct WetPond {
    bool wtp_onoff = false;  ///< the subbasin has one
    StartOfService wtp_start;
    float wtp_k = 0;           ///< conductivity of the bottom, mm/h
    float wtp_evrsv = 0;       ///< evaporation over potential ET
    float wtp_hydeff = 0;      ///< hydraulic efficiency of settling
    float wtp_dp = 0;          ///< size of the particles, mm
    float wtp_sede = 0;        ///< the concentration to which they settle, mg/L
    int wtp_dim = 0;           ///< 0 to have the pond designed
    float wtp_pvol = 0;        ///< volume of the pool, m3
    float wtp_pdepth = 0;      ///< depth of the pool, m
    float wtp_sdslope = 0;     ///< run of the banks per unit of rise
    float wtp_lenwdth = 0;     ///< length over width
    float wtp_extdepth = 0;    ///< depth of the storage above the pool, m
    bool wtp_stagdis = false;  ///< the outflow follows `wtp_relation`, not the pipe
    StageDischarge wtp_relation;
    float wtp_pdia = 0;   ///< diameter of the pipe, m
    float wtp_plen = 0;   ///< its length, m
    float wtp_pmann = 0;  ///< its Manning's n
    float wtp_ploss = 0;  ///< its minor loss coefficient
    float wtp_qi = 0;     ///< water stored, m3
    float wtp_sedi = 0;   ///< sediment in that water, mg/L
};

struct SedimentationBasin {
    float sp_sa = 0;    ///< surface area, m2
    float sp_pvol = 0;  ///< volume, m3
    int sp_qfg = 0;     ///< 0 to have the orifice sized
    float sp_pd = 0;    ///< diameter of the orifice, mm
    float sp_bpw = 0;   ///< length of the overflow weir, m
    float sp_k = 0;     ///< seepage rate, mm/h
    float sp_dp = 0;    ///< size of the particles, micrometres
    float sp_sede = 0;  ///< the concentration to which they settle, mg/L
    float sp_qi = 0;    ///< water stored, m3
    float sp_sedi = 0;  ///< sediment in that water, mg/L
};

struct SandFilter {
    float ft_sa = 0;      ///< surface area, m2
    float ft_fsa = 0;     ///< share of that which is filter media
    bool sf_ptp = false;  ///< the underdrain limits the outflow
    int ft_qfg = 0;       ///< 0 to have the underdrain sized
    float ft_pd = 0;      ///< its diameter, mm
    float ft_dep = 0;     ///< depth of the media, mm
    float ft_k = 0;       ///< their conductivity, mm/h
    float ft_dc = 0;      ///< their grain size, mm
    float ft_por = 0.4f;  ///< their porosity
    float ft_h = 0;       ///< deepest ponding, mm
    float ft_dp = 0;      ///< size of the suspended particles, mm
    float tss_den = 0;    ///< their density, Mg/m3
    float ft_alp = 0;     ///< share of their collisions that stick

    // At the end of the day
    float ft_qpnd = 0;    ///< water ponded, m3
    float ft_qsw = 0;     ///< water in the media, m3
    float ft_qout = 0;    ///< outflow of the last step, m3
    float ft_sedpnd = 0;  ///< solids in the ponded water, t
    int ft_fc = 0;        ///< infiltration so far, whole mm
};

/// A sedimentation basin, a sand filter, or the one followed by the other.
struct FilterSystem : SedimentationBasin, SandFilter {
    /// Any other value is a basin alone.
    enum Kind : int { basin_and_filter = 1, filter_only = 2, basin_only = 3 };

    Kind sf_typ{};    ///< which parts it has
    float sf_fr = 0;  ///< share of the subbasin's urban runoff that it gets
    int sf_dim = 0;   ///< 0 to have it designed
    StartOfService sf_start;

    bool has_basin() const { return sf_typ != filter_only; }
    bool has_filter() const { return sf_typ == basin_and_filter || sf_typ == filter_only; }
};

/// Catches urban runoff and pumps it onto pervious land once the rain has stopped.
struct RetentionBasin {
    float ri_fr = 0;   ///< share of the subbasin's urban runoff that it gets
    float ri_dim = 0;  ///< 0 to have it designed
    StartOfService ri_start;
    float ri_sa = 0;     ///< surface area, m2
    float ri_vol = 0;    ///< volume, m3
    float ri_k = 0;      ///< conductivity of the bottom, mm/h
    float ri_dd = 0;     ///< time in which it is emptied, h
    float ri_evrsv = 0;  ///< evaporation over potential ET
    float ri_pumpv = 0;  ///< capacity of the pump, m3 a step

    float ri_qi = 0;           ///< water stored, m3
    float ri_evaporation = 0;  ///< as last computed, m3 a step
    float ri_seepage = 0;      ///< as last computed, m3 a step
    Series ri_pmpvol;          ///< pumped in each step of the day, m3
};

/// What enters or leaves a filter system or a retention basin in one time step.
struct UrbanRunoff {
    float water = 0;   ///< mm over the subbasin
    float solids = 0;  ///< t
};

/// What treats a subbasin's urban runoff in a run that routes time steps.
struct UrbanStructures : DetentionPond, WetPond {
    Numbered<FilterSystem> filter_systems;
    Numbered<RetentionBasin> retention_basins;
    std::vector<std::string> ri_nirr;  ///< urban land types that get no pumped water
    float sub_ha_urb = 0;              ///< urban area that drains to the structures, ha
    float ri_subkm = 0;                ///< pervious area that gets the pumped water, km2
    Series ri_totpvol;                 ///< pumped from all basins in each step of the day, m3

    // Work space of `distributed_bmps`, kept here so that it is allocated once
    Numbered<UrbanRunoff> in_treatment;  ///< the steps of the structure in hand
    Numbered<UrbanRunoff> treated;       ///< what the structures so far have released

    float hrnopcp = 100;      ///< hours without rain at the end of the day's last step
    float abstinit = 0;       ///< room left in the initial abstraction of impervious surfaces, mm
    float pet_yesterday = 0;  ///< the potential ET that frees that room, mm
};

}  // namespace morvandel
