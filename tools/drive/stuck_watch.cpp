#include "stuck_watch.h"

#include <map>
#include <string_view>

#include <fmt/format.h>

#include "engine/input.h"
#include "engine/world.h"
#include "screen_texts.h"

namespace holdout::drive {
namespace {

/// FNV-1a, with a separator after each piece so that "ab" "c" and "a" "bc" differ.
struct Fold {
    std::uint64_t h = 14695981039346656037ull;
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    }
    void add(long long n) { add(std::string_view(fmt::format("{}", n))); }
};

/// What one try of a screen did, for the report of a dead one.
struct Tried {
    int settled = 0, labels = 0, grid = 0, keys = 0, waited = 0;

    std::string said() const {
        return fmt::format(
            "waited {} frames for the view to rest, tapped {} labels and {} grid points, pressed {} "
            "keys (escape, back), waited {} frames more",
            settled, labels, grid, keys, waited);
    }
};

bool same_view(const engine::Rect& a, const engine::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

/// Tries the screen that shows `still` on purpose; true as soon as it shows anything else.
bool takes_input(ScreenProbe& game, const ScreenPrint& still, Tried& tried) {
    const auto changed = [&] { return !(game.print() == still); };
    // A view that still glides after a drag drops taps, and a fade or a timed page may be
    // about to end: first the view comes to rest, ten frames without moving.
    engine::Rect before = game.view();
    for (int rest = 0; rest < 10 && tried.settled < StuckWatch::settle_frames;) {
        game.frames(1);
        ++tried.settled;
        if (changed()) return true;
        const engine::Rect now = game.view();
        rest = same_view(now, before) ? rest + 1 : 0;
        before = now;
    }
    const auto tap = [&](int x, int y) {
        game.tap(x, y);
        game.frames(StuckWatch::frames_after_tap);
        return changed();
    };
    const int w = game.window_w(), h = game.window_h();
    for (const engine::Point& p : game.labels()) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        ++tried.labels;
        if (tap(x, y)) return true;
    }
    for (int y = StuckWatch::grid_step / 2; y < h; y += StuckWatch::grid_step)
        for (int x = StuckWatch::grid_step / 2; x < w; x += StuckWatch::grid_step) {
            ++tried.grid;
            if (tap(x, y)) return true;
        }
    for (const int code : {int{engine::key_escape}, int{engine::key_back}}) {
        ++tried.keys;
        game.key(code);
        game.frames(StuckWatch::frames_after_tap);
        if (changed()) return true;
    }
    while (tried.waited < StuckWatch::last_wait_frames) {
        game.frames(10);
        tried.waited += 10;
        if (changed()) return true;
    }
    return false;
}

}  // namespace

ScreenPrint screen_print(const engine::World& world) {
    Fold fold;
    for (const ScreenText& t : screen_texts(world)) fold.add(t.text);
    // By type name, so that the order instances were made in does not matter.
    std::map<std::string_view, int> counts;
    for (const engine::Instance* i : world.all())
        if (i->alive() && i->active()) ++counts[i->type().name];
    for (const auto& [name, n] : counts) {
        fold.add(name);
        fold.add(n);
    }
    return {world.scene().name, fold.h};
}

bool StuckWatch::note(const ScreenPrint& now, bool player) {
    if (!player || !(now == last_))
        unchanged_ = 0;
    else
        ++unchanged_;
    last_ = now;
    return unchanged_ >= suspect_after;
}

StuckWatch::Verdict StuckWatch::judge(ScreenProbe& game, std::string& report) {
    unchanged_ = 0;
    ++tried_;
    const ScreenPrint still = game.print();
    const std::uint64_t frame = game.frame_number();
    const bool tutorial = game.tutorial_lock();
    Tried first;
    if (takes_input(game, still, first)) {
        last_ = game.print();
        return Verdict::takes_input;
    }
    // Nothing a player does here takes: a relaunch is what is left to him.
    game.relaunch();
    game.frames(launch_frames);
    const ScreenPrint relaunched = game.print();
    Tried second;
    const bool lifted = takes_input(game, relaunched, second);
    last_ = game.print();
    if (lifted) {
        if (tutorial) {
            ++tutorial_locks_;
            return Verdict::tutorial_lock;
        }
        ++other_locks_;
        lock_scenes_.push_back(still.scene);
        return Verdict::other_lock;
    }
    ++dead_screens_;
    report = fmt::format("scene {} took no input from frame {}: {}; relaunched into scene {} and {}", still.scene,
                         frame, first.said(), relaunched.scene, second.said());
    return Verdict::dead;
}

}  // namespace holdout::drive
