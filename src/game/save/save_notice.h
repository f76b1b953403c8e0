#pragma once
// The notice a player sees while the save folder refuses saves (a full or read-only disk):
// the campaign goes on, the last good save stays whole, and saving is tried again.

namespace engine {
class Draw;
}

namespace holdout {

class ob_sistem;

/// Draws the notice along the bottom of the view while the last commit failed; nothing
/// once a commit succeeds again.
void draw_save_failure(ob_sistem& s, engine::Draw& d);

}  // namespace holdout
