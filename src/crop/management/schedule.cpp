#include "crop/management/schedule.h"

#include "crop/management/operations.h"

namespace morvandel {

namespace {

const Operation& next_operation(const Schedule& schedule) {
    return schedule.operations(schedule.nop);
}

bool due_by_date(const Operation& operation, const Calendar& calendar) {
    return operation.idop > 0 && operation.idop == calendar.iida;
}

/// A growing crop's own heat units count; on bare ground, those of the year.
bool due_by_heat_units(const Operation& operation, const Plant& plant, bool season_over) {
    constexpr float all_of_them = 999;
    const float reached = plant.igro ? plant.phuacc : plant.phubase;
    return operation.phu_op > 0 && (season_over ? all_of_them : reached) > operation.phu_op;
}

/// Runs the next operation. An end-of-year record is never left here: it closes the schedule until the year turns.
void sched_mgt(const Field& field) {
    Hru& hru = field.hru;
    if (!at_end_of_year(hru)) {
        perform(next_operation(hru), field);
        move_on(hru);
    }
    if (at_end_of_year(hru)) hru.yr_skip = true;
}

}  // namespace

void operatn(const Field& field, bool dorm_flag) {
    const Hru& hru = field.hru;
    if (hru.operations.empty()) return;
    while (!hru.yr_skip && due_by_date(next_operation(hru), field.around.calendar)) sched_mgt(field);
    while (!hru.yr_skip && due_by_heat_units(next_operation(hru), hru, dorm_flag)) sched_mgt(field);
}

bool at_end_of_year(const Schedule& schedule) {
    return next_operation(schedule).mgtop == Operation::end_of_year;
}

void move_on(Schedule& schedule) {
    schedule.nop = schedule.nop < schedule.operations.size() ? schedule.nop + 1 : 1;
}

}  // namespace morvandel
