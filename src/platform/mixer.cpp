/*
 * Plays the engine's numbered voices through SDL_mixer. Until open() succeeds, start and stop do
 * nothing. After that, start sends music clips to the single streamed music slot and other clips
 * to the mixer channel with the voice's number; chunk() decodes those on first use and make_room()
 * holds the decoded bytes near the limit. music_voice_ records which voice has the music slot, so
 * that a stop or restart of that voice reaches it.
 */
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

Mixer::Mixer(const engine::ClipTable& clips, std::string data_folder, std::size_t cache_bytes)
    : clips_(clips), data_folder_(std::move(data_folder)), limit_(cache_bytes) {}

// Playback is halted before the clips are freed, since SDL_mixer reads their samples while they
// sound, and the device closes after that. When open() never succeeded there is nothing to undo.
Mixer::~Mixer() {
    if (!open_) return;
    stop_music();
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
    last_start_.resize(chunks_.size(), 0);
    // Stamped for cached and failed clips too. The count only grows, so a smaller stamp means an
    // earlier start.
    last_start_[index] = ++starts_;
    if (chunks_[index] != nullptr || missing_[index]) return chunks_[index];
    const std::string file = clip_file(*info);
    if (Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str())) {
        // Room is made before the new clip is stored: it is not sounding yet, so make_room could
        // otherwise free it straight away.
        make_room(c->alen);
        chunks_[index] = c;
        cached_bytes_ += c->alen;
        return c;
    }
    missing_[index] = true;
    std::fprintf(stderr, "holdout: %s/sound/%s.ogg: cannot play: %s\n", data_folder_.c_str(), info->name.c_str(),
                 file.empty() ? "no such file" : Mix_GetError());
    return nullptr;
}

std::string Mixer::clip_file(const engine::ClipInfo& info) const {
    for (const char* ext : {".ogg", ".wav"}) {
        std::string file = data_folder_ + "/sound/" + info.name + ext;
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            SDL_RWclose(rw);
            return file;
        }
    }
    return {};
}

bool Mixer::chunk_sounding(const Mix_Chunk* c) const {
    for (int v = 0; v < voice_count; ++v)
        if (Mix_Playing(v) != 0 && Mix_GetChunk(v) == c) return true;
    return false;
}

void Mixer::make_room(std::size_t incoming) {
    // With a limit of 48, 40 held and 10 coming, freeing one silent clip of 5 leaves 35 + 10,
    // which fits. A clip larger than the limit is still kept once every silent one is gone.
    while (cached_bytes_ + incoming > limit_) {
        // An index of chunks_.size() means no candidate yet.
        std::size_t oldest = chunks_.size();
        for (std::size_t i = 0; i < chunks_.size(); ++i) {
            if (chunks_[i] == nullptr || chunk_sounding(chunks_[i])) continue;
            if (oldest == chunks_.size() || last_start_[i] < last_start_[oldest]) oldest = i;
        }
        if (oldest == chunks_.size()) return;  // everything held is sounding: go over for now
        cached_bytes_ -= chunks_[oldest]->alen;
        Mix_FreeChunk(chunks_[oldest]);
        chunks_[oldest] = nullptr;
    }
}

void Mixer::start_music(int voice, engine::ClipId clip, bool loop, double gain) {
    stop_music();
    const engine::ClipInfo* info = clips_.get(clip);
    const std::string file = info ? clip_file(*info) : std::string();
    music_ = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
    if (music_ == nullptr) {
        if (info) std::fprintf(stderr, "holdout: %s: cannot stream: %s\n", file.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
    // Mix_PlayMusic counts plays, so once is 1; Mix_PlayChannel counts repeats, so in start() once
    // is 0.
    Mix_PlayMusic(music_, loop ? -1 : 1);
    music_voice_ = voice;
}

void Mixer::stop_music() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    music_voice_ = -1;
}

void Mixer::start(int voice, engine::ClipId clip, bool loop, double gain) {
    if (!open_ || voice < 0 || voice >= voice_count) return;
    // A voice that held the music gives up the stream even when its next clip is an effect, or the
    // two would sound together.
    if (voice == music_voice_) stop_music();
    const engine::ClipInfo* info = clips_.get(clip);
    if (info != nullptr && info->group == engine::SoundGroup::music) {
        Mix_HaltChannel(voice);
        start_music(voice, clip, loop, gain);
        return;
    }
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
    if (voice == music_voice_) stop_music();
    Mix_HaltChannel(voice);
}

bool Mixer::sounding(int voice) const {
    if (!open_) return false;
    if (voice == music_voice_) return Mix_PlayingMusic() != 0;
    return Mix_Playing(voice) != 0;
}

}  // namespace platform
