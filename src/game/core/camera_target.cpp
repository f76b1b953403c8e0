#include "game/core/camera_target.h"

#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

// A drag starts once the finger is this far from its anchor, then follows in steps above the
// second distance.
constexpr double drag_start = 50;
constexpr double drag_follow = 5;

// Zoom limits and steps of the view height.
constexpr double zoom_nearest = 800;
constexpr double zoom_farthest = 1080;
constexpr double zoom_step = 10;
constexpr double freeze_after_zoom_in = 3;
constexpr double freeze_after_zoom_out = 5;

/// The stepped inertia: for what is left of the scroll, how much more to move and by how
/// much the rest shrinks. Each test sees the rest as the lines above left it.
struct InertiaRow {
    double above;   ///< applies while the rest is above this
    double move;    ///< px moved
    double reduce;  ///< taken off the rest
};
constexpr InertiaRow inertia_table[] = {
    {0, 1, 1}, {10, 2, 2}, {30, 5, 5}, {80, 5, 4}, {120, 5, 3}, {150, 5, 2}, {200, 5, 1}, {250, 5, 0},
};

/// A finger point in view coordinates, whole pixels: the room point minus the view's corner.
engine::Point view_point(const engine::World& w, const engine::InputEvent& e) {
    return {std::round(e.room_x - w.camera().x), std::round(e.room_y - w.camera().y)};
}

/// The view follows the first active camera target, as a paused room hands it to the dialogue's.
void follow_family_target(engine::World& w) {
    if (!w.camera().enabled) return;
    osn_sis_mb* target = w.first<osn_sis_mb>();
    if (!target) return;
    engine::Instance* current = w.camera().target.get();
    if (current != target) w.camera().target = engine::Handle<engine::Instance>(target);
}

}  // namespace

double inertia_step(double& s) {
    if (s == 0) return 0;
    const double sign = s > 0 ? 1 : -1;
    double rest = std::fabs(s);
    double moved = 0;
    for (const InertiaRow& row : inertia_table) {
        if (!(rest > row.above)) break;
        moved += row.move;
        rest -= row.reduce;
    }
    s = sign * rest;
    return sign * moved;
}

void osn_sis_mb::create() {
    double half_w = 800, half_h = 450;
    if (const ob_sistem* s = find_sistem(world())) {
        half_w = s->rs_DopW;
        half_h = s->rs_DopH;
    }
    fit_half_view(half_w, half_h);
}

void osn_sis_mb::fit_half_view(double half_w, double half_h) {
    xto = half_w;
    yto = half_h;
    gran_x = half_w;
    gran_y = half_h;
    rum_x = world().scene().width - half_w;
    rum_y = world().scene().height - half_h;
}

void osn_sis_mb::on_input(const engine::InputEvent& e) {
    // Only the first finger down drags; a second one is pinching.
    using Kind = engine::InputEvent::Kind;
    if (e.kind == Kind::press) {
        // Serials grow with creation: whatever is made from now on comes after the last.
        const auto& all = world().all();
        tap_pressed_before = all.empty() ? 1 : all.back()->serial() + 1;
    }
    // The dragging finger pressing again means we never heard it lift (a dialogue held the
    // room at that moment): it starts afresh here, or its next held sample would scroll the
    // view from where it last was and the tap would be lost to that scroll.
    if (e.kind == Kind::press && (drag_pointer_ < 0 || e.pointer == drag_pointer_)) {
        drag_pointer_ = e.pointer;
        const engine::Point p = view_point(world(), e);
        finger_down(p.x, p.y);
    } else if (e.kind == Kind::held && e.pointer == drag_pointer_) {
        const engine::Point p = view_point(world(), e);
        finger_held(p.x, p.y);
    } else if (e.kind == Kind::release && e.pointer == drag_pointer_) {
        drag_pointer_ = -1;
    }
}

void osn_sis_mb::finger_down(double vx, double vy) {
    // A new touch stops any inertia at once.
    xto = xto2 = vx;
    yto = yto2 = vy;
    skrol_x = skrol_y = 0;
    kntr_ms = 0;
}

void osn_sis_mb::finger_held(double vx, double vy) {
    xto2 = vx;
    yto2 = vy;
    auto take = [this] {
        skrol_x += xto - xto2;
        skrol_y += yto - yto2;
        xto = xto2;
        yto = yto2;
    };
    if (std::fabs(xto2 - xto) > drag_start || std::fabs(yto2 - yto) > drag_start) {
        take();
        kntr_ms = 1;
    }
    if (kntr_ms == 1 && (std::fabs(xto2 - xto) > drag_follow || std::fabs(yto2 - yto) > drag_follow)) take();
}

void osn_sis_mb::step() {
    drag_step();
}

void osn_sis_mb::drag_step() {
    if (blok_dvig > 0) {
        blok_dvig -= 1;
        skrol_x = skrol_y = 0;
    }
    if (skrol_x == 0 && skrol_y == 0) {
        kntr_ms = 0;
        return;
    }
    x += inertia_step(skrol_x);
    y += inertia_step(skrol_y);
    clamp_position();
}

void osn_sis_mb::clamp_position() {
    if (x < gran_x) x = gran_x;
    if (x > rum_x) x = rum_x;
    if (y < gran_y) y = gran_y;
    if (y > rum_y) y = rum_y;
}

void osn_sis_mb::fit_view(double view_w, double view_h, double freeze_frames) {
    blok_dvig = freeze_frames;
    fit_half_view(std::ceil(view_w / 2), std::ceil(view_h / 2));
}

void skr_load_kamera(ob_sistem& s) {
    engine::World& w = s.world();
    if (s.ld_kam_osn == 1) {
        engine::Camera& cam = w.camera();
        cam.x = 0;
        cam.y = 0;
        cam.height = s.rs_H;
        cam.enabled = true;
        cam.target.reset();
        s.rs_W_in = s.rs_W;
        s.rs_H_in = s.rs_H;
        s.ld_kam_osn = 0;
    }
    follow_family_target(w);
}

void skr_del_kam(engine::World& world) {
    world.camera().enabled = false;
    world.camera().target.reset();
}

void zoom_view(ob_sistem& s, Zoom z) {
    if (s.Blok_kamr != 0) return;
    const double before = s.rs_H_in;
    double freeze = 0;
    if (z == Zoom::in) {
        if (s.rs_H_in > zoom_nearest) s.rs_H_in -= zoom_step;
        freeze = freeze_after_zoom_in;
    } else {
        if (s.rs_H_in < zoom_farthest) s.rs_H_in += zoom_step;
        freeze = freeze_after_zoom_out;
    }
    if (s.rs_H_in != before) s.rs_W_in = std::ceil(s.rs_H_in * s.soot_rs);
    engine::World& w = s.world();
    w.camera().height = s.rs_H_in;
    for (osn_sis_mb& target : w.each<osn_sis_mb>()) target.fit_view(s.rs_W_in, s.rs_H_in, freeze);
}

}  // namespace holdout
