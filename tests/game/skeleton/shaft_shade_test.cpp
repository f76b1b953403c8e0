// Figures in a ladder shaft: the rules' shade stays on the figure, and it is drawn so that the
// figure still reads.

#include "game/skeleton/shaft_shade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

int darkest_channel(engine::Color c) {
    return std::min({int(c.r), int(c.g), int(c.b)});
}

TEST(ShaftShade, ASoldierReadsOnTheLadderAndAsHeStepsOff) {
    testing::RealGame g("shaft_shade");
    g.enter("rm_maps_102");
    g.run("wait 60");
    g.run("tap 805 700");  // the first recruit at the start
    g.run("wait 20");
    g.run("tap 800 500");  // the post on the floor above, up the ladder
    engine::World& w = g.w();
    int shaded_frames = 0, darkest = 255;
    for (int f = 0; f < 400; ++f) {
        g.frames(1);
        bool shaded = false;
        for (const ob_Unit_A& u : w.each<ob_Unit_A>()) shaded = shaded || u.cvet_go == shaft_shade;
        if (!shaded) continue;
        ++shaded_frames;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::r_bron_telo)
                darkest = std::min(darkest, darkest_channel(r.sprite.tint));
    }
    ASSERT_GT(shaded_frames, 30) << "he climbed, in the shaft's shade";
    EXPECT_GE(darkest, 150) << "no figure is drawn as a black silhouette";
}

TEST(ShaftShade, OnlyTheShaftsShadeIsLifted) {
    struct Case {
        engine::Color tint;
        bool dropping;
        engine::Color drawn;
    };
    const Case cases[] = {
        {shaft_shade, false, shaft_drawn},                             // a climber
        {engine::Color::black(), true, shaft_drawn},                   // a body falling down the shaft
        {engine::Color::black(), false, engine::Color::black()},       // a charred body
        {engine::Color{97, 97, 97}, true, engine::Color{97, 97, 97}},  // a body charring as it falls
        {engine::Color::white(), false, engine::Color::white()},
    };
    for (const Case& c : cases) EXPECT_EQ(drawn_tint(c.tint, c.dropping), c.drawn);
    EXPECT_GE(darkest_channel(shaft_drawn), 150);
}

}  // namespace
}  // namespace holdout
