#include "platform/renderer.h"
#include "platform/letterbox.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::DrawRequest;
using engine::Space;

constexpr Color red{220, 30, 30}, blue{30, 30, 220}, green{30, 200, 30}, amber{255, 196, 107};
constexpr Color clear_color{14, 20, 27};

/// A data folder with one atlas page: an arrow sheet whose left half is red and right half
/// blue, so mirroring and turning show in the picture.
/// A picture in memory that SDL's software renderer draws into, freed at the end of its scope.
struct SoftPicture {
    SoftPicture(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftPicture() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftPicture(const SoftPicture&) = delete;
    SoftPicture& operator=(const SoftPicture&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("holdout_renderer_" + std::to_string(::getpid()) + "_" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "atlas");
        fs::create_directories(folder_ / "fonts");
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
        SDL_FillRect(page, &left, SDL_MapRGBA(page->format, red.r, red.g, red.b, 255));
        SDL_FillRect(page, &right, SDL_MapRGBA(page->format, blue.r, blue.g, blue.b, 255));
        ASSERT_EQ(IMG_SavePNG(page, (folder_ / "atlas" / "page0.png").c_str()), 0);
        SDL_FreeSurface(page);

        engine::SheetInfo arrow;
        arrow.name = "arrow";
        arrow.width = 32;
        arrow.height = 16;
        arrow.origin_x = 0;
        arrow.origin_y = 8;
        arrow.bake_scale = 2;
        arrow.atlas.push_back({0, 0, 0, 64, 32});
        sheets_.add(arrow);
        camera_.aspect = 16.0 / 9.0;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    void sprite(double x, double y, double sx, double sy, double angle, Space space = Space::view) {
        DrawRequest r;
        r.kind = DrawRequest::Kind::sprite;
        r.space = space;
        r.sprite.sheet = engine::SheetId(0);
        r.sprite.x = x;
        r.sprite.y = y;
        r.sprite.scale_x = sx;
        r.sprite.scale_y = sy;
        r.sprite.angle = angle;
        list_.push(r);
    }
    void rect(engine::Rect box, Color c, bool outline = false, Space space = Space::view) {
        DrawRequest r;
        r.kind = DrawRequest::Kind::rect;
        r.space = space;
        r.rect.rect = box;
        r.rect.color = c;
        r.rect.outline = outline;
        list_.push(r);
    }
    void line(double x1, double y1, double x2, double y2, double width, Color from, Color to) {
        DrawRequest r;
        r.kind = DrawRequest::Kind::line;
        r.space = Space::view;
        r.line = {x1, y1, x2, y2, width, from, to, 1};
        list_.push(r);
    }
    bool add_font() {
#ifdef HOLDOUT_TEST_FONT
        fs::copy_file(HOLDOUT_TEST_FONT, folder_ / "fonts" / "face.ttf");
        engine::FontInfo body;
        body.name = "body";
        body.file = "fonts/face.ttf";
        body.size = 48;
        body.line_height = 56;
        body.ascent = 45;
        body.advance = {{U'H', 27}, {U'i', 11}, { U' ', 11 }};
        fonts_.add(body);
        return true;
#else
        return false;
#endif
    }
    void text(double x, double y, double angle, Color c) {
        DrawRequest r;
        r.kind = DrawRequest::Kind::text;
        r.space = Space::view;
        r.text.text = "Hi";
        r.text.color = c;
        r.text.layout.font = engine::FontId(0);
        r.text.layout.anchor_x = x;
        r.text.layout.anchor_y = y;
        r.text.layout.angle = angle;
        r.text.layout.glyphs = {{U'H', 0, 0}, {U'i', 27, 0}};
        list_.push(r);
    }

    /// Draws the list into a PNG, reads it back and keeps it for pixel checks.
    void shoot(int w, int h) {
        std::string error;
        const std::string file = (folder_ / "shot.png").string();
        ASSERT_TRUE(
            platform::save_list_png(list_, camera_, clear_color, sheets_, fonts_, folder_.string(), w, h, file, error))
            << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        shot_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
        if (const char* keep = std::getenv("HOLDOUT_KEEP_SHOT"))
            fs::copy_file(file, keep, fs::copy_options::overwrite_existing);
    }
    Color at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, shot_->format, &r, &g, &b);
        return {r, g, b};
    }
    /// How many pixels in a box are close to a colour.
    int count_near(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color p = at(x, y);
                if (std::abs(p.r - c.r) < 40 && std::abs(p.g - c.g) < 40 && std::abs(p.b - c.b) < 40) ++n;
            }
        return n;
    }

    /// Loads the test's pages and fonts into a renderer; false, with the problems named, if not.
    bool loads(platform::Renderer& renderer) {
        std::vector<std::string> problems;
        const bool whole = renderer.load(folder_.string(), 1, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
        return whole;
    }

    fs::path folder_;
    engine::SheetTable sheets_;
    engine::FontTable fonts_;
    engine::Camera camera_;
    engine::DrawList list_;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot_{nullptr, SDL_FreeSurface};
};

TEST_F(RendererTest, SpritesMirrorAndTurnAboutTheirOrigin) {
    sprite(500, 200, 2, 2, 0);   // plain: red then blue, left to right, from x 500 to 564
    sprite(700, 200, -2, 2, 0);  // mirrored: grows left of its origin, red nearest it
    sprite(900, 300, 2, 2, 90);  // turned a quarter counterclockwise: points up
    shoot(1600, 900);
    EXPECT_EQ(at(510, 200), red);
    EXPECT_EQ(at(555, 200), blue);
    EXPECT_EQ(at(500, 180), clear_color);  // 16 tall at scale 2: 184..216
    EXPECT_EQ(at(690, 200), red);
    EXPECT_EQ(at(645, 200), blue);
    EXPECT_EQ(at(710, 200), clear_color);
    EXPECT_EQ(at(900, 290), red);
    EXPECT_EQ(at(900, 245), blue);
    EXPECT_EQ(at(920, 300 - 30), clear_color);
    EXPECT_EQ(at(900, 310), clear_color);
}

TEST_F(RendererTest, PiecesThatMeetLeaveNoSeamAtAnyWindowSize) {
    // A plate laid from pieces, as the menu cards are: sprites side by side and stacked, each
    // ending where the next begins, then plain rects the same way, at sizes whose pixels fall
    // between the pieces' edges.
    const double piece = 12.7;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 9; ++col) sprite(100.3 + col * piece, 200.6 + row * 8.35, piece / 32, 8.35 / 16, 0);
    for (int col = 0; col < 9; ++col) rect({500.3 + col * piece, 300.2, 500.3 + (col + 1) * piece, 333.9}, green);
    for (const auto& [w, h] :
         {std::pair{1024, 768}, std::pair{1366, 768}, std::pair{1680, 720}, std::pair{1111, 625}}) {
        shoot(w, h);
        const platform::PixelRect p = platform::letterbox(w, h, camera_.aspect);
        const double k = p.w / (camera_.aspect * engine::Camera::rest_height);
        auto X = [&](double v) { return int(std::floor(p.x + v * k)); };
        auto Y = [&](double v) { return int(std::floor(p.y + v * k)); };
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        // One pixel in from the plate's outer edges, every pixel is covered.
        EXPECT_EQ(
            count_near(X(100.3) + 1, Y(196.4) + 1, X(100.3 + 9 * piece) - 1, Y(196.4 + 4 * 8.35) - 1, clear_color), 0);
        EXPECT_EQ(count_near(X(500.3) + 1, Y(300.2) + 1, X(500.3 + 9 * piece) - 1, Y(333.9) - 1, clear_color), 0);
    }
}

TEST_F(RendererTest, RectsLinesAndBarsAroundThePicture) {
    rect({100, 100, 200, 150}, green);
    rect({300, 100, 400, 150}, amber, true);
    line(100, 400, 300, 400, 10, red, blue);
    camera_.x = 1000;
    rect({1100, 500, 1150, 520}, amber, false, Space::room);  // through the camera: view x 100..150
    shoot(1200, 900);  // a 4:3 window: bars above and below, the picture 1200x675 from y 112
    const double k = 1200.0 / 1600.0;
    auto X = [&](double v) { return int(v * k); };
    auto Y = [&](double v) { return int(112 + v * k); };
    EXPECT_EQ(at(600, 50), Color::black());
    EXPECT_EQ(at(600, 850), Color::black());
    EXPECT_EQ(at(5, Y(5)), clear_color);
    EXPECT_EQ(at(X(150), Y(125)), green);
    EXPECT_EQ(at(X(300), Y(125)), amber);  // the outline's left edge
    EXPECT_EQ(at(X(350), Y(125)), clear_color);
    const Color start = at(X(104), Y(400)), end = at(X(296), Y(400));
    EXPECT_GT(start.r, 180);
    EXPECT_LT(start.b, 80);
    EXPECT_GT(end.b, 180);
    EXPECT_LT(end.r, 80);
    EXPECT_EQ(at(X(200), Y(412)), clear_color);  // 10 wide: 395..405
    EXPECT_EQ(at(X(125), Y(510)), amber);
}

TEST_F(RendererTest, TextGlyphsGoWhereTheLayoutSaysTurnedWithIt) {
    if (!add_font()) GTEST_SKIP() << "the game's font face is not installed";
    text(100, 600, 0, amber);
    text(600, 800, 90, amber);  // reads upwards from its anchor
    shoot(1600, 900);
    EXPECT_GT(count_near(100, 600, 150, 660, amber), 100);
    EXPECT_EQ(count_near(100, 540, 150, 598, amber), 0);
    EXPECT_GT(count_near(600, 750, 660, 800, amber), 100);
    EXPECT_EQ(count_near(600, 802, 660, 860, amber), 0);
}

TEST_F(RendererTest, MissingAssetsAreNamed) {
    engine::SheetInfo lost;
    lost.name = "lost";
    lost.atlas.push_back({3, 0, 0, 8, 8});
    sheets_.add(lost);
    engine::FontInfo face;
    face.name = "title";
    face.file = "fonts/nowhere.ttf";
    face.size = 36;
    fonts_.add(face);
    // A picture loads only what it draws, so both are drawn here.
    DrawRequest lost_sprite;
    lost_sprite.sprite.sheet = engine::SheetId(1);
    list_.push(lost_sprite);
    DrawRequest title;
    title.kind = DrawRequest::Kind::text;
    title.text.layout.font = engine::FontId(0);
    title.text.layout.glyphs = {{U'A', 0, 0}};
    list_.push(title);
    std::string error;
    EXPECT_FALSE(platform::save_list_png(list_, camera_, clear_color, sheets_, fonts_, folder_.string(), 320, 180,
                                         (folder_ / "x.png").string(), error));
    EXPECT_NE(error.find("page3.png"), std::string::npos) << error;
    EXPECT_NE(error.find("nowhere.ttf"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder_ / "x.png"));
}

TEST_F(RendererTest, QuadsShareARunOnTheirTextureUnlessSomethingBetweenCoversThem) {
    SoftPicture picture(1600, 900);
    {
        platform::Renderer renderer(picture.renderer, sheets_, fonts_);
        ASSERT_TRUE(loads(renderer));
        sprite(100, 100, 1, 1, 0);
        sprite(200, 100, 1, 1, 0);
        sprite(300, 100, 1, 1, 45);
        renderer.draw(list_, camera_, clear_color, 1600, 900);
        EXPECT_EQ(renderer.draw_calls(), 1);
        // A rect away from the last sprite: the sprite joins the first run, drawn before it.
        list_.clear();
        sprite(100, 100, 1, 1, 0);
        rect({600, 600, 700, 700}, green);
        sprite(400, 100, 1, 1, 0);
        renderer.draw(list_, camera_, clear_color, 1600, 900);
        EXPECT_EQ(renderer.draw_calls(), 1 + 2);
        // A rect under the last sprite: the sprite must come after it.
        list_.clear();
        sprite(100, 100, 1, 1, 0);
        rect({390, 90, 450, 110}, green);
        sprite(400, 100, 1, 1, 0);
        renderer.draw(list_, camera_, clear_color, 1600, 900);
        EXPECT_EQ(renderer.draw_calls(), 3 + 3);
    }
}

TEST_F(RendererTest, JoiningAnEarlierRunNeverChangesWhatIsOnTop) {
    // Sprite, rect over it, sprite over the rect, and a far sprite that may join the first run.
    sprite(500, 200, 2, 2, 0);
    rect({520, 190, 600, 210}, green);
    sprite(540, 200, 2, 2, 0);
    sprite(1200, 600, 2, 2, 0);
    shoot(1600, 900);
    EXPECT_EQ(at(510, 200), red);    // the first sprite where nothing covers it
    EXPECT_EQ(at(530, 200), green);  // the rect over the first sprite
    EXPECT_EQ(at(550, 200), red);    // the second sprite over the rect
    EXPECT_EQ(at(598, 200), blue);   // its right half, still over the rect
    EXPECT_EQ(at(1210, 600), red);
}

TEST_F(RendererTest, EveryFrameStartsFromTheClearColourAndStillBlends) {
    // A half-clear rect over a sprite: the second frame must not show the first under its
    // clear colour, and what follows the clear colour must still be blended.
    sprite(500, 200, 2, 2, 0);
    DrawRequest half;
    half.kind = DrawRequest::Kind::rect;
    half.space = Space::view;
    half.rect.rect = {400, 150, 600, 250};
    half.rect.color = green;
    half.rect.alpha = 0.5;
    list_.push(half);
    SoftPicture picture(1600, 900);
    SDL_Surface* target = picture.surface;
    {
        platform::Renderer renderer(picture.renderer, sheets_, fonts_);
        ASSERT_TRUE(loads(renderer));
        const auto pixels = [&] {
            const auto* p = static_cast<const Uint32*>(target->pixels);
            return std::vector<Uint32>(p, p + target->w * target->h);
        };
        renderer.draw(list_, camera_, clear_color, 1600, 900);
        const std::vector<Uint32> first = pixels();
        renderer.draw(list_, camera_, clear_color, 1600, 900);
        EXPECT_TRUE(pixels() == first);
        const auto at_second = [&](int x, int y) {
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(static_cast<const Uint32*>(target->pixels)[y * target->w + x], target->format, &r, &g, &b);
            return Color{r, g, b};
        };
        const Color over_red = at_second(510, 200), over_clear = at_second(420, 160);
        EXPECT_NEAR(over_red.r, (red.r + green.r) / 2.0, 2);
        EXPECT_NEAR(over_red.g, (red.g + green.g) / 2.0, 2);
        EXPECT_NEAR(over_clear.g, (clear_color.g + green.g) / 2.0, 2);
        EXPECT_EQ(at_second(300, 100), clear_color);
    }
}

TEST_F(RendererTest, PagesLoadWhenFirstDrawnAndGoWhenASceneNoLongerDrawsThem) {
    // A second page of 16 x 8 with one sheet on it, and a third that was never baked.
    SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(second, nullptr, SDL_MapRGBA(second->format, green.r, green.g, green.b, 255));
    ASSERT_EQ(IMG_SavePNG(second, (folder_ / "atlas" / "page1.png").c_str()), 0);
    SDL_FreeSurface(second);
    engine::SheetInfo chip;
    chip.name = "chip";
    chip.width = 16;
    chip.height = 8;
    chip.atlas.push_back({1, 0, 0, 16, 8});
    sheets_.add(chip);

    SoftPicture picture(320, 180);
    SDL_Renderer* soft = picture.renderer;
    {
        platform::Renderer renderer(soft, sheets_, fonts_);
        ASSERT_TRUE(loads(renderer));
        EXPECT_EQ(renderer.pages_held(), 0);
        EXPECT_EQ(renderer.texture_bytes(), 0u);

        sprite(10, 10, 1, 1, 0);  // the arrow, on the first page
        renderer.draw(list_, camera_, clear_color, 320, 180);
        EXPECT_EQ(renderer.pages_held(), 1);
        EXPECT_EQ(renderer.texture_bytes(), 64u * 32 * 4);
        EXPECT_EQ(renderer.largest_texture_side(), 64);

        // A new scene draws only the chip: the arrow's page goes once its first frames are past.
        engine::DrawList chips;
        DrawRequest r;
        r.sprite.sheet = engine::SheetId(1);
        chips.push(r);
        renderer.scene_changed();
        renderer.draw(chips, camera_, clear_color, 320, 180);
        EXPECT_EQ(renderer.pages_held(), 2);
        renderer.draw(chips, camera_, clear_color, 320, 180);
        EXPECT_EQ(renderer.pages_held(), 1);
        EXPECT_EQ(renderer.texture_bytes(), 16u * 8 * 4);
        // Without a scene change nothing goes, and a page let go comes back when drawn again.
        renderer.draw(list_, camera_, clear_color, 320, 180);
        renderer.draw(chips, camera_, clear_color, 320, 180);
        renderer.draw(chips, camera_, clear_color, 320, 180);
        EXPECT_EQ(renderer.pages_held(), 2);
        EXPECT_EQ(renderer.texture_bytes(), 64u * 32 * 4 + 16u * 8 * 4);
    }
    {
        // A page the sheets name but the bake did not write is told at load.
        engine::SheetInfo lost;
        lost.name = "lost";
        lost.atlas.push_back({2, 0, 0, 8, 8});
        sheets_.add(lost);
        platform::Renderer renderer(soft, sheets_, fonts_);
        std::vector<std::string> problems;
        EXPECT_FALSE(renderer.load(folder_.string(), 1, problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("page2.png"), std::string::npos) << problems[0];
    }
}

}  // namespace
