/*
 * Writes the loads or concentrations at a location as rows of text, one for the day or one for
 * each step. The heading, the labels and the row formats depend on the same fields of the command,
 * so a file's heading has to be written with the command that later writes its rows. Both kinds of
 * row go through `loads_row`, which fixes the order of the columns.
 */
#include "routing/save_files.h"

#include <algorithm>
#include <array>

#include "formulas/dates.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "records/text.h"
#include "routing/hydrographs.h"

namespace morvandel {

namespace {

// The columns stand in the order of `point_source_fields`, with temperature last. A change to that
// order has to be made in both sets of labels as well.
constexpr std::string_view load_labels =
    " DAY YEAR HR   WATER m^3    SED tons     ORGN kg     ORGP kg    NO3-N kg    NH3-N kg    NO2-N kg     MINP kg "
    "    CBOD kg    DISOX kg     CHLA kg   SOLPST mg   SORPST mg     BACTP #    BACTLP # CMETAL#1 kg CMETAL#2 kg "
    "CMETAL#3 kg   TEMP degC ";

constexpr std::string_view concentration_labels =
    " Year  Day Step  FLOWm^3/s    SEDmg/L   ORGNmg/L   ORGPmg/L    NO3mg/L    NH3mg/L    NO2mg/L"
    "   MINPmg/L   CBODmg/L  DISOXmg/L   CHLAug/L SOLPSTmg/L SORPSTmg/L  BACTPct/L BACTLPct/L"
    "CMETAL1mg/LCMETAL2mg/LCMETAL3mg/L   TEMPdegC";

const Format undated_heading("(i4,2i2,', Point Discharge File created with Save Comand')");
const Format undated_row("(18(e11.5,','),f11.1)");
const Format day_row("(1x,i3,1x,i4,4x,18(e11.5,1x),f11.1)");
const Format step_row("(1x,i3,1x,i4,1x,i2,1x,18(e11.5,1x),f11.1)");
const Format day_concentrations("(1x,i4,2x,i3,3x,a4,19(1x,e10.3))");
const Format step_concentrations("(1x,i4,2x,i3,1x,i4,19(1x,e10.3))");

/// The fields of a point source, then the temperature.
using Row = std::array<float, point_source_fields.size() + 1>;

bool is_dated(const Command& command) {
    return command.inum3 == 0;
}

// A location without steps falls back to a row for the day, even if the command asks for steps.
bool saves_steps(const Command& command, const Hydrograph& hydrograph) {
    return command.inum2 == 1 && !hydrograph.hhvaroute.empty();
}

Row loads_row(const Loads& loads) {
    Row row{};
    std::ranges::transform(point_source_fields, row.begin(), [&](Load load) { return loads[load]; });
    row.back() = loads[Load::temperature];
    return row;
}

/// One load in the unit of `concentration_labels`, for water that passed in `seconds`.
float concentration(const Loads& loads, Load load, float seconds) {
    const float water = loads[Load::water];
    switch (load) {
        case Load::water: return water / seconds;
        case Load::sediment:
        // The one factor serves two units: 2 t of sediment in 1000 m3 is 2000 mg/L, and 1 kg of
        // chlorophyll in 1000 m3 is 1000 ug/L.
        case Load::chlorophyll: return loads[load] * 1e6f / water;
        case Load::soluble_pesticide:
        case Load::sorbed_pesticide: return loads[load] / (water * 1000);
        case Load::persistent_bacteria:
        case Load::less_persistent_bacteria: return loads[load];
        default: return loads[load] * mg_l_per_kg_m3 / water;
    }
}

Row concentrations_row(const Loads& loads, float seconds, float least_water) {
    // Too little water gives a row of zeros, temperature included, instead of a division by almost
    // nothing.
    if (loads[Load::water] <= least_water) return {};
    Loads concentrations = loads;
    // The amounts are read from `loads`, not from the copy, because the copy's water turns into a
    // flow rate in this loop while the other fields still need the volume. Temperature is carried
    // over as it is.
    for (const Load load : point_source_fields) concentrations[load] = concentration(loads, load, seconds);
    return loads_row(concentrations);
}

}  // namespace

void write_save_heading(OutputFile& file, const Command& command, const RunOptions& options) {
    if (command.icode == Command::save && !is_dated(command)) {
        const int day = std::max(options.idaf, 1);
        const int leapyr = leapyr_of(options.first_year);
        const int month = xmon(day, leapyr);
        // Day 60 of a common year falls in March with 59 days before it, so it is written as day
        // 1.
        file.write(undated_heading, options.first_year, month, day - days_before(month, leapyr));
        return;
    }
    for (const std::string& line : options.title) file.write_line(padded(line, 80));
    file.write_line();
    file.write_line();
    file.write_line(command.icode == Command::save ? load_labels : concentration_labels);
}

void save(OutputFile& file, const Hydrograph& hydrograph, const Command& command, const Calendar& today, int idt) {
    // `hour` is empty for a day and one number for a step, so one function fits both dated
    // formats. Undated rows leave it out.
    const auto write = [&](const Loads& loads, const Format& dated_row, auto... hour) {
        if (is_dated(command)) {
            file.write(dated_row, today.iida, today.iyr, hour..., loads_row(loads));
        } else {
            file.write(undated_row, loads_row(loads));
        }
    };
    if (!saves_steps(command, hydrograph)) return write(hydrograph.varoute, day_row);
    // The division is in whole numbers and gives the hour in which a step begins: with `idt` at 30
    // minutes, steps 1 to 4 get 0, 0, 1 and 1.
    for (int k = 1; k <= hydrograph.hhvaroute.size(); ++k) write(hydrograph.hhvaroute(k), step_row, (k - 1) * idt / 60);
}

void saveconc(OutputFile& file, const Hydrograph& hydrograph, const Command& command, const Calendar& today, int idt) {
    const Numbered<Loads>& steps = hydrograph.hhvaroute;
    if (!saves_steps(command, hydrograph)) {
        // Where there are steps, the day is their sum and not the stored daily loads.
        const Loads day = steps.empty() ? hydrograph.varoute : total_of(steps);
        file.write(day_concentrations, today.iyr, today.iida, "   0", concentrations_row(day, seconds_per_day, 0.1f));
    } else if (today.reporting) {
        for (int k = 1; k <= steps.size(); ++k) {
            // The column holds the step counted from 0, not the hour as in `save`.
            file.write(step_concentrations, today.iyr, today.iida, k - 1,
                       concentrations_row(steps(k), real(idt) * 60, 0.001f));
        }
    }
}

}  // namespace morvandel
