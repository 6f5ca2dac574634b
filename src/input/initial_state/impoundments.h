#pragma once

#include "store/parm.h"

namespace morvandel {

/// Completes each HRU's copy of its subbasin's pond and wetland, converts it to m3 and t/m3, and cuts it to the HRU's
/// share. Adds the ponds to the watershed's initial stores.
void impnd_init(Parm& parm);

}  // namespace morvandel
