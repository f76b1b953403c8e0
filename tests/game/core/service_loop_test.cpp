/*
 * Checks the pass in which ob_sistem serves the requests that other code leaves in its fields:
 * loads, saves, boosts, battle snapshots and the prize pause. A test sets a request, runs one
 * frame and looks at both the field and its effect, since a served request resets its own mark or
 * turns it into an answer. Several tests are about order within a pass or across two, such as
 * reading before writing, or the snapshot coming a frame after it is asked for.
 */
#include "game/core/service_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

/// Every file of a battle snapshot, as the wave generator and the pass write them.
void store_whole_snapshot(engine::Storage& st, ob_sistem& s) {
    write_snapshot_records(st, s);
    // One record for each of the soldiers 1 to 8; the numbering starts at 1.
    for (int n = 1; n <= 8; ++n) s_sold_boi(st, n, s);
    save_gener(st, GeneratorFields{}, s);
    save_str(st, RegistrySlots{});
    finish_snapshot(st, s);
}

class ServiceLoop : public ::testing::Test {
protected:
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
};

TEST_F(ServiceLoop, ALoadAndASettingsSaveOfOneFrameReadFirstThenWriteWhatWasRead) {
    // A whole battle snapshot in store, and settings that point at it.
    engine::Storage& st = room.w().storage();
    store_whole_snapshot(st, s);
    engine::RecordWriter stored;
    // Nineteen numbers: the first is NGame, the eleventh svdop_b and the last the battle state,
    // where 777 marks a stored battle.
    for (double v : {10.0, 0.0, 0.0, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 777.0})
        stored.number(v);
    st.write("sts.vrk", stored.str());

    // Both requests are set for the same pass. If the save were served first, it would replace the
    // stored 10 and 2 with the values of a fresh ob_sistem.
    s.g_load = 1;
    s.sis_save = 1;
    room.frames(1);
    EXPECT_EQ(s.g_load, 0);
    EXPECT_EQ(s.sis_save, 0);
    EXPECT_EQ(s.NGame, 10);
    EXPECT_EQ(s.svdop_b, 2);
    EXPECT_TRUE(s.akt_battle == BattleResume::resume_requested) << "777 becomes 1 at the load";
    EXPECT_EQ(s.load_boi, 1) << "and the same pass asks for the snapshot";
    engine::RecordReader back(st.read("sts.vrk"));
    EXPECT_EQ(back.next(), 10);
    // One number has been read and 17 are skipped, so the next is the nineteenth, the battle
    // state.
    for (int i = 0; i < 17; ++i) back.next();
    EXPECT_EQ(back.next(), 1) << "what was written is what was read, with the state turned to 1";
    // The snapshot asked for in the first pass is loaded in this one.
    room.frames(1);
    EXPECT_TRUE(s.akt_battle == BattleResume::restored);
    EXPECT_EQ(s.load_boi, 0);
}

TEST_F(ServiceLoop, ASnapshotMarkWithoutItsFilesIsGivenUp) {
    engine::RecordWriter stored;
    for (double v : {1.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 777.0})
        stored.number(v);
    room.w().storage().write("sts.vrk", stored.str());
    s.g_load = 1;
    // The mark is read in the first frame and the snapshot is looked for in the second. The store
    // holds only the settings, so the battle is dropped.
    room.frames(2);
    EXPECT_TRUE(s.akt_battle == BattleResume::none);
    EXPECT_EQ(s.load_boi, 0);
}

TEST_F(ServiceLoop, ASquadSwitchHealsTheWholeSquadAndSavesTheNextFrame) {
    // Three different members are changed, in health, ZD and aktiv, so that a switch touching only
    // one soldier or one field would fail.
    s.S[2].HP = 1;
    s.S[3].ZD = 40;
    s.S[8].aktiv = 0;
    // The number of the squad to switch to. It moves into N_otr and is then set back to 0.
    s.Bar_otr_Shl = 2;
    s.g_load_otr = 1;
    room.frames(1);
    EXPECT_EQ(s.N_otr, 2);
    EXPECT_EQ(s.S[2].HP, 100);
    EXPECT_EQ(s.S[3].ZD, 0);
    EXPECT_EQ(s.S[8].aktiv, 1);
    EXPECT_EQ(s.Bar_otr_Shl, 0);
    EXPECT_EQ(s.g_save, 1) << "the switch's own save waits for the next pass";
    room.frames(1);
    EXPECT_EQ(s.g_save, 0);
}

TEST_F(ServiceLoop, BoostsWaitForSoldiersAndTheReloadBoostIsAlwaysTwenty) {
    s.przs_dopB = 37;
    s.przs_zdor = 15;
    room.frames(1);
    EXPECT_EQ(s.przs_dopB, 37) << "no soldier: the boost stays pending";
    auto& u = room.w().create<ob_osn_Un_pex>(0, 0);
    u.rasch_or = 0;  // his values are set here, not loaded from his slot
    u.gotov_rr = 10;
    u.HP = 50;
    room.frames(1);
    // 10 + 20, although 37 was asked for. The health boost beside it is taken as given: 50 + 15 =
    // 65.
    EXPECT_EQ(u.gotov_rr, 30);
    EXPECT_EQ(u.HP, 65);
    EXPECT_EQ(s.przs_dopB, 0);
    EXPECT_EQ(s.przs_zdor, 0);
}

TEST_F(ServiceLoop, TheSnapshotWaitsAFullFrameAfterItIsAskedFor) {
    // Left over from before. No defence stands in the room, so gathering the record again must
    // bring this back to 0.
    s.Tyr[3].tm_dop = 40;
    s.sozd_droid = DroidRecord::recorded;
    s.save_boi = SnapshotRequest::asked;
    room.frames(1);
    EXPECT_TRUE(s.save_boi == SnapshotRequest::served_next_frame);
    EXPECT_EQ(s.Tyr[3].tm_dop, 40);
    room.frames(1);
    EXPECT_TRUE(s.save_boi == SnapshotRequest::none);
    EXPECT_EQ(s.Tyr[3].tm_dop, 0) << "the defence record is gathered afresh";
    EXPECT_TRUE(s.sozd_droid == DroidRecord::none);
}

TEST_F(ServiceLoop, ARunningResearchIsInTheSnapshotAndStaysOutOfTheCarryOver) {
    room.w().create<ob_sis_boi>(0, 0);
    auto& centre = room.w().create<str_komand>(500, 500);
    room.frames(1);
    centre.Aktiv_A = 1;
    centre.nnauki = 3;
    centre.knop_kntr = 4;
    centre.vrem_b = 2;
    centre.max_lstr = 130.5;
    s.save_boi = SnapshotRequest::asked;
    // This pass only moves the request to served_next_frame; the snapshot itself is written in the
    // next one.
    room.frames(1);
    // The snapshot is taken in the global state's step, before the centre's of that frame.
    const double minutes = centre.vrem_b, frames = centre.max_lstr;
    // The centre runs on in this frame too, but only after the snapshot is written, so the file
    // holds the values copied above.
    room.frames(1);
    ASSERT_TRUE(s.save_boi == SnapshotRequest::none);
    // A separate object outside the world, so whatever it holds after the load comes from the
    // file.
    auto resumed = std::make_unique<ob_sistem>();
    s_load_nkaDOP(room.w().storage(), *resumed);
    // Both times are stored as whole numbers, rounded up.
    EXPECT_EQ(resumed->sstr_komd_tmB, std::ceil(minutes));
    EXPECT_EQ(resumed->sstr_komd_tmA, std::ceil(frames));
    EXPECT_EQ(resumed->sstr_knop_kntr, 4);
    EXPECT_EQ(resumed->sstr_nnauki.value, 3);
    EXPECT_EQ(s.sstr_komd_tmB, 0) << "the running centre still hands its time over when the squad leaves";
    EXPECT_EQ(s.sstr_nnauki.value, 0);

    // An idle centre carries nothing into the snapshot.
    centre.nnauki = 0;
    // The same object is loaded once more. It still holds 4 and 3 from before, so the zeros prove
    // that an idle centre is written as zeros and not left out.
    s.save_boi = SnapshotRequest::asked;
    room.frames(2);
    s_load_nkaDOP(room.w().storage(), *resumed);
    EXPECT_EQ(resumed->sstr_komd_tmB, 0);
    EXPECT_EQ(resumed->sstr_nnauki.value, 0);
}

TEST_F(ServiceLoop, TheStageSaveAnswersWithTwo) {
    s.str_save = StageSaveRequest::asked;
    room.frames(1);
    EXPECT_TRUE(s.str_save == StageSaveRequest::written);
}

// The scene is named after the squad's point: 102 leads to rm_maps_102. For 150 the table has no
// such scene, so the squad stays on the map and the battle state goes back to none.
TEST(MapRedirect, AResumedBattleGoesBackToItsLocationOrIsGivenUpWithoutOne) {
    struct Case {
        double point;
        const char* room;
        BattleResume after;
    };
    for (const Case c :
         {Case{102, "rm_maps_102", BattleResume::restored}, Case{150, "rm_map_Osn", BattleResume::none}}) {
        engine::SceneTable scenes;
        for (const char* name : {"rm_map_Osn", "rm_maps_102"}) {
            engine::SceneDef def;
            def.name = name;
            def.width = 3000;
            def.height = 1000;
            scenes.add(def);
        }
        engine::WorldSetup setup;
        setup.scenes = &scenes;
        setup.first_scene = "rm_map_Osn";
        engine::World w(std::move(setup));
        auto& s = w.create<ob_sistem>(0, 0);
        store_whole_snapshot(w.storage(), s);
        s.akt_battle = BattleResume::restored;
        w.create<ob_GPS_Otr>(0, 0).n_toh = c.point;
        w.frame({});
        EXPECT_EQ(w.scene().name, c.room) << c.point;
        EXPECT_TRUE(s.akt_battle == c.after) << c.point;
        // A second frame shows that the redirect has settled: the squad is not sent off again from
        // either scene.
        w.frame({});
        EXPECT_EQ(w.scene().name, c.room) << "no redirect for ever";
    }
}

/// Stands in for a prize card: keeps its layout and number.
struct PrizeCard : engine::Object<PrizeCard, engine::Instance> {
    static constexpr std::string_view type_name = "ob_kontr_priz";
    double xto = 0, yto = 0, n_priz = 0;
    // Cards are made by type name, so their values arrive by field name. It answers true for every
    // name, including those it does not keep.
    bool set_field(std::string_view name, double value) override {
        if (name == "xto") xto = value;
        if (name == "yto") yto = value;
        if (name == "n_priz") n_priz = value;
        return true;
    }
};

TEST(PrizePause, OpensOnlyAfterTheSnapshotInTheSamePassAndPausesAllButTheCards) {
    engine::TypeRegistry types;
    types.add<PrizeCard>();
    engine::WorldSetup setup;
    setup.types = &types;
    engine::World w(std::move(setup));
    auto& s = w.create<ob_sistem>(0, 0);
    auto& other = w.create<ob_osn_Un_pex>(0, 0);
    // The rate of 90 and the kont_vrem of 3 are set so that opening the pause can be seen to bring
    // them back to 30 and 1.
    w.set_frame_rate(90);
    s.kont_vrem = 3;
    // Asked for together with the pause. The snapshot takes two passes, and the pause must wait
    // for the second.
    s.save_boi = SnapshotRequest::asked;
    s.load_priz_ak = 1;
    w.frame({});
    EXPECT_EQ(w.count<PrizeCard>(), 0) << "not while the snapshot is pending";
    w.frame({});
    ASSERT_EQ(w.count<PrizeCard>(), 4) << "the pass that writes the snapshot opens the pause";
    EXPECT_EQ(s.load_priz_ak, 0);
    EXPECT_FALSE(other.active());
    EXPECT_TRUE(s.active());
    EXPECT_EQ(w.frame_rate(), 30);
    EXPECT_EQ(s.kont_vrem, 1);
    // Keeps the last card of the walk, which is the fourth one made.
    const PrizeCard* last = nullptr;
    for (const PrizeCard& c : w.each<PrizeCard>()) last = &c;
    EXPECT_EQ(last->n_priz, 4);
    EXPECT_EQ(last->xto, 400);
    EXPECT_EQ(last->yto, 640);
}

// The request is cleared even though no card can be made, and the soldier must stay active.
TEST(PrizePause, WithoutPrizeCardsTheBattleIsNotPaused) {
    testing::TestRoom room;
    auto& s = room.w().create<ob_sistem>(0, 0);
    auto& other = room.w().create<ob_osn_Un_pex>(0, 0);
    s.load_priz_ak = 1;
    room.frames(1);
    EXPECT_EQ(s.load_priz_ak, 0);
    EXPECT_TRUE(other.active());
}

}  // namespace
}  // namespace holdout
