#pragma once
// A speaker's bust on the dialogue panel, drawn from plain shapes: shoulders in the speaker's
// outfit, a face and hair. The shade turns it into a dark silhouette.

namespace engine {
class Draw;
}

namespace holdout {

/// Draws speaker `code`'s bust standing on (cx, bottom) of the view's layout; `shade` 0 shows
/// its colours, 1 a silhouette.
void draw_bust(engine::Draw& d, double code, double cx, double bottom, double shade, double alpha);

}  // namespace holdout
