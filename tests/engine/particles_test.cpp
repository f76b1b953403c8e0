// Particle bursts: how many, where, how long they live, and their trails.

#include "engine/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw_list.h"

namespace engine {
namespace {

/// A particle that stands still, so that positions can be checked after a frame.
ParticleType still(double life_min, double life_max) {
    ParticleType t;
    t.speed = {0, 0};
    // Tests that need one exact lifetime pass equal ends, which leaves the random pick no room;
    // size is pinned to 1 in the same way.
    t.life = {life_min, life_max};
    t.size = {1, 1};
    return t;
}

// Draws one system into a throwaway list and returns its sprites in draw order. Tests index into
// the result, so they count on particles being drawn in the order they were burst.
std::vector<SpriteRequest> sprites(const Particles& p, ParticleSystemId s) {
    DrawList list;
    p.draw_system(s, list);
    std::vector<SpriteRequest> out;
    for (const auto& r : list.requests()) {
        EXPECT_EQ(r.kind, DrawRequest::Kind::sprite);
        out.push_back(r.sprite);
    }
    return out;
}

TEST(Particles, BurstCountsAndBoundsForEachRegionAndSpread) {
    for (Spread spread : {Spread::even, Spread::gaussian, Spread::inverse_gaussian}) {
        // The fixed seed makes the counts below repeat exactly from run to run.
        Random random(7);
        Particles p(random);
        auto sys = p.add_system(-91);
        auto type = p.add_type(still(10, 10));
        const Rect around{95, 195, 105, 205};  // a 5 px ellipse about (100, 200)
        p.burst(sys, type, Region::ellipse, spread, around, 200);
        const Rect line{40, 300, 50, 300};  // ten pixels at one height
        p.burst(sys, type, Region::line, spread, line, 200);
        EXPECT_EQ(p.live_count(), 400u);
        auto drawn = sprites(p, sys);
        ASSERT_EQ(drawn.size(), 400u);
        double near_middle = 0, near_edge = 0;
        for (std::size_t i = 0; i < 200; ++i) {
            // Dividing by the radius of 5 turns the ellipse into a unit circle. A particle at
            // (103, 204) gives 0.6 and 0.8, so r is 1, right on the edge.
            double dx = (drawn[i].x - 100) / 5, dy = (drawn[i].y - 200) / 5;
            double r = std::sqrt(dx * dx + dy * dy);
            EXPECT_LE(r, 1 + 1e-9);
            // By area the disc inside 0.3 is 9% of the ellipse and the ring outside 0.7 is 51%, so
            // more hits in the middle than at the edge need a real pull to the centre.
            if (r < 0.3) near_middle += 1;
            if (r > 0.7) near_edge += 1;
        }
        for (std::size_t i = 200; i < 400; ++i) {
            EXPECT_GE(drawn[i].x, 40);
            EXPECT_LE(drawn[i].x, 50);
            EXPECT_EQ(drawn[i].y, 300);
        }
        if (spread == Spread::gaussian) {
            EXPECT_GT(near_middle, near_edge);
        }
        if (spread == Spread::inverse_gaussian) {
            EXPECT_GT(near_edge, near_middle);
        }
    }
}

TEST(Particles, LifeEndsWithinItsRangeAndAlphaFollowsIt) {
    Random random(3);
    Particles p(random);
    auto sys = p.add_system(0);
    ParticleType t = still(6, 10);
    t.alpha_start = 0.4;
    t.alpha_middle = 0.2;
    t.alpha_end = 0;
    auto type = p.add_type(t);
    p.burst(sys, type, Region::ellipse, Spread::even, {0, 0, 10, 10}, 50);
    for (const auto& s : sprites(p, sys)) EXPECT_DOUBLE_EQ(s.alpha, 0.4);
    // After five frames even a life of 10 has reached its middle, where alpha is 0.2, while a life
    // of 6 still has a frame to go and so has not faded to 0.
    for (int frame = 1; frame <= 5; ++frame) p.advance();
    EXPECT_EQ(p.live_count(), 50u) << "none lives less than 6 frames";
    for (const auto& s : sprites(p, sys)) {
        EXPECT_LE(s.alpha, 0.2 + 1e-9);  // at or past the middle of every life
        EXPECT_GT(s.alpha, 0);
    }
    // A particle is gone once its age reaches its life, so the tenth advance removes even the
    // longest-lived.
    for (int frame = 6; frame <= 10; ++frame) p.advance();
    EXPECT_EQ(p.live_count(), 0u) << "none lives more than 10 frames";
    p.burst(sys, type, Region::line, Spread::even, {0, 0, 10, 0}, 0);
    EXPECT_EQ(p.live_count(), 0u);
}

TEST(Particles, TrailsAreReleasedEveryFrameAtEachParticle) {
    Random random(11);
    Particles p(random);
    auto sys = p.add_system(-500);
    // Trail particles outlive the test by far, so a drop in the live count can only come from the
    // heads.
    auto trail = p.add_type(still(100, 100));
    ParticleType head = still(3, 3);
    head.speed = {2, 2};
    head.direction = {90, 90};  // straight up the screen
    head.trail_type = trail;
    head.trail_count = 2;
    auto type = p.add_type(head);
    p.burst(sys, type, Region::line, Spread::even, {10, 50, 10, 50}, 3);
    EXPECT_EQ(p.live_count(), 3u);
    p.advance();  // heads move to y 48 and drop 2 each
    EXPECT_EQ(p.live_count(), 3u + 6u);
    p.advance();
    EXPECT_EQ(p.live_count(), 3u + 12u);
    p.advance();  // the heads die at age 3 and release nothing more
    EXPECT_EQ(p.live_count(), 12u);
    auto drawn = sprites(p, sys);
    // Three heads drop two each at y 48 after the first move and two at y 46 after the second, and
    // the drops stand still. Released before the move, the first six would lie at y 50 instead.
    int at_48 = 0, at_46 = 0;
    for (const auto& s : drawn) {
        EXPECT_NEAR(s.x, 10, 1e-9);
        if (std::abs(s.y - 48) < 1e-9) ++at_48;
        if (std::abs(s.y - 46) < 1e-9) ++at_46;
    }
    EXPECT_EQ(at_48, 6);
    EXPECT_EQ(at_46, 6);
    // Clearing removes the particles but keeps the system, so its id is still counted.
    p.clear();
    EXPECT_EQ(p.live_count(), 0u);
    EXPECT_EQ(p.system_count(), 1u);
}

TEST(Particles, MotionGravityAndGrowth) {
    Random random(5);
    Particles p(random);
    auto sys = p.add_system(0);
    ParticleType t = still(50, 50);
    t.speed = {3, 3};
    t.speed_change = -1;
    t.direction = {0, 0};  // to the right
    t.gravity = 0.5;       // down
    t.size = {1, 1};
    t.size_change = 0.25;
    p.burst(sys, p.add_type(t), Region::line, Spread::even, {0, 0, 0, 0}, 1);
    for (int i = 0; i < 5; ++i) p.advance();
    auto s = sprites(p, sys).at(0);
    // The steps are 3, 2, 1, 0, 0, so each move uses the speed from before that frame's change.
    // Without the stop at zero the fifth step would be -1 and x would end at 5.
    EXPECT_NEAR(s.x, 3 + 2 + 1, 1e-9);  // slows to a stop, never backwards
    // Gravity counts from the first frame: the falls are 0.5, 1, 1.5, 2 and 2.5, together 7.5.
    EXPECT_NEAR(s.y, 0.5 * (1 + 2 + 3 + 4 + 5), 1e-9);
    // Five frames of growth by 0.25 on a starting size of 1.
    EXPECT_NEAR(s.scale_x, 2.25, 1e-9);
}

TEST(Particles, FramesFromTheSheetTable) {
    SheetTable sheets;
    SheetInfo info;
    info.name = "spark";
    info.frames = 4;
    sheets.add(info);  // sheet id 0
    Random random(9);
    Particles p(random, &sheets);
    auto sys = p.add_system(0);
    // A life of 8 outlasts the six frames advanced below, so no particle drops out and each index
    // means the same one before and after.
    ParticleType kept = still(8, 8);
    kept.image = SheetId{0};
    kept.frames = FrameMode::random_kept;
    ParticleType first = kept;
    first.frames = FrameMode::first;
    ParticleType played = kept;
    played.frames = FrameMode::play_once;
    // The order of the bursts fixes the indexes used below: 0 to 39 keep a random frame, 40 stays
    // on the first, 41 plays through.
    p.burst(sys, p.add_type(kept), Region::line, Spread::even, {0, 0, 10, 0}, 40);
    p.burst(sys, p.add_type(first), Region::line, Spread::even, {0, 0, 10, 0}, 1);
    p.burst(sys, p.add_type(played), Region::line, Spread::even, {0, 0, 10, 0}, 1);
    auto before = sprites(p, sys);
    std::vector<int> seen(4, 0);
    for (std::size_t i = 0; i < 40; ++i) {
        ASSERT_GE(before[i].frame, 0);
        ASSERT_LT(before[i].frame, 4);
        ++seen[static_cast<std::size_t>(before[i].frame)];
    }
    for (int n : seen) EXPECT_GT(n, 0) << "every frame is picked sometimes";
    for (int i = 0; i < 6; ++i) p.advance();
    auto after = sprites(p, sys);
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(after[i].frame, before[i].frame) << "kept for life";
    EXPECT_EQ(after[40].frame, 0);
    EXPECT_EQ(before[41].frame, 0);
    EXPECT_EQ(after[41].frame, 3);  // age 6 of 8: the last quarter
    EXPECT_EQ(after[0].sheet, SheetId{0});
}

}  // namespace
}  // namespace engine
