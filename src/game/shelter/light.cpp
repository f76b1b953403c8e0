#include "game/shelter/light.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/tap_marker.h"

namespace holdout {

namespace {

// The darkness laid over a dark room: the night colour, so lamps and figures stand out
// once the light comes back.
constexpr engine::Color darkness = engine::Color::hex(0x05080c);

// The dark-room picture, ceiling to floor: thickest under the ceiling, where the lamps hang
// (so an unlit lamp and its cone are all but gone), thinnest along the floor, so that the
// back wall, the furniture and the buildings stay dim but visible and a room still reads as
// a room in the dark. Never opaque: nothing under it is hidden.
struct DarkBand {
    double top, bottom;  ///< from the overlay's top edge, room px
    double alpha;        ///< at full darkness
};
constexpr DarkBand dark_room_bands[] = {
    {0, 60, 0.86}, {60, 110, 0.78}, {110, 160, 0.7}, {160, 210, 0.63}, {210, ob_sis_Svet::room_h, 0.58}};

}  // namespace

void ob_sis_Svet::create() {
    svet_a = 100;
    kntr_svet = LightState::fading_to_lit;
    prc_svet = 100;
    n_rym = 0;
    n_kk = 1;
    aktv_tkk = 0;
    depth = 1000;  // over the backdrop, behind every figure, so what moves still reads in the dark
}

void ob_sis_Svet::step() {
    fade();
    show_tap_markers();
}

void ob_sis_Svet::fade() {
    if (kntr_svet == LightState::fading_to_dark) {
        if (svet_a < 100)
            svet_a += 1;
        else
            kntr_svet = LightState::dark;
    } else if (kntr_svet == LightState::fading_to_lit) {
        if (svet_a > 0)
            svet_a -= 1;
        else
            kntr_svet = LightState::lit;
    }
}

void ob_sis_Svet::show_tap_markers() {
    // A request made while markers are still on screen waits for the last one to go.
    if (aktv_tkk != 1 || world().exists<ob_tock_kk>()) return;
    aktv_tkk = 0;
    for (int k = 1; k <= point_slots; ++k) s_aktv_ktt(points[k].kkn, points[k].kkx, points[k].kky);
}

void ob_sis_Svet::s_aktv_ktt(double kind, double px, double py) {
    if (!(kind > 0)) return;
    world().create<ob_tock_kk>(px, py).n_kntr = kind;
}

bool ob_sis_Svet::claim_dark_room(double mx, double my, double left, double right) {
    if (!(n_rym < dark_room_slots)) return false;
    n_rym += 1;
    DarkRoom& room = rooms[n_rym];
    room.xrm = mx - room_w / 2 - std::max(0.0, left);
    room.wide = room_w + std::max(0.0, left) + std::max(0.0, right);
    room.yrm = my - room_h / 2;
    room.ris_svet = 1;
    return true;
}

bool ob_sis_Svet::register_point(double kind, double px, double py) {
    if (!(n_kk >= 1 && n_kk <= point_slots)) return false;
    PointSlot& slot = points[n_kk];
    slot.kkx = px;
    slot.kky = py;
    slot.kkn = kind;
    n_kk += 1;
    return true;
}

void ob_sis_Svet::draw(engine::Draw& d) {
    if (kntr_svet == LightState::lit || !(svet_a > 0)) return;
    const double opacity = svet_a / prc_svet;
    for (int k = 1; k <= n_rym && k <= dark_room_slots; ++k) {
        const DarkRoom& room = rooms[k];
        if (room.ris_svet != 1) continue;
        for (const DarkBand& band : dark_room_bands)
            d.rect({room.xrm, room.yrm + band.top, room.xrm + room.wide, room.yrm + band.bottom}, darkness,
                   opacity * band.alpha);
    }
}

bool ob_sis_Svet::set_field(std::string_view name, double value) {
    if (name == "kntr_svet") {
        kntr_svet = value;
        return true;
    }
    return WithFields::set_field(name, value);
}

void ob_sis_Svet::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    engine::hash_mix(hash, kntr_svet.value);
    for (const DarkRoom& r : rooms) {
        engine::hash_mix(hash, r.xrm);
        engine::hash_mix(hash, r.yrm);
        engine::hash_mix(hash, r.wide);
        engine::hash_mix(hash, r.ris_svet);
    }
    for (const PointSlot& p : points) {
        engine::hash_mix(hash, p.kkn);
        engine::hash_mix(hash, p.kkx);
        engine::hash_mix(hash, p.kky);
    }
}

}  // namespace holdout
