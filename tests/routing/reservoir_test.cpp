/*
 * Checks how a reservoir routes its water and loads, by day and by shorter steps, against figures
 * that can be worked out by hand. A Lake sets up one reservoir, a test changes its state or feeds
 * it loads, and run() sends a day through routres; results are then read from the returned sums,
 * the outflow and the reservoir itself. State carries over from one run to the next, so the order
 * of statements within a test matters. The nutrient and pesticide tests do without the Lake and
 * call resnut and lakeq on a bare Reservoir whose volume, surface and outflow they fill in first.
 */
#include <gtest/gtest.h>

#include <string>

#include "routing/channel/one_reach.h"
#include "routing/irrigation.h"
#include "routing/reservoir/quality.h"
#include "routing/reservoir/routres.h"
#include "support/errors.h"

namespace morvandel {
namespace {

using enum OutflowMethod;

/// A reservoir in the second subbasin with spillways at 1 and 2 million m3. It is filled to the lower one, where it
/// covers 20 ha, and neither evaporates nor seeps. Every measured outflow is 0.5 m3/s.
struct Lake : OneReach {
    Reservoir& reservoir = parm.reservoirs(1);
    // Holds the daily record as text and keeps its reading position between runs, so each day
    // routed by measured_daily uses up records.
    InputFile measured;

    explicit Lake(int step_minutes = 0, OutflowMethod method = uncontrolled, int measured_days = 10)
        : OneReach(step_minutes) {
        // Has to name the same reservoir that the member above refers to.
        command.inum1 = 1;
        parm.calendar.reporting = true;
        parm.subbasins(2).sub_pet = 0;
        reservoir.res_sub = 2;
        reservoir.res_vol = reservoir.res_pvol = 1e6f;
        reservoir.res_evol = 2e6f;
        // The surface in ha is 0.02 times the volume to the power 0.5: 1 000 000 m3 cover 20 ha
        // and 10 000 m3 cover 2 ha. The expected seepage and evaporation below rest on this.
        reservoir.br = {0.02f, 0.5f};
        reservoir.evrsv = 0.6f;
        reservoir.iresco = method;
        reservoir.res_rr = 1e5f;
        // The monthly record as a daily volume: 0.5 m3/s over 86 400 s is 43 200 m3, so both
        // measured methods are expected to release the same.
        reservoir.res_out.add().fill(43200);
        reservoir.ndtargr = 10;
        reservoir.starg_fps = 1.1e6f;
        reservoir.oflowmn_fps = 2e4f;
        reservoir.sed_stlr = 0.5f;
        reservoir.lkpst.bed_act = 0.03f;

        std::string records;
        // One record for each day, or for each step when the day is divided: ten days by the hour
        // take 240 lines. Without steps nstep must count as one, or the file would be empty.
        for (int n = 0; n < measured_days * std::max(1, parm.options.nstep); ++n) records += "    0.50\n";
        measured = InputFile("lake.day", records);
    }

    /// Runs a day, and returns what it adds to the month.
    Slots<ReservoirSum> run() {
        // The sums are cleared first because routres adds to them; otherwise a second run would
        // return both days together.
        reservoir.resoutm = {};
        routres(parm, command, measured, files);
        return reservoir.resoutm;
    }

    // The concentration is in t/m3, so 0.0001 in 1 000 000 m3 gives 100 t.
    float sediment() const { return reservoir.res_sed * reservoir.res_vol; }
};

TEST(Reservoir, ReleasesByItsMethodAtAnyLengthOfStep) {
    const struct {
        OutflowMethod method;
        float volume, least, most, release;
    } cases[] = {
        {uncontrolled, 1e6f, 0, 0, 0},           {uncontrolled, 1.05e6f, 0, 0, 5e4f},
        {uncontrolled, 1.5e6f, 0, 0, 1e5f},      {uncontrolled, 2.3e6f, 0, 0, 4e5f},
        {uncontrolled, 1.5e6f, 0, 3e4f, 3e4f},   {uncontrolled, 5e5f, 3e4f, 0, 3e4f},
        {uncontrolled, 1e4f, 3e4f, 0, 1e4f},     {measured_monthly, 5e5f, 0, 0, 43200},
        {measured_daily, 5e5f, 0, 0, 43200},     {share_of_principal, 1.2e6f, 0, 0, 2e4f},
        {OutflowMethod{5}, 3e6f, 3e4f, 0, 3e4f},
    };
    // The uncontrolled release is what lies above the lower spillway, at most 100 000 m3 a day,
    // plus all that lies above the upper one: 2 300 000 m3 give 100 000 + 300 000. A largest
    // outflow of 0 means no limit, and a release never exceeds the volume held, as the case of 10
    // 000 m3 shows. For share_of_principal a tenth of the 100 000 m3 above the target is 10 000,
    // which the minimum of 20 000 replaces.
    for (const auto& [method, volume, least, most, release] : cases) {
        for (const int minutes : {0, 60, 15}) {
            Lake lake(minutes, method);
            lake.reservoir.res_vol = volume;
            lake.reservoir.oflowmn.fill(least);
            lake.reservoir.oflowmx.fill(most);
            lake.run();
            EXPECT_NEAR(lake.outflow().varoute[Load::water], release, 10) << volume << " by " << minutes;
            EXPECT_NEAR(lake.reservoir.res_vol, volume - release, 10);
            // Without steps there is nothing to add up, so the sum over them has to stay 0.
            EXPECT_NEAR(lake.sum_of_steps(Load::water), minutes > 0 ? release : 0, 10);
        }
    }
}

/// Its record lets out 0.5 m3/s, or 1 250 m3 a day under the month's largest outflow, but the lake stands 300 000 m3
/// above the emergency spillway.
TEST(Reservoir, SpillsWhateverItsRecordSays) {
    for (const OutflowMethod method : {measured_monthly, measured_daily}) {
        for (const int minutes : {0, 60}) {
            for (const float most : {0.0f, 1250.0f}) {
                SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " by " << minutes);
                Lake lake(minutes, method);
                lake.reservoir.res_vol = 2.3e6f;
                lake.reservoir.oflowmx.fill(most);
                const float recorded = most > 0 ? most : 43200;
                // By the hour, the first step spills the 300 000 m3 and brings the lake down to
                // the spillway; the other 23 release their share of the record. For 43 200 m3 a
                // day that adds 41 400, which takes the lake to 1 958 600 m3. In a single daily
                // step the spill replaces the record instead of adding to it.
                const float later_steps = minutes == 0 ? 0 : recorded * 23 / 24;
                EXPECT_NEAR(lake.run()[ReservoirSum::volume_out], 3e5f + later_steps, 1);
                EXPECT_NEAR(lake.reservoir.res_vol, 2e6f - later_steps, 1);

                // The second day starts from a volume set by hand, 100 000 m3 below the spillway,
                // so nothing of the first day's spill affects it.
                lake.reservoir.res_vol = 1.9e6f;
                EXPECT_NEAR(lake.run()[ReservoirSum::volume_out], recorded, 1) << "below the spillway, the record";
            }
        }
    }
}

/// Its outlet lets out at most 1 250 m3 a day. The water above the emergency spillway goes over that, and the rest
/// leaves as the method and the least outflow say, within the limit.
TEST(Reservoir, SpillsWhateverItsLargestOutflow) {
    const struct {
        OutflowMethod method;
        float volume, least, release;
    } cases[] = {
        {uncontrolled, 2.3e6f, 0, 3e5f},          // of the 400 000 m3 that it plans, what lies above the spillway
        {uncontrolled, 1.5e6f, 0, 1250},          // below it, the limit
        {share_of_principal, 2.3e6f, 0, 1.2e5f},  // a tenth of what lies above its target, as without a limit
        {share_of_principal, 1.5e6f, 0, 1250},
        {OutflowMethod{5}, 3e6f, 3e4f, 3e4f},  // only the least outflow, as without a limit
        {OutflowMethod{5}, 1.5e6f, 3e4f, 1250},
    };
    // These releases equal the larger of two amounts: the planned outflow cut to 1 250 m3, and as
    // much of the planned outflow as lies above the emergency spillway. At 2 300 000 m3
    // share_of_principal plans 120 000 m3, less than the 300 000 above the spillway, so all of it
    // leaves.
    for (const auto& [method, volume, least, release] : cases) {
        Lake lake(0, method);
        lake.reservoir.res_vol = volume;
        lake.reservoir.oflowmn.fill(least);
        lake.reservoir.oflowmx.fill(1250);
        EXPECT_NEAR(lake.run()[ReservoirSum::volume_out], release, 1) << static_cast<int>(method) << " at " << volume;
    }

    Lake hourly(60);
    hourly.reservoir.res_vol = 2.3e6f;
    hourly.reservoir.oflowmx.fill(1250);
    EXPECT_NEAR(hourly.run()[ReservoirSum::volume_out], 3e5f + 1250 * 23 / 24.0f, 1) << "the spill, then the limit";
}

TEST(Reservoir, DrawsDownToTheTargetOfTheMonth) {
    const struct {
        int month, after, before;
        float starg, soil_water, target;
    } cases[] = {
        {6, 3, 6, 1.3e6f, 50, 1.3e6f}, {5, 3, 6, 0, 50, 2e6f},  {6, 3, 6, 0, 50, 1.25e6f},
        {3, 3, 6, 0, 120, 1e6f},       {1, 10, 2, 0, 50, 2e6f}, {2, 10, 2, 0, 0, 1.5e6f},
    };
    // A target given for the month comes first. Otherwise months strictly between the two limits
    // fill to the emergency spillway, also across the turn of the year, as January does between
    // October and February. In other months, the limits included, the target rises as the soil
    // dries: at half of field capacity it is 1 000 000 + 0.5 × 0.5 × 1 000 000 = 1 250 000 m3.
    // Soil wetter than field capacity counts as full.
    for (const auto& [month, after, before, starg, soil_water, target] : cases) {
        Lake lake(0, target_storage);
        lake.parm.calendar.i_mo = month;
        lake.parm.subbasins(2).sub_sw = soil_water;
        lake.parm.subbasins(2).sub_sumfc = 100;
        lake.reservoir.iflod1r = after;
        lake.reservoir.iflod2r = before;
        lake.reservoir.starg(month) = starg;
        lake.reservoir.res_vol = 2.2e6f;
        // The surplus is spread over the ten days of ndtargr: from 2 200 000 m3 down to 1 250 000,
        // the first day releases 95 000.
        EXPECT_NEAR(lake.run()[ReservoirSum::volume_out], (2.2e6f - target) / 10, 1) << "month " << month;
    }
}

TEST(Reservoir, MatchesADayWorkedByHand) {
    Lake lake;
    Reservoir& reservoir = lake.reservoir;
    lake.parm.subbasins(2).sub_pet = 5;
    lake.parm.subbasins(2).sub_subp = 10;
    reservoir.res_k = 0.1f;
    // A quarter of the 20 000 m3 withdrawn comes back into the outflow, which is why 55 000 m3
    // leave: 50 000 over the spillway and 5 000 returned. The lake loses 50 000 + 20 000 from 1
    // 050 000 and ends at 980 000.
    reservoir.wuresn.fill(2e4f);
    reservoir.wurtnf = 0.25f;
    reservoir.res_sed = 1e-4f;
    reservoir.res_nsed = 5e-5f;
    // The overflow rate is 55 000 m3 over 200 000 m2, or 0.275 m a day, and 0.11 is 40 % of that.
    reservoir.velsetlr = 0.11f;  // 40 % of the overflow rate
    lake.feed(Load::water, 49080);
    lake.feed(Load::sediment, 100);
    for (const Load load : {Load::oxygen, Load::temperature, Load::metal2, Load::persistent_bacteria})
        lake.feed(load, 7);
    // The outflow is stored where the inflow was, so routing must finish with what came in before
    // overwriting it.
    lake.command.ihout = lake.command.inum2;
    const auto day = lake.run();

    EXPECT_NEAR(day[ReservoirSum::precipitation], 2000, 0.01);
    EXPECT_NEAR(day[ReservoirSum::evaporation], 600, 0.01);
    EXPECT_NEAR(day[ReservoirSum::seepage], 480, 0.01);
    EXPECT_NEAR(reservoir.res_vol, 980000, 1);
    // 200 t in 1 050 000 m3 before the release, of which 40 t are trapped: 152.381 mg/L, settling to 101.190
    EXPECT_NEAR(day[ReservoirSum::sediment_concentration], 101.190, 0.001);
    // What settles closes the balance of the 200 t: 5.565 t leave with 55 000 m3 and 99.166 t stay
    // in 980 000 m3 at the same concentration.
    EXPECT_NEAR(lake.parm.watershed.wshddayo[WatershedSum::reservoir_sediment_settled], 95.268, 0.001);
    // The seepage goes to the aquifer under the reservoir's own subbasin and leaves that of HRU 2
    // untouched.
    EXPECT_EQ(lake.parm.hrus(2).shallst, 0);
    EXPECT_NEAR(lake.parm.hrus(4).shallst, 0.48, 1e-5);

    const Loads& outflow = lake.outflow().varoute;
    EXPECT_NEAR(outflow[Load::water], 55000, 1);
    EXPECT_NEAR(outflow[Load::sediment], 5.5655, 0.001);
    EXPECT_EQ(outflow[Load::oxygen] + outflow[Load::temperature], 0);
    EXPECT_EQ(outflow[Load::metal2], 7);
    EXPECT_NEAR(outflow[Load::persistent_bacteria], 7 * 49080 / 55000.0f, 1e-5) << "the bacteria that came in, no more";
}

/// The whole withdrawal returns, so it needs no term of its own.
void expect_balanced_day(Lake& lake) {
    using enum ReservoirSum;
    const float volume = lake.reservoir.res_vol;
    const float sediment = lake.sediment();
    Hru& field = lake.parm.hrus(3);
    // Cleared so that the depth read after the run is this day's irrigation alone.
    field.aird = 0;
    const auto day = lake.run();

    // One mm over one ha is 10 m3.
    const float irrigation = field.aird * 10 * field.hru_ha;
    // The tolerance grows with the water handled, as the volumes are floats. On a day that starts
    // empty and gets no inflow it is 0, and both sides must agree exactly.
    EXPECT_NEAR(volume + day[volume_in] + day[precipitation],
                lake.reservoir.res_vol + day[volume_out] + day[evaporation] + day[seepage] + irrigation,
                1e-5f * (volume + day[volume_in]));
    // An upper bound and not an equality, because sediment may settle but must not appear from
    // nowhere; the factor leaves room for rounding.
    EXPECT_LE(day[sediment_out] + lake.sediment(), 1.0001f * (sediment + day[sediment_in]));
    for (const ReservoirSum sum : {volume_out, evaporation, seepage, sediment_out}) EXPECT_GE(day[sum], 0);
    EXPECT_GE(lake.reservoir.res_vol, 0);
}

TEST(Reservoir, AccountsForItsWaterAsItRunsDryAndFillsAgain) {
    for (const OutflowMethod method :
         {uncontrolled, measured_monthly, target_storage, measured_daily, share_of_principal}) {
        for (const int minutes : {0, 120, 15}) {
            SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " by " << minutes);
            // Eight days of records match the eight inflows below, so the check at the end finds a
            // day that read too few, and a day that read too many fails.
            Lake lake(minutes, method, 8);
            lake.parm.subbasins(2).sub_pet = 8;
            lake.reservoir.res_vol = 6e4f;
            lake.reservoir.res_sed = 1e-3f;
            lake.reservoir.res_k = 20;
            lake.reservoir.wuresn.fill(3000);
            lake.reservoir.wurtnf = 1;
            // HRU 3 is the field whose irrigation expect_balanced_day counts.
            lake.schedule_irrigation(3, 4, IrrigationSource::reservoir);
            list_irrigators(lake.parm);

            // Small inflow and four days without any drain the lake; the flood of 3 000 000 m3
            // then has to fill it from exactly 0.
            for (const float inflow : {5e3f, 0.0f, 0.0f, 0.0f, 0.0f, 3e6f, 1e5f, 0.0f}) {
                if (inflow > 1e6f) {
                    EXPECT_EQ(lake.reservoir.res_vol, 0);
                }
                lake.feed(Load::water, inflow, 6, 12);
                lake.feed(Load::sediment, inflow / 1000, 6, 12);
                expect_balanced_day(lake);
            }
            EXPECT_EQ(lake.measured.at_end(), method == measured_daily) << "a record each day or step, wet or dry";
        }
    }
}

/// 10 000 m3 holding 10 t of sediment seep away through 2 ha of bottom; 2 t more arrive without water. The methods
/// that release whatever the level have nothing left to release, and all the sediment settles.
TEST(Reservoir, ReleasesNothingOnTheDayItRunsDry) {
    for (const OutflowMethod method : {measured_monthly, measured_daily, share_of_principal}) {
        // Seepage is res_k mm/h over 2 ha: 50 × 2 × 10 × 24 h and 1 200 × 2 × 10 × 1 h both give
        // 24 000 m3, more than the lake holds. By the hour it is therefore empty after the first
        // step.
        for (const auto& [minutes, res_k] : {std::pair{0, 50.0f}, {60, 1200.0f}}) {  // 24 000 m3 a day or a step
            SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " by " << minutes);
            Lake lake(minutes, method, 1);
            lake.reservoir.res_vol = 1e4f;
            lake.reservoir.res_sed = 1e-3f;
            lake.reservoir.res_k = res_k;
            lake.feed(Load::sediment, 2);
            const auto day = lake.run();

            EXPECT_EQ(lake.reservoir.res_vol, 0);
            EXPECT_NEAR(day[ReservoirSum::seepage], 1e4f, 0.01);
            EXPECT_EQ(day[ReservoirSum::volume_out], 0);
            EXPECT_EQ(lake.outflow().varoute[Load::water] + lake.outflow().varoute[Load::sediment], 0);
            EXPECT_NEAR(lake.parm.watershed.wshddayo[WatershedSum::reservoir_sediment_settled], 12, 1e-4);
            EXPECT_EQ(lake.measured.at_end(), method == measured_daily) << "the record of the day is read all the same";
        }
    }
}

TEST(Reservoir, FailsWhenItsMeasuredOutflowEnds) {
    Lake lake(0, measured_daily, 1);
    lake.run();
    // The single record went to the first day, so the second has none to read and the error names
    // the record file.
    EXPECT_TRUE(test::error_of([&] { lake.run(); }).starts_with("lake.day:"));
}

TEST(Reservoir, PassesEverythingOnUntilItOperates) {
    // The record is empty, so a read before the reservoir operates would end the test with an
    // error. The year is already that of the start, which leaves the month to hold it back.
    Lake lake(60, measured_daily, 0);
    lake.parm.calendar.iyr = lake.reservoir.iyres = 2001;
    lake.reservoir.mores = 7;
    lake.feed(Load::water, 5000, 0, 1);
    lake.feed(Load::oxygen, 40);
    EXPECT_EQ(lake.run()[ReservoirSum::volume_in], 0);
    EXPECT_EQ(lake.outflow().varoute.values, lake.inflow().varoute.values);
    EXPECT_EQ(lake.outflow().hhvaroute(1)[Load::water], 5000);
}

TEST(ReservoirNutrients, SettleBySeasonFeedAlgaeAndAreLostWithTheWater) {
    Reservoir reservoir;
    reservoir.res_vol = 9e5f;
    reservoir.ires1 = 4;
    reservoir.ires2 = 6;
    reservoir.psetlr(1) = 0.5f;  // a tenth of the depth
    reservoir.nsetlr(1) = 1;
    reservoir.chlar = reservoir.seccir = 1;
    reservoir.res_nutrients = {.orgp = 50, .no3 = 600, .solp = 20};
    // The outflow has already left res_vol, so the nutrients are mixed in 900 000 + 100 000 = 1
    // 000 000 m3, which stand 5 m deep over 20 ha.
    ReservoirDay day;
    day.ressa = 20;
    day.resflwo = 1e5f;
    Loads inflow;
    inflow[Load::soluble_p] = 30;
    inflow[Load::nitrate] = 400;

    // Month 6 is the last of the first season and still uses its rates. Soluble phosphorus is 20 +
    // 30 = 50 kg, less a tenth 45, of which a tenth leaves. Nitrate is 1 000 kg, settles by a
    // fifth to 800, and 80 leave.
    resnut(reservoir, day, inflow, 6);
    EXPECT_NEAR(day.nutrients_out.solp, 4.5, 1e-4);
    EXPECT_NEAR(day.nutrients_out.no3, 80, 1e-3);
    EXPECT_NEAR(day.reschlao, 1.6841, 1e-3) << "from 90 mg/m3 of phosphorus";
    EXPECT_NEAR(reservoir.res_seci, 1.6699, 1e-3);

    resnut(reservoir, day, inflow, 7);
    // The first call left 800 - 80 = 720 kg of nitrate, and 400 more arrive.
    EXPECT_NEAR(reservoir.res_nutrients.no3 + day.nutrients_out.no3, 720 + 400, 1e-2) << "no settling in this season";

    // With less than 1 m3 left, the nutrients are dropped and not divided by a tiny volume.
    reservoir.res_vol = 0.5f;
    resnut(reservoir, day, inflow, 7);
    EXPECT_EQ(reservoir.res_nutrients.no3, 0);
}

TEST(ReservoirPesticide, MatchesADayWorkedByHandAndIsConservedAtAnyRate) {
    // At 30 the daily rates exceed the whole amount, for instance a decay of 3 a day, so the
    // losses must be held to what is there. The balance is checked at both rates, the hand-worked
    // figures at the first.
    for (const float haste : {1.0f, 30.0f}) {
        Reservoir reservoir;
        reservoir.res_vol = 1e6f;  // 5 m deep
        reservoir.res_sed = 1e-4f;
        reservoir.lkpst = {.rea = 0.1f * haste,
                           .vol = haste,
                           .koc = 0.01f,  // half is dissolved
                           .stl = 2 * haste,
                           .rsp = 0.003f,
                           .mix = 0.01f * haste,
                           .bed_rea = 0.1f * haste,
                           .bed_bry = 0.003f * haste,
                           .bed_act = 0.03f};
        reservoir.lkpst_mass = 400;
        ReservoirDay day;
        day.ressa = 20;
        day.resflwo = 1e5f;
        Loads inflow;
        inflow[Load::soluble_pesticide] = inflow[Load::sorbed_pesticide] = 300;
        lakeq(reservoir, day, inflow);

        // 400 mg in the water and 600 arriving make the 1 000 that the two stores and all the
        // losses must add up to.
        const float gone = day.solpesto + day.sorpesto + day.reactw + day.volatpst + day.reactb + day.bury;
        EXPECT_NEAR(reservoir.lkpst_mass + reservoir.lkspst_mass + gone, 1000, 1e-3);
        EXPECT_LE(day.reactw, 1000);
        if (haste > 1) continue;
        // The steps take their share in turn: decay leaves 900, a tenth of that volatilizes, and a
        // fifth of the remaining 810 settles.
        EXPECT_NEAR(day.volatpst, 90, 1e-3);
        EXPECT_NEAR(day.setlpst, 162, 1e-3);
        EXPECT_NEAR(day.resuspst, 16.2, 1e-3);
        // Negative means from the water to the bed.
        EXPECT_NEAR(day.difus, -0.65486, 1e-4);
        EXPECT_NEAR(day.bury, 13.181, 1e-3);
        // 663.545 mg in the 1 100 000 m3 that it held before the release
        EXPECT_NEAR(day.solpesto, 30.161, 1e-3);
        // The sorbed part is taken after the dissolved part has gone: half of 663.545 - 30.161,
        // times 100 000 / 1 100 000.
        EXPECT_NEAR(day.sorpesto, 28.790, 1e-3);
    }
}

}  // namespace
}  // namespace morvandel
