// The promotion options of every class and the texts of the promotion cards.

#include "game/development/class_tree.h"

#include <cmath>

#include "engine/instance.h"
#include "game/core/text_marks.h"
#include "game/weapons/armour_table.h"

namespace holdout {

namespace {

// Holds the class tree as one flat table of promotions and builds the card text of each class. An
// option is found by its current class and card number, and its target code then finds the class's
// name and family here and its figures in the armour table. The family decides which value lines a
// card shows and in what order, while the armour row supplies the numbers in them. Texts pass
// through the catalogue of the given instance on each call. Nothing here changes state, and class
// codes arrive as doubles that must equal a table code exactly.
constexpr RankStrip A = RankStrip::line_a, B = RankStrip::line_b, C = RankStrip::line_c;

// Each row reads from, card, to, three prices, strip, frame, skill, slot. {5, 1, 50, 250, 25, 2,
// A, 3, 161, 7} takes class 5 on card 1 to class 50 for 250, 25 and 2, shows frame 3 of strip A
// and writes skill 161 into slot 7. In the rows that grant a skill, the slot is the middle digit
// of the skill code plus one. Codes do not rise along a branch (5, 50, 6, 51, 7, 52), so never
// derive the next class by adding one. A pair of from and card must stay unique, since the lookup
// stops at the first match.
constexpr PromotionOption options[] = {
    {0, 1, 1, 10, 0, 0, A, 0, 111, 2},     {0, 2, 14, 15, 0, 0, B, 0, 211, 2},
    {0, 3, 26, 20, 0, 0, C, 0, 311, 2},    {1, 1, 2, 40, 1, 0, A, 1, 121, 3},
    {1, 2, 8, 55, 0, 0, A, 4, 122, 3},     {2, 1, 3, 50, 5, 0, A, 1, 131, 4},
    {3, 1, 4, 180, 10, 0, A, 2, 141, 5},   {4, 1, 5, 200, 20, 0, A, 2, 151, 6},
    {5, 1, 50, 250, 25, 2, A, 3, 161, 7},  {50, 1, 6, 250, 20, 6, A, 3, 171, 8},
    {6, 1, 51, 300, 30, 10, A, 3, 0, 0},   {51, 1, 7, 400, 40, 11, A, 3, 0, 0},
    {7, 1, 52, 500, 50, 14, A, 3, 0, 0},   {8, 1, 9, 75, 5, 0, A, 4, 132, 4},
    {9, 1, 10, 175, 15, 0, A, 5, 142, 5},  {10, 1, 11, 225, 15, 1, A, 5, 152, 6},
    {11, 1, 53, 300, 20, 3, A, 6, 162, 7}, {53, 1, 12, 325, 25, 6, A, 6, 172, 8},
    {12, 1, 54, 300, 30, 11, A, 6, 0, 0},  {54, 1, 13, 400, 30, 15, A, 6, 0, 0},
    {13, 1, 55, 450, 40, 18, A, 6, 0, 0},  {14, 1, 15, 75, 0, 0, B, 0, 221, 3},
    {15, 1, 16, 90, 10, 0, B, 1, 231, 4},  {16, 1, 17, 100, 20, 1, B, 1, 241, 5},
    {17, 1, 21, 200, 25, 2, B, 2, 251, 6}, {17, 2, 18, 50, 5, 5, B, 5, 252, 6},
    {21, 1, 60, 250, 40, 2, B, 4, 261, 7}, {21, 2, 59, 200, 20, 5, B, 3, 262, 7},
    {60, 1, 22, 250, 50, 5, B, 4, 271, 8}, {22, 1, 61, 250, 55, 9, B, 4, 0, 0},
    {61, 1, 23, 250, 65, 12, B, 4, 0, 0},  {23, 1, 62, 270, 70, 18, B, 4, 0, 0},
    {59, 1, 24, 350, 25, 8, B, 3, 272, 8}, {24, 1, 63, 400, 30, 12, B, 3, 0, 0},
    {63, 1, 25, 500, 35, 15, B, 3, 0, 0},  {25, 1, 64, 600, 50, 20, B, 3, 0, 0},
    {18, 1, 56, 50, 5, 8, B, 6, 263, 7},   {56, 1, 19, 55, 5, 12, B, 6, 273, 8},
    {19, 1, 57, 55, 5, 17, B, 6, 0, 0},    {57, 1, 20, 55, 5, 22, B, 6, 0, 0},
    {20, 1, 58, 55, 5, 28, B, 6, 0, 0},    {26, 1, 27, 100, 0, 0, C, 1, 321, 3},
    {27, 1, 28, 100, 15, 0, C, 1, 331, 4}, {28, 1, 29, 200, 25, 1, C, 2, 341, 5},
    {28, 2, 33, 35, 5, 5, C, 4, 342, 5},   {29, 1, 30, 250, 20, 3, C, 2, 351, 6},
    {30, 1, 65, 300, 30, 5, C, 3, 361, 7}, {65, 1, 31, 400, 45, 7, C, 3, 371, 8},
    {31, 1, 66, 500, 50, 10, C, 3, 0, 0},  {66, 1, 32, 600, 60, 14, C, 3, 0, 0},
    {32, 1, 67, 700, 70, 20, C, 3, 0, 0},  {33, 1, 34, 50, 7, 7, C, 4, 352, 6},
    {34, 1, 68, 75, 15, 10, C, 5, 362, 7}, {68, 1, 35, 100, 20, 14, C, 5, 372, 8},
    {35, 1, 69, 150, 25, 18, C, 5, 0, 0},  {69, 1, 36, 150, 25, 25, C, 5, 0, 0},
    {36, 1, 70, 200, 50, 30, C, 5, 0, 0},
};

/// The families of the card texts: the lines every class of a family shows.
enum class Family {
    // Its card lists the branches that follow instead of weapons, as the medium and heavy infantry
    // cards do.
    light_infantry,
    scout,
    sniper,
    medium_infantry,
    // No class of this family is marked first, so its cards end after the value lines; the gunners
    // are the same.
    soldier,
    special_forces,
    tactical_squad,
    strike_force,
    // Shares the melee line with the strike force but loses speed, so it needs the slower wording.
    stormtrooper,
    heavy_infantry,
    gunner,
    // The one family whose value lines include fixed words without a figure.
    tank,
    destroyer,
};

// Ties a class code to its card wording. The code must also have an armour row, or the card text
// comes out empty, and the name is the English text handed to the translation.
struct ClassText {
    int code;
    std::string_view name;
    Family family;
    bool first;  ///< the first class of its family: its card names the weapons it opens
};

// The size is written out, so it must grow with the list: too many rows fail to compile, but too
// few leave zeroed rows at the end, whose code 0 would then match the starting class. Row order
// has no effect on the result as long as the codes are unique.
constexpr std::array<ClassText, 57> classes{{
    {1, catalogue_text("light infantry"), Family::light_infantry, true},
    {2, catalogue_text("scout"), Family::scout, true},
    {3, catalogue_text("scout II"), Family::scout, false},
    {4, catalogue_text("scout III"), Family::scout, false},
    {5, catalogue_text("scout veteran"), Family::scout, false},
    {50, catalogue_text("scout veteran II"), Family::scout, false},
    {6, catalogue_text("scout veteran III"), Family::scout, false},
    {51, catalogue_text("elite scout"), Family::scout, false},
    {7, catalogue_text("elite scout II"), Family::scout, false},
    {52, catalogue_text("captain of the scouts"), Family::scout, false},
    {8, catalogue_text("sniper"), Family::sniper, true},
    {9, catalogue_text("sniper II"), Family::sniper, false},
    {10, catalogue_text("sniper III"), Family::sniper, false},
    {11, catalogue_text("sniper veteran"), Family::sniper, false},
    {53, catalogue_text("sniper veteran II"), Family::sniper, false},
    {12, catalogue_text("sniper veteran III"), Family::sniper, false},
    {54, catalogue_text("elite sniper"), Family::sniper, false},
    {13, catalogue_text("elite sniper II"), Family::sniper, false},
    {55, catalogue_text("elite sniper III"), Family::sniper, false},
    {14, catalogue_text("medium infantry"), Family::medium_infantry, true},
    {15, catalogue_text("soldier"), Family::soldier, false},
    {16, catalogue_text("veteran soldier"), Family::soldier, false},
    {17, catalogue_text("elite soldier"), Family::soldier, false},
    {21, catalogue_text("special forces"), Family::special_forces, true},
    {60, catalogue_text("tactical squad"), Family::tactical_squad, true},
    {22, catalogue_text("tactical squad II"), Family::tactical_squad, false},
    {61, catalogue_text("tactical squad III"), Family::tactical_squad, false},
    {23, catalogue_text("elite tactical squad"), Family::tactical_squad, false},
    {62, catalogue_text("elite tactical squad II"), Family::tactical_squad, false},
    {59, catalogue_text("strike force"), Family::strike_force, true},
    {24, catalogue_text("strike force II"), Family::strike_force, false},
    {63, catalogue_text("strike force III"), Family::strike_force, false},
    {25, catalogue_text("elite strike force"), Family::strike_force, false},
    {64, catalogue_text("elite strike force II"), Family::strike_force, false},
    {18, catalogue_text("stormtrooper"), Family::stormtrooper, true},
    {56, catalogue_text("stormtrooper II"), Family::stormtrooper, false},
    {19, catalogue_text("stormtrooper veteran"), Family::stormtrooper, false},
    {57, catalogue_text("stormtrooper veteran II"), Family::stormtrooper, false},
    {20, catalogue_text("elite stormtrooper"), Family::stormtrooper, false},
    {58, catalogue_text("elite stormtrooper II"), Family::stormtrooper, false},
    {26, catalogue_text("heavy infantry"), Family::heavy_infantry, true},
    {27, catalogue_text("gunner"), Family::gunner, false},
    {28, catalogue_text("gunner veteran"), Family::gunner, false},
    {29, catalogue_text("tank M1"), Family::tank, true},
    {30, catalogue_text("tank M-003"), Family::tank, false},
    {65, catalogue_text("tank M-007"), Family::tank, false},
    {31, catalogue_text("m7a2 tank"), Family::tank, false},
    {66, catalogue_text("tank M8A3"), Family::tank, false},
    {32, catalogue_text("tank M8A5"), Family::tank, false},
    {67, catalogue_text("tank M8A7"), Family::tank, false},
    {33, catalogue_text("destroyer"), Family::destroyer, true},
    {34, catalogue_text("destroyer II"), Family::destroyer, false},
    {68, catalogue_text("the destroyer III"), Family::destroyer, false},
    {35, catalogue_text("destroyer veteran"), Family::destroyer, false},
    {69, catalogue_text("destroyer veteran II"), Family::destroyer, false},
    {36, catalogue_text("destroyer veteran III"), Family::destroyer, false},
    {70, catalogue_text("elite destroyer"), Family::destroyer, false},
}};

// The pointer leads into the constant table, so it stays valid and must not be freed. Class 0 has
// no row and gives null, like a fractional code.
const ClassText* class_text(double code) {
    for (const ClassText& c : classes)
        if (c.code == code) return &c;
    return nullptr;
}

// Goes in front of each added line, not after it, so the text gets no trailing break from the
// value or weapon lines.
constexpr std::string_view line_break = "\r\n";

// Halves round away from zero: 12.5 gives 13 and -12.5 gives -13, so a bonus and a penalty of the
// same size show the same figure.
long long whole(double v) {
    return std::llround(v);
}

// Puts a figure into the "{}" of a translated text; a translation that lost its mark keeps
// its words.
std::string with_figure(std::string text, long long v) {
    // Only the first mark is filled, so a text can carry one figure.
    const std::size_t at = text.find("{}");
    // The 2 is the length of the mark itself: "armor {}" with 25 becomes "armor 25".
    if (at != std::string::npos) text.replace(at, 2, std::to_string(v));
    return text;
}

/// The value lines of a class, in English through the catalogue, without their tabs.
std::vector<std::string> value_lines(const ClassText& c, const ArmourRow& row, const engine::Instance& t) {
    // The row holds speed as a percentage of normal, while the card shows the difference: 115
    // gives 15 and 85 gives -15.
    const long long speed = whole(row.sk - 100);
    // The lines shared by several families are prepared before the switch, whichever of them the
    // family then uses.
    const std::string armour = with_figure(t.tr("armor {}"), whole(row.BR));
    const std::string faster = with_figure(t.tr("+{}% movement speed"), speed);
    // The minus sign belongs to the text, so the figure is negated first: a speed of 85 gives -15,
    // then 15, and reads "-15%". Use this line only for families whose speed is below 100.
    const std::string slower = with_figure(t.tr("-{}% movement speed"), -speed);
    const std::string debris = with_figure(t.tr("+{}% clearing debris"), whole(row.rz_zav));
    const std::string melee = with_figure(t.tr("+{}% melee damage"), whole(row.S1_AT_dop));
    // The order inside each returned list is the order on the card. There is no default case,
    // which lets a compiler warn when a new family has no lines.
    switch (c.family) {
        case Family::light_infantry:
            return {faster, armour};
        case Family::scout:
            // the elite scout's card words its raid bonus differently
            return {faster,
                    with_figure(c.code == 51 ? t.tr("+{}% revenue in raids") : t.tr("+{}% income in raids"),
                                whole(row.B_poisk)),
                    armour};
        case Family::sniper:
            return {faster, with_figure(t.tr("+{}% critical damage"), whole(row.S3_krit)), armour};
        case Family::medium_infantry:
        // Soldiers share the medium infantry's lines, yet remain a separate family because their
        // cards open no weapons.
        case Family::soldier:
            return {debris, armour};
        case Family::special_forces:
            return {debris, faster, armour};
        case Family::tactical_squad:
            // The secondary damage line is built here because no other family shows it.
            return {debris, with_figure(t.tr("+{}% damage (additional weapon)"), whole(row.S2_AT_dop)), faster, armour};
        case Family::strike_force:
            return {debris, melee, armour};
        case Family::stormtrooper:
            return {debris, melee, slower, armour};
        case Family::heavy_infantry:
        case Family::gunner:
        case Family::destroyer:
            return {slower, armour};
        case Family::tank:
            // The last two entries are one sentence split over two card lines, so they must stay
            // together and in this order.
            return {slower, armour, t.tr("no negative consequences"), t.tr("in close combat")};
    }
    // Reached only by a value outside the listed families; the card then shows its name without
    // figures.
    return {};
}

/// The weapon lines of a family's first class, and whether an empty line stands before them.
std::pair<bool, std::vector<std::string>> weapon_lines(Family f, const engine::Instance& t) {
    // The flag travels with the lines because the longer cards leave out the empty line, and the
    // caller applies it.
    switch (f) {
        case Family::light_infantry:
            return {true, {t.tr("main modification"), t.tr("scout/sniper")}};
        case Family::scout:
            return {true, {t.tr("-submachine guns"), t.tr("-shotguns")}};
        case Family::sniper:
            return {true, {t.tr("-sniper rifle"), t.tr("-crossbows")}};
        case Family::medium_infantry:
            return {true, {t.tr("main modification"), t.tr("SWAT/stormtrooper")}};
        case Family::special_forces:
            return {true, {t.tr("-assault rifle"), t.tr("-energy weapon")}};
        case Family::tactical_squad:
            // Four value lines and three weapons already fill this card, so the weapons follow
            // without a gap.
            return {false, {t.tr("-assault rifle"), t.tr("-energy weapon"), t.tr("-sniper rifle")}};
        case Family::strike_force:
            return {false, {t.tr("-assault rifle"), t.tr("-crossbows")}};
        case Family::stormtrooper:
            return {true, {t.tr("-shotguns"), t.tr("-flamethrowers")}};
        case Family::heavy_infantry:
            return {true, {t.tr("main modification"), t.tr("tank/destroyer")}};
        case Family::tank:
            return {true, {t.tr("+heavy machine gun"), t.tr("+flamethrowers")}};
        case Family::destroyer:
            return {true, {t.tr("+rocket launcher"), t.tr("+miniguns")}};
        // These families have no first class, so the card text never asks for their weapons; the
        // case keeps the switch complete.
        case Family::soldier:
        case Family::gunner:
            return {false, {}};
    }
    return {false, {}};
}

}  // namespace

// Scans the table for an exact match of both keys. The last class of a branch, such as 52 or 70,
// has no row as a starting class and gives null. The result points into the constant table and can
// be kept.
const PromotionOption* promotion_option(double from, int card) {
    for (const PromotionOption& o : options)
        if (o.from == from && o.card == card) return &o;
    return nullptr;
}

// Index 0 stands for card 1. Class 0 offers all three cards, class 1 offers the first two, and
// class 52 offers none.
std::array<bool, 3> offered_cards(double from) {
    return {promotion_option(from, 1) != nullptr, promotion_option(from, 2) != nullptr,
            promotion_option(from, 3) != nullptr};
}

// For code 1 this gives the name, two value lines, an empty line and two branch lines, six lines
// in all.
std::string class_card_text(double code, const engine::Instance& t) {
    const ClassText* c = class_text(code);
    const auto row = armour_row(code);
    // Both tables must know the code. Class 0 already fails on the name, so the starting class has
    // no card text.
    if (!c || !row) return {};
    std::string text = t.tr(c->name);
    for (const std::string& line : value_lines(*c, *row, t)) text += std::string(line_break) + "\t" + line;
    if (c->first) {
        const auto [gap, weapons] = weapon_lines(c->family, t);
        // One extra break is enough for an empty line, because the next weapon line starts with
        // its own break.
        if (gap) text += line_break;
        for (const std::string& line : weapons) text += std::string(line_break) + "\t" + line;
    }
    // the scouts' cards close with a line holding only its indent
    if (c->family == Family::scout) text += std::string(line_break) + "\t";
    return text;
}

double promotion_strength(double details, double intricate, double microprocessors) {
    // The sum is rounded up once, not term by term: 40 details and 1 intricate give 0.4 + 0.1 =
    // 0.5, so 1 + 10 = 11. For 500, 50 and 14 it is 5 + 5 + 14 + 10 = 34. A promotion that costs
    // nothing still adds 10.
    return std::ceil(details / 100 + intricate / 10 + microprocessors) + 10;
}

}  // namespace holdout
