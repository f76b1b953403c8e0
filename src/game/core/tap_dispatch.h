#pragma once
#include <cstdint>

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

/// Whether the tap being delivered repeats the one before it, on its spot and at once.
bool quick_repeat_tap(const engine::World& world);
/// Whether the tap being delivered is such a repeat while what it lands on came on screen
/// between the two (at frame `shown_frame`; 0 unknown): it was meant for what stood there first.
bool repeats_earlier_tap(const engine::World& world, std::uint64_t shown_frame);

/// The soldier a tap at this room point would select now, by the same layers and distances;
/// none when the tap would go to something else, be dropped, or only wake a sleeper.
ob_osn_Un_pex* soldier_a_tap_selects(engine::World& world, double x, double y);

}  // namespace holdout
