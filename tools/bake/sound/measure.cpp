/*
 * Reduces clips to figures that can be set side by side. fingerprint mixes a wave to mono, cuts it
 * into equal slices and lets add_bands run overlapping windows through fft, summing their power
 * into logarithmic frequency bands. The result becomes decibels relative to the clip's own peak,
 * so overall level drops out before fingerprint_distance compares two of them. clip_family works
 * from names alone, and the byte counts are plain arithmetic.
 */
#include "measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string_view>

namespace sound_bake {

namespace {

struct FamilyRule {
    std::string_view prefix;
    std::string_view family;
};

// Longer prefixes first where one starts another ("sn_sup_" before the shots' "sn").
constexpr std::array<FamilyRule, 15> family_rules{{
    {"sn_mz_", "music"},
    {"snk_", "engines"},
    {"snm_", "interface"},
    {"snr_", "machines"},
    {"snd_", "machines"},
    {"sn_sup_", "special"},
    {"sn_bboi_", "blows"},
    {"sn_s30_", "deaths"},
    {"sn_mnstr_", "roars"},
    {"sn_mdev_", "roars"},
    {"stolk_", "hits"},
    {"sn_arbl_", "hits"},
    {"sn_elkt_", "hits"},
    {"vzriv_", "explosions"},
    {"rabot_", "work"},
}};

constexpr int fft_size = 2048;
constexpr int slices = 12;
constexpr int bands = 24;
constexpr double lowest_hz = 50, highest_hz = 16000;
constexpr double floor_db = -50;

// In-place radix-2 transform without scaling; the size must be a power of two, as fft_size is.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Bit-reversal order: j counts with its bits mirrored, so for n = 8, i = 1 pairs with j = 4
    // and i = 3 with j = 6. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w_len(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= w_len;
            }
        }
    }
}

/// Power in each band of one window starting at `from` (zero past the end).
void add_bands(const std::vector<double>& mono, std::size_t from, int rate, std::array<double, bands>& power) {
    std::vector<std::complex<double>> buf(fft_size);
    for (int i = 0; i < fft_size; ++i) {
        const std::size_t at = from + static_cast<std::size_t>(i);
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (fft_size - 1));
        buf[static_cast<std::size_t>(i)] = at < mono.size() ? mono[at] * hann : 0.0;
    }
    fft(buf);
    const double ratio = std::log(highest_hz / lowest_hz);
    // Bin 0 is the constant offset and is left out, as is everything from half the sample rate up,
    // which mirrors the lower bins for real input.
    for (int k = 1; k < fft_size / 2; ++k) {
        const double hz = static_cast<double>(k) * rate / fft_size;
        if (hz < lowest_hz || hz >= highest_hz) continue;
        // Bands are equal steps of pitch, not of hertz: 1000 Hz gives log(20) / log(320) * 24 =
        // 12.46, so band 12.
        const int band = static_cast<int>(std::log(hz / lowest_hz) / ratio * bands);
        power[static_cast<std::size_t>(std::clamp(band, 0, bands - 1))] += std::norm(buf[static_cast<std::size_t>(k)]);
    }
}

}  // namespace

std::string clip_family(const std::string& name, const std::string& kind) {
    for (const FamilyRule& rule : family_rules)
        if (name.starts_with(rule.prefix)) return std::string(rule.family);
    // The weapons' shot clips are "sn" and their shot sound code: sn201_pest_A1.
    if (name.size() > 2 && name.starts_with("sn") && std::isdigit(static_cast<unsigned char>(name[2]))) return "shots";
    if (kind == "voice") return "voices";
    return kind;
}

std::vector<double> fingerprint(const Wave& wave) {
    const std::size_t frames = wave.frames();
    const auto ch = static_cast<std::size_t>(std::max(1, wave.channels));
    std::vector<double> mono(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (std::size_t c = 0; c < ch; ++c) sum += wave.samples[f * ch + c];
        mono[f] = sum / static_cast<double>(ch);
    }
    std::vector<double> out;
    out.reserve(slices * bands);
    for (int s = 0; s < slices; ++s) {
        // Multiplying before dividing lets the slices meet without gaps: 100 frames give 0..8,
        // 8..16 and at last 91..100.
        const std::size_t begin = frames * static_cast<std::size_t>(s) / slices;
        const std::size_t end = frames * static_cast<std::size_t>(s + 1) / slices;
        std::array<double, bands> power{};
        std::size_t at = begin;
        // Windows advance by half their size, and at least one runs even for an empty slice. A
        // slice of 5000 frames gets windows at 0, 1024, 2048 and 3072; the last reaches 120 frames
        // past its end.
        do {
            add_bands(mono, at, wave.rate, power);
            at += fft_size / 2;
        } while (at + fft_size / 2 < end);
        // The small addend keeps the logarithm finite: a band without power reads -120 dB.
        for (double p : power) out.push_back(10 * std::log10(p + 1e-12));
    }
    // The peak is taken over all slices, so loudness changes along the clip survive. A silent clip
    // has -120 everywhere and comes out as all zeros.
    const double top = *std::max_element(out.begin(), out.end());
    for (double& v : out) v = std::max(v - top, floor_db);
    return out;
}

double fingerprint_distance(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.empty()) return floor_db;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

double baked_bytes(const Wave& wave) {
    return static_cast<double>(wave.samples.size()) * 2;
}

double device_bytes(double seconds) {
    return seconds * 44100 * 2 * 2;
}

}  // namespace sound_bake
