#include "game/shelter/construction_card.h"

#include <string>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "game/battle/battle_controller.h"
#include "game/battle/named_types.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/stove.h"
#include "game/shelter/structure_catalogue.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double card_depth = -9000;
constexpr double build_voice = 155;  ///< `Klass_3`: the soldier's "I'll build it", per voice set +1000
constexpr double max_stoves = 5;
constexpr engine::Point off_screen{-500, -500};
constexpr engine::Color amber = engine::Color::hex(0xeea62d);
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);

/// Makes the building of a card code at a point; null for a code that is no building.
ob_osn_str* create_building(engine::World& w, double code, double x, double y) {
    switch (static_cast<StructureType>(static_cast<int>(code))) {
        case StructureType::warehouse:
            return &w.create<str_sklad>(x, y);
        case StructureType::generator:
            return &w.create<str_energ>(x, y);
        case StructureType::command_centre:
            return &w.create<str_komand>(x, y);
        case StructureType::stove:
            return &w.create<str_pechk>(x, y);
        case StructureType::kitchen:
            return &w.create<str_kyhnia>(x, y);
        case StructureType::bed:
            return &w.create<str_krovat>(x, y);
        case StructureType::water_filters:
            return &w.create<str_filtri>(x, y);
        case StructureType::workbench:
            return &w.create<str_verstak>(x, y);
        case StructureType::medical_room:
            return &w.create<str_medic>(x, y);
        case StructureType::armoury:
            return &w.create<str_orugen>(x, y);
        case StructureType::greenhouse:
            return &w.create<str_teplic>(x, y);
        default:
            return nullptr;
    }
}

engine::SheetId picture_of(double code) {
    switch (static_cast<StructureType>(static_cast<int>(code))) {
        case StructureType::warehouse:
            return sheets::rstr_sklad;
        case StructureType::generator:
            return sheets::rstr_energ;
        case StructureType::command_centre:
            return sheets::rstr_komand;
        case StructureType::stove:
            return sheets::rstr_pechk;
        case StructureType::kitchen:
            return sheets::rstr_kyhnia;
        case StructureType::bed:
            return sheets::rstr_krovat;
        case StructureType::water_filters:
            return sheets::rstr_filtri;
        case StructureType::workbench:
            return sheets::rstr_verstak;
        case StructureType::medical_room:
            return sheets::rstr_medic;
        case StructureType::armoury:
            return sheets::rstr_orugen;
        case StructureType::greenhouse:
            return sheets::rstr_teplic;
        default:
            return engine::SheetId::none;
    }
}

bool exists_of_type(const engine::World& w, double type) {
    for (const ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == type && b.Miss_str == 0) return true;
    return false;
}

bool finished_of_type(const engine::World& w, StructureType type) {
    for (const ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == num(type) && b.active() && b.Miss_str == 0) return true;
    return false;
}

int count_of_type(const engine::World& w, StructureType type) {
    int n = 0;
    for (const ob_osn_str& b : w.each<ob_osn_str>()) n += b.nom_str == num(type) ? 1 : 0;
    return n;
}

std::string translated_name(const engine::Instance& card, std::string_view name) {
    // Names are written with "#" for their line break; the text layout breaks there.
    return card.trc("building", name);
}

}  // namespace

void ob_k_str::step() {
    if (start_mn == num(CardEntry::created)) {
        depth = card_depth;
        box = engine::Rect{-half_w, -half_h, half_w, half_h};
        if (const ob_sis_boi* battle = world().first<ob_sis_boi>()) soldier = battle->aktiv_id;
        if (const CatalogueRow* row = catalogue_row(knop_kntr)) {
            res_1 = row->res_1;
            res_2 = row->res_2;
            res_3 = row->res_3;
            res_4 = row->res_4;
        }
    }
    // Hint and locked cards, and a card whose soldier is gone, take no tap and make no sound.
    if (blokklika != num(CardLock::normal) || !soldier.get()) Aktiv_Klik = 0;
    MenuCard::step();
}

CardStyle ob_k_str::style() const {
    CardStyle s;
    s.tap_cue = false;  // success speaks through the soldier; a refusal plays below
    s.offset = 10;
    return s;
}

bool ob_k_str::affordable() const {
    const ob_sistem& s = sistem(world());
    return s.rs_xl1 >= res_1 && s.rs_xl2 >= res_2 && s.rs_mt1 >= res_3 && s.rs_mt2 >= res_4;
}

void ob_k_str::pay() {
    ob_sistem& s = sistem(world());
    s.rs_xl1 -= res_1;
    s.rs_xl2 -= res_2;
    s.rs_mt1 -= res_3;
    s.rs_mt2 -= res_4;
}

bool ob_k_str::act() {
    ob_osn_Un_pex* worker = soldier.get();
    if (!worker) return false;
    ob_sistem& s = sistem(world());
    if (!affordable()) {
        request_interface_cue(world(), true);
        return false;
    }
    // A unique building that stands already is not built twice; the panel stays.
    const bool unique = knop_kntr == num(StructureType::warehouse) || knop_kntr == num(StructureType::generator) ||
                        knop_kntr == num(StructureType::command_centre);
    if (unique && exists_of_type(world(), knop_kntr)) return false;
    if (world().random().random(100) > 50) s.Klass_3 = build_voice + 1000 * worker->dop_golos;
    pay();
    create_building(world(), knop_kntr, worker->x, worker->y);
    for (ob_knop_2& card : world().each<ob_knop_2>()) card.Aktiv_D = 2;
    send_soldier_to_work(*worker);
    return true;
}

void ob_k_str::send_soldier_to_work(ob_osn_Un_pex& worker) {
    worker.Cik_Ak = num(SoldierAction::idle);
    worker.rabota = 1;
}

void ob_k_str::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const bool ready = fully_in() && Aktiv_D == 0;
    const engine::SheetId picture = picture_of(knop_kntr);
    if (blokklika == num(CardLock::locked)) {
        if (!ready) return;
        d.sprite(picture, 0, x, y + 40, 1, 1, 0, engine::Color::white(), 0.25);
        engine::TextStyle st;
        st.font = fonts::small_bold;
        st.halign = engine::HAlign::center;
        st.color = amber;
        d.text(x, y - 25,
               translated_name(*this, catalogue_row(knop_kntr) ? catalogue_row(knop_kntr)->name : "") + "#" +
                   tr("explore the structure#in the command center"),
               st);
        return;
    }
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    d.sprite(picture, 0, x, y + 30, -0.9, 0.9, 0, engine::Color::white(), alpha);
    if (!ready) return;
    engine::TextStyle name;
    name.font = fonts::small_bold;
    name.halign = engine::HAlign::center;
    name.color = amber;
    if (const CatalogueRow* row = catalogue_row(knop_kntr))
        d.text(x, y - half_h + 12, translated_name(*this, row->name), name);
    engine::TextStyle price;
    price.font = fonts::small_bold;
    price.halign = engine::HAlign::center;
    price.color = paper;
    std::string cost;
    const auto add = [&](double amount, std::string_view what) {
        if (!cost.empty()) cost += "   ";
        cost += std::to_string(static_cast<long long>(amount)) + " " + std::string(what);
    };
    if (res_3 == 0 || res_1 > 0) add(res_1, tr("materials"));
    if (res_2 > 0) add(res_2, tr("machinery"));
    if (res_3 > 0) add(res_3, tr("details"));
    if (res_4 > 0) add(res_4, tr("intricate details"));
    d.rect({x - half_w + 8, y + half_h - 38, x + half_w - 8, y + half_h - 8}, ink, alpha * 0.8);
    d.text(x, y + half_h - 34, cost, price);
}

bool ob_k_str::set_field(std::string_view name, double value) {
    if (name == "blokklika") {
        blokklika = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_k_str::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, blokklika);
    engine::hash_mix(hash, res_1 + 10 * res_2 + 100 * res_3 + 1000 * res_4);
}

void open_build_panel(engine::World& w) {
    if (w.exists<ob_knop_2>()) return;
    const ob_sistem& s = sistem(w);
    const auto card = [&](StructureType type, double xto, double yto, bool locked = false) {
        ob_k_str& c = open_card<ob_k_str>(w, xto, yto, num(type));
        c.blokklika = locked ? num(CardLock::locked) : num(CardLock::normal);
    };
    const bool command = exists_of_type(w, num(StructureType::command_centre));
    const double shift = command ? 150 : 0;
    if (!command) card(StructureType::command_centre, 800, 410);
    if (!exists_of_type(w, num(StructureType::warehouse))) card(StructureType::warehouse, 400, 410);
    if (!exists_of_type(w, num(StructureType::generator))) card(StructureType::generator, 1200, 410);
    if (finished_of_type(w, StructureType::warehouse)) {
        card(StructureType::bed, 175 + shift, 260, s.str_krov == 0);
        card(StructureType::kitchen, 475 + shift, 260, s.str_kyhn == 0);
        card(StructureType::water_filters, 475 + shift, 560, s.str_akva == 0);
        if (count_of_type(w, StructureType::stove) < max_stoves)
            card(StructureType::stove, 175 + shift, 560, s.str_otop == 0);
    }
    if (finished_of_type(w, StructureType::generator)) {
        card(StructureType::medical_room, 1425 - shift, 260, s.str_medp == 0);
        card(StructureType::workbench, 1125 - shift, 260);
        card(StructureType::greenhouse, 1125 - shift, 560, s.str_tepl == 0);
        card(StructureType::armoury, 1425 - shift, 560, s.str_oryg == 0);
    }
    if (engine::Instance* cancel = create_named_type(w, "ob_otmen_k2", -500, -500)) {
        cancel->set_field("xto", 1500);
        cancel->set_field("yto", 835);
        cancel->set_field("akt_sten", 1);
    }
}

}  // namespace holdout
