#include "game/battle/tap_marker.h"

#include <assets/font_ids.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/marker_icons.h"
#include "game/battle/view_clearance.h"
#include "game/battle/wave_generator.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/exploration/debris.h"
#include "game/shelter/building.h"
#include "game/shelter/light.h"
#include "game/shelter/trap_site.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/unit.h"

namespace holdout {

namespace {

// The icon stands this far above its point; the pop ends once it has grown past 60 %.
constexpr double icon_lift = tap_marker_lift;
constexpr double pop_end = 60;
constexpr double pop_rate = 5;
/// The search post's sign stands on a tall pole, its plate this much higher than the others':
/// high on the wall where the training's hand shows the search point, clear of the crates
/// and the figures on the floor.
constexpr double search_plate_rise = 100 - icon_lift;
/// The pin of a marker hung under the bar or the wave panel, from its plate's top up to them.
constexpr double hang_pin = 20;
/// The out-arrow under a hanging marker's plate: its line this far below the plate, its
/// strokes clear of the plate's rim.
constexpr double beyond_drop = marker_beyond_reach + 1;
/// The tap box reaches this far round the plate.
constexpr double box_margin = 4;
/// Room between a marker's plate and the wave panel it is moved under.
constexpr double panel_gap = 4;
/// Room between a marker and the bar it is kept clear of: its pin and the soldier panel or bar
/// button under it, its plate and the top bar over it. A marker that stood right on a
/// button's top edge read as a part of the bar, one hanging from the top bar's rim as half
/// under it, and a tap between the two could be meant for either.
constexpr double bar_clearance = 14;

/// Icons by control point kind; any kind not listed shows the plain post.
struct KindIcon {
    ControlPointKind kind;
    MarkerIcon icon;
};
constexpr KindIcon kind_icons[] = {
    {ControlPointKind::building_spot, MarkerIcon::building}, {ControlPointKind::trap_spot, MarkerIcon::trap},
    {ControlPointKind::plain_point, MarkerIcon::post},       {ControlPointKind::vehicle_bay_left, MarkerIcon::garage},
    {ControlPointKind::wall_spot_left, MarkerIcon::wall},    {ControlPointKind::wall_spot_right, MarkerIcon::wall},
    {ControlPointKind::search_post, MarkerIcon::search},     {ControlPointKind::vehicle_bay_right, MarkerIcon::garage},
    {ControlPointKind::mission_post, MarkerIcon::mission},
};

bool is_roof_post(double kind) {
    return in_range(kind, ControlPointKind::left_wall_post_first, ControlPointKind::left_wall_post_last) ||
           in_range(kind, ControlPointKind::right_wall_post_first, ControlPointKind::right_wall_post_last);
}

/// The room holds a warehouse, built or still going up: only then is the supply search offered.
bool warehouse_stands(const engine::World& w) {
    return w.exists<str_sklad>();
}

/// An uncleared or cleared debris pile lies at the point (by its box, or standing right on it).
bool debris_at(const engine::World& w, double x, double y) {
    if (w.at_point<ob_osn_intr>(x, y)) return true;
    for (const ob_osn_intr& pile : w.each<ob_osn_intr>())
        if (pile.x == x && pile.y == y) return true;
    return false;
}

bool is_post(double kind) {
    return kind == num(ControlPointKind::plain_point) || is_roof_post(kind);
}

/// Where a marker's icon and pin stand: over its point, or, where the soldier panel at the
/// bottom left of the view would hide them or they its figures, lifted over the panel's top
/// edge, above the point the panel covers; likewise lifted over a
/// button of the soldier bar that would be drawn over it. A marker that the view's
/// left or right edge would cut stands just inside that edge instead, whole, over the same
/// floor. Of those wholly beyond an edge, the one nearest to the view on each floor stands
/// there too, with an arrow at its foot pointing out to its point, so long as no other
/// marker of that floor holds the edge: the wall spots at the ends of a street lay out of
/// sight of the view a night opens with, and a newcomer took the monsters' side for one
/// with no wall spot at all. The others beyond it stay where they are.
struct MarkerPlace {
    double x;
    double pin_y;  ///< the pin's foot on the point; for a hanging marker the pin's top
    double icon_y;
    bool hanging = false;  ///< moved down past its own point: its pin rises to what covers it
    /// -1 or 1 while it stands in for a point beyond the left or right edge; 0 over its point.
    double beyond = 0;
    /// Raised off a point under the view's bottom edge: its pin comes down to an arrowhead.
    bool below = false;
};

/// How much higher than the others a marker's plate stands.
double plate_rise(MarkerIcon icon) {
    return icon == MarkerIcon::search ? search_plate_rise : 0;
}

/// How far a marker at x moves down so that the top bar and the wave panel under it do not
/// hide its icon: the bar covers the view's top `top_bar_height` layout pixels at any zoom, and
/// the plate stands clear under it; a marker the panel would cover stands just under the
/// panel. A marker whose point lies above the view stays where it is.
struct TopDrop {
    double drop = 0;
    bool hanging = false;
    double pin_top = 0;  ///< where a hanging marker's pin ends: its point, or the edge that hides it
};

TopDrop below_top_bar(const engine::World& w, double x, double y, double icon_y, double half, double scale) {
    const engine::Camera& cam = w.camera();
    if (y < cam.y) return {};
    const double to_room = cam.height / engine::Camera::rest_height;
    const double bar_bottom = cam.y + top_bar_height * to_room;
    const double plate_top = icon_y - half;
    double drop = std::max(0.0, bar_bottom + bar_clearance * to_room - plate_top);
    double cover = bar_bottom;
    if (const ob_osn_Gener* waves = w.first<ob_osn_Gener>()) {
        const engine::Rect panel = waves->panel_cover();
        if (!panel.empty() && x + half > panel.left && x - half < panel.right && icon_y + drop - half < panel.bottom &&
            y + drop > panel.top) {
            drop = panel.bottom + panel_gap - plate_top;
            cover = panel.bottom;
        }
    }
    // A marker of a floor whose room lies above the view, its floor line at the bar's rim, came
    // down over the room below and read as one of its posts: moved down past its own point, it
    // hangs from what covers that point, its pin rising to it.
    if (plate_top + drop + 2 * half <= y) return {drop, false, 0};
    const double pin_top = std::max(cover, y);
    return {pin_top + hang_pin * scale - plate_top, true, pin_top};
}

/// An older marker, still standing, already covers the point.
bool point_covered(const engine::World& w, const ob_tock_kk& self) {
    for (const ob_tock_kk& other : w.each<ob_tock_kk>()) {
        if (other.serial() >= self.serial()) break;
        const engine::Rect b = other.bbox();
        const bool on_box = self.x >= b.left && self.x <= b.right && self.y >= b.top && self.y <= b.bottom;
        if (on_box || (other.x == self.x && other.y == self.y)) return true;
    }
    return false;
}

/// The side (-1 left, 1 right) of the view's edge that the marker stands in at for its point
/// wholly beyond that edge, or 0 where it does not. It does for the marker nearest to the view
/// among those of its floor that stand at that edge or beyond it, the ones the edge cuts and
/// those just inside it included, so that two plates never share the edge.
double beyond_side(const engine::World& w, const ob_tock_kk& self) {
    const engine::Rect view = w.camera().view();
    const double keep = tap_marker_half + marker_edge_room;
    if (view.width() < 6 * keep) return 0;
    const double side = self.x < view.left - keep ? -1 : self.x > view.right + keep ? 1 : 0;
    if (side == 0) return 0;
    // Markers from here out to the edge's side hold it: the plate at the edge and a plate's
    // width more.
    const double from = side < 0 ? view.left + 3 * keep : view.right - 3 * keep;
    for (const ob_tock_kk& other : w.each<ob_tock_kk>()) {
        if (&other == &self || other.y != self.y || other.st_rash == 1 || other.Aktiv_D != ob_tock_kk::shown) continue;
        const double out = side * (other.x - from);
        if (out >= 0 && out < side * (self.x - from)) return 0;
    }
    return side;
}

/// What a marker draws under its base line (a standing marker's pin foot, a hanging marker's
/// plate bottom), in unscaled pixels: the search post's badge, then a stand-in's out-arrow.
struct Underneath {
    double badge;  ///< the search badge's top line below the base
    double arrow;  ///< the out-arrow's line below the base
    double depth;  ///< how far the whole picture reaches below the base
};

Underneath underneath(MarkerIcon icon, bool hanging, bool standing_in) {
    const bool search = icon == MarkerIcon::search;
    Underneath u{hanging ? 2.0 : 0.0, 0, hanging ? 0.0 : 2.0};
    if (search) u.depth = u.badge + search_badge_depth;
    // Along the floor at a standing marker's foot; under the plate, or under the badge.
    if (hanging || search) u.arrow = u.depth + beyond_drop;
    if (standing_in) u.depth = std::max(u.depth, u.arrow + marker_beyond_reach);
    return u;
}

MarkerPlace marker_place(const engine::World& w, double x, double y, double scale, MarkerIcon icon, double beyond = 0) {
    const double half = tap_marker_half * scale, rise = plate_rise(icon);
    double mx = inside_view_x(w, x, half + marker_edge_room * scale);
    if (beyond != 0) {
        const engine::Rect view = w.camera().view();
        const double keep = half + marker_edge_room * scale;
        mx = beyond < 0 ? view.left + keep : view.right - keep;
    }
    const TopDrop top = below_top_bar(w, mx, y, y - icon_lift - rise * scale, half, scale);
    if (top.hanging) return {mx, top.pin_top, y - icon_lift - rise * scale + top.drop, true, beyond};
    // Only the plate comes down: the pin's foot stays on the point, its pin the shorter.
    const double icon_y = y - icon_lift - rise * scale + top.drop;
    MarkerPlace place{mx, y, icon_y, false, beyond};
    // A point just under the view's bottom edge (the view dragged up off the ground floor) left
    // its plate half off the window between the bar's buttons: it stands whole just inside the
    // edge, still over its own room, its pin pointing down past the edge; with a plain foot it
    // read as one more post of the room it was drawn over. One whose plate would stand wholly
    // below the edge stays there, as a floor above the view does.
    const double view_bottom = w.camera().view().bottom;
    const double bottom = view_bottom - (marker_edge_room + underneath(icon, false, beyond != 0).depth) * scale;
    if (place.pin_y > bottom && place.icon_y - half < view_bottom) {
        place.pin_y = bottom;
        place.icon_y = std::min(place.icon_y, bottom - (icon_lift + rise) * scale);
        place.below = true;
    }
    const auto overlaps = [&](const engine::Rect& r, double gap) {
        return place.x + half > r.left && place.x - half < r.right && place.pin_y + 2 * scale > r.top - gap &&
               place.icon_y - half < r.bottom;
    };
    // The soldier panel and the soldier bar's buttons are drawn over the room: a marker behind
    // one, or just over its top edge, stands clear above it.
    for (const BottomCover& cover : bottom_covers(w)) {
        const double gap = std::max(cover.gap, bar_clearance);
        if (!overlaps(cover.rect, gap)) continue;
        place.pin_y = cover.rect.top - gap;
        place.icon_y = place.pin_y - (icon_lift + rise) * scale;
    }
    return place;
}

}  // namespace

bool trap_spot_locked(const engine::World& w, double x, double y) {
    const ob_sistem* s = find_sistem(w);
    if (!s) return false;
    for (const TrapRow& row : trap_table) {
        if (s->*row.research <= 0) continue;
        bool stands = false;
        for (const ob_osn_str& b : w.each<ob_osn_str>())
            stands = stands || (b.nom_str == num(row.type) && b.Miss_str == 0);
        if (!stands) return false;
    }
    // A site of its own at the spot still has work: building it, or its next level. One whose
    // trap stands at its last level has none, and looks as locked as an empty spot.
    for (const ob_osn_str& b : w.each<ob_osn_str>())
        if (trap_row(b.nom_str) && b.Miss_str == 0 && std::abs(b.x - x) <= marker_icon_half && b.y == y &&
            trap_site_has_work(b))
            return false;
    return true;
}

MarkerIcon marker_icon(double kind) {
    if (is_roof_post(kind)) return MarkerIcon::roof_post;
    for (const KindIcon& row : kind_icons)
        if (num(row.kind) == kind) return row.icon;
    return MarkerIcon::post;
}

void ob_tock_kk::create() {
    ob_knop_3::create();
    tip_kk = 0;
    zaval = 0;
    st_rash = 1;
    kont_sdvoi = 1;
    kont_zaval = 1;
    Aktiv_D = shown;
    Blok_Dop_klik = 0;
    depth = -300;
    // The box holds the point and reaches up over the icon, so a tap on either counts.
    constexpr double reach = tap_marker_half + box_margin;
    box = engine::Rect{-reach, -icon_lift - reach, reach, 12};
}

void ob_tock_kk::first_step() {
    tip_kk = num(marker_icon(n_kntr));
    st_rash = 0;
    if (n_kntr == num(ControlPointKind::search_post) && !warehouse_stands(world())) {
        destroy();
        return;
    }
    if (kont_sdvoi == 1) {
        kont_sdvoi = 0;
        if (point_covered(world(), *this)) {
            destroy();
            return;
        }
    }
    if (kont_zaval == 1) {
        kont_zaval = 0;
        if (debris_at(world(), x, y)) {
            zaval = 1;
            tip_kk = num(MarkerIcon::debris);
        }
    }
}

void ob_tock_kk::send_soldier() {
    // Every unit hears the order; only the selected soldier acts on it.
    for (ob_osn_Unit& unit : world().each<ob_osn_Unit>()) {
        unit.d_aktiv_go = n_kntr;
        unit.d_ftgo_x = x;
        unit.d_ftgo_y = y;
        unit.zaval = zaval;
    }
    close_tap_markers(world());
    Aktiv_D = popping;
    Blok_Dop_klik = popping;
}

void ob_tock_kk::step() {
    if (st_rash == 1) {
        first_step();
        if (!alive()) return;
    }
    // The box reaches up over the icon wherever it stands, lifted over the soldier panel or not,
    // and goes along where the icon stands inside the view's edge.
    // A marker standing in at the edge for a point beyond it keeps its box over that point: the
    // tap dispatch gives it the taps on its picture first (`tap_marker_drawn_at`), and a
    // tap beside the picture goes where it went before the marker was drawn there.
    const MarkerPlace place = marker_place(world(), x, y, 1, static_cast<MarkerIcon>(static_cast<int>(tip_kk)));
    constexpr double reach = tap_marker_half + box_margin;
    const double icon_top = place.icon_y - tap_marker_half - y, shift = place.x - x;
    if (place.hanging)
        box = engine::Rect{shift - reach, place.pin_y - y - box_margin, shift + reach,
                           icon_top + 2 * tap_marker_half + box_margin};
    else
        box = engine::Rect{shift - reach, icon_top - box_margin, shift + reach, std::max(12.0, place.pin_y - y + 12)};
    if (Aktiv_Klik == 1) {
        if (Aktiv_D == shown) send_soldier();
        Aktiv_Klik = 0;  // a tap on a closing or popping marker does nothing
    }
    const double kind = n_kntr;
    if (kind == num(ControlPointKind::wall_spot_left) || kind == num(ControlPointKind::wall_spot_right))
        tip_kk = num(MarkerIcon::wall);
    if (kind == num(ControlPointKind::vehicle_bay_left) || kind == num(ControlPointKind::vehicle_bay_right))
        tip_kk = num(MarkerIcon::garage);
    if (Aktiv_D == closing) {
        destroy();
        return;
    }
    if (Aktiv_D == taken) {
        // Several soldiers may be sent to search from one post.
        if (tip_kk == num(MarkerIcon::search))
            Aktiv_D = shown;
        else
            destroy();
    }
}

engine::Rect ob_tock_kk::drawn_box() const {
    const engine::World& w = world();
    if (st_rash == 1 || Aktiv_D != shown || Blok_Dop_klik > 0 || w.exists<ob_knop_1>() || w.exists<ob_knop_2>())
        return {0, 0, -1, -1};
    const auto icon = static_cast<MarkerIcon>(static_cast<int>(tip_kk));
    const MarkerPlace place = marker_place(w, x, y, 1, icon, beyond_side(w, *this));
    const double depth = underneath(icon, place.hanging, place.beyond != 0).depth;
    if (place.hanging)
        return {place.x - tap_marker_half, place.pin_y, place.x + tap_marker_half,
                place.icon_y + tap_marker_half + depth};
    return {place.x - tap_marker_half, place.icon_y - tap_marker_half, place.x + tap_marker_half, place.pin_y + depth};
}

void ob_tock_kk::draw(engine::Draw& d) {
    if (st_rash == 1) return;
    double scale = 1, opacity = 1;
    bool pop_over = false;
    // While a panel or a modal card is open the markers take no tap, so they show none, as the
    // soldier bar's buttons do.
    const engine::World& w = world();
    if (Blok_Dop_klik == 0 && (w.exists<ob_knop_1>() || w.exists<ob_knop_2>())) return;
    if (Blok_Dop_klik > 0) {
        Aktiv_D = Blok_Dop_klik;
        Blok_Dop_klik += pop_rate;
        scale = 1 + Aktiv_D / 100;
        opacity = 1 - Aktiv_D / 100;
        pop_over = Aktiv_D > pop_end;
    } else if (Aktiv_D != shown) {
        return;
    }
    const auto icon = static_cast<MarkerIcon>(static_cast<int>(tip_kk));
    const MarkerPlace place = marker_place(world(), x, y, scale, icon, beyond_side(w, *this));
    const double plate_top = place.icon_y - tap_marker_half * scale;
    const Underneath under = underneath(icon, place.hanging, place.beyond != 0);
    const double base = place.hanging ? plate_top + 2 * tap_marker_half * scale : place.pin_y;
    if (place.hanging) {
        draw_marker_hanging_pin(d, place.x, plate_top, (plate_top - place.pin_y) / scale, scale, opacity);
    } else if (place.below) {
        const double plate_bottom = plate_top + 2 * tap_marker_half * scale;
        draw_marker_sinking_pin(d, place.x, plate_bottom, (place.pin_y - plate_bottom) / scale, scale, opacity);
    } else {
        // The pin runs from the point up to the plate's lower edge.
        const double pin_height = (place.pin_y - place.icon_y) / scale - tap_marker_half + 2;
        draw_marker_pin(d, place.x, place.pin_y, pin_height, scale, opacity);
    }
    const double sign_scale = scale * tap_marker_scale;
    if (icon == MarkerIcon::debris && is_post(n_kntr))
        draw_buried_post(d, is_roof_post(n_kntr), place.x, place.icon_y, sign_scale, opacity);
    else if (icon == MarkerIcon::trap && trap_spot_locked(w, x, y))
        draw_locked_marker_icon(d, icon, place.x, place.icon_y, sign_scale, opacity);
    else
        draw_marker_icon(d, icon, place.x, place.icon_y, sign_scale, opacity);
    // A hanging marker standing in for a point out past the side edge as well says both: the
    // pin up to what covers its floor, and the arrow out under its plate.
    if (place.beyond != 0) draw_marker_beyond(d, place.x, base + under.arrow * scale, place.beyond, scale, opacity);
    if (icon == MarkerIcon::search) {
        // Under its point, or under the plate of a marker hung from the bar.
        const double badge_y = base + under.badge * scale;
        draw_search_badge(d, place.x, badge_y, scale, opacity);
        engine::TextStyle style;
        style.font = fonts::small_bold;
        style.halign = engine::HAlign::center;
        style.scale_x = style.scale_y = scale;
        style.alpha = opacity;
        const ob_sistem* s = find_sistem(world());
        const double richness = s ? s->res_gor : 100;
        d.text(place.x, badge_y + 1, std::to_string(static_cast<long long>(std::round(richness))) + "%", style);
    }
    if (pop_over) destroy();
}

namespace {

void raise_tap_markers(engine::World& world) {
    world.destroy_all<ob_tock_kk>();
    ob_sis_Svet* light = world.first<ob_sis_Svet>();
    if (!light) return;
    light->aktv_tkk = 1;
    for (ob_osn_Unit& unit : world.each<ob_osn_Unit>()) unit.aktD = 2;
}

/// A request the light has not served yet belonged to the selection that is ending: served
/// later, it would put up markers with nobody chosen to send, whose taps do nothing. A soldier
/// chosen and struck down in the same frame in a melee left exactly that.
void drop_marker_request(engine::World& world) {
    if (ob_sis_Svet* light = world.first<ob_sis_Svet>()) light->aktv_tkk = 0;
}

}  // namespace

void request_tap_markers(engine::World& world) {
    if (world.count<ob_tock_kk>() >= 2) return;
    raise_tap_markers(world);
}

void renew_tap_markers(engine::World& world) {
    bool standing = false;
    for (const ob_tock_kk& m : world.each<ob_tock_kk>()) standing = standing || m.Aktiv_D == ob_tock_kk::shown;
    if (standing)
        raise_tap_markers(world);
    else
        world.destroy_all<ob_tock_kk>();
}

bool mark_post_taken(engine::World& world, double target_x, double target_y) {
    ob_tock_kk* m = world.nearest<ob_tock_kk>(target_x, target_y);
    if (!m) return false;
    m->Aktiv_D = ob_tock_kk::taken;
    return true;
}

void close_tap_markers(engine::World& world) {
    for (ob_tock_kk& m : world.each<ob_tock_kk>()) m.close();
    drop_marker_request(world);
}

void remove_tap_markers(engine::World& world) {
    world.destroy_all<ob_tock_kk>();
    drop_marker_request(world);
}

ob_tock_kk* tap_marker_drawn_at(engine::World& world, double x, double y) {
    ob_tock_kk* found = nullptr;
    double best = 0;
    for (ob_tock_kk& m : world.each<ob_tock_kk>()) {
        if (m.st_rash != 0 || m.Aktiv_D != ob_tock_kk::shown) continue;
        const engine::Rect b = m.drawn_box();
        if (!b.contains(x, y)) continue;
        // Where two pictures meet (a plate lifted right under another's foot), the nearer one.
        const double d = engine::point_distance(x, y, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
        if (!found || d < best) found = &m, best = d;
    }
    return found;
}

bool buried_post_in_room(const engine::World& w) {
    const ob_sis_Svet* light = w.first<ob_sis_Svet>();
    if (!light) return false;
    for (int k = 1; k < static_cast<int>(light->n_kk) && k <= ob_sis_Svet::point_slots; ++k) {
        const PointSlot& slot = light->points[k];
        if (is_post(slot.kkn) && debris_at(w, slot.kkx, slot.kky)) return true;
    }
    return false;
}

}  // namespace holdout
