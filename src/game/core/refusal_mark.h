#pragma once
// The sign of a refused tap: a short red "no" mark where the player last tapped, shown
// whenever a tap is answered with the refusal cue, so that a refusal is seen as well as heard
// (and seen with the sound off), and on a world-map point out of the squad's reach, which
// answers with no sound at all. It is display only: no rule reads it, and it is neither
// saved nor part of the state.

namespace engine {
class Draw;
}

namespace holdout {

class RefusalMark {
public:
    /// Remembers where a tap landed, in view space.
    void note_tap(double view_x, double view_y);
    /// Starts the mark at the last tap.
    void show();
    /// Ages the mark by one frame of `seconds`.
    void age(double seconds);
    /// Draws the mark in view space while it lasts.
    void draw(engine::Draw& d) const;

    bool showing() const { return left_ > 0; }
    double x() const { return x_; }
    double y() const { return y_; }

    /// How long the mark stays, seconds.
    static constexpr double lasts = 0.45;

private:
    double tap_x_ = 0, tap_y_ = 0;  ///< the last tap
    double x_ = 0, y_ = 0;          ///< where the mark shows
    double left_ = 0;               ///< seconds left
};

}  // namespace holdout
