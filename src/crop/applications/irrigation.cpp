#include "crop/applications/irrigation.h"

#include <algorithm>
#include <span>

#include "crop/management/log.h"
#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// The shallow or the deep aquifers of one subbasin. Wells draw on all its HRUs in proportion to what they hold.
class Wells {
public:
    /// Those of the field's present source. They are dry if that is no aquifer.
    explicit Wells(const Field& field) {
        const bool shallow = field.hru.irrsc == IrrigationSource::shallow_aquifer;
        const bool deep = field.hru.irrsc == IrrigationSource::deep_aquifer;
        storage_ = shallow ? &Hru::shallst : &Hru::deepst;
        pumped_ = shallow ? &Hru::shallirr : &Hru::deepirr;
        if (!(shallow || deep) || !field.subbasins.has(field.hru.irrno)) return;

        const Subbasin& subbasin = field.subbasins(field.hru.irrno);
        hrus_ = {field.hrus.begin() + (subbasin.hru1 - 1), static_cast<std::size_t>(subbasin.hrutot)};
        for (const Hru& hru : hrus_) volume_ += zero_below(hru.*storage_) * m3_per_mm_ha * hru.hru_ha;
    }

    /// m3
    float volume() const { return volume_; }

    /// Takes `wanted` m3, or all that there is.
    void pump(float wanted) {
        for (Hru& hru : hrus_) hru.*pumped_ += draw(hru.*storage_, hru.*storage_ * (wanted / volume_));
    }

private:
    std::span<Hru> hrus_;
    float Hru::*storage_ = nullptr;
    float Hru::*pumped_ = nullptr;
    float volume_ = 0;
};

/// The most that can be applied, mm, when the wells can deliver `well_volume` m3. It is never more than the soil holds.
float available_depth(const Hru& hru, float well_volume) {
    if (hru.irrsc == IrrigationSource::outside) return hru.sol_sumfc;
    if (well_volume <= 0) return 0;
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    return well_volume >= hru.sol_sumfc * m3_per_mm ? hru.sol_sumfc : well_volume / m3_per_mm;
}

}  // namespace

float irrigate(Hru& hru, float depth, float sq_rto, const Calendar& calendar) {
    const float entering = (1 - sq_rto) * depth;
    hru.aird += entering;
    hru.qird += sq_rto * depth;
    if (calendar.reporting) {
        ++hru.irn;
        hru.aairr += entering;
        hru.hrumono[HruSum::irrigation] += entering;
    }
    return entering;
}

bool needs_irrigation(const Hru& hru) {
    if (hru.auto_wstr <= 0) return false;
    if (hru.wstrs_id == IrrigationTrigger::plant_water_stress) return hru.strsw < hru.auto_wstr;
    return hru.wstrs_id == IrrigationTrigger::soil_water_deficit && hru.sol_sumfc - hru.sol_sw > hru.auto_wstr;
}

void irrsub(const Field& field) {
    Hru& hru = field.hru;
    hru.irrsc = hru.irr_sc;
    hru.irrno = hru.irr_no;
    Wells wells(field);
    const float deliverable = wells.volume() * hru.irrefm;
    const float available = available_depth(hru, deliverable);
    if (available <= 0) return;

    const float wanted = at_least_negligible_or(hru.irramt, hru.sol_sumfc);
    const float runoff_share = hru.auto_wstr > 0 ? hru.irr_asq : hru.irrsq;
    const float entering = irrigate(hru, std::min(available, wanted), runoff_share, field.around.calendar);
    if (deliverable > 0.01f) wells.pump(entering * m3_per_mm_ha * hru.hru_ha);
}

void autoirr(const Field& field) {
    Hru& hru = field.hru;
    if (hru.auto_wstr <= negligible || hru.irr_sca <= IrrigationSource::reservoir) return;
    hru.irrsc = hru.irr_sca;
    hru.irrno = hru.irr_noa;
    if (!needs_irrigation(hru)) return;

    Wells wells(field);
    const float available = available_depth(hru, wells.volume());
    if (available <= 0) return;

    const float entering = irrigate(hru, std::min(available, hru.irr_mx), hru.irr_asq, field.around.calendar);
    if (wells.volume() > 0.0001f) wells.pump(entering * m3_per_mm_ha * hru.hru_ha / hru.irr_eff);
    log_auto_irrigation(field, entering);
}

}  // namespace morvandel
