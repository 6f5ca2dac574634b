/*
 * Checks that field practices come into force on their date and change the erosion, runoff,
 * drainage and removal values of the HRU. plan() adds a practice, due today unless told otherwise,
 * schedule_ops() puts in what is due, and install() does both. Values go by position and mean
 * different things in different practices: the second is a curve number for contouring but an
 * erosion factor for terraces.
 */
#include "crop/management/practices.h"

#include "crop/farm.h"
#include "support/errors.h"

namespace morvandel {
namespace {

class Practices : public Farm {
protected:
    Practices() {
        hru.hru_slp = 0.09f;
        hru.slsubbsn = 50;
        hru.rock_factor = 1;
        hru.usle_k = 0.3f;
        hru.usle_ls = 2;
    }

    void plan(Practice::Code code, int choice, std::initializer_list<float> values, int year = 2001, int date = 121) {
        // The file position serves error messages such as the one expected in the waterway test.
        Practice& practice = hru.practices.add({code, date, year, choice, {}, {"field.ops", 3}});
        // The list must not be longer than the array, as the copy does not check.
        std::copy(values.begin(), values.end(), practice.values.begin());
    }

    void install_due() { schedule_ops(hru, parm.calendar, parm.databases.crops); }

    void install(Practice::Code code, int choice, std::initializer_list<float> values) {
        plan(code, choice, values);
        install_due();
    }
};

TEST_F(Practices, ThoseOfThePastAreLeftOutAndThoseOfTheFutureWait) {
    // Day 200 is still to come in this year and day 100 of 2002 seems past, so only comparing the
    // year first gets both right.
    plan(Practice::residue_management, 1, {0, 1500}, 1990, 200);
    plan(Practice::fire, 0, {0, 85});
    plan(Practice::crop_update, corn, {0, 0.6f, 7});
    plan(Practice::residue_management, 1, {0, 900}, 2002, 100);
    install_due();
    EXPECT_EQ(hru.min_res, 0);
    EXPECT_EQ(hru.cn2, 85);
    EXPECT_EQ(crop(corn).hvsti, 0.6f);
    EXPECT_EQ(crop(corn).blai, 7);

    parm.calendar.iyr = 2002;
    parm.calendar.iida = 100;
    install_due();
    EXPECT_EQ(hru.min_res, 900);
}

TEST_F(Practices, TerracesContoursAndStripsChangeErosionAndRunoff) {
    install(Practice::terraces, 0, {0, 0.5f, 70, 22.128f});
    EXPECT_NEAR(hru.usle_ls, 1, 0.001) << "the standard plot";
    // 11.8 x usle_k x the erosion factor x usle_ls, which the length of 22.128 has just brought to
    // 1.
    EXPECT_NEAR(hru.usle_mult, 11.8 * 0.3 * 0.5, 0.002);
    EXPECT_EQ(hru.cn2, 70);

    install(Practice::contouring, 0, {0, 65, 0.8f});  // with a `usle_p` of 0
    EXPECT_NEAR(hru.usle_mult, 11.8 * 0.3 * 0.8, 0.003);
    EXPECT_EQ(hru.cn2, 65);

    // The 0.2 of the strips has to replace this factor, not be multiplied with it.
    hru.usle_p = 0.8f;
    hru.tconc = 1;
    hru.t_ov = 0.25f;
    install(Practice::strip_cropping, 0, {0, 0.2f, 60, 0, 0.2f});
    EXPECT_NEAR(hru.usle_mult, 11.8 * 0.3 * 0.2, 0.001);
    // The old overland time of 0.25 leaves tconc before the new one goes in; 3.98107 is (50 x
    // 0.2)^0.6 and 0.48559 is 0.09^0.3.
    EXPECT_NEAR(hru.tconc, 0.75 + 0.0556 * 3.98107 / 0.48559, 1e-4);
    EXPECT_EQ(hru.cn2, 60);
}

TEST_F(Practices, DrainsStripsAndFixedRemovalTakeTheirValues) {
    install(Practice::tile_drains, 0, {0, 900, 36, 24, 1500});
    // A depth of 900 mm lies in layer 3, which runs from 300 to 1000.
    EXPECT_EQ(hru.ldrain, 3);
    EXPECT_EQ(hru.tdrain, 36);
    EXPECT_EQ(hru.dep_imp, 1500);
    // 1 - exp(-24 / 24).
    EXPECT_NEAR(hru.tile_ttime, 0.63212, 1e-5);

    install(Practice::filter_strip, 1, {500, 0.05f, 2});
    // The 500, 0.05 and 2 asked for lie outside the limits and are pulled back to 300, 0.1 and
    // 0.95.
    EXPECT_EQ((std::array{hru.vfsi, hru.vfsratio, hru.vfscon, hru.vfsch}), (std::array{1.0f, 300.0f, 0.1f, 0.95f}));

    install(Practice::fixed_removal, 1, {1, 2, 3, 4, 5, 6, 7});
    // The fourth value belongs to none of these six fields.
    EXPECT_EQ((std::array{hru.bmp_sed, hru.bmp_pp, hru.bmp_sp, hru.bmp_pn, hru.bmp_sn, hru.bmp_bac}),
              (std::array<float, 6>{1, 2, 3, 5, 6, 7}));
    install(Practice::fixed_removal, 0, {1});
    EXPECT_FALSE(hru.bmp_flag);
}

TEST_F(Practices, AWaterwayGetsADepthThatItsWidthAllows) {
    install(Practice::grassed_waterway, 1, {0.35f, 0.005f, 0.5f, 5, 0.5f, 0.03f});
    // Sides of 8 to 1 at the depth of 0.5 asked for would need a width of 8, and there are 5. The
    // depth becomes 5 x 3 / 64, which leaves a bottom of 5 - 16 x 0.234375 = 1.25.
    EXPECT_FLOAT_EQ(hru.grwat_d, 0.234375f);
    EXPECT_FLOAT_EQ(hru.wat_phi.bottom_width, 1.25f);
    EXPECT_NEAR(hru.tc_gwat, 0.31 * 0.53265 / (0.84090 * 0.26849), 1e-4);

    // Switched off, a waterway may have a width of 0; switched on, the same values must fail.
    install(Practice::grassed_waterway, 0, {0.35f, 0.005f, 0, 0, 0.5f, 0.03f});
    EXPECT_FALSE(hru.grwat_i);
    EXPECT_EQ(test::error_of([&] {
                  install(Practice::grassed_waterway, 1, {0.35f, 0.005f, 0, 0, 0.5f, 0.03f});
              }),
              "field.ops:3: error: expected more than 0 for the width of the waterway, found 0");
}

}  // namespace
}  // namespace morvandel
