#pragma once
// SDL events to the engine's raw pointer and key input, in output pixels. Mouse and
// fingers take the same path; the mouse events SDL makes up from touches are dropped so
// that one touch is not counted twice.

#include <SDL.h>

#include <vector>

#include "engine/input.h"
#include "platform/pointer_maths.h"

namespace platform {

/// Sizes needed to turn window units into output pixels.
struct PixelSizes {
    int window_w = 1, window_h = 1;  ///< window units, as mouse events count
    int output_w = 1, output_h = 1;  ///< drawable pixels
};

class InputTranslator {
public:
    /// Appends what the event means to the game; returns false when it means nothing.
    bool translate(const SDL_Event& event, const PixelSizes& sizes, std::vector<engine::RawInput>& out);
    /// Ends every touch and click still held, e.g. when the app goes to the background
    /// mid-touch, so that the game does not wait for a release that never comes.
    void release_all(std::vector<engine::RawInput>& out);

private:
    struct Held {
        int pointer = 0;
        int x = 0, y = 0;
    };
    void hold(int pointer, int x, int y);
    void let_go(int pointer);
    bool mouse(const SDL_Event& e, const PixelSizes& s, std::vector<engine::RawInput>& out);
    bool finger(const SDL_Event& e, const PixelSizes& s, std::vector<engine::RawInput>& out);
    bool key(const SDL_Event& e, std::vector<engine::RawInput>& out);
    FingerIds fingers_;
    std::vector<Held> held_;  ///< pointers down, where they were last seen
};

}  // namespace platform
