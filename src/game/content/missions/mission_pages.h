#pragma once
// What the mission dialogues share: the one-page goal briefing and the one-page chapter end as
// rows of a table, and the page sizes that grow by a row in the languages with longer words.
// Each chapter's file holds its rows; the tables are read by step number at every page load.

#include <span>
#include <string_view>

#include "game/core/text_marks.h"

namespace holdout {

class ob_osn_chat;
class DialogueTable;

/// The languages in which a page or an answer needs one row more than in English and Russian.
enum class LongerIn {
    none,
    german,
    german_french,
    four_languages,  ///< German, French, Spanish and Italian
    french,
    german_italian,
    german_french_spanish,
    german_french_italian,
    french_spanish_italian,
};

/// A page's size code (rows of its bubble) and where it grows.
struct PageSize {
    double lines = 4;
    LongerIn longer = LongerIn::none;
};

/// The rows a page (or an answer) reserves in the dialogue's current language.
double page_rows(const ob_osn_chat& chat, PageSize size);

/// A speaker given as "whoever the opener passed" instead of a fixed code.
constexpr double from_opener = -1;

constexpr std::string_view start_task = catalogue_text("Start the task...");
constexpr std::string_view start_extra_task = catalogue_text("Start the extra task.");
constexpr std::string_view cancel = catalogue_text("Cancel.");
constexpr std::string_view mission_complete = catalogue_text("MISSION COMPLETE (autosave)");

/// A one-page briefing of goal `goal` of chapter `chapter` (step 2000 + 10 chapter + goal).
/// The start answer hands the goal over and enters its battle; cancel only closes.
struct GoalBriefing {
    int chapter = 0;
    int goal = 0;
    double left = from_opener;  ///< the briefer; the chosen squad's leader stands on the right
    PageSize size;
    std::string_view text;
    std::string_view start = start_task;
    double start_lines = 1;
    std::string_view decline = cancel;
};

/// The briefing's step number.
constexpr int briefing_step(const GoalBriefing& b) {
    return 2000 + 10 * b.chapter + b.goal;
}

/// What a chapter end's only answer does.
using ChapterEndAction = void (*)(ob_osn_chat&);

/// A chapter's end (step 3000 + chapter): one page and its only answer.
struct ChapterEndPage {
    int chapter = 0;
    double left = 0;
    double right = 0;  ///< may be `from_opener`
    PageSize size;
    std::string_view text;
    ChapterEndAction action = nullptr;  ///< none: back to the shelter
};

constexpr int end_step(const ChapterEndPage& e) {
    return 3000 + e.chapter;
}

/// Registers each row under its step; the shared procedures find their row again by the
/// runner's step number.
void add_briefings(DialogueTable& table, std::span<const GoalBriefing> rows);
void add_chapter_ends(DialogueTable& table, std::span<const ChapterEndPage> rows);

// Each chapter's rows.
std::span<const GoalBriefing> briefings_chapters_1_2();
std::span<const GoalBriefing> briefings_chapters_3_4();
std::span<const GoalBriefing> briefings_chapter_5();
std::span<const GoalBriefing> briefings_chapter_6();
std::span<const GoalBriefing> briefings_chapter_7();
std::span<const GoalBriefing> briefings_chapters_8_9();
std::span<const ChapterEndPage> chapter_ends();

/// The dialogues that are no row of a family: the arrivals and the last chapter's talks and
/// two-page briefings.
void add_arrivals(DialogueTable& table);
void add_last_chapter_talks(DialogueTable& table);
void add_last_chapter_briefings(DialogueTable& table);

/// Chapter 9's end: one squad flies on to the ship alone.
void leave_for_the_ship(ob_osn_chat& chat);

}  // namespace holdout
