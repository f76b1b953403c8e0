#pragma once
// Input events for the platform tests, filled in as the device sends them.

#include <SDL.h>

namespace platform::test {

/// A finger going down, moving or lifting at a place given as a share of the window.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

/// A mouse button pressed or let go at a window pixel.
inline SDL_Event button(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0, Uint8 which_button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = which_button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

/// A key pressed.
inline SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

}  // namespace platform::test
