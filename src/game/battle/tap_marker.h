#pragma once
// Tap markers: while a soldier is selected, one marker stands at every registered control
// point; a tap on one sends him there and takes all of them away.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace engine {
class World;
}

namespace holdout {

/// `tip_kk`: the icon a tap marker shows.
enum class MarkerIcon : int {
    building = 0,
    trap = 1,
    post = 2,
    roof_post = 3,
    search = 4,
    wall = 5,
    garage = 6,
    debris = 7,
    mission = 10,
};

/// A trap spot at (x, y) has nothing to build for now: no trap kind is researched that the
/// room lacks, and no trap site of its own stands there to finish or raise. Its marker still
/// sends a soldier, but looks locked.
bool trap_spot_locked(const engine::World& w, double x, double y);

/// The icon of a control point kind.
MarkerIcon marker_icon(double kind);
/// A post of the room lies under a debris pile: its marker will show the buried post's sight.
bool buried_post_in_room(const engine::World& w);

/// A tap marker (`ob_tock_kk`), in tap layer 3.
class ob_tock_kk : public WithFields<ob_tock_kk, ob_knop_3> {
public:
    static constexpr std::string_view type_name = "ob_tock_kk";

    double n_kntr = 0;         ///< kind of its control point (ControlPointKind)
    double tip_kk = 0;         ///< icon (MarkerIcon)
    double zaval = 0;          ///< 1: the point lies on a debris pile
    double st_rash = 1;        ///< 1 until the first step has chosen the icon; nothing is drawn till then
    double kont_sdvoi = 1;     ///< 1 until the test for another marker on its point has run
    double kont_zaval = 1;     ///< 1 until the test for a debris pile has run
    double Blok_Dop_klik = 0;  ///< above 0 while the tapped marker pops, rising by 5 a frame

    // `Aktiv_D`: 0 shown, 1 its point is taken, 2 closing, 5 and up the pop of a tapped marker.
    static constexpr double shown = 0, taken = 1, closing = 2, popping = 5;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    /// The room box its icon and pin take while it stands shown; empty while it shows none.
    engine::Rect drawn_box() const;

private:
    void first_step();
    void send_soldier();

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_tock_kk>>({{"n_kntr", &ob_tock_kk::n_kntr},
                                                    {"tip_kk", &ob_tock_kk::tip_kk},
                                                    {"zaval", &ob_tock_kk::zaval},
                                                    {"st_rash", &ob_tock_kk::st_rash},
                                                    {"kont_sdvoi", &ob_tock_kk::kont_sdvoi},
                                                    {"kont_zaval", &ob_tock_kk::kont_zaval},
                                                    {"Blok_Dop_klik", &ob_tock_kk::Blok_Dop_klik}});
    }
};

// --- what a soldier's selection does with the markers ----------------------------------

/// A soldier was selected: unless two or more markers are still up (another soldier's
/// selection), the remaining one goes, the light controller is asked for a new set, and
/// every unit is asked to take his own post off it (`aktD` 2) once it stands.
void request_tap_markers(engine::World& world);
/// The room changed under a standing set (a warehouse placed brings the search post): the set
/// goes at once and a new one is asked for as a selection asks, so that the soldier still
/// selected keeps his markers. Nothing is raised where no marker stood.
void renew_tap_markers(engine::World& world);
/// A soldier's post is taken: the marker nearest his target point is no longer offered.
/// False while no marker stands, so the request waits for the set.
bool mark_post_taken(engine::World& world, double target_x, double target_y);
/// Every marker goes on its next step (deselection, a climb, a soldier lying down), and a
/// request not yet served is dropped with them.
void close_tap_markers(engine::World& world);
/// Every marker goes at once (the selected soldier died), and so does a pending request.
void remove_tap_markers(engine::World& world);
/// The shown marker whose picture holds the room point, or null. A marker standing in at the
/// view's edge for a point beyond it, or lifted over the soldier panel, a bar button or the
/// view's bottom edge, is drawn far from its point, so the nearest button to a tap on it can be
/// another (a marker of the floor above, a bar button): the tap dispatch asks for it first.
ob_tock_kk* tap_marker_drawn_at(engine::World& world, double x, double y);

}  // namespace holdout
