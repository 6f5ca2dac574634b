/*
 * Reads and designs detention ponds, wet ponds, retention basins and filter systems, and checks
 * the sizes, defaults and messages. Each test gives just the records that matter to it; file_of
 * fills the gaps with zeros, and designed() takes the four files through read_structures and then
 * bmpinit. A record that is absent because its file has ended can give another result than a
 * record of 0, so the last key of a Records map matters as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "input/urban/pond_design.h"
#include "input/urban/structure_design.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using Records = std::map<int, std::string>;

/// A file that ends with the last of its `records`, and has zeros in the others.
StructureFile file_of(const char* name, const Records& records) {
    std::string text;
    // A map is sorted by key, so rbegin holds the last record; the test for empty keeps it from
    // being read when there is none. Ten zeros are enough for a pond with the most stages allowed.
    for (int n = 1; !records.empty() && n <= records.rbegin()->first; ++n)
        text += (records.contains(n) ? records.at(n) : "10*0") + "\n";
    return StructureFile(InputFile(name, text));
}

// Files that a test does not name stay empty.
struct Given {
    Records dpd{}, wpd{}, rib{}, sfb{};
};

/// 100 ha, 40 of them urban, in a run from 2001 by the hour.
Subbasin designed(const Given& given) {
    Subbasin subbasin;
    subbasin.sub_km = 1;
    subbasin.sub_ha_urb = 40;
    RunOptions options;
    options.first_year = 2001;
    // 24 steps of 60 minutes make one day, so these two have to change together.
    options.idt = 60;
    options.nstep = 24;
    StructureFiles files{file_of("a.dpd", given.dpd), file_of("a.wpd", given.wpd), file_of("a.rib", given.rib),
                         file_of("a.sfb", given.sfb)};
    // bmpinit sizes what read_structures has stored, so it must come second. The 7 is the subbasin
    // number that its messages show.
    read_structures(files, subbasin);
    bmpinit(subbasin, 7, options, files);
    return subbasin;
}

TEST(StructureFiles, KeepWhatTheyHoldWhenTheyEndEarly) {
    // Names end at a blank or a comma and are cut or filled to four characters. The shares in
    // record 5 run on to a second line. The x is no number, so basin 1 counts as given and basin 2
    // is designed.
    const Subbasin subbasin = designed({.dpd = {{7, "3"}},
                                        .wpd = {{9, "4500"}},
                                        .rib = {{2, "2"}, {3, "HOME CORE, WORKSHOPS,A"}, {5, "0.1\n0.2"}, {6, "1 x"}},
                                        .sfb = {{2, "1"}, {10, "900"}}});
    EXPECT_EQ(subbasin.dtp_stages(3).dtp_cdis, 1);
    EXPECT_EQ(subbasin.wtp_qi, 4500);
    EXPECT_EQ(subbasin.ri_nirr, (std::vector<std::string>{"HOME", "CORE", "WORK", "A   "}));
    EXPECT_EQ(subbasin.retention_basins(2).ri_fr, 0.2f);
    EXPECT_EQ(subbasin.retention_basins(1).ri_evrsv, 0.1f);  // given
    EXPECT_EQ(subbasin.retention_basins(2).ri_evrsv, 0.6f);  // designed
    EXPECT_EQ(subbasin.filter_systems(1).sp_sa, 900);
    EXPECT_EQ(subbasin.filter_systems(1).ft_por, 0.4f);
}

TEST(DetentionPondDesign, SizesEachStageForWhatTheLowerOnesLeave) {
    Records pond{{2, "1"}, {6, "2"}, {7, "2"}, {17, "2 1"}, {19, "0 4"}, {22, "0.5 0"}, {23, "1 3"}, {24, "1 1"}};
    // Flows in record 23 are cumulative: stage 2 carries 3 - 1 = 2, shared by the two weirs of
    // record 6, which leaves 1 for each.
    EXPECT_EQ(designed({.dpd = pond}).dtp_stages(2).dtp_flowrate, 1);

    // Without a flow of its own, stage 1 takes 2 m3/s from the rain, so each weir of stage 2 has
    // (6 - 2) / 2 = 2. Its width is 4 times its depth, as record 19 asks. The depth of stage 1 is
    // its diameter plus the 0.5 of record 22, 1.1292 + 0.5 = 1.6292.
    pond[23] = "0 6";
    pond[26] = "14.4 0";  // half of it on 1 km2 in an hour is 2 m3/s
    const Subbasin subbasin = designed({.dpd = pond});
    EXPECT_NEAR(subbasin.dtp_stages(1).dtp_diaweir, 1.1292, 1e-4);
    EXPECT_NEAR(subbasin.dtp_stages(1).dtp_depweir, 1.6292, 1e-4);
    EXPECT_NEAR(subbasin.dtp_stages(2).dtp_wrwid, 2.3753, 1e-4);
    EXPECT_NEAR(subbasin.dtp_stages(2).dtp_depweir, 0.5938, 1e-4);
    EXPECT_EQ(subbasin.dtp_start.year, 2001);
}

TEST(WetPondDesign, GrowsWithThePavedAreaAbove) {
    Subbasin subbasin;
    design_wet_pond(subbasin);
    EXPECT_EQ(subbasin.wtp_pvol, 3000);
    EXPECT_NEAR(subbasin.wtp_extdepth, 0, 0.001);

    subbasin.subdr_km = 2;
    subbasin.subdr_ickm = 1;
    subbasin.sub_cn2 = 80;
    // The subbasin still holds the 3000 of the first call, so the design has to replace an earlier
    // volume.
    design_wet_pond(subbasin);
    EXPECT_NEAR(subbasin.wtp_pvol, 32605, 2);
    // The storm brings 0.9097 in x 2 km2 x 897000 = 1.632e6 ft3, which stands 12.60 ft deep on a bottom 216 ft wide.
    // The pipe lets out about 1 % of it meanwhile.
    EXPECT_NEAR(subbasin.wtp_extdepth, 0.99 * 12.60 / 3.2808, 0.02);
}

TEST(RetentionBasinDesign, HoldsTheQualityVolumeAndPumpsItOutInTime) {
    const Subbasin subbasin =
        designed({.rib = {{2, "2"}, {5, "0.5 0.5"}, {6, "0 1"}, {8, "500 -3"}, {9, "0 800"}, {13, "0 6"}}});
    // Each basin serves half of the 100 ha, and 3556 m3 is 7.112 mm over those 50 ha. At a depth
    // of 1.5 m it covers 3556 / 1.5 = 2370.7 m2.
    for (const RetentionBasin& basin : subbasin.retention_basins) {
        EXPECT_NEAR(basin.ri_vol, 3556.0, 0.1);
        EXPECT_NEAR(basin.ri_sa, 2370.7, 0.1);
    }
    // 3556 / 48 = 74.08, so basin 1 is empty after 48 units of time; the rate of basin 2 equals
    // its volume, so it needs one.
    EXPECT_NEAR(subbasin.retention_basins(1).ri_pumpv, 74.08, 0.01);
    EXPECT_NEAR(subbasin.retention_basins(2).ri_pumpv, 3556.0, 0.1);
    EXPECT_EQ(subbasin.retention_basins(1).ri_start.year, 2001);
    EXPECT_EQ(subbasin.retention_basins(2).ri_start.year, -3);
}

TEST(FilterSystemDesign, GivesEveryKindTheAreasThatItNeeds) {
    // Kind 2 gets no basin, and its sp_pd is then 10. The other kinds get the 2370.7 m2 found for
    // a retention basin with the same share.
    const struct {
        const char *kind, *given;
        double basin_area, filter_area, media_share;
    } cases[] = {{"1", "0", 2370.7, 715.6, 1}, {"2", "0", 0, 3556.0, 0.1083},      {"3", "0", 2370.7, 3556.0, 0.1083},
                 {"1", "1", 2370.7, 722.1, 1}, {"2", "1", 2370.7, 3556.0, 0.1083}, {"4", "1", 2370.7, 722.1, 1}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.kind) + " " + expected.given);
        // Record 32 stretches the file with zeros, so the sizes have to be worked out even where
        // record 6 says that they are given.
        const FilterSystem system =
            designed({.sfb = {{2, "1"}, {4, "0.5"}, {5, expected.kind}, {6, expected.given}, {32, "0"}}})
                .filter_systems(1);
        EXPECT_NEAR(system.sp_sa, expected.basin_area, 0.1);
        EXPECT_NEAR(system.sp_pd, expected.basin_area > 0 ? 126.9 : 10, 0.1);
        EXPECT_NEAR(system.ft_sa, expected.filter_area, 0.1);
        EXPECT_NEAR(system.ft_fsa, expected.media_share, 1e-4);
        // A porosity of 0 in the file becomes 0.45, while a file that ends before it gave 0.4 in
        // the first test.
        EXPECT_EQ(system.ft_por, 0.45f);
    }
}

TEST(StructureFiles, AreRefusedAtTheLineOfWhatCannotWork) {
    std::string names;
    // One name more than the 30 allowed.
    for (int n = 0; n < 31; ++n) names += "HOME ";
    // An explicit 0 for DTP_CDIS is refused, though a file that ends before it gets 1. Cumulative
    // flows must not fall: 3 and then 1 leave 1 - 3 = -2 for stage 2. Shares of basins and filters
    // add up across files, 0.6 + 0.5 = 1.1, and the filter file gets the error. An SP_SA of 1e6 m2
    // equals the whole 1 km2.
    const std::pair<Given, const char*> cases[] = {
        {{.dpd = {{7, "11"}}}, "a.dpd:7: error: expected 0 to 10 for DTP_NUMSTAGE, found 11"},
        {{.dpd = {{2, "1"}, {26, "0"}}}, "a.dpd:19: error: expected a number above 0 for DTP_WDRATIO of stage 1"},
        {{.dpd = {{2, "1"}, {7, "1"}, {24, "0"}}}, "a.dpd:24: error: expected a number above 0 for DTP_CDIS"},
        {{.dpd = {{2, "1"}, {7, "2"}, {17, "2 2"}, {23, "3 1"}}}, "for DTP_FLOWRATE of stage 2, found -2"},
        {{.dpd = {{2, "1"}, {10, "1"}, {11, "6"}}}, "a.dpd:11: error: expected 1 to 5 for DTP_RELTYPE, found 6"},
        {{.wpd = {{2, "1"}, {12, "1"}, {14, "0"}}}, "a.wpd:14: error: expected a number above 0 for WTP_PDEPTH"},
        {{.wpd = {{2, "1"}, {12, "1"}, {13, "96"}, {14, "2"}}}, "a.wpd:13: error: expected more than 96"},
        {{.rib = {{3, names}}}, "a.rib:3: error: expected at most 30 names"},
        {{.rib = {{2, "1"}, {5, "-0.1"}}}, "a.rib:5: error: expected 0 or more for RI_FR of basin 1"},
        {{.rib = {{2, "1"}, {5, "0.6"}}, .sfb = {{2, "1"}, {4, "0.5"}}}, "a.sfb:4: error: expected a sum of at most 1"},
        {{.sfb = {{2, "1"}, {10, "1e6"}}}, "a.sfb:10: error: expected less than the subbasin's area for SP_SA"},
        {{.sfb = {{2, "1"}, {5, "2"}, {30, "40"}}}, "a.sfb:30: error: expected at most 1 for FT_POR"},
    };
    for (const auto& faulty : cases) {
        const std::string error = test::error_of([&] { designed(faulty.first); });
        // Some entries hold just a piece of the message, so this searches for it and does not
        // compare the whole.
        EXPECT_NE(error.find(faulty.second), std::string::npos) << error;
    }
}

TEST(DetentionPondDesign, ReportsANegativeDesignRainAndGoesOnWithGivenSizes) {
    testing::internal::CaptureStdout();
    const Subbasin subbasin =
        designed({.dpd = {{2, "1"}, {7, "1"}, {17, "1"}, {18, "1"}, {19, "3"}, {20, "0.5"}, {26, "-1"}}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " Error.. Could not estimate emergency spillway volume\n"
              " Please enter necessary data in *.pnd input file\n"
              " for subbasin :            7\n");
    // 3 x 0.5, from records 19 and 20. The negative rain costs a printed message but throws
    // nothing, and the given sizes stand.
    EXPECT_EQ(subbasin.dtp_stages(1).dtp_wrwid, 1.5f);
}

}  // namespace
}  // namespace morvandel
