/*
 * Runs the town example with and without its four urban structures and compares the water and
 * solids that reach its streams. Most tests start whole runs and read the printed tables or
 * hourq.out. The water balance instead drives the model day by day inside the test process,
 * because it has to alter the store after start-up and add up volumes held there. The yardstick of
 * the first three tests is the bare town, which town_without makes by blanking the names of the
 * structures' files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>

#include "control/command_walk.h"
#include "control/time_loop.h"
#include "runs/land_days.h"
#include "support/measured_weather.h"

namespace morvandel::test {
namespace {

/// The line by which a pond file names a structure's file.
struct Structure {
    // Two structures share a pond file, so the label is needed to tell them apart.
    const char* pond_file;
    const char* label;
};

constexpr Structure detention_pond{"s1.pnd", "DPD_FILE"};
constexpr Structure retention_basin{"s1.pnd", "RIB_FILE"};
constexpr Structure wet_pond{"s2.pnd", "WPD_FILE"};
constexpr Structure filter_system{"s2.pnd", "SFB_FILE"};

// The list says what is taken away, not what stays: naming three structures leaves the fourth at
// work alone.
ExampleBasin town_without(std::initializer_list<Structure> structures) {
    ExampleBasin town("town");
    for (const Structure& structure : structures) town.set(structure.pond_file, structure.label, " ");
    return town;
}

/// What enters the last reach in the whole run: m3 and t.
struct Delivery {
    explicit Delivery(const RunResult& run) {
        const ResultTable reach = run.reaches().of(3);
        // FLOW_IN is a rate in m3/s for a step of 15 minutes, so a sum over the steps times 900 s
        // is a volume: a total of 10 gives 9000 m3. This fits the town's own time step and not the
        // hourly one of by_hours.
        water = reach.total("FLOW_IN") * 900;
        solids = reach.total("SED_IN");
    }
    double water, solids;
};

/// The water of every step at a storage location, m3.
std::vector<double> flows_at(const RunResult& run, int location) {
    std::vector<double> flows;
    for (const std::string& line : run.lines("hourq.out")) {
        int year = 0, day = 0, step = 0, place = 0;
        double water = 0;
        // A line that does not begin with five numbers, such as a heading, fails the extraction
        // and is passed over. The location is compared only once all five have been read.
        if (std::istringstream(line) >> year >> day >> step >> place >> water && place == location)
            flows.push_back(water);
    }
    return flows;
}

double peak_at(const RunResult& run, int location) {
    // The location must occur in hourq.out, since the maximum of an empty range is undefined.
    return std::ranges::max(flows_at(run, location));
}

/// Sums the town's own rain to steps of an hour.
ExampleBasin by_hours(ExampleBasin town) {
    std::map<std::pair<int, int>, double> rain;  // by day and step
    std::istringstream file(town.read("rain.pcp"));
    for (std::string line; std::getline(file, line);) {
        // Counted from 0, the year is at 0, the day at 4, the hour at 7, a colon at 9 and the rain
        // from 12 on. Hours start at 0 but steps at 1, so the records of day 120 from 13:00 to
        // 13:45 all add to {120, 14}.
        if (line.starts_with("2021") && line.at(9) == ':')
            rain[{std::stoi(line.substr(4, 3)), std::stoi(line.substr(7, 2)) + 1}] += std::stod(line.substr(12));
    }
    // The lookup inserts 0 for an hour without a record, so dry hours are written as 0 and not as
    // gaps.
    return measure_rain_by_steps(town, 60, [&](Reading at) { return rain[{at.day, at.step}]; });
}

/// The water, m3, of a whole run.
struct WaterAccount {
    float rain = 0;  ///< mm
    float from_land = 0;
    float pumped = 0;
    // Holds minus the stored water before the first day, then has the stored water after the last
    // day added: 500 m3 before and 620 m3 after leave 120.
    float gained = 0;  ///< by the reaches and the structures
    float delivered = 0;
    float peak = 0;  ///< at the outlet, m3/s
};

// Counts the reaches with their banks and the structures. The stores of the land are left out,
// because the account begins with what the land has already yielded.
float stored(const Parm& parm) {
    float water = 0;
    for (const Reach& reach : parm.reaches) water += reach.rchstor + reach.bankst;
    for (const Subbasin& subbasin : parm.subbasins) {
        water += subbasin.dtp_ivol + subbasin.wtp_qi;
        for (const RetentionBasin& basin : subbasin.retention_basins) water += basin.ri_qi;
        for (const FilterSystem& system : subbasin.filter_systems)
            water += system.sp_qi + system.ft_qpnd + system.ft_qsw;
    }
    return water;
}

/// Nothing keeps a record of what the structures lose. The files cannot say 0, which asks for a default.
void stop_seepage_and_evaporation(Parm& parm) {
    // This has to follow start_up, so that the zeros replace what was read, and precede the first
    // day, which uses them.
    parm.basin.evrch = 0;
    for (Reach& reach : parm.reaches) reach.ch_k = 0;
    for (Subbasin& subbasin : parm.subbasins) {
        subbasin.dtp_evrsv = subbasin.wtp_evrsv = subbasin.wtp_k = 0;
        for (RetentionBasin& basin : subbasin.retention_basins) basin.ri_k = basin.ri_evrsv = 0;
        for (FilterSystem& system : subbasin.filter_systems) system.sp_k = 0;
    }
}

// Takes the values of one day as they stand after command and before end_day.
void add_day(WaterAccount& account, const Parm& parm) {
    constexpr int outlet = 8;
    // The rain of subbasin 1 stands for that of the whole town.
    account.rain += parm.subbasins(1).sub_subp;
    for (const int source : {1, 2, 3}) account.from_land += parm.hydrographs(source).varoute[Load::water];
    for (const float pumped : parm.subbasins(1).ri_totpvol) account.pumped += pumped;
    for (const Loads& step : parm.hydrographs(outlet).hhvaroute) {
        account.delivered += step[Load::water];
        // A step's volume over its seconds is its flow: 1800 m3 in 15 minutes is 1800 / 900 = 2
        // m3/s.
        account.peak = std::max(account.peak, step[Load::water] / static_cast<float>(60 * parm.options.idt));
    }
}

WaterAccount account_of(const ExampleBasin& town) {
    // The model runs in this process, so its files are looked up from the current folder. Declared
    // before the run, this object also outlives it.
    const CurrentFolder folder(town.path());
    testing::internal::CaptureStdout();  // the filter's lines
    Run run;
    start_up(run);
    stop_seepage_and_evaporation(run.parm);
    WaterAccount account{.gained = -stored(run.parm)};
    // The year is begun once, so the account covers a period within a single year.
    begin_year(run, 1);
    for (int day = run.parm.calendar.id1; day <= run.parm.calendar.last_day; ++day) {
        begin_day(run, day);
        command(run);
        add_day(account, run.parm);
        end_day(run);
    }
    account.gained += stored(run.parm);
    // The text is dropped, but the call is needed: it ends the capture, and the next account could
    // not start one otherwise.
    testing::internal::GetCapturedStdout();
    return account;
}

TEST(UrbanStructures, PassTheStormsToTheOutletWithTheirWaterAccountedFor) {
    // Their own rain comes on top of what the land yields: retention basin, sedimentation basin, filter, and the wet
    // pond, whose brim is 90.4 m by 50.5 m.
    constexpr float open_to_rain = 1000 + 900 + 500 + 4568;  // m2
    for (const int irte : {0, 1}) {
        for (const int minutes : {15, 60}) {
            SCOPED_TRACE(testing::Message() << "IRTE " << irte << ", IDT " << minutes);
            const auto account = [&](ExampleBasin town) {
                town.set("basin.bsn", "IRTE", irte);
                return account_of(minutes == 60 ? by_hours(town) : town);
            };
            // Without structures, what leaves and what the reaches gain must make up the land's
            // yield to within 0.02 %.
            const WaterAccount bare = account(town_without({detention_pond, retention_basin, wet_pond, filter_system}));
            EXPECT_NEAR(bare.delivered + bare.gained, bare.from_land, 2e-4f * bare.from_land);

            const WaterAccount water = account(ExampleBasin("town"));
            // A millimetre on a square metre is a litre, hence the division: 10 mm on 6968 m2 are
            // 69.68 m3.
            const float supplied = water.from_land + open_to_rain * water.rain / 1000;
            // The sedimentation basin still evaporates, and the detention pond gets some rain too.
            EXPECT_NEAR(water.delivered + water.pumped + water.gained, supplied, 3e-3f * supplied);
            EXPECT_GT(water.pumped, 1400) << "the retention basin is emptied more than once";
            EXPECT_GT(water.delivered, 0.8f * supplied);
            EXPECT_LT(water.peak, 0.5f * bare.peak);
        }
    }
}

TEST(UrbanStructures, EachLowersThePeakAndAllButTheDetentionPondTheSolids) {
    const auto bare = town_without({detention_pond, retention_basin, wet_pond, filter_system}).run();
    const Delivery untreated(bare);
    constexpr int below_estate = 4, below_centre = 5;

    const auto detained = town_without({retention_basin, wet_pond, filter_system}).run();
    EXPECT_LT(peak_at(detained, below_estate), 0.7 * peak_at(bare, below_estate));
    // A detention pond delays the water but lets it all go, so both totals stay within 1 % while
    // the peak falls.
    EXPECT_NEAR(Delivery(detained).solids, untreated.solids, 0.01 * untreated.solids);
    EXPECT_NEAR(Delivery(detained).water, untreated.water, 0.01 * untreated.water);

    const auto settled = town_without({detention_pond, retention_basin, filter_system}).run();
    EXPECT_LT(peak_at(settled, below_centre), 0.8 * peak_at(bare, below_centre));
    EXPECT_LT(Delivery(settled).solids, 0.6 * untreated.solids);

    // Leaves the retention basin, which s1.pnd names, and the filter, which s2.pnd names.
    const auto treated = town_without({detention_pond, wet_pond}).run();
    EXPECT_LT(peak_at(treated, below_estate), 0.95 * peak_at(bare, below_estate));
    EXPECT_LT(peak_at(treated, below_centre), 0.8 * peak_at(bare, below_centre));
    // One structure is in subbasin 1 and the other in subbasin 2, so both reaches must show a fall
    // of their own.
    for (const int reach : {1, 2})
        EXPECT_LT(treated.reaches().of(reach).total("SED_IN"), 0.85 * bare.reaches().of(reach).total("SED_IN"));

    // What the retention basin keeps from the stream waters the gardens.
    EXPECT_GT(treated.hrus().of(1).total("SW_END"), bare.hrus().of(1).total("SW_END") + 1);
}

TEST(UrbanStructures, DoNothingBeforeTheyAreBuilt) {
    const auto bare = town_without({detention_pond, retention_basin, wet_pond, filter_system}).run();
    ExampleBasin town("town");
    // The town runs in 2021, so a year of 2022 lies beyond the run. The filter gets the run's own
    // year and July instead, so that the month has to be compared too.
    town.set("s1.dpd", "DTP_IYR", 2022).set("s1.rib", "RI_IY", 2022).set("s2.wpd", "WTP_IYR", 2022);
    town.set("s2.sfb", "SF_IY", 2021).set("s2.sfb", "SF_IM", 7);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
    EXPECT_TRUE(town.run().text("outlet.out") == bare.text("outlet.out"));
}

TEST(UrbanStructures, WorkAsDesignedByTheModelWhateverTheOrderOfTheSubbasins) {
    ExampleBasin town("town");
    // Dimensions of 0 leave the sizes to the model. Subbasin 2 also gets a retention basin, from
    // the file of subbasin 1.
    town.set("s1.dpd", "DTP_WEIRDIM", 0).set("s1.rib", "RI_DIM", 0);
    town.set("s2.wpd", "WTP_DIM", 0).set("s2.sfb", "SF_DIM", 0).set("s2.pnd", "RIB_FILE", "s1.rib");
    // Generated weather follows the numbers of the HRUs, which follow the commands.
    town.set("climate.wgn", "TMPSTDMX", 0).set("climate.wgn", "TMPSTDMN", 0).set("basin.bsn", "IPET", 2);
    const auto forward = town.run();
    // The factor applies to reach 2 alone. With 10 t from reach 2 and 5 t from reach 1, less than
    // 6 + 5 = 11 t may enter reach 3.
    EXPECT_LT(Delivery(forward).solids,
              0.6 * forward.reaches().of(2).total("SED_OUT") + forward.reaches().of(1).total("SED_OUT"));

    const std::string first = "subbasin       1     1     1                        101\n          s1.sub\n";
    const std::string third = "subbasin       1     3     3";
    // Moves the command of subbasin 1 to just above that of subbasin 3. It keeps its location
    // number, so the commands that read its water still find it.
    const auto backward = town.replace("basin.fig", first, "").replace("basin.fig", third, first + third).run();
    for (const int location : {4, 5}) {
        const auto one = flows_at(forward, location), other = flows_at(backward, location);
        const double water = std::reduce(one.begin(), one.end());
        EXPECT_NEAR(std::reduce(other.begin(), other.end()), water, 1e-4 * water);
    }
}

TEST(UrbanStructures, AreCheckedOnlyInARunThatUsesThem) {
    ExampleBasin town("town");
    town.set("s2.wpd", "WTP_PDEPTH", 0);
    EXPECT_EQ(town.try_run().err, "s2.wpd:14: error: expected a number above 0 for WTP_PDEPTH, found 0\n");
    // The depth of 0 is still in the file. Without routing by steps the wet pond is not used, and
    // the run must succeed.
    EXPECT_EQ(town.set("basin.bsn", "IEVENT", 2).set("file.cio", "IPRINT", 1).try_run().status, 0);
}

}  // namespace
}  // namespace morvandel::test
