#pragma once
// The tap dispatch of the global state: a tap anywhere goes to at most one target, chosen by
// tap layer and by distance, and that target learns of it by its click flag.

namespace engine {
class World;
}

namespace holdout {

class ob_osn_Un_pex;

/// Routes one tap at a room point. Does nothing while no camera target exists or while the
/// view is still scrolling. True when the tap reached a target, a menu button that takes its
/// own touches, or was answered with the refusal mark.
bool dispatch_tap(engine::World& world, double x, double y);

/// Whether a tap at this room point lies on an open settings or difficulty button, which takes
/// its touches on its own picture, also under a dialogue.
bool tap_on_menu_button(engine::World& world, double x, double y);

/// The soldier a tap at this room point would select now, by the same layers and distances;
/// none when the tap would go to something else, be dropped, or only wake a sleeper.
ob_osn_Un_pex* soldier_a_tap_selects(engine::World& world, double x, double y);

}  // namespace holdout
