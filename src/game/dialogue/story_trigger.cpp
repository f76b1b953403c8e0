/*
 * Turns the state of the campaign into a dialogue. On creation a trigger asks its chosen_step for
 * a number; on its first step it copies that number and the speaker codes into a new runner and
 * destroys itself. The hall's triggers read the chapter, chapter state or quest counter from the
 * settings and leave the choice to plain functions, which answer busy_step when no rule fits.
 */
#include "game/dialogue/story_trigger.h"

#include "engine/world.h"
#include "game/content/quests/quest_lines.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/dialogue/dialogue_runner.h"

namespace holdout {

namespace {

constexpr engine::Point dialogue_place{900, 450};
constexpr double last_chapter = 10;
constexpr double first_ending = 11, second_ending = 12;

bool story_chapter(double chapter) {
    return chapter >= 1 && chapter <= 9;
}

/// The counter of the quest line whose first offer is step `first`.
double line_counter(const ob_sistem& s, int first) {
    // line_of_offer needs somewhere to write k, which is not used here. An unknown line counts as
    // 0, below the 1 to 10 that companion_step accepts.
    int k = 0;
    const QuestLineInfo* line = line_of_offer(first, k);
    return line ? quest_counter(s, line->line) : 0;
}

}  // namespace

// Clears the speaker codes, so a creator has to set them after this runs and before the first
// step.
void ob_Osn_AktSyg::create() {
    otrdoas = 0;
    otrdoas2 = 0;
    load_AktSyg = chosen_step(find_sistem(world()));
}

double ob_Osn_AktSyg::chosen_step(const ob_sistem*) const {
    return busy_step;
}

void ob_Osn_AktSyg::step() {
    ob_osn_chat& chat = world().create<ob_osn_chat>(dialogue_place.x, dialogue_place.y);
    chat.N_Syget = load_AktSyg;
    chat.otrdoas = otrdoas;
    chat.otrdoas2 = otrdoas2;
    if (keeps_settings()) chat.ladng_stmn = 1;
    destroy();
}

void ob_AktSyg_102::create() {
    FixedStoryTrigger::create();
    if (ob_sistem* s = find_sistem(world())) s->Klass_1 = MusicCue::shelter;
}

// The endings are tested first, so the quest counter no longer matters there. With first 120,
// quest 3 in chapter 5 gives 122; quest 0 or 11, or chapter 10, gives the busy step.
double companion_step(double chapter, double quest, double first, double epilogue) {
    if (chapter == first_ending) return epilogue;
    if (chapter == second_ending) return epilogue + 1;
    if (chapter < last_chapter && quest >= 1 && quest <= 10) return first - 1 + quest;
    return busy_step;
}

// Chapter 6 gives 155 and chapter 9 gives 158.
double hank_step(double chapter) {
    return chapter >= 6 && chapter <= 9 ? 149 + chapter : busy_step;
}

double clair_step(double chapter) {
    if (chapter >= 7 && chapter <= 9) return 159 + chapter;
    if (chapter == first_ending) return 268;
    if (chapter == second_ending) return 269;
    return busy_step;
}

double alice_narration_step(double chapter) {
    if (story_chapter(chapter)) return 179 + chapter;
    if (chapter == first_ending) return 288;
    if (chapter == second_ending) return 289;
    return busy_step;
}

// On the chapter map, chapters 1 to 9 give 1800 to 1808.
double alice_start_step(double chapter, double chapter_state) {
    if (chapter_state == static_cast<double>(static_cast<int>(ChapterState::chapter_map)) && story_chapter(chapter))
        return 1799 + chapter;
    if (chapter_state == static_cast<double>(static_cast<int>(ChapterState::waiting_for_sos)) && chapter == 7)
        return 1850;
    return busy_step;
}

template <class Self, int First, int Epilogue>
double CompanionTrigger<Self, First, Epilogue>::chosen_step(const ob_sistem* s) const {
    if (!s) return busy_step;
    return companion_step(s->Osn_Miss, line_counter(*s, First), First, Epilogue);
}

// The template's body is in this source file, so these instantiations supply it to code that sees
// only the header.
template class CompanionTrigger<ob_AktSyg_120, 120, 228>;
template class CompanionTrigger<ob_AktSyg_130, 130, 238>;
template class CompanionTrigger<ob_AktSyg_140, 140, 248>;

double ob_AktSyg_150::chosen_step(const ob_sistem* s) const {
    return s ? hank_step(s->Osn_Miss) : busy_step;
}
double ob_AktSyg_160::chosen_step(const ob_sistem* s) const {
    return s ? clair_step(s->Osn_Miss) : busy_step;
}
double ob_AktSyg_180::chosen_step(const ob_sistem* s) const {
    return s ? alice_narration_step(s->Osn_Miss) : busy_step;
}
double ob_AktSyg_1800::chosen_step(const ob_sistem* s) const {
    return s ? alice_start_step(s->Osn_Miss, s->Aktv_Osn_Miss) : busy_step;
}

}  // namespace holdout
