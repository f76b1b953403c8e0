#include <gtest/gtest.h>

#include <cstdio>

#include "game/battle/battle_bar.h"
#include "game/core/sistem.h"
#include "game/development/promotion_cards.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/tutorial/tutorial_play.h"

namespace holdout {
namespace {

using testing::RealGame;
using testing::TutorialPlayer;

/// The run at a window `width` px wide and 900 high.
void play_the_training(int width) {
    RealGame g("tutplay" + std::to_string(width), 0, testing::baked_data(), 0, width, 900);
    TutorialPlayer p(g);
    p.wait(200);
    for (const char* a :
         {"Go to the control room", "Climb to the top floor", "Leave the secret facility", "Get ready to shoot",
          "Keep them covered", "The whole squad drops to the ground", "Resist the drug", "Fall asleep"}) {
        p.run(std::string("tap-text ") + a);
        p.wait(150);
    }
    // What the player saw after each move, printed when the run goes wrong.
    std::string trail;
    struct Stock {
        double fuel = -1, materials = -1, details = -1;
    } after_8120;
    auto dump = [&](const char* what) {
        const ob_trng* t = p.tutorial();
        const ob_sistem& s = sistem(g.w());
        char line[200];
        std::snprintf(line, sizeof line, "%s: %s stage %g sub %g lock %g pointer %g %g\n", what,
                      g.w().scene().name.c_str(), t ? t->trng_1 : -1, t ? t->akt_trng : -1, t ? t->blok_kntr : -1,
                      t ? t->xtopl : 0, t ? t->ytopl : 0);
        trail += line;
        for (const ob_osn_chat& c : g.w().each<ob_osn_chat>())
            if (c.N_Syget == 8120 && c.Aktiv_D == 2 && after_8120.fuel < 0) after_8120 = {s.rs_tp0, s.rs_xl1, s.rs_mt1};
    };
    auto stage_is = [&](double st) {
        return [&, st] {
            const ob_trng* t = p.tutorial();
            return t && t->trng_1 == st;
        };
    };
    ASSERT_TRUE(p.follow(stage_is(10), 6000, dump)) << trail;
    EXPECT_EQ(g.w().scene().name, "rm_train_A106");
    // A relaunch in the middle of the stage starts it over in its own scene.
    p.run("wait 100");
    p.run("relaunch");
    p.run("wait 300");
    EXPECT_EQ(g.w().scene().name, "rm_train_A106");
    ASSERT_TRUE(p.follow(stage_is(10), 600, dump)) << trail;
    EXPECT_EQ(p.tutorial()->akt_trng, 1);  // its first dialogue has opened again
    // The class is the player's choice: he takes the first card he can pay for.
    auto choose_class = [&] {
        const ob_trng* t = p.tutorial();
        if (!t || t->akt_trng != 83 || g.w().exists<ob_osn_chat>()) return false;
        const ob_sistem& s = sistem(g.w());
        for (const ob_osapg_un& c : g.w().each<ob_osapg_un>()) {
            if (c.akt_cena != 1 || !c.fully_in() || s.rs_mt1 < c.res_1) continue;
            p.tap_room(c.x, c.y);
            p.wait(20);
            return true;
        }
        return false;
    };
    ASSERT_TRUE(p.follow(stage_is(20), 20000, dump, choose_class)) << trail;
    EXPECT_EQ(g.w().scene().name, "rm_train_A107");
    // The workbench's job hand-out sets the details and scrap; the generator took the fuel.
    EXPECT_EQ(after_8120.fuel, 0);
    EXPECT_EQ(after_8120.materials, 5);
    EXPECT_EQ(after_8120.details, 199);
}

// 16:9 and 21:9: the pointer follows the controls wherever the wider view puts them.
TEST(TutorialPlay, TapsAloneLeadFromThePrologueThroughTheTraining) {
    play_the_training(1600);
}
TEST(TutorialPlay, TapsAloneLeadThroughTheTrainingInAWideView) {
    play_the_training(2100);
}

}  // namespace
}  // namespace holdout
