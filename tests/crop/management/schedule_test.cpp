/*
 * Runs schedules of field operations through single days and whole years, and checks which of them
 * take place, when, and how their rows in the log look. The list is worked through from the
 * position in nop: an operation waits for its day or its share of heat units, and those behind it
 * wait too. The end_of_year entry halts the list until close_management_year() has dealt with what
 * is left and moved on. After the last entry nop returns to 1 and the rotation starts over.
 */
#include "crop/management/schedule.h"

#include "crop/farm.h"
#include "crop/growth/growth.h"
#include "crop/management/operations.h"
#include "crop/management/year_end.h"

namespace morvandel {
namespace {

class Scheduling : public Farm {
protected:
    void schedule(std::initializer_list<Operation> operations) {
        for (const Operation& operation : operations) hru.operations.add(operation);
        hru.nrot = 1;
    }

    /// A year of unchanging good weather on a rich soil.
    void run_year() {
        // Refilled at the start of the year, so that no shortage of nutrients lowers the yields
        // expected below.
        hru.layers(2).sol_no3 = hru.layers(2).sol_solp = 1000;
        // The loop counts on the calendar itself, since operations are matched against its day; it
        // stands at 366 when the year is closed.
        for (parm.calendar.iida = 1; parm.calendar.iida <= 365; ++parm.calendar.iida) {
            day = {};
            // Raised before the day's work, so the share first exceeds 0.3 on day 110, as 110 /
            // 365 = 0.3014.
            hru.phubase += 1 / 365.0f;
            plantmod(field());
        }
        close_management_year(field());
    }

    /// The day, name and label of each row.
    std::vector<std::string> events() const {
        std::vector<std::string> found;
        // Number and date take 31 columns, name and label 15 each; kept are the day, the last 5
        // columns of the name and the last 10 of the label.
        for (const std::string& row : rows())
            found.push_back(row.substr(28, 3) + row.substr(41, 5) + row.substr(51, 10));
        return found;
    }

    static constexpr Operation year_end{.mgtop = Operation::end_of_year};
};

TEST_F(Scheduling, ARotationRunsByDateAndByHeatUnitsAndBooksEachYieldUnderItsCrop) {
    hru.rotation.resize(2);
    // Halves the growth of soybean, on which the last bound rests: 59 days of 17 heat units at 200
    // kg are 11800 kg, and 0.8 x 0.5 of that is 4720.
    crop(soybean).bio_e = 20;
    // The 650 heat units asked for corn are too few to be taken and give way to the 1700 checked
    // below.
    schedule({{.mgtop = Operation::plant, .idop = 120, .mgt1iop = corn, .mgt4op = 650, .rotation_slot = 1},
              {.mgtop = Operation::harvest_and_kill, .idop = 280},
              year_end,
              {.mgtop = Operation::plant, .phu_op = 0.3f, .mgt1iop = soybean, .mgt4op = 1000.9f, .rotation_slot = 2},
              {.mgtop = Operation::harvest_and_kill, .phu_op = 1.2f},
              year_end});

    for (int year = 1; year <= 3; ++year) run_year();

    // 0.3 of the year has passed on day 110, and 1200 heat units take 71 days of 17.
    EXPECT_EQ(events(), (std::vector<std::string>{"120 CORN     PLANT", "280 CORN HARV/KILL", "110 SOYB     PLANT",
                                                  "181 SOYB HARV/KILL", "120 CORN     PLANT", "280 CORN HARV/KILL"}));
    EXPECT_EQ(hru.phu_plt, 1700);
    // Three years run the rotation of two years one and a half times, so corn is booked twice and
    // its yield is halved below.
    EXPECT_EQ(hru.rotation(1).ncrops, 2);
    EXPECT_EQ(hru.rotation(2).ncrops, 1);
    // A hundred days at no more than 400 kg/ha, four fifths of it above ground, and half of that grain.
    EXPECT_GT(hru.rotation(1).yldkg / 2, 8000);
    EXPECT_LT(hru.rotation(1).yldkg / 2, 16000);
    EXPECT_LT(hru.rotation(2).yldkg, 4800);
}

TEST_F(Scheduling, OperationsOfOneDayRunInOrderAndUnknownCodesArePassedOver) {
    hru.phubase = 0.5f;
    schedule({{.mgtop = Operation::Code{44}, .idop = 121},
              {.mgtop = Operation::burn, .idop = 121},
              {.mgtop = Operation::burn, .phu_op = 0.4f},
              {.mgtop = Operation::burn, .phu_op = 0.5f},
              year_end});
    // Passes code 44 without a row, burns for today's date and for the share of 0.4, and stops at
    // 0.5, which is reached but not exceeded.
    operatn(field());
    EXPECT_EQ(hru.nop, 4) << "the share must be exceeded";

    hru.phubase = 0.6f;
    // The two calls burn once more and reach the end of the year; the three rows are those of the
    // three burns.
    operatn(field());
    operatn(field());
    EXPECT_TRUE(hru.yr_skip);
    EXPECT_EQ(rows().size(), 3U);
}

TEST_F(Scheduling, TheYearEndRunsWhatWaitsForHeatAndSkipsOrKeepsAMissedDate) {
    close_management_year(field());
    EXPECT_EQ(hru.nop, 1) << "an empty schedule";

    schedule({{.mgtop = Operation::burn, .phu_op = 5}, {.mgtop = Operation::burn, .idop = 10}, year_end});
    // The burn waiting for a share of 5 is done now, whatever the heat. The one for day 10 has
    // missed its date and is kept, so nop stays on it.
    close_management_year(field(), MissedOperation::keep);
    EXPECT_EQ(hru.nop, 2);
    // Without keep the missed burn is passed over and leaves no row. The list then stands on the
    // end of the year, which the next call leaves behind.
    close_management_year(field());
    EXPECT_EQ(hru.nop, 3);
    close_management_year(field(), MissedOperation::keep);
    EXPECT_EQ(hru.nop, 1);
    EXPECT_EQ(rows().size(), 1U);
}

TEST_F(Scheduling, TreesAgeUntilTheyAreGrown) {
    stand(oak);
    crop(oak).mat_yrs = 2;
    // Three years for a tree that is grown after two: the age must stay at 2.
    for (const int age : {1, 2, 2}) {
        age_trees(hru, parm.databases);
        EXPECT_EQ(hru.curyr_mat, age);
    }
}

TEST_F(Scheduling, SweepingRemovesItsShareOfTheBuildUp) {
    hru.urblu = 1;
    parm.databases.urban_lands.edit(1) = {.dirtmx = 200, .thalf = 2};
    // The build-up is held as a time on a curve, 200 x 8 / (2 + 8) = 160. The sweep has to go back
    // through that curve, and 200 t / (2 + t) = 40 gives t = 0.5.
    hru.twash = 8;  // 160 kg, of which 40 are left
    perform({.mgtop = Operation::sweep_streets, .mgt4op = 0.75f}, field());
    EXPECT_FLOAT_EQ(hru.twash, 0.5f);
}

TEST_F(Scheduling, EachRowPutsItsValuesUnderTheirHeadings) {
    const auto gap = [](std::size_t width) { return std::string(width, ' '); };
    struct Case {
        Operation operation;
        std::string name_and_label, details;
    };
    // One HRU performs these in turn, so none may alter the state columns of the next row. The
    // kill resets phubase and has to stay last.
    const Case cases[] = {
        {{.mgtop = Operation::irrigate, .mgt2iop = 2, .mgt4op = 30, .mgt10iop = 7},
         "                      IRRIGATE",
         gap(10) + "     30.00" + gap(70) + "      2      7"},
        {{.mgtop = Operation::fertilize, .mgt1iop = manure, .mgt4op = 100},
         "       MANURE             FERT",
         gap(20) + "    100.00" + gap(10) + "      7.50      2.50      4.00      2.00      1.00"},
        {{.mgtop = Operation::apply_pesticide, .mgt1iop = herbicide, .mgt4op = 2},
         "Longnamed weede           PEST",
         gap(20) + "      2.00"},
        {{.mgtop = Operation::till, .mgt1iop = plough}, "       PLOUGH          TILLAGE", gap(30) + "      0.90"},
        {{.mgtop = Operation::harvest},
         "                  HARVEST ONLY",
         "      0.00" + gap(30) + "      1.00      2.00      3.00      4.00      5.00"},
        {{.mgtop = Operation::graze, .mgt4op = 100}, "                         GRAZE", gap(20) + "     95.00"},
        {{.mgtop = Operation::release_or_impound, .mgt1iop = 1}, "               RELEASE/IMPOUND", ""},
        {{.mgtop = Operation::kill}, "                          KILL", ""},
    };
    // Assigns through the base class, so only the stress sums change and the rest of the HRU
    // stays. The five values differ so that a swapped column shows: the harvest row prints them as
    // 1 to 5, in another order than these fields.
    static_cast<StressDays&>(hru) = {.strsw_sum = 4, .strstmp_sum = 3, .strsn_sum = 1, .strsp_sum = 2, .strsa_sum = 5};
    hru.phubase = 0.25f;
    hru.sol_sw = 80;
    hru.sol_sumno3 = 40;
    hru.sol_sumsolp = 9;
    // 0.25, 80, 40 and 9 are the values set above; the zeros are columns this test leaves at 0.
    const std::string state = "      0.25      0.00     80.00      0.00      0.00     40.00      9.00";

    for (const Case& c : cases) {
        perform(c.operation, field());
        // Name and label are set to the right in 15 columns each, and a longer name is cut, as the
        // pesticide shows.
        EXPECT_EQ(rows().back(), "00001 0000001  2001     5   121" + c.name_and_label + state + c.details);
    }
    EXPECT_EQ(hru.imp_trig, 1);
    EXPECT_EQ(hru.phubase, 0) << "the kill restarts it, after its row";
}

}  // namespace
}  // namespace morvandel
