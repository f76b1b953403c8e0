// Panels in the real game once they have settled: nothing of the scene shows through their plates.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/battle/battle_controller.h"
#include "game/core/market_button.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/research/knowledge_base.h"
#include "game/research/market.h"
#include "game/research/production.h"
#include "game/shelter/cycle_building.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"

namespace holdout {
namespace {

using Request = engine::DrawRequest;

// Each kind of request keeps its opacity in its own member, so the kind has to be checked before
// reading. A kind outside the four counts as opaque.
double alpha_of(const Request& r) {
    switch (r.kind) {
        case Request::Kind::sprite:
            return r.sprite.alpha;
        case Request::Kind::rect:
            return r.rect.alpha;
        case Request::Kind::line:
            return r.line.alpha;
        case Request::Kind::text:
            return r.text.alpha;
    }
    return 1;
}

// Used only in failure messages, to tell which piece of a panel was see-through.
std::string describe(const Request& r) {
    switch (r.kind) {
        case Request::Kind::sprite:
            return "a picture of sheet " + std::to_string(static_cast<int>(r.sprite.sheet)) + " frame " +
                   std::to_string(r.sprite.frame);
        case Request::Kind::rect:
            return "a rectangle at " + std::to_string(r.rect.rect.left) + ", " + std::to_string(r.rect.rect.top);
        case Request::Kind::line:
            return "a line";
        case Request::Kind::text:
            return "the text \"" + r.text.text + "\"";
    }
    return "";
}

// What makes up a plate: the pictures a card is drawn with (its plate pieces, a button's
// picture, a node's picture), and its backing rectangles; thin bars and rims on a plate aside.
bool picture(const Request& r) {
    return r.kind == Request::Kind::sprite;
}
// Only filled rectangles of at least 60 by 20 count: a 200 by 6 bar is left out, a 60 by 20 block
// is kept.
bool backing(const Request& r) {
    return r.kind == Request::Kind::rect && !r.rect.outline && r.rect.rect.width() >= 60 && r.rect.rect.height() >= 20;
}
bool plate_piece(const Request& r) {
    return picture(r) || backing(r);
}
// For cards that must be solid throughout, so their texts and lines are held to full opacity as
// well.
bool anything(const Request&) {
    return true;
}

// One row of the test: reach brings a new game to the screen, member picks the instances to draw,
// and plate picks which of their requests must be opaque.
struct Screen {
    const char* name;
    std::function<void(testing::RealGame&)> reach;
    /// The members whose drawing is looked at, and which of their requests are plate.
    std::function<bool(engine::Instance&)> member;
    bool (*plate)(const Request&);
};

void night(testing::RealGame& g) {
    g.enter("rm_maps_102");
    g.run("wait 60");
}

// Needs the scene to have put a soldier in slot 1, as the handle is dereferenced without a check.
void night_with_a_soldier_picked(testing::RealGame& g) {
    night(g);
    g.tap_figure(*sistem(g.w()).S[1].id_sold.get());
    g.run("wait 30");
}

// The dynamic cast also accepts types derived from T, so one entry covers a whole class family.
template <class T>
std::function<bool(engine::Instance&)> family() {
    return [](engine::Instance& i) { return dynamic_cast<T*>(&i) != nullptr; };
}

// Each panel member is drawn on its own into an empty list and the opacity of its requests is
// read, so no pixels are compared and a failure names the instance at fault.
TEST(SettledPanels, LetNothingOfTheSceneShowThroughTheirPlates) {
    const Screen screens[] = {
        {"battle bar", night, family<ob_menu_osn>(), picture},
        {"soldier bar", night_with_a_soldier_picked, family<ob_menu_un>(), picture},
        {"soldier panel", night_with_a_soldier_picked, family<ob_sis_boi>(), backing},
        {"knowledge base",
         [](testing::RealGame& g) {
             night(g);
             g.run("tap-object 1 ob_menu_osn knop_kntr=11");
             g.run("wait 30");
             g.run("tap-text SHELTER");
             g.run("wait 30");
         },
         [](engine::Instance& i) { return dynamic_cast<obsn_trng_nk*>(&i) || dynamic_cast<obsn_trng_nk2*>(&i); },
         picture},
        {"locked recipe cards",
         [](testing::RealGame& g) {
             night(g);
             engine::World& w = g.w();
             // The panel is opened by a direct call instead of taps, so the picked soldier and the
             // active bench are set by hand first.
             w.first<ob_sis_boi>()->aktiv_id = sistem(w).S[1].id_sold.get();
             str_verstak& bench = w.create<str_verstak>(1300, 955);
             bench.Aktiv_A = 1;
             g.run("wait 2");
             ASSERT_TRUE(open_production_panel(w, bench));
             g.run("wait 30");
         },
         [](engine::Instance& i) {
             // Unlocked cards on the same panel are passed over; only those with a positive
             // blok_przv are checked.
             const auto* card = dynamic_cast<ob_pp_plan*>(&i);
             return card && card->blok_przv > 0;
         },
         anything},
        {"market",
         [](testing::RealGame& g) {
             g.run("wait 300");
             // Set before the shelter scene is entered, because the market button removes itself
             // while this is below 2.
             sistem(g.w()).Osn_Miss = 2;
             g.run("scene rm_Sheld_Osn");
             g.run("wait 30");
             const ob_menu_sheld* button = g.w().first<ob_menu_sheld>();
             ASSERT_NE(button, nullptr);
             g.tap_room(button->x, button->y);
             g.run("wait 30");
         },
         family<ob_rinok>(), plate_piece},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        // A new game for every screen, so panels opened for one cannot be counted for the next.
        testing::RealGame g("settled-panels");
        s.reach(g);
        // An ASSERT inside a reach function leaves only that function, so the failure is checked
        // here. It ends the whole test, and the screens after it are not run.
        if (::testing::Test::HasFatalFailure()) return;
        engine::World& w = g.w();
        int members = 0, pieces = 0;
        for (engine::Instance* i : w.all()) {
            // Instances that are dead, inactive or hidden are skipped, since they put nothing on
            // the screen.
            if (!i->alive() || !i->active() || !i->visible || !s.member(*i)) continue;
            ++members;
            engine::DrawList list;
            engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
            i->draw(d);
            d.land_lifted(-1e300);
            for (const Request& r : list.requests()) {
                if (!s.plate(r)) continue;
                ++pieces;
                // The comparison is exact, so a panel still fading in at 0.99 fails. EXPECT lets
                // the loop go on and report every such piece.
                EXPECT_EQ(alpha_of(r), 1) << i->type().name << " draws " << describe(r) << " see-through";
            }
        }
        // Without these two counts a screen that never opened, or a filter that matched nothing,
        // would pass with no check made.
        EXPECT_GT(members, 0) << "the screen is open";
        EXPECT_GT(pieces, 0) << "its plates were looked at";
    }
}

}  // namespace
}  // namespace holdout
