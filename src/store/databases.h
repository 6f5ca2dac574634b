#pragma once

#include <map>
#include <string>
#include <utility>

#include "records/errors.h"
#include "store/types/curves.h"
#include "store/types/numbered.h"

namespace morvandel {

// Names keep the blanks that fill their fields, since they are printed with them.

enum class PlantClass : int {
    warm_annual_legume = 1,
    cool_annual_legume = 2,
    perennial_legume = 3,
    warm_annual = 4,
    cool_annual = 5,
    perennial = 6,
    tree = 7
};

/// The share of nitrogen (`pltnfr`) or phosphorus (`pltpfr`) in a plant's biomass as it develops, kg/kg.
struct NutrientFractions {
    float emergence = 0;    ///< at the start of growth
    float half_mature = 0;  ///< at half of the heat units
    float mature = 0;       ///< at all of them
    SCurve curve;           ///< how far it has fallen, by the share of the heat units
};

/// A land cover.
struct Crop {
    std::string cpnm = "    ";  ///< name
    bool open_water = false;    ///< the name is "WATR"
    PlantClass idc{};           ///< kind of plant
    float bio_e = 0;            ///< radiation-use efficiency, kg/ha per MJ/m2
    float hvsti = 0;            ///< harvest index without stress
    float wsyf = 0;             ///< lowest harvest index under water stress
    float blai = 0;             ///< largest leaf area index
    SCurve leaf;                ///< share of that, by the share of the heat units
    float dlai = 0;             ///< share of the heat units at which the leaves start to die
    float alai_min = 0;         ///< leaf area index while dormant
    float chtmx = 0;            ///< largest canopy height, m
    float rdmx = 0;             ///< largest root depth, m
    float t_opt = 0;            ///< best temperature for growth, deg C
    float t_base = 0;           ///< lowest temperature for growth, deg C
    float cnyld = 0;            ///< nitrogen in the yield, kg/kg
    float cpyld = 0;            ///< phosphorus in the yield, kg/kg
    NutrientFractions pltnfr;   ///< of nitrogen
    NutrientFractions pltpfr;   ///< of phosphorus
    float cvm = 0;              ///< logarithm of the lowest USLE cover factor
    float gsi = 0;              ///< largest stomatal conductance, m/s
    float vpd2 = 0;             ///< its relative fall per kPa of vapour pressure deficit above 1
    float rsdco_pl = 0;         ///< decay rate of the residue, 1/day
    float bio_leaf = 0;         ///< share of a tree's biomass that falls in autumn
    int mat_yrs = 0;            ///< years until a tree is fully grown
    float bmx_trees = 0;        ///< biomass of a fully grown stand, kg/ha
    float ext_coef = 0;         ///< light extinction coefficient
    float bm_dieoff = 0;        ///< share of a perennial's biomass that dies at dormancy

    std::string fault;  ///< what is wrong with its record, which matters only if an HRU grows it
    Location fault_at;  ///< the line that has the fault
};

struct Implement {
    std::string tillnm = "        ";  ///< name
    float effmix = 0;                 ///< share of the soil that it mixes
    float deptil = 0;                 ///< depth to which it mixes, mm
};

struct Pesticide {
    std::string pname = std::string(17, ' ');  ///< name
    float skoc = 0;                            ///< sorption to organic carbon, mg/kg per mg/L
    float pst_wof = 0;                         ///< share that a rain washes off the foliage
    float decay_f = 0;                         ///< share on foliage that survives a day
    float decay_s = 0;                         ///< share in the soil that survives a day
    float ap_ef = 0;                           ///< share of an application that reaches the field
    float pst_wsol = 0;                        ///< solubility, mg/L
    int nope = 0;                              ///< its number among the pesticides of the run; 0 if it is not used
};

struct Fertilizer {
    std::string fertnm = "        ";  ///< name
    float fminn = 0;                  ///< mineral nitrogen, kg/kg
    float fminp = 0;                  ///< mineral phosphorus, kg/kg
    float forgn = 0;                  ///< organic nitrogen, kg/kg
    float forgp = 0;                  ///< organic phosphorus, kg/kg
    float fnh3n = 0;                  ///< share of the mineral nitrogen that is ammonium
    float bactpdb = 0;                ///< persistent bacteria, count/g
    float bactlpdb = 0;               ///< less persistent bacteria, count/g
    float bactkddb = 0;               ///< share of the bacteria that enters the soil solution
};

struct UrbanLand {
    std::string urbname = "    ";  ///< name
    float fimp = 0;                ///< impervious share of the area
    float fcimp = 0;               ///< share that is impervious and drains straight to the channel
    float curbden = 0;             ///< length of curbs, km/ha
    float urbcoef = 0;             ///< wash-off coefficient, 1/mm
    float dirtmx = 0;              ///< most solids that can build up, kg per km of curb
    float thalf = 0;               ///< days to build up half of that
    float tnconc = 0;              ///< nitrogen in the solids, mg/kg
    float tpconc = 0;              ///< phosphorus in the solids, mg/kg
    float tno3conc = 0;            ///< nitrate in the solids, mg N/kg
    float urbcn2 = 0;              ///< curve number of the impervious area
};

/// What one kind of septic system lets out.
struct SepticEffluent {
    float sptqs = 0;         ///< flow, m3 a day and person
    float sptbodconcs = 0;   ///< oxygen demand, mg/L
    float spttssconcs = 0;   ///< suspended solids, mg/L
    float sptnh4concs = 0;   ///< ammonium, mg N/L
    float sptno3concs = 0;   ///< nitrate, mg N/L
    float sptno2concs = 0;   ///< nitrite, mg N/L
    float sptorgnconcs = 0;  ///< organic nitrogen, mg/L
    float sptminps = 0;      ///< mineral phosphorus, mg/L
    float sptorgps = 0;      ///< organic phosphorus, mg/L
};

/// Rows by the numbers that their records carry. A number without a record, 0 included, gives a blank row.
template <class Row>
class Database {
public:
    const Row& operator()(int number) const {
        const int place = place_of(number);
        return place == 0 ? blank_ : rows_(place);
    }

    bool has(int number) const { return place_of(number) != 0; }

    /// The largest number that has a record.
    int size() const { return far_places_.empty() ? places_.size() : far_places_.rbegin()->first; }

    /// Notes the file that the records were read from, as the master file names it, and how many they are. Rows that
    /// the run adds later for numbers without a record, to hold a pesticide's place in the run, are not among them.
    void note_file(std::string name) {
        file_ = std::move(name);
        records_in_file_ = rows_.size();
    }

    /// Empty where the master file names none.
    const std::string& file() const { return file_; }

    int records_in_file() const { return records_in_file_; }

    /// The row to fill in or to change; it is made if need be. `number` is at least 1.
    Row& edit(int number) {
        const bool far = number > largest_in_table;
        if (!far && number > places_.size()) places_.resize(number);
        int& place = far ? far_places_[number] : places_(number);
        if (place == 0) {
            rows_.add();
            place = rows_.size();
        }
        return rows_(place);
    }

private:
    static constexpr int largest_in_table = 9999;

    int place_of(int number) const {
        if (places_.has(number)) return places_(number);
        const auto far = far_places_.find(number);
        return far == far_places_.end() ? 0 : far->second;
    }

    Numbered<int> places_;           ///< of each number in `rows_`; 0 for none
    std::map<int, int> far_places_;  ///< the same for numbers that would make that table huge
    Numbered<Row> rows_;
    Row blank_{};
    std::string file_;
    int records_in_file_ = 0;
};

struct Databases {
    Database<Crop> crops;
    Database<Implement> implements;
    Database<Pesticide> pesticides;
    Database<Fertilizer> fertilizers;
    Database<UrbanLand> urban_lands;
    Database<SepticEffluent> septic_effluents;
};

}  // namespace morvandel
