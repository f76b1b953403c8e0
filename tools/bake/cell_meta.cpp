/*
 * Carries a sheet's game data and grid layout from rendering to packing as a short TOML text.
 * meta_of gathers the values, write_meta prints them and read_meta parses them back, so a new
 * field has to be added to all three under the same key. Reading problems go out through fail_at,
 * with a line where one is known.
 */
#include "bake/cell_meta.h"

#include <fmt/format.h>

#include <toml++/toml.h>

#include "bake/bake_error.h"
#include "bake/files.h"

namespace bake {

CellMeta meta_of(const SheetSource& sheet, int columns) {
    CellMeta m;
    m.name = sheet.name;
    m.frames = sheet.frames;
    m.width = sheet.width;
    m.height = sheet.height;
    m.origin_x = sheet.origin_x;
    m.origin_y = sheet.origin_y;
    // The box is settled here, so the text holds four numbers whether or not the source gave a
    // box.
    m.box = sheet.box_or_cell();
    m.bake_scale = sheet.bake_scale;
    m.atlas_group = sheet.atlas_group;
    m.cell_w = sheet.cell_pixels_w();
    m.cell_h = sheet.cell_pixels_h();
    m.columns = columns;
    return m;
}

std::string write_meta(const CellMeta& m) {
    return fmt::format(
               "name = \"{}\"\nframes = {}\nsize = [{}, {}]\norigin = [{}, {}]\nbox = [{}, {}, {}, {}]\n"
               "bake_scale = {}\ncell_pixels = [{}, {}]\ncolumns = {}\n",
               m.name, m.frames, m.width, m.height, m.origin_x, m.origin_y, m.box[0], m.box[1], m.box[2], m.box[3],
               m.bake_scale, m.cell_w, m.cell_h, m.columns) +
           (m.atlas_group.empty() ? std::string() : fmt::format("atlas_group = \"{}\"\n", m.atlas_group));
}

namespace {

// Returns element i of the array under key. cell_pixels is written as integers, which
// value<double>() accepts as well.
double number(const toml::table& t, const char* key, std::size_t i, const std::filesystem::path& path) {
    const toml::node* n = t.get(key);
    if (n && n->is_array() && i < n->as_array()->size())
        if (auto v = (*n->as_array())[i].value<double>()) return *v;
    fail_at(path, n ? int(n->source().begin.line) : 0, fmt::format("bad or missing {}", key));
}

}  // namespace

CellMeta read_meta(const std::filesystem::path& path) {
    toml::table t;
    try {
        t = toml::parse(read_file(path), path.string());
    } catch (const toml::parse_error& e) {
        fail_at(path, int(e.source().begin.line), std::string(e.description()));
    }
    CellMeta m;
    m.name = t["name"].value_or(std::string());
    // The fallbacks for frames, columns and bake_scale are values the last check refuses, so a
    // missing key fails there. An absent atlas_group is valid, as write_meta leaves out an empty
    // one.
    m.frames = t["frames"].value_or(0);
    m.columns = t["columns"].value_or(0);
    m.bake_scale = t["bake_scale"].value_or(0.0);
    m.atlas_group = t["atlas_group"].value_or(std::string());
    m.width = number(t, "size", 0, path);
    m.height = number(t, "size", 1, path);
    m.origin_x = number(t, "origin", 0, path);
    m.origin_y = number(t, "origin", 1, path);
    for (std::size_t i = 0; i < 4; ++i) m.box[i] = number(t, "box", i, path);
    m.cell_w = int(number(t, "cell_pixels", 0, path));
    m.cell_h = int(number(t, "cell_pixels", 1, path));
    // Columns must be at least 1 because the packer divides by it.
    if (m.name.empty() || m.frames < 1 || m.columns < 1 || m.bake_scale <= 0) fail_at(path, 0, "is incomplete");
    return m;
}

}  // namespace bake
