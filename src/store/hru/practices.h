#pragma once

#include "records/errors.h"
#include "store/routing/channel.h"
#include "store/types/numbered.h"

namespace morvandel {

/// One line of the practice file, as read. What the numbers mean depends on the code; see docs/inputs.md.
struct Practice {
    enum Code : int {
        terraces = 1,
        tile_drains = 2,
        contouring = 3,
        filter_strip = 4,
        strip_cropping = 5,
        fire = 6,
        grassed_waterway = 7,
        crop_update = 8,
        residue_management = 9,
        fixed_removal = 10,
    };

    Code mgt_ops{};                  ///< which practice it is
    int iopday = 0;                  ///< its day, counted as in a common year
    int iopyr = 0;                   ///< its year
    int choice = 0;                  ///< the integer parameter: a switch, or a crop
    NumberedArray<float, 7> values;  ///< the real parameters
    Location line;                   ///< where it stands in the practice file

    bool switched_on() const { return choice == 1; }
};

struct FilterStrip {
    float filterw = 0;  ///< width of the buffer at the edge of the field, m
    float fsred = 0;    ///< share of the bacteria that passes it
    float trapeff = 0;  ///< share of the other loads that it traps

    float vfsi = 0;      ///< above 0 for a vegetated strip
    float vfsratio = 0;  ///< area of the field over that of the strip
    float vfscon = 0;    ///< share of the runoff that enters its busiest tenth
    float vfsch = 0;     ///< share of that which crosses in channels
};

struct GrassedWaterway {
    bool grwat_i = false;       ///< the HRU has one
    float grwat_d = 0;          ///< depth, m
    float grwat_l = 0;          ///< length, km
    float grwat_s = 0;          ///< slope, m/m
    float grwat_n = 0;          ///< Manning's n
    float grwat_spcon = 0;      ///< coefficient of its transport capacity
    float tc_gwat = 0;          ///< time of concentration, h
    ChannelHydraulics wat_phi;  ///< its cross-section
};

/// A practice that removes fixed percentages.
struct FixedRemoval {
    bool bmp_flag = false;  ///< the HRU has one
    float bmp_sed = 0;      ///< of the sediment
    float bmp_pp = 0;       ///< of the particulate phosphorus
    float bmp_sp = 0;       ///< of the soluble phosphorus
    float bmp_pn = 0;       ///< of the particulate nitrogen
    float bmp_sn = 0;       ///< of the soluble nitrogen
    float bmp_bac = 0;      ///< of the bacteria
};

/// A practice that caps the concentrations of runoff, mg/L.
struct ConcentrationCaps {
    float sed_con = 0;   ///< sediment
    float soln_con = 0;  ///< soluble nitrogen
    float solp_con = 0;  ///< soluble phosphorus
    float orgn_con = 0;  ///< organic nitrogen
    float orgp_con = 0;  ///< organic phosphorus
};

struct ConservationPractices : FilterStrip, GrassedWaterway, FixedRemoval, ConcentrationCaps {
    Numbered<Practice> practices;  ///< in the order of the file
    int ioper = 1;                 ///< the next one
};

}  // namespace morvandel
