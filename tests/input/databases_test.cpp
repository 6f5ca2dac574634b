/*
 * Reads small database texts held in memory, and the files of an example basin, and compares the
 * stored entries with worked-out values. The crop cases start from one valid five-line record,
 * replace the lines they are about and send the result through readplant. The other cases call the
 * readers for tillage, pesticides, fertilisers, towns and septic systems directly. Warnings go to
 * stderr, so a case that checks them starts the capture before it reads and takes the text
 * afterwards; errors are caught through test::error_of.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "input/databases/column_databases.h"
#include "input/databases/crop_database.h"
#include "input/hru/references.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

const InputFolder river(MORVANDEL_EXAMPLES_DIR "/river");

// A valid crop record with one member for a line of the file. Being an aggregate with default
// values, it lets a case name just the line it changes, as in {.name = "8 OAT 5"}.
struct CropText {
    std::string name = "7 CORN 4";
    std::string growth = "37 0.5 12 0.15 0.05 0.5 0.95 0.7 2.5 2";
    std::string nutrients = "25 8 0.014 0.002 0.06 0.06 0.01 0.05 0.02 0.02";
    std::string water = "0.3 0 0.007 4 0.75 none - - 0 0.75";
    std::string stand = "   0.300   20   150.0";

    std::string text() const { return name + "\n" + growth + "\n" + nutrients + "\n" + water + "\n" + stand + "\n"; }
};

// The basin must be filled before the read, because readplant draws on it: 0.05 is the rsdco that
// the first test finds again in its crop, and ipet decides whether one of the faulty water lines
// below counts as a fault.
Database<Crop> crops_of(const std::string& text, PetMethod ipet = PetMethod::penman_monteith) {
    Basin basin;
    basin.rsdco = 0.05f;
    basin.ipet = ipet;
    InputFile file("crop.dat", text);
    Database<Crop> crops;
    readplant(file, crops, basin);
    return crops;
}

TEST(CropDatabase, AppliesDefaultsAndFitsTheCurves) {
    const Crop crop = crops_of(CropText{}.text())(7);
    EXPECT_EQ(crop.fault, "");
    // The growth line says 12, which is held to 10.
    EXPECT_EQ(crop.blai, 10);
    // The 150.0 on the stand line is multiplied by 1000. That line stops there, so the two values
    // checked next are defaults.
    EXPECT_EQ(crop.bmx_trees, 150000);
    EXPECT_EQ(crop.bm_dieoff, 1);
    EXPECT_EQ(crop.ext_coef, 0.65f);
    EXPECT_EQ(crop.rsdco_pl, 0.05f);
    EXPECT_EQ(crop.alai_min, 0.75f);
    // The logarithm of 0 is not finite, hence a floor of 0.001 beneath it.
    EXPECT_NEAR(crop.cvm, std::log(0.001), 1e-6);
    // From the water line, (1 - 0.75) / (4 - 1). A 1 in place of the 4 would make the divisor 0,
    // which the next test expects to be a fault.
    EXPECT_NEAR(crop.vpd2, 0.25 / 3, 1e-6);
    // The curve has to pass through the two points of the growth line, (0.15, 0.05) and (0.5,
    // 0.95).
    EXPECT_NEAR(crop.leaf(0.15f), 0.05, 1e-5);
    EXPECT_NEAR(crop.leaf(0.5f), 0.95, 1e-5);
    // The three nitrogen fractions must fall. The second equals the first, 0.06, so it is lowered
    // by 0.0001; the third phosphorus fraction equals the second, 0.02, and becomes three quarters
    // of it, 0.015.
    EXPECT_FLOAT_EQ(crop.pltnfr.half_mature, 0.0599f);
    EXPECT_FLOAT_EQ(crop.pltpfr.mature, 0.015f);
    // Halfway, (0.05 - 0.02) / (0.05 - 0.015), which uses the lowered 0.015 and not the 0.02 of
    // the file.
    EXPECT_NEAR(crop.pltpfr.curve(0.5f), 0.03 / 0.035, 1e-5);
}

TEST(CropDatabase, KeepsAFaultWithItsCropAndReadsOn) {
    // Pairs a record with the line its fault is expected on. The faulty crop comes first in the
    // text, so the line within the record is also the line of the file. A form such as 10*0 stands
    // for ten zeros.
    const std::pair<CropText, int> faulty[] = {{{.name = "7 CORN four"}, 1},
                                               {{.growth = "37 0.5 5 0.15 0.05 0.5 O.95 0.7 2.5 2"}, 2},
                                               {{.growth = "37 0.5 5 0.15 0.05 0.5 1 0.7 2.5 2"}, 2},
                                               {{.growth = "37 0.5 5 0.5 0.05 0.5 0.95 0.7 2.5 2"}, 2},
                                               {{.nutrients = "25 8 10*0"}, 3},
                                               {{.water = "0.3 0 0.007 1 0.75 5*0"}, 4},
                                               {{.stand = "tall"}, 5}};
    for (const auto& [crop, line] : faulty) {
        const Database<Crop> crops = crops_of(crop.text() + CropText{.name = "8 OAT 5"}.text());
        EXPECT_TRUE(crops(7).fault.starts_with("expected")) << crop.text();
        EXPECT_EQ(crops(7).fault_at.line, line);
        // One comparison covers two things: the name, padded to four characters, and an empty
        // fault. It shows that a fault in crop 7 does not shift the lines read for crop 8.
        EXPECT_EQ(crops(8).cpnm + crops(8).fault, "OAT ");
    }
    // Entry 5 is the record with the altered water line. The same text has no fault once the basin
    // uses Hargreaves, so the check depends on the method.
    EXPECT_EQ(crops_of(faulty[5].first.text(), PetMethod::hargreaves)(7).fault, "");
    EXPECT_EQ(crops_of(CropText{.name = "7 WATR 6", .growth = "1 9*0"}.text())(7).fault, "");
}

TEST(CropDatabase, TakesAnyNumberAndEndsAtTheFirstThatIsNone) {
    // The largest 32-bit int. A reader that went one past the number, or made room for all numbers
    // up to it, would fail here.
    const std::string huge = CropText{.name = "2147483647 CORN 4"}.text();
    const std::string negative_before_crops =
        "crop.dat:6: warning: expected a number above 0 for a crop, found -1; the crop database ends there, and the "
        "crops after it are not read\n";
    // What follows the huge crop, and the warning expected. A 0 ends the database silently,
    // whereas a negative number warns if crops come after it, but not if blank lines or nothing
    // do. A record cut off after its first line is dropped without a word.
    const std::pair<std::string, std::string> ends[] = {
        {CropText{.name = "0 END 0"}.text() + CropText{}.text(), ""},
        {CropText{.name = "-1 END 0"}.text() + CropText{}.text(), negative_before_crops},
        {CropText{.name = "-1 END 0"}.text() + "\n\n", ""},
        {"-1\n", ""},
        {"7 CUT 4\n", ""},
    };
    for (const auto& [end, warnings] : ends) {
        ::testing::internal::CaptureStderr();
        const Database<Crop> crops = crops_of(huge + end);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), warnings) << end;
        // The size is the highest number, not a count of records; one crop was stored.
        EXPECT_EQ(crops.size(), 2147483647);
        EXPECT_EQ(crops(2147483647).cpnm, "CORN");
        // Crop 7 stands behind the end, or is the cut record, so finding it would mean that
        // reading went too far.
        EXPECT_FALSE(crops.has(7));
    }
}

TEST(CropDatabase, PassesOverACropWhoseNumberCannotBeReadWithAWarning) {
    const std::string text =
        CropText{}.text() + CropText{.name = " 6..  PAST   6"}.text() + CropText{.name = "8 OAT 5"}.text() + "Notes";
    ::testing::internal::CaptureStderr();
    const Database<Crop> crops = crops_of(text);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "crop.dat:6: warning: expected a whole number for the number of a crop, found \"6..\"; the crop is "
              "passed over\n"
              "crop.dat:16: warning: expected a whole number for the number of a crop, found \"Notes\"; the crop is "
              "passed over\n");
    EXPECT_FALSE(crops.has(6));
    EXPECT_EQ(crops(8).cpnm + crops(8).fault, "OAT ");
    EXPECT_EQ(crops.records_in_file(), 2);
}

TEST(Databases, OfTheExampleAreRead) {
    Databases databases;
    Basin basin;
    // Needed before readpest, which also writes to the basin: pest_sol is checked below.
    basin.irtpest = 2;
    basin.ipet = PetMethod::penman_monteith;
    InputFile file = river.open({"crop.dat"});
    readplant(file, databases.crops, basin);
    // The assignment is done before the call, so the reader gets the newly opened file in the
    // variable that all these reads share.
    readtill(file = river.open({"till.dat"}), databases.implements);
    readpest(file = river.open({"pest.dat"}), databases.pesticides, basin);
    readfert(file = river.open({"fert.dat"}), databases.fertilizers);
    readurban(file = river.open({"urban.dat"}), databases.urban_lands);
    // Takes the folder and a name where the others take an open file, which is why a later test
    // must write a real septic.dat to disk.
    readseptwq(river, {"septic.dat"}, databases.septic_effluents);

    for (int number = 1; number <= databases.crops.size(); ++number) EXPECT_EQ(databases.crops(number).fault, "");
    EXPECT_EQ(databases.crops(2).ext_coef, 0.52f);
    EXPECT_EQ(databases.implements(2).tillnm, "Chisel  ");
    EXPECT_EQ(databases.implements(2).deptil, 180);
    // exp(-0.693 / 50). The tolerance is tight enough to tell 0.693 from the full ln 2, which
    // would give 0.986233.
    EXPECT_NEAR(databases.pesticides(1).decay_s, 0.986236, 1e-6);  // a half-life of 50 days
    EXPECT_EQ(basin.pest_sol, 800000);
    EXPECT_EQ(databases.fertilizers(5).bactkddb, 0.85f);
    EXPECT_EQ(databases.urban_lands(3).tno3conc, 5);
    EXPECT_GT(databases.septic_effluents(2).sptorgps, 0);

    // Joins the noted file name and the record count into one string; auto lets it take the
    // databases of different entry types.
    const auto source = [](const auto& database) {
        return database.file() + " of " + std::to_string(database.records_in_file());
    };
    EXPECT_EQ(source(databases.crops), "crop.dat of 11");
    EXPECT_EQ(source(databases.implements), "till.dat of 5");
    EXPECT_EQ(source(databases.pesticides), "pest.dat of 3");
    EXPECT_EQ(source(databases.fertilizers), "fert.dat of 6");
    EXPECT_EQ(source(databases.urban_lands), "urban.dat of 3");
    EXPECT_EQ(source(databases.septic_effluents), "septic.dat of 2");
}

TEST(Databases, KeepWhatCanBeReadOfAFaultyLine) {
    // Fields are found by column, so "Implements" is read as "Impl". Entry 3 has just a name and
    // is still kept, the 0.550 survives the bad field after it, and the 0 ends the file before
    // entry 6.
    InputFile file(
        "till.dat",
        "Implements\n   3   Harrow\n   4   Disc               0.550            deep\n   5   Plough\n   0\n   6\n");
    Database<Implement> implements;
    ::testing::internal::CaptureStderr();
    readtill(file, implements);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "till.dat:1: warning: expected a whole number for the number of an entry, found \"Impl\" in columns 1-4; "
              "the entry is passed over\n"
              "till.dat:3: warning: expected a number for a tillage implement, found \"deep\" in columns 40-47; it "
              "stays 0\n");
    EXPECT_TRUE(implements.has(3));
    EXPECT_EQ(implements(4).effmix, 0.55f);
    EXPECT_EQ(implements.size(), 5);

    // A negative number is an error in this format, unlike in the crop file, where it ends the
    // database.
    file = InputFile("till.dat", "   1\n  -2\n");
    EXPECT_EQ(test::error_of([&] { readtill(file, implements); }),
              "till.dat:2: error: expected 0 or more for the number of an entry, found -2");
}

TEST(Databases, CountEachNumberOnceUpToTheirEnd) {
    InputFile file("till.dat", "   7\n   2\n   7\n\n   9\n");
    Database<Implement> implements;
    readtill(file, implements);
    // The highest number, although two entries are stored; the blank line ends the file before the
    // 9.
    EXPECT_EQ(implements.size(), 7);
    EXPECT_EQ(implements.records_in_file(), 2);  // 7 comes twice, and 9 stands after the end

    Database<Implement> none;
    // An empty file still leaves its name in the database, and the message below needs it.
    readtill(file = InputFile("till.dat", ""), none);
    const auto refer_to_2 = [&] { require_within({"a.mgt", 31}, 2, none); };
    EXPECT_EQ(test::error_of(refer_to_2),
              "a.mgt:31: error: tillage implement 2 is not in till.dat, which holds no tillage implements");
}

TEST(Databases, GiveDefaultsForTownsAndSepticSystems) {
    // A record takes two lines. The 1.200 stands in columns 65 to 72 and the second line is blank,
    // so fimp ends at 0.99, below 1, and the other values are defaults.
    InputFile file("urban.dat", "  1 ROAD" + std::string(56, ' ') + "   1.200\n\n  2 CUT\n");
    Database<UrbanLand> lands;
    readurban(file, lands);
    EXPECT_EQ(lands.size(), 1);
    EXPECT_EQ(lands.records_in_file(), 1);  // the cut record is not one
    EXPECT_EQ(lands(1).fimp, 0.99f);
    EXPECT_EQ(lands(1).fcimp, 0.05f);
    EXPECT_EQ(lands(1).urbcn2, 98);

    const std::string total_n = std::string(28, ' ') + "  50.000";
    test::ExampleBasin basin("town");
    // Four heading lines, then three lines for an entry. Entry 1 has a 50 and nothing else, and
    // its sptnh4concs is 0.8 of that, 40. Entry 2 has an 8 in columns 69 to 76, and with it
    // sptminps stays 0 instead of taking the 5.1 of entry 1.
    basin.write("septic.dat", "\n\n\n\n  1\n" + total_n + "\n\n  2\n" + std::string(68, ' ') + "   8.000\n\n");
    Database<SepticEffluent> effluents;
    readseptwq(InputFolder(basin.path().string()), {"septic.dat"}, effluents);
    EXPECT_EQ(effluents(1).sptnh4concs, 40);
    EXPECT_EQ(effluents(1).sptminps, 5.1f);
    EXPECT_TRUE(effluents.has(2));
    EXPECT_EQ(effluents(2).sptminps, 0);
}

}  // namespace
}  // namespace morvandel
