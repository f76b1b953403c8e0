// Turns a scene's plan into its markers and its backdrop. Markers go in plan order, row by
// row and left to right, so creation order follows from the file alone.

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene_parts.h"

namespace engine {

namespace {

// Backdrop depths: skyline behind the ground behind the building. Inside a band, later
// pieces are drawn in front, so a ladder shaft covers the slab of the room above it.
constexpr double kSkylineDepth = 2'000'000;
constexpr double kGroundDepth = 1'500'000;
constexpr double kPlanDepth = 1'400'000;

// The view is this high at rest.
constexpr double kRestViewHeight = 900;

const CellDef kOpenCell{};

struct LadderTypes {
    const char* foot;  ///< at the ladder's foot, on the lower floor
    const char* head;  ///< at its head, on the upper floor
    const char* pair;  ///< where a shaft passes a floor and goes on
};

constexpr LadderTypes kLeftLadder{"ob_verx_L", "ob_vniz_L", "ob_vn_L"};
constexpr LadderTypes kRightLadder{"ob_verx_R", "ob_vniz_R", "ob_vn_R"};
constexpr const char* kLadderPiece = "ob_osn_lesn";
/// The room markers that darken their room while the scene's light is out.
constexpr std::array<const char*, 2> kDarkRoomMarkers{"ob_kr_SVET", "ob_kr_SVET2"};

const LadderTypes& ladder_types(char side) {
    return side == 'L' ? kLeftLadder : kRightLadder;
}

class PlanLayout {
public:
    PlanLayout(const PlanText& plan, const ThemeDef& theme, const SceneLookups& lookups, SceneDef& scene,
               ProblemLog& problems)
        : plan_(plan), theme_(theme), lookups_(lookups), scene_(scene), problems_(problems) {}

    void run() {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(row); ++column) {
                if (!known(column, row)) continue;
                place_markers(column, row);
                place_ladder_ends(column, row);
                place_pieces(column, row);
            }
        }
        share_dark_rooms();
    }

private:
    int rows() const { return int(plan_.rows.size()); }
    int columns(int row) const { return int(plan_.rows[std::size_t(row)].size()); }

    char at(int column, int row) const {
        if (row < 0 || row >= rows() || column < 0 || column >= columns(row)) return '.';
        return plan_.rows[std::size_t(row)][std::size_t(column)];
    }

    const CellDef& cell(int column, int row) const {
        auto found = theme_.cells.find(at(column, row));
        return found == theme_.cells.end() ? kOpenCell : found->second;
    }

    bool known(int column, int row) {
        char c = at(column, row);
        if (theme_.cells.count(c)) return true;
        problems_.add(plan_.row_lines[std::size_t(row)],
                      fmt::format("plan row {} column {}: '{}' means nothing in theme '{}'", row + 1, column + 1, c,
                                  theme_.name));
        return false;
    }

    void add_placement(const std::string& type, double x, double y,
                       const std::vector<std::pair<std::string, double>>& fields, const SourceLine& where) {
        if (lookups_.known_type && !lookups_.known_type(type))
            problems_.add(where, fmt::format("'{}' is no registered type", type));
        scene_.placements.push_back(Placement{type, x, y, fields});
    }

    void place_markers(int column, int row) {
        Point centre = cell_centre(plan_, column, row);
        for (const MarkerDef& marker : cell(column, row).markers) {
            if (is_dark_room(marker.type)) ++dark_markers_;
            if (is_dark_room(marker.type) && !dark_rooms_.count({row, column}))
                dark_rooms_[{row, column}] = scene_.placements.size();
            add_placement(marker.type, centre.x + marker.dx, centre.y + marker.dy, marker.fields, marker.where);
        }
    }

    static bool is_dark_room(const std::string& type) {
        return std::find(kDarkRoomMarkers.begin(), kDarkRoomMarkers.end(), type) != kDarkRoomMarkers.end();
    }

    // A room of a building: its own cell, a ladder's (which is drawn as a room too), or one
    // drawn as a room in the open.
    bool is_room(int column, int row) const {
        const CellDef& c = cell(column, row);
        return c.building || c.ladder || c.indoors;
    }

    /// A storey of a building: a run of rooms on one plan row, columns `first` up to `end`.
    struct Storey {
        int row, first, end;
    };

    std::vector<Storey> storeys() const {
        std::vector<Storey> out;
        for (int row = 0; row < rows(); ++row) {
            int column = 0;
            while (column < columns(row)) {
                if (!is_room(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns(row) && is_room(column, row)) ++column;
                out.push_back({row, first, column});
            }
        }
        return out;
    }

    bool has_dark_room(const Storey& s) const {
        for (int c = s.first; c < s.end; ++c)
            if (dark_rooms_.count({s.row, c})) return true;
        return false;
    }

    // Storeys stacked on one another, on neighbouring rows over a shared column (a cellar under
    // the rooms its shaft climbs to, the floors of a tower), are one building. A storey with no
    // dark room of its own in a building that has one (a bunker of start and ladder rooms under
    // the ruin it leads up to) stood fully lit while the rest faded in from dark: it gets a
    // dark-room marker of its own at its middle room, so long as the light has an overlay left
    // for it. A building with no dark room at all is one that stays lit.
    void darken_unmarked_storeys(const std::vector<Storey>& all) {
        std::vector<std::size_t> building(all.size());
        for (std::size_t i = 0; i < all.size(); ++i) building[i] = i;
        const auto root = [&](std::size_t i) {
            while (building[i] != i) i = building[i];
            return i;
        };
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = 0; j < all.size(); ++j)
                if (all[j].row == all[i].row + 1 && all[j].first < all[i].end && all[i].first < all[j].end)
                    building[root(i)] = root(j);
        std::vector<bool> darkens(all.size(), false);
        for (std::size_t i = 0; i < all.size(); ++i)
            if (has_dark_room(all[i])) darkens[root(i)] = true;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Storey& s = all[i];
            if (!darkens[root(i)] || has_dark_room(s)) continue;
            const SourceLine& where = plan_.row_lines[std::size_t(s.row)];
            if (dark_markers_ >= kDarkRoomOverlays) {
                problems_.add(where, fmt::format("plan row {} columns {} to {}: the light has no dark room left for "
                                                 "this storey, which would stay lit while its building fades in",
                                                 s.row + 1, s.first + 1, s.end));
                continue;
            }
            const int middle = (s.first + s.end - 1) / 2;
            const Point centre = cell_centre(plan_, middle, s.row);
            dark_rooms_[{s.row, middle}] = scene_.placements.size();
            add_placement(kDarkRoomMarkers.front(), centre.x, centre.y, {}, where);
            ++dark_markers_;
        }
    }

    // A room without a dark-room marker of its own (the start room, a ladder room, a trap
    // room) goes dark with the nearest marked room of its storey in the same building, the
    // left one on a tie, so that while the light fades a storey darkens as one and no room
    // stands lit among dark ones.
    void share_dark_rooms() {
        const std::vector<Storey> all = storeys();
        darken_unmarked_storeys(all);
        std::map<std::size_t, std::pair<double, double>> reach;  // placement -> px left, right
        for (const Storey& s : all) {
            std::vector<int> marked;
            for (int c = s.first; c < s.end; ++c)
                if (dark_rooms_.count({s.row, c})) marked.push_back(c);
            if (marked.empty()) continue;
            for (int c = s.first; c < s.end; ++c) {
                if (dark_rooms_.count({s.row, c})) continue;
                int best = marked.front();
                for (int m : marked)
                    if (std::abs(m - c) < std::abs(best - c)) best = m;
                auto& [left, right] = reach[dark_rooms_.at({s.row, best})];
                (best > c ? left : right) += kCellWidth;
            }
        }
        for (const auto& [index, px] : reach) {
            Placement& p = scene_.placements[index];
            if (px.first > 0) p.fields.emplace_back("dark_left", px.first);
            if (px.second > 0) p.fields.emplace_back("dark_right", px.second);
        }
    }

    // The ends that stand on this cell's floor: a foot where a ladder rises from it, a head
    // where one comes up through it from below, a pair where both meet.
    void place_ladder_ends(int column, int row) {
        char up = cell(column, row).ladder;
        char down = cell(column, row + 1).ladder;
        if (!up && !down) return;
        const SourceLine& where = plan_.row_lines[std::size_t(row)];
        if (up && row == 0)
            problems_.add(where,
                          fmt::format("plan row 1 column {}: a ladder in the top row leads to no floor", column + 1));
        Point centre = cell_centre(plan_, column, row);
        double floor = centre.y + kFloorBelowMarker;
        const char* type = up && down ? ladder_types(up).pair : up ? ladder_types(up).foot : ladder_types(down).head;
        add_placement(type, centre.x, floor, {}, where);
        if (up) add_placement(kLadderPiece, centre.x, centre.y, {}, where);
    }

    // Walks the frames along a row, and starts each row elsewhere, so two neighbours
    // never show the same picture when a piece offers more than one.
    static int pick(const KitPiece& piece, int column, int row) {
        if (piece.frames.size() < 2) return piece.frame;
        return piece.frames[std::size_t(column + 3 * row) % piece.frames.size()];
    }

    void add_piece(const KitPiece& piece, int column, int row) {
        double x = plan_.left + column * kCellWidth;
        double y = plan_.top + row * kCellHeight;
        BackdropLayer layer;
        if (lookups_.sheet_id) {
            layer.sheet = lookups_.sheet_id(piece.sheet);
            if (layer.sheet == SheetId::none)
                problems_.add(piece.where, fmt::format("'{}' is no known sheet", piece.sheet));
        }
        layer.frame = pick(piece, column, row);
        layer.x = x + piece.dx;
        layer.y = y + piece.dy;
        layer.depth = kPlanDepth - double(next_piece_++);
        scene_.backdrop.push_back(layer);
    }

    void add_pieces(const std::vector<KitPiece>& pieces, int column, int row) {
        for (const KitPiece& piece : pieces) add_piece(piece, column, row);
    }

    void place_pieces(int column, int row) {
        const CellDef& here = cell(column, row);
        add_pieces(here.kit, column, row);
        if (!here.building) return;
        const CellDef& left = cell(column - 1, row);
        const CellDef& right = cell(column + 1, row);
        if (!left.building) add_pieces(left.street ? theme_.edges.left_open : theme_.edges.left, column, row);
        if (!right.building) add_pieces(right.street ? theme_.edges.right_open : theme_.edges.right, column, row);
        if (!cell(column, row - 1).building) {
            bool under = plan_.top + row * kCellHeight >= ground_line(plan_, scene_.height);
            add_pieces(under && !theme_.edges.top_under.empty() ? theme_.edges.top_under : theme_.edges.top, column,
                       row);
        }
    }

    const PlanText& plan_;
    const ThemeDef& theme_;
    const SceneLookups& lookups_;
    SceneDef& scene_;
    ProblemLog& problems_;
    int next_piece_ = 0;
    std::map<std::pair<int, int>, std::size_t> dark_rooms_;  ///< (row, column) -> its dark-room marker
    int dark_markers_ = 0;                                   ///< the plan's dark-room markers, each an overlay
};

}  // namespace

void ProblemLog::add(const SourceLine& where, const std::string& what) {
    // A theme's line is met by every scene that uses it; say it once.
    std::string line = fmt::format("{}:{}: {}", where.file, where.line, what);
    if (std::find(out_.begin(), out_.end(), line) == out_.end()) out_.push_back(std::move(line));
}

Point cell_centre(const PlanText& plan, int column, int row) {
    return {plan.left + column * kCellWidth + kCellWidth / 2, plan.top + row * kCellHeight + kCellHeight / 2};
}

double floor_y(const PlanText& plan, int row) {
    return cell_centre(plan, 0, row).y + kFloorBelowMarker;
}

double ground_line(const PlanText& plan, double scene_height) {
    if (plan.rows.empty()) return scene_height;
    return floor_y(plan, plan.ground_row >= 0 ? plan.ground_row : int(plan.rows.size()) - 1);
}

void lay_out_plan(const PlanText& plan, const ThemeDef& theme, const SceneLookups& lookups, SceneDef& scene,
                  ProblemLog& problems) {
    PlanLayout(plan, theme, lookups, scene, problems).run();
}

void lay_out_strips(const PlanText& plan, const ThemeDef& theme, const SceneLookups& lookups, SceneDef& scene,
                    ProblemLog& problems) {
    double ground = ground_line(plan, scene.height);
    // A layer that lags the camera is drawn lower as the view goes down. Its place is set
    // for the view the scene opens with, centred on a start marker on the ground floor,
    // so that a skyline stands on the ground line there and sinks or rises from it as the
    // player looks down or up.
    double rest_top = std::clamp(ground - kFloorBelowMarker - kRestViewHeight / 2, 0.0,
                                 std::max(0.0, scene.height - kRestViewHeight));
    auto lay = [&](const StripDef& strip, double depth) {
        SheetId id = SheetId::none;
        if (lookups.sheet_id) {
            id = lookups.sheet_id(strip.sheet);
            if (id == SheetId::none) problems.add(strip.where, fmt::format("'{}' is no known sheet", strip.sheet));
        }
        // A layer that moves slower than the room needs less width to cover the view; one
        // tile past the scene's width covers any view that the camera can show.
        int count = int(std::ceil(scene.width / strip.tile)) + 1;
        for (int i = 0; i < count; ++i) {
            BackdropLayer layer;
            layer.sheet = id;
            layer.frame = strip.frames.empty() ? strip.frame : strip.frames[std::size_t(i) % strip.frames.size()];
            layer.x = i * strip.tile;
            layer.y = ground + strip.y - rest_top * (1 - strip.parallax);
            layer.parallax = strip.parallax;
            layer.alpha = strip.alpha;
            layer.depth = depth;
            scene.backdrop.push_back(layer);
        }
    };
    for (std::size_t i = 0; i < theme.skyline.size(); ++i) lay(theme.skyline[i], kSkylineDepth - double(i) * 1000);
    for (std::size_t i = 0; i < theme.ground.size(); ++i) lay(theme.ground[i], kGroundDepth - double(i));
}

}  // namespace engine
