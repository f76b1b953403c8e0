#pragma once
// The world map's fixed graph: every map point with its place in the map scene, its roads,
// the region file and slot that keep its state, and the placement the map scene stamps on it
// (location type, monster level, base aggression, temperature band).

#include <array>
#include <span>

namespace holdout {

/// One map point of the world map.
struct MapNode {
    int id;                    ///< region * 100 + number; 177 is the start point
    double x, y;               ///< place in `rm_map_Osn`
    std::array<int, 4> roads;  ///< `naprA` .. `naprD`: ids the roads lead to, 0 none
    int land;                  ///< land mass 1-5 (0 for the start point, which is on none)
    int file, slot;            ///< region file `mps<file>.vrk` and its slot 1-10; 0, 0 for none
    int type;                  ///< `ob_tip_st`: location type 1-10 (6 port, 7 airport, 9 shelter site)
    int level;                 ///< `yrovg`: monster level 1-10, from the level stamp
    int aggression;            ///< `agresA`: base aggression 50-500, from the aggression stamp
    int temp_base;             ///< temperature band -40 .. 20: the temperature stamp's base
};

/// Location types with a role of their own.
inline constexpr int port_type = 6;
inline constexpr int airport_type = 7;
inline constexpr int shelter_type = 9;

/// The start point: the squad leaves it for good by its one road.
inline constexpr int start_node = 177;

/// Every map point, region file order first (file 1 slot 1 .. file 11 slot 7), the start last.
std::span<const MapNode> map_nodes();

/// The map point of an id, or nullptr.
const MapNode* find_map_node(int id);

/// The map points kept in region file `file` (1-11), in slot order.
std::span<const MapNode> region_nodes(int file);

/// The most a slot's richness can regrow in one night (slot 1-10; 0 outside).
int regrowth_cap(int slot);

}  // namespace holdout
