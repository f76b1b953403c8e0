// The world map in the real game: the shipped scene's points, after their first frames,
// carry the graph's ids and roads and their stamps' level, aggression and temperature.

#include <gtest/gtest.h>

#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/save/memory_folder.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {
namespace {

TEST(MapInGame, ANewGamesMapPointsTakeTheGraphAndTheirStamps) {
    testing::MemoryFolder files;
    LaunchOptions options;
    options.seed = 9;
    Game game(testing::baked_data(), options, files, nullptr);
    for (int i = 0; i < 100; ++i) game.frame({});
    game.world().goto_scene("rm_map_Osn");
    for (int i = 0; i < 3; ++i) game.frame({});
    ASSERT_EQ(game.world().scene().name, "rm_map_Osn");

    EXPECT_EQ(game.world().count<ob_map_stamp>(), 0) << "every stamp found its point";
    ASSERT_EQ(game.world().count<ob_osnmap_a>(), 108);
    for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>()) {
        const MapNode* m = find_map_node(static_cast<int>(n.n_toh));
        ASSERT_NE(m, nullptr) << "a point at " << n.x << ", " << n.y << " got no id";
        SCOPED_TRACE(m->id);
        EXPECT_EQ(n.x, m->x);
        EXPECT_EQ(n.y, m->y);
        EXPECT_EQ(n.ob_tip_st, m->type);
        EXPECT_EQ(n.yrovg, m->level);
        EXPECT_EQ(n.agresA, m->aggression);
        EXPECT_TRUE(n.temp_map >= m->temp_base && n.temp_map <= m->temp_base + 10) << n.temp_map;
        EXPECT_EQ(n.naprA, m->roads[0]);
        EXPECT_EQ(n.naprD, m->roads[3]);
        // A new game keeps every point unopened and full; the start is kept in no file.
        EXPECT_EQ(n.aktiv, 0);
        EXPECT_EQ(n.resyr, m->id == start_node ? 0 : 100);
    }
}

}  // namespace
}  // namespace holdout
