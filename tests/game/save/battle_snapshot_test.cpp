// The battle snapshot: one commit held open from the wave generator's file to the last
// soldier file, a kill in between leaving the old save, and a resume only from a whole set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/post_markers.h"
#include "game/core/sistem.h"
#include "game/save/memory_folder.h"
#include "game/save/save.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {
namespace {

using testing::lines_of;
using testing::MemoryFolder;
using testing::world_on;

const std::vector<std::string> snapshot_set = {"mps.btl",  "rsa.btl",  "nka.btl",  "otr.btl",   "sdop.btl",
                                               "sl1d.btl", "sl2d.btl", "sl3d.btl", "sl4d.btl",  "sl5d.btl",
                                               "sl6d.btl", "sl7d.btl", "sl8d.btl", "gener.btl", "loadstr.btl"};

/// The first `count` lines of a record file, one a line as the game writes them.
std::string first_lines(const std::vector<std::string>& lines, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

/// The wave generator's, the battle controller's and the service loop's parts in one go.
void take_snapshot(engine::Storage& st, ob_sistem& s) {
    GeneratorFields gen;
    gen.N_volna = 6;
    save_gener(st, gen, s);
    save_str(st, RegistrySlots{});
    write_snapshot_records(st, s);
    for (int n = 1; n <= 8; ++n) s_sold_boi(st, n, s);
    finish_snapshot(st, s);
}

std::string settings_mark(const MemoryFolder& folder) {
    const auto lines = lines_of(folder.file("sts.vrk"));
    return lines.size() == 19 ? lines[18] : "no settings";
}

struct Game {
    engine::SceneTable scenes;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;

    explicit Game(MemoryFolder& folder) : world(world_on(folder, scenes)), s(&world->create<ob_sistem>(0, 0)) {}
    engine::Storage& st() { return world->storage(); }
    void frame() { world->frame({}); }
};

TEST(BattleSnapshot, TheCommitStaysHeldAcrossFramesAndAKillInBetweenLeavesTheOldSave) {
    MemoryFolder folder;
    {
        Game game(folder);
        game.s->rs_tp0 = 10;
        s_save_sist(game.st(), *game.s);
        save_campaign(game.st(), *game.s);
        game.frame();
        ASSERT_EQ(settings_mark(folder), "0");

        // The end of a wave group: the generator marks the snapshot and writes its file; the
        // settings holding the mark and the registry follow in later frames.
        game.s->akt_battle = BattleResume::snapshot_taken;
        save_gener(game.st(), GeneratorFields{}, *game.s);
        game.frame();
        s_save_sist(game.st(), *game.s);
        save_str(game.st(), RegistrySlots{});
        game.frame();
        EXPECT_FALSE(folder.has("gener.btl"));
        EXPECT_FALSE(folder.has("loadstr.btl"));
        EXPECT_EQ(settings_mark(folder), "0");
    }  // killed before the service loop wrote the rest

    Game relaunch(folder);
    EXPECT_FALSE(relaunch.st().exists("gener.btl"));
    load_campaign(relaunch.st(), *relaunch.s);
    EXPECT_TRUE(relaunch.s->akt_battle == BattleResume::none);
    EXPECT_EQ(relaunch.s->rs_tp0, 10);
}

TEST(BattleSnapshot, AFinishedSnapshotLandsWholeAndResumesOverTheCampaign) {
    MemoryFolder folder;
    {
        Game game(folder);
        game.s->rs_tp0 = 10;
        save_campaign(game.st(), *game.s);
        game.s->akt_battle = BattleResume::snapshot_taken;
        s_save_sist(game.st(), *game.s);
        game.s->rs_tp0 = 7;  // burnt during the battle
        game.s->atk_ogon = 15;
        game.s->sozd_droid = DroidRecord::recorded;
        game.s->svbots_TIP_bot = 3;
        take_snapshot(game.st(), *game.s);
        EXPECT_FALSE(folder.has("sl8d.btl"));  // nothing lands before the frame ends
        game.frame();
        for (const auto& name : snapshot_set) EXPECT_TRUE(folder.has(name)) << name;
        EXPECT_EQ(settings_mark(folder), "777");
        EXPECT_EQ(lines_of(folder.file("rsa.vrk"))[9], "10");  // the campaign files keep the last save
    }

    Game relaunch(folder);
    load_campaign(relaunch.st(), *relaunch.s);
    EXPECT_TRUE(relaunch.s->akt_battle == BattleResume::resume_requested);
    EXPECT_EQ(relaunch.s->rs_tp0, 10);
    ASSERT_TRUE(read_snapshot_records(relaunch.st(), *relaunch.s));
    EXPECT_TRUE(relaunch.s->akt_battle == BattleResume::restored);
    EXPECT_EQ(relaunch.s->rs_tp0, 7);
    EXPECT_EQ(relaunch.s->atk_ogon, 15);  // a bonus no campaign file holds
    EXPECT_TRUE(relaunch.s->sozd_droid == DroidRecord::recreate);
    EXPECT_EQ(relaunch.s->svbots_TIP_bot, 3);
    // Piles cleared before the snapshot are 0 in its slots: the map point must take them back.
    EXPECT_EQ(relaunch.s->izm_skf, 1);
}

TEST(BattleSnapshot, ARestartInTheMiddleOfASnapshotLetsTheFolderGo) {
    MemoryFolder folder;
    Game game(folder);
    save_gener(game.st(), GeneratorFields{}, *game.s);
    game.world->restart_game();
    game.frame();
    EXPECT_TRUE(folder.has("gener.btl"));
    game.st().write("later.vrk", "1\n");
    game.frame();
    EXPECT_TRUE(folder.has("later.vrk"));
}

/// A folder with a whole snapshot and 777 in the settings, before any change.
void whole_snapshot(MemoryFolder& disk) {
    engine::Storage st("save", disk);
    auto s = std::make_unique<ob_sistem>();
    s->akt_battle = BattleResume::snapshot_taken;
    s_save_sist(st, *s);
    take_snapshot(st, *s);
    ASSERT_EQ(st.commit(), engine::Storage::CommitResult::committed);
}

TEST(BattleSnapshot, AMissingShortOrGarbledFileDropsTheSnapshotAndTheCampaignGoesOn) {
    enum class Damage { missing, short_by_one, garbled_line };
    for (const auto& name : snapshot_set) {
        for (Damage damage : {Damage::missing, Damage::short_by_one, Damage::garbled_line}) {
            SCOPED_TRACE(name + " damage " + std::to_string(static_cast<int>(damage)));
            MemoryFolder disk;
            whole_snapshot(disk);
            auto& text = disk.files["save/" + name];
            if (damage == Damage::missing) {
                disk.files.erase("save/" + name);
            } else if (damage == Damage::short_by_one) {
                // One value less; the resources and extras files without their last value
                // have an older layout's length, which is whole (below), so they lose two.
                for (int cut = name == "rsa.btl" || name == "sdop.btl" ? 2 : 1; cut > 0; --cut)
                    text = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
            } else {
                // Every value still there, but the second line's digits are lost: it would read
                // as 0, and so would put a soldier, a wave or a stock at nought.
                const std::size_t second = text.find('\n') + 1;
                text.replace(second, text.find('\n', second) - second, "\x01\x7f#");
            }
            engine::Storage st("save", disk);
            EXPECT_FALSE(snapshot_whole(st));
            auto s = std::make_unique<ob_sistem>();
            load_campaign(st, *s);
            EXPECT_TRUE(s->akt_battle == BattleResume::none);
            ASSERT_EQ(st.commit(), engine::Storage::CommitResult::committed);
            EXPECT_EQ(settings_mark(disk), "0");  // a relaunch will not try again

            s->rs_tp0 = 5;
            s->akt_battle = BattleResume::restored;
            EXPECT_FALSE(read_snapshot_records(st, *s));
            EXPECT_TRUE(s->akt_battle == BattleResume::none);
            EXPECT_EQ(s->rs_tp0, 5);
        }
    }
}

/// Makes a whole snapshot whose record file NAME, written now with COUNT values, is as an
/// earlier build wrote it: its first OLDER values only, with the one at INDEX set to VALUE.
/// Returns the file's text.
std::string older_record(MemoryFolder& disk, const std::string& name, std::size_t count, std::size_t older,
                         std::size_t index, const std::string& value) {
    whole_snapshot(disk);
    std::string& file = disk.files["save/" + name];
    auto lines = lines_of(file);
    EXPECT_EQ(lines.size(), count) << name;
    if (index < lines.size()) lines[index] = value;
    file = first_lines(lines, older);
    return file;
}

TEST(BattleSnapshot, OlderExtrasFilesAreWholeWithoutTheDroidOrTheWaitingCards) {
    MemoryFolder disk;
    const std::string shorter = older_record(disk, "sdop.btl", 55, 49, 4, "321");  // aggression

    engine::Storage st("save", disk);
    EXPECT_TRUE(snapshot_whole(st));
    auto s = std::make_unique<ob_sistem>();
    s->sozd_droid = DroidRecord::recorded;
    s->svbots_x = 900;
    ASSERT_TRUE(read_snapshot_records(st, *s));
    EXPECT_EQ(s->agres, 321);
    EXPECT_TRUE(s->sozd_droid == DroidRecord::none);
    EXPECT_EQ(s->svbots_x, 0);

    // A cut inside the droid's five values is a short file.
    disk.files["save/sdop.btl"] = shorter + "2\n3\n";
    EXPECT_FALSE(snapshot_whole(engine::Storage("save", disk)));

    // The 54 values written before the waiting prize cards were kept: none wait.
    older_record(disk, "sdop.btl", 55, 54, 4, "321");
    engine::Storage older("save", disk);
    EXPECT_TRUE(snapshot_whole(older));
    s->ojid_priz = 1;
    ASSERT_TRUE(read_snapshot_records(older, *s));
    EXPECT_EQ(s->ojid_priz, 0);
}

TEST(BattleSnapshot, AResourcesFileWithoutTheEndedDayIsWholeAndEndsNoDay) {
    // A snapshot taken before the ended day was kept still resumes; the day it ends is unknown,
    // so the next end of a day rests the squad as it always did.
    MemoryFolder disk;
    older_record(disk, "rsa.btl", 36, 35, 0, "4");  // the day

    engine::Storage st("save", disk);
    EXPECT_TRUE(snapshot_whole(st));
    auto s = std::make_unique<ob_sistem>();
    s->day_ended = 9;
    ASSERT_TRUE(read_snapshot_records(st, *s));
    EXPECT_EQ(s->day, 4);
    EXPECT_EQ(s->day_ended, 0);
}

TEST(BattleSnapshot, TheGeneratorAndTheSoldiersComeBackFromTheirFiles) {
    MemoryFolder disk;
    engine::Storage st("save", disk);
    auto s = std::make_unique<ob_sistem>();
    GeneratorFields gen;
    gen.priz_gener = 4;
    gen.N_volna = 11;
    gen.res_mn_slot[3] = 250;
    save_gener(st, gen, *s);
    finish_snapshot(st, *s);
    GeneratorFields back;
    load_gener(st, back, *s);
    EXPECT_EQ(back.mx_res[3], 250);
    EXPECT_EQ(s->priz_gener, 4);
    EXPECT_EQ(s->KNVoln, 11);

    s->SB_cor_x = 1450.5;
    s->SB_zavl = 1;
    s->SB_razrvn = 6;
    s_sold_boi(st, 5, *s);
    SoldierBattleFields marker;
    ASSERT_TRUE(l_sold_boi(st, 5, marker));
    EXPECT_EQ(marker.SB_cor_x, 1450.5);
    EXPECT_EQ(marker.SB_zavl, 1);
    EXPECT_EQ(marker.SB_razrvn, 6);
    ASSERT_TRUE(l_sold_boi(st, 2, marker));  // never written: zeros, a soldier at (0, 0)
    EXPECT_EQ(marker.SB_cor_x, 0);
    for (double bad : {0.0, 9.0, 3.5}) {
        EXPECT_FALSE(l_sold_boi(st, bad, marker)) << bad;
        s_sold_boi(st, bad, *s);
    }
    EXPECT_FALSE(st.exists("sl0d.btl"));
    EXPECT_FALSE(st.exists("sl9d.btl"));
}

/// What a relaunch must give a soldier back as it was: his vitals, where his needs cycle
/// stands, whether he is eating and drinking, his stimulant, and the part of a point each
/// vital has gathered.
struct Needs {
    std::vector<double> values;
    explicit Needs(const ob_osn_Un_pex& u) {
        values = {u.HP,     u.EN,      u.ED, u.VD, u.ZD, u.KT, u.RD, u.tm_cikl_1, u.needs.AvtAkt_ED, u.needs.AvtAkt_VD,
                  u.tm_VTM, u.m_tm_VTM};
        for (double bucket : u.needs.min) values.push_back(bucket);
    }
};

TEST(BattleSnapshot, ABleedingSoldierComesBackWithHisNeedsAsTheyWereAndGoesOnAsBefore) {
    MemoryFolder folder;
    Game game(folder);
    game.s->S[1].aktiv = 1;
    game.s->rs_ed1 = 6;  // rations in stock
    game.world->create<ob_kr_Start>(1000, 800);
    game.frame();  // his first step reads his slot
    ob_osn_Un_pex& u = *game.s->S[1].id_sold;
    // Bleeding hard, hit since his last needs cycle, eating, and some way into his cycle.
    u.HP = 63;
    u.KT = 70;
    u.ED = 70;
    u.needs.AvtAkt_ED = 1;
    u.tm_cikl_1 = 17;
    u.tm_VTM = 500;  // a stimulant taken a while ago
    u.m_tm_VTM = 900;
    u.needs.min[static_cast<int>(Vital::HP)] = 20.25;
    u.needs.min[static_cast<int>(Vital::KT)] = 12.5;
    u.needs.min[static_cast<int>(Vital::EN)] = 700.75;
    // The end of a wave group: the generator's and the controller's files, then the pass.
    save_gener(game.st(), GeneratorFields{}, *game.s);
    save_str(game.st(), RegistrySlots{});
    game.s->save_boi = SnapshotRequest::asked;
    game.frame();
    const Needs at_snapshot(u);  // the pass takes the snapshot before he steps again
    game.frame();
    ASSERT_TRUE(game.s->save_boi == SnapshotRequest::none);

    Game relaunch(folder);
    ASSERT_TRUE(read_snapshot_records(relaunch.st(), *relaunch.s));
    relaunch.world->create<ob_kr_Start>(1000, 800);
    const ob_osn_Un_pex& back = *relaunch.s->S[1].id_sold;
    // His unit is made with his needs cycle as the snapshot took it; his vitals come from his
    // slot, which holds them as they stood, not as his last cycle left them.
    const Needs made(back);
    const std::vector<double> cycle(made.values.begin() + 7, made.values.end());
    EXPECT_EQ(cycle, std::vector<double>(at_snapshot.values.begin() + 7, at_snapshot.values.end()));
    EXPECT_GT(made.values[10], 0) << "his stimulant still runs";
    EXPECT_EQ(relaunch.s->S[1].HP, 63);
    relaunch.frame();
    // From there he goes on frame by frame as the battle he left does: no point lost early,
    // no meal skipped.
    for (int f = 0; f < 1500; ++f) {
        ASSERT_EQ(Needs(back).values, Needs(u).values) << "frame " << f;
        game.frame();
        relaunch.frame();
    }
    EXPECT_LT(u.HP, 63) << "he did bleed over the frames compared";
}

TEST(BattleSnapshot, ASoldierWithoutAUnitTakesNoOtherSoldiersChargesWhereverHeStands) {
    MemoryFolder folder;
    Game game(folder);
    game.s->S[1].aktiv = game.s->S[2].aktiv = 1;
    ob_Unit_A& first = game.world->create<ob_Unit_A>(900, 700);
    first.sold_N = 1;
    game.s->S[1].id_sold = engine::Handle<ob_osn_Un_pex>(&first);
    game.frame();
    first.Aktiv_RGA = 1;
    first.razrvn = 1;
    first.tm_VTM = first.m_tm_VTM = 600;
    first.needs.min[1] = 50;
    // Soldier 2 is inside a building on a search: no unit, and neither a warehouse nor a
    // start marker to put him by.
    game.s->save_boi = SnapshotRequest::asked;
    game.frame();
    game.frame();
    SoldierBattleFields second;
    ASSERT_TRUE(l_sold_boi(game.st(), 2, second));
    EXPECT_EQ(second.SB_Aktiv_RGA, 0);
    EXPECT_EQ(second.SB_razrvn, 0);
    EXPECT_EQ(second.SB_tm_VTM, 0);
    EXPECT_EQ(second.SB_min[1], 0);
    ASSERT_TRUE(l_sold_boi(game.st(), 1, second));
    EXPECT_EQ(second.SB_Aktiv_RGA, 1);
    EXPECT_GT(second.SB_tm_VTM, 0);
}

TEST(BattleSnapshot, ASoldierOffOnASearchFromAWarehouseStillGoingUpComesBackByIt) {
    MemoryFolder folder;
    Game game(folder);
    game.s->S[1].aktiv = game.s->S[2].aktiv = 1;
    ob_Unit_A& walking = game.world->create<ob_Unit_A>(900, 700);
    walking.sold_N = 1;
    game.s->S[1].id_sold = engine::Handle<ob_osn_Un_pex>(&walking);
    game.s->SN[1] = SoldierPost{900, 700, 0, 0};
    str_sklad& site = game.world->create<str_sklad>(2000, 705);
    game.frame();
    site.Aktiv_A = 0;  // still a building site
    walking.poisk_sh = 1;
    // Soldier 2 is inside the building on his search: no unit.
    game.s->save_boi = SnapshotRequest::asked;
    game.frame();
    game.frame();
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        SoldierBattleFields f;
        ASSERT_TRUE(l_sold_boi(game.st(), n, f));
        EXPECT_GT(f.SB_cor_x, 1950);
        EXPECT_LE(f.SB_cor_x, 2050);
        EXPECT_EQ(f.SB_cor_y, 705);
    }
}

TEST(BattleSnapshot, ASoldierFileWithoutTheNeedsCycleIsWholeAndStartsItAgain) {
    MemoryFolder disk;
    older_record(disk, "sl3d.btl", 26, 14, 0, "1234.5");  // where he stands

    engine::Storage st("save", disk);
    EXPECT_TRUE(snapshot_whole(st));
    SoldierBattleFields marker;
    marker.SB_min[6] = 5;
    marker.SB_AvtAkt_VD = 1;
    marker.SB_tm_VTM = 300;
    ASSERT_TRUE(l_sold_boi(st, 3, marker));
    EXPECT_EQ(marker.SB_cor_x, 1234.5);
    EXPECT_EQ(marker.SB_min[6], 0);
    EXPECT_EQ(marker.SB_AvtAkt_VD, 0);
    EXPECT_EQ(marker.SB_tm_VTM, 0);

    // Damaged values: a bucket beyond a point, a count far out and a stimulant with more time
    // left than it had are brought back into reach.
    struct Case {
        const char *bucket, *count, *stimulant_left, *stimulant_whole;
        double bucket_back, count_back, left_back;
    };
    for (const Case c :
         {Case{"1e300", "-1e9", "1e300", "900", needs_point_units(needs_scale), 0, 900},
          Case{"-7", "1e300", "-5", "900", 0, needs_cycle_frames, 0}, Case{"word", "12.5", "450.5", "-900", 0, 12.5, 0},
          Case{"300.25", "0", "450.5", "900", 300.25, 0, 450.5}}) {
        SCOPED_TRACE(c.bucket);
        auto lines = lines_of(disk.files["save/sl2d.btl"]);
        ASSERT_EQ(lines.size(), 26u);
        lines[14] = c.bucket;  // health's bucket
        lines[21] = c.count;
        lines[24] = c.stimulant_left;
        lines[25] = c.stimulant_whole;
        disk.files["save/sl2d.btl"] = first_lines(lines, lines.size());
        ASSERT_TRUE(l_sold_boi(engine::Storage("save", disk), 2, marker));
        EXPECT_EQ(marker.SB_min[1], c.bucket_back);
        EXPECT_EQ(marker.SB_tm_cikl_1, c.count_back);
        EXPECT_EQ(marker.SB_tm_VTM, c.left_back);
    }
}

TEST(BattleSnapshot, TheBattleControllersRegistryTravelsAsItIs) {
    MemoryFolder disk;
    engine::Storage st("save", disk);
    auto controller = std::make_unique<ob_sis_boi>();
    controller->str[1].tp_str = 231;  // a left wall with one upgrade
    controller->str[30].yk_str = 655;
    save_str(st, *controller);
    EXPECT_EQ(lines_of(st.read("loadstr.btl").value_or("")).size(), 90u);
    auto resumed = std::make_unique<ob_sis_boi>();
    load_str(st, *resumed);
    EXPECT_EQ(resumed->str[1].tp_str, 231);
    EXPECT_EQ(resumed->str[30].yk_str, 655);
}

}  // namespace
}  // namespace holdout
