/*
 * Works out a building search from constant tables and a random source, keeping no state between
 * calls. The location type selects a list of candidate sites, and the first candidate whose roll
 * succeeds names the row that supplies danger factor, energy, caption, picture and loot rules. The
 * danger is settled before the loot because scaled amounts grow with it. Some location types then
 * replace caption and picture, and the threat compares the danger with the soldier's gear.
 */
#include "game/exploration/search_outcome.h"

#include <cmath>
#include <span>

#include "engine/random.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

struct LootRule {
    int tip_res;
    // In mode 0 the base is multiplied up by danger and richness; in mode 1 it is the largest
    // amount possible.
    double base, chance;
    int mode;  ///< 0 scaled by danger and richness, 1 flat
};

/// One row of the outcome table: a search-site kind.
struct SiteRow {
    // The key the pick lists use. It can differ from the picture: kind 29 shows picture 13.
    int kind;
    std::string_view caption;
    int picture;
    double danger_factor;
    double energy;
    std::array<LootRule, 5> loot;
};

// clang-format off
constexpr std::array<SiteRow, 25> site_table{{
    {4, catalogue_text("residential house"), 4, 0.5, 20, {{{1, 25, 100, 0}, {5, 15, 90, 0}, {10, 2, 50, 0}, {13, 10, 50, 0}, {11, 2, 50, 0}}}},
    {5, catalogue_text("big house"), 5, 0.75, 24, {{{1, 30, 100, 0}, {5, 20, 90, 0}, {10, 3, 50, 0}, {13, 14, 50, 0}, {11, 4, 50, 0}}}},
    {6, catalogue_text("high-rise"), 6, 1, 30, {{{1, 40, 100, 0}, {5, 20, 90, 0}, {10, 5, 50, 0}, {13, 20, 50, 0}, {11, 6, 50, 0}}}},
    {7, catalogue_text("hotel"), 7, 1.2, 34, {{{1, 40, 100, 0}, {5, 20, 90, 0}, {13, 20, 50, 0}, {6, 2, 50, 0}, {18, 2, 25, 1}}}},
    {8, catalogue_text("school"), 8, 1.1, 32, {{{1, 50, 100, 0}, {5, 30, 90, 0}, {10, 5, 50, 0}, {13, 20, 50, 0}, {6, 2, 20, 0}}}},
    {9, catalogue_text("pharmacy"), 9, 0.7, 22, {{{8, 8, 100, 0}, {5, 15, 90, 0}, {17, 2, 25, 1}, {18, 2, 25, 1}, {19, 2, 20, 1}}}},
    {10, catalogue_text("clinic"), 10, 1.05, 30, {{{8, 16, 100, 0}, {5, 15, 90, 0}, {22, 2, 15, 1}, {21, 2, 15, 1}, {20, 2, 25, 1}}}},
    {11, catalogue_text("hospital"), 11, 1.25, 36, {{{8, 20, 100, 0}, {5, 20, 90, 0}, {19, 2, 20, 1}, {21, 2, 15, 1}, {23, 2, 10, 1}}}},
    {12, catalogue_text("store"), 12, 0.6, 22, {{{11, 10, 100, 0}, {5, 10, 90, 0}, {14, 2, 50, 1}, {10, 10, 50, 0}, {6, 2, 25, 0}}}},
    {29, catalogue_text("hypermarket"), 13, 1, 30, {{{11, 15, 100, 0}, {5, 15, 90, 0}, {14, 4, 50, 1}, {10, 15, 50, 0}, {7, 2, 25, 0}}}},
    {14, catalogue_text("shopping center"), 14, 1.25, 36, {{{11, 20, 100, 0}, {5, 20, 90, 0}, {14, 6, 50, 1}, {10, 20, 50, 0}, {3, 2, 25, 0}}}},
    {15, catalogue_text("garage"), 15, 0.6, 22, {{{1, 30, 100, 0}, {9, 2, 90, 0}, {5, 15, 75, 0}, {2, 2, 50, 0}, {3, 2, 5, 0}}}},
    {16, catalogue_text("refill"), 16, 0.75, 24, {{{1, 40, 100, 0}, {9, 6, 90, 0}, {2, 2, 5, 0}, {11, 2, 5, 0}, {14, 2, 5, 1}}}},
    {17, catalogue_text("Parking"), 17, 0.9, 28, {{{1, 30, 100, 0}, {9, 4, 90, 0}, {2, 2, 25, 0}, {5, 8, 20, 0}, {3, 2, 5, 0}}}},
    {18, catalogue_text("auto repair shop"), 18, 1, 30, {{{1, 40, 100, 0}, {2, 2, 25, 0}, {3, 2, 15, 0}, {9, 4, 90, 0}, {5, 10, 5, 0}}}},
    {19, catalogue_text("repair shop"), 19, 0.8, 24, {{{1, 40, 100, 0}, {9, 4, 90, 0}, {2, 2, 25, 0}, {3, 2, 15, 0}, {5, 10, 5, 0}}}},
    {20, catalogue_text("unfinished house"), 20, 1, 30, {{{1, 50, 100, 0}, {5, 30, 90, 0}, {6, 2, 50, 0}, {7, 2, 50, 0}, {2, 2, 25, 0}}}},
    {21, catalogue_text("warehouse"), 21, 1.1, 32, {{{1, 50, 100, 0}, {5, 30, 90, 0}, {2, 2, 50, 0}, {7, 2, 50, 0}, {6, 2, 25, 0}}}},
    {22, catalogue_text("military checkpoint"), 22, 1.25, 36, {{{1, 60, 100, 0}, {2, 4, 90, 0}, {3, 2, 50, 0}, {4, 2, 25, 1}, {7, 2, 15, 0}}}},
    {23, catalogue_text("police Department"), 23, 1, 30, {{{1, 40, 100, 0}, {2, 2, 90, 0}, {9, 2, 50, 0}, {6, 2, 50, 0}, {16, 2, 25, 1}}}},
    {24, catalogue_text("military base"), 24, 1.15, 34, {{{1, 40, 100, 0}, {5, 20, 90, 0}, {9, 2, 50, 0}, {2, 2, 50, 0}, {3, 4, 25, 0}}}},
    {25, catalogue_text("dirty water"), 25, 1.25, 36, {{{1, 50, 100, 0}, {2, 2, 90, 0}, {3, 2, 50, 0}, {9, 2, 50, 0}, {16, 4, 25, 1}}}},
    {26, catalogue_text("machine"), 26, 0.2, 10, {{{13, 6, 100, 0}, {14, 2, 0, 1}, {14, 2, 0, 1}, {14, 2, 0, 1}, {14, 2, 0, 1}}}},
    {27, catalogue_text("machine"), 27, 0.75, 24, {{{1, 40, 100, 0}, {9, 6, 90, 0}, {2, 2, 5, 0}, {11, 2, 5, 0}, {14, 2, 5, 1}}}},
    {28, catalogue_text("military equipment"), 28, 1.25, 36, {{{1, 50, 100, 0}, {2, 2, 90, 0}, {3, 2, 50, 0}, {9, 2, 50, 0}, {16, 2, 25, 1}}}},
}};
// clang-format on

/// A candidate of a site pick list: a kind and its chance in percent.
struct Candidate {
    int kind;
    double chance;
};

// clang-format off
constexpr std::array<Candidate, 8> picks_1{{{4, 10}, {5, 10}, {9, 10}, {12, 10}, {15, 10}, {19, 10}, {26, 10}, {27, 10}}};
// The first eight entries match picks_1, so the four added kinds are rolled only when all eight
// fail, about 43% of the time.
constexpr std::array<Candidate, 12> picks_2{{{4, 10}, {5, 10}, {9, 10}, {12, 10}, {15, 10}, {19, 10}, {26, 10}, {27, 10}, {6, 3}, {8, 3}, {16, 3}, {20, 3}}};
constexpr std::array<Candidate, 18> picks_3{{{4, 10}, {5, 10}, {9, 10}, {12, 10}, {15, 10}, {19, 10}, {26, 5}, {27, 10}, {28, 5}, {6, 10}, {8, 10}, {16, 10}, {20, 10}, {23, 5}, {20, 5}, {29, 5}, {10, 5}, {7, 5}}};
constexpr std::array<Candidate, 23> picks_4{{{4, 5}, {5, 5}, {9, 5}, {12, 5}, {15, 5}, {19, 5}, {26, 5}, {27, 10}, {28, 5}, {6, 10}, {8, 10}, {16, 10}, {20, 10}, {23, 10}, {20, 10}, {29, 10}, {10, 10}, {7, 10}, {14, 5}, {21, 5}, {24, 5}, {14, 5}, {17, 5}}};
// A kind listed more than once gets a separate roll at each place, as 14 does three times.
// Position weighs heavily: kind 22 has 15 percent but comes last, so it is found in only about
// 1.4% of searches.
constexpr std::array<Candidate, 28> picks_5{{{4, 4}, {5, 4}, {9, 4}, {12, 4}, {15, 4}, {19, 4}, {26, 4}, {27, 10}, {28, 5}, {6, 5}, {8, 5}, {16, 5}, {20, 5}, {23, 5}, {20, 5}, {29, 5}, {10, 5}, {7, 5}, {14, 15}, {21, 15}, {24, 15}, {14, 15}, {17, 15}, {11, 15}, {25, 15}, {14, 15}, {18, 15}, {22, 15}}};
constexpr std::array<Candidate, 12> picks_6{{{4, 10}, {5, 10}, {9, 10}, {12, 10}, {15, 10}, {19, 10}, {26, 10}, {27, 10}, {6, 5}, {8, 5}, {16, 5}, {20, 5}}};
// The same as picks_3 without kind 28.
constexpr std::array<Candidate, 17> picks_7{{{4, 10}, {5, 10}, {9, 10}, {12, 10}, {15, 10}, {19, 10}, {26, 5}, {27, 10}, {6, 10}, {8, 10}, {16, 10}, {20, 10}, {23, 5}, {20, 5}, {29, 5}, {10, 5}, {7, 5}}};
// clang-format on

/// The pick list and default kind of a location type (8 as 7; 9 and 10 as 4).
struct PickList {
    int default_kind;
    std::span<const Candidate> candidates;
};

// The type is cut to a whole number first. The spans point at constant arrays, so they stay valid
// after the return. An unlisted type gets an empty list, which means kind 4 without a single pick
// roll.
PickList pick_list(double location_type) {
    switch (static_cast<int>(location_type)) {
        case 1:
            return {4, picks_1};
        case 2:
            return {4, picks_2};
        case 3:
            return {5, picks_3};
        case 4:
            return {6, picks_4};
        case 5:
            return {6, picks_5};
        case 6:
            return {4, picks_6};
        case 7:
        case 8:
            return {4, picks_7};
        case 9:
        case 10:
            return {6, picks_4};
        default:
            return {4, {}};
    }
}

// Searches by kind because kinds are not row indexes: they start at 4, skip 13, and 29 sits
// between 12 and 14. An unknown kind falls back to the first row.
const SiteRow& site_row(int kind) {
    for (const SiteRow& row : site_table)
        if (row.kind == kind) return row;
    return site_table[0];
}

/// A roll of p percent: a real in [0, 1000) below 10 p.
bool roll(engine::Random& random, double percent) {
    // At 100 percent the bound is 1000, which the draw never reaches, so the roll always succeeds;
    // at 0 it never does.
    return random.random(1000) < 10 * percent;
}

}  // namespace

RichnessBand richness_band(double richness) {
    if (richness >= 80) return {0, 1};
    if (richness >= 60) return {25, 0.8};
    if (richness >= 30) return {50, 0.6};
    // Unlike the bounds above, this one is exclusive: a richness of exactly 10 falls into the
    // poorest band, where flat loot lines yield nothing.
    if (richness > 10) return {75, 0.2};
    return {90, 0.1};
}

double skr_klrs(engine::Random& random, double base, double chance, int mode, double danger, const RichnessBand& band) {
    if (mode == 0) {
        if (!roll(random, chance)) return 0;
        // Base 25 at danger 10 gives b = 25 * (2 + 2) = 100, so the amount lies between 100 and
        // 200 at full richness, or 10 and 20 at factor 0.1. Rounding up keeps a small find from
        // becoming 0.
        const double b = base * (2 + danger / 5);
        return std::ceil((b + random.random(b)) * band.chtr_osn);
    }
    // The roll comes first, so it uses up its draw even in the poorest band.
    if (!roll(random, chance) || band.chtraff >= 90) return 0;
    // Base 2 draws below 20, and a tenth of that rounded up gives 1 or 2. Danger plays no part.
    return std::ceil(random.random(base * 10) / 10);
}

SearchOutcome s_poisk_str(engine::Random& random, const SearchInputs& in) {
    SearchOutcome out;
    const double level = in.location_level;
    // Between one and two times the location level, before the site's factor.
    out.yrovg = level + random.random(level);
    const RichnessBand band = richness_band(in.richness);
    out.chtraff = band.chtraff;
    out.chtr_osn = band.chtr_osn;

    const PickList picks = pick_list(in.location_type);
    out.osn_str = picks.default_kind;
    for (const Candidate& c : picks.candidates) {
        // The first success ends the walk, so a chance counts only if all earlier entries failed.
        // With picks_1 the second kind comes up in 0.9 * 10 = 9% of searches, and about 43% reach
        // the end and keep the default.
        if (roll(random, c.chance)) {
            out.osn_str = c.kind;
            break;
        }
    }

    const SiteRow& row = site_row(out.osn_str);
    // Level 10 with a draw of 4 gives 14; a pharmacy's factor 0.7 makes that 9.8, rounded up to
    // 10. The loot lines and the threat below both use this reduced figure.
    out.yrovg = std::ceil(out.yrovg * row.danger_factor);
    out.n_ris = row.picture;
    out.text_a = row.caption;
    out.res_1 = row.energy;
    for (std::size_t i = 0; i < row.loot.size(); ++i) {
        const LootRule& rule = row.loot[i];
        // All five lines are rolled, and one that fails stays in place with amount 0. The rows of
        // kind 26 fill their spare places with 0 percent lines for this reason.
        out.loot[i] = {rule.tip_res, skr_klrs(random, rule.base, rule.chance, rule.mode, out.yrovg, band)};
    }

    // Ports, airports and the late lands show their own kind of place; the loot stays.
    switch (static_cast<int>(in.location_type)) {
        // Only picture and caption change here; the site kind, energy and danger remain those of
        // the row drawn above.
        case 6:
            out.n_ris = 36;
            out.text_a = catalogue_text("container");
            if (random.random(100) > 90) {
                out.n_ris = 29;
                out.text_a = catalogue_text("ship");
            }
            break;
        case 7:
            out.n_ris = 21;
            out.text_a = catalogue_text("room");
            if (random.random(100) > 90) {
                out.n_ris = 30;
                out.text_a = catalogue_text("airplane");
            }
            break;
        case 8:
        case 9:
        case 10:
            out.n_ris = 32;
            out.text_a = catalogue_text("room");
            // There is no break, so a later success replaces an earlier one: 35 appears 15% of the
            // time, 34 about 13%, 33 about 11%, and 32 remains in about 61%.
            for (int picture : {33, 34, 35})
                if (random.random(100) > 85) out.n_ris = picture;
            break;
        default:
            break;
    }

    // Danger 10 against armour 5 and weapon 3 gives 1000 / 8 = 125. The armour level's minimum of
    // 1 keeps the divisor above zero.
    out.ygroza = std::ceil(out.yrovg * 100 / (in.lvl_bron + in.lvl_orug));
    return out;
}

}  // namespace holdout
