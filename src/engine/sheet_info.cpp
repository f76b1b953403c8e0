/*
 * Loads the table of sheets from a TOML file and answers lookups by id or name. Loading stops at
 * the first fault, and everything is gathered in local vectors that replace the table only once
 * the whole file has passed, so a failed load leaves the old table in use. An id is a sheet's
 * position in the vector, and a map leads from names to those ids. A separate calculation converts
 * a frame's stored atlas pixels back into room units around the sheet's origin.
 */
#include "engine/sheet_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <toml++/toml.h>

#include "engine/toml_file.h"

namespace engine {

namespace {

/// Reads one `[[sheet]]` entry; a wrong or missing field names the line.
class SheetReader {
public:
    // Path and error are held by reference and must outlive the reader; a failed read leaves its
    // message in the caller's string.
    SheetReader(const std::string& path, std::string& error) : path_(path), error_(error) {}

    // Expects a fresh SheetInfo, since atlas frames are appended to it. After a false return it
    // may be partly filled and should be dropped. The frame count has to be read before the atlas,
    // whose length is checked against it.
    bool read(const toml::table& t, SheetInfo& s) {
        line_ = int(t.source().begin.line);
        auto name = t["name"].value<std::string>();
        if (!name || name->empty()) return fail(t, "a sheet without a name");
        s.name = *name;
        if (!whole(t, "frames", s.frames) || s.frames < 1) return fail(t, "frames must be 1 or more");
        double v[5];
        if (!numbers(t, "size", v, 2) || v[0] <= 0 || v[1] <= 0) return fail(t, "size must be [w, h] above 0");
        s.width = v[0];
        s.height = v[1];
        if (!numbers(t, "origin", v, 2)) return fail(t, "origin must be [x, y]");
        s.origin_x = v[0];
        s.origin_y = v[1];
        if (!numbers(t, "box", v, 4)) return fail(t, "box must be [left, top, right, bottom]");
        s.box = Rect{v[0], v[1], v[2], v[3]};
        s.bake_scale = t["bake_scale"].value<double>().value_or(1);
        // The negated form refuses nan as well as 0 and negatives; a missing scale has already
        // become 1.
        if (!(s.bake_scale > 0)) return fail(t, "bake_scale must be above 0");
        return read_atlas(t, s);
    }

private:
    // Falls back to the entry's own line when the node has none, and returns false so that callers
    // can report and leave in one statement.
    bool fail(const toml::node& at, const std::string& why) {
        int line = int(at.source().begin.line);
        error_ = fmt::format("{}:{}: {}", path_, line > 0 ? line : line_, why);
        return false;
    }

    static bool whole(const toml::table& t, const char* key, int& out) {
        auto v = t[key].value<std::int64_t>();
        // value() can convert a fraction-free float such as 3.0, so the type is checked separately
        // to accept only true integers.
        if (!v || !t[key].is_integer()) return false;
        out = int(*v);
        return true;
    }

    // The length must match exactly. On failure some of out may already be written and the rest
    // not, so callers use it only after true.
    static bool numbers(const toml::table& t, const char* key, double* out, std::size_t count) {
        const toml::array* a = t[key].as_array();
        if (!a || a->size() != count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            auto v = (*a)[i].value<double>();
            if (!v) return false;
            out[i] = *v;
        }
        return true;
    }

    bool read_atlas(const toml::table& t, SheetInfo& s) {
        const toml::node* node = t.get("atlas");
        if (!node) return true;  // game data without pixels
        const toml::array* frames = node->as_array();
        if (!frames || frames->size() != std::size_t(s.frames))
            return fail(*node, fmt::format("atlas must list {} frames as [page, x, y, w, h]", s.frames));
        for (const auto& f : *frames) {
            const toml::array* a = f.as_array();
            // Five numbers a whole frame, seven when the bake kept only a part of it.
            std::int64_t v[7] = {0, 0, 0, 0, 0, 0, 0};
            bool ok = a && (a->size() == 5 || a->size() == 7);
            for (std::size_t i = 0; ok && i < a->size(); ++i) {
                auto n = (*a)[i].value<std::int64_t>();
                // The range check comes before the narrowing to 16 bits, where 65536 would
                // otherwise wrap to 0. Once ok is false the loop ends, which also keeps a null
                // array from being touched. A five-number frame leaves both trims at 0.
                ok = n && *n >= 0 && *n <= 0xFFFF;
                if (ok) v[i] = *n;
            }
            if (!ok)
                return fail(f, "an atlas frame is [page, x, y, w, h] or [page, x, y, w, h, tx, ty] in whole pixels");
            s.atlas.push_back(AtlasFrame{std::uint16_t(v[0]), std::uint16_t(v[1]), std::uint16_t(v[2]),
                                         std::uint16_t(v[3]), std::uint16_t(v[4]), std::uint16_t(v[5]),
                                         std::uint16_t(v[6])});
        }
        return true;
    }

    const std::string& path_;
    std::string& error_;
    int line_ = 0;
};

}  // namespace

// With a 32 by 32 sheet, origin (16, 32) and scale 2, an untrimmed 64 by 64 frame gives -16, -32,
// 16, 0. A 40 by 60 part trimmed by (10, 4) gives left 5 - 16 = -11, top 2 - 32 = -30, right -11 +
// 20 = 9 and bottom -30 + 30 = 0.
Rect stored_box(const SheetInfo& sheet, const AtlasFrame& frame) {
    // A frame cut only on the right or bottom has zero trims, so its size is compared too.
    // Rounding matters for fractional sizes: 10.3 at scale 2 is stored as 21 pixels and still
    // counts as whole, which keeps the exact 10.3 rather than 10.5.
    const bool trimmed = frame.trim_x != 0 || frame.trim_y != 0 ||
                         std::lround(sheet.width * sheet.bake_scale) != frame.w ||
                         std::lround(sheet.height * sheet.bake_scale) != frame.h;
    // load() refuses scales of 0 or less but add() does not check, so this test also keeps the
    // divisions below from dividing by zero.
    if (!trimmed || sheet.bake_scale <= 0)
        return {-sheet.origin_x, -sheet.origin_y, sheet.width - sheet.origin_x, sheet.height - sheet.origin_y};
    const double left = frame.trim_x / sheet.bake_scale - sheet.origin_x;
    const double top = frame.trim_y / sheet.bake_scale - sheet.origin_y;
    return {left, top, left + frame.w / sheet.bake_scale, top + frame.h / sheet.bake_scale};
}

bool SheetTable::load(const std::string& path, std::string& error) {
    toml::table root;
    if (!read_toml_file(path, root, error)) return false;
    std::vector<SheetInfo> sheets;
    std::vector<std::string> pages;
    if (const toml::array* p = root["pages"].as_array()) {
        for (const auto& page : *p) {
            auto file = page.value<std::string>();
            if (!file) {
                error = fmt::format("{}:{}: a page is a file name", path, page.source().begin.line);
                return false;
            }
            pages.push_back(*file);
        }
    }
    if (const toml::node* list = root.get("sheet")) {
        const toml::array* a = list->as_array();
        if (!a || !a->is_array_of_tables()) {
            error = fmt::format("{}:{}: sheets are written [[sheet]]", path, list->source().begin.line);
            return false;
        }
        SheetReader reader(path, error);
        for (const auto& entry : *a) {
            const toml::table& t = *entry.as_table();
            SheetInfo s;
            if (!reader.read(t, s)) return false;
            // The generated ids are the order of this file; an id out of place means the
            // header and the table were baked from different sets of sheets.
            auto id = t["id"].value<std::int64_t>();
            // The id is optional. The number of sheets accepted so far is the position this one is
            // about to take, so the first must be 0.
            if (id && *id != std::int64_t(sheets.size())) {
                error = fmt::format("{}:{}: sheet '{}' has id {} but stands at {}", path, t.source().begin.line, s.name,
                                    *id, sheets.size());
                return false;
            }
            for (const auto& f : s.atlas)
                if (f.page >= pages.size() && !pages.empty()) {
                    error = fmt::format("{}:{}: sheet '{}' uses page {}, beyond the {} listed", path,
                                        t.source().begin.line, s.name, f.page, pages.size());
                    return false;
                }
            // Two sheets of one name would both be stored, but the name map could lead only to the
            // later one.
            if (std::any_of(sheets.begin(), sheets.end(), [&](const SheetInfo& o) { return o.name == s.name; })) {
                error = fmt::format("{}:{}: a second sheet named '{}'", path, t.source().begin.line, s.name);
                return false;
            }
            sheets.push_back(std::move(s));
        }
    }
    // Nothing below can refuse the file, so the old contents are dropped only here. Adding in file
    // order gives each sheet the id checked above.
    sheets_.clear();
    by_name_.clear();
    pages_ = std::move(pages);
    for (auto& s : sheets) add(std::move(s));
    return true;
}

// The id is taken before the push and the name is used before info is moved from. Adding a name
// again points it at the newer sheet, while the older one stays reachable by its id.
void SheetTable::add(SheetInfo info) {
    auto id = SheetId(sheets_.size());
    by_name_[info.name] = id;
    sheets_.push_back(std::move(info));
}

// An id past the end gives null. The pointer is into the vector, so a later add() or load() can
// invalidate it.
const SheetInfo* SheetTable::get(SheetId id) const {
    auto i = std::size_t(id);
    return i < sheets_.size() ? &sheets_[i] : nullptr;
}

// An unknown name becomes SheetId::none, which get() turns into null for any table shorter than
// that value.
const SheetInfo* SheetTable::find(std::string_view name) const {
    return get(id_of(name));
}

SheetId SheetTable::id_of(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? SheetId::none : it->second;
}

}  // namespace engine
