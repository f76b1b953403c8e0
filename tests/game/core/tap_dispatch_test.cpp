#include "game/core/tap_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/battle/monster.h"
#include "game/core/camera_target.h"
#include "game/core/difficulty_menu.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"
#include "game/tutorial/tutorial.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/squad_hall.h"

namespace holdout {
namespace {

using testing::boxed;

struct Modal : engine::Object<Modal, ob_knop_1> {
    static constexpr std::string_view type_name = "test_modal";
};
struct Panel : engine::Object<Panel, ob_knop_2> {
    static constexpr std::string_view type_name = "test_panel";
};
struct Button : engine::Object<Button, ob_knop_3> {
    static constexpr std::string_view type_name = "test_button";
};
struct Prop : engine::Object<Prop, ob_knop_5> {
    static constexpr std::string_view type_name = "test_prop";
};
struct HallFigure : engine::Object<HallFigure, ob_osn_Unit> {
    static constexpr std::string_view type_name = "test_hall_figure";
};

class TapDispatch : public ::testing::Test {
protected:
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    osn_sis_mb& target = room.w().create<osn_sis_mb>(800, 450);

    void tap(double x, double y) { dispatch_tap(room.w(), x, y); }
    ob_Unit_A& soldier(double x, double y, double state) {
        auto& u = boxed(room.w().create<ob_Unit_A>(x, y), 5);
        u.Cik_Ak = state;
        return u;
    }
};

TEST_F(TapDispatch, AnUpperLayerBlocksTheLowerOnesEvenFarAway) {
    auto& modal = boxed(room.w().create<Modal>(3000, 1500), 10);
    auto& u = soldier(1000, 500, 20);
    auto& button = boxed(room.w().create<Button>(1000, 500), 10);
    tap(1000, 500);
    EXPECT_EQ(modal.Aktiv_Klik, 0);
    EXPECT_EQ(u.Aktiv_Klik, 0);
    EXPECT_EQ(button.Aktiv_Klik, 0);
    tap(3000, 1500);
    EXPECT_EQ(modal.Aktiv_Klik, 1);

    modal.destroy();
    auto& panel = boxed(room.w().create<Panel>(3000, 1500), 10);
    tap(1000, 500);  // a panel exists: a miss in layer 2 passes nothing on
    EXPECT_EQ(panel.Aktiv_Klik, 0);
    EXPECT_EQ(u.Aktiv_Klik, 0);
    EXPECT_EQ(button.Aktiv_Klik, 0);

    panel.destroy();
    tap(1000, 500);  // layers 3-5 only now: the button is tested first
    EXPECT_EQ(button.Aktiv_Klik, 1);
    EXPECT_EQ(u.Aktiv_Klik, 0);
}

TEST_F(TapDispatch, CornerButtonsComeBeforeEveryLayer) {
    auto& corner = boxed(room.w().create<ob_map_koordnt>(200, 200), 10);
    auto& modal = boxed(room.w().create<Modal>(220, 200), 10);
    tap(200, 200);
    EXPECT_EQ(corner.Aktiv_Klik, 1);
    EXPECT_EQ(modal.Aktiv_Klik, 0);
}

TEST_F(TapDispatch, ATapOnAnOpenSettingsOrDifficultyButtonIsTheirsAlone) {
    ob_mn_str_mn& restart = open_settings_button(room.w(), SettingsButton::restart, 1260, 280);
    open_difficulty_menu(room.w());
    room.w().frame({});  // the cards move to their places
    const engine::Rect on_restart = restart.bbox();
    const engine::Rect on_level = room.w().first<ob_mn_str_mn2>()->bbox();
    ASSERT_FALSE(on_restart.empty());
    // Something of the map next to each: a button just beside the restart card's right edge
    // and one under the middle of the top difficulty card.
    auto& beside = boxed(room.w().create<Button>(on_restart.right + 20, on_restart.top + 40), 10);
    auto& under = boxed(room.w().create<Button>((on_level.left + on_level.right) / 2, on_level.top + 20), 10);
    tap(on_restart.right - 5, on_restart.top + 40);
    EXPECT_EQ(beside.Aktiv_Klik, 0);
    tap((on_level.left + on_level.right) / 2, on_level.top + 20);
    EXPECT_EQ(under.Aktiv_Klik, 0);
    // Beside the menu the map takes its taps as before.
    tap(on_restart.right + 20, on_restart.top + 40);
    EXPECT_EQ(beside.Aktiv_Klik, 1);
}

TEST_F(TapDispatch, ButtonsAreHitWithinATenthOfTheViewHeight) {
    struct Case {
        double view_h, gap;  // gap from the tap point to the button's box edge
        bool hit;
    };
    const Case cases[] = {{900, 89, true},    {900, 91, false}, {1080, 107, true},
                          {1080, 109, false}, {800, 79, true},  {800, 81, false}};
    for (const Case& c : cases) {
        s.rs_H_in = c.view_h;
        auto& b = boxed(room.w().create<Button>(1000, 500), 10);
        tap(1010 + c.gap, 500);
        EXPECT_EQ(b.Aktiv_Klik == 1, c.hit) << "view " << c.view_h << " gap " << c.gap;
        b.destroy();
        room.frames(1);
    }
}

TEST_F(TapDispatch, TheNearestMemberTakesTheClickNotTheOneThatTouched) {
    // The far button's box reaches the tap; the near one's box lies well away from its position.
    auto& far = room.w().create<Button>(1080, 500);
    far.box = engine::Rect{-80, -10, 10, 10};
    auto& near = room.w().create<Button>(1020, 500);
    near.box = engine::Rect{400, -10, 420, 10};
    tap(1000, 500);
    EXPECT_EQ(near.Aktiv_Klik, 1);
    EXPECT_EQ(far.Aktiv_Klik, 0);
}

TEST_F(TapDispatch, FiguresAreHitAroundAPointBelowTheTapWithinAnEighth) {
    // r = 900 / 8 = 112.5 around (x, y + 35); the soldier's box top is at 595.
    auto& u = soldier(1000, 600, 20);
    tap(1000, 595 - 35 - 113);
    EXPECT_EQ(u.Aktiv_Klik, 0);
    tap(1000, 595 - 35 - 112);
    EXPECT_EQ(u.Aktiv_Klik, 1);
    // A button at the same gap above the tap point is out of its tenth.
    auto& b = boxed(room.w().create<Button>(2000, 600), 5);
    tap(2000, 595 - 112);
    EXPECT_EQ(b.Aktiv_Klik, 0);
}

TEST_F(TapDispatch, SoldierRulesByActionState) {
    struct Case {
        double state, selected_before;
        double selected, woken;
        bool prop_takes_it;
    };
    const Case cases[] = {
        {20, 0, 1, 0, false},                        // idle: selected
        {15, 0, 0, 0, true},                         // on a ladder: skipped
        {700, 0, 0, 0, true},                        // in the car: skipped
        {242, 0, 0, 1, false},                       // asleep in a bed: woken, not selected
        {241, 0, 0, 0, true},                        // asleep elsewhere: skipped
        {244, 0, 0, 0, true},  {20, 1, 1, 0, true},  // already selected: stays so, the tap goes on
    };
    for (const Case& c : cases) {
        auto& u = soldier(1000, 600, c.state);
        u.Aktiv_Klik = c.selected_before;
        auto& prop = boxed(room.w().create<Prop>(1030, 600), 5);
        tap(1000, 600);
        EXPECT_EQ(u.Aktiv_Klik, c.selected) << "state " << c.state;
        EXPECT_EQ(u.utro, c.woken) << "state " << c.state;
        EXPECT_EQ(prop.Aktiv_Klik == 1, c.prop_takes_it) << "state " << c.state;
        // The camera target names who took the tap: the soldier when he was selected or woken.
        const bool soldier_took_it = c.selected != c.selected_before || c.woken == 1;
        EXPECT_EQ(target.tap_taker, soldier_took_it   ? u.serial()
                                    : c.prop_takes_it ? prop.serial()
                                                      : 0)
            << "state " << c.state;
        u.destroy();
        prop.destroy();
        room.frames(1);
    }
}

TEST_F(TapDispatch, AFigureThatIsNoSoldierSimplyTakesTheClick) {
    auto& figure = boxed(room.w().create<HallFigure>(1000, 600), 5);
    auto& prop = boxed(room.w().create<Prop>(1010, 600), 5);
    tap(1000, 600);
    EXPECT_EQ(prop.Aktiv_Klik, 0);
    EXPECT_EQ(figure.Aktiv_Klik, 1);
}

TEST_F(TapDispatch, TheTutorialLockKeepsOnlyTapsNearItsPointer) {
    auto& tutorial = room.w().create<ob_trng>(0, 0);
    tutorial.blok_kntr = 1;
    tutorial.xtopl = 1000;
    tutorial.ytopl = 500;
    auto& far = boxed(room.w().create<Button>(1051, 500), 1);
    auto& fresh = boxed(room.w().create<Button>(-500, -500), 10);  // a card not yet in place
    tap(1051, 500);
    EXPECT_EQ(far.Aktiv_Klik, 0);
    EXPECT_EQ(fresh.Aktiv_Klik, 0);
    fresh.destroy();
    auto& edge = boxed(room.w().create<Button>(1030, 540), 1);
    tap(1030, 540);  // exactly 50 px away
    EXPECT_EQ(edge.Aktiv_Klik, 1);
    tutorial.blok_kntr = 0;
    tap(1051, 500);
    EXPECT_EQ(far.Aktiv_Klik, 1);
}

TEST_F(TapDispatch, ATapTheLockDropsShowsTheRefusalMarkUnlessTheLessonIsHeld) {
    auto& tutorial = room.w().create<ob_trng>(0, 0);
    tutorial.blok_kntr = 1;
    tutorial.xtopl = 1000;
    tutorial.ytopl = 500;
    tap(1000, 540);  // let through
    EXPECT_FALSE(s.refusal_mark.showing());
    tap(1200, 500);  // dropped
    EXPECT_TRUE(s.refusal_mark.showing());

    s.refusal_mark.age(RefusalMark::lasts);
    room.w().set_active(tutorial, false);  // a dialogue holds the lesson and takes its own taps
    tap(1200, 500);
    EXPECT_FALSE(s.refusal_mark.showing());
}

TEST_F(TapDispatch, NothingCountsWithoutACameraTargetOrWhileScrolling) {
    auto& b = boxed(room.w().create<Button>(1000, 500), 10);
    target.skrol_x = 4;
    tap(1000, 500);
    EXPECT_EQ(b.Aktiv_Klik, 0);
    target.destroy();
    tap(1000, 500);
    EXPECT_EQ(b.Aktiv_Klik, 0);
}

TEST_F(TapDispatch, ATapFromTheWindowReachesItsTargetAndADragDoesNot) {
    using Raw = engine::RawInput;
    auto& b = boxed(room.w().create<Button>(400, 300), 10);
    room.w().frame({Raw{Raw::Kind::down, 0, 400, 300}});
    room.w().frame({Raw{Raw::Kind::up, 0, 400, 300}});
    EXPECT_EQ(b.Aktiv_Klik, 1);

    b.Aktiv_Klik = 0;
    room.w().frame({Raw{Raw::Kind::down, 0, 400, 300}});
    for (int x = 390; x >= 300; x -= 10) room.w().frame({Raw{Raw::Kind::move, 0, x, 300}});
    EXPECT_GT(target.skrol_x, 0);  // dragged left: the view scrolls right
    room.w().frame({Raw{Raw::Kind::up, 0, 300, 300}});
    EXPECT_EQ(b.Aktiv_Klik, 0);
}

// A bar that changes under the finger (the selected soldier dies while the backpack is pressed
// and the battle bar comes in) must not hand the tap to the new button there: the tap is
// dropped, seen by the refusal mark, and neither the new button nor what lies under it takes
// it. A button that was there when the finger went down still takes its tap.
TEST_F(TapDispatch, AButtonMadeBetweenPressAndReleaseTakesNoTap) {
    using Raw = engine::RawInput;
    auto& old = boxed(room.w().create<Button>(400, 300), 10);
    auto& u = soldier(400, 300, 20);
    room.w().frame({Raw{Raw::Kind::down, 0, 400, 300}});
    old.destroy();
    auto& fresh = boxed(room.w().create<Button>(400, 300), 10);
    room.w().frame({Raw{Raw::Kind::up, 0, 400, 300}});
    EXPECT_EQ(fresh.Aktiv_Klik, 0);
    EXPECT_EQ(u.Aktiv_Klik, 0);
    EXPECT_TRUE(s.refusal_mark.showing());

    // The next press finds it on the screen.
    room.w().frame({Raw{Raw::Kind::down, 0, 400, 300}});
    room.w().frame({Raw{Raw::Kind::up, 0, 400, 300}});
    EXPECT_EQ(fresh.Aktiv_Klik, 1);
}

// A button that comes on screen where the last tap fell (the call-wave button turned into the
// battle menu, the bar back under the knowledge base's cancel) does not take a double tap's
// second tap on that spot: it is dropped with the refusal mark. A tap elsewhere, or on the spot
// over half a second after the first, is the button's; so is one on a button that was there
// before.
TEST_F(TapDispatch, AButtonJustShownUnderTheLastTapTakesNoQuickSecondTap) {
    using Raw = engine::RawInput;
    engine::World& w = room.w();
    auto tap_window = [&](int x, int y) {
        w.frame({Raw{Raw::Kind::down, 0, x, y}});
        w.frame({Raw{Raw::Kind::up, 0, x, y}});
    };
    auto& b = boxed(w.create<Button>(400, 300), 10);
    auto& other = boxed(w.create<Button>(700, 300), 10);
    struct Case {
        int second_x;
        int frames_between;
        bool shown_after_first;
        bool taken;
    };
    const Case cases[] = {
        {400, 2, true, false},  // the same gesture again
        {430, 2, true, false},  // a finger does not land twice on one pixel
        {650, 2, true, true},   // aimed elsewhere on purpose
        {400, 20, true, true},  // long enough to see the new button
        {400, 2, false, true},  // it stood there already
    };
    for (const Case& c : cases) {
        b.Aktiv_Klik = other.Aktiv_Klik = 0;
        b.shown_frame = 0;
        for (int i = 0; i < 30; ++i) w.frame({});
        s.refusal_mark = RefusalMark{};
        tap_window(400, 300);
        b.Aktiv_Klik = 0;
        b.shown_frame = c.shown_after_first ? w.frame_number() : 1;
        for (int i = 0; i < c.frames_between; ++i) w.frame({});
        const bool nearest_is_b = c.second_x < 550;
        tap_window(c.second_x, 300);
        const double got = nearest_is_b ? b.Aktiv_Klik : other.Aktiv_Klik;
        EXPECT_EQ(got, c.taken ? 1 : 0) << c.second_x << " after " << c.frames_between;
        EXPECT_EQ(s.refusal_mark.showing(), !c.taken) << c.second_x << " after " << c.frames_between;
    }
}

// A fallen soldier's body and a monster take no tap: a tap on one that nothing else takes shows
// the refusal mark, as a refused tap does; a tap a button takes there, or one on bare ground,
// shows none.
TEST_F(TapDispatch, ATapOnABodyOrAMonsterThatNothingTakesShowsTheRefusalMark) {
    const engine::Instance& body = room.w().create<ob_Unit_D>(400, 600);
    const engine::Instance& monster = room.w().create<obV_MA1>(1200, 600);
    room.frames(1);
    struct Case {
        double x, y;
        bool button_near, marked;
    };
    const engine::Rect b = body.bbox(), m = monster.bbox();
    ASSERT_FALSE(b.empty());
    ASSERT_FALSE(m.empty());
    for (const Case c :
         {Case{(b.left + b.right) / 2, (b.top + b.bottom) / 2, false, true},
          Case{(m.left + m.right) / 2, (m.top + m.bottom) / 2, false, true},
          Case{(m.left + m.right) / 2, (m.top + m.bottom) / 2, true, false}, Case{800, 200, false, false}}) {
        SCOPED_TRACE(c.x);
        s.refusal_mark.age(RefusalMark::lasts);
        Button* button = c.button_near ? &boxed(room.w().create<Button>(c.x + 20, c.y), 5) : nullptr;
        tap(c.x, c.y);
        EXPECT_EQ(s.refusal_mark.showing(), c.marked);
        if (button) {
            EXPECT_EQ(button->Aktiv_Klik, 1);
            button->destroy();
            room.frames(1);
        }
    }
}

// While a chosen soldier waits for his order, a tap that nothing takes (the street between the
// posts) is no order: the refusal mark shows it was seen. A tap a post takes is the order, and
// the same bare tap with nobody chosen shows nothing.
TEST_F(TapDispatch, ABareTapWhileASoldierWaitsForHisOrderShowsTheRefusalMark) {
    auto& u = soldier(400, 600, 20);
    auto& post = boxed(room.w().create<Prop>(1000, 600), 5);
    struct Case {
        double chosen, x;
        bool post_takes_it, marked;
    };
    for (const Case c : {Case{2, 1600, false, true}, Case{2, 1000, true, false}, Case{0, 1600, false, false}}) {
        SCOPED_TRACE(c.x);
        u.Aktiv_Klik = c.chosen;
        post.Aktiv_Klik = 0;
        s.refusal_mark.age(RefusalMark::lasts);
        tap(c.x, 600);
        EXPECT_EQ(post.Aktiv_Klik == 1, c.post_takes_it);
        EXPECT_EQ(s.refusal_mark.showing(), c.marked);
    }
}

// The hall's map board is furniture that takes no tap: a tap on it that nothing else takes
// shows the refusal mark; one the leader standing before it takes, or one beside the board on
// bare wall, shows none.
TEST_F(TapDispatch, ATapOnTheHallsMapBoardThatNothingTakesShowsTheRefusalMark) {
    room.w().create<HallMapBoard>(1380, 608);
    room.frames(1);
    struct Case {
        double x, y;
        bool leader_near, marked;
    };
    for (const Case c : {Case{1240, 570, false, true}, Case{1530, 660, false, true}, Case{1240, 570, true, false},
                         Case{1000, 570, false, false}}) {
        SCOPED_TRACE(c.x);
        s.refusal_mark.age(RefusalMark::lasts);
        HallFigure* leader = c.leader_near ? &boxed(room.w().create<HallFigure>(c.x + 20, c.y + 100), 5) : nullptr;
        tap(c.x, c.y);
        EXPECT_EQ(s.refusal_mark.showing(), c.marked);
        if (leader) {
            EXPECT_EQ(leader->Aktiv_Klik, 1);
            leader->destroy();
            room.frames(1);
        }
    }
}

// A soldier who lets a tap pass (climbing, in the car, asleep outside a bed, already chosen) shows
// the refusal mark when nothing under him takes it; one who is selected or woken shows none, and
// neither does a skipped one whose tap a prop beside him takes.
TEST_F(TapDispatch, ATapASoldierLetsPassThatNothingTakesShowsTheRefusalMark) {
    struct Case {
        double state, selected_before;
        bool prop_near, marked;
    };
    for (const Case c :
         {Case{15, 0, false, true}, Case{700, 0, false, true}, Case{241, 0, false, true}, Case{20, 1, false, true},
          Case{15, 0, true, false}, Case{20, 0, false, false}, Case{242, 0, false, false}}) {
        SCOPED_TRACE(c.state);
        s.refusal_mark.age(RefusalMark::lasts);
        auto& u = soldier(1000, 600, c.state);
        u.Aktiv_Klik = c.selected_before;
        Prop* prop = c.prop_near ? &boxed(room.w().create<Prop>(1030, 600), 5) : nullptr;
        tap(1000, 600);
        EXPECT_EQ(s.refusal_mark.showing(), c.marked);
        u.destroy();
        if (prop) prop->destroy();
        room.frames(1);
    }
}

TEST_F(TapDispatch, TheSoldierNamedUnderAPointIsTheOneATapThereSelects) {
    // A crowd 25 px apart: across it, the soldier named for each point is the one a tap there
    // then selects, the bars' height over them included.
    std::vector<ob_Unit_A*> crowd;
    for (int k = 0; k < 5; ++k) crowd.push_back(&soldier(1000 + 25 * k, 600, 20));
    for (double x = 990; x <= 1110; x += 7) {
        for (const double y : {590.0, 450.0}) {
            ob_osn_Un_pex* named = soldier_a_tap_selects(room.w(), x, y);
            ASSERT_NE(named, nullptr) << x << ", " << y;
            tap(x, y);
            EXPECT_EQ(named->Aktiv_Klik, 1) << x << ", " << y;
            for (ob_Unit_A* u : crowd) {
                if (u != named) {
                    EXPECT_EQ(u->Aktiv_Klik, 0) << x << ", " << y;
                }
            }
            named->Aktiv_Klik = 0;
        }
    }
    // None where a tap would select nobody: the nearest already chosen or asleep, a panel open,
    // a button over him, the lesson's lock far from its pointer.
    crowd[0]->Aktiv_Klik = 2;
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), nullptr);
    crowd[0]->Aktiv_Klik = 0;
    crowd[0]->Cik_Ak = 242;
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), nullptr);
    crowd[0]->Cik_Ak = 20;
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), crowd[0]);
    auto& panel = boxed(room.w().create<Panel>(200, 200), 5);
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), nullptr);
    panel.destroy();
    room.frames(1);
    auto& button = boxed(room.w().create<Button>(1000, 580), 5);
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), nullptr);
    button.destroy();
    room.frames(1);
    auto& tutorial = room.w().create<ob_trng>(0, 0);
    tutorial.blok_kntr = 1;
    tutorial.xtopl = 1100;
    tutorial.ytopl = 590;
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1000, 590), nullptr);
    EXPECT_EQ(soldier_a_tap_selects(room.w(), 1100, 590), crowd[4]);
}

}  // namespace
}  // namespace holdout
