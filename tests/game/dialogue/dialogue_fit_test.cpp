// Every dialogue page and answer in every translated language: laid out on its plate as the
// bubbles and buttons lay it out, it keeps at least 80 % of the size its English keeps.

#include <gtest/gtest.h>

#include <assets/font_ids.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/real_game.h"

namespace holdout {
namespace {

namespace L = bubble_layout;

// Answer codes that end a dialogue instead of naming a page, so every_page never queues them.
constexpr double final_accept = 777, final_decline = 888;

/// The scale a text keeps on a plate of the given size, in the bubbles' face.
double kept_scale(const std::string& text, double plate_width, double plate_height) {
    const engine::FontInfo* font = testing::baked_data().fonts.get(fonts::body);
    engine::TextStyle st;
    st.font = fonts::body;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    // The text box is the plate less its margins: a plate 400 wide and 100 high leaves the text
    // 376 by 92.
    st.box_width = plate_width - 24;
    st.box_height = plate_height - 8;
    // bubble_text strips the outer blank lines first, otherwise they would count as height and
    // shrink the text.
    return engine::layout_text(*font, fonts::body, 0, 0, bubble_text(text), st).scale_x;
}

/// The start of a text for a message, cut where a character begins.
std::string start_of(const std::string& text) {
    // At most 60 bytes, then back over UTF-8 continuation bytes (10xxxxxx). If a two-byte
    // character fills bytes 59 and 60, the cut moves from 60 to 59 and drops it whole.
    std::size_t n = std::min<std::size_t>(text.size(), 60);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;
    return text.substr(0, n);
}

// One page as load_page leaves it: rows is the declared count, before skr_red_syget builds a
// bubble from it, and an empty answer string means there is no such answer.
struct Shown {
    std::string page, answer_a, answer_b;
    double rows = 0;
};

/// Every page of every dialogue, reached through its answers, in one language.
std::vector<Shown> every_page(int language) {
    std::vector<Shown> out;
    // The language is set on a local copy, not on the shared baked data.
    engine::Texts texts = testing::baked_data().texts;
    texts.set_language(language);
    for (int step : dialogue_table().steps()) {
        testing::DialogueRoom r;
        r.w().texts() = texts;
        r.s->Osn_Miss = 1;
        r.s->N_otr = 1;
        r.s->Lang = language;
        // No frame is run here, so the runner never steps and the walk alone decides which page
        // loads.
        ob_osn_chat& c = r.open(step, 7, 1);
        // Depth-first walk from page 0. A code enters seen when it is queued, so answers leading
        // back to an earlier page cannot loop forever. From a page offering 2 and 3, page 3 is
        // loaded first.
        std::vector<double> todo{0}, seen{0};
        while (!todo.empty()) {
            c.text_NT = todo.back();
            todo.pop_back();
            if (!load_page(c, dialogue_table()) || c.Aktiv_D == 2) break;
            // Copied out at once, because the next load_page reuses the same runner's fields.
            out.push_back({c.text_osn, c.otvet_1A, c.otvet_2B, c.text_tabl});
            for (double code : {c.otvet_A, c.otvet_B}) {
                if (code == 0 || code == final_accept || code == final_decline) continue;
                if (std::find(seen.begin(), seen.end(), code) == seen.end()) {
                    seen.push_back(code);
                    todo.push_back(code);
                }
            }
        }
    }
    return out;
}

TEST(DialogueFit, EveryPageAndAnswerKeepsFourFifthsOfItsEnglishSize) {
    const std::vector<Shown> english = every_page(0);
    // Without a floor on the count, a walk that found nothing would let the loops below pass
    // untested.
    ASSERT_GT(english.size(), 300u);
    const double page_width = 2 * L::bubble_half_width;
    const double answer_width = 2 * L::button_half_width, answer_height = L::button_bottom - L::button_top;
    for (int language : {1, 2, 3, 4, 5}) {
        const std::vector<Shown> translated = every_page(language);
        // Pages are paired by index, so both walks must yield equally many in the same order.
        ASSERT_EQ(translated.size(), english.size()) << "language " << language;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const Shown& e = english[i];
            const Shown& t = translated[i];
            SCOPED_TRACE("language " + std::to_string(language) + ": \"" + start_of(t.page) + "\"");
            const auto page = [](const Shown& s) { return L::row * s.rows + 2 * L::cap; };
            // The bound is relative: where English is already shrunk to 0.9, the translation may
            // go down to 0.72.
            EXPECT_GE(kept_scale(t.page, page_width, page(t)), 0.8 * kept_scale(e.page, page_width, page(e)));
            for (const auto& [te, ee] : {std::pair{t.answer_a, e.answer_a}, std::pair{t.answer_b, e.answer_b}}) {
                if (te.empty()) continue;
                EXPECT_GE(kept_scale(te, answer_width, answer_height),
                          0.8 * kept_scale(ee, answer_width, answer_height))
                    << "answer \"" << te << "\"";
            }
        }
    }
}

TEST(DialogueFit, ATranslatedPageGetsTheRowsItsTextNeedsAtFullSize) {
    // English pages declare their rows; a translation whose page needs more rows gets them when
    // the page is built, instead of being shrunk into the English bubble.
    const double page_width = 2 * L::bubble_half_width;
    for (int language : {0, 1, 2, 3, 4, 5}) {
        engine::Texts texts = testing::baked_data().texts;
        texts.set_language(language);
        int raised = 0, pages = 0;
        for (int step : dialogue_table().steps()) {
            // The fonts let skr_red_syget measure the page; every_page needs none because it
            // builds no bubble.
            testing::DialogueRoom r(&testing::baked_data().fonts);
            r.w().texts() = texts;
            r.s->Osn_Miss = 1;
            r.s->N_otr = 1;
            r.s->Lang = language;
            ob_osn_chat& c = r.open(step, 7, 1);
            c.text_NT = 0;
            if (!load_page(c, dialogue_table()) || c.Aktiv_D == 2 || c.text_osn.empty()) continue;
            // Read before the bubble is built, which stores two rows more than declared: 3 becomes
            // 5.
            const double declared = c.text_tabl;
            skr_red_syget(c);
            const ob_chat_txt* bubble = r.w().first<ob_chat_txt>();
            ASSERT_NE(bubble, nullptr);
            ++pages;
            const double plate = L::row * bubble->text_tabl + 2 * L::cap;
            SCOPED_TRACE("language " + std::to_string(language) + ": \"" + start_of(c.text_osn) + "\"");
            if (language == 0) {
                EXPECT_EQ(bubble->text_tabl, declared + 2) << "English keeps its declared rows";
                continue;
            }
            if (bubble->text_tabl > declared + 2) ++raised;
            // A scale of 1 is unshrunk text; 0.999 tolerates rounding.
            EXPECT_GE(kept_scale(c.text_osn, page_width, plate), 0.999);
        }
        EXPECT_GT(pages, 50) << "language " << language;
        if (language == 2) {
            EXPECT_GT(raised, 0) << "German has pages longer than their English rows";
        }
    }
}

}  // namespace
}  // namespace holdout
