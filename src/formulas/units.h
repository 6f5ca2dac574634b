#pragma once

#include "store/calendar.h"

// Conversions between units. Those between whole hours, minutes and days are in store/calendar.h.

namespace morvandel {

constexpr float seconds_per_hour = 3600;
constexpr float seconds_per_day = 86400;

/// For yearly rates, which are spread evenly whether the year is a leap year or not.
constexpr float days_per_year = 365;

constexpr float micrometres_per_mm = 1000;
constexpr float mm_per_inch = 25.4f;
constexpr float mm_per_m = 1000;
constexpr float m_per_km = 1000;

constexpr float m2_per_ha = 10000;
constexpr float ha_per_km2 = 100;

/// One mm of water on one hectare.
constexpr float m3_per_mm_ha = 10;

/// One mm of water on one km2.
constexpr float m3_per_mm_km2 = 1000;

/// The input files give volumes and withdrawals in 10^4 m3.
constexpr float m3_per_volume_unit = 10000;

/// Of a flow of 1 m3/s. A megalitre is one mm on one km2, and holds one kg at 1 mg/L.
constexpr float megalitres_a_day = 86.4f;

constexpr float kg_per_ton = 1000;
constexpr float tons_per_kg = 0.001f;
constexpr float mg_per_kg = 1e6f;

constexpr float mg_l_per_kg_m3 = 1000;
constexpr float mg_l_per_t_m3 = 1e6f;
constexpr float t_m3_per_mg_l = 1e-6f;

/// The kg/ha that one mm of water carries at 1 mg/L.
constexpr float kg_ha_per_mm_mg_l = 0.01f;

/// In kelvin.
constexpr float zero_celsius = 273.15f;

}  // namespace morvandel
