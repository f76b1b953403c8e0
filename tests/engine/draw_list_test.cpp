#include "engine/draw_list.h"

#include <gtest/gtest.h>

#include "engine/world_fixture.h"

namespace engine::test {
namespace {

TEST(Draw, SpriteFramesFloorAndWrapAndAlphaIsClamped) {
    SheetTable sheets;
    SheetInfo walk;
    walk.name = "walk";
    walk.frames = 4;
    sheets.add(walk);
    FontTable fonts;
    DrawList list;
    Draw d(list, sheets, fonts);
    struct Case {
        double frame, alpha;
        int want_frame;
        double want_alpha;
    };
    const Case cases[] = {{0, 0.5, 0, 0.5}, {3.9, 1.5, 3, 1}, {5.2, -1, 1, 0},
                          {-1, 1, 3, 1},    {-4.5, 1, 3, 1},  {-8, 1, 0, 1}};
    for (const Case& c : cases) d.sprite(SheetId{0}, c.frame, 0, 0, 1, 1, 0, Color::white(), c.alpha);
    d.sprite(SheetId{9}, 0, 0, 0);  // an unknown sheet draws nothing
    ASSERT_EQ(list.requests().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(list.requests()[i].sprite.frame, cases[i].want_frame) << cases[i].frame;
        EXPECT_EQ(list.requests()[i].sprite.alpha, cases[i].want_alpha) << cases[i].alpha;
    }
    d.set_space(Space::view);
    d.line(0, 0, 10, 10, 3, Color::black(), Color::white(), 2);
    EXPECT_EQ(list.requests().back().space, Space::view);
    EXPECT_EQ(list.requests().back().line.alpha, 1);
    EXPECT_EQ(list.requests().back().line.to, Color::white());
}

TEST_F(WorldTest, AnInstanceDrawsItsOwnSheetAndItsBoxFollowsScaleAndMirror) {
    SheetInfo crate;
    crate.name = "crate";
    crate.frames = 2;
    crate.box = {-10, -20, 30, 0};
    sheets.add(crate);
    World w(setup());
    auto& plain = w.create<Other>(100, 200);
    plain.sheet = SheetId{0};
    plain.frame = 3;
    plain.scale_x = -2;
    plain.alpha = 4;
    Rect b = plain.bbox();
    EXPECT_DOUBLE_EQ(b.left, 100 - 60);  // mirrored: the box flips about x
    EXPECT_DOUBLE_EQ(b.right, 100 + 20);
    EXPECT_DOUBLE_EQ(b.top, 180);
    EXPECT_DOUBLE_EQ(b.bottom, 200);
    plain.box = Rect{0, 0, 5, 5};  // an own box wins over the sheet's
    EXPECT_DOUBLE_EQ(plain.bbox().left, 90);
    auto& bare = w.create<Other>(0, 0);
    EXPECT_TRUE(bare.bbox().empty());  // no sheet and no box: nothing to touch
    w.frame({});
    ASSERT_EQ(w.draw_list().requests().size(), 1u);
    const SpriteRequest& s = w.draw_list().requests()[0].sprite;
    EXPECT_EQ(s.frame, 1);
    EXPECT_EQ(s.scale_x, -2);
    EXPECT_EQ(s.alpha, 1);
    EXPECT_EQ(s.x, 100);
}

}  // namespace
}  // namespace engine::test
