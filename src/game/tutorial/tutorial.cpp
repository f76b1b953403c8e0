#include "game/tutorial/tutorial.h"

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/save/save.h"
#include "game/tutorial/tutorial_watch.h"

namespace holdout {

namespace {

// In front of every card and panel it points at (the soldier's screens reach -9700), behind
// the exit menu and the dialogues.
constexpr double pointer_depth = -9800;
// The pointer's beat: its phase rises by this a frame and starts over past the last frame,
// so it cycles in 40 frames, shrinking from half again its size towards its own size. Larger,
// it would lie over the labels beside what it shows.
constexpr double pointer_phase_step = 0.4;
constexpr double pointer_frames = 16;
constexpr double pointer_beat_growth = 0.5;
constexpr double pointer_alpha = 0.9;
// The art's last frames send a ring out round the point as the hand presses, 18 px across at
// its widest and at most an eighth larger at the beat's size by then. Where a label lies
// within its reach (a tab's caption, a button's word or count), the ring would blot out its
// letters, so there the hand holds its last frame before the ring for the rest of the beat.
constexpr double first_ring_frame = 12;
constexpr double press_ring_reach = 18 * 1.125;
// How far from the point the hand reaches along its own slant at its own size. Where it would
// pass an edge of the view, it is drawn mirrored across that edge.
constexpr double pointer_reach = 137;
// The art lies towards the upper right, at this slant (degrees anticlockwise from the right).
constexpr double art_slant = 45;

// How the art is drawn to come in from each side: mirrored either way, then turned about the
// point. The lower sides are mirrored rather than turned, so the folded fingers stay on the
// side away from the point's row of labels. One pose for each PointerSide, in its order.
struct PointerPose {
    bool mirror_x = false, mirror_y = false;
    double turn = 0;
};
constexpr PointerPose pointer_poses[] = {
    {false, false, 0}, {false, true, 0}, {true, false, 0}, {true, true, 0}, {false, false, -45}, {false, false, 45},
};
constexpr engine::Point dialogue_place{900, 450};
// The ring that shows, while the lock is on, where a tap gets through: the lock's own reach
// around the pointer point, drawn as a dark band with a lamp-coloured line on it, so that it
// reads on bright plates and dark rock alike. It is dashed, so that a label it crosses (a
// tab's caption wider than the reach) still reads through the gaps.
constexpr int ring_segments = 48;
constexpr double ring_band = 6, ring_line = 2.5;
constexpr engine::Color ring_shadow = engine::Color::hex(0x10151a);
constexpr engine::Color ring_lamp = engine::Color::hex(0xffc46b);

// A dash is left out where it would cross a label drawn under it (a button's count, a
// stock figure beside an icon), by this much around the label.
constexpr double ring_label_clearance = 3;

/// The labels already drawn this frame, in room px, that the ring could cross.
std::vector<engine::Rect> labels_near(const engine::World& w, const engine::Draw& d, double cx, double cy) {
    const engine::Camera& cam = w.camera();
    const double k = cam.zoom(), reach = lock_reach + ring_band + ring_label_clearance;
    std::vector<engine::Rect> near;
    for (const auto& [space, in_view] : {std::pair{engine::Space::room, false}, std::pair{engine::Space::view, true}}) {
        for (engine::Rect r : d.text_boxes(space)) {
            if (in_view) r = {cam.x + r.left * k, cam.y + r.top * k, cam.x + r.right * k, cam.y + r.bottom * k};
            if (r.right < cx - reach || r.left > cx + reach || r.bottom < cy - reach || r.top > cy + reach) continue;
            near.push_back({r.left - ring_label_clearance, r.top - ring_label_clearance, r.right + ring_label_clearance,
                            r.bottom + ring_label_clearance});
        }
    }
    return near;
}

void draw_reach_ring(engine::Draw& d, double cx, double cy, const std::vector<engine::Rect>& labels) {
    constexpr double pi = 3.14159265358979323846;
    const auto crosses_label = [&](double x, double y) {
        for (const engine::Rect& r : labels)
            if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
        return false;
    };
    for (const auto& [width, colour, alpha] :
         {std::tuple{ring_band, ring_shadow, 0.55}, std::tuple{ring_line, ring_lamp, 0.9}}) {
        for (int i = 0; i < ring_segments; i += 2) {
            const double a0 = 2 * pi * i / ring_segments, a1 = 2 * pi * (i + 1) / ring_segments;
            const double x0 = cx + lock_reach * std::cos(a0), y0 = cy + lock_reach * std::sin(a0);
            const double x1 = cx + lock_reach * std::cos(a1), y1 = cy + lock_reach * std::sin(a1);
            if (crosses_label(x0, y0) || crosses_label(x1, y1) || crosses_label((x0 + x1) / 2, (y0 + y1) / 2)) continue;
            d.line(x0, y0, x1, y1, width, colour, colour, alpha);
        }
    }
}

}  // namespace

engine::Point layout_point(Anchor anchor, double a, double b, const ViewBox& v) {
    const double dw = v.w - 1600, dh = v.h - 900;
    switch (anchor) {
        case Anchor::room:
            return {a, b};
        case Anchor::bottom_right:
            return {v.x + a + dw, v.y + b + dh};
        case Anchor::bottom_left:
            return {v.x + a, v.y + b + dh};
        case Anchor::bottom_centre:
            return {v.x + a + dw / 2, v.y + b + dh};
        case Anchor::top_centre:
            return {v.x + a + v.w / 2 - 800, v.y + b};
        case Anchor::top_left:
            return {v.x + a, v.y + b};
        case Anchor::top_right:
            return {v.x + a + dw, v.y + b};
    }
    return {a, b};
}

void open_tutorial_dialogue(engine::World& w, double number, bool normal_speed) {
    if (normal_speed) w.set_frame_rate(tutorial::normal_frame_rate);
    ob_osn_chat& chat = w.create<ob_osn_chat>(dialogue_place.x, dialogue_place.y);
    chat.N_Syget = number;
    const ob_sistem* s = find_sistem(w);
    chat.otrdoas2 = s ? s->N_otr : 1;
    chat.otrdoas = 0;
}

bool tutorial_leads(const engine::World& w) {
    const ob_trng* tutorial = w.first<ob_trng>();
    if (!tutorial) return false;
    // Until it has read its stage it may yet lead, so nothing of the night's own shows early.
    if (tutorial->str_load != 0) return true;
    return tutorial->trng_1 >= static_cast<int>(TutorialStage::first_steps) &&
           tutorial->trng_1 < static_cast<int>(TutorialStage::world_map);
}

void ob_trng::create() {
    depth = pointer_depth;
}

void ob_trng::step() {
    refresh_view();
    stage_handshake();
    switch (stage()) {
        case TutorialStage::first_steps:
            first_steps();
            break;
        case TutorialStage::shelter:
            shelter();
            break;
        case TutorialStage::battle:
            battle();
            break;
        case TutorialStage::hall:
            if (akt_trng == 12)
                battle_exit();
            else
                hall();
            break;
        case TutorialStage::first_location:
            first_location();
            break;
        case TutorialStage::world_map:
            world_map();
            break;
        case TutorialStage::none:
        case TutorialStage::finished:
            break;
    }
    if (stage() == TutorialStage::finished) destroy();
}

void ob_trng::refresh_view() {
    engine::World& w = world();
    const ob_sistem* s = find_sistem(w);
    rs_W = s ? s->rs_W_in : w.camera().width();
    rs_H = s ? s->rs_H_in : w.camera().height;
    x_ekran = w.camera().x;
    y_ekran = w.camera().y;
}

void ob_trng::stage_handshake() {
    ob_sistem* s = find_sistem(world());
    if (!s) return;
    if (s->str_save == StageSaveRequest::written) {
        str_load = 1;
        s->str_save = StageSaveRequest::none;
        s->trng_1 = 0;
    }
    if (str_load == 1 && s->str_save == StageSaveRequest::none) {
        s_load_trng(world().storage(), trng_1);
        str_load = 0;
    }
}

void ob_trng::save_stage(TutorialStage next) {
    ob_sistem& s = sistem(world());
    s.trng_1 = static_cast<double>(next);
    s.str_save = StageSaveRequest::asked;
}

void ob_trng::point_at(engine::Point p, PointerSide side, double standoff) {
    xtopl = p.x;
    ytopl = p.y;
    pointer_side = side;
    pointer_standoff = standoff;
}

void ob_trng::point_at(Anchor anchor, double a, double b, PointerSide side, double standoff) {
    point_at(layout_point(anchor, a, b, view()), side, standoff);
}

void ob_trng::point_at_bar(Anchor anchor, double a, double b, PointerSide side) {
    const engine::Point base = pinned_view_size(world());
    const engine::Point shift = layout_point(anchor, 0, 0, ViewBox{0, 0, base.x, base.y});
    const double zoom = world().camera().zoom();
    point_at({x_ekran + a * zoom + shift.x * zoom, y_ekran + b * zoom + shift.y * zoom}, side);
}

void ob_trng::camera_to(engine::Point p) {
    for (osn_sis_mb& target : world().each<osn_sis_mb>()) {
        target.x = p.x;
        target.y = p.y;
    }
}

void ob_trng::draw(engine::Draw& d) {
    anmpl += pointer_phase_step;
    if (anmpl > pointer_frames) anmpl = 0;
    const double scale = 1 + pointer_beat_growth * (1 - anmpl / pointer_frames);
    PointerPose pose = pointer_poses[static_cast<int>(pointer_side)];
    const double slant = (art_slant + pose.turn) * 3.14159265358979323846 / 180;
    const double reach = pointer_standoff + pointer_reach * (1 + pointer_beat_growth);
    const double far_x = xtopl + reach * std::cos(slant) * (pose.mirror_x ? -1 : 1);
    const double far_y = ytopl - reach * std::sin(slant) * (pose.mirror_y ? -1 : 1);
    const engine::Rect view = world().camera().view();
    if (far_x > view.right || far_x < view.left) pose.mirror_x = !pose.mirror_x;
    if (far_y > view.bottom || far_y < view.top) pose.mirror_y = !pose.mirror_y;
    // Each mirroring turns the art the other way round.
    const double turn = pose.mirror_x == pose.mirror_y ? pose.turn : -pose.turn;
    const std::vector<engine::Rect> labels = labels_near(world(), d, xtopl, ytopl);
    if (blok_kntr == 1 && !(xtopl == pointer_parked.x && ytopl == pointer_parked.y))
        draw_reach_ring(d, xtopl, ytopl, labels);
    const bool on_label = std::any_of(labels.begin(), labels.end(), [&](const engine::Rect& r) {
        const double dx = std::max({r.left - xtopl, 0.0, xtopl - r.right});
        const double dy = std::max({r.top - ytopl, 0.0, ytopl - r.bottom});
        return dx * dx + dy * dy <= press_ring_reach * press_ring_reach;
    });
    const double frame = on_label ? std::min(std::floor(anmpl), first_ring_frame - 1) : std::floor(anmpl);
    // The hand stands off the point along the way it comes in, mirrored as it is drawn.
    const double hand_x = xtopl + pointer_standoff * std::cos(slant) * (pose.mirror_x ? -1 : 1);
    const double hand_y = ytopl - pointer_standoff * std::sin(slant) * (pose.mirror_y ? -1 : 1);
    d.sprite(sheets::ui_pointer, frame, hand_x, hand_y, pose.mirror_x ? -scale : scale, pose.mirror_y ? -scale : scale,
             turn, engine::Color::white(), pointer_alpha);
}

}  // namespace holdout
