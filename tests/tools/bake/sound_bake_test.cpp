/*
 * Exercises the sound build without any recorded material: scores are put together byte by byte,
 * waves are computed, and recipes are short texts. Scores are doubled and the result is fed back
 * in to prove its length. Recipes are read, rendered and then compared sample by sample or by
 * spectrum. Functions that can be given bad input return false and fill an error string, so the
 * tests assert on the result with that string as the message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bake/sound/levels.h"
#include "bake/sound/measure.h"
#include "bake/sound/midi_loop.h"
#include "bake/sound/recipe.h"
#include "bake/sound/synth.h"

namespace sound_bake {
namespace {

namespace fs = std::filesystem;

/// A scratch folder of the test's own.
class SoundBakeTest : public testing::Test {
protected:
    // The test's name and the run's random seed go into the folder name, so tests of this fixture
    // don't share files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("holdout-sound-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir_);
    }
    // googletest calls this after a failed ASSERT too, so the folder goes away in that case as
    // well.
    void TearDown() override { fs::remove_all(dir_); }
    // Binary mode matters for the scores: a 0x0A byte in them must not be widened to two on
    // Windows.
    std::string file(const std::string& name, const std::string& bytes) {
        auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

// Most significant byte first, as MIDI files store numbers: u32(6) gives 00 00 00 06.
std::string u32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// The length is taken from the body, so editing a track's events can't leave a stale size in front
// of them.
std::string track(const std::string& body) {
    return "MTrk" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

/// Two tracks at 480 ticks a beat, 60 beats a minute, in 4/4: a note from tick 1 to 1920 held
/// with running status, and the end mark 26 ticks late, as the score converter writes it.
std::string one_bar_score() {
    // The explicit lengths are needed because these literals begin with a zero byte, where a plain
    // string constructor would stop. The tempo bytes 0F 42 40 are 1 000 000.
    const std::string tempo = std::string("\x00\xFF\x51\x03\x0F\x42\x40", 7) +      // 1 000 000 us a beat
                              std::string("\x00\xFF\x58\x04\x04\x02\x18\x08", 8) +  // 4/4
                              std::string("\x00\xFF\x2F\x00", 4);
    // Times are steps from the event before, seven bits to a byte. 8E 7F is 14 * 128 + 127 = 1919,
    // and 1 + 1919 = 1920, the end of the bar. 1A adds 26 to reach 1946.
    const std::string notes = std::string("\x00\xC0\x30", 3) +      // programme change: one data byte
                              std::string("\x01\x90\x45\x60", 4) +  // note on at tick 1
                              std::string("\x8E\x7F\x45\x00", 4) +  // running status: off at 1920
                              std::string("\x1A\xFF\x2F\x00", 4);   // end mark at 1946
    // The header says format 1, two tracks and 01 E0 = 480 ticks a beat.
    return std::string("MThd") + u32(6) + std::string("\x00\x01\x00\x02\x01\xE0", 6) + track(tempo) + track(notes);
}

TEST_F(SoundBakeTest, AScoreIsPlayedTwiceAndOnePassEndsAtTheBarLine) {
    const auto in = file("in.mid", one_bar_score());
    const auto out = (dir_ / "out.mid").string();
    double seconds = 0;
    std::string error;
    ASSERT_TRUE(double_midi(in, out, seconds, error)) << error;
    // 1920 ticks / 480 = 4 beats of one second each. Counting up to the end mark would give 1946 /
    // 480, about 4.05.
    EXPECT_DOUBLE_EQ(seconds, 4.0);  // the late end mark is not part of the music

    const std::string twice = read(out);
    // Two note-ons and two note-offs, each with its status byte written out again.
    int ons = 0;
    // Writing the bound as i + 2 < size avoids an unsigned wrap on a very short file.
    for (std::size_t i = 0; i + 2 < twice.size(); ++i) {
        // The cast is needed where char is signed, because the byte 0x90 would be negative there
        // and never equal 0x90.
        if (static_cast<unsigned char>(twice[i]) == 0x90 && twice[i + 1] == 0x45) ++ons;
    }
    // Two passes, each with one on and one off, make four.
    EXPECT_EQ(ons, 4);  // running-status offs are now written as 0x90 with velocity 0 too
    // Doubled again, one pass is the doubled length: both passes made it, in time.
    double again = 0;
    // The doubled file lasts 8 seconds, so that is the length of one pass when it is doubled in
    // turn. A second pass that was lost or out of time would change it.
    ASSERT_TRUE(double_midi(out, (dir_ / "four.mid").string(), again, error)) << error;
    EXPECT_DOUBLE_EQ(again, 8.0);
}

TEST_F(SoundBakeTest, ABrokenScoreIsRefused) {
    double seconds = 0;
    std::string error;
    EXPECT_FALSE(double_midi(file("a.mid", "not a midi file"), (dir_ / "b.mid").string(), seconds, error));
    EXPECT_NE(error.find("not a MIDI file"), std::string::npos);
    // A well-formed file whose one track holds just the end mark, so it gets past the header check
    // and fails for having no notes.
    const std::string empty = std::string("MThd") + u32(6) + std::string("\x00\x01\x00\x01\x01\xE0", 6) +
                              track(std::string("\x00\xFF\x2F\x00", 4));
    EXPECT_FALSE(double_midi(file("c.mid", empty), (dir_ / "d.mid").string(), seconds, error));
    EXPECT_NE(error.find("no notes"), std::string::npos);
}

// Half a second at 44100 samples a second. The peak of 0.9 is 18 times the body's 0.05, so a plain
// gain that made the body loud enough could push the spike over the ceiling. That makes the wave a
// hard case for levelling.
Wave click_and_tail() {
    Wave w;
    w.rate = 44100;
    w.samples.assign(22050, 0.0);
    w.samples[100] = 0.9;  // a sharp spike over a quiet body
    for (std::size_t i = 200; i < 8000; ++i) w.samples[i] = 0.05 * std::sin(0.05 * static_cast<double>(i));
    return w;
}

TEST_F(SoundBakeTest, LevellingReachesTheKindAndKeepsPeaksUnderTheCeiling) {
    for (const char* name : {"effect", "interface", "voice", "music"}) {
        LevelKind kind;
        ASSERT_TRUE(level_kind(name, kind));
        Wave w = click_and_tail();
        finish_level(w, kind);
        EXPECT_LE(peak_db(w), ceiling_db + 1e-9) << name;
        // Loudness is measured over the kind's own window, as the target belongs to that window.
        // Half a decibel either way is accepted.
        EXPECT_NEAR(loudness_db(w, kind.window_seconds), kind.target_db, 0.5) << name;
    }
    LevelKind kind;
    EXPECT_FALSE(level_kind("shouting", kind));
    // Silence has no loudness to scale from. It must come out still silent, which peak_db reports
    // as -120.
    Wave silent;
    silent.samples.assign(1000, 0.0);
    ASSERT_TRUE(level_kind("effect", kind));
    finish_level(silent, kind);
    EXPECT_EQ(peak_db(silent), -120.0);
}

// The clips and pitch lists run in parallel: thud_A1 has pitch 1.0 and thud_A2 has 0.8. The layers
// mix noise with a falling tone, so both kinds of source are covered.
constexpr const char* two_variants = R"(kind = "effect"
clips = ["thud_A1", "thud_A2"]
pitch = [1.0, 0.8]
[[layer]]
source = "noise"
filter = "lowpass"
cutoff = 900
decay = 0.1
[[layer]]
source = "tone"
freq = 120
freq_end = 60
decay = 0.2
)";

// One layer is noise, yet the same clip rendered twice must match exactly, sample for sample, so a
// rebuild gives the same sound.
TEST_F(SoundBakeTest, RecipesRenderTheSameEachTimeAndVariantsDiffer) {
    Recipe recipe;
    std::string error;
    ASSERT_TRUE(read_recipe(file("thud.toml", two_variants), recipe, error)) << error;
    ASSERT_EQ(recipe.clips.size(), 2u);
    const Wave a = render(recipe, 0, "thud_A1");
    const Wave again = render(recipe, 0, "thud_A1");
    const Wave b = render(recipe, 1, "thud_A2");
    EXPECT_EQ(a.samples, again.samples);
    // The tone's decay of 0.2 s sets the length, not the noise's 0.1 s.
    EXPECT_NEAR(a.seconds(), 0.211, 0.001);  // the longest layer plus 10 ms
    // This has to be an ASSERT, because the loop below indexes b by a's length.
    ASSERT_EQ(a.samples.size(), b.samples.size());
    double difference = 0;
    for (std::size_t i = 0; i < a.samples.size(); ++i) difference += std::abs(a.samples[i] - b.samples[i]);
    // The mean difference per sample, so the limit does not depend on the clip's length.
    EXPECT_GT(difference / static_cast<double>(a.samples.size()), 0.01);
    EXPECT_GT(peak_db(a), -40.0);
    EXPECT_NEAR(a.samples.back(), 0.0, 1e-9);  // faded out, no click at the end
}

TEST_F(SoundBakeTest, TheSpectrumTellsACopyFromAVariantAndFromAnotherSound) {
    Recipe recipe;
    std::string error;
    ASSERT_TRUE(read_recipe(file("thud.toml", two_variants), recipe, error)) << error;
    const Wave a = render(recipe, 0, "thud_A1");
    const Wave variant = render(recipe, 1, "thud_A2");
    // The same sound 6 dB down and 3 ms late is still a copy.
    Wave copy = a;
    // Halving the samples is 20 * log10(0.5), about -6 dB, and 132 samples at 44100 a second are
    // about 3 ms.
    for (double& s : copy.samples) s *= 0.5;
    copy.samples.insert(copy.samples.begin(), 132, 0.0);
    const std::vector<double> shape = fingerprint(a);
    EXPECT_LT(fingerprint_distance(shape, fingerprint(copy)), copy_distance);
    // The pitch variant has to land on the other side of the same limit, or variants would be
    // taken for copies. The unrelated sound below must be over four times as far away.
    EXPECT_GT(fingerprint_distance(shape, fingerprint(variant)), copy_distance);
    EXPECT_GT(fingerprint_distance(shape, fingerprint(click_and_tail())), 4 * copy_distance);
}

// With the kind "effect" the family follows from the clip's name. The last two checks pass other
// kinds with names that also start with "sn_", and there the expected family goes with the kind.
TEST(SoundFamilies, ClipsAreMatchedWithTheirOwnKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"sn201_pest_A1", "shots"},  {"sn1101_arb_A1", "shots"},    {"sn_sup_pp", "special"},
        {"sn_bboi_104_A1", "blows"}, {"vzriv_TV_A2", "explosions"}, {"sn_mdev_Agr_A1", "roars"},
        {"sn_elkt_D3", "hits"},      {"snk_5202", "engines"},       {"rabot_molt_A4", "work"},
        {"snm_5050", "interface"},   {"snr_5409", "machines"},      {"sn_mz_GMap", "music"},
    };
    for (const auto& [name, family] : cases) EXPECT_EQ(clip_family(name, "effect"), family) << name;
    EXPECT_EQ(clip_family("sn_S1_A1", "voice"), "voices");
    EXPECT_EQ(clip_family("sn_nauk_eng", "announcer"), "announcer");
}

// In one second 47.3 Hz and 9.4 Hz both stop partway through a cycle, so cutting the tone off at
// the end would leave a jump at the seam. The zero attack keeps a fade-in from hiding it.
TEST_F(SoundBakeTest, ALoopRunsOnIntoItsStart) {
    Recipe recipe;
    std::string error;
    ASSERT_TRUE(read_recipe(file("hum.toml", R"(kind = "engine"
clips = ["hum"]
length = 1.0
loop = true
[[layer]]
source = "tone"
freq = 47.3
am_rate = 9.4
am_depth = 0.5
attack = 0
)"),
                            recipe, error))
        << error;
    const Wave w = render(recipe, 0, "hum");
    // Exactly one second: a loop gets no extra 10 ms at its end, which would be heard as a gap on
    // each round.
    ASSERT_EQ(w.frames(), 44100u);
    // The step from the last sample to the first is no bigger than the steps inside.
    double largest = 0;
    for (std::size_t i = 1; i < w.samples.size(); ++i) {
        largest = std::max(largest, std::abs(w.samples[i] - w.samples[i - 1]));
    }
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), largest);
    // Silence would pass the step check with 0 <= 0, so this rules it out. Two samples are added
    // because a single one may fall on a zero crossing.
    EXPECT_GT(std::abs(w.samples.front()) + std::abs(w.samples[100]), 0.0);  // no fade at the seam
}

TEST_F(SoundBakeTest, RecipeFaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The first two cases expect the line of the bad key, counted from 1. The others match just
    // the words of the message.
    const Case cases[] = {
        {"clips = [\"a\"]\n[[layer]]\nsource = \"noise\"\ncutof = 100\n", ":4: unknown key cutof"},
        {"clips = [\"a\"]\n[[layer]]\nsource = \"drum\"\n", ":3: source has no such choice"},
        {"clips = [\"a\"]\n[[layer]]\ndecay = 0\n", "a layer needs a positive"},
        {"kind = \"effect\"\n[[layer]]\n", "a recipe names its clips"},
        {"clips = [\"a\"]\n", "at least one [[layer]]"},
        {"clips = [\"a\"]\n[reverb]\nroom = 1.5\n[[layer]]\n", "reverb room"},
    };
    for (const Case& c : cases) {
        // A new recipe and error for each case, so no text left by an earlier one can satisfy the
        // check.
        Recipe recipe;
        std::string error;
        EXPECT_FALSE(read_recipe(file("bad.toml", c.text), recipe, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace sound_bake
