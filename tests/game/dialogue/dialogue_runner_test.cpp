#include "game/dialogue/dialogue_runner.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"

#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/dialogue/speakers.h"
#include "game/dialogue/story_trigger.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

// A plain object of the room, to watch the pause.
struct Crate : engine::Object<Crate, engine::Instance> {
    static constexpr std::string_view type_name = "test_crate";
    int steps = 0;
    void step() override { ++steps; }
};

TEST(DialogueRunner, PausesTheRoomButTheGlobalStateAndParticlesThenResumesEverything) {
    DialogueRoom r;
    ob_ef_krov& particles = r.w().create<ob_ef_krov>(0, 0);
    Crate& crate = r.w().create<Crate>(10, 10);
    Crate& parked = r.w().create<Crate>(20, 20);
    r.w().set_active(parked, false);  // paused by something else before the dialogue
    ob_osn_chat& chat = r.open(600);  // the restart question: CANCEL only closes
    r.frames(1);
    EXPECT_FALSE(crate.active());
    EXPECT_TRUE(r.s->active());
    EXPECT_TRUE(particles.active());
    EXPECT_EQ(chat.start_A, 2);
    const int steps_when_paused = crate.steps;

    // The first page is built on the runner's 11th step, not before.
    r.frames(9);
    EXPECT_FALSE(r.w().exists<ob_chat_otvet>());
    r.frames(1);
    ASSERT_EQ(r.w().count<ob_chat_otvet>(), 2);
    EXPECT_EQ(crate.steps, steps_when_paused);

    ob_chat_otvet* cancel = nullptr;
    for (ob_chat_otvet& b : r.w().each<ob_chat_otvet>())
        if (b.otvet == 888) cancel = &b;
    ASSERT_NE(cancel, nullptr);
    r.frames(10);  // the buttons fade in and the page bubble settles
    chat.take_tap(cancel->anchor_x, cancel->anchor_y);
    // Click, accept, wait for the answer bubble to settle, load the final answer, close.
    int guard = 0;
    while (chat.Aktiv_D != 2 && guard++ < 200) r.frames(1);
    ASSERT_EQ(chat.Aktiv_D, 2);
    r.frames(1);
    EXPECT_TRUE(crate.active());
    EXPECT_TRUE(parked.active());
    EXPECT_TRUE(r.w().exists<ob_osn_chat>());  // still fading out over the running room
    r.frames(10);
    EXPECT_FALSE(r.w().exists<ob_ves_syget>());
}

// While the dialogue holds the room paused, a tap that reaches none of its open answers goes
// nowhere, and the refusal mark shows it was seen: one on the scene, and one on an answer that
// fades out once the other was chosen. On an open answer, and on the running room once the
// dialogue fades out, there is no mark.
TEST(DialogueRunner, ATapThePausedRoomCannotTakeShowsTheRefusalMark) {
    DialogueRoom r;
    ob_osn_chat& chat = r.open(600);
    r.frames(21);
    ob_chat_otvet* cancel = nullptr;
    for (ob_chat_otvet& b : r.w().each<ob_chat_otvet>())
        if (b.otvet == 888) cancel = &b;
    ASSERT_NE(cancel, nullptr);
    const auto tap = [&](double view_x, double view_y) {
        r.s->refusal_mark = RefusalMark{};
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::tap;
        e.view_x = e.room_x = view_x;
        e.view_y = e.room_y = view_y;
        r.s->on_input(e);
        return r.s->refusal_mark.showing();
    };
    const double answer_x = cancel->anchor_x, answer_y = cancel->anchor_y;
    EXPECT_TRUE(tap(800, 150));  // on the paused scene
    EXPECT_FALSE(tap(answer_x, answer_y));

    chat.take_tap(answer_x, answer_y);
    int guard = 0;
    while (cancel->Aktiv_D != 2 && guard++ < 50) r.frames(1);
    ASSERT_EQ(cancel->Aktiv_D, 2);
    ASSERT_EQ(chat.start_A, 2);
    EXPECT_TRUE(tap(answer_x, answer_y));  // the chosen answer fades and takes nothing more

    guard = 0;
    while (chat.start_A == 2 && guard++ < 200) r.frames(1);
    ASSERT_EQ(chat.start_A, 0);
    ASSERT_TRUE(r.w().exists<ob_osn_chat>());  // still fading out, over the running room
    EXPECT_FALSE(tap(800, 150));
}

TEST(DialogueRunner, AnAnswerTakesNoTapThatBeganBeforeItWasShown) {
    // A player tapping away at the bar when his last soldier fell chose the evacuation that
    // came up under his finger before he had read it. The battle menu's answers stand where
    // the bar's buttons do; "Keep fighting" closes it.
    testing::RealGame g("answer-under-finger");
    g.enter("rm_maps_102");
    g.run("wait 60");
    engine::World& w = g.w();
    const auto keep_fighting = [&]() -> const ob_chat_otvet* {
        for (const ob_chat_otvet& b : w.each<ob_chat_otvet>())
            if (b.text_osn == "Keep fighting") return &b;
        return nullptr;
    };
    // Chosen: clicked or already closing, or the dialogue gone.
    const auto chosen = [&] {
        for (const ob_chat_otvet& b : w.each<ob_chat_otvet>())
            if (b.Aktiv_Klik > 0 || b.Aktiv_D == 2) return true;
        return !w.exists<ob_osn_chat>();
    };
    const std::string spot = "800 827";  // where "Keep fighting" comes up at 1600x900

    // A run of quick taps on its spot from before it came up until long after: none is taken.
    g.run("dialogue 601");
    for (int k = 0; k < 12; ++k) {
        g.run("tap " + spot);
        g.run("wait 6");
    }
    ASSERT_NE(keep_fighting(), nullptr);
    EXPECT_GT(keep_fighting()->shown_frame, 0u) << "it is shown";
    EXPECT_FALSE(chosen()) << "a tap of the run chose it";

    // After a pause the same spot takes a tap of its own.
    g.run("wait 40");
    g.run("tap " + spot);
    g.run("wait 5");
    EXPECT_TRUE(chosen()) << "a tap that began once it was shown";
}

TEST(DialogueRunner, APressWhileAnAnswerFadesInIsNoTapOnIt) {
    testing::RealGame g("answer-press-in-fade");
    g.enter("rm_maps_102");
    g.run("wait 60");
    engine::World& w = g.w();
    g.run("dialogue 601");
    g.run("wait 14");  // the page is built, its answers fade in
    g.run("press 800 827");
    g.run("wait 12");
    g.run("release");
    g.run("wait 5");
    ASSERT_TRUE(w.exists<ob_osn_chat>());
    for (const ob_chat_otvet& b : w.each<ob_chat_otvet>()) {
        EXPECT_GT(b.shown_frame, 0u) << "shown by the release";
        EXPECT_TRUE(b.Aktiv_Klik == 0 && b.Aktiv_D != 2) << "the press came before the answer was shown";
    }
}

TEST(DialogueRunner, AStepWithoutContentClosesInsteadOfPausingForGood) {
    DialogueRoom r;
    Crate& crate = r.w().create<Crate>(0, 0);
    r.open(4242);
    r.frames(12);
    EXPECT_TRUE(crate.active());
    r.frames(11);
    EXPECT_FALSE(r.w().exists<ob_osn_chat>());
}

TEST(DialogueRunner, SecondRunnerOfOneFrameShowsAfterTheFirstCloses) {
    DialogueRoom r;
    ob_osn_chat& first = r.open(600);
    ob_osn_chat& second = r.open(101);
    r.frames(11);
    EXPECT_FALSE(second.active());
    EXPECT_EQ(second.start_A, 1);
    close_dialogue(r.w());
    r.frames(1);
    EXPECT_TRUE(second.active());
    r.frames(1);
    EXPECT_EQ(second.start_A, 2);
    EXPECT_FALSE(first.active());  // its fade-out waits under the second dialogue
}

TEST(DialogueRunner, ADialogueOpenedDuringAnotherWaitsForItToClose) {
    DialogueRoom r;
    ob_osn_chat& first = r.open(600);
    r.frames(12);
    ob_osn_chat& later = r.open(101);
    r.frames(3);
    EXPECT_FALSE(later.active());
    EXPECT_TRUE(first.active());
    EXPECT_EQ(r.w().count<ob_chat_otvet>(), 2);  // the first dialogue's answers stay usable
    close_dialogue(r.w());
    r.frames(2);
    EXPECT_TRUE(later.active());
    EXPECT_EQ(later.start_A, 2);
}

TEST(DialogueRunner, SquadActionReadiesSpentSquadsAndAsksForTheSave) {
    DialogueRoom r;
    r.s->otr[2].AkOtr = SquadAvailability::spent_today;
    r.s->otr[3].AkOtr = SquadAvailability::out_after_defeat;
    r.s->otr[4].AkOtr = SquadAvailability::not_owned;
    ob_osn_chat& chat = r.open(600);
    chat.okmisng = 5;
    r.frames(1);
    EXPECT_EQ(r.s->otr[2].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(r.s->otr[3].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(r.s->otr[4].AkOtr, SquadAvailability::not_owned);
    EXPECT_EQ(r.s->g_save, 1);
    EXPECT_EQ(chat.okmisng, 0);
}

TEST(DialogueRunner, ThePanelSettlesDownAsItFadesInAndAnEndingPictureLiesUnderTheVeil) {
    DialogueRoom r;
    ob_osn_chat& chat = r.open(600);
    const auto drawn = [&] {
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        chat.draw(d);
        d.land_lifted(-std::numeric_limits<double>::infinity());  // the panel, lifted in front of the bubbles
        return list.requests();
    };
    // The panel's slab reaches the bottom of the view; its top is 5 px higher per fade step.
    const auto panel_top = [&] {
        for (const auto& q : drawn())
            if (q.kind == engine::DrawRequest::Kind::rect && q.rect.rect.bottom == 900 && q.rect.rect.top > 0)
                return q.rect.rect.top;
        return -1.0;
    };
    // The veil's two halves, left to right: they part from the view's centre line by 15 px each
    // per fade step, and meet there once the dialogue is shown.
    const auto veil_halves = [&] {
        std::vector<engine::Rect> halves;
        for (const auto& q : drawn())
            if (q.kind == engine::DrawRequest::Kind::rect && q.rect.rect.top == 0 && q.rect.rect.bottom == 900)
                halves.push_back(q.rect.rect);
        return halves;
    };
    const double w = r.w().camera().aspect * engine::Camera::rest_height;
    r.frames(8);
    ASSERT_EQ(chat.x_gran, 2);
    EXPECT_EQ(panel_top(), 515);
    auto halves = veil_halves();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].left, -30);
    EXPECT_EQ(halves[0].right, w / 2 - 30);
    EXPECT_EQ(halves[1].left, w / 2 + 30);
    EXPECT_EQ(halves[1].right, w + 30);
    r.frames(2);
    ASSERT_EQ(chat.x_gran, 0);
    EXPECT_EQ(panel_top(), 525);
    halves = veil_halves();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].right, halves[1].left);

    chat.msng_fon = 11;
    const auto requests = drawn();
    std::size_t picture = requests.size(), veil = requests.size();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& q = requests[i];
        if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::ris_final) picture = i;
        if (q.kind == engine::DrawRequest::Kind::rect && q.rect.rect.top == 0 && q.rect.rect.bottom == 900 &&
            q.rect.alpha == 0.35)
            veil = i;
    }
    ASSERT_LT(picture, requests.size());
    ASSERT_LT(veil, requests.size()) << "no veil over the ending";
    EXPECT_GT(veil, picture);
}

// A speaker coming out of his silhouette shows his own face: the silhouette's light rim goes
// before the face shows through, or half lit it reads as a cap or a hood on another man.
TEST(DialogueRunner, ASpeakersRimLeavesBeforeHisFaceShowsThroughTheShade) {
    DialogueRoom r(&testing::baked_data().fonts, &testing::baked_data().sheets);
    ob_osn_chat& chat = r.open(600);
    r.frames(12);
    chat.rs_pers_1 = 1;
    chat.rs_pers_2 = 0;
    struct Case {
        double shade;
        bool face, rim;
    };
    for (const Case c : {Case{100, false, true}, Case{80, true, true}, Case{50, true, false}, Case{30, true, false},
                         Case{0, true, false}}) {
        chat.ton_1 = c.shade;
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        chat.draw(d);
        d.land_lifted(-std::numeric_limits<double>::infinity());  // the panel and its people, lifted
        bool face = false, rim = false;
        for (const auto& q : list.requests()) {
            if (q.kind != engine::DrawRequest::Kind::sprite || q.sprite.sheet != sheets::ris_person) continue;
            if (q.sprite.frame == last_speaker) rim = true;
            if (q.sprite.frame == 0 && q.sprite.tint == engine::Color::white()) face = true;
        }
        EXPECT_EQ(face, c.face) << "shade " << c.shade;
        EXPECT_EQ(rim, c.rim) << "shade " << c.shade;
    }
}

// A picture that still draws in room space under a dialogue, as the settings buttons do.
struct Sign : engine::Object<Sign, engine::Instance> {
    static constexpr std::string_view type_name = "test_sign";
    void draw(engine::Draw& d) override { d.sprite(sheets::ris_person, 0, x, y); }
};

// A dialogue that holds the view on the bottom of a scene draws the scene's own picture higher,
// so that the lowest room reads above the panel, its floor clear of the gold line even where a
// scene lays it lowest, 100 px above its bottom; what still draws and takes taps under the
// dialogue keeps its place.
TEST(DialogueRunner, OverASceneBottomOnlyTheScenePictureRisesAboveThePanel) {
    DialogueRoom r(&testing::baked_data().fonts, &testing::baked_data().sheets);
    engine::SceneDef room;
    room.name = "rm_lift";
    room.width = 2400;
    room.height = 900;
    engine::BackdropLayer wall;
    wall.sheet = sheets::ris_final;
    wall.y = 800;  // the lowest floor
    room.backdrop.push_back(wall);
    r.scenes.add(room);
    r.w().goto_scene("rm_lift");
    r.frames(1);
    Sign& sign = r.w().create<Sign>(300, 700);
    ob_osn_chat& chat = r.open(600);
    r.frames(1);
    // The view's holder, as the runner makes it over a battle scene or the map, and the sign
    // kept awake, as a first launch keeps its settings buttons.
    r.w().create<ob_sis_dop_chat>(1200, 450);
    r.w().set_active(sign, true);
    const auto drawn_y = [&](engine::SheetId sheet) {
        for (const auto& q : r.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheet) return q.sprite.y;
        return -1.0;
    };
    r.frames(10);
    ASSERT_EQ(chat.x_gran, 0);
    const double floor = drawn_y(sheets::ris_final);
    EXPECT_LE(floor, bubble_layout::panel_top - 10) << "the lowest floor stands on or under the gold line";
    EXPECT_GE(floor, 800 - bubble_layout::panel_height) << "a strip left bare above the panel";
    EXPECT_EQ(drawn_y(sheets::ris_person), 700);

    // The world resumes as the panel begins to fade out, and the room stands where its people do.
    close_dialogue(r.w());
    r.frames(1);
    ASSERT_TRUE(r.w().exists<ob_osn_chat>());
    EXPECT_EQ(drawn_y(sheets::ris_final), 800);
}

// --- the content table ------------------------------------------------------------------------

void answer_a(ob_osn_chat& c) {
    if (c.N_Syget != 5000) return;
    c.text_osn += "a";
    c.text_NT = 750;
}
void answer_b(ob_osn_chat& c) {
    if (c.N_Syget != 5000) return;
    c.text_osn += "b";
    c.text_NT = 750;
}
void answer_other(ob_osn_chat& c) {
    c.text_osn += "x";
}

void add_rows(DialogueTable& t) {
    t.add(5000, &answer_a);
    t.add(5001, &answer_other);
}
void add_more_rows(DialogueTable& t) {
    t.add(5000, &answer_b);
}

TEST(DialogueContent, AStepReachesItsOwnRowsInTheOrderTheyWereAdded) {
    DialogueRoom r;
    const ContentSource sources[] = {&add_rows, &add_more_rows};
    const DialogueTable table = build_dialogue_table(sources);
    ob_osn_chat& chat = r.open(5000);
    EXPECT_TRUE(load_page(chat, table));
    EXPECT_EQ(chat.text_osn, "ab");  // 5001's row never ran

    ob_osn_chat& lost = r.open(5002);
    EXPECT_FALSE(load_page(lost, table));
    EXPECT_FALSE(table.has(5000.5));
}

TEST(DialogueContent, TheGameTableServesThePrologueAndTheRestartQuestion) {
    for (int step : {101, 102, 103, 104, 105, 106, 107, 600}) EXPECT_TRUE(dialogue_table().has(step)) << step;
}

// --- story triggers ---------------------------------------------------------------------------

TEST(StoryTrigger, OpensItsDialogueOnItsFirstStepAndGoes) {
    DialogueRoom r;
    r.w().create<ob_AktSyg_101>(0, 0);
    r.frames(1);
    ob_osn_chat* chat = r.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 101);
    EXPECT_FALSE(r.w().exists<ob_Osn_AktSyg>());
}

TEST(StoryTrigger, TheHallsFiguresChooseByTheCampaign) {
    struct Case {
        double got, want;
    };
    const Case cases[] = {
        {companion_step(3, 4, 120, 228), 123},
        {companion_step(3, 11, 130, 238), 1102},
        {companion_step(11, 11, 140, 248), 248},
        {companion_step(12, 2, 120, 228), 229},
        {companion_step(10, 2, 120, 228), 1102},
        {hank_step(5), 1102},
        {hank_step(8), 157},
        {clair_step(6), 1102},
        {clair_step(9), 168},
        {clair_step(12), 269},
        {alice_narration_step(1), 180},
        {alice_narration_step(11), 288},
        {alice_narration_step(0), 1102},
        {alice_start_step(8, 1), 1807},
        {alice_start_step(7, 2), 1850},
        {alice_start_step(6, 2), 1102},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

}  // namespace
}  // namespace holdout
