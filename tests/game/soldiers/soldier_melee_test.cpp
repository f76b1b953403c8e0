// A recruit with his blade against a monster in reach: the strike series, the blow's damage
// and experience, and the side he fights.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

struct Melee {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(1000, floor_y);

    Melee() {
        u.sold_N = 1;
        u.Cik_Ak = st::arrived;
        u.NV_lvla = 10;  // no level-up resets his experience here
        room.frames(1);  // his weapons are loaded
    }
    ob_Vrag_A& monster(double x, double hp = 1e9) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.HP_V = hp;
        m.SK_V = 0;
        return m;
    }
    /// Runs until the first blow lands; the frames it took, or -1.
    int until_first_blow(const ob_Vrag_A& m, int limit = 600) {
        const double before = m.HP_V;
        for (int f = 1; f <= limit; ++f) {
            room.frames(1);
            if (m.HP_V < before) return f;
        }
        return -1;
    }
};

TEST(SoldierMelee, ARecruitStrikesAMonsterInReachAndEarnsExperiencePerBlow) {
    Melee r;
    ASSERT_GT(r.u.S1_DA, 0);
    ASSERT_GT(r.u.S1_AT, 0);
    ob_Vrag_A& m = r.monster(1000 + r.u.S1_DA);
    ASSERT_GT(r.until_first_blow(m), 0) << "no blow landed";
    EXPECT_EQ(r.u.ak_org, 1);
    EXPECT_GE(r.u.Cik_Ak, 41);
    EXPECT_LE(r.u.Cik_Ak, 47);
    const double dealt = 1e9 - m.HP_V;
    // Between the damage and twice it, before a critical doubling.
    EXPECT_GE(dealt, r.u.S1_AT);
    EXPECT_LE(dealt, 4 * r.u.S1_AT * (1 + r.u.S1_krit / 100));
    EXPECT_EQ(r.u.NV_opiy, std::ceil(r.u.S1_AT / 5));
}

TEST(SoldierMelee, TheExperienceBonusRaisesWhatABlowEarns) {
    Melee r;
    r.u.S1_AT = 100;
    // 100 / 5 = 20 without a bonus; a bonus of 50 % adds half of it.
    const struct { double bonus, earned; } cases[] = {{0, 20}, {50, 30}, {10, 22}};
    for (const auto& c : cases) EXPECT_EQ(r.u.blow_experience(c.bonus), c.earned) << c.bonus;
}

TEST(SoldierMelee, HeFightsTheNearerSideAndTheRightOneOnATie) {
    const struct { double left, right, facing; } cases[] = {{-20, 40, -1}, {-40, 20, 1}, {-30, 30, 1}};
    for (const auto& c : cases) {
        Melee r;
        ob_Vrag_A& l = r.monster(1000 + c.left);
        ob_Vrag_A& rt = r.monster(1000 + c.right);
        r.until_first_blow(c.facing < 0 ? l : rt);
        EXPECT_EQ(r.u.razv, c.facing) << c.left << " " << c.right;
        EXPECT_EQ(r.u.pr_vr, c.facing < 0 ? 1 : 2);
    }
}

TEST(SoldierMelee, ASeriesLandsOnConsecutiveFramesThenPauses) {
    Melee r;
    r.u.rasch_or = 0;  // the values below stand
    r.u.max_RR1 = 6;
    r.u.S1_SA = 0.5;
    r.u.S1_RA = 3;
    r.u.S1_AT = 10;
    r.u.S1_krit = 0;
    ob_Vrag_A& m = r.monster(1000 + r.u.S1_DA);
    ASSERT_GT(r.until_first_blow(m), 0);
    int series = 1;
    double last = m.HP_V;
    while (true) {
        r.room.frames(1);
        if (m.HP_V == last) break;
        last = m.HP_V;
        ++series;
    }
    EXPECT_EQ(series, 6);
    // Then the pause: more than 30 x 3 frames before the next blow.
    int gap = 0;
    while (m.HP_V == last && gap < 400) {
        r.room.frames(1);
        ++gap;
    }
    EXPECT_GT(gap, 90);
    EXPECT_LT(gap, 400);
}

TEST(SoldierMelee, WithNoMonsterInReachHeGoesBackToTheWeaponChoice) {
    Melee r;
    ob_Vrag_A& m = r.monster(1000 + r.u.S1_DA);
    ASSERT_GT(r.until_first_blow(m), 0);
    m.x = 2500;  // far off, out of reach of the blade
    bool left_melee = false;
    for (int f = 0; f < 300 && !left_melee; ++f) {
        r.room.frames(1);
        left_melee = r.u.Cik_Ak < 41 || r.u.Cik_Ak > 47;
    }
    EXPECT_TRUE(left_melee);
}

}  // namespace
}  // namespace holdout
