/*
 * Runs the simulator on an example basin whose first HRU is farmed in different ways, and checks
 * what each way does to the results. basin_for and corn_year build the input. The RunResult of a
 * run is then read through a Measure, which gives one number from its tables, or through events,
 * which cuts rows of output.mgt at fixed columns. The tests of single operations and practices
 * compare two runs that differ in one line and hold the difference against an Effect. The rotation
 * tests judge one run by dates, yields and dormancy periods instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "records/text.h"
#include "store/hru.h"
#include "support/example_basin.h"
#include "support/measured_weather.h"
#include "support/schedules.h"

namespace morvandel::test {
namespace {

// The rows of the example's databases that the tests use.
enum CropNumber : int { corn = 1, soybean, wheat, peas, lucerne, pasture, hay, wood, beet = 11 };
constexpr int urea = 1;           // 46 % nitrogen
// The nitrogen shares enter the expected amounts: 200 of urea brings 200 * 0.46 = 92, and 10 of
// manure brings 10 * 0.03 = 0.3.
constexpr int cattle_manure = 5;  // 3 % nitrogen
constexpr int herbicide = 1;
constexpr int plough = 1;

// Goes into i2 of an irrigation. The one case that puts 4 there expects DA_ST to fall instead of
// looking at IRR.
constexpr int outside_source = 5;

/// The tests farm the first HRU.
constexpr auto schedule_file = "s1_corn.mgt";
constexpr auto practice_file = "s1_corn.ops";

using Operations = std::vector<OperationLine>;
using Measure = std::function<double(const RunResult&)>;
using Change = std::function<void(ExampleBasin&)>;

ExampleBasin basin_for(int years) {
    ExampleBasin basin;
    basin.set("file.cio", "NBYR", years).set("file.cio", "IMGT", 1);
    return basin;
}

/// One year of unfertilised corn, and more operations at their dates.
ExampleBasin corn_year(const Change& prepare, Operations operations = {}) {
    // The list is taken by value, so planting and harvest can join it without touching the
    // caller's operations.
    operations.push_back({.month = 5, .day = 2, .code = Operation::plant, .i1 = corn, .r4 = 1500});
    operations.push_back({.month = 10, .day = 16, .code = Operation::harvest_and_kill});
    // The key puts 2 May at 502 and 16 October at 1016. This sort does not keep the order of equal
    // keys, so an extra operation should not share a date with another one. Lines that are placed
    // by heat units or that end a year have no date to sort by.
    std::ranges::sort(operations, {}, [](const OperationLine& line) { return 100 * line.month + line.day; });
    ExampleBasin basin = basin_for(1);
    set_operations(basin, schedule_file, operations);
    // Preparation comes after the schedule is set, so its own settings in the schedule file, such
    // as those of pave, land on top. Calling an empty std::function would throw, hence the test.
    if (prepare) prepare(basin);
    return basin;
}

/// The year's value in a column of the field's row.
Measure field(const char* column) {
    // The lambda keeps the pointer and not the text, so the column name must outlive the Measure.
    // String literals do.
    return [column](const RunResult& run) { return run.hrus().of(1).years().total(column); };
}

double biomass_after_august(const RunResult& run) {
    // Looks at the month of the harvest on 10 August, because the loss of standing biomass shows
    // there directly.
    return run.hrus().of(1).in(8).total("BIOM");
}

double sediment_in_first_reach(const RunResult& run) {
    // Measures what enters the channel, for practices whose effect is looked for there and not in
    // the field's own row.
    return run.reaches().of(1).total("SED_IN");
}

double pesticide_in_first_reach(const RunResult& run) {
    return run.reaches().of(1).total("SOLPST_IN");
}

/// A row of output.mgt.
struct Event {
    int year = 0;
    int day = 0;
    std::string name;
    // A share of what the crop needs to ripen: a harvest scheduled at 1 is expected close to 1
    // here.
    double crop_heat_units = 0;
    double yield = 0;  ///< of a harvest
};

/// The field's rows that have this label.
std::vector<Event> events(const RunResult& run, const std::string& label) {
    std::vector<Event> found;
    for (const std::string& row : run.lines("output.mgt")) {
        // The prefix is tested first, so that heading lines shorter than 46 characters never reach
        // substr, which would throw. The whole trimmed label must match, which keeps HARVEST ONLY
        // apart from HARV/KILL.
        if (!row.starts_with("00001 0000001") || trimmed(row.substr(46, 15)) != label) continue;
        // The name is cut to four characters, as in CORN or SOYA. The yield column is read for
        // harvest labels only, because stod throws where it finds no number.
        found.push_back({std::stoi(row.substr(13, 6)), std::stoi(row.substr(25, 6)), row.substr(42, 4),
                         std::stod(row.substr(71, 10)),
                         label.starts_with("HARV") ? std::stod(row.substr(131, 10)) : 0});
    }
    // The rows keep the order of the file, so the rotation tests can take the index of a harvest
    // as the index of its year.
    return found;
}

/// The field's yield per harvest, kg/ha, that output.std gives under a crop's name.
double reported_yield(const RunResult& run, const std::string& crop) {
    const std::string report = run.text("output.std");
    const std::size_t row = report.find("HRU       1 SUB");
    // The search starts at the section of HRU 1, so another field's crop of the same name further
    // up is passed over. The offset 11 is four letters of the name plus the seven characters up to
    // the equals sign, so the name must have exactly four letters.
    return std::stod(report.substr(report.find(crop + "  Yld =", row) + 11, 8));
}

/// What a change of management must do to a measure.
struct Effect {
    // The change is the measure with the operation minus the measure without it. Both bounds are
    // inclusive.
    Measure measure;
    double least = 0;  ///< change
    double most = 0;
};

Effect raises(const Measure& measure) {
    // A measure that stays the same changes by 0, which is below 0.01 and fails. The bound of 1e30
    // leaves the rise open upwards.
    return {measure, 0.01, 1e30};
}

Effect lowers(const Measure& measure) {
    return {measure, -1e30, -0.01};
}

Effect adds(double amount, const Measure& measure) {
    // The margin leaves room for rounding in the printed tables: 92 accepts 91.998 to 92.002. An
    // amount of 0 states that the measure must not change.
    return {measure, amount - 0.002, amount + 0.002};
}

void expect_effect(const Effect& effect, const RunResult& without, const RunResult& with) {
    const double change = effect.measure(with) - effect.measure(without);
    EXPECT_GE(change, effect.least);
    EXPECT_LE(change, effect.most);
}

struct OperationCase {
    OperationLine line;
    std::string label;  ///< in output.mgt
    Effect effect;
    // Applied to both runs of a case, so that it is not itself counted as the effect.
    Change prepare = {};
};

/// Streets, whose dirt a single storm on 1 June washes off.
void pave(ExampleBasin& basin) {
    // Day 152 is 1 June in a common year: 151 days end with May.
    basin.set(schedule_file, "IURBAN", 2).set(schedule_file, "URBLU", 1);
    measure_rain(basin, [](Reading at) { return at.day == 152 ? 60 : 0; });
}

void dig_pothole(ExampleBasin& basin) {
    // Gives the release operation a pothole to act on.
    basin.set("s1_corn.hru", "POT_FR", 0.8);
}

TEST(Operations, EachHasItsEffectAndItsRow) {
    // Fills in the date, so each case can start with its month and day.
    const auto on = [](int month, int day, OperationLine line) {
        line.month = month;
        line.day = day;
        return line;
    };
    // The exact amounts follow from the lines. Irrigation of 50 with r7 = 0.3 leaves 50 * (1 -
    // 0.3) = 35. Grazing counts 11 days of 10 manure at 3 %, which makes 3.3. Automatic fertilizer
    // must add just its r6, 40. Continuous fertilizer brings 50 * 0.46 = 23 on each of three
    // dates, 69 in all. Burning on 10 August must leave the yield as it was. The other cases fix
    // only the direction.
    const std::vector<OperationCase> cases{
        {on(7, 1, {.code = Operation::irrigate, .i2 = outside_source, .r4 = 50, .r7 = 0.3}), "IRRIGATE",
         adds(35, field("IRR"))},
        {on(7, 1, {.code = Operation::irrigate, .i2 = 4, .r4 = 50}), "IRRIGATE", lowers(field("DA_ST"))},
        {on(6, 4, {.code = Operation::fertilize, .i1 = urea, .r4 = 200}), "FERT", adds(92, field("N_APP"))},
        {on(6, 4, {.code = Operation::fertilize, .i1 = urea, .r4 = 200}), "FERT", raises(field("YLD"))},
        {on(5, 6, {.code = Operation::apply_pesticide, .i1 = herbicide, .r4 = 1}), "PEST",
         raises(pesticide_in_first_reach)},
        {on(10, 20, {.code = Operation::till, .i1 = plough}), "TILLAGE", raises(field("SYLD"))},
        {on(8, 10, {.code = Operation::harvest}), "HARVEST ONLY", lowers(biomass_after_august)},
        {on(8, 10, {.code = Operation::kill}), "KILL", lowers(field("YLD"))},
        // Ten days, of which the first counts twice.
        {on(8, 1, {.code = Operation::graze, .i1 = 10, .i2 = cattle_manure, .r4 = 20, .r6 = 10}), "GRAZE",
         adds(11 * 10 * 0.03, field("NGRZ"))},
        {on(5, 3, {.code = Operation::auto_irrigate, .i1 = 2, .i2 = outside_source, .r4 = 60}), "AUTOIRR",
         raises(field("IRR"))},
        {on(5, 3, {.code = Operation::auto_fertilize, .i1 = urea, .r4 = 0.95, .r5 = 30, .r6 = 40}), "AUTOFERT",
         adds(40, field("NAUTO"))},
        {on(6, 1, {.code = Operation::sweep_streets, .r4 = 1}), "STREET SWEEP", lowers(field("SYLD")), pave},
        {on(1, 1, {.code = Operation::release_or_impound, .i1 = 1}), "RELEASE/IMPOUND", raises(field("SYLD")),
         dig_pothole},
        // On 1, 11 and 21 June.
        {on(6, 1, {.code = Operation::continuous_fertilizer, .i1 = 30, .i2 = urea, .i3 = 10, .r4 = 50}), "CONT FERT",
         adds(3 * 23, field("NCFRT"))},
        {on(5, 6, {.code = Operation::continuous_pesticide, .i1 = herbicide, .i2 = 30, .i3 = 10, .r4 = 1}), "CONT PEST",
         raises(pesticide_in_first_reach)},
        {on(8, 10, {.code = Operation::burn}), "BURN", adds(0, field("YLD"))},
    };

    const RunResult plain = corn_year({}).run();
    for (const OperationCase& operation : cases) {
        SCOPED_TRACE(operation.label);
        const RunResult with = corn_year(operation.prepare, {operation.line}).run();
        // A case with a preparation needs its own reference run, prepared alike but without the
        // operation. The others share the plain year, which is run once.
        expect_effect(operation.effect, operation.prepare ? corn_year(operation.prepare).run() : plain, with);
        // Catches an operation that changes the results but is not logged under its label.
        EXPECT_FALSE(events(with, operation.label).empty());
    }
}

TEST(ConservationPractices, EachHasItsEffect) {
    // The last case starts its practice in 2002, after the single simulated year 2001, so it must
    // change nothing, although the same practice without that year raises SURQ_GEN.
    const std::vector<std::pair<PracticeLine, Effect>> cases{
        {{.code = Practice::terraces, .r2 = 0.8, .r4 = 15}, lowers(field("USLE"))},
        {{.code = Practice::tile_drains, .r2 = 900, .r3 = 24, .r4 = 48, .r5 = 1500}, raises(field("QTILE"))},
        {{.code = Practice::contouring, .r3 = 0.4}, lowers(field("SYLD"))},
        {{.code = Practice::filter_strip, .i1 = 1, .r1 = 40}, lowers(sediment_in_first_reach)},
        {{.code = Practice::strip_cropping, .r2 = 0.3, .r3 = 70, .r5 = 0.8}, lowers(field("SURQ_GEN"))},
        {{.code = Practice::fire, .r2 = 88}, raises(field("SURQ_GEN"))},
        {{.code = Practice::grassed_waterway, .i1 = 1, .r4 = 12}, lowers(sediment_in_first_reach)},
        {{.code = Practice::crop_update, .i1 = corn, .r2 = 0.4, .r3 = 5}, lowers(field("YLD"))},
        {{.code = Practice::residue_management, .i1 = 1, .r2 = 5000}, lowers(field("SYLD"))},
        {{.code = Practice::fixed_removal, .i1 = 1, .r6 = 50}, lowers(field("NSURQ"))},
        {{.year = 2002, .code = Practice::fire, .r2 = 88}, adds(0, field("SURQ_GEN"))},
    };

    // Ploughing on 20 October, after the harvest, belongs to the reference and to each practice
    // alike, so it cancels out of the differences.
    const ExampleBasin ploughed = corn_year({}, {{.month = 10, .day = 20, .code = Operation::till, .i1 = plough}});
    const RunResult without = ploughed.run();
    for (const auto& [practice, effect] : cases) {
        SCOPED_TRACE(practice.code);
        // Each practice goes into a fresh copy. In a shared basin they would pile up, and a later
        // case would measure the earlier ones too.
        ExampleBasin basin = ploughed;
        expect_effect(effect, without, add_practice(basin, practice_file, practice).run());
    }
}

TEST(Rotations, CornAndSoybeanFollowTheirDatesAndAreReportedUnderTheirOwnNames) {
    // No schedule is set here, so the field follows the example's own rotation.
    const RunResult run = basin_for(4).run();
    const std::vector<Event> plantings = events(run, "PLANT");
    const std::vector<Event> harvests = events(run, "HARV/KILL");
    // The loop indexes both lists up to 3, so a wrong count has to end the test here.
    ASSERT_EQ(plantings.size(), 4U);
    ASSERT_EQ(harvests.size(), 4U);

    // 2 May to 16 October, and 17 May to 4 October, as a common year counts them.
    for (std::size_t year = 0; year < 4; ++year) {
        const bool is_corn = year % 2 == 0;
        // 2 May is 120 + 2 = 122 and 17 May is 137. The fourth year, 2004, is a leap year and is
        // still expected to show the same numbers.
        EXPECT_EQ(plantings[year].day, is_corn ? 122 : 137);
        EXPECT_EQ(harvests[year].day, is_corn ? 289 : 277);
        EXPECT_EQ(harvests[year].name, is_corn ? "CORN" : "SOYA");
        // Accepts 7500 to 12500 for corn and 2200 to 3800 for soybean, ranges that do not overlap,
        // so swapped crops would fail.
        EXPECT_NEAR(harvests[year].yield, is_corn ? 10000 : 3000, is_corn ? 2500 : 800);
    }
    // The report gives the mean over a crop's own harvests, two for each crop here. A mean over
    // all four would lie between the crops and fail.
    EXPECT_NEAR(reported_yield(run, "CORN"), (harvests[0].yield + harvests[2].yield) / 2, 0.1);
    EXPECT_NEAR(reported_yield(run, "SOYA"), (harvests[1].yield + harvests[3].yield) / 2, 0.1);
}

TEST(Rotations, AnnualsGrownByHeatUnitsAreHarvestedRipeWithUsualYields) {
    struct Annual {
        CropNumber crop;
        const char* name;
        double sown_at;  ///< share of the year's heat units
        // Needed to ripen; passed as r4 of the planting.
        double heat_units;
        double least_yield, most_yield;  ///< dry, kg/ha
    };
    const std::vector<Annual> rotation{{corn, "CORN", 0.15, 1500, 7000, 13000},
                                       {peas, "PEAS", 0.06, 1400, 2000, 5000},
                                       {beet, "BEET", 0.10, 2100, 10000, 22000},
                                       {soybean, "SOYA", 0.20, 1200, 2200, 4200}};
    Operations operations;
    for (const Annual& annual : rotation) {
        // Sowing is placed by the year's heat units, and the harvest at 1 by the crop's own. The
        // line that ends the year moves the schedule on, so each crop gets a year to itself.
        operations.push_back(
            {.heat_units = annual.sown_at, .code = Operation::plant, .i1 = annual.crop, .r4 = annual.heat_units});
        operations.push_back({.heat_units = 0.1, .code = Operation::fertilize, .i1 = urea, .r4 = 300});
        operations.push_back({.heat_units = 1, .code = Operation::harvest_and_kill});
        operations.push_back({.code = Operation::end_of_year});
    }
    ExampleBasin basin = basin_for(4);
    const RunResult run = set_operations(basin, schedule_file, operations).run();

    const std::vector<Event> harvests = events(run, "HARV/KILL");
    ASSERT_EQ(harvests.size(), rotation.size());
    for (std::size_t year = 0; year < rotation.size(); ++year) {
        SCOPED_TRACE(rotation[year].name);
        // One harvest in each successive year shows that no crop is skipped or carried into the
        // next year.
        EXPECT_EQ(harvests[year].year, 2001 + static_cast<int>(year));
        // Heat units come in daily steps, so the harvest can miss 1 by a little: a day with 30 of
        // 1200 units moves the share by 0.025.
        EXPECT_NEAR(harvests[year].crop_heat_units, 1, 0.025);
        EXPECT_GT(harvests[year].yield, rotation[year].least_yield);
        EXPECT_LT(harvests[year].yield, rotation[year].most_yield);
        // Each crop is harvested once, so its mean in the report is that single yield.
        EXPECT_NEAR(reported_yield(run, rotation[year].name), harvests[year].yield, 0.1);
    }
}

TEST(Rotations, WinterCropsPerennialsAndTreesRestInWinterAndGrowAgain) {
    for (const CropNumber crop : {wheat, lucerne, hay, wood}) {
        SCOPED_TRACE(crop);
        ExampleBasin basin = basin_for(2);
        // The crop is sown in the first autumn and not harvested. The fertilizer falls in the
        // second year, because the end of the year stands before it.
        set_operations(basin, schedule_file,
                       {{.month = 9, .day = 20, .code = Operation::plant, .i1 = crop, .i3 = 30, .r4 = 2100},
                        {.code = Operation::end_of_year},
                        {.month = 4, .day = 1, .code = Operation::fertilize, .i1 = urea, .r4 = 300}});
        const RunResult run = basin.run();

        const std::vector<Event> asleep = events(run, "START-DORM");
        const std::vector<Event> awake = events(run, "END-DORM");
        ASSERT_FALSE(asleep.empty());
        // Only the first winter ends within the two years. A second rest may begin late in the
        // second year, which is why the starts are not counted.
        ASSERT_EQ(awake.size(), 1U);
        // The days are as long at both ends, so these lie evenly about the solstice.
        EXPECT_GT(asleep[0].day, 300);
        // Adding 365 puts the awakening on the first year's count, and the mean is then near day
        // 355, 21 December. Falling asleep on day 330 and waking on day 15 gives (330 + 365 + 15)
        // / 2 = 355.
        EXPECT_NEAR((asleep[0].day + 365 + awake[0].day) / 2, 355, 3);

        const std::vector<double> biomass = run.hrus().of(1).column("BIOM");
        // The column has twelve monthly values for each year, so December is index 11 and the next
        // June 12 + 5 = 17.
        constexpr std::size_t first_december = 11;
        constexpr std::size_t second_june = 17;
        EXPECT_GT(biomass[second_june], biomass[first_december] + 3);
    }
}

}  // namespace
}  // namespace morvandel::test
