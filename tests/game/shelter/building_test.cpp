#include "game/shelter/building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "game/battle/marker_icons.h"
#include "game/battle/tap_marker.h"
#include "game/core/menu_card.h"
#include "game/night_wave_panel.h"
#include "game/real_game.h"
#include "game/research/production.h"

#include "game/shelter/building_room.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/production_timer.h"
#include "game/shelter/stove.h"
#include "game/shelter/structure_table.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::BuildingRoom;

template <class T>
void expect_constants(BuildingRoom& room, double type, double build_time, double ob_sistem::*level) {
    room.s->*level = 3;
    T& b = room.w().create<T>(100, 100);
    room.frames(1);
    EXPECT_EQ(b.nom_str, type) << T::type_name;
    EXPECT_EQ(b.str_cifri, type) << T::type_name;
    EXPECT_EQ(b.tm_str, build_time) << T::type_name;
    EXPECT_EQ(b.lvl_apg, 3) << T::type_name;
    EXPECT_EQ(b.site(), true) << T::type_name;
    room.s->*level = 0;
}

TEST(BuildingFamily, EveryBuildingHasItsTypeBuildTimeAndLevel) {
    BuildingRoom room;
    expect_constants<str_sklad>(room, 1, 40, &ob_sistem::str_skld);
    expect_constants<str_energ>(room, 2, 20, &ob_sistem::str_elek);
    expect_constants<str_komand>(room, 3, 60, &ob_sistem::str_komn);
    expect_constants<str_pechk>(room, 11, 20, &ob_sistem::str_otop);
    expect_constants<str_kyhnia>(room, 12, 40, &ob_sistem::str_kyhn);
    expect_constants<str_krovat>(room, 14, 40, &ob_sistem::str_krov);
    expect_constants<str_filtri>(room, 15, 30, &ob_sistem::str_akva);
    expect_constants<str_verstak>(room, 21, 60, &ob_sistem::str_vert);
    expect_constants<str_medic>(room, 22, 60, &ob_sistem::str_medp);
    expect_constants<str_orugen>(room, 23, 60, &ob_sistem::str_oryg);
    expect_constants<str_teplic>(room, 24, 60, &ob_sistem::str_tepl);
    // Garages and walls take a level without being buildings of this table; traps keep theirs.
    EXPECT_EQ(level_field(num(StructureType::wall)), &ob_sistem::zsr_dryk);
    EXPECT_EQ(level_field(num(StructureType::garage)), &ob_sistem::str_garg);
    EXPECT_EQ(level_field(num(StructureType::mines)), nullptr);
}

TEST(BuildingFamily, LevelsShowEveryOtherFrame) {
    const double frames[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(level_frame(level), frames[level]) << level;
}

TEST(BuildingFamily, ASiteBuiltByProgressBecomesActiveAtItsBuildTime) {
    BuildingRoom room;
    str_verstak& bench = room.w().create<str_verstak>(100, 100);
    room.frames(1);
    // What builders' hammer strokes add, a little short of the build time.
    for (int stroke = 0; stroke < 59; ++stroke) bench.prc_str += 1;
    bench.prc_str += 0.5;
    room.frames(1);
    EXPECT_TRUE(bench.site());
    bench.prc_str += 0.5;
    room.frames(1);
    EXPECT_TRUE(bench.active());
    EXPECT_EQ(bench.prc_str, 0);

    // A structure re-created after a load comes with progress 1000 and completes at once.
    str_komand& command = room.w().create<str_komand>(300, 100);
    command.prc_str = 1000;
    room.frames(1);
    EXPECT_TRUE(command.active());
}

TEST(BuildingFamily, TakesTheFirstFreeRegistrySlotFromTheCursor) {
    BuildingRoom room;
    ob_sis_boi& reg = *room.battle;
    reg.str[1].tp_str = 99;
    reg.str[2].tp_str = 99;
    str_energ& generator = room.w().create<str_energ>(250, 700);
    room.frames(1);
    EXPECT_EQ(generator.nomer_postr, 3);
    EXPECT_EQ(generator.kontr_mesto, 0);
    EXPECT_EQ(reg.str[3].tp_str, 2);
    EXPECT_EQ(reg.str[3].xk_str, 250);
    EXPECT_EQ(reg.n_tek_stroiki, 4);

    // A full registry leaves the structure asking every step, from slot 1 again.
    for (StructureSlot& slot : reg.str) slot.tp_str = 99;
    str_sklad& store = room.w().create<str_sklad>(100, 700);
    room.frames(1);
    EXPECT_EQ(store.kontr_mesto, 1);
    EXPECT_EQ(reg.n_tek_stroiki, 1);
    reg.str[7].tp_str = 0;
    room.frames(1);
    EXPECT_EQ(store.nomer_postr, 7);

    // Demolition frees the slot.
    str_medic& medic = room.w().create<str_medic>(600, 700);
    reg.str[20].tp_str = 0;
    room.frames(1);
    ASSERT_EQ(medic.nomer_postr, 20);
    medic.Destroi_bilding = 2;
    room.frames(1);
    EXPECT_EQ(reg.str[20].tp_str, 0);
    EXPECT_EQ(room.w().count<str_medic>(), 0);
}

TEST(BuildingFamily, ABuildingsOwnResearchMakesEveryStructureTakeItsLevelAgain) {
    BuildingRoom room;
    str_komand& command = room.finished<str_komand>();
    str_verstak& bench = room.w().create<str_verstak>(900, 700);  // still a site
    room.frames(2);
    command.nnauki = num(ResearchBranch::shelter);
    command.knop_kntr = 9;  // the workbench
    command.max_lstr = 2;
    room.frames(1);  // the workbench steps after the command centre and takes its level at once
    EXPECT_EQ(room.s->str_vert, 1);
    EXPECT_EQ(bench.lvl_apg, 1);
    EXPECT_EQ(room.s->Klass_2A.value, 77);

    // The first shelter item raises its level but reloads no building's.
    command.nnauki = num(ResearchBranch::shelter);
    command.knop_kntr = 1;
    command.max_lstr = 2;
    room.s->str_vert = 5;
    room.frames(2);
    EXPECT_EQ(room.s->kons_str, 1);
    EXPECT_EQ(bench.lvl_apg, 1);
}

TEST(ProductionTimer, ShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        double minutes, frames;
        const char* shown;
    };
    const Case cases[] = {
        {0, 300, "0 : 09"},  {0, 301, "0 : 10"}, {0, 330, "0 : 10"},
        {2, 1800, "2 : 59"}, {0, 1, "0 : 00"},  // the last frame
        {0, 0, "0 : 00"},                       // run out: never -1 seconds
        {0, -3, "0 : 00"},                      // overshot by a fast game speed
    };
    for (const Case& c : cases) EXPECT_EQ(timer_text(c.minutes, c.frames), c.shown) << c.minutes << " " << c.frames;
}

TEST(BuildingFamily, ASitesPercentageGoesUnderAProductionCardThatWouldCoverAnyOfIt) {
    // The label plate of a site at (1200, 760), 10 of 60 done, its plate 576-604: none, or
    // its lowest edge. A card lifted over it or cut by the card's rim read as the panel's own.
    const auto label_bottom = [](double card_y) {
        BuildingRoom room;
        if (card_y > 0) open_card<ob_pp_plan>(room.w(), 1300, card_y, 1);
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        draw_progress(d, room.w(), 1200, 760, 10, 60, MarkerIcon::building);
        d.land_lifted(-1e300);  // the label is kept to be drawn in front
        double bottom = -1e9;
        for (const auto& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::rect && q.rect.outline)
                bottom = std::max(bottom, q.rect.rect.bottom);
        return bottom;
    };
    EXPECT_EQ(label_bottom(0), 760 - 170 + 14) << "its own place with no panel open";
    BuildingRoom probe;
    const engine::Rect card = open_card<ob_pp_plan>(probe.w(), 1300, 665, 1).cover_rect();
    ASSERT_LT(card.top, 604) << "the card must reach over the label's place";
    ASSERT_GT(card.top, 576) << "and cover only its lower part";
    EXPECT_EQ(label_bottom(665), -1e9) << "drawn over a card that covers its lower part";
    EXPECT_EQ(label_bottom(655), -1e9) << "drawn over a card that covers it whole";
    EXPECT_EQ(label_bottom(665 + 200), 760 - 170 + 14) << "a card well below leaves it be";
}

TEST(BuildingFamily, LabelsUnderTheWavePanelStandBesideIt) {
    // The wave panel is drawn over the room's labels: a site's percentage, or the warehouse's
    // richness with its search icon, straddling its side edge moves out to the nearer side.
    testing::NightUnderTheWavePanel night("labels-beside-wave-panel");
    ASSERT_TRUE(night.panel_stands());
    engine::World& w = night.game.w();
    const engine::Rect panel = night.panel;
    const double y = (panel.top + panel.bottom) / 2 + 170;
    const auto drawn = [&](double x, bool warehouse) {
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        if (warehouse) {
            str_sklad& store = w.create<str_sklad>(x, y);
            store.Aktiv_A = 1;
            store.draw(d);
            store.destroy();
        } else {
            draw_progress(d, w, x, y, 10, 60, MarkerIcon::building);
        }
        d.land_lifted(-1e300);
        // the plates' rims and the work icon's frame
        std::vector<engine::Rect> boxes;
        for (const auto& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::rect && q.rect.outline) boxes.push_back(q.rect.rect);
        return boxes;
    };
    for (const bool warehouse : {false, true}) {
        for (const bool right_side : {false, true}) {
            SCOPED_TRACE(std::string(warehouse ? "warehouse" : "site") + (right_side ? " right" : " left"));
            const std::vector<engine::Rect> boxes = drawn(right_side ? panel.right + 10 : panel.left - 10, warehouse);
            ASSERT_FALSE(boxes.empty());
            for (const engine::Rect& r : boxes)
                EXPECT_TRUE(right_side ? r.left >= panel.right : r.right <= panel.left)
                    << r.left << "-" << r.right << " beside the panel " << panel.left << "-" << panel.right;
        }
    }
}

TEST(BuildingFamily, ASitesPercentageStandsBesideTheIconOfItsWorkOnOnePlate) {
    // A bare percentage over a soldier's bar read as his health: the plate holds the work's
    // icon on its left, clear of the figures, which keep their place over the site.
    BuildingRoom room;
    engine::DrawList list;
    engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
    draw_progress(d, room.w(), 1200, 760, 10, 60, MarkerIcon::building);
    d.land_lifted(-1e300);
    std::vector<engine::Rect> outlines;
    engine::Rect figures{};
    for (const auto& q : list.requests()) {
        if (q.kind == engine::DrawRequest::Kind::rect && q.rect.outline) outlines.push_back(q.rect.rect);
        if (q.kind == engine::DrawRequest::Kind::text) figures = q.text.layout.bounds;
    }
    ASSERT_EQ(outlines.size(), 2u) << "the label's plate and the icon's";
    const auto area = [](const engine::Rect& r) { return (r.right - r.left) * (r.bottom - r.top); };
    const engine::Rect plate = area(outlines[0]) > area(outlines[1]) ? outlines[0] : outlines[1];
    const engine::Rect icon = area(outlines[0]) > area(outlines[1]) ? outlines[1] : outlines[0];
    EXPECT_GE(icon.left, plate.left);
    EXPECT_LE(icon.bottom, plate.bottom);
    EXPECT_GE(icon.top, plate.top);
    EXPECT_LT(icon.right, figures.left) << "the icon covers the figures";
    EXPECT_LE(figures.right, plate.right);
    EXPECT_EQ((figures.left + figures.right) / 2, 1200) << "the figures moved off the site";
}

TEST(BuildingFamily, TheWarehousesRichnessIsOnePlateClearOfTheBarsUnderIt) {
    // Pressed onto the bars of a soldier at the shelves (150 px over his feet), the richness
    // read as his health: the plate holds the search icon and ends a dark gap over them,
    // while the figures keep their place, 25 px right of the warehouse and 174 px over it.
    BuildingRoom room;
    str_sklad& store = room.w().create<str_sklad>(1200, 955);
    store.Aktiv_A = 1;
    engine::DrawList list;
    engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
    store.draw(d);
    d.land_lifted(-1e300);
    std::vector<engine::Rect> outlines;
    engine::Rect figures{};
    double lowest = -1e300;
    for (const auto& q : list.requests()) {
        if (q.kind == engine::DrawRequest::Kind::rect) {
            if (q.rect.outline) outlines.push_back(q.rect.rect);
            if (q.rect.rect.top < 955 - 100) lowest = std::max(lowest, q.rect.rect.bottom);
        }
        if (q.kind == engine::DrawRequest::Kind::line)
            lowest = std::max({lowest, q.line.y1 + q.line.width / 2, q.line.y2 + q.line.width / 2});
        if (q.kind == engine::DrawRequest::Kind::text) figures = q.text.layout.bounds;
    }
    // the label's plate, then the icon's frame, then the magnifier's own strokes
    const auto area = [](const engine::Rect& r) { return (r.right - r.left) * (r.bottom - r.top); };
    std::sort(outlines.begin(), outlines.end(), [&](const auto& a, const auto& b) { return area(a) > area(b); });
    ASSERT_GE(outlines.size(), 2u);
    const engine::Rect plate = outlines[0], icon = outlines[1];
    EXPECT_GE(icon.left, plate.left);
    EXPECT_GE(icon.top, plate.top);
    EXPECT_LE(icon.bottom, plate.bottom);
    EXPECT_LT(icon.right, figures.left) << "the icon covers the figures";
    EXPECT_LE(figures.right, plate.right);
    EXPECT_EQ((figures.left + figures.right) / 2, 1225);
    EXPECT_EQ(figures.top, 955 - 174);
    EXPECT_LE(lowest, 955 - 150 - 2) << "the label lies on the bars of a soldier standing there";
}

TEST(BuildingFamily, ASitesPlateGoesDarkWhileNoOneHammersAtIt) {
    // A blow sends a builder off to fight (and so do an order or weakness): the site then
    // stands still, and its plate says so, dark as a held job's, until one hammers at it again.
    BuildingRoom room;
    auto& w = room.w();
    str_verstak& bench = w.create<str_verstak>(1200, 955);
    bench.prc_str = 50;
    ob_Unit_A& builder = w.create<ob_Unit_A>(1200, 955);
    const auto plate_fill = [&] {
        for (const engine::DrawRequest& q : w.draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline && q.rect.rect.top == 955 - 170 - 14)
                return q.rect.color;
        return engine::Color{1, 2, 3};
    };
    const engine::Color lit = engine::Color::hex(0xffc46b), dark = engine::Color::hex(0x0e141b);
    struct Case {
        double state, x;
        bool hammering;
    };
    for (const Case c : {Case{112, 1200, true}, Case{115, 1200, true}, Case{0, 1200, false}, Case{62, 1200, false},
                         Case{112, 1600, false}}) {
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " at " << c.x);
        builder.Cik_Ak = c.state;
        builder.x = c.x;
        room.frames(1);
        ASSERT_TRUE(bench.site());
        EXPECT_EQ(plate_fill(), c.hammering ? lit : dark);
        // Held, a pause sign's two bars stand where the hammer stood.
        int bars = 0;
        for (const engine::DrawRequest& q : w.draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline && q.rect.color == lit &&
                std::abs(q.rect.rect.height() - 26 * label_icon_scale) < 0.01 && q.rect.rect.right < 1200)
                ++bars;
        EXPECT_EQ(bars, c.hammering ? 0 : 2);
    }
}

TEST(BuildingFamily, ADryGeneratorShowsAnEmptyTankWhereItsTimerStood) {
    // Its free start runs down to "0 : 00" in ten seconds; once idle, the plate over it shows
    // the fuel struck through instead of vanishing, and a fuel order brings the timer back.
    BuildingRoom room;
    str_energ& generator = room.finished<str_energ>(1200, 955);
    struct Label {
        std::string text;
        bool fuel_icon = false, struck = false;
    };
    const auto label = [&] {
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        generator.draw(d);
        d.land_lifted(-1e300);
        Label l;
        for (const engine::DrawRequest& q : list.requests()) {
            if (q.kind == engine::DrawRequest::Kind::text) l.text = q.text.text;
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::r_zn_res &&
                q.sprite.frame == 8 && q.sprite.y < 955 - 150)
                l.fuel_icon = true;
            if (q.kind == engine::DrawRequest::Kind::line && q.line.y1 < 955 - 150) l.struck = true;
        }
        return l;
    };
    room.frames(2);
    EXPECT_EQ(label().text, "0 : 09");
    EXPECT_FALSE(label().fuel_icon);
    room.frames(285);
    EXPECT_EQ(label().text, "0 : 00");
    room.frames(20);
    ASSERT_EQ(generator.nnauki, num(GeneratorState::off));
    EXPECT_EQ(label().text, "") << "a timer over a generator that stands still";
    EXPECT_TRUE(label().fuel_icon);
    EXPECT_TRUE(label().struck);
    generator.max_lstr += 900;  // a fuel order, as the orders panel writes it
    generator.nnauki = num(GeneratorState::starting);
    room.frames(2);
    EXPECT_EQ(label().text, "0 : 29");
    EXPECT_FALSE(label().fuel_icon);
}

}  // namespace
}  // namespace holdout
