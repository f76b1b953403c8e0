#pragma once
// The raw pointer events a person's gesture makes, split over the frames it takes. The game
// receives them through its own gesture recogniser, as it would from the platform.

#include <vector>

#include "engine/input.h"

namespace holdout::drive {

/// One list of raw events per frame, in order.
using FrameInputs = std::vector<std::vector<engine::RawInput>>;

/// The mouse pointer; fingers are 1 and up.
inline constexpr int mouse_pointer = 0;

engine::RawInput pointer_event(engine::RawInput::Kind kind, int pointer, int x, int y);

/// A press, and in the next frame a release, at one point.
FrameInputs tap_frames(int x, int y);

/// Two fingers around (cx, cy) that move `spread` pixels further apart (closer when negative)
/// over a few frames, then lift. They start far enough apart never to cross.
FrameInputs pinch_frames(int cx, int cy, int spread);

/// How many frames the fingers move during a pinch.
inline constexpr int pinch_move_frames = 4;

}  // namespace holdout::drive
