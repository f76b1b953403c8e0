/*
 * Renders a recipe into one channel of samples. render sizes a buffer, has render_onset add each
 * layer's onsets into it, runs echo and then reverb over the sum, and last joins the loop or fades
 * the end. A single Noise, seeded from the clip name, serves all layers, so the order and number
 * of draws are part of the sound: one draw more changes what comes after it. Filter, phase and
 * noise colour state belong to one onset and start afresh with the next.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound_bake {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

/// A small seeded generator: the same name always gives the same clip.
class Noise {
public:
    // The added constant gives seed 0 a non-zero state; from zero the shifts and xors in next()
    // would yield zero for good.
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }
    /// Uniform in -1..1.
    double bipolar() { return static_cast<double>(next() >> 11) / 4503599627370496.0 - 1.0; }
    // 53 bits over 2^53 reach 0 but not 1, so unit() < p holds with probability p, and never for p
    // = 0.
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t state_;
};

// Has to give the same value everywhere, as it decides how a clip sounds; std::hash may differ
// between libraries.
std::uint64_t hash_name(const std::string& name) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    return h;
}

/// A two-pole filter whose cutoff may move while it runs.
class Biquad {
public:
    // Replaces the coefficients but keeps the past samples, so the cutoff can move without
    // restarting the sound. It is held to 10..19845 Hz, short of half the rate. q must not be 0,
    // as alpha divides by it.
    void set(FilterKind kind, double cutoff, double q) {
        const double w = two_pi * std::clamp(cutoff, 10.0, bake_rate * 0.45) / bake_rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case FilterKind::lowpass:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case FilterKind::highpass:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case FilterKind::bandpass:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
            case FilterKind::none:
                // The numerator equals the denominator here, so samples pass unchanged.
                b0 = 1 + alpha, b1 = -2 * c, b2 = 1 - alpha;
                break;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Band-limited corner for the saw and square (two-sample polynomial step).
double blep(double t, double dt) {
    // The correction goes from -1 at the wrap to 0 one step after it, and from 0 one step before
    // to 1 at the wrap. A saw at phase 0 becomes -1 - (-1) = 0 and just before phase 1 becomes 1 -
    // 1 = 0, so its jump is spread over two samples.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Shape shape, double phase, double dt) {
    switch (shape) {
        case Shape::sine:
            return std::sin(two_pi * phase);
        case Shape::triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Shape::saw:
            return 2.0 * phase - 1.0 - blep(phase, dt);
        case Shape::square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The square jumps up at phase 0 and down at 0.5; the second call is the same step
            // moved by half a cycle, with its sign turned.
            v += blep(phase, dt);
            v -= blep(std::fmod(phase + 0.5, 1.0), dt);
            return v;
        }
    }
    return 0.0;
}

double envelope(const Layer& l, double t) {
    if (t < l.attack) return l.attack > 0 ? t / l.attack : 1.0;
    t -= l.attack;
    if (t < l.hold) return 1.0;
    t -= l.hold;
    return std::exp(-6.907755 * t / l.decay);  // -60 dB at the decay time
}

double layer_seconds(const Layer& l) {
    const double own = l.length > 0 ? l.length : l.attack + l.hold + l.decay;
    // Allows for the late repeats in render: 4 repeats 0.5 s apart start at most 1.6 s after the
    // first, and 1.8 s is set aside.
    return l.start + own + (l.repeat - 1) * l.every * 1.2;
}

/// The colour's filter on white noise.
struct ColouredNoise {
    NoiseColour colour;
    double b0 = 0, b1 = 0, b2 = 0, brown = 0;
    double next(Noise& rng) {
        const double white = rng.bipolar();
        switch (colour) {
            case NoiseColour::white:
                return white;
            case NoiseColour::pink:
                b0 = 0.99765 * b0 + white * 0.0990460;
                b1 = 0.96300 * b1 + white * 0.2965164;
                b2 = 0.57000 * b2 + white * 1.0526913;
                return (b0 + b1 + b2 + white * 0.1848) * 0.25;
            case NoiseColour::brown:
                brown = 0.995 * brown + white * 0.1;
                return brown * 3.0;
        }
        return white;
    }
};

/// One onset of a layer, added into `out` from frame `offset`.
void render_onset(const Layer& l, Noise& rng, double pitch, std::size_t offset, std::vector<double>& out) {
    // The same sum as in layer_seconds, which sizes the buffer, so the two must change together.
    const double own = l.length > 0 ? l.length : l.attack + l.hold + l.decay;
    const std::size_t count = static_cast<std::size_t>(own * bake_rate);
    const double sweep = l.sweep > 0 ? l.sweep : own;
    const double gain = std::pow(10.0, l.gain_db / 20.0);
    Biquad filter;
    ColouredNoise noise{l.colour};
    double phase = 0, wander = 0, wander_target = 0, crackle = 0;
    // Dividing by tanh(drive) keeps an input of 1 at 1, so drive adds saturation without raising
    // the peak.
    const double drive_norm = l.drive > 0 ? std::tanh(l.drive) : 1.0;
    for (std::size_t i = 0; i < count && offset + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / bake_rate;
        const double progress = std::min(t / sweep, 1.0);
        // Refreshing every 16 frames, about 0.36 ms, saves most of the trigonometry. Frame 0
        // counts, so the filter is set before its first sample.
        if (i % 16 == 0 && l.filter != FilterKind::none) {
            const double cut = l.cutoff_end > 0 ? l.cutoff * std::pow(l.cutoff_end / l.cutoff, progress) : l.cutoff;
            filter.set(l.filter, cut * pitch, l.q);
        }
        // Drawn even when l.wander is 0, so it takes its place in the number sequence either way.
        if (i % 512 == 0) wander_target = rng.bipolar() * l.wander;
        wander += (wander_target - wander) * 0.0005;
        // The sweep is geometric: 400 to 100 Hz passes 200 Hz half way. Once progress reaches 1
        // the end value holds.
        double freq = l.freq_end > 0 ? l.freq * std::pow(l.freq_end / l.freq, progress) : l.freq;
        // Wander and fm_depth count in semitones, so a depth of 12 swings between half and twice
        // the frequency.
        freq *= pitch * std::pow(2.0, (wander + l.fm_depth * std::sin(two_pi * l.fm_rate * t)) / 12.0);
        double v = 0;
        switch (l.source) {
            case Source::noise:
                v = noise.next(rng);
                break;
            case Source::tone: {
                for (std::size_t h = 0; h < l.harmonics.size(); ++h) {
                    const double k = static_cast<double>(h + 1);
                    // Partials above this would fold back as false tones; k only grows, so the
                    // rest can go too.
                    if (freq * k > bake_rate * 0.45) break;
                    v += l.harmonics[h] * oscillator(l.shape, std::fmod(phase * k, 1.0), freq * k / bake_rate);
                }
                // A running phase stays continuous while freq moves, where freq * t would jump.
                // Wrapping at 1 does not disturb the partials, as k is a whole number.
                phase = std::fmod(phase + freq / bake_rate, 1.0);
                break;
            }
            case Source::crackle:
                // freq acts as ticks per second: at 441 each frame has a 1 in 100 chance. A tick
                // then fades to about a tenth within 22 frames.
                if (rng.unit() < freq / bake_rate) crackle = rng.bipolar();
                v = crackle;
                crackle *= 0.90;
                break;
        }
        if (l.filter != FilterKind::none) v = filter.run(v);
        v *= envelope(l, t);
        if (l.drive > 0) v = std::tanh(v * l.drive) / drive_norm;
        if (l.am_depth > 0) v *= 1.0 - l.am_depth * (0.5 + 0.5 * std::sin(two_pi * l.am_rate * t));
        // A short fade where a cut-off layer ends keeps it from clicking.
        const double to_end = static_cast<double>(count - i) / bake_rate;
        if (to_end < 0.004) v *= to_end / 0.004;
        out[offset + i] += gain * v;
    }
}

void echo(const Recipe& r, std::vector<double>& s) {
    if (r.echo_delay <= 0 || r.echo_mix <= 0) return;
    const auto d = static_cast<std::size_t>(r.echo_delay * bake_rate);
    std::vector<double> line(s.size(), 0.0);
    // line holds only the repeats and feeds on itself: with mix 0.4 and feedback 0.5 an impulse
    // returns at 0.4, 0.2 and 0.1. Starting at d keeps i - d from going below zero.
    for (std::size_t i = d; i < s.size(); ++i) line[i] = s[i - d] + line[i - d] * r.echo_feedback;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += r.echo_mix * line[i];
}

/// Four damped combs and two all-passes: a room for tails.
void reverb(const Recipe& r, std::vector<double>& s) {
    if (r.wet <= 0 || r.room <= 0) return;
    constexpr std::array<double, 4> comb_ms{29.7, 37.1, 41.1, 43.7};
    constexpr std::array<double, 2> pass_ms{5.0, 1.7};
    std::vector<double> wet(s.size(), 0.0);
    for (double ms : comb_ms) {
        // room stretches the delay and is also the feedback below: at 0.5 the 29.7 ms comb has
        // 1964 frames. Each comb reads the dry sound, while the all-passes run one after the other
        // on the combs' average.
        const auto d = static_cast<std::size_t>(ms * 0.001 * bake_rate * (1.0 + r.room));
        std::vector<double> buf(d, 0.0);
        double low = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double y = buf[i % d];
            // A low-pass inside the feedback, so high tones die sooner the larger damp is.
            low = y * (1 - r.damp) + low * r.damp;
            buf[i % d] = s[i] + low * r.room;
            wet[i] += y * 0.25;
        }
    }
    for (double ms : pass_ms) {
        const auto d = static_cast<std::size_t>(ms * 0.001 * bake_rate);
        std::vector<double> buf(d, 0.0);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const double b = buf[i % d];
            const double y = -wet[i] + b;
            buf[i % d] = wet[i] + b * 0.5;
            wet[i] = y;
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += r.wet * wet[i];
}

}  // namespace

Wave render(const Recipe& recipe, std::size_t index, const std::string& name) {
    Noise rng(hash_name(name));
    const double base_pitch = index < recipe.pitch.size() ? recipe.pitch[index] : 1.0;
    double natural = 0;
    for (const auto& l : recipe.layers) natural = std::max(natural, layer_seconds(l));
    // The longest comb's time to fall 60 dB, a little short of it, as the wet part is quieter.
    const double longest_comb = 0.0437 * (1.0 + recipe.room);
    // Each pass through a comb scales by room, so 60 dB takes 3 / log10(1 / room) passes. Room 0.5
    // needs 9.97 passes of 65.6 ms, or 0.65 s, of which 0.52 s is kept. Room 0 makes the logarithm
    // infinite and the tail 0.
    const double tail = recipe.wet > 0 ? 0.8 * 3.0 * longest_comb / std::log10(1.0 / recipe.room) : 0.0;
    const double seconds = recipe.length > 0 ? recipe.length : natural + tail + 0.01;
    // A loop is rendered longer by this much: 1 s gets 0.25 s extra, and from 1.2 s on it is 0.3
    // s.
    const double seam = recipe.loop ? std::min(0.3, seconds / 4) : 0.0;
    std::vector<double> s(static_cast<std::size_t>((seconds + seam) * bake_rate), 0.0);

    for (const Layer& base : recipe.layers) {
        Layer l = base;
        const double spread = recipe.vary;
        l.freq *= 1.0 + spread * rng.bipolar();
        if (l.freq_end > 0) l.freq_end *= 1.0 + spread * rng.bipolar();
        l.cutoff *= 1.0 + spread * rng.bipolar();
        if (l.cutoff_end > 0) l.cutoff_end *= 1.0 + spread * rng.bipolar();
        l.decay *= 1.0 + spread * rng.bipolar();
        // Holds the layer through the seam as well, so both sides of the crossfade carry sound.
        if (recipe.loop && l.length <= 0) l.hold = seconds + seam;
        for (int k = 0; k < l.repeat; ++k) {
            // Repeats keep their order: each is late or early by at most a fifth of the spacing.
            const double onset = l.start + k * l.every + (k > 0 ? 0.2 * l.every * rng.bipolar() : 0.0);
            render_onset(l, rng, base_pitch, static_cast<std::size_t>(onset * bake_rate), s);
        }
    }
    echo(recipe, s);
    reverb(recipe, s);

    Wave wave;
    wave.rate = bake_rate;
    const std::size_t frames = static_cast<std::size_t>(seconds * bake_rate);
    if (recipe.loop) {
        // Fold the extra stretch over the start: the end then runs on into the beginning.
        const auto fold = static_cast<std::size_t>(seam * bake_rate);
        for (std::size_t i = 0; i < fold && frames + i < s.size(); ++i) {
            const double w = static_cast<double>(i) / static_cast<double>(fold);
            // Square-root weights keep the power level: half way each side counts 0.71. At i = 0
            // the frame is s[frames] alone, the one that follows the last frame kept.
            s[i] = s[i] * std::sqrt(w) + s[frames + i] * std::sqrt(1.0 - w);
        }
    } else {
        // Covers 10 ms, or the whole clip if it is shorter, and brings the last frame to exactly
        // 0.
        const auto fade = std::min<std::size_t>(frames, bake_rate / 100);
        for (std::size_t i = 0; i < fade; ++i) s[frames - 1 - i] *= static_cast<double>(i) / fade;
    }
    s.resize(frames);
    wave.samples = std::move(s);
    return wave;
}

}  // namespace sound_bake
