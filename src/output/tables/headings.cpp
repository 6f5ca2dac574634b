/*
 * Starts the six tables one after another, each writing what stands above its own rows; the
 * impoundment and pesticide tables look at the run's options first and may write nothing.
 */
#include "output/tables/headings.h"

#include "output/tables/land/hru_table.h"
#include "output/tables/land/impoundment_table.h"
#include "output/tables/land/pesticide_table.h"
#include "output/tables/land/subbasin_table.h"
#include "output/tables/routing/reach_table.h"
#include "output/tables/routing/reservoir_table.h"

namespace morvandel {

void headout(const Parm& parm, OutputFiles& files) {
    start_hru_table(parm, files);
    start_subbasin_table(parm, files);
    start_reach_table(parm, files);
    start_reservoir_table(parm, files);
    start_impoundment_table(parm, files);
    start_pesticide_table(parm, files);
}

}  // namespace morvandel
