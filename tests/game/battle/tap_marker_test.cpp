#include "game/battle/tap_marker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/control_point.h"
#include "game/battle/marker_icons.h"
#include "game/contrast.h"
#include "game/core/sistem.h"
#include "game/core/top_bar.h"
#include "game/exploration/debris.h"
#include "game/night_wave_panel.h"
#include "game/real_game.h"
#include "game/shelter/building.h"
#include "game/shelter/light.h"
#include "game/shelter/trap_site.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bar.h"
#include "game/test_room.h"

namespace holdout {
namespace {

/// A room with the global state, the light and some registered points; `ask` then plays the
/// soldier's selection and lets the markers take their first step.
struct MarkerRoom {
    testing::TestRoom room;
    ob_sis_Svet& light;

    MarkerRoom() : light((room.w().create<ob_sistem>(0, 0), room.w().create<ob_sis_Svet>(0, 0))) {}

    void point(double kind, double x, double y) { light.register_point(kind, x, y); }
    void ask() {
        light.aktv_tkk = 1;
        room.frames(1);
    }
    std::vector<ob_tock_kk*> markers() {
        std::vector<ob_tock_kk*> out;
        for (auto& m : room.w().each<ob_tock_kk>()) out.push_back(&m);
        return out;
    }
    /// The marker of the point at `x`, or null.
    const ob_tock_kk* marker_at(double x) {
        for (const ob_tock_kk* k : markers())
            if (k->x == x) return k;
        return nullptr;
    }
};

TEST(TapMarkers, OneMarkerForEachFilledSlotInSlotOrderWithItsIcon) {
    MarkerRoom r;
    r.point(1, 400, 225);
    r.point(0, 500, 225);  // an empty kind yields nothing
    r.point(5, 800, 725);
    r.point(23, 1200, 475);
    r.point(10, 1600, 725);
    r.point(9, 2000, 725);  // an unused kind shows the plain post
    r.ask();
    const auto m = r.markers();
    ASSERT_EQ(m.size(), 5u);
    const double kinds[] = {1, 5, 23, 10, 9};
    const MarkerIcon icons[] = {MarkerIcon::building, MarkerIcon::wall, MarkerIcon::roof_post, MarkerIcon::mission,
                                MarkerIcon::post};
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i]->n_kntr, kinds[i]);
        EXPECT_EQ(m[i]->tip_kk, num(icons[i])) << i;
        EXPECT_EQ(m[i]->st_rash, 0);
    }
    EXPECT_EQ(r.light.aktv_tkk, 0);
}

TEST(TapMarkers, TwoPointsOnOneSpotShowOneMarker) {
    MarkerRoom r;
    r.point(3, 400, 225);
    r.point(1, 400, 225);
    r.ask();
    const auto m = r.markers();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]->n_kntr, 3);
}

TEST(TapMarkers, TheSearchPostIsOfferedWhileTheRoomHoldsAWarehouseBuiltOrNot) {
    MarkerRoom r;
    r.point(7, 400, 725);
    r.ask();
    EXPECT_TRUE(r.markers().empty());

    // Another building does not count; a warehouse still going up does.
    auto& other = r.room.w().create<ob_osn_str>(1000, 725);
    other.nom_str = num(StructureType::bed);
    other.Aktiv_A = 1;
    r.ask();
    EXPECT_TRUE(r.markers().empty());
    const auto& store = r.room.w().create<str_sklad>(1400, 725);
    ASSERT_FALSE(store.active());
    r.ask();
    ASSERT_EQ(r.markers().size(), 1u);
    EXPECT_EQ(r.markers()[0]->tip_kk, num(MarkerIcon::search));
    // A soldier already posted there does not take the search away from the others.
    r.markers()[0]->Aktiv_D = ob_tock_kk::taken;
    r.room.frames(1);
    ASSERT_EQ(r.markers().size(), 1u);
    EXPECT_EQ(r.markers()[0]->Aktiv_D, ob_tock_kk::shown);
}

TEST(TapMarkers, TheSearchSignStandsHighOnItsPoleAndItsPlateTakesTheTap) {
    // The training shows the search post 100 px above its point: the plate must stand there,
    // and a tap on the plate, the pole or the point must all send the soldier.
    MarkerRoom r;
    r.room.w().create<str_sklad>(1000, 725);
    r.point(7, 400, 725);
    r.point(3, 800, 725);
    r.ask();
    r.room.frames(1);
    std::vector<engine::Rect> plates;
    for (const engine::DrawRequest& q : r.room.w().draw_list().requests())
        if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline &&
            std::abs(q.rect.rect.width() - 2 * tap_marker_half) < 0.5 &&
            std::abs(q.rect.rect.height() - 2 * tap_marker_half) < 0.5)
            plates.push_back(q.rect.rect);
    ASSERT_EQ(plates.size(), 2u);
    const auto centre_y = [](const engine::Rect& b) { return (b.top + b.bottom) / 2; };
    const auto centre_x = [](const engine::Rect& b) { return (b.left + b.right) / 2; };
    const engine::Rect search = centre_x(plates[0]) == 400 ? plates[0] : plates[1];
    const engine::Rect post = centre_x(plates[0]) == 400 ? plates[1] : plates[0];
    EXPECT_EQ(centre_y(search), 625);
    EXPECT_EQ(centre_y(post), 725 - tap_marker_lift) << "the other markers keep their plate low over the point";
    for (double y : {search.top + 1, 625.0, search.bottom + 20, 725.0})
        EXPECT_NE(r.room.w().at_point<ob_tock_kk>(400, y), nullptr) << "no marker takes a tap at y " << y;
}

TEST(TapMarkers, APointOnADebrisPileCarriesTheFlagAndWallsAndBaysKeepTheirIcons) {
    MarkerRoom r;
    for (double x : {400.0, 800.0, 1200.0}) r.room.w().create<ob_osn_intr>(x, 725);
    r.point(3, 400, 725);
    r.point(6, 800, 725);
    r.point(4, 1200, 725);
    r.point(3, 1600, 725);
    r.ask();
    const auto m = r.markers();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0]->tip_kk, num(MarkerIcon::debris));
    EXPECT_EQ(m[1]->tip_kk, num(MarkerIcon::wall));
    EXPECT_EQ(m[2]->tip_kk, num(MarkerIcon::garage));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m[i]->zaval, 1) << i;
    EXPECT_EQ(m[3]->zaval, 0);
    EXPECT_EQ(m[3]->tip_kk, num(MarkerIcon::post));
}

TEST(TapMarkers, ARoomHasABuriedPostOnlyWhereAPostLiesUnderAPile) {
    // The first night's note names the sight on a heap only where there is one to find.
    MarkerRoom r;
    r.room.w().create<ob_osn_intr>(400, 725);
    r.point(6, 400, 725);   // a wall spot on the pile
    r.point(3, 800, 725);   // a post in the open
    r.point(1, 1200, 725);  // a building spot
    EXPECT_FALSE(buried_post_in_room(r.room.w()));
    r.room.w().create<ob_osn_intr>(800, 725);
    EXPECT_TRUE(buried_post_in_room(r.room.w()));
}

TEST(TapMarkers, ATrapSpotWithNothingToBuildLooksLockedButStillSendsTheSoldier) {
    // Only a researched trap the room lacks, or a trap site of its own to finish or raise,
    // gives a soldier sent there work; otherwise his action button only says to research.
    const engine::Color grey = engine::Color::hex(0x8a8f96), amber = engine::Color::hex(0xffc46b);
    struct Case {
        const char* what;
        double barricade_research;
        double site_x;  // a barricade site there, 0 for none
        double stage;   // 0: the site still going up; else built, at this stage
        bool locked;
    };
    for (const Case c :
         {Case{"nothing researched", 0, 0, 0, true}, Case{"a trap researched", 1, 0, 0, false},
          Case{"its only kind stands elsewhere", 1, 2000, 0, true}, Case{"its own site stands there", 1, 400, 0, false},
          Case{"a site there with nothing researched", 0, 400, 0, false},
          Case{"its own trap there with a level to rise", 1, 400, 3, false},
          Case{"its own trap there at its last level", 1, 400, 4, true}}) {
        SCOPED_TRACE(c.what);
        MarkerRoom r;
        sistem(r.room.w()).lov_drkl = c.barricade_research;
        if (c.site_x > 0) {
            ob_str_Kolia& site = r.room.w().create<ob_str_Kolia>(c.site_x, 725);
            if (c.stage > 0) {
                site.Aktiv_A = 1;
                site.lvl_lov = c.stage;
            }
        }
        r.point(2, 400, 725);
        r.ask();
        ASSERT_EQ(r.markers().size(), 1u);
        EXPECT_EQ(trap_spot_locked(r.room.w(), 400, 725), c.locked);
        r.room.frames(1);
        std::vector<engine::Color> rims;
        for (const engine::DrawRequest& q : r.room.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::rect && q.rect.outline &&
                std::abs(q.rect.rect.width() - 2 * tap_marker_half) < 0.5 &&
                std::abs(q.rect.rect.left - (400 - tap_marker_half)) < 0.5)
                rims.push_back(q.rect.color);
        ASSERT_EQ(rims.size(), 1u);
        EXPECT_EQ(rims[0], c.locked ? grey : amber);
        // Locked or not, its spikes say what spot it is: a padlock filling the plate, beside a
        // wall spot, read as that wall locked.
        int spikes = 0;
        for (const engine::DrawRequest& q : r.room.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::line && q.line.from == engine::Color::hex(0xf2efe6) &&
                q.line.alpha >= 0.5 && std::abs(q.line.x1 - 400) < tap_marker_half)
                ++spikes;
        EXPECT_EQ(spikes, 8) << "four spikes of two strokes each, plain to see";
        // The tap still sends him: the spot's rules stay, only its look says there is nothing yet.
        ob_Unit_A& soldier = r.room.w().create<ob_Unit_A>(1000, 725);
        r.markers()[0]->Aktiv_Klik = 1;
        r.room.frames(1);
        EXPECT_EQ(soldier.d_aktiv_go, 2);
    }
}

TEST(TapMarkers, ATapSendsTheOrderToEveryUnitAndTakesAllMarkersAway) {
    MarkerRoom r;
    auto& a = r.room.w().create<ob_Unit_A>(100, 725);
    auto& b = r.room.w().create<ob_Unit_A>(200, 725);
    r.room.w().create<ob_osn_intr>(800, 725);
    r.point(3, 400, 725);
    r.point(2, 800, 725);
    r.ask();
    auto m = r.markers();
    ASSERT_EQ(m.size(), 2u);
    m[1]->Aktiv_Klik = 1;
    r.room.frames(1);
    for (ob_Unit_A* u : {&a, &b}) {
        EXPECT_EQ(u->d_aktiv_go, 2);
        EXPECT_EQ(u->d_ftgo_x, 800);
        EXPECT_EQ(u->d_ftgo_y, 725);
        EXPECT_EQ(u->zaval, 1);
    }
    // The other marker goes on its next step; the tapped one pops and is gone after its
    // thirteenth frame.
    EXPECT_EQ(m[0]->Aktiv_D, ob_tock_kk::closing);
    r.room.frames(1);
    m = r.markers();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0]->n_kntr, 2);
    r.room.frames(10);
    EXPECT_EQ(r.markers().size(), 1u);
    r.room.frames(1);
    EXPECT_TRUE(r.markers().empty());
}

TEST(TapMarkers, ATapOnAClosingMarkerDoesNothing) {
    MarkerRoom r;
    auto& u = r.room.w().create<ob_Unit_A>(100, 725);
    r.point(3, 400, 725);
    r.ask();
    auto* m = r.markers().at(0);
    m->Aktiv_D = ob_tock_kk::closing;
    m->Aktiv_Klik = 1;
    r.room.frames(1);
    EXPECT_EQ(u.d_aktiv_go, 0);
    EXPECT_TRUE(r.markers().empty());
}

TEST(TapMarkers, ARequestWhileMarkersAreUpWaitsForTheLastToGo) {
    MarkerRoom r;
    r.point(3, 400, 725);
    r.point(1, 800, 725);
    r.ask();
    r.markers().at(0)->Aktiv_Klik = 1;
    r.room.frames(1);
    r.light.aktv_tkk = 1;
    r.room.frames(5);
    EXPECT_EQ(r.markers().size(), 1u);  // still the pop of the tapped one
    EXPECT_EQ(r.light.aktv_tkk, 1);
    r.room.frames(10);
    EXPECT_EQ(r.light.aktv_tkk, 0);
    EXPECT_EQ(r.markers().size(), 2u);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(TapMarkers, ASelectionAsksForMarkersUnlessTwoAreStillUpAndHeldPostsAreNotOffered) {
    MarkerRoom r;
    r.point(3, 400, 725);
    r.point(1, 800, 725);
    r.point(3, 1200, 725);
    request_tap_markers(r.room.w());
    r.room.frames(1);
    ASSERT_EQ(r.markers().size(), 3u);
    // Another soldier selected while they are up keeps them as they are.
    request_tap_markers(r.room.w());
    EXPECT_EQ(r.light.aktv_tkk, 0);
    // A soldier holding the post at 800 (his target a little off it) takes it off the offer.
    EXPECT_TRUE(mark_post_taken(r.room.w(), 790, 725));
    r.room.frames(1);
    ASSERT_EQ(r.markers().size(), 2u);
    EXPECT_EQ(r.markers()[1]->x, 1200);

    close_tap_markers(r.room.w());
    r.room.frames(1);
    EXPECT_TRUE(r.markers().empty());
    request_tap_markers(r.room.w());
    r.room.frames(1);
    EXPECT_EQ(r.markers().size(), 3u);
    remove_tap_markers(r.room.w());
    EXPECT_TRUE(r.markers().empty());
    EXPECT_FALSE(mark_post_taken(r.room.w(), 790, 725)) << "no marker yet: the soldier's request waits";
}

/// Night 102 with one more post, at (dx, dy) from the view's corner at the start, and the
/// squad's first soldier chosen, so the markers stand.
engine::World& chosen_soldier_with_a_post_at(testing::RealGame& g, double dx, double dy) {
    g.enter("rm_maps_102", 150);
    g.run("wait 1");
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    w.first<ob_sis_Svet>()->register_point(23, view.left + dx, view.top + dy);
    g.run("tap 805 730");  // the squad at the foot of the first storey
    g.run("wait 15");
    return w;
}

TEST(TapMarkers, AMarkerUnderTheSoldierPanelStandsOverItsEdgeAndATapThereStillSendsHim) {
    testing::RealGame g("tap-markers-panel");
    // The panel keeps under the street, so it is a post sunk as low as the bar's buttons that
    // it covers.
    engine::World& w = chosen_soldier_with_a_post_at(g, 150, 830);
    const engine::Rect panel = w.first<ob_sis_boi>()->soldier_panel_rect();
    ASSERT_FALSE(panel.empty());
    // A marker on the ground floor whose icon, over its point (inside the view's edge), would
    // stand on the panel.
    const engine::Rect view = w.camera().view();
    const double keep = tap_marker_half + marker_edge_room;
    const auto icon_x = [&](double x) { return std::clamp(x, view.left + keep, view.right - keep); };
    const ob_tock_kk* hidden = nullptr;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (icon_x(m.x) - tap_marker_half < panel.right && m.y > panel.top && m.y < panel.bottom) hidden = &m;
    ASSERT_NE(hidden, nullptr);
    const double point_x = hidden->x, point_y = hidden->y;
    // No marker's plate or pin is drawn over the panel.
    int plates = 0;
    engine::Rect lifted{0, 0, -1, -1};
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect || r.space != engine::Space::room || r.rect.outline) continue;
        const engine::Rect& b = r.rect.rect;
        const bool plate =
            std::abs(b.width() - 2 * tap_marker_half) < 0.5 && std::abs(b.height() - 2 * tap_marker_half) < 0.5;
        if (!plate) continue;
        ++plates;
        EXPECT_FALSE(b.right > panel.left && b.left < panel.right && b.bottom > panel.top && b.top < panel.bottom)
            << "a marker's plate at " << b.left << ", " << b.top << " covers the soldier panel";
        if (std::abs((b.left + b.right) / 2 - icon_x(point_x)) < 0.5 && b.bottom < panel.top) lifted = b;
    }
    EXPECT_GE(plates, 10);
    // A tap on the lifted icon, above the panel's top edge, sends the soldier to its point.
    ASSERT_FALSE(lifted.empty());
    g.tap_room((lifted.left + lifted.right) / 2, (lifted.top + lifted.bottom) / 2);
    g.run("wait 2");
    const ob_osn_Un_pex* soldier = w.first<ob_sis_boi>()->aktiv_id.get();
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
    EXPECT_TRUE(sent || (soldier && soldier->ftgo_x == point_x));
}

TEST(TapMarkers, AMarkerAtTheViewsEdgeStandsWholeJustInsideItAndATapThereSendsHim) {
    testing::RealGame g("tap-markers-edge");
    g.enter("rm_maps_102", 150);
    g.run("tap 805 730");
    g.run("wait 15");
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    // The points the view's side edges cut through, and those beyond them.
    const ob_tock_kk* cut = nullptr;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (std::abs(m.x - view.left) < tap_marker_half || std::abs(m.x - view.right) < tap_marker_half) cut = &m;
    ASSERT_NE(cut, nullptr) << "a marker's point lies on the view's edge";
    int plates = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect || r.space != engine::Space::room || r.rect.outline) continue;
        const engine::Rect& b = r.rect.rect;
        if (std::abs(b.width() - 2 * tap_marker_half) > 0.5 || std::abs(b.height() - 2 * tap_marker_half) > 0.5)
            continue;
        if (b.right <= view.left || b.left >= view.right) continue;  // wholly beyond the edge
        ++plates;
        EXPECT_TRUE(b.left >= view.left + marker_edge_room - 1e-9 && b.right <= view.right - marker_edge_room + 1e-9)
            << "a marker's plate at " << b.left << " is cut by the view's edge, or flush with it";
    }
    EXPECT_GE(plates, 6);
    // A tap on the icon where it is drawn, inside the edge, sends the soldier to its point.
    const double point_x = cut->x, point_y = cut->y;
    const double keep = tap_marker_half + marker_edge_room;
    const double icon_x = std::clamp(point_x, view.left + keep, view.right - keep);
    g.tap_room(icon_x, point_y - 30);
    g.run("wait 2");
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
    const ob_osn_Un_pex* soldier = w.first<ob_sis_boi>()->aktiv_id.get();
    EXPECT_TRUE(sent || (soldier && soldier->ftgo_x == point_x));
}

TEST(TapMarkers, TheNearestMarkerBeyondTheViewsEdgeOnEachFloorStandsAtItAndATapThereSendsHim) {
    testing::RealGame g("tap-markers-beyond");
    // The hut over the cellar: its right wall spot and the trap spot past it lie out to the
    // right of the view the night opens with; out to the left lie debris posts behind the
    // building spots that the left edge cuts.
    g.enter("rm_maps_107", 100);
    g.run("wait 120");
    g.select_first_soldier(15);
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    const auto marker_at = [&](double x, double y) -> const ob_tock_kk* {
        for (const ob_tock_kk& m : w.each<ob_tock_kk>())
            if (m.x == x && m.y == y) return &m;
        return nullptr;
    };
    const ob_tock_kk* wall = marker_at(3400, 555);
    const ob_tock_kk* trap = marker_at(3800, 555);
    const ob_tock_kk* cut = marker_at(1400, 805);
    const ob_tock_kk* behind = marker_at(1000, 805);
    ASSERT_TRUE(wall && trap && behind);
    ASSERT_NE(cut, nullptr) << "the marker the edge cuts was taken for one covering its point";
    ASSERT_NE(marker_at(1400, 555), nullptr) << "the marker the edge cuts was taken for one covering its point";
    ASSERT_GT(wall->x, view.right + marker_icon_half) << "the wall spot lies wholly beyond the view's edge";
    ASSERT_LT(behind->x, view.left - marker_icon_half);
    const auto inside = [&](const engine::Rect& b) {
        return !b.empty() && b.left >= view.left + marker_edge_room - 1e-9 &&
               b.right <= view.right - marker_edge_room + 1e-9;
    };
    const auto in_view = [&](const engine::Rect& b) {
        return !b.empty() && b.right > view.left && b.left < view.right;
    };
    const engine::Rect at_edge = wall->drawn_box();
    EXPECT_TRUE(inside(at_edge)) << "the wall spot's marker is not drawn whole in the view";
    EXPECT_NEAR(at_edge.right, view.right - marker_edge_room, 0.5);
    // The trap spot farther out stays where it is, and so does the debris post behind the
    // building spot the edge cuts: one plate holds an edge of a floor.
    EXPECT_FALSE(in_view(trap->drawn_box()));
    EXPECT_TRUE(inside(cut->drawn_box()));
    EXPECT_FALSE(in_view(behind->drawn_box()));
    std::vector<engine::Rect> drawn;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (const engine::Rect b = m.drawn_box(); in_view(b)) drawn.push_back(b);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].left < drawn[j].right && drawn[j].left < drawn[i].right &&
                         drawn[i].top < drawn[j].bottom && drawn[j].top < drawn[i].bottom)
                << "two markers' plates overlap at " << drawn[i].left << ", " << drawn[i].top;
    // An arrow at the marker's foot points out to its point.
    bool arrow = false;
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::line && r.space == engine::Space::room && r.line.y1 == r.line.y2 &&
            r.line.x2 - r.line.x1 > 20 && r.line.x1 < at_edge.right && r.line.x2 > at_edge.left &&
            std::abs(r.line.y1 - wall->y) < 1)
            arrow = true;
    EXPECT_TRUE(arrow) << "no arrow out to the edge under the marker";
    // A tap on it where it is drawn sends the soldier to the wall spot out of sight.
    g.tap_room((at_edge.left + at_edge.right) / 2, (at_edge.top + at_edge.bottom) / 2 - 10);
    g.run("wait 2");
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == 3400 && u.d_ftgo_y == 555);
    const ob_osn_Un_pex* soldier = w.first<ob_sis_boi>()->aktiv_id.get();
    EXPECT_TRUE(sent || (soldier && soldier->ftgo_x == 3400)) << "the tap did not send him to the wall spot";
}

TEST(TapMarkers, AMarkerTheTopBarWouldHideStandsWholeBelowItAndOneOfAFloorAboveHangsFromIt) {
    MarkerRoom r;
    r.point(23, 400, 50);    // a post of the floor above the view, its floor line at the bar's rim
    r.point(23, 800, 400);   // one well below it stays over its point
    r.point(23, 1200, -60);  // one above the view stays where it is
    r.point(23, 1000, 120);  // one whose plate the bar would cut, with room to stand over its point
    r.ask();
    r.room.frames(1);
    const engine::Camera& cam = r.room.w().camera();
    const double bar_bottom = cam.y + top_bar_height * cam.height / engine::Camera::rest_height;
    const double clearance = 14 * cam.height / engine::Camera::rest_height;
    std::vector<engine::Rect> plates;
    std::vector<engine::LineRequest> lines;
    for (const engine::DrawRequest& q : r.room.w().draw_list().requests()) {
        if (q.space != engine::Space::room) continue;
        if (q.kind == engine::DrawRequest::Kind::line) lines.push_back(q.line);
        if (q.kind != engine::DrawRequest::Kind::rect || q.rect.outline) continue;
        const engine::Rect& b = q.rect.rect;
        if (std::abs(b.width() - 2 * tap_marker_half) < 0.5 && std::abs(b.height() - 2 * tap_marker_half) < 0.5)
            plates.push_back(b);
    }
    const auto plate_at = [&](double x) {
        for (const engine::Rect& b : plates)
            if (std::abs((b.left + b.right) / 2 - x) < 0.5) return b;
        return engine::Rect{0, 0, -1, -1};
    };
    /// The vertical pin stroke at x, as (top, bottom).
    const auto pin_at = [&](double x) {
        for (const engine::LineRequest& l : lines)
            if (l.x1 == x && l.x2 == x) return std::pair{std::min(l.y1, l.y2), std::max(l.y1, l.y2)};
        return std::pair{0.0, -1.0};
    };
    const engine::Rect high = plate_at(400), low = plate_at(800), above = plate_at(1200), cut = plate_at(1000);
    // Whole, clear of the bar's rim, and under its own point rather than over the room below as
    // one of its posts: its pin rises from the plate to the point.
    ASSERT_FALSE(high.empty());
    EXPECT_GE(high.top, bar_bottom + clearance - 1e-9);
    EXPECT_GT(high.top, 50);
    EXPECT_LT(high.top, 50 + tap_marker_half);
    const auto [high_pin_top, high_pin_bottom] = pin_at(400);
    EXPECT_DOUBLE_EQ(high_pin_top, 50);
    EXPECT_DOUBLE_EQ(high_pin_bottom, high.top);
    ASSERT_FALSE(low.empty());
    EXPECT_DOUBLE_EQ(low.bottom, 400 - tap_marker_lift + tap_marker_half);  // over its point
    ASSERT_FALSE(above.empty());
    EXPECT_LT(above.bottom, cam.y);
    // Moved down only as far as the bar's clearance, it still stands on its point.
    ASSERT_FALSE(cut.empty());
    EXPECT_NEAR(cut.top, bar_bottom + clearance, 1e-9);
    EXPECT_LE(cut.bottom, 120);
    EXPECT_DOUBLE_EQ(pin_at(1000).second, 120);
    // Each moved marker's box holds its plate and its pin where they are drawn.
    for (const ob_tock_kk* m : r.markers()) {
        if (m->x != 400 && m->x != 1000) continue;
        const engine::Rect p = m->x == 400 ? high : cut;
        const engine::Rect b = m->bbox();
        EXPECT_LE(b.top, std::min(p.top, m->y)) << m->x;
        EXPECT_GE(b.bottom, std::max(p.bottom, m->y)) << m->x;
        EXPECT_LE(b.left, p.left) << m->x;
        EXPECT_GE(b.right, p.right) << m->x;
    }
}

/// The room boxes of the shapes drawn in the last frame within `half` of x (the pictures of a
/// marker standing there).
std::vector<engine::Rect> shapes_at(const engine::World& w, double x, double half) {
    std::vector<engine::Rect> out;
    for (const engine::DrawRequest& q : w.draw_list().requests()) {
        if (q.space != engine::Space::room) continue;
        engine::Rect b{0, 0, -1, -1};
        if (q.kind == engine::DrawRequest::Kind::rect) b = q.rect.rect;
        if (q.kind == engine::DrawRequest::Kind::line)
            b = {std::min(q.line.x1, q.line.x2), std::min(q.line.y1, q.line.y2), std::max(q.line.x1, q.line.x2),
                 std::max(q.line.y1, q.line.y2)};
        if (b.right >= b.left && b.bottom >= b.top && b.left >= x - half && b.right <= x + half) out.push_back(b);
    }
    return out;
}

/// The tips of the arrowheads pointing down drawn in the last frame under the plate whose box
/// is `plate`, down to `until`: two strokes meeting at their lower ends, rising from there alike
/// to either side.
std::vector<engine::Point> down_arrowheads(const engine::World& w, const engine::Rect& plate, double until) {
    const double mid = (plate.left + plate.right) / 2, half = plate.width() / 2;
    std::vector<engine::LineRequest> lines;
    for (const engine::DrawRequest& q : w.draw_list().requests())
        if (q.space == engine::Space::room && q.kind == engine::DrawRequest::Kind::line &&
            std::abs(q.line.x1 - mid) <= half && std::abs(q.line.x2 - mid) <= half &&
            std::min(q.line.y1, q.line.y2) >= plate.bottom && std::max(q.line.y1, q.line.y2) <= until)
            lines.push_back(q.line);
    /// A stroke's lower end, then its upper one.
    const auto ends = [](const engine::LineRequest& l) {
        return l.y1 > l.y2 ? std::tuple{l.x1, l.y1, l.x2, l.y2} : std::tuple{l.x2, l.y2, l.x1, l.y1};
    };
    std::vector<engine::Point> tips;
    for (const engine::LineRequest& a : lines)
        for (const engine::LineRequest& b : lines) {
            const auto [ax, ay, aux, auy] = ends(a);
            const auto [bx, by, bux, buy] = ends(b);
            const bool head = ax == bx && ay == by && auy < ay && auy == buy && aux < ax && bux - bx == ax - aux;
            const bool known =
                std::any_of(tips.begin(), tips.end(), [&](const engine::Point& p) { return p.x == ax && p.y == ay; });
            if (head && !known) tips.push_back({ax, ay});
        }
    return tips;
}

/// The arrowheads pointing down under the plate of a standing marker whose picture is `box`.
std::vector<engine::Point> down_arrowheads(const engine::World& w, const engine::Rect& box) {
    return down_arrowheads(w, {box.left, box.top, box.right, box.top + 2 * tap_marker_half}, box.bottom);
}

TEST(TapMarkers, AMarkerJustUnderTheViewsBottomEdgeStandsWholeInsideItAndOneFarBelowStaysOut) {
    // The view dragged up off the ground floor left its markers' plates half off the window
    // between the bar's buttons.
    MarkerRoom r;
    engine::Camera& cam = r.room.w().camera();
    cam.x = 1000;
    cam.y = 500;
    r.room.w().create<str_sklad>(3400, 1900);  // the search post is offered
    struct Case {
        const char* what;
        double kind, x, below;  // its point, this far under the view's bottom edge
        bool shown;
    };
    const Case cases[] = {{"a post just under the edge", 3, 1200, 10, true},
                          {"a roof post its plate half under it", 23, 1500, 40, true},
                          {"the search post, its badge under it", 7, 1800, 60, true},
                          {"a post a floor below", 3, 2200, 250, false}};
    const double bottom = cam.view().bottom;
    for (const Case& c : cases) r.point(c.kind, c.x, bottom + c.below);
    r.ask();
    r.room.frames(1);
    const engine::Rect view = cam.view();
    ASSERT_EQ(view.bottom, bottom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ob_tock_kk* m = r.marker_at(c.x);
        ASSERT_NE(m, nullptr);
        const std::vector<engine::Rect> shapes = shapes_at(r.room.w(), c.x, 2 * tap_marker_half);
        ASSERT_FALSE(shapes.empty());
        for (const engine::Rect& b : shapes) {
            if (c.shown)
                EXPECT_LE(b.bottom, view.bottom - marker_edge_room + 1e-9) << "a shape reaches to " << b.bottom;
            else
                EXPECT_GE(b.top, view.bottom) << "a shape of a floor below shows at " << b.top;
        }
        if (!c.shown) continue;
        // Its plate takes the tap where it is drawn.
        const engine::Rect plate = m->drawn_box();
        EXPECT_EQ(r.room.w().at_point<ob_tock_kk>(c.x, plate.top + tap_marker_half), m);
        // Its pin points down to its floor, below the edge, and the arrowhead is part of the
        // picture that takes the tap.
        const std::vector<engine::Point> tips = down_arrowheads(r.room.w(), plate);
        ASSERT_EQ(tips.size(), 1u) << "no arrow points down to the floor under the edge";
        EXPECT_LE(tips[0].y, view.bottom - marker_edge_room);
        EXPECT_EQ(tap_marker_drawn_at(r.room.w(), c.x, tips[0].y - 4), m);
        EXPECT_EQ(r.room.w().at_point<ob_tock_kk>(c.x, tips[0].y - 4), m);
    }
}

TEST(TapMarkers, OnlyAMarkerRaisedOffAPointUnderTheViewsBottomEdgePointsDown) {
    MarkerRoom r;
    engine::Camera& cam = r.room.w().camera();
    cam.x = 1000;
    cam.y = 500;
    const engine::Rect view = cam.view();
    struct Case {
        const char* what;
        double kind, x, y;
        bool down;
    };
    const Case cases[] = {
        {"over its point in the view", 3, 1300, view.top + 450, false},
        {"hung from the top bar for a floor above", 23, 1700, view.top + 20, false},
        {"low in the view, clear of the edge", 3, 2100, view.bottom - 60, false},
        {"under the edge", 3, 2500, view.bottom + 30, true},
        // Standing in at the left edge, it says both: down to its floor, and out to the left.
        {"under the edge and out past the left one", 3, view.left - 500, view.bottom + 30, true},
    };
    for (const Case& c : cases) r.point(c.kind, c.x, c.y);
    r.ask();
    r.room.frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ob_tock_kk* m = r.marker_at(c.x);
        ASSERT_NE(m, nullptr);
        const engine::Rect box = m->drawn_box();
        ASSERT_FALSE(box.empty());
        // A hanging marker's plate lies under its pin, at the foot of its picture.
        const std::vector<engine::Point> tips =
            m->y < view.top + 100
                ? down_arrowheads(r.room.w(), {box.left, box.bottom - 2 * tap_marker_half, box.right, box.bottom},
                                  box.bottom)
                : down_arrowheads(r.room.w(), box);
        EXPECT_EQ(tips.size(), c.down ? 1u : 0u);
    }
}

/// The works at night with a soldier picked and the view dragged up by 400 px, so that the
/// ground floor's markers stand just inside the bottom edge, under the upper floor's.
void works_dragged_up(testing::RealGame& g) {
    g.enter("rm_maps_102", 100);
    g.run("wait 150");
    g.select_first_soldier(15);
    for (const char* line : {"press 800 300", "move 800 500", "move 800 700", "release"}) g.run(line);
    g.run("wait 40");
}

TEST(TapMarkers, AMarkerLiftedFarFromItsPointTakesATapOnItsPictureOverTheMarkerAboveIt) {
    // The view dragged up at the works: the ground floor's markers stand lifted over the
    // soldier panel and the bar, right under the upper floor's, whose points lie nearer a tap
    // on them than their own: that tap sent the soldier upstairs.
    testing::RealGame g("tap-markers-lifted");
    works_dragged_up(g);
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    int tried = 0;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>()) {
        const engine::Rect b = m.drawn_box();
        if (m.y <= view.bottom || b.empty() || b.right > view.right || b.left < view.left) continue;
        // Its plate lies nearer another marker's point than its own.
        const double px = (b.left + b.right) / 2, py = b.top + tap_marker_half;
        if (w.nearest<ob_knop_3>(px, py) == &m) continue;
        const double point_x = m.x, point_y = m.y;
        g.tap_room(px, py);
        g.run("wait 2");
        bool sent = false;
        for (const ob_osn_Unit& u : w.each<ob_osn_Unit>())
            sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
        EXPECT_TRUE(sent) << "a tap on the plate of the marker at " << point_x << " did not send him there";
        ++tried;
        break;  // the tap took every marker away
    }
    EXPECT_EQ(tried, 1) << "no marker stands lifted far from its point under another's";
}

TEST(TapMarkers, AtTheWorksDraggedUpTheGroundFloorsMarkersPointDownAndATapOnTheArrowSendsHimThere) {
    // The ground floor's markers stood just inside the bottom edge and over the bar's buttons,
    // under the upper floor's, with nothing to say that their rooms lie below the view.
    testing::RealGame g("tap-markers-down");
    works_dragged_up(g);
    g.keep_picture("markers_pointing_down.png");
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    int down = 0;
    double point_x = 0, point_y = 0;
    engine::Point tip{0, 0};
    for (const ob_tock_kk& m : w.each<ob_tock_kk>()) {
        const engine::Rect b = m.drawn_box();
        if (b.empty() || b.right > view.right || b.left < view.left || b.bottom > view.bottom) continue;
        const std::vector<engine::Point> tips = down_arrowheads(w, b);
        EXPECT_EQ(tips.size(), m.y > view.bottom ? 1u : 0u) << "the marker at " << m.x << ", " << m.y;
        if (tips.size() != 1 || m.y <= view.bottom) continue;
        ++down;
        point_x = m.x, point_y = m.y, tip = tips[0];
    }
    ASSERT_GE(down, 2) << "the view shows too few of the ground floor's markers";
    g.tap_room(tip.x, tip.y - 3);
    g.run("wait 2");
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
    EXPECT_TRUE(sent) << "a tap on the arrow of the marker at " << point_x << " did not send him there";
}

TEST(TapMarkers, AMarkerOfAFloorAboveTheViewAndPastItsSideEdgeShowsBothItsArrows) {
    // It hung at the side edge with only its pin rising to the top bar, and read as a post of
    // the floor straight above the view's edge.
    MarkerRoom r;
    engine::Camera& cam = r.room.w().camera();
    cam.x = 1000;
    cam.y = 500;
    const double floor_y = cam.y + 20;  // its floor line just under the view's top, under the bar
    r.point(23, 400, floor_y);          // out past the left edge
    r.point(23, 1800, floor_y);         // in the view: it hangs and points nowhere else
    r.ask();
    r.room.frames(1);
    const engine::Rect view = cam.view();
    ob_tock_kk* out = nullptr;
    for (ob_tock_kk* m : r.markers())
        if (m->x == 400) out = m;
    ASSERT_NE(out, nullptr);
    const engine::Rect box = out->drawn_box();
    const double at_x = view.left + tap_marker_half + marker_edge_room;
    ASSERT_FALSE(box.empty());
    EXPECT_DOUBLE_EQ((box.left + box.right) / 2, at_x) << "it stands at the left edge";
    /// The horizontal strokes drawn under a plate at x, and the vertical one rising over it.
    struct Strokes {
        std::vector<engine::LineRequest> out_arrow;
        bool pin_up = false;
    };
    const auto strokes_at = [&](double x) {
        engine::Rect plate{0, 0, -1, -1};
        for (const engine::DrawRequest& q : r.room.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline &&
                std::abs(q.rect.rect.width() - 2 * tap_marker_half) < 0.5 &&
                std::abs((q.rect.rect.left + q.rect.rect.right) / 2 - x) < 0.5)
                plate = q.rect.rect;
        Strokes s;
        for (const engine::DrawRequest& q : r.room.w().draw_list().requests()) {
            if (q.kind != engine::DrawRequest::Kind::line) continue;
            const engine::LineRequest& l = q.line;
            if (l.y1 == l.y2 && std::abs(l.x2 - l.x1) > 20 && l.y1 > plate.bottom && l.x1 > plate.left &&
                l.x1 < plate.right)
                s.out_arrow.push_back(l);
            if (l.x1 == x && l.x2 == x && std::min(l.y1, l.y2) < plate.top) s.pin_up = true;
        }
        return s;
    };
    const Strokes edge = strokes_at(at_x), inside = strokes_at(1800);
    EXPECT_TRUE(edge.pin_up) << "its pin rises to the floor above";
    ASSERT_FALSE(edge.out_arrow.empty()) << "no arrow out to the side under its plate";
    for (const engine::LineRequest& l : edge.out_arrow) {
        EXPECT_LT(l.x2, l.x1) << "the arrow points out to the left";
        EXPECT_GE(std::min(l.x1, l.x2), view.left) << "the arrow stays in the view";
        EXPECT_LE(l.y1, box.bottom) << "the arrow is part of the marker's picture";
    }
    EXPECT_TRUE(inside.pin_up);
    EXPECT_TRUE(inside.out_arrow.empty()) << "a marker over its own point shows no side arrow";
    // A tap on its plate or its arrow goes to it, and sends the soldier to its point.
    const engine::LineRequest& arrow = edge.out_arrow.front();
    EXPECT_EQ(tap_marker_drawn_at(r.room.w(), at_x, box.top + 40), out);
    EXPECT_EQ(tap_marker_drawn_at(r.room.w(), (arrow.x1 + arrow.x2) / 2, arrow.y1), out);
    ob_Unit_A& soldier = r.room.w().create<ob_Unit_A>(1500, floor_y);
    out->Aktiv_Klik = 1;
    r.room.frames(1);
    EXPECT_EQ(soldier.d_ftgo_x, 400);
    EXPECT_EQ(soldier.d_ftgo_y, floor_y);
}

TEST(TapMarkers, AMarkerBehindASoldierBarButtonStandsOverItAndATapThereSendsHim) {
    testing::RealGame g("tap-markers-bar");
    engine::World& w = chosen_soldier_with_a_post_at(g, 1080, 800);  // just inside the top of the backpack button
    std::vector<engine::Rect> buttons;
    for (const ob_menu_un& b : w.each<ob_menu_un>())
        if (const engine::Rect p = b.plate_rect(); !p.empty()) buttons.push_back(p);
    ASSERT_GE(buttons.size(), 5u);
    const auto under_button = [&](double x, double top, double bottom) {
        for (const engine::Rect& p : buttons)
            if (x + tap_marker_half > p.left && x - tap_marker_half < p.right && bottom > p.top && top < p.bottom)
                return true;
        return false;
    };
    // Over its point, its pin and plate would run into the button row.
    const ob_tock_kk* low = nullptr;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (m.y < w.camera().view().bottom && under_button(m.x, m.y - tap_marker_lift - tap_marker_half, m.y + 2))
            low = &m;
    ASSERT_NE(low, nullptr);
    // No marker's plate is drawn where a button's plate covers it.
    const double point_x = low->x, point_y = low->y;
    engine::Rect lifted{0, 0, -1, -1};
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect || r.space != engine::Space::room || r.rect.outline) continue;
        const engine::Rect& b = r.rect.rect;
        if (std::abs(b.width() - 2 * tap_marker_half) > 0.5 || std::abs(b.height() - 2 * tap_marker_half) > 0.5)
            continue;
        EXPECT_FALSE(under_button((b.left + b.right) / 2, b.top, b.bottom))
            << "a marker's plate at " << b.left << ", " << b.top << " lies behind a soldier bar button";
        if (std::abs((b.left + b.right) / 2 - point_x) < 0.5 && b.bottom < point_y) lifted = b;
    }
    // Its box went up with it, so a tap on the lifted icon sends the soldier to its point.
    ASSERT_FALSE(lifted.empty());
    // It stands clear of the row, not on a button's edge, where it read as part of the bar.
    for (const engine::Rect& p : buttons) {
        if (point_x + tap_marker_half > p.left && point_x - tap_marker_half < p.right) {
            EXPECT_LE(lifted.bottom, p.top - 20) << "the lifted plate stands on the button's top edge";
        }
    }
    g.tap_room(point_x, (lifted.top + lifted.bottom) / 2);
    g.run("wait 2");
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
    const ob_osn_Un_pex* soldier = w.first<ob_sis_boi>()->aktiv_id.get();
    EXPECT_TRUE(sent || (soldier && soldier->ftgo_x == point_x));
}

TEST(TapMarkers, WhileAPanelIsOpenTheMarkersThatTakeNoTapShowNone) {
    MarkerRoom r;
    r.point(1, 400, 225);
    r.point(23, 800, 400);
    r.ask();
    const auto plates = [&] {
        r.room.frames(1);
        int n = 0;
        for (const engine::DrawRequest& q : r.room.w().draw_list().requests())
            if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline &&
                std::abs(q.rect.rect.width() - 2 * tap_marker_half) < 0.5 &&
                std::abs(q.rect.rect.height() - 2 * tap_marker_half) < 0.5)
                ++n;
        return n;
    };
    EXPECT_EQ(plates(), 2);
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "a modal card" : "a panel");
        engine::Instance& open = modal ? static_cast<engine::Instance&>(r.room.w().create<ob_knop_1>(0, 0))
                                       : static_cast<engine::Instance&>(r.room.w().create<ob_knop_2>(0, 0));
        EXPECT_EQ(plates(), 0);
        EXPECT_EQ(r.markers().size(), 2u);  // still standing, for when it closes
        open.destroy();
        EXPECT_EQ(plates(), 2);
    }
}

TEST(TapMarkers, AMarkerTheWavePanelWouldHideStandsWholeUnderItAndATapThereSendsHim) {
    testing::NightUnderTheWavePanel night("tap-markers-wave-panel");
    ASSERT_TRUE(night.panel_stands());
    testing::RealGame& g = night.game;
    engine::World& w = g.w();
    const engine::Rect panel = night.panel;
    // A roof post at the middle of the view, its icon just under the top bar: behind the panel.
    const double point_x = (panel.left + panel.right) / 2, point_y = panel.top + 50;
    w.first<ob_sis_Svet>()->register_point(23, point_x, point_y);
    g.run("tap 805 730");
    g.run("wait 15");
    engine::Rect plate{0, 0, -1, -1};
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect || r.space != engine::Space::room || r.rect.outline) continue;
        const engine::Rect& b = r.rect.rect;
        if (std::abs(b.width() - 2 * tap_marker_half) < 0.5 && std::abs(b.height() - 2 * tap_marker_half) < 0.5 &&
            std::abs(b.left + tap_marker_half - point_x) < 0.5)
            plate = b;
    }
    ASSERT_FALSE(plate.empty());
    EXPECT_GE(plate.top, panel.bottom);
    EXPECT_LE(plate.top, panel.bottom + 20);  // hung just under it by its pin, not farther down
    g.tap_room(point_x, (plate.top + plate.bottom) / 2);
    g.run("wait 2");
    bool sent = false;
    for (const ob_osn_Unit& u : w.each<ob_osn_Unit>()) sent = sent || (u.d_ftgo_x == point_x && u.d_ftgo_y == point_y);
    const ob_osn_Un_pex* soldier = w.first<ob_sis_boi>()->aktiv_id.get();
    EXPECT_TRUE(sent || (soldier && soldier->ftgo_x == point_x));
}

TEST(TapMarkers, ASpawnersSignByTheViewsEdgeStandsWholeInsideItAndOverTheSoldierPanel) {
    testing::RealGame g("spawner-sign-edge");
    g.enter("rm_maps_102", 150);
    g.run("tap 805 730");  // a soldier chosen: his panel at the bottom left
    g.run("wait 15");
    // The view dragged until the left spawner's sign stands on the view's left edge.
    for (const char* line :
         {"press 300 450", "move 450 450", "move 600 450", "move 750 450", "move 840 450", "release"})
        g.run(line);
    g.run("wait 40");
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    const engine::Rect panel = w.first<ob_sis_boi>()->soldier_panel_rect();
    ASSERT_FALSE(panel.empty());
    int signs = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::r_Gen_opas) continue;
        const engine::Rect b = engine::request_cover(r, w.sheets());
        if (b.right <= view.left || b.left >= view.right) continue;  // wholly beyond the edge
        ++signs;
        EXPECT_GE(b.left, view.left - 1e-9) << "the sign is cut by the view's edge";
        EXPECT_LE(b.right, view.right + 1e-9);
        EXPECT_FALSE(b.right > panel.left && b.left < panel.right && b.bottom > panel.top && b.top < panel.bottom)
            << "the sign at " << b.left << ", " << b.top << " stands behind the soldier panel";
    }
    EXPECT_EQ(signs, 1);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(TapMarkers, ASoldierChosenAndStruckDownInOneFrameLeavesNoMarkersWithNobodyToSend) {
    testing::RealGame g("tap-markers-struck-down");
    g.enter("rm_maps_102", 150);
    g.run("wait 1");
    engine::World& w = g.w();
    ASSERT_TRUE(w.first<ob_Unit_A>());
    ob_Unit_A& u = *w.first<ob_Unit_A>();
    // The tap chose him, and a blow in the melee took his last health before his step.
    u.Aktiv_Klik = 1;
    u.HP = 0;
    g.run("wait 30");
    EXPECT_EQ(w.count<ob_tock_kk>(), 0) << "markers up with no soldier chosen";
    EXPECT_EQ(w.first<ob_sis_Svet>()->aktv_tkk, 0);
    const ob_sis_boi* boi = w.first<ob_sis_boi>();
    ASSERT_TRUE(boi);
    EXPECT_FALSE(boi->aktiv_id.get()) << "nobody stays chosen";
    EXPECT_TRUE(boi->aktiv_A == BarState::general_shown) << "the battle bar is back";
    // The next soldier chosen gets his markers as ever.
    g.run("tap-object 1 ob_Unit_A 0 -45");
    g.run("wait 15");
    EXPECT_GT(w.count<ob_tock_kk>(), 0);
}

using testing::contrast;

/// What a marker's sign draws, read off its draw list: how wide its white sight reaches, how
/// much of it is heap (grey and rust stones), whether it has the sight's red dot, and the sight
/// in the plate's top left corner: how wide it reaches, how its palest stroke stands out of
/// the plate, and whether a stroke runs through its middle, as a sight's cross does and a
/// gear's teeth do not.
struct SignLook {
    double sight_width = 0;
    double heap_area = 0;
    bool red_dot = false;
    double corner_width = 0;
    double corner_contrast = 1;
    bool corner_in_stone = false;
    bool corner_crossed = false;
};

template <class DrawFn>
SignLook look_of(DrawFn draw) {
    engine::DrawList list;
    engine::Draw d(list, testing::baked_data().sheets, testing::baked_data().fonts);
    draw(d);
    const engine::Color white = engine::Color::hex(0xf2efe6), stone = engine::Color::hex(0x8d949c),
                        rust = engine::Color::hex(0xa4552f), plate = engine::Color::hex(0x1c232b),
                        amber = engine::Color::hex(0xffc46b), red = engine::Color::hex(0xd8433a);
    double left = 1e9, right = -1e9, corner_left = 1e9, corner_right = -1e9;
    std::vector<engine::LineRequest> corner_lines;
    SignLook look;
    for (const auto& q : list.requests()) {
        if (q.kind == engine::DrawRequest::Kind::line) {
            if (q.line.from == white) {
                left = std::min({left, q.line.x1, q.line.x2});
                right = std::max({right, q.line.x1, q.line.x2});
            }
            const bool corner = std::max(q.line.x1, q.line.x2) < 0 && std::max(q.line.y1, q.line.y2) < 0;
            if (corner && !(q.line.from == amber)) {
                corner_left = std::min({corner_left, q.line.x1, q.line.x2});
                corner_right = std::max({corner_right, q.line.x1, q.line.x2});
                look.corner_contrast = std::max(look.corner_contrast, contrast(q.line.from, plate));
                look.corner_in_stone = look.corner_in_stone || q.line.from == stone || q.line.from == rust;
                corner_lines.push_back(q.line);
            }
        }
        if (q.kind == engine::DrawRequest::Kind::rect && !q.rect.outline) {
            if (q.rect.color == stone || q.rect.color == rust)
                look.heap_area += q.rect.rect.width() * q.rect.rect.height();
            look.red_dot = look.red_dot || q.rect.color == red;
        }
    }
    look.sight_width = right > left ? right - left : 0;
    look.corner_width = corner_right > corner_left ? corner_right - corner_left : 0;
    // The corner sight is square: its middle stands as far down as it stands across.
    const double mid = (corner_left + corner_right) / 2;
    for (const engine::LineRequest& l : corner_lines) {
        const bool upright = std::abs(l.x1 - l.x2) < 1 && std::abs(l.x1 - mid) < 1.5;
        if (upright && std::min(l.y1, l.y2) < mid - 4 && std::max(l.y1, l.y2) > mid + 4) look.corner_crossed = true;
    }
    return look;
}

TEST(MarkerIcons, APostUnderRubbleReadsAsAHeapWithASmallPaleSightNotAsThePlainPost) {
    // Both once showed the same big white sight over a row of blocks, and a newcomer took every
    // post for debris. The plain post keeps its bold sight with its red dot on sandbags; the
    // buried one is a heap with only a small sight in its corner, pale enough to read on the
    // dark plate in a dark room or a lit one, and not in the stones' grey, where it read as one
    // more stone. That sight is crossed through its middle and has the red dot: with its ticks
    // only outside its ring it read as a gear, and the heap as scrap to dig.
    const SignLook plain = look_of([](engine::Draw& d) { draw_marker_icon(d, MarkerIcon::post, 0, 0, 1, 1); });
    EXPECT_GE(plain.sight_width, 18) << "the post's own sight stays bold";
    EXPECT_TRUE(plain.red_dot);
    EXPECT_EQ(plain.heap_area, 0) << "its sandbags are not stones";
    for (const bool roof : {false, true}) {
        SCOPED_TRACE(roof ? "a roof post" : "a post");
        const SignLook buried = look_of([roof](engine::Draw& d) { draw_buried_post(d, roof, 0, 0, 1, 1); });
        EXPECT_EQ(buried.sight_width, 0) << "no bold white sight on the heap";
        EXPECT_TRUE(buried.red_dot);
        EXPECT_TRUE(buried.corner_crossed) << "the small sight is crossed through its middle";
        EXPECT_GE(buried.heap_area, 400) << "a heap, not a row of three stones";
        EXPECT_GT(buried.corner_width, 8) << "the buried post's sight peeps out at the corner";
        EXPECT_LT(buried.corner_width, plain.sight_width) << "and stays smaller than the plain post's ring";
        EXPECT_GE(buried.corner_contrast, 7) << "it stands out of the dark plate";
        EXPECT_FALSE(buried.corner_in_stone) << "it is not drawn in the stones' colours";
    }
}

}  // namespace
}  // namespace holdout
