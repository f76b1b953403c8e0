#include "game/worldmap/map_node.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/centred_text.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/exploration/debris_roll.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

namespace {

// The debug key that shows every point's id.
constexpr int number_key = 'M';
// A travel target is drawn beneath the other points.
constexpr double target_depth = 5;
// The point's marker: its box is what stamps and the point test touch. Points stand at
// least 158 px apart, so a box this size never holds a second point's place.
constexpr engine::Rect node_box{-40, -40, 40, 40};
constexpr engine::Rect stamp_box{-6, -6, 6, 6};
// The point picture's ring, round its middle, and how much a shelter's pulse swells it.
constexpr double ring_radius = 38, shelter_swell = 1.06;

constexpr engine::Color road_glow = engine::Color::hex(0xE2A76B);
constexpr engine::Color cold_text = engine::Color::hex(0x83C9D6);
constexpr engine::Color warm_text = engine::Color::hex(0xE89139);
// A point the squad cannot take while its roads are on offer.
constexpr engine::Color back_tint = engine::Color::hex(0x8a939c);
constexpr double back_alpha = 0.5;
constexpr engine::Color id_text = engine::Color::hex(0xFF0000);
// The two value plates under an opened point, below its centre: supplies above, the level and
// aggression beneath. A plate's picture is centred on its origin, and so is its text.
constexpr double supplies_row = 47, level_row = 89;
// The value plates are solid: a road or a pale patch of land under one showed through its
// figures, most of all on rows put over a point, which lie on the roads that leave it.
constexpr double value_plate_alpha = 1;
// The supplies icon beside the richness: the stock pictures of scrap metal and of details.
constexpr double rich_from = 40;
constexpr int stock_scrap = 0, stock_details = 1;
constexpr double supplies_scale = 0.8;
// The temperature stands on a value plate of its own right of the point's ring:
// the figure's middle, and from it to its thermometer's room for "-39t" between them.
constexpr double temperature_x = 60, temperature_y = 5;
constexpr double thermometer_gap = 31;
// The plate from the ring's edge to past the thermometer: its middle and its stretch of the
// value plate picture (60 wide).
constexpr double temperature_plate_x = 72, temperature_plate_scale_x = 68.0 / 60;
// What the values cover about the point: from the warning icon left of the lower plates to the
// temperature plate's end, and from that plate's top to the level plate's foot.
constexpr engine::Rect values_box{-98, -12, 108, 106};
constexpr double view_margin = 4;
// A target's leg hours stand on a value plate over its ring.
constexpr double leg_hours_lift = 58, leg_hours_half_height = 12, leg_hours_plate_scale = 1.15;
constexpr double leg_hours_half_width = 32 * leg_hours_plate_scale;  // half the plate's cell
// Near the view's bottom the two rows stand beside the ring instead, in their order, their
// pair's middle at the point's height: from it to each row's middle.
constexpr double rows_beside_half = (level_row - supplies_row) / 2;
// What the two rows cover about their place: from the supplies icon's left edge (or the
// warning icon's, when it shows) to the plates' right ends, and a row's half height (its icon).
constexpr double rows_left = -64, rows_right = 63, row_half_height = 18;
constexpr double warned_from = 7;
// How far the squad's pin bobs, and a little more.
constexpr double pin_bob_reach = 12;

std::string whole(double v) {
    return fmt::format("{}", static_cast<long long>(std::llround(v)));
}

}  // namespace

void ob_osnmap_a::create() {
    ob_knop_4::create();
    start_skf = 1;
    box = node_box;
}

void ob_osnmap_a::step() {
    // Every visit rolls the piles afresh; the pile keeper puts the campaign's own back over them.
    if (start_skf == 1 && ob_tip_st > 0) {
        skr_tip_shkaf(world().random(), static_cast<int>(ob_tip_st), intr_m101_a);
        start_skf = 0;
    }
    // A ship or plane call is answered once: the order it answers stays pending until the
    // squad sets off, so the call cannot wait for the order to clear.
    if (aktport == 1) {
        if (aktiv == 1) naprav[1] = n_toh;
        aktport = 0;
    }
    serve_requests();
}

void ob_osnmap_a::serve_requests() {
    for (double& r : open_t) {
        if (r != 0 && r == n_toh) {
            aktiv = 1;
            r = 0;
        }
    }
    for (double& r : naprav) {
        if (r <= 0) continue;
        if (r == n_toh) {
            aktiv = 1;
            klik_GO = 1;
        }
        r = 0;
    }
    for (double& r : sign_akt) {
        if (r <= 0) continue;
        if (r == n_toh) aktiv = 1;
        r = 0;
    }
    if (Aktiv_Klik == 1) take_tap();
    // A target's line to the squad runs beneath every point it crosses, the one the squad
    // stands on included, rather than through their discs and values.
    depth = klik_GO == 1 || squad_drives_here() ? target_depth : 0;
}

void ob_osnmap_a::take_tap() {
    Aktiv_Klik = 0;
    if (klik_GO != 1) {
        // Only a travel target takes the squad anywhere; any other point, the squad's own
        // point and its pin included, takes no tap and answers with no sound. It still shows
        // the red mark where it was tapped, so that the tap is seen to be refused rather than
        // lost (a ring at the squad alone read as the point's own frame); and why: the ring
        // shows where the squad stands and the offered points (or "continue path", which
        // offers them) nod, since a squad goes one road at a time from where it is.
        if (ob_sistem* s = find_sistem(world())) s->refusal_mark.show();
        if (ob_GPS_Otr* marker = world().first<ob_GPS_Otr>()) marker->show_reach();
        return;
    }
    ob_sistem& s = sistem(world());
    s.Klass_4 = InterfaceCue::tap;
    if (ob_GPS_Otr* marker = world().first<ob_GPS_Otr>()) marker->load_GPS = 2;
    s.x_coor_car = x;
    s.y_coor_car = y;
    for (ob_osnmap_a& n : world().each<ob_osnmap_a>()) n.klik_GO = 0;
}

void ob_osnmap_a::on_input(const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::key && e.key == number_key) nm_map = 1;
}

void ob_osnmap_a::draw(engine::Draw& d) {
    const ob_sistem* s = find_sistem(world());
    if (klik_GO == 1 && s) {
        d.line(x, y, s->x_coor_car, s->y_coor_car, 4, engine::Color::black(), road_glow);
        d.line(x, y, s->x_coor_car, s->y_coor_car, 2, road_glow, engine::Color::black());
    }
    // The drive home goes straight across the land, off the roads: the way is drawn as a
    // target's road is, from the shelter to the pin's tip, so that the pin is seen on its way
    // home and not adrift between the points.
    if (squad_drives_here()) {
        if (const ob_GPS_Otr* squad = world().first<ob_GPS_Otr>()) {
            const engine::Point tip = squad->pin_tip();
            d.line(x, y, tip.x, tip.y, 4, engine::Color::black(), road_glow);
            d.line(x, y, tip.x, tip.y, 2, road_glow, engine::Color::black());
        }
    }
    const double frame = std::max(0.0, ob_tip_st - 1);
    // While the squad's roads are on offer, the points it cannot take stand back, so that the
    // marked ones read as the choice; the point the squad stands on keeps its look, so that the
    // squad is still seen on a point and not between two.
    const ob_GPS_Otr* squad = world().first<ob_GPS_Otr>();
    const bool stands_back = klik_GO != 1 && squad && squad->roads_offered == 1 && !bbox().contains(squad->x, squad->y);
    if (aktiv == 1) {
        if (ob_tip_st == shelter_type) {
            anim = anim == 0 ? 100 : anim;
            if (blok_a == 0) {
                anim += 0.2;
                if (anim > 105) blok_a = 1;
            } else {
                anim -= 0.15;
                if (anim < 100) {
                    anim = 100;
                    blok_a = 0;
                }
            }
            const double pulse_alpha = 0.9 - (anim - 100) / 25;
            d.sprite(sheets::map_node, frame, x, y, anim / 100, anim / 100, 0,
                     stands_back ? back_tint : engine::Color::white(),
                     stands_back ? pulse_alpha * back_alpha / 0.9 : pulse_alpha);
        } else {
            anim += 1;
            d.sprite(sheets::map_node, frame, x, y, 1, 1, 0, stands_back ? back_tint : engine::Color::white(),
                     stands_back ? back_alpha : 0.9);
            // The ring that shows where the squad stands widens beneath the values it passes.
            if (squad && squad->ping > 0 && squad->ping_point() == this) squad->draw_ping(d);
            draw_values(d, values_place());
        }
    }
    if (klik_GO == 1) {
        if (const ob_GPS_Otr* marker = world().first<ob_GPS_Otr>()) {
            const double arrow = 0.75 * marker->offer_nod_scale();
            d.sprite(sheets::map_marks, 4, x, y - 5 + marker->yto, arrow, arrow, 0, engine::Color::white(),
                     0.75 + marker->yto / 50);
            draw_leg_hours(d, *marker);
        }
    }
    if (nm_map == 1) draw_outlined_text(d, x, y, whole(n_toh), fonts::small_bold, id_text);
}

bool ob_osnmap_a::draws_values() const {
    return aktiv == 1 && ob_tip_st != shelter_type;
}

engine::Rect ob_osnmap_a::drawn_reach() const {
    if (aktiv != 1) return {};
    // A shelter's ring swells as it pulses.
    const double ring = ob_tip_st == shelter_type ? ring_radius * shelter_swell : ring_radius;
    engine::Rect reach{x - ring, y - ring, x + ring, y + ring};
    const auto take = [&reach](const engine::Rect& r) {
        reach = {std::min(reach.left, r.left), std::min(reach.top, r.top), std::max(reach.right, r.right),
                 std::max(reach.bottom, r.bottom)};
    };
    const ValuesPlace at = values_place();
    if (at.shown) {
        const double rows_x = at.x + at.rows_aside;
        take({rows_x + values_box.left, at.y + std::min(at.supplies, at.level) - row_half_height, rows_x + rows_right,
              at.y + std::max(at.supplies, at.level) + row_half_height});
        // The temperature's plate, from the ring to its far end, on its side.
        const double far = at.temperature_left ? -values_box.right : values_box.right;
        take({at.x + std::min(0.0, far), at.y + values_box.top, at.x + std::max(0.0, far),
              at.y + temperature_y - values_box.top});
    }
    if (klik_GO == 1) take({x + values_box.left, y - leg_hours_lift - leg_hours_half_height, x + values_box.right, y});
    return reach;
}

bool ob_osnmap_a::squad_drives_here() const {
    if (ob_tip_st != shelter_type) return false;
    const ob_GPS_Otr* squad = world().first<ob_GPS_Otr>();
    const ob_sistem* s = find_sistem(world());
    return squad && s && squad->drives_home() && s->x_coor_car == x && s->y_coor_car == y;
}

double ob_osnmap_a::corner_column_edge(double view_right) const {
    double right = view_right;
    const ob_sistem* s = find_sistem(world());
    for (const ob_map_koordnt& b : world().each<ob_map_koordnt>()) {
        // The reward button shows only while an offer is pending.
        if (b.kind() == CornerKind::reward && !(s && s->blok_rekl > 0)) continue;
        const engine::Rect r = b.bbox();
        if (r.bottom > y + values_box.top && r.top < y + values_box.bottom && r.right > x - ring_radius)
            right = std::min(right, r.left);
    }
    return right;
}

ob_osnmap_a::ValuesPlace ob_osnmap_a::values_place() const {
    // The values keep whole inside the view, clear of the top bar: near a side they move in
    // along the row, and near the bottom the two rows under the point stand beside its ring.
    // The point itself stays where it is.
    ValuesPlace at;
    if (!draws_values()) return at;
    const engine::Camera& cam = world().camera();
    const engine::Rect view = cam.view();
    const double top = view.top + top_bar_height * cam.zoom();
    // The map bar's backdrop is the view's left edge while it is in sight: the values keep out
    // from under it as from under the top bar.
    const double left = map_bar_right_edge(world());
    // A point out of the view takes its values with it, rather than leave a part of them cut at
    // the view's edge or under the bar. So does one whose ring an edge or the top bar cuts:
    // moved in whole beside a ring cut in half, its values floated apart from it, as if they
    // were nobody's, at the bottom they rose among the rows of the point above, and under the
    // bar they showed just below it while the point they told of was hidden.
    // The corner buttons down the right edge are the view's edge for a point beside them: its
    // values keep out from under them as from the edge, and one whose ring a button cuts shows
    // none (a tap there is the button's, the nearer to it).
    const double right = corner_column_edge(view.right);
    if (x - ring_radius < left || x + ring_radius > right || y - ring_radius < top || y + ring_radius > view.bottom)
        return at;
    // A point under the game menu's plate keeps its values under it too, rather than let a row
    // show below the plate's edge as if it were the menu's.
    if (const auto menu = settings_menu_plate(world()); menu && menu->contains(x, y)) return at;
    at.shown = true;
    at.x = x;
    at.y = y;
    at.supplies = supplies_row;
    at.level = level_row;
    // Put over the point near the view's bottom, the rows stood between its ring and its leg
    // hours, upside down, and read as the rows of the point above. Beside the ring they stay
    // the point's own: on its left, clear of the temperature on its right, or past that where
    // the left has no room. The temperature keeps to the ring.
    // Near a side of the view (or the map bar) the rows move in along their row, and the
    // temperature keeps against the ring: moved in with them, beside a point at the map bar's
    // edge it floated off to the right of the ring as if it were nobody's. At the view's right
    // edge it turns to the ring's left instead.
    const bool beside = y + values_box.bottom > view.bottom - view_margin;
    at.temperature_left = x + values_box.right > right - view_margin;
    const double left_reach = yrovg >= warned_from ? values_box.left : rows_left;
    if (!beside) {
        if (x + left_reach < left + view_margin) at.rows_aside = left + view_margin - left_reach - x;
        if (x + rows_right > right - view_margin) at.rows_aside = right - view_margin - rows_right - x;
    } else {
        at.supplies = -rows_beside_half;
        at.level = rows_beside_half;
        // Beside the ring, clear of the temperature on whichever side it stands.
        const double left_clear = at.temperature_left ? -values_box.right : -ring_radius;
        const double right_clear = at.temperature_left ? ring_radius : values_box.right;
        const double on_left = x + left_clear - view_margin - rows_right;
        const double on_right = x + right_clear + view_margin - left_reach;
        at.rows_aside = (on_left + left_reach >= left + view_margin ? on_left : on_right) - x;
        at.y = std::min(y, view.bottom - view_margin - rows_beside_half - row_half_height);
    }
    // The squad's pin stands over its point, or hangs under it at the top: where the rows went
    // to that same side, the pin covered their figures, so they step aside of it along the
    // row, to whichever side has room in the view (beside the ring, only away from it). The
    // temperature keeps to the ring.
    const ob_GPS_Otr* squad = world().first<ob_GPS_Otr>();
    if (squad && bbox().contains(squad->x, squad->y)) {
        // The pin bobs: its whole reach is taken, so that the rows do not step to and fro.
        engine::Rect pin = squad->pin_box();
        pin.top -= pin_bob_reach;
        pin.bottom += pin_bob_reach;
        const double rows_x = at.x + at.rows_aside;
        const double rows_top = at.y + std::min(at.supplies, at.level) - row_half_height;
        const double rows_bottom = at.y + std::max(at.supplies, at.level) + row_half_height;
        const bool covered = pin.top < rows_bottom && pin.bottom > rows_top && pin.left < rows_x + rows_right &&
                             pin.right > rows_x + left_reach;
        if (covered) {
            const double to_right = pin.right + view_margin - (rows_x + left_reach);
            const double to_left = pin.left - view_margin - (rows_x + rows_right);
            const bool rows_on_left = rows_x < x;
            if ((!beside || !rows_on_left) && rows_x + rows_right + to_right <= right - view_margin)
                at.rows_aside += to_right;
            else if ((!beside || rows_on_left) && rows_x + left_reach + to_left >= left + view_margin)
                at.rows_aside += to_left;
        }
    }
    return at;
}

void ob_osnmap_a::draw_values(engine::Draw& d, const ValuesPlace& at) const {
    if (!at.shown) return;
    const double vy = at.y, supplies = at.supplies, level = at.level;
    const double vx = at.x + at.rows_aside;
    d.sprite(sheets::map_marks, 0, vx + 15, vy + level, 1.6, 1.1, 0, engine::Color::white(), value_plate_alpha);
    d.sprite(sheets::map_marks, 5, vx - 45, vy + level - 2, 1.1, 1);
    if (yrovg >= warned_from) d.sprite(sheets::map_marks, 1, vx - 80, vy + level - 2, 1.1, 1);
    d.text(vx + 20, vy + level, fmt::format("{} ({}%)", whole(yrovg), whole(agresA + agresB)),
           centred_style(fonts::small_bold, engine::Color::white()));
    d.sprite(sheets::map_marks, 0, vx + 15, vy + supplies, 1.6, 1.1, 0, engine::Color::white(), value_plate_alpha);
    // The supplies left, by the stock pictures of the top bar: a rich place turns two of its
    // details about each other, a picked-over one shows a still heap of scrap.
    if (resyr >= rich_from) {
        d.sprite(sheets::r_zn_res, stock_details, vx - 45, vy + supplies + 2, supplies_scale, supplies_scale, -anim);
        d.sprite(sheets::r_zn_res, stock_details, vx - 45, vy + supplies + 2, supplies_scale, supplies_scale, anim);
    } else {
        d.sprite(sheets::r_zn_res, stock_scrap, vx - 45, vy + supplies + 2, supplies_scale, supplies_scale);
    }
    const std::string t = temp_map < 0 ? whole(temp_map) + "t" : "+" + whole(temp_map) + "t";
    // The temperature's plate against the ring, on its right or, at the view's right edge, on
    // its left; the figure and its thermometer keep their order on it either way.
    const double plate_x = at.x + (at.temperature_left ? -temperature_plate_x : temperature_plate_x);
    const double figure_x = plate_x - (temperature_plate_x - temperature_x);
    d.sprite(sheets::map_marks, 0, plate_x, vy + temperature_y, temperature_plate_scale_x, 1.1, 0,
             engine::Color::white(), value_plate_alpha);
    draw_outlined_text(d, figure_x, vy + temperature_y, t, fonts::small_bold, temp_map < 0 ? cold_text : warm_text);
    // The top bar's thermometer after the figure, so that "-39t" reads as the place's cold.
    d.sprite(sheets::r_zn_tem, temperature_band(temp_map), figure_x + thermometer_gap, vy + temperature_y, 0.5, 0.5);
    d.text(vx + 20, vy + supplies, whole(resyr) + "%", centred_style(fonts::small_bold, engine::Color::white()));
}

void ob_osnmap_a::draw_leg_hours(engine::Draw& d, const ob_GPS_Otr& squad) const {
    // The hours the squad's arrival here will take from the day, over the target's ring, so
    // that the leg's cost is seen while the target is chosen and not only on the bar's card
    // (which a squad leaving a location never sees). A ship or plane leg takes its own hours.
    const double hours = squad.rashodx != 0 ? squad.rashodx : squad.taim_car;
    const engine::Camera& cam = world().camera();
    const engine::Rect view = cam.view();
    const double top = view.top + top_bar_height * cam.zoom();
    const double left = map_bar_right_edge(world());
    // A target out of the view takes its hours with it, as its values go; so does one whose
    // ring the top bar cuts: the hours of targets beyond the top edge would otherwise come
    // down under the bar, onto those of one in sight, and those of a target under the bar
    // stood below it over the half of the point left in sight.
    if (x < left || x > view.right || y - ring_radius < top || y > view.bottom) return;
    // Like the values, the hours keep whole inside the view and out from under its bars.
    double vx =
        std::clamp(x, left + view_margin + leg_hours_half_width, view.right - view_margin - leg_hours_half_width);
    double vy = std::max(y - leg_hours_lift, top + view_margin + leg_hours_half_height);
    // Held down by the bar onto the ring, they covered the arrow that marks the target: they
    // stand beside the ring's top instead, left of it where the view has room, else right.
    if (vy + leg_hours_half_height > y - ring_radius) {
        const double to_left = x - ring_radius - view_margin - leg_hours_half_width;
        const double to_right = x + ring_radius + view_margin + leg_hours_half_width;
        vx = to_left - leg_hours_half_width >= left + view_margin ? to_left : to_right;
    }
    // A signal's ring stands just over its place, where the hours go: they step aside of it,
    // to the right where the view has room, or else to the left.
    if (const ob_load_map* map = world().first<ob_load_map>()) {
        for (const engine::Rect& ring : map->signal_reaches()) {
            const engine::Rect plate{vx - leg_hours_half_width, vy - leg_hours_half_height, vx + leg_hours_half_width,
                                     vy + leg_hours_half_height};
            if (!plate.overlaps(ring)) continue;
            const double to_right = ring.right + view_margin + leg_hours_half_width;
            const double to_left = ring.left - view_margin - leg_hours_half_width;
            if (to_right <= view.right - view_margin - leg_hours_half_width)
                vx = to_right;
            else if (to_left >= left + view_margin + leg_hours_half_width)
                vx = to_left;
        }
    }
    d.sprite(sheets::map_marks, 0, vx, vy, leg_hours_plate_scale, 1.1, 0, engine::Color::white(), value_plate_alpha);
    d.text(vx, vy, "-" + whole(hours) + ":00", centred_style(fonts::small_bold, engine::Color::white()));
}

void ob_map_stamp::create() {
    box = stamp_box;
    collide_with<ob_osnmap_a>();
}

void ob_map_stamp::on_collision(engine::Instance& other) {
    if (!alive() || !other.is<ob_osnmap_a>()) return;
    stamp(static_cast<ob_osnmap_a&>(other));
    destroy();
}

void ob_Osn_temp::stamp(ob_osnmap_a& node) {
    node.temp_map = std::ceil(temp_map);
}

}  // namespace holdout
