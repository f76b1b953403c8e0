#include "bake/font_bake.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <map>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/ids_header.h"
#include "bake/sheet_source.h"
#include "engine/text_layout.h"

namespace bake {
namespace fs = std::filesystem;

std::vector<FontSource> read_font_sources(const fs::path& path) {
    toml::table t;
    try {
        t = toml::parse(read_file(path), path.string());
    } catch (const toml::parse_error& e) {
        fail_at(path, int(e.source().begin.line), std::string(e.description()));
    }
    std::vector<FontSource> fonts;
    const toml::array* list = t["font"].as_array();
    if (!list || !list->is_array_of_tables()) fail_at(path, 0, "faces are written [[font]]");
    for (const auto& entry : *list) {
        const toml::table& f = *entry.as_table();
        FontSource s;
        s.line = int(f.source().begin.line);
        s.name = f["name"].value_or(std::string());
        s.file = f["file"].value_or(std::string());
        s.size = f["size"].value_or(0);
        if (!is_identifier(s.name)) fail_at(path, s.line, "a font needs a name usable as an identifier");
        if (s.file.empty() || s.file.find('/') != std::string::npos || s.file.find("..") != std::string::npos)
            fail_at(path, s.line, fmt::format("font '{}' needs a file name in the fonts folder", s.name));
        if (s.size < 4 || s.size > 256)
            fail_at(path, s.line, fmt::format("font '{}' needs a size of 4 to 256", s.name));
        for (const auto& other : fonts)
            if (other.name == s.name) fail_at(path, s.line, fmt::format("a second font named '{}'", s.name));
        fonts.push_back(s);
    }
    std::sort(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return fonts;
}

ExtraFace read_extra_face(const fs::path& path) {
    toml::table t;
    try {
        t = toml::parse(read_file(path), path.string());
    } catch (const toml::parse_error& e) {
        fail_at(path, int(e.source().begin.line), std::string(e.description()));
    }
    ExtraFace extra;
    const toml::table* e = t["extra"].as_table();
    if (!e) return extra;
    extra.line = int(e->source().begin.line);
    extra.file = (*e)["file"].value_or(std::string());
    const std::string text = (*e)["chars"].value_or(std::string());
    if (extra.file.empty() || extra.file.find('/') != std::string::npos || extra.file.find("..") != std::string::npos)
        fail_at(path, extra.line, "the extra face needs a file name in its fonts folder");
    extra.chars = engine::decode_utf8(text);
    if (extra.chars.empty() || extra.chars.find(U'\uFFFD') != std::u32string::npos)
        fail_at(path, extra.line, "the extra face needs the characters it gives, as text");
    return extra;
}

const std::vector<CodeRange>& measured_ranges() {
    static const std::vector<CodeRange> ranges = {
        {0x20, 0x7E},     {0xA0, 0xFF},     {0x100, 0x17F},   {0x400, 0x4FF},   {0x2010, 0x2027},
        {0x2116, 0x2116}, {0x20AC, 0x20AC}, {0x2212, 0x2212}, {0xFFFD, 0xFFFD},
    };
    return ranges;
}

namespace {

/// One opened face; closed on every path out.
class TtfFont {
public:
    TtfFont(const fs::path& file, int size) : font_(TTF_OpenFont(file.c_str(), size)) {
        if (!font_) fail_at(file, 0, std::string("cannot be opened as a font: ") + TTF_GetError());
    }
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;
    ~TtfFont() { TTF_CloseFont(font_); }
    TTF_Font* get() const { return font_; }

private:
    TTF_Font* font_;
};

/// Advances as runs of consecutive code points: [first, a, a, a, ...].
std::string measure_runs(TTF_Font* font, int& fallback) {
    std::string runs;
    std::string current;
    auto close_run = [&] {
        if (!current.empty()) runs += (runs.empty() ? "" : ",\n  ") + current + "]";
        current.clear();
    };
    fallback = 0;
    for (const CodeRange& r : measured_ranges()) {
        for (char32_t c = r.first; c <= r.last; ++c) {
            int minx, maxx, miny, maxy, advance;
            if (!TTF_GlyphIsProvided32(font, Uint32(c)) ||
                TTF_GlyphMetrics32(font, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0) {
                close_run();
                continue;
            }
            if (c == U'?' && fallback == 0) fallback = advance;
            if (c == 0xFFFD) fallback = advance;
            current +=
                current.empty() ? fmt::format("[{}, {}", std::uint32_t(c), advance) : fmt::format(", {}", advance);
        }
        close_run();
    }
    return runs;
}

/// Advances of the extra face's characters that the main face lacks, one run each; `taken`
/// gets those characters, which the renderer draws from the extra face.
std::string measure_extra(TTF_Font* main, TTF_Font* extra, const std::u32string& chars, std::vector<char32_t>& taken) {
    std::string runs;
    for (char32_t c : chars) {
        if (TTF_GlyphIsProvided32(main, Uint32(c)) || std::find(taken.begin(), taken.end(), c) != taken.end()) continue;
        int minx, maxx, miny, maxy, advance;
        if (!TTF_GlyphIsProvided32(extra, Uint32(c)) ||
            TTF_GlyphMetrics32(extra, Uint32(c), &minx, &maxx, &miny, &maxy, &advance) != 0)
            continue;
        runs += fmt::format(",\n  [{}, {}]", std::uint32_t(c), advance);
        taken.push_back(c);
    }
    return runs;
}

/// Copies a face unless an identical copy is already there.
void copy_face(const fs::path& from, const fs::path& to) {
    if (fs::exists(to) && fs::file_size(to) == fs::file_size(from) && read_file(to) == read_file(from)) return;
    write_file(to, read_file(from));
}

}  // namespace

void run_font_step(const FontStep& step) {
    auto fonts = read_font_sources(step.list);
    const ExtraFace extra = read_extra_face(step.list);
    const fs::path extra_face = step.extra_font_dir / extra.file;
    if (!extra.file.empty()) {
        if (step.extra_font_dir.empty() || !fs::exists(extra_face))
            fail_at(step.list, extra.line, fmt::format("'{}' is not in {}", extra.file, step.extra_font_dir.string()));
        copy_face(extra_face, step.data_dir / "fonts" / extra.file);
    }
    if (TTF_Init() != 0) throw BakeError(std::string("cannot start the font library: ") + TTF_GetError());
    std::string table =
        "# Generated by holdout-bake; do not edit. Each font's id is its place in this file.\n"
        "# file: relative to this folder. advance: runs of [first code point, advance, advance, ...] in pixels.\n";
    std::vector<std::string> names;
    try {
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const FontSource& f = fonts[i];
            fs::path face = step.font_dir / f.file;
            if (!fs::exists(face))
                fail_at(step.list, f.line, fmt::format("'{}' is not in {}", f.file, step.font_dir.string()));
            copy_face(face, step.data_dir / "fonts" / f.file);
            TtfFont font(face, f.size);
            int fallback = 0;
            std::string runs = measure_runs(font.get(), fallback);
            std::string extra_lines;
            if (!extra.file.empty()) {
                TtfFont second(extra_face, f.size);
                std::vector<char32_t> taken;
                runs += measure_extra(font.get(), second.get(), extra.chars, taken);
                std::string codes;
                for (char32_t c : taken) codes += fmt::format("{}{}", codes.empty() ? "" : ", ", std::uint32_t(c));
                if (!taken.empty())
                    extra_lines = fmt::format("extra_file = \"fonts/{}\"\nextra = [{}]\n", extra.file, codes);
            }
            table += fmt::format(
                "\n[[font]]\nid = {}\nname = \"{}\"\nfile = \"fonts/{}\"\nsize = {}\nascent = {}\nline_height = {}\n"
                "fallback_advance = {}\n{}advance = [\n  {}\n]\n",
                i, f.name, f.file, f.size, TTF_FontAscent(font.get()), TTF_FontLineSkip(font.get()), fallback,
                extra_lines, runs);
            names.push_back(f.name);
        }
    } catch (...) {
        TTF_Quit();
        throw;
    }
    TTF_Quit();
    write_file(step.data_dir / "fonts.toml", table);
    write_if_changed(step.header, ids_header(sorted_unique_names(names, "fonts"), "fonts", "FontId",
                                             "One constant a font face and size, by sorted name."));
}

}  // namespace bake
