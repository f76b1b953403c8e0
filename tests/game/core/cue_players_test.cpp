#include "game/core/sound_cues.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/cue_tables.h"
#include "game/core/sistem.h"

namespace holdout {
namespace {

/// Notes the name of every clip that starts.
class HeardClips : public engine::AudioOut {
public:
    explicit HeardClips(const engine::ClipTable& clips) : clips_(clips) {}
    void start(int, engine::ClipId clip, bool loop, double) override {
        heard.push_back(clips_.get(clip)->name + (loop ? " (loop)" : ""));
    }
    void stop(int) override { ++stops; }
    std::vector<std::string> heard;
    int stops = 0;

private:
    const engine::ClipTable& clips_;
};

/// A world with a handful of clips, short enough to free their voice in a frame.
class CuePlayers : public ::testing::Test {
protected:
    engine::ClipTable clips = [] {
        engine::ClipTable t;
        for (const char* name : {"snm_5050", "snm_5099", "snm_5119", "sn_bboi_104_A1", "sn_bboi_105_A1", "sn_ML_Gran",
                                 "sn_idyt_eng", "snk_5201"})
            t.add({name, 0.01, engine::SoundGroup::effects});
        // Every variant of the codes the tests request, so that each request can be heard.
        const std::pair<const char*, int> variants[] = {{"vzriv_SV_A", 7}, {"sn201_pest_A", 5}, {"rabot_fot_A", 4},
                                                        {"sn_S1_A", 8},    {"sn_S2_A", 9},      {"sn_bboi_101_A", 5}};
        for (const auto& [stem, count] : variants)
            for (int v = 1; v <= count; ++v) t.add({stem + std::to_string(v), 0.01, engine::SoundGroup::effects});
        t.add({"sn_mz_GMap", 60, engine::SoundGroup::music});
        t.add({"snk_5202", 2, engine::SoundGroup::engine});
        return t;
    }();
    HeardClips out{clips};
    std::unique_ptr<engine::World> world = [this] {
        engine::WorldSetup setup;
        setup.clips = &clips;
        setup.audio = &out;
        return std::make_unique<engine::World>(std::move(setup));
    }();
    ob_sistem& s = world->create<ob_sistem>(0, 0);

    /// Requests the code into the slot every frame and gives the frames it was heard in.
    std::vector<int> heard_frames(CueSlot ob_sistem::*slot, double code, int frames) {
        std::vector<int> at;
        for (int f = 0; f < frames; ++f) {
            const std::size_t before = out.heard.size();
            s.*slot = code;
            play_sound_cues(s);
            if (out.heard.size() > before) at.push_back(f);
            world->sound().stop_all();  // keep the voices free: only the cue rules decide
        }
        return at;
    }
};

TEST_F(CuePlayers, EachSlotDropsRequestsWhileItsCooldownRuns) {
    struct Case {
        CueSlot ob_sistem::*slot;
        double code;
        double speed;
        int frames;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {&ob_sistem::Klass_4, 5050, 1, 7, {0, 2, 4, 6}},  // interface: 2 at every speed
        {&ob_sistem::Klass_4, 5050, 3, 7, {0, 2, 4, 6}},
        {&ob_sistem::Klass_5, 201, 1, 5, {0, 2, 4}},  // shots: 2 / 4 / 6
        {&ob_sistem::Klass_5, 201, 3, 7, {0, 6}},
        {&ob_sistem::Klass_7, 10, 1, 21, {0, 10, 20}},  // work: 10 / 20 / 30
        {&ob_sistem::Klass_7, 10, 2, 21, {0, 20}},
        {&ob_sistem::Klass_3, 110, 1, 31, {0, 30}},    // a short voice line: 30 / 45 / 60
        {&ob_sistem::Klass_3, 111, 2, 91, {0, 90}},    // a long one: 60 / 90 / 120
        {&ob_sistem::Klass_5B, 101, 1, 5, {0, 2, 4}},  // blows: 2 / 4 / 6
        {&ob_sistem::Klass_5B, 104, 1, 31, {0, 30}},   // heavy blows: 30 / 60 / 90
        {&ob_sistem::Klass_5B, 105, 3, 31, {0, 30}},   // the quick one: 10 / 20 / 30
        {&ob_sistem::Klass_5A, 55, 2, 5, {0, 4}},      // explosions: 2 / 4 / 6
    };
    for (const Case& c : cases) {
        skr_sn_akt_a(s);
        s.x_klass_speed = c.speed;
        EXPECT_EQ(heard_frames(c.slot, c.code, c.frames), c.heard) << "code " << c.code << " at speed " << c.speed;
    }
}

TEST_F(CuePlayers, ARefusedTapIsSeenWhereItLandedWithOrWithoutSound) {
    const auto tap = [&](int wx, int wy) {
        world->frame({{engine::RawInput::Kind::down, 0, wx, wy}});
        world->frame({{engine::RawInput::Kind::up, 0, wx, wy}});
    };
    for (const double sound : {1.0, 0.0}) {
        skr_sn_akt_a(s);
        s.sound = sound;
        tap(300, 200);
        s.Klass_4 = InterfaceCue::tap;
        world->frame({});
        EXPECT_FALSE(s.refusal_mark.showing()) << "an answered tap shows nothing";

        tap(700, 400);
        s.Klass_4 = InterfaceCue::refused;
        s.tm_Kl_4 = 5;  // a cooling slot drops the sound, not the mark
        world->frame({});
        ASSERT_TRUE(s.refusal_mark.showing()) << "sound " << sound;
        const engine::Point at = world->window_to_view(700, 400);
        EXPECT_EQ(s.refusal_mark.x(), at.x);
        EXPECT_EQ(s.refusal_mark.y(), at.y);
        const std::uint64_t shown = world->state_hash();
        s.refusal_mark = RefusalMark{};
        EXPECT_EQ(world->state_hash(), shown) << "the mark is no part of the game's state";
        s.refusal_mark.show();

        // It fades within a fraction of a second, at any frame rate.
        const int frames = static_cast<int>(RefusalMark::lasts * world->frame_rate()) + 1;
        for (int f = 0; f < frames; ++f) world->frame({});
        EXPECT_FALSE(s.refusal_mark.showing());
    }
}

TEST_F(CuePlayers, AnExplosionHoldsShotsWorkAndVoices) {
    s.Klass_5A = ExplosionCue::ordinary;
    s.Klass_5 = 201;
    s.Klass_7 = 10;
    s.Klass_3 = 111;
    play_sound_cues(s);
    // The voice runs before the explosion and is heard; the shot and the work are dropped.
    ASSERT_EQ(out.heard.size(), 2u);
    EXPECT_EQ(out.heard[0].rfind("sn_S2_A", 0), 0u);
    EXPECT_EQ(out.heard[1].rfind("vzriv_SV_A", 0), 0u);
    EXPECT_EQ(s.Klass_5, 0);
    EXPECT_EQ(s.tm_Kl_3, 15) << "the hold replaces the voice's own longer cooldown";
    world->sound().stop_all();
    EXPECT_EQ(heard_frames(&ob_sistem::Klass_5, 201, 4), (std::vector<int>{2}))
        << "a hold of 4 set earlier in the order lets shots play 3 frames later";
}

TEST_F(CuePlayers, AnAnnouncementSilencesAVoiceOfTheSameFrameAndNonePlaysInChinese) {
    s.Klass_2A = AnnouncerCue::wave_coming;
    s.Klass_3 = 110;
    play_sound_cues(s);
    EXPECT_EQ(out.heard, (std::vector<std::string>{"sn_idyt_eng"}));
    EXPECT_EQ(s.tm_Kl_3, 59) << "60, counted down once by the voice player of the same frame";

    skr_sn_akt_a(s);
    out.heard.clear();
    s.Lang = Language::chinese;
    s.Klass_2A = AnnouncerCue::wave_coming;
    play_sound_cues(s);
    EXPECT_TRUE(out.heard.empty());
    EXPECT_EQ(s.tm_Kl_3, 0);
}

TEST_F(CuePlayers, SoundAndMusicSwitchesAndTheEngineLatch) {
    s.sound = 0;
    s.Klass_4 = InterfaceCue::tap;
    s.Klass_1 = MusicCue::world_map;
    play_sound_cues(s);
    EXPECT_EQ(out.heard, (std::vector<std::string>{"sn_mz_GMap (loop)"})) << "music ignores the sound switch";
    EXPECT_EQ(s.Klass_4, 0) << "a dropped request is not kept";

    s.music = 0;
    s.Klass_1 = MusicCue::world_map;
    play_sound_cues(s);
    EXPECT_FALSE(world->sound().playing(clips.id_of("sn_mz_GMap"))) << "a request with music off only stops";
    EXPECT_EQ(out.heard.size(), 1u);

    s.sound = 1;
    out.heard.clear();
    for (int f = 0; f < 3; ++f) {
        s.Klass_1K = 5202;
        play_sound_cues(s);
    }
    EXPECT_EQ(out.heard, (std::vector<std::string>{"snk_5202 (loop)"}));
    s.Klass_1K = VehicleCue::stop;  // a bare stop is ignored while the loop latches
    play_sound_cues(s);
    EXPECT_TRUE(world->sound().playing(clips.id_of("snk_5202")));
    skr_stop_sncar(s);
    play_sound_cues(s);
    EXPECT_FALSE(world->sound().playing(clips.id_of("snk_5202")));
}

TEST_F(CuePlayers, CodesWithoutAClipStillHoldTheirSlot) {
    s.Klass_4 = 1;  // special ammunition of class 1 has no clip
    play_sound_cues(s);
    EXPECT_TRUE(out.heard.empty());
    EXPECT_EQ(s.tm_Kl_4, 2);
    s.Klass_3 = 113;  // no such voice line
    play_sound_cues(s);
    EXPECT_EQ(s.tm_Kl_3, 0);
    s.Klass_4 = 5121;  // the three first-aid kits share a clip
    s.tm_Kl_4 = 0;
    play_sound_cues(s);
    EXPECT_EQ(out.heard, (std::vector<std::string>{"snm_5119"}));
}

TEST_F(CuePlayers, PositionalCuesAreHeardOnlyInsideTheBoxAroundTheViewCentre) {
    // The global state's view is 1600 x 900; the camera, zoomed to 720 high, is 1280 wide.
    world->camera().x = 100;
    world->camera().y = 50;
    world->camera().height = 720;
    struct Case {
        double x, y;
        bool heard, near_camera_view;
    };
    // Heard about (900, 500), 880 x 495 each way; the camera's own view is centred on
    // (740, 410) and reaches 704 x 396 each way, inside the first box.
    const Case cases[] = {
        {900, 500, true, true},  {1779, 500, true, false}, {1781, 500, false, false}, {19, 500, false, false},
        {900, 994, true, false}, {900, 996, false, false}, {900, 4, false, false},    {37, 410, true, true},
        {1443, 410, true, true}, {1444, 410, true, false}, {740, 805, true, true},    {740, 807, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in_hearing_area(*world, c.x, c.y), c.heard) << c.x << ", " << c.y;
        EXPECT_EQ(near_view_centre(*world, c.x, c.y), c.near_camera_view) << c.x << ", " << c.y;
    }
    s.destroy();
    EXPECT_FALSE(in_hearing_area(*world, 900, 500));  // nobody to ask the view's size
    EXPECT_TRUE(near_view_centre(*world, 740, 410));
}

TEST(VoiceClips, LeadersHaveTheirOwnPrefixAndTheFifthReusesHisGrenadeLine) {
    EXPECT_EQ(voice_clip(110).clip.stem, "sn_S1_A");
    EXPECT_EQ(voice_clip(110).clip.count, 8);
    EXPECT_TRUE(voice_clip(120).short_line);
    EXPECT_FALSE(voice_clip(121).short_line);
    EXPECT_EQ(voice_clip(2111).clip.stem, "sn_SN2_A");
    EXPECT_EQ(voice_clip(2111).clip.count, 4);
    EXPECT_EQ(voice_clip(3122).clip.stem, "sn_CP_n33");
    EXPECT_EQ(voice_clip(122).clip.count, 2);
    EXPECT_EQ(voice_clip(5154).clip.stem, "sn_ML_Gran");
    EXPECT_EQ(voice_clip(4154).clip.stem, "sn_DR_RR_Comp");
    for (double bad : {113.0, 6110.0, -110.0, 110.5}) EXPECT_FALSE(voice_clip(bad).valid) << bad;
}

TEST(CueClips, EveryBakedClipIsPlayedBySomeCue) {
    // A clip that no cue names is a name the players and the sound bake disagree on.
    engine::ClipTable baked;
    std::string error;
    ASSERT_TRUE(baked.load(std::string(HOLDOUT_TEST_DATA_DIR) + "/clips.toml", error)) << error;
    const std::vector<std::string> names = all_cue_clip_names();
    const std::set<std::string> reachable(names.begin(), names.end());
    for (const engine::ClipInfo& clip : baked.all()) EXPECT_TRUE(reachable.count(clip.name)) << clip.name;
}

/// A game's cue players over the baked clip table, noting what every request starts.
struct BakedCues {
    engine::ClipTable clips;
    std::unique_ptr<HeardClips> out;
    std::unique_ptr<engine::World> world;
    ob_sistem* s = nullptr;

    BakedCues() {
        std::string error;
        EXPECT_TRUE(clips.load(std::string(HOLDOUT_TEST_DATA_DIR) + "/clips.toml", error)) << error;
        out = std::make_unique<HeardClips>(clips);
        engine::WorldSetup setup;
        setup.clips = &clips;
        setup.audio = out.get();
        world = std::make_unique<engine::World>(std::move(setup));
        s = &world->create<ob_sistem>(0, 0);
    }

    /// Requests the code in a fresh state again and again; gives every clip name it started.
    std::set<std::string> heard(CueSlot ob_sistem::*slot, double code, int tries) {
        std::set<std::string> names;
        for (int i = 0; i < tries; ++i) {
            skr_sn_akt_a(*s);
            out->heard.clear();
            s->*slot = code;
            play_sound_cues(*s);
            world->sound().stop_all();
            for (std::string name : out->heard) {
                if (const auto loop = name.find(" (loop)"); loop != std::string::npos) name.erase(loop);
                names.insert(name);
            }
        }
        return names;
    }
};

TEST(CueClips, EveryCodeReachesEachOfItsBakedClipsAndTogetherTheyReachThemAll) {
    // Played through the real players, so a clip that a code names but the bake never made,
    // or a variant the random choice can never pick, shows here.
    BakedCues g;
    namespace t = cue_tables;
    std::set<std::string> reached;
    auto expect = [&](CueSlot ob_sistem::*slot, double code, std::size_t variants) {
        const std::set<std::string> names = g.heard(slot, code, variants == 1 ? 1 : 60 * static_cast<int>(variants));
        EXPECT_EQ(names.size(), variants) << "code " << code;
        for (const std::string& n : names) EXPECT_NE(g.clips.id_of(n), engine::ClipId::none) << n;
        reached.insert(names.begin(), names.end());
    };
    auto rows = [&](CueSlot ob_sistem::*slot, const auto& table) {
        for (const t::NamedClips& row : table) expect(slot, row.code, row.count == 0 ? 1 : row.count);
    };
    rows(&ob_sistem::Klass_1, t::music);
    rows(&ob_sistem::Klass_2, t::roars);
    rows(&ob_sistem::Klass_4, t::machines);
    rows(&ob_sistem::Klass_4, t::special_ammo);
    rows(&ob_sistem::Klass_5A, t::explosions);
    rows(&ob_sistem::Klass_5B, t::impacts);
    rows(&ob_sistem::Klass_5, t::shots);
    rows(&ob_sistem::Klass_7, t::work);
    for (int code : t::interface_sounds) expect(&ob_sistem::Klass_4, code, 1);
    for (int code = num(VehicleCue::start_first); code <= num(VehicleCue::loop_last); ++code)
        expect(&ob_sistem::Klass_1K, code, 1);
    for (int type = 0; type <= 5; ++type)
        for (int line = 110; line <= 156; ++line)
            if (const VoiceClip v = voice_clip(type * 1000 + line); v.valid)
                expect(&ob_sistem::Klass_3, type * 1000 + line, v.clip.count == 0 ? 1 : v.clip.count);
    for (int lang = 0; lang <= 6; ++lang) {
        g.s->Lang = static_cast<Language>(lang);
        for (const t::NamedClips& row : t::announcer) expect(&ob_sistem::Klass_2A, row.code, 1);
    }
    std::size_t missing = 0;
    for (const engine::ClipInfo& clip : g.clips.all())
        if (!reached.count(clip.name)) {
            ++missing;
            ADD_FAILURE() << clip.name << " is reached by no code";
        }
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(reached.size(), g.clips.all().size());
}

}  // namespace
}  // namespace holdout
