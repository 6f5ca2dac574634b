/*
 * Writes the tables of input.std that describe subbasins, HRUs and channels, one function for each
 * table, called by `std2` in the order of the report. The five HRU tables share `write_hrus`,
 * which writes the title, the headings and the first columns, and leaves the rest of each row to a
 * function that the table passes in. The tables of subbasins and channels take some values from
 * the first HRU of a subbasin, so they must cope with a subbasin that has none.
 */
#include "output/reports/input_summary.h"
#include "output/tables/layout.h"
#include "output/tables/routing/channel_tables.h"

namespace morvandel {
namespace {

const Format heading("(/t10,a,/t10,a)");
const Format subbasin_row("(t10,i4,2f9.2,i6,3x,a1,6x,a1,7x,a1)");

const Format hru_heading("(/t10,a,/t10,' Sub   HRU   Area(ha)',a)");
// Begins a row of any HRU table; the formats of values below continue on the same line, so their
// widths count from where this one ends.
const Format hru_labels("(t10,i4,1x,i5,f11.2)");
const Format surface_values("(f6.3,f11.2,f9.3,f10.2,f13.3,2f5.2)");
// The long skips carry the last three values across to their wide headings.
const Format curve_number_values("(2x,a4,2x,a8,3f7.1,18x,f6.1,19x,f6.1,15x,f6.1)");
const Format soil_values("(1x,a16,3x,a1,3x,f14.2,3f7.2,f8.2,f11.3,f15.3)");
const Format feature_values("(3x,a1,5x,a1,8x,a1,8x,a1,6x,a1,5x,f6.2,1x,a1)");
const Format groundwater_values("(2f14.3,f11.3,f8.3,f13.3,f7.3,f9.3,f10.3)");

// The two `a` fields take what the Muskingum method adds: a longer upper rule and the heading of
// one more column.
const Format channel_heading(
    "(/t10,'Tributary/Main Channel Characteristics',/"
    "t10,'     |--------------Tributary--------------------|---------------------Main---------------------------',a,/"
    "t10,' Sub  Length(km) Slope Width(m) Cond(mm/hr)     N Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N',a)");
const Format channel_row("(t10,i4,2x,f10.2,f6.3,f9.2,f12.4,1x,f5.3,1x,f10.2,f6.3,2f9.2,f12.4,1x,f5.3)");
const Format storage_constant("(1x,f6.3)");

std::string_view mark(bool present) {
    return present ? "x" : " ";
}

/// Null if the subbasin has none.
const Hru* first_hru(const Parm& parm, const Subbasin& subbasin) {
    // `hru1` serves as an index only once `hrutot` has shown that there is an HRU. The pointer
    // leads into `parm`, which keeps the ownership.
    return subbasin.hrutot > 0 ? &parm.hrus(subbasin.hru1) : nullptr;
}

void write_subbasins(OutputFile& file, const Parm& parm) {
    file.write(heading, "Subbasin Input Summary:", " Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd");
    for (int number = 1; number <= parm.subbasins.size(); ++number) {
        const Subbasin& subbasin = parm.subbasins(number);
        const Hru* const hru = first_hru(parm, subbasin);
        // Ponds and wetlands are marked from the first HRU alone, and elevation bands from the
        // first band. Without HRUs the first two marks are blank, as `hru &&` stops before a null
        // pointer is followed.
        file.write(subbasin_row, number, subbasin.sub_lat, subbasin.sub_elev, subbasin.hrutot,
                   mark(hru && hru->pnd.fr > 0), mark(subbasin.bands(1).elevb_fr > 0), mark(hru && hru->wet.fr > 0));
    }
}

/// A table with a row for each HRU, which `end_row` completes after its subbasin, number and area.
void write_hrus(OutputFile& file, const Parm& parm, std::string_view title, std::string_view columns, auto end_row) {
    file.write(hru_heading, title, columns);
    for (const Hru& hru : parm.hrus) {
        // `write_part` leaves the line open, so `end_row` must close it with a full `write`;
        // otherwise the next HRU would run on in the same line.
        file.write_part(hru_labels, hru.hru_sub, hru.number, hru.hru_ha);
        end_row(hru);
    }
}

void write_surfaces(OutputFile& file, const Parm& parm) {
    // Refers to the same `file` that is handed to `write_hrus`, so the values land right behind
    // the labels of their HRU. The functions for the other HRU tables work likewise.
    const auto values = [&](const Hru& hru) {
        file.write(surface_values, hru.hru_slp, hru.slsubbsn, hru.ov_n, hru.cn2, hru.tconc, hru.esco, hru.epco);
    };
    write_hrus(file, parm, "HRU Input Summary Table 1:", " Slope SlpLgth(m) Ovrlnd_N CondII_CN TimeConc(hr) ESCO EPCO",
               values);
}

void write_curve_numbers(OutputFile& file, const Parm& parm) {
    const auto values = [&](const Hru& hru) {
        file.write(curve_number_values, cover_name(hru, parm.databases, "BARR"), hru.snam, hru.cn1, hru.cn2, hru.cn3,
                   hru.sol_sumwp, hru.sol_sumfc, hru.sol_sumul);
    };
    write_hrus(file, parm, "HRU CN Input Summary Table:",
               "  LULC      Soil    CN1    CN2    CN3  Wilting Point (mm H2O)  Field Capacity (mm H2O)"
               "  Saturation (mm H2O)",
               values);
}

void write_soils(OutputFile& file, const Parm& parm) {
    const auto values = [&](const Hru& hru) {
        file.write(soil_values, hru.snam, hru.hydgrp, hru.sol_zmx, hru.sol_alb, hru.usle_k, hru.usle_p, hru.usle_ls,
                   hru.sol_sumfc, hru.sol_sw);
    };
    write_hrus(file, parm, "HRU Input Summary Table 2:",
               "         SoilName Hydgrp MaxRtDpth(mm) Albedo USLE_K USLE_P USLE_LS ProfileAWC(mm) IniSoilH2O(mm)",
               values);
}

/// The columns of irrigation and potholes are always blank.
void write_features(OutputFile& file, const Parm& parm) {
    const auto values = [&](const Hru& hru) {
        // The two single blanks hold the places of the columns that are not filled; without them
        // the later marks would move under the wrong headings.
        file.write(feature_values, mark(hru.iurban > UrbanMethod::none), " ", mark(hru.ddrain > 0), " ",
                   mark(hru.hrupest), hru.biomix, mark(hru.isep_hru));
    };
    write_hrus(file, parm, "HRU Input Summary Table 3:", " Urban Irrig DrainTiles Pothole Pstcide Biomix Septic",
               values);
}

/// The column of nitrate is always 0.
void write_aquifers(OutputFile& file, const Parm& parm) {
    const auto values = [&](const Hru& hru) {
        // The format takes its values by position, so the constant 0 has to be passed: left out,
        // `gwminp` would be printed under NO3.
        file.write(groundwater_values, hru.delay, hru.alpha_bf, hru.gwqmn, hru.gw_revap, hru.revapmn, hru.rchrg_dp,
                   0.0f, hru.gwminp);
    };
    write_hrus(file, parm, "HRU Input Summary Table 4 (Groundwater):",
               " GWdelay(days), GWalpha(days) GWQmin(mm) GWrevap Revapmin(mm) Deepfr NO3(ppm) SolP(ppm)", values);
}

void write_channels(OutputFile& file, const Parm& parm) {
    const Basin& basin = parm.basin;
    const bool muskingum = basin.irte == FlowRouting::muskingum;
    file.write(channel_heading, muskingum ? "-------|" : "|", muskingum ? "  MSK_K" : "");
    for (int number = 1; number <= parm.subbasins.size(); ++number) {
        const Hru* const hru = first_hru(parm, parm.subbasins(number));
        // Scales the length of the first HRU up by its `hru_fr`: a length of 2 at a fraction of
        // 0.25 is printed as 8. A fraction of 0 would divide by zero, so it gives a length of 0,
        // as does a subbasin without HRUs.
        const float tributary_length = hru && hru->hru_fr > 0 ? hru->ch_l1 / hru->hru_fr : 0;
        const Tributary& tributary = parm.subbasins(number).tributary;
        // The reach is looked up by the number of the subbasin, so there must be a reach for each
        // subbasin.
        const Reach& reach = parm.reaches(number);
        file.write_part(channel_row, number, tributary_length, tributary.ch_s, tributary.ch_w, tributary.ch_k,
                        tributary.ch_n, reach.ch_l2, reach.ch_s, reach.ch_w, reach.ch_d, reach.ch_k, reach.ch_n);
        // The same flag has chosen the heading, so the column and its title come and go together.
        if (muskingum) {
            file.write_part(storage_constant, reach.phi.muskingum_constant(basin.msk_co1, basin.msk_co2));
        }
        // Ends the row that the parts above left open, with or without the storage constant.
        file.write_line();
    }
}

}  // namespace

void std2(const Parm& parm, OutputFiles& files) {
    OutputFile& summary = files.input_std;
    write_subbasins(summary, parm);
    write_surfaces(summary, parm);
    write_curve_numbers(summary, parm);
    write_soils(summary, parm);
    write_features(summary, parm);
    write_aquifers(summary, parm);
    write_channels(summary, parm);
    write_initial_dimensions(parm, files);
}

}  // namespace morvandel
