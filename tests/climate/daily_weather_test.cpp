/*
 * Checks how a day's weather is read from station files, generated where a reading is absent,
 * shifted, split into time steps and carried up elevation bands. A test writes small files into
 * its own copy of a basin, points `parm` at them, and then calls `open()`, which has to come after
 * those settings. Calls of `day()` move forward through the open files, so a test asks for dates
 * in rising order and opens again to go back. Some tests compare against a second site that
 * generates its weather, which works because both draw the same random numbers. The last test
 * reads deposition directly, without `open()`.
 */
#include <gtest/gtest.h>

#include "climate/deposition.h"
#include "climate/site.h"
#include "support/errors.h"
#include "support/example_basin.h"

namespace morvandel {
namespace {

using test::error_of;
using test::total;

const std::string heading = "title\nlatitude\nlongitude\n";

/// A site whose weather files lie in a copy of the town example.
struct MeasuredSite : test::Site {
    using Site::Site;

    FileName write(const std::string& name, const std::string& text) {
        basin.write(name, text);
        // The second part is where the file is named, which messages about the name itself quote.
        return {name, {"file.cio", 9}};
    }

    // Replaces the list of rain files. An empty text adds a blank name that still takes a number,
    // so in {"x", "", "y"} the last file is 3.pcp.
    void measure_rain(const std::vector<std::string>& texts, int gauges = 1, int per_file = 1) {
        parm.climate.pcpsim = WeatherSource::measured;
        GaugeFiles& rain = parm.climate.rain_files = {{}, gauges, per_file};
        for (const std::string& text : texts) {
            const std::string name = std::to_string(rain.names.size() + 1) + ".pcp";
            rain.names.add(text.empty() ? FileName{} : write(name, heading + text));
        }
    }

    InputFolder folder() const { return InputFolder(basin.path().string()); }
    // Starts reading from the top of the files again, as a later pass over the same years needs.
    void open() { files = openwth(parm, folder()); }

    test::ExampleBasin basin{"town"};
};

// With 7 gauges at 2 per file, gauge 7 would fall in a fourth file; as there are three, the last
// one holds the remaining gauges 5, 6 and 7. The blank second file goes unread because the
// subbasin does not use it.
TEST(MeasuredWeather, IsReadFromTheStartDateAndAgainInALaterPass) {
    MeasuredSite site;
    site.measure_rain({"         100  100\n2000366  9.0  9.0\n2001  1  1.0  2.0\n\n", "",
                       "         300  400  500\n2001  1  5.0  6.0  7.0\n1999  9  0.0  0.0  125\n"},
                      7, 2);
    site.subbasin().irgage = 7;
    Climate& climate = site.parm.climate;
    climate.tmpsim = climate.slrsim = climate.rhsim = climate.wndsim = WeatherSource::measured;
    // Two columns per gauge, maximum then minimum. Gauge 2 has 12 and -3 on the first day, hence
    // the mean of 4.5. On the second day its 5 and -5 average zero, and the checks below expect a
    // generated minimum above zero instead.
    climate.temperature_files.names.add(
        site.write("a.tmp", heading + "\n2001  1  1.0  0.0 12.0 -3.0\n2001  2  1.0  0.0  5.0 -5.0\n"));
    climate.temperature_files.total = climate.temperature_files.per_file = site.subbasin().itgage = 2;
    climate.slrfile = site.write("a.slr", "title\n         7.500\n       -99.000\n");
    climate.rhfile = site.write("a.hmd", "title\n2001  1   0.650\n2001  2   9.000\n");
    climate.wndfile = site.write("a.wnd", "title\n2001  1   3.000\n2001  2 -99.000\n");
    climate.nstot = climate.nhtot = climate.nwtot = 1;

    for (int pass = 1; pass <= 2; ++pass) {
        site.open();
        const DailyWeather first = site.day(2001, 1);
        EXPECT_EQ(first.subp, 7);
        EXPECT_EQ(first.tmpav, 4.5f);
        EXPECT_EQ(first.hru_ra, 7.5f);
        EXPECT_EQ(first.rhd, 0.65f);
        EXPECT_EQ(first.u10, 3);
        EXPECT_GT(first.dayl, 9);

        const DailyWeather second = site.day(2001, 2);
        // The field holds 125 without a decimal point, so its last digit is a decimal: 12.5. The
        // record is dated day 9 of 1999 and still serves as day 2, since dates are matched to find
        // the start and the records are then taken in turn.
        EXPECT_EQ(second.subp, 12.5f);
        EXPECT_NEAR(second.rhd, 0.718, 0.001);  // a dew point
        EXPECT_GT(second.tmn, 0);               // the other three are generated
        EXPECT_GT(second.hru_ra, 0);
        EXPECT_GT(second.u10, 0);
    }
    EXPECT_EQ(error_of([&] { site.day(2001, 3); }),
              "1.pcp:8: error: expected the precipitation of day 3 of 2001, found the end of the file");
}

TEST(MeasuredWeather, GapsAndMeasuredRadiationLeaveTheGeneratedRainAsItIs) {
    // Seven blanks stand where the date would be and the value starts in column 8, so the same
    // lines serve as rain and as radiation records.
    std::string gaps;
    for (int day = 1; day <= 200; ++day) gaps += "       -99.0\n";
    MeasuredSite filled(TimeStep::green_ampt);
    filled.measure_rain({"\n" + gaps});
    filled.open();
    MeasuredSite sunlit;
    sunlit.parm.climate.slrsim = WeatherSource::measured;
    sunlit.parm.climate.slrfile = sunlit.write("a.slr", "title\n" + gaps);
    sunlit.parm.climate.nstot = 1;
    sunlit.open();

    // The reference. Equality is exact, so filling gaps or reading radiation must not add or drop
    // a draw from the rain's random stream; one extra draw would change the days after it.
    test::Site generated;
    for (int day = 1; day <= 200; ++day) {
        const float rain = generated.day(2001, day).subp;
        ASSERT_EQ(sunlit.day(2001, day).subp, rain);
        ASSERT_EQ(filled.day(2001, day).subp, rain);
        // The steps are rounded floats, so their sum matches the day only closely.
        ASSERT_NEAR(total(filled.hru(3).rainsub), rain, 1e-4);
    }
}

TEST(MeasuredWeather, DailyRainBecomesAStormOfEachHrusOwn) {
    MeasuredSite site(TimeStep::green_ampt, 15);
    site.measure_rain({"\n2001  1 20.0\n2001  2 .005\n"});
    // A shift in per cent: 20 mm x 1.5 = 30 mm.
    site.subbasin().shifts(1).rfinc = 50;
    site.open();
    site.day(2001, 1);
    for (const Hru& hru : site.parm.hrus) EXPECT_NEAR(total(hru.rainsub), 30, 1e-4);
    // Both HRUs get 30 mm, but spread differently over the steps.
    EXPECT_GT(site.hru(1).rainsub(1), site.hru(3).rainsub(1));
    // 0.005 mm is too little to make a storm, even after the shift.
    EXPECT_EQ(total(site.day(2001, 2).rainsub), 0);
}

// Steps of 720 minutes give two records a day. A record with blanks in place of the time carries
// the whole day's rain, in fields of 5 columns instead of 6.
TEST(MeasuredWeather, RainBySteps) {
    MeasuredSite site(TimeStep::step_rain, 720);
    site.measure_rain({"\n"
                       "2000366       1.0123.4\n"
                       "2001  1       1.0123.4\n"
                       "2001  200:00  0.00  1.25\n2001  312:00  0.00  2.00\n"
                       "2001  300:00  0.00-99.00\n2001  312:00  0.00  5.00\n"},
                      2, 2);
    site.subbasin().irgage = 2;
    // Day 3 is generated after a wet day 2. A chance of zero for rain after rain makes its result
    // certain to be dry.
    site.subbasin().statistics(1).pr_wet_after_wet = 0;
    site.open();
    EXPECT_EQ(site.day(2001, 1).subp, 123.4f);
    EXPECT_EQ(total(site.hru(3).rainsub), 0);
    // 1.25 + 2.00. The noon record is dated day 3, so it is used for day 2 but leaves the message
    // checked at the end.
    EXPECT_EQ(site.day(2001, 2).subp, 3.25f);
    EXPECT_EQ(site.hru(3).rainsub(2), 2);
    EXPECT_EQ(site.day(2001, 3).subp, 0);  // one step is missing, so the day is generated
    EXPECT_EQ(total(site.hru(3).rainsub), 0);
    EXPECT_EQ(
        site.input_std.pending(),
        "          ERROR: Precipitation data dates do not match for simulation year: 2001 and julian date:   2\n");
}

// Neighbouring values touch here, as in "100.0-99.0", so splitting at blanks would fail. Rain is
// cut into 5 columns from column 8: gauge 3 reads 2.5 and then 100.0.
TEST(MeasuredWeather, IsReadInTheColumnsOfItsFormatThoughValuesFillThem) {
    MeasuredSite site;
    site.measure_rain({"\n2001  1100.0-99.0  2.5\n2001  2  0.0 12.5100.0\n"}, 3, 3);
    site.subbasin().irgage = 3;
    Climate& climate = site.parm.climate;
    climate.tmpsim = climate.rhsim = WeatherSource::measured;
    climate.temperature_files = {{}, 1, 1};
    climate.temperature_files.names.add(site.write("a.tmp", heading + "\n2001  1-10.1-20.3\n2001  2 35.2 20.1\n"));
    climate.rhfile = site.write("a.hmd", "title\n2001  1   0.650-12.345\n2001  2-12.34599.99999\n");
    climate.nhtot = 2;
    site.subbasin().ihgage = 2;
    site.open();

    ::testing::internal::CaptureStderr();
    const DailyWeather first = site.day(2001, 1);
    EXPECT_EQ(first.subp, 2.5f);
    EXPECT_EQ(first.tmx, -10.1f);
    EXPECT_EQ(first.tmn, -20.3f);
    EXPECT_EQ(site.day(2001, 2).subp, 100);
    // Full fields are in order and must not bring the warning about text in other columns.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// In the first case 2.5 stands in columns 11-13 while the first field ends at 12. Cutting there
// would yield "2." and "5", plausible but false, so the reader has to stop.
TEST(MeasuredWeather, ALineInOtherColumnsThanItsFormatsIsNamed) {
    const struct {
        std::string records;
        int gauges;
        // Selects the layout: daily records have fields of 5 columns from column 8, timed ones
        // fields of 6 from column 13.
        TimeStep ievent;
        std::string message;
    } cases[] = {
        {"2001  1   2.5   0.0\n", 2, TimeStep::daily,
         "1.pcp:5: error: expected the precipitation in fields of 5 columns from column 8, found \"2.5\" in columns "
         "11-13, across the edge of a field"},
        {"2001  1  0.0 12.5\n2001  2  0.0   2.5\n", 2, TimeStep::daily,
         "1.pcp:6: error: expected the precipitation in fields of 5 columns from column 8, found \"2.5\" in columns "
         "16-18, across the edge of a field"},
        {"2001  1     2.5\n", 1, TimeStep::daily,
         "1.pcp:5: error: expected the precipitation of 1 gauge in columns 8-12, found a blank field, and further text "
         "in columns 13-15: \"2.5\""},
        {"2001  100:00   1.25\n", 1, TimeStep::step_rain,
         "1.pcp:5: error: expected the precipitation in fields of 6 columns from column 13, found \"1.25\" in "
         "columns 16-19, across the edge of a field"},
        {"2001  1  2.5  3.1  | gauge 2\n2001  2  2.5  3.1\n", 1, TimeStep::daily,
         "1.pcp:5: warning: expected the precipitation of 1 gauge in columns 8-12, found further text in columns "
         "15-28: \"3.1  | gauge 2\"; it is not read\n"},
    };
    for (const auto& [records, gauges, ievent, message] : cases) {
        MeasuredSite site(ievent, 720);
        site.measure_rain({"\n" + records}, gauges, gauges);
        site.open();
        ::testing::internal::CaptureStderr();
        // Two days, because the second case goes wrong only on its second record.
        const std::string error = error_of([&] {
            site.day(2001, 1);
            site.day(2001, 2);
        });
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        // Expected warnings end in a newline, as captured from stderr, and errors do not; this
        // tells which of the two to compare.
        const bool goes_on = message.ends_with('\n');
        EXPECT_EQ(goes_on ? warnings : error, message) << records;
        // After an error 0 is left. In the second case that is the 0.0 read for gauge 1 on day 1.
        EXPECT_EQ(site.hru().subp, goes_on ? 2.5f : 0) << records;
    }
}

TEST(MeasuredWeather, TheTownExampleCoversItsRun) {
    MeasuredSite site(TimeStep::step_routing, 15);
    site.measure_rain({""});
    // The blank entry was only a place in the list; it now names the rain file that comes with the
    // example.
    site.parm.climate.rain_files.names(1).name = "rain.pcp";
    site.open();
    float rain = 0;
    for (int day = 152; day <= 179; ++day) {
        rain += site.day(2021, day).subp;
        ASSERT_EQ(total(site.hru().rainsub), site.hru().subp);
    }
    EXPECT_GT(rain, 20);
    EXPECT_EQ(site.input_std.pending(), "");
}

TEST(MeasuredWeather, EvapotranspirationNeedsItsStartDate) {
    MeasuredSite site;
    site.parm.basin.ipet = PetMethod::measured;
    site.parm.climate.petfile = site.write("a.pet", "title\n         9.0\n2001  1  2.5\n");
    site.open();
    site.day(2001, 1);
    EXPECT_EQ(site.parm.climate.petmeas, 2.5f);
    site.open();
    EXPECT_EQ(error_of([&] { site.day(2002, 1); }),
              "a.pet:4: error: expected the potential evapotranspiration of day 1 of 2002, found the end of the file");
}

TEST(MeasuredWeather, NeedsItsFilesAndGauges) {
    MeasuredSite site;
    const auto check = [&](WeatherVariable variable, int gauge) {
        return error_of([&] { require_gauge(site.parm, variable, gauge, {"a.sub", 7}); });
    };
    // Rain is still generated at this point, so the gauge number does not matter.
    EXPECT_EQ(check(WeatherVariable::rain, -1), "no error");
    // The largest int as the number of gauges, with two names. Gauge 9 would belong to file (9 -
    // 1) / 2 + 1 = 5, but the last file takes the remainder, so it lands in the blank second one.
    site.measure_rain({"\n", ""}, 2147483647, 2);
    EXPECT_EQ(check(WeatherVariable::rain, 2), "no error");
    EXPECT_EQ(check(WeatherVariable::rain, 0), "a.sub:7: error: expected 1 to 2147483647 for IRGAGE, found 0");
    EXPECT_EQ(check(WeatherVariable::rain, 9),
              "a.sub:7: error: expected a gauge of a named file for IRGAGE, found 9, which lies in the blank RFILE 2");

    site.parm.climate.wndsim = WeatherSource::measured;
    site.parm.climate.wndfile.named_at = {"file.cio", 44};
    EXPECT_EQ(error_of([&] { site.open(); }),
              "file.cio:44: error: expected a file name for WNDFILE to read the wind speed from, found none");
    // Hargreaves does without wind, so a blank name is accepted. A name that is given is still
    // opened, as the last check shows.
    site.parm.basin.ipet = PetMethod::hargreaves;
    EXPECT_EQ(error_of([&] { site.open(); }), "no error");
    site.parm.climate.wndfile.name = "lost.wnd";
    EXPECT_EQ(error_of([&] { site.open(); }),
              "file.cio:44: error: cannot open \"lost.wnd\": No such file or directory");
}

TEST(ClimateShifts, StayWithinWhatIsPossible) {
    test::Site plain(TimeStep::green_ampt);
    test::Site shifted(TimeStep::green_ampt);
    // -150 per cent would make rain negative and -50 would do so to radiation; both stop at 0, and
    // humidity stops at 0.99. The days asked for are those of January, the month that is shifted.
    shifted.subbasin().shifts(1) = {.rfinc = -150, .tmpinc = 2, .radinc = -50, .huminc = 1};
    for (int number = 1; number <= 31; ++number) {
        const Hru& day = shifted.day(2001, number);
        ASSERT_EQ(day.subp + total(day.rainsub) + day.hru_ra, 0);
        ASSERT_EQ(day.rhd, 0.99f);
        ASSERT_EQ(day.tmpav, plain.day(2001, number).tmpav + 2);
    }
}

TEST(ElevationBands, CarryTheWeatherUpFromTheStations) {
    MeasuredSite site(TimeStep::step_rain, 720);
    // The gauge lies at 500 m, the height of the first band, and the two steps bring 10 mm.
    site.measure_rain({"              500\n2001  100:00  4.00\n2001  112:00  6.00\n2001  2      .005\n"});
    for (Hru& hru : site.parm.hrus) hru.bands.resize(band_count);
    Subbasin& subbasin = site.subbasin();
    subbasin.plaps = 4;
    subbasin.tlaps = -6;
    // The negative share of band 3 also keeps band 4 out, although its own share is 0.3: only the
    // first two enter the results below.
    for (const auto& [band, elevation, share] :
         {std::tuple{1, 500.0f, 0.5f}, {2, 1500.0f, 0.5f}, {3, 0.0f, -1.0f}, {4, 900.0f, 0.3f}}) {
        subbasin.bands(band).elevb = elevation;
        subbasin.bands(band).elevb_fr = share;
    }
    site.open();
    const Hru& day = site.day(2001, 1);
    // 10 mm + 4 mm per km x 1 km = 14 mm. Half of 10 and half of 14 make 12 for the day, and the
    // steps grow in the same ratio: 4 x 12 / 10 = 4.8.
    EXPECT_FLOAT_EQ(day.bands(2).pcpband, 14);
    EXPECT_FLOAT_EQ(day.subp, 12);
    EXPECT_FLOAT_EQ(day.rainsub(1), 4.8f);
    EXPECT_NEAR(day.bands(1).tavband - day.bands(2).tavband, 6, 1e-4);
    // Equal shares put the mean halfway between bands 6 degrees apart. In the next check -4.8 is
    // -6 per km over the 0.8 km up to the bands' mean height of 1000 m; 22 on dry days and 16 on
    // wet ones average 20 when a third of the days are wet.
    EXPECT_NEAR(day.tmpav, day.bands(1).tavband - 3, 1e-4);
    // The temperatures are generated for 200 m.
    EXPECT_NEAR(day.tmx, 20 + 6.0f / 3 - 6 + 3 * site.hru(1).wgncur.max_temperature - 4.8f, 1e-4);
    // Rain too small to count gets no increase with height either, or the upper band would have
    // about 4 mm.
    EXPECT_EQ(site.day(2001, 2).subp, 0);
}

// Five heading lines and one record for two subbasins: the second keeps the basin's value of 1.
TEST(Deposition, IsTheBasinsWhereItsFileEnds) {
    MeasuredSite site;
    site.parm.subbasins.resize(2);
    site.parm.basin.rcn_sub_bsn = 1;
    readatmodep(site.parm, site.folder(),
                site.write("a.atm", "1\n2\n3\n4\n5\nnorth        0.200     0.400     3.000      5000\n"));
    EXPECT_EQ(site.subbasin().rammo_sub, 0.2f);
    EXPECT_EQ(site.subbasin().rcn_sub, 0.4f);
    // 5000 has no decimal point, so its last three digits are decimals.
    EXPECT_EQ(site.subbasin().drydep_no3, 5);
    EXPECT_EQ(site.parm.subbasins(2).rcn_sub, 1);
}

}  // namespace
}  // namespace morvandel
