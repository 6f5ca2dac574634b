#pragma once

#include "output/result_checks.h"
#include "records/reading/input_folder.h"
#include "records/writing/output_file.h"
#include "store/run_options.h"

namespace morvandel {

/// The result files of a run. Those that the master file does not ask for stay closed.
struct OutputFiles {
    OutputFile input_std;      ///< input.std: summary of the inputs
    OutputFile output_std;     ///< output.std: the standard report
    OutputFile output_hru;     ///< output.hru
    OutputFile output_sub;     ///< output.sub
    OutputFile output_rch;     ///< output.rch
    OutputFile output_sed;     ///< output.sed
    OutputFile output_rsv;     ///< output.rsv
    OutputFile output_pst;     ///< output.pst
    OutputFile output_wtr;     ///< output.wtr
    OutputFile output_pot;     ///< output.pot
    OutputFile output_mgt;     ///< output.mgt
    OutputFile output_sol;     ///< output.sol
    OutputFile outputb_hru;    ///< outputb.hru, unformatted
    OutputFile outputb_sub;    ///< outputb.sub, unformatted
    OutputFile outputb_rch;    ///< outputb.rch, unformatted
    OutputFile output2_std;    ///< output2.std
    OutputFile output2_hru;    ///< output2.hru
    OutputFile output2_rch;    ///< output2.rch
    OutputFile output2_rsv;    ///< output2.rsv
    OutputFile hru_dat;        ///< hru.dat: the columns of output.hru
    OutputFile sub_dat;        ///< sub.dat
    OutputFile rch_dat;        ///< rch.dat
    OutputFile rsv_dat;        ///< rsv.dat
    OutputFile hyd_out;        ///< hyd.out
    OutputFile chan_deg;       ///< chan.deg
    OutputFile morv_qst;       ///< morv.qst
    OutputFile watqual_out;    ///< watqual.out
    OutputFile hourq_out;      ///< hourq.out
    OutputFile snowband_out;   ///< snowband.out
    OutputFile soilst_out;     ///< soilst.out
    OutputFile chanvel_out;    ///< chanvel.out
    OutputFile watrdep_out;    ///< watrdep.out
    OutputFile septic_out;     ///< septic.out
    OutputFile cmorv_profile;  ///< cmorv_profile.txt

    ResultChecks checks;  ///< of what they could not show
};

/// Reserves the names of the files that `options` asks for, so that no input can be one of them.
void reserve_output_names(InputFolder& folder, const RunOptions& options);

/// Creates those files, and writes the headings that do not depend on the other inputs.
void open_output_files(OutputFiles& files, const RunOptions& options);

/// Names what the files could not show since the last look, as written `time`.
void check_output_files(OutputFiles& files, const When& time);

/// Writes what is left of every file. Only after this is a run known to be complete.
void close_output_files(OutputFiles& files);

}  // namespace morvandel
