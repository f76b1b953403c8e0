#pragma once
// Random play's watch for a screen that takes no input: a stretch of random actions after
// which the screen still shows the same thing. The suspect is then tried on purpose (every
// label tapped, a grid over the window, escape and back, time to settle), and if nothing takes,
// the game is relaunched and tried the same way. A screen that a relaunch frees is a lock and
// is counted (the tutorial's apart from the others); one that stays dead after it is a fault.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class World;
}

namespace holdout::drive {

/// What the screen shows, boiled down to what a player's input changes: the scene, the texts
/// shown and how many active instances of each type there are. Places are left out, so an
/// animated pointer, a gliding view or a map dragged about is no change.
struct ScreenPrint {
    std::string scene;
    std::uint64_t value = 0;

    bool operator==(const ScreenPrint&) const = default;
};

ScreenPrint screen_print(const engine::World& world);

/// The game as the watch tries it. The monkey's driver is one; the tests give a made-up one.
class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;
    virtual ScreenPrint print() = 0;
    /// Window points of the labels shown now.
    virtual std::vector<engine::Point> labels() = 0;
    /// Where the view stands and how high it is, to tell a gliding view from one at rest.
    virtual engine::Rect view() = 0;
    virtual void tap(int x, int y) = 0;
    virtual void key(int code) = 0;
    virtual void frames(int count) = 0;
    virtual void relaunch() = 0;
    /// The tutorial's input lock is on.
    virtual bool tutorial_lock() = 0;
    virtual std::uint64_t frame_number() = 0;
    virtual int window_w() = 0;
    virtual int window_h() = 0;
};

class StuckWatch {
public:
    /// Random actions in a row, with no scene jump or relaunch among them, after which an
    /// unchanged screen is suspected.
    static constexpr int suspect_after = 32;
    /// Grid spacing: every window point lies within 71 px of a grid point, inside the reach
    /// of the game's nearest-button search.
    static constexpr int grid_step = 100;
    /// Frames after each probing tap or key, long enough for a card to be made.
    static constexpr int frames_after_tap = 4;
    /// Longest wait for a gliding view to stop, and for a timed page to turn by itself.
    static constexpr int settle_frames = 300;
    static constexpr int last_wait_frames = 300;
    /// Frames a relaunched game is given before it is judged.
    static constexpr int launch_frames = 120;

    enum class Verdict : std::uint8_t {
        takes_input,    ///< something changed, by a probe or by itself
        tutorial_lock,  ///< nothing took until a relaunch, and the tutorial's lock was on
        other_lock,     ///< nothing took until a relaunch
        dead,           ///< nothing took, even after a relaunch
    };

    /// After a random action: `player` is false for what no player can do (a scene jump, a
    /// relaunch), which starts the count again. True when the screen is now suspected.
    bool note(const ScreenPrint& now, bool player);

    /// Tries the suspected screen as above; counts a lock, and for a dead screen says in
    /// `report` where it was and what was tried. Starts the count again.
    Verdict judge(ScreenProbe& game, std::string& report);

    /// Screens suspected and tried.
    int tried() const { return tried_; }
    int locks() const { return tutorial_locks_ + other_locks_; }
    int tutorial_locks() const { return tutorial_locks_; }
    int dead_screens() const { return dead_screens_; }
    /// The scenes of the locks that were not the tutorial's, in the order found.
    const std::vector<std::string>& lock_scenes() const { return lock_scenes_; }

private:
    ScreenPrint last_;
    int unchanged_ = 0;
    int tried_ = 0;
    int tutorial_locks_ = 0, other_locks_ = 0, dead_screens_ = 0;
    std::vector<std::string> lock_scenes_;
};

}  // namespace holdout::drive
