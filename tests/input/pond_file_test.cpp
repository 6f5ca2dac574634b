#include "input/subbasin/pond_file.h"

#include <gtest/gtest.h>

#include <map>

namespace morvandel {
namespace {

/// A file of `length` records, each of which holds its own number unless `changed` says otherwise. The shares of the
/// subbasin that drain to the pond and the wetland, records 3 and 29, hold it after a decimal point, as neither may
/// exceed 1.
std::string numbered_records(int length, const std::map<int, std::string>& changed = {}) {
    std::string text;
    for (int n = 1; n <= length; ++n) {
        const std::string own = (n == 3 || n == 29 ? "0." : "") + std::to_string(n);
        text += (changed.contains(n) ? changed.at(n) : own) + "\n";
    }
    return text;
}

/// Reads the file for a subbasin that has the last two of three HRUs, and returns the last.
Hru read(const std::string& text, Project project = Project::ordinary) {
    Parm parm = allocate_parms({.mhru = 3, .subtot = 1});
    parm.options.isproj = project;
    parm.subbasins(1).hru1 = 2;
    parm.subbasins(1).hrutot = 2;
    InputFile file("a.pnd", text);
    readpnd(parm, InputFolder(), file, 1);
    EXPECT_EQ(parm.hrus(1).pnd.ndtarg, 0);
    EXPECT_EQ(parm.hrus(2).pnd.ndtarg, parm.hrus(3).pnd.ndtarg);
    return parm.hrus(3);
}

TEST(PondFile, ConvertsRatesAndStocksAndCapsTheStartingVolumes) {
    const Hru hru = read(numbered_records(50, {{25, "50"}}));
    EXPECT_EQ(hru.pnd.evol, 7);
    EXPECT_EQ(hru.pnd.vol, 5);
    EXPECT_EQ(hru.pnd.ndtarg, 14);
    EXPECT_FLOAT_EQ(hru.pnd.nsetl(1), 17.0f / 365);
    EXPECT_FLOAT_EQ(hru.pnd.nutrients.solp, 22 * 5 * 10);
    EXPECT_FLOAT_EQ(hru.pnd.velsetlp, 24.66f);
    EXPECT_FLOAT_EQ(hru.wet.fr, 0.29f);
    EXPECT_FLOAT_EQ(hru.wet.vol, 0.95f * 31);
    EXPECT_FLOAT_EQ(hru.wet.nutrients.orgp, 47 * 0.95f * 31 * 10);
    EXPECT_EQ(hru.pnd.evaporation, 48);
    EXPECT_EQ(hru.wet.evaporation, 49);
    EXPECT_EQ(read(numbered_records(50), Project::adjusted_input).wet.fr, 0);
}

TEST(PondFile, CapsTheStartingVolumesByTheDefaultsOfLevelsThatAreLeftOut) {
    // Pond: principal spillway 0.9 x 20 = 18; wetland: normal level 0.9 x 40 = 36.
    const Hru kept = read(numbered_records(50, {{5, "0"}, {7, "20"}, {8, "16"}, {31, "0"}, {33, "40"}, {34, "30"}}));
    EXPECT_FLOAT_EQ(kept.pnd.vol, 16);
    EXPECT_FLOAT_EQ(kept.pnd.nutrients.solp, 22 * 16 * 10);
    EXPECT_FLOAT_EQ(kept.wet.vol, 30);
    EXPECT_FLOAT_EQ(kept.wet.nutrients.orgp, 47 * 30 * 10);

    const Hru capped = read(numbered_records(50, {{5, "0"}, {7, "20"}, {8, "19"}, {31, "0"}, {33, "40"}, {34, "37"}}));
    EXPECT_FLOAT_EQ(capped.pnd.vol, 18);
    EXPECT_FLOAT_EQ(capped.wet.vol, 0.95f * 36);

    // Neither can hold water, so no level takes a default, and nothing caps an empty start below 0.
    const Hru dry = read(numbered_records(50, {{5, "0"}, {7, "-1"}, {8, "0"}, {31, "0"}, {33, "-1"}, {34, "0"}}));
    EXPECT_EQ(dry.pnd.vol, 0);
    EXPECT_EQ(dry.wet.vol, 0);
}

TEST(PondFile, KeepsItsPlaceWhenTheParticleSizeIsMissing) {
    for (const char* line : {"", "Inputs used in", "Inputs used in both"}) {
        const Hru hru = read(numbered_records(30, {{25, line}}));
        EXPECT_EQ(hru.pnd.velsetlp, 0);
        EXPECT_EQ(hru.ipnd1, 26);
        EXPECT_EQ(hru.wet.nsa, 30);
    }
}

TEST(PondFile, GivesTheDefaultsWhenItEndsEarly) {
    for (const int length : {0, 2, 13}) {
        const Hru hru = read(numbered_records(length));
        EXPECT_EQ(hru.pnd.ndtarg, 15);
        EXPECT_EQ(hru.pnd.chla_coefficient, 1);
        EXPECT_EQ(hru.wet.secci_coefficient, 1);
        EXPECT_EQ(hru.wet.evaporation, 0.6f);
    }
}

}  // namespace
}  // namespace morvandel
