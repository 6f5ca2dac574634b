/*
 * Reads the drain settings of an HRU over the values it already holds, then replaces those that
 * are not above 0 with the basin's, so that a file without values leaves the HRU with the basin's
 * drains.
 */
#include "input/hru/drainage_file.h"

#include "formulas/numbers.h"

namespace morvandel {

void readsdr(InputFile& file, Drainage& drains, const Basin& basin) {
    while (file.optional_skip()) {  // a further title starts the values afresh
        file.optional("RE", drains.re);
        file.optional("SDRAIN", drains.sdrain);
        file.optional("DRAIN_CO", drains.drain_co);
        file.optional_real("PC");  // not used
        file.optional("LATKSATF", drains.latksatf);
    }
    drains.re = positive_or(drains.re, basin.re_bsn);
    drains.sdrain = positive_or(drains.sdrain, basin.sdrain_bsn);
    drains.drain_co = positive_or(drains.drain_co, basin.drain_co_bsn);
    drains.latksatf = positive_or(drains.latksatf, basin.latksatf_bsn);
}

}  // namespace morvandel
