/*
 * Decodes each clip of the clip table back to samples, measures it, and reports what breaks the
 * rules on level, peak, length, copies and memory. The work runs in passes that depend on each
 * other: the first fills a list of measurements, the second compares spectra pair by pair, and the
 * last groups the list into families and weighs those against one another. A broken rule is
 * printed and counted and the run goes on, so one run shows the faults of the whole set; the count
 * decides the result at the end.
 */
#include "check.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "engine/toml_file.h"
#include "levels.h"
#include "measure.h"
#include "run.h"
#include "wave.h"

namespace sound_bake {

namespace {

// Folds the samples, rounded to 16 bits, into one number, so clips that differ by less than a
// rounding step hash alike. The mask keeps the low 16 bits of a negative value: 0.5 gives 16384
// and -0.5 gives 49152. Rate and channel count are not part of the hash.
std::uint64_t hash_samples(const Wave& w) {
    std::uint64_t h = 1469598103934665603ULL;
    for (double s : w.samples)
        h = (h ^ static_cast<std::uint64_t>(std::lround(s * 32768.0) & 0xFFFF)) * 1099511628211ULL;
    return h;
}

struct Measured {
    std::string name, kind, family;
    double seconds = 0, peak = 0, level = 0, loud100 = 0, bytes = 0;
    std::vector<double> shape;
    // Keeps its starting value, with an empty name beside it, when there is no other clip to
    // compare with.
    double nearest = 99;  ///< fingerprint distance to the closest other clip, dB
    std::string nearest_name;
};

// Takes its argument by value, so sorting leaves the caller's order alone. An even count yields
// the upper of the two middle values: -17 and -16 give -16.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// Levels are matched within a family to this many dB either side of its median.
constexpr double family_band_db = 1.5;

/// Voices must stand this far above the loudest effect family, music this far below the quietest.
constexpr double voice_margin_db = 1.0;
constexpr double music_margin_db = 3.0;

}  // namespace

bool check_clips(const std::string& table, const std::string& sound_dir, const std::string& work, std::string& error) {
    toml::table doc;
    if (!engine::read_toml_file(table, doc, error)) return false;
    const toml::array* clips = doc["clip"].as_array();
    if (clips == nullptr || clips->empty()) {
        error = table + ": no clips";
        return false;
    }
    std::filesystem::create_directories(work);
    // Each clip is decoded over the one before in this single file, so two runs at once need
    // different work folders.
    const std::string decoded = (std::filesystem::path(work) / "check.wav").string();
    std::map<std::uint64_t, std::string> seen;
    std::vector<Measured> all;
    int faults = 0;
    auto fault = [&faults](const std::string& text) {
        std::cout << "  FAULT " << text << "\n";
        ++faults;
    };
    for (const auto& node : *clips) {
        const toml::table* entry = node.as_table();
        if (entry == nullptr) continue;
        Measured m;
        m.name = (*entry)["name"].value_or(std::string{});
        m.kind = (*entry)["kind"].value_or(std::string{"effect"});
        m.family = clip_family(m.name, m.kind);
        // A missing length becomes -1, which no real clip can match, so the length check below
        // reports it.
        const double seconds = (*entry)["seconds"].value_or(-1.0);
        const std::string ogg = (std::filesystem::path(sound_dir) / (m.name + ".ogg")).string();
        std::string why;
        Wave w;
        // The file is read only after sox succeeds; otherwise the previous clip's samples could be
        // measured under this name.
        if (!run_program({"sox", "-q", ogg, "-b", "16", decoded}, why) || !read_wav(decoded, w, why)) {
            fault(m.name + ": " + why);
            // A clip that can't be decoded stays out of the list, and so out of the medians and
            // comparisons below.
            continue;
        }
        LevelKind kind;
        if (!level_kind(m.kind, kind)) {
            fault(m.name + ": no level kind " + m.kind);
            continue;
        }
        m.seconds = w.seconds();
        m.peak = peak_db(w);
        m.level = loudness_db(w, kind.window_seconds);
        // Kinds are levelled over different windows, music over the whole clip, so comparing
        // families needs this one window shared by all.
        m.loud100 = loudness_db(w, 0.1);
        m.bytes = baked_bytes(w);
        m.shape = fingerprint(w);
        if (m.level < -50) fault(m.name + ": silent");
        if (m.peak >= -1.0) fault(fmt::format("{}: peak {:.2f} dBFS", m.name, m.peak));
        // The encoder's headroom may take a little off; more than that means the limiter squashed it.
        if (std::abs(m.level - kind.target_db) > 3.0)
            fault(fmt::format("{}: level {:.1f} dB, the kind wants {:.1f}", m.name, m.level, kind.target_db));
        if (std::abs(m.seconds - seconds) > 0.01)
            fault(fmt::format("{}: lasts {:.3f} s, the table says {:.3f}", m.name, m.seconds, seconds));
        // emplace keeps an existing entry, so the message names the first clip that had this hash.
        const auto [copy, fresh] = seen.emplace(hash_samples(w), m.name);
        if (!fresh) fault(m.name + ": the same sound as " + copy->second);
        all.push_back(std::move(m));
    }
    std::filesystem::remove(decoded);

    // Near copies: a level change or a trim leaves the shape of the spectrum as it was.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const double d = fingerprint_distance(all[i].shape, all[j].shape);
            // Each pair is visited once, so its distance is offered to both clips here.
            for (auto [a, b] : {std::pair{i, j}, std::pair{j, i}}) {
                if (d < all[a].nearest) {
                    all[a].nearest = d;
                    all[a].nearest_name = all[b].name;
                }
            }
            if (d < copy_distance)
                fault(fmt::format("{}: sounds like {} (spectra {:.2f} dB apart)", all[j].name, all[i].name, d));
        }
    }

    std::cout << fmt::format("{:<22} {:<11} {:>8} {:>8} {:>9} {:>8}  {}\n", "clip", "family", "seconds", "peak",
                             "loudness", "nearest", "closest clip");
    for (const Measured& m : all)
        std::cout << fmt::format("{:<22} {:<11} {:>8.3f} {:>8.2f} {:>9.2f} {:>8.3f}  {}\n", m.name, m.family, m.seconds,
                                 m.peak, m.level, m.nearest, m.nearest_name);

    // Levels within each family, and the families against each other. A family whose clips
    // were brought to different kinds (the robot's crash among its interface sounds) is
    // matched kind by kind.
    std::map<std::string, std::set<std::string>> kinds_of;
    // Must be complete before grouping starts, since the key depends on how many kinds a family
    // has: with effect and interface clips, family "x" splits into "x/effect" and "x/interface".
    for (const Measured& m : all) kinds_of[m.family].insert(m.kind);
    // Points into the list of measurements, which must not grow or be reordered from here on.
    std::map<std::string, std::vector<const Measured*>> families;
    for (const Measured& m : all)
        families[kinds_of[m.family].size() > 1 ? m.family + "/" + m.kind : m.family].push_back(&m);
    std::cout << fmt::format("\n{:<17} {:>5} {:>8} {:>15} {:>8} {:>10} {:>8}\n", "family", "clips", "seconds",
                             "level min..max", "peak", "loud 100ms", "MB held");
    double clip_bytes = 0, clip_seconds = 0;
    // The starting values let an absent kind pass: with no voices, 0 dB stands above any ordinary
    // effect level, and with no music, -120 lies below.
    double loudest_effect = -120, quietest_effect = 0, quietest_voice = 0, music_loud = -120;
    for (const auto& [family, members] : families) {
        std::vector<double> levels, louds;
        double secs = 0, peak = -120, bytes = 0;
        for (const Measured* m : members) {
            levels.push_back(m->level);
            louds.push_back(m->loud100);
            secs += m->seconds;
            peak = std::max(peak, m->peak);
            bytes += m->bytes;
        }
        // With a median of -16.0 dB, members from -17.5 to -14.5 pass.
        const double mid = median(levels);
        for (const Measured* m : members)
            if (std::abs(m->level - mid) > family_band_db)
                fault(fmt::format("{}: level {:.1f} dB, the {} sit at {:.1f}", m->name, m->level, family, mid));
        const double loud = median(louds);
        // The first member speaks for the whole group, because mixed families were split by kind
        // above.
        const std::string& kind = members.front()->kind;
        // Interface and engine families enter neither margin comparison, though they still count
        // towards memory.
        if (kind == "effect") {
            loudest_effect = std::max(loudest_effect, loud);
            quietest_effect = std::min(quietest_effect, loud);
        }
        if (kind == "voice" || kind == "announcer") quietest_voice = std::min(quietest_voice, loud);
        if (kind == "music") {
            music_loud = std::max(music_loud, loud);
        } else {
            clip_bytes += bytes;
            clip_seconds += secs;
        }
        const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
        std::cout << fmt::format("{:<17} {:>5} {:>8.1f} {:>7.1f}..{:<7.1f} {:>8.2f} {:>10.1f} {:>8.1f}\n", family,
                                 members.size(), secs, *lo, *hi, peak, loud,
                                 kind == "music" ? 0.0 : bytes / (1024 * 1024));
    }
    // Compared over their loudest 100 ms alike: voices over every effect family, music under all.
    if (quietest_voice < loudest_effect + voice_margin_db)
        fault(fmt::format("voices at {:.1f} dB do not stand above the effects at {:.1f}", quietest_voice,
                          loudest_effect));
    // With the quietest effect family at -16 dB, music may reach -19 dB.
    if (music_loud > quietest_effect - music_margin_db)
        fault(fmt::format("music at {:.1f} dB is not under the effects at {:.1f}", music_loud, quietest_effect));

    // Music streams; everything else is held decoded.
    std::cout << fmt::format(
        "\nclips other than music: {:.1f} s, {:.1f} MB as baked, {:.1f} MB in the device's "
        "stereo\n",
        clip_seconds, clip_bytes / (1024 * 1024), device_bytes(clip_seconds) / (1024 * 1024));
    // The limit applies to the size as baked, not to the device's stereo figure printed above.
    if (clip_bytes > clip_memory_limit)
        fault(fmt::format("the clips other than music take {:.1f} MB", clip_bytes / (1024 * 1024)));
    // The clip count covers those measured, while the fault count also includes clips that were
    // skipped.
    std::cout << fmt::format("{} clips, {} faults\n", all.size(), faults);
    if (faults > 0) error = fmt::format("{} faults in the clips", faults);
    return faults == 0;
}

}  // namespace sound_bake
