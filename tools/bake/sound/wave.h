#pragma once
// Sound as numbers: samples in -1..1, channels interleaved, and the 16-bit WAV files the
// outside tools read and write.

#include <string>
#include <vector>

namespace sound_bake {

struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<double> samples;  ///< interleaved frames

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
};

/// Reads a 16-bit PCM WAV file.
bool read_wav(const std::string& path, Wave& wave, std::string& error);
/// Writes a 16-bit PCM WAV file, clamping to full scale.
bool write_wav(const std::string& path, const Wave& wave, std::string& error);

}  // namespace sound_bake
