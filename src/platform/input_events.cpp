/*
 * Turns SDL mouse, finger and key events into the engine's raw input, with positions in output
 * pixels. The mouse is pointer 0, and fingers take the nonzero numbers that fingers_ hands out.
 * held_ keeps the last position of each pressed pointer, so release_all can end all presses where
 * they were when no up event will come. Each handler appends at most one input and returns whether
 * it did.
 */
#include "platform/input_events.h"

#include <algorithm>

namespace platform {

using engine::RawInput;

bool InputTranslator::translate(const SDL_Event& e, const PixelSizes& s, std::vector<RawInput>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return mouse(e, s, out);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return finger(e, s, out);
        case SDL_KEYDOWN:
            return key(e, out);
        default:
            return false;
    }
}

// Updates a known pointer in place, so each has at most one entry and release_all sends one up for
// it.
void InputTranslator::hold(int pointer, int x, int y) {
    for (Held& h : held_) {
        if (h.pointer == pointer) {
            h.x = x;
            h.y = y;
            return;
        }
    }
    held_.push_back({pointer, x, y});
}

void InputTranslator::let_go(int pointer) {
    std::erase_if(held_, [pointer](const Held& h) { return h.pointer == pointer; });
}

// Both tables are emptied together, so a second call in a row adds nothing.
void InputTranslator::release_all(std::vector<RawInput>& out) {
    for (const Held& h : held_) {
        RawInput in;
        in.kind = RawInput::Kind::up;
        in.pointer = h.pointer;
        in.x = h.x;
        in.y = h.y;
        out.push_back(in);
    }
    held_.clear();
    fingers_.clear();
}

bool InputTranslator::mouse(const SDL_Event& e, const PixelSizes& s, std::vector<RawInput>& out) {
    RawInput in;
    in.pointer = 0;
    if (e.type == SDL_MOUSEWHEEL) {
        // SDL also reports touches as mouse events under this id. They are dropped here and below,
        // since the finger events already cover them.
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return false;
        in.kind = RawInput::Kind::wheel;
        // A flipped wheel reports the opposite sign, so it is turned back to give one meaning to
        // the sign.
        in.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        int mx = 0, my = 0;
        // The position is asked for separately and comes in window units, hence the conversion.
        SDL_GetMouseState(&mx, &my);
        in.x = window_to_output(mx, s.window_w, s.output_w);
        in.y = window_to_output(my, s.window_h, s.output_h);
        out.push_back(in);
        return true;
    }
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        in.kind = RawInput::Kind::move;
        in.x = window_to_output(e.motion.x, s.window_w, s.output_w);
        in.y = window_to_output(e.motion.y, s.window_h, s.output_h);
        // Hovering is passed on but not recorded; otherwise release_all would send an up for a
        // button that was never pressed.
        if (std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.pointer == 0; })) hold(0, in.x, in.y);
        out.push_back(in);
        return true;
    }
    // Only the primary button presses; the others would make a second "pointer 0" press.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
    in.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawInput::Kind::down : RawInput::Kind::up;
    in.x = window_to_output(e.button.x, s.window_w, s.output_w);
    in.y = window_to_output(e.button.y, s.window_h, s.output_h);
    if (in.kind == RawInput::Kind::down)
        hold(0, in.x, in.y);
    else
        let_go(0);
    out.push_back(in);
    return true;
}

bool InputTranslator::finger(const SDL_Event& e, const PixelSizes& s, std::vector<RawInput>& out) {
    RawInput in;
    // SDL's finger ids are arbitrary 64-bit values. press gives one a pointer number, find looks
    // it up for motion, and lift gives it back at the end.
    const auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        in.kind = RawInput::Kind::down;
        in.pointer = fingers_.press(id);
    } else if (e.type == SDL_FINGERMOTION) {
        in.kind = RawInput::Kind::move;
        in.pointer = fingers_.find(id);
    } else {
        in.kind = RawInput::Kind::up;
        in.pointer = fingers_.lift(id);
    }
    if (in.pointer == 0) return false;  // a finger that went down before we were listening
    in.x = finger_to_pixel(e.tfinger.x, s.output_w);
    in.y = finger_to_pixel(e.tfinger.y, s.output_h);
    // A lifted finger must leave held_, or release_all would end it a second time.
    if (in.kind == RawInput::Kind::up)
        let_go(in.pointer);
    else
        hold(in.pointer, in.x, in.y);
    out.push_back(in);
    return true;
}

bool InputTranslator::key(const SDL_Event& e, std::vector<RawInput>& out) {
    // A key held down repeats its event; only the first counts as a press.
    if (e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    RawInput in;
    in.kind = RawInput::Kind::key;
    // SDL's letter codes run in order, so SDLK_c is 2 past SDLK_a and becomes 'C'.
    if (k >= SDLK_a && k <= SDLK_z) {
        in.key = 'A' + (k - SDLK_a);
    } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        in.key = engine::key_back;
    } else {
        return false;
    }
    out.push_back(in);
    return true;
}

}  // namespace platform
