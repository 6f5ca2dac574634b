#pragma once

#include "records/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The HRU has a septic system, and it has been built by this calendar year.
inline bool septic_in_service(const SepticSystem& system, int year) {
    return system.isep_opt != SepticStatus::none && system.isep_iyr <= year;
}

/// One day of the biozone of a system that is in service and not frozen. It treats the effluent and slowly clogs, or,
/// once it has failed, waits for its repair.
void biozone(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& septic_out);

}  // namespace morvandel
