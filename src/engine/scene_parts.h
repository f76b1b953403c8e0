#pragma once
// The pieces a scene file is put together from, once read: a theme's plan characters,
// its skyline and ground, and a role's fixed placements. Only the scene loader uses
// these; they are in a header of their own so the plan layout can be tested alone.

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scene_file.h"

namespace engine {

/// Where a value came from, for messages.
struct SourceLine {
    std::string file;
    int line = 0;
};

/// Collects problems as "file:line: what".
class ProblemLog {
public:
    explicit ProblemLog(std::vector<std::string>& out) : out_(out) {}
    void add(const SourceLine& where, const std::string& what);
    std::size_t count() const { return out_.size(); }

private:
    std::vector<std::string>& out_;
};

/// One instance a plan character, a role or a list entry puts into the scene.
struct MarkerDef {
    std::string type;
    double dx = 0, dy = 0;  ///< from the cell's centre (plan) or from the room's corner (lists)
    std::vector<std::pair<std::string, double>> fields;
    SourceLine where;
};

/// One backdrop picture of a plan cell, placed from the cell's top-left corner.
struct KitPiece {
    std::string sheet;
    int frame = 0;
    /// When several frames are given, each cell takes one by its place in the plan, so a
    /// row of rooms is not a row of copies.
    std::vector<int> frames;
    double dx = 0, dy = 0;
    SourceLine where;
};

/// What one plan character means.
struct CellDef {
    std::vector<MarkerDef> markers;
    std::vector<KitPiece> kit;
    bool building = false;  ///< inside a building: its open sides get walls, its top a roof
    bool street = false;    ///< walkable ground outside: a building side facing it is left open
    char ladder = 0;        ///< 'L' or 'R': a ladder rises from this cell's floor, climbers facing that side
    /// Drawn as a room though it is no building (a sealed complex's galleries and the corridor
    /// mouths at its edges, a tunnel coming in under the street): it goes dark with the rooms of
    /// its storey.
    bool indoors = false;
};

/// A picture repeated across the whole scene width (skyline layers, ground strips).
struct StripDef {
    std::string sheet;
    int frame = 0;
    std::vector<int> frames;  ///< when given, the tiles take these in turn, so a skyline does not repeat
    double y = 0;             ///< top edge, from the ground line
    double tile = 0;          ///< repeat step; 0 takes the sheet's width as told in the theme
    double parallax = 1;
    double alpha = 1;
    SourceLine where;
};

/// Pieces added where a building cell meets something that is not building.
struct EdgeKit {
    std::vector<KitPiece> left, right, left_open, right_open, top;
    std::vector<KitPiece> top_under;  ///< for a room dug in below the ground line; empty: `top`
};

struct ThemeDef {
    std::string name;
    Color clear = Color::hex(0x0e141b);
    std::map<char, CellDef> cells;
    EdgeKit edges;
    std::vector<StripDef> skyline;  ///< farthest first
    std::vector<StripDef> ground;   ///< drawn in order, behind the plan's pieces
};

struct RoleDef {
    std::string name;
    std::vector<MarkerDef> placements;  ///< room positions, in creation order
    double min_width = 0, min_height = 0;
};

/// A scene's plan as written: rows of characters and where each row came from.
struct PlanText {
    std::vector<std::string> rows;
    std::vector<SourceLine> row_lines;
    double left = 0, top = 0;  ///< room position of the plan's top-left corner
    int ground_row = -1;       ///< row whose floor is the ground line; -1 the last row
};

/// The ground line: the floor of the plan's ground row (the last row unless it says).
double ground_line(const PlanText& plan, double scene_height);

/// Centre of plan cell (column, row), where its marker stands.
Point cell_centre(const PlanText& plan, int column, int row);
/// The floor line of a plan row: the marker's y plus `kFloorBelowMarker`.
double floor_y(const PlanText& plan, int row);

/// Adds the plan's markers (row by row, left to right) and backdrop pieces to `scene`.
void lay_out_plan(const PlanText& plan, const ThemeDef& theme, const SceneLookups& lookups, SceneDef& scene,
                  ProblemLog& problems);

/// Adds the theme's skyline and ground strips across the scene.
void lay_out_strips(const PlanText& plan, const ThemeDef& theme, const SceneLookups& lookups, SceneDef& scene,
                    ProblemLog& problems);

}  // namespace engine
