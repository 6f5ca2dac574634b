#pragma once

namespace morvandel {

enum class SepticStatus : int { none = 0, active = 1, failing = 2 };

/// The septic file's rates for the biozone. Read only in an HRU that has a septic system.
struct BiozoneCoefficients {
    float bio_bd = 0;          ///< density of the biomass, kg/m3
    float coeff_bod_dc = 0;    ///< decay of the oxygen demand
    float coeff_bod_conv = 0;  ///< share of that which becomes biomass
    float coeff_fc1 = 0;       ///< rise of field capacity with biomass
    float coeff_fc2 = 0;       ///< exponent of that rise
    float coeff_plq = 0;       ///< share of the solids that becomes plaque
    float coeff_mrt = 0;       ///< mortality of the biomass
    float coeff_rsp = 0;       ///< its respiration
    float coeff_slg1 = 0;      ///< its sloughing
    float coeff_slg2 = 0;      ///< exponent of the sloughing
    float coeff_nitr = 0;      ///< nitrification
    float coeff_denitr = 0;    ///< denitrification
    float coeff_pdistrb = 0;   ///< partition of phosphorus, L/kg
    float coeff_psorpmax = 0;  ///< most phosphorus that can be sorbed, mg/kg
    float coeff_solpslp = 0;   ///< slope of the phosphorus isotherm
    float coeff_solpintc = 0;  ///< its intercept
};

/// Cleared when a failed system recovers.
struct BiozonePools {
    float bio_bod = 0;  ///< oxygen demand, kg/ha
    float biom = 0;     ///< live biomass, kg/ha
    float plqm = 0;     ///< plaque, kg/ha
};

/// An on-site waste-water system, whose effluent enters the biozone, a layer of the soil.
struct SepticSystem : BiozonePools {
    bool isep_hru = false;                       ///< the subbasin file names a septic file
    SepticStatus isep_opt = SepticStatus::none;  ///< whether there is one, and whether it works
    int isep_typ = 0;                            ///< its row in the septic database
    int isep_iyr = 0;                            ///< year in which it starts
    int isep_tfail = 0;                          ///< days that a failure lasts
    float qstemm = 0;                            ///< effluent, mm/day
    float bz_z = 0;                              ///< depth of the top of the biozone, mm
    float bz_thk = 0;                            ///< its thickness, mm
    int i_sep = 0;                               ///< its layer

    float rbiom = 0;         ///< growth of the biomass on the last working day, kg/ha
    int sep_tsincefail = 0;  ///< days since it failed
    float failyr = 0;        ///< when it did, years from the start; 0 for never

    /// The HRU has a septic system, and it has been built by this calendar year.
    bool septic_in_service(int year) const { return isep_opt != SepticStatus::none && isep_iyr <= year; }

    /// In such a layer the biozone's own microbes turn over the nitrogen.
    bool is_active_biozone(int layer) const { return layer == i_sep && isep_opt == SepticStatus::active; }
};

}  // namespace morvandel
