#include "input/hru/groundwater_file.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {

void readgw(InputFile& file, Aquifer& aquifer) {
    file.skip_title();
    aquifer.shallst = file.real("SHALLST", at_least(0));  // below 0 the first day would set it to 0, making water
    aquifer.deepst = positive_or(file.real("DEEPST"), 1000.0f);
    aquifer.delay = std::max(file.real("DELAY"), 0.1f);
    aquifer.alpha_bf = file.real("ALPHA_BF", at_least(0));  // below 0 the recession makes water
    // Below 0 return flow would draw the aquifer below empty, and the day would then set it back to 0, making water.
    aquifer.gwqmn = file.real("GWQMN", at_least(0));
    aquifer.gw_revap = file.real("GW_REVAP", at_least(0));  // below 0 revap would give the aquifer water
    aquifer.revapmn = file.real("REVAPMN", at_least(0));    // below 0 revap would do the same
    aquifer.rchrg_dp = file.real("RCHRG_DP", any_share);

    file.optional_real("GWHT");      // not used; the file may end from here on
    file.optional_real("GW_SPYLD");  // not used
    const float nitrate_concentration = file.optional_real("SHALLST_N", at_most(1e6f));  // mg N/L, at most the water
    aquifer.gwminp = file.optional_real("GWMINP", at_least(0));
    const float nitrate_half_life = positive_or(file.optional_real("HLIFE_NGW"), 365.0f);  // days
    aquifer.lat_orgn = given_or(file.optional_real("LAT_ORGN"), 0);
    aquifer.lat_orgp = given_or(file.optional_real("LAT_ORGP"), 0);

    aquifer.alpha_bfe = std::exp(-aquifer.alpha_bf);
    aquifer.gw_delaye = std::exp(-1 / (aquifer.delay + negligible));
    aquifer.shallst_n = nitrate_concentration * aquifer.shallst / 100;
    aquifer.gw_nloss = daily_survival(nitrate_half_life);
}

}  // namespace morvandel
