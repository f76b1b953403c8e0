#include "game/battle/wave_generator.h"

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "game/battle/battle_controller.h"
#include "game/battle/battle_room.h"
#include "game/battle/monster.h"
#include "game/battle/tap_marker.h"
#include "game/battle/view_clearance.h"
#include "game/core/tap_dispatch.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::BattleRoom;

bool shows(const engine::World& w, const std::string& text) {
    for (const auto& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text == text) return true;
    return false;
}

/// A battle at monster level 3 and aggression 150 with one spawner of strength 1.
struct OneSpawner {
    BattleRoom room;
    explicit OneSpawner(const engine::SheetTable* sheets = nullptr) : room(sheets) {
        room.sistem().yrovg = 3;
        room.sistem().agres = 150;
        room.w().create<ob_sis_boi>(1200, 500);
        room.w().create<ob_Genr_S1>(1000, 855);
        room.frames(2);
    }
    ob_osn_Gener& g() { return *room.w().first<ob_osn_Gener>(); }
    /// Runs frames, killing every monster as it comes, until the wave number reaches `wave`.
    void fight_until(double wave) {
        for (int i = 0; i < 40000 && g().N_volna < wave; ++i) {
            for (auto& m : room.w().each<ob_Vrag_A>()) m.HP_V = -1;
            room.frames(1);
        }
    }
};

TEST(WaveGenerator, TheFirstMarkerMakesTheGeneratorAndClaimsASlot) {
    BattleRoom r;
    for (int i = 0; i < 5; ++i) r.w().create<ob_Genr_S2L>(1000 + 100 * i, 855);
    r.frames(2);
    ASSERT_EQ(r.w().count<ob_osn_Gener>(), 1);
    const ob_osn_Gener& g = *r.w().first<ob_osn_Gener>();
    EXPECT_EQ(g.rasch_genr, 5);
    EXPECT_EQ(g.akt_x[1], 1200);  // right of the marker
    EXPECT_EQ(g.akt_y[1], 955);   // on its floor
    EXPECT_EQ(g.x_pgr[1], -200);
    EXPECT_EQ(g.Sila_V[4], 2);
    EXPECT_EQ(r.w().count<ob_Genr_osn>(), 1) << "the fifth marker stays and spawns nothing";
}

TEST(WaveGenerator, TheCountdownSignStandsAtTheSpawnPointBesideItsMarker) {
    OneSpawner b;
    b.room.frames(1);
    ASSERT_EQ(b.g().Start_V, static_cast<int>(WaveCycle::countdown));
    engine::DrawList list = testing::drawn(b.g());
    int signs = 0;
    for (const auto& r : list.requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::r_Gen_opas) continue;
        ++signs;
        EXPECT_EQ(r.sprite.x, 1000);  // back over the marker
        EXPECT_EQ(r.sprite.y, 955);   // on the spawn point's floor, 100 below the marker
    }
    EXPECT_EQ(signs, 1);
}

TEST(WaveGenerator, ASignBeyondTheViewsSideEdgeIsPointedAtFromJustInsideIt) {
    OneSpawner b;
    b.room.frames(1);
    engine::Camera& cam = b.room.w().camera();
    const auto arrow_lines = [&] {
        engine::DrawList list = testing::drawn(b.g());
        std::vector<engine::LineRequest> lines;
        for (const auto& r : list.requests())
            if (r.kind == engine::DrawRequest::Kind::line) lines.push_back(r.line);
        return lines;
    };
    struct Case {
        double view_left;
        int side;  ///< where the arrow points: -1 left, 1 right, 0 none (the sign is in view)
    };
    // The sign stands at x 1000: left of a view from 1500, right of one ending at 500, and
    // in a view over it.
    for (const Case c : {Case{1500, -1}, Case{500 - cam.width(), 1}, Case{600, 0}}) {
        SCOPED_TRACE(c.view_left);
        cam.x = c.view_left;
        const auto lines = arrow_lines();
        if (c.side == 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_FALSE(lines.empty());
        const engine::Rect view = cam.view();
        for (const engine::LineRequest& l : lines) {
            // Both strokes meet at the tip, the end nearer the sign's side, inside the view.
            EXPECT_GT(l.x2, view.left);
            EXPECT_LT(l.x2, view.right);
            EXPECT_EQ(c.side * (l.x2 - l.x1) > 0, true) << "the arrow points away from the sign";
            EXPECT_LT(c.side < 0 ? l.x2 - view.left : view.right - l.x2, 60) << "the arrow stands at the edge";
        }
    }
}

// The warning sign takes no tap: a tap on it that nothing else takes shows the refusal mark,
// at whatever size its beat has it; a tap beside it on bare ground shows none.
TEST(WaveGenerator, ATapOnTheWarningSignShowsTheRefusalMark) {
    OneSpawner b(&testing::baked_data().sheets);
    b.room.frames(1);
    ASSERT_EQ(b.g().Start_V, static_cast<int>(WaveCycle::countdown));
    const engine::SheetInfo* sheet = testing::baked_data().sheets.get(sheets::r_Gen_opas);
    ASSERT_NE(sheet, nullptr);
    const double middle_y = 955 - sheet->origin_y + sheet->height / 2.0;
    const double edge_x = 1000 - sheet->origin_x + sheet->width - 2;  // inside at the smallest beat
    for (const double beat : {10.0, 45.0}) {
        SCOPED_TRACE(beat);
        struct Case {
            double x, y;
            bool marked;
        };
        for (const Case c : {Case{1000, middle_y, true}, Case{edge_x, middle_y, true},
                             Case{1000 + sheet->width * 1.5, middle_y, false}}) {
            b.g().zerk_a = beat;
            b.room.sistem().refusal_mark.age(RefusalMark::lasts);
            EXPECT_EQ(b.g().on_warning_sign(c.x, c.y), c.marked) << c.x;
            dispatch_tap(b.room.w(), c.x, c.y);
            EXPECT_EQ(b.room.sistem().refusal_mark.showing(), c.marked) << c.x;
        }
    }
    b.g().Start_V = static_cast<int>(WaveCycle::spawning);
    EXPECT_FALSE(b.g().on_warning_sign(1000, middle_y)) << "no sign is drawn once the wave comes";
}

/// The box of the red strokes of the arrow at the view's left edge in room pixels, widened by
/// `beyond` on each side; empty when no arrow is drawn there.
engine::Rect edge_arrow_box(const engine::World& w, double beyond) {
    engine::Rect arrow{1e9, 1e9, -1e9, -1e9};
    const engine::Rect view = w.camera().view();
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::line || r.space != engine::Space::room) continue;
        if (r.line.x1 > (view.left + view.right) / 2) continue;        // the one at the left edge
        if (!(r.line.from == engine::Color::hex(0xd8433a))) continue;  // its red strokes
        arrow = {std::min({arrow.left, r.line.x1, r.line.x2}), std::min({arrow.top, r.line.y1, r.line.y2}),
                 std::max({arrow.right, r.line.x1, r.line.x2}), std::max({arrow.bottom, r.line.y1, r.line.y2})};
    }
    return {arrow.left - beyond, arrow.top - beyond, arrow.right + beyond, arrow.bottom + beyond};
}

TEST(WaveGenerator, TheEdgeArrowClimbsOverASoldierAtAPostOnTheEdge) {
    // At the farm the wall spot stands at the view's left edge, on the spawner's side: the
    // soldier sent there stands half out of the view, and the arrow must not lie across him.
    testing::RealGame g("edge-arrow-soldier");
    g.enter("rm_maps_104");
    g.run("wait 200");
    g.run("tap 805 520");
    g.run("wait 30");
    g.run("tap 28 525");
    g.run("wait 400");
    engine::World& w = g.w();
    const engine::Rect view = w.camera().view();
    const ob_osn_Un_pex* at_edge = nullptr;
    for (const ob_osn_Un_pex& s : w.each<ob_osn_Un_pex>())
        if (std::abs(s.x - view.left) < 30) at_edge = &s;
    ASSERT_NE(at_edge, nullptr) << "a soldier stands at the post on the view's edge";
    // The arrow with its dark rim and a little room round it, as it keeps clear of markers.
    const engine::Rect arrow = edge_arrow_box(w, 12);
    ASSERT_FALSE(arrow.empty()) << "the arrow points at the spawner beyond the edge";
    EXPECT_LT(arrow.left - view.left, 60) << "it stands at the left edge";
    EXPECT_GT(arrow.bottom, view.top) << "it stays in the view";
    const engine::Rect figure{at_edge->x - 20, at_edge->y - 110, at_edge->x + 20, at_edge->y};
    EXPECT_FALSE(arrow.overlaps(figure)) << "the arrow lies across the soldier at " << at_edge->x;
}

/// The room box of the quiet start's note drawn in the last frame, empty when it is not drawn.
engine::Rect quiet_note(engine::World& w) {
    engine::Rect note{0, 0, -1, -1};
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.space == engine::Space::view &&
            r.text.text.rfind("The first wave waits for you", 0) == 0)
            note = w.camera().view_to_room(r.text.layout.bounds);
    return note;
}

TEST(WaveGenerator, TheQuietStartsNoteShowsUntilASoldierIsFirstPickedAndNeverComesBack) {
    // At the farm the note under the wave panel lies over the top floor. It came back each
    // time the player tapped his soldier off, over the posts he was sending soldiers to, and
    // once a soldier stood there it jumped down over the ground floor by the bar's buttons.
    testing::RealGame g("quiet-note-once");
    g.enter("rm_maps_104");
    g.run("wait 200");
    engine::World& w = g.w();
    const engine::Rect first = quiet_note(w);
    ASSERT_FALSE(first.empty()) << "the note shows while the night waits and nobody was picked";
    for (const ob_osn_Un_pex& s : w.each<ob_osn_Un_pex>())
        EXPECT_FALSE(first.overlaps({s.x - 20, s.y - 110, s.x + 20, s.y})) << "it covers the soldier at " << s.x;
    const double to_view = engine::Camera::rest_height / w.camera().height;
    EXPECT_LT((first.top - w.camera().y) * to_view, 200) << "it stands under the wave panel";
    g.run("tap 805 520");
    g.run("wait 30");
    ASSERT_NE(w.first<ob_sis_boi>()->aktiv_id.get(), nullptr) << "a soldier is picked";
    EXPECT_TRUE(quiet_note(w).empty()) << "the soldier bar stands in its stead";
    g.run("tap 800 275");  // the post on the top floor: he goes and is tapped off
    for (int k = 0; k < 10; ++k) {
        g.run("wait 100");
        EXPECT_TRUE(quiet_note(w).empty()) << "the note came back " << (k + 1) * 100 << " frames after the order";
    }
    g.run("tap 1500 835");
    g.run("wait 60");
    ASSERT_NE(w.first<ob_tichina>(), nullptr) << "the night still waits";
    EXPECT_EQ(w.first<ob_sis_boi>()->aktiv_id.get(), nullptr) << "nobody is picked";
    EXPECT_TRUE(quiet_note(w).empty()) << "the note came back once the soldier was tapped off";
}

TEST(WaveGenerator, TheEdgeArrowClimbsOverTheMarkersAndPanelsAtItsEdge) {
    // At the works the spawner lies beyond the view's left edge, where the wall spot's tap
    // marker and the selected soldier's panel stand too: the arrow must hide none of them,
    // nor stand behind one.
    constexpr double clear_beyond = 12;
    testing::RealGame g("edge-arrow");
    g.enter("rm_maps_102", 150);
    g.run("tap 805 730");
    g.run("wait 15");
    engine::World& w = g.w();
    ASSERT_NE(w.first<ob_sis_boi>()->aktiv_id.get(), nullptr) << "a soldier is selected";
    // The room it keeps clear reaches a little beyond the strokes' ends.
    const engine::Rect arrow = edge_arrow_box(w, clear_beyond);
    ASSERT_FALSE(arrow.empty()) << "the arrow points at the spawner beyond the edge";
    const engine::Rect view = w.camera().view();
    EXPECT_LT(arrow.left - view.left, 60) << "it stands at the left edge";
    // It stands on no card, which would make it look like one of the bar's buttons.
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind == engine::DrawRequest::Kind::sprite && r.space == engine::Space::room &&
            r.sprite.sheet == sheets::ui_card) {
            EXPECT_FALSE(arrow.contains(r.sprite.x, r.sprite.y)) << "a card under the arrow";
        }
    }
    for (const BottomCover& c : bottom_covers(w))
        EXPECT_FALSE(arrow.overlaps(c.rect)) << "the arrow meets a panel at " << c.rect.left << " " << c.rect.top;
    // Right on a marker's plate it read as a part of the marker: it keeps a clear room from it.
    constexpr double marker_room = 24;
    const engine::Rect apart{arrow.left - marker_room, arrow.top - marker_room, arrow.right + marker_room,
                             arrow.bottom + marker_room};
    int markers = 0;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        if (const engine::Rect b = m.drawn_box(); !b.empty() && b.left < view.left + 60) {
            EXPECT_FALSE(apart.overlaps(b)) << "the arrow stands on the marker at " << b.left << " " << b.top;
            ++markers;
        }
    EXPECT_GE(markers, 1) << "a marker stands at the same edge";
}

TEST(WaveGenerator, ATapOnTheEdgeArrowGlidesTheViewToTheSign) {
    // A newcomer took the arrow for a way to look out there and tapped it: nothing happened.
    testing::RealGame g("edge-arrow-tap");
    g.enter("rm_maps_102");
    g.run("wait 120");
    engine::World& w = g.w();
    const engine::Rect arrow = edge_arrow_box(w, 0);
    ASSERT_FALSE(arrow.empty()) << "the arrow points at the spawner beyond the left edge";
    const double left_before = w.camera().view().left;
    // Beside it, on the bare street, a tap moves nothing.
    g.tap_room(arrow.right + 150, arrow.top - 100);
    g.run("wait 60");
    EXPECT_EQ(w.camera().view().left, left_before);
    g.tap_room((arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2);
    g.run("wait 90");
    EXPECT_LT(w.camera().view().left, left_before - 400) << "the view glided towards the sign";
    EXPECT_TRUE(edge_arrow_box(w, 0).empty()) << "the sign is in view, so no arrow points at it";
    EXPECT_EQ(w.first<ob_sis_boi>()->aktiv_id.get(), nullptr) << "the tap picked nobody";
    EXPECT_EQ(w.first<ob_osn_Gener>()->Start_V, static_cast<int>(WaveCycle::countdown)) << "the night still waits";
}

TEST(WaveGenerator, TheEdgeArrowFindsItsPlaceInAZoomedViewDraggedAlongTheFarm) {
    // Zoomed in at the farm and dragged down and right, the arrow set just over a marker's box
    // still met that box by a rounding hair, and moving it to the same place again froze the
    // game in that frame.
    testing::RealGame g("edge-arrow-zoomed");
    g.enter("rm_maps_104", 100);
    g.run("wait 200");
    g.select_first_soldier(15);
    g.run("move 800 450");
    for (int i = 0; i < 30; ++i) {
        g.run("wheel 1");
        g.run("wait 1");
    }
    for (const char* line : {"press 300 300", "move 550 500", "move 800 700", "release"}) g.run(line);
    g.run("wait 40");
    engine::World& w = g.w();
    ASSERT_LT(w.camera().height, engine::Camera::rest_height) << "the view is zoomed in";
    const engine::Rect arrow = edge_arrow_box(w, 0);
    ASSERT_FALSE(arrow.empty()) << "the arrow points at the spawner beyond the left edge";
    for (const ob_tock_kk& m : w.each<ob_tock_kk>())
        EXPECT_FALSE(arrow.overlaps(m.drawn_box())) << "the arrow lies on the marker at " << m.x;
}

TEST(WaveGenerator, TheQuietStartHoldsTheCountdownUntilTheNextWaveIsCalled) {
    OneSpawner b;
    b.room.w().create<ob_tichina>(0, 0);
    const double held = b.g().tm_vn;
    b.room.frames(100);
    EXPECT_EQ(b.g().tm_vn, held);
    EXPECT_TRUE(shows(b.room.w(), "210 (0/5)"));
    call_next_wave(b.room.w());
    b.room.frames(12);
    EXPECT_EQ(b.room.w().count<ob_tichina>(), 0);
    EXPECT_EQ(b.g().Start_V, static_cast<int>(WaveCycle::spawning));
    EXPECT_EQ(b.room.w().count<ob_Vrag_A>(), 1) << "a budget of 50 pays for one light or medium monster at a time";
}

TEST(WaveGenerator, TheChosenSpeedHurriesTheLongPartOfAPause) {
    OneSpawner b;
    b.room.sistem().kont_vrem = 3;
    const double before = b.g().tm_vn;
    b.room.frames(10);
    EXPECT_EQ(before - b.g().tm_vn, 30);
    EXPECT_EQ(b.room.sistem().x_klass_speed, 3);
    b.g().tm_vn = 299;
    b.room.frames(1);
    EXPECT_EQ(b.g().tm_vn, 298);
    EXPECT_EQ(b.room.sistem().x_klass_speed, 1);
}

TEST(WaveGenerator, WavesComeInGroupsOfFive) {
    OneSpawner b;
    b.g().tm_vn = 1;
    b.fight_until(2);
    EXPECT_EQ(b.g().tm_volna, ob_osn_Gener::pause_in_group(3));
    EXPECT_EQ(b.g().res_mn_slot[1], b.g().mx_res[1]);
    b.fight_until(6);
    ASSERT_EQ(b.g().N_volna, 6);
    EXPECT_EQ(b.room.sistem().agres, 220) << "75 more, less 5 for the one slot";
    EXPECT_EQ(b.g().Max_Vol, 10);
    EXPECT_EQ(b.g().res_mn_slot[1], 220);
    EXPECT_EQ(b.room.sistem().KNVoln, 6);
    EXPECT_EQ(b.room.sistem().aktv_exit_map, 0);
    b.room.frames(1);
    EXPECT_TRUE(shows(b.room.w(), "120 (5/10)"));
    b.fight_until(11);
    EXPECT_EQ(b.room.sistem().aktv_exit_map, 1) << "at level 3 the exit opens after wave 10";
    EXPECT_EQ(b.g().tm_volna, 112) << "after a group the pause shrinks by 8 at level 3";
}

TEST(WaveGenerator, AGroupEndTakesASnapshotThatAResumedBattleStartsFrom) {
    OneSpawner b;
    b.room.w().create<ob_osn_Un_pex>(4300, 955);
    b.g().tm_vn = 1;
    b.fight_until(6);
    ob_sistem& s = b.room.sistem();
    EXPECT_EQ(s.akt_battle, BattleResume::snapshot_taken);
    EXPECT_EQ(s.load_priz_ak, 1) << "prize level 3 asks for the prize cards";
    EXPECT_EQ(b.room.w().first<ob_sis_boi>()->sartsv_str, 1);

    b.g().destroy();
    s.akt_battle = BattleResume::snapshot_taken;
    auto& resumed = b.room.w().create<ob_osn_Gener>(500, -500);
    EXPECT_EQ(resumed.N_volna, 6);
    EXPECT_EQ(resumed.Max_Vol, 10);
    EXPECT_EQ(resumed.res_mn_slot[1], 220);
    EXPECT_EQ(resumed.mx_res[1], 220);
    EXPECT_EQ(resumed.Start_V, static_cast<int>(WaveCycle::start_pause));
    EXPECT_EQ(resumed.tm_volna, 120);
    engine::Handle<ob_Genr_S1> marker(&b.room.w().create<ob_Genr_S1>(3000, 855));
    b.room.frames(1);
    EXPECT_FALSE(marker) << "a resumed battle's markers claim nothing and go";
    EXPECT_EQ(resumed.rasch_genr, 2);
}

TEST(WaveGenerator, ARadiationMapDosesTheSoldiersInTheFieldAtEachGroupEnd) {
    OneSpawner b;
    b.room.sistem().S[2].aktiv = 1;
    auto& u = b.room.w().create<ob_osn_Un_pex>(4300, 955);
    u.sold_N = 2;
    b.g().radiat_map = 1;  // a map above monster level 6
    b.g().tm_vn = 1;
    b.fight_until(6);
    EXPECT_EQ(u.RD, 1);
    EXPECT_EQ(b.room.sistem().S[2].RD, 1);
    EXPECT_EQ(b.room.sistem().S[1].RD, 0) << "nobody in the field, no dose";
    b.room.frames(90);  // the needs cycle copies his vitals into his record
    EXPECT_GE(b.room.sistem().S[2].RD, 0.9) << "the dose is kept, not overwritten by the needs cycle";
}

TEST(WaveGenerator, AHordeDayBringsAHordeBattleWithShortGroupPauses) {
    BattleRoom r;
    r.sistem().irst_ord = 1;
    r.w().create<ob_tichina>(0, 0);
    r.w().create<ob_Genr_S1>(1000, 855);
    r.frames(3);
    const ob_osn_Gener& g = *r.w().first<ob_osn_Gener>();
    EXPECT_EQ(g.load_orda, 1);
    EXPECT_EQ(g.tm_volna_dop, 10);
    EXPECT_EQ(g.tm_volna, 210) << "the first pause keeps its length";
    EXPECT_TRUE(shows(r.w(), "Attention!!! The horde is coming!!!"));
}

}  // namespace
}  // namespace holdout
