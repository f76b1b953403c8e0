#pragma once
// Pointer and key input. The platform feeds raw pointer events (mouse and fingers take
// the same path); the recogniser turns them into press, held, release and tap, plus pinch
// and wheel. A tap fires on release; a touch held 0.6 s is no tap. Nothing consumes an event.

#include <cstdint>
#include <vector>

namespace engine {

/// What the platform reports, in whole window pixels.
struct RawInput {
    enum class Kind : std::uint8_t { down, move, up, wheel, key } kind = Kind::down;
    int pointer = 0;  ///< 0 the mouse, 1.. fingers
    int x = 0, y = 0;
    int wheel = 0;  ///< notches, positive away from the player
    int key = 0;    ///< an upper-case letter or one of KeyCode
};

enum KeyCode : int { key_escape = 27, key_back = 1000 };

/// What instances receive.
struct InputEvent {
    enum class Kind : std::uint8_t { press, held, release, tap, pinch, wheel, key } kind = Kind::press;
    int pointer = 0;
    int window_x = 0, window_y = 0;  ///< whole window pixels
    double room_x = 0, room_y = 0;   ///< the same point in the room, through the camera
    double view_x = 0, view_y = 0;   ///< in the view's 900-high layout
    bool over = false;               ///< the point lies in the receiving instance's box
    double pinch = 0;                ///< change of finger distance, window pixels (positive spreads)
    int wheel = 0;
    int key = 0;
};

/// Turns raw events into gestures, one frame at a time.
class GestureRecognizer {
public:
    /// A touch held this long is no tap.
    static constexpr double tap_hold_limit = 0.6;
    /// A pointer that wanders farther than this many window pixels from where it went down
    /// is dragging, and its release is no tap. Enough for a fingertip that rolls a little.
    static constexpr int tap_slop = 12;

    /// `frame_seconds` is the time one frame stands for, to time the 0.6 s hold.
    std::vector<InputEvent> frame(const std::vector<RawInput>& raw, double frame_seconds);

    /// Where the mouse rests while no button or finger is down, in window pixels; false before
    /// it has moved over the window, while anything is pressed, and after a finger's touch.
    bool hover(int& x, int& y) const;
    /// Where a tap would land if the pointer let go now: the resting mouse (as `hover`), or the
    /// one button or finger down that is neither dragging nor held too long to tap. A quick
    /// click or a finger shows what it is about to take while it is down, not only once it rests.
    bool tap_point(int& x, int& y) const;

private:
    struct Touch {
        int pointer = 0;
        int x = 0, y = 0;
        int start_x = 0, start_y = 0;
        double held_seconds = 0;
        bool dragged = false;        ///< wandered beyond the slop, or took part in a pinch: no tap
        int held_x = 0, held_y = 0;  ///< where it was last reported down (pressed or held)
    };
    void pointer_down(const RawInput& r, std::vector<InputEvent>& out);
    void pointer_move(const RawInput& r);
    void pointer_up(const RawInput& r, std::vector<InputEvent>& out);
    void pinch(std::vector<InputEvent>& out);
    Touch* find(int pointer);
    std::vector<Touch> touches_;
    double last_pinch_distance_ = -1;
    int last_x_ = 0, last_y_ = 0;
    bool mouse_seen_ = false;  ///< the mouse has moved over the window since the last finger
    int mouse_x_ = 0, mouse_y_ = 0;
};

}  // namespace engine
