#include "input/hru/general_file.h"

#include <algorithm>

#include "formulas/hru_properties.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "records/text.h"

namespace morvandel {

namespace {

/// Runoff must take some time, over the land or in the tributary.
float read_roughness(InputFile& file, float tributary_length) {
    const float roughness = file.real("OV_N");
    if (roughness < 0) file.fail("expected 0 or more for OV_N, found " + to_text(roughness));
    if (roughness == 0 && tributary_length == 0) {
        file.fail("expected a value above 0 for OV_N, since the subbasin's CH_L1 is 0, found 0");
    }
    return roughness;
}

void read_hillslope(InputFile& file, Hru& hru) {
    hru.slsubbsn = positive_or(file.real("SLSUBBSN"), 50.0f);
    hru.hru_slp = std::clamp(file.real("HRU_SLP"), 0.0001f, 1.0f);
    hru.ov_n = read_roughness(file, hru.ch_l1);
    hru.lat_ttime = file.real("LAT_TTIME");
    hru.lat_sed = 0.001f * file.real("LAT_SED");
    hru.slsoil = positive_or(file.real("SLSOIL"), hru.slsubbsn);
    hru.usle_ls = slope_factor(hru.slsubbsn, hru.hru_slp);
}

void read_compensation_factors(InputFile& file, SoilProfile& soil) {
    constexpr float least_given = 0.0001f;  // up to here the basin's value stays, as where the line cannot be read
    float esco = soil.esco;
    float epco = soil.epco;
    file.optional("ESCO", esco);
    file.optional("EPCO", epco);
    if (esco > least_given) soil.esco = esco;
    if (epco > least_given) soil.epco = epco;
    if (soil.esco <= 0) soil.esco = 0.95f;
    if (soil.epco <= 0 || soil.epco > 1) soil.epco = 1;
}

/// What the pothole holds at the start.
struct PotholeContents {
    float depth = 0;     ///< mm over the HRU
    float sediment = 0;  ///< mg/L
};

PotholeContents read_pothole(InputFile& file, Pothole& pothole) {
    PotholeContents contents;
    pothole.pot_fr = file.optional_real("POT_FR", any_share);  // it is also the share that the caps treat
    file.optional_real("FLD_FR");                              // not used
    file.optional_real("RIP_FR");                              // not used
    file.optional_skip();
    file.optional("POT_TILEMM", pothole.pot_tilemm);
    file.optional("POT_VOLXMM", pothole.pot_volxmm);
    contents.depth = file.optional_real("POT_VOLMM", at_least(0));
    contents.sediment = file.optional_real("POT_NSED", at_least(0));
    file.optional("POT_NO3L", pothole.pot_no3l);
    return contents;
}

void fill_pothole(Hru& hru, const PotholeContents& contents) {
    hru.pot_vol = m3_per_mm_ha * contents.depth * hru.hru_ha;
    hru.pot_sed = hru.pot_vol / mg_l_per_t_m3 * contents.sediment;
    hru.pot_classes = {.cla = hru.pot_sed};
}

void read_carbon_coefficients(InputFile& file, SoilProfile& soil) {
    soil.cf = positive_or(file.optional_real("CF"), 1.0f);
    soil.cfh = positive_or(file.optional_real("CFH"), 1.0f);
    soil.cfdec = positive_or(file.optional_real("CFDEC"), 0.055f);
}

void read_caps(InputFile& file, ConcentrationCaps& caps) {
    file.optional("SED_CON", caps.sed_con);
    file.optional("ORGN_CON", caps.orgn_con);
    file.optional("ORGP_CON", caps.orgp_con);
    file.optional("SOLN_CON", caps.soln_con);
    file.optional("SOLP_CON", caps.solp_con);
}

}  // namespace

void readhru(InputFile& file, Hru& hru, float sub_km, const Basin& basin) {
    file.skip_title();
    // Above 1 a share is used as given; far above any that a basin means, the HRU's areas overflow.
    const float share = file.real("HRU_FR", at_most(1000));
    read_hillslope(file, hru);

    // The file may end from here on. Below 0 the canopy would let through more rain than falls.
    hru.canmx = file.optional_real("CANMX", at_least(0));
    read_compensation_factors(file, hru);
    file.optional("RSDIN", hru.rsdin);
    file.optional("ERORGN", hru.erorgn);
    file.optional("ERORGP", hru.erorgp);
    const PotholeContents pothole = read_pothole(file, hru);
    hru.dep_imp = positive_or(file.optional_real("DEP_IMP"), basin.depimp_bsn);
    file.optional_skip(3);
    file.optional_real("EVPOT");  // not used
    hru.dis_stream = positive_or(file.optional_real("DIS_STREAM"), 35.0f);
    read_carbon_coefficients(file, hru);
    read_caps(file, hru);

    set_share(hru, share, sub_km);
    fill_pothole(hru, pothole);
}

}  // namespace morvandel
