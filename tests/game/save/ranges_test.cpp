// Values a damaged file brings back: out of range they are brought into the range the game
// writes, and every value the game itself could have written comes back unchanged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/development/skill_table.h"
#include "game/save/memory_folder.h"
#include "game/save/ranges.h"
#include "game/save/save.h"
#include "game/weapons/armour_table.h"
#include "game/weapons/weapon_record.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/new_squad.h"

namespace holdout {
namespace {

using testing::MemoryFolder;

// Feeds damaged, extreme and ordinary values through the save and load functions over an in-memory
// folder and checks what the loaders make of them. Two demands pull against each other: a value
// outside its range or table has to be brought to one the game knows, and a value the game can
// write has to come back exactly. The damaged files are written as raw text through the storage,
// while the good ones come from the save functions. Nothing is committed, since reads through the
// same storage see staged files.
struct Folder {
    MemoryFolder disk;
    engine::Storage st{"save", disk};
};

/// A record of `count` values, each of the broken-file test's huge and negative numbers in turn.
std::string huge_file(int count) {
    // Several of these lie just past an integer limit: 2147483648 is one above the largest 32-bit
    // int, -2147483649 one below the smallest, and 9.3e18 is past the 64-bit range. The small
    // negatives and the fraction catch checks that look at size alone.
    static const char* values[] = {"1e308",   "-1e308", "2147483648", "-2147483649", "9.3e18",
                                   "-9.3e18", "-1",     "-777",       "1e30",        "-0.5"};
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(values[i % 10]) + "\n";
    return out;
}

TEST(SoundRanges, ASquadFileOfHugeNumbersLoadsSoldiersInTheirRanges) {
    // The same demands hold for a campaign squad file and for otr.btl, so both names go through
    // the loader.
    for (const char* file : {"otr1.vrk", "otr.btl"}) {
        SCOPED_TRACE(file);
        Folder f;
        f.st.write(file, huge_file(SquadRecord::length));
        auto s = std::make_unique<ob_sistem>();
        s_load_otr(f.st, file, *s);
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            const SoldierSlot& t = s->S[n];
            for (double v : {t.HP, t.EN, t.ED, t.VD, t.ZD, t.KT, t.RD}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 100);
            }
            EXPECT_TRUE(armour_row(t.Bron).has_value()) << t.Bron;
            for (int w = 1; w <= 3; ++w) {
                // Converting a double that does not fit an int is undefined, so this cast relies
                // on the loader having replaced values such as 1e308.
                EXPECT_TRUE(t.ser[w] == 0 || find_weapon(static_cast<int>(t.ser[w]))) << t.ser[w];
                for (int k = 1; k <= 3; ++k) {
                    EXPECT_GE(t.md[k][w], 0);
                    EXPECT_LE(t.md[k][w], 30);
                }
            }
            for (int k = 1; k <= 8; ++k) {
                // Being a known skill is not enough: the code also has to belong to slot k. 0
                // stands for no skill.
                EXPECT_TRUE(t.tip_nv[k] == 0 || skill_in_slot(t.tip_nv[k], k)) << t.tip_nv[k];
                EXPECT_GE(t.lvl_nv[k], 0);
                EXPECT_LE(t.lvl_nv[k], 10);
            }
            // These three are checked from below only. The round trip in the next test writes a
            // level of 1000, so a cap of 100 like that of the vitals would break it.
            EXPECT_GE(t.NV_lvla, 0);
            EXPECT_GE(t.NV_opit, 0);
            EXPECT_GE(t.NV_bons, 0);
        }
    }
}

TEST(SoundRanges, EveryValueTheGameWritesComesBackUnchanged) {
    // Every class with a row, every weapon of the table in a slot of each kind, every skill in
    // its own slot, the edges of each range, and fractions where the game writes them.
    Folder f;
    auto squad = std::make_unique<SquadFields>();
    std::vector<double> classes;
    // Collects the classes from the armour table itself, so a row added within 0 to 100 is tested
    // without a change here.
    for (int c = 0; c <= 100; ++c)
        if (armour_row(c)) classes.push_back(c);
    ASSERT_FALSE(classes.empty());
    std::vector<double> skills[9];
    for (int code = 1; code <= 10000; ++code)
        if (skill_row(code) && skill_slot(code) >= 1 && skill_slot(code) <= 8) skills[skill_slot(code)].push_back(code);

    const auto weapons = weapon_records();
    // The counters run on from round to round and wrap by remainder. A round uses 8 classes and 21
    // weapons, three for each of soldiers 1 to 7, so a table of 50 weapons would take three
    // rounds.
    std::size_t next_class = 0, next_weapon = 0, next_skill[9] = {};
    bool all_classes = false, all_weapons = false;
    for (int round = 0; !(all_classes && all_weapons); ++round) {
        // Stops the test if the tables are never used up, instead of letting it loop for ever.
        ASSERT_LT(round, 100);
        for (int n = 1; n <= 8; ++n) {
            SoldierSlot& t = squad->S[n];
            t.Bron = classes[next_class++ % classes.size()];
            // Soldier 1 has the lower edge of HP and the others the upper one. Below, soldier 8
            // carries no weapons, so 0 is tested as a weapon code too.
            t.HP = n == 1 ? 0 : 100;
            t.EN = 37.25;
            t.ZD = 100;
            for (int w = 1; w <= 3; ++w) {
                t.ser[w] = n == 8 ? 0 : weapons[next_weapon++ % weapons.size()].Seria;
                t.md[3][w] = 30;
            }
            for (int k = 1; k <= 8; ++k) {
                // A slot without skills would make the remainder below a division by zero.
                if (skills[k].empty()) continue;
                t.tip_nv[k] = skills[k][next_skill[k]++ % skills[k].size()];
                t.lvl_nv[k] = k == 1 ? 10 : 0;
            }
            t.NV_lvla = 1000;
            t.NV_opit = 12.5;
            t.NV_bons = 3;
        }
        all_classes = next_class >= classes.size();
        all_weapons = next_weapon >= weapons.size();
        s_save_otr(f.st, "otr2.vrk", *squad);
        // Keeps the first text, because the second save goes to the same file name. Comparing the
        // two texts covers every field of the record without listing them.
        const auto written = f.st.read("otr2.vrk");
        auto back = std::make_unique<SquadFields>();
        s_load_otr(f.st, "otr2.vrk", *back);
        s_save_otr(f.st, "otr2.vrk", *back);
        ASSERT_EQ(f.st.read("otr2.vrk"), written) << "round " << round;
    }
}

TEST(SoundRanges, EveryNewSquadComesBackAsItWasWritten) {
    // Squads 2 to 5 take their soldiers from starting_roster; squad 1 is tested below with the
    // defaults of ob_sistem.
    for (int k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Folder f;
        const auto squad = std::make_unique<SquadFields>(starting_roster(k));
        s_save_otr(f.st, squad_file(k), *squad);
        auto back = std::make_unique<SquadFields>();
        s_load_otr(f.st, squad_file(k), *back);
        EXPECT_EQ(record_text<SquadRecord>(*back), record_text<SquadRecord>(*squad));
    }
    // and the soldier slot record as the global state declares it
    Folder f;
    const auto first = std::make_unique<ob_sistem>();
    s_save_otr(f.st, "otr1.vrk", *first);
    auto back = std::make_unique<ob_sistem>();
    s_load_otr(f.st, "otr1.vrk", *back);
    EXPECT_EQ(record_text<SquadRecord>(*back), record_text<SquadRecord>(*first));
}

TEST(SoundRanges, AFileOfZerosStillReadsAsZeros) {
    Folder f;
    f.st.write("otr1.vrk", "0\n");
    auto s = std::make_unique<ob_sistem>();
    s_load_otr(f.st, "otr1.vrk", *s);
    for (const SoldierSlot& t : s->S) {
        EXPECT_EQ(t.aktiv, 0);
        EXPECT_EQ(t.Bron, 0);
        EXPECT_EQ(t.HP, 0);
        // 0 means an empty slot and has to stay 0. Only a code that names nothing is replaced by
        // the starting weapon, as the next test shows.
        EXPECT_EQ(t.ser[3], 0);
        EXPECT_EQ(t.tip_nv[1], 0);
        EXPECT_EQ(t.NV_lvla, 0);
    }
}

TEST(SoundRanges, UnknownCodesTakeTheStartingOnes) {
    SoldierSlot t;
    t.Bron = 37;  // between the medium and the light top lines: no class
    t.ser[1] = 12345;
    // A fraction makes the code unknown; it is not cut down to 5011.
    t.ser[3] = 5011.5;
    t.tip_nv[1] = 999999;
    t.tip_nv[2] = 100;  // the basic skill, in the wrong slot
    settle_soldier(t);
    EXPECT_EQ(t.Bron, 0);
    EXPECT_EQ(t.ser[1], starting_weapon(1));
    EXPECT_EQ(t.ser[3], starting_weapon(3));
    // The fallback depends on the slot: an unknown skill in slot 1 becomes the basic skill 100,
    // while in slot 2 it becomes 0. The 100 placed in slot 2 is therefore dropped although the
    // code exists.
    EXPECT_EQ(t.tip_nv[1], 100);
    EXPECT_EQ(t.tip_nv[2], 0);
}

TEST(SoundRanges, TheSquadMarkerAndTheShelterStayOnTheMap) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();
    const MapNode* far_east = nullptr;
    // Finds the point with the largest x, the expected answer for a marker far to the east at the
    // same height.
    for (const MapNode& n : map_nodes())
        if (!far_east || n.x > far_east->x) far_east = &n;
    ASSERT_NE(far_east, nullptr);

    // A wanted shelter of -1 means that any point of the map will do; 0 and above is compared
    // exactly, which includes the 0, 0 of no shelter.
    struct Case {
        double x, y, shelter_x, shelter_y;
        double want_x, want_y, want_shelter_x, want_shelter_y;
    };
    const MapNode* start = find_map_node(start_node);
    ASSERT_NE(start, nullptr);
    // At 1e308 the gaps between map points vanish in rounding and squares overflow to infinity, so
    // distances taken from the raw coordinates could not tell one point from another.
    const Case cases[] = {
        // at a point: kept, and no shelter yet stays none
        {start->x, start->y, 0, 0, start->x, start->y, 0, 0},
        // far off to the east, and a shelter far below and left: the nearest points
        {1e308, far_east->y, -1e308, 1e308, far_east->x, far_east->y, -1, -1},
    };
    for (const Case& c : cases) {
        s->x_coor_car = c.x;
        s->y_coor_car = c.y;
        s->shild_sv_x = c.shelter_x;
        s->shild_sv_y = c.shelter_y;
        s_save_mps(f.st, "mps.vrk", *s);
        s_load_mps(f.st, *s);
        EXPECT_EQ(s->x_coor_car, c.want_x);
        EXPECT_EQ(s->y_coor_car, c.want_y);
        if (c.want_shelter_x >= 0) {
            EXPECT_EQ(s->shild_sv_x, c.want_shelter_x);
            EXPECT_EQ(s->shild_sv_y, c.want_shelter_y);
        } else {
            bool at_a_point = false;
            // Both coordinates have to match the same point; an x from one and a y from another
            // would not count.
            for (const MapNode& n : map_nodes()) at_a_point |= n.x == s->shild_sv_x && n.y == s->shild_sv_y;
            EXPECT_TRUE(at_a_point) << s->shild_sv_x << ", " << s->shild_sv_y;
        }
    }
}

TEST(SoundRanges, SettingsAndTheLocationKeepToWhatTheGameKnows) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();
    f.st.write("sts.vrk", huge_file(SettingsRecord::length));
    s_load_sist(f.st, *s);
    EXPECT_TRUE(s->Lang == Language::english);  // 2147483648 is no language
    // svdop_b is the eleventh value, where the cycle of ten starts again with 1e308.
    EXPECT_GE(s->svdop_b, 0);
    EXPECT_LE(s->svdop_b, 5);

    s->Lang = Language::japanese;  // 6: kept, it shows the English texts and its own announcer
    s->svdop_b = 5;
    s_save_sist(f.st, *s);
    s_load_sist(f.st, *s);
    EXPECT_TRUE(s->Lang == Language::japanese);
    EXPECT_EQ(s->svdop_b, 5);

    SoldierBattleFields soldier;
    // The text ends before SB_razrvn, the fourteenth value, and the load still reports success: a
    // short file does not lose the soldier.
    f.st.write("sl2d.btl", "805\n955\n0\n0\n0\n0\n3\n0\n-1e308\n-2\n");
    ASSERT_TRUE(l_sold_boi(f.st, 2, soldier));
    EXPECT_EQ(soldier.SB_cor_x, 805);
    EXPECT_EQ(soldier.SB_S2_RR, 3);
    EXPECT_EQ(soldier.SB_tm_ra2, 0);  // else he would never reload
    EXPECT_EQ(soldier.SB_tm_ra3, 0);

    f.st.write(std::string(snapshot_extras_file), huge_file(ExtrasRecord::length));
    load_sist(f.st, *s);
    // Not every fallback is 0: yrovg and ob_tip_st start at 1, while n_tmp may be 0.
    EXPECT_EQ(s->yrovg, 1);  // -9.3e18
    EXPECT_EQ(s->ob_tip_st, 1);
    EXPECT_EQ(s->n_tmp, 0);
}

}  // namespace
}  // namespace holdout
