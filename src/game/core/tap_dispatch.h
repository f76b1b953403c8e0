#pragma once
// The tap dispatch of the global state: a tap anywhere goes to at most one target, chosen by
// tap layer and by distance, and that target learns of it by its click flag.

namespace engine {
class World;
}

namespace holdout {

/// Routes one tap at a room point. Does nothing while no camera target exists or while the
/// view is still scrolling.
void dispatch_tap(engine::World& world, double x, double y);

}  // namespace holdout
