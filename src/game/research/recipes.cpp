/*
 * Turns a recipe code and the current research levels into a card's figures, lock, stocks, place
 * and texts. The figures come from one table in data_of: recipe_card picks the level with
 * formula_level, reads the row, then applies halving, multiplier and minute split. Locks, grid
 * places and titles sit in separate tables joined to it only by the code, so a new recipe needs a
 * row in data_of, a place in panel_layout and a case in recipe_title, plus a lock row if research
 * opens it. No state is kept and ob_sistem is only read, so the functions can be called in any
 * order.
 */
#include "game/research/recipes.h"

#include <cmath>

#include "engine/texts.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"

namespace holdout {

namespace {

/// Which research level a recipe's formulas read.
double formula_level(double code, const ob_sistem& s) {
    if ((code >= 101 && code <= 109) || (code >= 131 && code <= 139)) return s.str_vert;
    if (code >= 111 && code <= 119) return s.str_kyhn;
    if (code >= 121 && code <= 129) return s.str_medp;
    if (code >= 141 && code <= 149) return s.str_otop;
    if (code >= 151 && code <= 154) return s.str_elek;
    // This level sets costs only. The locks of 156 and 157 read vig_gran and vig_drod, so with
    // vig_drod at 1 and vig_razr at 0 card 157 is open but still costs 25.
    if (code >= 155 && code <= 159) return s.vig_razr;  // also for the grenade and the droids
    if (code >= 171 && code <= 179) return s.str_akva;
    if (code >= 181 && code <= 189) return s.str_tepl;
    return 0;
}

/// A recipe's data before halving and the multiplier.
struct RecipeData {
    // The rows below fill these by position, so reordering the fields would silently shift every
    // figure. The last two are stock indices: 102 makes index 1, which the armoury rows spend.
    double res_1, res_2, kol_res, vrem_a, n_ress, nr_dp1;
};

// Fills d from the row of the code, with L already chosen by formula_level, and leaves d untouched
// when it returns false. The code is cut to a whole number first. Level reductions are not
// clamped: 104 takes 140 - 100 = 40 at level 10 and would reach 0 at level 14.
bool data_of(double code, double L, RecipeData& d) {
    switch (static_cast<int>(code)) {
        // Workbench, parts from scrap metal.
        case 101:
            d = {0, 0, 1, 2, 0, 0};
            return true;
        case 102:
            d = {2, 0, 1, 2, 1, 0};
            return true;
        case 103:
            d = {20, 0, 1, 20 - L, 2, 0};
            return true;
        case 104:
            d = {100, 0, 1, 140 - 10 * L, 3, 0};
            return true;
        // Workbench, building materials from rubbish.
        case 131:
            d = {0, 0, 1, 4, 4, 4};
            return true;
        case 132:
            d = {0, 5, 1, 4, 5, 4};
            return true;
        case 133:
            d = {0, 10, 1, 22 - L, 6, 4};
            return true;
        // Kitchen.
        case 111:
            d = {10, 0, 1, 10, 11, 10};
            return true;
        case 115:
            d = {25, 0, 1, 90 - 3 * L, 15, 10};
            return true;
        // Medical room: medications and the soldier's energy.
        case 121:
            // Rounded up here, before any multiplier: at level 3 the price is 10 - 1.5 = 8.5, so
            // 9, and X10 asks 90 rather than 85.
            d = {std::ceil(10 - 0.5 * L), 0, 1, 3, 16, 7};
            return true;
        case 122:
            d = {std::ceil(10 - 0.5 * L), 0, 1, 3, 17, 7};
            return true;
        case 123:
            d = {25 - L, 0, 1, 6, 18, 7};
            return true;
        case 124:
            d = {20 - L, 0, 1, 4, 19, 7};
            return true;
        case 125:
            d = {60 - 3 * L, 0, 1, 8, 20, 7};
            return true;
        case 126:
            d = {120 - 4 * L, 0, 1, 15, 21, 7};
            return true;
        case 127:
            d = {100 - 5 * L, 0, 1, 10, 22, 7};
            return true;
        // Stove: rubbish or materials for burning time; the output is the heat reached.
        case 141:
            d = {100, 0, 10 + 3 * L, 300, 23, 4};
            return true;
        case 145:
            d = {0, 20, 10 + 3 * L, 600, 23, 5};
            return true;
        // Generator: fuel for running time; its output figure is a fixed 220.
        case 151:
            d = {1, 0, 220, 300 + 30 * L, 24, 8};
            return true;
        // Armoury: details and the soldier's energy.
        case 155:
            d = {40 - 2 * L, 0, 10, 5, 34, 1};
            return true;
        case 156:
            d = {30 - L, 0, 1, 7, 35, 1};
            return true;
        case 157:
            d = {25 - L, 0, 5, 10, 36, 1};
            return true;
        // Filters.
        case 171:
            d = {25, 0, 1, 30 - L, 13, 12};
            return true;
        case 175:
            d = {10, 0, 1, 80 - 2 * L, 13, 12};
            return true;
        // Greenhouse.
        case 181:
            d = {5, 0, 1, 5, 10, 9};
            return true;
        case 185:
            d = {2, 0, 1, 15, 10, 9};
            return true;
        case 182:
            d = {30, 0, 1, std::ceil(15 - 0.5 * L), 7, 9};
            return true;
        case 186:
            d = {15, 0, 1, 60 - 2 * L, 7, 9};
            return true;
        default:
            return false;
    }
}

// One lock: the recipe stays closed while the ob_sistem field that level points to is below
// needed.
struct LockRow {
    int code;
    double ob_sistem::*level;
    double needed;
};

// A code without a row is open from the start, such as 101, 111 or 151. Each code appears once, so
// the order of the rows does not matter.
constexpr LockRow locks[] = {
    {103, &ob_sistem::str_vert, 1}, {104, &ob_sistem::str_vert, 2}, {133, &ob_sistem::str_vert, 1},
    {115, &ob_sistem::str_kyhn, 1}, {121, &ob_sistem::med_bint, 1}, {122, &ob_sistem::med_tabl, 1},
    {123, &ob_sistem::med_mlap, 1}, {124, &ob_sistem::med_radc, 1}, {125, &ob_sistem::med_srap, 1},
    {126, &ob_sistem::med_vitm, 1}, {127, &ob_sistem::med_blap, 1}, {145, &ob_sistem::str_otop, 1},
    {155, &ob_sistem::vig_razr, 1}, {156, &ob_sistem::vig_gran, 1}, {157, &ob_sistem::vig_drod, 1},
    {175, &ob_sistem::str_akva, 1}, {185, &ob_sistem::str_tepl, 1}, {182, &ob_sistem::str_tepl, 1},
    {186, &ob_sistem::str_tepl, 2},
};

// The card grid: right and left column, rows from the bottom up.
constexpr double right_x = 1370, left_x = 950;
// Rows count from 1 and entry 0 only fills the gap, so R and L accept rows 1 to 4. Rows are 160
// apart, which leaves 10 between cards 150 high. R(104, 4) stands at 1370, 175.
constexpr double row_y[] = {0, 655, 495, 335, 175};

PanelCard R(int code, int row) {
    return {code, right_x, row_y[row]};
}
PanelCard L(int code, int row) {
    return {code, left_x, row_y[row]};
}

}  // namespace

// Cyclic is also the answer for a code that is no recipe, so ask is_recipe first when the code may
// be unknown.
RecipeKind recipe_kind(double code) {
    if ((code >= 121 && code <= 129) || (code >= 155 && code <= 159)) return RecipeKind::instant;
    if (code >= 141 && code <= 149) return RecipeKind::burning;
    if (code >= 151 && code <= 154) return RecipeKind::running;
    return RecipeKind::cyclic;
}

bool is_recipe(double code) {
    // Level 0 will do, because the level changes a row's figures but never whether the row exists.
    RecipeData d{};
    return data_of(code, 0, d);
}

RecipeCard recipe_card(double code, double xKrat, const ob_sistem& s) {
    RecipeCard c;
    RecipeData d{};
    const double L = formula_level(code, s);
    // An unknown code gives a default card: no price, no output, no time.
    if (!data_of(code, L, d)) return c;
    const RecipeKind kind = recipe_kind(code);
    c.res_1 = d.res_1;
    c.res_2 = d.res_2;
    c.kol_res = d.kol_res;
    c.vrem_a = d.vrem_a;
    c.n_ress = d.n_ress;
    c.nr_dp1 = d.nr_dp1;
    c.rasxod_en = kind == RecipeKind::instant ? 1 : 0;
    c.notztr_res = code == 101 || code == 131 ? 1 : 0;
    // Stove and generator times are not halved; every other time and energy cost is.
    c.yskor = kind == RecipeKind::burning || kind == RecipeKind::running ? 0 : 1;
    // `skr_dop_tmer`: halve first, then multiply, so X10 of a 5-second recipe is 30 s.
    if (c.yskor == 1 && c.vrem_a > 0) c.vrem_a = std::ceil(c.vrem_a * 0.5);
    // Multiplied after the rounding, so a larger order takes an exact multiple of the single one.
    // At level 1, 103 takes 19, halved and rounded up to 10, and X5 takes 50.
    c.vrem_a *= xKrat;
    c.res_1 *= xKrat;
    c.res_2 *= xKrat;
    c.kol_res *= xKrat;
    // Undoes the multiplier for the stove and the generator, where a larger order buys more time,
    // not more heat or output. At level 2, 151 at X5 asks 5 fuel for 5 * 360 = 1800 seconds and
    // still shows 220.
    if (kind == RecipeKind::running || kind == RecipeKind::burning) c.kol_res = d.kol_res;
    if (kind != RecipeKind::instant) {
        // Only times are split; an instant recipe's vrem_a is energy and has to stay whole. For
        // 1800 seconds vrem_b becomes 30 and vrem_a 0, and seconds() joins them again.
        c.vrem_b = std::floor(c.vrem_a / 60);
        c.vrem_a -= 60 * c.vrem_b;
    }
    return c;
}

// Returns the level asked for, not the levels still lacking: 104 gives 2 whether str_vert is 0 or
// 1, and 0 once it reaches 2. The code is compared exactly, without the cut to a whole number that
// data_of makes.
double recipe_lock(double code, const ob_sistem& s) {
    for (const LockRow& l : locks)
        if (l.code == code && s.*l.level < l.needed) return l.needed;
    return 0;
}

double ob_sistem::*recipe_input_stock(double code) {
    // Has to come before the icon lookup: the row of 131 carries input icon 4 although it costs
    // nothing, and would otherwise be looked up as a supply.
    if (code == 101 || code == 131) return nullptr;
    // The price of 145 stands in res_2, and its stock is named here directly instead of being
    // found through the row's icon.
    if (code == 145) return &ob_sistem::rs_xl1;
    RecipeData d{};
    if (!data_of(code, 0, d)) return nullptr;
    const StockEntry* e = stock_by_icon(static_cast<int>(d.nr_dp1));
    return e ? e->field : nullptr;
}

// Works for a code of any kind that has a row. The result is null for an unknown code or an icon
// without a stock entry, so check it before using it on an ob_sistem.
double ob_sistem::*recipe_output_stock(double code) {
    RecipeData d{};
    if (!data_of(code, 0, d)) return nullptr;
    const StockEntry* e = stock_by_icon(static_cast<int>(d.n_ress));
    return e ? e->field : nullptr;
}

// The values after the cards are multipliers, demolish_x and wide, in that order. The layouts with
// multipliers are those whose recipes are not cyclic, and wide goes with the two that use the left
// column.
PanelLayout panel_layout(double job) {
    switch (static_cast<StructureType>(static_cast<int>(job))) {
        case StructureType::generator:
            return {{R(151, 1)}, true, 0, false};
        case StructureType::stove:
            return {{R(141, 1), R(145, 2)}, true, 0, false};
        case StructureType::kitchen:
            return {{R(111, 1), R(115, 2)}, false, 1380, false};
        case StructureType::water_filters:
            return {{R(171, 1), R(175, 2)}, false, 1380, false};
        case StructureType::workbench:
            return {{R(101, 1), R(102, 2), R(103, 3), R(104, 4), L(131, 1), L(132, 2), L(133, 3)}, false, 1380, true};
        case StructureType::medical_room:
            // The codes are out of sequence so that the three first aid kits, 123, 125 and 127,
            // share the left column, smallest at the bottom.
            return {{R(121, 1), R(122, 2), R(124, 3), R(126, 4), L(123, 1), L(125, 2), L(127, 3)}, true, 900, true};
        case StructureType::armoury:
            return {{R(155, 1), R(156, 2), R(157, 3)}, true, 900, false};
        case StructureType::greenhouse:
            return {{R(181, 1), R(185, 2), R(182, 3), R(186, 4)}, false, 1380, false};
        default:
            return {};
    }
}

// The order is fixed by recipe_title, which picks by position; inserting a name in the middle
// would shift the titles after it. Apart from the workbench, a list opens with the name of an
// input, so card titles start further on.
std::vector<std::string> name_list(const engine::Texts& t, double job) {
    switch (static_cast<StructureType>(static_cast<int>(job))) {
        case StructureType::workbench:
            return {t.tr("scrap metal"), t.tr("details"),   t.tr("intricate detail"), t.tr("microprocessors"),
                    t.tr("rubbish"),     t.tr("materials"), t.tr("machinery")};
        case StructureType::kitchen:
            return {t.tr("products"), t.tr("food"), t.tr("Combat rations")};
        case StructureType::medical_room:
            return {t.tr("medications"),    t.tr("bandage"),
                    t.tr("analgesic"),      t.tr("small first aid kit"),
                    t.tr("radiatin R-145"), t.tr("medium first aid kit"),
                    t.tr("vitamins MD-34"), t.tr("large first aid kit")};
        case StructureType::armoury:
            return {t.tr("spare parts"), t.tr("explosive ammo"), t.tr("hand grenade"), t.tr("battle droids")};
        case StructureType::generator:
            return {t.tr("fuel"), t.tr("electricity")};
        case StructureType::stove:
            return {t.tr("rubbish"), t.tr("building materials"), t.tr("heating")};
        case StructureType::water_filters:
            return {t.tr("dirty water"), t.tr("clean water"), t.tr("normal filter"), t.tr("industrial filter")};
        case StructureType::greenhouse:
            return {t.tr("seeds"),           t.tr("products"),        t.tr("vegetables"), t.tr("fruits"),
                    t.tr("medicinal plant"), t.tr("medicinal herbs"), t.tr("medicine")};
        default:
            return {};
    }
}

// Expects the list of the building the code belongs to, since a position means something else in
// another list. For 123, text is 5 + 2 = 7 and index 3, the small first aid kit.
std::string recipe_title(const std::vector<std::string>& names, double code) {
    // Which of `text_4` .. `text_11` a card takes.
    int text = 0;
    const int c = static_cast<int>(code);
    if (c >= 101 && c <= 104) text = 4 + (c - 101);
    if (c >= 131 && c <= 133) text = 8 + (c - 131);
    if (c == 111) text = 5;
    if (c == 115) text = 6;
    if (c >= 121 && c <= 127) text = 5 + (c - 121);
    if (c >= 155 && c <= 157) text = 5 + (c - 155);
    if (c == 151) text = 5;
    if (c == 141) text = 5;
    if (c == 145) text = 6;
    if (c == 171) text = 6;
    if (c == 175) text = 7;
    if (c == 181) text = 6;
    if (c == 185) text = 7;
    // The greenhouse names do not follow the codes: 186 takes index 4 and 182 index 5.
    if (c == 186) text = 8;
    if (c == 182) text = 9;
    const int index = text - 4;
    // A code without a title leaves text at 0 and index at -4, which ends here with an empty
    // title, as does a list too short for the index.
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

std::string lock_label(const engine::Texts& t, double code, const std::string& title) {
    if ((code >= 101 && code <= 109) || (code >= 131 && code <= 139)) return t.tr("workbench level");
    if (code >= 111 && code <= 119) return t.tr("kitchen level");
    if (code >= 171 && code <= 179) return t.tr("filters level");
    if (code >= 181 && code <= 189) return t.tr("greenhouse level");
    if (code >= 141 && code <= 149) return t.tr("heating level");
    // Medical and armoury recipes are locked by a research of their own rather than a building
    // level, so the label is the item's own title.
    return title;
}

// Has text only for the row 1 card of the generator, stove, filters and kitchen; the other codes,
// and so the other buildings, give an empty string.
std::string recipe_help(const engine::Texts& t, double code) {
    switch (static_cast<int>(code)) {
        case 151:
            return t.tr(
                "\r\nEnergy is needed to operate buildings:\r\ncommand center, medical center, armory,\r\n"
                "greenhouse, workbench, kitchen\r\nand vehicle repair shop.");
        case 141:
            return t.tr(
                "\r\nTemperature changes energy consumption:\r\nbelow -20 \u00b0C: 85% penalty\r\n"
                "below -10 \u00b0C: 60% penalty\r\nbelow 0 \u00b0C: 25% penalty\r\nabove 18 \u00b0C: 25% bonus");
        case 171:
            return t.tr(
                "\r\nThirst increases energy consumption:\r\nbelow 40%: 50% penalty\r\nbelow 20%: 100% penalty\r\n"
                "A soldier below 50% drinks water by himself.");
        case 111:
            return t.tr(
                "\r\nHunger increases energy consumption:\r\nbelow 30%: 40% penalty\r\nbelow 10%: 80% penalty\r\n"
                "A soldier below 50% eats by himself.\r\n50% of the food spoils every day.");
        default:
            return {};
    }
}

}  // namespace holdout
