#pragma once

#include "records/writing/output_file.h"

namespace morvandel {

// The headings that depend on no input, and so are written as their files are opened.

void write_soil_nutrient_heading(OutputFile& output_sol);
void write_snow_band_heading(OutputFile& snowband_out);
void write_stream_quality_heading(OutputFile& watqual_out);
void write_step_flow_heading(OutputFile& hourq_out);
void write_soil_water_heading(OutputFile& soilst_out);
void write_velocity_heading(OutputFile& chanvel_out);
void write_depth_heading(OutputFile& watrdep_out);
void write_management_heading(OutputFile& output_mgt);
void write_pothole_heading(OutputFile& output_pot);
void write_carbon_heading(OutputFile& cmorv_profile);
void write_septic_heading(OutputFile& septic_out);

}  // namespace morvandel
