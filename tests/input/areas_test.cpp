/*
 * Checks how areas are derived from HRU shares and the command list, and how land-use updates
 * change them during a run. The tests share a small basin built in memory, on which rteinit()
 * works out the areas before resetlu() rescales them; the update list itself is read from a real
 * folder.
 */
#include "input/watershed/areas.h"

#include <gtest/gtest.h>

#include "input/watershed/land_use_updates.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

/// Subbasin 1 has 30 km2: a fifth is bare and the rest is a lake. Subbasin 2 has 70 km2 in one HRU.
Parm two_subbasins() {
    Parm parm = allocate_parms({.mhru = 3, .subtot = 2, .mhyd = 9});
    parm.watershed.da_km = 100;
    parm.subbasins(1).sub_km = 30;
    parm.subbasins(2).sub_km = 70;
    // Needs the subbasin's area, which is therefore set before the first call.
    const auto place = [&](Hru& hru, int subbasin, float share) {
        hru.hru_sub = subbasin;
        hru.hru_fr = share;
        hru.hru_km = share * parm.subbasins(subbasin).sub_km;
    };
    place(parm.hrus(1), 1, 0.2f);
    place(parm.hrus(2), 1, 0.8f);
    place(parm.hrus(3), 2, 1);
    parm.hrus(2).idplt = 18;
    parm.databases.crops.edit(18).open_water = true;
    return parm;
}

// Returns the stored command, so that a test can set a further field such as rnum1.
Command& add_command(Parm& parm, Command::Code code, int ihout, int inum1, int inum2 = 0) {
    Command& command = parm.commands.add();
    command.icode = code;
    command.ihout = ihout;
    command.inum1 = inum1;
    command.inum2 = inum2;
    return command;
}

TEST(Areas, BareLandCountsAsLandAndOpenWaterDoesNot) {
    Parm parm = two_subbasins();
    rteinit(parm);
    EXPECT_EQ(parm.watershed.da_ha, 10000);
    EXPECT_FLOAT_EQ(parm.subbasins(1).sub_fr, 0.3f);
    // 0.8 of a subbasin that is 0.3 of the basin. The land without water is the other 0.2 x 0.3 =
    // 0.06.
    EXPECT_FLOAT_EQ(parm.hrus(2).hru_dafr, 0.24f);
    EXPECT_FLOAT_EQ(parm.subbasins(1).subfr_nowtr, 0.06f);
}

TEST(Areas, AReachDrainsAllThatLiesAboveItsInflow) {
    Parm parm = two_subbasins();
    add_command(parm, Command::subbasin, 1, 1);
    add_command(parm, Command::subbasin, 2, 2);
    add_command(parm, Command::structure, 3, 1);
    add_command(parm, Command::reservoir, 4, 1, 3);
    add_command(parm, Command::add, 5, 4, 2);
    add_command(parm, Command::add, 7, 5, 6);
    add_command(parm, Command::route, 8, 2, 7);
    // Added last although command 7 already calls on its number, 6, so inflows must be found by
    // number and not by position.
    add_command(parm, Command::monthly_records, 6, 1).rnum1 = 250;
    rteinit(parm);
    // No route command names reach 1, which still gets the 30 of its subbasin. Reach 2 gathers 30
    // + 70 + 250.
    EXPECT_FLOAT_EQ(parm.reaches(1).rch_dakm, 30);
    EXPECT_FLOAT_EQ(parm.reaches(2).rch_dakm, 350);
}

TEST(LandUseUpdates, ANewShareRescalesWhatTheHruHoldsOfItsSubbasin) {
    Parm parm = two_subbasins();
    rteinit(parm);
    Hru& hru = parm.hrus(1);
    hru.wushal(7) = 3;
    hru.pnd.vol = 100;
    hru.wet.mxsa = 5;
    hru.pot_volxmm = 20;

    InputFile file("a.upd", "title\n1 0.4\n2 0\n3 1\n");
    resetlu(parm, file);
    // The share goes from 0.2 to 0.4, so the area is 0.4 x 3000 ha and stored amounts double.
    EXPECT_FLOAT_EQ(hru.hru_ha, 1200);
    EXPECT_FLOAT_EQ(hru.wushal(7), 6);
    EXPECT_FLOAT_EQ(hru.pnd.vol, 200);
    EXPECT_FLOAT_EQ(hru.wet.mxsa, 10);
    // 20 mm on 1200 ha, at 10 m3 for each mm and ha.
    EXPECT_FLOAT_EQ(hru.pot_volx, 240000);
    // A share of 0 becomes a tiny one, so that the HRU keeps an area above zero.
    EXPECT_EQ(parm.hrus(2).hru_fr, 1e-7f);
    EXPECT_FLOAT_EQ(parm.subbasins(1).subfr_nowtr, 0.12f);

    // The row for HRU 3 is lacking. HRU 1 must keep its 0.4, so nothing may be applied until the
    // whole file has been read.
    InputFile cut_short("a.upd", "title\n1 0.9\n2 0.1\n");
    EXPECT_THROW(resetlu(parm, cut_short), Error);
    EXPECT_EQ(hru.hru_fr, 0.4f);
}

TEST(LandUseUpdates, ThoseOfTheDayAreAppliedInTheOrderOfTheirNumbers) {
    test::ExampleBasin basin;
    const InputFolder folder(basin.path().string());
    EXPECT_TRUE(readlup(folder).empty());

    // Of the two rows numbered 7 the later one counts, and the blank line ends the list before 99.
    // The files named never, replaced and beyond are not written, so opening one of them would
    // fail. Last.upd is found as last.upd.
    basin.write("lup.dat",
                "  no.month  day year file\n"
                "   90    3    1 2004 Last.upd\n"
                "    1    1    1 1900 never.upd\n"
                "    7    3    1 2004 replaced.upd\n"
                "    7    3    1 2004 first.upd\n"
                "\n"
                "   99    3    1 2004 beyond.upd\n");
    // The slash leaves HRU 3 as the earlier update set it, at 0.9.
    basin.write("first.upd", "title\n1 0.3\n2 0.7\n3 0.9\n").write("last.upd", "title\n1 0.5\n2 0.5\n3 /\n");
    Parm parm = two_subbasins();
    parm.land_use_updates = readlup(folder);
    parm.calendar.iyr = 2004;
    parm.calendar.iida = 59;
    apply_land_use_updates(parm, folder);
    EXPECT_EQ(parm.hrus(1).hru_fr, 0.2f);

    parm.calendar.iida = 60;  // 1 March of a common year
    apply_land_use_updates(parm, folder);
    // Update 7 sets 0.3 and then 90 sets 0.5, although 90 stands first in the list.
    EXPECT_EQ(parm.hrus(1).hru_fr, 0.5f);
    EXPECT_EQ(parm.hrus(3).hru_fr, 0.9f);
}

TEST(LandUseUpdates, ABadNumberOrDateIsAnError) {
    test::ExampleBasin basin;
    // A negative number, a thirteenth month, and a year with letters in place of zeros.
    for (const char* line : {"   -1    1    1 2001 a", "    1   13    1 2001 a", "    1    1    1 2oo1 a"}) {
        basin.write("lup.dat", line);
        EXPECT_TRUE(test::error_of([&] { readlup(InputFolder(basin.path().string())); }).starts_with("lup.dat:1:"))
            << line;
    }
}

}  // namespace
}  // namespace morvandel
