/*
 * Plays the goal briefings and chapter ends, which are stored as table rows, as dialogues of one
 * page. A single handler serves all rows of a kind: it is registered under each row's step, finds
 * its row again through N_Syget, and hands play_script a finisher that repeats the lookup once an
 * answer is chosen. No row is remembered in between, so the steps must stay unique across the
 * tables. page_rows also sizes the pages of dialogues written out by hand, and
 * add_mission_dialogues fills the dialogue table with both sorts.
 */
#include "game/content/missions/mission_pages.h"

#include <array>
#include <string>

#include "engine/world.h"
#include "game/content/missions/chapter_missions.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));

// Walks the six lists in order and returns the first row with this step, or nullptr; a duplicate
// further on would never be found. A new list has to be added both here and in
// add_mission_dialogues, or its briefings open without a page.
const GoalBriefing* find_briefing(double step) {
    for (std::span<const GoalBriefing> rows :
         {briefings_chapters_1_2(), briefings_chapters_3_4(), briefings_chapter_5(), briefings_chapter_6(),
          briefings_chapter_7(), briefings_chapters_8_9()})
        for (const GoalBriefing& b : rows)
            if (briefing_step(b) == step) return &b;
    return nullptr;
}

const ChapterEndPage* find_end(double step) {
    for (const ChapterEndPage& e : chapter_ends())
        if (end_step(e) == step) return &e;
    return nullptr;
}

// A row can leave a speaker to whoever opened the dialogue: from_opener yields the passed code,
// and another code wins over it.
double speaker_or_opener(double code, double passed) {
    return code == from_opener ? passed : code;
}

/// Start: the goal is handed over and its battle room opens. Cancel leaves the map as it was.
void final_briefing(ob_osn_chat& c, double code) {
    // If no row matches, no battle starts, but the dialogue is still closed below.
    if (code == accept)
        if (const GoalBriefing* b = find_briefing(c.N_Syget)) start_goal_battle(c.world(), b->chapter, b->goal);
    if (code == accept || code == decline) close_dialogue(c.world());
}

void mn_Misng_goal(ob_osn_chat& c) {
    const GoalBriefing* b = find_briefing(c.N_Syget);
    if (!b) return;
    const std::array pages{ScriptPage{1,
                                      page_rows(c, b->size),
                                      c.tr(b->text),
                                      {accept, c.tr(b->start), b->start_lines},
                                      {decline, c.tr(b->decline)}}};
    play_script(c, ScriptSpeakers{speaker_or_opener(b->left, c.otrdoas), 1, c.otrdoas2, 1}, pages, &final_briefing);
}

/// The campaign moved on before the page was shown; the answer only takes the squads home.
void final_end(ob_osn_chat& c, double code) {
    if (code != accept && code != decline) return;
    const ChapterEndPage* e = find_end(c.N_Syget);
    if (code == accept && e) {
        // An action replaces the camera and room steps entirely and has to do both itself. Closing
        // stays with this function in either case.
        if (e->action) {
            e->action(c);
        } else {
            skr_del_kam(c.world());
            c.world().goto_scene("rm_Sheld_Osn");
        }
    }
    close_dialogue(c.world());
}

void txt_finmis(ob_osn_chat& c) {
    const ChapterEndPage* e = find_end(c.N_Syget);
    if (!e) return;
    const std::array pages{ScriptPage{1, page_rows(c, e->size), c.tr(e->text), {accept, c.tr(mission_complete)}}};
    play_script(c, ScriptSpeakers{e->left, 1, speaker_or_opener(e->right, c.otrdoas2), 1}, pages, &final_end);
}

}  // namespace

// For {4, LongerIn::german_french} the result is 5 in French and 4 in Spanish. At most one row is
// added, and a value missing from the table leaves the lines as given.
double page_rows(const ob_osn_chat& c, PageSize size) {
    // Which of German, French, Spanish and Italian each size grows in.
    struct Grows {
        LongerIn longer;
        bool german, french, spanish, italian;
    };
    // A new LongerIn value needs a row here and a larger array size; without the row, its pages
    // would not grow in any language.
    constexpr std::array<Grows, 8> table{{
        {LongerIn::german, true, false, false, false},
        {LongerIn::german_french, true, true, false, false},
        {LongerIn::four_languages, true, true, true, true},
        {LongerIn::french, false, true, false, false},
        {LongerIn::german_italian, true, false, false, true},
        {LongerIn::german_french_spanish, true, true, true, false},
        {LongerIn::german_french_italian, true, true, false, true},
        {LongerIn::french_spanish_italian, false, true, true, true},
    }};
    const double lang = sistem(c.world()).Lang;
    for (const Grows& g : table) {
        if (g.longer != size.longer) continue;
        const bool longer =
            (g.german && lang == num(Language::german)) || (g.french && lang == num(Language::french)) ||
            (g.spanish && lang == num(Language::spanish)) || (g.italian && lang == num(Language::italian));
        return size.lines + (longer ? 1 : 0);
    }
    return size.lines;
}

void add_briefings(DialogueTable& t, std::span<const GoalBriefing> rows) {
    for (const GoalBriefing& b : rows) t.add(briefing_step(b), &mn_Misng_goal);
}

void add_chapter_ends(DialogueTable& t, std::span<const ChapterEndPage> rows) {
    for (const ChapterEndPage& e : rows) t.add(end_step(e), &txt_finmis);
}

// The endings and the briefings of goals 3 to 6 of the last chapter have adders of their own,
// which are not called from here.
void add_mission_dialogues(DialogueTable& t) {
    add_briefings(t, briefings_chapters_1_2());
    add_briefings(t, briefings_chapters_3_4());
    add_briefings(t, briefings_chapter_5());
    add_briefings(t, briefings_chapter_6());
    add_briefings(t, briefings_chapter_7());
    add_briefings(t, briefings_chapters_8_9());
    add_chapter_ends(t, chapter_ends());
    add_arrivals(t);
    add_last_chapter_talks(t);
    add_last_chapter_briefings(t);
}

}  // namespace holdout
