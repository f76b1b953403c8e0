#pragma once
// An effect recipe: a family of clips made of layers (a transient, a body, a tail...),
// each a noise, tone or crackle shaped by an envelope, a filter and a little drive. The
// variants of a family share the layers and differ by pitch and a seeded spread.

#include <string>
#include <vector>

namespace sound_bake {

enum class Source { noise, tone, crackle };
enum class NoiseColour { white, pink, brown };
enum class Shape { sine, triangle, saw, square };
enum class FilterKind { none, lowpass, highpass, bandpass };

struct Layer {
    Source source = Source::noise;
    NoiseColour colour = NoiseColour::white;
    Shape shape = Shape::sine;
    double freq = 440;    ///< Hz; for a crackle, ticks a second
    double freq_end = 0;  ///< 0: no sweep
    double sweep = 0;     ///< seconds of the sweep; 0: the whole envelope
    std::vector<double> harmonics{1.0};
    double fm_rate = 0, fm_depth = 0;                                     ///< vibrato: Hz, semitones
    double am_rate = 0, am_depth = 0;                                     ///< tremolo: Hz, 0..1
    double wander = 0;                                                    ///< slow random pitch drift, semitones
    double start = 0, attack = 0.001, hold = 0, decay = 0.2, length = 0;  ///< seconds; decay is to -60 dB
    double gain_db = 0;
    FilterKind filter = FilterKind::none;
    double cutoff = 1000, cutoff_end = 0, q = 0.707;
    double drive = 0;  ///< 0 clean; higher saturates
    int repeat = 1;
    double every = 0.05;  ///< seconds between repeats
};

struct Recipe {
    std::string kind = "effect";
    std::vector<std::string> clips;
    std::vector<double> pitch;  ///< per variant; missing ones are 1
    double vary = 0;            ///< spread of pitch, cutoffs and decays between variants
    double length = 0;          ///< 0: the layers' end plus the tail
    bool loop = false;
    double room = 0, damp = 0.4, wet = 0;                    ///< reverb
    double echo_delay = 0, echo_feedback = 0, echo_mix = 0;  ///< echo
    std::vector<Layer> layers;
};

/// Reads a recipe file; faults name the file and line.
bool read_recipe(const std::string& path, Recipe& recipe, std::string& error);

}  // namespace sound_bake
