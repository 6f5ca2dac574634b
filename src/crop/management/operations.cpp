/*
 * Carries out one operation of a field's schedule by passing it to the function for its code. The
 * numbered fields of an operation have no fixed meaning: each function reads them in its own way,
 * so the same field can be a product in one and a number of days in another. Some operations act
 * at once, while others only store settings in the HRU for later days. Where a row is logged from
 * here, that comes after the change, so that it shows the new state.
 */
#include "crop/management/operations.h"

#include <algorithm>

#include "crop/applications/fertilizer.h"
#include "crop/applications/grazing.h"
#include "crop/applications/irrigation.h"
#include "crop/applications/spraying.h"
#include "crop/management/harvest.h"
#include "crop/management/log.h"
#include "crop/management/street_sweeping.h"
#include "crop/management/tillage.h"
#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// Too few heat units to be meant are replaced by a common number.
int heat_units_to_maturity(float given) {
    // A blank or 650 becomes 1700, 1850.7 is cut to 1850, and 6000 is held at 5000. The limit is
    // applied before the conversion, so a huge number cannot overflow the integer.
    return given < 700 ? 1700 : static_cast<int>(std::min(given, 5000.0f));
}

void plant(const Operation& operation, const Field& field) {
    Hru& hru = field.hru;
    hru.idplt = operation.mgt1iop;
    hru.icr = operation.rotation_slot;
    hru.curyr_mat = operation.mgt3iop;
    hru.phu_plt = heat_units_to_maturity(operation.mgt4op);
    // Above 0, this replaces the computed harvest index in harvkillop; harvestop does not look at
    // it.
    hru.hi_targ = operation.mgt7op;
    hru.bio_targ = kg_per_ton * operation.mgt8op;
    plantop(hru, field.crop());
    log_event(field, " PLANT", field.crop().cpnm);
}

/// Once a crop has gone, the operations that follow count their heat units from that day.
void restart_heat_units(Plant& plant) {
    // The schedule compares the next operation with `phubase` once nothing grows. Were that still
    // at 1.1, an operation set for 0.15 would run on the very day of the harvest; from 0 it waits
    // until 0.15 is passed again.
    plant.phubase = plant.phuacc = 0;
}

void harvest_and_kill(const Field& field) {
    // The heat units are cleared last, so the row still shows how far the crop had come. Its
    // biomass is already 0 there, because harvkillop has ended the crop.
    harvkillop(field);
    log_harvest(field, "HARV/KILL");
    restart_heat_units(field.hru);
}

void harvest(const Field& field) {
    // The crop lives on, so its heat units are not restarted; harvestop has already lowered
    // `phuacc` in proportion to the cut, unless the crop was ripe.
    harvestop(field);
    log_harvest(field, "HARVEST ONLY");
}

void kill(const Field& field) {
    // killop itself clears `phuacc`, so the row shows 0 for it, but `phubase` as it was before the
    // restart.
    killop(field);
    log_event(field, "    KILL");
    restart_heat_units(field.hru);
}

void till(const Operation& operation, const Field& field) {
    const Implement& implement = field.around.databases.implements(operation.mgt1iop);
    newtillmix(field.hru, {Mixing::Agent::implement, implement.deptil, implement.effmix}, field.around);
    log_tillage(field, implement);
}

/// Water from a reach or a reservoir comes when that is routed.
void order_irrigation(const Operation& operation, const Field& field) {
    Hru& hru = field.hru;
    hru.irr_sc = IrrigationSource{operation.mgt2iop};
    hru.irr_no = positive_or(operation.mgt10iop, hru.hru_sub);
    hru.irramt = operation.mgt4op;
    hru.irrefm = at_least_negligible_or(operation.mgt6op, 1);
    hru.irrsq = operation.mgt7op;
    hru.irr_flag = true;
    // The order of the enumerators matters here: sources after `reservoir` are drawn on at once,
    // the rest wait with `irr_flag` set. The amounts must be stored first, since irrsub is given
    // nothing but the field.
    if (hru.irr_sc > IrrigationSource::reservoir) irrsub(field);
    log_irrigation(field);
}

void start_auto_irrigation(const Operation& operation, Hru& hru) {
    hru.wstrs_id = operation.mgt1iop > 0 ? IrrigationTrigger{operation.mgt1iop} : IrrigationTrigger::plant_water_stress;
    // Without a source of its own, the operation falls back on the one that the HRU already has.
    hru.irr_sca = operation.mgt2iop > 0 ? IrrigationSource{operation.mgt2iop} : hru.irrsc;
    hru.irr_noa = positive_or(operation.mgt10iop, hru.hru_sub);
    hru.auto_wstr = operation.mgt4op;
    // A missing efficiency counts as 1, and one above 1 is cut to 1, so no more water can arrive
    // than was drawn.
    hru.irr_eff = std::min(positive_or(operation.mgt5op, 1.0f), 1.0f);
    hru.irr_mx = at_least_negligible_or(operation.mgt6op, mm_per_inch);
    hru.irr_asq = operation.mgt7op;
}

void start_auto_fertilization(const Operation& operation, AutoFertilization& rule) {
    // The whole rule is replaced, so nothing of an earlier one stays in force.
    rule = {.iafrttyp = operation.mgt1iop,
            .auto_nstrs = operation.mgt4op,
            .auto_napp = operation.mgt5op,
            .auto_nyr = operation.mgt6op,
            .afrt_surface = operation.mgt8op};
}

void start_grazing(const Operation& operation, const Field& field) {
    Grazing& herd = field.hru;
    // `herd` is part of the HRU, so graze finds these values there, and today is already a day of
    // grazing. Without an amount of manure, 95 % of what is eaten is taken: 20 kg/ha eaten gives
    // 19.
    herd = {.igrz = true,
            .grz_days = operation.mgt1iop,
            .ndeat = 0,
            .bio_eat = operation.mgt4op,
            .bio_trmp = operation.mgt5op,
            .manure_id = operation.mgt2iop,
            .manure_kg = positive_or(operation.mgt6op, 0.95f * operation.mgt4op)};
    graze(field);
    log_application(field, "   GRAZE", {}, herd.manure_kg);
}

/// A period whose first application is due at once.
ContinuousApplication period_of(const Operation& operation, int product, int length) {
    return {.running = true,
            .product = product,
            .amount = operation.mgt4op,
            .length = length,
            .interval = operation.mgt3iop,
            .days_run = 0,
            .days_waited = operation.mgt3iop};
}

void start_continuous_fertilizer(const Operation& operation, Management& hru) {
    // Product and length stand in opposite fields for fertilizer and pesticide: here the length is
    // `mgt1iop`, and for spraying it is `mgt2iop`.
    hru.continuous_fertilizer = period_of(operation, operation.mgt2iop, operation.mgt1iop);
    hru.continuous_fertilizer.days_run = 1;  // so it is a day shorter than a period of spraying
}

void start_continuous_pesticide(const Operation& operation, Management& hru) {
    hru.continuous_pesticide = period_of(operation, operation.mgt1iop, operation.mgt2iop);
}

void sweep_streets(const Operation& operation, const Field& field) {
    Hru& hru = field.hru;
    hru.sweepeff = operation.mgt4op;
    // Land use 0 means no urban land, and so no record to look up. The efficiency is stored and
    // the row written all the same.
    if (hru.urblu > 0) sweep(hru, field.around.databases.urban_lands(hru.urblu));
    log_event(field, "STREET SWEEP");
}

void release_or_impound(const Operation& operation, const Field& field) {
    field.hru.imp_trig = operation.mgt1iop;
    log_event(field, "RELEASE/IMPOUND");
}

}  // namespace

void perform(const Operation& operation, const Field& field) {
    switch (operation.mgtop) {
        case Operation::plant: return plant(operation, field);
        case Operation::irrigate: return order_irrigation(operation, field);
        case Operation::fertilize: return fert(field, operation.mgt1iop, operation.mgt4op);
        case Operation::apply_pesticide: return apply(field, operation.mgt1iop, operation.mgt4op);
        case Operation::harvest_and_kill: return harvest_and_kill(field);
        case Operation::till: return till(operation, field);
        case Operation::harvest: return harvest(field);
        case Operation::kill: return kill(field);
        case Operation::graze: return start_grazing(operation, field);
        case Operation::auto_irrigate: return start_auto_irrigation(operation, field.hru);
        case Operation::auto_fertilize: return start_auto_fertilization(operation, field.hru);
        case Operation::sweep_streets: return sweep_streets(operation, field);
        case Operation::release_or_impound: return release_or_impound(operation, field);
        case Operation::continuous_fertilizer: return start_continuous_fertilizer(operation, field.hru);
        case Operation::continuous_pesticide: return start_continuous_pesticide(operation, field.hru);
        case Operation::burn: return log_event(field, "      BURN");
        // The schedule stops at this record without calling perform, and the case leaves the HRU
        // as it is.
        case Operation::end_of_year: return;
    }
}

}  // namespace morvandel
