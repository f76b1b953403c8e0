// The research screen in the real night location: the battle bar's research card opens it,
// a branch tab shows its items, and a confirmed research runs in the command centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <assets/sheet_ids.h>

#include "drive/screen_texts.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/research/research_screen.h"
#include "game/shelter/light.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/cancel_buttons.h"

namespace holdout {
namespace {

struct Location : testing::RealGame {
    explicit Location(int window_w = 1600) : RealGame("research-play", 0, testing::baked_data(), 0, window_w) {
        enter("rm_maps_102");
        run("wait 120");  // the light comes on
    }
    /// Every text drawn in the last frame, one a line.
    std::string drawn_texts() {
        std::ostringstream out;
        std::string error;
        driver().run_line("texts", out, error);
        return out.str();
    }
    template <class T>
    T* card(double code) {
        for (T& c : w().each<T>())
            if (c.knop_kntr == code && c.Aktiv_D == 0) return &c;
        return nullptr;
    }
    void tap(const engine::Instance* i) {
        ASSERT_NE(i, nullptr);
        tap_room(i->x, i->y);
        run("wait 15");
    }
    /// A finished command centre at the location, which brings the bar's research card.
    str_komand& command_centre() {
        str_komand& centre = w().create<str_komand>(1300, 955);
        centre.Aktiv_A = 1;
        return centre;
    }
    /// The research card, then the shelter's tree.
    void open_shelter_tree() {
        tap(card<ob_menu_osn>(50));
        tap(card<obosn_nk1_k2>(1));
    }
};

TEST(ResearchPlay, TheShelterRootIsResearchedForItsFiveMaterials) {
    Location loc;
    engine::World& w = loc.w();
    ob_sistem& s = sistem(w);
    ASSERT_TRUE(w.first<ob_sis_Svet>()->lit());
    EXPECT_EQ(loc.card<ob_menu_osn>(50)->x, -500) << "no command centre: the research card is away";

    str_komand& centre = loc.command_centre();
    s.rs_xl1 = 5;
    loc.run("wait 2");
    loc.tap(loc.card<ob_menu_osn>(50));
    EXPECT_EQ(w.count<obosn_nk1_k2>(), 6);
    loc.tap(loc.card<obosn_nk1_k2>(1));
    EXPECT_EQ(w.count<obosn_nk2_k2>(), 13);
    loc.tap(loc.card<obosn_nk2_k2>(1));

    obosn_nk3_k1* dialog = loc.card<obosn_nk3_k1>(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(loc.drawn_texts().find("0 : 30"), std::string::npos);
    loc.tap(dialog);
    EXPECT_EQ(s.rs_xl1, 0);
    EXPECT_EQ(centre.nnauki, 1);
    EXPECT_EQ(centre.knop_kntr, 1);
    EXPECT_FALSE(research_screen_open(w)) << "confirming closes the screen";
    EXPECT_FALSE(research_screen_available(w));

    for (int f = 0; f < 1000 && centre.nnauki > 0; ++f) loc.frames(1);
    EXPECT_EQ(centre.nnauki, 0);
    EXPECT_EQ(s.kons_str, 1);

    loc.run("wait 2");  // the research card comes back once the centre is idle
    loc.open_shelter_tree();
    const obosn_nk2_k2* root = loc.card<obosn_nk2_k2>(1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->lvl_str, 1);
    EXPECT_EQ(root->ress[3], 11);
    EXPECT_NE(loc.drawn_texts().find("1/10"), std::string::npos);
}

TEST(ResearchPlay, ShortStockIsRefusedAndTheDialogStays) {
    Location loc;
    engine::World& w = loc.w();
    ob_sistem& s = sistem(w);
    str_komand& centre = loc.command_centre();
    s.rs_xl1 = 4;
    loc.run("wait 2");
    loc.open_shelter_tree();
    loc.tap(loc.card<obosn_nk2_k2>(1));
    loc.tap(loc.card<obosn_nk3_k1>(1));
    EXPECT_EQ(s.rs_xl1, 4);
    EXPECT_EQ(centre.nnauki, 0);
    EXPECT_NE(loc.card<obosn_nk3_k1>(1), nullptr);

    // With the stock there but the command centre gone, nothing is paid either.
    s.rs_xl1 = 5;
    centre.destroy();
    loc.tap(loc.card<obosn_nk3_k1>(1));
    EXPECT_EQ(s.rs_xl1, 5);

    // The cancel card goes back to the branch; the other tab swaps the items.
    loc.tap(w.first<ob_otmen_k1>());
    EXPECT_FALSE(w.exists<obosn_nk3_k1>());
    loc.tap(loc.card<obosn_nk1_k2>(2));
    loc.run("wait 15");
    EXPECT_EQ(w.count<obosn_nk2_k2>(), 10);
}

TEST(ResearchPlay, TheDialogIsOnePanelUnderItsDescription) {
    // The dialog's halves slide in from the sides; once they have met, no edge of a plate may
    // cut through the description, which runs across the middle in every language.
    Location loc;
    engine::World& w = loc.w();
    loc.command_centre();
    loc.run("wait 2");
    loc.open_shelter_tree();
    loc.tap(loc.card<obosn_nk2_k2>(1));
    ASSERT_NE(loc.card<obosn_nk3_k1>(1), nullptr);
    loc.run("wait 15");

    std::optional<drive::ScreenText> detail;
    for (const drive::ScreenText& t : drive::screen_texts(w))
        if (t.text.find("construction speed") != std::string::npos) detail = t;
    ASSERT_TRUE(detail.has_value());
    ASSERT_GT(detail->right - detail->left, 200) << "a description that reaches across the middle";

    // The plate pieces of the left and right columns (the corners and the side edges).
    int edges_inside = 0, plates = 0;
    for (const drive::ScreenSprite& p : drive::screen_sprites(w, "ui_card")) {
        const int look = p.frame / 9, col = p.frame % 3;
        if (look != static_cast<int>(CardLook::normal) || col == 1) continue;
        if (p.y > detail->bottom || p.y + 24 * 6 < detail->top) continue;  // not on the text's rows
        ++plates;
        if (p.x > detail->left + 4 && p.x < detail->right - 4) ++edges_inside;
    }
    EXPECT_GT(plates, 0);
    EXPECT_EQ(edges_inside, 0) << "a plate's edge runs through the description";
}

TEST(ResearchPlay, TheTreesPageFitsTheTreeAndAWideViewShowsTheRoomBeyondIt) {
    // The items keep their places from the view's left edge at any width. The page once ran to
    // the view's right edge, so on a wide view the tree filled only its left part; the page is
    // the tree's. A dark band beyond it read as the scene's end: the room shows there.
    for (const int window_w : {1600, 2100}) {
        Location loc(window_w);
        engine::World& w = loc.w();
        loc.command_centre();
        loc.run("wait 2");
        loc.open_shelter_tree();
        const engine::Rect view = w.camera().view();
        ASSERT_NEAR(view.width(), window_w, 1);
        loc.keep_picture("research-tree-" + std::to_string(window_w) + ".png");

        obosn_nk2_k2* root = loc.card<obosn_nk2_k2>(1);
        ASSERT_NE(root, nullptr);
        engine::Rect page{1e9, 1e9, -1e9, -1e9};
        const engine::DrawList root_list = testing::drawn(*root);
        for (const engine::DrawRequest& q : root_list.requests()) {
            if (q.kind != engine::DrawRequest::Kind::sprite || q.sprite.sheet != sheets::ui_card) continue;
            const engine::Rect r = engine::request_cover(q, testing::baked_data().sheets);
            page = {std::min(page.left, r.left), std::min(page.top, r.top), std::max(page.right, r.right),
                    std::max(page.bottom, r.bottom)};
        }
        double tree_left = 1e9, tree_right = -1e9;
        for (const obosn_nk2_k2& c : w.each<obosn_nk2_k2>()) {
            tree_left = std::min(tree_left, c.bbox().left);
            tree_right = std::max(tree_right, c.bbox().right);
        }
        EXPECT_LT(page.left, tree_left) << window_w;
        EXPECT_GT(page.right, tree_right) << window_w;
        EXPECT_LE(page.right, view.left + 1600) << window_w << ": the page reaches past the tree's layout";
        // The page is about as wide on either side of the tree.
        EXPECT_NEAR(tree_left - page.left, page.right - tree_right, 60) << window_w;

        // Right of the page the room shows: nothing of the tabs reaches past the page.
        const engine::DrawList tabs = testing::drawn(*loc.card<obosn_nk1_k2>(1));
        for (const engine::DrawRequest& q : tabs.requests())
            if (q.kind == engine::DrawRequest::Kind::rect) {
                EXPECT_LE(q.rect.rect.right, page.left + 1) << window_w << ": a tab's strip reaches past the page";
            }
    }
}

}  // namespace
}  // namespace holdout
