#pragma once
// The pictures of the tap markers, drawn from plain shapes: a steel plate with an amber edge
// and one bold sign a kind, told apart at a glance.

namespace engine {
class Draw;
}

namespace holdout {

enum class MarkerIcon : int;

/// Half the icon's plate, unscaled.
inline constexpr double marker_icon_half = 22;
/// A tap marker's plate is drawn this much larger than the icon's own units, so that its sign
/// reads at a glance from across the room; its tap box is the plate with a small margin.
inline constexpr double tap_marker_scale = 1.25;
/// Half a tap marker's plate, unscaled by a pop.
inline constexpr double tap_marker_half = marker_icon_half * tap_marker_scale;
/// The plate's centre stands this far above its point, its pin below it.
inline constexpr double tap_marker_lift = 40;
/// Room a marker kept inside the view's side edge leaves between its plate and the edge: flush
/// with the edge, it reads as cut by it.
inline constexpr double marker_edge_room = 6;

/// The icon centred on (x, y), scaled and faded as a whole.
void draw_marker_icon(engine::Draw& d, MarkerIcon icon, double x, double y, double scale, double alpha);
/// The icon greyed under a padlock: the place takes a soldier, but offers him nothing to
/// build yet.
void draw_locked_marker_icon(engine::Draw& d, MarkerIcon icon, double x, double y, double scale, double alpha);
/// The marker of a post that lies under a debris pile: the post's sign (the roof post's with
/// `roof`) over the pile, so that it reads as a post to clear and then hold.
void draw_buried_post(engine::Draw& d, bool roof, double x, double y, double scale, double alpha);
/// A pause sign on the icon's plate: the work it stands for is held, no one at it now.
void draw_pause_sign(engine::Draw& d, double x, double y, double scale, double alpha);
/// A smaller icon beside a label says what the label's figure counts.
inline constexpr double label_icon_scale = 0.55;
/// The pin from a marker's point on the floor up to its icon, `height` tall unscaled.
void draw_marker_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha);
/// An arrow along the floor at a marker's foot, pointing out to `side` (-1 left, 1 right): the
/// marker stands at the view's edge for a point farther that way.
/// How far that arrow's strokes reach above and below its line, unscaled.
inline constexpr double marker_beyond_reach = 11;
void draw_marker_beyond(engine::Draw& d, double x, double y, double side, double scale, double alpha);
/// The pin of a marker moved down under the top bar or a panel that covers its point: it
/// rises `height` from the plate's top at (x, y) to an arrowhead, so the marker reads as
/// belonging to the floor up there rather than to the room it is drawn over.
void draw_marker_hanging_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha);
/// The pin of a marker raised off a point under the view's bottom edge: it comes down `height`
/// from the plate's lower edge at (x, y) to an arrowhead pointing down, so the marker reads as
/// belonging to the floor down there rather than to the room it is drawn over.
void draw_marker_sinking_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha);
/// The search post's plate just under its point, behind the location's richness, reaching this
/// far down from the line it hangs on (unscaled).
inline constexpr double search_badge_depth = 23;
void draw_search_badge(engine::Draw& d, double x, double y, double scale, double alpha);

}  // namespace holdout
