/*
 * Builds the small world that the crop tests share: a subbasin of two HRUs, six crops, a manure, a
 * plough, a herbicide and a soil of three layers. The constructor sets it up, stand() then puts a
 * crop on the first HRU, and total() and rows() read back what the model did to the soil and wrote
 * to the log. Expected numbers in the tests are worked out from the constants here, so a change to
 * one of them can shift many results.
 */
#include "crop/farm.h"

#include <cmath>
#include <sstream>

#include "formulas/physics.h"

namespace morvandel {

namespace {

Crop crop_of(const char* name, PlantClass kind) {
    Crop crop;
    crop.cpnm = name;
    crop.idc = kind;
    crop.bio_e = 40;
    crop.hvsti = 0.5f;
    crop.wsyf = 0.3f;
    crop.blai = 5;
    crop.leaf = ascrv(0.05f, 0.95f, 0.15f, 0.5f);
    crop.dlai = 0.7f;
    crop.chtmx = 2;
    crop.rdmx = 2;
    crop.t_base = 8;
    crop.t_opt = 25;
    crop.cnyld = 0.02f;
    crop.cpyld = 0.002f;
    crop.pltnfr = {0.04f, 0.025f, 0.01f, {}};
    crop.pltpfr = {0.004f, 0.003f, 0.002f, {}};
    crop.ext_coef = 0.65f;
    return crop;
}

void fill_databases(Databases& databases) {
    int number = 0;
    // The order must match CropNumber in the header, whose constants serve as database numbers
    // from 1 on.
    for (const Crop& crop : {crop_of("CORN", PlantClass::warm_annual), crop_of("SOYB", PlantClass::warm_annual_legume),
                             crop_of("HAY ", PlantClass::perennial), crop_of("OAK ", PlantClass::tree),
                             crop_of("WHEA", PlantClass::cool_annual), crop_of("POTA", PlantClass::cool_annual)}) {
        databases.crops.edit(++number) = crop;
    }
    // The counter still stands at 6 here, so this is the potato; an index above 1 makes the
    // harvest take a share of the whole plant, roots included.
    databases.crops.edit(number).hvsti = 1.4f;
    databases.fertilizers.edit(1) = {.fertnm = "MANURE  ",
                                     .fminn = 0.1f,
                                     .fminp = 0.02f,
                                     .forgn = 0.04f,
                                     .forgp = 0.01f,
                                     .fnh3n = 0.25f,
                                     .bactpdb = 10,
                                     .bactkddb = 0.8f};
    databases.implements.edit(1) = {.tillnm = "PLOUGH  ", .effmix = 0.9f, .deptil = 155};
    databases.pesticides.edit(1) = {.pname = "Longnamed weedex ", .ap_ef = 0.75f, .nope = 1};
}

void lay_soil(Hru& hru) {
    for (const float bottom : {10.0f, 300.0f, 1000.0f}) {
        SoilLayer& layer = hru.layers.add();
        layer.sol_z = bottom;
        layer.sol_bd = 1.5f;
    }
    hru.sol_zmx = 1000;
    hru.sol_sumfc = 150;
    hru.sol_sumul = 250;
    // Sized from the layers, so this has to follow the loop that adds them.
    hru.pesticides.add().layers.resize(hru.layers.size());
}

}  // namespace

Farm::Farm() {
    parm.options.imgt = true;
    parm.calendar.iyr = 2001;
    parm.calendar.i_mo = 5;
    parm.calendar.iida = 121;
    parm.calendar.reporting = true;
    parm.basin.n_updis = parm.basin.p_updis = 20;
    // These belong to the parameter of 20 in the line above; change both together.
    parm.basin.uobn = parm.basin.uobp = 1 - std::exp(-20.0f);
    parm.basin.fixco = 0.5f;
    parm.basin.nfixmx = 20;
    parm.basin.bact_swf = 0.5f;
    parm.watershed.pesticides.add();
    fill_databases(parm.databases);

    Subbasin& subbasin = parm.subbasins(1);
    subbasin.hru1 = 1;
    subbasin.hrutot = 2;
    subbasin.tmp_an = 10;
    // With the dormhr of 1 below, plants rest when the day has less than 9 + 1 = 10 hours of
    // light.
    subbasin.daylmn = 9;

    hru.hru_sub = 1;
    hru.hru_seq = 1;
    hru.hru_ha = 25;
    hru.hru_km = 0.25f;
    hru.hru_dafr = 0.25f;
    // The two HRUs share 100 ha, which gives the first its hru_dafr of 0.25.
    parm.hrus(2).hru_ha = 75;
    hru.icr = 1;
    hru.tmpav = 25;
    hru.tmn = 15;
    hru.hru_ra = 20;
    hru.dayl = 14;
    hru.dormhr = 1;
    lay_soil(hru);
}

// Sets these fields only: stress, soil pools and dormancy keep what an earlier step of the test
// left. The fractions must agree with the masses, 100 / 5000 = 0.02 and 20 / 5000 = 0.004.
void Farm::stand(int number) {
    hru.idplt = number;
    hru.igro = true;
    hru.bio_ms = 5000;
    hru.rwt = 0.2f;
    hru.plantn = 100;
    hru.plantp = 20;
    hru.pltfr_n = 0.02f;
    hru.pltfr_p = 0.004f;
    hru.laiday = 3;
    hru.phuacc = 0.6f;
    hru.stsol_rd = 600;
}

float Farm::total(float SoilLayer::*pool) const {
    float sum = 0;
    for (const SoilLayer& layer : hru.layers) sum += layer.*pool;
    return sum;
}

std::vector<std::string> Farm::rows() const {
    std::vector<std::string> lines;
    // A copy is split, so a second call starts again from the first row.
    std::istringstream text{std::string(log.pending())};
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace morvandel
