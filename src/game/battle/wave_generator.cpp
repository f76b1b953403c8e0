// The wave cycle. Each step runs the cycle's blocks in order, so one step may pass from a
// finished countdown through the wave roll into the first spawns.

#include "game/battle/wave_generator.h"

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/monster.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/missions/goal_controller.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

// The three pauses are in seconds, since start_pause multiplies them by frames_per_second;
// next_wave_frames below is already in frames and goes straight into tm_vn.
constexpr double first_pause = 210, group_pause = 120, horde_pause = 10;
constexpr double slot_budget_at_start = 50;
constexpr double group_aggression = 75;
constexpr double next_wave_frames = 10;

bool in_cycle(double field, WaveCycle c) {
    return field == static_cast<int>(c);
}
double code(WaveCycle c) {
    return static_cast<int>(c);
}

}  // namespace

// The results are multiples of five, as group ends are, because end_group compares N_volna with
// this number only when a group closes. Level 5 gives 15, level 7 still 15, and anything above 7
// gives 20.
double ob_osn_Gener::exit_wave(double yrovg) {
    if (yrovg > 7) return 20;
    if (yrovg >= 5) return 15;
    return 10;
}

// Seconds between waves of one group, shorter at higher levels: level 1 gives 11 - 1 = 10, level
// 10 gives 11 - 5.5, rounded up to 6.
double ob_osn_Gener::pause_in_group(double yrovg) {
    return std::ceil(11 - (yrovg + 1) / 2);
}

void ob_osn_Gener::create() {
    ob_sistem& s = sistem(world());
    cena_LM = 15;
    cena_SM = 20;
    cena_TM = 40;
    Kont_HP = 0.5;
    golos_odi = golos_nb = 1;
    // The value 2 makes check_horde wait: the first step turns it into 3, and the second decides
    // between 1 (horde) and 0.
    load_orda = 2;
    start_load = 1;
    for (int k = 1; k <= 4; ++k) res_mn_slot[k] = mx_res[k] = slot_budget_at_start;
    rasch_genr = 1;
    tm_volna = first_pause;
    tm_volna_min = pause_in_group(s.yrovg);
    tm_volna_dop = group_pause;
    N_volna = 1;
    Max_Vol = 5;
    Max_Vol2 = exit_wave(s.yrovg);
    radiat_map = s.yrovg > 6 ? 1 : 0;
    priz_gener = s.yrovg;
    s.priz_gener = priz_gener;
    Agress = group_aggression;
    akt_maxmon = 1;
    vopros = static_cast<int>(RollStage::wave);
    prc_LZ = 40;
    stand_B = 60;
    zerk_a = orda_sg_b = 10;
    if (s.akt_battle == BattleResume::none) return;
    // Comes after the defaults above, which would otherwise overwrite what is loaded.
    load_gener(world().storage(), *this, s);
    // The game stopped while the prize cards of the last group were on offer: nothing was
    // chosen, so the resumed battle offers them again before it goes on.
    if (s.akt_battle == BattleResume::restored && s.ojid_priz == 1) {
        s.ojid_priz = 0;
        s.load_priz_ak = 1;
    }
}

// Spawners take slots 1 to 4 in the order they call; rasch_genr is the next free one. Once it
// reaches 5, further claims are ignored.
void ob_osn_Gener::claim_slot(double spawn_x, double spawn_y, double sign_offset, double strength) {
    const int k = static_cast<int>(rasch_genr);
    if (k < 1 || k > 4) return;
    Akt_V[k] = 1;
    akt_x[k] = spawn_x;
    akt_y[k] = spawn_y;
    x_pgr[k] = sign_offset;
    Sila_V[k] = strength;
    rasch_genr += 1;
}

int ob_osn_Gener::claimed_slots() const {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += Akt_V[k] == 1 ? 1 : 0;
    return n;
}

bool ob_osn_Gener::quiet() const {
    return world().exists<ob_tichina>();
}

void ob_osn_Gener::step() {
    check_horde();
    if (in_cycle(Start_V, WaveCycle::start_pause)) start_pause();
    if (in_cycle(Start_V, WaveCycle::countdown)) count_down();
    if (in_cycle(Start_V, WaveCycle::roll)) roll_the_wave();
    if (in_cycle(Start_V, WaveCycle::spawning)) spawn_from_slots();
    // Being last, this block leaves the new pause to the next step.
    if (in_cycle(Start_V, WaveCycle::wave_end)) end_wave();
}

void ob_osn_Gener::check_horde() {
    if (load_orda == 2) {
        load_orda = 3;
        return;
    }
    if (load_orda != 3) return;
    const bool goal = world().exists<ob_cntr_Miss>() || any_named(world(), "ob_osn_Brif");
    if (sistem(world()).irst_ord == 1 && !goal) {
        load_orda = 1;
        tm_volna_dop = horde_pause;
    } else {
        load_orda = 0;
    }
}

void ob_osn_Gener::start_pause() {
    // Uses tm_volna as end_wave or end_group left it: the short pause within a group or the longer
    // one between groups.
    tm_vn = tm_volna * frames_per_second;
    Start_V = code(WaveCycle::countdown);
}

void ob_osn_Gener::count_down() {
    ob_sistem& s = sistem(world());
    // The chosen speed hurries the long part of a pause; the last ten seconds run plain.
    s.x_klass_speed = tm_vn < 300 ? 1 : s.kont_vrem;
    // Heard once per group: golos_nb is raised again in end_group, not between the waves of a
    // group.
    if (golos_nb == 1 && tm_vn < 30) {
        golos_nb = 0;
        s.Klass_2A = AnnouncerCue::wave_coming;
    }
    if (tm_vn > 0) {
        // The quiet start freezes only the counter; the speed and the cue above are still handled.
        // Clamping at zero keeps a fast game speed from overshooting.
        if (!quiet()) tm_vn = std::max(0.0, tm_vn - s.x_klass_speed);
        return;
    }
    s.Klass_2 = golos_odi == 1 ? RoarCue::level_up : RoarCue::wave;
    golos_odi = 0;
    tm_vn = 0;
    Start_V = code(WaveCycle::roll);
    // The last wave left the stage at kind or cap, where roll_wave does nothing, so it has to be
    // put back here.
    vopros = static_cast<int>(RollStage::wave);
    for (int k = 1; k <= 4; ++k) tm_vsm[k] = 0;
}

void ob_osn_Gener::roll_the_wave() {
    mega_boss = static_cast<double>(world().random().irandom_range(1, 3));
    roll_wave(*this, world().random());
    Start_V = code(WaveCycle::spawning);
}

void ob_osn_Gener::spawn_at(int k) {
    engine::Random& rnd = world().random();
    ob_sistem& s = sistem(world());
    res_mn = res_mn_slot[k];
    const CompositionInputs in{s.yrovg, s.svdop_b, s.irst_ord};
    roll_monster(*this, in, world().count<ob_Vrag_A>(), rnd);
    // The slot's timer stays at 0 and the stage is kept, so the same roll is taken up at the next
    // attempt, by whichever slot comes first.
    if (vopros != static_cast<int>(RollStage::ready)) return;  // the cap holds the monster back
    // A uniform wave repeats the same monster at every later attempt.
    vopros = static_cast<int>(standart == 1 ? RollStage::cap : RollStage::kind);
    // A slot that cannot pay keeps its remainder, which end_wave adds to the next budget within
    // the group.
    if (res_mn_slot[k] < cena_monst) {
        Stop_E[k] = 1;
        return;
    }
    // Each short pause widens the draw by one, so a long pause grows likelier: about 10 in 100 at
    // first, 60 in 150 once balans_tm is 50. A long pause resets it.
    if (rnd.random(100 + balans_tm) > 90) {
        balans_tm = 0;
        tm_vsm[k] = std::ceil(30 + rnd.random(60));
    } else {
        balans_tm += 1;
        tm_vsm[k] = std::ceil(15 + rnd.random(25));
    }
    const bool mutant_look = (mytant == 2 && pm_tip_un == 1) || mytant == 3;
    ob_Vrag_A& m = make_monster(world(), akt_x[k], akt_y[k], static_cast<int>(tip_gen), mutant_look);
    m.HP_V = HP_Osn;
    m.AT_V = AT_Osn;
    m.SK_V = SK_Osn;
    m.BR_V = BR_Osn;
    m.mytant = mytant;
    m.rost_mnst = rost_mnst;
    m.pm_tip_un = pm_tip_un;
    res_mn_slot[k] -= cena_monst;
}

void ob_osn_Gener::spawn_from_slots() {
    for (int k = 1; k <= 4; ++k) {
        if (Akt_V[k] != 1) {
            // Unclaimed slots count as finished, or a location with fewer than four spawners would
            // never pass the check below.
            Stop_E[k] = 1;
            continue;
        }
        if (tm_vsm[k] == 0) spawn_at(k);
    }
    for (int k = 1; k <= 4; ++k)
        if (tm_vsm[k] > 0) tm_vsm[k] -= 1;
    for (int k = 1; k <= 4; ++k)
        if (Stop_E[k] != 1) return;
    release_special();
    test_wave_end();
}

// Each claimed slot draws separately, so one release can bring up to four special monsters. If no
// slot draws one, devzombi stays set and the next call tries again.
void ob_osn_Gener::release_special() {
    if (devzombi <= 0) return;
    special_monster_stats(*this, static_cast<int>(devzombi));
    engine::Random& rnd = world().random();
    for (int k = 1; k <= 4; ++k) {
        if (Akt_V[k] != 1 || rnd.random(100) <= 50) continue;
        const bool mutant_look = (mytant == 2 && pm_tip_un == 1) || mytant == 3;
        ob_Vrag_A& m = make_monster(world(), akt_x[k], akt_y[k], static_cast<int>(tip_gen), mutant_look);
        m.pm_tip_un = pm_tip_un;
        m.DZomb = 1;
        m.HP_V = VHP_Osn;
        m.AT_V = VAT_Osn;
        m.SK_V = VSK_Osn;
        m.BR_V = VBR_Osn;
        m.mytant = mytant;
        m.rost_mnst = rost_mnst;
        devzombi = 0;
    }
}

// Reached only when all slots have stopped. A group's last wave needs an empty field, even with a
// goal; otherwise wave 4 ends with 2 monsters left and wave 7 with 5.
void ob_osn_Gener::test_wave_end() {
    const int monsters = world().count<ob_Vrag_A>();
    bool over = false;
    if (N_volna == Max_Vol)
        over = monsters == 0;
    else if (world().exists<ob_cntr_Miss>())
        over = true;
    else
        over = N_volna <= 5 ? monsters < 3 : monsters <= 5;
    if (over) Start_V = code(WaveCycle::wave_end);
}

void ob_osn_Gener::end_wave() {
    ob_sistem& s = sistem(world());
    engine::Random& rnd = world().random();
    for (int k = 1; k <= 4; ++k) Stop_E[k] = 0;
    // Possible from wave 10 on; level 7 gives ceil(3.5) = 4, with 5 as the ceiling.
    if (N_volna > 9 && rnd.random(100) > 60) devzombi = std::min(5.0, std::ceil(s.yrovg / 2));
    const int n = static_cast<int>(N_volna);
    if (n % 10 == 0 && n >= 20 && n <= 100 && s.yrovg < 10) {
        s.yrovg += 1;
        // Halved before the next budgets are worked out, so the higher level starts with smaller
        // ones: 75 becomes 38.
        s.agres = std::ceil(s.agres / 2);
    }
    // Cleared before end_group, which may open the exit again.
    s.aktv_exit_map = 0;
    if (N_volna == Max_Vol) {
        end_group();
    } else {
        tm_volna = tm_volna_min;
        for (int k = 1; k <= 4; ++k) {
            // Adds to what the slot left unspent: 10 left, agres 75 and strength 2 make 160.
            res_mn_slot[k] += s.agres * Sila_V[k];
            mx_res[k] = res_mn_slot[k];
        }
        N_volna += 1;
        Start_V = code(WaveCycle::start_pause);
    }
    s.KNVoln = N_volna;
}

void ob_osn_Gener::end_group() {
    ob_sistem& s = sistem(world());
    if (N_volna >= Max_Vol2) {
        s.aktv_exit_map = 1;
        if (load_orda == 1) {
            s.proc_ord = 0;
            s.irst_ord = 0;
            load_orda = 0;
            tm_volna_dop = group_pause;
        }
    }
    // Taken before the cut, so the shorter pause applies one group later. At level 3 the breaks
    // run 120, 112, 104 seconds, and the cuts stop at 30 or below; a horde's 10 is never cut.
    tm_volna = tm_volna_dop;
    if (tm_volna_dop > 30) tm_volna_dop -= 10 - std::ceil(s.yrovg / 2);
    golos_odi = golos_nb = 1;
    Max_Vol += 5;
    const bool goal = world().exists<ob_cntr_Miss>();
    const bool soldiers = world().exists<ob_osn_Un_pex>();
    // The dose goes on the soldiers in the field; their slot records follow, so the needs cycle,
    // which copies a soldier's vitals into his record, keeps it.
    if (!goal && radiat_map == 1 && soldiers) {
        for (ob_osn_Un_pex& u : world().each<ob_osn_Un_pex>()) {
            u.RD += 1;
            if (Numbered<SoldierSlot, 1, 8>::valid(u.sold_N)) s.S[u.sold_N].RD = u.RD;
        }
    }
    const double slots = claimed_slots();
    if (ob_sis_boi* boi = world().first<ob_sis_boi>()) {
        // The slots check avoids dividing by zero. With 2 slots, golovi 4 and zsr_glnp 5 this is
        // 10, and agres then grows by 75 - (10 + 10) = 55.
        gol_genert = boi->golovi > 0 && slots > 0 ? std::ceil(boi->golovi * s.zsr_glnp / slots) : 0;
        s.agres += Agress - (slots * 5 + gol_genert);
    }
    // Assigned, not added: leftovers do not pass from one group to the next.
    for (int k = 1; k <= 4; ++k) res_mn_slot[k] = mx_res[k] = s.agres * Sila_V[k];
    Start_V = code(WaveCycle::start_pause);
    // The wave number, budgets and cycle stage must be set before take_snapshot below, so that the
    // saved record stands at the start of the next pause.
    N_volna += 1;
    if (goal || !soldiers || load_orda != 0) return;
    if (priz_gener > 2) {
        s.load_priz_ak = 1;
        take_snapshot();
    } else if (!world().exists<ob_trng>()) {
        take_snapshot();
    }
}

void ob_osn_Gener::take_snapshot() {
    ob_sistem& s = sistem(world());
    s.akt_battle = BattleResume::snapshot_taken;
    s.sis_save = 1;
    if (ob_sis_boi* boi = world().first<ob_sis_boi>()) boi->sartsv_str = 1;
    save_gener(world().storage(), *this, s);
    s.save_boi = SnapshotRequest::asked;
}

void ob_osn_Gener::hash_state(std::uint64_t& hash) const {
    engine::Instance::hash_state(hash);
    GeneratorRecord::fields(static_cast<const GeneratorFields&>(*this), [&](double v) { engine::hash_mix(hash, v); });
    // Mixed in separately because mega_boss belongs to WaveState, not to GeneratorFields.
    engine::hash_mix(hash, mega_boss);
}

void call_next_wave(engine::World& world) {
    for (auto& q : world.each<ob_tichina>()) q.Aktiv_D = 2;
    ob_osn_Gener* g = world.first<ob_osn_Gener>();
    // A countdown already within the window is left to run out by itself.
    if (!g || g->tm_vn <= ob_osn_Gener::next_wave_window) return;
    g->tm_vn = next_wave_frames;
    sistem(world).x_klass_speed = 1;
}

}  // namespace holdout
