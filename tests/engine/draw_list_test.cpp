#include "engine/draw_list.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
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

// A back wall under a dark room's shade, a figure in front of the shade, and a card's dim over
// the view above its opaque panel: what is hidden is left out, nothing that shows is.
TEST(Draw, WhatALaterOpaqueRectangleHidesIsLeftOut) {
    SheetTable sheets;
    SheetInfo wall;  // 400 x 250 from its top-left corner, pixels not baked
    wall.name = "wall";
    wall.width = 400;
    wall.height = 250;
    sheets.add(wall);
    FontTable fonts;
    DrawList list;
    Draw d(list, sheets, fonts);
    Camera camera;
    camera.x = 1000;
    camera.y = 200;
    camera.height = 1800;  // zoomed out: a room pixel is half a view unit

    d.sprite(SheetId{0}, 0, 1200, 480);                                // 0: under the shade below
    d.sprite(SheetId{0}, 0, 1210, 480);                                // 1: sticks out by 10: stays
    d.sprite(SheetId{0}, 0, 1200, 480, 1, 1, 0, Color::white(), 0.5);  // 2: faint, still hidden
    d.rect({1200, 480, 1600, 730}, Color::black(), 1);                 // 3: the opaque shade
    d.rect({1200, 480, 1600, 730}, Color::black(), 0.6);               // 4: a half shade hides nothing
    d.sprite(SheetId{0}, 0, 1200, 480);                                // 5: drawn after it: stays
    d.sprite(SheetId{0}, 0, 1000, 1400);                               // 6: wholly under the panel below
    d.set_space(Space::view);
    d.rect({0, 0, 1600, 900}, Color::black(), 0.35);    // 7: the dim, cut to the top
    d.rect({200, 560, 400, 700}, Color::white(), 0.5);  // 8: under the panel: gone
    d.rect({0, 525, 1600, 900}, Color::black(), 1);     // 9: the card's opaque panel
    d.rect({10, 10, 20, 20}, Color::white(), 1, true);  // 10: an outline covers nothing
    list.drop_hidden(sheets, camera);

    const auto& r = list.requests();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].sprite.x, 1210);
    EXPECT_EQ(r[1].rect.alpha, 1);
    EXPECT_EQ(r[2].rect.alpha, 0.6);
    EXPECT_EQ(r[3].kind, DrawRequest::Kind::sprite);
    EXPECT_EQ(r[3].sprite.y, 480);
    EXPECT_EQ(r[4].rect.rect.bottom, 525);  // the dim now stops at the panel's top
    EXPECT_EQ(r[4].rect.rect.top, 0);
    EXPECT_EQ(r[4].rect.rect.right, 1600);
    EXPECT_EQ(r[5].rect.rect.top, 525);
    EXPECT_TRUE(r[6].rect.outline);

    // With nothing opaque the list is left as it was.
    DrawList plain;
    Draw p(plain, sheets, fonts);
    p.sprite(SheetId{0}, 0, 0, 0);
    p.rect({0, 0, 400, 250}, Color::black(), 0.99);
    plain.drop_hidden(sheets, camera);
    EXPECT_EQ(plain.requests().size(), 2u);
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
