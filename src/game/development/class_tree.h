#pragma once
// The class tree: which classes a soldier may be promoted to from his own, on which of the
// three promotion cards, for what price, with which rank icon and which skill the step
// grants; and the text each card shows for its target class. A class's own values (line,
// tier, armour, speed, bonus) are the armour table's (weapons/armour_table.h).

#include <array>
#include <string>
#include <string_view>

#include "game/development/skill_table.h"

namespace engine {
class Instance;
}

namespace holdout {

/// One promotion: from a class, on a card, to a class.
struct PromotionOption {
    int from;            ///< current class code
    int card;            ///< promotion card 1-3
    int to;              ///< target class code (`apg_BRON`)
    double res_1;        ///< base cost in details
    double res_2;        ///< in intricate details
    double res_3;        ///< in microprocessors
    RankStrip ris_rang;  ///< rank icon: strip ...
    int n_rang;          ///< ... and frame
    int apg_NAVK;        ///< skill code granted, 0 none
    int nom_NAVK;        ///< skill slot it is written into, 0 none
};

/// The option of card 1-3 for a current class, or null when that card offers nothing.
const PromotionOption* promotion_option(double from, int card);

/// Which of the three cards a class offers (`akbr_1` .. `akbr_3`).
std::array<bool, 3> offered_cards(double from);

/// The card text of a class in the current language: its name, then one indented line per
/// value, and for the first class of a family the weapons it opens. Empty for unknown codes.
std::string class_card_text(double code, const engine::Instance& texts);

/// What a promotion paid for adds to the squad's strength rating:
/// ceil(details / 100 + intricate details / 10 + microprocessors) + 10.
double promotion_strength(double details, double intricate, double microprocessors);

}  // namespace holdout
