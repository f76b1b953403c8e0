// The battle car: readiness and recharge, a whole sortie with its driver, ramming, and the
// sortie buttons.

#include "game/machines/battle_car.h"
#include "game/core/sound_cues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/battle/scene_markers.h"
#include "game/machines/machine_room.h"  // IWYU pragma: keep
#include "game/real_game.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::floor_y;

// A room with a car at home and an end marker on each side, at 600 and 3400. The base room is
// constructed before the members, so s and w() can already be used while the reference to the car
// is initialised.
struct Road : testing::MachineRoom {
    static constexpr double home = 2000;
    ob_Car_Osn& car;
    explicit Road(double facing = 1, double resume = 0) : car(make_car(facing, resume)) {
        w().create<ob_kr_not_avto_L>(600, floor_y - 100);
        w().create<ob_kr_not_avto_R>(3400, floor_y - 100);
    }
    ob_Car_Osn& make_car(double facing, double resume) {
        // The resume value goes into the global state before the car exists, so the car meets it
        // from its creation on; the facing is set before any frame runs.
        s.akt_battle = resume;
        ob_Car_Osn& c = w().create<ob_Car_Osn>(home, floor_y - 5);
        c.razvor = facing;
        return c;
    }
};

TEST(BattleCar, AFreshBattleFindsItReadyAndAResumedOneTakesItsRecordedTimer) {
    Road fresh;
    fresh.frames(1);
    EXPECT_TRUE(fresh.car.ready());
    EXPECT_EQ(fresh.car.car.bron_car, 600);  // light car 1 without upgrades
    EXPECT_EQ(fresh.car.car.x_pyl1, 181 - 200);

    testing::MachineRoom r;
    r.s.akt_battle = BattleResume::restored;
    r.s.Car_tm_dop = 3000;
    r.s.Car_Akt_Car = 0;
    ob_Car_Osn& resumed = r.w().create<ob_Car_Osn>(2000, floor_y - 5);
    // The timer continues from the recorded 3000 and rises by 1 a frame: after 2999 frames it
    // reads 5999, and the next frame makes the car ready and puts it back to 0.
    r.frames(2999);
    EXPECT_FALSE(resumed.ready());
    EXPECT_EQ(resumed.tm_dop, 5999);
    r.frames(1);
    EXPECT_TRUE(resumed.ready());
    EXPECT_EQ(resumed.tm_dop, 0);
}

TEST(BattleCar, ASortieTakesTheDriverToTheEndAndBringsHimBack) {
    Road r(1);
    // He stands 30 px off the car's point, so the end of the test can tell his own place from the
    // car's.
    ob_Unit_A& driver = r.soldier(Road::home + 30);
    r.monster(5800);  // far beyond the road's end
    r.frames(1);
    r.car.vodila = engine::Handle<ob_osn_Un_pex>(driver);
    // A driver and an ordered direction together start a sortie; the next frame picks both up and
    // boards him.
    r.car.eff_R = num(CarDirection::ordered);
    r.frames(1);
    EXPECT_EQ(driver.Cik_Ak, soldier_state::in_car);
    EXPECT_EQ(r.s.Klass_1K, 5203);  // the light car's engine start
    EXPECT_FALSE(r.car.ready());
    double top = 0, farthest = 0;
    int frames = 0;
    // Boarding has already moved cicl_car away from home, otherwise this loop would end at once.
    // The limit of 3000 frames turns a car that stays out into a failure instead of a hang.
    while (r.car.cicl_car != num(CarSortie::home) && frames < 3000) {
        r.frames(1);
        ++frames;
        top = std::max(top, r.car.skor);
        farthest = std::max(farthest, r.car.x);
        // A driver on a sortie is carried along, so his x has to equal the car's after each frame
        // spent out.
        if (r.car.out()) {
            EXPECT_EQ(driver.x, r.car.x);
        }
    }
    ASSERT_LT(frames, 3000) << "the car never came home";
    EXPECT_DOUBLE_EQ(top, 6);  // a right-facing car of speed 60: 60 / 10 px a frame
    // The car turns back within 350 px of the right marker without reaching it: the farthest x is
    // at least 3050 and below 3400.
    EXPECT_GE(farthest, 3400 - 350);
    EXPECT_LT(farthest, 3400);
    EXPECT_LT(std::abs(r.car.x - Road::home), 5);
    // Let out idle; his own rules may take him on to readiness in the same frame.
    EXPECT_GE(driver.Cik_Ak, soldier_state::arrived);
    EXPECT_LT(driver.Cik_Ak, soldier_state::in_car);
    EXPECT_EQ(driver.x, Road::home + 30);
    EXPECT_FALSE(r.car.vodila.get());
    EXPECT_EQ(r.car.Akt_Car, 0);
    r.frames(10);
    EXPECT_GT(r.car.tm_dop, 0);  // recharging from nothing
}

TEST(BattleCar, ALeftFacingCarTopsOutAtAFifthOfItsSpeedAndADeadDriverStillLetsItComeHome) {
    Road r(-1);
    ob_Unit_A& driver = r.soldier(Road::home);
    r.monster(5800);
    r.frames(1);
    r.car.vodila = engine::Handle<ob_osn_Un_pex>(driver);
    r.car.eff_L = num(CarDirection::ordered);
    r.frames(1);
    for (int f = 0; f < 50; ++f) r.frames(1);
    EXPECT_DOUBLE_EQ(r.car.skor, 12);  // 60 / 5, reached 50 frames after boarding
    // From here the sortie has no driver behind it, and the car still has to turn round and come
    // home by itself.
    driver.destroy();
    int frames = 0;
    while (r.car.cicl_car != num(CarSortie::home) && frames < 3000) {
        r.frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 3000);
    EXPECT_LT(std::abs(r.car.x - Road::home), 5);
}

TEST(BattleCar, ADriverWhoLeftTheCarCallsTheSortieOff) {
    Road r;
    // 600 px away he is too far to board, so one frame is enough to drop the order: the car stays
    // at home and the direction goes back to 0. Akt_Car ends at 0, as it does after a full sortie.
    ob_Unit_A& driver = r.soldier(Road::home + 600);
    r.frames(1);
    r.car.vodila = engine::Handle<ob_osn_Un_pex>(driver);
    r.car.eff_R = num(CarDirection::ordered);
    r.frames(1);
    EXPECT_EQ(r.car.cicl_car, num(CarSortie::home));
    EXPECT_EQ(r.car.eff_R, 0);
    EXPECT_EQ(r.car.Akt_Car, 0);
    EXPECT_NE(driver.Cik_Ak, soldier_state::in_car);
}

TEST(BattleCar, RammingSpendsTheArmourPoolAndSlowsTheCar) {
    Road r;
    r.frames(1);
    ob_Car_Osn& c = r.car;
    // The state of a car driving right is set by hand and on_collision is called directly, so no
    // frame runs between the rams to change the speed or move anyone.
    c.cicl_car = num(CarSortie::driving_out);
    c.eff_R = num(CarDirection::moving);
    c.Bron_AT = c.car.bron_car;  // 600
    c.skor = 5;
    ob_Vrag_A& first = r.monster(c.x + 50, floor_y, 200);
    c.on_collision(first);
    EXPECT_LT(first.HP_V, 0);
    // The pool pays with the health it destroys: 600 - 200 = 400.
    EXPECT_EQ(c.Bron_AT, 400);
    EXPECT_DOUBLE_EQ(c.skor, 5 - 0.6);
    EXPECT_GT(first.otletai_A, 0);  // thrown the way the car faces
    EXPECT_EQ(first.OTdcha, 50);
    ob_Vrag_A& second = r.monster(c.x + 50, floor_y, 200);
    c.on_collision(second);
    // Equal monsters do not cost equal speed: the first took 0.6 with the pool at 600, this one
    // takes 0.4 with the pool at 400.
    EXPECT_DOUBLE_EQ(c.skor, 5 - 0.6 - 0.4);

    // Now the pool is smaller than the monster's health. It takes off what it has, 400 - 150 =
    // 250, ends at 0, and the car stops dead and goes over to braking.
    c.Bron_AT = 150;
    c.skor = 8;
    ob_Vrag_A& heavy = r.monster(c.x + 50, floor_y, 400);
    c.on_collision(heavy);
    EXPECT_EQ(heavy.HP_V, 250);
    EXPECT_EQ(c.Bron_AT, 0);
    EXPECT_EQ(c.skor, 0);
    EXPECT_EQ(c.cicl_car, num(CarSortie::braking));
    EXPECT_EQ(c.dir_ydar, -5);  // tips back, driving right
    // With the pool spent it passes monsters by.
    ob_Vrag_A& passed = r.monster(c.x + 50, floor_y, 100);
    c.on_collision(passed);
    EXPECT_EQ(passed.HP_V, 100);
}

TEST(BattleCar, ItsLeadingEndLiftsOnAKillAndDipsWhenThePoolRunsOutWhicheverWayItFaces) {
    // How far the end of the body that leads the drive is drawn above the car's point, after
    // one ram with the given pool against a monster of the given health.
    const auto lead_lift = [](double facing, double dir, double pool, double health) {
        Road r(facing);
        r.frames(1);
        ob_Car_Osn& c = r.car;
        c.cicl_car = num(CarSortie::driving_out);
        (dir < 0 ? c.eff_L : c.eff_R) = num(CarDirection::moving);
        c.Bron_AT = pool;
        c.skor = 8;
        // The monster stands 50 px ahead in the direction of the drive, which may be behind the
        // car's facing.
        c.on_collision(r.monster(c.x + 50 * dir, floor_y, health));
        engine::DrawList list = testing::drawn(c);
        for (const auto& q : list.requests()) {
            if (q.sprite.sheet != c.car.ris_car) continue;
            const double turn = q.sprite.angle * std::numbers::pi / 180;
            // Measures a point 100 px ahead in the drive's direction. Driving right, an angle of
            // 30 degrees lifts it by 100 * 0.5 = 50; driving left, the same lift needs -30
            // degrees.
            return 100 * dir * std::sin(turn);  // screen y grows downward
        }
        // Reached when the body was not drawn. A lift of 0 fails both checks below, so a missing
        // body cannot pass.
        return 0.0;
    };
    struct Case {
        double facing, dir;
    };
    // Facing and driving are varied apart from each other, because the car also drives against its
    // facing and the tilt must follow the drive.
    for (const Case k : {Case{1, 1}, Case{1, -1}, Case{-1, -1}, Case{-1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "facing " << k.facing << ", driving " << k.dir);
        // A pool of 600 outlasts 200 health, so the car goes on; 150 against 400 is used up and
        // stops it.
        EXPECT_GT(lead_lift(k.facing, k.dir, 600, 200), 0) << "rides up over the monster it kills";
        EXPECT_LT(lead_lift(k.facing, k.dir, 150, 400), 0) << "noses into the monster that stops it";
    }
}

TEST(BattleCar, SortieButtonsAreOfferedAtTheReadyCarAndNeedAMonsterToAct) {
    Road r;
    ob_Unit_A& driver = r.soldier(Road::home);
    ob_Unit_A& away = r.soldier(Road::home + 900);
    r.frames(1);
    // 900 px from the car a soldier is offered nothing; the one at the car gets two buttons, one
    // for each side.
    soz_contr_car(away);
    EXPECT_FALSE(r.w().exists<ob_cont_car>());
    soz_contr_car(driver);
    ASSERT_EQ(r.w().count<ob_cont_car>(), 2);
    ob_cont_car* right = nullptr;
    // The sign of razvor tells the sides apart, so the test does not depend on the order in which
    // the buttons were created.
    for (ob_cont_car& b : r.w().each<ob_cont_car>())
        if (b.razvor > 0) right = &b;
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->xto, 1450);
    EXPECT_EQ(right->yto, driver.y);

    right->Aktiv_Klik = 1;  // no monster yet: nothing happens, and the "no" mark says so
    r.frames(1);
    EXPECT_EQ(r.w().count<ob_cont_car>(), 2);
    EXPECT_EQ(r.car.eff_R, 0);
    EXPECT_TRUE(r.s.refusal_mark.showing());
    EXPECT_EQ(r.s.Klass_4, 0);  // silently: the button refuses nothing, there is just no one to hit

    r.frames(20);  // the mark has gone
    r.monster(5800);
    right->Aktiv_Klik = 1;
    r.frames(1);
    EXPECT_FALSE(r.s.refusal_mark.showing());
    EXPECT_EQ(r.car.vodila.get(), &driver);
    EXPECT_NE(r.car.eff_R, 0);
    // The tap's own frame gives the car its driver and direction; the buttons are required to be
    // gone one frame later.
    r.frames(1);
    EXPECT_FALSE(r.w().exists<ob_cont_car>());

    // Without its end marker a side offers nothing.
    Road one_way;
    one_way.w().first<ob_kr_not_avto_L>()->destroy();
    ob_Unit_A& d2 = one_way.soldier(Road::home);
    one_way.frames(1);
    soz_contr_car(d2);
    EXPECT_EQ(one_way.w().count<ob_cont_car>(), 1);
}

TEST(BattleCar, ItsGunsFireOnlyWhileOutAndOnlyAsTheGarageFittedThem) {
    const auto shots_on_a_sortie = [](double kit, int& rockets) {
        Road r;
        r.s.apg_A[5] = kit;
        r.s.zsr_pltr = 1;
        ob_Unit_A& driver = r.soldier(Road::home);
        r.monster(Road::home + 900);
        int bullets = 0;
        rockets = 0;
        r.frames(60);  // at home nothing fires
        EXPECT_EQ(r.w().count<ob_pyli_Osn>(), 0);
        r.car.vodila = engine::Handle<ob_osn_Un_pex>(driver);
        r.car.eff_R = num(CarDirection::ordered);
        // Shots are counted as the rise in the number of bullets from one frame to the next.
        // Bullets that vanish in the same frame hide new ones, so the result is a lower bound,
        // which is enough to tell none from some.
        for (int f = 0; f < 200; ++f) {
            const int before = static_cast<int>(r.w().count<ob_pyli_Osn>());
            const int rockets_before = static_cast<int>(r.w().count<ob_pyli_A6>());
            r.frames(1);
            bullets += std::max(0, static_cast<int>(r.w().count<ob_pyli_Osn>()) - before);
            rockets += std::max(0, static_cast<int>(r.w().count<ob_pyli_A6>()) - rockets_before);
        }
        // The car must still be out after 200 frames, or the count would include time spent at
        // home.
        EXPECT_TRUE(r.car.out());
        return bullets;
    };
    int rockets = 0;
    // The kit in apg_A[5] is the one thing that differs between the runs: 0 fires nothing, 5 fires
    // both bullets and rockets.
    EXPECT_EQ(shots_on_a_sortie(0, rockets), 0);
    EXPECT_GT(shots_on_a_sortie(5, rockets), 0);
    EXPECT_GT(rockets, 0);
}

TEST(BattleCar, ARoofGunFiresFromAboveItsMountAndAGunBehindTheBodyFromItsMount) {
    const auto first_bullet_height = [](double model) {
        Road r;
        r.s.n_car = model;
        r.s.apg_A[5] = 1;
        ob_Unit_A& driver = r.soldier(Road::home);
        r.monster(Road::home + 700);
        r.frames(1);
        r.car.vodila = engine::Handle<ob_osn_Un_pex>(driver);
        r.car.eff_R = num(CarDirection::ordered);
        for (int f = 0; f < 200 && !r.w().exists<ob_pyli_Osn>(); ++f) r.frames(1);
        const ob_pyli_Osn* b = r.w().first<ob_pyli_Osn>();
        // The height is relative to the car, with negative values above its point. If no bullet
        // appears within 200 frames, 1e9 comes back and matches neither expected height.
        return b ? b->y - r.car.y : 1e9;
    };
    // The two sums give -116 for the roof gun and -88 for the one behind the body, each within 6
    // px.
    EXPECT_NEAR(first_bullet_height(1), 45 - 149 - 12, 6);  // on the roof
    EXPECT_NEAR(first_bullet_height(3), 61 - 149, 6);       // behind the body
}

TEST(BattleCar, TheRightSortieButtonKeepsToTheViewsRightEdgeAtAnyWidth) {
    for (const double view_w : {1422.0, 1600.0, 2100.0}) {
        SCOPED_TRACE(view_w);
        testing::MachineRoom r;
        r.s.rs_W_in = view_w;
        ob_cont_car& right = r.w().create<ob_cont_car>(0, 0);
        right.xto = 1450;
        right.yto = 700;
        ob_cont_car& left = r.w().create<ob_cont_car>(0, 0);
        left.xto = 150;
        r.frames(1);
        const double view_x = r.w().camera().x;
        // xto is meant for a view 1600 wide and shifts with the difference: 1272 at 1422 and 1950
        // at 2100, so the button stays 150 px from the right edge. The left button is not shifted.
        EXPECT_EQ(right.x - view_x, 1450 + view_w - 1600);
        EXPECT_LT(right.x - view_x, view_w);
        EXPECT_EQ(left.x - view_x, 150);
        EXPECT_EQ(right.y, 700);
    }
}

TEST(BattleCar, StoppingTheVehicleSoundClearsTheLatch) {
    testing::MachineRoom r;
    // The latch is set by hand. Stopping must clear it and also write 555 to Klass_1K, the field
    // in which the engine start appears.
    r.s.blok_K1K = 1;
    skr_stop_sncar(r.s);
    EXPECT_EQ(r.s.blok_K1K, 0);
    EXPECT_EQ(r.s.Klass_1K, 555);
}

}  // namespace
}  // namespace holdout
