/*
 * Starts the HRU, subbasin, reach, reservoir, impoundment and pesticide tables in that order,
 * passing each the same parm and files; a further table with a start function joins by a call
 * here.
 */
#include "output/headings.h"

#include "output/tables/hru_table.h"
#include "output/tables/impoundment_table.h"
#include "output/tables/pesticide_table.h"
#include "output/tables/reach_table.h"
#include "output/tables/reservoir_table.h"
#include "output/tables/subbasin_table.h"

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
