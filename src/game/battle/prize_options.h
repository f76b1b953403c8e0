#pragma once
// What a prize card can offer after a group of waves: the base list (workbench and research
// speed) and the bonus list (attack strength, experience, intelligence, items and boosts for
// every soldier), as constant tables. Each row says when it is offered, how likely it comes up,
// what it shows and what choosing it grants.

#include <span>
#include <string>

#include "game/core/sistem.h"

namespace engine {
class Texts;
}

namespace holdout {

/// How much an option adds: `fixed` + prize level × `per_level_num` / `per_level_den`, whole
/// numbers rounded up where `round_up`.
struct PrizeAmount {
    double fixed = 0;
    double per_level_num = 0;
    double per_level_den = 1;
    bool round_up = false;
};

/// When an option is offered, tested on the field it raises.
enum class PrizeTest : int { always, equals, below };

struct PrizeCondition {
    PrizeTest test = PrizeTest::always;
    double limit = 0;            ///< the value compared with
    double limit_per_level = 0;  ///< added to the limit for each prize level
    double min_level = 0;        ///< the least prize level it is offered at
};

/// What the shown number is: the field after choosing, or only the amount added.
enum class PrizeShown : int { total, amount };

/// How choosing writes the field.
enum class PrizeGrant : int { add, set };

/// One prize option.
struct PrizeOption {
    int code;                  ///< option code (`navkir`)
    double ob_sistem::*field;  ///< the bonus, stock or pending boost it raises
    PrizeAmount amount;        ///< what choosing adds
    PrizeCondition offered;    ///< when it may come up
    double threshold;          ///< a draw below this (plus the chance bonus) brings it up
    bool grows;                ///< whether the chance bonus `cikl_navik` adds to the threshold
    double draw_range;         ///< the draw is uniform on [0, draw_range)
    PrizeShown shown;          ///< which number the card shows
    int label;                 ///< label number (`text_<n>`)
    int frame;                 ///< frame of the stock icon sheet
    bool percent;              ///< the shown number carries "%"
    PrizeGrant grant = PrizeGrant::add;
};

/// The base list, in the order it is tried.
std::span<const PrizeOption> base_prizes();
/// The bonus list, in the order it is tried (not the order of the codes).
std::span<const PrizeOption> bonus_prizes();
/// The option with a code, from either list, or null.
const PrizeOption* find_prize(int code);

/// Whether an option may come up now, from the global state's current values.
bool prize_offered(const PrizeOption& o, const ob_sistem& s, double pg);
/// The amount an option adds at a prize level.
double prize_amount(const PrizeOption& o, double pg);
/// The number a card shows for an option.
double prize_shown(const PrizeOption& o, const ob_sistem& s, double pg);
/// Grants an option on the global state.
void grant_prize(const PrizeOption& o, ob_sistem& s, double pg);

/// The label of a label number (1-12, 15) in the current language, read at the call; empty
/// for a number that names none. The market panel shows the same labels.
std::string s_opis_priz(const engine::Texts& t, int n);

}  // namespace holdout
