// The special rounds: what each class fires, how rays wear down as they pierce, when the
// blasting rounds blast, and the special attack that loads one.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/particle_manager.h"
#include "game/core/sistem.h"
#include "game/soldiers/combat_actions.h"
#include "game/soldiers/soldier.h"
#include "game/test_room.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"
#include "game/weapons/shot_spawner.h"
#include "game/weapons/special_rounds.h"

namespace holdout {
namespace {

constexpr double floor_y = 955;

struct Rounds {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    ob_Vrag_A& monster(double x, double hp = 1e6) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.HP_V = hp;
        m.SK_V = 0;
        return m;
    }
    /// A round flying right along the floor, 50 px up, toward a monster at `at`.
    template <class R>
    R& fire(double at, double AT, double x = 1000) {
        R& r = room.w().create<R>(x, floor_y - 50);
        r.AT = AT;
        r.dlst = at - x;
        r.DA_y = floor_y;
        r.ytoDA_y = static_cast<int>(FloorMode::below);
        r.Dir = 0;
        return r;
    }
    std::size_t waves() { return room.w().count<vzriv_Volna_r150>(); }
};

TEST(SpecialRounds, EachGunClassFiresItsRoundAtItsTier) {
    const struct {
        double os_KL, sn_KL, tier;
        RoundKind kind;
        double AT, OTdcha;
        int rays;
    } cases[] = {
        {3, 0, 2, RoundKind::laser, 1200, 0, 1},
        {4, 0, 2, RoundKind::acid, 100, 0, 1},
        {5, 0, 2, RoundKind::small_rocket, 800, 60, 1},
        {6, 0, 4, RoundKind::laser, 800, 0, 4},
        {7, 0, 1, RoundKind::big_rocket, 600, 60, 1},
        {8, 801, 5, RoundKind::electric_grenade, 100, 0, 1},
        {8, 802, 5, RoundKind::ultra_rocket, 2000, 150, 1},
        {9, 0, 3, RoundKind::electric, 150, 0, 1},
        {10, 0, 2, RoundKind::incendiary, 1000, 35, 1},
        {11, 0, 1, RoundKind::laser_arrow, 1000, 0, 1},
    };
    for (const auto& c : cases) {
        RoundLoad load;
        ASSERT_TRUE(special_round_for({c.tier, c.os_KL, c.sn_KL}, 4, load)) << c.os_KL;
        EXPECT_EQ(load.kind, c.kind) << c.os_KL;
        EXPECT_EQ(load.AT, c.AT) << c.os_KL;
        EXPECT_EQ(load.OTdcha, c.OTdcha) << c.os_KL;
        EXPECT_EQ(load.rays, c.rays) << c.os_KL;
    }
    RoundLoad none;
    EXPECT_FALSE(special_round_for({5, 8, 803}, 4, none));
    EXPECT_FALSE(special_round_for({5, 2, 0}, 4, none));  // pistols have no special round
}

TEST(SpecialRounds, TheShotgunsFanIsFourFullBeamsWithTheirOwnHeadings) {
    Rounds r;
    SoldierShot shot;
    shot.dlst = 400;
    shot.y = floor_y;
    shot.target_y = floor_y;
    shot.slot.RZ = 3;
    shot.slot.DA = 400;
    const auto made = skr_atak_osob_pyli(r.room.w(), shot, {4, 6, 0}, 4);
    ASSERT_EQ(made.size(), 4u);
    for (const ob_ospyl_Osn* b : made) {
        EXPECT_EQ(b->AT, 800);
        EXPECT_EQ(b->dlst, 400);
        EXPECT_EQ(b->ytoDA_y, static_cast<int>(FloorMode::below));
        EXPECT_LE(std::abs(b->Dir), 9 / 1.5);  // two thirds of the half-width RZ^2
    }
}

TEST(SpecialRounds, RaysWearDownAsTheyCrossAMonster) {
    // The beam keeps 0.9 of its damage a frame of overlap, the arrow 0.75.
    Rounds r;
    ob_Vrag_A& m = r.monster(1200);
    m.box = engine::Rect{-45, -100, 45, 0};  // two frames of a beam at 40 px a frame
    r.room.frames(1);
    const double hp = m.HP_V;
    const engine::Handle<ob_ospyl_Lazr> beam(r.fire<ob_ospyl_Lazr>(1200, 600, 1100));
    std::vector<double> taken;
    double last = hp;
    for (int f = 0; f < 10 && beam.get(); ++f) {
        r.room.frames(1);
        if (m.HP_V < last) taken.push_back(last - m.HP_V);
        last = m.HP_V;
    }
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken[0], 600);
    EXPECT_EQ(taken[1], 540);

    Rounds a;
    ob_Vrag_A& big = a.monster(1300);
    big.box = engine::Rect{-90, -100, 90, 0};
    a.room.frames(1);
    last = big.HP_V;
    taken.clear();
    a.fire<ob_ospyl_LzStrel>(1300, 1000, 1150);
    for (int f = 0; f < 10; ++f) {
        a.room.frames(1);
        if (big.HP_V < last) taken.push_back(last - big.HP_V);
        last = big.HP_V;
    }
    ASSERT_GE(taken.size(), 4u);
    EXPECT_EQ((std::vector<double>{taken[0], taken[1], taken[2], taken[3]}),
              (std::vector<double>{1000, 750, 563, 423}));
}

TEST(SpecialRounds, BlastingRoundsBlastOnTheirScheduleAfterContact) {
    // Frames after the contact frame at which the blasts come (each a step of the monster's
    // health or acid).
    const struct {
        const char* what;
        std::vector<int> after_contact;
    } cases[] = {{"small rocket", {2}}, {"ultra rocket", {2, 4, 6}}, {"incendiary", {1}}, {"acid", {3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rounds r;
        ob_Vrag_A& m = r.monster(1300);
        m.box = engine::Rect{-200, -100, 200, 0};  // inside every blast of the ultra rocket's path
        r.room.frames(1);
        const std::string w = c.what;
        ob_ospyl_Osn* round = nullptr;
        if (w == "small rocket") round = &r.fire<ob_ospyl_minR>(1300, 400);
        if (w == "ultra rocket") round = &r.fire<ob_ospyl_ultrR>(1300, 400);
        if (w == "incendiary") round = &r.fire<ob_ospyl_Ognem>(1300, 500);
        if (w == "acid") round = &r.fire<ob_ospyl_Kisl>(1300, 50);
        round->DA_y = 5000;  // no floor line in the way
        const engine::Handle<ob_ospyl_Osn> flying(round);
        int contact = -1;
        std::vector<int> blasts;
        double hp = m.HP_V, acid = m.Kislot;
        for (int f = 1; f <= 40; ++f) {
            r.room.frames(1);
            if (contact < 0 && flying.get() && (round->Activ_D > 0 || round->anim_Min1 > 0)) contact = f;
            // (an acid dose then burns health every frame: the acid round counts by its dose)
            if (w == "acid" ? m.Kislot > acid : m.HP_V < hp) blasts.push_back(f - contact);
            hp = m.HP_V;
            acid = m.Kislot;
        }
        EXPECT_EQ(blasts, c.after_contact);
    }
}

TEST(SpecialRounds, AnIncendiaryRoundBlastsAtOnceOnItsFloorLine) {
    Rounds r;
    ob_ospyl_Ognem& f = r.fire<ob_ospyl_Ognem>(1600, 500);
    f.DA_y = floor_y - 60;  // it already flies below its floor line
    const engine::Handle<ob_ospyl_Ognem> round(f);
    r.room.frames(1);
    EXPECT_EQ(round.get(), nullptr);
}

TEST(SpecialRounds, AnElectricRoundChargesTheMonsterItHitsAndEnds) {
    Rounds r;
    ob_Vrag_A& m = r.monster(1100);
    r.room.frames(1);
    m.Elekt_Del = 30;
    const engine::Handle<ob_ospyl_Electr> e(r.fire<ob_ospyl_Electr>(1100, 150));
    for (int f = 0; f < 20 && e.get(); ++f) r.room.frames(1);
    EXPECT_EQ(e.get(), nullptr);
    EXPECT_EQ(m.Elekt_Del, 150);  // replaced, not added
}

TEST(SpecialRounds, ASpecialAttackLoadsOneRoundAndItReplacesOneShot) {
    Rounds r;
    ob_Unit_A& u = r.room.w().create<ob_Unit_A>(1000, floor_y);
    u.sold_N = 1;
    u.Cik_Ak = 20;
    r.room.frames(1);
    u.osob_atak = 1;
    u.Cik_Ak = 55;
    EXPECT_EQ(order_special_attack(u), ActionOutcome::done);
    EXPECT_EQ(u.Cik_Ak, 64);
    EXPECT_EQ(u.ak_org, 3);
    EXPECT_EQ(u.osob_pyl, 1);
    EXPECT_EQ(u.S3_RR, 1);
    EXPECT_EQ(order_special_attack(u), ActionOutcome::short_of_stock);
    // With an assault rifle in hand, the next shot is a small rocket.
    u.rasch_or = 0;
    u.S3_os_KL = 5;
    u.S3_lvl_or = 1;
    r.monster(1500);
    int rockets = 0;
    for (int f = 0; f < 300 && u.osob_pyl > 0; ++f) {
        r.room.frames(1);
        rockets += static_cast<int>(r.room.w().count<ob_ospyl_minR>());
    }
    EXPECT_EQ(u.osob_pyl, 0);
    EXPECT_GT(rockets, 0);
}

TEST(CombatActions, EachActionPaysOnceAndRefusesWhatIsAlreadyRunning) {
    Rounds r;
    ob_Unit_A& u = r.room.w().create<ob_Unit_A>(1000, floor_y);
    r.s.grn_A1 = 1;
    EXPECT_EQ(arm_grenade(r.s, u), ActionOutcome::done);
    EXPECT_EQ(u.Aktiv_RGA, 1);
    EXPECT_EQ(r.s.grn_A1, 0);
    r.s.grn_A1 = 3;
    EXPECT_EQ(arm_grenade(r.s, u), ActionOutcome::already_active);
    EXPECT_EQ(r.s.grn_A1, 3);

    r.s.rz_vtm = 1;
    r.s.med_vitm = 1;
    EXPECT_EQ(start_stimulant(r.s, u), ActionOutcome::done);
    EXPECT_EQ(u.tm_VTM, 1800);
    EXPECT_EQ(start_stimulant(r.s, u), ActionOutcome::short_of_stock);

    u.max_RR3 = 30;
    u.S3_AT = 45;
    EXPECT_EQ(explosive_rounds_cost(u), 14);
    r.s.rz_pat = 13;
    EXPECT_EQ(load_explosive_rounds(r.s, u), ActionOutcome::short_of_stock);
    r.s.rz_pat = 20;
    EXPECT_EQ(load_explosive_rounds(r.s, u), ActionOutcome::done);
    EXPECT_EQ(r.s.rz_pat, 6);
    EXPECT_EQ(u.S3_RR, 30);
    EXPECT_EQ(load_explosive_rounds(r.s, u), ActionOutcome::already_active);
}

TEST(SpecialRounds, RocketsAndFiredRoundsLeaveTheirSmokeForTheirFirstFramesOnly) {
    const struct {
        const char* round;
        engine::Color tint;
    } cases[] = {{"small rocket", smoke_grey}, {"electric", smoke_cyan}};
    for (const auto& c : cases) {
        Rounds r;
        r.room.w().create<ob_ef_krov>(10, 10);
        ob_ospyl_Osn& round = std::string_view(c.round) == "small rocket"
                                  ? static_cast<ob_ospyl_Osn&>(r.fire<ob_ospyl_minR>(3000, 10))
                                  : static_cast<ob_ospyl_Osn&>(r.fire<ob_ospyl_Electr>(3000, 10));
        r.room.frames(1);
        const double puffs = round.taim_eff_sm;
        ASSERT_GE(puffs, 2) << c.round;
        r.room.frames(12);
        EXPECT_EQ(round.taim_eff_sm, 0) << c.round;
        // One puff a frame for as many frames as the round was given, in its colour.
        EXPECT_GE(r.room.w().particles().live_count(), 3u) << c.round;
        engine::DrawList list;
        const BurstSystems& b = r.room.w().first<ob_ef_krov>()->bursts;
        r.room.w().particles().draw_system(b.smoke_system, list);
        ASSERT_FALSE(list.requests().empty()) << c.round;
        for (const engine::DrawRequest& q : list.requests()) EXPECT_EQ(q.sprite.tint, c.tint) << c.round;
    }
}

}  // namespace
}  // namespace holdout
