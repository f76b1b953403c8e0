/*
 * Computes a duration by scanning the file's track chunks and then turning ticks into seconds.
 * walk_track visits the tracks one by one, and they all write into one tempo map and one bar
 * length, because a tempo set in one track governs the others. The conversion therefore has to
 * wait until the last track has been walked.
 */
#include "midi_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace bake {

namespace {

// A bounds-checked cursor: reading past the end yields 0 and clears ok, which is not set again.
// Callers also move pos directly, so loops test it against size as well.
struct Reader {
    const unsigned char* p;
    std::size_t size;
    std::size_t pos = 0;
    bool ok = true;

    unsigned byte() {
        if (pos >= size) {
            ok = false;
            return 0;
        }
        return p[pos++];
    }
    std::uint32_t number(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | byte();
        return v;
    }
    // Seven bits a byte, high group first, with the top bit meaning that more follow: 0x81 0x48 is
    // 1 * 128 + 72 = 200. Four bytes are the most it takes.
    std::uint32_t variable() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned b = byte();
            v = v << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) break;
        }
        return v;
    }
};

/// Walks one track's events; returns the tick of its last note event and notes its tempo
/// changes and bar length. (The end-of-track mark trails the music by a few ticks.)
std::uint64_t walk_track(Reader r, std::map<std::uint64_t, std::uint32_t>& tempos, std::uint32_t division,
                         std::uint64_t& bar) {
    std::uint64_t tick = 0, last = 0;
    unsigned status = 0;
    while (r.ok && r.pos < r.size) {
        tick += r.variable();
        unsigned b = r.byte();
        if (b == 0xFF) {
            const unsigned type = r.byte();
            const std::uint32_t len = r.variable();
            if (type == 0x51 && len == 3) {
                tempos[tick] = r.number(3);
            } else if (type == 0x58 && len >= 2) {
                const unsigned beats = r.byte();
                const unsigned power = r.byte();
                // The denominator is stored as a power of two. With 480 ticks a beat, 6/8 gives
                // 480 * 4 * 6 >> 3 = 1440 ticks.
                bar = static_cast<std::uint64_t>(division) * 4 * beats >> power;
                r.pos += len - 2;
            } else {
                r.pos += len;
            }
            if (type == 0x2F) break;
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            r.pos += r.variable();
            continue;
        }
        // With running status a byte below 0x80 is already data and the previous status still
        // holds.
        if (b & 0x80) {
            status = b;
            b = r.byte();
        }
        // b is the first data byte; programme change and channel pressure have only that one.
        const unsigned kind = status & 0xF0;
        if (kind != 0xC0 && kind != 0xD0) r.byte();
        last = tick;
    }
    return last;
}

}  // namespace

bool midi_seconds(const std::string& path, double& seconds, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reader file{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
        error = path + ": not a MIDI file";
        return false;
    }
    file.pos = 8;
    file.number(2);  // format
    const std::uint32_t tracks = file.number(2);
    const std::uint32_t division = file.number(2);
    // A set top bit means the division counts SMPTE frames, not ticks per quarter note.
    if (division == 0 || (division & 0x8000) != 0) {
        error = path + ": only beat-timed MIDI files are read";
        return false;
    }
    file.pos = 14;
    std::map<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t end = 0;
    // 4/4 holds unless a time signature replaces it. With a bar of 1920 ticks, an end at 3850 is
    // rounded up to 5760, while 3840 stays put.
    std::uint64_t bar = 4 * static_cast<std::uint64_t>(division);
    for (std::uint32_t t = 0; t < tracks && file.pos + 8 <= file.size; ++t) {
        const bool is_track = std::memcmp(bytes.data() + file.pos, "MTrk", 4) == 0;
        file.pos += 4;
        const std::uint32_t len = file.number(4);
        if (is_track) {
            // The stated length is cut to what the file really holds, so a truncated last track is
            // still walked within bounds.
            Reader track{file.p + file.pos, std::min<std::size_t>(len, file.size - file.pos)};
            end = std::max(end, walk_track(track, tempos, division, bar));
        }
        file.pos += len;
    }
    // The music ends at the bar line after its last note.
    if (bar > 0) end = (end + bar - 1) / bar * bar;
    double us = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
    // Each span is charged at the tempo before the change. At 480 ticks a beat, 960 ticks at
    // 500000 and 960 at 1000000 make 1 s + 2 s. Stopping at end keeps the unsigned end - at below
    // from wrapping.
    for (const auto& [tick, value] : tempos) {
        if (tick >= end) break;
        us += static_cast<double>(tick - at) * tempo / division;
        at = tick;
        tempo = value;
    }
    us += static_cast<double>(end - at) * tempo / division;
    seconds = us / 1e6;
    return true;
}

}  // namespace bake
