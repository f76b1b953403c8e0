// A battle on a phone: the textures the renderer holds stay within 256 MB, no texture is
// over 4096 px a side, and a frame paints its view no more often than it does now.
// The heaviest case we have: a night location in full fight with a card open, drawn by the
// real renderer into an offscreen picture, then a tour of the other kinds of scene and back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/battle/monster.h"
#include "game/real_game.h"
#include "platform/fill_measure.h"
#include "platform/renderer.h"

namespace holdout {
namespace {

constexpr std::size_t texture_budget = std::size_t(256) << 20;
constexpr int largest_side = 4096;
constexpr int window_w = 1600, window_h = 900;
// The view may be painted at most three times a frame on average. The skyline layers are
// most of it; what an opaque panel or shade hides is left out of the frame.
constexpr double fill_ceiling = 3.0;

/// The real renderer, drawing every frame it is shown into a picture nobody sees.
class Offscreen {
public:
    explicit Offscreen(const GameData& data)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, window_w, window_h, 32, SDL_PIXELFORMAT_ARGB8888)),
          soft_(SDL_CreateSoftwareRenderer(surface_)),
          renderer_(soft_, data.sheets, data.fonts) {
        std::vector<std::string> problems;
        ok_ = renderer_.load(HOLDOUT_TEST_DATA_DIR, 1, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
    }
    ~Offscreen() {
        SDL_DestroyRenderer(soft_);
        SDL_FreeSurface(surface_);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return ok_; }
    platform::Renderer& renderer() { return renderer_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* soft_;
    platform::Renderer renderer_;
    bool ok_ = false;
};

/// What the frames drawn so far cost, worst and average.
struct Tally {
    std::size_t most_bytes = 0;
    int widest = 0;
    double fill_sum = 0, fill_most = 0;
    int frames = 0;
    platform::FillMeasure heaviest;

    void frame(testing::RealGame& g, platform::Renderer& r) {
        g.frames(1);
        r.draw(g.w(), window_w, window_h);
        most_bytes = std::max(most_bytes, r.texture_bytes());
        widest = std::max(widest, r.largest_texture_side());
        const platform::FillMeasure m = platform::measure_fill(g.w().draw_list(), g.w().camera(), g.w().sheets());
        fill_sum += m.layers;
        if (m.layers > fill_most) {
            fill_most = m.layers;
            heaviest = m;
        }
        ++frames;
    }
    void frames_of(testing::RealGame& g, platform::Renderer& r, int n) {
        for (int i = 0; i < n; ++i) frame(g, r);
    }
    double fill_mean() const { return frames > 0 ? fill_sum / frames : 0; }
    /// The sheets that cover the view most in the heaviest frame, for whoever has to cut it.
    std::string heaviest_sheets(const engine::SheetTable& sheets) const {
        std::string out;
        for (std::size_t i = 0; i < heaviest.by_sheet.size() && i < 6; ++i) {
            const auto& e = heaviest.by_sheet[i];
            char line[160];
            std::snprintf(line, sizeof line, "\n  %s: %.2f views in %d sprites", sheets.get(e.sheet)->name.c_str(),
                          e.layers, e.sprites);
            out += line;
        }
        char rects[80];
        std::snprintf(rects, sizeof rects, "\n  rectangles and lines: %.2f views", heaviest.rect_layers);
        return out + rects;
    }
};

double megabytes(std::size_t bytes) {
    return double(bytes) / double(1 << 20);
}

TEST(BattleBudget, ANightFightWithACardOpenAndATourStayWithinTexturesAndFill) {
    testing::RealGame g("budget");
    Offscreen screen(testing::baked_data());
    ASSERT_TRUE(screen.ok());
    platform::Renderer& r = screen.renderer();

    g.enter("rm_maps_102", 300);
    Tally battle;
    battle.frames_of(g, r, 30);
    // The first wave's card, then the next-wave button on the bar, and the fight comes on.
    g.run("tap-text 210 (0/5)");
    g.run("tap 150 835");
    battle.frames_of(g, r, 400);
    EXPECT_GT(g.w().count<ob_Vrag_A>(), 0) << "no monster came";
    g.run("tap 150 835");
    battle.frames_of(g, r, 300);
    // The stocks card over the fight.
    g.run("tap 700 835");
    battle.frames_of(g, r, 200);
    g.run("tap 700 835");
    battle.frames_of(g, r, 200);

    std::printf("battle: most texture %.1f MB in %d pages, widest %d px; fill %.2f views a frame, at most %.2f%s\n",
                megabytes(battle.most_bytes), r.pages_held(), battle.widest, battle.fill_mean(), battle.fill_most,
                battle.heaviest_sheets(g.w().sheets()).c_str());
    EXPECT_LE(battle.most_bytes, texture_budget);
    EXPECT_LE(battle.widest, largest_side);
    EXPECT_LE(battle.fill_mean(), fill_ceiling) << battle.heaviest_sheets(g.w().sheets());

    // A tour of the other kinds of scene: each lets go of what the one before drew.
    Tally tour;
    for (const char* scene : {"rm_Sheld_Osn", "rm_map_Osn", "rm_osn_syget_01A", "rm_maps_104", "rm_maps_102"}) {
        g.run(std::string("scene ") + scene);
        tour.frames_of(g, r, 40);
        ASSERT_EQ(g.w().scene().name, scene);
        std::printf("after %s: %.1f MB in %d pages\n", scene, megabytes(r.texture_bytes()), r.pages_held());
        EXPECT_LE(r.texture_bytes(), texture_budget) << scene;
    }
    EXPECT_LE(tour.most_bytes, texture_budget);
    EXPECT_LE(tour.widest, largest_side);
}

}  // namespace
}  // namespace holdout
