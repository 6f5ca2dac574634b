#include "input/hru/groundwater_file.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"

namespace morvandel {

void readgw(InputFile& file, Aquifer& aquifer) {
    file.skip_title();
    aquifer.shallst = file.real("SHALLST");
    aquifer.deepst = positive_or(file.real("DEEPST"), 1000.0f);
    aquifer.delay = std::max(file.real("DELAY"), 0.1f);
    aquifer.alpha_bf = file.real("ALPHA_BF");
    aquifer.gwqmn = file.real("GWQMN");
    aquifer.gw_revap = file.real("GW_REVAP");
    aquifer.revapmn = file.real("REVAPMN");
    aquifer.rchrg_dp = file.real("RCHRG_DP");

    float nitrate_concentration = 0;      // mg N/L
    float nitrate_half_life = 0;          // days
    file.optional("GWHT", aquifer.gwht);  // the file may end from here on
    file.optional("GW_SPYLD", aquifer.gw_spyld);
    file.optional("SHALLST_N", nitrate_concentration);
    file.optional("GWMINP", aquifer.gwminp);
    file.optional("HLIFE_NGW", nitrate_half_life);
    file.optional("LAT_ORGN", aquifer.lat_orgn);
    file.optional("LAT_ORGP", aquifer.lat_orgp);

    if (aquifer.lat_orgn <= negligible) aquifer.lat_orgn = 0;
    if (aquifer.lat_orgp <= negligible) aquifer.lat_orgp = 0;
    aquifer.alpha_bfe = std::exp(-aquifer.alpha_bf);
    aquifer.gw_delaye = std::exp(-1 / (aquifer.delay + negligible));
    aquifer.shallst_n = nitrate_concentration * aquifer.shallst / 100;
    aquifer.gw_nloss = std::exp(-0.693f / positive_or(nitrate_half_life, 365.0f));
}

}  // namespace morvandel
