// Damages one input file at a time and checks that the program either completes or says what is wrong.
// Each seed stands for one case. A long campaign, best made with the checked build, takes a range of seeds:
//
//     DAMAGE_SEEDS="1 20000" build/checked/tests/damage_tests
//
// With DAMAGE_KEEP set to a folder, the basins that fail are kept there under their seeds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "damage.h"
#include "subjects.h"

namespace morvandel::test {
namespace {

namespace fs = std::filesystem;

constexpr int patience = 10;       ///< seconds of processor time, after which a run counts as endless
constexpr int lengthy_share = 12;  ///< one case in so many simulates its subject's lengthy period

struct SoundBasin {
    ExampleBasin basin;
    Files files;
};

SoundBasin prepare(const Subject& subject, Period period) {
    SoundBasin sound{subject.make(period), {}};
    for (const auto& entry : fs::directory_iterator(sound.basin.path())) {
        const std::string name = entry.path().filename().string();
        sound.files[name] = sound.basin.read(name);
    }
    return sound;
}

/// Whether the master file now asks for so many years or passes that the run is long by right.
bool asks_for_a_long_run(const Damage& damage) {
    if (damage.file != "file.cio" || !damage.text) return false;
    const std::vector<std::string> lines = split_lines(*damage.text);
    const auto many = [&](std::size_t line) { return line <= lines.size() && std::atof(lines[line - 1].c_str()) > 20; };
    constexpr std::size_t nbyr = 8;
    constexpr std::size_t fcstcycles = 33;
    return many(nbyr) || many(fcstcycles);
}

/// The last line must be an error that begins with a file, or else names a file or an object.
bool explains_itself(const RunResult& run) {
    static const std::regex in_a_file("^(?!morvandel:)[^:]+(:[0-9]+)?: error: ");
    static const std::regex elsewhere(R"(^morvandel: error: .*(".+"|(HRU|subbasin|reach|reservoir|unit) [0-9]+))");
    const std::vector<std::string> lines = split_lines(run.err);
    if (lines.empty()) return false;
    return std::regex_search(lines.back(), in_a_file) || std::regex_search(lines.back(), elsewhere);
}

bool inputs_are_unchanged(const RunResult& run, const Files& files, const Damage& damage) {
    for (const auto& [name, sound_text] : files) {
        const std::optional<std::string> expected = name == damage.file ? damage.text : sound_text;
        if (run.exists(name) != expected.has_value() || (expected && run.text(name) != *expected)) return false;
    }
    return true;
}

/// A result file of a run that succeeded must hold numbers only: one that is not a number must end the run. The
/// binary copies repeat the tables.
std::optional<std::string> result_not_a_number(const RunResult& run, const Files& files) {
    for (const auto& entry : fs::directory_iterator(run.path())) {
        const std::string name = entry.path().filename().string();
        if (files.contains(name) || !entry.is_regular_file() || name.starts_with("outputb.")) continue;
        const std::string text = run.text(name);
        for (const std::string_view word : {"NaN", "Inf"}) {
            if (text.find(word) != std::string::npos) return name + " holds " + std::string(word);
        }
    }
    return std::nullopt;
}

/// A run that the check of results stopped: listed, since its input is better refused where it is read.
constexpr std::string_view no_number = "stopped at a result that is no number";

struct Outcome {
    std::string name;
    bool acceptable = false;
};

Outcome judge(const RunResult& run, const Files& files, const Damage& damage) {
    const bool announces_success = run.out.find("successfully completed") != std::string::npos;
    if (!inputs_are_unchanged(run, files, damage)) return {"changed an input file"};
    if (run.out_of_time()) return asks_for_a_long_run(damage) ? Outcome{"stopped as long", true} : Outcome{"endless"};
    if (run.status == 0 && announces_success) {
        if (const std::optional<std::string> fault = result_not_a_number(run, files)) {
            return {"completed, though " + *fault};
        }
        return {"completed", true};
    }
    if (run.status == 1 && !announces_success && explains_itself(run)) {
        if (run.err.find("is not a finite number") != std::string::npos) return {std::string(no_number), true};
        return {"refused", true};
    }
    return {"crashed or failed to explain"};
}

class Campaign {
public:
    void try_seed(unsigned seed) {
        Dice dice(seed);
        const Subject& subject = subjects()[dice.below(subjects().size())];
        const Period period = dice.below(lengthy_share) == 0 ? subject.lengthy : subject.brief;
        const SoundBasin& sound = sound_basin(subject, period);
        const Damage damage = choose_damage(sound.files, dice);

        ExampleBasin basin = sound.basin;
        damage.text ? basin.write(damage.file, *damage.text) : basin.remove(damage.file);
        const RunResult run = basin.try_run(asks_for_a_long_run(damage) ? 1 : patience);
        const Outcome outcome = judge(run, sound.files, damage);
        ++outcomes_[outcome.name];
        ++lengths_[period.last - period.first + 1];
        if (outcome.name == no_number) {
            std::cout << "seed " << seed << ", " << subject.name << ", " << damage.file << ": " << damage.description
                      << "\n    " << split_lines(run.err).back() << '\n';
        }
        if (outcome.acceptable) return;

        ADD_FAILURE() << "seed " << seed << ", " << subject.name << ", " << damage.file << ": " << damage.description
                      << "\n"
                      << outcome.name << ", status " << run.status << "\n"
                      << run.err;
        if (const char* folder = std::getenv("DAMAGE_KEEP")) {
            fs::copy(run.path(), fs::path(folder) / std::to_string(seed), fs::copy_options::overwrite_existing);
        }
    }

    void report() const {
        for (const auto& [name, count] : outcomes_) std::cout << count << ' ' << name << '\n';
        for (const auto& [days, count] : lengths_) std::cout << count << " of " << days << " days\n";
    }

private:
    const SoundBasin& sound_basin(const Subject& subject, Period period) {
        const std::pair key(subject.name, period.last);
        if (!sound_basins_.contains(key)) sound_basins_.emplace(key, prepare(subject, period));
        return sound_basins_.at(key);
    }

    std::map<std::pair<std::string_view, int>, SoundBasin> sound_basins_;
    std::map<std::string, int> outcomes_;
    std::map<int, int> lengths_;
};

/// What standard error says besides the values that the layout of a result file has no room for.
std::string beside_asterisks(const std::string& err) {
    std::string rest;
    for (const std::string& line : split_lines(err)) {
        if (line.find("is printed as asterisks") == std::string::npos) rest += line + '\n';
    }
    return rest;
}

// A subject that is refused as it stands would hide whatever lies behind its first error. The bacteria of a farm
// may fill more than the fields of the final summary hold.
TEST(BadInput, TheSubjectsAreSoundUntilDamaged) {
    for (const Subject& subject : subjects()) {
        for (const Period period : {subject.brief, subject.lengthy}) {
            const RunResult run = subject.make(period).try_run(patience);
            EXPECT_EQ(run.status, 0) << subject.name;
            EXPECT_EQ(beside_asterisks(run.err), "") << subject.name;
        }
    }
}

TEST(BadInput, TwoValuesThatAreHarmlessAloneAreHarmlessTogether) {
    auto no_forecast = ExampleBasin().set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 5);
    no_forecast.set("file.cio", "IYR", 0).set("file.cio", "FCSTDAY", 3).set("file.cio", "FCSTFILE", "absent.cst");
    EXPECT_EQ(no_forecast.try_run().err, "");

    const RunResult infinite_area = ExampleBasin("town").set("s[12].sub", "SUB_KM", 3e38).try_run(patience);
    EXPECT_TRUE(explains_itself(infinite_area)) << infinite_area.err;
}

TEST(BadInput, IsRefusedByNameOrDoesNoHarm) {
    const char* const range = std::getenv("DAMAGE_SEEDS");
    unsigned first = 0;
    unsigned last = 0;
    ASSERT_TRUE(std::istringstream(range ? range : "1 60") >> first >> last) << "DAMAGE_SEEDS needs two numbers";
    Campaign campaign;
    for (unsigned seed = first; seed <= last; ++seed) campaign.try_seed(seed);
    campaign.report();
}

}  // namespace
}  // namespace morvandel::test
