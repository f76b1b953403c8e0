#pragma once
// The sound device behind the engine's five voices. The engine decides what plays and
// what is stolen; this only makes the noise. Without a device it warns once and stays
// silent, and the game plays on exactly as it would with sound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library's own name for its music

namespace platform {

class Mixer : public engine::AudioOut {
public:
    /// Decoded effects, voices and engine sounds are kept up to this many bytes; the least
    /// recently started clip that is not sounding is let go first. Music is streamed.
    static constexpr std::size_t cache_limit = 48u * 1024u * 1024u;

    /// Clips are read from `<data_folder>/sound/<name>.ogg` (or `.wav`) the first time they play.
    Mixer(const engine::ClipTable& clips, std::string data_folder, std::size_t cache_bytes = cache_limit);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the device; on failure says why on stderr once and returns false (silent from then on).
    bool open();

    void start(int voice, engine::ClipId clip, bool loop, double gain) override;
    void stop(int voice) override;

    /// Whether a voice is sounding on the device (for tests and diagnostics).
    bool sounding(int voice) const;
    /// Bytes of decoded clips held now (music excluded).
    std::size_t cached_bytes() const { return cached_bytes_; }

private:
    Mix_Chunk* chunk(engine::ClipId clip);
    std::string clip_file(const engine::ClipInfo& info) const;
    void start_music(int voice, engine::ClipId clip, bool loop, double gain);
    void stop_music();
    /// Lets go of clips, oldest start first, until `incoming` more bytes fit the limit.
    void make_room(std::size_t incoming);
    bool chunk_sounding(const Mix_Chunk* c) const;

    const engine::ClipTable& clips_;
    std::string data_folder_;
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;         ///< by clip id; null until first played
    std::vector<bool> missing_;              ///< clips whose file could not be read (warned once)
    std::vector<std::uint64_t> last_start_;  ///< by clip id: when it last started, for letting go
    std::uint64_t starts_ = 0;
    std::size_t limit_;
    std::size_t cached_bytes_ = 0;
    _Mix_Music* music_ = nullptr;  ///< the streamed piece, while one plays
    int music_voice_ = -1;         ///< the engine voice that owns it
};

}  // namespace platform
