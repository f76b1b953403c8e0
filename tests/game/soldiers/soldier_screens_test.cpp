// The soldier's screens and bars in a small room: the backpack's uses and refusals, the
// storage screens' slow-down, the cancel buttons, the soldier bar's context button and combat
// actions, and the rules the panels show.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/battle/wave_generator.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/tap_dispatch.h"
#include "game/machines/drone.h"
#include "game/machines/wall_site.h"
#include "game/missions/goal_element.h"
#include "game/real_game.h"
#include "game/research/production.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/attribute_screen.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/soldier_work.h"
#include "game/soldiers/storage_slowdown.h"
#include "game/soldiers/warehouse_screen.h"
#include "game/test_room.h"

namespace holdout {
namespace {

constexpr double floor_y = 955;

struct Screens {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_sis_boi& boi = room.w().create<ob_sis_boi>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(1000, floor_y);

    Screens() {
        u.sold_N = 1;
        room.frames(2);  // his first step loads his kit
        boi.aktiv_id = engine::Handle<ob_osn_Un_pex>(&u);
        boi.aktiv_A = BarState::soldier_shown;
    }
    engine::World& w() { return room.w(); }
    template <class Card>
    Card* card(double code) {
        for (Card& c : w().each<Card>())
            if (c.knop_kntr == code) return &c;
        return nullptr;
    }
    /// The backpack's cards, opened and slid in.
    void open_backpack() {
        ob_mn_ryczak::open(w());
        room.frames(4);
    }
    ob_mn_ryczak& backpack(BackpackCard kind) { return *card<ob_mn_ryczak>(num(kind)); }
    /// A tap on a card, served once it is in.
    template <class Card>
    void tap(Card& c) {
        s.Klass_4 = 0;
        c.Aktiv_Klik = 1;
        room.frames(1);
    }
};

TEST(SoldierScreens, BackpackKitsHealAndRefuseWhereNothingIsWrong) {
    Screens t;
    t.open_backpack();
    auto* large = t.card<ob_mn_ryczak>(num(BackpackCard::large_kit));
    auto* small = t.card<ob_mn_ryczak>(num(BackpackCard::small_kit));
    ASSERT_NE(large, nullptr);
    ASSERT_TRUE(large->fully_in());

    // Healthy: every kit refuses and keeps its stock.
    t.u.HP = 100, t.u.ZD = 0, t.u.KT = 0, t.u.RD = 0;
    t.s.rz_bap = 2, t.s.rz_map = 2;
    t.tap(*large);
    EXPECT_EQ(t.s.Klass_4, 5099);
    EXPECT_EQ(t.s.rz_bap, 2);
    t.tap(*small);
    EXPECT_EQ(t.s.rz_map, 2);

    // Hurt: the large kit works all four vitals by 50 at once, before his vitals step clamps.
    t.u.HP = 80, t.u.ZD = 30;
    t.s.Klass_4 = 0;
    large->Aktiv_Klik = 1;
    large->step();
    EXPECT_EQ(t.s.Klass_4, 5121);
    EXPECT_EQ(t.u.HP, 130);
    EXPECT_EQ(t.u.ZD, -20);
    EXPECT_EQ(t.u.KT, -50);
    EXPECT_EQ(t.u.RD, -50);
    EXPECT_EQ(t.s.rz_bap, 1);
    EXPECT_EQ(large->klick, 120) << "the use pulse";
}

TEST(SoldierScreens, ATreatmentCountsInHisRecordBeforeHisNextNeedsCycle) {
    // The training's tablet is taken the frame before a dialogue pauses the scene and its answer
    // changes it: what the tablet did must already stand in his record, clamped as his cycle
    // would, while the unit keeps its own figures until then.
    Screens t;
    t.open_backpack();
    auto& tablets = t.backpack(BackpackCard::analgesic);
    auto& large = t.backpack(BackpackCard::large_kit);
    t.u.tm_cikl_1 = -1000;  // no needs cycle in this test
    t.u.HP = 80, t.u.ZD = 50, t.u.KT = 0, t.u.RD = 0;
    t.s.S[1].HP = 80, t.s.S[1].ZD = 50;
    t.s.rz_tab = 1, t.s.rz_bap = 1;
    t.tap(tablets);
    EXPECT_EQ(t.s.rz_tab, 0);
    EXPECT_EQ(t.u.ZD, 40);
    EXPECT_EQ(t.s.S[1].ZD, 40);
    EXPECT_EQ(t.s.S[1].HP, 80);

    t.tap(large);
    EXPECT_EQ(t.u.HP, 130);
    EXPECT_EQ(t.u.ZD, -10);
    EXPECT_EQ(t.s.S[1].HP, 100);
    EXPECT_EQ(t.s.S[1].ZD, 0);
    EXPECT_EQ(t.s.S[1].KT, 0);

    // A refused use writes nothing.
    t.s.S[1].HP = 77;
    t.tap(tablets);
    EXPECT_EQ(t.s.S[1].HP, 77);
}

TEST(SoldierScreens, BackpackStimulantGrenadeAndExplosiveRounds) {
    Screens t;
    t.open_backpack();
    auto& vit = t.backpack(BackpackCard::vitamins);
    auto& grenade = t.backpack(BackpackCard::grenade);
    auto& ammo = t.backpack(BackpackCard::explosive_ammo);

    // A running stimulant: no cue and no stock taken; with none in stock the refusal plays anyway.
    t.u.tm_VTM = 50;
    t.s.rz_vtm = 1;
    t.tap(vit);
    EXPECT_EQ(t.s.Klass_4, 0);
    EXPECT_EQ(t.s.rz_vtm, 1);
    t.s.rz_vtm = 0;
    t.tap(vit);
    EXPECT_EQ(t.s.Klass_4, 5099);
    EXPECT_EQ(t.s.kntr_rkz, QuickSlot::stimulant);

    // A refused grenade still becomes the quick slot's choice.
    t.s.grn_A1 = 0;
    t.u.Aktiv_RGA = 0;
    t.tap(grenade);
    EXPECT_EQ(t.s.Klass_4, 5099);
    EXPECT_EQ(t.s.kntr_rkz, QuickSlot::grenade);
    // One already readied: the tap does nothing, even with the stock empty.
    t.u.Aktiv_RGA = 1;
    t.tap(grenade);
    EXPECT_EQ(t.s.Klass_4, 0);

    // Explosive rounds for 30 rounds of 45 damage cost ceil(13.5) = 14.
    t.u.max_RR3 = 30, t.u.S3_AT = 45, t.u.razrvn = 0, t.u.S3_RR = 3;
    t.s.rz_pat = 13;
    t.tap(ammo);
    EXPECT_EQ(t.s.Klass_4, 5099);
    EXPECT_EQ(t.u.razrvn, 0);
    t.s.rz_pat = 20;
    t.tap(ammo);
    EXPECT_EQ(t.s.Klass_4, 5112);
    EXPECT_EQ(t.u.razrvn, 1);
    EXPECT_EQ(t.u.S3_RR, 30);
    EXPECT_EQ(t.s.rz_pat, 6);
    EXPECT_EQ(ammo.klick, 100) << "loading starts no pulse";
}

// The backpack's plate is laid out as one tile for each item: a tap anywhere on a tile, its
// corners and the gaps round its ring included, goes to that item and to no other, as the tap
// dispatch's reach and its nearest item have it.
TEST(SoldierScreens, EveryPointOfABackpackTileIsTakenByItsItem) {
    Screens t;
    t.s.vig_drod = 1;  // all twelve cards, the drone's too
    t.w().create<osn_sis_mb>(800, 450);
    t.open_backpack();
    ASSERT_EQ(t.w().count<ob_mn_ryczak>(), 12);
    for (ob_mn_ryczak& c : t.w().each<ob_mn_ryczak>()) {
        const engine::Rect tile = c.tile_at(c.x, c.y);
        ASSERT_GT(tile.width(), 100) << "card " << c.knop_kntr;
        const double in = 1;
        const double points[5][2] = {{tile.left + in, tile.top + in},
                                     {tile.right - in, tile.top + in},
                                     {tile.left + in, tile.bottom - in},
                                     {tile.right - in, tile.bottom - in},
                                     {(tile.left + tile.right) / 2, (tile.top + tile.bottom) / 2}};
        for (const auto& pt : points) {
            for (ob_mn_ryczak& other : t.w().each<ob_mn_ryczak>()) other.Aktiv_Klik = 0;
            dispatch_tap(t.w(), pt[0], pt[1]);
            EXPECT_EQ(c.Aktiv_Klik, 1) << "card " << c.knop_kntr << " at " << pt[0] << " " << pt[1];
        }
    }
    for (ob_mn_ryczak& other : t.w().each<ob_mn_ryczak>()) other.Aktiv_Klik = 0;
}

TEST(SoldierScreens, TheBackpackWaitsForItsFirstTapAndGoesWhenTheSelectionEnds) {
    Screens t;
    ob_mn_ryczak::open(t.w());
    t.s.rz_pak = 1;
    t.u.ED = 50;
    auto& ration = t.backpack(BackpackCard::ration);
    ration.Aktiv_Klik = 1;  // in its first frame
    t.room.frames(4);
    EXPECT_EQ(t.u.ED, 70) << "the early tap was served once the card was in";

    t.boi.aktiv_id = {};
    t.room.frames(6);
    EXPECT_EQ(t.w().count<ob_mn_ryczak>(), 0);
}

TEST(SoldierScreens, StorageScreensGiveBackTheRateOfTheSpeedChosenNow) {
    Screens t;
    t.s.kont_vrem = 2;
    t.w().set_frame_rate(60);
    ob_mn_ryczak::open(t.w());
    t.room.frames(2);
    EXPECT_EQ(t.w().frame_rate(), storage_frame_rate);
    // A warehouse list opened meanwhile remembers nothing.
    obosn_sklad& list = obosn_sklad::open(t.w());
    t.room.frames(1);
    EXPECT_EQ(list.kont_vrem, 0);
    // The speed changes while the backpack is open; closing it sets that speed's rate.
    t.s.kont_vrem = 3;
    close_layer_2(t.w());
    t.room.frames(1);
    EXPECT_EQ(t.w().frame_rate(), 90);
}

TEST(SoldierScreens, TheWarehouseListClosesOnTheFirstReleaseOnceIn) {
    Screens t;
    obosn_sklad& list = obosn_sklad::open(t.w());
    engine::InputEvent release;
    release.kind = engine::InputEvent::Kind::release;
    t.room.frames(2);
    list.on_input(release);
    EXPECT_EQ(list.Aktiv_D, 0) << "a release while it slides in";
    t.room.frames(10);
    ASSERT_TRUE(list.fully_in());
    list.on_input(release);
    EXPECT_EQ(list.Aktiv_D, 2);
    t.room.frames(4);
    EXPECT_EQ(t.w().count<obosn_sklad>(), 0);
}

TEST(SoldierScreens, TheWarehouseListCountsWholeUnitsEvenOfAHugeStock) {
    Screens t;
    t.s.rs_mt0 = 1e300;  // as a damaged save may hold it
    t.s.rs_mt1 = 12.75;
    t.s.rs_mt2 = 0;
    obosn_sklad& list = obosn_sklad::open(t.w());
    t.room.frames(12);
    ASSERT_TRUE(list.fully_in());
    engine::DrawList drawn = testing::drawn(list);
    std::vector<std::string> counts;
    for (const engine::DrawRequest& q : drawn.requests())
        if (q.kind == engine::DrawRequest::Kind::text && q.text.text.rfind("- ", 0) == 0) counts.push_back(q.text.text);
    ASSERT_EQ(counts.size(), 25u) << "every stock has its row";
    EXPECT_EQ(counts[0], "- 9000000000000000000") << "the largest whole count the top bar shows too";
    EXPECT_EQ(counts[1], "- 12");
    EXPECT_EQ(counts[2], "- 0");
}

TEST(SoldierScreens, ASecondTapOnAClosingCancelButtonDoesNothing) {
    Screens t;
    ob_otmen_k2& cancel = open_cancel_k2(t.w(), 1500, 835, true);
    t.room.frames(12);
    ASSERT_TRUE(cancel.fully_in());
    t.tap(cancel);
    EXPECT_EQ(t.s.Klass_4, 5050);
    EXPECT_EQ(cancel.Aktiv_D, 2);
    t.tap(cancel);
    EXPECT_EQ(t.s.Klass_4, 0) << "no cue from a closing button";
    EXPECT_EQ(cancel.kontr_kostr, 0);
}

TEST(SoldierScreens, TheContextButtonLeavesALadderAndAFightOnTheWayAlone) {
    Screens t;
    auto& bed = t.w().create<str_krovat>(1000, floor_y);
    bed.Aktiv_A = 1;
    ob_menu_un& context = open_card<ob_menu_un>(t.w(), 1360, 835, num(SoldierCard::context));
    t.room.frames(7);
    ASSERT_TRUE(context.fully_in());

    // On a ladder at a work place: the work toggle would strand him.
    t.u.Cik_Ak = 15;
    t.u.rabota = 0;
    t.tap(context);
    EXPECT_EQ(t.u.Cik_Ak, 15);
    EXPECT_EQ(t.u.rabota, 0);

    // Standing at it: the toggle sends him to work, and a waiting flag 2 becomes 1.
    t.u.Cik_Ak = 20;
    t.u.rabota = 2;
    context.Aktiv_Klik = 1;
    context.step();
    EXPECT_EQ(t.u.rabota, 1);

    // Fighting on his way to a wall spot: nothing is built where he stands.
    bed.destroy();
    t.u.x = 2000;
    t.u.Cik_Ak = 30;
    t.u.aktiv_go = num(ControlPointKind::wall_spot_left);
    t.u.aktiv_dopgo = 1;
    context.Aktiv_Klik = 1;
    context.step();
    EXPECT_EQ(context.blok_k, num(ContextAction::nothing));
    EXPECT_EQ(t.u.rabota, 1);
    EXPECT_EQ(t.u.Cik_Ak, 30);
}

TEST(SoldierScreens, CombatActionsPayAndRefuse) {
    Screens t;
    ob_menu_un& rapid = open_card<ob_menu_un>(t.w(), 395, 835, num(SoldierCard::rapid_reload));
    ob_menu_un& special = open_card<ob_menu_un>(t.w(), 675, 835, num(SoldierCard::special_attack));
    t.room.frames(7);
    t.u.S3_os_KL = 3;  // a submachine gun: 60 of charge for 3 banked reloads
    t.u.gotov_rr = 70;
    t.u.dop_bkrr = 0;
    t.tap(rapid);
    EXPECT_EQ(t.s.Klass_4, 5122);
    EXPECT_EQ(t.u.gotov_rr, 10);
    EXPECT_EQ(t.u.dop_bkrr, 3);
    t.tap(rapid);
    EXPECT_EQ(t.s.Klass_4, 5099);
    EXPECT_GT(rapid.blok_drz, 0) << "the refusal mark";

    t.u.osob_atak = 1, t.u.osob_pyl = 0, t.u.S3_RR = 5;
    t.u.Cik_Ak = 52;  // firing the pistol: the main weapon comes to hand
    special.Aktiv_Klik = 1;
    special.step();  // before his own step moves him on
    EXPECT_EQ(t.u.Cik_Ak, 64);
    EXPECT_EQ(t.u.osob_atak, 0);
    EXPECT_EQ(t.u.osob_pyl, 1);
    EXPECT_EQ(t.u.S3_RR, 6);
    t.tap(special);
    EXPECT_EQ(t.s.Klass_4, 5099);
}

/// Where the last text a card draws that `wanted` picks lands on screen, if it draws one.
template <class Card, class Wanted>
std::optional<engine::Rect> drawn_text_cover(Card& card, Wanted wanted) {
    engine::DrawList list = testing::drawn(card);
    const engine::DrawRequest* found = nullptr;
    for (const engine::DrawRequest& q : list.requests())
        if (q.kind == engine::DrawRequest::Kind::text && wanted(q)) found = &q;
    if (found == nullptr) return std::nullopt;
    return engine::request_cover(*found, testing::baked_data().sheets);
}

TEST(SoldierScreens, TheRapidReloadMultiplierStandsJustRightOfTheIconsCentre) {
    Screens t;
    ob_menu_un& rapid = open_card<ob_menu_un>(t.w(), 395, 835, num(SoldierCard::rapid_reload));
    t.u.S3_os_KL = 4;  // a sniper rifle: two banked reloads a charge
    t.room.frames(7);
    ASSERT_TRUE(rapid.fully_in());
    const std::optional<engine::Rect> times =
        drawn_text_cover(rapid, [](const engine::DrawRequest& q) { return q.text.text == "x2"; });
    ASSERT_TRUE(times) << "the multiplier is shown";
    const engine::Rect box = *times;
    EXPECT_GT(box.left, rapid.x);
    EXPECT_LT(box.left, rapid.x + 20);
    EXPECT_LT(box.top, rapid.y);
    EXPECT_GT(box.bottom, rapid.y) << "level with the icon's centre, not at its top edge";
}

TEST(SoldierScreens, TheRapidReloadButtonShowsItsFiguresFromTheFrameItIsMade) {
    Screens t;
    t.u.S3_os_KL = 4;  // a sniper rifle: two banked reloads a charge
    ob_menu_un& rapid = open_card<ob_menu_un>(t.w(), 395, 835, num(SoldierCard::rapid_reload));
    const auto texts = [&] {
        std::vector<std::string> all;
        engine::DrawList list = testing::drawn(rapid);
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::text) all.push_back(q.text.text);
        return all;
    };
    // The frame it comes fully in, it is drawn before it has watched its soldier once.
    for (int i = 0; i < 20 && !rapid.fully_in(); ++i) t.room.frames(1);
    ASSERT_TRUE(rapid.fully_in());
    const double charge = t.u.gotov_rr;
    const std::vector<std::string> first = texts();
    t.room.frames(1);
    t.u.gotov_rr = charge;
    EXPECT_EQ(first, texts()) << "the multiplier and the charge over its cost, as from then on";
    EXPECT_NE(std::find(first.begin(), first.end(), "x2"), first.end());
}

TEST(SoldierScreens, TheWaveCounterStandsCentredOnTheLeaveButton) {
    Screens t;
    t.w().create<ob_osn_Gener>(0, 0);
    t.s.aktv_exit_map = 0;
    ob_menu_osn& leave = open_card<ob_menu_osn>(t.w(), 500, 835, num(GeneralCard::leave));
    t.room.frames(3);
    ASSERT_TRUE(leave.fully_in());
    const std::optional<engine::Rect> counter =
        drawn_text_cover(leave, [](const engine::DrawRequest& q) { return q.text.color == engine::Color::white(); });
    ASSERT_TRUE(counter) << "the wave counter is shown";
    const engine::Rect box = *counter;
    EXPECT_NEAR((box.left + box.right) / 2, leave.x, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, leave.y, 2) << "on the button's centre, not under it";

    leave.Aktiv_D = 2;  // the bar changes: the button slides out
    t.room.frames(1);
    ASSERT_TRUE(leave.alive());
    EXPECT_FALSE(drawn_text_cover(leave, [](const engine::DrawRequest&) { return true; }))
        << "no counter left standing over a button that fades away";
}

TEST(SoldierScreens, TheSpeedButtonCyclesTheChosenSpeedAndItsFrameRate) {
    Screens t;
    ob_menu_osn& speed = open_card<ob_menu_osn>(t.w(), 1100, 835, num(GeneralCard::speed));
    ob_menu_osn& research = open_card<ob_menu_osn>(t.w(), 1300, 835, num(GeneralCard::research));
    t.room.frames(3);
    ASSERT_TRUE(speed.fully_in());
    const int rates[] = {60, 90, 30};
    for (int k = 0; k < 3; ++k) {
        t.tap(speed);
        EXPECT_EQ(t.s.Klass_4, 5050);
        EXPECT_EQ(t.s.kont_vrem, k == 2 ? 1 : k + 2);
        EXPECT_EQ(t.w().frame_rate(), rates[k]);
    }
    // Without a command centre the research button stands off the screen.
    EXPECT_EQ(research.prozr_isl, 1);
    EXPECT_EQ(research.x, -500);
}

TEST(SoldierScreens, BarTables) {
    // The quick slot by the backpack's choice; drones by class line, none without research.
    EXPECT_EQ(quick_slot_code(2, 0, 0), 28);
    EXPECT_EQ(quick_slot_code(3, 0, 0), 29);
    EXPECT_EQ(quick_slot_code(4, 0, 0), 30);
    EXPECT_EQ(quick_slot_code(1, 0, 4), 0);
    EXPECT_EQ(quick_slot_code(1, 1, 2), 31);
    EXPECT_EQ(quick_slot_code(1, 1, 4), 32);
    EXPECT_EQ(quick_slot_code(1, 1, 7), 33);
    EXPECT_EQ(quick_slot_code(0, 1, 7), 0);
    // Rapid reload: a pistol as main weapon costs 500.
    EXPECT_EQ(rapid_reload_for(2).cost, 500);
    EXPECT_EQ(rapid_reload_for(7).cost, 80);
    EXPECT_EQ(rapid_reload_for(10).multiplier, 1);
    // The context button by order kind.
    EXPECT_EQ(context_for_order(1).action, ContextAction::build_panel);
    EXPECT_EQ(context_for_order(8).action, ContextAction::right_garage);
    EXPECT_EQ(context_for_order(10).action, ContextAction::goal_element);
    EXPECT_EQ(context_for_order(7).icon, 12);
    // The speed button cycles 1, 2, 3.
    EXPECT_EQ(next_speed(1), 2);
    EXPECT_EQ(next_speed(3), 1);
    EXPECT_EQ(next_speed(0), 0);
    EXPECT_EQ(drone_price(drone_for_weapon_line(4)), 10);
}

TEST(SoldierScreens, PanelFigures) {
    // 10 damage, 8 rounds, 0.5 s a shot, 2 s reload: 800 a minute.
    SlotFigures f;
    f.AT = 10, f.KL_pyl = 1, f.RR = 8, f.SA = 0.5, f.RA = 2;
    EXPECT_EQ(damage_per_minute(f), 800);
    f.RA = 0, f.SA = 0;
    EXPECT_EQ(damage_per_minute(f), 0) << "no cycle, no figure";
    SlotFigures melee;
    melee.AT = 6, melee.krit = 100;
    EXPECT_EQ(damage_range(melee, true), "12-36");
    SlotFigures main;
    main.AT = 23, main.krit = 110;
    EXPECT_EQ(damage_range(main, false), "23-49");
    EXPECT_EQ(panel_number(0.4), "0.40");
    EXPECT_EQ(panel_number(66), "66");
    const ExperienceLine e = experience_line(125, 1);
    EXPECT_EQ(e.shown, 13);
    EXPECT_EQ(e.needed, 35);
}

TEST(SoldierScreens, APanelThatReplacesTheWeaponsTabStandsAtOnceByTheBottomOfATallView) {
    Screens t;
    t.s.rs_H_in = 1000;  // zoomed out: 100 taller than the reference layout
    ob_opis_or2& main = open_weapon_panel(t.w(), 3, 570, 625);
    for (int slot = 1; slot <= 2; ++slot) open_weapon_panel(t.w(), slot, 570, 125.0 + 250 * slot);
    t.room.frames(15);
    const double tab_place = main.y;
    EXPECT_EQ(tab_place - t.w().camera().view().top, 625) << "the weapons tab's three keep their places";
    for (ob_opis_or2& p : t.w().each<ob_opis_or2>()) p.Aktiv_D = 2;
    ob_opis_or2& alone = open_weapon_panel(t.w(), 4, 570, 425);
    t.room.frames(3);
    ASSERT_EQ(t.w().count<ob_opis_or2>(), 4) << "the weapons tab's panels are still sliding out";
    EXPECT_EQ(main.y, tab_place) << "a panel on its way out slides out where it stood";
    const double while_they_go = alone.y;
    t.room.frames(30);
    ASSERT_EQ(t.w().count<ob_opis_or2>(), 1);
    EXPECT_EQ(alone.y, while_they_go) << "no jump once the others are gone";
    EXPECT_EQ(alone.y - t.w().camera().view().top, 425 + 100);
}

TEST(SoldierScreens, WorkRates) {
    EXPECT_EQ(clearing_gain(100, 0, 12, 1), 120);
    EXPECT_EQ(clearing_gain(100, 0, 12, 2), 240);
    EXPECT_EQ(clearing_gain(100, 0, 15, 1) + clearing_gain(100, 0, 10, 1), 250);
    EXPECT_DOUBLE_EQ(build_gain(100, 0, 0, 1), 1);
    EXPECT_DOUBLE_EQ(build_gain(150, 2, 1, 2), 3.6);
}

TEST(SoldierScreens, TwoWorkersDrainAJobTwiceAsFastAndStopOnceItEnds) {
    Screens t;
    auto& room = t.w().create<str_medic>(1000, floor_y);
    room.Aktiv_A = 1;
    room.nnauki = 1;
    room.max_lstr = 1000;
    room.dop_spd = 1;
    auto& mate = t.w().create<ob_Unit_A>(1000, floor_y);
    mate.sold_N = 2;
    t.room.frames(2);
    for (ob_osn_Un_pex* w : {static_cast<ob_osn_Un_pex*>(&t.u), static_cast<ob_osn_Un_pex*>(&mate)}) {
        w->rabota = 1;
        w->Cik_Ak = 71;
    }
    t.room.frames(1);
    ASSERT_EQ(t.u.Cik_Ak, 220);
    ASSERT_EQ(mate.Cik_Ak, 220);
    const double before = room.max_lstr;
    t.room.frames(10);
    EXPECT_DOUBLE_EQ(before - room.max_lstr, 20);
    EXPECT_EQ(room.stop_proizv, 1) << "the worker heartbeat";

    room.nnauki = 0;  // the job is done: each stops at his next pose
    for (int i = 0; i < 600 && (t.u.rabota == 1 || mate.rabota == 1); ++i) t.room.frames(1);
    EXPECT_EQ(t.u.rabota, 0);
    EXPECT_EQ(mate.rabota, 0);
    EXPECT_EQ(t.u.Cik_Ak, 20);
}

TEST(SoldierScreens, AtAGeneratorHeStandsByItsOrdersPanelUntilItCloses) {
    Screens t;
    auto& generator = t.w().create<str_energ>(1000, floor_y);
    generator.Aktiv_A = 1;
    t.u.rabota = 1;
    t.u.Cik_Ak = 71;
    t.room.frames(1);
    EXPECT_EQ(t.u.Cik_Ak, 230);
    ASSERT_TRUE(production_panel_open(t.w()));
    EXPECT_EQ(t.u.id_str.get(), &generator);
    close_layer_2(t.w());
    for (int i = 0; i < 600 && t.u.rabota == 1; ++i) t.room.frames(1);
    EXPECT_EQ(t.u.rabota, 0) << "with the panel gone he stops";
}

TEST(SoldierScreens, AfterAShuffleAtAPanelHeNoLongerTurnsToItUntilHeIsSentToWorkAgain) {
    Screens t;
    auto& generator = t.w().create<str_energ>(1000, floor_y);
    generator.Aktiv_A = 1;
    const auto send_to_work_facing_left = [&] {
        skst_razv(t.u.body, -1);
        t.u.rabota = 1;
        t.u.Cik_Ak = 71;
        t.room.frames(1);
        ASSERT_EQ(t.u.Cik_Ak, 230);
    };
    // Runs until he has taken the terminal pose after a turn (state 231).
    const auto next_turn = [&] {
        for (int i = 0; i < 600 && t.u.Cik_Ak != 231; ++i) t.room.frames(1);
        ASSERT_EQ(t.u.Cik_Ak, 231);
    };

    send_to_work_facing_left();
    next_turn();
    EXPECT_EQ(t.u.razv, 1) << "he turns to the panel";

    // Stand by until he shuffles about; every turn before it faces him right again.
    bool shuffled = false;
    for (int cycle = 0; cycle < 400 && !shuffled; ++cycle) {
        for (int i = 0; i < 600 && t.u.Cik_Ak == 231; ++i) t.room.frames(1);
        ASSERT_EQ(t.u.Cik_Ak, 230);
        shuffled = t.u.body.sbros70 == 1;
        if (shuffled) break;
        skst_razv(t.u.body, -1);
        next_turn();
        ASSERT_EQ(t.u.razv, 1) << "cycle " << cycle;
    }
    ASSERT_TRUE(shuffled) << "one pose in ten is the shuffle";
    skst_razv(t.u.body, -1);
    for (int cycle = 0; cycle < 5; ++cycle) {
        next_turn();
        EXPECT_EQ(t.u.razv, -1) << "after the shuffle he turns no more, cycle " << cycle;
        for (int i = 0; i < 600 && t.u.Cik_Ak == 231; ++i) t.room.frames(1);
    }

    // Sent to work anew (the same panel) he turns to it again.
    close_layer_2(t.w());
    t.room.frames(1);
    send_to_work_facing_left();
    next_turn();
    EXPECT_EQ(t.u.razv, 1);
    EXPECT_EQ(t.u.body.sbros70, 0);
}

TEST(SoldierScreens, AGoalElementGainsBySpeedWhileHeWorksAndHeStopsWhenItIsGone) {
    Screens t;
    auto& goal = t.w().create<ob_osn_miss_el>(1000, floor_y);
    goal.Miss_str = 1;
    goal.Aktiv_A = 0;
    goal.tm_str = 100000;
    t.s.x_klass_speed = 2;
    t.u.rabota = 1;
    t.u.Cik_Ak = 71;
    t.room.frames(1);
    ASSERT_GE(t.u.Cik_Ak, 225);
    ASSERT_LE(t.u.Cik_Ak, 227);
    const double before = goal.prc_str;
    t.room.frames(10);
    EXPECT_DOUBLE_EQ(goal.prc_str - before, 20) << "one a frame, times the speed factor";
    goal.destroy();
    t.room.frames(1);
    EXPECT_EQ(t.u.rabota, 0);
}

TEST(SoldierScreens, ABuiltWallSpotOffersTheCardsItsStagesAndResearchAllow) {
    Screens t;
    auto& spot = t.w().create<str_stena_L>(1000, floor_y);
    spot.Aktiv_A = 1;
    t.s.zsr_drdv = 1;  // wooden reinforcement researched, no turrets yet
    t.u.rabota = 1;
    t.u.Cik_Ak = 71;
    t.room.frames(1);
    EXPECT_EQ(t.u.Cik_Ak, 20) << "the cards open and he stops";
    EXPECT_EQ(t.u.rabota, 0);
    ASSERT_NE(t.card<ob_k_str>(41), nullptr);
    EXPECT_EQ(t.card<ob_k_str>(41)->xto, 300);
    ASSERT_NE(t.card<ob_k_str>(533), nullptr) << "the turret hint";
    EXPECT_EQ(t.card<ob_k_str>(533)->blokklika, num(CardLock::hint));
    EXPECT_EQ(t.card<ob_k_str>(50), nullptr);
    EXPECT_EQ(t.w().count<ob_otmen_k2>(), 1);
}

TEST(SoldierScreens, AtABenchWithAJobHeWorksWithoutAPanelAndARestedSleeperGetsUpAtOnce) {
    Screens t;
    auto& bench = t.w().create<str_verstak>(1000, floor_y);
    bench.Aktiv_A = 1;
    bench.nnauki = 1;
    bench.max_lstr = 500;
    t.u.rabota = 1;
    t.u.Cik_Ak = 71;
    t.room.frames(1);
    EXPECT_EQ(t.u.Cik_Ak, 290);
    bench.destroy();

    auto& bed = t.w().create<str_krovat>(1000, floor_y);
    bed.Aktiv_A = 1;
    t.u.EN = 100;
    t.u.Cik_Ak = 71;
    t.u.rabota = 1;
    t.room.frames(1);
    EXPECT_EQ(t.u.Cik_Ak, 240);
    EXPECT_EQ(bed.nnauki, 1);
    for (int i = 0; i < 300 && t.u.Cik_Ak < 243; ++i) t.room.frames(1);
    EXPECT_EQ(t.u.Cik_Ak, 243) << "energy above 99 ends the sleep at once";
    EXPECT_EQ(bed.nnauki, 0);
    EXPECT_FALSE(t.boi.aktiv_id.get()) << "lying down ended his selection";
}

}  // namespace
}  // namespace holdout
