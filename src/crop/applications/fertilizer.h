#pragma once

#include "crop/field.h"

namespace morvandel {

/// One application of fertiliser or manure, and what is in it, kg/ha.
struct Dressing {
    float mass = 0;
    float nitrate = 0;
    float ammonium = 0;
    float organic_n = 0;
    float mineral_p = 0;
    float organic_p = 0;

    float nitrogen() const { return nitrate + ammonium + organic_n; }
    float phosphorus() const { return mineral_p + organic_p; }
};

/// A scheduled application: `frt_kg` kg/ha of fertiliser number `ifrttyp`.
void fert(const Field& field, int ifrttyp, float frt_kg);

/// Fertilises a crop that is short of nitrogen, within the limits for one application and for the year.
void anfert(const Field& field);

/// One application of the continuous fertiliser.
void confert(const Field& field);

/// One day's manure of the grazing herd.
void drop_manure(const Field& field);

}  // namespace morvandel
