/*
 * Drives one running world, turn by turn: SDL events are sorted by loop_signal into quit, rest,
 * wake or plain input, and plain input is translated into a pending list. The frame clock then
 * says how many steps are due, the first step receives that list, and a single draw and present
 * follow. LoopState carries what events decided from handle back to run_loop. Pending input
 * survives turns where no step is due and is cleared only after steps have run.
 */
#include "platform/app_loop.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "platform/frame_clock.h"
#include "platform/input_events.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace platform {

namespace {

double seconds_now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

bool on_phone() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return true;
#else
    return false;
#endif
}

/// Loop state that events change.
struct LoopState {
    bool quit = false;
    bool resting = false;
    bool woke = false;
};

// Applies one event to the loop. Quit, rest and wake events stop here; everything else goes to the
// translator, which may append to `pending`.
void handle(const SDL_Event& e, LoopState& state, InputTranslator& input, const PixelSizes& sizes,
            std::vector<engine::RawInput>& pending) {
    switch (loop_signal(e, on_phone())) {
        case LoopSignal::quit:
            state.quit = true;
            return;
        case LoopSignal::rest:
            // Touches end when the game leaves the screen; the game hears it on waking.
            state.resting = true;
            // These releases wait in `pending` through the rest and reach the first step after
            // waking, so nothing stays pressed.
            input.release_all(pending);
            return;
        case LoopSignal::wake:
            // Only a real return from rest sets `woke`; maximising a window that was running all
            // along must not restart the clock.
            if (state.resting) state.woke = true;
            state.resting = false;
            return;
        case LoopSignal::none:
            break;
    }
    input.translate(e, sizes, pending);
}

}  // namespace

// Only the focus cases depend on `phone`: a desktop window keeps running when another has the
// focus, while a phone app rests.
LoopSignal loop_signal(const SDL_Event& e, bool phone) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return LoopSignal::quit;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return LoopSignal::rest;
        case SDL_APP_DIDENTERFOREGROUND:
            return LoopSignal::wake;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return LoopSignal::rest;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    return LoopSignal::wake;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return phone ? LoopSignal::rest : LoopSignal::none;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return phone ? LoopSignal::wake : LoopSignal::none;
                default:
                    return LoopSignal::none;
            }
        default:
            return LoopSignal::none;
    }
}

void run_loop(Window& window, Renderer& renderer, engine::World& world, const FrameStep& step) {
    FrameClock clock;
    InputTranslator input;
    LoopState state;
    std::vector<engine::RawInput> pending;
    const std::vector<engine::RawInput> none;
    clock.reset(seconds_now());

    while (!state.quit) {
        PixelSizes sizes = window.sizes();
        SDL_Event e;
        if (state.resting) {
            // Nothing steps while the game is out of sight: sleep until something happens.
            if (SDL_WaitEvent(&e)) handle(e, state, input, sizes, pending);
            continue;
        }
        while (SDL_PollEvent(&e)) handle(e, state, input, sizes, pending);
        // Events may just have ended or paused the loop, so the turn stops before any step or
        // drawing.
        if (state.quit || state.resting) continue;
        if (state.woke) {
            // No catching up on the time spent away.
            clock.reset(seconds_now());
            state.woke = false;
        }

        // Read again because the events just handled may have resized the window.
        sizes = window.sizes();
        world.viewport().window_w = sizes.output_w;
        world.viewport().window_h = sizes.output_h;
        const int due = clock.due(seconds_now(), world.frame_rate());
        if (due == 0) {
            // Rounded down to whole milliseconds so the sleep does not aim past the next frame:
            // 12.7 ms waits 12. The 50 ms cap keeps events polled at low frame rates.
            SDL_Delay(Uint32(std::clamp(std::floor(clock.wait(seconds_now()) * 1000), 0.0, 50.0)));
            continue;
        }
        // Catch-up frames after the first get an empty list, so one press is not played twice.
        for (int i = 0; i < due; ++i) step(i == 0 ? pending : none);
        pending.clear();
        renderer.draw(world, sizes.output_w, sizes.output_h);
        SDL_RenderPresent(window.renderer());
    }
}

}  // namespace platform
