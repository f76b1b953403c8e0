/*
 * Follows a turret through its working cycle: it takes a slot in the battle controller, becomes
 * ready, is manned, fires from its magazines, and recharges once the gunner leaves. Akt_Car tells
 * whether it is ready and tm_dop counts the recharge. The sortie buttons are offered beside a
 * soldier at a ready turret and are checked for place, drawing and tap. The last test records the
 * turret slots together with the mine fields into the saved state.
 */
#include "game/machines/turret.h"

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/core/camera_target.h"
#include "game/machines/defence_snapshot.h"
#include "game/machines/mine_field.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::BattleRoom;

constexpr double floor_y = 955;

struct TurretRoom : BattleRoom {
    ob_sis_boi* boi = nullptr;
    // The controller is made in the constructor so that it is there before a test creates a
    // turret, since turrets enter themselves in its tur_id slots.
    TurretRoom() { boi = &w().create<ob_sis_boi>(0, 0); }

    ob_TyrOsn& turret(double kit, double x = 1000) {
        auto& t = w().create<ob_TyrOsn>(x, floor_y);
        t.razvor = 1;
        t.modif2 = kit;
        // Facing and kit are written between creation and the first frame, so the turret's first
        // step already sees them. After these two frames it is ready to be manned.
        frames(2);
        return t;
    }
    ob_osn_Un_pex& gunner_at(ob_TyrOsn& t) {
        auto& g = w().create<ob_osn_Un_pex>(t.x, t.y);
        g.box = engine::Rect{-15, -90, 15, 0};
        t.order_manning(g, true);
        frames(2);
        return g;
    }
    ob_Vrag_A& monster(double x) {
        ob_Vrag_A& m = make_monster(w(), x, floor_y, 1, false);
        m.HP_V = 1e6;
        m.mytant = 1;
        return m;
    }
};

TEST(Turret, TurretsTakeTheSevenSlotsInCreationOrderAndReadTheirSavedTimers) {
    TurretRoom r;
    r.s->akt_battle = BattleResume::resume_requested;
    // The saved state has to be filled in before the turrets exist: this test runs no frames, so
    // slots and timers are taken during creation. Slot 2 goes to the second turret, the one at x =
    // 100.
    r.s->Tyr[2].tm_dop = 1234;
    for (int i = 0; i < 8; ++i) r.w().create<ob_TyrOsn>(100 * i, floor_y);
    int k = 1;
    for (ob_TyrOsn& t : r.w().each<ob_TyrOsn>()) {
        // There are seven slots for eight turrets, so the last one is left with 0.
        EXPECT_EQ(t.start_ldid, k <= 7 ? k : 0);
        ++k;
    }
    EXPECT_EQ(r.boi->n_tur_id, 777);
    EXPECT_EQ(r.boi->tur_id[2].get()->x, 100);
    EXPECT_EQ(static_cast<ob_TyrOsn*>(r.boi->tur_id[2].get())->tm_dop, 1234);
}

TEST(Turret, WithTheShotgunKitTheMachineGunWaitsUntilTheShotgunIsEmpty) {
    TurretRoom r;
    ob_TyrOsn& t = r.turret(2);
    ASSERT_EQ(t.Akt_Car, 1);
    ob_osn_Un_pex& g = r.gunner_at(t);
    ASSERT_TRUE(t.manned());
    EXPECT_TRUE(g.Cik_Ak >= 500 && g.Cik_Ak <= 509) << g.Cik_Ak;
    r.monster(1300);
    int frames = 0;
    // The frame limit stops the loop if the shotgun never empties; the check after it then fails.
    while (t.fire_b.magz > 0 && frames < 200) {
        r.frames(1);
        EXPECT_EQ(t.fire_a.magz, t.gun_a.bbk) << "the machine gun is silent while the shotgun has shots";
        ++frames;
    }
    EXPECT_EQ(t.fire_b.magz, 0);
    r.frames(10);
    EXPECT_LT(t.fire_a.magz, t.gun_a.bbk);
}

TEST(Turret, WithNothingInReachTheCrossbowsShotsBecomeMachineGunShots) {
    TurretRoom r;
    ob_TyrOsn& t = r.turret(3);
    r.gunner_at(t);
    r.monster(100);  // a monster in the scene, but behind the turret
    // The machine gun starts empty, so whatever it holds at the end came from the four crossbow
    // shots.
    t.fire_a.magz = 0;
    t.fire_b.magz = 4;
    r.frames(40);
    EXPECT_EQ(t.fire_b.magz, 0);
    // The shots left count as a share of the crossbow's magazine, and half that share of the
    // machine gun's magazine is given, rounded up. If the magazines held 30 and 8 shots, 4 bolts
    // would give 30 * 4 / 8 / 2 = 7.5, so 8.
    EXPECT_EQ(t.fire_a.magz, std::ceil(t.gun_a.bbk * 4 / t.gun_b.bbk / 2));
}

TEST(Turret, OrderedAwayTheGunnerEndsTheMannningAndTheTurretRecharges140s) {
    TurretRoom r;
    ob_TyrOsn& t = r.turret(1);
    ob_osn_Un_pex& g = r.gunner_at(t);
    r.frames(50);
    EXPECT_TRUE(t.manned()) << "with no monster the gunner keeps his seat and his shots";
    EXPECT_EQ(t.fire_a.magz, t.gun_a.bbk);
    // A gunner in his seat has a Cik_Ak from 500 to 509; a value outside that range is what ends
    // the manning on the next frame.
    g.Cik_Ak = 20;  // an order moves him on
    r.frames(1);
    EXPECT_FALSE(t.manned());
    EXPECT_EQ(t.Akt_Car, 0);
    // At 30 frames a second 140 s are 4200 frames. With the frame above, 4199 have passed here and
    // the turret must still be recharging; two more must make it ready.
    r.frames(4198);
    EXPECT_EQ(t.Akt_Car, 0);
    r.frames(2);
    EXPECT_EQ(t.Akt_Car, 1);
}

TEST(Turret, ASortieButtonForASoldierWhoWalkedAwayCallsTheManningOff) {
    TurretRoom r;
    ob_TyrOsn& t = r.turret(1);
    auto& g = r.w().create<ob_osn_Un_pex>(2000, floor_y);
    g.box = engine::Rect{-15, -90, 15, 0};
    t.order_manning(g, false);
    r.frames(2);
    EXPECT_FALSE(t.manned());
    // The turret was ready before the order, so a manning that is called off still costs it its
    // readiness and a full recharge.
    EXPECT_EQ(t.Akt_Car, 0);
    EXPECT_LT(t.tm_dop, 10) << "it recharges from 0";
}

TEST(Turret, TheSortieButtonIsOfferedOnlyAtAReadyTurretOnItsOwnSide) {
    TurretRoom r;
    ob_TyrOsn& t = r.turret(1);
    // The helper sets the facing to 1, so the turret is turned after it returns and before the
    // button is offered, which reads the side.
    t.razvor = -1;
    auto& g = r.w().create<ob_osn_Un_pex>(1000, floor_y);
    offer_turret_sortie(r.w(), g);
    ob_cont_tyr* b = r.w().first<ob_cont_tyr>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->right, 0);
    EXPECT_EQ(b->xto, 150);
    close_turret_sorties(r.w());
    r.frames(12);
    EXPECT_FALSE(r.w().exists<ob_cont_tyr>());
    t.Akt_Car = 0;
    offer_turret_sortie(r.w(), g);
    EXPECT_FALSE(r.w().exists<ob_cont_tyr>()) << "no button at a turret still recharging";
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(Turret, TheSortieButtonIsTheCarsTwinAtTheSoldiersHeightFromTheViewsRightEdge) {
    for (double facing : {-1.0, 1.0}) {
        SCOPED_TRACE(facing);
        TurretRoom r;
        // A view 900 high at 21:9 is 2100 wide. The stored width and the camera's aspect are
        // changed together, before the button is made, so that both describe the same view.
        r.s->rs_W = r.s->rs_W_in = 2100;  // a 21:9 view
        r.w().camera().aspect = 21.0 / 9;
        ob_TyrOsn& t = r.turret(1);
        t.razvor = facing;
        auto& g = r.w().create<ob_osn_Un_pex>(1000, floor_y);
        offer_turret_sortie(r.w(), g);
        r.frames(1);
        ob_cont_tyr* b = r.w().first<ob_cont_tyr>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->y, floor_y) << "at the soldier's height";
        EXPECT_EQ(b->x, r.w().camera().x + (facing == 1 ? 1450 : 150) + 500);
        engine::DrawList list = testing::drawn(*b);
        ASSERT_EQ(list.requests().size(), 2U);
        EXPECT_EQ(list.requests()[0].sprite.sheet, sheets::r_cont_car);
        EXPECT_EQ(list.requests()[0].sprite.frame, 0) << "the pulsing ring";
        EXPECT_EQ(list.requests()[1].sprite.frame, 2) << "the turret sign";
        EXPECT_EQ(list.requests()[1].sprite.scale_x, facing);
        // A tap needs no monster; the button goes at once.
        b->Aktiv_Klik = 1;
        // The button is stepped by hand so that the turret's flag can be read before the turret's
        // own next step.
        b->step();
        EXPECT_EQ(facing == 1 ? t.eff_R : t.eff_L, 1);
        r.frames(1);
        EXPECT_FALSE(r.w().exists<ob_cont_tyr>());
    }
}

TEST(Turret, BothSortieButtonsStayOnScreenInAZoomedInView) {
    for (double facing : {-1.0, 1.0}) {
        TurretRoom r;
        ob_TyrOsn& t = r.turret(1);
        for (int i = 0; i < 10; ++i) zoom_view(*r.s, Zoom::in);  // 800 high: 1422 wide at 16:9
        t.razvor = facing;
        auto& g = r.w().create<ob_osn_Un_pex>(1000, floor_y);
        offer_turret_sortie(r.w(), g);
        r.frames(12);
        ob_cont_tyr* b = r.w().first<ob_cont_tyr>();
        ASSERT_NE(b, nullptr);
        const double left = r.w().camera().x, width = r.w().camera().width();
        // This guards the test itself: the view must be narrower than 1450, or the right button's
        // usual place would be on screen without any adjustment.
        ASSERT_LT(width, 1450);
        EXPECT_GE(b->x - 40, left) << facing;
        EXPECT_LE(b->x + 40, left + width) << facing;
        // Both buttons keep 150 from their own edge. At a width of 1422 the right one stands at
        // 1450 + 1422 - 1600 = 1272, which is 150 short of the edge.
        EXPECT_NEAR(b->x, left + (facing == 1 ? 1450 + width - 1600 : 150), 1);
    }
}

TEST(Turret, TheRechargeBarIsMirroredByTheFacing) {
    for (double facing : {-1.0, 1.0}) {
        SCOPED_TRACE(facing);
        TurretRoom r;
        ob_TyrOsn& t = r.turret(1);
        t.razvor = facing;
        t.Akt_Car = 0;
        t.tm_dop = 1050;  // a quarter: 12 of the bar's 48 px
        // The turret is drawn without running a frame, so tm_dop is still exactly 1050.
        engine::DrawList list = testing::drawn(t);
        ASSERT_GE(list.requests().size(), 2U);
        const engine::Rect& bar = list.requests()[0].rect.rect;
        EXPECT_EQ(bar.top, floor_y - 156);
        EXPECT_EQ(bar.bottom, floor_y - 150);
        // The whole bar spans 24 px to either side of the turret. Facing right it fills from its
        // left end, facing left from its right end.
        if (facing == 1) {
            EXPECT_EQ(bar.left, t.x - 24);
            EXPECT_EQ(bar.right, t.x - 12);
        } else {
            EXPECT_EQ(bar.left, t.x + 12);
            EXPECT_EQ(bar.right, t.x + 24);
        }
        EXPECT_EQ(list.requests()[1].sprite.scale_x, facing) << "the bar's frame";
    }
}

TEST(DefenceSnapshot, TurretSlotsAndMineFieldsAreRecordedSlotBySlot) {
    TurretRoom r;
    ob_TyrOsn& first = r.turret(1);
    ob_TyrOsn& second = r.turret(1, 2000);
    first.tm_dop = 77;
    first.Akt_Car = 0;
    second.Akt_Car = 1;
    // No turret holds slot 5, so recording must clear it; otherwise a restored battle could read a
    // stale timer.
    r.s->Tyr[5].tm_dop = 99;  // left over from an earlier snapshot
    auto& acid = r.w().create<ob_kisl_A>(3000, floor_y);
    acid.Aktiv_Min = 2;
    acid.tm_ldmn = 40;
    auto& later_acid = r.w().create<ob_kisl_A>(3600, floor_y);
    later_acid.Aktiv_Min = 0;
    later_acid.tm_ldmn = 700;
    record_defences(*r.s);
    EXPECT_EQ(r.s->Tyr[1].tm_dop, 77);
    EXPECT_EQ(r.s->Tyr[2].Akt_Car, 1);
    EXPECT_EQ(r.s->Tyr[5].tm_dop, 0);
    EXPECT_EQ(r.s->load_mina_kisl, 2) << "the first acid field gives the kind's pair";
    EXPECT_EQ(r.s->tm_ldmn_kisl, 40);
    EXPECT_EQ(r.s->load_mina_mina, 0);
}

}  // namespace
}  // namespace holdout
