#include "game/soldiers/cancel_buttons.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/development/weapon_research.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_menu.h"

namespace holdout {

namespace {

constexpr double button_depth = cancel_button_depth;
constexpr double close_icon = 0;      ///< frame of the interface sheet
constexpr double sink_per_unit = 10;  ///< px the icon sits lower per slide unit
constexpr double dim_spread = 15;     ///< px each half of the dimming moves out per slide unit
constexpr engine::Color dim = engine::Color::hex(0x0e141b);
/// The first layer's cancel sits on or beside a modal card whose own tap is the action, so it is
/// drawn smaller than the card's picture and reads as the way out, not as a choice.
constexpr double card_close_scale = 0.7;
/// A promotion card's cancel stands beside the card's emblem, where a bare cross reads as
/// turning that one class down; the word under it says that it leaves the screen. It keeps to
/// the strip between the emblem and the card's rim.
constexpr double caption_gap = 4, caption_width = 92, caption_height = 22;
constexpr engine::Color caption_ink = engine::Color::hex(0xf2efe6);

void draw_close_icon(engine::Draw& d, engine::Point p, double x_gran, double scale = 1) {
    // Solid once half faded in: the button is a plate of its own over the dimmed scene.
    d.sprite(sheets::ris_Interf, close_icon, p.x, p.y + sink_per_unit * x_gran, scale, scale, 0, engine::Color::white(),
             card_plate_alpha(0.9 - x_gran / 9));
}

/// The whole view dimmed, in two halves that part from its centre while sliding.
void draw_dimming(engine::Draw& d, engine::World& w, double x_gran) {
    const engine::Point view = card_view_size(w);
    const double left = w.camera().x, top = w.camera().y, half = view.x / 2;
    const double spread = dim_spread * x_gran, alpha = 0.5 - x_gran / 10;
    if (alpha <= 0) return;
    d.rect({left - spread, top, left + half - spread, top + view.y}, dim, alpha);
    d.rect({left + half + spread, top, left + view.x + spread, top + view.y}, dim, alpha);
}

}  // namespace

void close_layer_1(engine::World& world) {
    for (ob_knop_1& card : world.each<ob_knop_1>()) card.Aktiv_D = 2;
}

void close_layer_2(engine::World& world) {
    for (ob_knop_2& card : world.each<ob_knop_2>()) card.Aktiv_D = 2;
}

// --- first layer -----------------------------------------------------------------------------

void ob_otmen_k1::create() {
    MenuCard::create();
    depth = button_depth;
    box = engine::Rect{-radius, -radius, radius, radius};
}

CardStyle ob_otmen_k1::style() const {
    CardStyle s;
    s.step = 1;
    s.anchor = CardAnchor::centre;
    s.tap_cue = false;  // no sound of its own
    return s;
}

void ob_otmen_k1::step() {
    if (start_mn == num(CardEntry::created)) {
        if (const ob_sis_boi* boi = world().first<ob_sis_boi>()) soldier = boi->aktiv_id;
    }
    MenuCard::step();
}

bool ob_otmen_k1::act() {
    engine::World& w = world();
    if (w.exists<ob_knop_1>()) close_layer_1(w);
    // The promotion tab took the weapon buttons away; cancelling it brings them back, a
    // recruit's three carried weapons included.
    if (w.exists<obosn_or1_k2>())
        if (const ob_osn_Un_pex* u = soldier.get()) skr_sozd_oryg(w, *u);
    return true;
}

void ob_otmen_k1::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    const engine::Point p = screen_place();
    draw_close_icon(d, p, x_gran, card_close_scale);
    if (captioned != 1 || !fully_in() || Aktiv_D != 0) return;
    const engine::SheetInfo* icon = world().sheets().get(sheets::ris_Interf);
    const double icon_below = icon ? (icon->height - icon->origin_y) * card_close_scale : 0;
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.color = caption_ink;
    st.box_width = caption_width;
    st.box_height = caption_height;
    d.text(p.x, p.y + icon_below + caption_gap, tr("CANCEL"), st);
}

bool ob_otmen_k1::set_field(std::string_view name, double value) {
    if (name == "captioned") {
        captioned = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

bool ob_otmen_k1::get_field(std::string_view name, double& value) const {
    if (name == "captioned") {
        value = captioned;
        return true;
    }
    return MenuCard::get_field(name, value);
}

void ob_otmen_k1::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, captioned);
}

// --- second layer ----------------------------------------------------------------------------

void ob_otmen_k2::create() {
    MenuCard::create();
    depth = button_depth;
    box = engine::Rect{-radius, -radius, radius, radius};
}

CardStyle ob_otmen_k2::style() const {
    CardStyle s;
    s.step = 1;
    s.anchor = CardAnchor::bottom_right;
    s.tap_cue = false;  // the first tap plays its cue itself
    return s;
}

void ob_otmen_k2::step() {
    MenuCard::step();
}

bool ob_otmen_k2::act() {
    // A tap on a closing button never reaches here, so a second tap while it slides out plays
    // nothing and opens nothing.
    if (kontr_kostr == 1) {
        if (ob_sistem* s = find_sistem(world())) s->Klass_4 = InterfaceCue::tap;
        kontr_kostr = 0;
    }
    close_layer_2(world());
    return true;
}

void ob_otmen_k2::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    if (akt_sten == 1) draw_dimming(d, world(), x_gran);
    draw_close_icon(d, screen_place(), x_gran);
}

bool ob_otmen_k2::set_field(std::string_view name, double value) {
    if (name == "akt_sten") {
        akt_sten = value;
        return true;
    }
    if (name == "kontr_kostr") {
        kontr_kostr = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_otmen_k2::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, akt_sten);
    engine::hash_mix(hash, kontr_kostr);
}

ob_otmen_k2& open_cancel_k2(engine::World& world, double xto, double yto, bool dimmed) {
    ob_otmen_k2& b = open_card<ob_otmen_k2>(world, xto, yto);
    b.akt_sten = dimmed ? 1 : 0;
    return b;
}

}  // namespace holdout
