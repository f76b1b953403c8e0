/*
 * Holds the prizes as rows of two constant tables and works out from a row whether it is on offer,
 * how much it gives, what number to show and how to grant it. A row points at a field of
 * ob_sistem, so the same few functions serve every row without knowing which field they change.
 * Limits and amounts can scale with the level pg; prize_shown and grant_prize must get the same
 * pg, or the player may receive another amount than the card announced.
 */
#include "game/battle/prize_options.h"

#include <cmath>

#include "engine/texts.h"

namespace holdout {

namespace {

using S = ob_sistem;
using A = PrizeAmount;
using C = PrizeCondition;
constexpr PrizeTest equals = PrizeTest::equals, below = PrizeTest::below;
constexpr PrizeShown total = PrizeShown::total, amount = PrizeShown::amount;

// Label numbers.
constexpr int production = 1, research = 2, intelligence = 3, experience = 4, bullets = 5, arrows = 6, fire = 7,
              explosions = 8, energy = 9, health = 10, ammo = 11, special = 12, item = 15;

// Rows 1 to 3 and 4 to 6 are two ladders: the field must be exactly 0, 100 or 200 at a level of at
// least 4, 6 or 8. Adding 100 opens the next rung, and at 300 no rung matches. Rows 7 to 9 have a
// limit that rises with the level instead: at level 3 they are offered while the field is under
// 150.
constexpr PrizeOption base_list[] = {
    // code field          amount           offered while                 thr  grows range shown label frame %
    {1, &S::proiz_mt, A{100}, C{equals, 0, 0, 4}, 10, true, 100, total, production, 0, true},
    {2, &S::proiz_mt, A{100}, C{equals, 100, 0, 6}, 10, true, 100, total, production, 0, true},
    {3, &S::proiz_mt, A{100}, C{equals, 200, 0, 8}, 10, true, 100, total, production, 0, true},
    {4, &S::proiz_lD, A{100}, C{equals, 0, 0, 4}, 10, true, 100, total, production, 1, true},
    {5, &S::proiz_lD, A{100}, C{equals, 100, 0, 6}, 10, true, 100, total, production, 1, true},
    {6, &S::proiz_lD, A{100}, C{equals, 200, 0, 8}, 10, true, 100, total, production, 1, true},
    {7, &S::proiz_sD, A{0, 5}, C{below, 0, 50}, 15, true, 100, total, production, 2, true},
    {8, &S::proiz_tD, A{0, 5}, C{below, 0, 50}, 15, true, 100, total, production, 3, true},
    {9, &S::skor_isd, A{50}, C{below, 0, 50}, 10, true, 100, total, research, 42, true},
};

// The card walks these rows from the top, so a row's place affects its odds while its code does
// not. The growing bonus is added to the threshold whatever the range: a bonus of 20 turns 5 in
// 100 into 25 in 100, but 30 in 1000 only into 50 in 1000. Row 125 does not grow and stays at 25
// in 1000.
constexpr PrizeOption bonus_list[] = {
    {101, &S::atk_pyli, A{10}, C{below, 40}, 5, true, 100, total, bullets, 38, true},
    {102, &S::atk_strl, A{20}, C{below, 40}, 5, true, 100, total, arrows, 39, true},
    {103, &S::atk_ogon, A{20}, C{below, 40}, 5, true, 100, total, fire, 40, true},
    {104, &S::atk_vzrv, A{25}, C{below, 50}, 5, true, 100, total, explosions, 41, true},
    {105, &S::opt_sold, A{50}, C{below, 200}, 100, true, 1000, total, experience, 33, true},
    {125, &S::res_gor, A{0, 10}, C{}, 25, false, 1000, amount, intelligence, 46, true},
    {201, &S::grn_A1, A{1}, C{}, 30, true, 1000, amount, item, 35, false},
    {202, &S::rz_pat, A{0, 1}, C{}, 30, true, 1000, amount, item, 34, false},
    {203, &S::drd_A1, A{0, 5, 10, true}, C{}, 30, true, 1000, amount, item, 36, false},
    {204, &S::rz_bin, A{0, 3, 10, true}, C{}, 30, true, 1000, amount, item, 16, false},
    {205, &S::rz_tab, A{0, 3, 10, true}, C{}, 30, true, 1000, amount, item, 17, false},
    {206, &S::rz_rad, A{1}, C{}, 30, true, 1000, amount, item, 19, false},
    {207, &S::rz_map, A{0, 2, 10, true}, C{}, 30, true, 1000, amount, item, 18, false},
    {208, &S::rz_sap, A{1}, C{}, 30, true, 1000, amount, item, 20, false},
    {209, &S::rz_bap, A{1}, C{}, 25, true, 1000, amount, item, 22, false},
    {210, &S::rz_vtm, A{1}, C{}, 25, true, 1000, amount, item, 21, false},
    {211, &S::rs_xl1, A{0, 5}, C{}, 30, true, 1000, amount, item, 5, false},
    {212, &S::rs_xl2, A{0, 2}, C{}, 30, true, 1000, amount, item, 6, false},
    {215, &S::rs_tp0, A{0, 2}, C{}, 30, true, 1000, amount, item, 8, false},
    {216, &S::rs_mk0, A{0, 5}, C{}, 30, true, 1000, amount, item, 7, false},
    {217, &S::rz_pak, A{1}, C{}, 30, true, 1000, amount, item, 15, false},
    {219, &S::rs_mt2, A{0, 1}, C{}, 30, true, 1000, amount, item, 2, false},
    {218, &S::rs_mt3, A{1}, C{}, 30, true, 1000, amount, item, 3, false},
    {220, &S::przs_enrg, A{10}, C{}, 25, true, 1000, amount, energy, 25, true},
    {214, &S::przs_zdor, A{10}, C{}, 25, true, 1000, amount, health, 45, true},
    {221, &S::przs_dopB, A{20}, C{}, 25, true, 1000, amount, ammo, 43, true},
    {222, &S::przs_supA, A{1}, C{}, 25, true, 1000, amount, special, 44, false, PrizeGrant::set},
};

}  // namespace

std::span<const PrizeOption> base_prizes() {
    return base_list;
}

std::span<const PrizeOption> bonus_prizes() {
    return bonus_list;
}

// A card keeps only the code of its option, so codes must be unique across both lists. An unknown
// code, such as the 0 of a card that holds nothing, gives null. The rows are static, so the
// pointer stays valid.
const PrizeOption* find_prize(int code) {
    for (auto list : {base_prizes(), bonus_prizes()})
        for (const PrizeOption& o : list)
            if (o.code == code) return &o;
    return nullptr;
}

bool prize_offered(const PrizeOption& o, const ob_sistem& s, double pg) {
    const PrizeCondition& c = o.offered;
    if (pg < c.min_level) return false;
    const double value = s.*o.field;
    // The limit is compared with the value before the grant, so the grant itself may reach or pass
    // it.
    const double limit = c.limit + c.limit_per_level * pg;
    switch (c.test) {
        case PrizeTest::always:
            return true;
        case PrizeTest::equals:
            // An exact comparison: a field holding 50 would fit no rung of the ladders.
            return value == limit;
        case PrizeTest::below:
            return value < limit;
    }
    return false;
}

double prize_amount(const PrizeOption& o, double pg) {
    // The divisor must not be 0. With 5 per 10 levels and rounding up, level 3 gives 1.5 and so 2
    // pieces, while level 0 gives none.
    const double part = pg * o.amount.per_level_num / o.amount.per_level_den;
    return o.amount.fixed + (o.amount.round_up ? std::ceil(part) : part);
}

double prize_shown(const PrizeOption& o, const ob_sistem& s, double pg) {
    const double add = prize_amount(o, pg);
    // A total includes what the field already holds: with atk_strl at 20, a prize of 20 is shown
    // as 40, though only 20 is added.
    return o.shown == PrizeShown::total ? s.*o.field + add : add;
}

void grant_prize(const PrizeOption& o, ob_sistem& s, double pg) {
    const double add = prize_amount(o, pg);
    // A set prize overwrites the field, so taking it twice leaves the same value as taking it
    // once.
    if (o.grant == PrizeGrant::set)
        s.*o.field = add;
    else
        s.*o.field += add;
}

// Takes the label number of a row, not its code, so rows can share a text. An unlisted number
// gives an empty string.
std::string s_opis_priz(const engine::Texts& t, int n) {
    switch (n) {
        case production:
            return t.tr("speeds up production");
        case research:
            return t.tr("research speed");
        case intelligence:
            return t.tr("intelligence data");
        case experience:
            return t.tr("soldiers’ experience");
        case bullets:
            return t.tr("attack strength (bullets)");
        case arrows:
            return t.tr("attack strength (arrows)");
        case fire:
            return t.tr("attack strength (fire)");
        case explosions:
            return t.tr("attack strength (explosions)");
        case energy:
            return t.tr("restore energy");
        case health:
            return t.tr("restore health");
        case ammo:
            return t.tr("extra ammo");
        case special:
            return t.tr("reload the special attack");
        case item:
            return t.tr("item found");
        default:
            return {};
    }
}

}  // namespace holdout
