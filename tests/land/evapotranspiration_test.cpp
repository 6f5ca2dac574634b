#include "land/soil_water/evapotranspiration.h"

#include <gtest/gtest.h>

#include <memory>

#include "land/plot.h"
#include "land/subbasin.h"
#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {
namespace {

void fair_weather(Plot& plot, PetMethod method) {
    plot.basin.ipet = method;
    plot.subbasin.co2 = 330;
    plot.subbasin.harg_petco = 0.0023f;
    plot.hru.rhd = 0.6f;
    plot.hru.hru_ra = 20;
    plot.hru.hru_rmx = 30;
    plot.hru.u10 = 2;
    plot.day.albday = 0.23f;
}

TEST(PotentialEt, ByEachMethod) {
    const struct {
        PetMethod method;
        float measured, pet;
    } cases[] = {{PetMethod::priestley_taylor, 9, 3.904f},
                 {PetMethod::penman_monteith, 9, 4.526f},
                 {PetMethod::hargreaves, 9, 4.614f},
                 {PetMethod::measured, 9, 9},
                 {PetMethod::measured, -99, 0},
                 {PetMethod{-1}, 9, 3.904f},  // any negative switch is the default
                 {PetMethod{4}, 9, 0}};
    for (const auto& [method, measured, pet] : cases) {
        Plot plot;
        fair_weather(plot, method);
        etpot(plot.hru, plot.day, plot.around(), measured);
        EXPECT_NEAR(plot.day.pet_day, pet, 1e-3);
        EXPECT_EQ(plot.day.ep_max, 0);
    }
}

TEST(PotentialEt, PenmanMonteithGivesTheTranspirationOfAGrowingCrop) {
    // A short crop meets resistances of 71.04 s/m in the air and 199.0 in the canopy; over a tall one, in dry and
    // dull weather, the air resists only 17.75 s/m.
    const struct {
        float height, radiation, humidity, conductance, transpiration;
    } cases[] = {{0.5f, 20, 0.6f, 0.005f, 3.0334f},
                 {0.5f, 20, 0.6f, 1, 4.526f},
                 {0.5f, 20, 0.6f, 0, 0},
                 {3, 10, 0.3f, 0.005f, 4.3900f}};
    for (const auto& [height, radiation, humidity, conductance, transpiration] : cases) {
        Plot plot;
        fair_weather(plot, PetMethod::penman_monteith);
        plot.hru.hru_ra = radiation;
        plot.hru.rhd = humidity;
        plot.databases.crops.edit(1).gsi = conductance;
        plot.hru.idplt = 1;
        plot.hru.igro = true;
        plot.hru.cht = height;
        plot.hru.laiday = 2;
        etpot(plot.hru, plot.day, plot.around(), 0);
        EXPECT_NEAR(plot.day.ep_max, transpiration, 1e-3) << height;
    }
}

TEST(PotentialEt, OpenWaterTakesTheRadiationThatItDoesNotReflect) {
    Parm parm;
    parm.databases.crops.edit(1).open_water = true;
    parm.hrus = Numbered<Hru>(100);  // HRUs of the store, which the one made apart must not be taken for
    for (int made = 1; made <= 8; ++made) {
        const auto hru = std::make_unique<Hru>();
        hru->idplt = 1;
        hru->tmpav = 20;
        hru->hru_ra = 20;
        HruDay day;
        OutputFiles files;

        simulate_hru(parm, *hru, day, files);

        // The 18.4 MJ/m2 that water absorbs would evaporate 7.541 mm; at 20 deg C, 1.28 x 0.6819 of that goes.
        EXPECT_NEAR(day.pet_day, 6.5817, 1e-3);
        EXPECT_NEAR(day.etday, 0.7 * 6.5817, 1e-3);
        EXPECT_FLOAT_EQ(day.albday, 0.08f);
    }
}

TEST(ActualEt, GoesToCanopyPlantsSnowAndSoilInTurn) {
    const struct {
        float canopy, leaf_area, snow;
        float canev, ep_max, snoev, es_day;
    } cases[] = {{6, 3, 0, 5, 0, 0, 0},
                 {1, 3, 0, 1, 3.2f, 0, 0.8f},  // demands of 4 and 1 share the 4 mm left
                 {1, 0, 9, 1, 0, 2, 2}};       // snow halves the demand
    for (const auto& expected : cases) {
        Plot plot;
        plot.day.pet_day = 5;
        plot.hru.canstor = expected.canopy;
        plot.hru.laiday = expected.leaf_area;
        plot.hru.sno_hru = expected.snow;
        plot.hru.esco = 0;

        etact(plot.hru, plot.day, plot.around());

        EXPECT_NEAR(plot.day.canev, expected.canev, 1e-3);
        EXPECT_NEAR(plot.day.ep_max, expected.ep_max, 1e-3);
        EXPECT_NEAR(plot.day.snoev, expected.snoev, 1e-3);
        EXPECT_NEAR(plot.day.es_day, expected.es_day, 1e-3);
        EXPECT_NEAR(plot.hru.sol_sw + plot.hru.sno_hru + plot.day.es_day, 150 + expected.snow, 1e-3);
    }
}

TEST(ActualEt, SoilDriesFromTheTopAndLiftsNitrate) {
    Plot plot;
    plot.day.pet_day = 4;
    plot.hru.layers(2).sol_z = 500;
    plot.hru.layers(2).sol_no3 = 10;

    etact(plot.hru, plot.day, plot.around());

    // The top layer owes half of the demand but gives only 80 % of its water; the third starts too deep.
    const double from_second = 4 * (0.99939 - 0.49997);
    EXPECT_NEAR(plot.hru.layers(1).sol_st, 0.3, 1e-4);
    EXPECT_NEAR(plot.hru.layers(2).sol_st, 43.5 - from_second, 1e-3);
    EXPECT_FLOAT_EQ(plot.hru.layers(3).sol_st, 105);
    EXPECT_NEAR(plot.hru.layers(1).sol_no3, from_second / (43.5 - from_second), 1e-4);
    EXPECT_FLOAT_EQ(plot.hru.layers(1).sol_no3 + plot.hru.layers(2).sol_no3, 10);
}

TEST(ActualEt, OnlyBandsAboveFreezingSublimate) {
    Plot plot;
    plot.day.pet_day = 4;
    plot.hru.bands.resize(band_count);
    plot.subbasin.bands(1).elevb_fr = plot.subbasin.bands(2).elevb_fr = 0.5f;
    plot.hru.sno_hru = plot.hru.bands(1).snoeb = plot.hru.bands(2).snoeb = 10;
    plot.hru.bands(1).tavband = 1;

    etact(plot.hru, plot.day, plot.around());

    EXPECT_FLOAT_EQ(plot.hru.bands(1).snoeb, 6);
    EXPECT_FLOAT_EQ(plot.hru.bands(2).snoeb, 10);
    EXPECT_FLOAT_EQ(plot.hru.sno_hru, 8);
}

}  // namespace
}  // namespace morvandel
