/*
 * Bakes one spoken line of a lines file into a clip. read_speaker loads the voice settings and the
 * text, an outside synthesiser speaks the text into raw.wav, sox turns that into radio.wav, and
 * add_radio_air mixes noise into the loaded samples before finish_clip takes them over. The
 * outside programs hand over through files with fixed names in the work folder, so the steps must
 * run in turn and two bakes at once need separate folders. The first step that fails ends the bake
 * with its message in error.
 */
#include "speech.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/toml_file.h"
#include "run.h"

namespace sound_bake {

namespace {

struct Speaker {
    std::string kind = "voice";
    std::string engine = "espeak";
    std::string voice = "en-us";
    int speed = 160;
    int pitch = 50;
    double grit = 6;    ///< drive of the radio
    double hiss = -38;  ///< level of the hiss, dBFS
    double low = 300, high = 3300;
    bool weak = false;  ///< spoken at the end of his strength
};

bool read_speaker(const std::string& path, const std::string& name, Speaker& s, std::string& text, std::string& error) {
    toml::table doc;
    if (!engine::read_toml_file(path, doc, error)) return false;
    // Each setting falls back to the value already in s, so a key missing from the file keeps its
    // default.
    s.kind = doc["kind"].value_or(s.kind);
    s.engine = doc["engine"].value_or(s.engine);
    s.voice = doc["voice"].value_or(s.voice);
    s.speed = static_cast<int>(doc["speed"].value_or(static_cast<std::int64_t>(s.speed)));
    s.pitch = static_cast<int>(doc["pitch"].value_or(static_cast<std::int64_t>(s.pitch)));
    s.grit = doc["radio"]["grit"].value_or(s.grit);
    s.hiss = doc["radio"]["hiss"].value_or(s.hiss);
    s.low = doc["radio"]["low"].value_or(s.low);
    s.high = doc["radio"]["high"].value_or(s.high);
    // The weak table is asked only when the name is missing here. A name in both is spoken at full
    // strength, and an empty text here is an error, not a step on to weak.
    auto line = doc["lines"][name].value<std::string>();
    if (!line) {
        // A weakened soldier's line: slower, lower and further from the microphone.
        line = doc["weak"][name].value<std::string>();
        if (line) {
            // Works on the file's own values: the defaults 160, 50 and -38 become 128, 40 and -32.
            // Only espeak is handed speed and pitch; flite gets its slowing through the weak flag.
            s.speed = s.speed * 4 / 5;
            s.pitch = std::max(0, s.pitch - 10);
            s.hiss += 6;
            s.weak = true;
        }
    }
    if (!line || line->empty()) {
        error = fmt::format("{}: no line {}", path, name);
        return false;
    }
    // bake_speech takes any engine but espeak as flite, so other names have to stop here.
    if (s.engine != "espeak" && s.engine != "flite") {
        error = fmt::format("{}: engine is espeak or flite", path);
        return false;
    }
    text = *line;
    return true;
}

/// Hiss under the whole line and a burst of squelch as the key opens and closes, both in
/// the radio's band like the voice.
void add_radio_air(Wave& wave, double hiss_db) {
    // A fixed starting state gives the same noise on each bake, so a line can be baked again with
    // the same result.
    std::uint64_t state = 0x853C49E6748FEA9BULL;
    auto rnd = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
    };
    // Decibels to amplitude: -38 gives about 0.0126, and the 6 dB added for a weak line doubles
    // it.
    const double hiss = std::pow(10.0, hiss_db / 20.0);
    const std::size_t n = wave.frames();
    const auto burst = static_cast<std::size_t>(0.045 * wave.rate);
    // Two one-pole low-passes at 3000 Hz follow, then a slow average is subtracted, which takes
    // out what lies below about 280 Hz at 44100. The speaker's low and high do not enter here.
    const double smooth = std::exp(-2.0 * std::numbers::pi * 3000.0 / wave.rate);
    double low1 = 0, low2 = 0, slow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding burst to i, rather than subtracting it from n, keeps a clip shorter than the
        // burst from wrapping the unsigned value. The opening burst falls away over 45 ms; the
        // closing one holds its level to the end.
        const bool keyed = i < burst || i + burst >= n;
        const double fade = i < burst ? 1.0 - static_cast<double>(i) / burst : 1.0;
        const double white = rnd() * (hiss + (keyed ? 0.5 * fade : 0.0));
        low1 += (1.0 - smooth) * (white - low1);
        low2 += (1.0 - smooth) * (low1 - low2);
        slow += 0.04 * (low2 - slow);
        const double v = low2 - slow;
        for (int c = 0; c < wave.channels; ++c) wave.samples[i * static_cast<std::size_t>(wave.channels) + c] += v;
    }
}

}  // namespace

bool bake_speech(const std::string& lines, const ClipTarget& target, std::string& error) {
    Speaker s;
    std::string text;
    if (!read_speaker(lines, target.name, s, text, error)) return false;
    const std::filesystem::path work(target.work);
    const std::string text_file = (work / "line.txt").string();
    const std::string raw = (work / "raw.wav").string();
    const std::string radio = (work / "radio.wav").string();
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the synthesiser opens the file.
    std::ofstream(text_file) << text << "\n";
    // The line goes in as a file, never on a command line.
    const bool spoken =
        s.engine == "espeak"
            ? run_program({"espeak-ng", "-v", s.voice, "-s", std::to_string(s.speed), "-p", std::to_string(s.pitch),
                           "-w", raw, "-f", text_file},
                          error)
            : run_program({"flite", "-voice", s.voice, "--setf",
                           s.weak ? "duration_stretch=1.25" : "duration_stretch=1.0", "-f", text_file, "-o", raw},
                          error);
    if (!spoken) return false;
    // The synthesiser's own silence at either end is cut, so a line starts as the key opens;
    // then the radio: a narrow band, grit, and a squeeze of the dynamics.
    const std::vector<std::string> treat{"sox",
                                         "-q",
                                         raw,
                                         "-b",
                                         "16",
                                         "-c",
                                         "1",
                                         radio,
                                         "rate",
                                         "44100",
                                         "silence",
                                         "1",
                                         "0.01",
                                         "-42d",
                                         "reverse",
                                         "silence",
                                         "1",
                                         "0.01",
                                         "-42d",
                                         "reverse",
                                         "highpass",
                                         fmt::format("{}", s.low),
                                         "highpass",
                                         fmt::format("{}", s.low),
                                         "lowpass",
                                         fmt::format("{}", s.high),
                                         "lowpass",
                                         fmt::format("{}", s.high),
                                         "overdrive",
                                         fmt::format("{}", s.grit),
                                         "compand",
                                         "0.005,0.12",
                                         "6:-70,-70,-40,-20,0,-8",
                                         "-6",
                                         "pad",
                                         "0.06",
                                         "0.08"};
    // silence trims only the front, so the sound is reversed to trim its end and then turned back.
    // Each band filter is given twice for a steeper edge. compand lifts -40 dB to -20 and lowers 0
    // to -8, before its -6 dB gain.
    if (!run_program(treat, error)) return false;
    Wave wave;
    if (!read_wav(radio, wave, error)) return false;
    // The noise goes on after sox, or compand would lift it between the words. The 60 and 80 ms
    // pads leave room for the 45 ms bursts beside the speech.
    add_radio_air(wave, s.hiss);
    std::filesystem::remove(raw);
    std::filesystem::remove(radio);
    return finish_clip(std::move(wave), s.kind, Ending::trim, target, error);
}

}  // namespace sound_bake
