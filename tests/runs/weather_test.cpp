/*
 * Checks the weather that a run gives its HRUs, both read from gauge files and generated. The
 * tests write gauge files whose values follow from day and gauge, run a basin cut to a short
 * period and compare its tables with numbers worked out by hand. One test watches the store day by
 * day instead, to compare the HRUs of a subbasin with each other. The last weather tests spoil a
 * file by its length, dates, columns or values and compare the error text, which must name the
 * file and the place or day.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runs/land_days.h"
#include "support/measured_weather.h"

namespace morvandel::test {
namespace {

// HRUs are numbered through the subbasins in turn, and HRU 4 still belongs to subbasin 1.
constexpr int hru_of_subbasin_2 = 5;

/// The river basin, printed daily up to a day of its first year.
ExampleBasin river_until(int last_day) {
    ExampleBasin basin;
    // IPRINT 1 gives a row for a day, which lets the tests pick single days with in(day).
    basin.set("file.cio", "NBYR", 1).set("file.cio", "IDAL", last_day).set("file.cio", "IPRINT", 1);
    return basin;
}

// Constant values make a changed or generated one stand out. Evaporation is not among them: a test
// that wants it calls measure_pet as well.
void measure_everything(ExampleBasin& basin) {
    measure_rain(basin, always(2));
    measure_temperature(basin, always(15), always(5));
    measure_radiation(basin, always(12));
    measure_humidity(basin, always(0.6));
    measure_wind(basin, always(3));
}

TEST(Weather, EachSubbasinReadsItsGaugesFromTheStartDateThroughALeapYear) {
    ExampleBasin basin = river_until(10);
    basin.set("file.cio", "NBYR", 2).set("file.cio", "IYR", 2004).set("file.cio", "IDAF", 350);
    // The tens tell the gauge and the rest the day: gauge 3 on day 366 gives 1.6 + 30 = 31.6. The
    // part of the day stays below 5, so no two gauges can be confused.
    const auto dated = [](Reading at) { return at.day % 50 / 10.0 + 10 * at.gauge; };
    // The last list holds an elevation for each gauge and so sets their number, here three.
    // Radiation has no elevations and is given the number itself.
    measure_rain(basin, dated, {0, 0, 0});
    measure_temperature(basin, dated, always(1), {0, 0});
    measure_radiation(basin, dated, 3);
    measure_pet(basin, dated);
    // Subbasins that are not named here stay with gauge 1, which the cases check as well.
    basin.set("s2.sub", "IRGAGE", 3).set("s2.sub", "ITGAGE", 2).set("s4.sub", "ISGAGE", 3);

    const ResultTable hrus = basin.run().hrus();
    const struct {
        const char* column;
        int hru;
        int gauge;
    } cases[] = {{"PRECIP", 4, 1}, {"PRECIP", 5, 3}, {"PRECIP", 7, 3}, {"TMP_MX", 7, 2},
                 {"TMP_MX", 8, 1}, {"SOLAR", 7, 1},  {"SOLAR", 13, 3}, {"PET", 17, 1}};
    for (const auto& [column, hru, gauge] : cases) {
        // Days 350 to 366 of the leap year 2004 are 17, and the second year runs to day 10.
        ASSERT_EQ(hrus.of(hru).size(), 17u + 10u);
        // The first and last day of the run and the two around the new year. A reader that missed
        // the leap day would be off from day 1 on.
        for (const int day : {350, 366, 1, 10}) {
            EXPECT_NEAR(hrus.of(hru).in(day).total(column), dated({.day = day, .gauge = gauge}), 1e-3)
                << column << " of HRU " << hru << " on day " << day;
        }
    }
}

TEST(Weather, InAnyMixAndWithGapsTheHrusOfASubbasinShareAPossibleDay) {
    const auto with_gaps = [](double value) -> Readings {
        // Days 3, 6, 9 and 12 are gaps. The value is captured by copy because the reading is
        // called after with_gaps has returned.
        return [value](Reading at) { return at.day % 3 == 0 ? missing : value; };
    };
    ExampleBasin basin = river_until(12);
    measure_rain(basin, with_gaps(2));
    // Only the minimum has gaps, so a day with a measured maximum of 15 and no minimum must still
    // come out with tmx no lower than tmn.
    measure_temperature(basin, always(15), with_gaps(5));
    measure_radiation(basin, with_gaps(7));
    measure_humidity(basin, with_gaps(0.6));
    measure_wind(basin, with_gaps(3));
    // The order is shared by the switches, the values, the gauge readings and the bits of the mix,
    // so a new variable has to take the same place in all four.
    const std::array switches{"PCPSIM", "TMPSIM", "SLRSIM", "RHSIM", "WNDSIM"};
    const auto values = [](const Hru& hru) { return std::array{hru.subp, hru.tmn, hru.hru_ra, hru.rhd, hru.u10}; };
    const std::array<float, 5> at_gauge{2, 5, 7, 0.6f, 3};

    // Bit 0 is the first switch: 0b01010 reads temperature and humidity and generates the rest,
    // and 0b00001 reads rain alone.
    for (const unsigned mix : {0b11111u, 0b00001u, 0b11110u, 0b01010u, 0b10100u}) {
        SCOPED_TRACE(mix);
        const auto measured = [mix](std::size_t variable) { return (mix >> variable & 1) == 1; };
        // A switch of 1 reads the file and 2 generates.
        for (std::size_t i = 0; i < switches.size(); ++i) basin.set("file.cio", switches[i], measured(i) ? 1 : 2);
        observe_land_days(basin, [&](const ObservedDay& seen) {
            const Hru& hru = seen.before;
            // Compares with the first HRU of the same subbasin, so that all its HRUs are shown to
            // share one weather.
            ASSERT_EQ(values(hru), values(seen.parm.hrus(seen.parm.subbasins(hru.hru_sub).hru1)));
            for (std::size_t i = 0; i < switches.size(); ++i) {
                const bool is_read = measured(i) && seen.parm.calendar.iida % 3 != 0;
                // Equality has to hold in both directions: a read value must be exactly the
                // gauge's, and a generated one must differ from it.
                ASSERT_EQ(values(hru)[i] == at_gauge[i], is_read) << switches[i];
            }
            ASSERT_TRUE(hru.subp >= 0 && hru.tmn > -40 && hru.tmx >= hru.tmn && hru.hru_ra > 0 && hru.u10 > 0);
            ASSERT_NEAR(hru.dayl, 9.1, 0.2);  // January at 42 degrees north
        });
    }
}

TEST(Weather, GeneratedRainIsTheSameWhateverElseIsMeasuredAndAtEveryTimeStep) {
    const auto rain_of = [](const ExampleBasin& basin) { return basin.run().subbasins().column("PRECIP"); };
    const std::vector<double> generated = rain_of(river_until(40));

    ExampleBasin others_measured = river_until(40);
    measure_everything(others_measured);
    // The series are compared value by value. If rain shared its random numbers with the other
    // variables, reading those from files would shift it.
    EXPECT_EQ(rain_of(others_measured.set("file.cio", "PCPSIM", 2)), generated);

    // One missing step makes a gap of the whole day.
    ExampleBasin all_gaps = river_until(40);
    // Step 7 is missing on all days, so none of the 23 other values of 5 may get through.
    measure_rain_by_steps(all_gaps, 60, [](Reading at) { return at.step == 7 ? missing : 5; });
    EXPECT_EQ(rain_of(all_gaps.set("basin.bsn", "IEVENT", 3)), generated);
}

TEST(Weather, GreenAndAmptGivesRunoffFromRainOfEverySource) {
    ExampleBasin generated = river_until(210);
    generated.set("file.cio", "IDAF", 150).set("file.cio", "IDT", 30).set("climate.wgn", "PCPMM", 400);
    // Copied after the settings that all three sources share; only the way the rain is given
    // differs from here on.
    ExampleBasin daily = generated;
    measure_rain(daily, [](Reading at) { return at.day % 10 == 0 ? 70 : 0; });
    ExampleBasin by_steps = generated;
    // A day has 48 steps of 30 minutes, so steps 45 to 48 bring 4 * 15 = 60 mm in the last two
    // hours of every tenth day.
    measure_rain_by_steps(by_steps, 30, [](Reading at) { return at.day % 10 == 0 && at.step > 44 ? 15 : 0; });

    // The elements of the list are const, so they hold pointers, through which the basins can
    // still be set. The generated rain is run twice, by days and by steps.
    for (const auto& [basin, ievent] : {std::pair{&generated, 1}, {&generated, 2}, {&daily, 1}, {&by_steps, 2}}) {
        const ResultTable field = basin->set("basin.bsn", "IEVENT", ievent).run().hrus().of(hru_of_subbasin_2);
        // Bounds on both sides catch a source whose rain never reaches the infiltration as well as
        // one whose rain all runs off.
        EXPECT_GT(field.total("SURQ_GEN"), 0.05 * field.total("PRECIP")) << ievent;
        EXPECT_LT(field.total("SURQ_GEN"), field.total("PRECIP")) << ievent;
    }
}

TEST(Weather, AShiftActsOnItsOwnSubbasinAndMonth) {
    ExampleBasin basin = river_until(200);
    basin.set("file.cio", "IDAF", 170);
    measure_everything(basin);
    // Six zeros carry January to June. The run ends on day 200, in July, so later months do not
    // matter.
    const auto in_july = [](double change) { return std::vector<double>{0, 0, 0, 0, 0, 0, change}; };
    basin.set("s2.sub", "RFINC", in_july(25)).set("s2.sub", "TMPINC", in_july(3)).set("s2.sub", "RADINC", in_july(-2));
    basin.set("s3.sub", "HUMINC", in_july(0.3));

    const ResultTable hrus = basin.run().hrus();
    // In 2001, which is no leap year, day 181 is the last of June, so the shift must appear from
    // one row to the next.
    const ResultTable june_30 = hrus.in(181);
    const ResultTable july_1 = hrus.in(182);
    // Rain rises by 25 %, from 2 to 2.5; the mean of 15 and 5 rises by 3, from 10 to 13; radiation
    // falls by 2, from 12 to 10.
    for (const auto& [column, plain, shifted] : {std::tuple{"PRECIP", 2, 2.5}, {"TMP_AV", 10, 13}, {"SOLAR", 12, 10}}) {
        EXPECT_EQ(june_30.of(hru_of_subbasin_2).total(column), plain) << column;
        EXPECT_EQ(july_1.of(hru_of_subbasin_2).total(column), shifted) << column;
        EXPECT_EQ(july_1.of(1).total(column), plain) << column;
    }
    // HRU 10 is in subbasin 3, where only the humidity changes. Damper air must cut its
    // evaporation by more than a fifth.
    EXPECT_LT(july_1.of(10).total("PET"), 0.8 * june_30.of(10).total("PET"));
}

TEST(Weather, AHighBandIsColderAndWetterThanItsGaugesAndGetsSnow) {
    ExampleBasin basin = river_until(20);
    // The rain gauge stands at 300 m and the temperature gauge at 100 m, so the same band is at a
    // different height above each.
    measure_rain(basin, [](Reading at) { return at.day % 2 == 0 ? 10 : 0; }, {300});
    measure_temperature(basin, always(9), always(1), {100});
    // The chances of rain set below, 0.25 after a dry day and 0.5 after a wet one, make 0.25 / (1
    // - 0.5 + 0.25) = 1/3 of the days wet. That is 122 days, and 488 / 122 = 4 mm.
    basin.set("s2.sub", "ELEVB", {300, 1300}).set("s2.sub", "ELEVB_FR", {0.75, 0.25}).set("s2.sub", "TLAPS", -6);
    // The lapse rate is a year's; a third of the 366 days are wet, so this is 4 mm a wet day.
    basin.set("climate.wgn", "PR_W1", 0.25).set("climate.wgn", "PR_W2", 0.5).set("s2.sub", "PLAPS", 488);

    const ResultTable hrus = basin.run().hrus();
    const ResultTable banded = hrus.of(hru_of_subbasin_2 + 1);
    // The gauge's mean is 5. The bands lie 200 m and 1200 m above it, which at 6 degrees a km
    // makes them 1.2 and 7.2 colder; by their shares the mean is 2.3.
    EXPECT_NEAR(banded.mean("TMP_AV"), 5 - 0.75 * 1.2 - 0.25 * 7.2, 1e-3);
    // Ten of the 20 days are wet. The lower band gets the gauge's 10 mm and the upper one, 1000 m
    // higher, 14 mm: 110 mm in all.
    EXPECT_NEAR(banded.total("PRECIP"), 10 * (0.75 * 10 + 0.25 * 14), 0.01);
    // Only the upper band is below freezing, at 5 - 7.2 = -2.2, so its share alone falls as snow.
    EXPECT_NEAR(banded.total("SNOFALL"), 10 * 0.25 * 14, 0.01);
    EXPECT_EQ(hrus.of(1).total("SNOFALL"), 0);
}

TEST(Weather, ALongGeneratedSeriesHasTheClimateThatItWasGiven) {
    constexpr int years = 30;
    ExampleBasin basin("town");
    // An IDAL of 0 leaves the last year whole, so that the total can be divided by the number of
    // years.
    basin.set("file.cio", "NBYR", years).set("file.cio", "IDAF", 1).set("file.cio", "IDAL", 0);
    // With IPRINT 0 the rows are months, so in(1) and in(7) below are January and July and not
    // days.
    basin.set("file.cio", "PCPSIM", 2).set("file.cio", "IPRINT", 0).set("basin.bsn", "IEVENT", 0);
    for (const int idist : {0, 1}) {
        const ResultTable hru = basin.set("file.cio", "IDIST", idist).run().hrus().of(1);
        // Thirty years still scatter, so the yearly rain may be about 5 % off the given climate.
        EXPECT_NEAR(hru.total("PRECIP") / years, 946, 50) << idist;
        EXPECT_NEAR(hru.in(1).mean("TMP_AV"), -4.5, 1);
        EXPECT_NEAR(hru.in(7).mean("TMP_AV"), 22.5, 1);
        EXPECT_NEAR(hru.in(7).mean("SOLAR"), 21.9, 1);
    }
}

TEST(Weather, AFileThatEndsEarlyOrStartsLateIsNamedWithTheDayWanted) {
    ExampleBasin complete = river_until(20);
    measure_everything(complete);
    ExampleBasin with_pet = complete;
    measure_pet(with_pet, always(1));
    ExampleBasin by_steps = complete;
    measure_rain_by_steps(by_steps, 720, always(1)).set("basin.bsn", "IEVENT", 2);

    const struct {
        const ExampleBasin& basin;
        std::string file;
        int lines;  // that stop short of day 10
    } cases[] = {{complete, "rain.pcp", 13}, {complete, "air.tmp", 13}, {complete, "sun.slr", 10},
                 {complete, "air.hmd", 10},  {complete, "air.wnd", 10}, {with_pet, "pan.pet", 10},
                 {by_steps, "rain.pcp", 23}};
    const auto expect_refused = [](const ExampleBasin& basin, const std::string& file, const std::string& date) {
        const RunResult run = basin.try_run();
        // The search starts before the line break that ends the text and so finds the one above
        // the last line. If there is none, npos + 1 is 0 and the whole text is taken.
        EXPECT_EQ(run.status, 1) << file;
        // Steps of 720 minutes have no room in the input summary, which says so first.
        const std::string last_line = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
        EXPECT_TRUE(last_line.starts_with(file + ':')) << run.err;
        EXPECT_TRUE(run.err.ends_with(date + ", found the end of the file\n")) << run.err;
    };
    for (const auto& [basin, file, lines] : cases) {
        // Each variant is made from a copy, because the cases refer to basins that others use too.
        expect_refused(ExampleBasin(basin).keep_lines(file, lines), file, "day 10 of 2001");
        // Takes the start date out of the file, so the search for day 1 runs on to the end.
        expect_refused(ExampleBasin(basin).replace(file, "2001001", "2000366"), file, "day 1 of 2001");
    }
}

TEST(Weather, FilesInTheirColumnsAreReadWithoutAWordAndFilesInWiderOnesAreRefused) {
    const auto alternating = [](double odd, double even) -> Readings {
        return [odd, even](Reading at) { return at.day % 2 == 1 ? odd : even; };
    };
    ExampleBasin filled = river_until(20);
    measure_rain(filled, alternating(100, missing), {0, 0, 0});
    // Values such as -10.1 and -20.3 fill all five columns and touch their neighbours, so only the
    // columns tell them apart. Splitting at blanks would fail here.
    measure_temperature(filled, alternating(-10.1, 35.2), alternating(-20.3, 10), {0, 0});
    measure_radiation(filled, always(12.5), 2);
    measure_humidity(filled, alternating(-12.345, 0.6), 2);
    const RunResult run = filled.run();
    EXPECT_EQ(run.err, "");
    EXPECT_NEAR(run.hrus().of(1).in(1).total("PRECIP"), 100, 1e-3);

    ExampleBasin wider = river_until(20);
    measure_rain(wider, always(2.5));
    // One more blank moves the number from columns 10-12 to 11-13, past the field that ends at
    // column 12.
    const RunResult refused = wider.replace("rain.pcp", "  2.5", "   2.5").try_run();
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(
        refused.err.ends_with("rain.pcp:5: error: expected the precipitation in fields of 5 columns from "
                              "column 8, found \"2.5\" in columns 11-13, across the edge of a field\n"))
        << refused.err;
}

TEST(Weather, AValueThatCannotBeWeatherIsRefusedAtItsLineWhileAGapStaysAGap) {
    ExampleBasin daily = river_until(20);
    measure_everything(daily);
    daily.set("basin.bsn", "IPET", 1);  // so that the wind is read
    ExampleBasin by_steps = river_until(20);
    measure_rain_by_steps(by_steps, 60, always(1)).set("basin.bsn", "IEVENT", 3);
    // Day 10 is on line 14 of a file with elevations and on line 11 of one without; by hours it is on lines 221-244.
    const struct {
        const ExampleBasin& basin;
        std::string file;
        int line;
        // Replaces a whole line, so it carries the date too: 7 columns, or 12 with the hour and
        // minute. Several cases pair the highest value that is taken with one just above it, and
        // huge negative numbers must pass as gaps. The 4977 by steps is a limit as well: with 23
        // hours of 1 mm it makes exactly 5000 for the day.
        std::string text;
        std::string message;  // empty where the value is weather
    } cases[] = {
        {daily, "rain.pcp", 14, "20010105000.", ""},
        {daily, "rain.pcp", 14, "2001010-1e30", ""},
        {daily, "rain.pcp", 14, "20010109999.",
         "expected at most 5000 for the precipitation, found 9999 in columns 8-12"},
        {daily, "rain.pcp", 14, "20010101.e30",
         "expected at most 5000 for the precipitation, found 1e+30 in columns 8-12"},
        {daily, "air.tmp", 14, "2001010100.0-90.0", ""},
        {daily, "air.tmp", 14, "2001010-1e37-1e37", ""},
        {daily, "air.tmp", 14, "2001010100.1  5.0",
         "expected at most 100 for the temperatures, found 100.1 in columns 8-12"},
        {daily, "air.tmp", 14, "2001010 15.01.e37",
         "expected at most 100 for the temperatures, found 1e+37 in columns 13-17"},
        {daily, "sun.slr", 11, "2001010 150.000", ""},
        {daily, "sun.slr", 11, "2001010 150.001",
         "expected at most 150 for the solar radiation, found 150.001 in columns 8-15"},
        {daily, "air.hmd", 11, "2001010 100.001",
         "expected at most 100 for the humidity, found 100.001 in columns 8-15"},
        {daily, "air.wnd", 11, "2001010 200.001",
         "expected at most 200 for the wind speed, found 200.001 in columns 8-15"},
        {by_steps, "rain.pcp", 221, "200101000:004977.0", ""},
        {by_steps, "rain.pcp", 221, "200101000:00 1.e30",
         "expected at most 5000 for the precipitation, found 1e+30 in columns 13-18"},
    };
    for (const auto& [basin, file, line, text, message] : cases) {
        const RunResult run = ExampleBasin(basin).set_line(file, line, text).try_run();
        if (message.empty()) {
            EXPECT_EQ(run.status, 0) << text << '\n' << run.err;
        } else {
            EXPECT_EQ(run.status, 1) << text;
            // The whole error output is compared, so a second message would fail the test too.
            EXPECT_EQ(run.err, file + ':' + std::to_string(line) + ": error: " + message + '\n');
        }
    }

    // Steps that are weather each may sum to a day that is not, which is named at its last step.
    const RunResult run = ExampleBasin(by_steps)
                              .set_line("rain.pcp", 221, "200101000:002600.0")
                              .set_line("rain.pcp", 222, "200101001:002600.0")
                              .try_run();
    EXPECT_EQ(run.err,
              "rain.pcp:244: error: expected at most 5000 for the precipitation of a day, found 5222 in the sum of its "
              "steps, the last in columns 13-18\n");
}

TEST(Deposition, ItsFileGivesASubbasinItsOwnNitrateInRain) {
    ExampleBasin basin = river_until(10);
    measure_everything(basin);
    // Five lines of heading, then a single record, which serves the first subbasin. The others
    // have none and keep the basin's own concentration.
    basin.write("air.atm", "1\n2\n3\n4\n5\nnorth        0.000     3.000\n").set("file.cio", "ATMOFILE", "air.atm");
    const ResultTable hrus = basin.run().hrus();
    // Ten days of 2 mm are 20 mm; mg/l times mm over 100 gives kg/ha, here 0.6, against 0.16 where
    // the concentration is 0.8.
    EXPECT_NEAR(hrus.of(1).total("NRAIN"), 20 * 3.0 / 100, 0.005);
    EXPECT_NEAR(hrus.of(hru_of_subbasin_2).total("NRAIN"), 20 * 0.8 / 100, 0.005);
}

}  // namespace
}  // namespace morvandel::test
