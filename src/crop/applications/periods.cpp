#include "crop/applications/periods.h"

#include "crop/applications/fertilizer.h"
#include "crop/applications/grazing.h"
#include "crop/applications/spraying.h"

namespace morvandel {

namespace {

/// Moves a period on by a day, and tells whether that is a day to apply. A period of length 0 never ends.
bool advance(ContinuousApplication& period) {
    if (!period.running) return false;
    const bool due = period.days_waited == period.interval;
    period.days_waited = due ? 1 : period.days_waited + 1;
    ++period.days_run;
    if (period.length >= 1 && period.days_run >= period.length) period.running = false;
    return due;
}

}  // namespace

void continue_periods(const Field& field) {
    Hru& hru = field.hru;
    if (advance(hru.continuous_fertilizer)) confert(field);
    if (advance(hru.continuous_pesticide)) conapply(field);
    if (hru.igrz) {
        ++hru.ndeat;
        graze(field);
    }
}

}  // namespace morvandel
