/*
 * Runs a score through two outside programs and cuts the loop from their result. The path is
 * score, MIDI, doubled MIDI, rendered wave, and then the second half goes to finish_clip; each
 * step reads the file the one before left in the work directory.
 */
#include "music.h"

#include <cmath>
#include <filesystem>

#include "midi_loop.h"
#include "run.h"

namespace sound_bake {

bool bake_music(const std::string& score, const std::string& soundfont, const ClipTarget& target, std::string& error) {
    const std::filesystem::path work(target.work);
    const std::string midi = (work / "score.mid").string();
    const std::string render = (work / "render.wav").string();
    if (!run_program({"abc2midi", score, "1", "-silent", "-o", midi}, error)) return false;
    const std::string twice = (work / "twice.mid").string();
    double pass = 0;
    if (!double_midi(midi, twice, pass, error)) return false;
    // Checked before the rendering, so a score of under a second costs no synthesis.
    if (pass < 1.0) {
        error = score + ": the score is too short for a track";
        return false;
    }
    if (!run_program({"fluidsynth", "-n", "-i", "-q", "-g", "0.7", "-r", "44100", "-O", "s16", "-T", "wav", "-F",
                      render, soundfont, twice},
                     error)) {
        return false;
    }
    Wave rendered;
    if (!read_wav(render, rendered, error)) return false;
    const auto ch = static_cast<std::size_t>(rendered.channels);
    const auto loop_frames = static_cast<std::size_t>(std::lround(pass * rendered.rate));
    // Pads with silence if the render is shorter than two passes, so the copy below stays in
    // range; a longer one is not cut.
    rendered.samples.resize(std::max(rendered.samples.size(), 2 * loop_frames * ch), 0.0);
    Wave loop;
    loop.rate = rendered.rate;
    loop.channels = rendered.channels;
    // At 44100 Hz a pass of 2 s takes frames 88200 up to 176400; sound after that is left out.
    loop.samples.assign(rendered.samples.begin() + static_cast<std::ptrdiff_t>(loop_frames * ch),
                        rendered.samples.begin() + static_cast<std::ptrdiff_t>(2 * loop_frames * ch));
    std::filesystem::remove(render);
    return finish_clip(std::move(loop), "music", Ending::whole, target, error);
}

}  // namespace sound_bake
