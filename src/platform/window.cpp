/*
 * Brings up SDL's video, opens a window with its renderer and measures both. `open` calls `start`
 * itself, so a caller may use either first. Each handle goes into its member as soon as it is
 * made, so the destructor can give back what a failed `open` got. The launch aspect and density
 * are taken once, at the end of `open`, while `sizes` asks SDL again at each call and needs the
 * window to exist.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/camera.h"

namespace platform {

bool parse_size(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "1280x720" fills three and passes, "1280x720p"
    // fills four and "1280" only one. The caller's sizes are written only on success.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

bool shows_a_picture(const std::string& driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return true;
    return requested != nullptr && driver == requested;
}

namespace {

/// A window that fits the display's usable area with room to spare, in the held aspect.
void default_size(int display, int& w, int& h) {
    // These numbers stay in use if SDL cannot tell the bounds, as its result is not looked at.
    SDL_Rect usable{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(display, &usable);
    const double aspect = engine::held_aspect(double(usable.w) / std::max(1, usable.h));
    h = std::max(360, int(usable.h * 0.85));
    w = int(std::lround(h * aspect));
    // A held aspect wider than the display would overflow it, so the width then leads and the
    // height follows.
    if (w > usable.w) {
        w = std::max(640, int(usable.w * 0.95));
        h = int(std::lround(w / aspect));
    }
}

}  // namespace

Window::~Window() {
    // The renderer draws into the window, so it goes first; the video subsystem goes last.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::start(std::string& error) {
    if (video_started_) return true;
    // A touch must not also arrive as a mouse click, nor a click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this when a texture is created, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return false;
    }
    // Set before the driver is judged, so that the destructor also shuts down video that was
    // turned down below.
    video_started_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!shows_a_picture(driver != nullptr ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
        error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }
    return true;
}

bool Window::open(const WindowOptions& options, std::string& error) {
    if (!start(error)) return false;

    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) default_size(0, w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Holdout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the game still runs on the software one.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }

    SDL_DisplayMode mode{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.h > 0) {
        launch_aspect_ = double(mode.w) / mode.h;
    } else {
        const PixelSizes s = sizes();
        launch_aspect_ = double(s.output_w) / std::max(1, s.output_h);
    }
    const PixelSizes s = sizes();
    density_ = std::clamp(s.output_h / engine::Camera::rest_height, 1.0, 3.0);
    return true;
}

PixelSizes Window::sizes() const {
    PixelSizes s;
    SDL_GetWindowSize(window_, &s.window_w, &s.window_h);
    if (SDL_GetRendererOutputSize(renderer_, &s.output_w, &s.output_h) != 0) {
        s.output_w = s.window_w;
        s.output_h = s.window_h;
    }
    return s;
}

}  // namespace platform
