/*
 * Loads the table of sound clips and decides which of a fixed set of voices plays each one. The
 * voices keep their own record of clip, priority and time left, and the output device is optional:
 * it is told of starts and stops but never asked what is playing. Time moves only through the
 * advance call, which ends clips that have run their length. Clip ids are positions in the table,
 * so they hold only as long as its order does.
 */
#include "engine/sound.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cmath>

#include "engine/toml_file.h"

namespace engine {

namespace {

struct GroupName {
    std::string_view name;
    SoundGroup group;
};

// The names the baked clip table uses for the groups.
constexpr std::array<GroupName, 4> group_names{{
    {"effects", SoundGroup::effects},
    {"music", SoundGroup::music},
    {"announcer", SoundGroup::announcer},
    {"engine", SoundGroup::engine},
}};

// Matches the exact spelling, case included, and leaves group untouched when nothing matches.
bool group_from_name(std::string_view name, SoundGroup& group) {
    for (const auto& g : group_names) {
        if (g.name == name) {
            group = g.group;
            return true;
        }
    }
    return false;
}

std::string where(const std::string& path, const toml::node& node) {
    return fmt::format("{}:{}", path, node.source().begin.line);
}

/// Reads one `[[clip]]` entry; on a fault says what and where.
bool read_clip(const std::string& path, const toml::table& entry, ClipInfo& info, std::string& error) {
    const auto name = entry["name"].value<std::string>();
    const auto seconds = entry["seconds"].value<double>();
    const auto group = entry["group"].value<std::string>();
    if (!name || name->empty()) {
        error = where(path, entry) + ": a clip needs a name";
        return false;
    }
    // TOML can write inf and nan, hence the finite test: an infinite length would never count down
    // to its end. A length of 0 is allowed.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
        error = where(path, entry) + fmt::format(": clip {} needs a length of 0 seconds or more", *name);
        return false;
    }
    if (!group || !group_from_name(*group, info.group)) {
        error = where(path, entry) + fmt::format(": clip {} has no known group", *name);
        return false;
    }
    info.name = *name;
    info.seconds = *seconds;
    return true;
}

}  // namespace

bool ClipTable::load(const std::string& path, std::string& error) {
    toml::table doc;
    if (!read_toml_file(path, doc, error)) return false;
    const toml::array* entries = doc["clip"].as_array();
    if (entries == nullptr) {
        error = path + ": no [[clip]] entries";
        return false;
    }
    // Entries are gathered here and moved into the table last, so a failed load leaves the earlier
    // clips in place.
    std::vector<ClipInfo> read;
    read.reserve(entries->size());
    for (const toml::node& node : *entries) {
        const toml::table* entry = node.as_table();
        if (entry == nullptr) {
            error = where(path, node) + ": a clip entry must be a table";
            return false;
        }
        ClipInfo info;
        if (!read_clip(path, *entry, info, error)) return false;
        read.push_back(std::move(info));
    }
    // Ids are positions in name order, the same order the generated identifiers use.
    std::sort(read.begin(), read.end(), [](const ClipInfo& a, const ClipInfo& b) { return a.name < b.name; });
    // Sorting has put equal names next to each other, so comparing neighbours finds every
    // duplicate.
    for (std::size_t i = 1; i < read.size(); ++i) {
        if (read[i].name == read[i - 1].name) {
            error = fmt::format("{}: clip {} is listed twice", path, read[i].name);
            return false;
        }
    }
    // Keeps every position below ClipId::none, so no real clip can share the value that means no
    // clip.
    if (read.size() >= static_cast<std::size_t>(ClipId::none)) {
        error = path + ": too many clips";
        return false;
    }
    clips_ = std::move(read);
    return true;
}

// Appends without sorting or checking for duplicates, so clips added this way get ids in the order
// of the calls.
void ClipTable::add(ClipInfo info) {
    clips_.push_back(std::move(info));
}

// Gives null for an id past the end. The pointer is into the vector and may not survive a later
// add() or load().
const ClipInfo* ClipTable::get(ClipId id) const {
    const auto index = static_cast<std::size_t>(id);
    return index < clips_.size() ? &clips_[index] : nullptr;
}

ClipId ClipTable::id_of(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return static_cast<ClipId>(i);
    }
    return ClipId::none;
}

// Returns the voice used, or -1 for an unknown clip or when no voice can be had. A free voice is
// taken first, the lowest index winning. With all voices busy at priorities 1 and 2, a request at
// 2 takes the oldest of the 1s, while a request at 1 is refused because equals are not displaced.
int SoundVoices::play(ClipId clip, int priority, bool loop) {
    const ClipInfo* info = clips_.get(clip);
    if (info == nullptr) return -1;
    int chosen = -1;
    for (int v = 0; v < voice_count; ++v) {
        if (voices_[v].clip == ClipId::none) {
            chosen = v;
            break;
        }
    }
    if (chosen < 0) {
        // Steal the lowest priority below ours; among equals the one that started first.
        for (int v = 0; v < voice_count; ++v) {
            const Voice& candidate = voices_[v];
            if (candidate.priority >= priority) continue;
            if (chosen < 0 || candidate.priority < voices_[chosen].priority ||
                (candidate.priority == voices_[chosen].priority && candidate.started < voices_[chosen].started)) {
                chosen = v;
            }
        }
        if (chosen < 0) return -1;
        // Goes through stop() so that the device ends the old clip before it is told to start the
        // new one on the same voice.
        stop(chosen);
    }
    // The growing counter records the order of starts, which breaks ties between equal priorities
    // when a voice is next stolen.
    voices_[chosen] = Voice{clip, priority, loop, info->seconds, ++counter_};
    if (out_ != nullptr) out_->start(chosen, clip, loop, 1.0);
    return chosen;
}

void SoundVoices::stop(int voice) {
    // An idle voice or an index out of range is ignored, so the -1 from a refused play() can be
    // passed in as it is.
    if (voice < 0 || voice >= voice_count || voices_[voice].clip == ClipId::none) return;
    voices_[voice] = Voice{};
    if (out_ != nullptr) out_->stop(voice);
}

void SoundVoices::stop_group(SoundGroup group) {
    for (int v = 0; v < voice_count; ++v) {
        const ClipInfo* info = clips_.get(voices_[v].clip);
        if (info != nullptr && info->group == group) stop(v);
    }
}

void SoundVoices::stop_all() {
    for (int v = 0; v < voice_count; ++v) stop(v);
}

bool SoundVoices::playing(ClipId clip) const {
    // Idle voices carry ClipId::none, so without this test asking about none would be true
    // whenever a voice was free.
    if (clip == ClipId::none) return false;
    return std::any_of(voices_.begin(), voices_.end(), [clip](const Voice& v) { return v.clip == clip; });
}

// Looping voices are not counted down and last until they are stopped or stolen. A clip of length
// 0 ends at the first call, even one of 0 seconds.
void SoundVoices::advance(double seconds) {
    // The rules end a clip by its length, not by the device, so a game plays the same without one.
    // Frame times summed in doubles fall a hair short of the length; a microsecond is below any frame.
    constexpr double rounding = 1e-6;
    for (int v = 0; v < voice_count; ++v) {
        Voice& voice = voices_[v];
        if (voice.clip == ClipId::none || voice.loop) continue;
        voice.left -= seconds;
        // stop() resets the slot that voice refers to, so nothing should read it after this within
        // the pass.
        if (voice.left <= rounding) stop(v);
    }
}

}  // namespace engine
