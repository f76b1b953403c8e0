/*
 * Fills a stage folder with the drawings a sheet needs and lists the layers to be drawn from them.
 * stage_sheet passes the sheet's parts in paint order to LayerWriter, which asks Stager for a copy
 * of each file and then either makes that copy a layer or gathers elements into a small document.
 * Stager recolours a drawing and follows its href values, staging the files they name under the
 * same palette. Copies sit side by side under flat names, so they refer to each other by bare file
 * name.
 */
#include "bake/svg_stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "bake/bake_error.h"
#include "bake/files.h"

namespace bake {
namespace fs = std::filesystem;

namespace {

bool is_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool same_colour(std::string_view text, std::size_t at, const std::string& colour) {
    // Needs at within the text, or the subtraction would wrap.
    if (text.size() - at < colour.size()) return false;
    for (std::size_t i = 0; i < colour.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != colour[i]) return false;
    std::size_t end = at + colour.size();
    // A further hex digit means a longer colour: #fff must not match the start of #ffffff.
    return end == text.size() || !is_hex(text[end]);
}

/// True where a '#' starts a reference to an element rather than a colour.
bool is_reference(std::string_view text, std::size_t at) {
    if (at >= 4 && text.substr(at - 4, 4) == "url(") return true;
    // Inside an href value: the nearest quote before us opens "href=".
    std::size_t quote = text.find_last_of("\"'", at);
    if (quote == std::string_view::npos || quote < 5) return false;
    std::size_t eq = text.find_last_not_of(" \t\r\n", quote - 1);
    if (eq == std::string_view::npos || text[eq] != '=') return false;
    std::size_t name_end = text.find_last_not_of(" \t\r\n", eq - 1);
    if (name_end == std::string_view::npos || name_end < 3) return false;
    // Makes sure the value is still open at the '#', with no quote or bracket in between. In
    // href="a.svg#face" the '#' is a reference, while in fill="#face00" the name test fails and it
    // stays a colour.
    bool in_value = text.find_first_of("\"'<>", quote + 1) >= at;
    return in_value && text.substr(name_end - 3, 4) == "href";
}

int line_at(std::string_view text, std::size_t offset) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

/// Copies drawings into the stage folder, once per (file, palette) pair.
class Stager {
public:
    Stager(const fs::path& art_root, const fs::path& stage_dir) : root_(art_root), dir_(stage_dir) {}

    /// Stages a file under one palette and returns its name in the stage folder.
    std::string stage(const fs::path& file, const Recolor& swaps) {
        int variant = variant_of(swaps);
        auto key = std::make_pair(file.string(), variant);
        if (auto it = staged_.find(key); it != staged_.end()) return it->second;
        std::string name = fmt::format("v{}_{}", variant, flat_name(file));
        // Recorded before the references are followed, as rewrite_refs comes back here for each
        // file named. Two drawings that refer to each other would otherwise recurse without end.
        staged_[key] = name;
        note_source(file);
        std::string text = read_file(file);
        if (file.extension() == ".svg") text = rewrite_refs(apply_recolor(text, swaps), file, swaps);
        write_file(dir_ / name, text);
        return name;
    }

    std::vector<fs::path> sources() const { return sources_; }
    void note_source(const fs::path& p) {
        if (std::find(sources_.begin(), sources_.end(), p) == sources_.end()) sources_.push_back(p);
    }

private:
    // Numbers palettes in order of first use; an equal palette gets its old number back, so copies
    // are shared between parts.
    int variant_of(const Recolor& swaps) {
        auto it = std::find(palettes_.begin(), palettes_.end(), swaps);
        if (it != palettes_.end()) return int(it - palettes_.begin());
        palettes_.push_back(swaps);
        return int(palettes_.size() - 1);
    }

    std::string flat_name(const fs::path& file) const {
        // With the number in front, units/tank.svg under the first palette becomes
        // v0_units__tank.svg.
        std::string rel = file.lexically_relative(root_).generic_string();
        std::string out;
        for (char c : rel) out += (c == '/') ? std::string("__") : std::string(1, c);
        return out;
    }

    fs::path resolve(const std::string& ref, const fs::path& from, std::string_view text, std::size_t at) const {
        // A leading slash means the art root, otherwise the folder of the referring file. ref is
        // not empty here, since restage has already returned empty values and those that begin
        // with '#'.
        fs::path p = ref[0] == '/' ? root_ / ref.substr(1) : from.parent_path() / ref;
        p = p.lexically_normal();
        auto rel = p.lexically_relative(root_);
        // A path that climbs out of the root has ".." as its first part once made relative.
        if (rel.empty() || *rel.begin() == "..")
            fail_at(from, line_at(text, at), fmt::format("'{}' lies outside the art folder", ref));
        if (!fs::exists(p)) fail_at(from, line_at(text, at), fmt::format("'{}' does not exist", ref));
        return p;
    }

    /// The new value of one href: local and inline references stay, files are staged.
    std::string restage(const std::string& value, const fs::path& from, std::string_view text, std::size_t at,
                        const Recolor& swaps) {
        if (value.empty() || value[0] == '#' || value.rfind("data:", 0) == 0) return value;
        // A colon ahead of any slash marks a scheme such as http:, while dir/a:b.svg is still a
        // file. Inline data: values have one too, so they are let through before this test.
        auto colon = value.find(':');
        if (colon != std::string::npos && colon < value.find('/'))
            fail_at(from, line_at(text, at),
                    fmt::format("'{}': only files in the art folder may be referenced", value));
        auto hash = value.find('#');
        fs::path file = resolve(value.substr(0, hash), from, text, at);
        std::string staged = stage(file, swaps);
        // The fragment is carried over: parts.svg#wheel becomes v0_parts.svg#wheel.
        return hash == std::string::npos ? staged : staged + value.substr(hash);
    }

    /// Rewrites every href="..." and xlink:href='...' that names another file.
    std::string rewrite_refs(const std::string& text, const fs::path& from, const Recolor& swaps) {
        std::string out;
        std::size_t pos = 0;
        for (std::size_t at = text.find("href", 0); at != std::string::npos; at = text.find("href", at + 4)) {
            // Accepts href and xlink:href but not a longer name that merely ends in href.
            bool attr_start = at == 0 || text[at - 1] == ':' || std::isspace(static_cast<unsigned char>(text[at - 1]));
            std::size_t i = at + 4;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            if (!attr_start || i >= text.size() || text[i] != '=') continue;
            ++i;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) continue;
            char quote = text[i];
            std::size_t end = text.find(quote, i + 1);
            if (end == std::string::npos) break;
            // pos is the first character not yet copied. This takes everything up to and including
            // the opening quote, and the closing quote goes out with the next piece.
            out.append(text, pos, i + 1 - pos);
            out += restage(text.substr(i + 1, end - i - 1), from, text, at, swaps);
            pos = end;
            at = end;
        }
        out.append(text, pos, std::string::npos);
        return out;
    }

    fs::path root_, dir_;
    std::vector<Recolor> palettes_;
    std::map<std::pair<std::string, int>, std::string> staged_;
    std::vector<fs::path> sources_;
};

std::string num(double v) {
    return fmt::format("{}", v);
}

/// Gathers a run of element parts into one small document of the given size, and puts
/// whole-file parts in layers of their own.
class LayerWriter {
public:
    LayerWriter(Stager& stager, const fs::path& dir, StagedSheet& out) : stager_(stager), dir_(dir), out_(out) {}

    void add(const PartRef& part, const Recolor& swaps, double w, double h, int frame) {
        std::string name = stager_.stage(part.file, swaps);
        if (part.element.empty()) {
            // Elements gathered so far lie beneath this file, so they must become a layer first to
            // keep the paint order.
            flush();
            out_.layers.push_back({dir_ / name, frame});
            return;
        }
        // One document has one size and one frame, so a change in either starts a new one.
        if (!uses_.empty() && (frame != frame_ || w != w_ || h != h_)) flush();
        frame_ = frame;
        w_ = w;
        h_ = h;
        uses_ += fmt::format("  <use href=\"{}#{}\"/>\n", name, part.element);
    }

    void flush() {
        if (uses_.empty()) return;
        // Numbered by the layers so far, so names do not repeat, though whole-file layers leave
        // gaps: _layer0 may be followed by _layer2. It has to lie in the stage folder for the bare
        // names in its use elements to resolve.
        fs::path doc = dir_ / fmt::format("_layer{}.svg", out_.layers.size());
        write_file(doc, fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                    "width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n{2}</svg>\n",
                                    num(w_), num(h_), uses_));
        out_.layers.push_back({doc, frame_});
        uses_.clear();
    }

private:
    Stager& stager_;
    fs::path dir_;
    StagedSheet& out_;
    std::string uses_;
    int frame_ = -1;
    double w_ = 0, h_ = 0;
};

}  // namespace

std::string apply_recolor(std::string_view svg, const Recolor& swaps) {
    if (swaps.empty()) return std::string(svg);
    std::string out;
    out.reserve(svg.size());
    for (std::size_t i = 0; i < svg.size();) {
        // If a colour is listed twice, the later swap wins. Replacements are not scanned again, so
        // swapping a for b and b for a exchanges the two.
        const std::pair<std::string, std::string>* hit = nullptr;
        if (svg[i] == '#' && (i == 0 || !is_hex(svg[i - 1])) && !is_reference(svg, i))
            for (const auto& swap : swaps)
                if (same_colour(svg, i, swap.first)) hit = &swap;
        if (hit) {
            out += hit->second;
            i += hit->first.size();
        } else {
            out += svg[i++];
        }
    }
    return out;
}

StagedSheet stage_sheet(const SheetSource& sheet, const fs::path& art_root, const fs::path& stage_dir) {
    // Empties the folder, so it must hold nothing but staged output; copies from an earlier run
    // would otherwise linger.
    fs::remove_all(stage_dir);
    fs::create_directories(stage_dir);
    // The root is made absolute and normal because resolve compares paths by their text.
    Stager stager(fs::absolute(art_root).lexically_normal(), stage_dir);
    stager.note_source(sheet.toml);
    // Sheet-wide parts are drawn on the whole strip, with frame -1: 4 frames of width 32 make 128.
    // Cell parts below get the size of one frame and its number.
    const double strip_w = sheet.frames * sheet.width, h = sheet.height;
    StagedSheet out;
    LayerWriter layers(stager, stage_dir, out);
    if (sheet.svg) layers.add(PartRef{*sheet.svg, {}}, sheet.recolor, strip_w, h, -1);
    for (const auto& part : sheet.parts) layers.add(part, sheet.recolor, strip_w, h, -1);
    for (const auto& cell : sheet.cells)
        for (const auto& part : cell.parts) layers.add(part, cell.recolor, sheet.width, h, cell.frame);
    // Elements still gathered become a layer only here; without this call the last run would be
    // lost.
    layers.flush();
    // Read after all staging, since files met through references join the list along the way.
    out.sources = stager.sources();
    return out;
}

}  // namespace bake
