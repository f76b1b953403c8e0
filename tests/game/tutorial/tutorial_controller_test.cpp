#include "game/tutorial/tutorial.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw_list.h"

#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/save/save.h"
#include "game/test_room.h"

namespace holdout {
namespace {

TEST(TutorialPointer, LayoutPositionsFollowTheirAnchorInAnyView) {
    struct Case {
        Anchor anchor;
        double a, b;
        ViewBox view;
        engine::Point want;
    };
    const Case cases[] = {
        // The backpack button in a view 1950 wide: 350 px further right than on the layout.
        {Anchor::bottom_right, 1080, 835, {100, 40, 1950, 900}, {100 + 1430, 40 + 835}},
        {Anchor::bottom_right, 1220, 835, {0, 0, 1600, 900}, {1220, 835}},
        {Anchor::bottom_right, 1220, 835, {0, 0, 1920, 1080}, {1540, 1015}},
        {Anchor::bottom_left, 395, 835, {10, 20, 1920, 1080}, {405, 1035}},
        {Anchor::bottom_centre, 500, 835, {0, 0, 2100, 900}, {750, 835}},
        {Anchor::top_centre, 1200, 425, {300, 50, 2100, 900}, {300 + 1450, 475}},
        {Anchor::top_left, 180, 230, {300, 50, 2100, 900}, {480, 280}},
        {Anchor::top_right, 1500, 260, {300, 50, 2100, 900}, {300 + 2000, 310}},
        {Anchor::room, 2000, 1275, {300, 50, 2100, 900}, {2000, 1275}},
    };
    for (const Case& c : cases) {
        const engine::Point p = layout_point(c.anchor, c.a, c.b, c.view);
        EXPECT_DOUBLE_EQ(p.x, c.want.x) << static_cast<int>(c.anchor);
        EXPECT_DOUBLE_EQ(p.y, c.want.y) << static_cast<int>(c.anchor);
    }
}

/// A room with the global state and a controller, its stage file holding `stage`.
struct TutorialRoom {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    explicit TutorialRoom(double stage) {
        s.trng_1 = stage;
        s_save_trng(room.w().storage(), s);
        s.trng_1 = 0;
    }
    engine::World& w() { return room.w(); }
};

TEST(TutorialPointer, TheBeatTakesFortyFramesAndShrinksTowardsItsSize) {
    TutorialRoom r(0);
    auto& t = r.w().create<ob_trng>(0, 0);
    std::vector<double> phases;
    for (int i = 0; i < 41; ++i) {
        r.room.frames(1);
        phases.push_back(t.anmpl);
    }
    EXPECT_NEAR(phases[0], 0.4, 1e-12);
    EXPECT_NEAR(phases[38], 15.6, 1e-9);
    EXPECT_EQ(phases[39], 0);  // the 40th addition passes 16
    EXPECT_NEAR(phases[40], 0.4, 1e-12);
    for (double p : phases) {
        EXPECT_LT(std::floor(p), 16);  // frame 16 is never shown
        EXPECT_GT(2 - p / 16, 1);      // nor the sprite at its own size
    }
    // Nothing to do at stage 0: parked and unlocked.
    EXPECT_EQ(t.xtopl, -500);
    EXPECT_EQ(t.ytopl, -500);
    EXPECT_EQ(t.blok_kntr, 0);
}

TEST(TutorialPointer, TheHandPressesWithoutItsRingOnAWordItPointsAt) {
    // The highest frame of the hand's art drawn over one whole beat, with a word drawn under
    // the point first, just beside it, further off, or none; the art's frames from 12 on send
    // a ring out round the point, which would blot out the word's letters.
    const auto highest_frame = [](const char* word, double word_x) {
        TutorialRoom r(0);
        auto& t = r.w().create<ob_trng>(0, 0);
        t.xtopl = 800;
        t.ytopl = 400;
        engine::TextStyle st;
        st.font = fonts::body;
        st.halign = engine::HAlign::center;
        st.valign = engine::VAlign::middle;
        int highest = -1;
        for (int i = 0; i < 40; ++i) {
            engine::DrawList list;
            engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
            if (word) d.text(word_x, 400, word, st);
            t.draw(d);
            for (const engine::DrawRequest& q : list.requests())
                if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::ui_pointer)
                    highest = std::max(highest, q.sprite.frame);
        }
        return highest;
    };
    EXPECT_EQ(highest_frame("CANCEL", 800), 11);
    EXPECT_EQ(highest_frame("x2", 830), 11);       // a count just right of the point
    EXPECT_EQ(highest_frame("CANCEL", 1100), 15);  // a word away from the point leaves the ring
    EXPECT_EQ(highest_frame(nullptr, 0), 15);
}

TEST(TutorialStageFile, AFinishedTutorialsControllerGoesInItsFirstStep) {
    TutorialRoom r(777);
    engine::Handle<ob_trng> t(&r.w().create<ob_trng>(0, 0));
    r.room.frames(1);
    EXPECT_FALSE(t.get());
    EXPECT_FALSE(r.w().exists<ob_trng>());
}

TEST(TutorialStageFile, ASavedStageIsReadBackAndTheRequestAnswered) {
    TutorialRoom r(10);
    auto& t = r.w().create<ob_trng>(0, 0);
    r.room.frames(1);
    EXPECT_EQ(t.trng_1, 10);
    EXPECT_EQ(t.str_load, 0);
    r.s.trng_1 = 20;
    r.s.str_save = StageSaveRequest::asked;
    r.room.frames(1);  // the global state writes the file and says so
    r.room.frames(1);  // the controller answers and reads it back
    EXPECT_EQ(t.trng_1, 20);
    EXPECT_EQ(r.s.str_save, StageSaveRequest::none);
    EXPECT_EQ(r.s.trng_1, 0);
    double stored = 0;
    s_load_trng(r.w().storage(), stored);
    EXPECT_EQ(stored, 20);
}

TEST(TutorialStageFile, APendingSaveHoldsTheFirstReadBack) {
    testing::TestRoom room;
    // The controller steps before the global state here, so it meets the request unserved.
    auto& t = room.w().create<ob_trng>(0, 0);
    auto& s = room.w().create<ob_sistem>(0, 0);
    s.trng_1 = 1;
    s_save_trng(room.w().storage(), s);
    s.trng_1 = 50;
    s.str_save = StageSaveRequest::asked;
    room.frames(1);
    EXPECT_EQ(t.str_load, 1);  // the old stage in the file is not taken
    EXPECT_EQ(t.trng_1, 0);
    room.frames(1);
    EXPECT_EQ(t.trng_1, 50);
    EXPECT_EQ(s.str_save, StageSaveRequest::none);
}

}  // namespace
}  // namespace holdout
