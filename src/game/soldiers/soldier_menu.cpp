#include "game/soldiers/soldier_menu.h"

#include <assets/font_ids.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/text_marks.h"
#include "game/core/top_bar.h"
#include "game/development/modification_cards.h"
#include "game/development/promotion_cards.h"
#include "game/development/weapon_research.h"
#include "game/research/research_screen.h"
#include "game/soldiers/attribute_screen.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

namespace {

constexpr double menu_depth = -9100, panel_depth = -9050;
constexpr double tab_x = 180;
constexpr double tab_y[8] = {0, 120, 230, 340, 450, 560, 670, 780};
// The weapons tab's column of panels, level with the weapon buttons' rows; the melee panel
// stands a little lower, so that its top clears the top bar.
constexpr double weapons_panel_x = 570;
constexpr double weapons_panel_y[4] = {0, below_top_bar + ob_opis_or2::half_h, 375, 625};
constexpr double picture_room = 64;  ///< the weapon picture's square in the panel
constexpr double cock_seconds = 2;   ///< a weapon that must be cocked loses this per shot
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color amber = engine::Color::hex(0xffc46b);
/// The weapons tab's backdrop: one plate under its panels and weapon buttons, this far round
/// them, so that no room label shows in the gaps between them as if it were one of their
/// figures. The first panel draws it before its own plate; the other panels and the buttons,
/// at the same depth, are drawn after it.
constexpr double weapons_backdrop_margin = 14;
/// The least room between the top bar and the backdrop's top edge, so that its border shows
/// under the bar rather than merging into it.
constexpr double weapons_backdrop_top_gap = 5;
constexpr engine::Color weapons_backdrop = engine::Color::hex(0x0e141b);

bool is_code(double code, MenuTab t) {
    return code == static_cast<int>(t);
}

/// Whether the soldier is still the one selected.
bool still_selected(const engine::World& w, const ob_osn_Un_pex* u) {
    if (!u) return false;
    const ob_sis_boi* boi = w.first<ob_sis_boi>();
    return !boi || boi->aktiv_id.get() == u;
}

/// Weapon class captions of the secondary and main panels.
std::string_view class_caption(double os_KL) {
    switch (static_cast<int>(os_KL)) {
        case 2:
            return catalogue_text("gun");
        case 3:
            return catalogue_text("submachine gun");
        case 4:
            return catalogue_text("sniper rifle");
        case 5:
            return catalogue_text("assault rifle");
        case 6:
            return catalogue_text("shotgun");
        case 7:
            return catalogue_text("machine gun");
        case 8:
            return catalogue_text("heavy weapons");
        case 9:
            return catalogue_text("energy weapons");
        case 10:
            return catalogue_text("flamethrower");
        case 11:
            return catalogue_text("crossbow");
        default:
            return {};
    }
}

}  // namespace

// --- the rules -------------------------------------------------------------------------------

double damage_per_minute(const SlotFigures& f) {
    // A slot whose cycle takes no time (an empty slot) has no figure rather than a division by 0.
    const double cycle = f.RR * (f.SA + cock_seconds * f.st_DR) + f.RA;
    if (!(cycle > 0)) return 0;
    return damage_per_minute(f.AT, f.KL_pyl, f.RR, f.SA, f.st_DR, f.RA);
}

std::string panel_number(double v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string damage_range(const SlotFigures& f, bool melee) {
    const double x = f.AT * f.KL_pyl, k = f.krit;
    if (melee) return panel_number(2 * x) + "-" + panel_number(2 * std::ceil(2 * x + x * k / 100));
    return panel_number(x) + "-" + panel_number(x + std::ceil(x * k / 100));
}

SlotFigures slot_figures(const ob_osn_Un_pex& u, int w) {
    const WeaponSlotStats& s = u.stats.S[w];
    SlotFigures f;
    f.AT = s.v.AT;
    f.KL_pyl = s.v.KL_pyl > 0 ? s.v.KL_pyl : 1;
    f.krit = s.krit;
    f.SA = s.v.SA;
    f.st_DR = s.v.st_DR;
    f.RA = s.v.RA;
    f.RR = s.max_RR;
    f.DA = s.v.DA;
    f.TH = s.v.TH;
    return f;
}

void open_weapon_row(engine::World& w, engine::Handle<ob_osn_Un_pex> soldier) {
    const ob_osn_Un_pex* u = soldier.get();
    if (u && u->stats.tip_broni > 0) skr_sozd_oryg(w, *u);
}

void close_weapon_windows(engine::World& w) {
    skr_del_mnor(w);
}

ob_opis_or2& open_weapon_panel(engine::World& w, double code, double xto, double yto, bool at_once) {
    ob_opis_or2& p = open_card<ob_opis_or2>(w, xto, yto, code);
    p.mgnov = at_once ? 1 : 0;
    return p;
}

// --- the tabs --------------------------------------------------------------------------------

void obosn_or1_k2::open(engine::World& w) {
    const ob_sis_boi* boi = w.first<ob_sis_boi>();
    const bool skills = sistem(w).Osn_Miss > 1;
    for (int code = skills ? 1 : 2; code <= 7; ++code) open_card<obosn_or1_k2>(w, tab_x, tab_y[code], code);
    if (boi) open_weapon_row(w, boi->aktiv_id);
}

void obosn_or1_k2::create() {
    MenuCard::create();
    depth = menu_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle obosn_or1_k2::style() const {
    CardStyle s;
    s.tap_cue = false;  // a tab that cannot act stays silent
    return s;
}

bool obosn_or1_k2::enabled() const {
    const ob_osn_Un_pex* u = soldier.get();
    if (is_code(knop_kntr, MenuTab::skills) || is_code(knop_kntr, MenuTab::armour) ||
        is_code(knop_kntr, MenuTab::cancel))
        return true;
    if (!u) return false;
    if (is_code(knop_kntr, MenuTab::weapons)) return u->stats.tip_broni > 0;
    return u->stats.lvl_bron > 1;
}

void obosn_or1_k2::step() {
    engine::World& w = world();
    if (start_mn == num(CardEntry::created)) {
        if (const ob_sis_boi* boi = w.first<ob_sis_boi>()) soldier = boi->aktiv_id;
    }
    // The menu belongs to the soldier it opened for: once he is no longer selected (an order,
    // sleep, the car, another soldier) it closes with everything on its layer.
    if (Aktiv_D == 0 && start_mn != num(CardEntry::created) && !still_selected(w, soldier.get())) {
        close_layer_1(w);
        close_layer_2(w);
    }
    Dopysk = enabled() ? 1 : 0;
    if (klik_pslap != 0) {
        if (klik_pslap == knop_kntr) Aktiv_Klik = 1;
        klik_pslap = 0;
    }
    MenuCard::step();
}

bool obosn_or1_k2::act() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    ob_osn_Un_pex* u = soldier.get();
    // CANCEL always closes the menu, whatever became of the soldier.
    if (is_code(knop_kntr, MenuTab::cancel)) {
        s.Klass_4 = InterfaceCue::tap;
        close_weapon_windows(w);
        close_layer_2(w);
        return true;
    }
    if (!u || Dopysk != 1) return true;
    s.Klass_4 = InterfaceCue::tap;
    close_weapon_windows(w);
    const double bron = u->stats.tip_broni;
    switch (static_cast<MenuTab>(static_cast<int>(knop_kntr))) {
        case MenuTab::skills:
            if (!research_screen_open(w)) ob_opis_unA::open(w);
            break;
        case MenuTab::armour:
            open_promotion_cards(w, bron);
            break;
        case MenuTab::weapons:
            if (w.exists<ob_opis_unA>()) break;
            // A panel for each slot in a column, the slot's weapon buttons to its right.
            for (int slot = 1; slot <= 3; ++slot) open_weapon_panel(w, slot, weapons_panel_x, weapons_panel_y[slot]);
            open_weapon_grid(w, *u);
            break;
        case MenuTab::upgrade_melee:
        case MenuTab::upgrade_secondary:
        case MenuTab::upgrade_main: {
            const int slot = static_cast<int>(knop_kntr) - 3;
            open_modification_cards(w, slot);
            // The melee slot beside the modification cards has a panel of its own code.
            skr_dop_modpnl(w, slot == 1 ? 4 : slot, xapgrm, yapgrm, *u);
            break;
        }
        case MenuTab::cancel:
            break;
    }
    return true;
}

std::string obosn_or1_k2::caption() const {
    const ob_osn_Un_pex* u = soldier.get();
    switch (static_cast<MenuTab>(static_cast<int>(knop_kntr))) {
        case MenuTab::skills: {
            std::string c = tr("SKILLS");
            if (u && u->NV_bons > 0) c += " (" + panel_number(u->NV_bons) + ")";
            return c;
        }
        case MenuTab::armour:
            return tr("ARMOR") + " (" + panel_number(u ? u->stats.lvl_bron : 0) + ")";
        case MenuTab::weapons:
            return tr("WEAPONS");
        case MenuTab::upgrade_melee:
        case MenuTab::upgrade_secondary:
        case MenuTab::upgrade_main:
            return tr("UPGRADE");
        case MenuTab::cancel:
            return tr("CANCEL");
    }
    return {};
}

void obosn_or1_k2::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created) || Dopysk != 1 || world().exists<ob_knop_1>()) return;
    const engine::Point p = screen_place();
    const double x = p.x - 5 * x_gran, alpha = 0.9 - x_gran / 9;
    // The close tab wears the plain plate too: red is the refused look, and on it CANCEL read
    // as taking back what had just been bought rather than as leaving the menu.
    draw_card_plate(d, {x - half_w, p.y - half_h, x + half_w, p.y + half_h}, CardLook::normal, alpha);
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = paper;
    st.alpha = alpha;
    st.box_width = 2 * half_w - 30;
    st.box_height = 2 * half_h - 20;
    d.text(x, p.y, caption(), st);
}

bool obosn_or1_k2::set_field(std::string_view name, double value) {
    if (name == "klik_pslap") {
        klik_pslap = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void obosn_or1_k2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, Dopysk + 10 * klik_pslap);
}

// --- the weapon panel ------------------------------------------------------------------------

void ob_opis_or2::create() {
    MenuCard::create();
    depth = panel_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_opis_or2::style() const {
    CardStyle s;
    s.tap_cue = false;
    return s;
}

int ob_opis_or2::slot() const {
    const int code = static_cast<int>(knop_kntr);
    return code == 4 ? 1 : (code >= 1 && code <= 3 ? code : 1);
}

void ob_opis_or2::refresh() {
    const ob_osn_Un_pex* u = soldier.get();
    for (int w = 1; w <= 3; ++w) sred_yron[w - 1] = u ? damage_per_minute(slot_figures(*u, w)) : 0;
    ras_spat = 0;
}

void ob_opis_or2::step() {
    engine::World& w = world();
    if (start_mn == num(CardEntry::created)) {
        if (const ob_sis_boi* boi = w.first<ob_sis_boi>()) soldier = boi->aktiv_id;
        refresh();
        if (mgnov == 1) {
            start_mn = num(CardEntry::in);
            x_gran = 0;
        }
    }
    if (Aktiv_D == 2 && mgnov == 1) {
        destroy();
        return;
    }
    // The figures follow a weapon change or a bought modification only once the soldier has
    // served his recompute request.
    if (ras_spat == 1 && soldier.get() && soldier.get()->rasch_or == 0) refresh();
    MenuCard::step();
    if (!alive()) return;
    // Alone or in a pair, a panel keeps its distance to the bottom of a taller view. Panels on
    // their way out neither count nor move: the panel that replaces the weapons tab's three
    // takes its place at once, and those three slide out where they stood.
    if (Aktiv_D == 0) {
        int open_panels = 0;
        for (const ob_opis_or2& p : w.each<ob_opis_or2>()) open_panels += p.Aktiv_D == 0 ? 1 : 0;
        bottom_shift_ = open_panels < 3 ? card_view_size(w).y - 900 : 0;
    }
    y += bottom_shift_;
}

void ob_opis_or2::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    engine::World& w = world();
    const double x = this->x + 5 * x_gran, y = this->y, alpha = 0.9 - x_gran / 9;
    // A modal card (a promotion card, the attribute screen) hides the whole panel.
    if (w.exists<ob_knop_1>()) return;
    if (w.first<ob_opis_or2>() == this) draw_weapons_backdrop(d, alpha);
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    const int code = static_cast<int>(knop_kntr);
    const bool melee = code == 1 || code == 4;
    engine::TextStyle title;
    title.font = fonts::body_bold;
    title.halign = engine::HAlign::center;
    title.color = amber;
    title.alpha = alpha;
    // Every line keeps to the panel's inner width, shrinking where its language runs long.
    title.box_width = 2 * half_w - 40;
    title.box_height = 30;
    d.text(x, y - half_h + 12,
           melee       ? tr("MELEE WEAPON")
           : code == 2 ? tr("ADDITIONAL WEAPON")
                       : tr("PRIMARY WEAPON"),
           title);
    const ob_osn_Un_pex* u = soldier.get();
    if (!u) return;
    const int ws = slot();
    const SlotFigures f = slot_figures(*u, ws);
    const WeaponSlotStats& st = u->stats.S[ws];
    engine::TextStyle line = title;
    line.font = fonts::small_bold;
    line.color = paper;
    line.box_height = 24;
    std::string name(st.v.nm_or);
    if (!melee) {
        const std::string_view cls = class_caption(st.v.os_KL);
        if (!cls.empty()) name = tr(cls) + " " + name;
    }
    d.text(x, y - half_h + 42, name, line);
    // The weapon's picture in the panel's right-hand corner under the name, its figure beside it.
    const double picture_x = x + half_w - picture_room / 2 - 14, picture_y = y - half_h + 64;
    // (a slot whose record was never looked up has no picture yet)
    const auto picture =
        st.v.Seria > 0 ? static_cast<engine::SheetId>(static_cast<int>(st.v.rr_osn)) : engine::SheetId::none;
    if (const engine::SheetInfo* info = w.sheets().get(picture); info && info->width > 0 && info->height > 0) {
        const double fit = std::min({1.0, picture_room / info->width, picture_room / info->height});
        d.sprite(picture, 0, picture_x, picture_y, fit, fit, 0, engine::Color::white(), alpha);
    }
    line.halign = engine::HAlign::right;
    line.color = amber;
    d.text(picture_x - picture_room / 2 - 6, y - half_h + 68, "Dmg " + panel_number(sred_yron[ws - 1]) + "^", line);
    line.halign = engine::HAlign::left;
    line.color = paper;
    // The five figures keep clear of the plate's rim at the bottom, as the title does at the top.
    constexpr double value_pitch = 21;
    const double lx = x - half_w + 24;
    double ly = y - half_h + 90;
    const auto value = [&](const std::string& label, const std::string& v) {
        d.text(lx, ly, label + " - " + v, line);
        ly += value_pitch;
    };
    const std::string crit = " " + tr("crit.damage") + "(+" + panel_number(f.krit) + "%)";
    value(tr("damage"), damage_range(f, melee) + crit);
    if (melee) {
        value(tr("precision"), panel_number(f.TH) + "%");
        value(tr("attack speed"), panel_number(f.SA) + tr("sec"));
        value(tr("wounding"), panel_number(f.RR));
        value(tr("reaction"), panel_number(f.RA) + tr("sec"));
    } else {
        value(tr("range"),
              panel_number(std::ceil(f.DA / 5)) + tr("m") + " / " + tr("precision") + " " + panel_number(f.TH) + "%");
        value(tr("rate of fire"), panel_number(f.SA) + tr("sec"));
        value(tr("ammo"), panel_number(f.RR));
        value(tr("reload"), panel_number(f.RA) + tr("sec"));
    }
}

void ob_opis_or2::draw_weapons_backdrop(engine::Draw& d, double alpha) {
    engine::World& w = world();
    // Only the weapons tab, not a panel shown alone or in a pair over the bottom row.
    if (w.count<ob_opis_or2>() < 3 || !w.exists<ob_osnor_upg>()) return;
    engine::Rect around{0, 0, -1, -1};
    const auto take = [&](double cx, double cy, double hw, double hh) {
        const engine::Rect r{cx - hw, cy - hh, cx + hw, cy + hh};
        around = around.empty() ? r
                                : engine::Rect{std::min(around.left, r.left), std::min(around.top, r.top),
                                               std::max(around.right, r.right), std::max(around.bottom, r.bottom)};
    };
    for (const ob_opis_or2& p : w.each<ob_opis_or2>()) take(p.x + 5 * p.x_gran, p.y, half_w, half_h);
    for (const ob_osnor_upg& b : w.each<ob_osnor_upg>()) take(b.x, b.y, ob_osnor_upg::half_w, ob_osnor_upg::half_h);
    const engine::Rect view = w.camera().view();
    const double to_room = view.height() / engine::Camera::rest_height;
    const double bar_bottom = view.top + top_bar_height * to_room;
    const double m = weapons_backdrop_margin;
    const engine::Rect plate{around.left - m, std::max(around.top - m, bar_bottom + weapons_backdrop_top_gap * to_room),
                             around.right + m, around.bottom + m};
    // Solid once the panels are in: nothing of the room shows between them.
    d.rect(plate, weapons_backdrop, std::clamp(alpha / 0.9, 0.0, 1.0));
    d.rect(plate, amber, std::max(0.0, alpha) / 0.9 * 0.5, true);
}

bool ob_opis_or2::set_field(std::string_view name, double value) {
    if (name == "ras_spat") {
        ras_spat = value;
        return true;
    }
    if (name == "mgnov") {
        mgnov = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_opis_or2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, sred_yron[0] + 7 * sred_yron[1] + 49 * sred_yron[2]);
    engine::hash_mix(hash, ras_spat + 10 * mgnov);
}

}  // namespace holdout
