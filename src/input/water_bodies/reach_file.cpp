#include "input/water_bodies/reach_file.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "records/text.h"

namespace morvandel {
namespace {

const Format monthly_record("(12f6.2)");

/// km. No reach is longer or wider than the Earth's circumference, and far beyond it the volumes that its size gives
/// overflow.
constexpr float earth_circumference = 40000;

float read_size(InputFile& file, const std::string& label) {
    const float size = file.real(label);
    if (size <= 0) file.fail("expected a number above 0 for " + label + ", found " + to_text(size));
    return size;
}

/// The size class of the median particle, in um, makes up most of the material.
SedimentClasses texture(float d50) {
    const float millimetres = d50 / micrometres_per_mm;
    if (millimetres <= 0.005f) return {.san = 0.15f, .sil = 0.15f, .cla = 0.65f, .gra = 0.05f};
    if (millimetres <= 0.05f) return {.san = 0.15f, .sil = 0.65f, .cla = 0.15f, .gra = 0.05f};
    if (millimetres <= 2) return {.san = 0.65f, .sil = 0.15f, .cla = 0.15f, .gra = 0.05f};
    return {.san = 0.15f, .sil = 0.15f, .cla = 0.05f, .gra = 0.65f};
}

void complete(ChannelMaterial& material, float default_d50, float default_density) {
    material.tc = given_or(material.tc, 0.001f);
    material.kd = given_or(material.kd, 0.2f / std::sqrt(material.tc));
    material.bd = given_or(material.bd, default_density);
    material.d50 = std::min(given_or(material.d50, default_d50), 10000.0f);
    material.fractions = texture(material.d50);
}

/// The simplified equation scales erosion down by these factors; the others multiply the critical shear stress.
float limited_factor(float factor, TransportEquation equation) {
    if (equation == TransportEquation::simplified) return std::clamp(factor, 0.0f, 1.0f);
    return std::min(positive_or(factor, 1.0f), 25.0f);
}

void complete(ReachSediment& sediment, const ChannelShape& shape, const Basin& basin) {
    sediment.ch_wdr = positive_or(sediment.ch_wdr, 3.5f);
    sediment.ch_onco = positive_or(sediment.ch_onco, basin.ch_onco_bsn);
    sediment.ch_opco = positive_or(sediment.ch_opco, basin.ch_opco_bsn);
    sediment.ch_cov1 = limited_factor(sediment.ch_cov1, sediment.ch_eqn);
    sediment.ch_cov2 = limited_factor(sediment.ch_cov2, sediment.ch_eqn);
    if (sum_of(sediment.ch_erodmo) < negligible) {
        sediment.ch_erodmo.fill(sediment.ch_cov1);
    }
    complete(sediment.ch_bnk, 50, 1.4f);
    complete(sediment.ch_bed, 500, 1.5f);
    sediment.ch_di = shape.ch_d;
    sediment.ch_li = shape.ch_l2;
    sediment.ch_si = shape.ch_s;
}

}  // namespace

void readrte(InputFile& file, Reach& reach, const Basin& basin) {
    ReachSediment& sediment = reach;
    sediment = {};  // a reach that is routed twice keeps nothing of its first file
    file.skip_title();
    reach.ch_w =
        require_range(file.location(), "CH_W2", read_size(file, "CH_W2"), at_most(earth_circumference * m_per_km));
    reach.ch_d = read_size(file, "CH_D");
    reach.ch_s = positive_or(file.real("CH_S2"), 0.0001f);
    reach.ch_l2 = positive_or(file.real("CH_L2", at_most(earth_circumference)), 0.001f);
    reach.ch_n = std::clamp(file.real("CH_N2"), 0.01f, 0.7f);
    reach.ch_k = file.real("CH_K2", at_least(0));
    reach.ch_cov1 = file.real("CH_COV1");

    reach.ch_cov2 = file.optional_real("CH_COV2");  // the file may end from here on
    reach.ch_wdr = file.optional_real("CH_WDR");
    reach.alpha_bnk = file.optional_real("ALPHA_BNK");
    reach.icanal = file.optional_integer("ICANAL") == 1;
    reach.ch_onco = file.optional_real("CH_ONCO");
    reach.ch_opco = file.optional_real("CH_OPCO");
    reach.chside = given_or(file.optional_real("CHSIDE"), 2);
    reach.ch_bnk.bd = file.optional_real("CH_BNK_BD");
    reach.ch_bed.bd = file.optional_real("CH_BED_BD");
    // The most erodible banks and beds measured take some cm3/(N s); far above, the erosion overflows.
    reach.ch_bnk.kd = file.optional_real("CH_BNK_KD", at_most(1000));
    reach.ch_bed.kd = file.optional_real("CH_BED_KD", at_most(1000));
    reach.ch_bnk.d50 = file.optional_real("CH_BNK_D50");
    reach.ch_bed.d50 = file.optional_real("CH_BED_D50");
    reach.ch_bnk.tc = file.optional_real("TC_BNK");
    reach.ch_bed.tc = file.optional_real("TC_BED");
    file.optional_columns(monthly_record, "CH_ERODMO", reach.ch_erodmo);
    reach.ch_eqn = static_cast<TransportEquation>(std::max(file.optional_integer("CH_EQN"), 0));

    complete(sediment, reach, basin);
}

}  // namespace morvandel
