/*
 * Checks what becomes of a day's rain on the surface of an HRU: canopy and snow hold some back,
 * the curve number or Green-Ampt splits the rest into runoff and infiltration, and lag stores,
 * channel losses and peak flow shape what arrives. Some tests call a single process on a prepared
 * Plot. Others use run_surface to send the plot through the whole chain, which shows that the
 * parts run in the right order and that water is counted once.
 */
#include "land/surface/surface.h"

#include <gtest/gtest.h>

#include "formulas/curve_number.h"
#include "land/lag_stores.h"
#include "land/plot.h"
#include "land/surface/canopy.h"
#include "land/surface/peak_flow.h"
#include "land/surface/runoff.h"
#include "land/surface/snow.h"

namespace morvandel {
namespace {

void run_surface(Plot& plot) {
    surface(plot.hru, plot.day, plot.around(), plot.file);
}

void grow_canopy(Plot& plot, float capacity) {
    plot.databases.crops.edit(1).blai = 4;
    plot.hru.idplt = 1;
    plot.hru.laiday = 2;
    // The leaf area of 2 is half of the crop's maximum of 4, so half of canmx can be held, which
    // is `capacity`.
    plot.hru.canmx = 2 * capacity;
}

TEST(Canopy, FillsBeforeAnythingFallsThroughAndShedsWhatItCanNoLongerHold) {
    const struct {
        float held, rain, held_after, throughfall;
    } cases[] = {{1, 1.5f, 2.5f, 0}, {1, 5, 3, 3}, {4, 0, 3, 1}};
    for (const TimeStep ievent : {TimeStep::daily, TimeStep::step_rain}) {
        for (const auto& [held, rain, held_after, throughfall] : cases) {
            Plot plot;
            plot.use_steps(ievent, 60);
            grow_canopy(plot, 3);
            plot.hru.canstor = held;
            plot.rain_in_step(1, rain);

            canopyint(plot.hru, plot.day, plot.databases.crops(1), plot.basin);

            EXPECT_FLOAT_EQ(plot.hru.canstor, held_after);
            EXPECT_FLOAT_EQ(plot.day.precipday, throughfall);
            // A daily run leaves the rain of the steps as it was, while a step-wise run must
            // reduce it to the throughfall. In the last case the 1 mm that is shed lands in the
            // first step.
            EXPECT_FLOAT_EQ(plot.day.steps(1).precipdt, ievent == TimeStep::daily ? rain : throughfall);
        }
    }
}

TEST(Snow, FallsAtTheThresholdAndMeltsOnTheGroundThatItCovers) {
    Plot plot;
    // The cast assigns just the snow parameters of the band and leaves its other fields alone.
    static_cast<SnowParameters&>(plot.subbasin.bands(1)) = {.sftmp = 1, .smtmp = 0, .smfmx = 3, .smfmn = 1, .timp = 1};
    plot.basin.snocovmx = 10;
    plot.basin.snocov = {1, 2};  // a third of the ground under 5 mm
    plot.hru.tmpav = 1;
    plot.hru.tmx = 3;
    plot.day.precipday = 5;

    snom(plot.hru, plot.day, plot.around(), 0);

    EXPECT_FLOAT_EQ(plot.day.snofall, 5);
    // The pack is at 1 degree and the maximum at 3, which average 2; at 3 mm per degree on a third
    // of the ground, 2 mm melt.
    EXPECT_NEAR(plot.day.snomlt, 2, 1e-4);  // 2 degree-days at the midsummer factor
    EXPECT_NEAR(plot.day.precipday, 2, 1e-4);
    EXPECT_NEAR(plot.hru.sno_hru, 3, 1e-4);
}

TEST(Snow, PackWarmsSlowlyAndMeltsByItsOwnTemperature) {
    Plot plot;
    static_cast<SnowParameters&>(plot.subbasin.bands(1)) = {
        .sftmp = 1, .smtmp = 0, .smfmx = 3, .smfmn = 1, .timp = 0.25f};
    plot.basin.snocovmx = 10;
    // This is more than the 10 mm of full cover, so the melt is not reduced by bare ground.
    plot.hru.sno_hru = 20;
    plot.hru.snotmp = -4;
    plot.hru.tmpav = 4;
    plot.hru.tmx = 6;

    snom(plot.hru, plot.day, plot.around(), 0);

    EXPECT_FLOAT_EQ(plot.hru.snotmp, -2);   // a quarter of the way to the air
    EXPECT_NEAR(plot.day.snomlt, 6, 1e-3);  // (6 - 2) / 2 degree-days at 3 mm each
    EXPECT_NEAR(plot.hru.sno_hru, 14, 1e-3);
}

TEST(Snow, BandsCountInterceptedWaterOnce) {
    // Of 10 mm the canopy takes 3. A band exactly at the threshold gets rain.
    const struct { float low_temperature, snow, liquid, canopy; } cases[] = {{0, 4, 3, 3}, {-1, 10, 0, 0}};
    for (const auto& [low_temperature, snow, liquid, canopy] : cases) {
        Plot plot;
        plot.use_curve_number(50);
        grow_canopy(plot, 3);
        plot.options.isnow = true;
        plot.hru.bands.resize(band_count);
        plot.subbasin.bands(1).elevb = 500;
        plot.subbasin.bands(1).elevb_fr = 0.6f;
        plot.subbasin.bands(2).elevb_fr = 0.4f;
        plot.hru.bands(1).tavband = low_temperature;
        plot.hru.bands(2).tavband = -5;
        // With rain on the first band, 0.4 x 10 = 4 mm fall as snow on the second, and 0.6 x 10 -
        // 3 = 3 mm get through the canopy. With snow on both, the canopy gives its 3 mm back.
        plot.day.precipday = plot.hru.bands(1).pcpband = plot.hru.bands(2).pcpband = 10;
        plot.hru.sno_hru = 7;

        run_surface(plot);

        EXPECT_FLOAT_EQ(plot.hru.sno_hru, snow);
        EXPECT_FLOAT_EQ(plot.day.precipday, liquid);
        EXPECT_FLOAT_EQ(plot.hru.canstor, canopy);
        EXPECT_FLOAT_EQ(plot.day.water_leak, 7) << "the bands replace the HRU's own snow";
        EXPECT_EQ(plot.file.pending().substr(0, 15), " 172 2001    7 ");
        // This starts at the second band's column, because the first band's snow differs between
        // the cases.
        EXPECT_EQ(plot.file.pending().substr(23, 16), "  10.000   0.000");
    }
}

TEST(CurveNumber, FollowsTheWetnessOfTheSoilAndItsFrost) {
    // For a number of 75, bone-dry soil gives 56.86 and field capacity 88.74. A retention of S mm
    // corresponds to 25400 / (S + 254), so 8 x 32.23 mm give 49.62, and the 6.11 mm of the frozen
    // soil give 97.65.
    const struct {
        RetentionMethod method;
        float wetness, soil_temperature, number;
    } cases[] = {{RetentionMethod::soil_water, 0, 5, 56.86f},
                 {RetentionMethod::soil_water, 1, 5, 88.74f},
                 {RetentionMethod::soil_water, 2, 5, 98.83269f},
                 {RetentionMethod::shallow_soil, 1, 5, 49.62f},  // 8 x 32.23 mm
                 {RetentionMethod::soil_water, 1, 0, 97.65f}};   // 192.69 x (1 - exp(-0.03223)) mm
    for (const auto& [method, wetness, soil_temperature, number] : cases) {
        Plot plot;
        plot.basin.icn = method;
        plot.basin.cn_froz = 0.001f;
        plot.hru.layers(2).sol_tmp = soil_temperature;
        plot.wet_to(wetness);
        curno(75, plot.hru, plot.hru);

        dailycn(plot.hru, plot.basin);

        EXPECT_NEAR(plot.hru.cnday, number, 0.01);
    }
}

TEST(Surface, RunoffOfTheCurveNumberIsBlendedWithPavementLaggedAndJoinedByIrrigation) {
    Plot plot;
    plot.use_curve_number(75);
    plot.day.precipday = 50;
    Plot town;
    town.use_curve_number(75);
    town.day.precipday = 45;
    // With 45 mm of rain this run-on makes the same 50 mm that fall on the other plot.
    town.hru.ovrlnd = 5;
    town.hru.iurban = UrbanMethod::regression;
    town.hru.urblu = 1;
    town.databases.urban_lands.edit(1).fcimp = 0.5f;
    town.hru.qird = 2;
    town.hru.brt = 0.25f;

    run_surface(plot);
    run_surface(town);

    EXPECT_NEAR(plot.day.qday, 9.287, 1e-3);
    EXPECT_NEAR(plot.day.peakr, 0.75 * 9.287 / 3.6, 1e-3);
    // The soil sheds 9.287 mm and the pavement 44.276. Irrigation's 2 mm are added after the two
    // are blended, so the paved share does not halve them, but before the lag, so a part of them
    // is held back too.
    const double runoff = (9.287 + 44.276) / 2 + 2;
    EXPECT_NEAR(town.hru.surfq, runoff, 1e-3);
    EXPECT_NEAR(town.day.qday, runoff / 4, 1e-3);
    EXPECT_NEAR(town.hru.surf_bs.water, runoff * 3 / 4, 1e-3);
    EXPECT_EQ(town.day.qird, 2);
    // The irrigation runoff has moved to the day; left here, it would be added again on the next
    // one.
    EXPECT_EQ(town.hru.qird, 0);
}

/// Conductivity 15.331 mm/h and suction 21.375 mm: after 10 mm that soak in, 29.498 of the next hour's 60 mm do.
void start_storm(Plot& plot) {
    plot.use_steps(TimeStep::step_routing, 60);
    plot.use_curve_number(75);
    plot.wet_to(0.5f);
    plot.hru.wfsh = 100;
    plot.rain_in_step(1, 10);
    plot.rain_in_step(2, 60);
}

TEST(GreenAmpt, RainAboveTheInfiltrationRateRunsOffAndTheStormGoesOnNextDay) {
    Plot plot;
    start_storm(plot);

    run_surface(plot);

    EXPECT_EQ(plot.day.steps(1).hhqday, 0);
    EXPECT_NEAR(plot.day.steps(2).hhqday, 30.502, 2e-3);
    EXPECT_NEAR(plot.day.qday, 30.502, 2e-3);
    EXPECT_TRUE(plot.hru.swtrg);
    // By the end of the storm 10 + 29.498 mm have soaked in. The infiltration rate at that point,
    // about 23.6 mm/h, is kept for the next day.
    EXPECT_NEAR(plot.hru.newrti, 15.331 * (21.375 / 39.498 + 1), 2e-3);
}

TEST(GreenAmpt, AllRunoffOfTheStepsArrivesOrIsHeld) {
    Plot plot;
    start_storm(plot);
    plot.hru.iurban = UrbanMethod::build_up_wash_off;
    plot.hru.urblu = 1;
    plot.databases.urban_lands.edit(1).fcimp = 0.5f;
    plot.subbasin.abstinit = 2;
    plot.hru.qird = 4.8f;
    plot.hru.brt = 0.1f;
    plot.basin.icrk = true;
    plot.hru.layers(2).crdep = plot.hru.layers(2).volcr = 100;

    run_surface(plot);

    // The pavement keeps 2 mm in each of the two wet hours, and half of the remaining 8 and 58 mm
    // counts. At half of field capacity the cracks shrink from 100 to 50 mm, still enough for the
    // 30.5 mm that the soil would shed.
    EXPECT_NEAR(plot.hru.surfq, (8 + 58) / 2.0 + 4.8, 1e-3) << "50 mm of cracks take only the soil's runoff";
    EXPECT_NEAR(plot.day.qday + plot.hru.hhsurf_bs.water, plot.hru.surfq, 1e-3);
}

TEST(Surface, RetentionIrrigationFillsTheSoilFromTheTop) {
    Plot plot;
    plot.use_steps(TimeStep::step_routing, 60);
    plot.hru.ri_luflg = true;
    plot.subbasin.ri_subkm = 2;
    plot.subbasin.ri_totpvol.resize(24);
    // On 2 km2 this is 3 mm: 1.5 fill the top layer to its 3 mm, and the other 1.5 lift layer 2
    // from 43.5 to 45.
    plot.subbasin.ri_totpvol(3) = 6000;

    run_surface(plot);

    EXPECT_FLOAT_EQ(plot.day.steps(3).irmmdt, 3);
    EXPECT_FLOAT_EQ(plot.hru.layers(1).sol_st, 3);
    EXPECT_FLOAT_EQ(plot.hru.layers(2).sol_st, 45);
}

TEST(PeakFlow, WettestHalfHourOfTheStepsLeavesOutSnowmelt) {
    Plot plot;
    plot.use_steps(TimeStep::step_rain, 15);
    plot.rain_in_step(1, 5);
    plot.rain_in_step(95, 3);
    plot.rain_in_step(96, 4);
    // Spread over 96 steps, the melt is 0.1 mm in each. Left in, it would make the share 7.2 /
    // 21.6 instead of 7 / 12. The wettest window ends with the day's last step, so the search has
    // to reach it.
    plot.day.snomlt = 9.6f;
    for (HruStep& step : plot.day.steps) step.precipdt += 0.1f;

    alph(plot.hru, plot.day, plot.around());

    EXPECT_NEAR(plot.day.al5, 7 / 12.0, 1e-5);
}

TEST(PeakFlow, WettestHalfHourHoldsAlmostAllOrAnEvenShareOfTheRain) {
    // A single wet step would give a share of 1, which is capped at 0.99. A trace of rain gets
    // 1/48, the even share of one half hour in a day.
    for (const auto& [rain, share] : {std::pair{8.0f, 0.99f}, {0.005f, 0.02083f}}) {
        Plot plot;
        plot.use_steps(TimeStep::step_rain, 15);
        plot.rain_in_step(40, rain);

        alph(plot.hru, plot.day, plot.around());

        EXPECT_FLOAT_EQ(plot.day.al5, share);
    }
}

TEST(PeakFlow, TributariesLoseWaterByTheirConductivity) {
    const struct {
        float ch_k, length, runoff, runoff_left, peak_left;
    } cases[] = {{0, 0.5f, 10, 10, 2},       {500, 0.5f, 10, 6.0840f, 0.4910f},
                 {5000, 0.5f, 10, 0, 0},        // the bed takes it all
                 {500, 50, 10, 0, 0},           // and so does a long channel
                 {2000, 2, 500, 0.3005f, 0},    // or almost all of a large flood
                 {0.001f, 1, 1000, 1000, 2},    // a large flood on a tight bed loses next to nothing
                 {0.0001f, 1, 1000, 1000, 2}};  // or, where the loss rounds to 0, nothing at all
    for (const auto& [ch_k, length, runoff, runoff_left, peak_left] : cases) {
        Plot plot;
        plot.hru.ch_l1 = length;
        plot.day.qday = runoff;
        plot.day.peakr = 2;

        tran(plot.hru, plot.day, {.ch_w = 2, .ch_k = ch_k});

        EXPECT_NEAR(plot.day.qday, runoff_left, 1e-3) << ch_k;
        EXPECT_NEAR(plot.day.peakr, peak_left, 1e-3) << ch_k;
        EXPECT_FLOAT_EQ(plot.day.qday + plot.day.tloss, runoff);
    }
}

TEST(RunoffLag, HoldsBackLoadsButNotBacteria) {
    Plot plot;
    Hru& hru = plot.hru;
    hru.brt = 0.25f;
    hru.sedyld = hru.sedyld_classes.cla = hru.surqno3 = hru.pesticides.add().pst_sed = plot.day.bactp.in_runoff = 8;
    hru.surf_bs.nitrate = 4;

    surfstor(hru, plot.day, plot.basin);

    EXPECT_FLOAT_EQ(hru.sedyld, 2);
    EXPECT_FLOAT_EQ(hru.sedyld_classes.cla, 2);
    EXPECT_EQ(hru.sedyld_classes.gra, 0);
    EXPECT_FLOAT_EQ(hru.surqno3, 3);
    // The day's 8 join the 4 already held; a quarter of the 12 leaves and 9 stay.
    EXPECT_FLOAT_EQ(hru.surf_bs.nitrate, 9);
    EXPECT_FLOAT_EQ(hru.pesticides(1).pst_lag.sorbed, 6);
    EXPECT_FLOAT_EQ(plot.day.bactp.in_runoff, 8);
}

}  // namespace
}  // namespace morvandel
