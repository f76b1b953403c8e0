/*
 * Converts between WAV bytes and samples held as doubles. read_wav loads the whole file and walks
 * its chunks until it has a format and then data; write_wav builds the complete file in memory and
 * writes it in one go. The small get and put helpers go byte by byte, lowest first as WAV demands,
 * so the host's own byte order does not matter. Full scale is 32768 in both directions.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace sound_bake {

namespace {

std::uint32_t get32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t get16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool read_wav(const std::string& path, Wave& wave, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives no bytes and so fails the header check below.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        error = path + ": not a WAV file";
        return false;
    }
    int bits = 0;
    bool have_format = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t size = get32(p + pos + 4);
        const std::size_t body = pos + 8;
        // A chunk may claim more than the file holds; only the bytes present are read.
        const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
        if (std::memcmp(p + pos, "fmt ", 4) == 0 && available >= 16) {
            const std::uint16_t format = get16(p + body);
            wave.channels = get16(p + body + 2);
            wave.rate = static_cast<int>(get32(p + body + 4));
            bits = get16(p + body + 14);
            // 0xFFFE is the extensible header, still plain PCM for 16-bit files.
            if ((format != 1 && format != 0xFFFE) || bits != 16 || wave.channels < 1) {
                error = path + ": only 16-bit PCM WAV is read";
                return false;
            }
            // Sound data is taken only after this is set, since its channel count is needed to cut
            // frames.
            have_format = true;
        } else if (std::memcmp(p + pos, "data", 4) == 0 && have_format) {
            const std::size_t count = available / 2;
            wave.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                wave.samples[i] = static_cast<std::int16_t>(get16(p + body + 2 * i)) / 32768.0;
            }
            // Drops a last frame that is incomplete: 7 samples in 2 channels leave 6.
            const std::size_t whole = wave.frames() * static_cast<std::size_t>(wave.channels);
            wave.samples.resize(whole);
            return true;
        }
        // Chunks start on even offsets, so an odd size has a pad byte: size 5 moves on by 6.
        pos = body + size + (size & 1);
    }
    error = path + ": no sound data";
    return false;
}

bool write_wav(const std::string& path, const Wave& wave, std::string& error) {
    const auto data_bytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(wave.channels));
    put32(out, static_cast<std::uint32_t>(wave.rate));
    put32(out, static_cast<std::uint32_t>(wave.rate * wave.channels * 2));
    put16(out, static_cast<std::uint16_t>(wave.channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    for (double s : wave.samples) {
        // The upper limit is one step below 1, because 1.0 would become 32768, which does not fit
        // in 16 bits.
        const double clamped = std::clamp(s, -1.0, 32767.0 / 32768.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32768.0))));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace sound_bake
