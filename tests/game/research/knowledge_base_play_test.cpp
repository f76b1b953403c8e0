// The knowledge base from the battle bar's pause card in the real night location.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/research/knowledge_base.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

// Taps through the knowledge base in a real night location: the pause card opens it and stops the
// world, a category card lists its items, an item opens a popup, and category card 6 closes it all
// and lets the world run again. Location starts the game there and finds cards by their knop_kntr
// code, giving null where none matches. Taps take effect as frames run, so checks follow a wait.
// An open popup blocks the category cards, so it has to be closed before another category is
// chosen.
struct Location : testing::RealGame {
    Location() : RealGame("knowledge-base") {
        enter("rm_maps_102");
        run("wait 60");
    }
    ob_menu_osn* pause() {
        for (ob_menu_osn& c : w().each<ob_menu_osn>())
            if (c.knop_kntr == 11) return &c;
        return nullptr;
    }
    template <class T>
    T* card(double code) {
        for (T& c : w().each<T>())
            if (c.knop_kntr == code) return &c;
        return nullptr;
    }
    // The assertion returns from this helper only, so the calling test goes on after a null card.
    // The 12 frames let the tap's result appear before the caller looks; `dy` moves the tap down
    // from the card's origin.
    void tap(const engine::Instance* i, double dy = 0) {
        ASSERT_NE(i, nullptr);
        tap_room(i->x, i->y + dy);
        run("wait 12");
    }
};

TEST(KnowledgeBase, PausesTheWorldBrowsesAndResumes) {
    Location loc;
    engine::World& w = loc.w();
    ob_sistem& s = sistem(w);
    // A value other than 1 is set first, so that the 1 found after opening must come from the
    // pause.
    s.kont_vrem = 3;
    s.vig_drod = 10;
    const ob_osn_Un_pex* soldier = s.S[1].id_sold.get();
    ASSERT_NE(soldier, nullptr);
    loc.tap(loc.pause());
    ASSERT_TRUE(knowledge_base_open(w));
    EXPECT_FALSE(soldier->active()) << "the world is paused";
    EXPECT_EQ(s.kont_vrem, 1);
    EXPECT_EQ(w.frame_rate(), 30);
    EXPECT_EQ(w.count<obsn_trng_nk>(), 7);

    // A press right of the pager turns it forward; on page 8 it wraps to 1.
    obsn_trng_nk4* pager = w.first<obsn_trng_nk4>();
    ASSERT_NE(pager, nullptr);
    loc.tap_room(pager->x + 200, pager->y);
    loc.run("wait 2");
    EXPECT_EQ(pager->N_bznan, 2);
    // Two presses to the left go from page 2 to 1 and then wrap back to 8.
    loc.tap_room(pager->x - 200, pager->y);
    loc.tap_room(pager->x - 200, pager->y);
    loc.run("wait 2");
    EXPECT_EQ(pager->N_bznan, 8);

    loc.tap(loc.card<obsn_trng_nk>(3));
    EXPECT_EQ(w.count<obsn_trng_nk2>(), 14);
    loc.tap(loc.card<obsn_trng_nk2>(15));  // level 10: refused, nothing opens
    EXPECT_FALSE(w.exists<obsn_trng_nk3>());
    loc.tap(loc.card<obsn_trng_nk2>(12));  // locked on the research screen, open here
    ASSERT_TRUE(w.exists<obsn_trng_nk3>());
    EXPECT_EQ(w.first<obsn_trng_nk3>()->texts.tag(), "(0%)");
    // The mark has to be off beforehand, or seeing it after the next tap would prove nothing.
    ASSERT_FALSE(s.refusal_mark.showing());
    const obsn_trng_nk* far = loc.card<obsn_trng_nk>(7);  // far from the popup: dropped, and seen to be
    ASSERT_NE(far, nullptr);
    // The bare tap with a one-frame wait is used because `tap` would let 12 frames pass before the
    // mark is checked. The longer wait afterwards shows that the popup and the 14 items stay.
    loc.tap_room(far->x, far->y);
    loc.run("wait 1");
    EXPECT_TRUE(s.refusal_mark.showing());
    loc.run("wait 12");
    EXPECT_TRUE(w.exists<obsn_trng_nk3>());
    EXPECT_EQ(w.count<obsn_trng_nk2>(), 14);
    loc.tap(w.first<obsn_trng_nk3>());
    EXPECT_FALSE(w.exists<obsn_trng_nk3>());
    // The card that was ignored under the popup now works. A count of 15 also shows that the old
    // list was replaced: added to the 14 items it would be 29.
    loc.tap(loc.card<obsn_trng_nk>(7));
    EXPECT_EQ(w.count<obsn_trng_nk2>(), 15);

    loc.tap(loc.card<obsn_trng_nk>(6));
    loc.run("wait 3");
    EXPECT_FALSE(knowledge_base_open(w));
    EXPECT_FALSE(w.exists<obsn_trng_nk>());
    EXPECT_FALSE(w.exists<obsn_trng_nk2>());
    EXPECT_TRUE(soldier->active());
    EXPECT_EQ(loc.pause()->Pauza, 0);
}

TEST(KnowledgeBase, EveryTipStandsInTheMiddleOfItsPlateAboveTheTurningMarks) {
    // The tips stood at the plate's top and left a wide empty band over the marks.
    Location loc;
    engine::World& w = loc.w();
    loc.tap(loc.pause());
    obsn_trng_nk4* pager = w.first<obsn_trng_nk4>();
    ASSERT_NE(pager, nullptr);
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        engine::DrawList list;
        engine::Draw d(list, w.sheets(), w.fonts());
        pager->draw(d);
        std::optional<engine::Rect> text;
        // Starts far below any real y, because y grows downwards and the smallest one is wanted.
        // If no line were drawn it would stay at 1e9 and the comparison below would fail.
        double marks_top = 1e9;
        for (const engine::DrawRequest& r : list.requests()) {
            if (r.kind == engine::DrawRequest::Kind::text) text = r.text.layout.bounds;
            if (r.kind == engine::DrawRequest::Kind::line)
                marks_top = std::min(marks_top, std::min(r.line.y1, r.line.y2));
        }
        ASSERT_TRUE(text.has_value());
        const double plate_top = pager->y - 200;
        // The gap above the text must match the gap between text and marks to within 24. A text 40
        // below the plate's top and 60 above the marks differs by 20 and passes.
        EXPECT_NEAR(text->top - plate_top, marks_top - text->bottom, 24);
        loc.tap_room(pager->x + 200, pager->y);
        loc.run("wait 12");
    }
}

TEST(KnowledgeBase, ThePauseOverlayCoversTheWholeViewEvenAtTheWobblesWidest) {
    Location loc;
    engine::World& w = loc.w();
    loc.tap(loc.pause());
    ob_menu_osn* pause = loc.pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(pause->Pauza, 1);
    const engine::Rect view = w.camera().view();
    // The wobble stays within 40 px, give or take one step of 2 before it is pulled back.
    for (double gm : {-42.0, 0.0, 42.0}) {
        // The wobble is set by hand and drawn with no frame run in between, so the card's own step
        // cannot move it first.
        pause->gm = gm;
        engine::DrawList list = testing::drawn(*pause);
        int copies = 0;
        for (const engine::DrawRequest& q : list.requests()) {
            if (q.kind != engine::DrawRequest::Kind::sprite || q.sprite.sheet != sheets::ui_pause) continue;
            ++copies;
            const engine::Rect r = engine::request_cover(q, testing::baked_data().sheets);
            EXPECT_LE(r.left, view.left) << "wobble " << gm;
            EXPECT_GE(r.right, view.right) << "wobble " << gm;
            EXPECT_LE(r.top, view.top) << "wobble " << gm;
            EXPECT_GE(r.bottom, view.bottom) << "wobble " << gm;
        }
        // Each copy has to cover the view by itself. The count also keeps the loop from passing
        // when no overlay is drawn at all.
        EXPECT_EQ(copies, 2) << "wobble " << gm;
    }
}

TEST(KnowledgeBase, TheItemPopupShowsACrossThatClosesIt) {
    Location loc;
    engine::World& w = loc.w();
    loc.tap(loc.pause());
    loc.tap(loc.card<obsn_trng_nk>(7));
    loc.tap(loc.card<obsn_trng_nk2>(1));
    obsn_trng_nk3* popup = w.first<obsn_trng_nk3>();
    ASSERT_NE(popup, nullptr);
    engine::DrawList list = testing::drawn(*popup);
    std::optional<engine::Rect> cross;
    for (const engine::DrawRequest& q : list.requests())
        if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::ris_Interf && q.sprite.frame == 0)
            cross = engine::request_cover(q, testing::baked_data().sheets);
    ASSERT_TRUE(cross) << "the open popup draws its cross";
    const engine::Rect plate = popup->bbox();
    EXPECT_GT(cross->left, plate.left + plate.width() / 2) << "in the right half";
    EXPECT_LT(cross->top, plate.top + plate.height() / 3) << "near the top";
    EXPECT_GE(cross->left, plate.left);
    EXPECT_LE(cross->right, plate.right);
    EXPECT_GE(cross->top, plate.top);
    EXPECT_LE(cross->bottom, plate.bottom);
    // The tap goes to the middle of the cross as drawn, so it follows the picture if that is
    // moved.
    loc.tap_room((cross->left + cross->right) / 2, (cross->top + cross->bottom) / 2);
    loc.run("wait 12");
    EXPECT_FALSE(w.exists<obsn_trng_nk3>()) << "a tap on the cross closes the popup";
    EXPECT_TRUE(knowledge_base_open(w)) << "and only the popup";
}

TEST(KnowledgeBase, CancelStaysOnScreenInAViewZoomedTo800) {
    Location loc;
    engine::World& w = loc.w();
    for (int i = 0; i < 12; ++i) loc.run("wheel 1");
    loc.run("wait 5");
    // Confirms that the wheel steps reached the intended zoom; at another one the test would say
    // nothing about this view.
    ASSERT_EQ(sistem(w).rs_H_in, 800);
    loc.tap(loc.pause());
    const obsn_trng_nk* cancel = loc.card<obsn_trng_nk>(6);
    ASSERT_NE(cancel, nullptr);
    // With y growing downwards, a smaller bottom means that the card ends above the view's lower
    // edge.
    EXPECT_LT(cancel->bbox().bottom, w.camera().view().bottom);
    loc.tap(cancel);
    loc.run("wait 3");
    EXPECT_FALSE(knowledge_base_open(w));
}

TEST(KnowledgeBase, TheItalianTipsKeepTheEnglishHeading) {
    // A copy is taken because the baked data is const and shared by the whole test program, while
    // set_language changes the object it is called on.
    engine::Texts t = testing::baked_data().texts;
    const std::string english_tip = tip_text(t, 3);
    t.set_language(static_cast<int>(Language::italian));
    EXPECT_EQ(tips_heading(t), "Knowledge Base");
    EXPECT_NE(tip_text(t, 3), english_tip);
    t.set_language(static_cast<int>(Language::german));
    EXPECT_NE(tips_heading(t), "Knowledge Base");
}

}  // namespace
}  // namespace holdout
