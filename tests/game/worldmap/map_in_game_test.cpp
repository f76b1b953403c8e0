// The world map in the real game: the shipped scene's points, after their first frames,
// carry the graph's ids and roads and their stamps' level, aggression and temperature.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <vector>

#include "drive/screen_texts.h"

#include "engine/sheet_info.h"
#include "game/core/sistem.h"
#include "game/game.h"
#include "game/real_game.h"
#include "game/save/memory_folder.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {
namespace {

/// A new game past its launch frames, taken to the world map and given SETTLE frames there.
void go_to_world_map(Game& game, int settle) {
    for (int i = 0; i < 100; ++i) game.frame({});
    game.world().goto_scene("rm_map_Osn");
    for (int i = 0; i < settle; ++i) game.frame({});
}

/// A new game on the world map (see go_to_world_map), its save folder kept in memory.
struct MapGame {
    testing::MemoryFolder files;
    Game game{testing::baked_data(), LaunchOptions{}, files, nullptr};
    explicit MapGame(int settle) { go_to_world_map(game, settle); }
};

/// A game on the map with every point opened but the shelters, so that each shows its values,
/// and the works, the point the view or the squad is brought to.
struct OpenMap : MapGame {
    const MapNode* works = find_map_node(102);
    explicit OpenMap(int settle) : MapGame(settle) {
        for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>())
            if (n.ob_tip_st != shelter_type) n.aktiv = 1;
    }
};

TEST(MapInGame, ANewGamesMapPointsTakeTheGraphAndTheirStamps) {
    testing::MemoryFolder files;
    LaunchOptions options;
    options.seed = 9;
    Game game(testing::baked_data(), options, files, nullptr);
    go_to_world_map(game, 3);
    ASSERT_EQ(game.world().scene().name, "rm_map_Osn");

    EXPECT_EQ(game.world().count<ob_map_stamp>(), 0) << "every stamp found its point";
    ASSERT_EQ(game.world().count<ob_osnmap_a>(), 108);
    for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>()) {
        const MapNode* m = find_map_node(static_cast<int>(n.n_toh));
        ASSERT_NE(m, nullptr) << "a point at " << n.x << ", " << n.y << " got no id";
        SCOPED_TRACE(m->id);
        EXPECT_EQ(n.x, m->x);
        EXPECT_EQ(n.y, m->y);
        EXPECT_EQ(n.ob_tip_st, m->type);
        EXPECT_EQ(n.yrovg, m->level);
        EXPECT_EQ(n.agresA, m->aggression);
        EXPECT_TRUE(n.temp_map >= m->temp_base && n.temp_map <= m->temp_base + 10) << n.temp_map;
        EXPECT_EQ(n.naprA, m->roads[0]);
        EXPECT_EQ(n.naprD, m->roads[3]);
        // A new game keeps every point unopened and full; the start is kept in no file.
        EXPECT_EQ(n.aktiv, 0);
        EXPECT_EQ(n.resyr, m->id == start_node ? 0 : 100);
    }
}

TEST(MapInGame, AnOpenedPointsValuesStandInTheMiddleOfTheirPlates) {
    // The supplies and the level with aggression once stood on their plates' upper edges,
    // half outside them.
    OpenMap map(3);
    Game& game = map.game;
    game.frame({});

    std::vector<drive::ScreenSprite> plates;
    for (const drive::ScreenSprite& p : drive::screen_sprites(game.world(), "map_marks"))
        if (p.sheet == "map_marks" && p.frame == 0) plates.push_back(p);
    const std::regex value(R"(\d+%|\d+ \(\d+%\))");
    int checked = 0;
    for (const drive::ScreenText& t : drive::screen_texts(game.world())) {
        if (!std::regex_match(t.text, value) || t.bottom < 0 || t.top > 900 || t.right < 0 || t.left > 1600) continue;
        SCOPED_TRACE(t.text);
        // The plate under it: the nearest whose width spans the text's middle.
        const drive::ScreenSprite* under = nullptr;
        for (const drive::ScreenSprite& p : plates)
            if (std::abs(t.centre_x() - p.x) < 45 &&
                (!under || std::abs(t.centre_y() - p.y) < std::abs(t.centre_y() - under->y)))
                under = &p;
        ASSERT_NE(under, nullptr);
        EXPECT_LE(std::abs(t.centre_y() - under->y), 3) << "text middle " << t.centre_y() << ", plate " << under->y;
        EXPECT_GE(t.top, under->y - 15);
        EXPECT_LE(t.bottom, under->y + 15);
        ++checked;
    }
    EXPECT_GE(checked, 6) << "the view shows a few opened points, two values each";
}

TEST(MapInGame, APointsValuesShowWholeBelowTheTopBarOrNotAtAll) {
    // A point under the top bar, or just past the view's top or left edge, left its value
    // plates half under the bar or cut at the edge; one at the bottom edge had its
    // temperature cut there.
    OpenMap map(3);
    Game& game = map.game;
    ob_sis_map* target = game.world().first<ob_sis_map>();
    ASSERT_NE(target, nullptr);
    const MapNode* point = map.works;
    ASSERT_NE(point, nullptr);
    const std::regex value(R"(\d+%|\d+ \(\d+%\)|[+-]?\d+t)");
    const double bar_bottom = 44;
    // Point 102 brought from past the view's top (and its left) edge to below the bar.
    for (double at = -130; at <= 70; at += 8) {
        for (const bool from_the_left : {false, true}) {
            target->x = point->x + 800 - (from_the_left ? at : 800);
            target->y = point->y + 450 - (from_the_left ? 450 : at);
            game.frame({});
            for (const drive::ScreenText& t : drive::screen_texts(game.world())) {
                if (!std::regex_match(t.text, value)) continue;
                if (t.bottom <= 0 || t.top >= 900 || t.right <= 0 || t.left >= 1600) continue;
                SCOPED_TRACE(::testing::Message() << t.text << " with point 102 at " << at
                                                  << (from_the_left ? " from the left" : " from the top"));
                EXPECT_GE(t.top, bar_bottom);
                EXPECT_GE(t.left, 0);
                EXPECT_LE(t.bottom, 900);
            }
        }
    }
}

TEST(MapInGame, APointsValuesGoWithItWhenAnEdgeCutsItsRing) {
    // A point whose ring the view's side edge cut in half kept its values whole inside the view,
    // moved in along the row until they floated apart from it; one cut by the bottom edge put
    // its rows over itself, among those of the point above it.
    OpenMap map(3);
    Game& game = map.game;
    ob_sis_map* target = game.world().first<ob_sis_map>();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(map.works, nullptr);
    ob_osnmap_a* point = nullptr;
    for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>())
        if (n.n_toh == map.works->id) point = &n;
    ASSERT_NE(point, nullptr);
    point->temp_map = -77;  // a temperature no other point shows
    struct Case {
        double from_edge;  // the point's middle from the view's edge
        bool shown;
    };
    enum class Edge { left, right, bottom };
    for (const Case c : {Case{10, false}, Case{30, false}, Case{45, true}, Case{200, true}}) {
        for (const Edge edge : {Edge::left, Edge::right, Edge::bottom}) {
            SCOPED_TRACE(::testing::Message() << c.from_edge << " from edge " << static_cast<int>(edge));
            target->x = point->x + (edge == Edge::left ? 800 - c.from_edge : c.from_edge - 800);
            target->y = point->y;
            game.frame({});
            if (edge == Edge::bottom) {
                // the view may not go far enough down the map: the point comes to its edge
                const engine::Rect view = game.world().camera().view();
                point->x = (view.left + view.right) / 2;
                point->y = view.bottom - c.from_edge;
                game.frame({});
            }
            bool seen = false;
            for (const drive::ScreenText& t : drive::screen_texts(game.world())) seen = seen || t.text == "-77t";
            EXPECT_EQ(seen, c.shown);
        }
    }
}

/// Point 102 of an open map with values no other point shows, made a travel target, and the
/// view brought away from the squad, so that the point can be put anywhere in it.
struct MarkedPoint : OpenMap {
    ob_osnmap_a* point = nullptr;
    explicit MarkedPoint(int settle) : OpenMap(settle) {
        for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>())
            if (works && n.n_toh == works->id) point = &n;
        if (!point) return;
        point->temp_map = -77;
        point->resyr = 63;
        point->agresA = 777;
        point->agresB = 0;
        point->klik_GO = 1;
        if (ob_sis_map* target = game.world().first<ob_sis_map>()) {
            target->x = 3000;
            target->y = 1500;
        }
        game.frame({});
    }
    /// Puts the point at window pixel (wx, wy) for the next frame and runs it.
    void put_at(double wx, double wy) {
        const engine::Rect view = game.world().camera().view();
        point->x = view.left + wx;
        point->y = view.top + wy;
        point->klik_GO = 1;
        game.frame({});
    }
    /// The point's value and leg hours texts of the last frame, one of each (the temperature is
    /// outlined: its front copy).
    struct Shown {
        std::optional<drive::ScreenText> temperature, supplies, level, hours;
    };
    Shown shown() {
        Shown v;
        const double wx = point->x - game.world().camera().view().left;
        for (const drive::ScreenText& t : drive::screen_texts(game.world())) {
            if (t.text == "-77t") v.temperature = t;
            if (t.text == "63%") v.supplies = t;
            if (t.text.find("(777%)") != std::string::npos) v.level = t;
            if (std::regex_match(t.text, std::regex(R"(-\d+:00)")) && std::abs(t.centre_x() - wx) < 150) v.hours = t;
        }
        return v;
    }
};

bool boxes_meet(const drive::ScreenText& t, double left, double top, double right, double bottom) {
    return t.left < right && t.right > left && t.top < bottom && t.bottom > top;
}

TEST(MapInGame, APointTheTopBarCutsTellsNothingBelowTheBar) {
    // A point under the top bar, hidden by it or cut in half, had its values and leg hours
    // moved down to just below the bar, where they told of a point that could not be seen;
    // held down by the bar, the hours of a target just clear of it covered its ring and arrow.
    MarkedPoint map(3);
    ASSERT_NE(map.point, nullptr);
    ASSERT_NE(map.game.world().first<ob_GPS_Otr>(), nullptr);
    constexpr double bar_bottom = 44, ring = 38;
    for (double at = -20; at <= 160; at += 4) {
        map.put_at(800, at);
        SCOPED_TRACE(::testing::Message() << "the point's middle " << at << " px from the view's top");
        const MarkedPoint::Shown v = map.shown();
        const bool clear = at - ring >= bar_bottom;
        EXPECT_EQ(v.temperature.has_value(), clear);
        EXPECT_EQ(v.supplies.has_value(), clear);
        EXPECT_EQ(v.level.has_value(), clear);
        EXPECT_EQ(v.hours.has_value(), clear);
        if (!v.hours) continue;
        EXPECT_GE(v.hours->top, bar_bottom);
        EXPECT_FALSE(boxes_meet(*v.hours, 800 - ring, at - ring, 800 + ring, at + ring))
            << "the hours at " << v.hours->left << ", " << v.hours->top << " stand on the ring";
    }
}

TEST(MapInGame, APointAtTheViewsBottomKeepsItsRowsBesideItsRingInTheirOrder) {
    // Near the view's bottom the supplies and level rows went up over the point, the level
    // above the supplies, between the point and its leg hours, where they read as the rows of
    // the point above. Beside the ring they stay whole, in their order and clear of its
    // temperature and hours, left of the ring or, where the map bar leaves no room, right of
    // the temperature; further up they stand under the point as ever.
    MarkedPoint map(3);
    ASSERT_NE(map.point, nullptr);
    constexpr double ring = 38;
    const double left = map_bar_right_edge(map.game.world()) - map.game.world().camera().view().left;
    struct Case {
        double x, from_bottom;
        enum { under, on_left, on_right } rows;
    };
    const Case cases[] = {{800, 40, Case::on_left}, {800, 70, Case::on_left},         {800, 105, Case::on_left},
                          {800, 130, Case::under},  {left + 120, 60, Case::on_right}, {1500, 60, Case::on_left}};
    for (const Case& c : cases) {
        map.put_at(c.x, 900 - c.from_bottom);
        const double y = 900 - c.from_bottom;
        SCOPED_TRACE(::testing::Message() << "the point at " << c.x << ", " << y);
        const MarkedPoint::Shown v = map.shown();
        ASSERT_TRUE(v.supplies && v.level && v.temperature && v.hours);
        for (const drive::ScreenText* t : {&*v.supplies, &*v.level, &*v.temperature, &*v.hours}) {
            EXPECT_GE(t->left, left);
            EXPECT_LE(t->right, 1600);
            EXPECT_LE(t->bottom, 900);
        }
        EXPECT_LT(v.supplies->centre_y(), v.level->centre_y()) << "the supplies stand over the level";
        EXPECT_LT(v.hours->bottom, y - ring + 4) << "the hours stand over the ring";
        for (const drive::ScreenText* t : {&*v.supplies, &*v.level}) {
            SCOPED_TRACE(t->text);
            if (c.rows != Case::under) {
                EXPECT_FALSE(boxes_meet(*t, c.x - ring, y - ring, c.x + ring, y + ring)) << "a row on the ring";
            }
            EXPECT_FALSE(
                boxes_meet(*t, v.temperature->left, v.temperature->top, v.temperature->right, v.temperature->bottom));
            switch (c.rows) {
                case Case::under:
                    EXPECT_GT(t->top, y + ring - 8);
                    break;
                case Case::on_left:
                case Case::on_right:
                    EXPECT_GE(t->top, y - ring - 4);
                    EXPECT_LE(t->bottom, y + ring + 4);
                    if (c.rows == Case::on_left) {
                        EXPECT_LT(t->right, c.x - ring);
                    } else {
                        EXPECT_GT(t->left, v.temperature->right);
                    }
                    break;
            }
        }
    }
}

TEST(MapInGame, APointsTemperatureKeepsAgainstItsRingWhereverItsRowsStepAside) {
    // Beside the map bar's edge the rows moved in along their row and took the temperature
    // with them, so that it floated some 60 px off the ring as if it told of nothing. Wherever
    // the rows go (in from the bar or a side, beside the ring at the bottom) the temperature
    // stands against the ring: on its right, or on its left at the view's right edge.
    MarkedPoint map(3);
    ASSERT_NE(map.point, nullptr);
    constexpr double ring = 38, gap = 16;  // the plate's figure stands a little off the ring
    for (ob_map_koordnt& b : map.game.world().each<ob_map_koordnt>()) b.destroy();  // the edge alone
    map.game.frame({});
    const double left = map_bar_right_edge(map.game.world()) - map.game.world().camera().view().left;
    struct Case {
        double x, y;
        bool on_left;  // the temperature left of the ring
    };
    const Case cases[] = {{left + 45, 400, false}, {left + 60, 400, false}, {800, 400, false},
                          {1600 - 45, 400, true},  {1600 - 90, 400, true},  {left + 50, 860, false},
                          {1600 - 45, 860, true},  {800, 860, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "the point at " << c.x << ", " << c.y);
        map.put_at(c.x, c.y);
        const MarkedPoint::Shown v = map.shown();
        ASSERT_TRUE(v.temperature && v.supplies && v.level);
        const drive::ScreenText& t = *v.temperature;
        if (c.on_left) {
            EXPECT_LT(t.right, c.x - ring);
            EXPECT_GT(t.right, c.x - ring - gap - 30) << "the temperature off its ring";
        } else {
            EXPECT_GT(t.left, c.x + ring);
            EXPECT_LT(t.left, c.x + ring + gap) << "the temperature off its ring";
        }
        EXPECT_LT(std::abs(t.centre_y() - c.y), ring);
        for (const drive::ScreenText* r : {&*v.temperature, &*v.supplies, &*v.level}) {
            SCOPED_TRACE(r->text);
            EXPECT_GE(r->left, left);
            EXPECT_LE(r->right, 1600);
            EXPECT_LE(r->bottom, 900);
        }
        for (const drive::ScreenText* r : {&*v.supplies, &*v.level})
            EXPECT_FALSE(boxes_meet(*r, t.left, t.top, t.right, t.bottom)) << r->text << " on the temperature";
    }
}

TEST(MapInGame, APointBesideACornerButtonKeepsItsValuesOutFromUnderIt) {
    // A point just left of a corner button showed its temperature and rows under the button;
    // they keep out of it as from the view's edge, and a point the button cuts shows none.
    MarkedPoint map(3);
    ASSERT_NE(map.point, nullptr);
    const ob_map_koordnt* button = nullptr;
    for (const ob_map_koordnt& b : map.game.world().each<ob_map_koordnt>())
        if (b.kind() == CornerKind::squad) button = &b;
    ASSERT_NE(button, nullptr);
    const engine::Rect view = map.game.world().camera().view();
    const engine::Rect b = button->bbox();
    const double bl = b.left - view.left, bt = b.top - view.top, br = b.right - view.left, bb = b.bottom - view.top;
    constexpr double ring = 38;
    for (const double dx : {45.0, 60.0, 140.0}) {
        for (const double dy : {-30.0, 0.0, 40.0}) {
            SCOPED_TRACE(::testing::Message() << dx << " left of the button, " << dy << " below its middle");
            map.put_at(bl - dx, (bt + bb) / 2 + dy);
            const MarkedPoint::Shown v = map.shown();
            ASSERT_TRUE(v.temperature && v.supplies && v.level);
            for (const drive::ScreenText* t : {&*v.temperature, &*v.supplies, &*v.level})
                EXPECT_FALSE(boxes_meet(*t, bl, bt, br, bb)) << t->text << " under the button";
        }
    }
    map.put_at(bl - ring + 10, (bt + bb) / 2);
    const MarkedPoint::Shown cut = map.shown();
    EXPECT_FALSE(cut.temperature || cut.supplies || cut.level);
}

TEST(MapInGame, RowsBesideTheSquadsPointStayOffItsRingAndItsPin) {
    // The squad's pin stands over its point: rows beside the ring at the view's bottom step
    // further left of it rather than across the ring to the right.
    MarkedPoint map(3);
    ASSERT_NE(map.point, nullptr);
    ob_GPS_Otr* squad = map.game.world().first<ob_GPS_Otr>();
    ASSERT_NE(squad, nullptr);
    constexpr double ring = 38;
    for (const double from_bottom : {45.0, 60.0, 80.0}) {
        SCOPED_TRACE(from_bottom);
        const engine::Rect view = map.game.world().camera().view();
        squad->x = view.left + 800;
        squad->y = view.top + 900 - from_bottom;
        map.put_at(800, 900 - from_bottom);
        map.game.frame({});
        const engine::Rect pin = squad->pin_box();
        const MarkedPoint::Shown v = map.shown();
        ASSERT_TRUE(v.supplies && v.level);
        for (const drive::ScreenText* t : {&*v.supplies, &*v.level}) {
            EXPECT_LT(t->right, 800 - ring) << t->text;
            EXPECT_FALSE(
                boxes_meet(*t, pin.left - view.left, pin.top - view.top, pin.right - view.left, pin.bottom - view.top))
                << t->text << " under the pin";
        }
    }
}

TEST(MapInGame, ATapOnTheSquadsPinIsRefusedAndShowsWhereTheSquadStands) {
    // The pin's head stands nearer the point up the road than the squad's own point: whichever
    // point takes the tap, it is seen to be refused there, the ring shows where the squad
    // stands, and nothing moves or sounds.
    testing::RealGame g{"map-pin"};
    g.enter("rm_map_Osn", 100);
    g.run("wait 100");
    ob_GPS_Otr* squad = g.w().first<ob_GPS_Otr>();
    ASSERT_NE(squad, nullptr);
    const ob_sistem& s = sistem(g.w());
    const engine::Rect pin = squad->pin_box();
    const double head_x = (pin.left + pin.right) / 2, head_y = pin.top + (pin.bottom - pin.top) / 4;
    ob_osnmap_a* up_the_road = nullptr;
    for (ob_osnmap_a& n : g.w().each<ob_osnmap_a>())
        if (!up_the_road && n.klik_GO == 0 && !n.bbox().contains(squad->x, squad->y)) up_the_road = &n;
    ASSERT_NE(up_the_road, nullptr);
    up_the_road->x = head_x;
    up_the_road->y = head_y - 60;
    g.run("wait 1");
    ASSERT_EQ(squad->ping, 0);
    g.tap_room(head_x, head_y);
    g.run("wait 2");
    EXPECT_GT(squad->ping, 0) << "the ring shows where the squad stands";
    EXPECT_TRUE(s.refusal_mark.showing());
    EXPECT_EQ(squad->state(), MarkerState::idle) << "the squad stays";
    // The point itself, tapped at its middle, is still out of reach.
    g.tap_room(up_the_road->x, up_the_road->y);
    g.run("wait 2");
    EXPECT_TRUE(s.refusal_mark.showing());
}

TEST(MapInGame, TheSquadsPinStandsInFrontOfThePoints) {
    // The points were made after the pin and drawn over it: on a point, the pin's tip and half
    // its head were hidden under the point's disc.
    MapGame map(5);
    Game& game = map.game;
    for (ob_osnmap_a& n : game.world().each<ob_osnmap_a>()) n.aktiv = 1;
    game.frame({});

    const std::vector<drive::ScreenSprite> drawn = drive::screen_sprites(game.world(), "");
    std::ptrdiff_t last_point = -1, pin = -1;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].sheet == "map_node") last_point = static_cast<std::ptrdiff_t>(i);
        if (drawn[i].sheet == "squad_pin" && pin < 0) pin = static_cast<std::ptrdiff_t>(i);
    }
    ASSERT_GE(last_point, 0);
    ASSERT_GE(pin, 0) << "the map draws the squad's pin";
    EXPECT_GT(pin, last_point);
}

TEST(MapInGame, TheSquadsPinPointsAtItsPointWithoutCoveringItsPicture) {
    // The pin's tip stood inside the point's ring and its head over the point's picture, which
    // could not be read under it. Its tip now comes down on the ring's rim, at every height of
    // its bob.
    OpenMap map(5);
    Game& game = map.game;
    const ob_GPS_Otr* squad = game.world().first<ob_GPS_Otr>();
    ASSERT_NE(squad, nullptr);
    const engine::SheetInfo* pin_sheet = game.world().sheets().find("squad_pin");
    ASSERT_NE(pin_sheet, nullptr);
    const engine::AtlasFrame& cell = pin_sheet->atlas[0];
    // The lowest drawn pixel's middle, from the origin, in picture pixels (the bake keeps a clear
    // pixel round what shows).
    const double tip_x = (cell.trim_x + cell.w / 2.0) / pin_sheet->bake_scale - pin_sheet->origin_x;
    const double tip_y = (cell.trim_y + cell.h - 1) / pin_sheet->bake_scale - pin_sheet->origin_y;
    constexpr double rim_inner = 34.5, rim_outer = 37.5;  // the point picture's rim
    double nearest = 1e9, farthest = 0;
    for (int f = 0; f < 80; ++f) {
        game.frame({});
        const std::vector<drive::ScreenSprite> drawn = drive::screen_sprites(game.world(), "");
        const drive::ScreenSprite *pin = nullptr, *point = nullptr;
        double best = 1e9;
        for (const drive::ScreenSprite& sp : drawn) {
            if (sp.sheet == "squad_pin") pin = &sp;
        }
        ASSERT_NE(pin, nullptr);
        for (const drive::ScreenSprite& sp : drawn) {
            const double d = std::hypot(sp.x - pin->x, sp.y - pin->y);
            if (sp.sheet == "map_node" && d < best) {
                best = d;
                point = &sp;
            }
        }
        ASSERT_NE(point, nullptr);
        const double k = point->scale_x;  // the view's scale: the point is drawn at its own size
        const double d = std::hypot(pin->x + tip_x * pin->scale_x - point->x, pin->y + tip_y * pin->scale_x - point->y);
        nearest = std::min(nearest, d / k);
        farthest = std::max(farthest, d / k);
    }
    EXPECT_GE(nearest, rim_inner) << "the tip comes down on the rim, not into the point's picture";
    EXPECT_LE(farthest, rim_outer + 12) << "and still points at it";
}

TEST(MapInGame, TheRingThatShowsTheSquadWidensUnderItsPointsValues) {
    // The ring was drawn with the pin, in front of everything, and crossed the supplies and
    // temperature of the point the squad stands on as it widened. Between points the pin
    // still draws it itself: once, either way.
    OpenMap map(5);
    Game& game = map.game;
    ob_GPS_Otr* squad = game.world().first<ob_GPS_Otr>();
    ASSERT_NE(squad, nullptr);
    const MapNode* point = map.works;
    ASSERT_NE(point, nullptr);
    constexpr int ring = 7, plate = 0;
    for (const bool on_the_point : {true, false}) {
        SCOPED_TRACE(on_the_point ? "on the point" : "between points");
        squad->x = point->x + (on_the_point ? 0 : 79);
        squad->y = point->y;
        squad->show_where();
        game.frame({});
        const std::vector<drive::ScreenSprite> drawn = drive::screen_sprites(game.world(), "");
        std::vector<std::size_t> rings;
        std::ptrdiff_t last_plate = -1, pin = -1;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].sheet == "map_marks" && drawn[i].frame == ring) rings.push_back(i);
            if (drawn[i].sheet == "map_marks" && drawn[i].frame == plate) last_plate = static_cast<std::ptrdiff_t>(i);
            if (drawn[i].sheet == "squad_pin") pin = static_cast<std::ptrdiff_t>(i);
        }
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_GT(pin, static_cast<std::ptrdiff_t>(rings[0])) << "the pin stays in front of its ring";
        if (on_the_point) {
            // The plates of the squad's own point follow the ring.
            bool plate_after = false;
            for (std::size_t i = rings[0] + 1; i < drawn.size(); ++i)
                if (drawn[i].sheet == "map_marks" && drawn[i].frame == plate &&
                    std::abs(drawn[i].x - drawn[rings[0]].x - 15) < 1)
                    plate_after = true;
            EXPECT_TRUE(plate_after) << "the point's value plates are drawn over the ring";
        } else {
            EXPECT_GT(static_cast<std::ptrdiff_t>(rings[0]), last_plate);
        }
        for (int i = 0; i < 60; ++i) game.frame({});
    }
}

}  // namespace
}  // namespace holdout
