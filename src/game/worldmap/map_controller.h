#pragma once
// The world map's controller: gives every map point its id, roads and kept state from the
// region files in the map's first frame, shows the story's signals, and on request writes the
// points back in one of the map save modes.

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "game/core/fields.h"
#include "game/save/region_record.h"

namespace holdout {

class ob_osnmap_a;

/// `start_save`: what the next save walk is for.
enum class MapSaveMode : int {
    none = 0,
    save = 1,
    shelter_arrival = 2,
    vehicle_search = 3,
    end_of_day = 4,
    end_of_day_again = 5,  ///< the day had ended before a relaunch: the night follows without a second regrowth
};

/// `arrival_hold`: the hold on the saves while the map is entered.
enum class ArrivalHold : int { none = 0, holding = 1, written = 2 };
/// Frames after which the hold goes even if no point was written (a squad on no point).
inline constexpr double arrival_hold_frames = 300;

/// Where a signal marker stands once its site is reached: off the map.
inline constexpr double off_map_place = -500;

/// A pulsing signal marker: a place and an icon frame (0 no marker).
struct MapSignal {
    double x = 0, y = 0, icon = 0;
};

/// The map controller (`ob_load_map`).
class ob_load_map : public engine::Object<ob_load_map, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_load_map";

    double start_load = 1;       ///< 1 until the graph load has run, then 2
    double start_save = 0;       ///< requested save mode (MapSaveMode)
    double load_signal = 1;      ///< 1 until the signals are built
    RegionSlots slots;           ///< `agres1` .. `resyr10`: the region record being read or written
    double snig_agr = 0.75;      ///< decay of the aggression battles left
    MapSignal story, site, sos;  ///< `x1_cdnt` .. `t3_cdnt`
    double story_dlg = 0, site_dlg = 0, sos_dlg = 0;  ///< the briefing each signal's corner button opens
    double tm_koff = 1;                               ///< pulse of the signal markers
    double tm_obrt_A = 0;                             ///< 0 pulse rising, 1 falling
    /// ArrivalHold: the saves taken on entering the map are held back until the points have
    /// been written, so that a relaunch never finds a campaign without its last location's
    /// results (richness, aggression, cleared piles), which only the map hands back.
    double arrival_hold = 0;

    void create() override;
    void step() override;
    void draw(engine::Draw& d) override;
    void on_alarm(int n) override;
    void cleanup() override;

    /// The graph load: every point's id, roads and kept state.
    void load_graph();
    /// The save walk over the eleven region files; `regrow` applies the night's regrowth.
    void save_walk(bool regrow);
    /// `skr_res_agr`: one night's regrowth of the ten slots, while regrowth is pending.
    void skr_res_agr();
    /// What the signal markers shown cover, each over its whole pulse, so that what stands
    /// near them can keep clear of them without stepping to and fro.
    std::vector<engine::Rect> signal_reaches() const;
    /// The signal whose marker is drawn over the room point (1 the story's goal, 2 the shelter
    /// site, 3 the call for help, as the briefing flags count them; 0 none): on its ring, and
    /// nearer the ring's middle than the middle of the point it stands over, so that the point
    /// keeps the taps on its own picture.
    int signal_drawn_at(double px, double py) const;

private:
    void serve_save();
    void serve_arrival_hold();
    void release_arrival_hold();
    void build_signals();
    void pulse();

    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_load_map>>({{"start_load", &ob_load_map::start_load},
                                                     {"start_save", &ob_load_map::start_save},
                                                     {"load_signal", &ob_load_map::load_signal},
                                                     {"snig_agr", &ob_load_map::snig_agr},
                                                     {"tm_koff", &ob_load_map::tm_koff},
                                                     {"tm_obrt_A", &ob_load_map::tm_obrt_A},
                                                     {"arrival_hold", &ob_load_map::arrival_hold}});
    }

public:
    bool set_field(std::string_view name, double value) override {
        return set_listed(*this, own_fields(), name, value) || engine::Instance::set_field(name, value);
    }
    bool get_field(std::string_view name, double& value) const override {
        return get_listed(*this, own_fields(), name, value) || engine::Instance::get_field(name, value);
    }
    void hash_state(std::uint64_t& hash) const override;
};

/// `skr_load_g`: gives the point at (x, y) its id, roads and kept state; nothing without one.
void skr_load_g(engine::World& w, double id, double x, double y, const std::array<int, 4>& roads,
                const RegionSlot& kept);
/// `skr_save1_g`: copies the kept state of the point at (x, y) into slot `slot`.
void skr_save1_g(engine::World& w, RegionSlots& slots, int slot, double x, double y);
/// The first map point whose box holds the point, or nullptr.
ob_osnmap_a* map_node_at(engine::World& w, double x, double y);

/// One night's regrowth of ten region slots: richness by the slot's cap, battle aggression
/// decaying by `decay`. `roll` gives a number in [0, n).
template <class Roll>
void regrow_slots(RegionSlots& slots, double decay, Roll&& roll);

}  // namespace holdout

#include "game/worldmap/map_controller_impl.h"
