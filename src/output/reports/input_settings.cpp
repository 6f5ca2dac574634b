/*
 * Writes the opening of input.std: the title block with the length of the run and the area, the
 * random number seeds, and the methods chosen for weather, evapotranspiration, runoff and
 * channels. `std1` calls the helpers in the order in which their text is to appear, as each writes
 * its lines when it is called. It then gives the standard reports the same title block and size
 * lines, and hyd.out its heading. `parm` is only read.
 */
#include "output/reports/input_summary.h"
#include "output/reports/pass_totals.h"
#include "output/title_block.h"

namespace morvandel {
namespace {

const Format run_size("(t10,'Number of years in run: ',i4,/t10,'Area of watershed: ',f12.3,' km2')");
const Format default_cycles("(t10,'Random number generator cycles: 0, use default numbers')");
const Format cycles("(t10,'Random number generator cycles: ',i4)");
// The fixed text fills columns 10 to 37, so a label of up to 19 characters ends before the seed's
// field, which starts in column 57 on every line.
const Format seed_line("(t10,'Initial random number seed: ',a,t57,i14)");
const Format step_rain("(t14,'Subdaily rainfall data used, summarized every ',i2,'min')");

// The slash puts a blank line before each subject; what belongs to it starts further right, in
// column 11, 12 or 14.
const Format subject("(/t10,2a)");
const Format choice("(t11,a)");
const Format option("(t12,a)");
const Format detail("(t14,a)");

/// In the order of `RandomUse`.
constexpr std::array stream_labels{"wet/dry day prob",  "radiation",       "precipitation",
                                   "0.5 hr rainfall",   "wind speed",      "irrigation",
                                   "relative humidity", "max temperature", "min temperature"};

void start_report(OutputFile& file, const Parm& parm) {
    write_dated_title_block(file, parm.options);
    file.write(run_size, parm.options.nbyr, parm.watershed.da_km);
}

/// The seeds are those of the first HRU.
void write_seeds(OutputFile& file, const Parm& parm) {
    // Zero gets a sentence in place of a number; any other value is printed as it stands.
    if (parm.climate.igen == 0) {
        file.write(default_cycles);
    } else {
        file.write(cycles, parm.climate.igen);
    }
    file.write_line();
    RandomStreams streams;
    // HRUs are counted from 1. Without any, the streams keep the values they are made with, and
    // the seed lines are still written.
    if (!parm.hrus.empty()) streams = parm.hrus(1);
    int use = 0;
    // `rndseed` counts from 1, so `use` is raised before each read: the first label takes seed 1
    // and "min temperature" seed 9. A label moved in the list would stand beside the seed of
    // another stream.
    for (const char* label : stream_labels) file.write(seed_line, label, streams.rndseed(++use));
}

// A source other than the two tested leaves the subject line with no choice under it.
void write_source(OutputFile& file, std::string_view variable, WeatherSource source) {
    file.write(subject, variable, " data used in run:");
    if (source == WeatherSource::measured) file.write(choice, "Multiple gages read for watershed");
    if (source == WeatherSource::generated) file.write(choice, "Multiple gages simulated for watershed");
}

void write_weather_sources(OutputFile& file, const Parm& parm) {
    write_source(file, "Precipitation", parm.climate.pcpsim);
    if (parm.climate.pcpsim == WeatherSource::measured) {
        // The time step of the rain is told only for measured precipitation; generated rain gets
        // neither line.
        if (!parm.basin.rain_by_steps()) {
            file.write(detail, "Daily rainfall data used");
        } else {
            file.write(step_rain, parm.options.idt);
        }
    }
    write_source(file, "Temperature", parm.climate.tmpsim);
}

void write_pet_method(OutputFile& file, PetMethod method) {
    // Each case returns through this lambda, so exactly one line is written for a known method and
    // none for a value outside the four.
    const auto name = [&](std::string_view text) { file.write(subject, "PET method used: ", text); };
    switch (method) {
        case PetMethod::priestley_taylor: return name("Priestley-Taylor");
        case PetMethod::penman_monteith: return name("Penman-Monteith");
        case PetMethod::hargreaves: return name("Hargreaves");
        case PetMethod::measured: return name("read in values");
    }
}

void write_runoff_options(OutputFile& file, const Basin& basin) {
    file.write(subject, "Rainfall/Runoff/Routing Option:");
    file.write(choice, basin.rain_by_steps() ? "Subdaily rainfall data" : "Daily rainfall data");
    file.write(choice, basin.green_ampt() ? "Runoff estimated with Green & Ampt method"
                                          : "Runoff estimated with curve number method");
    file.write(choice, basin.routes_steps() ? "Hourly stream routing" : "Daily stream routing");
}

void write_channel_options(OutputFile& file, const Basin& basin) {
    // A switch that is neither 0 nor 1 gets no line.
    const auto name = [&](auto setting, std::string_view if_0, std::string_view if_1) {
        // `auto` and the cast let one lambda serve settings of different types; a scoped
        // enumeration would not turn into an int by itself.
        const int number = static_cast<int>(setting);
        if (number == 0 || number == 1) file.write(option, number == 0 ? if_0 : if_1);
    };
    name(basin.irte, "Variable Storage routing method", "Muskingum routing method");
    name(basin.ideg, "Channel dimensions remain constant", "Channel dimensions change due to deposition/degradation");
    name(basin.isubwq, "Subbasin algae/CBOD loadings not modeled", "Subbasin algae/CBOD loadings modeled");
    name(basin.iwq, "In-stream nutrient transformations not modeled",
         "In-stream nutrient transformations modeled using QUAL2E equations");
}

}  // namespace

void std1(const Parm& parm, OutputFiles& files) {
    OutputFile& summary = files.input_std;
    start_report(summary, parm);
    write_seeds(summary, parm);
    write_weather_sources(summary, parm);
    write_pet_method(summary, parm.basin.ipet);
    write_runoff_options(summary, parm.basin);
    write_channel_options(summary, parm.basin);
    if (parm.basin.icrk) summary.write(subject, "Crack flow modeled");

    start_report(files.output_std, parm);
    // This is the same test by which `standard_report` hands out the second report to a later
    // pass, so that report has its opening before lines are added to it.
    if (parm.options.isproj == Project::two_passes) start_report(files.output2_std, parm);
    start_command_totals(files);
}

}  // namespace morvandel
