/*
 * Checks the readers of the general, septic, drainage, practice and chemical files of an HRU. A
 * text goes through a helper that first sets up what the reader draws on, such as the basin, a
 * database or values already in the HRU, and the filled structure is compared with worked-out
 * figures. Records are found by their line, so blank lines and headings in the texts are part of
 * the cases. Errors are compared as whole messages, including file and line.
 */
#include <gtest/gtest.h>

#include "input/hru/drainage_file.h"
#include "input/hru/general_file.h"
#include "input/hru/septic_file.h"
#include "input/management/practice_file.h"
#include "input/soil/chemical_file.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using test::error_of;

// The esco and epco set here stand for values the HRU has before its file is read, so that a case
// can see whether the file replaced them. The tributary length matters for the check of OV_N.
Hru read_general(const std::string& text, float tributary_length = 2) {
    Basin basin;
    basin.depimp_bsn = 6000;
    Hru hru;
    hru.esco = 0.8f;
    hru.epco = 0.7f;
    hru.ch_l1 = tributary_length;
    InputFile file("a.hru", text);
    readhru(file, hru, 2, basin);
    return hru;
}

TEST(GeneralFile, MayEndAfterItsRequiredRecords) {
    const Hru hru = read_general("title\n0\n22.128\n0.09\n0.1\n0\n500\n0\n");
    EXPECT_FLOAT_EQ(hru.hru_km, 2e-7f);
    EXPECT_NEAR(hru.usle_ls, 1, 0.001);  // the standard plot
    // The last line holds 0, so the slope length of 22.128 is taken over.
    EXPECT_EQ(hru.slsoil, 22.128f);
    // The 500 of the file divided by 1000.
    EXPECT_FLOAT_EQ(hru.lat_sed, 0.5f);
    EXPECT_EQ(hru.esco, 0.8f);
    EXPECT_EQ(hru.dep_imp, 6000);
    EXPECT_EQ(hru.dis_stream, 35);
    EXPECT_EQ(hru.cfdec, 0.055f);
}

TEST(GeneralFile, ReadsItsTailPastHeadings) {
    ::testing::internal::CaptureStderr();
    const Hru hru = read_general(
        "title\n0.25\n0\n2\n0.1\n0\n0\n0\n"
        "heading in place of CANMX\n0.00005\n1.5\n0\n0\n0\n0.3\n0\n0\n"
        "\n4\n30\n20\n100\n0.02\n1500\n\n\n\n0\n12\n0\n0\n0\n1\n2\n3\n4\n5\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "a.hru:9: warning: expected a number for CANMX, found \"heading\"; it stays 0\n");
    // The file says 2, which is held to 1, as is the 1.5 for epco. The 0.00005 for esco is too
    // small to be taken, and the earlier 0.8 stays.
    EXPECT_EQ(hru.hru_slp, 1);
    EXPECT_EQ(hru.esco, 0.8f);
    EXPECT_EQ(hru.epco, 1);
    // An area of 0.25 * 2 = 0.5 km2 makes 1 mm equal to 500 m3, so the 4, 30 and 20 of the file
    // become 2000, 15000 and 10000.
    EXPECT_FLOAT_EQ(hru.pot_tile, 2000);  // on 50 ha
    EXPECT_FLOAT_EQ(hru.pot_volx, 15000);
    EXPECT_FLOAT_EQ(hru.pot_vol, 10000);
    EXPECT_FLOAT_EQ(hru.pot_classes.cla, 1);
    EXPECT_EQ(hru.dis_stream, 12);
    EXPECT_EQ(hru.orgp_con, 3);
    EXPECT_EQ(hru.solp_con, 5);
}

TEST(GeneralFile, NamesTheBasinsValueAsTheOneKeptOfAnUnreadableEsco) {
    ::testing::internal::CaptureStderr();
    const Hru hru = read_general("title\n0.25\n0\n2\n0.1\n0\n0\n0\n0\n0..5\n0.5\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "a.hru:10: warning: expected a number for ESCO, found \"0..5\"; it stays 0.8\n");
    EXPECT_EQ(hru.esco, 0.8f);
    EXPECT_EQ(hru.epco, 0.5f);
}

TEST(GeneralFile, RefusesRunoffThatWouldTakeNoTime) {
    // OV_N is 0 here. That is accepted while the tributary has a length, since the flow then still
    // takes time in the channel; with both at 0 it is refused. A negative OV_N is refused even
    // with a channel.
    const std::string smooth = "title\n1\n50\n0.1\n0\n0\n0\n0\n";
    EXPECT_EQ(error_of([&] { read_general(smooth); }), "no error");
    EXPECT_EQ(error_of([&] { read_general(smooth, 0); }),
              "a.hru:5: error: expected a value above 0 for OV_N, since the subbasin's CH_L1 is 0, found 0");
    EXPECT_EQ(error_of([] { read_general("title\n1\n50\n0.1\n-1\n"); }),
              "a.hru:5: error: expected 0 or more for OV_N, found -1");
}

/// The system and its biozone's rates.
struct Septic : SepticSystem, BiozoneCoefficients {};

// Entry 2 exists with a flow of 0.227, and 1990 is the year passed for a file that gives 0 as its
// own.
Septic read_septic(const std::string& text) {
    Database<SepticEffluent> effluents;
    effluents.edit(2).sptqs = 0.227f;
    effluents.note_file("septic.dat");
    InputFile file("a.sep", text);
    Septic septic;
    // The same object is passed twice; it binds once as the system and once as the coefficients,
    // its two bases.
    readsepticbz(file, septic, septic, effluents, 1990);
    return septic;
}

TEST(SepticFile, ScalesItsRatesBeforeTheDefaultsApply) {
    const Septic system = read_septic("title\n2\n0\n1\n4\n10\n60\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n3\n0\n0.0005\n");
    EXPECT_EQ(system.isep_iyr, 1990);
    // 0.227 * 4 / 10 * 1000: flow per person, persons and the area of the biozone.
    EXPECT_FLOAT_EQ(system.qstemm, 90.8f);
    EXPECT_EQ(system.bz_z, 500);
    // The 3 of the file divided by 100. The 0 after it becomes the default 0.0156, which is not
    // divided again.
    EXPECT_FLOAT_EQ(system.coeff_mrt, 0.03f);
    EXPECT_EQ(system.coeff_rsp, 0.0156f);
    EXPECT_EQ(system.coeff_slg1, 4e-8f);
}

TEST(SepticFile, ChecksOnlyASystemThatIsSwitchedOn) {
    EXPECT_EQ(read_septic("title\n0\n0\n1\n").isep_opt, SepticStatus::none);
    EXPECT_EQ(read_septic("title\n9\n0\n0\n4\n0\n").qstemm, 0);
    EXPECT_EQ(error_of([] { read_septic("title\n9\n0\n1\n4\n10\n"); }),
              "a.sep:2: error: septic system 9 is not in septic.dat, which holds 1 septic system");
    EXPECT_EQ(error_of([] { read_septic("title\n2\n0\n1\n4\n0\n"); }),
              "a.sep:6: error: expected a value above 0 for BZ_AREA, found 0");
}

TEST(DrainageFile, KeepsItsLastValuesAndTakesTheRestFromTheBasin) {
    Basin basin;
    basin.latksatf_bsn = 1.5f;
    Drainage drains;
    // The values start over after the second title, "again", so 50 replaces 20 while 9000 stays.
    // The 0 for latksatf gives way to the basin's 1.5.
    InputFile file("a.sdr", "title\n20\n9000\n12\n1\n0\nagain\n50\n");
    readsdr(file, drains, basin);
    EXPECT_EQ(drains.re, 50);
    EXPECT_EQ(drains.sdrain, 9000);
    EXPECT_EQ(drains.latksatf, 1.5f);
}

Hru read_practices(const std::string& lines) {
    Database<Crop> crops;
    crops.edit(15);
    crops.note_file("crop.dat");
    Hru hru;
    hru.hru_km = 0.25f;
    hru.hru_slp = 0.04f;
    InputFile file("a.ops", "title\n" + lines);
    readops(file, hru, crops);
    return hru;
}

TEST(PracticeFile, PassesOverBlankLinesAndCompletesItsRecords) {
    const Hru hru = read_practices(
        "\n"
        "  4 15     1995  2                        900.0   oops        48.0\n"
        "  3  1     1996  7    1                                        8.0\n");
    ASSERT_EQ(hru.practices.size(), 2);
    const Practice& drains = hru.practices(1);
    // 15 April in a year of 365 days: 31 + 28 + 31 + 15.
    EXPECT_EQ(drains.iopday, 105);
    EXPECT_EQ(drains.iopyr, 1995);
    EXPECT_EQ(drains.values(2), 900);
    EXPECT_EQ(drains.values(4), 0);  // after the faulty field
    // The 48.0 written after "oops" is not used; this is a default.
    EXPECT_EQ(drains.values(5), 6000);

    const Practice& waterway = hru.practices(2);
    EXPECT_EQ(waterway.line.line, 4);
    // Of these the file gives just the 8. The depth is 3/64 of it, 0.375; 0.5 is the root of the
    // area 0.25, and 0.03 is three quarters of the slope 0.04.
    const std::array expected{0.35f, 0.005f, 0.375f, 8.0f, 0.5f, 0.03f};
    for (int n = 1; n <= 6; ++n) EXPECT_FLOAT_EQ(waterway.values(n), expected[static_cast<std::size_t>(n - 1)]);
}

TEST(PracticeFile, RefusesAMonthOrCropThatDoesNotExist) {
    EXPECT_EQ(error_of([] { read_practices(" 13  1     1995  6\n"); }),
              "a.ops:2: error: expected 0 to 12 for the month, found 13");
    EXPECT_EQ(error_of([] { read_practices("  1  1     1995  8   16\n"); }),
              "a.ops:2: error: crop 16 is not in crop.dat, which holds 1 crop");
}

// The parm outlives the single reads, so the numbering builds up across them. Pesticide 7 is met
// first and becomes 1, then 3 becomes 2, although 3 comes first in the last file.
TEST(ChemicalFile, NumbersEveryPesticideInTheOrderOfFirstNaming) {
    Parm parm;
    // Creates entry 9 alone. Numbers 3 and 7 pass because they lie below the highest number.
    parm.databases.pesticides.edit(9);
    parm.databases.pesticides.note_file("pest.dat");
    const auto read = [&](const std::string& pesticides) {
        InputFile file("a.chm", std::string(12, '\n') + pesticides);
        Contaminants hru;
        readchm(file, hru, parm);
        return hru;
    };
    EXPECT_FALSE(read("0 1 1 1\n").hrupest);
    read("0 0 0 0\n0 0 0 0\n0 0 0 0\n7 1 1 1\n");
    const Contaminants hru = read("3 1 1 1\n7 1 2 3\n7 4 5 6\n");

    ASSERT_EQ(parm.watershed.pesticides.size(), 2);
    EXPECT_EQ(parm.watershed.pesticides(1).npno, 7);
    EXPECT_EQ(parm.databases.pesticides(3).nope, 2);
    // Pesticide 7 is given twice in this file, and the later line wins.
    EXPECT_EQ(hru.pesticides(1).plt_pst, 4);
    EXPECT_EQ(hru.pesticides(1).layers(1).sol_pst, 5);
    EXPECT_EQ(error_of([&] { read("2147483647 0 0 0\n"); }),
              "a.chm:13: error: pesticide 2147483647 is not in pest.dat, which holds 1 pesticide");
}

}  // namespace
}  // namespace morvandel
