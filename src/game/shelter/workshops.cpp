#include "game/shelter/workshops.h"

#include <cmath>
#include <string>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/shelter/structure_registry.h"
#include "game/shelter/structure_table.h"

namespace holdout {

namespace {

constexpr double medication_icon = 7;      // stock index of the medications
constexpr double stock_icon_scale = 0.75;  // a stock icon beside a plate, about the plate's height

void set_up(ob_osn_str& b, StructureType type) {
    b.nom_str = num(type);
    b.str_cifri = num(type);
    b.tm_str = building_row(num(type))->build_time;
}

/// The medical room and armoury refund nothing: their recipes were made at once.
void demolish_if_asked(ob_osn_str& b) {
    if (b.Destroi_bilding != 2) return;
    skr_destr_svld(b.world(), b);
    b.destroy();
}

}  // namespace

// --- bed -------------------------------------------------------------------------------

double str_krovat::sleep_frames(double str_krov) {
    return std::ceil((200 - 5 * str_krov) * 30);
}

void str_krovat::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::bed);
}

engine::SheetId str_krovat::picture() const {
    return sheets::rstr_krovat;
}

void str_krovat::step() {
    ob_osn_str::step();
    if (!active()) return;
    if (nnauki > 0) {
        // The bed keeps its sleep period in frames and moves nothing into minutes.
        max_lstr -= sistem(world()).x_klass_speed;
        if (tm_kontr_sek < 1) {
            tm_kontr_sek = check_period;
            hand_over_energy();
        } else {
            tm_kontr_sek -= 1;
        }
        if (max_lstr < 1) tm_kontr_sek = 0;
        // The points left at the end are not handed over.
        if (max_lstr <= 0) nnauki = 0;
    }
    if (nnauki == 0) {
        proc_EN = 0;
        vrem_b = 0;
        max_lstr = 0;
    }
}

void str_krovat::hand_over_energy() {
    OrderItem& energy = items[1];
    if (!(max_lstr > 0) || !(energy.rz_rs > 0) || !(energy.max_rzrs > 0)) return;
    if (max_lstr < ultra_tm / energy.max_rzrs * (energy.rz_rs - 1)) {
        slip_tm_kntr += 1;
        energy.rz_rs -= 1;
    }
}

void str_krovat::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (!active() || !(nnauki > 0) || !(proc_EN > 0)) return;
    draw_count(d, 1, 182, proc_EN, "%");
}

// --- medical room and armoury ----------------------------------------------------------

void str_medic::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::medical_room);
}

engine::SheetId str_medic::picture() const {
    return sheets::rstr_medic;
}

void str_medic::step() {
    ob_osn_str::step();
    demolish_if_asked(*this);
}

void str_medic::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (!active() || nnauki != 0) return;
    // the medication stock, with its icon left of the plate as the other workshops show theirs
    const BuildingLabel label(d);
    draw_count(d, 25, 182, sistem(world()).rs_mk0);
    d.sprite(sheets::r_zn_res, medication_icon, x - 20, y - 170, stock_icon_scale, stock_icon_scale);
}

void str_orugen::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::armoury);
}

engine::SheetId str_orugen::picture() const {
    return sheets::rstr_orugen;
}

void str_orugen::step() {
    ob_osn_str::step();
    demolish_if_asked(*this);
}

}  // namespace holdout
