// Drawing a soldier: his body (not while in a vehicle), then the marks over him, and the
// stimulant's countdown, which counts drawn frames.

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/tap_dispatch.h"
#include "game/core/top_bar.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bars.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

constexpr engine::Color stimulant_lavender{142, 145, 223};
constexpr engine::Color grenade_amber{238, 166, 45}, grenade_shade{14, 20, 27};
// The armed grenade's window: a dashed band on his floor with a tick at each end, and dotted
// throw arcs from his hand down to its ends. Nothing in it looks like an item lying on the street,
// nor like a button: the window takes no tap, he throws by himself when a monster is in it.
constexpr double window_band = 2, window_tick = 14, window_dash = 14, window_gap = 9;
// The arcs leave his hand this high over his floor, and the far one rises this much over the
// hand at its top, in this many dashes (every other step of the curve drawn).
constexpr double arc_hand = 62, arc_rise = 48;
constexpr int arc_steps = 16;
// Bars are this half-width around his x.
constexpr double bar_half = 24;

// A soldier wholly beyond the view's side edge keeps his warning sign in sight: it stands this
// far inside that edge (view px, to its middle), at his marks' height kept within this band of
// the view, with a chevron pointing out towards him.
constexpr double edge_sign_in = 30, edge_sign_top = 130, edge_sign_bottom = 190;
constexpr double edge_chevron_out = 20, edge_chevron_size = 8, body_half = 20;
// Comrades beyond the same edge at about one height would lay their signs on one spot, and
// five soldiers being clawed in a room out of sight read as one: each next sign stands this
// much further in (view px), in a row led by the one chevron, when its place lies within a
// sign's height of an earlier one's.
constexpr double edge_sign_step = 32, edge_sign_height = 28;

/// Where a soldier's sign at the view's side edge stands: the side he is beyond (0 in sight)
/// and its height in room pixels.
struct EdgeSignPlace {
    double side = 0, y = 0;
};

EdgeSignPlace edge_sign_place(const ob_osn_Un_pex& u, const engine::Rect& view, double k) {
    EdgeSignPlace p;
    if (u.x + body_half < view.left) p.side = -1;
    if (u.x - body_half > view.right) p.side = 1;
    const double top = view.top + edge_sign_top * k, bottom = view.bottom - edge_sign_bottom * k;
    p.y = bottom > top ? std::clamp(u.y - 145, top, bottom) : u.y - 145;
    return p;
}

/// Whether the soldier draws a warning sign at the edge: one with a warning who is neither
/// selected nor at work, as his marks are drawn.
bool warns_at_edge(const ob_osn_Un_pex& u) {
    return u.Aktiv_Klik != 2 && shows_signs(u) && u.rs_slabt > 0;
}
constexpr engine::Color chevron_pale = engine::Color::hex(0xf2efe6), chevron_shade = engine::Color::hex(0x0e141b);

// A soldier on a roof post high over the view, or standing behind the top bar and the wave
// panel, was neither seen nor tapped: a chevron just under the bar (or the panel, where it
// covers him) points up at him once more than this much of his figure is hidden. His figure's
// height and the hidden part in room px; the chevron's half-width, its rise and its room under
// the bar or the panel in view px.
constexpr double figure_height = 150, hidden_figure = 90;
constexpr double up_chevron_half = 20, up_chevron_rise = 12, up_chevron_gap = 8;
// In front of the wave panel and the note under it, which would otherwise hide it.
constexpr double depth_over_panel = -1001;
// In front of walls, turrets and the tap markers (-300), behind the bars and the panels.
constexpr double depth_grenade_words = -310;
// The gap kept between the band's words and the view's edge.
constexpr double words_margin = 8;

}  // namespace

void ob_osn_Un_pex::marks(engine::Draw& d, double lift) {
    // His bars and the signs beside them keep whole inside the view by its edges.
    const double mx = marks_x(*this);
    if (Aktiv_Klik == 2) {
        if (aktv_lin2 == 1 && Cik_Ak >= 61 && Cik_Ak <= 69) {
            // The main weapon's reach on each side, shading from black to dark red.
            depth = depth_aiming;
            const engine::Color from{0, 0, 0}, to{66, 0, 0};
            d.line(x - lines.x_lin11, y + lines.y_lin1, x - lines.x_lin12, y + lines.y_lin1, 3, from, to);
            d.line(x + lines.x_lin21, y + lines.y_lin2, x + lines.x_lin22, y + lines.y_lin2, 3, from, to);
        }
        // His arrow and bars stand in front of the crowd's: the next row of bars would hide
        // the arrow, the one sign of which soldier the tap took.
        const std::size_t selected_start = d.recorded();
        if (rabota == 0) d.sprite(sheets::r_strel_go2, N_ykklas, x, y - 152, 1, 1, 0, engine::Color::white(), 0.8);
        draw_magazine_bars(d, *this, mx, lift);
        d.lift_since(selected_start, depth_marks);
        return;
    }
    if (!shows_signs(*this)) {
        draw_energy_bar(d, *this, mx, lift);
        return;
    }
    // The marks stand in front of every comrade: in a crowd a neighbour's bars would hide
    // them, and the special-round mark is the only sign that a special attack waits for a
    // monster to shoot at.
    const std::size_t marks_start = d.recorded();
    if (const int frame = status_mark(*this); frame >= 0)
        d.sprite(sheets::ris_shtraf, frame, mx - 37, y - 145 - lift, 1, 1, 0, engine::Color::white(), 1);
    if (rs_slabt > 0) {
        // Only the critical sign pulses, between opacity 0.9 and 0.65.
        if (rs_slabt == 2) {
            tm_slab_sign += 0.5;
            if (tm_slab_sign > 125) tm_slab_sign = 100;
        } else {
            tm_slab_sign = 100;
        }
        const double alpha = 1 - (tm_slab_sign - 90) / 100;
        d.sprite(sheets::rs_eff_slbst, static_cast<int>(rs_slabt) - 1, mx + 37, y - 145 - lift, 1, 1, 0,
                 engine::Color::white(), alpha);
        draw_warning_at_edge(d, alpha);
    }
    d.lift_since(marks_start, depth_marks);
    draw_magazine_bars(d, *this, mx, lift);
}

void ob_osn_Un_pex::draw_warning_at_edge(engine::Draw& d, double alpha) {
    // A soldier bleeding or starving out on the street while the view shows the shelter would
    // give no sign at all: his own sign, at the edge he is beyond, says who needs care.
    const engine::Camera& cam = world().camera();
    const engine::Rect view = cam.view();
    const double k = cam.zoom();  // room pixels per view pixel
    const EdgeSignPlace place = edge_sign_place(*this, view, k);
    const double side = place.side, at_y = place.y;
    if (side == 0) return;
    // His place in the row: the comrades before him whose signs would stand on his.
    int before = 0;
    for (const ob_osn_Un_pex& other : world().each<ob_osn_Un_pex>()) {
        if (&other == this) break;
        if (!warns_at_edge(other)) continue;
        const EdgeSignPlace p = edge_sign_place(other, view, k);
        if (p.side == side && std::abs(p.y - at_y) < edge_sign_height * k) ++before;
    }
    const double edge_x = side < 0 ? view.left + edge_sign_in * k : view.right - edge_sign_in * k;
    const double at_x = edge_x - side * before * edge_sign_step * k;
    d.sprite(sheets::rs_eff_slbst, static_cast<int>(rs_slabt) - 1, at_x, at_y, k, k, 0, engine::Color::white(), alpha);
    if (before > 0) return;
    const double tip = at_x + side * edge_chevron_out * k, back = tip - side * edge_chevron_size * k;
    const double reach = edge_chevron_size * k;
    for (const auto& [width, colour] : {std::pair{6.0, chevron_shade}, std::pair{3.0, chevron_pale}}) {
        d.line(back, at_y - reach, tip, at_y, width * k, colour, colour, alpha);
        d.line(back, at_y + reach, tip, at_y, width * k, colour, colour, alpha);
    }
}

void ob_osn_Un_pex::draw_grenade_window(engine::Draw& d) {
    // A newcomer cannot tell where an armed grenade will go, nor that a tap on a monster does
    // not throw it: the floor where a monster draws it is shown ahead of him until it flies.
    // Only while it can fly: standing by, walking, in melee or at work he keeps it, and an arc
    // drawn then, the way he happens to face, reads as a grenade thrown away from the monsters.
    // The quick slot's mark, and the red bar over him while he is not at work, still say that
    // it is armed.
    const std::size_t start = d.recorded();
    const engine::Rect r = grenade_window();
    const double floor = y;
    // Each stroke twice: a dark one under an amber one, so that it reads on snow and on night.
    const auto stroke = [&d](double x1, double y1, double x2, double y2, double width, double alpha) {
        d.line(x1, y1, x2, y2, width + 3, grenade_shade, grenade_shade, alpha * 0.7);
        d.line(x1, y1, x2, y2, width, grenade_amber, grenade_amber, alpha);
    };
    // Dashes evenly spread, the first and the last at the window's ends.
    const int dashes =
        std::max(2, static_cast<int>(std::lround((r.width() + window_gap) / (window_dash + window_gap))));
    const double step = (r.width() - window_dash) / (dashes - 1);
    for (int k = 0; k < dashes; ++k) {
        const double a = k + 1 == dashes ? r.right - window_dash : r.left + k * step;
        stroke(a, floor, a + window_dash, floor, window_band * 2, 0.75);
    }
    for (const double end : {r.left, r.right}) stroke(end, floor + window_band, end, floor - window_tick, 3, 0.85);
    // The reach of his throw: a faint dotted arc from his hand down to each end of the band,
    // the near one low and the far one high, and no head on either. One arc with a head on
    // its end, into the band's middle, read as a place to aim at, which a tap then missed:
    // two that bound the band say "anywhere in here", and he throws by himself.
    const double side = r.left > x ? 1 : -1;
    const double hand_x = x + side * 18, hand_y = floor - arc_hand;
    const double far_x = side > 0 ? r.right : r.left;
    for (const double land_x : {r.left, r.right}) {
        // The rise grows with the length of the throw, as a lob's does.
        const double rise = (arc_rise + arc_hand * 0.5) * std::abs(land_x - hand_x) / std::abs(far_x - hand_x);
        const auto arc = [&](double t) {
            return engine::Point{hand_x + (land_x - hand_x) * t,
                                 hand_y + (floor - hand_y) * t - 4 * rise * t * (1 - t)};
        };
        for (int k = 0; k < arc_steps; k += 2) {
            const engine::Point a = arc(static_cast<double>(k) / arc_steps), b = arc((k + 1.0) / arc_steps);
            stroke(a.x, a.y, b.x, b.y, 2, 0.55);
        }
    }
    // The band and its arcs alone still read as a place to tap: a newcomer tapped monsters below
    // and beside it for a throw that never came. Its words say who throws, and when.
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::bottom;
    // TRANSLATORS: over the band ahead of a soldier with an armed grenade
    const std::string words = world().texts().tr("he throws at the first monster here");
    double words_x = (r.left + r.right) / 2;
    const double words_y = floor - window_tick - 4;
    // By the view's edge the band runs out of sight, but its words stay whole inside the view.
    if (const engine::FontInfo* font = d.fonts().get(st.font)) {
        const engine::Rect view = world().camera().view();
        const double half = engine::layout_text(*font, st.font, 0, 0, words, st).bounds.width() / 2 + words_margin;
        if (view.width() > 2 * half) words_x = std::clamp(words_x, view.left + half, view.right - half);
    }
    d.lift_since(start, depth_marks);
    // The words stand in front of the room: a wall put up on the band hid their end, and a
    // post's marker on it their middle.
    const std::size_t words_start = d.recorded();
    st.color = grenade_shade;
    d.text(words_x + 1, words_y + 1, words, st);
    st.color = grenade_amber;
    d.text(words_x, words_y, words, st);
    d.lift_since(words_start, depth_grenade_words);
}

void ob_osn_Un_pex::draw_above_view_sign(engine::Draw& d) {
    if (soldier_state::in_vehicle(Cik_Ak)) return;
    const engine::Camera& cam = world().camera();
    const engine::Rect view = cam.view();
    const double k = cam.zoom();  // room pixels per view pixel
    if (x + body_half < view.left || x - body_half > view.right) return;
    double top = view.top + top_bar_height * k;
    if (const ob_osn_Gener* waves = world().first<ob_osn_Gener>()) {
        const engine::Rect panel = waves->panel_cover();
        if (!panel.empty() && x + body_half > panel.left && x - body_half < panel.right)
            top = std::max(top, panel.bottom);
    }
    if (top - (y - figure_height) <= hidden_figure) return;
    const double tip = top + up_chevron_gap * k, base = tip + up_chevron_rise * k;
    const double side = std::clamp(x, view.left + up_chevron_half * k, view.right - up_chevron_half * k);
    const std::size_t start = d.recorded();
    for (const auto& [width, colour] : {std::pair{7.0, chevron_shade}, std::pair{3.5, chevron_pale}}) {
        d.line(side - up_chevron_half * k, base, side, tip, width * k, colour, colour, 1);
        d.line(side + up_chevron_half * k, base, side, tip, width * k, colour, colour, 1);
    }
    d.lift_since(start, depth_over_panel);
}

void ob_osn_Un_pex::draw(engine::Draw& d) {
    if (!soldier_state::in_vehicle(Cik_Ak)) {
        if (grenade_may_fly()) draw_grenade_window(d);
        if (Aktiv_Klik == 2) draw_selected_ring(d, *this, depth_marks);
        PersonLook look;
        look.frame = stats.ris_unbr;
        look.holds_item = ak_org > 0;
        // The in-hand sprite of the slot in hand; 0 before his weapons are loaded.
        look.item = ris_or > 0 ? static_cast<engine::SheetId>(static_cast<int>(ris_or)) : engine::SheetId::none;
        look.item_frame = 0;
        look.otd = otd;
        look.lift = spat_y;
        look.tint = cvet_go;
        // The muzzle flash lies under the weapon and the near arm, as a flash from the barrel.
        look.under_item = [&] { draw_flash(d); };
        draw_person(d, body, body_sheets, look);
    }
    // In a crowd his bars and marks stand in a row of their own, over him still.
    const double lift = bar_lift(*this);
    draw_bar_lead(d, *this, lift, lift > 0 || bars_in_crowd(*this), depth_marks);
    if (engine::Point at; world().tap_point_room(at) && soldier_a_tap_selects(world(), at.x, at.y) == this)
        draw_tap_pick(d, *this, lift, depth_marks);
    marks(d, lift);
    draw_above_view_sign(d);
    if (tm_VTM > 0) {
        x_VTM = 2;
        tm_VTM -= 1;
        const double width = m_tm_VTM > 0 ? tm_VTM * 2 * bar_half / m_tm_VTM : 0;
        const double mx = marks_x(*this);
        d.rect({mx - bar_half, y - 164 - lift, mx - bar_half + width, y - 158 - lift}, stimulant_lavender);
    } else {
        x_VTM = 1;
    }
}

}  // namespace holdout
