/*
 * Loads font measures from a TOML file and hands them out by id, an id being the font's position
 * in the list. `load` builds a new list aside and replaces the old one only after every entry has
 * passed, so a failed load leaves the earlier fonts in use. The helpers hand back a reason and a
 * line, which `load` joins with the path into one message.
 */
#include <fmt/format.h>

#include <toml++/toml.h>

#include "engine/text_layout.h"
#include "engine/toml_file.h"

namespace engine {

namespace {

int line_of(const toml::node& n) {
    return int(n.source().begin.line);
}

/// Reads the runs `[first code point, advance, advance, ...]` into the font's table.
bool read_advances(const toml::table& t, FontInfo& f, std::string& why, int& line) {
    // The run [65, 10, 11] gives code point 65 an advance of 10 and 66 one of 11. A code point
    // listed twice keeps the later value.
    const toml::array* runs = t["advance"].as_array();
    if (!runs) {
        why = "advance must be a list of runs";
        return false;
    }
    for (const auto& run : *runs) {
        const toml::array* a = run.as_array();
        // Set before the checks, so that an error names the run at fault and not the start of the
        // font.
        line = line_of(run);
        // A run that is no list, or an empty one, yields no first value and is refused below; past
        // that check `a` is not null.
        auto first = a && !a->empty() ? (*a)[0].value<std::int64_t>() : std::nullopt;
        if (!first || *first < 0 || *first > 0x10FFFF) {
            why = "a run starts with its first code point";
            return false;
        }
        for (std::size_t i = 1; i < a->size(); ++i) {
            auto adv = (*a)[i].value<double>();
            if (!adv || *adv < 0) {
                why = "advances are numbers of 0 or more";
                return false;
            }
            f.advance[char32_t(*first + std::int64_t(i) - 1)] = *adv;
        }
    }
    return true;
}

bool read_font(const toml::table& t, FontInfo& f, std::string& why, int& line) {
    line = line_of(t);
    // A missing key reads as empty or 0. The checks below refuse that for the name, size and line
    // height, while ascent and the fallback advance may stay 0.
    f.name = t["name"].value_or(std::string());
    f.file = t["file"].value_or(std::string());
    f.size = t["size"].value_or(0.0);
    f.ascent = t["ascent"].value_or(0.0);
    f.line_height = t["line_height"].value_or(0.0);
    f.fallback_advance = t["fallback_advance"].value_or(0.0);
    f.extra_file = t["extra_file"].value_or(std::string());
    // Entries that are not code points from 1 to 0x10FFFF are passed over without an error.
    if (const toml::array* extra = t["extra"].as_array())
        for (const auto& code : *extra)
            if (auto c = code.value<std::int64_t>(); c && *c > 0 && *c <= 0x10FFFF) f.extra.push_back(char32_t(*c));
    if (f.name.empty())
        why = "a font without a name";
    else if (f.size <= 0)
        why = "size must be above 0";
    else if (f.line_height <= 0)
        why = "line_height must be above 0";
    else
        return read_advances(t, f, why, line);
    return false;
}

}  // namespace

bool FontTable::load(const std::string& path, std::string& error) {
    toml::table root;
    if (!read_toml_file(path, root, error)) return false;
    std::vector<FontInfo> fonts;
    const toml::array* list = root["font"].as_array();
    if (!list || !list->is_array_of_tables()) {
        error = fmt::format("{}: fonts are written [[font]]", path);
        return false;
    }
    for (const auto& entry : *list) {
        const toml::table& t = *entry.as_table();
        FontInfo f;
        std::string why;
        int line = 0;
        auto id = t["id"].value<std::int64_t>();
        if (!read_font(t, f, why, line)) {
            error = fmt::format("{}:{}: {}", path, line, why);
            return false;
        }
        // The id is optional, but one that is given must match the position: the third font may
        // only say 2. This catches entries that were reordered or removed, which would shift the
        // ids after them.
        if (id && *id != std::int64_t(fonts.size())) {
            error =
                fmt::format("{}:{}: font '{}' has id {} but stands at {}", path, line_of(t), f.name, *id, fonts.size());
            return false;
        }
        fonts.push_back(std::move(f));
    }
    fonts_ = std::move(fonts);
    return true;
}

// The new font's id is the old size of the list. Growth may move the fonts, so pointers from `get`
// must not be kept across this call.
void FontTable::add(FontInfo info) {
    fonts_.push_back(std::move(info));
}

const FontInfo* FontTable::get(FontId id) const {
    // The cast makes a negative id huge, so one comparison turns away ids beyond either end.
    auto i = std::size_t(id);
    return i < fonts_.size() ? &fonts_[i] : nullptr;
}

// Where two fonts share a name, the first one is found.
FontId FontTable::id_of(std::string_view name) const {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].name == name) return FontId(i);
    return FontId::none;
}

}  // namespace engine
