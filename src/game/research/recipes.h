#pragma once
// The recipes of the producing buildings: what each card asks and gives, when research locks
// it, and which cards, buttons and backdrop each building's panel lays out. Pure rules and
// constant data; the recipe cards and the panel call them.

#include <span>
#include <string>
#include <vector>

#include "game/core/codes.h"

namespace engine {
class Texts;
}

namespace holdout {

class ob_sistem;

/// How a recipe works.
enum class RecipeKind {
    cyclic,   ///< a repeating cycle the building runs and pays for (workbench, kitchen, filters, greenhouse)
    instant,  ///< made at once for stock and the soldier's energy, only in a lit shelter
    burning,  ///< buys a stove's burning time, paid at once
    running,  ///< buys the generator's running time, paid at once
};

/// A recipe card at its multiplier, after the halving: what it asks and what it gives.
struct RecipeCard {
    double res_1 = 0,
           res_2 = 0;       ///< inputs (`res_2`: rubbish at the workbench's second column, materials at the stove)
    double kol_res = 0;     ///< units made (the stove's heat, the generator's fixed 220)
    double vrem_a = 0;      ///< seconds of a timed recipe, energy of an instant one
    double vrem_b = 0;      ///< whole minutes moved out of `vrem_a` for the display
    double rasxod_en = 0;   ///< 1 for an instant recipe
    double notztr_res = 0;  ///< 1 for a free recipe
    double n_ress = 0;      ///< stock index of the output icon
    double nr_dp1 = 0;      ///< stock index of the input icon
    double yskor = 1;       ///< 1 when the time was halved

    /// The whole time in seconds (what an order carries).
    double seconds() const { return vrem_a + 60 * vrem_b; }
};

/// The kind of a recipe code.
RecipeKind recipe_kind(double code);
/// Whether a code is a recipe at all.
bool is_recipe(double code);
/// The card of a recipe at a multiplier, with the levels of the global state.
RecipeCard recipe_card(double code, double xKrat, const ob_sistem& s);
/// The research level a recipe's lock asks for, 0 when it is open.
double recipe_lock(double code, const ob_sistem& s);
/// The stock a recipe card shows as its input's supply, or null for a free recipe.
double ob_sistem::*recipe_input_stock(double code);
/// The stock an instant recipe fills.
double ob_sistem::*recipe_output_stock(double code);

/// One card of a panel: its recipe and its place on the layout.
struct PanelCard {
    int code;
    double xto, yto;
};
/// What a building's panel lays out.
struct PanelLayout {
    std::vector<PanelCard> cards;
    bool multipliers = false;  ///< the X10, X5, X2, X1 buttons
    double demolish_x = 0;     ///< where the demolish button stands; 0 none
    bool wide = false;         ///< the backdrop starts at 700 instead of 1150
};
/// The panel of a job (structure type code); no cards for a building without a panel.
PanelLayout panel_layout(double job);

/// `s_opis_del<job>`: the job's name list, `text_4` first.
std::vector<std::string> name_list(const engine::Texts& t, double job);
/// The title a recipe card takes from its panel's name list.
std::string recipe_title(const std::vector<std::string>& names, double code);
/// `s_opis_del77`: the first lock line of a card, before its level.
std::string lock_label(const engine::Texts& t, double code, const std::string& title);
/// `txtops_pech`: the help text a building's first card shows, or empty.
std::string recipe_help(const engine::Texts& t, double code);

}  // namespace holdout
