// The modifications, by weapon class, and which slots carry each class.

#include "game/development/modification_table.h"

#include <cmath>

#include "game/core/text_marks.h"

namespace holdout {

namespace {

/// What a modification raises, whatever the slot.
enum class Raise { damage, rate, reload, range, recoil, critical, magazine, charge };

// One upgrade as the table holds it. The shown text and the applied points are separate entries,
// so changing one leaves the other as it was.
struct Modification {
    std::string_view name;
    std::string_view effect;  ///< as the card shows it; the shotgun's reload says 3 and gives 2
    Raise raise;
    // Points one level adds. Magazine and charge rows carry a figure too, but modification_row
    // hands out 0 in its place.
    double per_level;
};

struct ClassRow {
    int os_KL;
    std::array<Modification, 3> mods;
};

using R = Raise;

// A modification's place in its row is its number: modification_text reads mods[number - 1] and
// modification_row keeps the same order. Levels belong to the slot and its number, not to the
// weapon, so swapping two entries would hand levels already bought to the other modification.
constexpr std::array<ClassRow, 11> rows{{
    {1,
     {{{catalogue_text("shiv"), catalogue_text("+3% damage"), R::damage, 3},
       {catalogue_text("individual preference"), catalogue_text("+5% attack speed"), R::rate, 5},
       {catalogue_text("modified parts"), catalogue_text("+5% critical damage"), R::critical, 5}}}},
    {2,
     {{{catalogue_text("modification shutter"), catalogue_text("+3% fire rate"), R::rate, 3},
       {catalogue_text("fire system"), catalogue_text("+2% damage"), R::damage, 2},
       {catalogue_text("modified parts"), catalogue_text("+4% critical damage"), R::critical, 4}}}},
    {3,
     {{{catalogue_text("modified cartridge clip"), catalogue_text("+2% ammo"), R::magazine, 2},
       {catalogue_text("modified shutter"), catalogue_text("+2% fire rate"), R::rate, 2},
       {catalogue_text("shooting stabilizers"), catalogue_text("+2% recoil reduction"), R::recoil, 2}}}},
    {4,
     {{{catalogue_text("fire system"), catalogue_text("+2% damage"), R::damage, 2},
       {catalogue_text("engineering change"), catalogue_text("+2% reloading speed"), R::reload, 2},
       {catalogue_text("modified parts"), catalogue_text("+6% critical damage"), R::critical, 6}}}},
    {5,
     {{{catalogue_text("modified cartridge clip"), catalogue_text("+2% ammo"), R::magazine, 2},
       {catalogue_text("shooting stabilizers"), catalogue_text("+2% recoil reduction"), R::recoil, 2},
       {catalogue_text("rifled barrel"), catalogue_text("+2% range"), R::range, 2}}}},
    {6,
     {{{catalogue_text("fire system"), catalogue_text("+2% damage"), R::damage, 2},
       {catalogue_text("engineering change"), catalogue_text("+3% reloading speed"), R::reload, 2},
       {catalogue_text("modified parts"), catalogue_text("+4% critical damage"), R::critical, 4}}}},
    {7,
     {{{catalogue_text("shooting stabilizers"), catalogue_text("+3% recoil reduction"), R::recoil, 3},
       {catalogue_text("engineering change"), catalogue_text("+2% reloading speed"), R::reload, 2},
       {catalogue_text("modified parts"), catalogue_text("+3% critical damage"), R::critical, 3}}}},
    {8,
     {{{catalogue_text("fire system"), catalogue_text("+2% damage"), R::damage, 2},
       {catalogue_text("engineering change"), catalogue_text("+2% reloading speed"), R::reload, 2},
       {catalogue_text("modified parts"), catalogue_text("+7% critical damage"), R::critical, 7}}}},
    {9,
     {{{catalogue_text("heavy-duty batteries"), catalogue_text("+2% electric shock"), R::charge, 2},
       {catalogue_text("engineering change"), catalogue_text("+2% reloading speed"), R::reload, 2},
       {catalogue_text("modified parts"), catalogue_text("+3% critical damage"), R::critical, 3}}}},
    {10,
     {{{catalogue_text("cylinder capacity"), catalogue_text("+2% ammo"), R::magazine, 2},
       {catalogue_text("compressed flame mixture"), catalogue_text("+3% damage"), R::damage, 3},
       {catalogue_text("modified parts"), catalogue_text("+3% critical damage"), R::critical, 3}}}},
    // the drawing mechanism shortens the time between bolts, not the reload
    {11,
     {{{catalogue_text("improved string"), catalogue_text("+3% range"), R::range, 3},
       {catalogue_text("sharpened tip"), catalogue_text("+3% damage"), R::damage, 3},
       {catalogue_text("drawing mechanism"), catalogue_text("+2% reloading speed"), R::rate, 2}}}},
}};

// The class arrives as a double and must equal a row's whole number: 3 finds the third row, 3.5 or
// 12 finds none and gives null. The pointer leads into the constant table, so it stays valid for
// the whole run.
const ClassRow* class_row(double weapon_class) {
    for (const ClassRow& r : rows)
        if (r.os_KL == weapon_class) return &r;
    return nullptr;
}

// Which classes each slot takes: the melee slot melee weapons, the secondary slot pistols,
// submachine guns and shotguns, the main slot every firearm but the pistol.
bool slot_takes(int slot, int weapon_class) {
    switch (slot) {
        case 1:
            return weapon_class == 1;
        case 2:
            return weapon_class == 2 || weapon_class == 3 || weapon_class == 6;
        case 3:
            // Classes 3 and 6 fit slot 2 as well. The same row then raises the S2 or the S3
            // values, depending on the slot passed to stat_of.
            return weapon_class >= 3 && weapon_class <= 11;
        default:
            return false;
    }
}

// Turns a raise into the value of one slot. It relies on slot_takes having passed the pair: reload
// and recoil treat any slot but 2 as the main one, and range is main slot only. That holds because
// class 1 has none of these three and the classes of slot 2 have no range. A new row that breaks
// this would raise a value of slot 3.
BonusStat stat_of(Raise r, int slot) {
    using S = BonusStat;
    switch (r) {
        case R::damage:
            return slot == 1 ? S::S1_AT_dop : slot == 2 ? S::S2_AT_dop : S::S3_AT_dop;
        case R::rate:
            return slot == 1 ? S::S1_SA_dop : slot == 2 ? S::S2_SA_dop : S::S3_SA_dop;
        case R::reload:
            return slot == 2 ? S::S2_RA_dop : S::S3_RA_dop;
        case R::range:
            return S::S3_DA_dop;
        case R::recoil:
            return slot == 2 ? S::S2_OT_dop : S::S3_OT_dop;
        case R::critical:
            return slot == 1 ? S::S1_krit : slot == 2 ? S::S2_krit : S::S3_krit;
        case R::magazine:
            return S::magazine;
        case R::charge:
            return S::charge;
    }
    // Reached only by a value outside the enumeration, as each named raise returns above.
    return S::magazine;
}

// Price bands of the next level: details only to level 10, then intricate details, and
// from level 21 microprocessors too.
constexpr double details_band = 10, intricate_band = 20;
// Price of the first level, and also the factor per level up to level 10.
constexpr double first_price = 5;

}  // namespace

// Finds the class row, checks that the slot takes it, then translates each raise for that slot.
// Slot 2 with class 3 gives magazine with 0 points, S2_SA_dop with 2 and S2_OT_dop with 2. Class 2
// in slot 3 has a row but gives nothing, since that slot does not take it.
std::optional<ModificationRow> modification_row(int slot, double weapon_class) {
    const ClassRow* row = class_row(weapon_class);
    if (!row || !slot_takes(slot, row->os_KL)) return std::nullopt;
    ModificationRow out{slot, row->os_KL, {}};
    for (std::size_t k = 0; k < 3; ++k) {
        const Modification& m = row->mods[k];
        // Magazine and charge gains follow a rule of their own, so their points go out as 0.
        const bool counted = m.raise == R::magazine || m.raise == R::charge;
        out.mods[k] = {stat_of(m.raise, slot), counted ? 0 : m.per_level};
    }
    return out;
}

// Takes no slot, so a class has the same texts wherever it is carried.
std::optional<ModificationText> modification_text(double weapon_class, double number) {
    const ClassRow* row = class_row(weapon_class);
    // The whole-number test comes before the cast to an index, which would otherwise cut 2.5 down
    // to 2. It also turns away NaN, which passes both range tests but is unequal to itself.
    if (!row || number < 1 || number > 3 || number != std::floor(number)) return std::nullopt;
    const Modification& m = row->mods[static_cast<std::size_t>(number - 1)];
    return ModificationText{m.name, m.effect};
}

// The level passed in is the one already reached. Levels 0 and 1 both give 5 details, and level 10
// gives 50. Level 11 gives 22 details and 1 intricate, level 20 gives 40 and 10, and level 21
// gives 21, 11 and 1. The details therefore drop at each band's start while the dearer stocks come
// in.
std::array<double, 3> modification_price(double level) {
    const double L = level;
    if (L <= 0) return {first_price, 0, 0};
    if (L <= details_band) return {first_price * L, 0, 0};
    if (L <= intricate_band) return {2 * L, L - details_band, 0};
    return {L, L - details_band, L - intricate_band};
}

// Tier 3 with gunsmith level 2 gives a cap of 3 + 2 * 2 = 7.
double modification_cap(double weapon_tier, double gunsmith_level) {
    return weapon_tier + 2 * gunsmith_level;
}

}  // namespace holdout
