/*
 * Runs the shelter controller in a simulated battle room and checks how it spends recovery points
 * and what it does about an empty hall. Squad states, points and the held squad live in the room's
 * ob_sistem, so they are filled in first, then the controller is created and frames are stepped.
 * The recovery pass shows its result after one frame, while the empty hall rule acts on the 31st.
 * A restart is observed through a handle that no longer finds the controller.
 */
#include "game/shelter/shelter_controller.h"

#include <gtest/gtest.h>

#include <array>

#include "game/battle/battle_room.h"

namespace holdout {
namespace {

using testing::BattleRoom;

// Availability and status are given separately because a return needs both: the squad must be away
// and also ready.
struct Squad {
    SquadAvailability owned;
    SquadStatus status;
};

/// One shelter entry: the squads as they stand, the points and the held squad, and what the
/// first frame leaves.
struct Entry {
    const char* what;
    std::array<Squad, 5> squads;
    // The held squad is a number from 1 to 5, and 0 means that none is held.
    double vostan, blok_vost;
    std::array<SquadStatus, 5> after;
    double vostan_after;
};

constexpr Squad home{SquadAvailability::ready, SquadStatus::awaiting};
constexpr Squad away{SquadAvailability::ready, SquadStatus::evacuated};
constexpr Squad questing{SquadAvailability::ready, SquadStatus::on_quest};
// Evacuated but not ready, so the recovery pass has to leave it away however many points there
// are.
constexpr Squad spent{SquadAvailability::spent_today, SquadStatus::evacuated};
// Its status is already awaiting, so an unowned squad reads A in the expected lists without having
// come home.
constexpr Squad unowned{SquadAvailability::not_owned, SquadStatus::awaiting};
constexpr auto A = SquadStatus::awaiting;
constexpr auto E = SquadStatus::evacuated;

TEST(ShelterController, TheRecoveryPassBringsSquadsHomeAndDropsWhatIsLeft) {
    // A return costs 10 points. With 30 points and squads 2 and 4 away, both come home for 20 and
    // the remaining 10 are dropped, so 0 is left. Below 10 the pass does not run, which is why 9
    // points survive unchanged.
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
            // Squads are numbered from 1 in otr, while the table rows count from 0, hence the k -
            // 1.
            s.otr[k].AkOtr = e.squads[k - 1].owned;
            s.otr[k].StatO = e.squads[k - 1].status;
        }
        s.vostan = e.vostan;
        s.blok_vost = e.blok_vost;
        s.Nvostan = 1;
        r.w().create<ob_sis_sheld>(1600, 600);
        // One frame is enough for the pass and stays well short of the empty hall rule, so the two
        // cannot mix in the result.
        r.frames(1);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(s.otr[k].StatO == e.after[k - 1]) << e.what << ", squad " << k;
        EXPECT_EQ(s.vostan, e.vostan_after) << e.what;
        EXPECT_EQ(s.Nvostan, 1) << e.what;
    }
}

TEST(ShelterController, OpensWithoutTheBarWithTheZoomLockedAndItsOwnMusic) {
    BattleRoom r;
    auto& sheld = r.w().create<ob_sis_sheld>(1600, 600);
    // These values are read before any frame runs, so creating the controller must already have
    // set them.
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
    // After 30 frames the counter is still 0. The next frame does all the work, so both sides of
    // the boundary are pinned down.
    r.frames(30);
    EXPECT_EQ(sheld.vstn_shld, 0);
    r.frames(1);
    // The pass of the same frame spends the 10 points on squad 2; the scene then restarts.
    EXPECT_TRUE(s.otr[2].StatO == SquadStatus::awaiting);
    EXPECT_TRUE(s.otr[1].StatO == SquadStatus::evacuated);
    EXPECT_EQ(s.vostan, 0);
    // The handle is asked instead of the reference, because the reference must not be used once
    // the controller is gone.
    EXPECT_EQ(handle.get(), nullptr);  // the scene restarted
}

// When no away squad could come back, the empty hall lets the held squad go, or failing that
// puts the lowest owned squad in it, and restarts once; with nothing to change it stays.
TEST(ShelterController, AnEmptyHallThatNoSquadCouldReachIsGivenOne) {
    struct Case {
        const char* what;
        std::array<Squad, 5> squads;
        double blok_vost;
        std::array<SquadStatus, 5> after;
        // Whether the controller created by the test is gone after 31 frames.
        bool restarted;
        double blok_vost_after;
    };
    // Evacuated and out after a defeat, so the recovery pass cannot return it. Only the fallback
    // that fills the hall can.
    constexpr Squad beaten{SquadAvailability::out_after_defeat, SquadStatus::evacuated};
    const Case cases[] = {
        {"the held squad is let go and comes back",
         {away, spent, unowned, unowned, unowned},
         1,
         {A, E, A, A, A},
         true,
         0},
        {"nobody could come back: the lowest owned squad is put in the hall",
         {unowned, beaten, spent, unowned, unowned},
         2,
         {A, A, E, A, A},
         true,
         0},
        {"no squad is owned: nothing to do, no restart",
         {unowned, unowned, unowned, unowned, unowned},
         0,
         {A, A, A, A, A},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleRoom r;
        ob_sistem& s = r.sistem();
        for (int k = 1; k <= 5; ++k) {
            s.otr[k].AkOtr = c.squads[k - 1].owned;
            s.otr[k].StatO = c.squads[k - 1].status;
        }
        s.blok_vost = c.blok_vost;
        // Created after the squads and the held number are set, so the controller finds the
        // finished state from its first frame on.
        const engine::Handle<ob_sis_sheld> handle(&r.w().create<ob_sis_sheld>(1600, 600));
        r.frames(31);
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(s.otr[k].StatO == c.after[k - 1]) << "squad " << k;
        // An empty handle counts as a restart, and the case with no owned squad must keep its
        // controller.
        EXPECT_EQ(handle.get() == nullptr, c.restarted);
        EXPECT_EQ(s.blok_vost, c.blok_vost_after);
        EXPECT_EQ(s.vostan, 0);
    }
    // the squad put in the hall is ready to be picked
    BattleRoom r;
    ob_sistem& s = r.sistem();
    s.otr[1].AkOtr = SquadAvailability::not_owned;
    s.otr[2].AkOtr = SquadAvailability::out_after_defeat;
    s.otr[2].StatO = SquadStatus::evacuated;
    r.w().create<ob_sis_sheld>(1600, 600);
    r.frames(31);
    // The table above compares only the status, so the change from out after defeat to ready needs
    // its own check.
    EXPECT_TRUE(s.otr[2].AkOtr == SquadAvailability::ready);
}

}  // namespace
}  // namespace holdout
