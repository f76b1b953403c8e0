#pragma once
// The debris-pile keeper of the world map: it makes the piles rolled at the first visit of a
// campaign the ones that count, by saving them in their own file and putting them back over
// every later roll, and it saves again when the squad brings cleared piles back.

#include <array>
#include <string_view>

#include "game/core/fields.h"
#include "game/exploration/debris_roll.h"

namespace engine {
class Storage;
}

namespace holdout {

/// The map point ids in the keeper's walk order, which is also the file's: region 6 comes
/// before region 5, and the start point is last.
inline constexpr std::size_t pile_points = 108;
const std::array<int, pile_points>& pile_point_order();

/// The keeper's piles: the saved-piles flag and seven slots for each map point.
struct PileFile {
    double kntr_save_shkf = 0;  ///< 1: the file holds this campaign's piles
    std::array<DebrisSlots, pile_points> piles;
};

/// "ldshkf.vrk": the flag, then seven slots per point in walk order; 757 values.
inline constexpr std::string_view pile_file_name = "ldshkf.vrk";
void s_save_shkaf(engine::Storage& st, const PileFile& f);
void s_load_shkaf(const engine::Storage& st, PileFile& f);

class ob_BShkaf : public WithFields<ob_BShkaf, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_BShkaf";

    double start_load = 1;  ///< 1 read the file; 2 read, waiting to push or to start the first save; 0 done
    double start_save = 0;  ///< 0 idle; 1 take the piles back from the points; 2 write the file
    PileFile file;

    void step() override;
    void hash_state(std::uint64_t& hash) const override;

    /// The push: the saved piles into every point found at its id's place.
    void skr_load_shkf();
    /// The pull: every point's piles into the keeper.
    void skr_save_shkf();

private:
    bool points_rolled() const;

    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_BShkaf>>(
            {{"start_load", &ob_BShkaf::start_load}, {"start_save", &ob_BShkaf::start_save}});
    }
};

}  // namespace holdout
