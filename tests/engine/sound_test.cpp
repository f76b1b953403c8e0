#include "engine/sound.h"

#include "assets/clip_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::ClipId;
using engine::ClipInfo;
using engine::ClipTable;
using engine::SoundGroup;
using engine::SoundVoices;

/// Records what the voices ask of the device.
struct RecordingOut : engine::AudioOut {
    // One entry per device call, in call order, so a test can index it or look at the last one.
    std::vector<std::string> log;
    void start(int voice, ClipId clip, bool loop, double) override {
        log.push_back("start " + std::to_string(voice) + " " + std::to_string(static_cast<int>(clip)) +
                      (loop ? " loop" : ""));
    }
    void stop(int voice) override { log.push_back("stop " + std::to_string(voice)); }
};

// The member order matters: voices is built from clips and out, so both must be declared before
// it. It is also built before the constructor body adds the clips, so the tests rely on the voices
// seeing entries added to the table later.
class SoundVoicesTest : public testing::Test {
protected:
    // A clip's id is its place in this list, and the tests use the bare numbers through id(). Add
    // new clips at the end, or the later ids shift.
    SoundVoicesTest() {
        clips.add({"shot", 0.5, SoundGroup::effects});        // 0
        clips.add({"track", 60.0, SoundGroup::music});        // 1
        clips.add({"engine_loop", 2.0, SoundGroup::engine});  // 2
        clips.add({"blip", 0.1, SoundGroup::effects});        // 3
        clips.add({"news", 1.5, SoundGroup::announcer});      // 4
        clips.add({"long_roar", 3.0, SoundGroup::effects});   // 5
    }
    static ClipId id(int n) { return static_cast<ClipId>(n); }

    ClipTable clips;
    RecordingOut out;
    SoundVoices voices{clips, &out};
};

TEST_F(SoundVoicesTest, FillsFreeVoicesThenStealsLowestPriorityOldestFirst) {
    EXPECT_EQ(voices.play(id(0), 30, false), 0);
    EXPECT_EQ(voices.play(id(3), 28, false), 1);
    EXPECT_EQ(voices.play(id(5), 28, false), 2);
    EXPECT_EQ(voices.play(id(1), 50, true), 3);
    EXPECT_EQ(voices.play(id(2), 49, true), 4);

    // All busy: priority 45 takes the older of the two 28s, then the younger, then the 30.
    EXPECT_EQ(voices.play(id(4), 45, false), 1);
    EXPECT_EQ(voices.play(id(0), 45, false), 2);
    EXPECT_EQ(voices.play(id(3), 45, false), 0);
    // The five plays into free voices made log entries 0 to 4. The first steal therefore begins at
    // 5, and the old clip is stopped before the new one starts on the same voice.
    EXPECT_EQ(out.log[5], "stop 1");
    EXPECT_EQ(out.log[6], "start 1 4");

    // Nothing below 45 is left: an equal priority does not steal, a lower one is dropped.
    EXPECT_EQ(voices.play(id(0), 45, false), -1);
    EXPECT_EQ(voices.play(id(0), 10, false), -1);
    // The looped clips at 50 and 49 outrank each later request, so they kept their voices
    // throughout.
    EXPECT_EQ(voices.voices()[3].clip, id(1));
    EXPECT_EQ(voices.voices()[4].clip, id(2));
}

TEST_F(SoundVoicesTest, AStolenVoiceRestartsItsAgeForTheNextSteal) {
    for (int i = 0; i < SoundVoices::voice_count; ++i) voices.play(id(0), 30, false);
    EXPECT_EQ(voices.play(id(3), 31, false), 0);
    // Voice 0 is now the newest 31; the next 31 finds the oldest 30 in voice 1.
    EXPECT_EQ(voices.play(id(3), 31, false), 1);
    // Voices 2 to 4 still hold 30, which is below the 31s in voices 0 and 1, so three requests at
    // 32 use them up first. Priority is compared before age.
    EXPECT_EQ(voices.play(id(3), 32, false), 2);
    EXPECT_EQ(voices.play(id(3), 32, false), 3);
    EXPECT_EQ(voices.play(id(3), 32, false), 4);
    // Left: 31 at voices 0 and 1 (0 older), 32 at 2..4.
    EXPECT_EQ(voices.play(id(3), 33, false), 0);
}

TEST_F(SoundVoicesTest, ClipsEndByTheirLengthAndLoopsNever) {
    voices.play(id(0), 30, false);  // 0.5 s
    voices.play(id(2), 49, true);   // 2 s, looped
    // Fourteen steps come to about 0.467 s, just short of the clip's 0.5 s.
    for (int frame = 0; frame < 14; ++frame) voices.advance(1.0 / 30);
    EXPECT_TRUE(voices.playing(id(0)));
    voices.advance(1.0 / 30);  // the fifteenth frame reaches 0.5 s
    EXPECT_FALSE(voices.playing(id(0)));
    EXPECT_EQ(voices.voices()[0].clip, ClipId::none);
    // A clip that runs out also sends the device a stop; the voice is not just marked free.
    EXPECT_EQ(out.log.back(), "stop 0");

    // 3000 steps are 100 s, fifty times the loop's 2 s length.
    for (int frame = 0; frame < 3000; ++frame) voices.advance(1.0 / 30);
    EXPECT_TRUE(voices.playing(id(2)));
    // The freed voice is taken first again.
    EXPECT_EQ(voices.play(id(3), 20, false), 0);
}

TEST_F(SoundVoicesTest, StopGroupStopsOnlyThatGroup) {
    // Voices fill in order: 0 music, 1 effects, 2 announcer, 3 engine. The stop numbers below
    // follow from this.
    voices.play(id(1), 50, true);
    voices.play(id(0), 30, false);
    voices.play(id(4), 47, false);
    voices.play(id(2), 49, true);
    voices.stop_group(SoundGroup::music);
    EXPECT_FALSE(voices.playing(id(1)));
    EXPECT_TRUE(voices.playing(id(0)));
    EXPECT_TRUE(voices.playing(id(4)));
    voices.stop_group(SoundGroup::engine);
    EXPECT_FALSE(voices.playing(id(2)));
    EXPECT_TRUE(voices.playing(id(4)));
    EXPECT_EQ(out.log.back(), "stop 3");
    voices.stop_group(SoundGroup::music);  // nothing of it left: no device call
    EXPECT_EQ(out.log.back(), "stop 3");
    voices.stop_all();
    EXPECT_FALSE(voices.playing(id(0)));
    EXPECT_FALSE(voices.playing(id(4)));
    // Only voices 1 and 2 were still busy. Ending on 2 shows that they are stopped in rising order
    // and that the free voices after them get no call.
    EXPECT_EQ(out.log.back(), "stop 2");
}

TEST_F(SoundVoicesTest, UnknownClipsAreDroppedAndWorkWithoutADevice) {
    EXPECT_EQ(voices.play(ClipId::none, 50, false), -1);
    // The table holds ids 0 to 5, so 99 is out of range. Such a request must be refused before any
    // device call, even with all voices free.
    EXPECT_EQ(voices.play(id(99), 50, false), -1);
    EXPECT_TRUE(out.log.empty());

    // With no device the voices still hand out numbers and keep time, so the 0.5 s clip is over
    // after one step of 1 s.
    SoundVoices silent(clips, nullptr);
    EXPECT_EQ(silent.play(id(0), 30, false), 0);
    silent.advance(1.0);
    EXPECT_FALSE(silent.playing(id(0)));
}

class ClipTableLoad : public testing::Test {
protected:
    std::string write(const std::string& text) {
        // Seed and test name keep tests from sharing a file. Within one test each write replaces
        // the text of the one before, so load it before writing again.
        const auto path = std::filesystem::temp_directory_path() /
                          ("holdout_clips_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".toml");
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << text;
        paths.push_back(path);
        return path.string();
    }
    ~ClipTableLoad() override {
        // A test that wrote several times lists the same path repeatedly. Removing a file that is
        // already gone just returns false, so the repeats do no harm.
        for (const auto& p : paths) std::filesystem::remove(p);
    }
    std::vector<std::filesystem::path> paths;
};

TEST_F(ClipTableLoad, ReadsEntriesInNameOrder) {
    const auto path = write(R"(
[[clip]]
name = "snm_5099"
seconds = 0.25
group = "effects"

[[clip]]
name = "sn_mz_Sheld"
seconds = 96.0
group = "music"

[[clip]]
name = "sn_idyt_eng"
seconds = 1.5
group = "announcer"
)");
    ClipTable table;
    std::string error;
    ASSERT_TRUE(table.load(path, error)) << error;
    ASSERT_EQ(table.all().size(), 3u);
    // Ids follow the sorted names, not the file order: snm_5099 comes first in the text but gets
    // id 2, because '_' sorts before 'm'.
    EXPECT_EQ(table.id_of("sn_idyt_eng"), static_cast<ClipId>(0));
    EXPECT_EQ(table.id_of("sn_mz_Sheld"), static_cast<ClipId>(1));
    EXPECT_EQ(table.id_of("snm_5099"), static_cast<ClipId>(2));
    EXPECT_EQ(table.id_of("missing"), ClipId::none);
    EXPECT_EQ(table.get(static_cast<ClipId>(1))->group, SoundGroup::music);
    EXPECT_DOUBLE_EQ(table.get(static_cast<ClipId>(2))->seconds, 0.25);
    EXPECT_EQ(table.get(ClipId::none), nullptr);
}

TEST_F(ClipTableLoad, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"[[clip]]\nname = \"a\"\nseconds = 1.0\ngroup = \"effects\"\n\n[[clip]]\nname = \"b\"\nseconds = -1.0\n"
         "group = \"effects\"\n",
         ":6: clip b needs a length"},
        {"[[clip]]\nname = \"a\"\nseconds = 1.0\ngroup = \"drums\"\n", ":1: clip a has no known group"},
        {"[[clip]]\nseconds = 1.0\ngroup = \"music\"\n", ":1: a clip needs a name"},
        {"[[clip]]\nname = \"a\"\nseconds = 1.0\ngroup = \"music\"\n[[clip]]\nname = \"a\"\nseconds = 2.0\n"
         "group = \"music\"\n",
         "clip a is listed twice"},
        {"[[clip]]\nname = \"a\"\nseconds = = 1\n", ":3:"},
        {"title = \"nothing\"\n", "no [[clip]] entries"},
    };
    for (const Case& c : cases) {
        const auto path = write(c.text);
        ClipTable table;
        // The table starts with one entry so that the count afterwards shows whether a failed load
        // emptied it or added to it.
        table.add({"kept", 1.0, SoundGroup::effects});
        std::string error;
        EXPECT_FALSE(table.load(path, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(table.all().size(), 1u) << "a failed load keeps the old table";
    }
    ClipTable table;
    std::string error;
    EXPECT_FALSE(table.load("/nonexistent/clips.toml", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

/// The baked table, wherever the tests are started from inside the build.
std::string baked_table() {
    for (const char* path : {"data/clips.toml", "../data/clips.toml", "build/data/clips.toml"}) {
        if (std::filesystem::exists(path)) return path;
    }
    // With no candidate found a path is still returned, so the test fails at load with an error to
    // print.
    return "data/clips.toml";
}

TEST(BakedClips, TableAgreesWithTheGeneratedIdentifiers) {
    ClipTable table;
    std::string error;
    ASSERT_TRUE(table.load(baked_table(), error)) << error;
    // This must stop the test on a mismatch, since the loop below indexes the table up to the
    // generated count.
    ASSERT_EQ(table.all().size(), holdout::clips::count);
    for (std::size_t i = 0; i < holdout::clips::count; ++i) {
        EXPECT_EQ(table.all()[i].name, holdout::clips::names[i]);
        EXPECT_GT(table.all()[i].seconds, 0.0) << table.all()[i].name;
    }
    EXPECT_EQ(table.id_of("snm_5050"), holdout::clips::snm_5050);
    EXPECT_EQ(table.get(holdout::clips::sn_mz_Sheld)->group, SoundGroup::music);
    EXPECT_EQ(table.get(holdout::clips::snk_5202)->group, SoundGroup::engine);
    EXPECT_EQ(table.get(holdout::clips::sn_idyt_eng)->group, SoundGroup::announcer);
    EXPECT_GE(table.get(holdout::clips::sn_mz_Sheld)->seconds, 60.0);
    EXPECT_GE(table.get(holdout::clips::sn_mz_Batl_1)->seconds, 60.0);
    // Numbered variants come as one array, in number order.
    ASSERT_EQ(holdout::clips::vzriv_SV_A.size(), 7u);
    EXPECT_EQ(holdout::clips::vzriv_SV_A[0], holdout::clips::vzriv_SV_A1);
    EXPECT_EQ(holdout::clips::vzriv_SV_A[6], holdout::clips::vzriv_SV_A7);

    // A shot ends by its own length under the music, which goes on.
    SoundVoices voices(table, nullptr);
    voices.play(holdout::clips::sn_mz_Sheld, 50, true);
    voices.play(holdout::clips::sn201_pest_A1, 30, false);
    const double shot = table.get(holdout::clips::sn201_pest_A1)->seconds;
    // The extra 0.05 s is one and a half steps, which carries the clock past the end despite
    // rounding. A 0.5 s shot would get 17 steps, about 0.567 s.
    for (double t = 0; t < shot + 0.05; t += 1.0 / 30) voices.advance(1.0 / 30);
    EXPECT_FALSE(voices.playing(holdout::clips::sn201_pest_A1));
    EXPECT_TRUE(voices.playing(holdout::clips::sn_mz_Sheld));
}

}  // namespace
