/*
 * Checks the store as allocate_parms hands it out, before any input is read, and the databases
 * that are looked up by record number. The tests fix the sizes, the numbering from 1, the starting
 * values other than zero and what a copy keeps.
 */
#include "store/parm.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace morvandel {
namespace {

Parm store_for(TimeStep ievent) {
    return allocate_parms({.mhru = 3, .subtot = 2, .nres = 1, .rutot = 0, .mhyd = 4, .nstep = 96, .ievent = ievent});
}

TEST(Store, HasSeriesOfStepsOnlyWhereTheRunNeedsThem) {
    const Parm daily = store_for(TimeStep::daily);
    // No number of reaches is asked for: two subbasins bring two reaches.
    EXPECT_EQ(daily.reaches.size(), 2);
    EXPECT_EQ(daily.hrus(3).number, 3);
    EXPECT_TRUE(daily.hrus(3).rainsub.empty());

    const Parm step_rain = store_for(TimeStep::step_rain);
    EXPECT_EQ(step_rain.hrus(3).rainsub.size(), 96);
    // Rain by steps alone needs no hydrographs by steps; those come with step_routing.
    EXPECT_TRUE(step_rain.hydrographs(4).hhvaroute.empty());

    EXPECT_EQ(store_for(TimeStep::step_routing).hydrographs(4).hhvaroute.size(), 96);
}

TEST(Store, StartsWithTheValuesThatAreNotZero) {
    const Parm parm = store_for(TimeStep::daily);
    const Hru& hru = parm.hrus(1);
    EXPECT_EQ(hru.npcp, DayKind::dry);
    EXPECT_EQ((std::array{hru.ioper, hru.nop, parm.subbasins(1).ireg}), (std::array{1, 1, 1}));
    // Values are matched by position, so a new field needs its expected value at the same place
    // below.
    EXPECT_EQ((std::array{hru.strsw, hru.irrefm, parm.subbasins(1).statistics(12).pcf, OutletStage{}.dtp_cdis,
                          parm.basin.uhalpha, hru.auto_nstrs, parm.basin.dorm_hr, hru.wtab, parm.subbasins(1).hrnopcp,
                          SandFilter{}.ft_por}),
              (std::array<float, 10>{1, 1, 1, 1, 1, -1, -1, 0.8f, 100, 0.4f}));
    EXPECT_TRUE(parm.subbasins(1).irelh);
    EXPECT_EQ(parm.basin.iuh, UnitHydrographShape::triangular);
    EXPECT_EQ(hru.rotation.size(), 1);
    EXPECT_EQ(hru.imp_trig, 0) << "a pothole impounds from the start";
    EXPECT_EQ(parm.calendar.nd_30, 0);
}

TEST(Store, RefusesASizeThatCannotBeRepresented) {
    // A negative count must be refused and not wrapped into a huge size.
    EXPECT_THROW(allocate_parms({.mhru = -1}), std::length_error);
}

TEST(Store, StartsALongListOnAHugePageAndCopiesIt) {
    Parm parm = allocate_parms({.mhru = 2000, .subtot = 1});
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(parm.hrus.begin()) % HugePageAllocator<Hru>::huge_page, 0u);
    parm.hrus(2000).shallst = 5;
    const Parm copy = parm;
    // The copy must keep values set after allocation as well as the numbers given at the start.
    EXPECT_EQ(copy.hrus(2000).shallst, 5);
    EXPECT_EQ(copy.hrus(1999).number, 1999);
}

TEST(Databases, GiveABlankRowForANumberWithoutARecord) {
    Database<Crop> crops;
    crops.edit(7).cpnm = "CORN";
    crops.edit(2000000000).cpnm = "RICE";
    // Numbers 3 and 0 have no record and give names of four blanks each, the eight between the
    // words.
    EXPECT_EQ(crops(7).cpnm + crops(3).cpnm + crops(0).cpnm + crops(2000000000).cpnm, "CORN        RICE");
    EXPECT_FALSE(crops.has(3));
    // The size is the highest number in use and not the count of records, so two records may lie
    // far apart without filling the space between.
    EXPECT_EQ(crops.size(), 2000000000);
}

}  // namespace
}  // namespace morvandel
