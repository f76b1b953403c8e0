#pragma once
// New squads: the story grants squads 2 to 5. A new-squad object writes the squad's starting
// roster and vehicle to its file, marks the squad owned and asks for a campaign save; the
// squad in play is left as it was.

#include <string_view>

#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/core/fields.h"
#include "game/save/squad_record.h"

namespace holdout {

/// The starting roster of squad `k` (2-5); soldier slots and vehicle as its file holds them.
SquadFields starting_roster(int k);

/// `sis_save` of a new-squad object: the one stage it runs each step.
enum class GrantStage : int { write_file = 1, mark_owned = 2, done = 3 };

/// The new-squad objects `ob_plys_otr2` .. `ob_plys_otr5`, one class over the squad number.
class ob_plys_otr : public WithFields<ob_plys_otr, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_plys_otr";

    double sis_save = 1;  ///< GrantStage; not the global state's settings request
    double squad = 0;     ///< the squad it grants, 2-5 (0: the family, grants nothing)

    void step() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_plys_otr>>({{"sis_save", &ob_plys_otr::sis_save}});
    }
};

template <TypeName Name, int Squad>
class NewSquadOf : public engine::Object<NewSquadOf<Name, Squad>, ob_plys_otr> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override { this->squad = Squad; }
};

using ob_plys_otr2 = NewSquadOf<"ob_plys_otr2", 2>;
using ob_plys_otr3 = NewSquadOf<"ob_plys_otr3", 3>;
using ob_plys_otr4 = NewSquadOf<"ob_plys_otr4", 4>;
using ob_plys_otr5 = NewSquadOf<"ob_plys_otr5", 5>;

}  // namespace holdout
