#include "game/research/production.h"

#include <cmath>

#include <fmt/format.h>

#include <assets/font_ids.h>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/core/top_bar.h"
#include "game/research/card_drawing.h"
#include "game/shelter/building.h"
#include "game/shelter/light.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

constexpr double card_depth = -9000;
constexpr double panel_depth = -8900;  ///< the backdrop, under the cards
constexpr double bottom_row = 835;
constexpr double cancel_x = 1500;
constexpr double multiplier_x[] = {1020, 1140, 1260, 1380};
constexpr double multiplier_factor[] = {10, 5, 2, 1};
constexpr double demolish_code = 600;
constexpr double hold_start = 15, hold_gain = 2, hold_done = 100, hold_label_limit = 120;
constexpr double pulse_peak = 120, pulse_fall = 2;
/// What the card makes stands just right of its middle, where the training's hand points at the
/// card: its icon this far right of the card's place and this far below it, its amount this far
/// right of the icon, and the arrow to it from what it takes from `arrow_from` to `arrow_to`
/// right of the card's place (from the left when negative).
constexpr double product_dx = 50, product_drop = 4, product_gap = 36, arrow_from = -10, arrow_to = 16;
/// An open card stands as a key over its own side, `key_lift` px tall; pressed, its face goes
/// down onto it and lights, and stays down this many frames after the finger lifts, so that a
/// quick tap is seen too.
constexpr double key_lift = 10, press_frames = 6;
/// The "tap to start" corner keeps this far in from the card's right and bottom edges.
constexpr double start_hint_inset = 28;
/// The pressed face's light: the lamp colour at this strength, this far inside the plate's edge.
constexpr double press_glow = 0.16, press_inset = 6;
/// The key's side: a dark amber under the face's rim, with a darker foot.
constexpr engine::Color key_side = engine::Color::hex(0x6e5024), key_foot = engine::Color::hex(0x3a2a12);
/// Half the gaps between neighbouring recipe cards of the grid (columns 420 px apart, rows 160,
/// cards 400 x 150): each card backs its share of the gaps around it, so that the grid is one
/// solid panel and no timer or label of the room shows between its cards.
constexpr double gap_share_x = 10, gap_share_y = 5;
/// The electricity icon's tint where the shelter has none: a bulb gone dull.
constexpr engine::Color power_off = engine::Color::hex(0x6a6a6a);
// The backdrop band: its dimming at full strength, and its left edge, which fades in over this
// many px in this many steps, so that no hard edge cuts across the room.
constexpr double band_dim = 0.6, band_feather = 160;
constexpr int feather_steps = 16;
// A recipe's tip at the view's upper left: its place, the widest it grows, and the gap
// round its text on every side.
constexpr double note_left = 20, note_top = 110, note_max_w = 420, note_pad = 14;

StructureType job_of(double code) {
    return static_cast<StructureType>(static_cast<int>(code));
}

ob_osn_Un_pex* selected_soldier(engine::World& w) {
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    return battle ? battle->aktiv_id.get() : nullptr;
}

bool shelter_lit(const engine::World& w) {
    const ob_sis_Svet* light = w.first<ob_sis_Svet>();
    return light && light->lit();
}

/// Copies the order record into the building's template for the next cycle.
void hand_cycle(ob_osn_str& b, const OrderRecord& o, double frames, int first_slot, int last_slot, bool prices) {
    b.cena_sis_1 = o.pt_rs1;
    b.cena_sis_2 = o.pt_rs2;
    for (int i = first_slot; i <= last_slot; ++i) {
        b.ckl.items[i].rz_rs = o.rz_rs[i];
        b.ckl.items[i].max_rzrs = o.rz_rs[i];
        if (prices && i <= 5) b.ckl.items[i].dr_cena_rz = o.dr_cena_rz[i];
    }
    b.ckl.max_lstr = frames;
    b.ckl.ultra_tm = frames;
    b.start_cikl = 1;
    b.nnauki = 1;
}

/// Buys running or burning time, paid at once.
void add_time(ob_osn_str& b, double frames) {
    b.max_lstr += frames;
    if (b.nnauki == 0) b.nnauki = 1;
}

std::string clock_text(double minutes, double seconds) {
    return fmt::format("{}{}{}", whole_text(minutes), seconds <= 9 ? " : 0" : " : ", whole_text(seconds));
}

/// The tip's text as its plate shows it: the tips start with a line break, and an empty first
/// or last line would stand as a blank band on the plate.
std::string_view tip_lines(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

/// A tip at the view's upper left, on a plate as large as its lines and no larger.
void draw_tip(engine::Draw& d, const engine::Rect& view, std::string_view text, double alpha) {
    const std::string_view lines = tip_lines(text);
    if (lines.empty()) return;
    engine::TextStyle st = text_style(fonts::small, engine::HAlign::left, engine::VAlign::top, palette::text, alpha);
    st.box_width = note_max_w - 2 * note_pad;
    const engine::FontInfo* font = d.fonts().get(st.font);
    if (!font) return;
    const double hx = view.left + note_left, hy = view.top + note_top;
    const engine::Rect box = engine::layout_text(*font, st.font, hx + note_pad, hy + note_pad, lines, st).bounds;
    // The tip is a note, not a card: a solid flat slab, so the room's lamps and labels do not
    // show through its lines, without the raised rim that marks what takes a tap.
    const engine::Rect plate{hx, hy, box.right + note_pad, box.bottom + note_pad};
    const double solid = card_plate_alpha(alpha);
    d.rect(plate, palette::slab, solid);
    d.rect(plate, palette::night, solid, true);
    d.text(hx + note_pad, hy + note_pad, lines, st);
}

}  // namespace

// --- opening -----------------------------------------------------------------------------

bool production_panel_open(const engine::World& world) {
    return world.exists<ob_pp_Delo>();
}

bool open_production_panel(engine::World& world, ob_osn_str& building) {
    if (!building.active() || panel_layout(building.nom_str).cards.empty()) return false;
    for (const ob_pp_Delo& p : world.each<ob_pp_Delo>())
        if (p.building.get() == &building && p.Aktiv_D == 0) return false;
    switch (job_of(building.nom_str)) {
        case StructureType::workbench:
        case StructureType::kitchen:
        case StructureType::medical_room:
        case StructureType::armoury:
            if (building.nnauki > 0) return false;
            break;
        case StructureType::water_filters:
        case StructureType::greenhouse:
            if (building.nnauki > 0) building.maps_exit = 1;
            break;
        default:
            break;
    }
    ob_pp_Delo& panel = open_card<ob_pp_Delo>(world, 0, 0, building.nom_str);
    panel.building = building;
    open_card<ob_otmen_k2>(world, cancel_x, bottom_row);
    return true;
}

// --- panel -------------------------------------------------------------------------------

CardStyle ob_pp_Delo::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_right;
    s.tap_cue = false;
    return s;
}

void ob_pp_Delo::step() {
    if (str_aktv == 1) lay_out();
    MenuCard::step();
    if (!alive()) return;
    if (Aktiv_Klik == 1) Aktiv_Klik = 0;  // a card's order that came while closing or sliding
    // The panel stands off screen, so no tap ever reaches it; its cards raise its flag.
    x = -1000;
    y = -1000;
}

/// The building of a panel opened by name: the one the selected soldier works at, else the
/// nearest of its kind to him.
static ob_osn_str* find_building(engine::World& w, double job) {
    const ob_osn_Un_pex* u = selected_soldier(w);
    if (u)
        if (ob_osn_str* b = u->id_str.get(); b && b->nom_str == job) return b;
    ob_osn_str* best = nullptr;
    double best_d = 0;
    for (ob_osn_str& b : w.each<ob_osn_str>()) {
        if (b.nom_str != job || !b.active()) continue;
        const double d = u ? std::abs(b.x - u->x) + std::abs(b.y - u->y) : 0;
        if (!best || d < best_d) {
            best = &b;
            best_d = d;
        }
    }
    return best;
}

void ob_pp_Delo::lay_out() {
    str_aktv = 0;
    depth = panel_depth;
    engine::World& w = world();
    if (!building.get())
        if (ob_osn_str* b = find_building(w, knop_kntr)) building = *b;
    const ob_sistem& s = sistem(w);
    const PanelLayout layout = panel_layout(knop_kntr);
    const std::vector<std::string> names = name_list(w.texts(), knop_kntr);
    if (layout.multipliers)
        for (int i = 0; i < 4; ++i) {
            ob_pp_XDelo2& b = open_card<ob_pp_XDelo2>(w, multiplier_x[i], bottom_row, multiplier_factor[i]);
            b.panel = *this;
        }
    if (layout.demolish_x > 0) {
        ob_pp_XDelo3& b = open_card<ob_pp_XDelo3>(w, layout.demolish_x, bottom_row, demolish_code);
        b.building = building;
    }
    for (const PanelCard& c : layout.cards) {
        ob_pp_plan& card = open_card<ob_pp_plan>(w, c.xto, c.yto, c.code);
        card.panel = *this;
        card.blok_przv = recipe_lock(c.code, s);
        card.title = recipe_title(names, c.code);
    }
}

bool ob_pp_Delo::act() {
    take_order();
    return true;
}

void ob_pp_Delo::take_order() {
    const OrderRecord o = order;
    if (!(o.pt_rs1 > 0 || o.pt_rs2 > 0 || o.notztr_res == 1)) return;
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    request_interface_cue(w, false);
    ob_osn_str* b = building.get();
    if (!b) return;
    const double frames = o.vrem_a * 30;
    switch (job_of(knop_kntr)) {
        case StructureType::workbench:
            if (!(s.rs_mt0 >= o.pt_rs1 && s.rs_xl0 >= o.pt_rs2)) return;
            hand_cycle(*b, o, frames, 1, 7, true);
            close_layer_2(w);
            return;
        case StructureType::kitchen:
            if (!(s.rs_ed0 >= o.pt_rs1)) return;
            hand_cycle(*b, o, frames, 1, 2, false);
            close_layer_2(w);
            return;
        case StructureType::water_filters:
            if (!(s.rs_vd0 >= o.pt_rs1)) return;
            hand_cycle(*b, o, frames, 1, 1, false);
            close_layer_2(w);
            return;
        case StructureType::greenhouse:
            if (!(s.rs_sm0 >= o.pt_rs1)) return;
            hand_cycle(*b, o, frames, 1, 2, false);
            close_layer_2(w);
            return;
        case StructureType::generator:
            if (!(s.rs_tp0 >= o.pt_rs1)) return;
            s.rs_tp0 -= o.pt_rs1;
            add_time(*b, frames);
            return;
        case StructureType::stove:
            if (!(s.rs_xl0 >= o.pt_rs1 && s.rs_xl1 >= o.pt_rs2)) return;
            s.rs_xl0 -= o.pt_rs1;
            s.rs_xl1 -= o.pt_rs2;
            add_time(*b, frames);
            return;
        default:
            return;
    }
}

void ob_pp_Delo::draw_card(engine::Draw& d, double, double, double alpha) {
    const engine::Rect view = world().camera().view();
    const double from = panel_layout(knop_kntr).wide ? 700 : 1150;
    const double left = view.left + from + (view.width() - 1600) + x_gran * 40;
    // Below the top bar, which stays as bright as on every other screen, at any zoom.
    const double top = view.top + top_bar_height * view.height() / engine::Camera::rest_height;
    const double dim = std::max(0.0, alpha) * band_dim, step = band_feather / feather_steps;
    for (int i = 0; i < feather_steps; ++i)
        d.rect({left + i * step, top, left + (i + 1) * step, view.bottom}, palette::night,
               dim * (i + 0.5) / feather_steps);
    d.rect({left + band_feather, top, view.right, view.bottom}, palette::night, dim);
}

void ob_pp_Delo::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, str_aktv);
    engine::hash_mix(hash, order.pt_rs1);
    engine::hash_mix(hash, order.pt_rs2);
    engine::hash_mix(hash, order.vrem_a);
}

// --- multiplier --------------------------------------------------------------------------

void ob_pp_XDelo2::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_pp_XDelo2::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_right;
    s.tap_cue = false;
    return s;
}

bool ob_pp_XDelo2::act() {
    for (ob_pp_plan& card : world().each<ob_pp_plan>()) {
        if (card.panel.get() != panel.get()) continue;
        card.card.vrem_a = 0;
        card.card.vrem_b = 0;
        card.xKrat = knop_kntr;
        card.start_mn = num(CardEntry::created);
    }
    return true;
}

void ob_pp_XDelo2::draw_card(engine::Draw& d, double x, double y, double alpha) {
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::normal, alpha);
    d.text(x, y, "X" + whole_text(knop_kntr),
           text_style(fonts::title_bold, engine::HAlign::center, engine::VAlign::middle, palette::lamp, alpha));
}

// --- demolish button ---------------------------------------------------------------------

void ob_pp_XDelo3::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_pp_XDelo3::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_right;
    s.tap_cue = false;
    return s;
}

void ob_pp_XDelo3::on_input(const engine::InputEvent& e) {
    if (e.kind != engine::InputEvent::Kind::held || !e.over || Aktiv_D != 0) return;
    if (taimDL == 0) taimDL = hold_start;
    taimDL += hold_gain;
}

void ob_pp_XDelo3::step() {
    if (!set_up_) {
        set_up_ = true;
        if (ob_osn_Un_pex* u = selected_soldier(world())) aktiv_idun = *u;
    }
    MenuCard::step();
    if (!alive()) return;
    if (taimDL > 0) taimDL -= 1;
    if (!(taimDL > hold_done)) return;
    taimDL = 0;
    if (ob_osn_Un_pex* worker = aktiv_idun.get()) {
        worker->Cik_Ak = num(SoldierAction::idle);
        worker->rabota = 0;
        if (ob_osn_str* b = building.get()) b->Destroi_bilding = 2;
    }
    close_layer_2(world());
}

void ob_pp_XDelo3::draw_card(engine::Draw& d, double x, double y, double alpha) {
    draw_card_plate(d, {x - half_w, y - half_h, x + half_w, y + half_h}, CardLook::refused, alpha);
    // A hammer knocking a wall down.
    d.rect({x - 30, y - 6, x + 8, y + 26}, palette::slab, alpha);
    d.line(x - 30, y + 10, x + 8, y + 10, 2, palette::night, palette::night, alpha);
    d.line(x - 11, y - 6, x - 11, y + 26, 2, palette::night, palette::night, alpha);
    d.line(x + 2, y + 22, x + 26, y - 18, 7, palette::night, palette::night, alpha);
    d.line(x + 2, y + 22, x + 26, y - 18, 4, engine::Color::hex(0xb07a45), engine::Color::hex(0xb07a45), alpha);
    d.line(x + 14, y - 26, x + 34, y - 12, 10, palette::night, palette::night, alpha);
    d.line(x + 14, y - 26, x + 34, y - 12, 7, engine::Color::hex(0x8d99a3), engine::Color::hex(0x8d99a3), alpha);
    if (Aktiv_D == 0 && taimDL > 0 && taimDL < hold_label_limit)
        draw_figure(d, x, y - half_h - 20, "destroy " + whole_text(std::ceil(taimDL)) + "%", fonts::body_bold,
                    engine::HAlign::center, alpha, palette::danger);
}

void ob_pp_XDelo3::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, taimDL);
}

// --- recipe card -------------------------------------------------------------------------

CardStyle ob_pp_plan::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_right;
    s.offset = 15;
    s.tap_cue = false;
    return s;
}

void ob_pp_plan::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

void ob_pp_plan::step() {
    if (start_mn == num(CardEntry::created) && Aktiv_D == 0) set_up();
    if (eff_k > 100) eff_k = std::max(100.0, eff_k - pulse_fall);
    if (pressed_ > 0) pressed_ -= 1;
    MenuCard::step();
}

bool ob_pp_plan::pressable() const {
    return fully_in() && Aktiv_D == 0 && !(blok_przv > 0) && !world().exists<ob_knop_1>();
}

void ob_pp_plan::on_input(const engine::InputEvent& e) {
    if ((e.kind == engine::InputEvent::Kind::press || e.kind == engine::InputEvent::Kind::held) && e.over &&
        pressable())
        pressed_ = press_frames;
}

void ob_pp_plan::set_up() {
    engine::World& w = world();
    card = recipe_card(knop_kntr, xKrat, sistem(w));
    if (ob_osn_Un_pex* u = selected_soldier(w))
        aktiv_id = *u;
    else
        aktiv_id = {};
    lock_text = lock_label(w.texts(), knop_kntr, title);
    help = recipe_help(w.texts(), knop_kntr);
}

bool ob_pp_plan::act() {
    if (!(card.res_1 > 0 || card.res_2 > 0 || card.notztr_res == 1)) return true;
    engine::World& w = world();
    if (!aktiv_id.get()) return true;
    request_interface_cue(w, false);
    if (blok_przv > 0) return true;
    const bool done = recipe_kind(knop_kntr) == RecipeKind::instant ? craft() : place_order();
    if (done)
        eff_k = pulse_peak;
    else
        request_interface_cue(w, true);
    return true;
}

bool ob_pp_plan::craft() {
    engine::World& w = world();
    ob_sistem& s = sistem(w);
    ob_osn_Un_pex* soldier = aktiv_id.get();
    double ob_sistem::*input = recipe_input_stock(knop_kntr);
    double ob_sistem::*output = recipe_output_stock(knop_kntr);
    if (!soldier || !input || !output) return false;
    if (!(s.*input >= card.res_1) || !(soldier->EN >= card.vrem_a) || !shelter_lit(w)) return false;
    s.*input -= card.res_1;
    soldier->EN -= card.vrem_a;
    s.*output += card.kol_res;
    return true;
}

bool ob_pp_plan::place_order() {
    const ob_sistem& s = sistem(world());
    ob_pp_Delo* p = panel.get();
    if (!p) return false;
    const int c = static_cast<int>(knop_kntr);
    bool covered = false;
    if (c >= 101 && c <= 109) covered = s.rs_mt0 >= card.res_1;
    if (c >= 131 && c <= 139) covered = s.rs_xl0 >= card.res_2;
    if (c >= 111 && c <= 119) covered = s.rs_ed0 >= card.res_1;
    if (c >= 141 && c <= 149) covered = s.rs_xl0 >= card.res_1 && s.rs_xl1 >= card.res_2;
    if (c >= 151 && c <= 154) covered = s.rs_tp0 >= card.res_1;
    if (c >= 171 && c <= 179) covered = s.rs_vd0 >= card.res_1;
    if (c >= 181 && c <= 189) covered = s.rs_sm0 >= card.res_1;
    if (!covered) return false;
    // A fresh record for every order: what an earlier card left there must not be made again.
    OrderRecord& o = p->order;
    o = OrderRecord{};
    o.vrem_a = card.seconds();
    const double k = card.kol_res;
    switch (c) {
        case 101:
            o.rz_rs[6] = k;
            o.notztr_res = 1;
            break;
        case 102:
        case 103:
        case 104:
            o.pt_rs1 = card.res_1;
            o.rz_rs[c - 101] = k;
            o.dr_cena_rz[c - 101] = std::ceil(card.res_1 / k);
            break;
        case 131:
            o.rz_rs[7] = k;
            o.notztr_res = 1;
            break;
        case 132:
        case 133:
            o.pt_rs2 = card.res_2;
            o.rz_rs[c - 128] = k;
            o.dr_cena_rz[c - 128] = std::ceil(card.res_2 / k);
            break;
        case 111:
            o.pt_rs1 = card.res_1;
            o.rz_rs[1] = k;
            break;
        case 115:
            o.pt_rs1 = card.res_1;
            o.rz_rs[2] = k;
            break;
        case 141:
        case 145:
            o.pt_rs1 = card.res_1;
            o.pt_rs2 = card.res_2;
            break;
        case 151:
            o.pt_rs1 = card.res_1;
            break;
        case 171:
        case 175:
        case 181:
        case 185:
            o.pt_rs1 = card.res_1;
            o.rz_rs[1] = k;
            break;
        case 182:
        case 186:
            o.pt_rs1 = card.res_1;
            o.rz_rs[2] = k;
            break;
        default:
            return false;
    }
    p->Aktiv_Klik = 1;
    return true;
}

engine::Rect ob_pp_plan::cover_rect() const {
    const engine::Point p = screen_place();
    return {p.x - half_w - gap_share_x, p.y - half_h - gap_share_y, p.x + half_w + gap_share_x,
            p.y + half_h + gap_share_y};
}

void ob_pp_plan::draw_card(engine::Draw& d, double x, double y, double alpha) {
    const double k = eff_k / 100;
    const engine::Rect r{x - half_w * k, y - half_h * k, x + half_w * k, y + half_h * k};
    const bool locked = blok_przv > 0;
    d.rect({x - half_w - gap_share_x, y - half_h - gap_share_y, x + half_w + gap_share_x, y + half_h + gap_share_y},
           palette::night, card_plate_alpha(alpha));
    if (locked) {
        draw_card_plate(d, r, CardLook::locked, alpha);
    } else {
        // The whole card is one key: its face stands on a side of its own, so that it reads as
        // a button to press and not as a plate of figures; pressed, the face goes down onto
        // its side and lights.
        const bool down = pressed_ > 0 && pressable();
        const double solid = card_plate_alpha(alpha);
        d.rect({r.left + 2, r.top + 2 * key_lift, r.right - 2, r.bottom}, palette::night, solid);
        d.rect({r.left + 4, r.top + 2 * key_lift, r.right - 4, r.bottom - 2}, key_foot, solid);
        d.rect({r.left + 4, r.top + 2 * key_lift, r.right - 4, r.bottom - 5}, key_side, solid);
        const engine::Rect face{r.left, down ? r.top + key_lift : r.top, r.right,
                                down ? r.bottom : r.bottom - key_lift};
        draw_card_plate(d, face, CardLook::normal, alpha);
        if (down) {
            d.rect(
                {face.left + press_inset, face.top + press_inset, face.right - press_inset, face.bottom - press_inset},
                palette::lamp, press_glow * solid);
            y += key_lift;
        }
    }
    if (!fully_in() || world().exists<ob_knop_1>()) return;
    // Texts keep to the card's inner width: a long name shrinks rather than leave the plate.
    const double inner = r.width() - 48;
    engine::TextStyle title_style =
        text_style(fonts::body_bold, engine::HAlign::left, engine::VAlign::middle, palette::lamp, alpha);
    title_style.box_width = inner;
    title_style.box_height = 30;
    if (locked) {
        // The dimmed face is drawn in the locked grey, as solid as its plate: a faded icon and
        // faded lines read as a card one could see through.
        const double solid = card_plate_alpha(alpha);
        draw_stock_icon(d, card.n_ress, x + 120, y + 5, 2, solid, locked_card_tint);
        engine::TextStyle st =
            text_style(fonts::body, engine::HAlign::left, engine::VAlign::middle, locked_card_text, solid);
        title_style.color = locked_card_name;
        title_style.alpha = solid;
        st.box_width = inner;
        st.box_height = 30;
        d.text(r.left + 24, y - 38, lock_text + " " + whole_text(blok_przv), title_style);
        d.text(r.left + 24, y - 4, tr("explore in the"), st);
        d.text(r.left + 24, y + 28, tr("command center"), st);
        return;
    }
    d.text(r.left + 24, y - 46, title, title_style);
    // What it makes, right of the middle, with an arrow to it from what it takes and how long:
    // the card reads as a recipe, this in, that out, and its figure as the amount made.
    const double py = y + product_drop;
    d.line(x + arrow_from, py, x + arrow_to, py, 4, palette::lamp, palette::lamp, alpha);
    d.line(x + arrow_to - 9, py - 8, x + arrow_to + 1, py + 1, 4, palette::lamp, palette::lamp, alpha);
    d.line(x + arrow_to - 9, py + 8, x + arrow_to + 1, py - 1, 4, palette::lamp, palette::lamp, alpha);
    draw_stock_icon(d, card.n_ress, x + product_dx, py, 1.2, alpha);
    draw_figure(d, x + product_dx + product_gap, py, whole_text(card.kol_res), fonts::body_bold, engine::HAlign::left,
                alpha);
    // Time, or the soldier's energy for a recipe made at once.
    const double row = y - 6;
    if (card.rasxod_en == 1) {
        const ob_osn_Un_pex* soldier = aktiv_id.get();
        if (soldier && shelter_lit(world())) {
            draw_stock_icon(d, static_cast<int>(StockIcon::energy_cost), r.left + 44, row, 0.7, alpha);
            draw_figure(d, r.left + 72, row, " -" + whole_text(card.vrem_a) + " (" + whole_text(soldier->EN) + ")",
                        fonts::body_bold, engine::HAlign::left, alpha);
        } else if (soldier) {
            // The bulb alone, dulled: this needs the electricity the dark shelter lacks.
            draw_stock_icon(d, static_cast<int>(StockIcon::electricity), r.left + 44, row, 0.7, alpha, power_off);
        }
    } else {
        draw_stock_icon(d, 14, r.left + 44, row, 0.7, alpha);
        draw_figure(d, r.left + 72, row, clock_text(card.vrem_b, card.vrem_a), fonts::body_bold, engine::HAlign::left,
                    alpha);
    }
    // What it takes, with what is in stock.
    const double amount = card.res_1 > 0 ? card.res_1 : card.res_2;
    if (card.notztr_res != 1) {
        double stock = 0;
        if (double ob_sistem::*input = recipe_input_stock(knop_kntr)) stock = sistem(world()).*input;
        draw_stock_icon(d, card.nr_dp1, r.left + 44, y + 40, 0.7, alpha);
        draw_figure(d, r.left + 72, y + 40, whole_text(amount) + "  (" + whole_text(stock) + ")", fonts::body_bold,
                    engine::HAlign::left, alpha);
    }
    // The card itself starts the order: a newcomer set the amount with the buttons below and
    // waited for it to begin. Its corner says so.
    if (pressable()) {
        engine::TextStyle hint =
            text_style(fonts::small, engine::HAlign::right, engine::VAlign::bottom, palette::lamp, alpha);
        hint.box_width = r.width() / 2 - start_hint_inset;
        // TRANSLATORS: in the corner of a production card, which starts the order when tapped
        d.text(r.right - start_hint_inset, y + half_h * k - key_lift - start_hint_inset / 2, tr("tap to start"), hint);
    }
    if (!help.empty() && Aktiv_D == 0) draw_tip(d, world().camera().view(), help, alpha);
}

void ob_pp_plan::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, blok_przv);
    engine::hash_mix(hash, xKrat);
    engine::hash_mix(hash, card.res_1);
    engine::hash_mix(hash, card.res_2);
    engine::hash_mix(hash, card.vrem_a);
    engine::hash_mix(hash, eff_k);
}

}  // namespace holdout
