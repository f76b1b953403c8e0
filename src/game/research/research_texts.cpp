/*
 * Turns a branch, an item code and a level into what a card shows: the words, an icon and a
 * bracketed value. node_text picks the function for the branch, whose switch on the code fills a
 * NodeText through make; tag and detail later join that into display strings. No state is kept, so
 * a new language or level shows only when the caller asks again. The values are formulas written
 * beside the texts and read nothing but the level, so a change to an item's real effect has to be
 * repeated here.
 */
#include "game/research/research_texts.h"

#include <cmath>

#include <fmt/format.h>

#include <assets/sheet_ids.h>

#include "engine/texts.h"

namespace holdout {

namespace {

// The six icon sheets, numbered as the items' pictures are given: 64 general, 65 the shelter's
// buildings, 66 survival, 67 medicine, 68 defence, 69 traps.
ResearchIcon icon(int sheet, int frame) {
    // Sheet 69 has no case of its own: it takes the default, as would a number outside 64 to 69. A
    // new sheet therefore needs its own case, or its items would show frames of the traps sheet.
    switch (sheet) {
        case 64:
            return {sheets::ui_research_general, frame};
        case 65:
            return {sheets::ui_research_buildings, frame};
        case 66:
            return {sheets::ui_research_survival, frame};
        case 67:
            return {sheets::ui_research_medicine, frame};
        case 68:
            return {sheets::ui_research_defence, frame};
        default:
            return {sheets::ui_research_traps, frame};
    }
}

/// Joins a name and its effect lines; the research branches after the first indent the
/// effect lines by a tab.
std::string join(const std::vector<std::string>& lines, bool indent) {
    // The break goes before each line but the first, so the result neither starts nor ends with
    // one, and an empty list gives an empty string. The tab belongs to the break, which is why the
    // name itself stays flush.
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += indent ? "\r\n\t" : "\r\n";
        out += lines[i];
    }
    return out;
}

/// The English and Russian texts indent a research item's effect lines by a tab (as do the
/// languages that fall back to English); German, French, Spanish and Italian set them flush.
bool indents(const engine::Texts& t) {
    // The default is to indent, so a language added to the engine gets the tab until it is listed
    // among the flush ones.
    switch (static_cast<engine::Language>(t.language())) {
        case engine::Language::german:
        case engine::Language::french:
        case engine::Language::spanish:
        case engine::Language::italian:
            return false;
        default:
            return true;
    }
}

// Packs one row of the branch switches. A row without lines is their fallback for an unknown code:
// the text stays empty and an icon given as {} keeps the sheet none. The value is stored as it
// comes; rounding waits until tag().
NodeText make(const std::vector<std::string>& lines, bool indent, ResearchIcon ic, std::string open, double value,
              std::string close) {
    NodeText n;
    n.text = join(lines, indent);
    n.icon = ic;
    n.tag_open = std::move(open);
    n.value = value;
    n.tag_close = std::move(close);
    return n;
}

// This branch is joined without the tab in every language, so indents is not asked. The buildings
// share the lambda, whose value starts at 100 and gains 10 a level: the kitchen at level 3 reads
// "(130%)".
NodeText shelter(const engine::Texts& t, int code, double L) {
    const auto building = [&](std::string name, int frame) {
        return make({std::move(name), t.tr("+efficiency")}, false, icon(65, frame), "(", 100 + 10 * L, "%)");
    };
    switch (code) {
        case 1:
            return make({t.tr("shelter structure"), t.tr("+10% construction speed")}, false, icon(64, 0), "(+", 10 * L,
                        "%)");
        case 2:
            // The tag falls by 5 a level while the price falls by 6: kept as the game has it.
            return make({t.tr("storage technology"), t.tr("-6% research cost"), t.tr("+reduced cost of all"),
                         t.tr("warehouse level upgrades")},
                        false, icon(65, 0), "(", 100 - 5 * L, "%)");
        case 3:
            return building(t.tr("heating system"), 1);
        case 4:
            return building(t.trc("research", "kitchen"), 2);
        case 5:
            return building(t.trc("research", "bed"), 3);
        case 6:
            return building(t.trc("research", "water filters"), 4);
        case 7:
            return building(t.tr("vehicle repair shop"), 5);
        case 8:
            return building(t.tr("power supply"), 6);
        case 9:
            return building(t.trc("research", "workbench"), 7);
        case 10:
            return building(t.tr("infirmary"), 8);
        case 11:
            return building(t.trc("research", "armory"), 9);
        case 12:
            return building(t.tr("logistics"), 10);
        // The 15 a level matches the speed-up that research_frames applies for its
        // new_technologies argument: level 2 reads "(+30%)" there and divides the time by 1.3.
        // Change both together.
        case 14:
            return make({t.tr("new technologies"), t.tr("+15% research speed")}, false, icon(65, 11), "(+", 15 * L,
                        "%)");
        // A code without an item, such as 13, ends here with no text and no icon, yet its tag
        // still carries a number, "(120%)" at level 2. Test the text, not the tag, to tell whether
        // an item exists.
        default:
            return make({}, false, {}, "(", 100 + 10 * L, "%)");
    }
}

// Items opened with "(" add a step per level to a starting amount, while those opened with "(+"
// start from zero. Bandages at level 3 give 10 + 4 x 3, shown as "(22%)", and advanced medicine
// gives "(+15%)". The step also stands in the effect line as plain text, so the two have to be
// edited together.
NodeText medicine(const engine::Texts& t, int code, double L) {
    const bool tab = indents(t);
    switch (code) {
        case 1:
            return make({t.tr("bandages"), t.tr("+4% bleeding control")}, tab, icon(67, 0), "(", 10 + 4 * L, "%)");
        case 2:
            return make({t.tr("tablets"), t.tr("+4% disease treatment")}, tab, icon(67, 1), "(", 10 + 4 * L, "%)");
        case 3:
            return make({t.tr("small first aid kit"), t.tr("+1% health recovery"), t.tr("+1% disease treatment"),
                         t.tr("+1% bleeding control")},
                        tab, icon(67, 2), "(", 10 + L, "%)");
        case 4:
            return make({t.tr("radiacine R-145"), t.tr("+4% radiation reduction")}, tab, icon(67, 3), "(", 10 + 4 * L,
                        "%)");
        // This item takes its picture from the general sheet, the frame that tab_icon gives the
        // medicine tab. On sheet 67 the frame is therefore the code less 1 up to code 4, and the
        // code less 2 from code 6 on.
        case 5:
            return make({t.tr("advanced medicine"), t.tr("body resistance"), t.tr("+5% disease"), t.tr("+5% bleeding")},
                        tab, icon(64, 1), "(+", 5 * L, "%)");
        case 6:
            return make({t.tr("radiation precaution"), t.tr("body resistance"), t.tr("+5% radiation")}, tab,
                        icon(67, 4), "(+", 5 * L, "%)");
        case 7:
            return make({t.tr("medium first aid kit"), t.tr("+3% health recovery"), t.tr("+3% disease treatment"),
                         t.tr("+3% bleeding control"), t.tr("+3% radiation treatment")},
                        tab, icon(67, 5), "(", 20 + 3 * L, "%)");
        case 8:
            return make({t.tr("medicine comprehension"), t.tr("+10% search for medicines")}, tab, icon(67, 6), "(+",
                        10 * L, "%)");
        // Levels 0 and 1 both read 1 minute (0.5 and 1.0), levels 2 and 3 both read 2 (1.5 and
        // 2.0), so the tag moves only at every second level. The ceiling also keeps the stored
        // value whole for readers that do not go through tag().
        case 9:
            // The vitamins last 30 + 30 x L seconds, shown in whole minutes rounded up.
            return make({t.tr("vitamins MD-34"), t.tr("+100% action time")}, tab, icon(67, 7), "(",
                        std::ceil((30 + 30 * L) / 60), "min)");
        case 10:
            return make({t.tr("big first aid kit"), t.tr("+5% health recovery"), t.tr("+5% disease treatment"),
                         t.tr("+5% bleeding control"), t.tr("+5% radiation treatment")},
                        tab, icon(67, 8), "(", 50 + 5 * L, "%)");
        default:
            return make({}, tab, {}, "(", 0, "");
    }
}

// The frames on sheet 66 follow the code less 2 up to code 12. Code 13 is not used, so from code
// 14 on they follow the code less 3.
NodeText survival(const engine::Texts& t, int code, double L) {
    const bool tab = indents(t);
    switch (code) {
        case 1:
            return make({t.tr("survival basics"), t.tr("+3% safety on raids"), t.tr("+1% melee damage")}, tab,
                        icon(64, 2), "(+", 3 * L, "%)");
        case 2:
            return make({t.tr("physical training"), t.tr("+4% stamina"), t.tr("reduces soldiers\u2019"),
                         t.tr("energy consumption")},
                        tab, icon(66, 0), "(+", 4 * L, "%)");
        case 3:
            return make({t.tr("sapper shovel"), t.tr("+20% debris removal")}, tab, icon(66, 1), "(+", 10 * L, "%)");
        case 4:
            return make({t.tr("search for items"), t.tr("+10% raid gains")}, tab, icon(66, 2), "(+", 10 * L, "%)");
        case 5:
            return make({t.tr("water purification level"), t.tr("+1% water effect")}, tab, icon(66, 3), "(", 5 + L,
                        "%)");
        case 6:
            return make({t.tr("cooking"), t.tr("+1% meal fullness")}, tab, icon(66, 4), "(", 5 + L, "%)");
        case 7:
            return make({t.tr("correct diet"), t.tr("+4% ration fullness")}, tab, icon(66, 5), "(", 20 + 4 * L, "%)");
        case 8:
            return make({t.tr("agronomy"), t.tr("+10% yield")}, tab, icon(66, 6), "(", 100 + 10 * L, "%)");
        case 9:
            return make({t.tr("weapon cleaning"), t.tr("+5% critical damage")}, tab, icon(66, 7), "(+", 5 * L, "%)");
        // Two modification levels come with each research level, so level 3 reads "(+6mod)". The
        // unit is part of the closing string and is not passed through the translation.
        case 10:
            return make({t.tr("gunsmith"), t.tr("+2 weapon"), t.tr("upgrade levels")}, tab, icon(66, 8), "(+", 2 * L,
                        "mod)");
        // The value counts down, being the share of the price that is left: level 5 reads "(80%)".
        case 11:
            return make({t.tr("production"), t.tr("\u22124% cost of new weapons")}, tab, icon(66, 9), "(", 100 - 4 * L,
                        "%)");
        case 12:
            return make({t.tr("exploding cartridges"), t.tr("+ 20% effect")}, tab, icon(66, 10), "(", 20 * L, "%)");
        // The 100% is taken of the starting 400, not of the level before: levels 0, 1 and 2 show
        // 400, 800 and 1200, a steady step and no doubling.
        case 14:
            return make({t.tr("hand grenade"), t.tr("+100% damage")}, tab, icon(66, 11), "(", 400 + 400 * L, "dmg)");
        case 15:
            return make({t.tr("battle droids"), t.tr("+100% droid efficiency")}, tab, icon(66, 12), "(", 100 + 100 * L,
                        "%)");
        default:
            return make({}, tab, {}, "(+", 0, "");
    }
}

// The two wall items, codes 4 and 7, show durability points and so close with a bare bracket: at
// level 2 the wooden wall reads "(150)" and the metal wall "(+250)". The other values are
// percentages, apart from the machine gun's count of modifications.
NodeText defence(const engine::Texts& t, int code, double L) {
    const bool tab = indents(t);
    switch (code) {
        case 1:
            return make({t.tr("protective works"), t.tr("+5% construction speed"), t.tr("all protective works")}, tab,
                        icon(64, 4), "(+", 5 * L, "%)");
        case 2:
            return make({t.tr("wooden fortifications"), t.tr("+20% construction speed")}, tab, icon(68, 0), "(+",
                        20 * L, "%)");
        case 3:
            return make({t.tr("wall reinforcement"), t.tr("+2% armor")}, tab, icon(68, 1), "(", 10 + 2 * L, "%)");
        case 4:
            return make({t.tr("wooden wall"), t.tr("+25 durability")}, tab, icon(68, 2), "(", 100 + 25 * L, ")");
        case 5:
            return make({t.tr("metal fortifications"), t.tr("+20% construction speed")}, tab, icon(68, 3), "(+", 20 * L,
                        "%)");
        case 6:
            return make({t.tr("armored wall"), t.tr("+4% armor")}, tab, icon(68, 4), "(+", 20 + 4 * L, "%)");
        case 7:
            return make({t.tr("metal wall"), t.tr("+50 durability")}, tab, icon(68, 5), "(+", 150 + 50 * L, ")");
        // The blank before the unit comes from the closing string, since tag() puts nothing
        // between its parts: level 3 reads "(+3 mod)".
        case 8:
            return make({t.tr("heavy machine gun"), t.tr("+weapon modification")}, tab, icon(68, 6), "(+", L, " mod)");
        // The minus sign lives in the opening string and the value stays positive, so level 4
        // stores 8 and reads "(-8%)". A negative value here would print two signs.
        case 9:
            return make({t.tr("heads on lances"), t.tr("reduces wave force"), t.tr("\u22122% monster aggression")}, tab,
                        icon(68, 7), "(-", 2 * L, "%)");
        default:
            return make({}, tab, {}, "(+", 0, "");
    }
}

// Every trap value is a plain multiple of the level, so an item not yet researched shows 0 in its
// tag.
NodeText traps(const engine::Texts& t, int code, double L) {
    const bool tab = indents(t);
    switch (code) {
        case 1:
            return make({t.tr("hunting skills"), t.tr("+5% construction speed"), t.tr("all traps")}, tab, icon(64, 3),
                        "(", 5 * L, "%)");
        case 2:
            return make({t.tr("simple mechanisms"), t.tr("+20% construction speed"), t.tr("simple traps")}, tab,
                        icon(69, 0), "(", 20 * L, "%)");
        // The half steps are rounded up to keep the value whole: levels 1, 2 and 3 show 5, 9 and
        // 14, from 4.5, 9 and 13.5.
        case 3:
            return make({t.tr("barbed wire"), t.tr("+4.5% slowdown")}, tab, icon(69, 1), "(", std::ceil(4.5 * L), "%)");
        case 4:
            return make({t.tr("pointed sticks"), t.tr("+10 damage")}, tab, icon(69, 2), "(", 10 * L, "dmg)");
        case 5:
            return make({t.tr("leghold trap"), t.tr("+3 seconds")}, tab, icon(69, 3), "(", 3 * L, "sk)");
        case 6:
            return make({t.tr("complex mechanisms"), t.tr("+20% construction speed"), t.tr("complex trap")}, tab,
                        icon(69, 4), "(", 20 * L, "%)");
        case 7:
            return make({t.tr("acid trap"), t.tr("+10% efficiency")}, tab, icon(69, 5), "(", 10 * L, "%)");
        case 8:
            return make({t.tr("antipersonnel mine"), t.tr("+200 damage")}, tab, icon(69, 6), "(", 200 * L, "dmg)");
        case 9:
            return make({t.tr("electric trap"), t.tr("+10% efficiency")}, tab, icon(69, 7), "(", 10 * L, "%)");
        default:
            return make({}, tab, {}, "(", 0, "");
    }
}

/// The knowledge base's building and droid entries: a title and a short description.
NodeText construction(const engine::Texts& t, int code, double L) {
    // The lambda reads code and L from the enclosing call, so an entry passes only its words and
    // picture while the tag follows from the code. At level 2, code 1 reads "(+20%)", code 2
    // "(90%)" and the others "(120%)".
    const auto entry = [&](std::string title, std::string text, int sheet, int frame) {
        const bool warehouse = code == 1;
        return make({std::move(title), std::move(text)}, false, icon(sheet, frame), warehouse ? "(+" : "(",
                    warehouse   ? 10 * L
                    : code == 2 ? 100 - 5 * L
                                : 100 + 10 * L,
                    "%)");
    };
    // Codes 13 and 16 have no entry and take the default. The line breaks are inside the strings
    // handed to tr, so moving a break changes the string that is looked up.
    switch (code) {
        case 1:
            return entry(t.tr("WAREHOUSE"),
                         t.tr("Once it is built, soldiers can be\r\nsent out to search for supplies."), 65, 0);
        case 2:
            return entry(t.tr("GENERATOR"), t.tr("It lights the shelter\r\nand powers every building."), 65, 6);
        case 3:
            return entry(t.tr("COMMAND#CENTER"), t.tr("It makes research available."), 65, 11);
        case 4:
            return entry(t.tr("HEATING"),
                         t.tr("It raises the shelter's temperature.\r\nBelow 10 degrees a soldier uses energy\r\n"
                              "faster and falls ill."),
                         65, 1);
        case 5:
            return entry(t.tr("KITCHEN"),
                         t.tr("It cooks food. Hunger costs energy.\r\nHalf (50%) of the food spoils every day."), 65,
                         2);
        case 6:
            return entry(t.tr("WORKBENCH"), t.tr("It produces all kinds of parts\r\nand construction materials."), 65,
                         7);
        case 7:
            return entry(t.tr("MEDICAL#CENTER"), t.tr("It produces all kinds of medicines."), 65, 8);
        case 8:
            return entry(t.tr("BED"), t.tr("Rest restores the soldiers' energy."), 65, 3);
        case 9:
            return entry(t.tr("FILTERS"), t.tr("They make clean water from dirty water.\r\nThirst costs energy."), 65,
                         4);
        case 10:
            return entry(t.tr("ARMORY"), t.tr("It makes exploding cartridges, grenades\r\nand batteries for droids."),
                         65, 9);
        case 11:
            return entry(t.tr("GREENHOUSE"), t.tr("It grows food from seeds."), 65, 10);
        // The droids and batteries use sheet 66 rather than the buildings' sheet; frame 12 is also
        // the picture of the survival branch's battle droids.
        case 12:
            return entry(t.tr("FLYING DROID"), t.tr("Its armament is a light machine gun."), 66, 12);
        case 14:
            return entry(t.tr("TANK DROID"), t.tr("Its armament is a heavy machine gun."), 66, 13);
        case 15:
            return entry(t.tr("SPIDER DROID"), t.tr("Its armament is a rocket launcher."), 66, 14);
        case 17:
            return entry(t.tr("BATTERIES"), t.tr("Droids need them to be launched.\r\nThe armory produces them."), 66,
                         15);
        default:
            return make({}, false, {}, "(", 100 + 10 * L, "%)");
    }
}

// Rounds to the nearest whole number, halves away from zero, and prints it without a decimal
// point: 2.5 becomes "3". Going through an integer keeps a double such as 20.0 from depending on
// floating-point formatting.
std::string whole(double v) {
    return fmt::format("{}", static_cast<long long>(std::llround(v)));
}

}  // namespace

// The parts are joined with no blanks, so signs, spaces and units have to be in the opening and
// closing strings.
std::string NodeText::tag() const {
    return tag_open + whole(value) + tag_close;
}

// For the wooden wall at level 1 in English this gives "(125) wooden wall", then CR LF, a tab and
// "+25 durability". Only the name shares a line with the tag.
std::string NodeText::detail() const {
    return tag() + " " + text;
}

// The numbers are the values of ResearchTab, so the two lists must stay in step. Any other code
// gives an empty caption.
std::string tab_caption(const engine::Texts& t, int code) {
    switch (code) {
        case 1:
            return t.tr("SHELTER");
        case 2:
            return t.tr("MEDICINE");
        case 3:
            return t.tr("SURVIVAL");
        case 4:
            return t.tr("DEFENCE");
        case 5:
            return t.tr("TRAP");
        case 6:
            return t.tr("CANCEL");
        case 7:
            return t.tr("CONSTRUCTION");
        default:
            return {};
    }
}

// The level is used as given, with no clamping, so the caller decides whether a card shows the
// present level or the next. Branch 6, the cancel tab, has no items and gets an empty NodeText, as
// does any unknown branch.
NodeText node_text(const engine::Texts& t, int branch, int code, double level) {
    switch (branch) {
        case 1:
            return shelter(t, code, level);
        case 2:
            return medicine(t, code, level);
        case 3:
            return survival(t, code, level);
        case 4:
            return defence(t, code, level);
        case 5:
            return traps(t, code, level);
        case construction_branch:
            return construction(t, code, level);
        default:
            return {};
    }
}

// Tabs 4 and 5 take frames 4 and 3, so the frame is not simply the code less 1. Each research tab
// shares its picture with an item of its own branch. The cancel tab has no case and gets sheet
// none.
ResearchIcon tab_icon(int code) {
    switch (code) {
        case 1:
            return icon(64, 0);
        case 2:
            return icon(64, 1);
        case 3:
            return icon(64, 2);
        case 4:
            return icon(64, 4);
        case 5:
            return icon(64, 3);
        // The construction tab borrows the picture of its first entry, the warehouse.
        case 7:
            return icon(65, 0);
        default:
            return {};
    }
}

std::string operating_time_caption(const engine::Texts& t) {
    return t.tr("operating time");
}

}  // namespace holdout
