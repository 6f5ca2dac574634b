/*
 * Reads the basin file record by record into a BasinFile, replacing unusable entries by defaults
 * and deriving a few values. BasinReader takes the sections in the order in which they stand in
 * the file, so the order of its calls is the file's format, and a record that nothing uses must
 * still be read. Some faults stop the reading at once, while warnings and the first routing fault
 * are collected in the result. parse_basin_file leaves the store alone; readbsn prints the
 * warnings and hands the values on to the basin, the climate, the HRUs and the subbasins.
 */
#include "control/start_up/basin_file.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string_view>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "records/text.h"

namespace morvandel {
namespace {

// Only these columns count, so other text further along the record does no harm.
const Format first_four_columns("(i4)");

/// Half the ground is covered at `sno50cov` of the snow water that covers all of it, and 95 % at 0.95.
SCurve snow_cover_curve(float sno50cov) {
    constexpr float nearly_all = 0.95f;
    // The curve is fixed by two points, at `sno50cov` and at 0.95. If both lay at 0.95, one amount
    // of snow would have two covers and no curve could fit, so the first moves to 0.949.
    return ascrv(0.5f, nearly_all, sno50cov == nearly_all ? 0.949f : sno50cov, nearly_all);
}

// Blanks, tabs and commas separate names, and a run of them counts as one: "FRST, PAST  CORN"
// gives 3, and a line of separators gives 0.
int count_names(std::string_view line) {
    int count = 0;
    bool in_name = false;
    for (const char c : line) {
        const bool separates = c == ' ' || c == '\t' || c == ',';
        if (!separates && !in_name) ++count;
        in_name = !separates;
    }
    return count;
}

/// Takes the file section by section.
class BasinReader {
public:
    // `basin_` refers into `result`, so the caller's BasinFile must outlive the reader and is
    // filled as the reading goes on.
    BasinReader(InputFile& file, BasinFile& result) : file_(file), result_(result), basin_(result.basin) {}

    // Moving, adding or dropping a read in any section shifts the records of all that follow.
    void read() {
        file_.skip(3, "the title");
        snow();
        evapotranspiration();
        runoff_and_sediment();
        nutrients_and_pesticides();
        bacteria();
        flow_routing();
        reaches();
        retention_and_denitrification();

        bacteria_losses();  // the file may end from here on
        soil_and_plant_defaults();
        residue_and_settling();
        unit_hydrograph();
        undrained_land_types();
        erosion_by_steps();
        drains();
        sorption_and_pavement();
    }

private:
    void snow() {
        basin_.sftmp = file_.real("SFTMP");
        basin_.smtmp = file_.real("SMTMP");
        basin_.smfmx = positive_or(file_.real("SMFMX"), 4.5f);
        basin_.smfmn = positive_or(file_.real("SMFMN"), 4.5f);
        basin_.timp = positive_or(file_.real("TIMP"), 1.0f);
        basin_.snocovmx = positive_or(file_.real("SNOCOVMX"), 1.0f);
        basin_.snocov = snow_cover_curve(positive_or(file_.real("SNO50COV"), 0.5f));
    }

    void evapotranspiration() {
        basin_.ipet = PetMethod{file_.integer("IPET")};
        // The file name, ESCO and EPCO are kept outside `basin_`, since they belong to the climate
        // and the HRUs; readbsn puts them there.
        result_.petfile = file_.file_name("PETFILE");
        result_.esco = file_.real("ESCO");
        result_.epco = file_.real("EPCO");
        basin_.evlai = positive_or(file_.real("EVLAI"), 3.0f);
        basin_.ffcb = file_.real("FFCB");
    }

    void runoff_and_sediment() {
        file_.skip_heading();
        basin_.ievent = TimeStep{file_.integer("IEVENT", 0, 3)};
        // Only 1 turns it on; a 2 counts as off. Other switches in this file differ: ICFAC takes
        // any number above 0, IWTDN any but 0.
        basin_.icrk = file_.integer("ICRK") == 1;
        basin_.surlag = positive_or(file_.real("SURLAG"), 4.0f);
        basin_.adj_pkr = positive_or(file_.real("ADJ_PKR"), 1.0f);
        basin_.prf = positive_or(file_.real("PRF"), 1.0f);
        basin_.spcon = positive_or(file_.real("SPCON"), 0.0001f);
        basin_.spexp = positive_or(file_.real("SPEXP"), 1.0f);
    }

    void nutrients_and_pesticides() {
        file_.skip_heading();
        basin_.rcn_sub_bsn = given_or(file_.real("RCN_SUB_BSN", at_most(1e6f)), 1);  // mg/L, at most the water
        basin_.cmn = positive_or(file_.real("CMN"), 0.0003f);
        basin_.n_updis = positive_or(file_.real("N_UPDIS"), 20.0f);
        basin_.p_updis = positive_or(file_.real("P_UPDIS"), 20.0f);
        // Derived once the defaults are in place. An `n_updis` of 1 gives 0.632; the default of 20
        // gives a number so near 1 that a float holds it as 1.
        basin_.uobn = 1 - std::exp(-basin_.n_updis);
        basin_.uobp = 1 - std::exp(-basin_.p_updis);
        basin_.nperco = positive_or(file_.real("NPERCO"), 0.2f);
        basin_.pperco = positive_or(file_.real("PPERCO"), 10.0f);
        basin_.phoskd = positive_or(file_.real("PHOSKD"), 175.0f);
        basin_.psp = positive_or(file_.real("PSP"), 0.4f);
        // PSP can be judged only when SOL_P_MODEL is read, in the last section. The place must be
        // taken right after PSP, before another record is read.
        psp_at_ = file_.location();
        basin_.rsdco = positive_or(file_.real("RSDCO"), 0.05f);
        file_.skip_heading();
        basin_.percop = positive_or(file_.real("PERCOP"), 0.5f);
        file_.skip_heading();
        basin_.isubwq = file_.integer("ISUBWQ");
    }

    void bacteria() {
        file_.skip_heading();
        // Each call takes two records, the die-off and then the growth. The persistent bacteria
        // come first here, but last in bacteria_losses().
        basin_.persistent.in_solution = net_die_off("WDPQ", "WGPQ");
        basin_.less_persistent.in_solution = net_die_off("WDLPQ", "WGLPQ");
        basin_.persistent.sorbed = net_die_off("WDPS", "WGPS");
        basin_.less_persistent.sorbed = net_die_off("WDLPS", "WGLPS");
        basin_.bactkdq = positive_or(file_.real("BACTKDQ"), 75.0f);
        basin_.thbact = positive_or(file_.real("THBACT"), 1.07f);
        basin_.persistent.wof = file_.real("WOF_P", at_least(0));
        basin_.less_persistent.wof = file_.real("WOF_LP", at_least(0));
        basin_.persistent.on_foliage = net_die_off("WDPF", "WGPF");
        basin_.less_persistent.on_foliage = net_die_off("WDLPF", "WGLPF");

        int ised_det = 0;
        file_.columns(first_four_columns, "ISED_DET", ised_det);
        basin_.ised_det = ised_det != 0;
    }

    void flow_routing() {
        file_.skip_heading();
        basin_.irte = FlowRouting{routing_method("IRTE", 1)};
        basin_.msk_co1 = file_.real("MSK_CO1");
        basin_.msk_co2 = file_.real("MSK_CO2");
        // The defaults step in only if neither weight is above 0: 0 and 0 become 0.75 and 0.25,
        // while 0 and 0.4 stay.
        if (basin_.msk_co1 <= 0 && basin_.msk_co2 <= 0) {
            basin_.msk_co1 = 0.75f;
            basin_.msk_co2 = 0.25f;
        }
        const float weights = basin_.msk_co1 + basin_.msk_co2;
        // After the defaults at least one weight is above 0, so this catches a negative one that
        // outweighs or cancels it, such as 0.3 and -0.5. It stands before MSK_X is read so that
        // the fault is placed at the weights.
        if (basin_.irte == FlowRouting::muskingum && weights <= 0) {
            note_routing_fault("expected more than 0 for MSK_CO1 + MSK_CO2, found " + to_text(weights));
        }
        basin_.msk_x = positive_or(file_.real("MSK_X"), 0.2f);
    }

    void reaches() {
        basin_.ideg = file_.integer("IDEG");
        basin_.iwq = StreamQuality{routing_method("IWQ", 2)};
        result_.wwqfile = file_.file_name("WWQFILE");
        basin_.trnsrch = file_.real("TRNSRCH", any_share);
        basin_.evrch = positive_or(file_.real("EVRCH"), 0.6f);
        basin_.irtpest = file_.integer("IRTPEST");
        // The pesticides are read after this file, so the line is kept for the check that
        // read_databases makes then.
        basin_.irtpest_line = file_.location();
    }

    void retention_and_denitrification() {
        // A number out of range is moved to the nearest method without a message, 5 to 2 and -1 to
        // 0, whereas IRTE and IWQ note a fault.
        basin_.icn = RetentionMethod{std::clamp(file_.integer("ICN"), 0, 2)};
        basin_.cncoef = positive_or(file_.real("CNCOEF"), 1.0f);
        basin_.cdn = positive_or(file_.real("CDN"), 1.4f);
        basin_.sdnco = positive_or(file_.real("SDNCO"), 1.1f);
        basin_.bact_swf = at_least_negligible_or(file_.real("BACT_SWF", at_most(1)), 0.15f);
    }

    void bacteria_losses() {
        basin_.bactmx = positive_or(file_.optional_real("BACTMX"), 10.0f);
        basin_.less_persistent.bactmin = positive_or(file_.optional_real("BACTMINLP"), 0.0f);
        basin_.persistent.bactmin = positive_or(file_.optional_real("BACTMINP"), 0.0f);
        file_.optional("WDLPRCH", basin_.less_persistent.in_streams);
        file_.optional("WDPRCH", basin_.persistent.in_streams);
        pass_over({"WDLPRES", "WDPRES"});
    }

    void soil_and_plant_defaults() {
        file_.optional("TB_ADJ", basin_.tb_adj);
        basin_.depimp_bsn = at_least_negligible_or(file_.optional_real("DEPIMP_BSN"), 6000);
        file_.optional("DDRAIN_BSN", basin_.ddrain_bsn);
        pass_over({"TDRAIN_BSN", "GDRAIN_BSN"});
        basin_.cn_froz = positive_or(file_.optional_real("CN_FROZ"), 0.000862f);
        file_.optional("DORM_HR", basin_.dorm_hr);
        basin_.smxco = positive_or(file_.optional_real("SMXCO"), 1.0f);
        basin_.fixco = positive_or(file_.optional_real("FIXCO"), 0.5f);
        basin_.nfixmx = positive_or(file_.optional_real("NFIXMX"), 20.0f);
        basin_.anion_excl_bsn = given_or(file_.optional_real("ANION_EXCL_BSN"), 0.2f);
        basin_.ch_onco_bsn = given_or(file_.optional_real("CH_ONCO_BSN"), 0);
        basin_.ch_opco_bsn = given_or(file_.optional_real("CH_OPCO_BSN"), 0);
        pass_over({"HLIFE_NGW_BSN"});
    }

    void residue_and_settling() {
        file_.optional_skip();
        pass_over({"BC1_BSN", "BC2_BSN", "BC3_BSN", "BC4_BSN"});
        basin_.decr_min = given_or(file_.optional_real("DECR_MIN"), 0.01f);
        basin_.icfac = file_.optional_integer("ICFAC") > 0;
        basin_.rsd_covco = given_or(file_.optional_real("RSD_COVCO"), 0.3f);
        file_.optional("VCRIT", basin_.vcrit);
        file_.optional("CMORV", basin_.cmorv);
        basin_.res_stlr_co = at_least_negligible_or(file_.optional_real("RES_STLR_CO"), 0.184f);
    }

    void unit_hydrograph() {
        // The shape that holds if the file gives none.
        auto iuh = static_cast<int>(UnitHydrographShape::triangular);
        // Outside 0-1 it is kept with a warning, but far outside it the steps' flows no longer fit a number.
        if (file_.optional("BF_FLG", basin_.bf_flg) == ReadStatus::ok) {
            // Two limits apply: 1.5 is kept with the warning below, while 150 ends the reading
            // with an error.
            require_range(file_.location(), "BF_FLG", basin_.bf_flg, from_to(-100, 100));
        }
        file_.optional("IUH", iuh);
        file_.optional("UHALPHA", basin_.uhalpha);

        const UnitHydrographShape shape{iuh};
        // Any other number leaves `basin_.iuh` as it was, so the run goes on with the shape the
        // Basin started with.
        if (shape == UnitHydrographShape::triangular || shape == UnitHydrographShape::gamma) {
            basin_.iuh = shape;
        } else {
            warn("Check iuh in bsn file: 1:triangu or 2=gamma func");
        }
        if (basin_.bf_flg < 0 || basin_.bf_flg > 1) warn("The range of BFLO_DIST in bsn file should be 0-1");
    }

    void undrained_land_types() {
        constexpr std::size_t line_width = 130;
        constexpr std::size_t name_width = 4;
        pass_over_heading();
        const std::string_view line = file_.optional_line().value_or("").substr(0, line_width);
        // On a blank line find_last_not_of gives npos, and adding 1 wraps it round to 0, so the
        // line counts as too short.
        const std::size_t length = line.find_last_not_of(' ') + 1;
        // Fewer than four characters cannot hold a name. The line stays consumed, so the next
        // section starts at the right record.
        if (length < name_width) return;

        std::vector<std::string> names(static_cast<std::size_t>(count_names(line)));
        if (names.empty()) return;
        // The line was taken only to count its names, because the list must have its size before
        // it is read. Stepping back lets the same line be read again, now name by name.
        file_.step_back();
        file_.optional("LU_NODRAIN", names);
        for (const std::string& name : names) {
            if (name.empty()) break;
            // Names shorter than four characters are filled up, so that all in the list have one
            // width.
            basin_.lu_nodrain.push_back(padded(name, name_width));
        }
    }

    void erosion_by_steps() {
        pass_over_heading();
        file_.optional("EROS_SPL", basin_.eros_spl);
        file_.optional("RILL_MULT", basin_.rill_mult);
        basin_.eros_expo = file_.optional_real("EROS_EXPO", from_to(0, 5));
        basin_.sed_ch = StepSedimentMethod{file_.optional_integer("SED_CH")};
        if (basin_.sed_ch > StepSedimentMethod::yang) {
            warn("Error in choosing channel erosion model:           \t0-Bagnold, 1-Brownlie, 2-Yang");
            warn("Check *.bsn file to correct the error");
        }
        file_.optional("C_FACTOR", basin_.c_factor);

        const bool brownlie = basin_.sed_ch == StepSedimentMethod::brownlie;
        // Brownlie's method needs both properties and Yang's only CH_D50; for Bagnold's neither is
        // required. SED_CH must therefore be read before them.
        basin_.ch_d50 = bed_property("CH_D50", brownlie || basin_.sed_ch == StepSedimentMethod::yang);
        basin_.sig_g = bed_property("SIG_G", brownlie);
    }

    void drains() {
        file_.optional("RE_BSN", basin_.re_bsn);
        file_.optional("SDRAIN_BSN", basin_.sdrain_bsn);
        basin_.drain_co_bsn = at_least_negligible_or(file_.optional_real("DRAIN_CO_BSN"), 10);
        pass_over({"PC_BSN"});
        file_.optional("LATKSATF_BSN", basin_.latksatf_bsn);
        basin_.itdrn = file_.optional_integer("ITDRN") == 1;
        basin_.iwtdn = file_.optional_integer("IWTDN") != 0;
    }

    void sorption_and_pavement() {
        file_.optional("SOL_P_MODEL", basin_.sol_p_model);
        // PSP has its default by now, so this concerns a value from the file. The error names the
        // record of PSP, not that of SOL_P_MODEL.
        if (basin_.fixed_p_sorption() && basin_.psp >= 1) {
            throw Error(psp_at_, "expected less than 1 for PSP with SOL_P_MODEL 1, found " + to_text(basin_.psp));
        }
        basin_.iabstr = file_.optional_real("IABSTR", at_least(0));
    }

    // Single records

    /// Optional records that nothing uses. Being in free format, they are never a blank line.
    void pass_over(std::initializer_list<std::string_view> labels) {
        // The values are thrown away; reading them keeps the records that follow in step.
        for (const std::string_view label : labels) file_.optional_real(label);
    }

    /// A heading read in free format, as one text, so that a blank line before it is passed over too.
    void pass_over_heading() {
        std::string heading;
        file_.optional("a heading", heading);
    }

    /// A growth beyond the die-off would multiply the bacteria by the same factor every day, without end.
    float net_die_off(std::string_view die_off_label, std::string_view growth_label) {
        const float die_off = file_.real(die_off_label, at_least(0));
        // The growth may be at most the die-off just read, so the result is never below 0: 0.5 and
        // 0.2 give 0.3, while a growth of 0.6 is refused.
        return die_off - file_.real(growth_label, at_most(die_off));
    }

    int routing_method(const std::string& label, int highest) {
        const int method = file_.integer(label);
        // The reading goes on with the number as it stands. Whoever uses the result of
        // parse_basin_file must look at `routing_fault` before relying on the method.
        if (method < 0 || method > highest) {
            note_routing_fault("expected 0 to " + std::to_string(highest) + " for " + label + ", found " +
                               std::to_string(method));
        }
        return method;
    }

    /// The transport equations of sub-daily routing divide by what they need of the bed material.
    float bed_property(const std::string& label, bool needed) {
        const float value = file_.optional_real(label);
        // A value of 0 or less passes as long as the chosen method does not need it or the basin
        // does not route by steps, which earlier sections have settled.
        if (needed && basin_.routes_steps() && value <= 0) {
            file_.fail("expected more than 0 for " + label + " with this SED_CH, found " + to_text(value));
        }
        return value;
    }

    void note_routing_fault(const std::string& message) {
        // Only the first fault is kept, placed at the record read last, so this must be called
        // before the next read.
        if (!result_.routing_fault) result_.routing_fault.emplace(file_.location(), message);
    }

    void warn(const std::string& line) { result_.warnings.push_back(line); }

    InputFile& file_;
    BasinFile& result_;
    Basin& basin_;
    Location psp_at_;
};

}  // namespace

BasinFile parse_basin_file(InputFile& file) {
    BasinFile result;
    BasinReader(file, result).read();
    return result;
}

FileName readbsn(Parm& parm, InputFile& file) {
    const BasinFile read = parse_basin_file(file);
    for (const std::string& warning : read.warnings) std::cout << ' ' << warning << '\n';
    // Replaces the whole Basin, so whatever else fills it has to run later.
    parm.basin = read.basin;
    parm.climate.petfile = read.petfile;
    // Each HRU and subbasin gets the basin's value, so the store must already have its full number
    // of them.
    for (Hru& hru : parm.hrus) {
        hru.esco = read.esco;
        hru.epco = read.epco;
    }
    for (Subbasin& subbasin : parm.subbasins) subbasin.abstinit = read.basin.iabstr;
    return read.wwqfile;
}

}  // namespace morvandel
