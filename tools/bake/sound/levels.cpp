#include "levels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_bake {

namespace {

// Interface cues sit below the action; voices and the announcer above it; music under all.
const std::array<LevelKind, 6> kinds{{
    {"interface", -21.0, 0.1},
    {"effect", -16.0, 0.1},
    {"engine", -19.0, 0.4},
    {"voice", -14.0, 0.1},
    {"announcer", -13.0, 0.1},
    {"music", -26.0, 0.0},
}};

double to_db(double amplitude) {
    return amplitude > 1e-6 ? 20.0 * std::log10(amplitude) : -120.0;
}
double from_db(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace

bool level_kind(const std::string& name, LevelKind& kind) {
    for (const auto& k : kinds) {
        if (k.name == name) {
            kind = k;
            return true;
        }
    }
    return false;
}

double loudness_db(const Wave& wave, double window_seconds) {
    const std::size_t frames = wave.frames();
    if (frames == 0) return -120.0;
    const auto ch = static_cast<std::size_t>(wave.channels);
    std::size_t window = window_seconds > 0 ? static_cast<std::size_t>(window_seconds * wave.rate) : frames;
    window = std::clamp<std::size_t>(window, 1, frames);
    // Running sum of squares over frames, so every window costs two lookups.
    std::vector<double> sums(frames + 1, 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        double sq = 0;
        for (std::size_t c = 0; c < ch; ++c) sq += wave.samples[f * ch + c] * wave.samples[f * ch + c];
        sums[f + 1] = sums[f] + sq / static_cast<double>(ch);
    }
    double loudest = 0;
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(wave.rate) / 200);
    for (std::size_t start = 0; start + window <= frames; start += hop) {
        loudest = std::max(loudest, (sums[start + window] - sums[start]) / static_cast<double>(window));
    }
    return to_db(std::sqrt(loudest));
}

double peak_db(const Wave& wave) {
    double peak = 0;
    for (double s : wave.samples) peak = std::max(peak, std::abs(s));
    return to_db(peak);
}

namespace {

/// Holds every peak under the ceiling: the gain ramps down ahead of a peak (2 ms) and back
/// up after it (60 ms).
void limit(Wave& wave) {
    const std::size_t frames = wave.frames();
    const auto ch = static_cast<std::size_t>(wave.channels);
    const double ceiling = from_db(ceiling_db);
    std::vector<double> allowed(frames, 1.0);
    for (std::size_t f = 0; f < frames; ++f) {
        double peak = 0;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::abs(wave.samples[f * ch + c]));
        if (peak > ceiling) allowed[f] = ceiling / peak;
    }
    const double attack_step = 1.0 / (0.002 * wave.rate);
    const double release_step = 1.0 / (0.060 * wave.rate);
    for (std::size_t f = frames; f-- > 1;) allowed[f - 1] = std::min(allowed[f - 1], allowed[f] + attack_step);
    for (std::size_t f = 1; f < frames; ++f) allowed[f] = std::min(allowed[f], allowed[f - 1] + release_step);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < ch; ++c) wave.samples[f * ch + c] *= allowed[f];
    }
}

}  // namespace

void finish_level(Wave& wave, const LevelKind& kind) {
    // Limiting a sharp clip takes some of its level; make that up and limit again, a few times.
    for (int pass = 0; pass < 4; ++pass) {
        const double now = loudness_db(wave, kind.window_seconds);
        if (now <= -119.0) return;
        if (pass > 0 && std::abs(kind.target_db - now) < 0.25) break;
        const double gain = from_db(kind.target_db - now);
        for (double& s : wave.samples) s *= gain;
        limit(wave);
    }
}

}  // namespace sound_bake
