// What the wave generator shows: the countdown panel at the top of the view with the waves
// of the group, the budget bar during a wave, the pulsing signs over the spawners during a
// countdown (with an arrow at the view's edge towards a sign beyond it), and the quiet and
// horde signs.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "assets/font_ids.h"
#include "assets/sheet_ids.h"
#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/battle/view_clearance.h"
#include "game/battle/wave_generator.h"
#include "game/core/location_end.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/missions/briefing_controller.h"
#include "game/missions/goal_controller.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

using engine::Color;

constexpr Color budget_colour = Color::hex(0xF43737);
constexpr Color sign_colour{238, 166, 45};
constexpr double panel_y = 80, text_y = 64, sign_gap = 107, warning_y = 105;
/// Half the largest side sign at the top of its pulse.
constexpr double side_sign_half = 29 * 1.2;
/// The panel and its signs stand in front of the room's figures and tap markers (a soldier on
/// a roof must not walk over the count), behind the top bar and the cards.
constexpr double panel_depth = -1000;

engine::TextStyle counter_style() {
    engine::TextStyle st;
    st.font = fonts::body_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = Color::black();
    return st;
}

/// A pulse that rises to 45 and falls back to 10.
void pulse(double& value, double& falling, double step, double low, double high) {
    value += falling == 1 ? -step : step;
    if (value > high) falling = 1;
    if (value < low) {
        value = low;
        falling = 0;
    }
}

void draw_panel(engine::Draw& d, double centre, double alpha) {
    // Solid, as every panel is, so nothing behind it shows through the count.
    d.sprite(sheets::r_Gen_tm, 0, centre, panel_y, 1, 1, 0, Color::white(), card_plate_alpha(alpha));
}

/// The largest a spawner's sign grows in its pulse.
constexpr double sign_scale_most = 1.45;

/// Where a spawner's sign stands: on the floor at its point, 100 below its marker, but whole
/// inside the view's side edge and over the soldier panel and the bar's buttons, as the tap
/// markers are kept, so that a sign by the edge is seen at once and none hides behind a panel.
/// It is placed by its largest pulse, so that it does not shake along the edge as it beats.
engine::Point sign_place(const engine::World& w, double x, double y) {
    const engine::SheetInfo* sheet = w.sheets().get(sheets::r_Gen_opas);
    if (!sheet) return {x, y};
    const double left = sheet->origin_x * sign_scale_most, right = (sheet->width - sheet->origin_x) * sign_scale_most;
    const double above = sheet->origin_y * sign_scale_most, below = (sheet->height - sheet->origin_y) * sign_scale_most;
    const double half = std::max(left, right);
    engine::Point at{inside_view_x(w, x, half), y};
    for (const BottomCover& cover : bottom_covers(w)) {
        const engine::Rect& r = cover.rect;
        if (at.x + half > r.left && at.x - half < r.right && at.y + below > r.top && at.y - above < r.bottom)
            at.y = r.top - cover.gap - below;
    }
    return at;
}

/// The quiet start's note: a newcomer does not know that the night waits for him, nor how to
/// start it, so a plate under the panel says both (the next-wave button beats while the quiet
/// start holds). It stands in one place and shows until he first picks a soldier: from then on
/// he is doing what it says, and a note that came back each time he tapped his soldier off lay
/// over the top floor's posts just where he was sending them. The training leads with its own
/// words instead, as long as it leads in this scene.
constexpr double hint_top = 118, hint_top_under_warning = 124, hint_width = 1040;
/// The plate's margins round its words, above and below and at the sides: packed to its edges
/// the note read as spilling off its plate.
constexpr double hint_pad = 14, hint_side_pad = 24;
constexpr Color hint_ink = Color::hex(0xf2efe6);

bool quiet_hint_shown(const engine::World& w) {
    const ob_tichina* quiet = w.first<ob_tichina>();
    if (!quiet || quiet->note_followed) return false;
    // It names the next-wave button, so it goes while a panel covers the bar.
    if (tutorial_leads(w) || !battle_bar_uncovered(w)) return false;
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    return battle && !battle->aktiv_id;
}

/// Once the night is held the exit opens, for the break and until the next wave ends: at a
/// quick game speed the break ran out while newcomers still wondered whether the night was
/// over, and the exit shut under their finger. A plate in the quiet start's place says so,
/// while the bar shows the exit and nobody is picked. Story battles lead out by their own
/// words, and the training by its own.
bool exit_hint_shown(const engine::World& w) {
    const ob_sistem* s = find_sistem(w);
    if (!s || s->aktv_exit_map != 1 || w.exists<ob_kntr_save_boi>() || !w.exists<ob_Unit_A>()) return false;
    if (w.exists<ob_cntr_Miss>() || w.exists<ob_osn_Brif>()) return false;
    if (tutorial_leads(w) || !battle_bar_uncovered(w)) return false;
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    return battle && !battle->aktiv_id;
}

void draw_hint(engine::Draw& d, double centre, double top, const std::string& hint) {
    engine::TextStyle st;
    st.font = fonts::body;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::top;
    st.color = hint_ink;
    st.box_width = hint_width - 2 * hint_side_pad;
    const engine::FontInfo* font = d.fonts().get(st.font);
    if (!font) return;
    const engine::Rect text = engine::layout_text(*font, st.font, centre, top + hint_pad, hint, st).bounds;
    const engine::Rect plate{centre - hint_width / 2, top, centre + hint_width / 2, text.bottom + hint_pad};
    draw_card_plate(d, plate, CardLook::normal, 1);
    d.text(centre, top + hint_pad, hint, st);
}

void draw_quiet_hint(engine::Draw& d, const engine::World& w, double centre, double top) {
    // TRANSLATORS: the note under the wave panel while the night waits for the player; # breaks the line
    std::string hint = w.texts().tr(
        "The first wave waits for you#Soldiers fight only once ordered: tap each one, then a marker to send him there. "
        "The countdown starts once you build or clear debris, or when you call the wave with the flashing button.");
    // Newcomers took the sight on a heap for scrap and never found the room's posts under it; and
    // while the night waits, a soldier sent onto a heap stands there until the action button
    // sets him to clear it.
    if (buried_post_in_room(w))
        // TRANSLATORS: added to the note above where a post lies under rubble; # breaks the line
        hint += w.texts().tr(
            "#A heap with a sight hides a post: send a soldier there, then tap him and the action button, and he "
            "clears it and holds the post.");
    draw_hint(d, centre, top, hint);
}

void draw_exit_hint(engine::Draw& d, const engine::World& w, double centre, double top) {
    // TRANSLATORS: the note under the wave panel while the squad may leave the night; # breaks the line
    draw_hint(d, centre, top,
              w.texts().tr("The way out is open#Leave with the exit button before the next wave ends, or stay "
                           "for five more waves."));
}

/// A spawner's sign wholly beyond the view's side edge is not seen, and a newcomer cannot
/// tell from which side the night's monsters will come: an arrow just inside that edge, at
/// the sign's height kept within the view, points out towards it and beats with the sign.
/// Its size, its distance from the edge and the band of the view it keeps to, in view pixels.
constexpr double arrow_size = 24, arrow_margin = 28, arrow_line = 7, arrow_top = 130, arrow_bottom = 170;
/// Room kept beyond the strokes' ends, and the width its dark rim adds to each stroke.
constexpr double arrow_stroke_room = 6, arrow_rim = 6;
/// The arrow stands level with the sign's middle, this far above the floor point it stands on,
/// and keeps this much more room on its sides than at its ends.
constexpr double sign_middle_rise = 40, arrow_side_room = 4;
/// Room kept between the arrow's room and a tap marker it climbs over, in view pixels: a
/// chevron standing right on a marker's plate read as a part of that marker, or as drawn
/// over it, so it keeps about a marker's height of room above it.
constexpr double arrow_marker_gap = 30;
/// A soldier standing at the edge, at a post the view shows only in part, had the arrow drawn
/// across his body: it climbs over his figure and the first row of bars over his head too,
/// keeping a small gap above them. His figure in room pixels about his feet, the gap in view
/// pixels.
constexpr double soldier_half = 24, soldier_top = 150, arrow_soldier_gap = 8;
constexpr Color arrow_red = Color::hex(0xd8433a), arrow_shadow = Color::hex(0x0e141b);
/// A newcomer takes the arrow for a way to look out there: a tap this near its strokes (view
/// pixels) glides the view until the sign stands this far inside the edge.
constexpr double arrow_tap_grip = 30, arrow_glide_inside = 300;

/// Half the width of a spawner's sign at its largest pulse.
double sign_half(const engine::World& w) {
    const engine::SheetInfo* sheet = w.sheets().get(sheets::r_Gen_opas);
    if (!sheet) return 0;
    return std::max(sheet->origin_x, sheet->width - sheet->origin_x) * sign_scale_most;
}

/// Where the arrow towards a sign stands, in room pixels: its tip, the back of its strokes and
/// their reach up and down from the tip.
struct EdgeArrow {
    double side = 0;  ///< -1 at the left edge, 1 at the right, 0 none (the sign is in view)
    double tip_x = 0, tip_y = 0, back_x = 0, reach = 0;
};

EdgeArrow edge_arrow(const engine::World& w, engine::Point sign, double half) {
    const engine::Camera& cam = w.camera();
    const engine::Rect view = cam.view();
    const double k = cam.height / engine::Camera::rest_height;  // room pixels per view pixel
    double side = 0;
    if (sign.x + half < view.left) side = -1;
    if (sign.x - half > view.right) side = 1;
    if (side == 0) return {};
    const double tip_x = side < 0 ? view.left + arrow_margin * k : view.right - arrow_margin * k;
    const double top = view.top + arrow_top * k, bottom = view.bottom - arrow_bottom * k;
    double tip_y = bottom > top ? std::clamp(sign.y - sign_middle_rise, top, bottom) : sign.y;
    const double back_x = tip_x - side * arrow_size * k, reach = arrow_size * k;
    // The room it keeps clear of markers and panels: its strokes, their rim and a margin round
    // them (the thick strokes reach past their ends).
    const double pad = arrow_line * k;
    const double side_room = pad + (arrow_side_room + arrow_stroke_room) * k, end_room = pad + arrow_stroke_room * k;
    const double clear_left = std::min(back_x, tip_x) - side_room;
    const double clear_right = std::max(back_x, tip_x) + side_room;
    // The tap markers kept inside the same edge, the soldiers there, the soldier panel and the
    // bar's buttons would hide it, or it them: it climbs over each of them that it meets, up
    // the edge.
    std::vector<BottomCover> covers = bottom_covers(w);
    for (const ob_tock_kk& marker : w.each<ob_tock_kk>())
        if (const engine::Rect box = marker.drawn_box(); !box.empty()) covers.push_back({box, arrow_marker_gap * k});
    for (const ob_osn_Un_pex& soldier : w.each<ob_osn_Un_pex>())
        covers.push_back({{soldier.x - soldier_half, soldier.y - soldier_top, soldier.x + soldier_half, soldier.y},
                          arrow_soldier_gap * k});
    // It only ever climbs: set just over a cover, the sums of a zoomed view can leave it a hair
    // into that cover's margin still, and moving it to the same place again never ended.
    for (bool moved = true; moved;) {
        moved = false;
        for (const BottomCover& cover : covers) {
            const engine::Rect& r = cover.rect;
            const double clear_top = tip_y - reach - end_room, clear_bottom = tip_y + reach + end_room;
            if (clear_right <= r.left || clear_left >= r.right || clear_bottom + cover.gap <= r.top ||
                clear_top >= r.bottom)
                continue;
            const double over = r.top - cover.gap - reach - end_room;
            if (over >= tip_y) continue;
            tip_y = over;
            moved = true;
        }
    }
    return {side, tip_x, tip_y, back_x, reach};
}

void draw_edge_arrow(engine::Draw& d, const engine::World& w, engine::Point sign, double half, double alpha) {
    const EdgeArrow a = edge_arrow(w, sign, half);
    if (a.side == 0) return;
    const double k = w.camera().height / engine::Camera::rest_height;
    // No plate under it: on a card it read as a button. The dark rim round its strokes keeps
    // it plain over rust and rubble alike.
    for (const auto& [width, colour] :
         {std::pair{arrow_line + arrow_rim, arrow_shadow}, std::pair{arrow_line, arrow_red}}) {
        d.line(a.back_x, a.tip_y - a.reach, a.tip_x, a.tip_y, width * k, colour, colour, alpha);
        d.line(a.back_x, a.tip_y + a.reach, a.tip_x, a.tip_y, width * k, colour, colour, alpha);
    }
}

void draw_side_sign(engine::Draw& d, engine::SheetId sheet, double x, double scale, double alpha) {
    d.sprite(sheet, 0, x, panel_y, scale, scale, 0, Color::white(), alpha);
}

}  // namespace

engine::Rect ob_osn_Gener::panel_cover() const {
    const engine::World& w = world();
    const engine::SheetInfo* panel = w.sheets().get(sheets::r_Gen_tm);
    if (!panel) return {0, 0, -1, -1};
    const engine::Camera& cam = w.camera();
    const double to_room = cam.height / engine::Camera::rest_height;
    const double centre = cam.width() / to_room / 2;
    double half = std::max(panel->origin_x, panel->width - panel->origin_x);
    // The horde and quiet-start signs beside it, at their largest pulse.
    if (load_orda == 1 || w.exists<ob_tichina>()) half = sign_gap + side_sign_half;
    const double top = panel_y - panel->origin_y, bottom = top + panel->height;
    return {cam.x + (centre - half) * to_room, cam.y + top * to_room, cam.x + (centre + half) * to_room,
            cam.y + bottom * to_room};
}

double ob_osn_Gener::edge_arrow_glide(double x, double y) const {
    if (Start_V != static_cast<int>(WaveCycle::countdown)) return 0;
    const engine::World& w = world();
    const engine::Camera& cam = w.camera();
    const double k = cam.height / engine::Camera::rest_height;
    const engine::Rect view = cam.view();
    for (int n = 1; n <= 4; ++n) {
        if (Akt_V[n] != 1) continue;
        const engine::Point at = sign_place(w, akt_x[n] + x_pgr[n], akt_y[n]);
        const EdgeArrow a = edge_arrow(w, at, sign_half(w));
        if (a.side == 0) continue;
        const double grip = arrow_tap_grip * k;
        const engine::Rect box{std::min(a.tip_x, a.back_x) - grip, a.tip_y - a.reach - grip,
                               std::max(a.tip_x, a.back_x) + grip, a.tip_y + a.reach + grip};
        if (!box.contains(x, y)) continue;
        const double inside = arrow_glide_inside * k;
        return a.side < 0 ? at.x - (view.left + inside) : at.x - (view.right - inside);
    }
    return 0;
}

bool ob_osn_Gener::on_warning_sign(double x, double y) const {
    if (Start_V != static_cast<int>(WaveCycle::countdown)) return false;
    const engine::World& w = world();
    const engine::SheetInfo* sheet = w.sheets().get(sheets::r_Gen_opas);
    if (!sheet) return false;
    const double scale = 1 + zerk_a / 100;
    for (int k = 1; k <= 4; ++k) {
        if (Akt_V[k] != 1) continue;
        const engine::Point at = sign_place(w, akt_x[k] + x_pgr[k], akt_y[k]);
        const engine::Rect box{at.x - sheet->origin_x * scale, at.y - sheet->origin_y * scale,
                               at.x + (sheet->width - sheet->origin_x) * scale,
                               at.y + (sheet->height - sheet->origin_y) * scale};
        if (box.contains(x, y)) return true;
    }
    return false;
}

void ob_osn_Gener::draw(engine::Draw& d) {
    const engine::Space before = d.space();
    const bool counting = Start_V == static_cast<int>(WaveCycle::countdown);
    if (counting) {
        pulse(zerk_a, zerk_b, 1, 10, 45);
        d.set_space(engine::Space::room);
        for (int k = 1; k <= 4; ++k) {
            if (Akt_V[k] != 1) continue;
            const engine::Point at = sign_place(world(), akt_x[k] + x_pgr[k], akt_y[k]);
            d.sprite(sheets::r_Gen_opas, static_cast<int>(Sila_V[k]) - 1, at.x, at.y, 1 + zerk_a / 100,
                     1 + zerk_a / 100, 0, Color::white(), 0.85 - zerk_a / 100);
            draw_edge_arrow(d, world(), at, sign_half(world()), 1 - zerk_a / 200);
        }
    }
    d.set_space(engine::Space::view);
    const std::size_t panel_mark = d.recorded();
    const engine::Camera& cam = world().camera();
    const double view_width = cam.width() * engine::Camera::rest_height / cam.height;
    const double centre = view_width / 2;
    draw_panel(d, centre, counting ? 0.9 : 0.7);
    std::string line;
    if (counting) {
        line = fmt::format("{} ({}/{})", static_cast<long long>(std::ceil(tm_vn / frames_per_second)),
                           static_cast<long long>(N_volna - 1), static_cast<long long>(Max_Vol));
    } else {
        rs_max = mx_max = 0;
        for (int k = 1; k <= 4; ++k) {
            rs_max += res_mn_slot[k];
            mx_max += mx_res[k];
        }
        const bool waving =
            Start_V == static_cast<int>(WaveCycle::roll) || Start_V == static_cast<int>(WaveCycle::spawning);
        if (waving && rs_max > 0 && mx_max > 0) {
            d.rect({centre - 50, panel_y + 10, centre - 50 + rs_max / mx_max * 100, panel_y + 15}, budget_colour);
            d.rect({centre - 50, panel_y + 10, centre - 49, panel_y + 15}, Color::black());
        }
        line = fmt::format(fmt::runtime(world().texts().tr("wave {}/{}")), static_cast<long long>(N_volna),
                           static_cast<long long>(Max_Vol));
    }
    d.text(centre, text_y, line, counter_style());
    const bool held = world().exists<ob_tichina>();
    if (load_orda == 1 || held) {
        pulse(orda_sg_b, orda_sg_a, 0.75, 10, 40);
        const double scale = 0.8 + orda_sg_b / 100, alpha = 0.8 - orda_sg_b / 100;
        if (load_orda == 1) draw_side_sign(d, sheets::ris_znach_miss2, centre - sign_gap, scale, alpha);
        draw_side_sign(d, held ? sheets::ris_tich : sheets::ris_znach_miss2, centre + sign_gap, scale, alpha);
    }
    if (quiet_hint_shown(world()))
        draw_quiet_hint(d, world(), centre, load_orda == 1 ? hint_top_under_warning : hint_top);
    else if (exit_hint_shown(world()))
        draw_exit_hint(d, world(), centre, hint_top);
    if (load_orda == 1 && held) {
        // The horde warning, over a black copy two pixels lower and to the right.
        engine::TextStyle st = counter_style();
        const std::string warning = world().texts().tr("Attention!!! The horde is coming!!!");
        d.text(centre + 2, warning_y + 2, warning, st);
        st.color = sign_colour;
        d.text(centre, warning_y, warning, st);
    }
    d.lift_since(panel_mark, panel_depth);
    d.set_space(before);
}

}  // namespace holdout
