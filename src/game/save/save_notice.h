#pragma once
// The notice a player sees while the save folder refuses saves (a full or read-only disk):
// the campaign goes on, the last good save stays whole, and saving is tried again.

namespace engine {
class Draw;
class World;
}  // namespace engine

namespace holdout {

class ob_sistem;

/// Draws the notice near the top of the view while the last commit failed; nothing once a
/// commit succeeds again. The game draws it in front of everything else.
void draw_save_failure(ob_sistem& s, engine::Draw& d);
/// The same for the world's front layer, drawn after every instance: through the global state,
/// while there is one.
void draw_save_failure_in_front(engine::World& w, engine::Draw& d);

}  // namespace holdout
