#pragma once
// The loop around one running world: events in, frames at the world's own rate with a
// bounded catch-up, the picture shown once per turn. It rests while the window is
// minimised or the app is in the background, waiting on events instead of stepping.

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/input.h"

namespace engine {
class World;
}

namespace platform {

class Window;
class Renderer;

/// Runs one frame of the game with the input gathered since the last one.
using FrameStep = std::function<void(const std::vector<engine::RawInput>&)>;

/// Returns when the player closes the window.
void run_loop(Window& window, Renderer& renderer, engine::World& world, const FrameStep& step);

/// What a window or app event does to the loop.
enum class LoopSignal { none, quit, rest, wake };
LoopSignal loop_signal(const SDL_Event& event, bool phone);

}  // namespace platform
