#pragma once
// Paces the world: it runs at the world's frame rate whatever the display does. After a
// stall it catches up a few frames at most and then lets the backlog go, so the game
// never races to make up for time it spent minimised or stuck.

namespace platform {

class FrameClock {
public:
    explicit FrameClock(int max_catch_up = 4) : max_catch_up_(max_catch_up) {}

    /// Starts counting from `now` (seconds), e.g. after a rest in the background.
    void reset(double now) { next_ = now; }
    /// How many frames are due at `now`, 0 to max_catch_up; advances the schedule.
    int due(double now, int frame_rate);
    /// Seconds from `now` until the next frame is due (0 when one is due already).
    double wait(double now) const { return next_ > now ? next_ - now : 0; }

private:
    int max_catch_up_;
    double next_ = 0;
};

}  // namespace platform
