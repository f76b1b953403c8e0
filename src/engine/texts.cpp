// Translated texts: reading the baked catalogues, and choosing a language.
//
// A catalogue is a GNU message object: a header of seven 32-bit words (magic, revision,
// count, offsets of the English and the translated string tables, and a hash table we do
// not need), then for each table `count` pairs of (length, offset). The magic tells the
// byte order. A text with a context is stored as context, byte 4, English.

#include "engine/texts.h"

#include <sys/stat.h>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint32_t mo_magic = 0x950412de;
constexpr std::uint32_t mo_magic_swapped = 0xde120495;

std::string key_of(std::string_view context, std::string_view english) {
    if (context.empty()) return std::string(english);
    std::string key(context);
    key += '\x04';
    key += english;
    return key;
}

/// Reads the words of a catalogue in its own byte order, refusing anything out of bounds.
class MoReader {
public:
    explicit MoReader(std::string_view data) : data_(data) {}

    bool word(std::size_t at, std::uint32_t& out) const {
        if (at > data_.size() || data_.size() - at < 4) return false;
        auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at + i])); };
        out = big_endian_ ? (b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)) : (b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0));
        return true;
    }

    bool read_magic() {
        std::uint32_t m = 0;
        if (!word(0, m)) return false;
        if (m == mo_magic) return true;
        if (m != mo_magic_swapped) return false;
        big_endian_ = true;
        return true;
    }

    /// String `index` of the table at `table`; false when it does not fit the file.
    bool string_at(std::uint32_t table, std::uint32_t index, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
        if (!word(entry, length) || !word(entry + 4, offset)) return false;
        if (offset > data_.size() || data_.size() - offset < std::size_t{length}) return false;
        out = data_.substr(offset, length);
        return true;
    }

private:
    std::string_view data_;
    bool big_endian_ = false;
};

/// The singular of a text with plural forms ("one\0many" keeps "one").
std::string_view first_form(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool file_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string_view language_tag(int code) {
    switch (code) {
        case 1:
            return "ru";
        case 2:
            return "de";
        case 3:
            return "fr";
        case 4:
            return "es";
        case 5:
            return "it";
        default:
            return "en";  // Japanese and Chinese settings show English as well
    }
}

int language_from_locale(std::string_view locale) {
    std::string tag;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static constexpr std::string_view tags[] = {"en", "ru", "de", "fr", "es", "it", "ja", "zh"};
    for (int code = 1; code < 8; ++code) {
        if (tag == tags[code]) return code;
    }
    return 0;
}

bool Catalogue::load(const std::string& path, std::string& error) {
    std::string data;
    if (!read_file(path, data)) {
        error = path + ": cannot be read";
        return false;
    }
    MoReader mo(data);
    if (!mo.read_magic()) {
        error = path + ": not a message catalogue";
        return false;
    }
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!mo.word(4, revision) || !mo.word(8, count) || !mo.word(12, originals) || !mo.word(16, translations)) {
        error = path + ": the header is cut short";
        return false;
    }
    if ((revision >> 16) > 1) {
        error = path + ": an unknown catalogue revision";
        return false;
    }
    std::unordered_map<std::string, std::string> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view english, translated;
        if (!mo.string_at(originals, i, english) || !mo.string_at(translations, i, translated)) {
            error = path + ": text " + std::to_string(i) + " lies outside the file";
            return false;
        }
        if (english.empty()) continue;  // the catalogue's own header
        entries[std::string(first_form(english))] = std::string(first_form(translated));
    }
    entries_ = std::move(entries);
    return true;
}

void Catalogue::add(std::string_view context, std::string_view english, std::string translated) {
    entries_[key_of(context, english)] = std::move(translated);
}

const std::string* Catalogue::find(std::string_view context, std::string_view english) const {
    auto it = entries_.find(key_of(context, english));
    return it == entries_.end() ? nullptr : &it->second;
}

bool Texts::load_folder(const std::string& folder, std::string& error) {
    bool ok = true;
    error.clear();
    for (int code = 1; code <= 5; ++code) {
        std::string path = folder + "/" + std::string(language_tag(code)) + ".mo";
        if (!file_exists(path)) continue;
        Catalogue c;
        std::string why;
        if (c.load(path, why)) {
            set_catalogue(code, std::move(c));
        } else {
            error += (error.empty() ? "" : "\n") + why;
            ok = false;
        }
    }
    return ok;
}

void Texts::set_catalogue(int language, Catalogue c) {
    catalogues_[language] = std::move(c);
}

std::string Texts::trc(std::string_view context, std::string_view english) const {
    // Only the five translated languages have catalogues; every other code is English.
    auto it = language_ >= 1 && language_ <= 5 ? catalogues_.find(language_) : catalogues_.end();
    if (it != catalogues_.end()) {
        const std::string* t = it->second.find(context, english);
        if (t && !t->empty()) return *t;
    }
    return std::string(english);
}

}  // namespace engine
