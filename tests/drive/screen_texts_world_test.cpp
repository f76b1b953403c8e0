// A drawn label, found by its text and tapped where the driver says it is, must get the tap
// inside its own text box: in the view's layout and in the room, with bars beside the picture
// and with the camera moved.

#include <gtest/gtest.h>

#include <vector>

#include "drive/gesture_frames.h"
#include "drive/memory_files.h"
#include "drive/screen_texts.h"
#include "engine/world.h"

namespace holdout::drive {
namespace {

/// Draws one text in a chosen space and keeps every tap it receives.
class DriveTestLabel : public engine::Object<DriveTestLabel, engine::Instance> {
public:
    static constexpr std::string_view type_name = "drive_test_label";

    engine::Space space = engine::Space::view;
    std::string caption;
    engine::Rect drawn;                    ///< the text's box in its space, from the last draw
    std::vector<engine::InputEvent> taps;  ///< every tap, anywhere

    void on_input(const engine::InputEvent& e) override {
        if (e.kind == engine::InputEvent::Kind::tap) taps.push_back(e);
    }
    void draw(engine::Draw& d) override {
        engine::TextStyle style;
        style.font = engine::FontId{0};
        style.halign = engine::HAlign::center;
        style.valign = engine::VAlign::middle;
        d.set_space(space);
        drawn = d.text(x, y, caption, style).bounds;
    }
};

class DriveScreenTextsWorld : public ::testing::Test {
protected:
    DriveScreenTextsWorld() {
        types.add<DriveTestLabel>();
        engine::SceneDef scene;
        scene.name = "rm_drive_test";
        scene.width = 4000;
        scene.height = 2000;
        scenes.add(scene);
        engine::FontInfo font;
        font.name = "body";
        font.size = 24;
        font.line_height = 29;
        font.ascent = 23;
        font.fallback_advance = 12;
        fonts.add(font);
    }

    std::unique_ptr<engine::World> world(int window_w, int window_h) {
        engine::WorldSetup s;
        s.types = &types;
        s.scenes = &scenes;
        s.sheets = &sheets;
        s.fonts = &fonts;
        s.clips = &clips;
        s.files = &files;
        s.save_folder = "save";
        s.first_scene = "rm_drive_test";
        s.aspect = engine::held_aspect(static_cast<double>(window_w) / window_h);
        auto w = std::make_unique<engine::World>(std::move(s));
        w->viewport().window_w = window_w;
        w->viewport().window_h = window_h;
        return w;
    }

    engine::TypeRegistry types;
    engine::SceneTable scenes;
    engine::SheetTable sheets;
    engine::FontTable fonts;
    engine::ClipTable clips;
    MemoryFileSystem files;
};

TEST_F(DriveScreenTextsWorld, ATapOnAFoundTextLandsInsideIt) {
    struct Case {
        int window_w, window_h;
        engine::Space space;
        double x, y;          ///< where the label stands in its space
        double camera_x = 0;  ///< the view's left edge in the room
    };
    const Case cases[] = {
        {1600, 900, engine::Space::view, 300, 700},
        {2400, 900, engine::Space::view, 1200, 100},  // wider than 21:9: bars at the sides
        {1200, 900, engine::Space::view, 1500, 450},  // narrower than 16:9: bars above and below
        {2400, 900, engine::Space::room, 1700, 600, 900},
        {1200, 900, engine::Space::room, 1100, 300, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window_w << "x" << c.window_h << " at " << c.x << "," << c.y
                                          << (c.space == engine::Space::view ? " in the view" : " in the room"));
        auto w = world(c.window_w, c.window_h);
        w->camera().enabled = false;
        w->camera().x = c.camera_x;
        auto& label = w->create<DriveTestLabel>(c.x, c.y);
        label.space = c.space;
        label.caption = "Hold the line";
        w->frame({});

        const auto found = find_screen_text(screen_texts(*w), "the line", c.window_w, c.window_h);
        ASSERT_TRUE(found);
        EXPECT_LT(found->left, found->right);
        EXPECT_LT(found->top, found->bottom);
        for (const auto& input : tap_frames(found->centre_x(), found->centre_y())) w->frame(input);

        ASSERT_EQ(label.taps.size(), 1u);
        const engine::InputEvent& tap = label.taps.front();
        const double px = c.space == engine::Space::view ? tap.view_x : tap.room_x;
        const double py = c.space == engine::Space::view ? tap.view_y : tap.room_y;
        EXPECT_TRUE(label.drawn.contains(px, py))
            << "tap at " << px << "," << py << "; text box " << label.drawn.left << "," << label.drawn.top << " - "
            << label.drawn.right << "," << label.drawn.bottom;
        // The middle of the box, give or take the rounding to whole window pixels.
        const double slack = 2 * 900.0 / c.window_h;
        EXPECT_NEAR(px, (label.drawn.left + label.drawn.right) / 2, slack);
        EXPECT_NEAR(py, (label.drawn.top + label.drawn.bottom) / 2, slack);
    }
}

}  // namespace
}  // namespace holdout::drive
