#pragma once
// Five sound voices with priorities, groups and loops. The rules decide here which clip
// plays and which is stolen; the platform only makes the noise (or, in the drive tool,
// nothing at all), so a game plays the same with or without a sound device.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names a clip. Code uses the generated constants in `assets/clip_ids.h`.
enum class ClipId : std::uint16_t { none = 0xFFFF };

/// Groups are loaded at start and stopped as a whole.
enum class SoundGroup : std::uint8_t { effects, music, announcer, engine };

struct ClipInfo {
    std::string name;
    double seconds = 0;
    SoundGroup group = SoundGroup::effects;
};

/// The clip table, read from the baked `clips.toml`.
class ClipTable {
public:
    bool load(const std::string& path, std::string& error);
    void add(ClipInfo info);
    const ClipInfo* get(ClipId id) const;
    ClipId id_of(std::string_view name) const;
    const std::vector<ClipInfo>& all() const { return clips_; }

private:
    std::vector<ClipInfo> clips_;
};

/// What actually plays sound. The platform's mixer implements it; the null one is silent.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void start(int voice, ClipId clip, bool loop, double gain) = 0;
    virtual void stop(int voice) = 0;
};

class SoundVoices {
public:
    static constexpr int voice_count = 5;

    SoundVoices(const ClipTable& clips, AudioOut* out) : clips_(clips), out_(out) {}

    /// Starts a clip on a free voice, or steals the voice of lowest priority below this
    /// one (oldest first among equals). Returns the voice, or -1 when it was dropped.
    int play(ClipId clip, int priority, bool loop);
    void stop(int voice);
    void stop_group(SoundGroup group);
    void stop_all();
    bool playing(ClipId clip) const;

    /// Advances time by one frame; voices whose clip ended become free.
    void advance(double seconds);

    struct Voice {
        ClipId clip = ClipId::none;
        int priority = 0;
        bool loop = false;
        double left = 0;  ///< seconds to the end of a clip played once
        std::uint64_t started = 0;
    };
    const std::array<Voice, voice_count>& voices() const { return voices_; }

private:
    const ClipTable& clips_;
    AudioOut* out_;
    std::array<Voice, voice_count> voices_{};
    std::uint64_t counter_ = 0;
};

}  // namespace engine
