/*
 * Keeps one catalogue that ties each result file's name to its member of OutputFiles, to the
 * option that asks for it and to its opening heading. Reserving, opening, checking and closing all
 * walk this catalogue, so the names kept from the inputs are the same as those opened later. A new
 * result file needs a member, a row and a higher count.
 */
#include "output/output_files.h"

#include <array>

#include "output/opening_headings.h"
#include "output/tables/routing/sediment_table.h"

namespace morvandel {
namespace {

struct ResultFile {
    // A row that gives only a name and a member stands for a file that is always wanted and gets
    // no heading here.
    const char* name;
    // A pointer to member needs no OutputFiles object, so reserve_output_names can use the
    // catalogue without one.
    OutputFile OutputFiles::*file;
    bool wanted = true;
    void (*write_heading)(OutputFile&) = nullptr;
};

// Must equal the number of rows. A surplus row does not compile, but a missing one does, and
// leaves an entry with a null name and member that counts as wanted.
constexpr std::size_t result_file_count = 34;

/// Every result file, in the order of opening.
std::array<ResultFile, result_file_count> catalogue(const RunOptions& options) {
    // A row with a heading has to fill in `wanted` as well, since the heading comes after it.
    constexpr bool always = true;
    const bool second_set = options.isproj == Project::two_passes;
    return {{
        {"output.sol", &OutputFiles::output_sol, options.isol, write_soil_nutrient_heading},
        {"snowband.out", &OutputFiles::snowband_out, options.isnow, write_snow_band_heading},
        {"input.std", &OutputFiles::input_std},
        {"output.std", &OutputFiles::output_std},
        {"output.hru", &OutputFiles::output_hru},
        {"outputb.hru", &OutputFiles::outputb_hru, options.ia_b},
        {"output.pst", &OutputFiles::output_pst},
        {"output.sub", &OutputFiles::output_sub},
        {"outputb.sub", &OutputFiles::outputb_sub, options.ia_b},
        {"output.rch", &OutputFiles::output_rch},
        {"output.rsv", &OutputFiles::output_rsv},
        {"outputb.rch", &OutputFiles::outputb_rch, options.ia_b},
        {"output.sed", &OutputFiles::output_sed, always, write_sediment_heading},
        {"watqual.out", &OutputFiles::watqual_out, options.ihumus, write_stream_quality_heading},
        {"hourq.out", &OutputFiles::hourq_out, options.iphr, write_step_flow_heading},
        {"rch.dat", &OutputFiles::rch_dat},
        {"hru.dat", &OutputFiles::hru_dat},
        {"sub.dat", &OutputFiles::sub_dat},
        {"rsv.dat", &OutputFiles::rsv_dat},
        {"hyd.out", &OutputFiles::hyd_out},
        {"chan.deg", &OutputFiles::chan_deg},
        {"morv.qst", &OutputFiles::morv_qst},
        {"soilst.out", &OutputFiles::soilst_out, options.isto, write_soil_water_heading},
        {"chanvel.out", &OutputFiles::chanvel_out, options.itemp, write_velocity_heading},
        {"watrdep.out", &OutputFiles::watrdep_out, options.itemp, write_depth_heading},
        {"output.mgt", &OutputFiles::output_mgt, options.imgt, write_management_heading},
        {"output.wtr", &OutputFiles::output_wtr, options.iwtr},
        {"output.pot", &OutputFiles::output_pot, options.iwtr, write_pothole_heading},
        {"output2.std", &OutputFiles::output2_std, second_set},
        {"output2.rch", &OutputFiles::output2_rch, second_set},
        {"output2.hru", &OutputFiles::output2_hru, second_set},
        {"output2.rsv", &OutputFiles::output2_rsv, second_set},
        {"cmorv_profile.txt", &OutputFiles::cmorv_profile, always, write_carbon_heading},
        {"septic.out", &OutputFiles::septic_out, always, write_septic_heading},
    }};
}

}  // namespace

void reserve_output_names(InputFolder& folder, const RunOptions& options) {
    for (const ResultFile& result : catalogue(options)) {
        // The name of a file that is not wanted stays free for an input.
        if (result.wanted) folder.reserve_for_output({result.name});
    }
}

void open_output_files(OutputFiles& files, const RunOptions& options) {
    for (const ResultFile& result : catalogue(options)) {
        if (!result.wanted) continue;
        OutputFile& file = files.*result.file;
        file.open({result.name});
        // The heading goes out right after opening, so that it precedes every row.
        if (result.write_heading) result.write_heading(file);
    }
}

void check_output_files(OutputFiles& files, const When& time) {
    // Default options will do, as `wanted` is not looked at: files that stayed closed are passed
    // on too.
    for (const ResultFile& result : catalogue({})) files.checks.check(files.*result.file, time);
}

void close_output_files(OutputFiles& files) {
    // The parentheses are needed because a member call binds tighter than the pointer to member.
    for (const ResultFile& result : catalogue({})) (files.*result.file).close();
}

}  // namespace morvandel
