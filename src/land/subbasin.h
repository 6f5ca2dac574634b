#pragma once

#include <optional>

#include "climate/daily_weather.h"
#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// The subbasin command: runs the day of every HRU of subbasin `inum1`, and hands their sum to location `ihout`.
void subbasin(Parm& parm, const Command& command, OutputFiles& files);

/// Clears the weather and the flows that the HRU had yesterday.
void clear_day(Hru& hru);

/// The start of the day that the morning leaves to a subbasin's command (`later_hrus_at_command`): each HRU after the
/// first is cleared and given the weather of the first just before its own day, when its record is at hand.
class LaterMornings {
public:
    LaterMornings(const Parm& parm, const Subbasin& subbasin);

    /// Starts the day of `hru`, an HRU of the subbasin, if the morning has left that to its command.
    void start(Hru& hru) const;

private:
    int first_;
    std::optional<SharedWeather> weather_;  ///< of the first HRU, where the morning has left the others
};

/// The processes of one HRU on one day, whose results it leaves in the HRU and in `day`.
void simulate_hru(Parm& parm, Hru& hru, HruDay& day, OutputFiles& files);

}  // namespace morvandel
