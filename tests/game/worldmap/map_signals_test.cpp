// The map's signal markers: the story's goal, the next shelter site and the call for help,
// as the campaign's state decides them when the map opens.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/sistem.h"
#include "game/test_room.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {
namespace {

struct Opening {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    ob_load_map& open() {
        for (const MapNode& n : map_nodes()) room.w().create<ob_map_1a>(n.x, n.y);
        auto& map = room.w().create<ob_load_map>(3900, 400);
        room.frames(1);
        return map;
    }
};

bool at(const MapSignal& m, int node) {
    const MapNode& n = *find_map_node(node);
    return m.icon > 0 && m.x == n.x && m.y == n.y;
}

TEST(MapSignals, StoryGoalByChapterAndState) {
    struct Case {
        double chapter;
        ChapterState state;
        int node;  // 0: no signal
    };
    const Case cases[] = {
        {1, ChapterState::approach, 109},      {8, ChapterState::approach, 811}, {9, ChapterState::approach, 811},
        {0, ChapterState::approach, 0},        {10, ChapterState::approach, 0},  {10, ChapterState::chapter_map, 0},
        {3, ChapterState::waiting_for_sos, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        Opening o;
        o.s.Osn_Miss = c.chapter;
        o.s.Aktv_Osn_Miss = c.state;
        ob_load_map& map = o.open();
        if (c.node)
            EXPECT_TRUE(at(map.story, c.node));
        else
            EXPECT_EQ(map.story.icon, 0);
    }
}

TEST(MapSignals, TheFirstChapterOpensItsWayOut) {
    Opening o;
    o.s.Osn_Miss = 1;
    o.open();
    o.room.frames(1);
    int opened = 0;
    for (const ob_osnmap_a& n : o.room.w().each<ob_osnmap_a>()) {
        const bool want = n.n_toh == 108 || n.n_toh == 110 || n.n_toh == 201 || n.n_toh == 206;
        EXPECT_EQ(n.aktiv, want ? 1 : 0) << n.n_toh;
        opened += n.aktiv == 1;
    }
    EXPECT_EQ(opened, 4);
}

TEST(MapSignals, ShelterSitesAdvanceWhereTheShelterStands) {
    {
        Opening o;
        o.s.Osn_Miss = 4;
        o.s.Shl_Miss = 1;
        o.s.shild_sv_x = 6100, o.s.shild_sv_y = 600;  // already at the first site
        ob_load_map& map = o.open();
        EXPECT_EQ(o.s.Shl_Miss, 2);
        EXPECT_TRUE(at(map.site, 410));
    }
    {
        Opening o;
        o.s.Osn_Miss = 7;
        o.s.Shl_Miss = 4;
        o.s.shild_sv_x = 550, o.s.shild_sv_y = 300;  // at the last site
        ob_load_map& map = o.open();
        EXPECT_EQ(o.s.Shl_Miss, 777);
        EXPECT_TRUE(at(map.site, 804)) << "shown once more on this visit";
    }
    {
        Opening o;
        o.s.Osn_Miss = 2;  // the first site waits for chapter 3
        o.s.Shl_Miss = 1;
        EXPECT_EQ(o.open().site.icon, 0);
    }
}

// The fourth call for help is signalled from chapter 6 on, not in chapter 6 alone, since
// chapter 7 cannot begin without it.
TEST(MapSignals, CallsForHelpAndTheirChapters) {
    struct Case {
        double sos, chapter;
        ChapterState state;
        int node;
    };
    const Case cases[] = {
        {1, 1, ChapterState::approach, 111},        {4, 5, ChapterState::approach, 0},
        {4, 6, ChapterState::approach, 508},        {4, 7, ChapterState::approach, 508},
        {5, 7, ChapterState::approach, 0},          {5, 7, ChapterState::chapter_map, 0},
        {5, 7, ChapterState::waiting_for_sos, 719}, {777, 9, ChapterState::approach, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sos * 100 + c.chapter);
        Opening o;
        o.s.Sos_Miss = c.sos;
        o.s.Osn_Miss = c.chapter;
        o.s.Aktv_Osn_Miss = c.state;
        ob_load_map& map = o.open();
        if (c.node)
            EXPECT_TRUE(at(map.sos, c.node));
        else
            EXPECT_EQ(map.sos.icon, 0);
    }
}

// A marker takes the taps on its ring, save where the ring lies nearer the middle of the point
// it stands over: the point keeps its own picture.
TEST(MapSignals, AMarkerIsFoundOnItsRingOnly) {
    Opening o;
    o.s.Osn_Miss = 1;
    o.s.Sos_Miss = 1;
    ob_load_map& map = o.open();
    const double grow = 0.5 + map.tm_koff / 100, reach = 60 * grow;
    struct Case {
        int node, signal;
        double along, across;  // from the ring's middle: toward the point's middle, and sideways
    };
    const Case cases[] = {
        {109, 1, 0, 0},         {111, 3, 0, 0},  {109, 1, 0, reach - 2},
        {109, 0, 0, reach + 2}, {109, 1, 25, 0}, {109, 0, 28, 0},  // the ring's middle is 54 px from the point's
        {109, 0, 54.4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.node << " " << c.along << " " << c.across);
        const MapNode& n = *find_map_node(c.node);
        const double rx = n.x + 20, ry = n.y - 50 - map.tm_koff / 2;
        const double len = std::hypot(n.x - rx, n.y - ry), ux = (n.x - rx) / len, uy = (n.y - ry) / len;
        EXPECT_EQ(map.signal_drawn_at(rx + ux * c.along + c.across, ry + uy * c.along), c.signal);
    }
}

}  // namespace
}  // namespace holdout
