/*
 * Runs the model on many altered example basins and demands that it end normally and leave only
 * finite numbers. The tables pair a way to make a basin with a change to it, and `cases` crosses
 * the two lists into the parameters of a single test. That test makes and changes the basin, lists
 * its files, then runs the model in a child process with floating-point traps on. The folder links
 * the two processes: the parent takes whatever appeared in it as results and searches them for
 * infinities and NaNs.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "control/run.h"
#include "support/basin_variants.h"
#include "support/measured_weather.h"

// Every method, command and print code, and basins at the edge of what is valid. Each run must complete without an
// invalid operation or a division by zero, and with finite results. A case that dies of signal 8 has hit a trap: the
// checked build prints where.

namespace morvandel::test {
namespace {

namespace fs = std::filesystem;

using Change = std::function<void(ExampleBasin&)>;

struct Variant {
    std::string name;
    Change change;
};

struct Start {
    std::string name;
    ExampleBasin (*make)();
};

struct Case {
    Start start;
    Variant variant;
};

const Start by_days{"ByDays", river_by_days};
const Start by_steps{"BySteps", river_by_steps};
const Start town{"Town", [] { return ExampleBasin("town"); }};

/// One variant for each value. An example's own value needs no row, as the other cases have it.
struct Switch {
    const char* files;
    // Both the label to set and the first part of the test's name. GoogleTest takes only letters,
    // digits and underscores there and wants names unique within a suite, so values must not be
    // negative and no label may come twice with the same value.
    const char* label;
    std::vector<int> values;
    Change prepare = [](ExampleBasin&) {};
};

std::vector<Variant> variants_of(const std::vector<Switch>& switches) {
    std::vector<Variant> variants;
    for (const Switch& each : switches) {
        for (const int value : each.values) {
            // The closure is called long after this loop, so it holds its own copy of the switch.
            // The preparation goes first, and the value under test has the last word.
            variants.push_back({each.label + std::to_string(value), [each, value](ExampleBasin& basin) {
                                    each.prepare(basin);
                                    basin.set(each.files, each.label, value);
                                }});
        }
    }
    return variants;
}

auto cases(const std::vector<Start>& starts, const std::vector<Variant>& variants) {
    std::vector<Case> all;
    for (const Start& start : starts) {
        for (const Variant& variant : variants) all.push_back({start, variant});
    }
    return testing::ValuesIn(all);
}

std::string name_of(const testing::TestParamInfo<Case>& info) {
    return info.param.variant.name + '_' + info.param.start.name;
}

// Must not return, as the death test counts that as a failure. Leaving by `std::exit` also keeps
// `console` alive while `std::cout`, which writes through its buffer, is flushed at the end of the
// process.
[[noreturn]] void run_with_traps(const fs::path& folder) {
    fs::current_path(folder);
    std::ofstream console("console.txt");
    std::cout.rdbuf(console.rdbuf());
    // Overflow is not trapped, so an infinity that arises that way gets past here and can show
    // only in the result files.
    feenableexcept(FE_INVALID | FE_DIVBYZERO);
    run_model();
    std::exit(0);
}

/// Also true of the integers of a binary table, which are small.
bool holds_finite_words(const std::string& bytes) {
    // An infinity or NaN has all exponent bits set, so an integer passes as a float from 0 to
    // 2139095039, while -1 would count as a NaN. A rest of fewer than four bytes is not looked at:
    // of 10 bytes, the first 8 are.
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        const std::array<char, 4> word{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
        if (!std::isfinite(std::bit_cast<float>(word))) return false;
    }
    return true;
}

void expect_finite(const ExampleBasin& basin, const std::string& file) {
    const std::string text = basin.read(file);
    if (file.starts_with("outputb.")) {
        EXPECT_TRUE(holds_finite_words(text)) << file;
        return;
    }
    for (const char* word : {"NaN", "Inf"}) {
        const std::size_t at = text.find(word);
        if (at == std::string::npos) continue;
        // On the first line `rfind` returns npos, which wraps round to 0 when 1 is added. On a
        // last line without a newline the length is too large, and `substr` stops at the end of
        // the text.
        const std::size_t start = text.rfind('\n', at) + 1;
        ADD_FAILURE() << file << " has " << word << " in: " << text.substr(start, text.find('\n', at) - start);
    }
}

std::set<std::string> files_of(const ExampleBasin& basin) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(basin.path())) names.insert(entry.path().filename());
    return names;
}

class SoundRun : public testing::TestWithParam<Case> {};

TEST_P(SoundRun, CompletesWithFiniteResults) {
    ExampleBasin basin = GetParam().start.make();
    GetParam().variant.change(basin);
    // Has to come after the change, which may write files of its own, and before the run. What the
    // run adds counts as a result, console.txt included.
    const std::set<std::string> inputs = files_of(basin);

    ASSERT_EXIT(run_with_traps(basin.path()), testing::ExitedWithCode(0), "");

    // The loop below is content if nothing new appeared, so this asks for proof that the run wrote
    // something.
    EXPECT_FALSE(basin.read("input.std").empty());
    for (const std::string& file : files_of(basin)) {
        if (!inputs.contains(file)) expect_finite(basin, file);
    }
}

// Methods

double storms(Reading at) {
    // Multiples of 9 have a storm, and of the other days multiples of 31 have no reading: day 31
    // is missing, but day 279 = 9 * 31 has a storm. Step 0 carries the whole 45, while steps 1 to
    // 3 carry 15 each, the same sum, so one function serves daily and stepwise rain.
    if (at.day % 9 != 0) return at.day % 31 == 0 ? missing : 0;
    return at.step == 0 ? 45 : (at.step <= 3 ? 15 : 0);
}

void measure_all_weather(ExampleBasin& basin) {
    const auto with_gaps = [](double value) { return [=](Reading at) { return at.day % 11 == 0 ? missing : value; }; };
    measure_temperature(basin, with_gaps(21), with_gaps(9));
    measure_radiation(basin, with_gaps(15));
    measure_humidity(basin, with_gaps(0.7));
    measure_wind(basin, [](Reading at) { return at.day % 4; });
}

void add_drains(ExampleBasin& basin) {
    basin.set("*_corn.mgt", "DDRAIN", 900).set("*_corn.hru", "DEP_IMP", 2000);
}

// Supplies both files for each IRESCO value, whichever of them it uses. The first has 1440 values,
// a fifth of them 0, and the second 4 + 1 + 7 = 12, also with a 0 among them.
void measure_outflow(ExampleBasin& basin) {
    std::string flows = "Outflow\n";
    for (int step = 0; step < 24 * 60; ++step) flows += step % 5 == 0 ? "     0.0\n" : "     0.4\n";
    basin.write("lake.day", flows).set("lake.res", "RESDAYO", "lake.day");
    basin.write("lake.mon", "Outflow\n4*0.3 0.0 7*2.0\n").set("lake.res", "RESMONO", "lake.mon");
}

const std::vector<Switch> methods = {
    {"file.cio", "IGEN", {3}},
    {"file.cio", "IDIST", {1}},
    {"file.cio", "PCPSIM", {2}, measure_all_weather},
    {"file.cio", "I_SUBHW", {1}},
    {"file.cio", "ISPROJ", {1, 2}},
    {"file.cio", "FCSTCYCLES", {2}, add_forecast},
    {"basin.bsn",
     "IPET",
     {0, 2, 3},
     [](ExampleBasin& basin) { measure_pet(basin, [](Reading at) { return at.day % 5; }); }},
    {"basin.bsn", "ICRK", {1}},
    {"basin.bsn", "ISUBWQ", {1}},
    {"basin.bsn", "ISED_DET", {1}},
    {"basin.bsn", "IRTE", {1}},
    {"basin.bsn", "IDEG", {1}},
    {"basin.bsn", "IWQ", {0, 2}},
    {"basin.bsn", "IRTPEST", {0}},
    {"basin.bsn", "ICN", {1, 2}},
    {"basin.bsn", "ICFAC", {1}},
    {"basin.bsn", "CMORV", {1, 2}},
    {"basin.bsn", "ITDRN", {0, 1}, add_drains},
    {"basin.bsn", "IWTDN", {1}, add_drains},
    {"basin.bsn", "SOL_P_MODEL", {0}},
    {"basin.wwq", "IGROPT", {1, 3}},
    {"*.rte", "CH_EQN", {1, 2, 3, 4}},
    {"s3.rte", "ICANAL", {1}},
    {"lake.res", "IRESCO", {1, 2, 3, 4}, measure_outflow},
    {"s5_town.mgt", "IURBAN", {0, 1, 2}},
    {"s5_town.sep", "ISEP_OPT", {1, 2}},
};
INSTANTIATE_TEST_SUITE_P(Method, SoundRun, cases({by_days, by_steps}, variants_of(methods)), name_of);

// IEVENT has two rows because values 0 and 1 get their rain from `measure_rain`, and 2 and 3 from
// `measure_rain_by_steps`.
const std::vector<Switch> daily_methods = {
    {"file.cio", "ICLB", {4}},
    {"basin.bsn",
     "IEVENT",
     {0, 1},
     [](ExampleBasin& basin) { measure_rain(basin, storms).set("file.cio", "IDT", 30); }},
    {"basin.bsn", "IEVENT", {2, 3}, [](ExampleBasin& basin) { measure_rain_by_steps(basin, 60, storms); }},
};
INSTANTIATE_TEST_SUITE_P(DailyMethod, SoundRun, cases({by_days}, variants_of(daily_methods)), name_of);

const std::vector<Switch> urban_methods = {
    {"basin.bsn", "IUH", {1, 2}},
    {"basin.bsn", "SED_CH", {0, 1, 2}, [](ExampleBasin& basin) { basin.set("file.cio", "I_SUBHW", 1); }},
    {"s1.dpd", "DTP_RELTYPE", {1, 2, 3, 4, 5}, [](ExampleBasin& basin) { basin.set("s1.dpd", "DTP_STAGDIS", 1); }},
    {"s1.dpd", "DTP_WEIRDIM", {0}},
    {"s2.wpd", "WTP_SDTYPE", {1, 2, 3, 4, 5}, [](ExampleBasin& basin) { basin.set("s2.wpd", "WTP_STAGDIS", 1); }},
    {"s2.wpd", "WTP_DIM", {0}},
    {"s1.rib", "RI_DIM", {0}},
    {"s2.sfb", "SF_TYP", {2, 3}},
    {"s2.sfb", "SF_DIM", {0}},
    {"s2.sfb", "SF_PTP", {1}, [](ExampleBasin& basin) { basin.set("s2.sfb", "SF_TYP", 2); }},
    {"s2.sfb", "SP_QFG", {0}},
    {"s2.sfb", "FT_QFG", {0}},
};
INSTANTIATE_TEST_SUITE_P(UrbanMethod, SoundRun, cases({town}, variants_of(urban_methods)), name_of);

// Commands and printing

std::vector<Variant> commands() {
    std::vector<Variant> variants;
    for (const ExtraCommand& command : extra_commands()) variants.push_back({command.name, command.add_to});
    return variants;
}
INSTANTIATE_TEST_SUITE_P(Command, SoundRun, cases({by_days, by_steps}, commands()), name_of);

const std::vector<Switch> print_codes = {
    {"file.cio", "IPRINT", {0, 1, 2, 3}, switch_everything_on},
    {"file.cio", "ILOG", {1}},
    {"file.cio", "NYSKIP", {1}},
};
INSTANTIATE_TEST_SUITE_P(EverythingOnAndPrintCode, SoundRun, cases({by_days, by_steps}, variants_of(print_codes)),
                         name_of);

// Harsh basins

void move_to(ExampleBasin& basin, double latitude) {
    basin.set("climate.wgn", "WLAT", latitude).set("*.sub", "SUB_LAT", latitude);
}

bool routes_by_steps(const ExampleBasin& basin) {
    return basin.read("basin.bsn").find(" 3 | IEVENT") != std::string::npos;
}

void let_it_rain(ExampleBasin& basin, double (*daily_rain)(int day)) {
    // Measured rain has to come in the form that the basin reads. By steps, a day's amount is
    // split evenly: 500 becomes 100 in each of steps 1 to 5.
    if (routes_by_steps(basin)) {
        measure_rain_by_steps(basin, 60, [=](Reading at) { return at.step <= 5 ? daily_rain(at.day) / 5 : 0; });
    } else {
        measure_rain(basin, [=](Reading at) { return daily_rain(at.day); });
    }
}

void stop_the_rain(ExampleBasin& basin) {
    let_it_rain(basin, [](int) { return 0.0; });
    // Water in store at the start could keep flows going without rain, so the starting values drop
    // to zero or close to it.
    basin.set("*.gw", "SHALLST", 0).set("basin.bsn", "FFCB", 0.01).set("lake.res", "RES_VOL", 1);
    basin.set("*.pnd", "PND_VOL", 0.1).set("*.pnd", "WET_VOL", 0.1);
}

void move_south(ExampleBasin& basin) {
    move_to(basin, -42);
    basin.set("climate.wgn", "TMPMX", {28, 27, 23, 17, 9, 2, -1, 2, 8, 15, 21, 26});
    basin.set("climate.wgn", "TMPMN", {17, 16, 11, 5, 0, -6, -9, -7, -3, 3, 9, 14});
    basin.set("climate.wgn", "SOLARAV", {22, 19, 15, 10, 6, 5, 6, 9, 13, 17, 20, 22});
}

void move_to_the_equator(ExampleBasin& basin) {
    move_to(basin, 0);
    basin.set("climate.wgn", "TMPMX", 32).set("climate.wgn", "TMPMN", 23).set("climate.wgn", "DEWPT", 23);
}

void freeze(ExampleBasin& basin) {
    measure_temperature(basin, always(-15), always(-35));
    basin.set("climate.wgn", "TMPMX", -15).set("climate.wgn", "TMPMN", -35).set("climate.wgn", "DEWPT", -35);
}

void strip_bare(ExampleBasin& basin) {
    for (const char* label : {"IGRO", "IDPLT", "LAIDAY", "BIO_MS", "PHU_PLT", "NROT"}) basin.set("*.mgt", label, 0);
    basin.set("*.hru", "RSDIN", 0);
}

void remove_hrus(ExampleBasin& basin) {
    basin.set("s[23].sub", "HRUTOT", 0).keep_lines("s[23].sub", 61).write("lup.dat", "");
}

// Latitude 70 is beyond the polar circle at about 66.5, so some days have no sunrise and some no
// sunset. The arccosine of the usual day-length formula then gets an argument outside -1 to 1,
// which is an invalid operation unless it is bounded. The HRU fraction of 1e-7 is tiny but not
// zero, so ratios with it become extreme.
const std::vector<Variant> hardships = {
    {"NoRain", stop_the_rain},
    {"Deluge", [](ExampleBasin& basin) { let_it_rain(basin, [](int day) { return day % 65 == 0 ? 500.0 : 0; }); }},
    {"Frozen", freeze},
    {"South", move_south},
    {"Equator", move_to_the_equator},
    {"Arctic", [](ExampleBasin& basin) { move_to(basin, 70); }},
    {"BareSoil", strip_bare},
    {"OneLayer", [](ExampleBasin& basin) { basin.set("*.sol", "SOL_Z", {300}); }},
    {"TinyHrus",
     [](ExampleBasin& basin) { basin.set("*_corn.hru", "HRU_FR", 1e-7).set("s5_town.hru", "HRU_FR", 1e-7); }},
    {"NoHrus", remove_hrus},
};

// Taking `make` as a template argument gives a separate plain function for each start, which fits
// the pointer in `Start`. A lambda that captured it would not.
template <ExampleBasin (*make)()>
ExampleBasin with_everything() {
    ExampleBasin basin = make();
    switch_everything_on(basin).set("file.cio", "IPRINT", 0);
    return basin;
}

INSTANTIATE_TEST_SUITE_P(Harsh, SoundRun,
                         cases({by_days,
                                by_steps,
                                {"EverythingByDays", with_everything<river_by_days>},
                                {"EverythingBySteps", with_everything<river_by_steps>}},
                               hardships),
                         name_of);

// NoRain leaves the starting stores as they are, unlike `stop_the_rain`, so they can run down over
// the years. Day 182 of a 365-day year is 1 July, the coldest month of `move_south`.
const std::vector<Variant> long_hardships = {
    {"NoRain", [](ExampleBasin& basin) { measure_rain(basin.set("file.cio", "NBYR", 5), always(0)); }},
    {"South", [](ExampleBasin& basin) { move_south(basin.set("file.cio", "NBYR", 3).set("file.cio", "IDAF", 182)); }},
};
INSTANTIATE_TEST_SUITE_P(HarshForYears, SoundRun, cases({by_days}, long_hardships), name_of);

}  // namespace
}  // namespace morvandel::test
