#pragma once
// Fonts: assets/fonts.toml names each face and size. The bake copies the face files into
// the data folder and measures every glyph the game's languages need, so that text is laid
// out without a renderer and the same way everywhere.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct FontSource {
    std::string name;
    std::string file;  ///< a file name in the fonts folder
    int size = 0;      ///< pixels
    int line = 0;      ///< where it is written, for errors
};

/// Reads assets/fonts.toml; problems name its line.
std::vector<FontSource> read_font_sources(const std::filesystem::path& toml);

/// A second face for the few characters the faces above lack (the `[extra]` table of
/// assets/fonts.toml): each font draws them from it at its own size.
struct ExtraFace {
    std::string file;      ///< a file name in the extra fonts folder; empty for none
    std::u32string chars;  ///< the characters taken from it
    int line = 0;
};
/// Reads the `[extra]` table of assets/fonts.toml; none when it has none.
ExtraFace read_extra_face(const std::filesystem::path& toml);

/// Code point ranges measured: Basic Latin, Latin-1, Latin Extended-A, Cyrillic, and the
/// punctuation texts use (dashes, quotes, ellipsis, numero sign, minus sign).
struct CodeRange {
    char32_t first, last;
};
const std::vector<CodeRange>& measured_ranges();

struct FontStep {
    std::filesystem::path list, font_dir, data_dir, header;
    std::filesystem::path extra_font_dir;  ///< where the extra face is; needed when the list names one
};
/// Copies faces to `<data>/fonts/`, writes `<data>/fonts.toml` and the ids header.
void run_font_step(const FontStep& step);

}  // namespace bake
