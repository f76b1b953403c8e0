#include "clip_out.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "levels.h"
#include "run.h"

namespace sound_bake {

namespace {

/// The encoder rounds peaks a little higher than it was given; decode, and where a peak
/// came out at -1 dBFS or more, turn the clip down and encode again.
bool encode(Wave& wave, const ClipTarget& target, std::string& error) {
    const std::string wav = (std::filesystem::path(target.work) / "final.wav").string();
    const std::string back = (std::filesystem::path(target.work) / "decoded.wav").string();
    std::filesystem::create_directories(std::filesystem::path(target.ogg).parent_path());
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!write_wav(wav, wave, error)) return false;
        // Quality 4 is transparent enough for these and keeps the files small.
        if (!run_program({"sox", "-q", wav, "-C", "4", target.ogg}, error)) return false;
        if (!run_program({"sox", "-q", target.ogg, "-b", "16", back}, error)) return false;
        Wave decoded;
        if (!read_wav(back, decoded, error)) return false;
        const double over = peak_db(decoded) - max_peak_db;
        if (over < 0) break;
        const double cut = std::pow(10.0, -(over + 0.3) / 20.0);
        for (double& s : wave.samples) s *= cut;
    }
    if (std::getenv("HOLDOUT_KEEP_WORK") == nullptr) {
        std::filesystem::remove(wav);
        std::filesystem::remove(back);
    }
    return true;
}

/// Drops the tail once it stays below -60 dBFS: memory holds every effect decoded, so
/// inaudible seconds cost. The last 10 ms fade out.
void trim_tail(Wave& wave) {
    const double floor = 0.001;
    const auto ch = static_cast<std::size_t>(wave.channels);
    std::size_t last = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        if (std::abs(wave.samples[i]) > floor) last = i / ch;
    }
    const std::size_t fade = static_cast<std::size_t>(wave.rate) / 100;
    const std::size_t keep = std::min(wave.frames(), last + 1 + fade);
    for (std::size_t f = keep > fade ? keep - fade : 0; f < keep; ++f) {
        const double g = static_cast<double>(keep - f) / static_cast<double>(fade);
        for (std::size_t c = 0; c < ch; ++c) wave.samples[f * ch + c] *= std::min(1.0, g);
    }
    wave.samples.resize(keep * ch);
}

}  // namespace

std::string group_of_kind(const std::string& kind) {
    if (kind == "music" || kind == "engine" || kind == "announcer") return kind;
    return "effects";
}

bool finish_clip(Wave wave, const std::string& kind_name, Ending ending, const ClipTarget& target, std::string& error) {
    LevelKind kind;
    if (!level_kind(kind_name, kind)) {
        error = fmt::format("{}: no level kind {}", target.name, kind_name);
        return false;
    }
    if (wave.frames() == 0 || peak_db(wave) < -90) {
        error = target.name + ": the clip came out silent";
        return false;
    }
    finish_level(wave, kind);
    if (ending == Ending::trim) trim_tail(wave);
    if (!encode(wave, target, error)) return false;
    std::ofstream info(target.info);
    info << fmt::format("[[clip]]\nname = \"{}\"\nseconds = {}\ngroup = \"{}\"\nkind = \"{}\"\n\n", target.name,
                        wave.seconds(), group_of_kind(kind_name), kind_name);
    if (!info) {
        error = target.info + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace sound_bake
