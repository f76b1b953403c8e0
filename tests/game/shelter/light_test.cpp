#include "game/shelter/light.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/camera_target.h"
#include "game/shelter/room_marker.h"
#include "game/test_room.h"

namespace holdout {
namespace {

// The darkness drawn this frame: its rectangles, in drawing order.
std::vector<engine::RectRequest> darkness_drawn(testing::TestRoom& room) {
    std::vector<engine::RectRequest> out;
    for (const auto& r : room.w().draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::rect) out.push_back(r.rect);
    return out;
}

/// The rooms the darkness covers whole, its bands running on from ceiling to floor.
int rooms_covered(const std::vector<engine::RectRequest>& drawn) {
    int whole = 0;
    for (std::size_t i = 0; i < drawn.size();) {
        const engine::Rect first = drawn[i].rect;
        double bottom = first.bottom;
        std::size_t j = i + 1;
        while (j < drawn.size() && drawn[j].rect.left == first.left && drawn[j].rect.right == first.right &&
               drawn[j].rect.top == bottom)
            bottom = drawn[j++].rect.bottom;
        if (first.right - first.left == ob_sis_Svet::room_w && bottom - first.top == ob_sis_Svet::room_h) ++whole;
        i = j;
    }
    return whole;
}

TEST(Light, EveryRoomOpensDarkAndIsLitAHundredFramesLater) {
    testing::TestRoom room;
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    room.frames(99);
    EXPECT_EQ(light.svet_a, 1);
    EXPECT_FALSE(light.lit());
    room.frames(1);
    EXPECT_TRUE(light.lit());
    EXPECT_TRUE(light.kntr_svet == LightState::fading_to_lit);
    room.frames(1);
    EXPECT_TRUE(light.kntr_svet == LightState::lit);
}

TEST(Light, AFadeTurnsAroundFromTheLevelItReached) {
    testing::TestRoom room;
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    light.svet_a = 0;
    light.kntr_svet = LightState::fading_to_dark;
    room.frames(40);
    EXPECT_EQ(light.svet_a, 40);
    light.kntr_svet = LightState::fading_to_lit;  // the generator runs again
    room.frames(40);
    EXPECT_EQ(light.svet_a, 0);
    light.kntr_svet = LightState::fading_to_dark;
    room.frames(101);
    EXPECT_EQ(light.svet_a, 100);
    EXPECT_TRUE(light.kntr_svet == LightState::dark);
}

TEST(Light, DarkRoomsAreDrawnByTheDarknessAndNotAtAllOnceLit) {
    testing::TestRoom room;
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    room.w().create<ob_kr_SVET>(600, 375);
    room.w().create<ob_kr_SVET>(1000, 375);
    room.frames(1);
    ASSERT_EQ(light.n_rym, 2);
    EXPECT_EQ(light.rooms[1].xrm, 400);
    EXPECT_EQ(light.rooms[1].yrm, 250);
    EXPECT_EQ(rooms_covered(darkness_drawn(room)), 2);
    const std::vector<engine::RectRequest> fading = darkness_drawn(room);

    light.svet_a = 100;
    light.kntr_svet = LightState::dark;
    room.frames(1);
    // Wholly dark, every shade is at its full strength, and still none hides what is under it:
    // a dark room reads as a room in the dark.
    const std::vector<engine::RectRequest> dark = darkness_drawn(room);
    ASSERT_EQ(dark.size(), fading.size());
    for (std::size_t i = 0; i < dark.size(); ++i) {
        EXPECT_DOUBLE_EQ(fading[i].alpha, dark[i].alpha * 0.99) << "the shade follows the darkness level";
        EXPECT_LT(dark[i].alpha, 0.9);
        EXPECT_GT(dark[i].alpha, 0.5);
    }

    light.svet_a = 30;
    light.kntr_svet = LightState::lit;
    room.frames(1);
    EXPECT_TRUE(darkness_drawn(room).empty());
}

TEST(Light, ADarkRoomReachesOverTheUnmarkedRoomsBesideIt) {
    testing::TestRoom room;
    room.w().create<ob_sis_Svet>(0, 0);
    auto& marker = room.w().create<ob_kr_SVET>(1000, 375);
    ASSERT_TRUE(marker.set_field("dark_left", 400));
    ASSERT_TRUE(marker.set_field("dark_right", 800));
    room.frames(1);
    const std::vector<engine::RectRequest> drawn = darkness_drawn(room);
    ASSERT_FALSE(drawn.empty());
    // One shade from the room on its left to the second room on its right, ceiling to floor,
    // no gap and no overlap with the band above.
    double top = drawn.front().rect.top;
    for (const engine::RectRequest& r : drawn) {
        EXPECT_EQ(r.rect.left, 1000 - 200 - 400);
        EXPECT_EQ(r.rect.right, 1000 + 200 + 800);
        EXPECT_EQ(r.rect.top, top);
        top = r.rect.bottom;
    }
    EXPECT_EQ(drawn.front().rect.top, 250);
    EXPECT_EQ(top, 500);
}

TEST(Light, TwentyDarkRoomsAtMostAndMarkersWaitForALight) {
    testing::TestRoom room;
    for (int i = 0; i < 21; ++i) room.w().create<ob_kr_SVET2>(200 + 400.0 * i, 125);
    room.frames(3);
    EXPECT_EQ(room.w().count<osn_kont_rym>(), 21);  // no light yet: they wait
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    room.frames(1);
    EXPECT_EQ(light.n_rym, 20);
    EXPECT_EQ(light.rooms[20].xrm, 200 + 400.0 * 19 - 200);
    EXPECT_EQ(room.w().count<osn_kont_rym>(), 1);  // the 21st keeps trying
    room.frames(5);
    EXPECT_EQ(room.w().count<osn_kont_rym>(), 1);
    EXPECT_EQ(light.n_rym, 20);
}

/// A marker that both darkens its room and brings the camera, so it waits for both.
struct CameraMarker : engine::Object<CameraMarker, osn_kont_rym> {
    static constexpr std::string_view type_name = "test_camera_marker";
    void create() override {
        osn_kont_rym::create();
        kntr_camer = 1;
        svet_aktv = 1;
    }
};

TEST(RoomMarkers, ACameraMarkerBringsTheCameraTargetToItselfOnceBothAreThere) {
    testing::TestRoom room;
    auto& marker = room.w().create<CameraMarker>(1800, 855);
    room.frames(2);
    EXPECT_TRUE(marker.alive());
    auto& light = room.w().create<ob_sis_Svet>(0, 0);
    auto& target = room.w().create<osn_sis_mb>(800, 450);
    room.frames(1);
    EXPECT_EQ(light.n_rym, 1);
    EXPECT_EQ(target.x, 1800);
    EXPECT_EQ(target.y, 855);
    EXPECT_FALSE(room.w().exists<osn_kont_rym>());
}

}  // namespace
}  // namespace holdout
