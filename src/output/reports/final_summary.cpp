/*
 * Writes the closing summary of a pass into the standard report, starting from stdaa.
 * write_summary fixes the order of the sections and repeats the title block before each of its
 * four groups. The sections read totals of the pass from parm and divide them by the reported
 * years, by months or by harvests, on copies where whole sets of sums are divided, so parm stays
 * unchanged.
 */
#include "output/reports/final_summary.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "output/reports/basin_budgets.h"
#include "output/reports/standard_report.h"
#include "output/title_block.h"

namespace morvandel {
namespace {

const Format final_title("(t5,'FINAL VALUES',/)");

const Format irrigation_heading(
    "(//t21,'IRRIGATION - AVE. ANNUAL',/t14,'HRU',t27,'NO.OF ',t44,'VOLUME',/"
    "t14,'NO.',t24,'APPLICATIONS',t42,'APPLIED(MM)',/)");
const Format irrigation_row("(11x,i6,9x,i4,13x,f8.3)");

const Format plant_heading("(44x,'Average Plant Values (kg/ha)',/)");
const Format bare_row("(1x,i6,' BARE')");
// The first pass and later ones have their own layouts. Both label formats leave the line open for
// the crops that follow.
const Format first_pass_labels("(1x,' HRU ',i7,' SUB',i4,1x)");
const Format first_pass_crop("(a4,'  Yld =',f8.1,1x,'BIOM = ',f8.1,2x)");
const Format later_pass_labels("(1x,'HRU ',i6,1x)");
const Format later_pass_crop("(a4,2f8.1,2x)");
constexpr int crops_per_line = 6;

const Format statistics_heading(
    "(/t5,'HRU STATISTICS',//t17,'AVE ANNUAL VALUES',//"
    "3x,'HRU',t8,' SUB',t14,'SOIL',t25,'AREAkm2',t36,'CN',t43,'AWCmm',t51,'USLE_LS',t60,'IRRmm',t67,'AUTONkh ',"
    "t75,'AUTOPkh ',t84,'MIXEF',t91,'PRECmm',t99,'SURQmm',t107,'GWQmm',t115,'ETmm',t124,'SEDth ',t132,'NO3kgh ',"
    "t140,'ORGNkgh ',t148,'BIOMth',t156,'YLDth')");
// The 16 fields at the end take the values from cn2 to yldaa, so a new column needs a higher count
// and a heading.
const Format statistics_row("(i7,i4,3x,a8,3x,e8.3,16f8.2)");

const Format month_heading(
    "(///t17,'AVE MONTHLY BASIN VALUES',/t20,'SNOW',t46,'WATER',t66,'SED',/"
    "t3,'MON',t11,'RAIN',t20,'FALL',t27,'SURF Q',t37,'LAT Q',t46,'YIELD',t58,'ET',t64,'YIELD',t75,'PET',/"
    "t11,'(MM)',t20,'(MM)',t29,'(MM)',t38,'(MM)',t47,'(MM)',t56,'(MM)',t63,'(T/HA)',t74,'(MM)')");
const Format month_row("(i5,8f9.2)");

const Format stress_days(
    "(/t5,' AVE ANNUAL BASIN STRESS DAYS',/"
    "t15,' WATER STRESS DAYS = ',f8.2,/"
    "t15,' TEMPERATURE STRESS DAYS = ',f8.2,/"
    "t15,' NITROGEN STRESS DAYS = ',f8.2,/"
    "t15,' PHOSPHORUS STRESS DAYS = ',f8.2)");

void write_irrigation(OutputFile& report, const Parm& parm) {
    // Without any irrigation the table is left out together with its heading.
    if (std::ranges::none_of(parm.hrus, [](const Hru& hru) { return hru.aairr > 0; })) return;
    report.write(irrigation_heading);
    const float years = parm.reported.years;
    for (const Hru& hru : parm.hrus) {
        const float depth = hru.aairr / years;
        // HRUs with next to no irrigation get no row. The yearly number of applications is cut,
        // not rounded: 7 in 2 years show as 3.
        if (depth > 0.0001f) report.write(irrigation_row, hru.number, static_cast<int>(real(hru.irn) / years), depth);
    }
}

/// The yield and biomass of the mean harvest of each crop.
void write_rotation(OutputFile& report, const Parm& parm, const Hru& hru) {
    const bool first_pass = parm.iscen == 1;
    if (first_pass) {
        report.write_part(first_pass_labels, hru.number, hru.hru_sub);
    } else {
        report.write_part(later_pass_labels, hru.number);
    }
    // Slots count from 1. The caller must make sure that there is at least one, or the line begun
    // above would never be ended.
    for (int slot = 1; slot <= hru.mcrhru; ++slot) {
        const RotationCrop& crop = hru.rotation(slot);
        // Divides by harvests, not by years: 15000 kg/ha from 3 harvests give 5000. A crop never
        // harvested shows 0.
        const auto per_harvest = [&](float total) { return crop.ncrops > 0 ? total / real(crop.ncrops) : 0; };
        report.write_part(first_pass ? first_pass_crop : later_pass_crop, parm.databases.crops(crop.idplrot).cpnm,
                          per_harvest(crop.yldkg), per_harvest(crop.bio_hv));
        // With 8 crops the lines end after slots 6 and 8. With exactly 6 both conditions hold at
        // once, so no empty line follows.
        if (slot % crops_per_line == 0 || slot == hru.mcrhru) report.write_line();
    }
}

void write_plant_values(OutputFile& report, const Parm& parm) {
    report.write(plant_heading);
    for (const Hru& hru : parm.hrus) {
        // An HRU without a crop in its rotation gets a single line of its own.
        if (hru.mcrhru < 1) {
            report.write(bare_row, hru.number);
        } else {
            write_rotation(report, parm, hru);
        }
    }
}

void write_hru_statistics(OutputFile& report, const Parm& parm) {
    using enum HruSum;
    report.write(statistics_heading);
    const float years = parm.reported.years;
    for (const Hru& hru : parm.hrus) {
        Slots<HruSum> mean = hru.hruaao;
        mean /= years;
        // The column headed GWQmm holds lateral flow and groundwater flow together, and NO3kgh
        // adds nitrate in runoff to that in lateral flow.
        report.write(statistics_row, hru.number, hru.hru_sub, hru.snam, hru.hru_km, hru.cn2, hru.sol_sumfc, hru.usle_ls,
                     mean[irrigation], mean[auto_fertilizer_n], mean[auto_fertilizer_p], hru.sumix / years,
                     mean[precipitation], mean[surface_runoff], mean[lateral_flow] + mean[groundwater_flow],
                     mean[evapotranspiration], mean[sediment_yield], mean[runoff_nitrate] + mean[lateral_nitrate],
                     mean[organic_n], hru.bio_aams / years, hru.yldaa / years);
    }
}

void write_monthly_means(OutputFile& report, const Parm& parm) {
    using enum WatershedSum;
    report.write(month_heading);
    for (int month = 1; month <= parm.watershed.wshd_aamon.size(); ++month) {
        Slots<WatershedSum> mean = parm.watershed.wshd_aamon(month);
        // Each calendar month has its own count, since a run may not cover whole years: from March
        // 2001 to December 2002 there are two Marches but one January. The fallback of 1 is for a
        // month without a count.
        mean /= positive_or(parm.reported.land_months(month), 1.0f);
        report.write(month_row, month, mean[precipitation], mean[snowfall], mean[surface_runoff], mean[lateral_flow],
                     mean[water_yield], mean[evapotranspiration], mean[sediment_yield], mean[potential_et]);
    }
}

// Takes only the stress totals, which the watershed passes as one of its parts.
void write_stress_days(OutputFile& report, const StressTotals& run, float years) {
    report.write(stress_days, run.wshd_wstrs / years, run.wshd_tstrs / years, run.wshd_nstrs / years,
                 run.wshd_pstrs / years);
}

void write_summary(OutputFile& report, const Parm& parm) {
    write_title_block(report, parm.options);
    report.write(final_title);
    write_irrigation(report, parm);

    write_title_block(report, parm.options);
    write_plant_values(report, parm);
    write_hru_statistics(report, parm);
    write_monthly_means(report, parm);
    write_stress_days(report, parm.watershed, parm.reported.years);

    write_title_block(report, parm.options);
    write_water_budgets(report, parm);

    write_title_block(report, parm.options);
    write_nutrient_budgets(report, parm);
    // Bacteria follow the nutrients under the same title block.
    write_bacteria_budget(report, parm);
}

}  // namespace

void stdaa(const Parm& parm, OutputFiles& files) {
    // A null pointer means that there is no standard report to write to, and the summary is
    // skipped.
    if (OutputFile* const report = standard_report(parm, files)) write_summary(*report, parm);
    write_septic_budget(files.output_std, parm);
}

}  // namespace morvandel
