#pragma once

#include <string_view>

#include "crop/applications/fertilizer.h"
#include "crop/field.h"

namespace morvandel {

// The rows of output.mgt. Each shows the state of the HRU as it is at the call, and is written only under `imgt`.
// `label` names the operation, and `name` its crop, product or implement.

void log_event(const Field& field, std::string_view label, std::string_view name = {});

/// With the day's yield, and the days of stress since planting.
void log_harvest(const Field& field, std::string_view label);

void log_tillage(const Field& field, const Implement& implement);

/// With the amount, kg/ha.
void log_application(const Field& field, std::string_view label, std::string_view name, float amount);

/// With the amount and the nutrients in it.
void log_fertilizer(const Field& field, std::string_view label, std::string_view name, const Dressing& dressing);

/// With the depth that the schedule asks for, and its source.
void log_irrigation(const Field& field);

/// With the depth that enters the soil, mm, and its source.
void log_auto_irrigation(const Field& field, float depth);

}  // namespace morvandel
