// The world map's graph: its shape, its spacing and a walk through the campaign that shows
// every goal can be reached, and left again, in the chapter that needs it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/worldmap/map_graph.h"

namespace holdout {
namespace {

std::vector<int> roads_of(const MapNode& n) {
    std::vector<int> out;
    for (int r : n.roads)
        if (r != 0) out.push_back(r);
    return out;
}

bool lists(const MapNode& n, int id) {
    for (int r : n.roads)
        if (r == id) return true;
    return false;
}

TEST(MapGraph, RoadsRunBothWaysButTheStartsOne) {
    ASSERT_EQ(map_nodes().size(), 108u);
    int two_way = 0;
    std::map<int, int> by_degree;
    for (const MapNode& n : map_nodes()) {
        SCOPED_TRACE(n.id);
        auto roads = roads_of(n);
        ASSERT_FALSE(roads.empty());
        if (n.id != start_node) ++by_degree[static_cast<int>(roads.size())];
        for (int r : roads) {
            const MapNode* m = find_map_node(r);
            ASSERT_NE(m, nullptr) << "road to " << r;
            if (n.id == start_node) {
                EXPECT_FALSE(lists(*m, start_node)) << "the start is left for good";
                continue;
            }
            EXPECT_TRUE(lists(*m, n.id)) << "no road back from " << r;
            EXPECT_EQ(m->land, n.land) << "a road crosses the sea to " << r;
            if (r > n.id) ++two_way;
        }
    }
    EXPECT_EQ(two_way, 122);
    EXPECT_EQ(by_degree, (std::map<int, int>{{1, 17}, {2, 50}, {3, 33}, {4, 7}}));
}

TEST(MapGraph, RegionFilesHoldEveryPointOnceInSlotOrder) {
    std::set<std::pair<int, int>> taken;
    std::size_t kept = 0;
    for (int k = 1; k <= 11; ++k) {
        auto file = region_nodes(k);
        ASSERT_EQ(file.size(), k == 11 ? 7u : 10u) << "file " << k;
        for (std::size_t i = 0; i < file.size(); ++i) {
            EXPECT_EQ(file[i].file, k);
            EXPECT_EQ(file[i].slot, static_cast<int>(i) + 1);
            EXPECT_TRUE(taken.insert({file[i].file, file[i].slot}).second);
        }
        kept += file.size();
    }
    EXPECT_EQ(kept, 107u);
    EXPECT_EQ(find_map_node(start_node)->file, 0);
    EXPECT_TRUE(region_nodes(0).empty());
    EXPECT_TRUE(region_nodes(12).empty());
}

TEST(MapGraph, TypesLevelsAggressionAndTemperatureOfEveryPoint) {
    const std::map<int, int> fixed{{101, 9}, {314, 9}, {410, 9}, {701, 9}, {804, 9}, {108, 6}, {201, 6}, {301, 6},
                                   {411, 6}, {501, 6}, {601, 6}, {110, 7}, {206, 7}, {403, 7}, {716, 7}};
    for (const MapNode& n : map_nodes()) {
        SCOPED_TRACE(n.id);
        auto f = fixed.find(n.id);
        if (f != fixed.end())
            EXPECT_EQ(n.type, f->second);
        else
            EXPECT_TRUE(n.type >= 1 && n.type <= 10 && n.type != 6 && n.type != 7 && n.type != 9) << n.type;
        EXPECT_TRUE(n.level >= 1 && n.level <= 10);
        EXPECT_EQ(n.aggression, 50 * n.level) << "aggression rises with the level";
        EXPECT_TRUE(n.temp_base >= -40 && n.temp_base <= 20 && n.temp_base % 10 == 0);
    }
    EXPECT_EQ(find_map_node(start_node)->level, 1);
    EXPECT_EQ(find_map_node(811)->level, 10);
}

// Points stand so far apart that a point's box never holds another's place, and a stamp on
// one place touches that point's box alone.
TEST(MapGraph, PointsStandFarEnoughApartForTheirMarkers) {
    constexpr double half = 40, stamp_half = 6;  // the marker's and the stamp's boxes
    double closest = 1e9;
    for (const MapNode& a : map_nodes()) {
        for (const MapNode& b : map_nodes()) {
            if (a.id == b.id) continue;
            closest = std::min(closest, std::hypot(a.x - b.x, a.y - b.y));
            const bool touches = std::abs(a.x - b.x) <= half + stamp_half && std::abs(a.y - b.y) <= half + stamp_half;
            EXPECT_FALSE(touches) << "a stamp on " << a.id << " touches " << b.id;
        }
    }
    EXPECT_GE(closest, 158);
}

// --- the campaign walk ---------------------------------------------------------------------

/// What a squad can do: roads from its point, a ship between opened ports, a plane between
/// opened airports, and (once there is a shelter) the drive home.
struct Walk {
    std::set<int> opened;
    int shelter = 0;

    std::set<int> reach(int from, bool drive_home) const {
        std::set<int> seen{from};
        std::vector<int> todo{from};
        std::set<int> open = opened;
        if (drive_home && shelter) {
            if (seen.insert(shelter).second) todo.push_back(shelter);
        }
        while (!todo.empty()) {
            const MapNode& n = *find_map_node(todo.back());
            todo.pop_back();
            open.insert(n.id);  // arriving opens a point
            std::vector<int> next = roads_of(n);
            if (n.type == port_type || n.type == airport_type)
                for (const MapNode& m : map_nodes())
                    if (m.type == n.type && open.count(m.id)) next.push_back(m.id);
            for (int r : next)
                if (seen.insert(r).second) todo.push_back(r);
            // A port or airport opened just now may be reachable from one seen earlier.
            for (int id : std::set<int>(seen)) {
                const MapNode& s = *find_map_node(id);
                if (s.type != port_type && s.type != airport_type) continue;
                for (const MapNode& m : map_nodes())
                    if (m.type == s.type && open.count(m.id) && seen.insert(m.id).second) todo.push_back(m.id);
            }
        }
        return seen;
    }
};

struct Chapter {
    int number;
    std::array<int, 4> opens;  // what the chapter's signal opens
    std::vector<int> needed;   // goal, shelter sites and calls for help of the chapter
};

TEST(MapGraph, EveryGoalCanBeReachedAndLeftInItsChapter) {
    const std::vector<Chapter> chapters{
        {1, {108, 110, 201, 206}, {109, 111}},
        {2, {}, {205, 207}},
        {3, {301}, {319, 306, 314}},
        {4, {403}, {417, 410}},
        {5, {411, 601}, {604}},
        {6, {501, 716}, {519, 508, 701}},
        {7, {}, {711, 719, 804}},
        {8, {}, {811}},
        {9, {}, {811}},
    };
    Walk walk;
    // Before the first shelter the squad has only the roads from the start.
    auto first = walk.reach(start_node, false);
    ASSERT_TRUE(first.count(101)) << "the start reaches no shelter site";
    EXPECT_EQ(find_map_node(101)->type, shelter_type);
    walk.shelter = 101;
    for (int id : first) walk.opened.insert(id);
    int at = 101;
    for (const Chapter& c : chapters) {
        SCOPED_TRACE(c.number);
        for (int id : c.opens)
            if (id) walk.opened.insert(id);
        auto reach = walk.reach(at, true);
        for (int id : c.needed) {
            ASSERT_TRUE(reach.count(id)) << id << " cannot be reached";
            // Left again: from there a road leads on, and the squad can still come home.
            auto onward = walk.reach(id, false);
            EXPECT_GT(onward.size(), 1u) << id << " is a dead end";
            if (find_map_node(id)->type == shelter_type) walk.shelter = id;
        }
        for (int id : reach) walk.opened.insert(id);
        at = c.needed.front();
    }
    EXPECT_EQ(walk.shelter, 804);
}

TEST(MapGraph, RegrowthCapsFollowTheSlot) {
    const std::array<int, 12> caps{0, 9, 8, 7, 7, 6, 5, 4, 4, 3, 3, 0};
    for (int s = 0; s <= 11; ++s) EXPECT_EQ(regrowth_cap(s), caps[static_cast<std::size_t>(s)]) << s;
}

}  // namespace
}  // namespace holdout
