/*
 * Checks routing units, which lie between the HRUs and the channel. One test gathers the yields of
 * the HRUs into the outflow of the unit; the others send flow from upslope across the unit, where
 * it can soak in, fill the soil, run on or reach the aquifers. The Hillside has round numbers so
 * that balances can be done by hand: 1 mm on its 40 ha is 400 m3, and each HRU has 50 ha, of which
 * the unit takes 10 and 30.
 */
#include "routing/landscape.h"

#include <gtest/gtest.h>

#include "routing/channel/one_reach.h"

namespace morvandel {
namespace {

using enum Load;

/// A unit of 40 ha in the second subbasin: 10 ha of its first HRU and 30 ha of its second. Their soils are at field
/// capacity, in two layers of 200 and 800 mm that can take another 10 % of their thickness.
struct Hillside : OneReach {
    Hru& first = parm.hrus(3);
    Hru& second = parm.hrus(4);

    Hillside() {
        RoutingUnit& unit = parm.routing_units.add({.subbasin = 2, .daru_km = 0.4f, .hru_rufr = {}});
        unit.hru_rufr.add(0.25f);
        unit.hru_rufr.add(0.75f);
        command.inum1 = 1;
        for (Hru* hru : {&first, &second}) {
            // HRUs 3 and 4 are the first and second of their subbasin, and the shares of the unit
            // are found by that position.
            hru->hru_seq = hru->number - 2;
            // Slope, roughness and length are chosen for simple travel times: at 1 m/s, 360 m take
            // 0.1 h.
            hru->hru_slp = hru->ov_n = 1;
            hru->slsubbsn = hru->slsoil = 360;
            hru->dep_imp = 6000;
            hru->layers = {};
            add_layer(*hru, 200);
            add_layer(*hru, 1000);
            // The total has to be summed again once both layers are in place: 20 + 80 = 100 mm,
            // the start that gain() counts from.
            hru->sum_soil_water();
        }
    }

    static void add_layer(Hru& hru, float depth) {
        SoilLayer& layer = hru.layers.add();
        // The depth must be set before the thickness is asked for. It is the bottom of the layer,
        // so 1000 below 200 means 800 mm.
        layer.sol_z = depth;
        layer.sol_st = layer.sol_fc = 0.1f * hru.thickness(hru.layers.size());
        layer.sol_ul = 2 * layer.sol_fc;
        layer.sol_k = 50;
        layer.sol_tmp = 10;
    }

    /// m3 in the soil of the unit, beyond what it started with.
    float gain() const { return 10 * (10 * (first.sol_sw - 100) + 30 * (second.sol_sw - 100)); }

    const Loads& route_across(Load flow, float volume) {
        // Flows fed before this call are routed along with this one.
        feed(flow, volume);
        routels(parm, command);
        return outflow().varoute;
    }
};

TEST(RoutingUnit, GathersItsShareOfEachHruAfreshEachDay) {
    Hillside hill;
    hill.command.icode = Command::routing_unit;
    // Clearing receives only the parameters, so it can find the unit's location only through the
    // list of commands.
    hill.parm.commands.add(hill.command);
    hill.first.qdr = hill.first.surfq = 2;
    hill.second.qdr = hill.second.gw_q = 1;
    hill.first.sedyld = hill.second.sedyld = 5;
    hill.first.surqno3 = hill.second.no3gw = 0.5f;
    for (int day = 1; day <= 2; ++day) {
        // Without this the second day would add to the first and double the loads.
        clear_routing_unit_locations(hill.parm);
        routeunit(hill.parm, hill.command);
    }
    const Loads& out = hill.outflow().varoute;
    // Water is 10 * (2 * 10 + 1 * 30) = 500 m3. Sediment is in t for a whole HRU of 50 ha, so the
    // unit gets 5 * 0.2 + 5 * 0.6 = 4 t, whereas nitrate is per ha: 0.5 * 40 = 20 kg.
    EXPECT_FLOAT_EQ(out[water], 500);
    EXPECT_FLOAT_EQ(out[surface_flow], 200);
    EXPECT_FLOAT_EQ(out[groundwater_flow], 300);
    EXPECT_FLOAT_EQ(out[sediment], 4);
    EXPECT_FLOAT_EQ(out[nitrate], 20);
    EXPECT_FLOAT_EQ(out[temperature], 5) << "that of the last HRU";
}

TEST(LandscapeRouting, RunonSoaksInForAsLongAsItTakesToCrossTheSlope) {
    Hillside hill;
    hill.command.rnum1 = 1;
    const Loads& out = hill.route_across(surface_flow, 9600);  // 24 mm at 1 m/s, so 0.1 h on the slope
    // A conductivity of 50 mm/h lets 5 mm soak in during 0.1 h, and another 1 mm is held back, so
    // 18 mm or 7200 m3 run on.
    EXPECT_NEAR(out[surface_flow], 400 * (24 - 5 - 1), 0.01);
    EXPECT_GT(out[lateral_flow], 0);
    EXPECT_GT(out[groundwater_flow], 0);
    EXPECT_NEAR(out[surface_flow] + out[lateral_flow] + out[groundwater_flow] + hill.gain(), 9600, 0.1);
}

TEST(LandscapeRouting, LeavesTheFlowsOfTheHrusOwnDayAsTheyWere) {
    Hillside hill;
    hill.command.rnum1 = 1000;
    Hru& hru = hill.first;
    hru.isep_opt = SepticStatus::failing;
    hru.i_sep = 1;
    hru.surfq = hru.latq = hru.sepbtm = 3;
    // 2e5 m3 are 500 mm, far more than the 100 mm that the soil can take, so the septic layer
    // backs up. Routing has to use the flow fields of the HRU on the way, and the day's own values
    // must be back afterwards.
    hill.route_across(surface_flow, 2e5f);
    EXPECT_GT(hru.surf_bs.water, 0) << "what the failing system backs up runs off later";
    EXPECT_EQ(hru.surfq, 3);
    EXPECT_EQ(hru.latq, 3);
    EXPECT_EQ(hru.sepbtm, 3);
}

TEST(LandscapeRouting, LateralFlowFillsTheSoilAndGroundwaterGoesToTheAquifers) {
    // The soil can take 100 mm, so 0.5 mm vanish in it and 130 mm leave 30 to flow on.
    for (const auto& [depth, excess] : {std::pair{0.5f, 0.0f}, {130.0f, 30.0f}}) {
        Hillside hill;
        hill.feed(groundwater_flow, 2000);
        EXPECT_NEAR(hill.route_across(lateral_flow, 400 * depth)[lateral_flow], 400 * excess, 0.05);
        EXPECT_NEAR(hill.gain(), 400 * (depth - excess), 0.05);
        EXPECT_FLOAT_EQ(hill.first.gwq_ru, 1) << "5 mm on a fifth of the HRU";
        EXPECT_FLOAT_EQ(hill.second.gwq_ru, 3);
    }
}

TEST(LandscapeRouting, PassesOverHrusAndUnitsWithoutArea) {
    Hillside hill;
    hill.parm.routing_units(1).hru_rufr(1) = 0;
    hill.route_across(groundwater_flow, 2000);
    EXPECT_EQ(hill.first.gwq_ru, 0);
    // The share of the HRU without area goes to the other one: 2000 m3 on its 50 ha are 4 mm.
    EXPECT_FLOAT_EQ(hill.second.gwq_ru, 4);

    hill.parm.routing_units(1).daru_km = 0;
    // A unit without area cannot hold anything, so the flow passes on whole.
    EXPECT_EQ(hill.route_across(groundwater_flow, 2000)[groundwater_flow], 2000);
}

}  // namespace
}  // namespace morvandel
