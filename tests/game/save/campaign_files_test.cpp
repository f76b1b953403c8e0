// The campaign file set: what a save writes, what a load reads back, files that are missing,
// short or garbled, squad numbers that name no squad, and the restart dialogue's wipe.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/core/sistem.h"
#include "game/save/memory_folder.h"
#include "game/save/save.h"

namespace holdout {
namespace {

using testing::lines_of;
using testing::MemoryFolder;

// Runs the real save and load functions against a file system held in memory, so each test can
// inspect, cut or remove files by hand. A save is staged in the storage first, where reads through
// that same storage already see it, and reaches the file map on commit. A relaunch is played by
// giving a second folder a copy of the committed map and loading into a new ob_sistem. The disk is
// declared before the storage because the storage is built on it and works through it from then
// on.
struct Folder {
    MemoryFolder disk;
    engine::Storage st{"save", disk};
};

/// A campaign with values that differ from every default.
void play_a_little(ob_sistem& s) {
    s.NGame = ResumeCode::shelter;
    s.Lang = Language::german;
    s.music = 0;
    s.day = 12;
    s.rs_tp0 = 33;
    s.rz_pat = 4;
    s.str_elek = 3;
    s.sstr_genr_tmB = 17;
    // Picks the squad file and the roster entry that the save uses: with 2 here the soldiers go to
    // otr2.vrk and the vehicle to otr[2].
    s.N_otr = 2;
    s.x_coor_car = 1234.5;
    s.tip_car = VehicleType::armoured;
    s.n_car = 4;
    s.apg_A[3] = 2;
    s.S[3].HP = 37.3;  // vitals are fractions
    s.S[3].ser[3] = 5042;
    s.S[8].aktiv = 1;
}

TEST(CampaignFiles, ASaveWritesItsFilesAndALoadBringsTheCampaignBack) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();
    play_a_little(*s);
    s_save_sist(f.st, *s);
    save_campaign(f.st, *s);
    // Nothing is committed yet, so these checks see staged files. The settings file sts.vrk comes
    // from s_save_sist, which is called apart from save_campaign.
    for (const char* name : {"sts.vrk", "mps.vrk", "rsa.vrk", "rsab.vrk", "rsac.vrk", "nka.vrk", "otr2.vrk"})
        EXPECT_TRUE(f.st.exists(name)) << name;
    // N_otr is 2, so the save has no reason to touch the file of squad 1.
    EXPECT_FALSE(f.st.exists("otr1.vrk"));
    // The resources are written three times with identical text. The loader depends on this when
    // the first file turns out short or missing.
    EXPECT_EQ(f.st.read("rsab.vrk"), f.st.read("rsa.vrk"));
    EXPECT_EQ(f.st.read("rsac.vrk"), f.st.read("rsa.vrk"));
    // Only the current squad's roster pair takes the vehicle.
    EXPECT_EQ(s->otr[2].tip_car, 2);
    // Saving also changes the state passed in: n_car 4 is copied into otr[2].car because N_otr is
    // 2, while otr[1].car keeps its 1.
    EXPECT_EQ(s->otr[2].car, 4);
    EXPECT_EQ(s->otr[1].car, 1);
    // The next folder copies the disk's map, which holds staged files only after this commit.
    // Without it the relaunch would find an empty folder.
    ASSERT_EQ(f.st.commit(), engine::Storage::CommitResult::committed);

    Folder again;
    again.disk.files = f.disk.files;  // a relaunch on the same folder
    auto back = std::make_unique<ob_sistem>();
    // One call brings back the settings too, so NGame, Lang and music below need no separate
    // s_load_sist.
    load_campaign(again.st, *back);
    EXPECT_TRUE(back->NGame == ResumeCode::shelter);
    EXPECT_TRUE(back->Lang == Language::german);
    EXPECT_EQ(back->music, 0);
    EXPECT_EQ(back->day, 12);
    EXPECT_EQ(back->rs_tp0, 33);
    EXPECT_EQ(back->sstr_genr_tmB, 17);
    EXPECT_EQ(back->x_coor_car, 1234.5);
    EXPECT_EQ(back->N_otr, 2);
    EXPECT_EQ(back->otr[2].car, 4);
    // Compared exactly, so the text form of a number has to carry enough digits to give back the
    // same double.
    EXPECT_EQ(back->S[3].HP, 37.3);
    EXPECT_EQ(back->S[3].ser[3], 5042);
    EXPECT_EQ(back->apg_A[3], 2);
    EXPECT_TRUE(back->tip_car == VehicleType::armoured);
}

TEST(CampaignFiles, AResourcesFileCutShortOrLostIsReadFromAWholeCopy) {
    // What each of the three files holds after the save: "" as written, "-" missing, else that.
    struct Case {
        const char *rsa, *rsab, *rsac;
        double day;
    };
    // In the first two cases rsab.vrk is whole and gives day 12. In the third, rsab.vrk is short
    // as well, so rsac.vrk gives it. In the last no whole copy is left, so the short rsa.vrk is
    // read after all: its day 5 wins over the 6 in rsab.vrk.
    for (const Case c :
         {Case{"12\n3", "", "", 12}, Case{"-", "", "", 12}, Case{"12\n3", "0\n", "", 12}, Case{"5\n", "6\n", "-", 5}}) {
        SCOPED_TRACE(std::string(c.rsa) + " | " + c.rsab + " | " + c.rsac);
        Folder f;
        auto s = std::make_unique<ob_sistem>();
        play_a_little(*s);
        save_campaign(f.st, *s);
        ASSERT_EQ(f.st.commit(), engine::Storage::CommitResult::committed);
        Folder again;
        again.disk.files = f.disk.files;
        const std::pair<const char*, const char*> damage[] = {
            {"rsa.vrk", c.rsa}, {"rsab.vrk", c.rsab}, {"rsac.vrk", c.rsac}};
        // The damage goes straight into the file map, past the storage, and so needs the "save/"
        // prefix under which committed files are kept. An empty content string leaves the file as
        // it was saved.
        for (const auto& [file, content] : damage) {
            const std::string path = std::string("save/") + file;
            if (std::string(content) == "-")
                again.disk.files.erase(path);
            else if (*content)
                again.disk.files[path] = content;
        }
        auto back = std::make_unique<ob_sistem>();
        s_load_rs(again.st, *back);
        EXPECT_EQ(back->day, c.day);
        // The stock is the tenth value of the record. A whole copy brings 33 along with day 12,
        // while "5\n" ends after the day and leaves the stock at 0. A mix of values from two files
        // would fail here.
        EXPECT_EQ(back->rs_tp0, c.day == 12 ? 33 : 0) << "the stock comes with the day";
    }
}

TEST(CampaignFiles, TheLoadTakesTheSquadThatTheCampaignFileNames) {
    Folder f;
    auto squad = std::make_unique<SquadFields>();
    squad->S[1].HP = 11;
    // The two squad files differ in one value, 11 in otr3.vrk and 22 in otr1.vrk, so the HP after
    // the load tells which of them was read.
    s_save_otr(f.st, "otr3.vrk", *squad);
    squad->S[1].HP = 22;
    s_save_otr(f.st, "otr1.vrk", *squad);
    auto s = std::make_unique<ob_sistem>();
    s->N_otr = 3;
    s_save_mps(f.st, "mps.vrk", *s);
    s->N_otr = 1;  // what the global state held before the load does not count
    // The campaign file has to be read before the squad file is chosen. Choosing by the N_otr 1
    // still in memory would open otr1.vrk and give 22.
    load_campaign(f.st, *s);
    EXPECT_EQ(s->N_otr, 3);
    EXPECT_EQ(s->S[1].HP, 11);
}

TEST(CampaignFiles, MissingShortAndGarbledFilesReadAsZeros) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();  // defaults: sound 1, music 1, grafk_a 1 ...
    // No file exists here. The load still overwrites the record's fields, so the defaults of 1
    // turn into 0 instead of surviving.
    s_load_sist(f.st, *s);
    EXPECT_TRUE(s->NGame == ResumeCode::none);
    EXPECT_EQ(s->sound, 0);
    EXPECT_EQ(s->grafk_a, 0);

    f.st.write("sts.vrk", "101\n7\n");  // short
    // Set to 1 so that the 0 after the load proves that fields past the end of a short file are
    // written, not skipped.
    s->music = 1;
    s_load_sist(f.st, *s);
    EXPECT_EQ(s->NGame.value, 101);
    EXPECT_EQ(s->vers1, 7);
    EXPECT_EQ(s->vers2, 0);
    EXPECT_EQ(s->music, 0);

    // Words, NaN, infinities and numbers too large for a double all read as 0; the reader
    // goes on with the next line.
    f.st.write("rsa.vrk", "5\nfuel\nnan\ninf\n-inf\n1e999\n\n -8.5 \n3");
    // Each line fills one field, even a bad or blank one: "fuel" to "1e999" fill rs_mt0 to rs_xl0,
    // and the blank line fills rs_xl1. Were a bad line dropped, -8.5 would slide into an earlier
    // field. Spaces around a number do no harm, and the last line needs no newline.
    s_load_rs(f.st, *s);
    EXPECT_EQ(s->day, 5);
    for (double v : {s->rs_mt0, s->rs_mt1, s->rs_mt2, s->rs_mt3, s->rs_xl0, s->rs_xl1}) EXPECT_EQ(v, 0);
    EXPECT_EQ(s->rs_xl2, -8.5);
    EXPECT_EQ(s->rs_mk0, 3);
    EXPECT_EQ(s->dopol_xod, 0);
}

TEST(CampaignFiles, ASquadNumberThatNamesNoSquadReadsAndWritesNoSquadFile) {
    // Squads run from 1 to 5 and are whole numbers. 1e300 does not fit an int, so a check made
    // after converting it would come too late.
    for (double bad : {0.0, -1.0, 2.5, 6.0, 1e300}) {
        SCOPED_TRACE(bad);
        Folder f;
        auto s = std::make_unique<ob_sistem>();
        s->N_otr = bad;
        s_save_mps(f.st, "mps.vrk", *s);
        auto other = std::make_unique<SquadFields>();
        other->S[4].HP = 1;
        // Every squad file exists with HP 1 in slot 4, so reading any of them would replace the 64
        // set below.
        for (int k = 1; k <= 5; ++k) s_save_otr(f.st, squad_file(k), *other);

        s->S[4].HP = 64;
        load_campaign(f.st, *s);
        EXPECT_EQ(s->S[4].HP, 64);  // kept, not taken from some squad's file
        EXPECT_FALSE(load_squad(f.st, bad, *s));

        Folder empty;
        save_campaign(empty.st, *s);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(empty.st.exists(squad_file(k)));
        // A bad squad number holds back the squad file only; the campaign file is still written.
        EXPECT_TRUE(empty.st.exists("mps.vrk"));
    }
}

TEST(CampaignFiles, TheRestartWipeLeavesASingleZeroInEachOfTheTwentySixFiles) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();
    play_a_little(*s);
    s_save_sist(f.st, *s);
    save_campaign(f.st, *s);
    blank_campaign_files(f.st);
    ASSERT_EQ(f.st.commit(), engine::Storage::CommitResult::committed);
    ASSERT_EQ(campaign_files().size(), 26u);
    // One zero is enough to blank a record of any length, because fields past the end of a file
    // read as 0.
    for (std::string_view name : campaign_files()) EXPECT_EQ(f.disk.file(std::string(name)), "0\n") << name;
    EXPECT_EQ(campaign_files().front(), "sts.vrk");
    EXPECT_EQ(campaign_files().back(), "ldshkf.vrk");

    // After the wipe every record reads as zeros: no campaign, a new game.
    auto back = std::make_unique<ob_sistem>();
    load_campaign(f.st, *back);
    EXPECT_TRUE(back->NGame == ResumeCode::none);
    EXPECT_EQ(back->sound, 0);
    EXPECT_EQ(back->day, 0);
    EXPECT_EQ(back->N_otr, 0);
    // Starts away from 0, so the check shows that the load wrote to it.
    double stage = 50;
    s_load_trng(f.st, stage);
    EXPECT_EQ(stage, 0);
}

TEST(CampaignFiles, ANewGameWritesElevenFreshRegionFiles) {
    Folder f;
    write_fresh_regions(f.st);
    for (int k = 1; k <= 11; ++k) {
        const auto lines = lines_of(f.st.read(region_file(k)).value_or(""));
        ASSERT_EQ(lines.size(), 50u) << k;
        // A region has ten slots of five values, and the fifth of each is resyr. Indexes 4, 9 and
        // so on up to 49 therefore hold 100.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(lines[i], i % 5 == 4 ? "100" : "0") << k << ":" << i;
    }
    // Numbers outside 1 to 11 get an empty name.
    EXPECT_EQ(region_file(12), "");
    EXPECT_EQ(region_file(0), "");
    RegionSlots slots;
    s_load_map(f.st, "mps11.vrk", slots);
    EXPECT_EQ(slots.slot[10].resyr, 100);
}

TEST(CampaignFiles, ARegionFileCutShortReadsAsZerosInEverySlot) {
    Folder f;
    RegionSlots kept;
    // Values differ from slot to slot, for example 30 and 93 in slot 3, so a shifted read would
    // show.
    for (int s = 1; s <= 10; ++s) kept.slot[s] = {double(10 * s), 1, 0, 0, double(90 + s)};
    s_save_map(f.st, "mps3.vrk", kept);
    const std::string whole = f.st.read("mps3.vrk").value_or("");
    struct Case {
        const char* name;
        std::string text;
        bool read;  // the slots take the file's values
    };
    // Extra values are ignored, but one value too few rejects the whole file. For the lost value,
    // the search starts before the final newline and finds the one that ends the value before the
    // last, which leaves 49 complete lines.
    const Case cases[] = {
        {"whole", whole, true},
        {"one value more", whole + "7\n", true},
        {"last value lost", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1), false},
        {"half its bytes", whole.substr(0, whole.size() / 2), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.st.write("mps3.vrk", c.text);
        RegionSlots back;
        for (int s = 1; s <= 10; ++s) back.slot[s] = {5, 5, 5, 5, 5};  // what a walk left there
        s_load_map(f.st, "mps3.vrk", back);
        for (int s = 1; s <= 10; ++s) {
            // With 49 values slot 1 is still complete in the text, yet it must read as 0 too.
            // Unlike the settings, a short region keeps none of its leading values.
            EXPECT_EQ(back.slot[s].agres, c.read ? 10 * s : 0) << s;
            EXPECT_EQ(back.slot[s].aktiv, c.read ? 1 : 0) << s;
            EXPECT_EQ(back.slot[s].ybegk, 0) << s;
            EXPECT_EQ(back.slot[s].resyr, c.read ? 90 + s : 0) << s;
        }
    }
}

TEST(CampaignFiles, TheTutorialStageAndTheChapterMapKeepTheirOwnRecords) {
    Folder f;
    auto s = std::make_unique<ob_sistem>();
    s->trng_1 = 70;
    s_save_trng(f.st, *s);
    EXPECT_EQ(f.st.read("trnng.vrk"), "70\n");
    double controller_stage = 20;
    // The stage loads into a plain double, so a caller can fetch it without the global state.
    s_load_trng(f.st, controller_stage);
    EXPECT_EQ(controller_stage, 70);

    ChapterProgress map;
    map.statys[4] = 2;
    map.y_to[3] = 512.5;
    skr_save_msng(f.st, map);
    ChapterProgress back;
    skr_load_msng(f.st, back);
    EXPECT_EQ(back.statys[4], 2);
    EXPECT_EQ(back.y_to[3], 512.5);
    EXPECT_EQ(lines_of(f.st.read("msng.vrk").value_or("")).size(), 51u);
}

}  // namespace
}  // namespace holdout
