/*
 * Drives a card button through its slide in, its taps, its slide out and its drawing, then checks
 * the nine-piece plate of a card. The fixture puts one ob_sistem in the room, and the cue a tap
 * leaves is read back from its Klass_4. The slide tests all turn on x_gran, which counts from 10
 * down to 0 while a card opens and back up while it closes; the drawn shift and fade follow from
 * it.
 */
#include "game/core/menu_card.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/sheet_ids.h"
#include "game/core/sistem.h"
#include "game/test_room.h"

namespace holdout {
namespace {

/// A card that counts its actions and notes where it was drawn.
struct Card : MenuCard<Card, ob_knop_1> {
    static constexpr std::string_view type_name = "test_card";
    // style() hands this out, so a test can still choose the look after the card has been created.
    CardStyle look;
    // When set, act() still counts the tap but returns false, and the cue becomes 5099 instead of
    // 5050.
    bool refuse = false;
    int acted = 0;
    struct Drawn {
        double x, y, alpha;
    };
    std::vector<Drawn> drawn;

protected:
    CardStyle style() const override { return look; }
    bool act() override {
        ++acted;
        return !refuse;
    }
    void draw_card(engine::Draw&, double px, double py, double alpha) override { drawn.push_back({px, py, alpha}); }
};

class MenuCardTest : public ::testing::Test {
protected:
    // Declared before s, whose initialiser already needs the world.
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    Card& open_card(double xto, double yto, CardStyle look = {}) {
        // The 7 comes back as the card's knop_kntr. The call is qualified because the member
        // open_card hides the namespace's template of the same name.
        auto& c = holdout::open_card<Card>(room.w(), xto, yto, 7);
        c.look = look;
        return c;
    }
};

TEST_F(MenuCardTest, SlidesInOverTenFramesAndActsOnlyWhenFullyIn) {
    Card& c = open_card(100, 200);
    for (int frame = 1; frame <= 10; ++frame) {
        // Set again before every frame, because the slide resets it to 0 without calling act().
        c.Aktiv_Klik = 1;
        room.frames(1);
        EXPECT_EQ(c.start_mn, 2) << "frame " << frame;
        EXPECT_EQ(c.Aktiv_Klik, 0) << "a tap during the slide is lost";
    }
    // Frame 1 leaves x_gran at 10 and the next ten take off one each, so the eleventh is the first
    // to show start_mn 3.
    room.frames(1);
    EXPECT_EQ(c.start_mn, 3);
    EXPECT_EQ(c.x_gran, 0);
    EXPECT_EQ(c.knop_kntr, 7);
    EXPECT_EQ(c.acted, 0);
    EXPECT_EQ(s.Klass_4, 0);

    c.Aktiv_Klik = 1;
    room.frames(1);
    EXPECT_EQ(c.acted, 1);
    EXPECT_EQ(s.Klass_4, 5050);
    EXPECT_EQ(c.Aktiv_Klik, 0);

    c.refuse = true;
    c.Aktiv_Klik = 1;
    room.frames(1);
    EXPECT_EQ(s.Klass_4, 5099);
}

TEST_F(MenuCardTest, DrawsSlidingFromTheRightWhileFadingIn) {
    Card& c = open_card(100, 200);
    room.frames(1);
    ASSERT_EQ(c.drawn.size(), 1u);  // drawn from its first frame on, at the full offset
    // The default style shifts by 5 pixels per unit of x_gran: 10 * 5 = 50.
    EXPECT_DOUBLE_EQ(c.drawn[0].x, 100 + 50);
    EXPECT_DOUBLE_EQ(c.drawn[0].y, 200);
    // Each unit of x_gran takes a ninth off the alpha. At 10 that gives about -0.21, which reaches
    // draw_card without being clamped to 0.
    EXPECT_DOUBLE_EQ(c.drawn[0].alpha, 0.9 - 10.0 / 9);
    room.frames(10);
    EXPECT_DOUBLE_EQ(c.drawn.back().x, 100);
    EXPECT_DOUBLE_EQ(c.drawn.back().alpha, 0.9);
}

TEST_F(MenuCardTest, ClosingSlidesOutIgnoresTapsAndDestroys) {
    Card& c = open_card(0, 0, CardStyle{2, 10, 1.0, CardAnchor::top_left});
    room.frames(6);  // step 2: 10 -> 0 over five frames after the first
    ASSERT_EQ(c.start_mn, 3);
    // Taken while the card lives. It turns false once the card is destroyed, and from then on c
    // must not be touched.
    engine::Handle<Card> h(c);
    c.close();
    c.Aktiv_Klik = 1;
    room.frames(1);
    EXPECT_EQ(c.acted, 0);
    EXPECT_EQ(c.x_gran, 2);
    // x_gran 2 at 10 pixels per unit, from a layout position of 0.
    EXPECT_DOUBLE_EQ(c.drawn.back().x, 20);
    room.frames(4);
    EXPECT_TRUE(h);  // x_gran 10: not yet above
    // x_gran now goes from 10 to 12, past the bound, and that destroys the card.
    room.frames(1);
    EXPECT_FALSE(h);
}

TEST_F(MenuCardTest, ClosingAWholeLayerAtOnce) {
    Card& a = open_card(0, 0);
    Card& b = open_card(0, 100);
    engine::Handle<Card> ha(a), hb(b);
    // The cards are reached through their family ob_knop_1, without naming their own type.
    for (auto& card : room.w().each<ob_knop_1>()) card.close();
    room.frames(12);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
}

// The layout is 1600 by 900. A bottom right anchor moves by the whole difference to the view, a
// centre anchor by half of it, a top left one not at all. At 21:9 and height 900 the view is 2100
// wide, so the shifts are 500 and 250.
TEST_F(MenuCardTest, AnchorsFollowTheViewSize) {
    struct Case {
        double aspect;  // the held display aspect
        double zoom_h;  // view height after zoom
        CardAnchor anchor;
        double dx, dy;  // expected shift from the layout position
    };
    const Case cases[] = {
        {16.0 / 9, 900, CardAnchor::bottom_right, 0, 0},      {16.0 / 9, 900, CardAnchor::centre, 0, 0},
        {21.0 / 9, 900, CardAnchor::bottom_right, 500, 0},    {21.0 / 9, 900, CardAnchor::centre, 250, 0},
        {21.0 / 9, 900, CardAnchor::top_left, 0, 0},          {16.0 / 9, 1080, CardAnchor::bottom_right, 320, 180},
        {21.0 / 9, 800, CardAnchor::bottom_right, 267, -100},
    };
    for (const Case& c : cases) {
        testing::TestRoom r(c.aspect);
        auto& st = r.w().create<ob_sistem>(0, 0);
        st.rs_H_in = c.zoom_h;
        // Rounded up to whole pixels: 800 * 21 / 9 = 1866.67 becomes 1867, which is where the 267
        // of the last case comes from.
        st.rs_W_in = std::ceil(c.zoom_h * st.soot_rs);
        r.w().camera().x = 300;
        r.w().camera().y = 40;
        // Created far from its place, so the expected position can only come from xto, yto, the
        // camera and the anchor.
        auto& card = r.w().create<Card>(-500, -500);
        card.xto = 1400;
        card.yto = 800;
        card.look.anchor = c.anchor;
        r.frames(11);
        EXPECT_DOUBLE_EQ(card.x, 300 + 1400 + c.dx) << c.aspect << " " << c.zoom_h;
        EXPECT_DOUBLE_EQ(card.y, 40 + 800 + c.dy) << c.aspect << " " << c.zoom_h;
        EXPECT_DOUBLE_EQ(card.drawn.back().x, card.x);
    }
}

TEST(CardPlate, TilesTheCardWithUnstretchedCornersInTheLookAskedFor) {
    engine::SheetTable sheets;
    // Fills the table up to and including the id ui_card, so that the plate's sheet exists. Its 36
    // frames are four looks of nine pieces.
    for (int i = 0; i <= static_cast<int>(sheets::ui_card); ++i) {
        engine::SheetInfo info;
        info.name = "sheet" + std::to_string(i);
        info.frames = 36;
        sheets.add(info);
    }
    const engine::FontTable fonts;
    struct Case {
        engine::Rect r;
        CardLook look;
        double corner;   // the corner pieces' scale
        double fade;     // the card's fade
        double opacity;  // the plate's: solid whenever it shows, so nothing shows through it
        PlateRim rim = PlateRim::whole;
    };
    const Case cases[] = {
        {{100, 200, 260, 300}, CardLook::normal, 1, 0.8, 1},       // a settings button
        {{-150, 10, 150, 66}, CardLook::ready, 1, 0.5, 1},         // a wide, low difficulty row
        {{0, 0, 48, 48}, CardLook::refused, 1, 0.02, 1},           // nothing but corners, barely faded in
        {{5, 5, 35, 25}, CardLook::locked, 10.0 / 24.0, -0.3, 0},  // smaller than its corners: they meet
        // docked on the view's bottom edge: the sides and middle run down to it, with no rim there
        {{520, 636, 1580, 900}, CardLook::normal, 1, 0.9, 1, PlateRim::open_bottom},
        {{0, 0, 40, 20}, CardLook::normal, 20.0 / 24.0, 0.9, 1, PlateRim::open_bottom},
    };
    for (const Case& c : cases) {
        engine::DrawList list;
        engine::Draw d(list, sheets, fonts);
        draw_card_plate(d, c.r, c.look, c.fade, c.rim);
        const bool open_bottom = c.rim == PlateRim::open_bottom;
        double area = 0;
        std::vector<int> frames;
        for (const engine::DrawRequest& q : list.requests()) {
            const engine::SpriteRequest& sp = q.sprite;
            ASSERT_EQ(sp.sheet, sheets::ui_card);
            const double w = 24 * sp.scale_x, h = 24 * sp.scale_y;
            EXPECT_GE(sp.x, c.r.left - 1e-9);
            EXPECT_GE(sp.y, c.r.top - 1e-9);
            EXPECT_LE(sp.x + w, c.r.right + 1e-9);
            EXPECT_LE(sp.y + h, c.r.bottom + 1e-9);
            EXPECT_DOUBLE_EQ(sp.alpha, c.opacity);
            area += w * h;
            frames.push_back(static_cast<int>(sp.frame));
            // Nine frames make a look, row by row: 0 to 2 the top, 3 to 5 the middle, 6 to 8 the
            // bottom. Frame 20 is piece 2 of look 2.
            const int piece = static_cast<int>(sp.frame) % 9;
            if (open_bottom) {
                EXPECT_LT(piece, 6) << "a rim piece along the open bottom";
            }
            if (piece == 0 || piece == 2 || piece == 6 || piece == 8) {
                // Two corners of 24 share each side, and each axis shrinks by itself: the 30 by 20
                // card gives 30 / 48 = 0.625 across and 20 / 48 down. With an open bottom a single
                // corner fills the height, hence 24.
                EXPECT_DOUBLE_EQ(sp.scale_x, std::min(1.0, c.r.width() / 48));
                EXPECT_DOUBLE_EQ(sp.scale_y, std::min(1.0, c.r.height() / (open_bottom ? 24 : 48)));
            }
        }
        // Inside the card and covering its whole area: no gap and no overlap.
        EXPECT_NEAR(area, c.r.width() * c.r.height(), 1e-6);
        // The card with fade -0.3 must still request its pieces, at alpha 0. With an empty list
        // the per-piece checks would pass without testing anything.
        ASSERT_FALSE(frames.empty());
        for (int f : frames) EXPECT_EQ(f / 9, static_cast<int>(c.look));
        if (c.corner < 1) {
            EXPECT_EQ(frames.size(), open_bottom ? 2u : 4u);  // no edges or middle left to draw
        }
    }
}

}  // namespace
}  // namespace holdout
