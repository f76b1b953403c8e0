// Reads roles, themes and scenes from their TOML files. Every problem names its file and
// line; reading goes on past a problem so that one check run lists them all.

#include "engine/scene_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/scene_parts.h"
#include "engine/scene_reader.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// The longest side a scene may have, in room pixels: far more than any place needs.
constexpr double kMaxSceneSide = 100'000;

// The file name without folder and extension is the key by which themes, roles and scenes are
// found: `themes/brick.toml` gives `brick`.
std::string stem(const fs::path& path) {
    return path.stem().string();
}

// Starts from the fully read base theme, if the file extends one, and lays this file's own values
// over it. `themes` must already hold the path of every theme file, because a base is read again
// from its file here rather than taken from finished themes. Returns nothing only when the file
// itself does not parse; a bad `extends` is logged and reading goes on from a default theme.
std::optional<ThemeDef> read_theme(const fs::path& path, const std::map<std::string, fs::path>& themes,
                                   ProblemLog& problems, int depth = 0) {
    SceneFileReader reader(path.string(), problems);
    auto table = reader.parse();
    if (!table) return std::nullopt;
    ThemeDef theme;
    // A theme may build on another and change only what differs.
    if (const toml::node* base = table->get("extends")) {
        std::string name = base->value<std::string>().value_or("");
        auto found = themes.find(name);
        // Checked before the recursive call, since this counter is all that ends a circle: with a
        // extending b and b extending a, depth climbs 0, 1, 2 and so on until it passes 4.
        if (depth > 4) {
            reader.problem(base, "themes extend each other in a circle, or more than four deep");
        } else if (found == themes.end()) {
            reader.problem(base, fmt::format("theme '{}' to extend is not in themes/", name));
        } else if (auto parent = read_theme(found->second, themes, problems, depth + 1)) {
            theme = std::move(*parent);
        }
    }
    // Set after the base theme was moved in, which would otherwise leave the base's name here.
    theme.name = stem(path);
    if (auto clear = reader.colour(table->get("clear"))) theme.clear = *clear;
    reader.cells(table->get("cells"), theme.cells);
    if (const toml::table* edges = (*table)["edges"].as_table()) {
        // A key that is present replaces the whole inherited list for that edge; an absent key
        // leaves the base theme's pieces alone.
        auto edge = [&](std::string_view key, std::vector<KitPiece>& out) {
            if (const toml::node* node = edges->get(key)) out = reader.pieces(node);
        };
        edge("left", theme.edges.left);
        edge("right", theme.edges.right);
        edge("left_open", theme.edges.left_open);
        edge("right_open", theme.edges.right_open);
        edge("top", theme.edges.top);
        edge("top_under", theme.edges.top_under);
    }
    // The presence test keeps the inherited strips: assigning without it would replace them even
    // where this theme says nothing about them.
    if (table->get("skyline")) theme.skyline = reader.strips(table->get("skyline"));
    if (table->get("ground")) theme.ground = reader.strips(table->get("ground"));
    return theme;
}

std::optional<RoleDef> read_role(const fs::path& path, ProblemLog& problems) {
    SceneFileReader reader(path.string(), problems);
    auto table = reader.parse();
    if (!table) return std::nullopt;
    RoleDef role;
    role.name = stem(path);
    role.placements = reader.markers(table->get("place"));
    // Without a `min_size` both limits stay 0, which every accepted scene size passes.
    if (auto size = reader.pair(table->get("min_size"), "min_size")) {
        role.min_width = size->x;
        role.min_height = size->y;
    }
    return role;
}

/// Splits the plan into rows; a row is one line of the file, counted from the line after
/// `plan = """`.
PlanText read_plan(SceneFileReader& reader, const toml::table& table, ProblemLog& problems) {
    PlanText plan;
    const toml::node* node = table.get("plan");
    // No plan is allowed: with no rows lay_out_plan() adds nothing, and ground_line() falls back
    // to the bottom of the scene.
    if (!node) return plan;
    auto text = node->value<std::string>();
    if (!text) {
        reader.problem(node, "the plan is a string of rows: plan = \"\"\" ... \"\"\"");
        return plan;
    }
    // TOML drops the line break right after the opening quotes, so the first row sits one line
    // below the key.
    int line = reader.where(*node).line + 1;
    std::size_t start = 0;
    // The bound includes size() so that a last row without a line break is still taken. "AB\nCD\n"
    // has size 6: start runs 0, 3, 6, the last giving an empty row that is dropped, then 7 ends
    // the loop.
    while (start <= text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string row = text->substr(start, end - start);
        // A carriage return left from a Windows line ending would count as one more plan cell.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (!row.empty()) {
            plan.rows.push_back(row);
            plan.row_lines.push_back({reader.file(), line});
        }
        ++line;
        start = end + 1;
    }
    // Uneven rows are reported but kept, so code that walks the plan has to ask each row for its
    // own width.
    for (std::size_t i = 1; i < plan.rows.size(); ++i) {
        if (plan.rows[i].size() != plan.rows[0].size())
            problems.add(plan.row_lines[i], fmt::format("plan row {} is {} cells wide, the first row {}", i + 1,
                                                        plan.rows[i].size(), plan.rows[0].size()));
    }
    if (auto at = reader.pair(table.get("plan_at"), "plan_at")) {
        plan.left = at->x;
        plan.top = at->y;
    }
    if (const toml::node* ground = table.get("ground_row")) {
        // The file counts from 1 and PlanText from 0, so 3 is stored as 2. A refused value leaves
        // ground_row at -1, which makes the last row the ground row; with no rows every value is
        // refused.
        auto row = ground->value<int64_t>();
        if (!row || *row < 1 || *row > int64_t(plan.rows.size()))
            reader.problem(ground, "ground_row is a plan row, counted from 1");
        else
            plan.ground_row = int(*row) - 1;
    }
    return plan;
}

/// One `[[place]]` entry: a type at a room point, `at = [x, y]`, or at a plan cell's
/// centre, `cell = [column, row]` counted from 1, moved by `offset`.
void read_list(SceneFileReader& reader, const toml::table& table, const PlanText& plan, const SceneLookups& lookups,
               SceneDef& scene) {
    const toml::node* node = table.get("place");
    if (!node) return;
    const toml::array* array = node->as_array();
    if (!array) {
        reader.problem(node, "the list is written [[place]] entries");
        return;
    }
    for (const toml::node& item : *array) {
        auto marker = reader.marker(item);
        // An entry that gives no marker is skipped, and the table access below depends on that.
        if (!marker) continue;
        const toml::table& entry = *item.as_table();
        // For a list entry the marker's offsets are a room position; a valid `cell` replaces them
        // altogether.
        Point at{marker->dx, marker->dy};
        if (auto cell = reader.pair(entry.get("cell"), "cell")) {
            // Compared as numbers before they become indexes, so no value is out of range.
            bool inside = cell->y >= 1 && cell->y <= double(plan.rows.size()) && cell->x >= 1 &&
                          cell->x <= double(plan.rows[std::size_t(cell->y) - 1].size());
            // Fractions are cut off, then the count moves from 1 to 0. With a plan at 0, 0, cell
            // [3, 2] becomes column 2, row 1, whose centre is x = 2 * 400 + 200 = 1000 and y = 250
            // + 125 = 375.
            int column = inside ? int(cell->x) - 1 : 0, row = inside ? int(cell->y) - 1 : 0;
            if (!inside) {
                reader.problem(entry.get("cell"), fmt::format("cell [{}, {}] is not in the plan", cell->x, cell->y));
                continue;
            }
            at = cell_centre(plan, column, row);
            if (auto offset = reader.pair(entry.get("offset"), "offset")) {
                at.x += offset->x;
                at.y += offset->y;
            }
        } else if (!entry.get("at")) {
            reader.problem(&item, fmt::format("'{}' needs at = [x, y] or cell = [column, row]", marker->type));
            continue;
        }
        // An unknown type is only logged; the placement is still added, in line with how role and
        // plan markers are treated.
        if (lookups.known_type && !lookups.known_type(marker->type))
            reader.problem(&item, fmt::format("'{}' is no registered type", marker->type));
        scene.placements.push_back(Placement{marker->type, at.x, at.y, marker->fields});
    }
}

/// `[[piece]]` entries: backdrop pieces at room points, `{ sheet, frame, at = [x, y] }`, for
/// what the plan's grid cannot draw. They go in front of the plan's pieces, in file order.
void read_pieces(SceneFileReader& reader, const toml::table& table, const SceneLookups& lookups, SceneDef& scene) {
    const toml::node* node = table.get("piece");
    if (!node) return;
    // The starting value equals the depth of the plan's first piece in scene_plan.cpp; a smaller
    // depth is nearer the viewer. Taking the minimum over the layers already in the scene means
    // this has to run after lay_out_plan().
    double front = 1'400'000;
    for (const BackdropLayer& layer : scene.backdrop) front = std::min(front, layer.depth);
    for (const KitPiece& piece : reader.pieces(node)) {
        BackdropLayer layer;
        if (lookups.sheet_id) {
            layer.sheet = lookups.sheet_id(piece.sheet);
            if (layer.sheet == SheetId::none)
                reader.problem(piece.where, fmt::format("'{}' is no known sheet", piece.sheet));
        }
        layer.frame = piece.frame;
        layer.x = piece.dx;
        layer.y = piece.dy;
        // Lowered before use, so even the first piece clears everything before it. If three plan
        // pieces hold 1400000 down to 1399998, the first piece here gets 1399997 and the next
        // 1399996.
        layer.depth = --front;
        scene.backdrop.push_back(layer);
    }
}

// What the scenes of one folder share, keyed by file stem. theme_files is filled before any theme
// is read, so that `extends` can name any of them; themes and roles hold the finished results.
struct Library {
    std::map<std::string, fs::path> theme_files;
    std::map<std::string, ThemeDef> themes;
    std::map<std::string, RoleDef> roles;
};

// Sets the scene's size, then tests the role's minimum and the plan's extent against it. A missing
// or refused size leaves SceneDef's default of 1600 x 900, so the later checks and the layout
// still have a size to work with.
void check_size(SceneFileReader& reader, const toml::table& table, const RoleDef* role, const PlanText& plan,
                SceneDef& scene) {
    const toml::node* size = table.get("size");
    if (auto wh = reader.pair(size, "size")) {
        // Strips are laid across the whole width, so a size beyond any scene is refused
        // rather than filled.
        if (!(wh->x > 0 && wh->y > 0 && wh->x <= kMaxSceneSide && wh->y <= kMaxSceneSide)) {
            reader.problem(size, fmt::format("a scene's size is above 0 and at most {} both ways", kMaxSceneSide));
        } else {
            scene.width = wh->x;
            scene.height = wh->y;
        }
    } else if (!size) {
        reader.problem(nullptr, "a scene needs its size: size = [width, height]");
    }
    if (role && (scene.width < role->min_width || scene.height < role->min_height))
        reader.problem(size,
                       fmt::format("a '{}' scene is at least {} x {}", role->name, role->min_width, role->min_height));
    // The widest row decides the right edge. Four rows of at most six cells placed at 0, 100 reach
    // 6 * 400 = 2400 to the right and 100 + 4 * 250 = 1100 down.
    double plan_right = plan.left, plan_bottom = plan.top + double(plan.rows.size()) * kCellHeight;
    for (const std::string& row : plan.rows)
        plan_right = std::max(plan_right, plan.left + double(row.size()) * kCellWidth);
    if (!plan.rows.empty() && (plan.left < 0 || plan.top < 0 || plan_right > scene.width || plan_bottom > scene.height))
        reader.problem(table.get("plan"),
                       fmt::format("the plan ({} x {} from {}, {}) does not fit the scene", plan_right - plan.left,
                                   plan_bottom - plan.top, plan.left, plan.top));
}

// Builds one scene in a fixed order: role and theme, plan, size, then the contents. Only a file
// that does not parse gives nothing; other problems are logged and leave defaults, so the
// remaining checks still run.
std::optional<SceneDef> read_scene(const fs::path& path, const Library& library, const SceneLookups& lookups,
                                   ProblemLog& problems) {
    SceneFileReader reader(path.string(), problems);
    auto table = reader.parse();
    if (!table) return std::nullopt;
    SceneDef scene;
    scene.name = stem(path);
    scene.source = path.string();

    // Points into the library's map, which stays unchanged while scenes are read. Null means no
    // usable role, which skips the minimum size and the role's placements.
    const RoleDef* role = nullptr;
    if (const toml::node* node = table->get("role")) {
        auto found = library.roles.find(node->value<std::string>().value_or(""));
        if (found == library.roles.end())
            reader.problem(node, "this role is not in roles/");
        else
            role = &found->second;
    } else {
        reader.problem(nullptr, "a scene names its role: role = \"...\"");
    }

    // A copy, because the legend below is read into its cells and must not reach other scenes of
    // the same theme. With no theme it starts without cells, so only the legend gives the plan's
    // characters a meaning.
    ThemeDef theme;
    if (const toml::node* node = table->get("theme")) {
        auto found = library.themes.find(node->value<std::string>().value_or(""));
        if (found == library.themes.end())
            reader.problem(node, "this theme is not in themes/");
        else
            theme = found->second;
    }
    reader.cells(table->get("legend"), theme.cells);
    scene.clear = theme.clear;

    PlanText plan = read_plan(reader, *table, problems);
    // Comes before the layout: the number of strip tiles follows from the scene's width, and their
    // height and the roof choice use its height.
    check_size(reader, *table, role, plan, scene);

    if (role) {
        // Placements are created in list order: the role's first, then the plan's, then the
        // scene's own `[[place]]` entries.
        for (const MarkerDef& marker : role->placements) {
            if (lookups.known_type && !lookups.known_type(marker.type))
                problems.add(marker.where, fmt::format("'{}' is no registered type", marker.type));
            scene.placements.push_back(Placement{marker.type, marker.dx, marker.dy, marker.fields});
        }
    }
    lay_out_strips(plan, theme, lookups, scene, problems);
    lay_out_plan(plan, theme, lookups, scene, problems);
    read_list(reader, *table, plan, lookups, scene);
    read_pieces(reader, *table, lookups, scene);
    return scene;
}

// Finds TOML files at any depth. The error code keeps a folder that cannot be opened, such as an
// absent `roles`, from throwing; the list is then empty.
std::vector<fs::path> toml_files(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".toml") out.push_back(it->path());
    }
    // Directory order is unspecified, and sorting fixes both the order of scenes and which of two
    // equal names comes first.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::vector<SceneDef> read_scene_folder(const std::string& folder, const SceneLookups& lookups,
                                        std::vector<std::string>& problems) {
    ProblemLog log(problems);
    std::vector<SceneDef> scenes;
    fs::path root(folder);
    if (!fs::is_directory(root)) {
        log.add({folder, 0}, "the scene folder is missing");
        return scenes;
    }
    Library library;
    for (const fs::path& path : toml_files(root / "themes")) library.theme_files[stem(path)] = path;
    // A base theme is read once for itself and again for each theme built on it; ProblemLog::add()
    // keeps a repeated message only once.
    for (const auto& [name, path] : library.theme_files)
        if (auto theme = read_theme(path, library.theme_files, log)) library.themes[name] = std::move(*theme);
    for (const fs::path& path : toml_files(root / "roles"))
        if (auto role = read_role(path, log)) library.roles[role->name] = std::move(*role);

    // Maps each scene name to the file that first used it, for the message about a duplicate.
    std::map<std::string, std::string> seen;
    for (const fs::path& path : toml_files(root)) {
        fs::path relative = path.lexically_relative(root);
        // The search covers the whole root, so theme and role files turn up again here. Only the
        // first path component counts: `themes/brick.toml` is skipped, while a scene file
        // `themes.toml` in the root is read.
        std::string top = relative.begin()->string();
        if (top == "themes" || top == "roles") continue;
        auto scene = read_scene(path, library, lookups, log);
        if (!scene) continue;
        // The first file in path order keeps the name. Passing on both `a/house.toml` and
        // `b/house.toml` would let the later one overwrite the earlier in SceneTable::add().
        if (auto [it, fresh] = seen.emplace(scene->name, scene->source); !fresh) {
            log.add({scene->source, 0}, fmt::format("scene '{}' is also in {}", scene->name, it->second));
            continue;
        }
        scenes.push_back(std::move(*scene));
    }
    return scenes;
}

}  // namespace engine
