#include "game/shelter/construction_card.h"

#include <string>

#include <fmt/format.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/text_layout.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/machines/wall_site.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/stove.h"
#include "game/shelter/structure_catalogue.h"
#include "game/shelter/trap_site.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double card_depth = dimmed_panel_card_depth;  ///< every panel of these cards is dimmed behind them
constexpr double build_voice = 155;  ///< `Klass_3`: the soldier's "I'll build it", per voice set +1000
constexpr double max_stoves = 5;
constexpr engine::Color amber = engine::Color::hex(0xeea62d);
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
// A hint's plate is as wide as a card and reaches this far above and below its text, which
// takes three lines at most.
constexpr double hint_margin = 20, hint_text_height = 66;
constexpr double hint_text_drop = 15;                       ///< the text's top stands this far above the hint's place
constexpr double hint_box_top = -35, hint_box_bottom = 55;  ///< the tap box of a two-line hint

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
            break;
    }
    const int c = static_cast<int>(code);
    if (c >= 41 && c <= 43) return sheets::rstr_stena;
    if (c == 44) return sheets::r_tyr_pulem;
    if (c >= 45 && c <= 48) return sheets::r_tyr_B;
    if (c == 50) return sheets::rstr_piki;
    if ((c >= 91 && c <= 96) || (c >= 111 && c <= 116) || (c >= 121 && c <= 126)) return sheets::rlov_str;
    return engine::SheetId::none;
}

/// The frame of a card's picture.
double picture_frame(double code) {
    const int c = static_cast<int>(code);
    if (c >= 41 && c <= 43) return c - 40;
    if (c >= 45 && c <= 48) return c - 45;
    if (c == 44) return 4;
    if (c >= 121) return c - 121;
    if (c >= 111) return c - 111;
    if (c >= 91) return c - 91;
    return 0;
}

/// The research level that prices a wall card, 0 for the others.
double pricing_level(const ob_sistem& s, double code) {
    switch (static_cast<int>(code)) {
        case 41:
            return s.zsr_drdv;
        case 42:
            return s.zsr_mtyk;
        case 43:
            return s.zsr_mtdv;
        case 44:
            return s.zsr_pltr;
        default:
            return 0;
    }
}

/// Makes the trap site of a trap code (91-96) at a point; null for another code.
ob_osn_str* create_trap_site(engine::World& w, double code, double x, double y) {
    switch (static_cast<StructureType>(static_cast<int>(code))) {
        case StructureType::barricade:
            return &w.create<ob_str_Kolia>(x, y);
        case StructureType::barbed_wire:
            return &w.create<ob_str_provol>(x, y);
        case StructureType::bear_trap:
            return &w.create<ob_str_kapkan>(x, y);
        case StructureType::mines:
            return &w.create<ob_str_mina>(x, y);
        case StructureType::acid_trap:
            return &w.create<ob_str_kislot>(x, y);
        case StructureType::electric_trap:
            return &w.create<ob_str_elektr>(x, y);
        default:
            return nullptr;
    }
}

/// Puts every site of a trap type back to building for its next upgrade.
bool start_trap_upgrade(engine::World& w, double type, double work) {
    bool any = false;
    for (ob_osn_str& b : w.each<ob_osn_str>()) {
        if (b.nom_str != type || !b.active()) continue;
        b.Aktiv_A = 0;
        b.prc_str = 0;
        b.tm_str = work;
        any = true;
    }
    return any;
}

/// Starts a wall upgrade on the wall site under the soldier.
bool start_wall_card(engine::World& w, double code, double x, double y) {
    ob_osn_obr* site = nullptr;
    for (ob_osn_obr* s : w.all_in_rect<ob_osn_obr>({x, y - 1, x, y - 1})) {
        site = s;
        break;
    }
    if (!site) return false;
    const int c = static_cast<int>(code);
    if (c == 41) site->apgr_sbron = 1;
    if (c == 42) site->apgr_stena = 2;
    if (c == 43) site->apgr_sbron = 2;
    if (c == 44) site->apgr_pylem = 1;
    if (c >= 45 && c <= 48) site->apgr_pylem = 2;
    if (c == 50) site->apgr_golov = 1;
    site->start_upgrade(static_cast<WallUpgrade>(c));
    return true;
}

/// What a paid card does at the soldier's feet; false when there was nothing to do it to.
bool apply_card(engine::World& w, double code, const ob_osn_Un_pex& worker) {
    const int c = static_cast<int>(code);
    if ((c >= 41 && c <= 48) || c == 50) return start_wall_card(w, code, worker.x, worker.y);
    if (c >= 91 && c <= 96) {
        ob_osn_str* site = create_trap_site(w, code, worker.x, worker.y);
        site->razv = worker.razv;
        site->prc_str = 0;
        site->tm_str = 15;
        return true;
    }
    if (c >= 111 && c <= 116) return start_trap_upgrade(w, code - 20, 20);
    if (c >= 121 && c <= 126) return start_trap_upgrade(w, code - 30, 30);
    return create_building(w, code, worker.x, worker.y) != nullptr;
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
        const bool hint = blokklika == num(CardLock::hint);
        box = hint ? engine::Rect{-half_w, hint_box_top, half_w, hint_box_bottom}
                   : engine::Rect{-half_w, -half_h, half_w, half_h};
        if (const ob_sis_boi* battle = world().first<ob_sis_boi>()) soldier = battle->aktiv_id;
        if (const CatalogueRow* found = catalogue_row(knop_kntr)) {
            const CatalogueRow row_now = defence_price(*found, pricing_level(sistem(world()), knop_kntr));
            const CatalogueRow* row = &row_now;
            res_1 = row->res_1;
            res_2 = row->res_2;
            res_3 = row->res_3;
            res_4 = row->res_4;
        }
    }
    // Hint and locked cards, and a card whose soldier is gone, take no tap and make no sound.
    // A locked card looks like the others, so a tap on it once it is in shows the refusal
    // mark: silent, but not seeming to ignore the player.
    if (Aktiv_Klik == 1 && blokklika == num(CardLock::locked) && fully_in() && Aktiv_D == 0)
        sistem(world()).refusal_mark.show();
    if (blokklika != num(CardLock::normal) || !soldier.get()) Aktiv_Klik = 0;
    MenuCard::step();
}

CardStyle ob_k_str::style() const {
    CardStyle s;
    s.tap_cue = false;              // success speaks through the soldier; a refusal plays below
    s.offset = -10;                 // the cards slide in from the left and go out to the left
    s.anchor = CardAnchor::centre;  // the rows of cards stay in the middle of a wide view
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
    // A wall card needs its wall site under the soldier and a trap upgrade its finished site;
    // with nothing there to work on, nothing is paid and the panel stays.
    const int c = static_cast<int>(knop_kntr);
    const bool wall_card = c >= 41 && c <= 50;
    if (wall_card && world().all_in_rect<ob_osn_obr>({worker->x, worker->y - 1, worker->x, worker->y - 1}).empty())
        return false;
    request_build_voice(*worker);
    pay();
    if (!apply_card(world(), knop_kntr, *worker)) {
        // The site to upgrade went while the card was open: the price comes back.
        s.rs_xl1 += res_1;
        s.rs_xl2 += res_2;
        s.rs_mt1 += res_3;
        s.rs_mt2 += res_4;
        return false;
    }
    for (ob_knop_2& card : world().each<ob_knop_2>()) card.Aktiv_D = 2;
    send_soldier_to_work(*worker);
    return true;
}

void ob_k_str::request_build_voice(const ob_osn_Un_pex& worker) {
    if (world().random().random(100) > 50) sistem(world()).Klass_3 = build_voice + 1000 * worker.dop_golos;
}

void ob_k_str::send_soldier_to_work(ob_osn_Un_pex& worker) {
    worker.Cik_Ak = num(SoldierAction::idle);
    worker.rabota = 1;
}

std::string ob_k_str::hint_text(double code) const {
    switch (static_cast<HintCard>(static_cast<int>(code))) {
        case HintCard::traps:
            return tr("research new traps in the command center");
        case HintCard::defence:
            return tr("research defense upgrades in the command center");
        case HintCard::machine_gun:
            return tr("research a fixed machine gun in the command center");
    }
    return {};
}

void ob_k_str::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const bool ready = fully_in() && Aktiv_D == 0;
    const engine::SheetId picture = picture_of(knop_kntr);
    if (blokklika == num(CardLock::hint)) {
        // A hint is a note, not a choice: its text where the hint stands, on a plate in the
        // locked grey sized to it, as the garage's hint, so that it reads as something to do
        // elsewhere rather than as loose words over the scene.
        engine::TextStyle st;
        st.font = fonts::small_bold;
        st.halign = engine::HAlign::center;
        st.color = amber;
        st.box_width = 2 * half_w - 2 * card_plate_inset - 12;  // a long language shrinks rather than leave it
        st.box_height = hint_text_height;
        const std::string hint = hint_text(knop_kntr);
        const engine::FontInfo* font = d.fonts().get(st.font);
        const double text_top = y - hint_text_drop;
        const double text_bottom =
            font ? engine::layout_text(*font, st.font, x, text_top, hint, st).bounds.bottom : text_top;
        draw_card_plate(d, {x - half_w, text_top - hint_margin, x + half_w, text_bottom + hint_margin},
                        CardLook::locked, alpha);
        if (!ready) return;
        d.text(x, text_top, hint, st);
        return;
    }
    if (blokklika == num(CardLock::locked)) {
        // A locked entry is a card like the others, in the locked grey: its picture dimmed
        // under a padlock, its name on top and what opens it on the strip below. Everything on
        // it is as solid as its plate: a faded picture read as a card one could see through.
        const double solid = card_plate_alpha(alpha);
        draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::locked, alpha);
        d.sprite(picture, picture_frame(knop_kntr), x, y + 30, -0.9, 0.9, 0, locked_card_tint, solid);
        constexpr double padlock_scale = 2;  // a 48 px badge, as sharp as the plate
        d.sprite(sheets::ui_card, card_padlock_frame, x - 12 * padlock_scale, y - 12 * padlock_scale, padlock_scale,
                 padlock_scale, 0, engine::Color::white(), solid);
        if (!ready) return;
        engine::TextStyle st;
        st.font = fonts::small_bold;
        st.halign = engine::HAlign::center;
        st.color = locked_card_name;
        st.box_width = 2 * half_w - 24;
        st.box_height = 44;
        d.text(x, y - half_h + 12,
               translated_name(*this, catalogue_row(knop_kntr) ? catalogue_row(knop_kntr)->name : ""), st);
        d.rect({x - half_w + 8, y + half_h - 56, x + half_w - 8, y + half_h - 8}, ink, solid);
        st.font = fonts::small;
        st.color = locked_card_text;
        d.text(x, y + half_h - 53, tr("explore the structure#in the command center"), st);
        return;
    }
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    const double frame = picture_frame(knop_kntr);
    // low enough that a name on two lines clears it, high enough to clear the price; while the
    // frame slides in from the left the picture rises into its place from below
    const engine::Point at = picture_place(x, y);
    d.sprite(picture, frame, at.x, at.y + 38, -0.9, 0.9, 0, engine::Color::white(), alpha);
    if (!ready) return;
    engine::TextStyle name;
    name.font = fonts::small_bold;
    name.halign = engine::HAlign::center;
    name.color = amber;
    name.box_width = 2 * half_w - 24;  // two lines over the picture at most
    name.box_height = 44;
    if (const CatalogueRow* row = catalogue_row(knop_kntr))
        d.text(x, y - half_h + 12, translated_name(*this, row->name), name);
    engine::TextStyle price;
    price.font = fonts::small_bold;
    price.halign = engine::HAlign::center;
    price.color = paper;
    price.box_width = 2 * half_w - 24;  // one line on the price strip
    price.box_height = 24;
    std::string cost;
    // Each price is one text with its figure, so that a language can put the figure where its
    // grammar wants it.
    const auto add = [&](double amount, std::string_view text) {
        if (!cost.empty()) cost += "   ";
        cost += fmt::format(fmt::runtime(text), static_cast<long long>(amount));
    };
    // TRANSLATORS: a price on a construction card; the figure may stand after the stock's name
    if (res_3 == 0 || res_1 > 0) add(res_1, tr("{} materials"));
    // TRANSLATORS: a price on a construction card
    if (res_2 > 0) add(res_2, tr("{} machinery"));
    // TRANSLATORS: a price on a construction card or a garage card
    if (res_3 > 0) add(res_3, tr("{} details"));
    // TRANSLATORS: a price on a construction card
    if (res_4 > 0) add(res_4, tr("{} intricate details"));
    // The price's strip is part of the plate, as solid as it: the room must not show through.
    d.rect({x - half_w + 8, y + half_h - 38, x + half_w - 8, y + half_h - 8}, ink, card_plate_alpha(alpha));
    d.text(x, y + half_h - 34, cost, price);
}

engine::Point ob_k_str::picture_place(double x, double y) const {
    constexpr double rise_per_step = 10;
    return {x - x_gran * style().offset, y + rise_per_step * x_gran};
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
    open_cancel_k2(w, 1500, 835, true);
}

}  // namespace holdout

namespace holdout {

namespace {

void hint_card(engine::World& w, HintCard code, double xto, double yto) {
    ob_k_str& c = open_card<ob_k_str>(w, xto, yto, num(code));
    c.blokklika = num(CardLock::hint);
}

void open_cancel(engine::World& w) {
    open_cancel_k2(w, 1500, 835, true);
}

}  // namespace

void open_trap_panel(engine::World& w) {
    if (w.exists<ob_knop_2>()) return;
    const ob_sistem& s = sistem(w);
    if (s.lov_drkl == 0 && s.lov_klpr == 0 && s.lov_oxkp == 0) hint_card(w, HintCard::traps, 800, 450);
    struct Place {
        StructureType type;
        double xto, yto;
    };
    constexpr std::array<Place, 6> places{{{StructureType::barricade, 400, 260},
                                           {StructureType::barbed_wire, 800, 260},
                                           {StructureType::bear_trap, 1200, 260},
                                           {StructureType::mines, 400, 560},
                                           {StructureType::acid_trap, 800, 560},
                                           {StructureType::electric_trap, 1200, 560}}};
    for (const Place& p : places) {
        const TrapRow* row = trap_row(num(p.type));
        if (!row || s.*row->research <= 0 || exists_of_type(w, num(p.type))) continue;
        open_card<ob_k_str>(w, p.xto, p.yto, num(p.type));
    }
    open_cancel(w);
}

void open_trap_upgrade_offer(engine::World& w, double trap_type, double stage) {
    if (w.exists<ob_knop_2>()) return;
    if (stage == 2)
        open_card<ob_k_str>(w, 400, 260, trap_type + 20);
    else if (stage == 3)
        open_card<ob_k_str>(w, 400, 260, trap_type + 30);
    else
        return;
    open_cancel(w);
}

void open_wall_upgrade_offer(engine::World& w, double apgr_sbron, double apgr_stena, double apgr_golov,
                             double apgr_pylem) {
    if (w.exists<ob_knop_2>()) return;
    const ob_sistem& s = sistem(w);
    const auto card = [&](double code, double xto, double yto) { open_card<ob_k_str>(w, xto, yto, code); };
    if (s.zsr_drdv == 0 && s.zsr_glnp == 0 && s.zsr_dryk == 0) hint_card(w, HintCard::defence, 800, 260);
    const bool pikes_open = apgr_golov == 0 && s.zsr_glnp > 0;
    if (apgr_sbron == 0) {
        if (s.zsr_drdv > 0) card(41, 300, 260);
        if (pikes_open) card(50, 600, 260);
    } else {
        if (apgr_stena == 1 && s.zsr_mtyk > 0) card(42, 300, 260);
        if (apgr_sbron == 1 && s.zsr_mtdv > 0) card(43, 600, 260);
        if (pikes_open) card(50, 900, 260);
    }
    if (apgr_pylem == 0) {
        if (s.zsr_pltr > 0)
            card(44, 300, 560);
        else
            hint_card(w, HintCard::machine_gun, 800, 560);
    } else if (apgr_pylem == 1 && s.zsr_pltr > 0) {
        card(45, 300, 560);
        card(46, 600, 560);
        card(47, 900, 560);
        card(48, 1200, 560);
    }
    open_cancel(w);
}

}  // namespace holdout
