/*
 * Checks how readmgt turns a management file into the state and the schedule of an HRU. The
 * fixture fills the databases by hand, and its read method writes a file of 30 settings, nearly
 * all 0, followed by the operations of the case. The numbers in such a file refer to those
 * databases, so the cases cover what is stored, what is derived and which references are refused.
 * One Parm serves a whole test, so what one read adds to the watershed is still there in the next.
 */
#include "input/management/management_file.h"

#include <gtest/gtest.h>

#include <map>

#include "support/errors.h"

namespace morvandel {
namespace {

/// The lines that the tests set; all others hold 0.
enum Line { igro = 4, idplt, cn2 = 11, filterw = 14, iurban = 16, urblu, irrsc = 19, irrno, nrot = 29 };
using Settings = std::map<int, std::string>;

// The number has to fit into the width: the difference is unsigned and would wrap around.
std::string right_aligned(int number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - digits.size(), ' ') + digits;
}

/// An operation on 1 March.
std::string operation(int code, int first = 0, int second = 0) {
    // The code ends in column 18, the first value in column 23 and the second in column 27. The
    // year is left blank.
    return "  3  1         " + right_aligned(code, 3) + right_aligned(first, 5) + right_aligned(second, 4) + "\n";
}

struct ManagementFile : testing::Test {
    ManagementFile() {
        parm.subbasins.resize(3);
        parm.databases.crops.edit(7).mat_yrs = 30;
        parm.databases.crops.edit(12);
        parm.databases.crops.edit(13).fault = "it is faulty";
        parm.databases.crops.edit(13).fault_at = {"crop.dat", 61};
        parm.databases.pesticides.edit(4);
        parm.databases.fertilizers.edit(5);
        parm.databases.implements.edit(6);
        parm.databases.urban_lands.edit(1) = {.fimp = 0.2f, .fcimp = 0.1f, .urbcn2 = 98};
        parm.databases.urban_lands.edit(2) = {.fimp = 0.5f, .fcimp = 0.1f, .urbcn2 = 98};
        parm.databases.urban_lands.edit(3).urbcn2 = 98;
        parm.databases.crops.note_file("crop.dat");
        parm.databases.pesticides.note_file("pest.dat");
        parm.databases.fertilizers.note_file("fert.dat");
        parm.databases.urban_lands.note_file("urban.dat");  // but no file for the implements
    }

    Hru read(Settings settings, const std::string& operations = "") {
        // Does nothing if the case has set nrot itself, which is how a case can ask for no
        // rotation at all.
        settings.emplace(nrot, "1");
        std::string text;
        for (int line = 1; line <= 30; ++line) text += (settings.contains(line) ? settings[line] : "0") + "\n";
        InputFile file("a.mgt", text + operations);
        Hru hru;
        hru.number = 40;
        hru.hru_sub = 2;
        readmgt(file, hru, parm);
        return hru;
    }

    Parm parm;
};

TEST_F(ManagementFile, ClosesEveryYearOfTheSchedule) {
    using Codes = std::vector<int>;
    // Codes as written and as stored, with 0 for a blank line. A blank line closes a year and is
    // stored as 17, and a last year left open is closed too. A blank line right after a closed
    // year, or at the very start, ends the schedule, so the 4 behind it is not read.
    const std::vector<std::pair<Codes, Codes>> cases{
        {{1, 3, 5, 0, 1, 5, 0}, {1, 3, 5, 17, 1, 5, 17}},
        {{1, 5}, {1, 5, 17}},
        {{1, 17, 0, 4}, {1, 17}},
        {{1, 0, 0, 4}, {1, 17}},
        {{0, 1}, {}},
        {Codes(300, 17), Codes(300, 17)},
    };
    for (const auto& [written, expected] : cases) {
        std::string lines;
        // The first value must refer to something that exists: crop 12 for a planting, and number
        // 4 for the rest.
        for (const int code : written) lines += code == 0 ? "\n" : operation(code, code == 1 ? 12 : 4);
        Codes stored;
        for (const Operation& record : read({}, lines).operations) {
            stored.push_back(record.mgtop);
            // 31 + 28 + 1. A year's end that was added has the same day as the operations around
            // it.
            EXPECT_EQ(record.idop, 60);
        }
        EXPECT_EQ(stored, expected);
    }
    // Had a 4 behind the end of a schedule been read, its pesticide would be listed here.
    EXPECT_TRUE(parm.watershed.pesticides.empty());
    EXPECT_TRUE(read({{nrot, "0"}}, operation(1, 12)).operations.empty());
}

TEST_F(ManagementFile, KeepsTheCropThatGrowsAtTheStart) {
    const Hru growing = read({{igro, "1"}, {idplt, "7"}}, operation(1, 12));
    EXPECT_EQ(growing.idplt, 7);
    EXPECT_EQ(growing.curyr_mat, 30);
    // The crop that grows at the start takes a place in the rotation beside the one planted later.
    ASSERT_EQ(growing.mcrhru, 2);
    EXPECT_EQ(growing.rotation(growing.icr).idplrot, 7);
    EXPECT_EQ(growing.rotation(growing.operations(1).rotation_slot).idplrot, 12);

    // Nothing grows at the start, so the unknown crop 99 is not looked up. After the read idplt is
    // the crop of the last planting.
    const Hru bare = read({{idplt, "99"}}, operation(1, 7) + operation(1, 12));
    EXPECT_EQ(bare.idplt, 12);
    EXPECT_EQ(bare.operations(1).rotation_slot, 1);
}

TEST_F(ManagementFile, IrrigatesFromItsOwnSubbasinUnlessToldOtherwise) {
    const Hru hru = read({}, operation(2) + operation(10, 1, 3));
    EXPECT_EQ(hru.operations(1).mgt2iop, 5);
    // Operation 10 keeps the source 3 that it names; the subbasin is missing and becomes 2, the
    // one that read gives the HRU.
    EXPECT_EQ(hru.operations(2).mgt2iop, 3);
    EXPECT_EQ(hru.operations(2).mgt10iop, 2);
}

TEST_F(ManagementFile, FollowsThePesticidesThatItApplies) {
    EXPECT_TRUE(read({}, operation(4, 4)).hrupest);
    // Here the pesticide is named by operation 15, and the 4 that follows has none.
    EXPECT_TRUE(read({}, operation(15, 4) + operation(4, 0)).hrupest);
    // Both reads name pesticide 4, and it is listed once.
    EXPECT_EQ(parm.watershed.pesticides.size(), 1);
}

TEST_F(ManagementFile, RaisesTheCurveNumberOfUrbanLand) {
    const auto urban = [&](const char* land) { return read({{cn2, "60"}, {iurban, "1"}, {urblu, land}}); };
    // With 0.2 paved and 0.1 of it connected, 60 + 0.2 * 38 * (1 - 0.1 / 0.4) = 65.7. With 0.5
    // paved, the connected part no longer matters: 60 + 0.5 * 38 = 79.
    EXPECT_FLOAT_EQ(urban("1").cn2, 65.7f);
    EXPECT_FLOAT_EQ(urban("2").cn2, 79);
    EXPECT_EQ(urban("3").cn2, 60);  // nothing is paved
    // Without a land type the method is switched off, although the file asks for it.
    EXPECT_EQ(urban("0").iurban, UrbanMethod::none);
}

TEST_F(ManagementFile, DerivesStripAndDrainValues) {
    parm.basin.ddrain_bsn = 1000;
    const Hru hru = read({{filterw, "10"}});
    // 1 - (12 + 4.5 * 10) / 100; the next figure is 0.367 * 10^0.2967.
    EXPECT_FLOAT_EQ(hru.fsred, 0.43f);
    EXPECT_NEAR(hru.trapeff, 0.727, 0.001);
    // The file has 0 for the drains: the depth comes from the basin, the two times are defaults.
    EXPECT_EQ(hru.ddrain, 1000);
    EXPECT_EQ(hru.tdrain, 24);
    EXPECT_EQ(hru.gdrain, 96);
}

TEST_F(ManagementFile, RefusesNumbersThatReferToNothing) {
    // Settings, operations and the expected message. A negative crop is refused even if nothing
    // grows. A faulty crop raises its error when it is planted, and the message then points to
    // crop.dat and not to the management file.
    const std::vector<std::tuple<Settings, std::string, std::string>> cases{
        {{{igro, "1"}}, "", "a.mgt:5: error: crop 0 is not in crop.dat, which holds 3 crops"},
        {{{idplt, "-1"}}, "", "a.mgt:5: error: crop -1 is not in crop.dat, which holds 3 crops"},
        {{{idplt, "13"}}, "", "no error"},  // the faulty crop never grows
        {{}, operation(1, 13), "crop.dat:61: error: it is faulty"},
        {{{urblu, "4"}}, "", "a.mgt:17: error: urban land type 4 is not in urban.dat, which holds 3 urban land types"},
        {{}, operation(1, 8), "a.mgt:31: error: crop 8 is not in crop.dat, which holds 3 crops"},
        {{}, operation(3, 6), "a.mgt:31: error: fertiliser 6 is not in fert.dat, which holds 1 fertiliser"},
        {{}, operation(9, 90, 6), "a.mgt:31: error: fertiliser 6 is not in fert.dat, which holds 1 fertiliser"},
        {{}, operation(15, 5), "a.mgt:31: error: pesticide 5 is not in pest.dat, which holds 1 pesticide"},
        {{},
         operation(6, -1),
         "a.mgt:31: error: tillage implement -1 is not in the tillage database, which file.cio does not name"},
        {{}, " 13  1           5\n", "a.mgt:31: error: expected 0 to 12 for the month, found 13"},
        {{{irrsc, "4"}, {irrno, "4"}},
         operation(2),
         "a.mgt:31: error: expected 1 to 3 for the subbasin of the aquifer, found 4"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(test::error_of([&] { read(std::get<0>(entry), std::get<1>(entry)); }), std::get<2>(entry));
    }
}

}  // namespace
}  // namespace morvandel
