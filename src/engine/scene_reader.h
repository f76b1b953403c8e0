/*
 * Turns parsed TOML nodes into the engine's plain scene structs and reports bad values to a shared
 * problem log instead of throwing. A file is parsed first, and the other calls then walk nodes of
 * that table, which must stay alive while they are read. Where a method accepts a null node, null
 * means the key was left out and gives an empty result without a problem. Single-item readers
 * return an empty optional when an item cannot be used; one shared template runs them over lists
 * and drops those items. Plan characters are built on top of the marker and piece readers,
 * starting from whatever was already known of the character.
 */
#pragma once
// Reads the values of a scene, theme or role file: points, fields, placements, backdrop
// pieces, plan characters and strips, each problem at the line it was written on. Only
// the scene loader uses it.

#include <fmt/format.h>
#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_parts.h"

namespace engine {

// Smallest repeat width a strip may have, inclusive: 16 is accepted and 15.9 is refused.
inline constexpr double kMinTile = 16;

/// One file being read: every value it reads that is not as it should be becomes a problem
/// at the value's line, and reading goes on.
class SceneFileReader {
public:
    // The log is kept by reference, so it must outlive the reader; the file name is the reader's
    // own copy.
    SceneFileReader(std::string file, ProblemLog& problems) : file_(std::move(file)), problems_(problems) {}

    const std::string& file() const { return file_; }

    SourceLine where(const toml::node& node) const { return {file_, int(node.source().begin.line)}; }
    SourceLine where(const toml::node* node) const { return node ? where(*node) : SourceLine{file_, 0}; }

    void problem(const toml::node* node, const std::string& what) { problems_.add(where(node), what); }
    void problem(const SourceLine& line, const std::string& what) { problems_.add(line, what); }

    // The parser stops at its first syntax error, so a broken file adds one problem here and
    // yields no table to read from.
    std::optional<toml::table> parse() {
        try {
            return toml::parse_file(file_);
        } catch (const toml::parse_error& error) {
            problems_.add({file_, int(error.source().begin.line)}, std::string(error.description()));
            return std::nullopt;
        }
    }

    /// [x, y] with two numbers.
    std::optional<Point> pair(const toml::node* node, std::string_view what) {
        // A null node and a node that is not an array both end as a null array; only the second is
        // logged, so optional keys can be passed straight from table->get(). Whole numbers and
        // fractions may be mixed: [3, 4.5] gives x 3 and y 4.5.
        const toml::array* array = node ? node->as_array() : nullptr;
        if (!array || array->size() != 2 || !(*array)[0].is_number() || !(*array)[1].is_number()) {
            if (node) problem(node, fmt::format("{} must be two numbers, [x, y]", what));
            return std::nullopt;
        }
        return Point{(*array)[0].value<double>().value_or(0), (*array)[1].value<double>().value_or(0)};
    }

    // A bad entry is logged and skipped while the others are kept. The pairs come out in key
    // order, not in the order written, because toml::table is an ordered map.
    std::vector<std::pair<std::string, double>> fields(const toml::node* node) {
        std::vector<std::pair<std::string, double>> out;
        if (!node) return out;
        const toml::table* table = node->as_table();
        if (!table) {
            problem(node, "fields must be a table of names and numbers");
            return out;
        }
        for (const auto& [key, value] : *table) {
            if (!value.is_number()) {
                problem(&value, fmt::format("field '{}' must be a number", key.str()));
                continue;
            }
            out.emplace_back(std::string(key.str()), value.value<double>().value_or(0));
        }
        return out;
    }

    /// { type = "...", at = [dx, dy], fields = {...} }, or just the type's name.
    std::optional<MarkerDef> marker(const toml::node& node) {
        MarkerDef marker;
        marker.where = where(node);
        // The short form sets only the type and line; offset and fields stay as a default
        // MarkerDef has them.
        if (auto name = node.value<std::string>()) {
            marker.type = *name;
            return marker;
        }
        const toml::table* table = node.as_table();
        const toml::node* type = table ? table->get("type") : nullptr;
        if (!type || !type->is_string()) {
            problem(&node, "a placement needs a type name: { type = \"...\" }");
            return std::nullopt;
        }
        marker.type = *type->value<std::string>();
        if (const toml::node* at = table->get("at")) {
            // A malformed offset is logged by pair() but does not lose the placement, which keeps
            // its default offset.
            if (auto point = pair(at, "at")) {
                marker.dx = point->x;
                marker.dy = point->y;
            }
        }
        marker.fields = fields(table->get("fields"));
        return marker;
    }

    /// "sheet" or "sheet:frame", or { sheet, frame, at }.
    std::optional<KitPiece> piece(const toml::node& node) {
        KitPiece piece;
        piece.where = where(node);
        std::string text;
        if (auto name = node.value<std::string>()) {
            text = *name;
        } else if (const toml::table* table = node.as_table()) {
            text = table->get("sheet") ? table->get("sheet")->value<std::string>().value_or("") : "";
            piece.frame = int(table->get("frame") ? table->get("frame")->value<int64_t>().value_or(0) : 0);
            if (auto point = pair(table->get("at"), "at")) {
                piece.dx = point->x;
                piece.dy = point->y;
            }
        }
        if (auto colon = text.find(':'); colon != std::string::npos) {
            std::string frame = text.substr(colon + 1);
            text.resize(colon);
            // Besides allowing only digits and commas, this refuses an empty number anywhere: "",
            // ",1", "1," and "1,,2" all fail. Each stretch between commas therefore has at least
            // one digit, and the conversion below can fail only on size. The cast is needed
            // because isdigit is undefined for negative char values.
            bool digits =
                !frame.empty() && frame.front() != ',' && frame.back() != ',' &&
                frame.find(",,") == std::string::npos &&
                std::all_of(frame.begin(), frame.end(), [](char c) { return std::isdigit(uint8_t(c)) || c == ','; });
            if (!digits) {
                problem(&node,
                        fmt::format("'{}' needs frame numbers after its colon: \"sheet:0\" or \"sheet:0,2,3\"", text));
                return std::nullopt;
            }
            piece.frames.clear();
            // The last number has no comma after it, so min() turns npos into the text's end, and
            // start then passes the size and ends the loop. For "0,12", start goes 0, 2, 5 and the
            // numbers are 0 and 12.
            for (std::size_t start = 0; start <= frame.size();) {
                std::size_t end = std::min(frame.find(',', start), frame.size());
                int number = 0;
                auto [last, error] = std::from_chars(frame.data() + start, frame.data() + end, number);
                // With a 32-bit int, 3000000000 lands here as out of range.
                if (error != std::errc() || last != frame.data() + end) {
                    problem(&node, fmt::format("'{}' has a frame number too large to be one", text));
                    return std::nullopt;
                }
                piece.frames.push_back(number);
                start = end + 1;
            }
            piece.frame = piece.frames.front();
        }
        // Tested after the split so that ":2", which has frames but no sheet, is caught along with
        // a missing sheet or a node of the wrong type.
        if (text.empty()) {
            problem(&node, "a backdrop piece needs a sheet: \"sheet:frame\" or { sheet = \"...\" }");
            return std::nullopt;
        }
        piece.sheet = text;
        return piece;
    }

    // A node that is not an array counts as a list of one, so kit = "wall:1" means the same as kit
    // = ["wall:1"]. Items whose reader returns nothing are left out, so positions in the result
    // need not match positions in the file.
    template <class T, class ReadOne>
    std::vector<T> list(const toml::node* node, ReadOne read_one) {
        std::vector<T> out;
        if (!node) return out;
        auto add = [&](const toml::node& item) {
            if (auto value = (this->*read_one)(item)) out.push_back(*value);
        };
        if (const toml::array* array = node->as_array()) {
            for (const toml::node& item : *array) add(item);
        } else {
            add(*node);
        }
        return out;
    }

    std::vector<MarkerDef> markers(const toml::node* node) { return list<MarkerDef>(node, &SceneFileReader::marker); }
    std::vector<KitPiece> pieces(const toml::node* node) { return list<KitPiece>(node, &SceneFileReader::piece); }

    bool flag(const toml::table& table, std::string_view key) {
        const toml::node* node = table.get(key);
        if (!node) return false;
        if (!node->is_boolean()) problem(node, fmt::format("'{}' must be true or false", key));
        return node->value<bool>().value_or(false);
    }

    /// A plan character's meaning; what the table leaves out stays as in `cell` (what a
    /// theme it extends, or the theme under a scene's legend, said of it).
    std::optional<CellDef> cell(const toml::node& node, CellDef cell) {
        const toml::table* table = node.as_table();
        if (!table) {
            problem(&node, "a plan character is described by a table: { markers = [...], kit = [...] }");
            return std::nullopt;
        }
        if (table->get("markers")) cell.markers = markers(table->get("markers"));
        if (table->get("kit")) cell.kit = pieces(table->get("kit"));
        // flag() returns false for a missing key, so the presence test is what lets an inherited
        // true survive.
        if (table->get("building")) cell.building = flag(*table, "building");
        if (table->get("street")) cell.street = flag(*table, "street");
        if (table->get("indoors")) cell.indoors = flag(*table, "indoors");
        // Read after "building" because a valid ladder forces building to true, even over building
        // = false. A bad side is logged and leaves the inherited ladder as it was; the rest of the
        // cell still counts.
        if (const toml::node* ladder = table->get("ladder")) {
            std::string side = ladder->value<std::string>().value_or("");
            if (side == "L" || side == "R") {
                cell.ladder = side[0];
                cell.building = true;
            } else {
                problem(ladder, "ladder must be \"L\" or \"R\", the side climbers face");
            }
        }
        return cell;
    }

    /// Reads a `[cells]` or `[legend]` table into `cells`, later entries replacing earlier.
    void cells(const toml::node* node, std::map<char, CellDef>& out) {
        if (!node) return;
        const toml::table* table = node->as_table();
        if (!table) {
            problem(node, "plan characters are a table keyed by the character");
            return;
        }
        for (const auto& [key, value] : *table) {
            // The size is in bytes, so a character such as "é", two bytes in UTF-8, is refused.
            if (key.str().size() != 1) {
                problem(&value, fmt::format("'{}' is not one plan character", key.str()));
                continue;
            }
            char c = key.str()[0];
            // The entry already in the map is the starting point, so calling this for a theme and
            // then for a legend layers the second over the first. A value that cannot be read
            // leaves the earlier entry in place.
            auto found = out.find(c);
            if (auto def = cell(value, found == out.end() ? CellDef{} : found->second)) out[c] = std::move(*def);
        }
    }

    std::optional<StripDef> strip(const toml::node& node) {
        const toml::table* table = node.as_table();
        const toml::node* sheet = table ? table->get("sheet") : nullptr;
        if (!sheet || !sheet->is_string()) {
            problem(&node, "a strip needs a sheet: { sheet = \"...\", tile = width }");
            return std::nullopt;
        }
        StripDef strip;
        strip.where = where(node);
        strip.sheet = *sheet->value<std::string>();
        const toml::node* frame = table->get("frame");
        // "frame" may be one number or a list. One bad item refuses the whole strip, and for a
        // good list the first item also becomes the single frame: [2, 4] gives frame 2.
        if (const toml::array* list = frame ? frame->as_array() : nullptr) {
            for (const toml::node& item : *list) {
                if (!item.is_integer()) {
                    problem(&item, "a strip's frames are whole numbers: frame = [2, 4]");
                    return std::nullopt;
                }
                strip.frames.push_back(int(item.value<int64_t>().value_or(0)));
            }
            if (strip.frames.empty()) {
                problem(frame, "a strip's frame list is empty");
                return std::nullopt;
            }
            strip.frame = strip.frames.front();
        } else if (frame) {
            strip.frame = int(frame->value<int64_t>().value_or(0));
        }
        strip.y = number(*table, "y", 0);
        // The fallback of 0 is below the minimum, so a missing tile is refused by the check that
        // follows.
        strip.tile = number(*table, "tile", 0);
        strip.parallax = number(*table, "parallax", 1);
        strip.alpha = number(*table, "alpha", 1);
        // A strip is laid once per tile across the scene; a tile of a pixel or two is a slip.
        if (!(strip.tile >= kMinTile)) {
            problem(&node, fmt::format("a strip needs its repeat width: tile = {} pixels or more", kMinTile));
            return std::nullopt;
        }
        return strip;
    }

    std::vector<StripDef> strips(const toml::node* node) { return list<StripDef>(node, &SceneFileReader::strip); }

    // A value of the wrong type is logged and then treated as missing. For a strip, tile = "32"
    // therefore logs two problems: the type, and then the width of 0 that takes its place.
    double number(const toml::table& table, std::string_view key, double fallback) {
        const toml::node* node = table.get(key);
        if (!node) return fallback;
        if (!node->is_number()) {
            problem(node, fmt::format("'{}' must be a number", key));
            return fallback;
        }
        return node->value<double>().value_or(fallback);
    }

    std::optional<Color> colour(const toml::node* node) {
        if (!node) return std::nullopt;
        std::string text = node->value<std::string>().value_or("");
        // Checking all six digits first means stoul below cannot throw. A value that is not a
        // string reads as "" and fails on length. Either letter case works: "#FF8000" is passed on
        // as 0xFF8000.
        bool hex = text.size() == 7 && text[0] == '#' &&
                   std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
        if (!hex) {
            problem(node, "a colour is written \"#rrggbb\"");
            return std::nullopt;
        }
        return Color::hex(std::uint32_t(std::stoul(text.substr(1), nullptr, 16)));
    }

private:
    std::string file_;
    ProblemLog& problems_;
};

}  // namespace engine
