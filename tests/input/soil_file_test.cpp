/*
 * Builds soil files as text, runs readsol on them and compares the resulting layers with the
 * depths that went in. The fixture owns the Parm and SoilChemistry that readsol also draws on, so
 * a test has to set these before it calls read(). The HRU goes in by value and comes back filled,
 * which keeps repeated reads in one test independent of each other.
 */
#include "input/soil/soil_file.h"

#include <gtest/gtest.h>

#include <numeric>

#include "records/text.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using Row = std::vector<float>;

std::string layer_line(const Row& values) {
    // Values start after 27 filler characters in fields of 12; 1000 becomes 1000.000000, 11
    // characters, and still fits.
    std::string line(27, '.');
    for (const float value : values) line += padded(std::to_string(value), 12);
    return line + "\n";
}

Row row_of(const Hru& hru, float SoilLayer::*property) {
    Row row;
    for (const SoilLayer& layer : hru.layers) row.push_back(layer.*property);
    return row;
}

struct SoilFile : testing::Test {
    /// A soil of group C whose file ends after the erodibility. `properties` are the lines from SOL_BD on.
    Hru read(const Row& depths, Hru hru = {}, std::vector<Row> properties = {}) {
        // Title, blank, group and four more blanks put the depths on the eighth line, the one that
        // the errors below name.
        std::string text = "title\n\n" + std::string(24, ' ') + "C\n\n\n\n\n" + layer_line(depths);
        // Rows that a test leaves out become lines without values, which leaves the defaults to
        // readsol.
        properties.resize(10);
        for (const Row& row : properties) text += layer_line(row);
        InputFile file("a.sol", text);
        readsol(file, hru, chemistry, parm);
        return hru;
    }

    static Hru with_biozone(float depth, float thickness) {
        Hru hru;
        hru.isep_opt = SepticStatus::active;
        hru.bz_z = depth;
        hru.bz_thk = thickness;
        return hru;
    }

    Parm parm;
    SoilChemistry chemistry;
};

TEST_F(SoilFile, GetsAThinTopLayerAndItsDefaults) {
    chemistry.sol_no3(1) = 9;
    parm.basin.anion_excl_bsn = 0.2f;
    // The added layer that ends at 10 repeats the values of the first given layer, so two depths
    // make three layers. A 0 gets a default, and large values are cut, 2.3 to 2 and 0.9 to 0.8.
    const Hru hru = read({300, 600}, {}, {{0, 2.3f}, {0.9f, 0}, {0, 7}, {2.2f, 1.1f}});
    EXPECT_EQ(row_of(hru, &SoilLayer::sol_z), (Row{10, 300, 600}));
    EXPECT_EQ(row_of(hru, &SoilLayer::sol_bd), (Row{1.3f, 1.3f, 2}));
    EXPECT_EQ(row_of(hru, &SoilLayer::sol_awc), (Row{0.8f, 0.8f, 0.01f}));
    EXPECT_EQ(row_of(hru, &SoilLayer::sol_k), (Row{5, 5, 7}));
    EXPECT_EQ(row_of(hru, &SoilLayer::sol_no3), (Row{9, 9, 0}));
    EXPECT_FLOAT_EQ(hru.layers(1).sol_n, 0.2f);
    EXPECT_EQ(hru.layers(3).sol_cal, 2.8f);
    EXPECT_EQ(hru.anion_excl, 0.2f);

    EXPECT_EQ(read({10.1f}).layers.size(), 1);
    EXPECT_EQ(read({10.2f}).layers.size(), 2);
}

TEST_F(SoilFile, RootsStopAtTheSoilsOrTheCropsLimit) {
    parm.databases.crops.edit(1).idc = PlantClass::warm_annual;
    parm.databases.crops.edit(1).rdmx = 1.2f;
    Hru cropped;
    cropped.idplt = 1;
    // The crop's limit is in metres and the soil's depths in millimetres: 1.2 x 1000 = 1200.
    EXPECT_FLOAT_EQ(read({1500}, cropped).sol_zmx, 1200);
    EXPECT_EQ(read({800}, cropped).sol_zmx, 800);
    EXPECT_EQ(read({1500}).sol_zmx, 1500);
}

TEST_F(SoilFile, MakesTheBiozoneALayer) {
    struct Case {
        Row depths;
        float top, thickness;
        Row layers;
        int i_sep;
    };
    // At 500 the biozone is cut out as layer 4. At 305 the boundary at 300 moves down to it, which
    // avoids a layer of 5. From 980 it would end at 1030, so it shifts up to end at 1000. Under a
    // soil of 25 it is added below, 25 + 20 = 45.
    const std::vector<Case> cases{
        {{300, 600, 1000}, 500, 50, {10, 300, 500, 550, 600, 1000}, 4},
        {{300, 600, 1000}, 305, 50, {10, 305, 355, 600, 1000}, 3},
        {{1000}, 980, 50, {10, 950, 1000}, 3},
        {{25}, 500, 20, {10, 25, 45}, 3},
    };
    for (const Case& entry : cases) {
        const Hru hru = read(entry.depths, with_biozone(entry.top, entry.thickness));
        EXPECT_EQ(row_of(hru, &SoilLayer::sol_z), entry.layers);
        EXPECT_EQ(hru.i_sep, entry.i_sep);
    }
    // Given layers now hold 1, 2, 3, so the row shows that each piece keeps the value of the layer
    // it was cut from.
    std::iota(chemistry.sol_solp.begin(), chemistry.sol_solp.end(), 1.0f);
    EXPECT_EQ(row_of(read({300, 600, 1000}, with_biozone(500, 50)), &SoilLayer::sol_solp), (Row{1, 1, 2, 2, 2, 3}));
}

TEST_F(SoilFile, RefusesDepthsThatMakeNoProfile) {
    const auto error = [&](const Row& depths, const Hru& hru = {}) {
        return test::error_of([&] { read(depths, hru); });
    };
    // Depths 100 to 124 use up the limit of 25, in which the added top layer does not count. The
    // 900 keeps them rising, so that only their number is refused.
    Row many(25);
    std::iota(many.begin(), many.end(), 100.0f);
    EXPECT_EQ(error(many), "no error");
    many.push_back(900);
    EXPECT_EQ(error(many), "a.sol:8: error: expected 1 to 25 for the number of layers in SOL_Z, found 26");
    EXPECT_EQ(error({}), "a.sol:8: error: expected 1 to 25 for the number of layers in SOL_Z, found 0");
    EXPECT_EQ(error({300, 300}), "a.sol:8: error: expected rising depths for SOL_Z, found 300 after 300");
    EXPECT_TRUE(error({300}, with_biozone(5, 50)).ends_with("found 5 after 10"));
    EXPECT_TRUE(error({10}, with_biozone(500, 20)).starts_with("a.sol:8: error: expected a layer below the top"));
}

}  // namespace
}  // namespace morvandel
