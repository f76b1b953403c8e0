// The map bar's day actions and the supply search's loot.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <assets/sheet_ids.h>

#include "drive/screen_texts.h"
#include "engine/draw_list.h"
#include "game/core/settings_menu.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/real_game.h"
#include "game/test_room.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/night_entry.h"
#include "game/worldmap/squad_marker.h"
#include "game/worldmap/supply_search.h"

namespace holdout {
namespace {

/// The six cards, slid in, beside a squad marker whose car costs 12 hours and 16 fuel a leg.
struct BarRoom {
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_GPS_Otr& marker = room.w().create<ob_GPS_Otr>(0, 0);

    /// With a language, the cards speak it from the real catalogues.
    explicit BarRoom(int language = -1) {
        if (language >= 0) {
            room.w().texts() = testing::baked_data().texts;
            room.w().texts().set_language(language);
            s.Lang = language;
        }
        s.vremia = 24;
        s.rs_tp0 = 40;
        marker.load_GPS = static_cast<double>(MarkerState::idle);
        marker.load_cars = 0;
        marker.taim_car = 12;
        marker.topl_car = 16;
        open_map_bar(room.w());
        room.frames(12);
    }
    ob_bar_Map& card(BarCard c) {
        for (ob_bar_Map& b : room.w().each<ob_bar_Map>())
            if (b.code() == c) return b;
        throw std::logic_error("no such card");
    }
    void tap(BarCard c) {
        card(c).Aktiv_Klik = 1;
        room.frames(1);
    }
};

TEST(MapBar, SupplySearchesFillThreeSlotsAndCostSixHoursEach) {
    BarRoom r;
    r.tap(BarCard::search_supplies);
    r.tap(BarCard::search_supplies);
    r.tap(BarCard::search_supplies);
    EXPECT_EQ(r.s.vremia, 6);
    std::map<double, double> slots;
    for (const ob_poisk_map& p : r.room.w().each<ob_poisk_map>()) slots[p.dptpsk] = p.yto;
    EXPECT_EQ(slots, (std::map<double, double>{{0, 0}, {1, 300}, {2, 600}}));
    r.tap(BarCard::search_supplies);
    EXPECT_EQ(r.s.vremia, 6) << "a fourth search while three are open costs nothing";
    EXPECT_EQ(r.room.w().count<ob_poisk_map>(), 3);
}

TEST(MapBar, ASearchNeedsSixHours) {
    for (double hours : {6.0, 5.0}) {
        SCOPED_TRACE(hours);
        BarRoom r;
        r.s.vremia = hours;
        r.tap(BarCard::search_supplies);
        EXPECT_EQ(r.s.vremia, hours == 6 ? 0 : 5);
        EXPECT_EQ(r.room.w().count<ob_poisk_map>(), hours == 6 ? 1 : 0);
        EXPECT_EQ(r.s.Klass_4, hours == 6 ? InterfaceCue::tap : InterfaceCue::refused);
    }
}

// The search card always reads its price, "6:00": with fewer hours left it is shown barred,
// as the road is while both its hours and its fuel are short.
TEST(MapBar, ACardThatCannotActIsShownBarred) {
    const struct {
        BarCard card;
        double hours_left, fuel;
        bool barred;
    } cases[] = {
        {BarCard::search_supplies, 6, 40, false}, {BarCard::search_supplies, 5, 40, true},
        {BarCard::search_supplies, 0, 40, true},  {BarCard::continue_path, 11, 40, false},
        {BarCard::continue_path, 11, 15, true},   {BarCard::end_day, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.card) * 1000 + c.hours_left);
        BarRoom r;
        r.s.vremia = c.hours_left;
        r.s.rs_tp0 = c.fuel;
        EXPECT_EQ(bar_card_unavailable(c.card, r.s, r.marker.taim_car, r.marker.topl_car), c.barred);
    }
}

TEST(MapBar, ContinuePathPaysFuelNowAndIsRefusedShortOfEither) {
    struct Case {
        double hours, fuel;
        bool goes;
    };
    const Case cases[] = {{12, 16, true}, {11, 40, false}, {24, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours * 100 + c.fuel);
        BarRoom r;
        r.s.vremia = c.hours;
        r.s.rs_tp0 = c.fuel;
        r.tap(BarCard::continue_path);
        EXPECT_EQ(r.s.vremia, c.hours) << "the hours are paid on arrival";
        EXPECT_EQ(r.s.rs_tp0, c.goes ? c.fuel - 16 : c.fuel);
        EXPECT_EQ(r.s.go_car, c.goes ? TravelMode::choose_next : TravelMode::none);
        // The 30 frames of the refusal flash have begun to run down.
        EXPECT_EQ(r.card(BarCard::continue_path).not_blok, c.goes ? 0 : 29);
        EXPECT_EQ(r.card(BarCard::continue_path).Aktiv_D, c.goes ? 2 : 0);
    }
}

TEST(MapBar, TheRoadsFuelIsCountedInTheLanguagesOwnLitres) {
    // Russian read "топливо-16L", a Latin letter in a Cyrillic caption.
    const struct {
        int language;
        const char* caption;
    } cases[] = {{0, "continue path#12:00 / fuel-16L"},
                 {1, "продолжить путь#12:00 / топливо-16л"},
                 {2, "Weg fortsetzen#12:00 / Treibstoff-16L"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        BarRoom r(c.language);
        bool shown = false;
        for (const drive::ScreenText& t : drive::screen_texts(r.room.w())) shown = shown || t.text == c.caption;
        EXPECT_TRUE(shown) << c.caption;
    }
}

TEST(MapBar, TheDaysLinesStandNinetyBelowTheViewsTop) {
    BarRoom r;
    bool shown = false;
    for (const drive::ScreenText& t : drive::screen_texts(r.room.w())) {
        if (t.text.rfind("DAY - ", 0) != 0) continue;
        shown = true;
        EXPECT_EQ(t.top, 90) << t.text;
    }
    EXPECT_TRUE(shown);
}

TEST(MapBar, SearchTransportOnceADay) {
    BarRoom r;
    r.s.psktrn = 0;
    r.tap(BarCard::search_transport);
    EXPECT_EQ(r.s.Klass_4, InterfaceCue::refused);
    EXPECT_EQ(r.card(BarCard::search_transport).not_blok, 29);
}

TEST(MapBar, ARefusedTapSaysWhyBesideItsCard) {
    // The refusal's flash lasts a second: a newcomer with 6 hours left tapped "continue path"
    // for an 8-hour road, and then the points, and saw nothing happen. The reason stands
    // beside the card for a few seconds, right of the bar and inside the view.
    const struct {
        BarCard card;
        double hours, fuel, search_open;
        const char* why;  // nullptr: granted, nothing said
    } cases[] = {
        {BarCard::continue_path, 6, 40, 1, "Not enough hours left today"},
        {BarCard::continue_path, 6, 10, 1, "Not enough hours left today"},
        {BarCard::continue_path, 24, 15, 1, "Not enough fuel for the road"},
        {BarCard::continue_path, 12, 16, 1, nullptr},
        {BarCard::search_supplies, 5, 40, 1, "Not enough hours left today"},
        {BarCard::search_transport, 24, 40, 0, "Today's vehicle search is used up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why ? c.why : "granted");
        BarRoom r;
        r.s.vremia = c.hours;
        r.s.rs_tp0 = c.fuel;
        r.s.psktrn = c.search_open;
        r.tap(c.card);
        const auto said = [&]() -> std::optional<drive::ScreenText> {
            for (const drive::ScreenText& t : drive::screen_texts(r.room.w()))
                if (c.why && t.text == c.why) return t;
            return std::nullopt;
        };
        if (!c.why) {
            EXPECT_EQ(r.card(c.card).note_frames, 0);
            continue;
        }
        const auto t = said();
        ASSERT_TRUE(t.has_value());
        EXPECT_GT(t->left, map_bar_right_edge(r.room.w())) << "right of the bar";
        EXPECT_LT(t->right, 1600);
        const double card_y = bar_card_y[static_cast<std::size_t>(static_cast<int>(c.card) - 1)];
        EXPECT_LT(std::abs((t->top + t->bottom) / 2 - card_y), 30) << "level with its card";
        r.room.frames(80);
        EXPECT_TRUE(said().has_value()) << "still there after a few seconds";
        r.room.frames(30);
        EXPECT_FALSE(said().has_value());
    }
}

TEST(MapBar, APointTappedWhileTheBarIsOpenIsAnsweredBesideContinuePath) {
    // With the bar open, a tap on a point offers no road: the card that does says so, or why
    // it cannot today.
    const struct {
        double hours;
        const char* said;
    } cases[] = {{24, "Tap here to be shown the roads: the fuel is paid at once"}, {6, "Not enough hours left today"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        BarRoom r;
        r.s.vremia = c.hours;
        r.room.frames(5);
        const auto shown = [&] {
            for (const drive::ScreenText& t : drive::screen_texts(r.room.w()))
                if (t.text == c.said) return true;
            return false;
        };
        EXPECT_FALSE(shown());
        r.marker.show_reach();
        r.room.frames(2);
        EXPECT_TRUE(shown());
        r.room.frames(110);
        EXPECT_FALSE(shown());
    }
}

TEST(MapBar, EndDayRestsTheSquad) {
    BarRoom r;
    r.s.vremia = 7;
    r.s.vostan = 3;
    r.s.S[1].EN = 10;
    r.s.S[2].EN = 98;
    r.s.S[3].HP = 3;
    r.s.S[4].aktiv = 0;
    r.s.bl_koord[3] = 1;
    r.tap(BarCard::end_day);
    EXPECT_EQ(r.s.S[1].EN, 22);
    EXPECT_EQ(r.s.S[2].EN, 105);
    EXPECT_EQ(r.s.S[3].HP, 5);
    EXPECT_EQ(r.s.S[4].aktiv, 1);
    EXPECT_EQ(r.s.vremia, 0);
    EXPECT_EQ(r.s.vostan, 8);
    EXPECT_EQ(r.s.bl_koord[3], 0);

    BarRoom none_left;
    none_left.s.vremia = 0;
    none_left.s.S[1].EN = 50;
    none_left.tap(BarCard::end_day);
    EXPECT_EQ(none_left.s.S[1].EN, 50);
}

TEST(MapBar, ADayEndsOnceHoweverOftenItsEndIsTapped) {
    // A relaunch after the day's end comes back to this bar with the day ended; the next day
    // rests the squad again.
    BarRoom r;
    r.s.day = 3;
    r.s.vostan = 0;
    r.s.S[1].EN = 10;
    r.s.S[2].HP = 2;
    const std::pair<double, double> ends[] = {{3, 5}, {3, 5}, {4, 10}};  // day, recovery points after
    for (const auto& [day, points] : ends) {
        SCOPED_TRACE(day);
        r.s.day = day;
        r.s.vremia = 7;
        r.tap(BarCard::end_day);
        EXPECT_EQ(r.s.vostan, points);
        EXPECT_EQ(r.s.day_ended, day);
        EXPECT_EQ(r.s.vremia, 0);
    }
    EXPECT_EQ(r.s.S[1].EN, 29) << "15, and 7 hours on each of the two days";
    EXPECT_EQ(r.s.S[2].HP, 5);
}

TEST(MapBar, APointsValuesKeepOutFromUnderTheBarsBackdrop) {
    // The bar's backdrop lies over the map's left side: a point beside it moves its value rows
    // out along the row, and one under it (its ring cut by the edge) takes them along, rather
    // than show them cut or apart from it.
    BarRoom r;
    const double edge = map_bar_right_edge(r.room.w());
    EXPECT_EQ(edge, r.room.w().camera().x + 360);
    const auto value_boxes = [&](double point_x) {
        ob_osnmap_a& p = r.room.w().create<ob_map_3a>(point_x, 450);
        p.aktiv = 1;
        p.resyr = 100;
        engine::DrawList list = testing::drawn(p);
        r.room.w().destroy(p);
        std::vector<engine::Rect> out;
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::text ||
                (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet != sheets::map_node))
                out.push_back(engine::request_cover(q, testing::baked_data().sheets));
        return out;
    };
    EXPECT_TRUE(value_boxes(edge - 20).empty()) << "a point under the backdrop shows no values";
    EXPECT_TRUE(value_boxes(edge + 30).empty()) << "nor one whose ring the backdrop's edge cuts";
    const std::vector<engine::Rect> beside = value_boxes(edge + 45);
    ASSERT_GE(beside.size(), 8u) << "two rows and the temperature, with their plates and icons";
    for (const engine::Rect& b : beside) EXPECT_GT(b.left, edge);
    // Under the game menu's plate a point keeps its rows under it, none showing below its edge.
    open_settings_menu(r.room.w());
    r.room.frames(12);
    const auto plate = settings_menu_plate(r.room.w());
    ASSERT_TRUE(plate.has_value());
    const double plate_x = (plate->left + plate->right) / 2;
    ob_osnmap_a& under = r.room.w().create<ob_map_3a>(plate_x, plate->bottom - 30);
    under.aktiv = 1;
    engine::DrawList list = testing::drawn(under);
    for (const engine::DrawRequest& q : list.requests()) EXPECT_NE(q.kind, engine::DrawRequest::Kind::text);
    // Hidden far from the squad, the bar leaves the whole view to the map.
    for (ob_bar_Map& c : r.room.w().each<ob_bar_Map>()) c.Nevidim = 1;
    EXPECT_EQ(map_bar_right_edge(r.room.w()), r.room.w().camera().x);
}

TEST(MapBar, WhileTheRoadsWaitAPlateShowsTheHoursLeftAndNeverCoversAPoint) {
    // A squad leaving a location chooses its road with no bar open: the plate shows the hours
    // the leg is taken from, and steps aside of anything the player may be looking for.
    testing::TestRoom room{16.0 / 9.0, 6400, 3400};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    s.day = 4;
    s.vremia = 24;
    const engine::Rect view = room.w().camera().view();
    const double mid_x = (view.left + view.right) / 2, mid_y = (view.top + view.bottom) / 2;
    ob_GPS_Otr& squad = room.w().create<ob_GPS_Otr>(mid_x, mid_y);
    squad.load_GPS = static_cast<double>(MarkerState::idle);
    squad.load_cars = 0;
    squad.roads_offered = 1;
    const auto drawn_texts = [&] {
        engine::DrawList list;
        engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
        draw_road_choice_plate(d, room.w());
        std::vector<std::string> out;
        for (const engine::DrawRequest& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::text) out.push_back(q.text.text);
        return out;
    };
    const auto plate = road_choice_plate(room.w());
    ASSERT_TRUE(plate.has_value());
    EXPECT_EQ(plate->left, view.left - 8);
    EXPECT_EQ(plate->top, view.top + top_bar_height);
    const std::vector<std::string> texts = drawn_texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "DAY - 4#time left  24:00");

    // A point drawn under it, or one whose values or leg hours reach under it, takes it away;
    // one not yet opened draws nothing and leaves it. A point counts by what it draws in sight:
    // a shelter shows no values, and a point past the view's top edge takes its values with it,
    // so neither takes the plate away by rows it does not show.
    const double above_view = view.top - 50;
    const struct {
        int type;
        double x, y, aktiv, target;
        bool plate;
    } cases[] = {
        {3, plate->left + 100, plate->top + 60, 1, 0, false},
        {3, plate->right + 90, plate->top + 60, 1, 0, false},
        {3, plate->left + 100, plate->bottom + 70, 1, 1, false},
        {3, plate->left + 100, plate->bottom + 70, 1, 0, true},
        {3, plate->left + 100, plate->top + 60, 0, 0, true},
        {3, plate->right + 120, plate->bottom + 120, 1, 0, true},
        {9, plate->left + 100, plate->top + 60, 1, 0, false},
        {9, plate->right + 90, above_view, 1, 0, true},
        {3, plate->right + 60, above_view + 20, 1, 0, true},
        {9, plate->right + 30, plate->bottom - 20, 1, 0, false},
    };
    for (const auto& c : cases) {
        ob_osnmap_a& p = c.type == 9 ? static_cast<ob_osnmap_a&>(room.w().create<ob_map_9a>(c.x, c.y))
                                     : room.w().create<ob_map_3a>(c.x, c.y);
        p.aktiv = c.aktiv;
        p.klik_GO = c.target;
        EXPECT_EQ(road_choice_plate(room.w()).has_value(), c.plate)
            << "type " << c.type << " at " << c.x << ", " << c.y << " opened " << c.aktiv << " target " << c.target;
        room.w().destroy(p);
    }
    // The squad's pin there takes it away too.
    squad.x = plate->left + 120;
    squad.y = plate->bottom + 40;
    EXPECT_FALSE(road_choice_plate(room.w()).has_value());
    squad.x = mid_x;
    squad.y = mid_y;

    // Once the squad sets off, and while the bar is open, there is none.
    squad.load_GPS = static_cast<double>(MarkerState::driving);
    EXPECT_FALSE(road_choice_plate(room.w()).has_value());
    squad.load_GPS = static_cast<double>(MarkerState::idle);
    open_map_bar(room.w());
    EXPECT_FALSE(road_choice_plate(room.w()).has_value());
    EXPECT_TRUE(drawn_texts().empty());
}

TEST(MapBar, AnyTapClosesTheGameMenu) {
    BarRoom r;
    r.tap(BarCard::game_menu);
    r.room.frames(12);
    EXPECT_TRUE(r.room.w().exists<ob_mn_str_mn>());
    // The menu shows each toggle as its own setting stands.
    bool music = false;
    for (const ob_mn_str_mn& b : r.room.w().each<ob_mn_str_mn>())
        music |= b.knop_kntr == static_cast<double>(music_button(r.s.music));
    EXPECT_TRUE(music);
    r.tap(BarCard::day);
    EXPECT_FALSE(r.room.w().exists<ob_mn_str_mn>());
}

TEST(MapBar, HidesFarFromTheSquadAndTakesNoTapsThen) {
    BarRoom r;
    r.marker.x = 6000;
    r.marker.y = 3000;
    r.room.frames(40);
    ob_bar_Map& c = r.card(BarCard::search_supplies);
    EXPECT_EQ(c.Nevidim, 1);
    c.Aktiv_Klik = 1;
    r.room.frames(1);
    EXPECT_EQ(r.s.vremia, 24);
    EXPECT_FALSE(r.room.w().exists<ob_poisk_map>());
}

TEST(SupplySearch, LootGroupsAndTheUsualFinds) {
    const std::pair<double, int> groups[] = {{1, 1}, {2, 1}, {6, 1}, {3, 2},  {4, 2}, {7, 2},
                                             {5, 3}, {8, 3}, {9, 3}, {10, 3}, {0, 0}, {11, 0}};
    for (const auto& [type, group] : groups) EXPECT_EQ(loot_group(type), group) << type;

    // Every chance missed: scrap, rubbish and fuel, within their ranges.
    struct Case {
        int group, slot, stock, low, high;
    };
    const Case usual[] = {{1, 1, 0, 6, 20}, {1, 2, 4, 6, 20},  {1, 3, 8, 1, 4},
                          {2, 3, 8, 1, 6},  {3, 1, 0, 21, 50}, {3, 3, 8, 1, 10}};
    for (const Case& c : usual) {
        SCOPED_TRACE(c.group * 10 + c.slot);
        const Find lowest = roll_find(c.group, c.slot, [](double) { return 0.0; });
        EXPECT_EQ(lowest.stock, c.stock);
        EXPECT_EQ(lowest.amount, c.low);
        const Find highest =
            roll_find(c.group, c.slot, [](double n) { return n == 1000 ? 0.0 : std::nextafter(n, 0.0); });
        EXPECT_EQ(highest.amount, c.high);
    }
    // The first chance taken: group 1's first slot finds products.
    const Find first = roll_find(1, 1, [](double n) { return n == 1000 ? 999.0 : 0.0; });
    EXPECT_EQ(first.stock, 10);
    EXPECT_EQ(first.amount, 1);
}

TEST(SupplySearch, APanelPaysItsThreeFindsOnceAndGoes) {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    s.ob_tip_st = 5;
    auto& p = room.w().create<ob_poisk_map>(0, 0);
    room.frames(1);
    double paid = 0;
    for (int k = 1; k <= 3; ++k) paid += p.kres[k];
    EXPECT_EQ(s.rs_mt0 + s.rs_mt1 + s.rs_mt2 + s.rs_mt3 + s.rs_xl0 + s.rs_xl1 + s.rs_xl2 + s.rs_mk0 + s.rs_tp0 +
                  s.rs_sm0 + s.rs_ed0 + s.rs_vd0 + s.rs_vd1 + s.rz_pak + s.rz_bin + s.rz_tab + s.rz_map + s.rz_vtm +
                  s.rz_pat + s.grn_A1 + s.drd_A1,
              paid);
    room.frames(20 + 151 + 21);
    EXPECT_FALSE(room.w().exists<ob_poisk_map>());
}

TEST(NightEntry, WhichPointsHaveANightLocation) {
    for (double id : {102.0, 111.0, 315.0, 512.0, 604.0, 811.0}) EXPECT_TRUE(has_night_location(id)) << id;
    for (double id : {0.0, 101.0, 177.0, 314.0, 410.0, 112.0, 605.0, 102.5}) EXPECT_FALSE(has_night_location(id)) << id;
}

}  // namespace
}  // namespace holdout
