// A dark room dims its buildings: the darkness is drawn over them, not under them, and never
// hides them.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/real_game.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/light.h"

namespace holdout {
namespace {

TEST(Darkness, DimsTheBuildingsOfAnUnlitRoomWithoutHidingThem) {
    testing::RealGame g("darkness");
    g.enter("rm_maps_102");
    g.run("wait 60");
    engine::World& w = g.w();
    str_kyhnia& kitchen = w.create<str_kyhnia>(1300, 955);
    kitchen.Aktiv_A = 1;
    w.first<ob_sis_Svet>()->kntr_svet = LightState::fading_to_dark;
    // Where the kitchen stands in the list, and its room's shade.
    auto find = [&](int& building, int& darkness) {
        building = darkness = -1;
        const auto& requests = w.draw_list().requests();
        for (int i = 0; i < static_cast<int>(requests.size()); ++i) {
            const engine::DrawRequest& r = requests[static_cast<std::size_t>(i)];
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::rstr_kyhnia) building = i;
            if (r.kind == engine::DrawRequest::Kind::rect && r.rect.rect.left <= kitchen.x &&
                r.rect.rect.right >= kitchen.x && r.rect.rect.top <= kitchen.y - 50 &&
                r.rect.rect.bottom >= kitchen.y - 50 && r.rect.color == engine::Color::hex(0x05080c))
                darkness = i;
        }
    };
    int building = -1, darkness = -1;
    // Half dark, the kitchen is drawn and the shade over it.
    g.run("wait 20");
    find(building, darkness);
    ASSERT_GE(darkness, 0) << "the kitchen's room is one of the dark rooms";
    ASSERT_GE(building, 0);
    EXPECT_LT(building, darkness);
    // Wholly dark, the kitchen is still drawn, dim under a shade that lets it show.
    g.run("wait 120");
    find(building, darkness);
    ASSERT_GE(darkness, 0);
    ASSERT_GE(building, 0) << "a dark room still shows what stands in it";
    EXPECT_LT(building, darkness);
    EXPECT_LT(w.draw_list().requests()[static_cast<std::size_t>(darkness)].rect.alpha, 1);
}

}  // namespace
}  // namespace holdout
