#pragma once
// The game's window: resizable, drawn in the screen's own pixels on dense displays. Its
// aspect at launch (the display's when full screen, else the window's) is held to the
// game's range and kept for the whole run; resizing only rescales the picture and bars.

#include <SDL.h>

#include <string>

#include "platform/input_events.h"

namespace platform {

struct WindowOptions {
    int width = 0, height = 0;  ///< 0 picks a size that suits the display
    bool fullscreen = false;
    bool hidden = false;  ///< opened unmapped: drawn into, never shown (the bench's picture)
};

/// Reads "1280x720" into a size; false for anything else (or a size below 64).
bool parse_size(const std::string& text, int& width, int& height);

/// Whether SDL's video driver shows anything. When no display answers, SDL falls back to
/// drivers that draw nowhere; those count only when asked for by name (SDL_VIDEODRIVER).
bool shows_a_picture(const std::string& driver, const char* requested);

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Starts SDL video. False, with `error`, when there is no display to show the game on.
    bool start(std::string& error);
    /// Opens the window with its renderer (starting video first if need be).
    bool open(const WindowOptions& options, std::string& error);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// Window units (as mouse events count) and output pixels (as drawing counts), now.
    PixelSizes sizes() const;
    /// The display or window aspect at launch, before it was held to the game's range.
    double launch_aspect() const { return launch_aspect_; }
    /// How much larger than the 900-high layout the picture was at launch (for sharp glyphs).
    double pixel_density() const { return density_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    double launch_aspect_ = 16.0 / 9.0;
    double density_ = 1;
    bool video_started_ = false;
};

}  // namespace platform
