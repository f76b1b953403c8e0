#include "game/shelter/building.h"

#include <cmath>
#include <string>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/marker_icons.h"
#include "game/battle/tap_marker.h"
#include "game/battle/view_clearance.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/research/production.h"
#include "game/shelter/production_timer.h"
#include "game/shelter/structure_registry.h"
#include "game/shelter/structure_table.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_work_steps.h"

namespace holdout {

namespace {

/// `Klass_4` code of the placement cue.
constexpr double placement_cue = 5141;
constexpr double default_build_time = 120;

// The plates over a building: the timer plate is lamp amber with dark figures, the count
// plate dark steel with an amber edge and white figures.
constexpr engine::Color lamp = engine::Color::hex(0xffc46b);
constexpr engine::Color steel = engine::Color::hex(0x1c232b);
constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);
constexpr engine::Color danger = engine::Color::hex(0xd8433a);

constexpr double plate_half_h = 14;
// A count plate's half height and how far its middle stands under the top of its figures'
// line: the small bold figures fill that line from 4 to 16 px down.
constexpr double count_plate_half_h = 11, count_plate_drop = 10;

void plate(engine::Draw& d, double cx, double cy, double half_w, engine::Color fill, engine::Color rim, double alpha,
           double half_h = plate_half_h) {
    // Solid, as a card's plate is: the label stands in front of the figures, and a selection
    // arrow must not show through its figures.
    const engine::Rect r{cx - half_w, cy - half_h, cx + half_w, cy + half_h};
    d.rect(r, fill, card_plate_alpha(alpha));
    d.rect(r, rim, card_plate_alpha(alpha), true);
}

void centred_text(engine::Draw& d, double x, double y, const std::string& text, engine::Color colour) {
    engine::TextStyle style;
    style.font = fonts::small_bold;
    style.halign = engine::HAlign::center;
    style.color = colour;
    d.text(x, y, text, style);
}

// Order items as scene and save fields: `rz_rs3`, `ckl_max_rzrs2`, `ckl_max_lstr`.
double* item_field(Numbered<OrderItem, 1, 7>& items, std::string_view name) {
    if (name.size() < 2) return nullptr;
    const char digit = name.back();
    if (digit < '1' || digit > '7') return nullptr;
    OrderItem& item = items[digit - '0'];
    const std::string_view stem = name.substr(0, name.size() - 1);
    if (stem == "rz_rs") return &item.rz_rs;
    if (stem == "max_rzrs") return &item.max_rzrs;
    if (stem == "dr_cena_rz") return &item.dr_cena_rz;
    return nullptr;
}

/// A label plate `half_w` wide at (cx, cy) would lie, wholly or in part, under a card of an
/// open production panel, which is drawn over the room.
bool under_panel_card(const engine::World& w, double cx, double cy, double half_w) {
    for (const ob_pp_plan& card : w.each<ob_pp_plan>()) {
        const engine::Rect r = card.cover_rect();
        if (cx + half_w > r.left && cx - half_w < r.right && cy + plate_half_h > r.top && cy - plate_half_h < r.bottom)
            return true;
    }
    return false;
}

}  // namespace

void draw_progress(engine::Draw& d, const engine::World& w, double at_x, double y, double done, double needed,
                   MarkerIcon work, bool paused) {
    const BuildingLabel label(d);
    constexpr double half_w = 34;
    // The work's icon stands on the plate's left end, the percentage keeps its own place: a
    // bare "8%" over a soldier's bar read as his health.
    constexpr double icon_room = 26, icon_inset = 13;
    const double reach = half_w + icon_room;
    // A site by the view's side edge (the left wall's often stands there) keeps its percentage
    // whole, a little way inside the edge as a marker keeps, rather than cut by it.
    double x = inside_view_x(w, at_x, reach + 1 + marker_edge_room);
    // The wave panel is drawn over the room: a site on the top floor under it keeps its
    // percentage beside the panel rather than half hidden by it.
    x += beside_wave_panel(w, {x - reach, y - 170 - plate_half_h, x + half_w, y - 170 + plate_half_h});
    // An open panel covers the room under its cards, this site with it: lifted over a card, the
    // percentage stood on the card's rim and read as the panel's own figure, and cut by the
    // card's edge it read as a scrap. It shows again once the panel closes.
    if (under_panel_card(w, x - icon_room / 2, y - 170, reach - icon_room / 2)) return;
    const double left = x - reach, cy = y - 170;
    plate(d, (left + x + half_w) / 2, cy, (x + half_w - left) / 2, paused ? ink : lamp, paused ? lamp : ink, 0.75);
    // Held, the work's icon gives way to a pause sign: a dark plate alone did not tell a
    // newcomer that his builder had left off to fight and waits to be sent back.
    if (paused)
        draw_pause_sign(d, left + icon_inset, cy, label_icon_scale, 1);
    else
        draw_marker_icon(d, work, left + icon_inset, cy, label_icon_scale, 1);
    const std::string percent = std::to_string(static_cast<long long>(std::ceil(done * 100 / needed))) + "%";
    if (!paused) centred_text(d, x + 1, y - 182, percent, paper);
    centred_text(d, x, y - 182, percent, paused ? paper : ink);
}

double level_frame(double level) {
    return level > 1 ? std::ceil((level - 1) / 2) : 0;
}

void ob_osn_str::create() {
    tm_str = default_build_time;
    depth = building_depth;
    if (ob_sistem* s = find_sistem(world())) s->Klass_4 = placement_cue;
}

void ob_osn_str::step() {
    // Goal elements share the fields but live by their own rules.
    if (Miss_str == 1) return;
    if (kontr_mesto == 1) take_registry_slot();
    if (start_aktiv == 1) take_level();
    complete_if_built();
}

void ob_osn_str::take_registry_slot() {
    soxran_stroen(world(), *this, str_cifri);
}

void ob_osn_str::take_level() {
    const ob_sistem* s = find_sistem(world());
    if (double ob_sistem::*field = level_field(nom_str); field && s) lvl_apg = s->*field;
    start_aktiv = 0;
}

void ob_osn_str::complete_if_built() {
    if (!site() || prc_str < tm_str) return;
    prc_str = 0;
    Aktiv_A = 1;
    on_completed();
}

void ob_osn_str::go_idle() {
    nnauki = 0;
    knop_kntr = 0;
    vrem_b = 0;
    max_lstr = 0;
}

void ob_osn_str::draw(engine::Draw& d) {
    if (Miss_str == 1) return;
    if (site()) {
        d.sprite(sheets::rstr_stoika, 0, x, y);
        // A blow sends a builder off to fight, and the site then stands still short of done
        // until he is sent back: its plate goes dark while no one hammers at it.
        draw_progress(d, world(), x, y, prc_str, tm_str, MarkerIcon::building, !hammered_at());
        return;
    }
    if (picture() != engine::SheetId::none) d.sprite(picture(), level_frame(lvl_apg), x, y - 15);
}

bool ob_osn_str::hammered_at() {
    engine::World& w = world();
    for (const ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>())
        if (in_range(u.Cik_Ak, SoldierAction::building_first, SoldierAction::building_last) &&
            building_at(w, u.x, u.y) == this)
            return true;
    return false;
}

void ob_osn_str::draw_timer(engine::Draw& d, double text_dx, bool dark) const {
    const BuildingLabel label(d);
    constexpr double half_w = 44;
    // Beside the wave panel, which is drawn over the room, rather than half under it.
    const double cx =
        x + beside_wave_panel(world(), {x - half_w, y - 170 - plate_half_h, x + half_w, y - 170 + plate_half_h});
    plate(d, cx, y - 170, half_w, dark ? ink : lamp, dark ? lamp : ink, 0.75);
    centred_text(d, cx + text_dx, y - 182, timer_text(vrem_b, max_lstr), dark ? paper : ink);
}

void ob_osn_str::draw_dry_plate(engine::Draw& d, double icon) const {
    const BuildingLabel label(d);
    constexpr double half_w = 22, icon_scale = 0.6, strike = 11;
    const double cy = y - 170;
    const double cx = x + beside_wave_panel(world(), {x - half_w, cy - plate_half_h, x + half_w, cy + plate_half_h});
    plate(d, cx, cy, half_w, steel, lamp, 0.75);
    d.sprite(sheets::r_zn_res, icon, cx, cy, icon_scale, icon_scale, 0, engine::Color::white(), 0.7);
    d.line(cx - strike, cy + strike * 0.8, cx + strike, cy - strike * 0.8, 4, danger, danger);
}

double ob_osn_str::draw_count(engine::Draw& d, double dx, double dy, double count, std::string_view suffix,
                              double lead) const {
    const BuildingLabel label(d);
    constexpr double half_w = count_plate_half_w;
    // The plate hugs its figures, from just over their line to just under it, so that a plate
    // whose figures stand low (the warehouse's) keeps a dark gap over the bars of a soldier at
    // the building, 150 px over his feet: pressed onto them it read as a figure of his. It
    // reaches left over the picture drawn with it, one plate for both; and it keeps beside
    // the wave panel, which is drawn over the room, rather than half under it.
    const double cy = y - dy + count_plate_drop;
    const double shift = beside_wave_panel(
        world(), {x + dx - half_w - lead, cy - count_plate_half_h, x + dx + half_w, cy + count_plate_half_h});
    const double left = x + dx - half_w - lead + shift, right = x + dx + half_w + shift;
    plate(d, (left + right) / 2, cy, (right - left) / 2, steel, lamp, 0.75, count_plate_half_h);
    centred_text(d, x + dx + shift, y - dy,
                 std::to_string(static_cast<long long>(std::ceil(count))) + std::string(suffix), paper);
    return shift;
}

bool ob_osn_str::set_field(std::string_view name, double value) {
    if (set_listed(*this, own_fields(), name, value)) return true;
    double* item = nullptr;
    if (name == "ckl_max_lstr")
        item = &ckl.max_lstr;
    else if (name == "ckl_ultra_tm")
        item = &ckl.ultra_tm;
    else if (name.starts_with("ckl_"))
        item = item_field(ckl.items, name.substr(4));
    else
        item = item_field(items, name);
    if (item) {
        *item = value;
        return true;
    }
    return ob_osn_rabot::set_field(name, value);
}

void ob_osn_str::hash_state(std::uint64_t& hash) const {
    ob_osn_rabot::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
    for (const Numbered<OrderItem, 1, 7>* list : {&items, &ckl.items})
        for (const OrderItem& item : *list) {
            engine::hash_mix(hash, item.rz_rs);
            engine::hash_mix(hash, item.max_rzrs);
            engine::hash_mix(hash, item.dr_cena_rz);
        }
    engine::hash_mix(hash, ckl.max_lstr);
    engine::hash_mix(hash, ckl.ultra_tm);
}

void ob_osn_rabot::draw(engine::Draw& d) {
    if (&type() == &type_info()) d.sprite(sheets::rstr_stoika, 0, x, y);
}

void ob_osn_lov::draw(engine::Draw& d) {
    d.sprite(sheets::rstr_stoika, 0, x, y);
}

}  // namespace holdout
