#pragma once
// The vital icons, frames of r_zn_vital: a soldier's needs and harms wherever a card shows them.

namespace holdout::vital_icon {

enum Frame : int {
    health,
    armour,
    energy,
    hunger,
    thirst,
    bleeding,
    infection,
    radiation,
    main_weapon,
    additional_weapons,
    armour_level,
    experience
};

}  // namespace holdout::vital_icon
