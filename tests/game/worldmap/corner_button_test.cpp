// The corner buttons: their place against the view's edges, the outside pages they may
// open, the view's glide, and the glow over a search post.

#include <gtest/gtest.h>

#include "game/core/sistem.h"
#include "game/research/reward_offer.h"
#include "game/shelter/unique_buildings.h"
#include "game/test_room.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

// Builds small rooms holding just the objects under test, writes their fields directly, steps
// frames and reads the outcome back from the world. A button gets its role from knop_kntr and its
// place from xto and yto, and a tap is Aktiv_Klik set to 1 followed by a frame. The ob_sistem made
// first in each room carries the state that buttons and checks share, such as view size, squad
// position and pending offer. The address checks need no room and call their functions directly.
TEST(CornerButtons, KeepTheirDistanceFromTheViewsEdges) {
    for (double width : {1600.0, 1920.0}) {
        SCOPED_TRACE(width);
        testing::TestRoom room{16.0 / 9.0, 6400, 3400};
        ob_sistem& s = room.w().create<ob_sistem>(0, 0);
        s.rs_W_in = width;
        s.rs_H_in = 1080;
        auto& signal = room.w().create<ob_map_koordnt>(-500, -500);
        signal.knop_kntr = static_cast<double>(CornerKind::story);
        signal.xto = 1500;
        signal.yto = 260;
        auto& extra = room.w().create<ob_map_koordnt>(-500, -500);
        extra.knop_kntr = static_cast<double>(CornerKind::store_page);
        extra.xto = 1500;
        extra.yto = 660;
        room.frames(1);
        const double left = room.w().camera().x, top = room.w().camera().y;
        // Buttons live in room coordinates, hence the camera is subtracted. An xto of 1500 is 100
        // short of a 1600 wide view, so at 1920 the button belongs at 1820.
        EXPECT_EQ(signal.x - left, width - 100);
        EXPECT_EQ(signal.y - top, 260);
        EXPECT_EQ(extra.x - left, width - 100);
        // A yto of 660 is 240 above the bottom of a 900 high view, which gives 840 here, while the
        // story button's 260 still counts from the top.
        EXPECT_EQ(extra.y - top, 1080 - 240) << "the extra button keeps its distance from the bottom";
    }
}

TEST(CornerButtons, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(opens_as_web_page("https://example.org/holdout"));
    EXPECT_TRUE(opens_as_web_page("http://example.org"));
    for (const char* bad : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org", "HTTPS"})
        EXPECT_FALSE(opens_as_web_page(bad)) << bad;
    // The build sets no address: neither page is offered.
    EXPECT_EQ(corner_page(CornerKind::community_page, 0), "");
    EXPECT_EQ(corner_page(CornerKind::store_page, 1), "");
}

TEST(CornerButtons, TheGlideSpeedsUpAndStopsAtItsTarget) {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    room.w().create<ob_sistem>(0, 0);
    auto& target = room.w().create<ob_sis_map>(800, 450);
    auto& g = room.w().create<ob_map_gpkrd>(800, 450);
    g.x_cdnt = 3000;
    g.y_cdnt = 450;
    room.frames(1);
    EXPECT_EQ(g.Skor, 3) << "a frame far away adds two";
    // The glide removes itself on arrival, so its existence is checked before g is read again. The
    // limit of 200 makes a glide that never arrives fail below instead of looping forever.
    for (int i = 0; i < 200 && room.w().exists<ob_map_gpkrd>(); ++i) {
        EXPECT_LE(g.Skor, 40);
        room.frames(1);
    }
    EXPECT_FALSE(room.w().exists<ob_map_gpkrd>());
    EXPECT_NEAR(target.x, 3000, 45);
}

TEST(CornerButtons, TheSquadButtonShowsTheSquadWhereverTheViewIs) {
    // With the view already on the squad the glide has nowhere to go: the ring round the pin
    // is what shows the tap was taken. From afar it waits for the view to arrive.
    for (double view_x : {3950.0, 1200.0}) {
        SCOPED_TRACE(view_x);
        testing::TestRoom room{16.0 / 9.0, 6400, 3400};
        ob_sistem& s = room.w().create<ob_sistem>(0, 0);
        s.x_coor_car = 3950;
        s.y_coor_car = 550;
        room.w().create<ob_sis_map>(view_x, 550);
        auto& squad = room.w().create<ob_GPS_Otr>(0, 0);
        auto& b = room.w().create<ob_map_koordnt>(-500, -500);
        b.knop_kntr = static_cast<double>(CornerKind::squad);
        b.xto = 1500;
        b.yto = 140;
        room.frames(2);
        // The camera holds the view's top left corner: 3950 - 800 = 3150 centres a 1600 wide view
        // on 3950, and 100 + 450 = 550 does the same for the height.
        room.w().camera().x = view_x - 800;
        room.w().camera().y = 100;
        b.Aktiv_Klik = 1;
        room.frames(1);
        ASSERT_GT(squad.ping, 0);
        const double started = squad.ping;
        room.frames(3);
        if (view_x == 3950) {
            EXPECT_LT(squad.ping, started);
        } else {
            // From 1200 the view has 2750 to cover, so the glide is still under way after these
            // few frames.
            EXPECT_TRUE(room.w().exists<ob_map_gpkrd>());
            EXPECT_EQ(squad.ping, started) << "the ring waits at the start of its widening";
        }
    }
}

TEST(CornerButtons, TheRewardButtonOpensAPendingOfferOnly) {
    for (double pending : {0.0, 4.0}) {
        SCOPED_TRACE(pending);
        testing::TestRoom room;
        ob_sistem& s = room.w().create<ob_sistem>(0, 0);
        s.blok_rekl = pending;
        auto& b = room.w().create<ob_map_koordnt>(-500, -500);
        b.knop_kntr = static_cast<double>(CornerKind::reward);
        b.xto = 1500;
        b.yto = 660;
        room.frames(1);
        b.Aktiv_Klik = 1;
        room.frames(1);
        const obj_reklama* panel = room.w().first<obj_reklama>();
        EXPECT_EQ(panel != nullptr, pending > 0);
        if (panel) {
            EXPECT_EQ(panel->n_pokypk, pending);
        }
        // The tap cue is expected for both values, even when no panel opens.
        EXPECT_EQ(s.Klass_4, InterfaceCue::tap);
    }
}

TEST(CornerButtons, TheSearchGlowGoesOnceAWarehouseStands) {
    testing::TestRoom room;
    room.w().create<ob_sistem>(0, 0);
    room.w().create<ob_Psk_nch>(400, 400);
    // Frames without a warehouse come first, to show that the glow does not end by itself.
    room.frames(2);
    EXPECT_TRUE(room.w().exists<ob_Psk_nch>());
    room.w().create<str_sklad>(600, 400);
    room.frames(1);
    EXPECT_FALSE(room.w().exists<ob_Psk_nch>());
}

}  // namespace
}  // namespace holdout
