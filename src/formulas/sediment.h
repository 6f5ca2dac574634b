#pragma once

#include "formulas/numbers.h"
#include "store/types/sediment_classes.h"

namespace morvandel {

/// Takes `amount` out of the classes, the fastest to settle first. Each gives up to all that it has.
inline void remove_coarsest_first(SedimentClasses& classes, float amount) {
    for (float* size : {&classes.lag, &classes.san, &classes.sag, &classes.sil, &classes.cla}) {
        amount -= draw(*size, amount);
    }
}

}  // namespace morvandel
