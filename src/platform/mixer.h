#pragma once
// The sound device behind the engine's five voices. The engine decides what plays and
// what is stolen; this only makes the noise. Without a device it warns once and stays
// silent, and the game plays on exactly as it would with sound.

#include <string>
#include <vector>

#include "engine/sound.h"

struct Mix_Chunk;

namespace platform {

class Mixer : public engine::AudioOut {
public:
    /// Clips are read from `<data_folder>/sound/<name>.ogg` (or `.wav`) the first time they play.
    Mixer(const engine::ClipTable& clips, std::string data_folder);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Opens the device; on failure says why on stderr once and returns false (silent from then on).
    bool open();
    bool has_device() const { return open_; }

    void start(int voice, engine::ClipId clip, bool loop, double gain) override;
    void stop(int voice) override;

    /// Whether a voice is sounding on the device (for tests and diagnostics).
    bool sounding(int voice) const;

private:
    Mix_Chunk* chunk(engine::ClipId clip);

    const engine::ClipTable& clips_;
    std::string data_folder_;
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;  ///< by clip id; null until first played
    std::vector<bool> missing_;       ///< clips whose file could not be read (warned once)
};

}  // namespace platform
