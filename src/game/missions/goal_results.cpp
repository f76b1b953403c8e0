// The dialogues that end a goal battle, a quest battle or a visit to the chapter map, and the
// small hand-overs they make: the squad marked out or spent, and the way back to the map.

#include <fmt/format.h>

#include <array>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/missions/chapter_map.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

constexpr double goal_lost = 1999, quest_lost = 1989, goal_won = 2000, map_exit = 2010;
constexpr double final_answer = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double other_answer = static_cast<double>(static_cast<int>(PageState::final_other));

void mark_current_squad(engine::World& w, SquadAvailability a) {
    ob_sistem& s = sistem(w);
    const double n = s.N_otr;
    // N_otr is a double used as an index, so it must be a whole number from 1 to 5; 0 or 2.5 marks
    // nobody. The range is tested before the cast, which keeps values that do not fit an int away
    // from it.
    if (n >= 1 && n <= 5 && n == static_cast<int>(n)) s.otr[static_cast<int>(n)].AkOtr = a;
}

ScriptSpeakers as_opened(const ob_osn_chat& c) {
    return {c.otrdoas, 1, c.otrdoas2, 1};
}

// Gives up the battle without marking a squad or asking for a save. As in the other endings here,
// closing the dialogue comes last, and c is not used after it.
void restart(ob_osn_chat& c) {
    skr_stop_sncar(sistem(c.world()));
    c.world().restart_game();
    close_dialogue(c.world());
}

void final_goal_lost(ob_osn_chat& c, double code) {
    engine::World& w = c.world();
    if (code == final_answer) {
        skr_stop_sncar(sistem(w));
        // The squad is marked before g_save is raised, so a save made from then on includes the
        // defeat.
        skr_dotrmsng(w);
        sistem(w).g_save = 1;
        skr_miss_exte(w);
        close_dialogue(w);
    } else if (code == other_answer) {
        restart(c);
    }
}

// Unlike a lost goal, a lost quest marks no squad and goes straight to the shelter scene.
void final_quest_lost(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    engine::World& w = c.world();
    sistem(w).g_save = 1;
    w.goto_scene("rm_Sheld_Osn");
    close_dialogue(w);
}

void final_goal_won(ob_osn_chat& c, double code) {
    engine::World& w = c.world();
    if (code == final_answer) {
        ob_sistem& s = sistem(w);
        skr_stop_sncar(s);
        skr_dotrmsng2(w);
        s.g_save = 1;
        // Set before skr_miss_exte; final_goal_lost makes the same call without raising this flag.
        s.mis_pbd = 1;
        skr_miss_exte(w);
        close_dialogue(w);
    } else if (code == other_answer) {
        // The win is given up: nothing of it was marked or saved.
        c.world().restart_game();
        close_dialogue(w);
    }
}

void final_map_exit(ob_osn_chat& c, double code) {
    engine::World& w = c.world();
    if (code == final_answer) {
        ob_sistem& s = sistem(w);
        // Squads with a state above 1 become ready again, so marks of that kind made during this
        // mission do not outlast it; states of 1 or less stay as they are.
        for (int k = 1; k <= 5; ++k)
            if (s.otr[k].AkOtr.value > 1) s.otr[k].AkOtr = SquadAvailability::ready;
        if (s.Osn_Miss == 10) s.Osn_Miss = 9;  // the last chapter is started again from chapter 9's offer
        s.day += 1;
        s.NGame = ResumeCode::shelter;
        s.sis_save = 1;
        s.g_save = 1;
        w.goto_scene("rm_Sheld_Osn");
    }
    // Stands outside the branch: the answer to stay changes nothing and just closes the dialogue.
    close_dialogue(w);
}

template <std::size_t N>
void play(ob_osn_chat& c, const std::array<ScriptPage, N>& pages, ScriptFinal final) {
    play_script(c, as_opened(c), pages, final);
}

}  // namespace

// Marks the squad in N_otr, so it has to run while N_otr still names the squad that fought.
void skr_dotrmsng(engine::World& world) {
    mark_current_squad(world, SquadAvailability::out_after_defeat);
}

void skr_dotrmsng2(engine::World& world) {
    mark_current_squad(world, SquadAvailability::spent_today);
}

void start_goal_battle(engine::World& world, int chapter, int goal) {
    // Chapter 5's last two goals are fought in each other's rooms.
    int room_goal = goal;
    if (chapter == 5 && goal == 7)
        room_goal = 8;
    else if (chapter == 5 && goal == 8)
        room_goal = 7;
    // Keeps the goal that was chosen, not the room. Chapter 5 with goal 7 stores 7 but opens
    // rm_M5_map8, while chapter 3 with goal 2 stores 2 and opens rm_M3_map2.
    sistem(world).mis_nmr = goal;
    skr_del_kam(world);
    world.goto_scene(fmt::format("rm_M{}_map{}", chapter, room_goal));
}

// Serves two dialogues, the lost goal and the lost quest, and tells them apart by N_Syget. They
// need different endings, because final_goal_lost marks the squad and can restart, while
// final_quest_lost does neither.
void mn_Misng_1999(ob_osn_chat& c) {
    if (c.N_Syget == goal_lost) {
        const std::string restart_caption = c.tr("Try again from the last save");
        if (sistem(c.world()).Osn_Miss == 10) {
            // The last chapter allows no retreat: the only way on is to try again.
            const std::array pages{
                ScriptPage{1,
                           2,
                           c.tr("We couldn't do it. The task is not done, and there is nobody left to hold the line."),
                           {other_answer, restart_caption}}};
            play(c, pages, final_goal_lost);
            return;
        }
        // Outside the last chapter both answers are offered, matching the two codes
        // final_goal_lost handles; it ignores all others.
        const std::array pages{
            ScriptPage{1,
                       2,
                       c.tr("We couldn't do it. The task is not done, and there is nobody left to hold the line."),
                       {final_answer, c.tr("Go on (the game is saved)")},
                       {other_answer, restart_caption}}};
        play(c, pages, final_goal_lost);
    } else if (c.N_Syget == quest_lost) {
        // The single answer carries final_answer, the one code final_quest_lost acts on.
        const std::array pages{
            ScriptPage{1,
                       2,
                       c.tr("We've failed them. The job was left half done, and we're heading back to the shelter."),
                       {final_answer, c.tr("Go on (the game is saved)")}}};
        play(c, pages, final_quest_lost);
    }
}

// Nothing is recorded when this page opens; the win is marked and saved in final_goal_won, and
// only for the first answer.
void mn_Misng_2000(ob_osn_chat& c) {
    if (c.N_Syget != goal_won) return;
    const std::array pages{
        ScriptPage{1,
                   2,
                   c.tr("Done. The task is accomplished, and we're pulling out before the next wave finds us."),
                   {final_answer, c.tr("Go on (the game is saved)")},
                   {other_answer, c.tr("Try again from the last save")}}};
    play(c, pages, final_goal_won);
}

// Reached from the exit marker, whose briff is 2010 and becomes the dialogue's N_Syget.
void mn_Misng_2010(ob_osn_chat& c) {
    if (c.N_Syget != map_exit) return;
    const std::array pages{
        ScriptPage{1,
                   2,
                   c.tr("Quit the mission and go back to the shelter? Everything we have done here will be lost."),
                   {final_answer, c.tr("Yes, we must prepare better")},
                   {other_answer, c.tr("No, we can still do it")}}};
    play(c, pages, final_map_exit);
}

// Each key must equal the N_Syget value its handler tests for, because a handler called with
// another number returns without showing a page. Both defeats share mn_Misng_1999, so it is added
// under two keys.
void add_goal_result_dialogues(DialogueTable& t) {
    t.add(static_cast<int>(quest_lost), &mn_Misng_1999);
    t.add(static_cast<int>(goal_lost), &mn_Misng_1999);
    t.add(static_cast<int>(goal_won), &mn_Misng_2000);
    t.add(static_cast<int>(map_exit), &mn_Misng_2010);
}

}  // namespace holdout
