/*
 * Checks a septic system in a soil plot: when its effluent enters the water balance, how biomass
 * treats it, and how the system clogs, surfaces and is repaired. Each test installs the system in
 * a chosen layer of a Plot and then calls percmain, biozone or both. Where both run, percmain
 * comes first in the day, and biozone works on the state that it leaves in the HRU and the day.
 */
#include "land/urban/septic.h"

#include <gtest/gtest.h>

#include "land/plot.h"
#include "land/soil_water/percolation.h"

namespace morvandel {
namespace {

/// 10 mm a day that bring 1 kg/ha of nitrate, 5 of ammonium and 1 of soluble phosphorus.
void install_system(Plot& plot, int layer) {
    plot.databases.septic_effluents.edit(1) = {
        .sptbodconcs = 100, .spttssconcs = 100, .sptnh4concs = 50, .sptno3concs = 10, .sptminps = 10};
    plot.basin.thbact = 1.07f;
    Hru& hru = plot.hru;
    hru.isep_opt = SepticStatus::active;
    hru.isep_typ = 1;
    hru.isep_iyr = 2001;
    hru.isep_tfail = 5;
    hru.qstemm = 10;
    hru.i_sep = layer;
    hru.bz_z = hru.top_of(layer);
    hru.bz_thk = hru.thickness(layer);
    hru.bio_bd = 1000;
    hru.coeff_fc2 = hru.coeff_slg2 = hru.coeff_bod_conv = 1;
}

TEST(Septic, DischargesOnlyOnceBuiltThawedAndInTheHrusOwnTurn) {
    const struct {
        int first_year;
        float temperature;
        Effluent effluent;
        float added;
    } cases[] = {{2001, 5, Effluent::added, 10},
                 {2002, 5, Effluent::added, 0},
                 {2001, 0, Effluent::added, 0},
                 {2001, 5, Effluent::withheld, 0}};
    for (const auto& [first_year, temperature, effluent, added] : cases) {
        Plot plot;
        install_system(plot, 2);
        plot.hru.isep_iyr = first_year;
        plot.hru.layers(2).sol_tmp = temperature;

        percmain(plot.hru, plot.day, plot.around(), effluent);

        // The soil starts with 150 mm, so the 10 mm of effluent must show up in storage, lateral
        // flow or seepage, or be absent from their sum.
        EXPECT_NEAR(plot.hru.sol_sw + plot.hru.latq + plot.hru.sepbtm, 150 + added, 1e-3);
    }
}

TEST(Septic, BiomassTreatsTheEffluent) {
    Plot plot;
    install_system(plot, 2);
    Hru& hru = plot.hru;
    hru.biom = 1305;  // 1 kg per m3 of pores
    // At 1 kg/m3 of biomass, a rate of ln 2 halves a load in a day. Of 5 kg of ammonium 2.5 are
    // left, 2.4 + 0.1 in the two layers; the 1 + 2.5 kg of nitrate split into 1.75 left and 1.75
    // denitrified.
    hru.coeff_nitr = hru.coeff_denitr = hru.coeff_bod_dc = std::log(2.0f);
    hru.layers(2).sol_st = 40;
    plot.day.bz_perc = 10;  // a fifth of the water that passes

    biozone(hru, plot.day, plot.around(), plot.file);

    EXPECT_NEAR(hru.layers(2).sol_nh3, 2.4, 1e-4);
    EXPECT_NEAR(hru.layers(3).sol_nh3, 0.1, 1e-4);
    EXPECT_NEAR(hru.layers(2).sol_no3, 1.75, 1e-4);
    EXPECT_NEAR(plot.watershed.wshd_dnit, 1.75, 1e-4);
    EXPECT_NEAR(hru.layers(3).sol_solp, 0.002, 1e-6);
    EXPECT_NEAR(hru.bio_bod, 4, 1e-4);  // 10 mg/L are left
    EXPECT_NEAR(hru.rbiom, 9, 1e-4);
    EXPECT_NEAR(plot.watershed.wshd_sepnh3, 5, 1e-4);
    EXPECT_EQ(plot.file.pending().substr(0, 45), "    7 2001  172     0.0000E+00     1.0000E+04");
    EXPECT_EQ(plot.file.pending().size(), 15 + 17 * 15 + 1);
}

TEST(Septic, SystemInTheLastLayerClogsSurfacesAndIsRepaired) {
    Plot plot;
    install_system(plot, 3);
    Hru& hru = plot.hru;
    hru.coeff_plq = 2e4f;  // 20 mm of plaque a day
    int days_surfacing = 0;
    bool repaired = false;

    for (int day = 1; day <= 100 && !repaired; ++day) {
        const float before = hru.sol_sw + hru.surf_bs.water;
        // Read before the day runs, because a repair is the step from failing back to active;
        // testing for active alone could end the loop before any failure.
        const bool was_failing = hru.isep_opt == SepticStatus::failing;
        plot.day.clear();
        // These totals belong to the HRU, so clearing the day does not reset them, and the balance
        // below needs them to start at 0.
        hru.surfq = hru.latq = hru.sepbtm = 0;

        percmain(hru, plot.day, plot.around());
        biozone(hru, plot.day, plot.around(), plot.file);

        EXPECT_NEAR(hru.sol_sw + hru.surf_bs.water + hru.latq + hru.sepbtm - before, 10, 1e-3) << "day " << day;
        days_surfacing += hru.surfq > 0;
        repaired = was_failing && hru.isep_opt == SepticStatus::active;
    }

    ASSERT_TRUE(repaired);
    EXPECT_EQ(days_surfacing, 4);
    EXPECT_NEAR(hru.failyr, 172 / 365.0, 1e-6);
    // The surfaced water keeps the effluent's 10 mg/L of nitrate, which is 0.1 kg/ha in each mm.
    EXPECT_NEAR(hru.surf_bs.nitrate, 0.1f * hru.surf_bs.water, 1e-4);
    EXPECT_NEAR(hru.layers(3).sol_ul, 210, 1e-3);
    EXPECT_EQ(hru.plqm + hru.biom + hru.layers(3).sol_nh3, 0);
}

}  // namespace
}  // namespace morvandel
