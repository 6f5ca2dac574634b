#include "input/hru/septic_file.h"

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "input/hru/references.h"
#include "records/text.h"

namespace morvandel {

namespace {

/// The next value, which `range` must hold, times `scale`. Where that comes to nothing, `fallback`, which is not
/// scaled.
float read_or(InputFile& file, std::string_view label, float fallback, float scale = 1, Range range = {}) {
    return given_or(file.optional_real(label, range) * scale, fallback);
}

void read_coefficients(InputFile& file, BiozoneCoefficients& biozone) {
    biozone.bio_bd = read_or(file, "BIO_BD", 1000);
    biozone.coeff_bod_dc = read_or(file, "COEFF_BOD_DC", 9.33f);
    biozone.coeff_bod_conv = read_or(file, "COEFF_BOD_CONV", 0.42f);
    biozone.coeff_fc1 = read_or(file, "COEFF_FC1", 30);
    // The depth that drains is raised to this power; far above 10 the field capacity overflows.
    biozone.coeff_fc2 = read_or(file, "COEFF_FC2", 0.7f, 1, at_most(10));
    file.optional_real("COEFF_FECAL");  // not used
    biozone.coeff_plq = read_or(file, "COEFF_PLQ", 0.1f);
    biozone.coeff_mrt = read_or(file, "COEFF_MRT", 0.025f, 0.01f);
    biozone.coeff_rsp = read_or(file, "COEFF_RSP", 0.0156f, 0.01f);
    biozone.coeff_slg1 = read_or(file, "COEFF_SLG1", 4e-8f, 0.001f);
    biozone.coeff_slg2 = read_or(file, "COEFF_SLG2", 1.5f);
    biozone.coeff_nitr = read_or(file, "COEFF_NITR", 0.086f, 0.01f);
    biozone.coeff_denitr = read_or(file, "COEFF_DENITR", 0.00432f, 0.01f);
    file.optional("COEFF_PDISTRB", biozone.coeff_pdistrb);
    file.optional("COEFF_PSORPMAX", biozone.coeff_psorpmax);
    // Below 0 either leaves the biozone less than no soluble phosphorus.
    biozone.coeff_solpslp = file.optional_real("COEFF_SOLPSLP", at_least(0));
    biozone.coeff_solpintc = file.optional_real("COEFF_SOLPINTC", at_least(0));
}

}  // namespace

void readsepticbz(InputFile& file, SepticSystem& system, BiozoneCoefficients& biozone,
                  const Database<SepticEffluent>& effluents, int first_year) {
    file.skip_title();
    system.isep_hru = true;
    file.optional("ISEP_TYP", system.isep_typ);  // the file may end from here on
    if (system.isep_typ < 1) return;
    const Location type_line = file.location();

    file.optional("ISEP_IYR", system.isep_iyr);
    system.isep_opt = static_cast<SepticStatus>(file.optional_integer("ISEP_OPT"));
    // A million people is a city; far above it the effluent overflows.
    const float people = file.optional_real("SEP_CAP", from_to(0, 1e6f));
    const float area = file.optional_real("BZ_AREA");  // m2
    if (system.isep_iyr == 0) system.isep_iyr = first_year;
    if (system.isep_opt != SepticStatus::none) {
        const SepticEffluent& effluent = require_record(type_line, system.isep_typ, effluents);
        if (area <= 0) file.fail("expected a value above 0 for BZ_AREA, found " + to_text(area));
        system.qstemm = effluent.sptqs * people / area * mm_per_m;
    }

    file.optional("ISEP_TFAIL", system.isep_tfail);
    system.bz_z = read_or(file, "BZ_Z", 500);
    system.bz_thk = read_or(file, "BZ_THK", 20);
    file.optional_integer("SEP_STRM_DIST");  // not used
    file.optional_integer("SEP_DEN");        // not used
    read_coefficients(file, biozone);
}

}  // namespace morvandel
