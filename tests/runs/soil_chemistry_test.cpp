/*
 * Keeps a ledger of nitrogen, phosphorus and pesticides for a field and a day: the change of its
 * stores must equal what came in less what went out. An observer gets the field before and after
 * its day, the day's flows and the watershed totals. From these the helpers build a balance,
 * partly out of rises in the totals, and its error is scaled to what single precision can resolve.
 * The remaining tests work on the printed results of whole runs, comparing figures of the report
 * and following loads from the land into the reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "crop/soil/humus.h"
#include "formulas/numbers.h"
#include "runs/land_days.h"
#include "support/example_basin.h"
#include "support/schedules.h"

namespace morvandel::test {
namespace {

double sum(std::initializer_list<float> amounts) {
    double total = 0;
    // Each amount is widened before it is added. In single precision 16777216 + 1 stays 16777216,
    // so a small flow could vanish beside a large store.
    for (const float amount : amounts) total += static_cast<double>(amount);
    return total;
}

/// One HRU-day of one substance, kg/ha. The store includes what is still on its way to the channel.
struct Balance {
    double before = 0;
    double after = 0;
    double gained = 0;
    double lost = 0;
    double coarsest_term = 0;  ///< the largest running total that a term was taken from

    /// What the HRU has added to a total of the watershed today.
    double increase(float total_before, float total_after, const Hru& hru) {
        // The total holds the HRU's amount times its share of the area, and dividing by `hru_dafr`
        // brings it back to kg/ha. If it goes from 100 to 100.5 and the share is 0.05, the HRU
        // added 10 kg/ha. Such a rise is no more exact than the total it is read from, here 2010
        // kg/ha, so that enters the scale of the error.
        coarsest_term = std::max(coarsest_term, sum({total_after / hru.hru_dafr}));
        return sum({total_after, -total_before}) / sum({hru.hru_dafr});
    }

    /// The error, in millionths of the largest amount involved.
    double error() const {
        // With 100 before, 5 gained, 3 lost and 102.00005 after, this is 0.00005 / (1e-6 * 102),
        // about 0.5, within the limit of 1 that the test sets. The floor of 1e-3 avoids a division
        // by zero for an empty field. Call it after the last `increase`, which can still raise the
        // scale.
        return std::abs(after - before - gained + lost) / (1e-6 * std::max({before, after, coarsest_term, 1e-3}));
    }
};

/// What the herd has eaten of a nutrient that the plants `hold`, at `richness` kg/kg. It grazes twice on its first day.
float eaten(const ObservedDay& seen, float held, float richness) {
    const Hru& herd = seen.after;
    // A herd that was there before has one meal, even if it is gone by the end of the day.
    const int meals = seen.before.igrz ? 1 : (herd.igrz ? 2 : 0);
    // Only growth above `bio_min` can be eaten or trampled, and the meals of a day share it.
    float spare = std::max(seen.before.bio_ms - herd.bio_min, 0.0f);
    float total = 0;
    for (int meal = 1; meal <= meals; ++meal) {
        total += draw(held, richness * draw(spare, herd.bio_eat));
        // Trampled plants stay on the field, so they lower what is left for the next meal but do
        // not count as eaten. At 0.02 kg/kg, 100 kg eaten add 2 kg to the total, while 50 kg
        // trampled only take 1 kg from `held`.
        draw(held, richness * draw(spare, herd.bio_trmp));
    }
    return total;
}

double nitrogen_in(const Hru& hru, const Basin& basin) {
    double total =
        sum({hru.plantn, hru.surf_bs.nitrate, hru.surf_bs.organic_n, hru.bss.lateral_nitrate, hru.bss.tile_nitrate});
    for (int j = 1; j <= hru.layers.size(); ++j) {
        const SoilLayer& layer = hru.layers(j);
        total += sum({layer.sol_no3, layer.sol_nh3, layer.sol_fon});
        // The carbon model keeps part of the organic nitrogen as a percentage of the fine soil:
        // 0.1 % of 2000000 kg/ha is 2000 kg/ha. Without it the organic stores are amounts already.
        total += basin.carbon_model() ? sum({layer.sol_mn}) + sum({layer.sol_n}) / 100 * sum({fine_soil_mass(hru, j)})
                                      : sum({layer.sol_aorgn, layer.sol_orgn});
    }
    return total;
}

Balance nitrogen_balance(const ObservedDay& seen) {
    // Bound by position, so the names must follow the order of the members of ObservedDay.
    const auto& [before, hru, day, totals_before, parm] = seen;
    const Subbasin& air = parm.subbasins(hru.hru_sub);
    Balance balance{nitrogen_in(before, parm.basin), nitrogen_in(hru, parm.basin)};
    // 1 mg/L in 1 mm of rain is 0.01 kg/ha, hence the factor for ammonium. The dry deposition is a
    // yearly amount, of which a day gets 1 / 365.
    balance.gained = sum({day.fertn, day.auton, day.cfertn, day.grazn, day.fixn, day.no3pcp,
                          0.01f * air.rammo_sub * day.precipday, (air.drydep_no3 + air.drydep_nh4) / 365});
    balance.lost = sum({day.wdntl, hru.surqno3, hru.tileno3, hru.latno3, hru.percn, hru.sedorgn,
                        eaten(seen, before.plantn, before.pltfr_n)});
    // These losses are read from totals of the whole watershed, so the earlier totals must date
    // from just before this HRU's turn, or other HRUs would be counted in.
    balance.lost += balance.increase(totals_before.wshd_voln, parm.watershed.wshd_voln, hru);
    balance.lost += balance.increase(totals_before.wshd_yldn, parm.watershed.wshd_yldn, hru);
    return balance;
}

double phosphorus_in(const Hru& hru) {
    const SurfaceLag& lag = hru.surf_bs;
    double total = sum({hru.plantp, lag.soluble_p, lag.organic_p, lag.active_p, lag.stable_p});
    for (const SoilLayer& layer : hru.layers) {
        total += sum({layer.sol_solp, layer.sol_actp, layer.sol_stap, layer.sol_orgp, layer.sol_fop, layer.sol_mp});
    }
    return total;
}

Balance phosphorus_balance(const ObservedDay& seen) {
    const auto& [before, hru, day, totals_before, parm] = seen;
    Balance balance{phosphorus_in(before), phosphorus_in(hru)};
    balance.gained = sum({day.fertp, day.autop, day.cfertp, day.grazp});
    balance.lost = sum(
        {hru.surqsolp, hru.sedorgp, hru.sedminpa, hru.sedminps, day.tilep, eaten(seen, before.plantp, before.pltfr_p)});
    balance.lost += balance.increase(totals_before.wshd_yldp, parm.watershed.wshd_yldp, hru);
    return balance;
}

double amount_of(const HruPesticide& pesticide) {
    const PesticideLag& lag = pesticide.pst_lag;
    double total = sum({pesticide.plt_pst, lag.dissolved, lag.sorbed, lag.lateral});
    for (const LayerPesticide& layer : pesticide.layers) total += sum({layer.sol_pst});
    return total;
}

Balance pesticide_balance(const ObservedDay& seen, int k) {
    const auto& [before, hru, day, totals_before, parm] = seen;
    const HruPesticide& pesticide = hru.pesticides(k);
    const RunPesticide& earlier = totals_before.pesticides(k);
    const RunPesticide& totals = parm.watershed.pesticides(k);
    Balance balance{amount_of(before.pesticides(k)), amount_of(pesticide)};
    // Both what was applied and what decayed are read as rises of the watershed's totals.
    balance.gained = balance.increase(earlier.wshd_pstap, totals.wshd_pstap, hru);
    balance.lost = sum({pesticide.pst_surq, pesticide.pst_sed, day.pesticides(k).lat_pst, day.pesticides(k).pstsol});
    balance.lost += balance.increase(earlier.wshd_pstdg, totals.wshd_pstdg, hru);
    return balance;
}

/// Two years of the example with every way in and out at work, and nothing between the fields and their channels.
ExampleBasin busy_farmland() {
    constexpr int manure = 5;
    constexpr int insecticide = 3;
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 2).set("*.pnd", "PND_FR", 0).set("*.hru", "DIS_STREAM", 1);
    basin.set("basin.bsn", "SDNCO", 0.99);
    basin.set("s2_corn.mgt", "DDRAIN", 600).set("s2_corn.hru", "DEP_IMP", 1500);
    basin.set("file.cio", "ATMOFILE", "air.atm");
    basin.write("air.atm", "\n\n\n\n\n               0.5       1.0       3.0       2.0\n");
    // `end_of_year` parts the two years. The first crop is harvested and the second killed without
    // a harvest, so both endings are covered.
    set_operations(
        basin, "s1_corn.mgt",
        {{.month = 3, .day = 1, .code = Operation::fertilize, .i1 = manure, .r4 = 2000},
         {.month = 4, .day = 10, .code = Operation::till, .i1 = 1},
         {.month = 4, .day = 20, .code = Operation::plant, .i1 = 11, .r4 = 2100},
         {.month = 4, .day = 20, .code = Operation::auto_fertilize, .i1 = 3, .r4 = 0.9, .r5 = 20, .r6 = 60},
         {.month = 6, .day = 1, .code = Operation::continuous_pesticide, .i1 = insecticide, .i2 = 30, .i3 = 7, .r4 = 1},
         {.month = 10, .day = 20, .code = Operation::harvest_and_kill},
         {.code = Operation::end_of_year},
         {.month = 4, .day = 1, .code = Operation::plant, .i1 = 5, .r4 = 2000},
         {.month = 5, .day = 1, .code = Operation::continuous_fertilizer, .i1 = 60, .i2 = manure, .i3 = 5, .r4 = 100},
         {.month = 9, .day = 1, .code = Operation::apply_pesticide, .i1 = 2, .r4 = 1},
         {.month = 9, .day = 2, .code = Operation::kill}});
    return basin;
}

class SoilChemistry : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SoilChemistry, NitrogenPhosphorusAndPesticidesBalanceOnEveryFieldEveryDay) {
    ExampleBasin basin = busy_farmland();
    basin.set("basin.bsn", "CMORV", std::get<0>(GetParam())).set("basin.bsn", "SOL_P_MODEL", std::get<1>(GetParam()));

    double in_tiles = 0;
    double denitrified = 0;
    double automatic = 0;
    observe_land_days(basin, [&](const ObservedDay& seen) {
        const Hru& hru = seen.after;
        // After a first failure the later days are passed over, as one error would otherwise be
        // reported again and again.
        if (hru.urblu > 0 || HasFailure()) return;  // streets and septic systems have sources of their own
        const auto check = [&](const char* substance, const Balance& balance) {
            EXPECT_LE(balance.error(), 1) << substance << " of HRU " << hru.number << " on day "
                                          << seen.parm.calendar.iida << " of " << seen.parm.calendar.iyr;
        };
        check("nitrogen", nitrogen_balance(seen));
        check("phosphorus", phosphorus_balance(seen));
        // The pesticide balance has no term for what a harvest carries off, so days with a yield
        // are left out.
        for (int k = 1; k <= hru.pesticides.size() && seen.day.yield == 0; ++k) {
            check("pesticide", pesticide_balance(seen, k));
        }
        // The smaller of the two is above 0 only if nitrogen and phosphorus leave through the
        // tiles of one HRU on the same day.
        in_tiles += sum({std::min(hru.tileno3, seen.day.tilep)});
        denitrified += sum({seen.day.wdntl});
        automatic += sum({seen.day.auton});
    });
    // A balance also closes when nothing moves, so these sums show that the pathways were at work.
    EXPECT_GT(in_tiles, 0);
    EXPECT_GT(denitrified, 0);
    EXPECT_GT(automatic, 0);
}

// Two values for each of the two settings make four runs.
INSTANTIATE_TEST_SUITE_P(EachNitrogenAndPhosphorusModel, SoilChemistry,
                         testing::Combine(testing::Values(0, 1), testing::Values(0, 1)));

/// The number after `label` on its line of output.std.
double reported(const RunResult& run, std::string_view label) {
    for (const std::string& line : run.lines("output.std")) {
        const std::size_t at = line.find(label);
        // Conversion skips the blanks after the label and stops where the number ends, so a unit
        // may follow it.
        if (at != std::string::npos) return std::stod(line.substr(at + label.size()));
    }
    // If 0 were returned instead, two missing lines would agree with each other.
    throw std::runtime_error("output.std has no line " + std::string(label));
}

TEST(SoilReport, CountsTheSameOrganicNitrogenAtTheStartAndAtTheEndUnderEitherModel) {
    for (const int cmorv : {0, 1}) {
        // In one day of January the soil's organic nitrogen hardly changes.
        ExampleBasin basin;
        basin.set("basin.bsn", "CMORV", cmorv).set("file.cio", "NBYR", 1).set("file.cio", "IDAL", 1);
        const RunResult run = basin.run();
        EXPECT_NEAR(reported(run, "INITIAL ORG N IN SOIL ="), reported(run, "FINAL ORG N IN SOIL ="), 1)
            << "CMORV " << cmorv;
    }
}

TEST(FieldLoads, ManureAndPesticideOnAHeadwaterFieldReachTheOutlet) {
    constexpr int outlet = 5;
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 1);
    const ResultTable clean = set_operations(basin, "s1_corn.mgt", {}).run().reaches().of(outlet);
    // The two runs differ in this one schedule and in nothing else.
    set_operations(basin, "s1_corn.mgt",
                   {{.month = 1, .day = 1, .code = Operation::apply_pesticide, .i1 = 1, .r4 = 5},
                    {.month = 1, .day = 1, .code = Operation::continuous_fertilizer, .i2 = 5, .i3 = 1, .r4 = 100}});
    const ResultTable dressed = basin.run().reaches().of(outlet);

    for (const char* load :
         {"ORGN_OUT", "NO3_OUT", "ORGP_OUT", "MINP_OUT", "SOLPST_OUT", "SORPST_OUT", "BACTP_OUT", "BACTLP_OUT"}) {
        // The comparison is strict, so a load that is 0 in both runs fails as well.
        EXPECT_GT(dressed.total(load), 1.1 * clean.total(load)) << load;
    }
}

TEST(FieldLoads, EachHruDayWithRunoffGivesItsReachTheSameChlorophyllWhateverTheLag) {
    // 501.1873 / 2 ug/L in 1 m3/s for a day, kg
    constexpr double hru_day = 501.1873 / 2 * 86400 * 1e-6;
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", 3).set("file.cio", "IPRINT", 1).set("basin.bsn", "ISUBWQ", 1);
    // Lagged runoff goes on arriving for days after a storm, while the land makes next to none.
    basin.set("basin.bsn", "SURLAG", 0.05);
    const ResultTable reaches = basin.run().reaches();

    // The HRUs above each reach. On some day all those of a headwater subbasin run off together, and no day brings a
    // reach further down more than all the HRUs above it give.
    const struct {
        // The HRUs of upstream reaches are included: reach 3 has 4 and 3 from reaches 1 and 2 and
        // 3 of its own, and reach 5 has all 17.
        int reach, hrus;
        bool headwater;
    } network[] = {{1, 4, true}, {2, 3, true}, {3, 10, false}, {4, 3, true}, {5, 17, false}};
    for (const auto& [reach, hrus, headwater] : network) {
        const double most = reaches.of(reach).max("CHLA_IN");
        if (headwater) {
            // For reach 1 this is 4 * 21.65 = 86.6 kg. Another maximum would mean that the amount
            // depends on how the runoff is spread over the days.
            EXPECT_NEAR(most, hrus * hru_day, 1e-3 * hrus * hru_day) << "reach " << reach;
        } else {
            // Further down, water from different subbasins need not arrive on the same day, so
            // only the upper limit is certain: 17 * 21.65 = 368 kg for reach 5.
            EXPECT_LE(most, hrus * hru_day) << "reach " << reach;
        }
    }
}

}  // namespace
}  // namespace morvandel::test
