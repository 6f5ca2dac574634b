/*
 * Writes the fixed column headings of result files, each function taking the one file that its
 * heading belongs to. Most layouts are Fortran formats, in which tN moves to column N counted from
 * 1, Nx skips N columns and a slash starts a new line. The functions share no state, but each must
 * run before any row goes to its file.
 */
#include "output/opening_headings.h"

#include <string>

namespace morvandel {

void write_soil_nutrient_heading(OutputFile& output_sol) {
    output_sol.write(
        Format("(t19,'SURFACE',t34,'-------  SOIL PROFILE  -------',/"
               "t8,'DAY',t12,'HRU',t19,'SOL_RSD',t31,'SOL_P',t42,'NO3',t51,'ORG_N',t61,'ORG_P',t74,'CN',/"
               "t20,'(t/ha)',t29,'(kg/ha)',t39,'(kg/ha)',t49,'(kg/ha)',t59,'(kg/ha)')"));
}

// The band numbers stand 8 columns apart from column 23. The 10 starts at 94, not 95, so that its
// last digit keeps the step.
void write_snow_band_heading(OutputFile& snowband_out) {
    snowband_out.write(Format(
        "(32x,'SNOW(mm) at ELEVATION BAND (1-10)',/"
        "1x,'DAY','   YR','  HRU',t23,'1',t31,'2',t39,'3',t47,'4',t55,'5',t63,'6',t71,'7',t79,'8',t87,'9',t94,'10')"));
}

// The 21 names after WTEMP(C) fill the 21a12 exactly; adding or dropping a name means changing
// that count too.
void write_stream_quality_heading(OutputFile& watqual_out) {
    watqual_out.write(Format("(18x,'WTEMP(C)',21a12)"), "ALGAE_INppm", "ALGAE_Oppm", "ORGN_INppm", "ORGN_OUTppm",
                      "NH4_INppm", "NH4_OUTppm", "NO2_INppm", "NO2_OUTppm", "NO3_INppm", "NO3_OUTppm", "ORGP_INppm",
                      "ORGP_OUTppm", "SOLP_INppm", "SOLP_OUTppm", "CBOD_INppm", "CBOD_OUTppm", "SAT_OXppm",
                      "DISOX_INppm", "DISOX_Oppm", "H20VOLUMEm3", "TRVL_TIMEhr");
}

void write_step_flow_heading(OutputFile& hourq_out) {
    hourq_out.write(Format("(t29,'TOTAL',/t27,'WATER YLD',/t3,'YEAR',t10,'DAY',t15,'HOUR',t22,'HYD',t29,'(m**3)')"));
}

// The layers stand 12 columns apart, and the 10 starts one column early, at 125, to end where a
// single digit would stand.
void write_soil_water_heading(OutputFile& soilst_out) {
    soilst_out.write(Format(
        "(t15,'Soil Storage (mm)',/t15,'Layer #',/"
        "t3,'Day',t8,'HRU',t18,'1',t30,'2',t42,'3',t54,'4',t66,'5',t78,'6',t90,'7',t102,'8',t114,'9',t125,'10')"));
}

void write_velocity_heading(OutputFile& chanvel_out) {
    chanvel_out.write(Format("(t17,'CH_VEL',/t3,'Day',t7,'Year',t18,'(m/s)')"));
}

void write_depth_heading(OutputFile& watrdep_out) {
    watrdep_out.write(Format("(t17,'AVE WATER',/t3,'Day',t7,'Year',t18,'DEPTH(m)')"));
}

// This layout uses relative skips, so a longer word shifts everything to its right on that line.
// The three lines must stay in step: the first 'sol' and the 'sumno3' below it both end in column
// 121.
void write_management_heading(OutputFile& output_mgt) {
    output_mgt.write(Format(
        "(2x,'Sub',4x,'Hru',3x,'Year',3x,'Mon',3x,'Day',3x,'crop/fert/pest',4x,'Operation',4x,'phubase',3x,'phuacc',"
        "4x,'sol_sw',4x,'bio_ms',3x,'sol_rsd',7x,'sol',7x,'sol',5x,'yield',3x,'irr amt',5x,'amt',5x,'mix eff',"
        "5x,'strsn',5x,'strsp',3x,'strstmp',5x,'strsw',5x,'strsa',2x,'irrsc',2x,'irrno',/"
        "114x,' sumno3',2x,' sumsolp',23x,'frt-kg',17x,' sum',6x,' sum',6x,' sum',6x,' sum',6x,' sum',/"
        "88x,'mm',6x,'kg/ha',5x,'kg/ha',5x,'kg/ha',5x,'kg/ha',5x,'kg/ha',5x,'mm',4x,'or dwfert',3x,'frac',"
        "6x,'fertno3',7x,'nh3',6x,'orgn',6x,'solp',6x,'orgp')"));
    // The first heading line ends in column 235, so the rule spans all of it.
    output_mgt.write_line(std::string(236, '_'));
    output_mgt.write_line();
}

void write_pothole_heading(OutputFile& output_pot) {
    output_pot.write(
        Format("(1x,'DAY',t6,'HRU',t12,'POT_VOL',t24,'POTSA',t33,'SPILLO',t43,'POTSEP',t54,'POTEV',t63,'SOL_SW',/"
               "t14,'(m3)',t24,'(ha)',t34,'(m3)',t44,'(m3)',t55,'(m3)',t64,'(m3)')"));
}

// The fields are separated by semicolons, not placed by column.
void write_carbon_heading(OutputFile& cmorv_profile) {
    cmorv_profile.write_line(" year;day;hru;cmass;sol_rsd;mancmass");
}

void write_septic_heading(OutputFile& septic_out) {
    septic_out.write(Format("(3a5,17a15)"), "HRU", "YEAR", "DAY", "Precip", "PERC", "sol_ul", "sol_st", "sol_fc",
                     "nh3init", "nh3bgn", "nh3end", "no3init", "no3bgn", "no3end", "nitrN", "denitrN", "solpinit",
                     "solpbgn", "solpend", "solpconc");
    // The 10x stands under YEAR and DAY. Each of the 11 repeated groups is 8 + 7 = 15 columns
    // wide, like an a15, and they cover nh3init to solpend, which leaves (mg/l) for solpconc.
    septic_out.write(Format("(a5,10x,5a15,11(8x,'(kg/ha)'),a15)"), "#", "(mm)", "(m3)", "(mm)", "(mm)", "(mm)",
                     "(mg/l)");
}

}  // namespace morvandel
