#include "check.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "levels.h"
#include "run.h"
#include "wave.h"

namespace sound_bake {

namespace {

std::uint64_t hash_samples(const Wave& w) {
    std::uint64_t h = 1469598103934665603ULL;
    for (double s : w.samples)
        h = (h ^ static_cast<std::uint64_t>(std::lround(s * 32768.0) & 0xFFFF)) * 1099511628211ULL;
    return h;
}

}  // namespace

bool check_clips(const std::string& table, const std::string& sound_dir, const std::string& work, std::string& error) {
    toml::table doc;
    try {
        doc = toml::parse_file(table);
    } catch (const toml::parse_error& e) {
        error = fmt::format("{}:{}: {}", table, e.source().begin.line, e.description());
        return false;
    }
    const toml::array* clips = doc["clip"].as_array();
    if (clips == nullptr || clips->empty()) {
        error = table + ": no clips";
        return false;
    }
    std::filesystem::create_directories(work);
    const std::string decoded = (std::filesystem::path(work) / "check.wav").string();
    std::map<std::uint64_t, std::string> seen;
    int faults = 0;
    auto fault = [&faults](const std::string& text) {
        std::cout << "  FAULT " << text << "\n";
        ++faults;
    };
    std::cout << fmt::format("{:<22} {:<10} {:>8} {:>8} {:>9}\n", "clip", "kind", "seconds", "peak", "loudness");
    for (const auto& node : *clips) {
        const toml::table* entry = node.as_table();
        if (entry == nullptr) continue;
        const std::string name = (*entry)["name"].value_or(std::string{});
        const std::string kind_name = (*entry)["kind"].value_or(std::string{"effect"});
        const double seconds = (*entry)["seconds"].value_or(-1.0);
        const std::string ogg = (std::filesystem::path(sound_dir) / (name + ".ogg")).string();
        std::string why;
        Wave w;
        if (!run_program({"sox", "-q", ogg, "-b", "16", decoded}, why) || !read_wav(decoded, w, why)) {
            fault(name + ": " + why);
            continue;
        }
        LevelKind kind;
        if (!level_kind(kind_name, kind)) {
            fault(name + ": no level kind " + kind_name);
            continue;
        }
        const double peak = peak_db(w);
        const double loud = loudness_db(w, kind.window_seconds);
        std::cout << fmt::format("{:<22} {:<10} {:>8.3f} {:>8.2f} {:>9.2f}\n", name, kind_name, w.seconds(), peak,
                                 loud);
        if (loud < -50) fault(name + ": silent");
        if (peak >= -1.0) fault(fmt::format("{}: peak {:.2f} dBFS", name, peak));
        // The encoder's headroom may take a little off; more than that means the limiter squashed it.
        if (std::abs(loud - kind.target_db) > 3.0) {
            fault(fmt::format("{}: level {:.1f} dB, the kind wants {:.1f}", name, loud, kind.target_db));
        }
        if (std::abs(w.seconds() - seconds) > 0.01) {
            fault(fmt::format("{}: lasts {:.3f} s, the table says {:.3f}", name, w.seconds(), seconds));
        }
        const auto [copy, fresh] = seen.emplace(hash_samples(w), name);
        if (!fresh) fault(name + ": the same sound as " + copy->second);
    }
    std::filesystem::remove(decoded);
    std::cout << fmt::format("{} clips, {} faults\n", clips->size(), faults);
    if (faults > 0) error = fmt::format("{} faults in the clips", faults);
    return faults == 0;
}

}  // namespace sound_bake
