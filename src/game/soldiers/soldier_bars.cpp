#include "game/soldiers/soldier_bars.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/view_clearance.h"
#include "game/skeleton/floor_ring.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

constexpr double bar_width = 48;
constexpr double bar_gap = 8;             // the least space between two bars side by side in a row
constexpr int crowd_rows = 4;             // a pile deeper than this reuses the lowest rows
constexpr double frames_per_second = 30;  // reload counters count 30 a second at speed x1
constexpr engine::Color main_orange = main_magazine_orange, loaded_red = magazine_loaded_red,
                        secondary_khaki = sidearm_magazine_khaki, energy_blue{113, 163, 217};
// The lead from a lifted row of bars to its soldier: from the foot of the bars (136 px over his
// feet, lifted) down to the top of his head.
constexpr double lead_top = 136, lead_bottom = 106;
constexpr engine::Color lead_shadow = pick_shadow, lead_pale = engine::Color::hex(0xf2efe6);
// The soldier a tap under the mouse would select: his bars framed and his lead in the picked
// figure's colour, the frame this far clear of the bars (150 to 136 px over his feet).
constexpr double pick_margin = 3, bar_top = 150;

// A magazine of a few rounds is drawn as a row of cells, one a round, so that a full magazine
// over a badly hurt soldier does not read as his health: a health bar (a monster's, the wall's)
// is one unbroken strip. Larger magazines would give cells too narrow to see, and stay whole.
constexpr double most_cells = 12;
constexpr engine::Color cell_line = engine::Color::hex(0x0e141b);

/// The signs beside the bars stand this far out from their middle, and are this wide at most.
constexpr double sign_out = 37, sign_half = 16;

/// A bar centred on x, `top` to `bottom` px over his feet, filled to `width`.
void bar(engine::Draw& d, const ob_osn_Un_pex& u, double x, double top, double bottom, double width, engine::Color c) {
    if (width <= 0) return;
    d.rect({x - bar_width / 2, u.y - top, x - bar_width / 2 + width, u.y - bottom}, c);
}

/// Rounds over magazine, or else the reload counted so far over the whole reload; a weapon
/// with no magazine or no reload time shows nothing.
void magazine(engine::Draw& d, const ob_osn_Un_pex& u, double x, double top, double rounds, double size, double reload,
              double reload_seconds, engine::Color loaded) {
    if (rounds > 0) {
        if (size <= 0) return;
        bar(d, u, x, top, top - 6, rounds * bar_width / size, loaded);
        if (size < 2 || size > most_cells) return;
        for (int k = 1; k < static_cast<int>(size); ++k) {
            const double at = x - bar_width / 2 + k * bar_width / size;
            d.line(at, u.y - top, at, u.y - top + 6, 1, cell_line, cell_line, 0.8);
        }
    } else if (reload > 0 && reload_seconds > 0) {
        bar(d, u, x, top, top - 6, reload * bar_width / (reload_seconds * frames_per_second), reload_yellow);
    }
}

/// How far his bars, or the sign beside them, reach out on each side of his x.
double reach_left(const BarSpot& s) {
    return s.left_sign ? sign_out + sign_half : bar_width / 2;
}
double reach_right(const BarSpot& s) {
    return s.right_sign ? sign_out + sign_half : bar_width / 2;
}

/// Two soldiers' bars in one row would overlap, or a sign beside one would lie on the other's
/// bars (the signs stand in front of every bar): side by side closer than their reaches and a
/// gap, on one floor.
/// How far two soldiers' bars and signs would lie on each other in one row, counting the gap
/// they keep; 0 when they do not touch, or stand on different floors.
double bars_overlap(const BarSpot& a, const BarSpot& b) {
    if (std::abs(a.y - b.y) >= bar_row_height) return 0;
    const BarSpot& l = a.x <= b.x ? a : b;
    const BarSpot& r = a.x <= b.x ? b : a;
    return std::max(0.0, reach_right(l) + reach_left(r) + bar_gap - (r.x - l.x));
}

bool bars_touch(const BarSpot& a, const BarSpot& b) {
    return bars_overlap(a, b) > 0;
}

}  // namespace

std::vector<int> bar_rows(const std::vector<BarSpot>& spots) {
    std::vector<std::size_t> order(spots.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (spots[a].selected != spots[b].selected) return spots[a].selected;
        return spots[a].x < spots[b].x;
    });
    std::vector<int> rows(spots.size(), -1);
    for (std::size_t i : order) {
        // The lowest row clear of those laid out; with none clear, the one where they would
        // cover the least of each other (the lowest of equals).
        int best = 0;
        double least = -1;
        for (int row = 0; row < crowd_rows && least != 0; ++row) {
            double covered = 0;
            for (std::size_t j = 0; j < spots.size(); ++j)
                if (rows[j] == row) covered += bars_overlap(spots[i], spots[j]);
            if (least < 0 || covered < least) {
                least = covered;
                best = row;
            }
        }
        rows[i] = best;
    }
    return rows;
}

namespace {

/// The bar spots of every soldier on foot, and which of them is his; none when he rides.
std::vector<BarSpot> bar_spots(const ob_osn_Un_pex& u, std::size_t& mine) {
    std::vector<BarSpot> spots;
    // The crew of a vehicle all stand at its place: their bars keep it, one over another.
    if (soldier_state::in_vehicle(u.Cik_Ak)) return spots;
    for (const ob_osn_Un_pex& other : u.world().each<ob_osn_Un_pex>()) {
        if (soldier_state::in_vehicle(other.Cik_Ak)) continue;
        if (&other == &u) mine = spots.size();
        const bool signs = shows_signs(other);
        spots.push_back(
            {other.x, other.y, other.Aktiv_Klik == 2, signs && status_mark(other) >= 0, signs && other.rs_slabt > 0});
    }
    return spots;
}

}  // namespace

int status_mark(const ob_osn_Un_pex& u) {
    if (u.osob_pyl > 0) return 4;
    if (u.dop_bkrr > 0) return 3;
    if (u.akt_plus > 0) return 2;
    return -1;
}

bool shows_signs(const ob_osn_Un_pex& u) {
    if (u.Aktiv_Klik == 2) return false;
    return !soldier_state::in_bed(u.Cik_Ak) && u.rabota != 1 && u.poisk_sh <= 0;
}

double bar_lift(const ob_osn_Un_pex& u) {
    std::size_t mine = 0;
    const std::vector<BarSpot> spots = bar_spots(u, mine);
    if (spots.size() < 2) return 0;
    return bar_rows(spots)[mine] * bar_row_height;
}

bool bars_in_crowd(const ob_osn_Un_pex& u) {
    std::size_t mine = 0;
    const std::vector<BarSpot> spots = bar_spots(u, mine);
    for (std::size_t j = 0; j < spots.size(); ++j)
        if (j != mine && bars_touch(spots[mine], spots[j])) return true;
    return false;
}

namespace {

/// A bright lead from (x, top) down to just over his head, ending in a dot there.
void draw_bright_lead(engine::Draw& d, const ob_osn_Un_pex& u, double x, double top) {
    const double bottom = u.y - lead_bottom;
    d.line(x, top, u.x, bottom, 5, lead_shadow, lead_shadow, 0.8);
    d.line(x, top, u.x, bottom, 3, pick_bright, pick_bright, 1);
    d.rect({u.x - 3, bottom - 3, u.x + 3, bottom + 3}, pick_bright, 1);
}

}  // namespace

void draw_bar_lead(engine::Draw& d, const ob_osn_Un_pex& u, double lift, bool crowded, double marks_depth) {
    if (lift <= 0 && !crowded) return;
    // From under his bars, lifted over the crowd's, down to just over his head, where his bars
    // stand when nobody is beside him: a dark line with a pale one on it, to read on any room.
    // In a crowd the lowest row has its short lead too, so that every bar there points at one
    // head and none is left to guess among the heads under it.
    // Its top keeps under his bars where the view's edge moves them in.
    const std::size_t start = d.recorded();
    const double top = u.y - lead_top - lift, bottom = u.y - lead_bottom, from = marks_x(u);
    if (u.Aktiv_Klik == 2) {
        // The selected soldier's is bright: his arrow stands among the crowd's bars, and a
        // player who tapped into the crowd sees at once which head it took.
        draw_bright_lead(d, u, from, top);
    } else {
        d.line(from, top, u.x, bottom, 3, lead_shadow, lead_shadow, 0.7);
        d.line(from, top, u.x, bottom, 1.2, lead_pale, lead_pale, 0.85);
        d.rect({u.x - 2, bottom - 2, u.x + 2, bottom + 2}, lead_pale, 0.85);
    }
    d.lift_since(start, marks_depth);
}

void draw_tap_pick(engine::Draw& d, const ob_osn_Un_pex& u, double lift, double marks_depth) {
    const std::size_t start = d.recorded();
    const double x = marks_x(u), top = u.y - bar_top - lift, foot = u.y - lead_top - lift;
    // A frame three px thick with a dark edge round it, a few px clear of the bar's own frame.
    for (const double out : {pick_margin + 3, pick_margin + 2, pick_margin + 1, pick_margin}) {
        const engine::Color c = out > pick_margin + 2 ? lead_shadow : pick_bright;
        d.rect({x - bar_width / 2 - out, top - out, x + bar_width / 2 + out, foot + out}, c, 0.95, true);
    }
    draw_bright_lead(d, u, x, foot + pick_margin);
    d.lift_since(start, marks_depth);
}

void draw_selected_ring(engine::Draw& d, const ob_osn_Un_pex& u, double marks_depth) {
    // In a crowd his arrow and bars stand among his comrades'; the ring marks the one figure
    // the tap took, where the player looks for him, the moment it took him. Its back half lies
    // behind his feet; its front half in front of every comrade's, which would hide it.
    draw_floor_ring(d, u.x, u.y, RingHalf::back);
    const std::size_t start = d.recorded();
    draw_floor_ring(d, u.x, u.y, RingHalf::front);
    d.lift_since(start, marks_depth);
}

void draw_magazine_bars(engine::Draw& d, const ob_osn_Un_pex& u, double x, double lift) {
    d.sprite(sheets::ui_soldier_bars, 0, x, u.y - 150 - lift);
    magazine(d, u, x, 150 + lift, u.S3_RR, u.max_RR3, u.tm_ra3, u.S3_RA, u.razrvn == 1 ? loaded_red : main_orange);
    magazine(d, u, x, 142 + lift, u.S2_RR, u.max_RR2, u.tm_ra2, u.S2_RA,
             u.Aktiv_RGA == 1 ? loaded_red : secondary_khaki);
}

void draw_energy_bar(engine::Draw& d, const ob_osn_Un_pex& u, double x, double lift) {
    d.sprite(sheets::ui_soldier_bars, 0, x, u.y - 150 - lift);
    bar(d, u, x, 142 + lift, 136 + lift, u.EN * bar_width / 100, energy_blue);
}

double marks_x(const ob_osn_Un_pex& u) {
    return inside_view_x(u.world(), u.x, sign_out + sign_half);
}

}  // namespace holdout
