/*
 * Rewrites a MIDI file so that its music plays two times over. Each track is decoded into events
 * with absolute ticks, from which the length of one pass and its seconds are worked out for the
 * score as a whole. The tracks are then written with their events laid down once as they are and
 * once shifted by that pass. Absolute ticks make the shift a plain addition; the delta times are
 * formed again on writing.
 */
#include "midi_loop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace sound_bake {

namespace {

// One event, held ready to be written back after any other event: only its delta time is missing.
struct Event {
    std::uint64_t tick;
    std::string bytes;  ///< status byte included, running status undone
    bool end_of_track = false;
    bool note = false;  ///< a channel event
};

// A cursor that returns 0 or a shortened string past the end and clears ok, so a caller can read a
// whole event and test once.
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
    std::uint32_t variable() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned b = byte();
            v = v << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) break;
        }
        return v;
    }
    // The subtraction relies on pos never exceeding size, which holds in read_track because it
    // moves pos only through these methods.
    std::string take(std::size_t n) {
        if (pos + n > size) {
            ok = false;
            n = size - pos;
        }
        std::string s(reinterpret_cast<const char*>(p + pos), n);
        pos += n;
        return s;
    }
};

// Groups of seven bits are collected lowest first and written out backwards. 200 is buffered as
// 0x48, 0x81 and written as 0x81 0x48. Ten bytes are enough for 64 bits.
void put_variable(std::string& out, std::uint64_t v) {
    char buf[10];
    int n = 0;
    buf[n++] = static_cast<char>(v & 0x7F);
    while ((v >>= 7) != 0) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
    while (n > 0) out.push_back(buf[--n]);
}
// Highest byte first, as MIDI stores its numbers: 480 in two bytes is 0x01 0xE0.
void put_number(std::string& out, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::string variable_bytes(std::uint64_t v) {
    std::string s;
    put_variable(s, v);
    return s;
}

// Stops at the end-of-track mark or at the first event that runs out of data; the events before it
// are kept.
std::vector<Event> read_track(Reader r) {
    std::vector<Event> events;
    std::uint64_t tick = 0;
    unsigned status = 0;
    while (r.ok && r.pos < r.size) {
        tick += r.variable();
        unsigned b = r.byte();
        Event e{tick, {}};
        if (b == 0xFF) {
            const unsigned type = r.byte();
            const std::uint32_t len = r.variable();
            e.bytes = std::string{'\xFF', static_cast<char>(type)} + variable_bytes(len) + r.take(len);
            e.end_of_track = type == 0x2F;
        } else if (b == 0xF0 || b == 0xF7) {
            const std::uint32_t len = r.variable();
            e.bytes = std::string(1, static_cast<char>(b)) + variable_bytes(len) + r.take(len);
        } else {
            // A status byte is remembered for later events that omit it. Each stored event gets it
            // spelled out, so the second copy does not depend on the status the first one ended
            // with.
            if (b & 0x80) {
                status = b;
                b = r.byte();
            }
            const unsigned kind = status & 0xF0;
            e.bytes = {static_cast<char>(status), static_cast<char>(b)};
            // Programme change and channel pressure carry one data byte, the rest two.
            if (kind != 0xC0 && kind != 0xD0) e.bytes.push_back(static_cast<char>(r.byte()));
            e.note = true;
        }
        // Tested before the event is stored, so one cut short by the end of the data is dropped,
        // not written with zeros filled in.
        if (!r.ok) break;
        events.push_back(std::move(e));
        if (events.back().end_of_track) break;
    }
    return events;
}

// Sums the spans between tempo changes, each at the tempo in force before the change. Changes at
// or after end do not count, and one at tick 0 merely replaces the default.
double seconds_at(std::uint64_t end, const std::map<std::uint64_t, std::uint32_t>& tempos, std::uint32_t division) {
    double us = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
    for (const auto& [tick, value] : tempos) {
        if (tick >= end) break;
        us += static_cast<double>(tick - at) * tempo / division;
        at = tick;
        tempo = value;
    }
    us += static_cast<double>(end - at) * tempo / division;
    return us / 1e6;
}

}  // namespace

// Earlier failures leave seconds untouched, but it is already set when only the writing fails.
bool double_midi(const std::string& in, const std::string& out, double& seconds, std::string& error) {
    std::ifstream file_in(in, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file_in)), std::istreambuf_iterator<char>());
    Reader file{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
        error = in + ": not a MIDI file";
        return false;
    }
    file.pos = 8;
    const std::uint32_t format = file.number(2);
    const std::uint32_t track_count = file.number(2);
    const std::uint32_t division = file.number(2);
    if (division == 0 || (division & 0x8000) != 0) {
        error = in + ": only beat-timed MIDI files are read";
        return false;
    }
    file.pos = 14;
    std::vector<std::vector<Event>> tracks;
    std::map<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t last = 0, bar = 4 * static_cast<std::uint64_t>(division);
    for (std::uint32_t t = 0; t < track_count && file.pos + 8 <= file.size; ++t) {
        const bool is_track = std::memcmp(bytes.data() + file.pos, "MTrk", 4) == 0;
        file.pos += 4;
        const std::uint32_t len = file.number(4);
        // Chunks of other types are skipped and not copied, which is why the new header counts the
        // tracks kept, not track_count.
        if (is_track) {
            tracks.push_back(read_track({file.p + file.pos, std::min<std::size_t>(len, file.size - file.pos)}));
        }
        file.pos += len;
    }
    for (const auto& track : tracks) {
        for (const Event& e : track) {
            const auto* b = reinterpret_cast<const unsigned char*>(e.bytes.data());
            if (e.note) last = std::max(last, e.tick);
            // Data starts at index 3, after 0xFF, the type and a one-byte length. Bytes 07 A1 20
            // make 500000 microseconds a beat.
            if (b[0] == 0xFF && b[1] == 0x51 && e.bytes.size() == 6) tempos[e.tick] = b[3] << 16 | b[4] << 8 | b[5];
            // The denominator is a power of two: 3/4 at 480 ticks a beat gives 480 * 4 * 3 >> 2 =
            // 1440. The last signature met sets the bar for the whole score.
            if (b[0] == 0xFF && b[1] == 0x58 && e.bytes.size() >= 5) bar = std::uint64_t{division} * 4 * b[3] >> b[4];
        }
    }
    if (last == 0 || bar == 0) {
        error = in + ": the score has no notes";
        return false;
    }
    // One pass lasts to the bar line after its last note (the end-of-track mark trails by a few ticks).
    const std::uint64_t pass = (last + bar - 1) / bar * bar;
    // pass is a multiple of the bar: with 1920 ticks a bar, a last event at 3850 gives 5760. Every
    // track is shifted by this same amount, which keeps them together in the second pass.
    seconds = seconds_at(pass, tempos, division);

    std::string midi = "MThd";
    put_number(midi, 6, 4);
    put_number(midi, format, 2);
    put_number(midi, static_cast<std::uint32_t>(tracks.size()), 2);
    put_number(midi, division, 2);
    for (const auto& track : tracks) {
        std::vector<Event> twice;
        for (int copy = 0; copy < 2; ++copy) {
            for (const Event& e : track) {
                // The end mark is left out of both copies, since the first would end the track
                // halfway; one new mark is written after them.
                if (!e.end_of_track) twice.push_back({e.tick + copy * pass, e.bytes, false, e.note});
            }
        }
        std::string body;
        std::uint64_t at = 0;
        for (const Event& e : twice) {
            put_variable(body, e.tick - at);
            body += e.bytes;
            at = e.tick;
        }
        // The closing delta fills the track up to two full passes: with a pass of 1920 and the
        // last event at 3820 it is 20. It is 0 if the events already reach further, as the
        // unsigned difference would wrap.
        put_variable(body, 2 * pass > at ? 2 * pass - at : 0);
        // Built from single characters because the final zero byte would end a string literal.
        body += std::string{'\xFF', '\x2F', '\x00'};
        midi += "MTrk";
        // The length stands before the data, so the body has to be complete first.
        put_number(midi, static_cast<std::uint32_t>(body.size()), 4);
        midi += body;
    }
    std::ofstream file_out(out, std::ios::binary);
    file_out.write(midi.data(), static_cast<std::streamsize>(midi.size()));
    // A file that could not be opened is caught here too, as its stream stays failed through the
    // write.
    if (!file_out) {
        error = out + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace sound_bake
