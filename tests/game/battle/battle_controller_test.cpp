/*
 * Drives the battle controller, ob_sis_boi, through whole frames of a world and checks what it
 * leaves in the shared state, in storage, among the instances and in the draw list. Most tests
 * build a BattleRoom, set fields of ob_sistem, create the controller and then run frames. The
 * order matters where a resume or a recorded drone is tested, because the controller acts on those
 * fields during its creation. The last two tests load the real game instead, as they need its
 * sheets, its rooms and its taps.
 */
#include "game/battle/battle_controller.h"

#include <assets/sheet_ids.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drive/screen_texts.h"
#include "game/battle/battle_room.h"
#include "game/battle/scene_markers.h"
#include "game/core/named_types.h"
#include "game/core/tap_layers.h"
#include "game/core/vital_icons.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/goal_controller.h"
#include "game/real_game.h"
#include "game/save/save.h"
#include "game/shelter/building.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {
namespace {

using testing::BattleRoom;

// A structure whose heat the test sets by hand. It derives from ob_osn_str so that the
// controller's stove slots can hold a handle to it.
struct Stove : engine::Object<Stove, ob_osn_str> {
    static constexpr std::string_view type_name = "test_stove";
    double given = 0;
    double heat() const override { return given; }
};

// The lower bands begin on their edge: -20 is already 1, 0 is 2, 10 is 3 and 18 is 4. The last
// edge goes the other way: 24 still belongs to 4, and 5 begins above it.
TEST(BattleController, TemperatureBandsAtTheirEdges) {
    struct Row {
        double degrees, band;
    };
    const Row rows[] = {{-20.5, 0}, {-20, 1}, {-0.5, 1}, {0, 2},    {10, 3},
                        {17.9, 3},  {18, 4},  {24, 4},   {24.5, 5}, {60, 5}};
    for (const Row& r : rows) EXPECT_EQ(temperature_band(r.degrees), r.band) << r.degrees;
}

TEST(BattleController, TheTemperatureIsTheOutdoorsPlusTheSpreadPlusTheRegisteredStoves) {
    BattleRoom r;
    r.sistem().rs_tmp_osn = -40;
    auto& boi = r.w().create<ob_sis_boi>(1200, 500);
    r.frames(1);
    // -40 outdoors and a spread of 10 give -30, which is below -20 and so in band 0.
    EXPECT_EQ(r.sistem().rs_tmp, -30);
    EXPECT_EQ(r.sistem().n_tmp, 0);

    auto& a = r.w().create<Stove>(0, 0);
    auto& b = r.w().create<Stove>(0, 0);
    a.given = 25;
    b.given = 17;
    // The slots hold handles, so a stove that is destroyed later empties its slot by itself.
    boi.pech[1] = engine::Handle<ob_osn_str>(&a);
    boi.pech[2] = engine::Handle<ob_osn_str>(&b);
    r.frames(30);  // the next update comes 30 frames after the last
    EXPECT_EQ(r.sistem().rs_tmp, -30);
    r.frames(1);
    // -30 plus 25 and 17 gives 12, which falls in band 3 (10 up to 18).
    EXPECT_EQ(r.sistem().rs_tmp, 12);
    EXPECT_EQ(r.sistem().n_tmp, 3);

    b.destroy();  // a slot whose stove is gone adds nothing
    r.frames(31);
    // Just the stove of 25 is left: -30 + 25 = -5.
    EXPECT_EQ(r.sistem().rs_tmp, -5);
}

std::vector<ob_osn_chat*> chats(BattleRoom& r) {
    std::vector<ob_osn_chat*> out;
    for (auto& c : r.w().each<ob_osn_chat>()) out.push_back(&c);
    return out;
}

TEST(BattleController, TheLastSoldierFallingOpensOneDefeatDialogue) {
    struct Case {
        bool tutorial;
        double stage, dialogue;
    };
    // Outside the tutorial the dialogue is 1997. Stages 20 and 10 of the tutorial have their own,
    // and another stage, such as 50, falls back to 1997.
    const Case cases[] = {{false, 0, 1997}, {true, 20, 1995}, {true, 10, 1994}, {true, 50, 1997}};
    for (const Case& c : cases) {
        BattleRoom r;
        // A value that can be recognised again: it has to arrive in the dialogue's otrdoas2.
        r.sistem().N_otr = 3;
        if (c.tutorial) {
            // A controller that has read its stage and waits on a task that never comes.
            auto& tutorial = r.w().create<ob_trng>(0, 0);
            tutorial.trng_1 = c.stage;
            tutorial.str_load = 0;
            tutorial.akt_trng = c.stage == 20 ? 12 : 3;
        }
        r.w().create<ob_sis_boi>(1200, 500);
        auto& soldier = r.w().create<ob_Unit_A>(500, 725);
        // The controller has to see a living soldier first. A battle that never had one does not
        // count as lost, as the next test shows.
        r.frames(2);
        EXPECT_TRUE(chats(r).empty());
        soldier.destroy();
        // More frames than one, so that a controller that opened a dialogue in each frame would be
        // caught by the size check below.
        r.frames(3);
        const auto open = chats(r);
        ASSERT_EQ(open.size(), 1u) << c.stage;
        EXPECT_EQ(open[0]->N_Syget, c.dialogue) << c.stage;
        EXPECT_EQ(open[0]->otrdoas2, 3);
        EXPECT_EQ(open[0]->otrdoas, 0);
        EXPECT_EQ(open[0]->x, 900);
    }
}

// Two reasons for silence. In the first room there was never a soldier to lose; in the second a
// soldier falls just as in the test above, but an ob_cntr_Miss is present.
TEST(BattleController, NoDefeatDialogueWithoutSoldiersOrInAGoalBattle) {
    BattleRoom empty;
    auto& boi = empty.w().create<ob_sis_boi>(1200, 500);
    empty.frames(10);
    EXPECT_TRUE(boi.StatysB == DefeatWatch::watching);
    EXPECT_TRUE(chats(empty).empty());

    BattleRoom goal;
    goal.w().create<ob_cntr_Miss>(0, 0);
    goal.w().create<ob_sis_boi>(1200, 500);
    auto& soldier = goal.w().create<ob_Unit_A>(500, 725);
    goal.frames(2);
    soldier.destroy();
    goal.frames(3);
    EXPECT_TRUE(chats(goal).empty());
}

// The codes of the cards whose "Aktiv_D" equals closing, oldest card first. The tests pass -1 for
// cards that are up and 2 for cards told to close, so one helper reads both sides of a change of
// bars. Fields are read by name through get.
template <class Card>
std::vector<double> card_codes(BattleRoom& r, double closing) {
    std::vector<double> out;
    for (auto& c : r.w().each<Card>())
        if (c.get("Aktiv_D") == closing) out.push_back(c.get("knop_kntr"));
    return out;
}

TEST(BattleController, TheBarsFollowTheSelection) {
    BattleRoom r;
    // With an empty quick slot the soldier bar has seven cards; the end of this test fills the
    // slot to get the eighth.
    r.sistem().kntr_rkz = QuickSlot::none;
    auto& boi = r.w().create<ob_sis_boi>(1200, 500);
    r.frames(1);
    EXPECT_EQ(card_codes<testing::FakeGeneralCard>(r, -1), (std::vector<double>{34, 10, 25, 11, 20, 50}));
    EXPECT_TRUE(boi.aktiv_A == BarState::general_shown);  // the panel is already out at creation
    for (auto& c : r.w().each<testing::FakeGeneralCard>()) {
        EXPECT_EQ(c.get("yto"), 835);
        EXPECT_EQ(c.x, -500);
    }

    // Setting this state asks for the soldier bar. The controller does the work in its next frame:
    // it closes the general cards and makes the soldier cards.
    boi.aktiv_A = BarState::build_soldier_bar;
    r.frames(1);
    EXPECT_EQ(card_codes<testing::FakeGeneralCard>(r, 2).size(), 6u);  // all told to close
    EXPECT_EQ(card_codes<testing::FakeSoldierCard>(r, -1), (std::vector<double>{27, 26, 6, 3, 5, 2, 1}));
    // The panel's offset starts at 360 and has to reach 0 within the nine frames that follow.
    EXPECT_EQ(boi.x_cntr, 360);
    r.frames(9);
    EXPECT_EQ(boi.x_cntr, 0);

    r.sistem().kntr_rkz = QuickSlot::grenade;
    boi.aktiv_A = BarState::build_soldier_bar;
    r.frames(1);
    // Seven cards and one for the grenade. Cards of the earlier soldier bar that were still up
    // would raise the number.
    EXPECT_EQ(card_codes<testing::FakeSoldierCard>(r, -1).size(), 8u);
}

TEST(BattleController, NoNextWaveCardWhereWavesCannotBeCalledEarly) {
    BattleRoom r;
    r.w().create<ob_not_evok>(0, 0);
    r.w().create<ob_sis_boi>(1200, 500);
    r.frames(1);
    // The same bar as in the test above without code 34; the others keep their order.
    EXPECT_EQ(card_codes<testing::FakeGeneralCard>(r, -1), (std::vector<double>{10, 25, 11, 20, 50}));
}

TEST(BattleController, TheStructureRegistryIsSavedAndReadBackOnResume) {
    BattleRoom r;
    auto& boi = r.w().create<ob_sis_boi>(1200, 500);
    // A slot is written as type, x and y. The first and the thirtieth are filled and those between
    // are left empty, so that a shift of the index while writing or reading would show.
    boi.str[1] = {11, 400, 725};
    boi.str[30] = {9102, 3800, 975};
    // Asks for a save. The next frame writes the file and sets the field back to 0, so one request
    // gives one write.
    boi.sartsv_str = 1;
    r.frames(1);
    EXPECT_EQ(boi.sartsv_str, 0);
    ASSERT_TRUE(r.w().storage().exists(std::string(registry_file)));
    boi.destroy();

    // Has to be set before the new controller is created: the checks below run without a frame
    // between, so the file is read during creation.
    r.sistem().akt_battle = BattleResume::restored;
    auto& resumed = r.w().create<ob_sis_boi>(1200, 500);
    // What was read lands in dp_str, a table apart from str, which the running battle fills.
    EXPECT_EQ(resumed.dp_str[1].tp_str, 11);
    EXPECT_EQ(resumed.dp_str[1].yk_str, 725);
    EXPECT_EQ(resumed.dp_str[30].tp_str, 9102);
    EXPECT_EQ(resumed.dp_str[30].xk_str, 3800);
    EXPECT_EQ(resumed.dp_str[15].tp_str, 0);
    // The table itself starts empty: the re-created structures register again.
    for (const StructureSlot& slot : resumed.str) EXPECT_EQ(slot.tp_str, 0);
    EXPECT_EQ(resumed.n_tek_stroiki, 1);
}

// The resume is asked for without a save having been made. The slots must then stay at 0 and the
// creation must still go through.
TEST(BattleController, AMissingRegistryFileRestoresNothing) {
    BattleRoom r;
    r.sistem().akt_battle = BattleResume::restored;
    auto& boi = r.w().create<ob_sis_boi>(1200, 500);
    for (const StructureSlot& slot : boi.dp_str) EXPECT_EQ(slot.tp_str, 0);
}

TEST(BattleController, ARecordedDroneIsMadeAgainAndTheRequestCleared) {
    BattleRoom r;
    ob_sistem& s = r.sistem();
    // The svbots fields are the record of the drone, and this value asks the controller to build a
    // drone from them.
    s.sozd_droid = DroidRecord::recreate;
    s.svbots_x = 1500;
    s.svbots_y = 700;
    s.svbots_TIP_bot = 2;
    s.svbots_bbk_1 = 14;
    r.w().create<ob_sis_boi>(1200, 500);
    // No frame has run yet, so the drone was made during the controller's creation.
    auto* drone = r.w().first<Ob_OsnBot_A>();
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->x, 1500);
    EXPECT_EQ(drone->TIP_bot, 2);
    EXPECT_EQ(drone->razvor, 1);
    EXPECT_EQ(drone->bbk_1s, 14);
    // Cleared once it is served; otherwise the next controller would make a second drone from the
    // same record.
    EXPECT_TRUE(s.sozd_droid == DroidRecord::none);
    EXPECT_EQ(s.Klass_1, 1);
    EXPECT_EQ(s.ld_kam_osn, 1);
}

TEST(BattleController, ADroneRecordedOutsideTheRoomIsMadeInsideIt) {
    BattleRoom r;
    ob_sistem& s = r.sistem();
    s.sozd_droid = DroidRecord::recreate;
    s.svbots_x = 1e308;  // what a damaged snapshot may hold
    s.svbots_y = -1e308;
    s.svbots_TIP_bot = 1;
    r.w().create<ob_sis_boi>(1200, 500);
    const auto* drone = r.w().first<Ob_OsnBot_A>();
    ASSERT_NE(drone, nullptr);
    // Each coordinate is brought to the nearest edge of the room: 1e308 becomes the width and
    // -1e308 becomes 0.
    EXPECT_EQ(drone->x, r.w().scene().width);
    EXPECT_EQ(drone->y, 0);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// The panel's texts of the last frame (the global state's top bar draws texts of its own).
std::vector<std::string> drawn_texts(testing::BattleRoom& r) {
    std::vector<std::string> out;
    for (const auto& q : r.w().draw_list().requests())
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text.rfind("Health", 0) == 0)
            out.push_back(q.text.text);
    return out;
}

TEST(BattleController, TheSoldierPanelShowsTheSelectedSoldierAndHidesUnderAPanel) {
    testing::BattleRoom r;
    r.sistem().S[2].VD = 41;
    auto& boi = r.w().create<ob_sis_boi>(1200, 500);
    auto& soldier = r.w().create<ob_Unit_A>(500, 725);
    soldier.sold_N = 2;
    // Set after the soldier is created but before a frame runs, which is early enough for the load
    // in his first step.
    r.sistem().S[2].HP = 73;  // his first step loads it
    r.frames(1);
    EXPECT_TRUE(drawn_texts(r).empty());  // no bar up and nobody selected

    // The panel needs both this selection and the soldier bar asked for on the next line.
    boi.aktiv_id = engine::Handle<ob_osn_Un_pex>(&soldier);
    boi.aktiv_A = BarState::build_soldier_bar;
    r.frames(1);
    const auto texts = drawn_texts(r);
    EXPECT_EQ(texts, (std::vector<std::string>{"Health 73%"}));
    // drawn_texts drops everything but the health line, so the water figure, loaded from VD, is
    // looked for in the draw list itself.
    bool water = false;
    for (const auto& q : r.w().draw_list().requests())
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text == "Water 41%") water = true;
    EXPECT_TRUE(water);

    // A bandage or a kit changes his vitals at once, and the panel says so in the next frame,
    // not at his next needs cycle; a use past the bounds reads within them until that cycle.
    const auto panel_reads = [&r](const std::string& text) {
        for (const auto& q : r.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::text && q.text.text == text) return true;
        return false;
    };
    // Written to the soldier himself and not to his slot in S, because the slot was read in his
    // first step and the panel follows the living soldier.
    soldier.KT = 37;
    soldier.ED = 64;
    r.frames(1);
    EXPECT_TRUE(panel_reads("Bleeding 37%"));
    EXPECT_TRUE(panel_reads("Food 64%"));
    soldier.KT = -4;
    r.frames(1);
    EXPECT_TRUE(panel_reads("Bleeding 0%"));

    // The selection and the bar stay as they were, so it is the presence of this object that hides
    // the panel.
    r.w().create<ob_knop_2>(0, 0);
    r.frames(1);
    EXPECT_TRUE(drawn_texts(r).empty());
}

TEST(BattleController, TheSoldierPanelShowsArmourMagazinesAndWarningSigns) {
    // The real game's sheets, so that the signs are drawn.
    testing::RealGame r("soldier-panel");
    r.enter("rm_maps_102");
    auto* boi = r.w().first<ob_sis_boi>();
    auto* soldier = r.w().first<ob_osn_Un_pex>();
    ASSERT_TRUE(boi && soldier);
    boi->aktiv_id = engine::Handle<ob_osn_Un_pex>(soldier);
    boi->aktiv_A = BarState::build_soldier_bar;
    SoldierSlot& slot = r.w().first<ob_sistem>()->S[soldier->sold_N];
    // The soldier and his slot are given the same number, so that the two copies agree whichever
    // is read next.
    soldier->HP = slot.HP = 10;  // critical
    soldier->RD = slot.RD = 60;  // high
    // The next needs cycle raises the warnings.
    const auto warned_count = [&] {
        int n = 0;
        for (double level : soldier->needs.rs_slb) n += level > 0 ? 1 : 0;
        return n;
    };
    // Runs until both vitals have been warned about, for 600 frames at most. If that is not
    // enough, the size check further down fails instead of the loop running on.
    for (int i = 0; i < 600 && warned_count() < 2; ++i) r.frames(1);
    std::vector<std::string> texts;
    std::vector<int> signs;
    for (const auto& q : r.w().draw_list().requests()) {
        if (q.kind == engine::DrawRequest::Kind::text) texts.push_back(q.text.text);
        if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::rs_eff_slbst &&
            q.sprite.scale_x != 1)  // not the sign over his head
            signs.push_back(q.sprite.frame);
    }
    const auto shown = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    // Rounds to the nearest whole number and prints it without decimals, the form in which the
    // panel shows its figures.
    const auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
    EXPECT_TRUE(shown("Armour " + whole(soldier->stats.BR) + "%"));
    // The armour level is its sign and its number, in the figures' column.
    EXPECT_TRUE(shown(whole(soldier->stats.lvl_bron)));
    // The check on view space matters: the same icon drawn in the room would not be part of the
    // panel.
    EXPECT_TRUE(
        std::any_of(r.w().draw_list().requests().begin(), r.w().draw_list().requests().end(), [](const auto& q) {
            return q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::r_zn_vital &&
                   q.sprite.frame == vital_icon::armour_level && q.space == engine::Space::view;
        }));
    EXPECT_TRUE(shown("Main " + whole(soldier->S3_RR) + "/" + whole(soldier->max_RR3)));
    EXPECT_TRUE(shown("Sidearm " + whole(soldier->S2_RR) + "/" + whole(soldier->max_RR2)));
    std::vector<int> warned;
    // Levels count from 1 and sheet frames from 0, so a level of 1 expects frame 0 and a level of
    // 3 expects frame 2.
    for (double level : soldier->needs.rs_slb)
        if (level > 0) warned.push_back(static_cast<int>(level) - 1);
    ASSERT_GE(warned.size(), 2u);
    // The signs come in drawing order and the warnings in the order of rs_slb. Sorting both
    // compares them without regard to order, while a missing or doubled sign still shows.
    std::sort(signs.begin(), signs.end());
    std::sort(warned.begin(), warned.end());
    EXPECT_EQ(signs, warned) << "one sign for each warned vital, its frame by the warning's level";
}

// While a wave runs the exit is shut, and it may shut just as it is tapped: the tap that it
// turns down is seen, by the refusal mark, and opens nothing. A note over the button says why,
// for a few seconds, whole inside the window.
TEST(BattleController, ATapOnTheShutExitShowsTheRefusalMarkAndWhy) {
    testing::RealGame g("shut-exit");
    g.enter("rm_maps_102", 150);
    g.run("wait 60");
    engine::World& w = g.w();
    ob_sistem& s = sistem(w);
    // Shuts the exit after the room has settled and just before the tap.
    s.aktv_exit_map = 0;
    // Finds the note by its exact wording in what is on the screen now, and returns a copy, so the
    // result outlives the list it came from.
    const auto note = [&]() -> std::optional<drive::ScreenText> {
        for (const drive::ScreenText& t : drive::screen_texts(w))
            if (t.text == "The way out opens once this group of waves is held") return t;
        return std::nullopt;
    };
    EXPECT_FALSE(note());
    g.run("tap 500 835");
    g.run("wait 1");
    EXPECT_TRUE(s.refusal_mark.showing());
    // The tap must not open what the exit button opens when it is allowed.
    EXPECT_FALSE(any_named(w, "ob_osn_poisk"));
    const auto said = note();
    ASSERT_TRUE(said);
    // The tap was at y = 835 and y grows downwards, so a smaller bottom edge lies above that
    // point.
    EXPECT_LT(said->bottom, 835) << "over the button";
    EXPECT_GE(said->left, 0);
    EXPECT_LE(said->right, 1600);
    // Long enough for the note to run out; it must go by itself, without another tap.
    g.run("wait 110");
    EXPECT_FALSE(note());
}

}  // namespace
}  // namespace holdout
