#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
constexpr int voice_count = engine::SoundVoices::voice_count;
}

Mixer::Mixer(const engine::ClipTable& clips, std::string data_folder)
    : clips_(clips), data_folder_(std::move(data_folder)) {}

Mixer::~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c != nullptr) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "holdout: no sound device (%s); playing on without sound\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "holdout: no sound device (%s); playing on without sound\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(voice_count);
    open_ = true;
    return true;
}

Mix_Chunk* Mixer::chunk(engine::ClipId clip) {
    const auto index = static_cast<std::size_t>(clip);
    const engine::ClipInfo* info = clips_.get(clip);
    if (info == nullptr) return nullptr;
    if (index >= chunks_.size()) {
        chunks_.resize(index + 1, nullptr);
        missing_.resize(index + 1, false);
    }
    if (chunks_[index] != nullptr || missing_[index]) return chunks_[index];
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string file = data_folder_ + "/sound/" + info->name + ext;
        if (Mix_Chunk* c = Mix_LoadWAV(file.c_str())) {
            chunks_[index] = c;
            return c;
        }
    }
    missing_[index] = true;
    std::fprintf(stderr, "holdout: %s/sound/%s.ogg: cannot play: %s\n", data_folder_.c_str(), info->name.c_str(),
                 Mix_GetError());
    return nullptr;
}

void Mixer::start(int voice, engine::ClipId clip, bool loop, double gain) {
    if (!open_ || voice < 0 || voice >= voice_count) return;
    Mix_Chunk* c = chunk(clip);
    if (c == nullptr) {
        Mix_HaltChannel(voice);
        return;
    }
    const int volume = int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
    Mix_Volume(voice, volume);
    Mix_PlayChannel(voice, c, loop ? -1 : 0);
}

void Mixer::stop(int voice) {
    if (!open_ || voice < 0 || voice >= voice_count) return;
    Mix_HaltChannel(voice);
}

bool Mixer::sounding(int voice) const {
    return open_ && Mix_Playing(voice) != 0;
}

}  // namespace platform
