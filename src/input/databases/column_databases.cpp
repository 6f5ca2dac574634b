/*
 * Loads five databases of numbered entries from text in fixed columns. Each reader loops on
 * `next_number`, which looks at the number at the head of an entry and steps back, so that the
 * same line can be gone through again as part of the record. The reader then fills a fresh record,
 * checks or completes its values, and stores it under that number. After the last entry it notes
 * the file's name in the database. `readpest` also writes to the basin, whose choice of pesticide
 * must be set before it runs.
 */
#include "input/databases/column_databases.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {
namespace {

// The number at the head of a line is read twice, first with one of these two formats and then
// with that of the whole line, so the widths have to agree: 4 columns for implements and
// fertilisers, 3 for pesticides and urban land.
const Format short_number("(i3)");
const Format long_number("(i4)");
const Format implement_line("(i4,3x,a8,8x,f8.3,8x,f8.3)");
const Format pesticide_line("(i3,a17,f10.1,f5.2,2f8.1,f5.2,f11.3)");
const Format fertilizer_line("(i4,1x,a8,6f8.3,2f11.0)");
const Format paving_line("(i3,1x,a4,56x,2f8.3)");
const Format street_line("(4x,7f8.3,f6.1)");
const Format effluent_line("(4x,10f8.3)");
const Format organic_p_line("(4x,f8.3)");  // the coliforms that follow are not used

/// The number of the record that starts on the next line, or 0 where the database ends. A record without a readable
/// number is passed over with all of its `lines`.
int next_number(InputFile& file, const Format& field, int lines = 1) {
    int number = 0;
    ReadResult read = file.probe_columns(field, number);
    while (read.status == ReadStatus::bad_value) {
        file.warn("expected " + std::string(read.expected) + " for the number of an entry, found " + read.found +
                  "; the entry is passed over");
        // The line with the bad number is already behind, so only the rest of its record is left
        // to skip: 2 more lines for a septic system, none for a pesticide.
        file.optional_skip(lines - 1);
        read = file.probe_columns(field, number);
    }
    // Only 0 ends a database quietly; a negative number is an error.
    if (number < 0) file.fail("expected 0 or more for the number of an entry, found " + std::to_string(number));
    if (number > 0) file.step_back();
    return number;
}

/// Strictly between 0 and 1.
float paved_share(float as_read) {
    // 1 or more becomes 0.99 and 0 or less becomes 0.05, while 0.4 stays as it is.
    return as_read >= 1 ? 0.99f : positive_or(as_read, 0.05f);
}

/// A negative flow or concentration of a septic system would take from the soil what the system never let out.
void require_no_negative(const InputFile& file, std::initializer_list<std::pair<const char*, float>> amounts) {
    for (const auto& [label, amount] : amounts) require_range(file.location(), label, amount, at_least(0));
}

/// False if the file ends before the record does.
bool read_effluent(InputFile& file, SepticEffluent& effluent) {
    float total_n = 0;
    float total_p = 0;
    file.optional_skip();  // the name and the description
    // The two totals are not stored. They serve only to fill in or to rule out the defaults below.
    file.optional_columns(effluent_line, "a septic system", effluent.sptqs, effluent.sptbodconcs, effluent.spttssconcs,
                          total_n, effluent.sptnh4concs, effluent.sptno3concs, effluent.sptno2concs,
                          effluent.sptorgnconcs, total_p, effluent.sptminps);
    require_no_negative(file, {{"the effluent", effluent.sptqs},
                               {"the BOD", effluent.sptbodconcs},
                               {"the suspended solids", effluent.spttssconcs},
                               {"the total N", total_n},
                               {"the ammonium N", effluent.sptnh4concs},
                               {"the nitrate N", effluent.sptno3concs},
                               {"the nitrite N", effluent.sptno2concs},
                               {"the organic N", effluent.sptorgnconcs},
                               {"the total P", total_p},
                               {"the mineral P", effluent.sptminps}});
    // The record needs its third line too. Without it the caller drops the whole entry, even
    // though the values so far were readable.
    if (file.at_end()) return false;
    file.optional_columns(organic_p_line, "a septic system", effluent.sptorgps);
    require_no_negative(file, {{"the organic P", effluent.sptorgps}});

    // Without ammonium and nitrate the total N is split between them: 70 becomes 56 and 14. If
    // either is given, both stay as read.
    if (effluent.sptnh4concs == 0 && effluent.sptno3concs == 0) {
        effluent.sptnh4concs = 0.8f * total_n;
        effluent.sptno3concs = 0.2f * total_n;
    }
    // The default of 6 in all applies only if the total and both of its parts are 0. A total given
    // without its parts therefore leaves them at 0.
    if (total_p == 0 && effluent.sptminps == 0 && effluent.sptorgps == 0) {
        effluent.sptminps = 5.1f;
        effluent.sptorgps = 0.9f;
    }
    return true;
}

}  // namespace

void readtill(InputFile& file, Database<Implement>& implements) {
    // The number is not const here, because the full line is read into it once more.
    while (int number = next_number(file, long_number)) {
        Implement implement;
        file.optional_columns(implement_line, "a tillage implement", number, implement.tillnm, implement.effmix,
                              implement.deptil);
        implements.edit(number) = implement;
    }
    implements.note_file(file.name());
}

void readpest(InputFile& file, Database<Pesticide>& pesticides, Basin& basin) {
    while (int number = next_number(file, short_number)) {
        Pesticide pesticide;
        float foliar_half_life = 0;  // days
        float soil_half_life = 0;
        file.optional_columns(pesticide_line, "a pesticide", number, pesticide.pname, pesticide.skoc, pesticide.pst_wof,
                              foliar_half_life, soil_half_life, pesticide.ap_ef, pesticide.pst_wsol);
        require_range(file.location(), "SKOC", pesticide.skoc, at_least(0));
        require_range(file.location(), "AP_EF", pesticide.ap_ef, any_share);
        // A half-life of 10 days leaves exp(-0.0693) = 0.93 after a day. One of 0 or less, or one
        // left out, gives 0, so that nothing lasts to the next day.
        pesticide.decay_f = daily_survival(foliar_half_life);
        pesticide.decay_s = daily_survival(soil_half_life);
        // The basin keeps its previous solubility if no entry has the number of its routed
        // pesticide.
        if (number == basin.irtpest) basin.pest_sol = pesticide.pst_wsol * 1000;  // mg/L to mg/m3
        pesticides.edit(number) = pesticide;
    }
    pesticides.note_file(file.name());
}

void readfert(InputFile& file, Database<Fertilizer>& fertilizers) {
    while (int number = next_number(file, long_number)) {
        Fertilizer fertilizer;
        file.optional_columns(fertilizer_line, "a fertiliser", number, fertilizer.fertnm, fertilizer.fminn,
                              fertilizer.fminp, fertilizer.forgn, fertilizer.forgp, fertilizer.fnh3n,
                              fertilizer.bactpdb, fertilizer.bactlpdb, fertilizer.bactkddb);
        // The first element names `std::pair` so that the type of the list can be deduced; the
        // others then need only braces.
        for (const auto& [label, share] : {std::pair{"FMINN", fertilizer.fminn},
                                           {"FMINP", fertilizer.fminp},
                                           {"FORGN", fertilizer.forgn},
                                           {"FORGP", fertilizer.forgp},
                                           {"BACTKDDB", fertilizer.bactkddb}}) {
            require_range(file.location(), label, share, any_share);
        }
        fertilizers.edit(number) = fertilizer;
    }
    fertilizers.note_file(file.name());
}

void readurban(InputFile& file, Database<UrbanLand>& urban_lands) {
    while (int number = next_number(file, short_number, 2)) {
        UrbanLand land;
        file.optional_columns(paving_line, "an urban land type", number, land.urbname, land.fimp, land.fcimp);
        // An entry cut off after its first line is left out, instead of being stored with street
        // values that were never read.
        if (file.at_end()) break;
        file.optional_columns(street_line, "an urban land type", land.curbden, land.urbcoef, land.dirtmx, land.thalf,
                              land.tnconc, land.tpconc, land.tno3conc, land.urbcn2);
        // 1000 km/ha is a kerb every centimetre; far above it the load washed off overflows.
        require_range(file.location(), "CURBDEN", land.curbden, at_most(1000));
        land.fimp = paved_share(land.fimp);
        land.fcimp = paved_share(land.fcimp);
        // These defaults also cover fields left at 0: a `thalf` of 0 becomes 1, and a `urbcn2` of
        // 0 becomes 98.
        land.dirtmx = positive_or(land.dirtmx, 1000.0f);
        land.thalf = positive_or(land.thalf, 1.0f);
        land.urbcn2 = positive_or(land.urbcn2, 98.0f);
        urban_lands.edit(number) = land;
    }
    urban_lands.note_file(file.name());
}

void readseptwq(const InputFolder& folder, const FileName& septdb, Database<SepticEffluent>& effluents) {
    // Without a name the database stays as it was, and no file is noted for it.
    if (septdb.blank()) return;
    InputFile file = folder.open(septdb);
    // The heading has to be passed first, or `next_number` would look for an entry's number in it.
    file.skip(4, "the heading");
    while (const int number = next_number(file, short_number, 3)) {
        SepticEffluent effluent;
        // An incomplete entry can only be the last one, so the next call to `next_number` finds
        // the end of the file and stops the loop.
        if (read_effluent(file, effluent)) effluents.edit(number) = effluent;
    }
    effluents.note_file(file.name());
}

}  // namespace morvandel
