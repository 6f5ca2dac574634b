/*
 * Scheduled and continuous pesticide applications both look up their product in the database and
 * share one routine, which divides what arrives between the leaf and first-layer pools of the HRU.
 * The log then gets the full amount, before the loss to drift.
 */
#include "crop/applications/spraying.h"

#include "crop/applications/leaf_share.h"
#include "crop/management/log.h"

namespace morvandel {

namespace {

/// What does not drift away lands on the leaves and on the top layer.
void spray(const Field& field, const Pesticide& pesticide, float amount) {
    Hru& hru = field.hru;
    if (!hru.pesticides.has(pesticide.nope)) return;

    const float arriving = amount * pesticide.ap_ef;
    // Without leaves the share is 0 and all that arrives reaches the soil; under a dense canopy it
    // levels off near 0.95.
    const float on_leaves = canopy_share(hru.laiday);
    HruPesticide& pools = hru.pesticides(pesticide.nope);
    pools.plt_pst += on_leaves * arriving;
    pools.layers(1).sol_pst += (1 - on_leaves) * arriving;
    if (field.around.calendar.reporting) {
        field.around.watershed.pesticides(pesticide.nope).wshd_pstap += arriving * hru.hru_dafr;
    }
}

}  // namespace

void apply(const Field& field, int ipest, float amount) {
    const Pesticide& pesticide = field.around.databases.pesticides(ipest);
    spray(field, pesticide, amount);
    log_application(field, "   PEST", pesticide.pname, amount);
}

void conapply(const Field& field) {
    const ContinuousApplication& application = field.hru.continuous_pesticide;
    spray(field, field.around.databases.pesticides(application.product), application.amount);
    log_application(field, "CONT PEST", {}, application.amount);
}

}  // namespace morvandel
