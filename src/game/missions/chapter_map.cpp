/*
 * Runs the chapter map as a chain of steps, where each step tests its own flags and returns when
 * it has nothing to do. Loading goes from the goal table to a fresh start or a read of the saved
 * record, then on to the markers. `load_miss` must be back at 0 before squads are placed, one
 * considered per pass, and the day check waits for both. The progress in `p` is shared: wins, day
 * changes and free heals alter it and request a save through `ss_save_misng`, which the write step
 * carries out.
 */
#include "game/missions/chapter_map.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/input.h"
#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/core/tap_layers.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/goal_markers.h"
#include "game/missions/win_rules.h"
#include "game/save/record.h"
#include "game/save/save.h"

namespace holdout {

namespace {

// Story chapter c is at index c - 1. If `chapter_count` grew without a new name here, the extra
// entries would be empty views and `chapter_room` would return them like an unknown chapter.
constexpr std::array<std::string_view, chapter_count> rooms{
    "rm_osn_syget_01A", "rm_osn_syget_02A", "rm_osn_syget_03A", "rm_osn_syget_04A", "rm_osn_syget_05A",
    "rm_osn_syget_06A", "rm_osn_syget_07A", "rm_osn_syget_08A", "rm_osn_syget_09A", "rm_osn_syget_10A",
};

constexpr double token_first_x = 200, token_step = 200, token_last_x = 1200;

bool squad_is(double value, SquadAvailability a) {
    return value == static_cast<double>(a);
}

ob_osn_chat& open_dialogue(engine::World& w, double step, double left, double right, double okmisng = 0) {
    ob_osn_chat& chat = w.create<ob_osn_chat>(900, 450);
    chat.N_Syget = step;
    chat.otrdoas = left;
    chat.otrdoas2 = right;
    chat.okmisng = okmisng;
    return chat;
}

/// "agress_3" and the like: the field's stem and its number.
bool numbered(std::string_view name, std::string_view stem, int first, int last, int& n) {
    // The number is exactly one digit, so "agress_12" fails on length. Any other last character
    // gives an n outside first to last and fails the range test; n is written even then, so use it
    // only after true.
    if (name.size() != stem.size() + 1 || name.substr(0, stem.size()) != stem) return false;
    n = name.back() - '0';
    return n >= first && n <= last;
}

}  // namespace

std::string_view chapter_room(int chapter) {
    if (chapter < 1 || chapter > chapter_count) return {};
    return rooms[static_cast<std::size_t>(chapter - 1)];
}

double skr_xcord(double xcord) {
    return xcord >= token_last_x ? token_last_x : xcord + token_step;
}

void ob_sis_Missing::create() {
    xcord = token_first_x;
    for (int k = 1; k <= 5; ++k) p.med_otrd[k] = 1;
    for (int g = 1; g <= goal_count; ++g) p.statys[g] = static_cast<double>(GoalStatus::open);
    ob_sistem& s = sistem(world());
    s.Klass_1 = MusicCue::world_map;
    s.Blok_kamr = 1;  // the chapter map is a fixed picture
    s.ld_kam_osn = 1;
}

void ob_sis_Missing::load_table(double chapter) {
    const ChapterGoals* t = chapter_goals(chapter);
    if (!t) return;
    // Goals count from 1 in `p` but from 0 in the table and the four arrays beside it. On a
    // continued chapter the record read later replaces what is put in `p`, while the four arrays
    // keep the table's values.
    for (int g = 1; g <= goal_count; ++g) {
        const GoalSlot& s = (*t)[static_cast<std::size_t>(g - 1)];
        p.statys[g] = s.statys;
        p.agress[g] = s.agress;
        p.rost_ag[g] = s.rost_ag;
        p.lv_mon[g] = s.lv_mon;
        const auto i = static_cast<std::size_t>(g - 1);
        briff[i] = s.briff;
        znach[i] = s.znach;
        person[i] = s.person;
        taimer_m[i] = s.taimer_m;
    }
}

GoalSlot ob_sis_Missing::slot(int g) const {
    const auto i = static_cast<std::size_t>(g - 1);
    return {p.statys[g], p.agress[g], p.rost_ag[g], p.lv_mon[g], briff[i], znach[i], person[i], taimer_m[i]};
}

// On a continued visit with start points, one pass loads the table, reads the record over it and
// then applies a pending win. The win must stay after the read, which replaces `p` whole and would
// wipe it out. The copy step stands before these, so the markers are filled in a later pass and
// show the statuses the win left behind.
void ob_sis_Missing::step() {
    rebuild_step();
    copy_step();
    table_step();
    fresh_or_continued_step();
    placement_step();
    record_write_step();
    record_read_step();
    day_check_step();
    win_step();
}

void ob_sis_Missing::rebuild_step() {
    // The rebuild waits for both saves, because the rebuilt room reads its progress back from the
    // record; restarting earlier would bring back the values from before the day change.
    if (ss_rym_rest != 1 || sistem(world()).g_save != 0 || ss_save_misng != 0) return;
    ss_rym_rest = 0;
    world().restart_scene();
}

void ob_sis_Missing::copy_step() {
    if (load_miss != static_cast<double>(ChapterLoad::copy_to_markers)) return;
    // A pending read or write holds the copy back, so the markers never receive table values that
    // the record is about to replace.
    if (ss_load_misng != 0 || ss_save_misng != 0 || !world().exists<ob_osn_misscel>()) return;
    for (int g = 1; g <= goal_count; ++g) skr_load_celi(world(), g, slot(g));
    load_miss = static_cast<double>(ChapterLoad::loaded);
}

void ob_sis_Missing::table_step() {
    if (load_miss != static_cast<double>(ChapterLoad::table)) return;
    load_table(sistem(world()).Osn_Miss);
    load_miss = static_cast<double>(ChapterLoad::fresh_or_continued);
}

void ob_sis_Missing::fresh_or_continued_step() {
    if (load_miss != static_cast<double>(ChapterLoad::fresh_or_continued)) return;
    ob_sistem& s = sistem(world());
    // With no start point in the scene, a continued chapter stays in this state and tries again at
    // the next pass. A fresh start below does not need one.
    if (s.start_missng == 0 && world().exists<strt_otriad>()) {
        for (strt_otriad& sp : world().each<strt_otriad>())
            sp.kntr_btls_A = static_cast<double>(StartPointMode::continued);
        ss_load_misng = 1;
        load_miss = static_cast<double>(ChapterLoad::copy_to_markers);
    }
    if (s.start_missng == 1) {
        for (strt_otriad& sp : world().each<strt_otriad>()) sp.kntr_btls_A = static_cast<double>(StartPointMode::fresh);
        // Cleared so that the next visit continues the chapter instead of starting it over.
        s.start_missng = 0;
        ss_save_misng = 1;
        load_miss = static_cast<double>(ChapterLoad::copy_to_markers);
    }
}

void ob_sis_Missing::placement_step() {
    if (load_miss != static_cast<double>(ChapterLoad::loaded) || load_otrd < 1 || !world().exists<strt_otriad>())
        return;
    ob_sistem& s = sistem(world());
    const int n = static_cast<int>(load_otrd);
    // Only a ready squad takes a place in the row. If squads 1 and 3 are ready, their tokens stand
    // at x 200 and 400, with no gap for squad 2.
    if (squad_is(s.otr[n].AkOtr.value, SquadAvailability::ready)) {
        ob_OtrMissng& token = world().create<ob_OtrMissng>(xcord, token_row_y);
        token.N_otrd = n;
        xcord = skr_xcord(xcord);
        engine::Random& r = world().random();
        // The two draws are separate statements so that x is always drawn before y; as arguments
        // of one call their order would be unspecified, and the same seed could give other places.
        const double px = static_cast<double>(r.irandom_range(1, 1600));
        const double py = static_cast<double>(r.irandom_range(1, 900));
        strt_otriad* pick = nullptr;
        double best = 0;
        for (strt_otriad& sp : world().each<strt_otriad>()) {
            // A start point already given to a squad is passed over, so two squads never share
            // one. If none is free, the squad still has its token but no start point.
            if (sp.load_otrd != 0) continue;
            // Squared distances are enough here, since they are only compared with each other.
            const double d = (sp.x - px) * (sp.x - px) + (sp.y - py) * (sp.y - py);
            if (!pick || d < best) {
                pick = &sp;
                best = d;
            }
        }
        if (pick) pick->load_otrd = n;
    }
    load_otrd = n >= 5 ? 0 : n + 1;
}

void ob_sis_Missing::record_write_step() {
    if (ss_save_misng != 1) return;
    skr_save_msng(world().storage(), p);
    ss_save_misng = 0;
}

void ob_sis_Missing::record_read_step() {
    if (ss_load_misng != 1) return;
    ss_load_misng = 0;
    // Read into a separate object so that a short record cannot leave `p` half replaced: on
    // failure it still holds the table's statuses, aggressions, growths and levels for the fresh
    // start.
    ChapterProgress read;
    const std::size_t values = load_record<ChapterRecord>(world().storage(), chapter_file, read);
    if (values >= static_cast<std::size_t>(ChapterRecord::length)) {
        p = read;
        return;
    }
    // A missing or short record would open every goal at level 0 with no aggression: the
    // chapter starts again from its table instead, as a fresh one.
    start_fresh();
}

void ob_sis_Missing::start_fresh() {
    for (int k = 1; k <= 5; ++k) {
        p.med_otrd[k] = 1;
        p.x_to[k] = 0;
        p.y_to[k] = 0;
    }
    for (strt_otriad& sp : world().each<strt_otriad>()) sp.kntr_btls_A = static_cast<double>(StartPointMode::fresh);
    ss_save_misng = 1;
}

void ob_sis_Missing::day_check_step() {
    // Squads must all have been considered first, or a missing token would not yet mean that no
    // squad can act.
    if (load_day != 1 || load_miss != 0 || load_otrd != 0) return;
    ob_sistem& s = sistem(world());
    // A pending win may still change which squads are spent, so the check waits until `win_step`
    // has applied it.
    if (s.mis_pbd != 0) return;
    if (world().exists<ob_OtrMissng>()) {
        load_day = 0;
        return;
    }
    for (int k = 1; k <= 5; ++k) {
        if (squad_is(s.otr[k].AkOtr.value, SquadAvailability::spent_today)) {
            change_day();
            return;
        }
    }
    // Every owned squad is out: only the exit is left, and nothing happens until it is taken.
}

void ob_sis_Missing::change_day() {
    ob_sistem& s = sistem(world());
    // Every goal grows, whatever its status. Goal 1 of chapter 3 starts at 500 with a growth of
    // 250, so it stands at 750 after one day and 1000 after two.
    for (int g = 1; g <= goal_count; ++g) p.agress[g] += p.rost_ag[g];
    ss_save_misng = 1;
    ss_rym_rest = 1;
    for (int k = 1; k <= 5; ++k)
        if (squad_is(s.otr[k].AkOtr.value, SquadAvailability::spent_today)) s.otr[k].AkOtr = SquadAvailability::ready;
    s.day += 1;
    s.g_save = 1;
    load_day = 0;
}

void ob_sis_Missing::win_step() {
    if (sistem(world()).mis_pbd != 1) return;
    apply_win();
    sistem(world()).mis_pbd = 0;
}

void ob_sis_Missing::apply_win() {
    ob_sistem& s = sistem(world());
    const double squad = s.N_otr;
    // The squad number is a double used as an index, so it must be whole and from 1 to 5;
    // otherwise no position is stored, but the win still counts.
    if (squad >= 1 && squad <= 5 && squad == static_cast<int>(squad)) {
        p.x_to[static_cast<int>(squad)] = s.xstr_to;
        p.y_to[static_cast<int>(squad)] = s.ystr_to;
    }
    const WinOutcome o = goal_win_rule(s.Osn_Miss, s.mis_nmr, p, world().random());
    // Cleared only after the rule has used it. The last chapter's controller also waits for 0 here
    // before it opens its second dialogue.
    s.mis_nmr = 0;
    if (o.write_record) ss_save_misng = 1;
    if (o.armoured_vehicle) {
        s.tip_car = VehicleType::armoured;
        s.n_car = 2;
        for (int k = 1; k <= 5; ++k) s.apg_A[k] = 0;
        s.g_save = 1;
    }
    if (o.spend_every_squad) {
        for (int k = 1; k <= 5; ++k)
            if (!squad_is(s.otr[k].AkOtr.value, SquadAvailability::not_owned))
                s.otr[k].AkOtr = SquadAvailability::spent_today;
    }
    // A right speaker of 0 stands for the squad in `N_otr`.
    if (o.dialogue != 0) open_dialogue(world(), o.dialogue, o.left, o.right == 0 ? s.N_otr : o.right);
    if (o.ends_chapter) end_chapter(o.end);
}

void ob_sis_Missing::end_chapter(const ChapterEnd& e) {
    ob_sistem& s = sistem(world());
    // A negative value in the chapter end means that this field keeps what it has; 0 is a real
    // value and is written.
    if (e.Shl_Miss >= 0) s.Shl_Miss = e.Shl_Miss;
    if (e.pers_105 >= 0) s.pers[105] = e.pers_105;
    s.Aktv_Osn_Miss = e.Aktv_Osn_Miss;
    s.Osn_Miss = e.Osn_Miss;
    s.day += 1;
    s.NGame = ResumeCode::shelter;
    s.sis_save = 1;
    s.g_save = 1;
    open_dialogue(world(), e.dialogue, e.left, e.right == 0 ? s.N_otr : e.right, e.okmisng);
}

void ob_sis_Missing::on_input(const engine::InputEvent& e) {
    if (e.kind != engine::InputEvent::Kind::release) return;
    x_hl = e.room_x;
    y_hl = e.room_y;
    if (!world().in_circle<ob_knop_2>(x_hl, y_hl, tap_reach)) return;
    // When several buttons lie within reach, only the nearest one gets the click.
    if (ob_knop_2* target = world().nearest<ob_knop_2>(x_hl, y_hl)) target->Aktiv_Klik = 1;
}

bool ob_sis_Missing::set_field(std::string_view name, double value) {
    int n = 0;
    struct Named {
        std::string_view name;
        double ob_sis_Missing::*member;
    };
    static constexpr std::array<Named, 10> plain{{
        {"load_miss", &ob_sis_Missing::load_miss},
        {"load_otrd", &ob_sis_Missing::load_otrd},
        {"load_day", &ob_sis_Missing::load_day},
        {"xcord", &ob_sis_Missing::xcord},
        {"ss_save_misng", &ob_sis_Missing::ss_save_misng},
        {"ss_load_misng", &ob_sis_Missing::ss_load_misng},
        {"ss_rym_rest", &ob_sis_Missing::ss_rym_rest},
        {"x_hl", &ob_sis_Missing::x_hl},
        {"y_hl", &ob_sis_Missing::y_hl},
        {"kont_klik", &ob_sis_Missing::kont_klik},
    }};
    for (const Named& f : plain) {
        if (f.name == name) {
            this->*f.member = value;
            return true;
        }
    }
    // The comma expression stores the value and then yields true. Squad positions have their digit
    // in the middle, as in "x3_to", so `numbered` cannot match them and they are tested by hand
    // below.
    if (numbered(name, "statys_", 1, 9, n)) return (p.statys[n] = value, true);
    if (numbered(name, "agress_", 1, 9, n)) return (p.agress[n] = value, true);
    if (numbered(name, "rost_ag", 1, 9, n)) return (p.rost_ag[n] = value, true);
    if (numbered(name, "lv_mon_", 1, 9, n)) return (p.lv_mon[n] = value, true);
    if (numbered(name, "med_otrd_", 1, 5, n)) return (p.med_otrd[n] = value, true);
    if (name.size() == 5 && name[0] == 'x' && name.substr(2) == "_to" && name[1] >= '1' && name[1] <= '5')
        return (p.x_to[name[1] - '0'] = value, true);
    if (name.size() == 5 && name[0] == 'y' && name.substr(2) == "_to" && name[1] >= '1' && name[1] <= '5')
        return (p.y_to[name[1] - '0'] = value, true);
    return false;
}

void ob_sis_Missing::hash_state(std::uint64_t& hash) const {
    for (double v : {load_miss, load_otrd, load_day, xcord, ss_save_misng, ss_load_misng, ss_rym_rest})
        engine::hash_mix(hash, v);
    engine::hash_mix(hash, record_text<ChapterRecord>(p));
}

bool take_free_heal(engine::World& world, double squad) {
    ob_sis_Missing* map = world.first<ob_sis_Missing>();
    // Without a map there is no flag to use up, so this comes before the check of the squad
    // number: any number heals there, while on a map a bad one is refused.
    if (!map) return true;
    if (squad < 1 || squad > 5 || squad != static_cast<int>(squad)) return false;
    double& flag = map->p.med_otrd[static_cast<int>(squad)];
    if (flag != 1) return false;
    flag = 0;
    // Only requests the write; the map stores the used heal in its own step.
    map->ss_save_misng = 1;
    return true;
}

void skr_miss_exte(engine::World& world) {
    const double code = sistem(world).NGame.value;
    const double first = static_cast<double>(ResumeCode::chapter_map_first);
    // With the first code at 1001, code 1003 matches at c = 3 and leads to the third room.
    for (int c = 1; c <= chapter_count; ++c)
        if (code == first + c - 1) world.goto_scene(chapter_room(c));
}

}  // namespace holdout
