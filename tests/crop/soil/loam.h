#pragma once

#include <gtest/gtest.h>

#include "store/parm.h"

namespace morvandel {

/// An HRU of 10 ha, half of its watershed, on a warm and moist loam with layer bottoms at 10, 300 and 1000 mm.
class Loam : public testing::Test {
protected:
    Loam() {
        hru.number = 7;
        hru.hru_ha = 10;
        hru.hru_dafr = 0.5f;
        hru.anion_excl = 0.5f;
        hru.cf = hru.cfh = 1;
        hru.cfdec = 0.055f;
        for (const float bottom : {10.0f, 300.0f, 1000.0f}) add_layer(bottom);

        calendar.reporting = true;
        basin.cmn = 0.003f;
        basin.cdn = 1.4f;
        basin.sdnco = 1.1f;
        basin.nperco = 0.2f;
        basin.psp = 0.4f;
        basin.pperco = 10;
        basin.phoskd = 175;
    }

    /// The water of a layer is in proportion to that of the second, which holds 30 mm of 45 at field capacity.
    void add_layer(float bottom) {
        SoilLayer& layer = hru.layers.add();
        layer.sol_z = bottom;
        const float thickness = hru.thickness(hru.layers.size());
        layer.sol_bd = 1.4f;
        layer.conv_wt = thickness * 1.4e4f;
        layer.sol_clay = 20;
        layer.sol_rock = 10;
        layer.sol_cbn = 1.5f;
        layer.sol_n = 0.125f;
        layer.sol_por = 0.45f;
        layer.sol_wpmm = 29 * thickness / 290;
        layer.sol_st = 30 * thickness / 290;
        layer.sol_fc = 45 * thickness / 290;
        layer.sol_ul = 100 * thickness / 290;
        layer.sol_tmp = 20;
        layer.pperco_sub = 10;
    }

    SoilLayer& top() { return hru.layers(1); }
    SoilLayer& middle() { return hru.layers(2); }
    SoilLayer& bottom() { return hru.layers(3); }

    Hru hru;
    HruDay day;
    RunOptions options;
    Basin basin;
    Calendar calendar;
    Databases databases;
    Subbasin subbasin;
    Watershed watershed;
    const Surroundings around{options, basin, calendar, databases, subbasin, watershed};
};

}  // namespace morvandel
