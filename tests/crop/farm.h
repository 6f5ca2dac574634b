#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crop/field.h"

namespace morvandel {

/// One subbasin of two HRUs on a soil of three layers, with small databases. The tests farm the first HRU.
class Farm : public testing::Test {
protected:
    enum CropNumber : int { corn = 1, soybean, hay, oak, wheat, potato };
    static constexpr int manure = 1;
    static constexpr int plough = 1;
    static constexpr int herbicide = 1;

    Farm();

    Field field() { return field_of(parm, hru, day, log); }
    Crop& crop(int number) { return parm.databases.crops.edit(number); }

    /// Puts a crop of 5000 kg/ha on the field, a fifth of it roots, that holds 100 kg of N and 20 kg of P.
    void stand(int number);

    /// The sum of a pool over the layers.
    float total(float SoilLayer::*pool) const;

    /// The rows of output.mgt so far.
    std::vector<std::string> rows() const;

    Parm parm = allocate_parms({.mhru = 2, .subtot = 1});
    Hru& hru = parm.hrus(1);
    HruDay day;
    OutputFile log;
};

}  // namespace morvandel
