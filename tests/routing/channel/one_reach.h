/*
 * Builds a small watershed in memory, with one reach ready to be routed, for tests that need known
 * dimensions and no input files. The constructor allocates the parameters, sets the clock and the
 * command, and then fills in basin, land and reach. A test may change the public members
 * afterwards, calls feed for each load it wants in the inflow, then run, and reads the results
 * through the accessors. These look up their objects at each call, so they follow a command that
 * has been changed.
 */
#pragma once

#include "formulas/water_bodies/hydraulics.h"
#include "routing/channel/route.h"

namespace morvandel {

/// A watershed of two subbasins of 100 ha, each with two HRUs. The reach of the second, 10 m wide, 1 m deep and 20 km
/// long, is routed from location 3 to location 4.
struct OneReach {
    Parm parm;
    Command command;
    OutputFiles files;

    /// Routes by days if `step_minutes` is 0.
    explicit OneReach(int step_minutes = 0, FlowRouting method = FlowRouting::variable_storage) {
        // The division drops a remainder, so the step should divide 1440: 60 minutes give 24 steps
        // and 15 give 96.
        const int nstep = step_minutes > 0 ? 1440 / step_minutes : 0;
        const TimeStep ievent = step_minutes > 0 ? TimeStep::step_routing : TimeStep::daily;
        // This replaces the whole of parm, so it must come before the settings below, which it
        // would otherwise wipe out.
        parm = allocate_parms({.mhru = 4, .subtot = 2, .nres = 1, .mhyd = 4, .nstep = nstep, .ievent = ievent});
        parm.options.idt = step_minutes;
        parm.options.nstep = nstep;
        parm.basin.ievent = ievent;
        parm.basin.irte = method;
        parm.calendar.curyr = parm.calendar.id1 = 1;
        // Day 160 falls in June, in step with i_mo.
        parm.calendar.iida = 160;
        parm.calendar.i_mo = 6;
        command.inum1 = 2;
        command.inum2 = 3;
        command.ihout = 4;
        set_up_basin();
        set_up_land();
        set_up_reach();
    }

    // The 2 must match command.inum1, the reach that route works on.
    Reach& reach() { return parm.reaches(2); }
    ReachDay& day() { return parm.reach_day; }
    Hydrograph& inflow() { return parm.hydrographs(command.inum2); }
    // When ihout equals inum2 this is the same object as inflow(), and run replaces the loads that
    // were fed.
    Hydrograph& outflow() { return parm.hydrographs(command.ihout); }

    void run() { route(parm, command, files); }

    /// Sets a load of the inflow. In a run by steps it arrives evenly between the two hours.
    void feed(Load load, float amount, int from_hour = 0, int to_hour = 24) {
        inflow().varoute[load] = amount;
        // Hours become step numbers, rounded down: with 96 steps, hours 4 to 8 give 16 and 32, so
        // steps 17 to 32 each get a sixteenth. Hours that fall within one step give equal bounds,
        // and the load then reaches no step.
        const int before = from_hour * parm.options.nstep / 24;
        const int last = to_hour * parm.options.nstep / 24;
        for (int k = 1; k <= parm.options.nstep; ++k) {
            // Steps outside the hours are set to zero, which clears what an earlier feed of the
            // same load left there. The division is reached only when last exceeds before.
            inflow().hhvaroute(k)[load] = k > before && k <= last ? amount / static_cast<float>(last - before) : 0;
        }
    }

    float sum_of_steps(Load load) {
        // Adding in single precision rounds, so compare the sum with a tolerance.
        float sum = 0;
        for (const Loads& step : outflow().hhvaroute) sum += step[load];
        return sum;
    }

    /// The HRU irrigates by `depth` mm today, from the reach unless told otherwise.
    Hru& schedule_irrigation(int number, float depth, IrrigationSource source = IrrigationSource::reach) {
        Hru& hru = parm.hrus(number);
        hru.irr_flag = true;
        hru.irr_sc = source;
        hru.irr_no = source == IrrigationSource::reach ? 2 : 1;
        hru.irramt = depth;
        hru.divmax = 100;
        hru.flowfr = 1;
        // The operation repeats the source and its number, so irr_no has to be set by now.
        hru.operations.add({.mgtop = Operation::irrigate, .mgt2iop = static_cast<int>(source), .mgt10iop = hru.irr_no});
        // The reference lets a caller adjust the HRU further.
        return hru;
    }

private:
    void set_up_basin() {
        Basin& basin = parm.basin;
        basin.msk_co1 = 0.75f;
        basin.msk_co2 = 0.25f;
        basin.msk_x = 0.2f;
        basin.evrch = 0.6f;
        basin.prf = basin.spexp = 1;
        basin.spcon = 0.001f;
        basin.ch_d50 = 0.5f;
        basin.sig_g = 1.57f;
        basin.thbact = 1.07f;
        basin.pest_sol = 1000;
        // Assigning through the base class replaces the algae parameters alone and keeps the basin
        // values set above.
        static_cast<AlgaeParameters&>(basin) = {.ai0 = 50,
                                                .ai1 = 0.08f,
                                                .ai2 = 0.015f,
                                                .ai3 = 1.6f,
                                                .ai4 = 2,
                                                .ai5 = 3.5f,
                                                .ai6 = 1.07f,
                                                .mumax = 2,
                                                .rhoq = 0.3f,
                                                .tfact = 0.3f,
                                                .k_l = 0.045f,
                                                .k_n = 0.02f,
                                                .k_p = 0.025f,
                                                .lambda0 = 1,
                                                .lambda1 = 0.03f,
                                                .lambda2 = 0.054f,
                                                .p_n = 0.5f};
    }

    void set_up_land() {
        parm.watershed.da_ha = 200;
        for (int number = 1; number <= 2; ++number) {
            Subbasin& subbasin = parm.subbasins(number);
            // Subbasin 1 starts at HRU 1 and subbasin 2 at HRU 3, two each. hru_sub below states
            // the same split from the other side: (3 + 1) / 2 and (4 + 1) / 2 both give 2.
            subbasin.hru1 = 2 * number - 1;
            subbasin.hrutot = 2;
            // Half of 200 ha is the 100 ha on which tests base their depths and kg/ha; the two
            // HRUs of 50 ha must add up to it.
            subbasin.sub_fr = 0.5f;
            subbasin.sub_pet = 5;
        }
        for (Hru& hru : parm.hrus) {
            hru.hru_sub = (hru.number + 1) / 2;
            hru.hru_ha = 50;
            // Only the first HRU of the routed subbasin is warm, so an outflow at 20 degrees shows
            // which HRU the temperature came from.
            hru.tmpav = hru.number == 3 ? 20 : 0;
            hru.hru_ra = 20;
            hru.dayl = 12;
            hru.layers.add();
        }
    }

    void set_up_reach() {
        Reach& channel = reach();
        // At bankfull this shape has an area of 8 m2, a perimeter of 10.472 m and a flow of 4.2283
        // m3/s, figures that the flow tests use directly.
        static_cast<ChannelShape&>(channel) = {
            .ch_w = 10, .ch_d = 1, .chside = 2, .ch_s = 0.001f, .ch_n = 0.05f, .ch_l2 = 20};
        // ttcoef reads the channel, so the shape has to be in place first.
        channel.phi = ttcoef(channel);
        channel.ch_k = 1;
        channel.alpha_bnke = 1;
        channel.ch_cov1 = channel.ch_cov2 = 0.5f;
        channel.ch_erodmo.fill(0.5f);
        // The fractions of bank and bed each add up to 1.
        channel.ch_bnk = {.bd = 1.4f, .kd = 1e-4f, .d50 = 50, .tc = 1, .fractions = {0.15f, 0.65f, 0.15f, 0, 0, 0.05f}};
        channel.ch_bed = {
            .bd = 1.5f, .kd = 1e-4f, .d50 = 500, .tc = 1, .fractions = {0.65f, 0.15f, 0.15f, 0, 0, 0.05f}};
        channel.chpst = {.rea = 0.1f,
                         .vol = 0.01f,
                         .stl = 1,
                         .rsp = 0.002f,
                         .mix = 0.001f,
                         .bed_rea = 0.05f,
                         .bed_bry = 0.002f,
                         .bed_act = 0.03f};
    }
};

}  // namespace morvandel
