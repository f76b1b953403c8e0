#include "gesture_frames.h"

#include <algorithm>

namespace holdout::drive {

using Kind = engine::RawInput::Kind;

engine::RawInput pointer_event(Kind kind, int pointer, int x, int y) {
    engine::RawInput e;
    e.kind = kind;
    e.pointer = pointer;
    e.x = x;
    e.y = y;
    return e;
}

FrameInputs tap_frames(int x, int y) {
    return {{pointer_event(Kind::down, mouse_pointer, x, y)}, {pointer_event(Kind::up, mouse_pointer, x, y)}};
}

namespace {

/// Both fingers, `distance` pixels apart on a level line through the centre.
std::vector<engine::RawInput> fingers(Kind kind, int cx, int cy, int distance) {
    const int left = cx - distance / 2;
    return {pointer_event(kind, 1, left, cy), pointer_event(kind, 2, left + distance, cy)};
}

}  // namespace

FrameInputs pinch_frames(int cx, int cy, int spread) {
    // 200 px between the fingers at the narrower end of the gesture.
    const int start = 200 + std::max(0, -spread);
    FrameInputs frames;
    frames.push_back(fingers(Kind::down, cx, cy, start));
    int distance = start;
    for (int k = 1; k <= pinch_move_frames; ++k) {
        distance = start + spread * k / pinch_move_frames;
        frames.push_back(fingers(Kind::move, cx, cy, distance));
    }
    frames.push_back(fingers(Kind::up, cx, cy, distance));
    return frames;
}

}  // namespace holdout::drive
