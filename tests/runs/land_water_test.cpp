/*
 * Checks that water is conserved in the simulated land and that the routing records agree with the
 * HRUs behind them. Small functions edit the input files of an example basin, and a table of cases
 * combines them with a quantity that must turn up during the run. For the balance, every HRU-day
 * is compared as stores after, less stores before, less inflow, plus outflow. The record tests
 * look at the store each evening instead, against sums over HRUs or over the steps of the day. The
 * model's floats are widened before they are added, so that the tests' own rounding stays far
 * below their tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runs/land_days.h"
#include "support/measured_weather.h"

namespace morvandel::test {
namespace {

double wide(float value) {
    return static_cast<double>(value);
}

// Adding in float would round each partial sum, to steps of about 0.00024 once it passes 2048, and
// these errors would pile up against a tolerance of 0.005 mm.
double sum(std::initializer_list<float> terms) {
    double total = 0;
    for (const float term : terms) total += wide(term);
    return total;
}

// One mm on one hectare is 10 m3, so an HRU of 25 ha has 250 m3 per mm. Volumes are divided by
// this to join the depths.
double m3_per_mm(const Hru& hru) {
    return 10 * wide(hru.hru_ha);
}

/// All the water of an HRU, mm. What is on its way down to the aquifers is the sum of the recharge still to come.
double stored_water(const Hru& hru) {
    double water = sum({hru.canstor, hru.sno_hru, hru.surf_bs.water, hru.hhsurf_bs.water, hru.bss.lateral_water,
                        hru.bss.tile_water, hru.rchrg_src, hru.shallst, hru.deepst});
    for (const SoilLayer& layer : hru.layers) water += wide(layer.sol_st);
    // Recharge shrinks by the factor gw_delaye each day, so what is still to come is a geometric
    // series. With 2 mm today and a factor of 0.9, the next days bring 1.8, 1.62 and so on, in all
    // 2 * 0.9 / 0.1 = 18 mm. The factor must stay below 1.
    water += wide(hru.rchrg) * wide(hru.gw_delaye) / (1 - wide(hru.gw_delaye));
    // Ponds, wetlands and potholes are kept as volumes, unlike the stores above.
    return water + sum({hru.pnd.vol, hru.wet.vol, hru.pot_vol}) / m3_per_mm(hru);
}

double retention_irrigation(const HruDay& day) {
    double water = 0;
    for (const HruStep& step : day.steps) water += wide(step.irmmdt);
    return water;
}

// Water handed over from elsewhere, ovrlnd and gwq_ru, is read as it stood before the day's
// processes, while rain and irrigation are read afterwards. Rain on ponds and wetlands comes as a
// volume and is turned into mm.
double inflow(const ObservedDay& seen) {
    const HruDay& day = seen.day;
    return sum({seen.after.subp, seen.before.ovrlnd, seen.before.gwq_ru, day.aird, day.qird, day.qstemm}) +
           retention_irrigation(day) + sum({day.pnd.pcp, day.wet.pcp}) / m3_per_mm(seen.after);
}

/// Holds as long as no store of a withdrawal runs dry.
double outflow(const ObservedDay& seen) {
    const Hru& hru = seen.after;
    const HruDay& day = seen.day;
    const int month = seen.parm.calendar.i_mo;
    // Withdrawals are in units of 10,000 m3. A sum of 0.5 is 5000 m3, which is 5 mm on an HRU of
    // 100 ha. A negative entry counts as water gained.
    const double used = 1e4 * sum({hru.wupnd(month), hru.wushal(month), hru.wudeep(month)});
    // shallirr and deepirr are running totals, so the day's pumping is the later value less the
    // earlier one.
    const double pumped = sum({hru.shallirr, hru.deepirr, -seen.before.shallirr, -seen.before.deepirr});
    // The leak counts as an outflow, so the balance closes even on days that leak; whether a leak
    // is allowed is judged apart from it.
    return sum({day.etday, day.revapday, day.potevmm, hru.qdr, day.water_leak}) + pumped +
           (sum({day.pnd.ev, day.wet.ev}) + used) / m3_per_mm(hru);
}

using Change = void (*)(ExampleBasin&);

void no_change(ExampleBasin&) {}

// A template, so that each value of IEVENT gives a plain function that fits Change.
template <int ievent>
void time_steps(ExampleBasin& basin) {
    basin.set("basin.bsn", "IEVENT", ievent).set("file.cio", "IDT", 60);
}

/// Storms of two hours, which Green & Ampt cannot take in, and drizzle that the canopy catches.
void cloudbursts(ExampleBasin& basin) {
    measure_rain_by_steps(basin, 60, [](Reading at) {
        // Day 33 is a multiple of both 11 and 3 and gets the storm alone, because this rule
        // returns first.
        if (at.day % 11 == 0) return at.step == 15 || at.step == 16 ? 22.0 : 0.0;
        return at.day % 3 == 0 && at.step < 5 ? 0.3 : 0.0;
    });
}

void bands(ExampleBasin& basin) {
    basin.set("*.sub", "ELEVB", {300, 800, 1500}).set("*.sub", "ELEVB_FR", {0.5, 0.3, 0.2});
    basin.set("*.sub", "PLAPS", 200).set("*.sub", "TLAPS", -6);
}

// Goes with bands. Weighted by their shares, the bands hold 0.5 * 0 + 0.3 * 20 + 0.2 * 90 = 24 mm
// of snow against 5 mm for the HRU. The case expects the mismatch to show as a negative leak.
void band_snow_unlike_the_hrus(ExampleBasin& basin) {
    basin.set("*.sub", "SNOEB", {0, 20, 90}).set("*.sub", "SNO_HRU", 5);
}

void canopy(ExampleBasin& basin) {
    basin.set("*.hru", "CANMX", 6);
}

void cracks(ExampleBasin& basin) {
    basin.set("basin.bsn", "ICRK", 1);
}

// Its case passes only if water does leak on some day.
void waterlogging(ExampleBasin& basin) {
    basin.set("basin.bsn", "DEPIMP_BSN", 1000).set("*.sub", "RFINC", 150);
}

/// So that rain which had fallen as snow would run off, and show as water made.
void tight_topsoil(ExampleBasin& basin) {
    basin.set("*.mgt", "CN2", 95);
}

// The drains at 1000 mm lie above the impervious layer at 1800 mm, so water that backs up on the
// layer can reach them.
void drains(ExampleBasin& basin) {
    basin.set("basin.bsn", "DEPIMP_BSN", 1800).set("*.mgt", "DDRAIN", 1000);
}

// Installs no drains itself, so it has to be combined with drains.
void drain_equations(ExampleBasin& basin) {
    basin.set("basin.bsn", "ITDRN", 1).set("basin.bsn", "IWTDN", 1);
}

/// Each source waters one cover, and a fifth runs off.
void irrigation(ExampleBasin& basin) {
    // Puts one operation directly below the heading of the management files that match. The
    // heading must match to the blank, and so must the columns of the new line, as the fields go
    // by position.
    const auto from = [&](const char* files, int source, int number) {
        const std::string head = "real 4 real 5      real 6 re 7 real 8 rea 9  integer 10\n";
        // Right-aligns a number, so 3 in a width of 4 becomes three blanks and a 3. The digits
        // must fit the width, because the difference is unsigned.
        const auto field = [](int value, std::size_t width) {
            const std::string digits = std::to_string(value);
            return std::string(width - digits.size(), ' ') + digits;
        };
        basin.replace(files, head,
                      head + "  2  1          10    2" + field(source, 4) + "           30.00   0.90       20.00 0.20" +
                          field(number, 25) + "\n");
    };
    from("*_corn.mgt", 3, 1);
    from("*_hay.mgt", 4, 3);
    from("*_past.mgt", 5, 0);
    from("s1_soya.mgt", 1, 5);
    from("s2_wheat.mgt", 2, 1);
}

// In s1 the -0.5 offsets the 0.5 from the deep aquifer in the sum that outflow takes, but the two
// act on different stores.
void water_use(ExampleBasin& basin) {
    basin.set("*.wus", "WUDEEP", 0.5).set("s1.wus", "WUSHAL", -0.5).set("s3.wus", "WUSHAL", 0.05);
    basin.set("s2.wus", "WUPND", 0.01);
}

// The extra number at the end of the route command makes the reach flood land. It has an effect
// only when the observer also carries out the routing commands.
void flooding_reach(ExampleBasin& basin) {
    basin.replace("basin.fig", "route          2    10     3     9", "route          2    10     3     9      0.100");
}

void ponds(ExampleBasin& basin) {
    basin.set("*.pnd", "PND_FR", 0.6).set("s1.pnd", "PND_K", 20);  // this one dries out
}

void wetlands(ExampleBasin& basin) {
    basin.set("*.pnd", "WET_FR", 0.4).set("s1.pnd", "WET_K", 20);
}

void potholes(ExampleBasin& basin) {
    basin.set("*.hru", "POT_FR", 0.5);
}

void septic_system(ExampleBasin& basin) {
    basin.set("s5_town.sep", "ISEP_OPT", 1).set("s5_town.sep", "BZ_AREA", 90);
}

void failing_septic_system(ExampleBasin& basin) {
    basin.set("s5_town.sep", "ISEP_OPT", 2).set("s5_town.sep", "BZ_AREA", 90);
}

// Changes that write the same key cannot be joined, since the later value would replace the
// earlier. So drains stands here without waterlogging, which sets another DEPIMP_BSN, and only one
// of the septic systems takes part.
void everything(ExampleBasin& basin) {
    for (const Change change : {bands, canopy, cracks, drains, irrigation, flooding_reach, ponds, wetlands, potholes,
                                failing_septic_system}) {
        change(basin);
    }
}

// With never, a leak beyond 0.0001 mm in either direction is a fault. With may, its size is free,
// but it still has to fit the balance.
enum class Leaks : bool { never, may };

// The changes are applied in the order listed, so a later one wins where two set the same key.
struct Case {
    const char* name;
    std::vector<Change> changes;
    std::function<double(const ObservedDay&)> shows;  ///< above 0 on some day, or the case has missed its subject
    Leaks leaks;
    const char* example = "river";
};

// GoogleTest finds this by its name and the namespace of Case, and prints the name instead of the
// raw bytes.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

// clang-format off
const Case cases[] = {
    {"snow", {no_change}, [](auto& seen) { return seen.day.snoev; }, Leaks::never},
    {"bands", {bands}, [](auto& seen) { return seen.after.bands(3).snoeb; }, Leaks::never},
    {"band_snow", {bands, band_snow_unlike_the_hrus}, [](auto& seen) { return -seen.day.water_leak; }, Leaks::may},
    {"canopy", {canopy}, [](auto& seen) { return seen.after.canstor; }, Leaks::never},
    {"canopy_in_bands", {canopy, bands}, [](auto& seen) { return seen.after.canstor; }, Leaks::never},
    {"cracks", {cracks}, [](auto& seen) { return seen.day.voltot; }, Leaks::never},
    {"waterlogging", {waterlogging, time_steps<1>}, [](auto& seen) { return seen.day.water_leak; }, Leaks::may},
    {"drains", {drains}, [](auto& seen) { return seen.day.qtile; }, Leaks::may},
    {"drain_equations", {drains, drain_equations}, [](auto& seen) { return seen.day.qtile; }, Leaks::may},
    {"irrigation", {irrigation}, [](auto& seen) { return seen.day.qird * seen.before.aird; }, Leaks::never},
    {"water_use", {water_use}, [](auto& seen) { return seen.after.rchrg_src; }, Leaks::never},
    {"flooding", {flooding_reach}, [](auto& seen) { return seen.before.ovrlnd; }, Leaks::never},
    {"ponds", {ponds}, [](auto& seen) { return seen.day.pnd.flwo; }, Leaks::never},
    {"wetlands", {wetlands}, [](auto& seen) { return seen.day.wet.flwo; }, Leaks::may},
    {"potholes", {potholes}, [](auto& seen) { return seen.day.potsepmm; }, Leaks::never},
    {"septic", {septic_system}, [](auto& seen) { return seen.day.qstemm; }, Leaks::never},
    {"failing_septic", {failing_septic_system}, [](auto& seen) { return seen.day.qstemm; }, Leaks::never},
    {"all_by_days", {everything}, [](auto& seen) { return seen.day.qday; }, Leaks::may},
    {"all_with_green_ampt", {everything, time_steps<1>}, [](auto& seen) { return seen.day.qday; }, Leaks::may},
    {"all_with_step_rain", {everything, time_steps<2>}, [](auto& seen) { return seen.day.qday; }, Leaks::may},
    {"all_by_steps", {everything, time_steps<3>}, [](auto& seen) { return seen.day.qday; }, Leaks::may},
    {"cloudbursts", {everything, time_steps<3>, cloudbursts}, [](auto& seen) { return seen.day.qday; }, Leaks::may},
    {"snowstorms", {bands, tight_topsoil, cloudbursts, time_steps<2>}, [](auto& seen) { return seen.day.snofall; },
     Leaks::never},
    {"town", {no_change}, [](auto& seen) { return retention_irrigation(seen.day); }, Leaks::may, "town"},
};
// clang-format on

class WaterBalance : public testing::TestWithParam<Case> {};

TEST_P(WaterBalance, ClosesForEveryHruOnEveryDay) {
    const Case& tested = GetParam();
    ExampleBasin basin(tested.example);
    basin.set("file.cio", "NBYR", 1);
    for (const Change change : tested.changes) change(basin);

    bool shown = false;
    int faults = 0;
    const auto check = [&](const ObservedDay& seen) {
        // If the stores go from 200 to 206 mm with 10 mm in and 4 mm out, the surplus is 206 - 200
        // - 10 + 4 = 0.
        const double surplus = stored_water(seen.after) - stored_water(seen.before) - inflow(seen) + outflow(seen);
        const bool leaks = tested.leaks == Leaks::never && std::abs(seen.day.water_leak) > 1e-4f;
        // Put as a negated "less than" so that a NaN counts as a fault too. Only faults raise the
        // count, and reports stop after three, which is enough to fail the case without flooding
        // the log.
        if (!(std::abs(surplus) < 0.005 && !leaks) && ++faults <= 3) {
            ADD_FAILURE() << "HRU " << seen.after.number << " on day " << seen.parm.calendar.iida << " gains "
                          << surplus << " mm and leaks " << seen.day.water_leak << " mm";
        }
        shown = shown || tested.shows(seen) > 0;
    };
    // Routing is needed for the cases whose water comes from reaches or reservoirs.
    observe_land_days(basin, check, Routing::included);
    // Without this, a case whose change had no effect would pass by balancing an ordinary basin.
    EXPECT_TRUE(shown);
}

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Land, WaterBalance, testing::ValuesIn(cases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(WaterBalance, WaterLeftInAPotholeThatTheHruDoesNotDrainToStopsNoEvaporation) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 1);
    const auto without = basin.run();
    // Changes the same basin, so it has to come after the run without the water.
    const auto with = basin.set("s1_corn.hru", "POT_VOLMM", 10).run();
    // Keeps the equality below from holding merely because both totals are nil.
    EXPECT_GT(without.hrus().of(1).total("ET"), 300);
    EXPECT_EQ(with.hrus().of(1).total("ET"), without.hrus().of(1).total("ET"));
}

/// What the HRUs of a subbasin yield, in the units of its routing record.
struct Yields {
    double water = 0;
    double sediment = 0;
    double nitrate = 0;
    double land_share = 0;
};

// Water comes out in m3 and nitrate is scaled up by the area, while sediment is added as it
// stands, being a total for the HRU already.
Yields yields_of(const Parm& parm, const Subbasin& subbasin) {
    Yields yields;
    for (const Hru& hru : parm.hrus_of(subbasin)) {
        yields.water += m3_per_mm(hru) * wide(hru.qdr);
        yields.sediment += wide(hru.sedyld);
        yields.nitrate += wide(hru.hru_ha) * sum({hru.surqno3, hru.latno3, hru.no3gw});
        // Open water adds to the sums above but not to this share. With a fifth of the subbasin
        // under open water and 800 m3 from its HRUs, the record is expected to hold 800 / 0.8 =
        // 1000 m3.
        if (!parm.databases.crops(hru.idplt).open_water) yields.land_share += wide(hru.hru_fr);
    }
    return yields;
}

TEST(RoutingRecord, HoldsWhatTheHrusYield) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 1).set("s3_wood.mgt", "IDPLT", 10);  // open water
    drains(basin);
    int days_with_open_water = 0;
    observe_land_evenings(basin, [&](const Parm& parm) {
        for (int number = 1; number <= parm.subbasins.size(); ++number) {
            const Yields yields = yields_of(parm, parm.subbasins(number));
            // A failed ASSERT below leaves only the lambda: the day's other subbasins are skipped,
            // and the run goes on to the next day.
            const Loads& record = parm.hydrographs(number).varoute;
            // Open water is taken to yield the same depth as the land around it.
            ASSERT_NEAR(wide(record[Load::water]), yields.water / yields.land_share, 1e-5 * yields.water);
            // The tolerance is relative, so on a day without sediment the record must be exactly
            // zero.
            ASSERT_NEAR(wide(record[Load::sediment]), yields.sediment, 1e-5 * yields.sediment);
            ASSERT_NEAR(wide(record[Load::nitrate]), yields.nitrate, 1e-5 * yields.nitrate);
            days_with_open_water += yields.land_share < 0.99;
        }
    });
    // One subbasin has open water, on each of the 365 days, which proves that the scaling by land
    // share was really tried.
    EXPECT_EQ(days_with_open_water, 365);
}

TEST(RoutingRecord, StepsAddUpToTheDaysOverAStormAndItsDryDays) {
    ExampleBasin basin;
    // The run starts two days ahead of the storm on day 182 and leaves 18 days after it for the
    // delayed water to arrive.
    basin.set("file.cio", "NBYR", 1).set("file.cio", "IDAF", 180).set("file.cio", "IDAL", 200);
    // Without channel losses and ponds, less stands between the daily and the stepwise reckoning
    // that could set them apart.
    basin.set("*.sub", "CH_K1", 0).set("*.pnd", "PND_FR", 0).set("basin.bsn", "BF_FLG", 0.5);
    time_steps<3>(basin);
    // Late in the evening, so that the unit hydrograph carries much of it into the next day.
    measure_rain_by_steps(basin, 60, [](Reading at) { return at.day == 182 && at.step >= 23 ? 45 : 0; });

    constexpr int town = 5;
    std::map<int, Loads> by_days;
    std::map<int, Loads> by_steps;
    observe_land_evenings(basin, [&](const Parm& parm) {
        for (int number = 1; number <= parm.subbasins.size(); ++number) {
            by_days[number] += parm.hydrographs(number).varoute;
            // Steps are added up over the whole run, because water of the late storm may belong to
            // one day in the daily record and to the next in the steps.
            for (const Loads& step : parm.hydrographs(number).hhvaroute) by_steps[number] += step;
        }
    });
    for (const auto& [number, days] : by_days) {
        // Makes sure that the storm ran off in every subbasin, as two empty records would agree as
        // well.
        EXPECT_GT(days[Load::surface_flow], 5) << "subbasin " << number;
        for (const Load load : {Load::water, Load::sediment, Load::nitrate}) {
            if (load == Load::sediment && number == town) continue;  // only the steps have the solids from pavement
            EXPECT_NEAR(by_steps[number][load], days[load], 1e-3f * days[load])
                << "subbasin " << number << ", load " << static_cast<int>(load);
        }
    }
}

}  // namespace
}  // namespace morvandel::test
