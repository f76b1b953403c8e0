/*
 * Runs the real Mixer against SDL's dummy audio driver and small generated WAV files, so no sound
 * hardware is needed. The fixture builds a temporary sound folder and a clip table; the tests then
 * choose a driver, open a mixer and start and stop clips on numbered voices. The driver is picked
 * through an environment variable shared by the whole process, so it has to be set before open()
 * and is put back after each test.
 */
#include "platform/mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// WAV numbers are stored low byte first whatever the machine's own order: 22050 is 0x5622 and goes
// out as 0x22, 0x56.
void put16(std::ofstream& f, std::uint16_t v) {
    f.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& f, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

/// Half a second of a square wave as 16-bit mono PCM.
void write_wav(const fs::path& path) {
    const std::uint32_t rate = 22050, samples = rate / 2;
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 header bytes plus 11025 samples of 2
    // bytes, 22086 in all for a file of 22094.
    put32(f, 36 + samples * 2);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    // The first 1 is the format tag for plain PCM, the second the channel count.
    put16(f, 1);
    put16(f, 1);
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, samples * 2);
    // The level flips every 50 samples between 0xE000, which is -8192 as a signed sample, and
    // 8192, so a full wave takes 100 samples, about 220 a second.
    for (std::uint32_t i = 0; i < samples; ++i) put16(f, (i / 50) % 2 ? 0x2000 : 0xE000);
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("holdout_mixer_" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "sound");
        write_wav(folder_ / "sound" / "beep.wav");
        // Tests name clips by their place in this table, so the order matters: beep is 0 and gone,
        // which gets no file, is 1. Clips added later follow from 2.
        clips_.add({"beep", 0.5, engine::SoundGroup::effects});
        clips_.add({"gone", 1.0, engine::SoundGroup::effects});
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because a later setenv may invalidate the pointer from getenv.
        if (old != nullptr) old_driver_ = old;
    }
    void TearDown() override {
        if (old_driver_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_driver_.c_str(), 1);
        std::error_code ec;
        // The error_code form reports a failed removal without throwing out of the teardown.
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
    engine::ClipTable clips_;
    std::string old_driver_;
};

TEST_F(MixerTest, PlaysLoopsAndStopsOnTheVoiceTheRulesChose) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Mixer mixer(clips_, folder_.string());
    ASSERT_TRUE(mixer.open());
    mixer.start(3, engine::ClipId(0), true, 0.5);
    EXPECT_TRUE(mixer.sounding(3));
    EXPECT_FALSE(mixer.sounding(0));
    mixer.stop(3);
    EXPECT_FALSE(mixer.sounding(3));

    // A clip whose file is missing is skipped (said once), and the voice falls quiet.
    mixer.start(1, engine::ClipId(0), true, 1);
    testing::internal::CaptureStderr();
    // Voice 1 is looping the beep here, so the missing clip must also silence what the voice
    // played before.
    mixer.start(1, engine::ClipId(1), false, 1);
    mixer.start(1, engine::ClipId(1), false, 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(mixer.sounding(1));
    EXPECT_NE(said.find("gone"), std::string::npos);
    // The first and last match being the same place means the name was printed once for two
    // starts.
    EXPECT_EQ(said.find("gone"), said.rfind("gone"));
    mixer.start(9, engine::ClipId(0), false, 1);  // no such voice: ignored
}

TEST_F(MixerTest, DecodedClipsStayWithinTheLimitAndMusicStreams) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const char* name : {"b2", "b3", "tune"})
        fs::copy_file(folder_ / "sound" / "beep.wav", folder_ / "sound" / (std::string(name) + ".wav"));
    clips_.add({"b2", 0.5, engine::SoundGroup::effects});
    clips_.add({"b3", 0.5, engine::SoundGroup::effects});
    clips_.add({"tune", 0.5, engine::SoundGroup::music});
    // Room for about two decoded beeps at the device's rate.
    platform::Mixer probe(clips_, folder_.string());
    ASSERT_TRUE(probe.open());
    probe.start(0, engine::ClipId(0), false, 1);
    const std::size_t one = probe.cached_bytes();
    ASSERT_GT(one, 0u);
    probe.stop(0);

    // Room for two and a half clips: all the files are copies of one beep, so a third decoded clip
    // would exceed the limit and one must go.
    platform::Mixer mixer(clips_, folder_.string(), one * 2 + one / 2);
    ASSERT_TRUE(mixer.open());
    for (int clip : {0, 2, 3}) {
        mixer.start(0, engine::ClipId(clip), false, 1);
        // Stopping first leaves the clip idle, so it may be let go when the next one needs room.
        mixer.stop(0);
    }
    EXPECT_LE(mixer.cached_bytes(), one * 2 + one / 2);
    // Together the two bounds mean two clips are still cached, so the mixer doesn't simply empty
    // its cache.
    EXPECT_GE(mixer.cached_bytes(), one * 2);

    // A clip that is sounding is never let go, even past the limit.
    mixer.start(1, engine::ClipId(0), true, 1);
    mixer.start(2, engine::ClipId(2), true, 1);
    // Three looping clips need 3 times the size of one against a limit of 2.5, and looping keeps
    // them sounding until the checks.
    mixer.start(3, engine::ClipId(3), true, 1);
    EXPECT_TRUE(mixer.sounding(1));
    EXPECT_TRUE(mixer.sounding(2));
    EXPECT_TRUE(mixer.sounding(3));

    // Music streams on its voice and takes nothing from the clip budget.
    const std::size_t before = mixer.cached_bytes();
    // The tune has the same samples and volume as the beeps, so its music group is what makes it
    // stream.
    mixer.start(4, engine::ClipId(4), true, 0.5);
    EXPECT_TRUE(mixer.sounding(4));
    EXPECT_EQ(mixer.cached_bytes(), before);
    mixer.stop(4);
    EXPECT_FALSE(mixer.sounding(4));
}

TEST_F(MixerTest, WithoutADeviceItWarnsAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    platform::Mixer mixer(clips_, folder_.string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(mixer.open());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("without sound"), std::string::npos);
    // After a failed open(), start() and stop() must still be harmless to call, so a game can run
    // on without sound.
    mixer.start(0, engine::ClipId(0), true, 1);
    EXPECT_FALSE(mixer.sounding(0));
    mixer.stop(0);
}

}  // namespace
