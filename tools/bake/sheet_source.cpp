/*
 * Turns a sheet's TOML into a checked SheetSource, stopping at the first problem with the line it
 * is on. Text goes from read_sheet_source through parse_sheet_source into a SourceReader, whose
 * read() drives the field readers. Those return a fallback or an empty value for an absent key and
 * fail for a malformed one, so read() itself decides which keys are required. References to
 * drawings are resolved to existing paths under the art folder along the way.
 */
#include "bake/sheet_source.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "bake/bake_error.h"
#include "bake/files.h"

namespace bake {
namespace fs = std::filesystem;

namespace {

int line_of(const toml::node& n) {
    return int(n.source().begin.line);
}

/// Reads the parsed table, failing at the line of whatever is wrong.
class SourceReader {
public:
    SourceReader(const toml::table& t, const fs::path& toml, const fs::path& art_root)
        : t_(t), toml_(toml), art_root_(art_root.lexically_normal()) {}

    // The order matters: cells_at uses the frame count and the sheet's recolor, so both must be
    // set before it runs.
    SheetSource read() {
        SheetSource s;
        s.toml = toml_;
        s.name = toml_.stem().string();
        // The file's stem is the name, and generated headers declare constants by sheet name, so
        // "crate.toml" passes and "crate-2.toml" fails.
        if (!is_identifier(s.name))
            fail_at(toml_, 0, "the sheet name must be a C++ identifier ([A-Za-z_][A-Za-z0-9_]*)");
        // Done before the optional keys are read, so a misspelt one is reported and does not
        // quietly take its default.
        check_keys();
        s.frames = int_at("frames", 1);
        if (s.frames < 1) fail_at(toml_, line_at("frames"), "frames must be 1 or more");
        auto size = pair_at("size");
        if (!size) fail_at(toml_, 0, "size = [w, h] is required");
        s.width = (*size)[0];
        s.height = (*size)[1];
        if (s.width <= 0 || s.height <= 0) fail_at(toml_, line_at("size"), "size must be above 0");
        if (auto o = pair_at("origin")) {
            s.origin_x = (*o)[0];
            s.origin_y = (*o)[1];
        }
        s.box = box_at();
        s.bake_scale = number_at("bake_scale", 1);
        // Written as a negated range so that a TOML nan fails too.
        if (!(s.bake_scale > 0 && s.bake_scale <= 8))
            fail_at(toml_, line_at("bake_scale"), "bake_scale must be above 0 and at most 8");
        check_whole_pixels(s.width * s.bake_scale, "size[0] * bake_scale");
        check_whole_pixels(s.height * s.bake_scale, "size[1] * bake_scale");
        if (const toml::node* g = t_.get("atlas_group")) {
            const auto* group = g->as_string();
            if (group == nullptr || !is_identifier(group->get()))
                fail_at(toml_, line_of(*g), "atlas_group must be a name ([A-Za-z_][A-Za-z0-9_]*)");
            s.atlas_group = group->get();
        }
        s.recolor = recolor_at(t_, {});
        s.parts = parts_at(t_);
        s.svg = svg_at(s.name);
        s.cells = cells_at(s);
        // An empty parts list counts as no drawing, the same as an absent one.
        if (!s.svg && s.parts.empty() && s.cells.empty())
            fail_at(toml_, 0, fmt::format("no drawing: add {}.svg beside it, or give svg, parts or [[cell]]", s.name));
        return s;
    }

private:
    // Gives 0 for an absent key, the line also passed for problems that belong to the whole file.
    int line_at(const char* key) const {
        const toml::node* n = t_.get(key);
        return n ? line_of(*n) : 0;
    }

    // Covers top-level keys only; cells_at checks the keys inside each [[cell]].
    void check_keys() const {
        static const char* known[] = {"frames", "size",    "origin", "box",  "bake_scale",
                                      "svg",    "recolor", "parts",  "cell", "atlas_group"};
        for (const auto& [k, v] : t_) {
            const std::string_view key = k.str();
            if (std::find_if(std::begin(known), std::end(known), [key](const char* s) { return key == s; }) ==
                std::end(known))
                fail_at(toml_, line_of(v), fmt::format("unknown key '{}'", key));
        }
    }

    int int_at(const char* key, int fallback) const {
        const toml::node* n = t_.get(key);
        if (!n) return fallback;
        if (!n->is_integer()) fail_at(toml_, line_of(*n), fmt::format("{} must be a whole number", key));
        return int(n->as_integer()->get());
    }

    // Whole numbers are accepted and converted, so size = [32, 48] needs no decimal points.
    double number_of(const toml::node& n, const char* what) const {
        if (!n.is_number()) fail_at(toml_, line_of(n), fmt::format("{} must be a number", what));
        return n.value<double>().value_or(0);
    }

    double number_at(const char* key, double fallback) const {
        const toml::node* n = t_.get(key);
        return n ? number_of(*n, key) : fallback;
    }

    // An empty result means the key is absent, since a list of any other length than `count` has
    // already failed. Callers may therefore index up to `count` once they have ruled out empty.
    std::vector<double> numbers_at(const char* key, std::size_t count) const {
        const toml::node* n = t_.get(key);
        const toml::array* a = n ? n->as_array() : nullptr;
        if (n && (!a || a->size() != count))
            fail_at(toml_, line_of(*n), fmt::format("{} must be a list of {} numbers", key, count));
        std::vector<double> out;
        if (a)
            for (const auto& e : *a) out.push_back(number_of(e, key));
        return out;
    }

    std::optional<std::array<double, 2>> pair_at(const char* key) const {
        auto v = numbers_at(key, 2);
        if (v.empty()) return std::nullopt;
        return std::array<double, 2>{v[0], v[1]};
    }

    std::optional<std::array<double, 4>> box_at() const {
        auto v = numbers_at("box", 4);
        if (v.empty()) return std::nullopt;
        // Equal edges pass, so a box may have no width or height.
        if (v[2] < v[0] || v[3] < v[1]) fail_at(toml_, line_at("box"), "box must be [left, top, right, bottom]");
        return std::array<double, 4>{v[0], v[1], v[2], v[3]};
    }

    // A width of 16 at scale 1.5 makes 24 and passes; 15 makes 22.5 and fails. The small tolerance
    // forgives binary rounding in scales such as 0.1.
    void check_whole_pixels(double v, const char* what) const {
        if (std::fabs(v - std::round(v)) > 1e-9)
            fail_at(toml_, line_at("size"), fmt::format("{} must be whole atlas pixels, not {}", what, v));
    }

    // Takes "#abc" and "#aabbcc", 4 or 7 characters with the '#'. The short form is not expanded.
    static bool is_colour(const std::string& c) {
        if (c.size() != 4 && c.size() != 7) return false;
        if (c[0] != '#') return false;
        return std::all_of(c.begin() + 1, c.end(),
                           [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    }

    static std::string lower(std::string s) {
        for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // Lays the table's swaps over `base`, a copy the caller's list does not share. If the sheet
    // maps #ff0000 to #00ff00 and a cell maps it to #0000ff, the cell gets #0000ff and keeps the
    // sheet's other swaps.
    Recolor recolor_at(const toml::table& t, Recolor base) const {
        const toml::node* n = t.get("recolor");
        if (!n) return base;
        const toml::table* swaps = n->as_table();
        if (!swaps) fail_at(toml_, line_of(*n), "recolor must be a table of \"#from\" = \"#to\"");
        for (const auto& [k, v] : *swaps) {
            // Lowercase on both sides lets "#FF0000" in a cell override "#ff0000" in the sheet.
            std::string from = lower(std::string(k.str()));
            auto to = v.value<std::string>();
            if (!is_colour(from) || !to || !is_colour(*to))
                fail_at(toml_, line_of(v), "recolor entries are \"#rrggbb\" = \"#rrggbb\"");
            auto it = std::find_if(base.begin(), base.end(), [&](const auto& p) { return p.first == from; });
            if (it != base.end())
                it->second = lower(*to);
            else
                base.emplace_back(from, lower(*to));
        }
        // Sorting makes the result independent of the order in which swaps were written or merged.
        std::sort(base.begin(), base.end());
        return base;
    }

    // A leading '/' starts at the art folder, anything else at the TOML's own folder. For
    // art/units/crate.toml, "/shared/a.svg" gives art/shared/a.svg and "../a.svg" gives art/a.svg,
    // while "../../a.svg" leaves the art folder and fails.
    fs::path resolve(const std::string& ref, int line) const {
        if (ref.empty()) fail_at(toml_, line, "an empty file reference");
        fs::path p = ref[0] == '/' ? art_root_ / ref.substr(1) : toml_.parent_path() / ref;
        // The ".." steps are folded first so that the test below sees where the path ends up.
        p = p.lexically_normal();
        auto rel = p.lexically_relative(art_root_);
        if (rel.empty() || *rel.begin() == "..")
            fail_at(toml_, line, fmt::format("'{}' lies outside the art folder", ref));
        if (!fs::exists(p)) fail_at(toml_, line, fmt::format("'{}' does not exist", ref));
        return p;
    }

    PartRef part_of(const toml::node& n) const {
        auto ref = n.value<std::string>();
        if (!ref) fail_at(toml_, line_of(n), "a part is a string \"file.svg\" or \"file.svg#id\"");
        PartRef part;
        auto hash = ref->find('#');
        // "body.svg#arm" gives the file body.svg and the element arm. Without a '#', substr takes
        // the whole string and the element stays empty; "#arm" fails in resolve as an empty
        // reference.
        part.file = resolve(ref->substr(0, hash), line_of(n));
        if (hash != std::string::npos) part.element = ref->substr(hash + 1);
        if (hash != std::string::npos && part.element.empty()) fail_at(toml_, line_of(n), "a part's '#' needs an id");
        return part;
    }

    std::vector<PartRef> parts_at(const toml::table& t) const {
        std::vector<PartRef> parts;
        const toml::node* n = t.get("parts");
        if (!n) return parts;
        const toml::array* a = n->as_array();
        if (!a) fail_at(toml_, line_of(*n), "parts must be a list");
        for (const auto& e : *a) parts.push_back(part_of(e));
        return parts;
    }

    // A drawing named by the svg key must exist. Without the key, <name>.svg beside the TOML is
    // used if it is there, and its absence is no error here.
    std::optional<fs::path> svg_at(const std::string& name) const {
        if (const toml::node* n = t_.get("svg")) {
            auto ref = n->value<std::string>();
            if (!ref) fail_at(toml_, line_of(*n), "svg must be a file name");
            return resolve(*ref, line_of(*n));
        }
        fs::path own = toml_.parent_path() / (name + ".svg");
        if (fs::exists(own)) return own.lexically_normal();
        return std::nullopt;
    }

    std::vector<CellSource> cells_at(const SheetSource& s) const {
        std::vector<CellSource> cells;
        const toml::node* n = t_.get("cell");
        if (!n) return cells;
        const toml::array* a = n->as_array();
        if (!a || !a->is_array_of_tables()) fail_at(toml_, line_of(*n), "cells are written [[cell]]");
        // A cell without a frame follows the one before it: no frame, frame = 4, no frame gives 0,
        // 4, 5.
        int next = 0;
        for (const auto& e : *a) {
            const toml::table& c = *e.as_table();
            CellSource cell;
            cell.frame = next;
            for (const auto& [k, v] : c)
                if (k.str() != "frame" && k.str() != "parts" && k.str() != "recolor")
                    fail_at(toml_, line_of(v), fmt::format("unknown cell key '{}'", k.str()));
            if (const toml::node* f = c.get("frame")) {
                if (!f->is_integer()) fail_at(toml_, line_of(*f), "frame must be a whole number");
                cell.frame = int(f->as_integer()->get());
            }
            // Checked for implied numbers too: with 6 frames, a cell without a frame after frame 5
            // would be 6 and fails. Repeated frames are accepted, and both cells stay in the list
            // in written order.
            if (cell.frame < 0 || cell.frame >= s.frames)
                fail_at(toml_, line_of(e), fmt::format("cell frame {} is outside 0..{}", cell.frame, s.frames - 1));
            cell.parts = parts_at(c);
            if (cell.parts.empty()) fail_at(toml_, line_of(e), "a cell needs parts");
            cell.recolor = recolor_at(c, s.recolor);
            next = cell.frame + 1;
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    // Held by reference, so the parsed table must outlive the reader; parse_sheet_source keeps it
    // in a local while read() runs.
    const toml::table& t_;
    fs::path toml_;
    fs::path art_root_;
};

}  // namespace

// Rounded because the product may fall just under a whole number, which a plain cast would cut
// down by one.
int SheetSource::cell_pixels_w() const {
    return int(std::lround(width * bake_scale));
}
int SheetSource::cell_pixels_h() const {
    return int(std::lround(height * bake_scale));
}

// Edges are measured from the origin: a 32 by 48 cell with its origin at 16, 40 gives [-16, -40,
// 16, 8].
std::array<double, 4> SheetSource::box_or_cell() const {
    if (box) return *box;
    return {-origin_x, -origin_y, width - origin_x, height - origin_y};
}

bool is_identifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Plain ASCII ranges keep the answer independent of the locale and refuse accented
        // letters.
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

SheetSource parse_sheet_source(const std::string& text, const fs::path& toml, const fs::path& art_root) {
    toml::table t;
    try {
        t = toml::parse(text, toml.string());
    } catch (const toml::parse_error& e) {
        fail_at(toml, int(e.source().begin.line), std::string(e.description()));
    }
    // Both paths are made absolute because resolve compares them as text and needs a common root.
    return SourceReader(t, fs::absolute(toml).lexically_normal(), fs::absolute(art_root)).read();
}

SheetSource read_sheet_source(const fs::path& toml, const fs::path& art_root) {
    return parse_sheet_source(read_file(toml), toml, art_root);
}

}  // namespace bake
