#include "game/dialogue/dialogue_bubbles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw_list.h"
#include "game/dialogue/dialogue_room.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

/// A shown runner with a page of declared counts 3, 1 and 1 and both answers built.
struct PageFixture {
    DialogueRoom r;
    ob_osn_chat* chat = nullptr;
    ob_chat_otvet* a = nullptr;
    ob_chat_otvet* b = nullptr;

    PageFixture() {
        chat = &r.open(600);
        r.frames(1);  // the pause has begun
        chat->Aktiv_load = 0;
        chat->text_osn = "page";
        chat->text_tabl = 3;
        chat->otvet_A = 2;
        chat->otvet_1A = "A";
        chat->text1_tabl = 1;
        chat->otvet_B = 3;
        chat->otvet_2B = "B";
        chat->text2_tabl = 1;
        skr_red_syget(*chat);
        for (ob_chat_otvet& button : r.w().each<ob_chat_otvet>()) (button.otvet == 2 ? a : b) = &button;
    }
    /// Runs the buttons' fade-in, after which their captions show and they take taps.
    void show_buttons() { r.frames(11); }
};

TEST(DialogueBubbles, APageBecomesABubbleThatScrollsAndTwoButtons) {
    PageFixture f;
    ob_chat_txt* page = f.r.w().first<ob_chat_txt>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text_tabl, 5);
    EXPECT_EQ(page->podiom, 80);
    ASSERT_TRUE(f.a && f.b);
    EXPECT_EQ(f.a->text_tabl, 2);
    EXPECT_EQ(f.b->text_tabl, 2);
    EXPECT_EQ(f.b->anchor_y - f.a->anchor_y, 150);
}

TEST(DialogueBubbles, ATapPressesTheNearestButtonWithin25Pixels) {
    struct Case {
        const char* what;
        double dx, dy;  ///< from answer B's plate's right edge, at its anchor's height
        double want;    ///< answer code clicked, 0 none
    };
    const Case cases[] = {
        {"on the plate", -10, 0, 3},
        {"20 px beside it", 20, 0, 3},
        {"25 px beside it", 25, 0, 3},
        {"30 px beside it", 30, 0, 0},
    };
    for (const Case& c : cases) {
        PageFixture f;
        f.show_buttons();
        const engine::Rect plate = f.b->plate();
        f.chat->take_tap(plate.right + c.dx, f.b->anchor_y + c.dy);
        const double clicked = f.a->Aktiv_Klik == 1 ? 2 : (f.b->Aktiv_Klik == 1 ? 3 : 0);
        EXPECT_EQ(clicked, c.want) << c.what;
    }
    // Near the gap between the plates: the plate in reach takes it, or neither.
    PageFixture near_b;
    near_b.show_buttons();
    near_b.chat->take_tap(near_b.b->anchor_x, near_b.b->plate().top - 24);
    EXPECT_EQ(near_b.b->Aktiv_Klik, 1);
    EXPECT_EQ(near_b.a->Aktiv_Klik, 0);
    PageFixture gap;
    gap.show_buttons();
    gap.chat->take_tap(gap.a->anchor_x, (gap.a->plate().bottom + gap.b->plate().top) / 2);
    EXPECT_EQ(gap.a->Aktiv_Klik + gap.b->Aktiv_Klik, 0);
}

TEST(DialogueBubbles, AButtonTakesNoTapUntilItsCaptionShows) {
    // A dialogue that comes up under the finger (the defeat's, over the soldier bar) must not
    // be answered by a tap that landed before its captions were there to read.
    PageFixture f;
    const double x = f.b->anchor_x, y = (f.b->plate().top + f.b->plate().bottom) / 2;
    f.chat->take_tap(x, y);
    EXPECT_EQ(f.b->Aktiv_Klik, 0) << "just built";
    EXPECT_TRUE(f.chat->ignores_tap(x, y)) << "the dropped tap is one the refusal mark shows";
    f.r.frames(10);
    ASSERT_FALSE(f.b->fade.shown());
    f.chat->take_tap(x, y);
    EXPECT_EQ(f.b->Aktiv_Klik, 0) << "still fading in";
    f.r.frames(1);
    ASSERT_TRUE(f.b->fade.shown());
    EXPECT_FALSE(f.chat->ignores_tap(x, y));
    f.chat->take_tap(x, y);
    EXPECT_EQ(f.b->Aktiv_Klik, 1) << "shown";
}

TEST(DialogueBubbles, AClickWaitsForTheScrollAndOnlyTheFirstAnswerIsTaken) {
    PageFixture f;
    f.a->Aktiv_Klik = 1;
    f.r.frames(1);
    EXPECT_EQ(f.a->Aktiv_Klik, 1);  // the page bubble still scrolls
    EXPECT_EQ(f.r.s->Klass_4, 0);
    f.b->Aktiv_Klik = 1;
    int guard = 0;
    while (f.chat->Aktiv_load != 1 && guard++ < 100) f.r.frames(1);
    EXPECT_EQ(f.chat->text_NT, 2);
    EXPECT_EQ(f.a->Aktiv_D, 2);
    EXPECT_EQ(f.b->Aktiv_D, 2);
    EXPECT_EQ(f.r.w().count<ob_chat_txt>(), 2);  // the page and the one chosen answer
}

TEST(DialogueBubbles, AChosenAnswerStandsOnItsPlaceWithinThePagesSpan) {
    PageFixture f;
    f.a->Aktiv_Klik = 1;
    for (int guard = 0; f.chat->Aktiv_load != 1 && guard < 100; ++guard) f.r.frames(1);
    const ob_chat_txt* page = nullptr;
    const ob_chat_txt* answer = nullptr;
    for (const ob_chat_txt& b : f.r.w().each<ob_chat_txt>()) (b.storona < 0 ? page : answer) = &b;
    ASSERT_NE(page, nullptr);
    ASSERT_NE(answer, nullptr);
    for (const double w : {1600.0, 2100.0}) {
        const engine::Rect p = page->plate(w), a = answer->plate(w);
        EXPECT_EQ((p.left + p.right) / 2, w / 2 - 50) << w;
        EXPECT_EQ((a.left + a.right) / 2, w / 2 + 25) << w;
        EXPECT_EQ(p.right, w / 2 + bubble_layout::button_half_width) << "the page ends at the buttons' edge, " << w;
        EXPECT_GE(a.left, p.left) << w;
        EXPECT_EQ(a.right, p.right) << "the answer juts out past the page, " << w;
    }
}

TEST(DialogueBubbles, HistoryBubblesAreSolidAndFadeOutAtTheTopInsteadOfShowingCut) {
    // The opacity of the bubble's plate, as drawn once it is shown; -1 when nothing is drawn.
    const auto plate_alpha = [](double storona, double top) {
        DialogueRoom r;
        ob_chat_txt& b = r.w().create<ob_chat_txt>(0, 0);
        b.text_osn = "said";
        b.text_tabl = 2;
        b.storona = storona;
        b.fade.start_mn = 3;
        b.fade.start_A = 0;
        b.y_txt = top + bubble_layout::cap;
        engine::DrawList list = testing::drawn(b);
        for (const auto& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::rect) return q.rect.alpha;
        return -1.0;
    };
    struct Case {
        const char* what;
        double storona, top, want;
    };
    const Case cases[] = {
        {"a page at rest", bubble_layout::page_side, 300, 1},
        {"a chosen answer at rest", bubble_layout::answer_side, 300, 1},
        {"an old answer nearing the top", bubble_layout::answer_side, 20, 0.5},
        {"an old page reaching the top", bubble_layout::page_side, 0, -1},
        {"an old page partly above the top", bubble_layout::page_side, -30, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(plate_alpha(c.storona, c.top), c.want) << c.what;
}

TEST(DialogueBubbles, TextLosesTheBlankLinesAndIndentsAroundIt) {
    EXPECT_EQ(bubble_text("\r\n\tOne.\r\n\tTwo.\r\n\t"), "One.\r\nTwo.");
    EXPECT_EQ(bubble_text(" \r\n "), "");
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

// A new page's bubble starts over the panel's top edge and rises clear of it. It is drawn in
// front of the panel, whole, and its text shows on the very frame the answers' captions do: a
// page hidden until it had risen clear showed its answers first, and a newcomer tapped one
// before he had read what it answered. The answer buttons stand in front of it all.
TEST(DialogueBubbles, APageReadsFromTheFrameItsAnswersDo) {
    DialogueRoom r(&testing::baked_data().fonts, &testing::baked_data().sheets);
    ob_osn_chat& chat = r.open(600);
    r.frames(1);  // the pause has begun
    chat.Aktiv_load = 0;
    chat.text_osn =
        "A page of five lines that is still on its way up: this is where the squads wait between their tasks. "
        "Tap the leader to pick his squad, then the one who gives the task, then the guard to leave. The "
        "wounded heal here, so bring them home before they go out again.";
    chat.text_tabl = 5;
    chat.otvet_A = 2;
    chat.otvet_1A = "Go on";
    chat.text1_tabl = 1;
    skr_red_syget(chat);
    ob_chat_txt* page = r.w().first<ob_chat_txt>();
    ASSERT_NE(page, nullptr);
    // Where the page's text and plate, the panel's top edge and the answer's caption stand in
    // the frame's drawing order; -1 where not drawn.
    struct Order {
        long text = -1, plate = -1, panel = -1, answer = -1;
        double text_alpha = -1, plate_alpha = -1, plate_bottom = -1;
    };
    const auto order = [&] {
        Order o;
        const auto& q = r.w().draw_list().requests();
        for (std::size_t i = 0; i < q.size(); ++i) {
            const long at = static_cast<long>(i);
            if (q[i].kind == engine::DrawRequest::Kind::text &&
                q[i].text.text.find("still on its way") != std::string::npos) {
                o.text = at;
                o.text_alpha = q[i].text.alpha;
            }
            // the page's plate, filled, on the page's span
            if (q[i].kind == engine::DrawRequest::Kind::rect && !q[i].rect.outline &&
                q[i].rect.rect.left == page->plate(r.w().camera().aspect * engine::Camera::rest_height).left &&
                q[i].rect.rect.bottom - q[i].rect.rect.top > 40 && o.plate < 0) {
                o.plate = at;
                o.plate_alpha = q[i].rect.alpha;
                o.plate_bottom = q[i].rect.rect.bottom;
            }
            if (q[i].kind == engine::DrawRequest::Kind::text && q[i].text.text == "Go on") o.answer = at;
            // the panel's gold edge along its top, across the view
            if (q[i].kind == engine::DrawRequest::Kind::rect && q[i].rect.rect.left == 0 &&
                q[i].rect.rect.top == bubble_layout::panel_top)
                o.panel = at;
        }
        return o;
    };
    r.frames(5);
    Order o = order();
    EXPECT_EQ(o.text, -1) << "text on a bubble still fading in";
    EXPECT_EQ(o.answer, -1) << "a caption on a button still fading in";
    EXPECT_GT(o.plate_alpha, 0) << "the plate fades in with the buttons";
    while (o.answer == -1 && page->podiom > 0) {
        r.frames(1);
        o = order();
    }
    ASSERT_NE(o.answer, -1) << "the answer's caption never showed";
    ASSERT_GT(o.plate_bottom, bubble_layout::panel_top) << "the bubble has already risen: nothing is tried";
    ASSERT_NE(o.text, -1) << "the answer's caption shows before the page's text";
    ASSERT_NE(o.panel, -1);
    EXPECT_EQ(o.text_alpha, 1) << "the page is not yet readable when its answer is";
    EXPECT_EQ(o.plate_alpha, 1);
    EXPECT_GT(o.plate, o.panel) << "the plate is hidden behind the panel";
    EXPECT_GT(o.text, o.plate);
    EXPECT_GT(o.answer, o.text) << "the rising page covers the answer";
    while (page->podiom > 0) r.frames(1);
    const Order rest = order();
    EXPECT_EQ(rest.plate_alpha, 1) << "a page at rest is solid";
    EXPECT_EQ(rest.text_alpha, 1);
    EXPECT_LE(rest.plate_bottom, bubble_layout::panel_top - 12) << "a page at rest on the gold line";
}

}  // namespace
}  // namespace holdout
