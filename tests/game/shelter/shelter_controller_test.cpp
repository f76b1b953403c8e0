#include "game/shelter/shelter_controller.h"

#include <gtest/gtest.h>

#include <array>

#include "game/battle/battle_room.h"

namespace holdout {
namespace {

using testing::BattleRoom;

struct Squad {
    SquadAvailability owned;
    SquadStatus status;
};

/// One shelter entry: the squads as they stand, the points and the held squad, and what the
/// first frame leaves.
struct Entry {
    const char* what;
    std::array<Squad, 5> squads;
    double vostan, blok_vost;
    std::array<SquadStatus, 5> after;
    double vostan_after;
};

constexpr Squad home{SquadAvailability::ready, SquadStatus::awaiting};
constexpr Squad away{SquadAvailability::ready, SquadStatus::evacuated};
constexpr Squad questing{SquadAvailability::ready, SquadStatus::on_quest};
constexpr Squad spent{SquadAvailability::spent_today, SquadStatus::evacuated};
constexpr Squad unowned{SquadAvailability::not_owned, SquadStatus::awaiting};
constexpr auto A = SquadStatus::awaiting;
constexpr auto E = SquadStatus::evacuated;
constexpr auto Q = SquadStatus::on_quest;

TEST(ShelterController, TheRecoveryPassBringsSquadsHomeAndDropsWhatIsLeft) {
    const Entry entries[] = {
        {"two away, 30 points", {home, away, home, away, home}, 30, 0, {A, A, A, A, A}, 0},
        {"nobody away, 25 points", {home, home, home, home, home}, 25, 0, {A, A, A, A, A}, 0},
        {"9 points do nothing", {home, away, home, home, home}, 9, 0, {A, E, A, A, A}, 9},
        {"the held squad stays away", {home, away, away, home, home}, 40, 2, {A, E, A, A, A}, 0},
        {"a lone held first squad comes home", {away, unowned, unowned, unowned, unowned}, 40, 1, {A, A, A, A, A}, 0},
        {"not ready: no return, no cost", {home, spent, home, home, home}, 10, 0, {A, E, A, A, A}, 0},
        {"a squad on a quest comes back too", {home, questing, home, home, home}, 10, 0, {A, A, A, A, A}, 0},
        {"points run out: lowest first", {home, home, away, away, home}, 10, 0, {A, A, A, E, A}, 0},
    };
    for (const Entry& e : entries) {
        BattleRoom r;
        ob_sistem& s = r.sistem();
        for (int k = 1; k <= 5; ++k) {
            s.otr[k].AkOtr = e.squads[k - 1].owned;
            s.otr[k].StatO = e.squads[k - 1].status;
        }
        s.vostan = e.vostan;
        s.blok_vost = e.blok_vost;
        s.Nvostan = 1;
        r.w().create<ob_sis_sheld>(1600, 600);
        r.frames(1);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(s.otr[k].StatO == e.after[k - 1]) << e.what << ", squad " << k;
        EXPECT_EQ(s.vostan, e.vostan_after) << e.what;
        EXPECT_EQ(s.Nvostan, 1) << e.what;
    }
}

TEST(ShelterController, OpensWithoutTheBarWithTheZoomLockedAndItsOwnMusic) {
    BattleRoom r;
    auto& sheld = r.w().create<ob_sis_sheld>(1600, 600);
    EXPECT_TRUE(sheld.aktiv_A == BarState::general_shown);
    EXPECT_EQ(r.sistem().Blok_kamr, 1);
    EXPECT_EQ(r.sistem().Klass_1, 3);
    r.frames(1);
    EXPECT_FALSE(r.w().exists<testing::FakeGeneralCard>());
}

TEST(ShelterController, AnEmptyHallBringsASquadBackThroughOneRestart) {
    BattleRoom r;
    ob_sistem& s = r.sistem();
    s.otr[2].AkOtr = SquadAvailability::ready;
    s.otr[2].StatO = SquadStatus::evacuated;
    s.otr[1].StatO = SquadStatus::evacuated;
    s.blok_vost = 1;  // squad 1 was evacuated last and is held
    auto& sheld = r.w().create<ob_sis_sheld>(1600, 600);
    const engine::Handle<ob_sis_sheld> handle(&sheld);
    r.frames(30);
    EXPECT_EQ(sheld.vstn_shld, 0);
    r.frames(1);
    // The pass of the same frame spends the 10 points on squad 2; the scene then restarts.
    EXPECT_TRUE(s.otr[2].StatO == SquadStatus::awaiting);
    EXPECT_TRUE(s.otr[1].StatO == SquadStatus::evacuated);
    EXPECT_EQ(s.vostan, 0);
    EXPECT_EQ(handle.get(), nullptr);  // the scene restarted
}

TEST(ShelterController, AnEmptyHallWithNobodyToBringBackIsNotRestartedForEver) {
    BattleRoom r;
    ob_sistem& s = r.sistem();
    s.otr[1].StatO = SquadStatus::evacuated;
    s.otr[2].AkOtr = SquadAvailability::ready;
    s.blok_vost = 1;  // held, and another squad is owned: it cannot come back
    auto& sheld = r.w().create<ob_sis_sheld>(1600, 600);
    r.frames(40);
    EXPECT_TRUE(sheld.alive());
    EXPECT_EQ(sheld.vstn_shld, 1);
    EXPECT_EQ(s.vostan, 0);
}

}  // namespace
}  // namespace holdout
