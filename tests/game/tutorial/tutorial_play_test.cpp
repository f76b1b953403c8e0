#include <gtest/gtest.h>

#include <cstdio>

#include "game/core/sistem.h"
#include "game/development/promotion_cards.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial_play.h"

namespace holdout {
namespace {

using testing::RealGame;
using testing::TutorialPlayer;

TEST(TutorialPlay, TapsAloneLeadFromThePrologueThroughTheTraining) {
    RealGame g("tutplay");
    TutorialPlayer p(g);
    p.wait(200);
    for (const char* a :
         {"Go to the control room", "Climb to the top floor", "Leave the secret facility", "Get ready to shoot",
          "Keep them covered", "The whole squad drops to the ground", "Resist the drug", "Fall asleep"}) {
        p.run(std::string("tap-text ") + a);
        p.wait(150);
    }
    auto dump = [&](const char* what) {
        ob_trng* t = p.tutorial();
        const ob_sistem& s = sistem(g.w());
        std::printf("%s: scene %s stage %g sub %g lock %g ptr %g %g tab %g chats %d\n", what,
                    g.w().scene().name.c_str(), t ? t->trng_1 : -1, t ? t->akt_trng : -1, t ? t->blok_kntr : -1,
                    t ? t->xtopl : 0, t ? t->ytopl : 0, s.rz_tab, g.w().count<ob_osn_chat>());
    };
    dump("start");
    auto stage_is = [&](double st) {
        return [&, st] {
            const ob_trng* t = p.tutorial();
            return t && t->trng_1 == st;
        };
    };
    EXPECT_TRUE(p.follow(stage_is(10), 6000, dump));
    dump("stage 10");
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
    EXPECT_TRUE(p.follow(stage_is(20), 20000, dump, choose_class));
    dump("stage 20");
    p.write_script("/tmp/tc/play.drive", "");
}

}  // namespace
}  // namespace holdout
