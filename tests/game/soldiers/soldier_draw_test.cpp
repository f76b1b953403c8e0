// The bars over a soldier, as the draw list records them.

#include <gtest/gtest.h>

#include <vector>

#include "engine/world.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"

namespace holdout {
namespace {

struct Bar {
    double top, width;
    engine::Color colour;
};

/// The filled rectangles drawn over the soldier's head in the last frame.
std::vector<Bar> bars(const engine::World& w, const ob_osn_Un_pex& u) {
    std::vector<Bar> out;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect) continue;
        if (r.rect.rect.left != u.x - 24) continue;
        out.push_back({u.y - r.rect.rect.top, r.rect.rect.width(), r.rect.color});
    }
    return out;
}

constexpr engine::Color orange{234, 152, 62}, red{252, 41, 12}, khaki{170, 149, 113}, yellow{244, 236, 157},
    blue{113, 163, 217}, lavender{142, 145, 223};

TEST(SoldierDrawing, BarsShowMagazinesReloadsEnergyAndTheStimulant) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    u.max_RR3 = 30;
    u.max_RR2 = 12;
    u.S3_RA = 2;
    u.S2_RA = 1;

    u.S3_RR = 15;
    u.S2_RR = 3;
    room.frames(1);
    auto b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].top, 150);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, orange);
    EXPECT_EQ(b[1].top, 142);
    EXPECT_EQ(b[1].width, 12);
    EXPECT_EQ(b[1].colour, khaki);

    // Explosive rounds and an armed grenade turn them red.
    u.razrvn = 1;
    u.Aktiv_RGA = 1;
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].colour, red);
    EXPECT_EQ(b[1].colour, red);

    // Empty: the reload counted so far, of the whole reload; nothing before it starts.
    u.S3_RR = 0;
    u.S2_RR = 0;
    u.tm_ra3 = 30;  // half of two seconds
    u.tm_ra2 = 0;
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, yellow);

    // A weapon without a magazine size or reload time yet shows no bar at all.
    u.S3_RA = 0;
    u.S2_RR = 5;
    u.max_RR2 = 0;
    room.frames(1);
    EXPECT_TRUE(bars(w, u).empty());

    // Working, he shows only his energy; under a stimulant its bar runs down frame by frame.
    u.rabota = 1;
    u.EN = 50;
    u.tm_VTM = 100;
    u.m_tm_VTM = 100;
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, blue);
    EXPECT_EQ(b[1].top, 164);
    EXPECT_NEAR(b[1].width, 99 * 48.0 / 100, 1e-9);
    EXPECT_EQ(b[1].colour, lavender);
    EXPECT_EQ(u.x_VTM, 2);
}

}  // namespace
}  // namespace holdout
