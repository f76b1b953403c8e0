// Committing the save folder so that a kill at any moment leaves the whole old set of
// files or the whole new one.
//
// A commit writes each staged file to "<name>.saving" and syncs it; then writes the list of
// names to a journal (itself written to a temporary, synced and renamed, so it appears
// whole or not at all) and syncs the folder. From that moment the new set is decided:
// each temporary is renamed over its file, the folder is synced and the journal removed.
// On launch, `recover` finishes a journal it finds, and throws away temporaries that no
// journal names.

#include "engine/storage.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view journal_end = "end";

std::string journal_text(const std::map<std::string, std::string>& staged) {
    std::string out;
    for (const auto& entry : staged) out += entry.first + "\n";
    out += journal_end;
    out += "\n";
    return out;
}

/// Whether a name read back from the folder is a plain file name in it, as every name the game
/// saves is: a journal naming a path elsewhere was not written by the game.
bool plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

/// The names a journal lists; false when it lacks its closing line or names a file outside the
/// folder.
bool parse_journal(std::string_view text, std::vector<std::string>& names) {
    names.clear();
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return false;  // cut short
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        if (line == journal_end) return text.empty();
        if (!plain_file_name(line)) return false;
        names.emplace_back(line);
    }
    return false;
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

Storage::Storage(std::string folder, FileSystem& fs) : folder_(std::move(folder)), fs_(fs) {}

std::string Storage::path(const std::string& name) const {
    if (folder_.empty()) return name;
    return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
}

void Storage::recover() {
    if (!fs_.exists(folder_)) return;
    if (!finish_pending_commit()) {
        fail("the last save could not be finished");
        return;
    }
    discard_temporaries();
}

void Storage::write(const std::string& name, std::string contents) {
    staged_[name] = std::move(contents);
    retry_wait_ = 0;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    auto it = staged_.find(name);
    if (it != staged_.end()) return it->second;
    std::string data;
    if (!fs_.read(path(name), data)) return std::nullopt;
    return data;
}

bool Storage::exists(const std::string& name) const {
    return staged_.count(name) > 0 || fs_.exists(path(name));
}

Storage::CommitResult Storage::commit() {
    if (staged_.empty()) return CommitResult::nothing;
    if (holds_ > 0) return CommitResult::held;
    if (retry_wait_ > 0) {
        --retry_wait_;
        return CommitResult::failed;
    }
    if (!fs_.make_dirs(folder_)) return fail("the save folder could not be made");
    if (!finish_pending_commit()) return fail("an earlier save could not be finished");
    if (!write_temporaries()) {
        CommitResult r = fail("a save file could not be written");
        discard_temporaries();
        return r;
    }
    if (!write_journal()) return fail("the save could not be recorded");
    if (!move_into_place()) return fail("the save files could not be put in place");
    // The new set is whole and synced. A journal that will not go away is finished again,
    // harmlessly, by the next commit or launch, before anything new is written.
    fs_.remove(path(journal_name));
    staged_.clear();
    last_error_.clear();
    return CommitResult::committed;
}

bool Storage::finish_pending_commit() {
    const std::string journal = path(journal_name);
    if (!fs_.exists(journal)) return true;
    std::string text;
    if (!fs_.read(journal, text)) return false;
    std::vector<std::string> names;
    if (parse_journal(text, names)) {
        for (const auto& name : names) {
            const std::string temp = path(name) + temp_suffix;
            // A missing temporary was already renamed before the interruption.
            if (fs_.exists(temp) && !fs_.rename(temp, path(name))) return false;
        }
        if (!fs_.sync_dir(folder_)) return false;
    }
    // A journal without its closing line never took effect: the old set stands. So does one
    // naming a file outside the folder, which the game never writes.
    return fs_.remove(journal);
}

bool Storage::write_temporaries() {
    for (const auto& [name, data] : staged_) {
        if (!fs_.write_and_sync(path(name) + temp_suffix, data)) return false;
    }
    return true;
}

bool Storage::write_journal() {
    const std::string journal = path(journal_name);
    const std::string temp = journal + temp_suffix;
    if (!fs_.write_and_sync(temp, journal_text(staged_)) || !fs_.rename(temp, journal)) {
        discard_temporaries();
        return false;
    }
    if (!fs_.sync_dir(folder_)) {
        // Not known to be on disk: take it back, and the old set stands. If it cannot be
        // taken back, the temporaries stay for it and the next attempt finishes it.
        if (fs_.remove(journal)) discard_temporaries();
        return false;
    }
    return true;
}

bool Storage::move_into_place() {
    for (const auto& entry : staged_) {
        const std::string& name = entry.first;
        if (!fs_.rename(path(name) + temp_suffix, path(name))) return false;
    }
    return fs_.sync_dir(folder_);
}

void Storage::discard_temporaries() {
    std::vector<std::string> names;
    if (fs_.list(folder_, names)) {
        for (const auto& name : names) {
            if (ends_with(name, temp_suffix)) fs_.remove(path(name));
        }
        return;
    }
    // Without a listing, at least the ones this storage would have written.
    for (const auto& entry : staged_) fs_.remove(path(entry.first) + temp_suffix);
    fs_.remove(path(journal_name) + temp_suffix);
}

Storage::CommitResult Storage::fail(const std::string& what) {
    std::string reason = fs_.failure_reason();
    last_error_ = "The game could not be saved: " + what;
    if (!reason.empty()) last_error_ += " (" + reason + ")";
    last_error_ += ". Your earlier progress is safe, and saving will be tried again.";
    retry_wait_ = retry_frames;
    return CommitResult::failed;
}

}  // namespace engine
