// The map controller: region files into the points and back in slot order, the night's
// regrowth, the stamps, and the shipped map scene against the graph.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene_file.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/test_room.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

struct MapRoom {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    MapRoom() {
        for (const MapNode& n : map_nodes()) room.w().create<ob_map_1a>(n.x, n.y);
    }
    ob_osnmap_a& node(int id) {
        const MapNode& n = *find_map_node(id);
        return *map_node_at(room.w(), n.x, n.y);
    }
};

// A value for each file and slot, so a point read from the wrong slot shows.
RegionSlot marked(int file, int slot) {
    return {double(file * 100 + slot), double((file + slot) % 2), 0, 0, double(file * 10 % 100 + slot)};
}

TEST(MapController, RegionFilesReachTheirPointsAndComeBackInSlotOrder) {
    MapRoom r;
    engine::Storage& st = r.room.w().storage();
    for (int k = 1; k <= 11; ++k) {
        RegionSlots slots;
        for (int s = 1; s <= 10; ++s) slots.slot[s] = marked(k, s);
        s_save_map(st, region_file(k), slots);
    }
    auto& map = r.room.w().create<ob_load_map>(3900, 400);
    map.load_graph();
    EXPECT_EQ(map.start_load, 2);

    const ob_osnmap_a& p = r.node(417);  // file 6, slot 4
    EXPECT_EQ(p.n_toh, 417);
    EXPECT_EQ(p.agresB, 604);
    EXPECT_EQ(p.aktiv, 0);
    EXPECT_EQ(p.resyr, 64);
    EXPECT_EQ(p.naprA, 416);
    EXPECT_EQ(p.naprB, 0);
    const ob_osnmap_a& start = r.node(start_node);
    EXPECT_EQ(start.n_toh, start_node);
    EXPECT_EQ(start.naprA, 101);
    EXPECT_EQ(start.resyr, 0) << "the start is in no file";

    // Changes on the points are what the walk writes back, each into its own slot.
    r.node(101).resyr = 42;
    r.node(811).agresB = 77;  // file 11, slot 7
    map.save_walk(false);
    for (int k = 1; k <= 11; ++k) {
        RegionSlots back;
        s_load_map(st, region_file(k), back);
        for (const MapNode& n : region_nodes(k)) {
            SCOPED_TRACE(n.id);
            RegionSlot want = marked(k, n.slot);
            if (n.id == 101) want.resyr = 42;
            if (n.id == 811) want.agres = 77;
            EXPECT_EQ(back.slot[n.slot].agres, want.agres);
            EXPECT_EQ(back.slot[n.slot].aktiv, want.aktiv);
            EXPECT_EQ(back.slot[n.slot].resyr, want.resyr);
        }
    }
}

TEST(MapController, EndOfDayRegrowsOnlyWhileANightIsPending) {
    MapRoom r;
    engine::Storage& st = r.room.w().storage();
    blank_campaign_files(st);
    auto& map = r.room.w().create<ob_load_map>(3900, 400);
    map.load_graph();
    r.node(101).resyr = 50;  // file 1, slot 1: up to 9 a night
    r.node(102).agresB = 400;

    r.s.dopol_xod = 0;
    map.start_save = 4;
    r.room.frames(1);
    RegionSlots back;
    s_load_map(st, region_file(1), back);
    EXPECT_EQ(back.slot[1].resyr, 50);
    EXPECT_EQ(back.slot[2].agres, 400);
    EXPECT_EQ(r.s.dopol_xod, 0);

    r.s.dopol_xod = 3;
    map.start_save = 4;
    r.room.frames(1);
    s_load_map(st, region_file(1), back);
    EXPECT_GE(back.slot[1].resyr, 50);
    EXPECT_LE(back.slot[1].resyr, 59);
    EXPECT_EQ(back.slot[2].agres, 300);
    EXPECT_EQ(r.s.dopol_xod, 2);
    EXPECT_EQ(r.node(101).resyr, 50) << "the points on screen keep their values";
}

TEST(MapController, TheSavesOfEnteringTheMapWaitForThePointsToBeWritten) {
    // A location left for the map saves the campaign on its way, but its results reach the
    // points a few frames later: nothing is committed until the map has written them too, so
    // a relaunch finds either the save before or both.
    MapRoom r;
    engine::Storage& st = r.room.w().storage();
    const MapNode& at = *find_map_node(102);
    r.s.x_coor_car = at.x;
    r.s.y_coor_car = at.y;
    r.s.loc_toh = 102;         // the squad comes from the location at this point
    st.write("probe", "1\n");  // as the location's last save
    auto& map = r.room.w().create<ob_load_map>(3900, 400);
    EXPECT_EQ(st.commit(), engine::Storage::CommitResult::held);
    r.room.frames(1);
    EXPECT_EQ(st.commit(), engine::Storage::CommitResult::held) << "the points are not written yet";
    r.room.frames(5);
    EXPECT_EQ(map.arrival_hold, 0);
    RegionSlots back;
    s_load_map(st, region_file(1), back);
    EXPECT_EQ(back.slot[2].aktiv, 1) << "the point the squad stands on was written";
    st.write("probe", "2\n");
    EXPECT_EQ(st.commit(), engine::Storage::CommitResult::committed);

    // The hold never outlives the map, and lets go in the end when no point is ever written.
    MapRoom idle;
    engine::Storage& idle_st = idle.room.w().storage();
    idle.s.x_coor_car = idle.s.y_coor_car = -5000;  // on no point: no hand-back, no save walk
    auto& idle_map = idle.room.w().create<ob_load_map>(3900, 400);
    idle_st.write("probe", "1\n");
    idle.room.frames(arrival_hold_frames - 10);
    EXPECT_EQ(idle_st.commit(), engine::Storage::CommitResult::held);
    idle.room.frames(20);
    idle_st.write("probe", "2\n");
    EXPECT_EQ(idle_st.commit(), engine::Storage::CommitResult::committed);
    auto& gone = idle.room.w().create<ob_load_map>(3900, 400);
    idle_st.write("probe", "3\n");
    EXPECT_EQ(idle_st.commit(), engine::Storage::CommitResult::held);
    idle.room.w().destroy(gone);
    idle.room.frames(1);
    idle_st.write("probe", "4\n");
    EXPECT_EQ(idle_st.commit(), engine::Storage::CommitResult::committed);
    (void)idle_map;
}

TEST(MapController, RegrowthOfRichnessAndAggression) {
    struct Case {
        int slot;
        double resyr, roll, want_resyr, agres, want_agres;
    };
    const Case cases[] = {
        {1, 96, 8.9, 100, 400, 300},  // capped at 100
        {1, 100, 8.9, 100, 14, 11},   // full stays full
        {10, 40, 2.5, 43, 13, 10},    // slot 10 grows 3 at most
        {10, 40, 0.1, 41, 12, 0},     // decays below 10: gone
        {5, 0, 5.9, 6, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        RegionSlots slots;
        slots.slot[c.slot] = {c.agres, 1, 0, 0, c.resyr};
        regrow_slots(slots, 0.75, [&](double n) { return std::min(c.roll, n - 0.01); });
        EXPECT_EQ(slots.slot[c.slot].resyr, c.want_resyr);
        EXPECT_EQ(slots.slot[c.slot].agres, c.want_agres);
    }
}

TEST(MapController, StampsMarkTheirPointOnceAndGo) {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    room.w().create<ob_sistem>(0, 0);
    auto& a = room.w().create<ob_map_6a>(1000, 1000);
    auto& b = room.w().create<ob_map_9a>(1158, 1000);  // as close as points stand
    room.w().create<ob_lvlm_7>(1000, 1000);
    room.w().create<ob_yarmap_350>(1000, 1000);
    room.w().create<ob_temp_m40>(1000, 1000);
    room.w().create<ob_lvlm_3>(1158, 1000);
    room.frames(1);
    EXPECT_EQ(a.ob_tip_st, 6);
    EXPECT_EQ(a.yrovg, 7);
    EXPECT_EQ(a.agresA, 350);
    EXPECT_TRUE(a.temp_map >= -40 && a.temp_map <= -30) << a.temp_map;
    EXPECT_EQ(b.yrovg, 3);
    EXPECT_EQ(b.agresA, 0);
    EXPECT_EQ(room.w().count<ob_map_stamp>(), 0);
}

TEST(MapController, OpeningAndTravelTargetRequests) {
    MapRoom r;
    r.room.w().create<ob_load_map>(3900, 400).load_graph();
    for (ob_osnmap_a& n : r.room.w().each<ob_osnmap_a>()) {
        n.open_t[1] = 108;
        n.naprav[2] = 102;
    }
    r.room.frames(1);
    EXPECT_EQ(r.node(108).aktiv, 1);
    EXPECT_EQ(r.node(102).aktiv, 1);
    EXPECT_EQ(r.node(102).klik_GO, 1);
    EXPECT_EQ(r.node(103).aktiv, 0);
    // A tap on a point that is no travel target changes nothing and asks for no sound, but
    // shows the refusal mark; on a target it sends the squad, with the tap cue and no mark.
    r.node(103).Aktiv_Klik = 1;
    r.room.frames(1);
    EXPECT_EQ(r.s.x_coor_car, 3900);
    EXPECT_EQ(r.s.Klass_4, 0);
    EXPECT_TRUE(r.s.refusal_mark.showing());
    for (int f = 0; f < 30 && r.s.refusal_mark.showing(); ++f) r.room.frames(1);
    ASSERT_FALSE(r.s.refusal_mark.showing());
    r.node(102).Aktiv_Klik = 1;
    r.room.frames(1);
    EXPECT_EQ(r.s.x_coor_car, 3950);
    EXPECT_EQ(r.node(102).klik_GO, 0);
    EXPECT_FALSE(r.s.refusal_mark.showing());
}

TEST(MapScene, EveryPointStandsAtItsPlaceWithItsTypeAndStamps) {
    fs::path folder = fs::path(HOLDOUT_TEST_DATA_DIR) / "scenes";
    std::vector<std::string> problems;
    auto scenes = engine::read_scene_folder(folder.string(), {}, problems);
    const engine::SceneDef* map = nullptr;
    for (const auto& s : scenes)
        if (s.name == "rm_map_Osn") map = &s;
    ASSERT_NE(map, nullptr);
    for (const MapNode& n : map_nodes()) {
        SCOPED_TRACE(n.id);
        std::vector<std::string> here;
        for (const auto& p : map->placements)
            if (p.x == n.x && p.y == n.y) here.push_back(p.type);
        const std::string temp = n.temp_base < 0    ? "m" + std::to_string(-n.temp_base)
                                 : n.temp_base == 0 ? "pm0"
                                                    : "pl" + std::to_string(n.temp_base);
        const std::vector<std::string> want{"ob_map_" + std::to_string(n.type) + "a",
                                            "ob_lvlm_" + std::to_string(n.level),
                                            "ob_yarmap_" + std::to_string(n.aggression), "ob_temp_" + temp};
        std::vector<std::string> rest;
        for (const auto& t : here)
            if (t != "ob_load_map" && t != "ob_sis_map" && t != "ob_BShkaf") rest.push_back(t);
        EXPECT_EQ(rest, want);
    }
}

}  // namespace
}  // namespace holdout
