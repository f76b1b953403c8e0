// Defeats and the battle menu in the real night location 102, answered by taps on their texts.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/defeat_dialogues.h"
#include "game/core/codes.h"
#include "game/core/location_end.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {
namespace {

// Starts the real game in rm_maps_102 and lets it run a little before a test touches it. The tag
// keeps the names given to RealGame apart between the tests.
struct Night : testing::RealGame {
    explicit Night(const std::string& tag) : RealGame("defeat-" + tag) {
        enter("rm_maps_102");
        run("wait 60");
    }
    void lose_everyone() {
        // Not a training battle: the tutorial's defeats are its own.
        for (ob_trng& t : w().each<ob_trng>()) t.destroy();
        for (ob_osn_Un_pex& u : w().each<ob_osn_Un_pex>()) u.destroy();
        // Nothing here creates the dialogue: the game has to notice by itself that no soldier is
        // left, and the wait gives it time to do so.
        run("wait 150");
    }
};

TEST(DefeatPlay, TheLastSoldierFallingOpensTheDistressCallAndEvacuationEndsTheLocation) {
    Night g("evacuate");
    ob_sistem& s = sistem(g.w());
    // Squad 3 is made the current one, so the outcome must appear in otr[3] and as 3 in blok_vost.
    s.N_otr = 3;
    g.lose_everyone();
    ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr) << "no defeat dialogue";
    EXPECT_EQ(chat->N_Syget, static_cast<int>(BattleDialogue::defeat));
    g.run("shot /tmp/defences-defeat.png");
    // The answer is found by the words on the screen, so a change to the dialogue's wording must
    // be repeated here.
    g.run("tap-text Evacuate");
    g.run("wait 60");
    EXPECT_EQ(s.otr[3].StatO, SquadStatus::evacuated);
    EXPECT_EQ(s.blok_vost, 3);
    EXPECT_FALSE(g.w().exists<ob_osn_chat>());
    // The squad's state is set and the chat closed well before the scene changes, so leaving the
    // location gets a longer wait of its own.
    g.run("wait 200");
    EXPECT_NE(g.w().scene().name, "rm_maps_102") << "the location did not end";
}

TEST(DefeatPlay, TheBattleMenuCancelsOrAsksForARestartFromTheCampaignSave) {
    Night g("menu");
    ob_sistem& s = sistem(g.w());
    auto& chat = g.w().create<ob_osn_chat>(800, 450);
    // This chat is opened by hand, so its dialogue number and squad are filled in before any frame
    // runs.
    chat.N_Syget = static_cast<int>(BattleDialogue::menu);
    chat.otrdoas2 = s.N_otr;
    g.run("wait 150");
    g.run("shot /tmp/defences-menu.png");
    g.run("tap-text Keep fighting");
    g.run("wait 150");
    EXPECT_FALSE(g.w().exists<ob_osn_chat>()) << "cancel closes the menu and nothing else changes";
    EXPECT_EQ(s.otr[static_cast<int>(s.N_otr)].StatO, SquadStatus::awaiting);

    auto& again = g.w().create<ob_osn_chat>(800, 450);
    again.N_Syget = static_cast<int>(BattleDialogue::menu);
    again.otrdoas2 = s.N_otr;
    g.run("wait 150");
    // This answer turns the page instead of closing the chat, and the restart answer stands on the
    // page that follows.
    g.run("tap-text Ask for a restart or evacuation");
    g.run("wait 150");
    g.run("shot /tmp/defences-menu-request.png");
    // A snapshot is marked as taken just before the tap; otherwise finding none afterwards could
    // simply be the value left from before.
    s.akt_battle = BattleResume::snapshot_taken;
    g.run("tap-text Go back to the save before this battle");
    g.run("wait 60");
    // The restart made the game anew: its global state is a new one.
    EXPECT_EQ(sistem(g.w()).akt_battle, BattleResume::none) << "a restart from the menu never resumes a snapshot";
}

}  // namespace
}  // namespace holdout
