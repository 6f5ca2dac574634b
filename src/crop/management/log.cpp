/*
 * Writes the rows of output.mgt. The log functions choose a format and the details for one kind of
 * operation, and write_row puts the place, the date and seven figures of the HRU's state in front
 * of them. That state is read at the call, so a caller logs after its operation has changed the
 * HRU, but before it resets anything that the row has to show.
 */
#include "crop/management/log.h"

namespace morvandel {

namespace {

const Format event_row("(i5.5,1x,i7.7,3i6,2a15,7f10.2)");
// The details start at column 132, and the blanks give them their own places: the yield 132 to
// 141, irrigation depth 142 to 151, an applied amount 152 to 161, `effmix` 162 to 171, stress days
// or nutrients from 172, and water sources from 222. A changed width shifts whatever stands to its
// right.
const Format harvest_row("(i5.5,1x,i7.7,3i6,2a15,8f10.2,30x,5f10.2)");
const Format tillage_row("(i5.5,1x,i7.7,3i6,2a15,7f10.2,30x,f10.2)");
const Format application_row("(i5.5,1x,i7.7,3i6,2a15,7f10.2,20x,f10.2,10x,5f10.2)");
const Format irrigation_row("(i5.5,1x,i7.7,3i6,2a15,7f10.2,10x,f10.2,70x,2i7)");
const Format auto_irrigation_row("(i5.5,1x,i7.7,3i6,2a15,7f10.2,10x,f10.2,70x,i10,10x,i10)");

template <class... V>
void write_row(const Field& field, const Format& format, std::string_view label, std::string_view name,
               const V&... details) {
    if (!field.around.options.imgt) return;
    const Hru& hru = field.hru;
    const Calendar& today = field.around.calendar;
    // The name is written before the label, the reverse of the parameters.
    field.log.write(format, hru.hru_sub, hru.hru_seq, today.iyr, today.i_mo, today.iida, name, label, hru.phubase,
                    hru.phuacc, hru.sol_sw, hru.bio_ms, hru.layers(1).sol_rsd, hru.sol_sumno3, hru.sol_sumsolp,
                    details...);
}

}  // namespace

void log_event(const Field& field, std::string_view label, std::string_view name) {
    write_row(field, event_row, label, name);
}

void log_harvest(const Field& field, std::string_view label) {
    const StressDays& stress = field.hru;
    write_row(field, harvest_row, label, field.crop().cpnm, field.day.yield, stress.strsn_sum, stress.strsp_sum,
              stress.strstmp_sum, stress.strsw_sum, stress.strsa_sum);
}

void log_tillage(const Field& field, const Implement& implement) {
    write_row(field, tillage_row, "TILLAGE", implement.tillnm, implement.effmix);
}

void log_application(const Field& field, std::string_view label, std::string_view name, float amount) {
    write_row(field, application_row, label, name, amount);
}

void log_fertilizer(const Field& field, std::string_view label, std::string_view name, const Dressing& dressing) {
    write_row(field, application_row, label, name, dressing.mass, dressing.nitrate, dressing.ammonium,
              dressing.organic_n, dressing.mineral_p, dressing.organic_p);
}

void log_irrigation(const Field& field) {
    const Hru& hru = field.hru;
    write_row(field, irrigation_row, "IRRIGATE", {}, hru.irramt, static_cast<int>(hru.irr_sc), hru.irr_no);
}

void log_auto_irrigation(const Field& field, float depth) {
    const Hru& hru = field.hru;
    write_row(field, auto_irrigation_row, " AUTOIRR", {}, depth, static_cast<int>(hru.irrsc), hru.irrno);
}

}  // namespace morvandel
