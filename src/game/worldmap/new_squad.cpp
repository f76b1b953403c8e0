/*
 * Builds the starting soldiers and vehicle of squads 2 to 5 from a fixed table and grants such a
 * squad to the player. An instance carries the squad number and a stage in `sis_save`, and its
 * `step` moves that stage on. The write stage passes the result of `starting_roster` to
 * `s_save_otr`; the next step marks the squad ready in the shared `ob_sistem`, and the one after
 * destroys the instance.
 */
#include "game/worldmap/new_squad.h"

#include <array>
#include <initializer_list>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/save/save.h"

namespace holdout {

namespace {

/// Soldiers `first` .. `last` of a new squad: class, three weapons, skills after the basic one
/// and the researched buttons of the weapon catalogue.
struct RosterRow {
    // Both ends are inclusive. The rows of each squad cover soldiers 1 to 7 without a gap; a
    // soldier left out would keep a default slot.
    int first, last;
    int klass;
    std::array<int, 3> weapons;
    std::array<int, 4> skills;   // 0: empty slot
    std::array<int, 6> buttons;  // 1: researched
};

struct Roster {
    int squad;
    VehicleType tip_car;
    int n_car;
    int gun_kit;
    std::array<int, 3> eighth_skills;  // the class-8 eighth soldier's skills
    // The list only refers to its rows. They live as long as the static table does, so read a
    // Roster through a reference to that table.
    std::initializer_list<RosterRow> rows;
};

// Digits in these names count buttons from 1: b36 sets the third and sixth. b14 is a run, the
// first through the fourth.
constexpr std::array<int, 6> all{1, 1, 1, 1, 1, 1};
constexpr std::array<int, 6> b36{0, 0, 1, 0, 0, 1};
constexpr std::array<int, 6> b3{0, 0, 1, 0, 0, 0};
constexpr std::array<int, 6> b14{1, 1, 1, 1, 0, 0};
constexpr std::array<int, 6> b346{0, 0, 1, 1, 0, 1};
constexpr std::array<int, 6> b3to6{0, 0, 1, 1, 1, 1};

const std::array<Roster, 4>& rosters() {
    static const std::array<Roster, 4> table{{
        {2,
         VehicleType::car,
         9,
         0,
         {100, 111, 121},
         {{1, 1, 8, {1010, 2011, 5022}, {111, 122, 0, 0}, all},
          {2, 4, 8, {1010, 2011, 5021}, {111, 122, 0, 0}, b36},
          {5, 7, 2, {1010, 2011, 3022}, {111, 121, 0, 0}, b36}}},
        {3,
         VehicleType::car,
         2,
         0,
         {100, 111, 122},
         {{1, 1, 3, {1010, 2011, 3032}, {111, 121, 0, 0}, all},
          {2, 4, 2, {1010, 2011, 3022}, {111, 121, 0, 0}, b36},
          {5, 5, 15, {1010, 2011, 4021}, {211, 221, 0, 0}, b3},
          {6, 7, 26, {1010, 2011, 6011}, {311, 0, 0, 0}, b36}}},
        {4,
         VehicleType::armoured,
         1,
         1,
         {100, 111, 122},
         {{1, 1, 17, {1010, 2011, 7042}, {211, 221, 231, 241}, all},
          {2, 3, 2, {1010, 2011, 3022}, {111, 121, 0, 0}, b36},
          {4, 5, 16, {1010, 2011, 4032}, {211, 221, 231, 0}, b3},
          {6, 6, 15, {1010, 2011, 4021}, {211, 221, 0, 0}, b36},
          {7, 7, 27, {1023, 7021, 6021}, {311, 321, 0, 0}, b14}}},
        {5,
         VehicleType::car,
         9,
         0,
         {100, 111, 122},
         {{1, 1, 17, {1010, 2011, 4042}, {211, 221, 231, 241}, all},
          {2, 3, 17, {1010, 2011, 4041}, {211, 221, 231, 241}, b346},
          {4, 4, 28, {1010, 2011, 8041}, {311, 321, 331, 0}, b3to6},
          {5, 6, 28, {1010, 2011, 6031}, {311, 321, 331, 0}, b3to6},
          {7, 7, 28, {1023, 7021, 6031}, {311, 321, 331, 0}, b3to6}}},
    }};
    return table;
}

constexpr int basic_skill = 100;
constexpr int eighth_class = 8;
constexpr std::array<int, 3> eighth_weapons{1010, 2011, 5011};

/// A fresh soldier: whole vitals, level 1, nothing spent, every modification and level 0.
SoldierSlot fresh_soldier(int klass, const std::array<int, 3>& weapons) {
    SoldierSlot t;
    t.aktiv = 1;
    t.Bron = klass;
    t.HP = t.EN = t.ED = t.VD = 100;
    t.ZD = t.RD = t.KT = 0;
    t.NV_opit = 0;
    t.NV_lvla = 1;
    t.NV_bons = 0;
    t.NO_LVL = 0;
    for (int w = 1; w <= 3; ++w) {
        t.ser[w] = weapons[static_cast<std::size_t>(w - 1)];
        // The modification number is the first index and the weapon the second.
        for (int k = 1; k <= 3; ++k) t.md[k][w] = 0;
    }
    for (int k = 1; k <= 8; ++k) t.tip_nv[k] = t.lvl_nv[k] = 0;
    // Must follow the loop above, which clears slot 1 too.
    t.tip_nv[1] = basic_skill;
    return t;
}

}  // namespace

// A number without a table entry gives back a default SquadFields.
SquadFields starting_roster(int k) {
    SquadFields f;
    for (const Roster& r : rosters()) {
        if (r.squad != k) continue;
        for (const RosterRow& row : r.rows) {
            for (int n = row.first; n <= row.last; ++n) {
                SoldierSlot t = fresh_soldier(row.klass, row.weapons);
                // Slot 1 holds the basic skill, so these fill slots 2 to 5. Soldier 1 of squad 4
                // ends with 100, 211, 221, 231, 241 and three zeros.
                for (int i = 0; i < 4; ++i) t.tip_nv[i + 2] = row.skills[static_cast<std::size_t>(i)];
                for (int m = 1; m <= 6; ++m) t.NO_OR[m] = row.buttons[static_cast<std::size_t>(m - 1)];
                f.S[n] = t;
            }
        }
        // The eighth soldier sits out until the squad is first picked, and keeps his tier.
        SoldierSlot eighth = fresh_soldier(eighth_class, eighth_weapons);
        eighth.aktiv = 0;
        eighth.NO_LVL = 1;
        // Starts at slot 1, unlike the rows above, because this list brings its own 100 as first
        // entry.
        for (int i = 0; i < 3; ++i) eighth.tip_nv[i + 1] = r.eighth_skills[static_cast<std::size_t>(i)];
        for (int m = 1; m <= 6; ++m) eighth.NO_OR[m] = 1;
        f.S[8] = eighth;
        f.tip_car = r.tip_car;
        f.n_car = r.n_car;
        for (int u = 1; u <= 5; ++u) f.apg_A[u] = 0;
        // Comes after the loop, which zeroes all five entries; of the table's squads only 4 has a
        // nonzero kit.
        f.apg_A[5] = r.gun_kit;
    }
    return f;
}

void ob_plys_otr::step() {
    // These bounds match the squads in the roster table, so no empty roster is written for a
    // number outside it.
    if (squad < 2 || squad > 5) {
        destroy();
        return;
    }
    // One stage a step, tested from the last: the file is whole before the squad is owned.
    if (sis_save == static_cast<double>(GrantStage::done)) {
        destroy();
        return;
    }
    if (sis_save == static_cast<double>(GrantStage::mark_owned)) {
        ob_sistem& s = sistem(world());
        // Ownership and the `g_save` flag are set in the same step.
        s.otr[squad].AkOtr = SquadAvailability::ready;
        s.g_save = 1;
        sis_save = static_cast<double>(GrantStage::done);
        return;
    }
    // Any stage value other than the three tested leaves the instance alive and idle.
    if (sis_save == static_cast<double>(GrantStage::write_file)) {
        s_save_otr(world().storage(), squad_file(squad), starting_roster(static_cast<int>(squad)));
        sis_save = static_cast<double>(GrantStage::mark_owned);
    }
}

}  // namespace holdout
