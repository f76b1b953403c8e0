#include "game/worldmap/squad_marker.h"

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/geometry.h"
#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/pulse.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/exploration/pile_keeper.h"
#include "game/machines/vehicle_tables.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {

namespace {

// The marker's box: smaller than a point's, so it never touches two (points stand 158 px apart).
constexpr engine::Rect marker_box{-20, -20, 20, 20};
constexpr double arrived_within = 5.5;
constexpr double far_away = 500, braking_zone = 150;
constexpr double slow_cap = 15, fast_cap = 30, crawl = 5;
constexpr double ship_hours = 12, plane_hours = 6;
constexpr double pin_scale = 0.75, bust_scale = 0.17;
// The middle of the pin's head's lower edge, from the pin picture's origin (picture pixels):
// the leader's bust stands on it.
constexpr double pin_head_x = -9, pin_head_bottom = 78;
// The pin's top and its head's middle above the picture's origin (picture pixels), and the gap
// it keeps below the top bar.
constexpr double pin_top = 128, pin_head_middle = 98, pin_bar_gap = 4;
// The pin picture's reach from its origin (picture pixels): left and right of it, and from its
// top and its tip's end above it.
constexpr engine::Rect pin_picture{49, 142, 31, 38};
// How far the marker bobs (its `yto` runs up to just over this).
constexpr double pin_bob = 10;
// How far past the view's top edge the squad's point may go while its pin still hangs whole
// from the top bar's edge (a pin's length), and over how much more the pin then fades out.
constexpr double pin_kept_past_top = pin_top * pin_scale, pin_fade_past_top = 48;
// Where a pin that is not shown stands, out of every view.
constexpr double far_off = 1e9;
// The ring that shows where the squad stands: its frames, how far it widens and fades, and
// the second ring that follows it out, so that the answer is seen on a pale map as well.
constexpr double ping_frames = 60, ping_from = 1.2, ping_to = 2.6, ping_second_after = 18;
constexpr int ping_mark = 7;
// The travel targets' nod: two swells of their arrows over these frames, this much larger.
constexpr double nod_frames = 50, nod_swell = 0.45;
// The pin stands in front of the points it travels between, whose plates would hide its tip.
constexpr double marker_depth = -1;

bool keeper_ready(const engine::World& w) {
    const ob_BShkaf* k = w.first<ob_BShkaf>();
    return !k || k->start_load == 0;
}

void request_map_save(engine::World& w, MapSaveMode mode) {
    if (ob_load_map* map = w.first<ob_load_map>()) map->start_save = static_cast<double>(mode);
}

void move_view_target(engine::World& w, double x, double y) {
    if (ob_sis_map* t = w.first<ob_sis_map>()) {
        t->x = x;
        t->y = y;
    }
}

void clear_targets(engine::World& w) {
    for (ob_osnmap_a& n : w.each<ob_osnmap_a>()) n.klik_GO = 0;
}

}  // namespace

void ob_GPS_Otr::create() {
    box = marker_box;
    depth = marker_depth;
    load_GPS = static_cast<double>(MarkerState::placing);
    skor = crawl;
    mxskmp = slow_cap;
    load_cars = 1;
    collide_with<ob_osnmap_a>();
    // A new map scene has a new marker: no leg of an earlier one is under way.
    if (ob_sistem* s = find_sistem(world())) s->map_leg = {};
}

void ob_GPS_Otr::step() {
    // The ring waits at its start while the view glides to the squad, and widens once there.
    if (ping > 0 && !world().exists<ob_map_gpkrd>()) ping -= 1;
    if (offer_nod > 0) offer_nod -= 1;
    if (load_cars == 1) load_vehicle();
    if (state() == MarkerState::placing) {
        const ob_sistem& s = sistem(world());
        x = s.x_coor_car;
        y = s.y_coor_car;
        home_x = x;
        home_y = y;
        move_view_target(world(), x, y);
        load_GPS = static_cast<double>(MarkerState::placed);
    }
    if (state() == MarkerState::driving) {
        settling = false;
        ob_sistem& s = sistem(world());
        if (!s.map_leg.under_way) s.map_leg = {true, home_x, home_y, s.go_car};
        // The squad sets off on a road, ship or plane it has already paid for: the order is
        // carried out.
        if (roads_offered == 1) {
            if (s.go_car == TravelMode::choose_next || s.go_car == TravelMode::ship || s.go_car == TravelMode::plane)
                s.go_car = TravelMode::none;
            roads_offered = 0;
        }
        drive();
    } else if (settling) {
        settle();
    }
    bob();
    if (state() == MarkerState::idle) take_travel_order();
}

bool ob_GPS_Otr::drives_home() const {
    const ob_sistem* s = find_sistem(world());
    return s && state() == MarkerState::driving && s->map_leg.under_way &&
           s->map_leg.order == TravelMode::return_to_shelter;
}

void ob_GPS_Otr::load_vehicle() {
    // The map uses only the upgraded vehicle's hours and fuel per leg.
    const VehicleFigures v = upgraded_vehicle(sistem(world()));
    tip_car = v.tip_car;
    n_car = v.n_car;
    taim_car = v.taim_car;
    topl_car = v.topl_car;
    load_cars = 0;
}

void ob_GPS_Otr::drive() {
    ob_sistem& s = sistem(world());
    const double tx = s.x_coor_car, ty = s.y_coor_car;
    const engine::Rect b = bbox();
    const double cx = std::clamp(tx, b.left, b.right), cy = std::clamp(ty, b.top, b.bottom);
    const double d = std::hypot(tx - cx, ty - cy);
    if (d > arrived_within) {
        move_view_target(world(), x, y);
        mxskmp = d > far_away ? fast_cap : slow_cap;
        if (d > braking_zone) {
            skor += skor < mxskmp ? 0.25 : -0.25;
        } else if (skor > crawl) {
            skor -= 0.75;
        }
        const double left = std::hypot(tx - x, ty - y);
        if (left <= skor) {
            x = tx;
            y = ty;
        } else {
            x += (tx - x) / left * skor;
            y += (ty - y) / left * skor;
        }
        return;
    }
    if (rashodx != 0) {
        s.vremia -= rashodx;
        rashodx = 0;
    } else {
        s.vremia -= taim_car;
    }
    s.map_leg = {};
    load_GPS = static_cast<double>(MarkerState::arrived);
    settle_x = tx;
    settle_y = ty;
    settling = true;
}

void ob_GPS_Otr::settle() {
    // The leg is paid and the view stays where the drive left it: the marker only rolls the
    // last few pixels at a crawl, inside the point's box, onto the point.
    const double left = std::hypot(settle_x - x, settle_y - y);
    if (left <= crawl) {
        x = settle_x;
        y = settle_y;
        settling = false;
        return;
    }
    x += (settle_x - x) / left * crawl;
    y += (settle_y - y) / left * crawl;
}

void ob_GPS_Otr::bob() {
    pulse_between(yto, yto_obr, 0.25, 1, 10);
}

void ob_GPS_Otr::take_travel_order() {
    ob_sistem& s = sistem(world());
    auto mode = static_cast<TravelMode>(static_cast<int>(static_cast<double>(s.go_car)));
    // Without a shelter there is nowhere to drive back to: the squad chooses its way instead
    // of heading for the map's corner.
    if (mode == TravelMode::return_to_shelter && s.shild_sv_x == 0 && s.shild_sv_y == 0) {
        mode = TravelMode::choose_next;
        s.go_car = mode;
    }
    if (mode == TravelMode::choose_next) {
        // The road's fuel is paid before the roads are offered ("move on", "continue path"), so
        // the order stays pending, in the saves too, until the squad sets off: a relaunch in
        // between offers the same roads again instead of a bar that would charge the fuel twice.
        if (roads_offered == 0) offer_neighbours();
        roads_offered = 1;
    } else if (mode == TravelMode::return_to_shelter) {
        s.map_leg = {true, home_x, home_y, mode};
        s.go_car = TravelMode::none;
        s.x_coor_car = s.shild_sv_x;
        s.y_coor_car = s.shild_sv_y;
        load_GPS = static_cast<double>(MarkerState::driving);
    } else if (mode == TravelMode::ship || mode == TravelMode::plane) {
        // The fare was paid on leaving the location: like a road, the order stays pending until
        // the squad sets off, so a relaunch in between offers the ports or airports again
        // instead of a bar, and the fare is neither lost nor charged twice.
        if (roads_offered == 0 && !offer_by_sea_or_air(mode == TravelMode::ship ? port_type : airport_type)) {
            // No other opened port or airport: the squad goes on by road, paying the road's hours.
            rashodx = 0;
            s.go_car = TravelMode::choose_next;
            offer_neighbours();
        }
        roads_offered = 1;
    }
}

void ob_GPS_Otr::offer_neighbours() {
    clear_targets(world());
    for (ob_osnmap_a& n : world().each<ob_osnmap_a>())
        for (int k = 1; k <= 4; ++k) n.naprav[k] = naprav[k];
}

bool ob_GPS_Otr::offer_by_sea_or_air(int type) {
    bool any = false;
    for (const ob_osnmap_a& n : world().each<ob_osnmap_a>())
        if (n.ob_tip_st == type && n.aktiv == 1 && !n.bbox().contains(x, y)) any = true;
    if (!any) return false;
    rashodx = type == port_type ? ship_hours : plane_hours;
    clear_targets(world());
    for (ob_osnmap_a& n : world().each<ob_osnmap_a>())
        if (n.ob_tip_st == type) n.aktport = 1;
    return true;
}

void ob_GPS_Otr::on_collision(engine::Instance& other) {
    if (!alive() || !other.is<ob_osnmap_a>()) return;
    auto& node = static_cast<ob_osnmap_a&>(other);
    if (node.klik_GO == 1) {
        node.klik_GO = 0;
        node.depth = 0;
    }
    if (!keeper_ready(world())) return;
    if (state() == MarkerState::placed) {
        hand_back(node);
        request_map_save(world(), MapSaveMode::save);
        load_GPS = static_cast<double>(MarkerState::arrived);
    }
    if (state() == MarkerState::arrived && node.yrovg > 0) apply_node(node);
}

void ob_GPS_Otr::hand_back(ob_osnmap_a& node) {
    ob_sistem& s = sistem(world());
    // After a relaunch the current location holds the defaults, not this point's values:
    // only a location entered here in this run, or a resumed battle, is handed back.
    const bool from_here = s.loc_toh == node.n_toh || s.akt_battle == BattleResume::restored;
    if (!from_here) return;
    if (s.izm_skf == 1) {
        s.izm_skf = 0;
        for (int k = 1; k <= 7; ++k) node.intr_m101_a[k] = s.intr[k];
        if (ob_BShkaf* keeper = world().first<ob_BShkaf>()) keeper->start_save = 1;
    }
    node.aktiv = 1;
    node.resyr = s.res_gor;
    razn_Agress = s.agres - node.agresA;
    if (razn_Agress > 0) node.agresB = razn_Agress;
}

void ob_GPS_Otr::apply_node(ob_osnmap_a& node) {
    ob_sistem& s = sistem(world());
    home_x = node.x;
    home_y = node.y;
    naprav[1] = node.naprA;
    naprav[2] = node.naprB;
    naprav[3] = node.naprC;
    naprav[4] = node.naprD;
    for (ob_osnmap_a& n : world().each<ob_osnmap_a>())
        for (int k = 1; k <= 4; ++k) n.sign_akt[k] = naprav[k];
    for (int k = 1; k <= 7; ++k) s.intr[k] = node.intr_m101_a[k];
    s.KNVoln = 0;
    s.agres = node.agresA + node.agresB;
    s.yrovg = node.yrovg;
    s.ob_tip_st = node.ob_tip_st;
    s.res_gor = node.resyr;
    s.rs_tmp = node.temp_map;
    s.rs_tmp_osn =
        outdoor_base(node.temp_map, s.razn_tm, [this](double n) { return std::ceil(world().random().random(n)); });
    s.loc_toh = node.n_toh;
    // The start point has no bar: its one road is offered at once, whatever the hours left.
    if (node.n_toh == start_node && s.go_car == TravelMode::none) s.go_car = TravelMode::choose_next;
    if (node.ob_tip_st == shelter_type && s.go_car == TravelMode::none) {
        for (int k = 1; k <= 3; ++k) s.bl_koord[k] = 0;
        s.shild_sv_x = node.x;
        s.shild_sv_y = node.y;
        if (s.Osn_Miss == 0) {
            s.Osn_Miss = 1;
            s.Sos_Miss = 1;
        }
        for (int p = 102; p <= 106; ++p)
            if (s.pers[p] == CompanionState::away_on_quest) s.pers[p] = CompanionState::in_shelter;
        request_map_save(world(), MapSaveMode::shelter_arrival);
    } else if (node.ob_tip_st != shelter_type && !world().exists<ob_bar_Map>() && s.go_car == TravelMode::none) {
        request_map_save(world(), MapSaveMode::save);
        n_toh = node.n_toh;
        open_map_bar(world());
    }
    load_GPS = static_cast<double>(MarkerState::idle);
}

void ob_GPS_Otr::show_where() {
    ping = ping_frames;
}

void ob_GPS_Otr::show_reach() {
    show_where();
    offer_nod = nod_frames;
}

double ob_GPS_Otr::offer_nod_scale() const {
    if (offer_nod <= 0) return 1;
    const double t = 1 - offer_nod / nod_frames;  // 0 .. 1 over the nod
    return 1 + nod_swell * std::abs(std::sin(2 * std::numbers::pi * t));
}

void ob_GPS_Otr::draw_ping(engine::Draw& d) const {
    if (ping <= 0) return;
    const double run = ping_frames - ping;  // frames since the ring started
    for (const double start : {0.0, ping_second_after}) {
        if (run < start) continue;
        const double t = (run - start) / (ping_frames - ping_second_after);
        if (t >= 1) continue;
        const double scale = ping_from + (ping_to - ping_from) * t;
        d.sprite(sheets::map_marks, ping_mark, x, y, scale, scale, 0, engine::Color::white(), 1 - t);
    }
}

const ob_osnmap_a* ob_GPS_Otr::ping_point() const {
    for (const ob_osnmap_a& n : world().each<ob_osnmap_a>())
        if (n.draws_values() && n.bbox().contains(x, y)) return &n;
    return nullptr;
}

ob_GPS_Otr::PinPlace ob_GPS_Otr::pin_place() const {
    PinPlace pin{x - 20, y - 5 + yto, false, 1};
    // A pin that would stand under the top bar (the squad's point close under it, or hidden by
    // it) hangs from the point instead, its tip up at the same place on the ring, so that the
    // squad is still seen; the leader's bust stays upright in the head. Where that place on the
    // ring is itself under the bar, the pin hangs from the bar's edge, whole and still bobbing,
    // rather than with its tip gone under the bar as if cut off. It stays there, whole, while
    // the point is up to a pin's length past the view's top edge, saying that the squad is just
    // above, and then fades out: drawn going up under the bar with its point, a view that came
    // to rest there (after a glide to a signal) showed the pin cut in half by the bar.
    const engine::Camera& cam = world().camera();
    const double view_top = cam.view().top, bar_bottom = view_top + top_bar_height * cam.zoom();
    pin.hangs = pin.y - pin_top * pin_scale < bar_bottom + pin_bar_gap;
    if (pin.hangs) {
        pin.y = std::max(y + 5, bar_bottom + pin_bar_gap + pin_bob) - yto;
        const double past_top = view_top - y - pin_kept_past_top;
        if (past_top > 0) pin.shown = std::max(0.0, 1 - past_top / pin_fade_past_top);
    }
    return pin;
}

engine::Point ob_GPS_Otr::pin_tip() const {
    const PinPlace pin = pin_place();
    return {pin.x, pin.y};
}

engine::Rect ob_GPS_Otr::pin_box() const {
    const PinPlace pin = pin_place();
    // A pin faded out is nowhere: nothing may step aside of it or take a tap for it.
    if (pin.shown <= 0) return {-far_off, -far_off, -far_off, -far_off};
    const double left = pin.x - pin_picture.left * pin_scale, right = pin.x + pin_picture.right * pin_scale;
    if (pin.hangs) return {left, pin.y + pin_picture.bottom * pin_scale, right, pin.y + pin_picture.top * pin_scale};
    return {left, pin.y - pin_picture.top * pin_scale, right, pin.y - pin_picture.bottom * pin_scale};
}

void ob_GPS_Otr::draw(engine::Draw& d) {
    if (ping > 0 && !ping_point()) draw_ping(d);
    const ob_sistem* s = find_sistem(world());
    const double frame = s ? s->N_otr - 1 : 0;
    const PinPlace pin = pin_place();
    if (pin.shown <= 0) return;
    const double alpha = std::min(1.0, 0.75 + yto / 50) * pin.shown;
    const double px = pin.x, py = pin.y;
    const bool hangs = pin.hangs;
    const double flip = hangs ? -1 : 1;
    const double bust_y =
        hangs ? py + (2 * pin_head_middle - pin_head_bottom) * pin_scale : py - pin_head_bottom * pin_scale;
    d.sprite(sheets::squad_pin, 0, px, py, pin_scale, flip * pin_scale, 0, engine::Color::white(), alpha);
    // The leader's bust looks out of the pin's head.
    d.sprite(sheets::ris_person, frame, px + pin_head_x * pin_scale, bust_y, bust_scale, bust_scale, 0,
             engine::Color::white(), alpha);
}

void ob_GPS_Otr::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    for (double v : naprav) engine::hash_mix(hash, v);
}

}  // namespace holdout
