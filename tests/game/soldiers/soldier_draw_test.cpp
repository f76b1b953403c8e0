// The bars over a soldier, as the draw list records them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/shelter/light.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bars.h"
#include "game/test_room.h"

namespace holdout {
namespace {

struct Bar {
    double top, width;
    engine::Color colour;
};

/// The filled rectangles drawn over the soldier's head in the last frame.
std::vector<Bar> bars(const engine::World& w, const ob_osn_Un_pex& u) {
    std::vector<Bar> out;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::rect) continue;
        if (r.rect.rect.left != u.x - 24) continue;
        out.push_back({u.y - r.rect.rect.top, r.rect.rect.width(), r.rect.color});
    }
    return out;
}

constexpr engine::Color orange{234, 152, 62}, red{252, 41, 12}, khaki{170, 149, 113}, yellow{244, 236, 157},
    blue{113, 163, 217}, lavender{142, 145, 223};

TEST(SoldierDrawing, BarsShowMagazinesReloadsEnergyAndTheStimulant) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    u.max_RR3 = 30;
    u.max_RR2 = 12;
    u.S3_RA = 2;
    u.S2_RA = 1;

    u.S3_RR = 15;
    u.S2_RR = 3;
    room.frames(1);
    auto b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].top, 150);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, orange);
    EXPECT_EQ(b[1].top, 142);
    EXPECT_EQ(b[1].width, 12);
    EXPECT_EQ(b[1].colour, khaki);

    // Explosive rounds and an armed grenade turn them red.
    u.razrvn = 1;
    u.Aktiv_RGA = 1;
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].colour, red);
    EXPECT_EQ(b[1].colour, red);

    // Empty: the reload counted so far, of the whole reload; nothing before it starts.
    u.S3_RR = 0;
    u.S2_RR = 0;
    u.tm_ra3 = 29;  // half of two seconds once this frame's reload step has run
    u.tm_ra2 = -1;  // the secondary's reload starts this frame
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, yellow);

    // A weapon without a magazine size or reload time yet shows no bar at all.
    // (With a magazine size and no reload time the reload would end at once and refill it.)
    u.S3_RA = 0;
    u.max_RR3 = 0;
    u.S2_RR = 5;
    u.max_RR2 = 0;
    room.frames(1);
    EXPECT_TRUE(bars(w, u).empty());

    // Working, he shows only his energy; under a stimulant its bar runs down frame by frame.
    u.rabota = 1;
    u.EN = 50;
    u.tm_VTM = 100;
    u.m_tm_VTM = 100;
    room.frames(1);
    b = bars(w, u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].width, 24);
    EXPECT_EQ(b[0].colour, blue);
    EXPECT_EQ(b[1].top, 164);
    EXPECT_NEAR(b[1].width, 99 * 48.0 / 100, 1e-9);
    EXPECT_EQ(b[1].colour, lavender);
    EXPECT_EQ(u.x_VTM, 2);
}

TEST(SoldierDrawing, TheMuzzleFlashLiesUnderTheWeaponAndTheNearArm) {
    testing::RealGame g("muzzle-flash");
    g.enter("rm_maps_102", 150);
    g.run("wait 60");
    engine::World& w = g.w();
    ob_osn_Un_pex* u = sistem(w).S[1].id_sold.get();
    ASSERT_NE(u, nullptr);
    const auto fire = [&](double held) {
        u->ak_org = held;
        u->effek_3 = 1;
        u->flash = {1, 75, 75, 1};
        // A picture no comrade holds, so that his item is told apart from theirs.
        u->ris_or = static_cast<int>(sheets::r_tyr_pulem);
        g.frames(1);
        int flash = -1, item = -1, arm = -1;
        const auto& requests = w.draw_list().requests();
        for (int i = 0; i < static_cast<int>(requests.size()); ++i) {
            const engine::DrawRequest& r = requests[static_cast<std::size_t>(i)];
            if (r.kind != engine::DrawRequest::Kind::sprite) continue;
            if (r.sprite.sheet == sheets::eff_vistr) flash = i;
            if (r.sprite.sheet == sheets::r_tyr_pulem) item = i;
            // his near arm: the first right upper arm drawn after his item
            if (r.sprite.sheet == sheets::r_bron_prv && item >= 0 && arm < 0) arm = i;
        }
        return std::array{flash, item, arm};
    };
    const auto [flash, item, arm] = fire(3);
    ASSERT_GE(flash, 0) << "the pending flash is drawn";
    ASSERT_GE(item, 0);
    EXPECT_LT(flash, item) << "the weapon covers the flash";
    EXPECT_LT(item, arm) << "the near arm covers the weapon";
    EXPECT_EQ(u->flash.N_eff, 0) << "a flash shows for one frame";
    EXPECT_EQ(fire(0)[0], -1) << "with nothing in his hand no flash is drawn";
}

TEST(SoldierDrawing, ASmallMagazineReadsAsARowOfRoundsNotAsHealth) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    u.S3_RA = 2;
    // The x of each cell line across the main magazine's bar (150 to 144 px over his feet).
    const auto cell_lines = [&] {
        std::vector<double> at;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::line && r.line.x1 == r.line.x2 && r.line.y1 == 955 - 150 &&
                r.line.y2 == 955 - 144)
                at.push_back(r.line.x1);
        std::sort(at.begin(), at.end());
        return at;
    };
    struct Case {
        double size, rounds;
        std::size_t lines;
    };
    const Case cases[] = {
        {3, 3, 2},     // a launcher's three rounds: three cells, full over a man at 4 % health
        {3, 1, 2},     // the cells stay while rounds are spent
        {12, 12, 11},  // a pistol's twelve, 4 px each
        {30, 30, 0},   // a rifle's thirty would be too narrow to see: one strip
        {1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        u.max_RR3 = c.size;
        u.S3_RR = c.rounds;
        u.HP = 4;
        room.frames(1);
        EXPECT_EQ(cell_lines().size(), c.lines);
    }
    u.max_RR3 = 3;
    u.S3_RR = 3;
    room.frames(1);
    EXPECT_EQ(cell_lines(), (std::vector<double>{976 + 16, 976 + 32})) << "evenly across the bar";
}

/// Puts a soldier in the given action state facing `facing` (1 right, -1 left), his grenade
/// armed or not, drawn as he stands once his step has run: the look-ahead waits for its count.
void hold_grenade(ob_Unit_A& u, double armed, double state, double facing) {
    u.Aktiv_RGA = armed;
    u.razv = facing;
    u.Cik_Ak = state;
    u.tm_rgkntr = 30;
}

TEST(SoldierDrawing, AnArmedGrenadeShowsTheFloorAheadWhereAMonsterDrawsItsThrow) {
    testing::TestRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    // The dashed band on his floor: from 100 to 350 px ahead, the side he faces, while the
    // grenade can fly. Nothing while none is armed, nor while he stands by with no order (or
    // walks, fights hand to hand, works): he keeps it then, and a band drawn the way he happens
    // to face would read as a grenade thrown away from the monsters.
    const auto band = [&] {
        engine::Rect found{1e9, 954, -1e9, 956};
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::line && r.line.y1 == 955 && r.line.y2 == 955) {
                found.left = std::min({found.left, r.line.x1, r.line.x2});
                found.right = std::max({found.right, r.line.x1, r.line.x2});
            }
        return found;
    };
    // Its words stand over the band's middle, above his floor: the band alone read as a place
    // to tap for a throw.
    const auto words = [&]() -> const engine::DrawRequest* {
        const engine::DrawRequest* last = nullptr;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::text && r.text.text == "he throws at the first monster here")
                last = &r;
        return last;
    };
    struct Case {
        double armed, state, facing, left;  // left 0: no band
    };
    for (const Case c : {Case{0, 62, 1, 0}, Case{1, 0, 1, 0}, Case{1, 501, -1, 0}, Case{1, 45, 1, 0},
                         Case{1, 62, 1, 1100}, Case{1, 62, -1, 650}, Case{1, 57, -1, 650}}) {
        SCOPED_TRACE(::testing::Message() << "armed " << c.armed << " state " << c.state << " facing " << c.facing);
        hold_grenade(u, c.armed, c.state, c.facing);
        room.frames(1);
        ASSERT_EQ(u.razv, c.facing);
        const engine::Rect r = band();
        EXPECT_EQ(u.grenade_may_fly(), c.left != 0) << "in state " << u.Cik_Ak;
        if (c.left == 0) {
            EXPECT_TRUE(r.empty());
            EXPECT_EQ(words(), nullptr);
            continue;
        }
        const engine::DrawRequest* said = words();
        ASSERT_NE(said, nullptr);
        const engine::Rect& b = said->text.layout.bounds;
        EXPECT_NEAR((b.left + b.right) / 2, c.left + 125, 2);
        EXPECT_LT(b.bottom, 955) << "above his floor";
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.right, c.left + 250);
        EXPECT_TRUE(r.top < 955 && r.bottom > 955) << "on his floor";
    }
}

TEST(SoldierDrawing, TheGrenadeBandsWordsStayInsideTheViewByItsEdge) {
    // Facing the view's edge close by, his band runs out of sight; its words ran off the
    // window mid-word. They move in whole; the band keeps its place.
    struct WordsRoom : testing::TestRoom {
        engine::FontTable fonts;  // every face 10 px a character, so that the words have a width
        WordsRoom() {
            for (int i = 0; i <= static_cast<int>(fonts::small_bold); ++i) {
                engine::FontInfo f;
                f.size = 16;
                f.line_height = 20;
                f.ascent = 15;
                f.fallback_advance = 10;
                fonts.add(f);
            }
            engine::WorldSetup setup;
            setup.fonts = &fonts;
            setup.seed = 7;
            world = testing::world_in_empty_room(scenes, std::move(setup), 4000, 2000);
        }
    } room;
    auto& w = room.w();
    const engine::Rect view = w.camera().view();
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        const double at = facing > 0 ? view.right - 150 : view.left + 150;
        auto& u = w.create<ob_Unit_A>(at, 955);
        hold_grenade(u, 1, 62, facing);
        room.frames(1);
        ASSERT_EQ(u.grenade_may_fly(), true);
        const engine::DrawRequest* said = nullptr;
        double band_far = facing > 0 ? -1e9 : 1e9;
        for (const engine::DrawRequest& r : w.draw_list().requests()) {
            if (r.kind == engine::DrawRequest::Kind::text && r.text.text == "he throws at the first monster here")
                said = &r;
            if (r.kind == engine::DrawRequest::Kind::line && r.line.y1 == 955 && r.line.y2 == 955)
                band_far = facing > 0 ? std::max({band_far, r.line.x1, r.line.x2})
                                      : std::min({band_far, r.line.x1, r.line.x2});
        }
        ASSERT_NE(said, nullptr);
        const engine::Rect& b = said->text.layout.bounds;
        ASSERT_GT(b.width(), 300);
        EXPECT_GE(b.left, view.left);
        EXPECT_LE(b.right, view.right);
        EXPECT_EQ(band_far, at + facing * 350) << "the band itself runs on out of sight";
        u.destroy();
        room.frames(1);
    }
}

TEST(SoldierDrawing, TheGrenadeBandsWordsStandInFrontOfAMarkerOnTheBand) {
    // A wall put up on the band hid the words' end, and a post's marker on it their middle:
    // the words are drawn after both.
    testing::TestRoom room;
    auto& w = room.w();
    w.create<ob_sistem>(0, 0);
    ob_sis_Svet& light = w.create<ob_sis_Svet>(0, 0);
    light.register_point(1, 1225, 1000);  // its plate comes up to where the words stand
    light.aktv_tkk = 1;
    hold_grenade(w.create<ob_Unit_A>(1000, 955), 1, 62, 1);  // armed, firing at his post
    room.frames(30);
    const ob_tock_kk* marker = w.first<ob_tock_kk>();
    ASSERT_NE(marker, nullptr);
    const engine::Rect m = marker->drawn_box();
    std::optional<std::size_t> words, plate;
    const auto& list = w.draw_list().requests();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::DrawRequest& r = list[i];
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text == "he throws at the first monster here") {
            ASSERT_TRUE(r.text.layout.bounds.overlaps(m)) << "the marker stands on the words";
            words = i;
        }
        if (r.kind == engine::DrawRequest::Kind::rect && m.contains(r.rect.rect.left, r.rect.rect.top)) plate = i;
    }
    ASSERT_TRUE(words && plate);
    EXPECT_GT(*words, *plate) << "the marker's plate is drawn over the words";
}

TEST(SoldierDrawing, SoldiersStandingTogetherShowTheirBarsInRowsOverThemselves) {
    testing::TestRoom room;
    auto& w = room.w();
    // Three side by side, closer than a bar's width, and one on the floor above.
    auto& left = w.create<ob_Unit_A>(1000, 955);
    auto& middle = w.create<ob_Unit_A>(1030, 955);
    auto& right = w.create<ob_Unit_A>(1060, 955);
    auto& upstairs = w.create<ob_Unit_A>(1045, 705);
    for (ob_Unit_A* u : {&left, &middle, &right, &upstairs}) {
        u->max_RR3 = 30;
        u->S3_RA = 2;
        u->S3_RR = 30;
    }
    const auto top = [&](const ob_Unit_A& u) {
        const auto b = bars(w, u);
        return b.empty() ? -1.0 : b[0].top;
    };
    // The lead from his bars down to his head, in a crowd: its ends over his feet, or none.
    const auto lead = [&](const ob_Unit_A& u) {
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::line && r.line.x1 == u.x && r.line.x2 == u.x)
                return std::pair{u.y - r.line.y1, u.y - r.line.y2};
        return std::pair{-1.0, -1.0};
    };
    room.frames(1);
    EXPECT_EQ(top(left), 150);
    EXPECT_EQ(top(middle), 180);
    EXPECT_EQ(top(right), 150);
    EXPECT_EQ(top(upstairs), 150);
    EXPECT_EQ(lead(middle), (std::pair{166.0, 106.0}));
    // The lowest row of a crowd points at its heads too; one alone on his floor needs no lead.
    for (const ob_Unit_A* u : {&left, &right}) EXPECT_EQ(lead(*u), (std::pair{136.0, 106.0}));
    EXPECT_EQ(lead(upstairs), (std::pair{-1.0, -1.0}));

    // The selected soldier's bars keep their place; his neighbours' rise.
    middle.Aktiv_Klik = 2;
    room.frames(1);
    EXPECT_EQ(top(left), 180);
    EXPECT_EQ(top(middle), 150);
    EXPECT_EQ(top(right), 180);

    // Apart, all keep their place.
    middle.Aktiv_Klik = 0;
    right.x = 1200;
    left.x = 800;
    room.frames(1);
    EXPECT_EQ(top(left), 150);
    EXPECT_EQ(top(middle), 150);
    EXPECT_EQ(top(right), 150);
    for (const ob_Unit_A* u : {&left, &middle, &right}) EXPECT_EQ(lead(*u), (std::pair{-1.0, -1.0}));
}

TEST(SoldierDrawing, APileOfSoldiersUsesFourRowsOfBars) {
    // Past four, each takes the row the fewest of the others' bars lie in, from the lowest.
    const std::vector<BarSpot> pile(6, BarSpot{500, 955, false});
    EXPECT_EQ(bar_rows(pile), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // Side by side a bar and a gap apart they share one row.
    EXPECT_EQ(bar_rows({{500, 955, false}, {556, 955, false}, {612, 955, false}}), (std::vector<int>{0, 0, 0}));
}

TEST(SoldierDrawing, TheSignsBesideABarKeepOffTheNextSoldiersBarsInItsRow) {
    // The status mark stands left of his bars and the warning sign right, in front of every
    // bar: in one row with a neighbour's bars they covered their ends. A sign on the side away
    // from the neighbour takes no room from him.
    struct Case {
        double apart;
        bool left_mark, left_warning, right_mark, right_warning;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {60, false, false, false, false, {0, 0}}, {60, false, true, false, false, {0, 1}},
        {60, false, false, true, false, {0, 1}},  {60, true, false, false, true, {0, 0}},
        {85, false, true, false, false, {0, 0}},  {84, false, true, false, false, {0, 1}},
        {114, false, true, true, false, {0, 0}},  {113, false, true, true, false, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        EXPECT_EQ(bar_rows({{500, 955, false, c.left_mark, c.left_warning},
                            {500 + c.apart, 955, false, c.right_mark, c.right_warning}}),
                  c.rows);
    }

    // The soldiers' own signs count: a weak one's warning lifts his neighbour's bars; selected,
    // he shows his arrow and no sign, and they share the row again.
    testing::TestRoom room;
    auto& w = room.w();
    auto& weak = w.create<ob_Unit_A>(1000, 955);
    auto& next = w.create<ob_Unit_A>(1060, 955);
    for (ob_Unit_A* u : {&weak, &next}) {
        u->max_RR3 = 30;
        u->S3_RA = 2;
        u->S3_RR = 30;
    }
    weak.rs_slabt = 3;
    room.frames(1);
    EXPECT_EQ(bar_lift(weak), 0);
    EXPECT_EQ(bar_lift(next), bar_row_height);
    weak.Aktiv_Klik = 2;
    EXPECT_EQ(bar_lift(next), 0);
}

struct Mark {
    engine::SheetId sheet;
    int frame;
    double x, y, alpha;
};

/// A room whose sheet table knows the marks' sheets, so that their sprites are recorded.
struct MarkRoom : testing::TestRoom {
    engine::SheetTable sheets = [] {
        engine::SheetTable t;
        const int last = std::max({static_cast<int>(sheets::ris_shtraf), static_cast<int>(sheets::rs_eff_slbst),
                                   static_cast<int>(sheets::r_strel_go2), static_cast<int>(sheets::ui_soldier_bars)});
        for (int i = 0; i <= last; ++i) {
            engine::SheetInfo info;
            info.name = "sheet" + std::to_string(i);
            info.frames = 5;
            t.add(info);
        }
        return t;
    }();
    MarkRoom() {
        engine::WorldSetup setup;
        setup.scenes = &scenes;
        setup.sheets = &sheets;
        setup.first_scene = "rm_test";
        setup.seed = 7;
        world = std::make_unique<engine::World>(std::move(setup));
    }
};

/// The sprites of the status and warning sheets drawn in the last frame.
std::vector<Mark> marks(const engine::World& w) {
    std::vector<Mark> out;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite) continue;
        if (r.sprite.sheet != sheets::ris_shtraf && r.sprite.sheet != sheets::rs_eff_slbst) continue;
        out.push_back({r.sprite.sheet, r.sprite.frame, r.sprite.x, r.sprite.y, r.sprite.alpha});
    }
    return out;
}

TEST(SoldierDrawing, TheStatusMarkShowsTheFirstOfSpecialRoundsBankedReloadsAndANewLevel) {
    struct Case {
        double osob_pyl, dop_bkrr, akt_plus;
        int frame;  ///< -1: no mark
    };
    const Case cases[] = {{0, 0, 0, -1}, {0, 0, 1, 2}, {0, 2, 1, 3}, {1, 2, 1, 4}, {1, 0, 0, 4}};
    for (const Case& c : cases) {
        MarkRoom room;
        auto& w = room.w();
        auto& u = w.create<ob_Unit_A>(1000, 955);
        u.osob_pyl = c.osob_pyl;
        u.dop_bkrr = c.dop_bkrr;
        u.akt_plus = c.akt_plus;
        room.frames(1);
        const auto m = marks(w);
        SCOPED_TRACE(c.frame);
        if (c.frame < 0) {
            EXPECT_TRUE(m.empty());
            continue;
        }
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].sheet, sheets::ris_shtraf);
        EXPECT_EQ(m[0].frame, c.frame);
        EXPECT_EQ(m[0].x, u.x - 37);
        EXPECT_EQ(m[0].y, u.y - 145);

        // Selected, he shows his arrow and bars instead.
        u.Aktiv_Klik = 2;
        room.frames(1);
        EXPECT_TRUE(marks(w).empty());
    }
}

TEST(SoldierDrawing, HisMarksStandInFrontOfAComradeDrawnAfterHim) {
    // In a crowd a comrade's bars run over the place of his marks; the comrade, made later,
    // draws later, yet the marks must not hide under his bars.
    MarkRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    auto& comrade = w.create<ob_Unit_A>(975, 955);
    u.osob_pyl = 1;
    u.rs_slabt = 1;
    comrade.max_RR3 = 30;
    comrade.S3_RR = 15;
    room.frames(1);
    std::vector<std::size_t> mark_places, comrade_bars;
    const auto& requests = w.draw_list().requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const engine::DrawRequest& r = requests[i];
        if (r.kind == engine::DrawRequest::Kind::sprite &&
            (r.sprite.sheet == sheets::ris_shtraf || r.sprite.sheet == sheets::rs_eff_slbst))
            mark_places.push_back(i);
        if (r.kind == engine::DrawRequest::Kind::rect && r.rect.rect.left == comrade.x - 24) comrade_bars.push_back(i);
    }
    ASSERT_EQ(mark_places.size(), 2u);
    ASSERT_FALSE(comrade_bars.empty());
    for (std::size_t mark : mark_places) EXPECT_GT(mark, comrade_bars.back());
}

TEST(SoldierDrawing, TheSoldierATapTookStandsOutOfHisCrowdAtOnce) {
    // Three abreast: his neighbours' bars rise to the next row, where his arrow stands, and
    // their feet stand round his. Both comrades are made after him and draw later.
    MarkRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    auto& left = w.create<ob_Unit_A>(975, 955);
    auto& right = w.create<ob_Unit_A>(1025, 955);
    for (ob_Unit_A* s : {&u, &left, &right}) {
        s->max_RR3 = 30;
        s->S3_RR = 15;
    }
    u.Aktiv_Klik = 2;
    room.frames(1);
    constexpr engine::Color bright = engine::Color::hex(0xffd75e);
    std::size_t arrow = 0, comrades_last = 0;
    std::vector<std::size_t> ring_front;
    double ring_left = u.x, ring_right = u.x;
    const auto& requests = w.draw_list().requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const engine::DrawRequest& r = requests[i];
        if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::r_strel_go2) arrow = i;
        for (const ob_Unit_A* c : {&left, &right})
            if ((r.kind == engine::DrawRequest::Kind::rect && r.rect.rect.left == c->x - 24) ||
                (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheets::ui_soldier_bars &&
                 r.sprite.x == c->x))
                comrades_last = i;
        // The ring round his feet: bright strokes at the floor, in front of the feet there.
        if (r.kind == engine::DrawRequest::Kind::line && r.line.from == bright && r.line.y1 > u.y - 3 &&
            r.line.y2 > u.y - 3 && std::abs(r.line.x1 - u.x) <= 25) {
            ring_front.push_back(i);
            ring_left = std::min(ring_left, r.line.x1);
            ring_right = std::max(ring_right, r.line.x1);
        }
    }
    ASSERT_GT(arrow, 0u) << "his arrow";
    ASSERT_GT(comrades_last, 0u) << "his comrades' bars";
    EXPECT_GT(arrow, comrades_last) << "his arrow hides under a comrade's bars";
    ASSERT_FALSE(ring_front.empty()) << "no ring round his feet";
    EXPECT_LT(ring_left, u.x - 20);
    EXPECT_GT(ring_right, u.x + 20);
    for (std::size_t i : ring_front) EXPECT_GT(i, comrades_last) << "the ring's front half under a comrade";

    // Nobody selected: no ring.
    u.Aktiv_Klik = 0;
    room.frames(1);
    for (const engine::DrawRequest& r : w.draw_list().requests())
        EXPECT_FALSE(r.kind == engine::DrawRequest::Kind::line && r.line.from == bright && r.line.y1 > u.y - 3);
}

TEST(SoldierDrawing, TheWarningSignShowsHisLevelAndOnlyTheCriticalOnePulses) {
    MarkRoom room;
    auto& w = room.w();
    auto& u = w.create<ob_Unit_A>(1000, 955);
    for (double level : {1.0, 3.0}) {
        u.rs_slabt = level;
        room.frames(1);
        const auto m = marks(w);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].sheet, sheets::rs_eff_slbst);
        EXPECT_EQ(m[0].frame, level - 1);
        EXPECT_EQ(m[0].x, u.x + 37);
        EXPECT_DOUBLE_EQ(m[0].alpha, 0.9);
    }
    // Critical: from 0.9 down to 0.65 over 50 drawn frames, then back.
    std::vector<double> alphas;
    for (int f = 0; f < 52; ++f) {
        u.rs_slabt = 2;
        room.frames(1);
        alphas.push_back(marks(w).at(0).alpha);
    }
    EXPECT_DOUBLE_EQ(alphas[0], 0.895);
    EXPECT_DOUBLE_EQ(alphas[49], 0.65);
    EXPECT_DOUBLE_EQ(alphas[50], 0.9);
}

// A soldier by the view's left or right edge keeps his marks and bars whole: they move in
// together just as far as the edge asks, and over a soldier well inside they stay over him.
TEST(SoldierDrawing, MarksByTheViewsEdgeMoveInWhole) {
    MarkRoom room;
    auto& w = room.w();
    const engine::Rect view = w.camera().view();
    struct Case {
        double x;
        bool moved;
    };
    const Case cases[] = {{view.right - 4, true}, {view.left + 10, true}, {(view.left + view.right) / 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        auto& u = w.create<ob_Unit_A>(c.x, 955);
        u.akt_plus = 1;  // a new level's mark on his left
        u.rs_slabt = 1;  // a warning sign on his right
        u.max_RR3 = 30;
        u.S3_RR = 30;
        room.frames(1);
        const auto m = marks(w);
        ASSERT_EQ(m.size(), 2u);
        const double left = std::min(m[0].x, m[1].x), right = std::max(m[0].x, m[1].x);
        EXPECT_EQ(right - left, 74);
        EXPECT_GE(left - 16, view.left);
        EXPECT_LE(right + 16, view.right);
        EXPECT_EQ((left + right) / 2 != u.x, c.moved);
        u.destroy();
        room.frames(1);
    }
}

// Soldiers out of sight beyond a side edge each keep a sign there: comrades at about one
// height stand in a row inward from the edge behind one chevron, so five soldiers hurt in a
// room out of sight do not read as one; a comrade on another floor keeps his own place.
TEST(SoldierDrawing, SignsOfComradesBeyondOneEdgeStandInARow) {
    MarkRoom room;
    auto& w = room.w();
    const engine::Rect view = w.camera().view();
    const double beyond = view.left - 300;
    std::vector<ob_Unit_A*> crowd;
    for (double dx : {0.0, 20.0, 40.0}) crowd.push_back(&w.create<ob_Unit_A>(beyond + dx, 955));
    auto& upstairs = w.create<ob_Unit_A>(beyond, 655);
    for (ob_Unit_A* u : crowd) u->rs_slabt = 1;
    upstairs.rs_slabt = 2;
    room.frames(1);
    std::vector<Mark> at_edge;
    for (const Mark& m : marks(w))
        if (m.sheet == sheets::rs_eff_slbst && m.x > view.left) at_edge.push_back(m);
    ASSERT_EQ(at_edge.size(), 4u);
    std::vector<double> row;
    for (const Mark& m : at_edge)
        if (m.y == at_edge[0].y) row.push_back(m.x);
    ASSERT_EQ(row.size(), 3u) << "the crowd's three signs share one height";
    std::sort(row.begin(), row.end());
    EXPECT_EQ(row[0], view.left + 30);
    EXPECT_EQ(row[1] - row[0], 32);
    EXPECT_EQ(row[2] - row[1], 32);
    const auto other = std::find_if(at_edge.begin(), at_edge.end(), [&](const Mark& m) { return m.y != at_edge[0].y; });
    ASSERT_NE(other, at_edge.end());
    EXPECT_EQ(other->x, view.left + 30) << "a sign on another floor stands at the edge itself";
    // One chevron for the row and one for the sign upstairs: two strokes each, drawn twice.
    int chevron_lines = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::line && std::min(r.line.x1, r.line.x2) > view.left &&
            std::max(r.line.x1, r.line.x2) < view.left + 30)
            ++chevron_lines;
    EXPECT_EQ(chevron_lines, 8);
}

// A soldier the top bar hides, or one on a post over the top of the view, is pointed at by a
// chevron just under the bar, above him; one in sight, or beyond the side edge, gets none.
TEST(SoldierDrawing, ASoldierHiddenOverTheViewIsPointedAtFromUnderTheTopBar) {
    MarkRoom room;
    auto& w = room.w();
    const engine::Rect view = w.camera().view();
    const double middle = (view.left + view.right) / 2;
    struct Case {
        double x, y;
        bool pointed;
    };
    const Case cases[] = {{middle, view.top + 60, true},
                          {middle, view.top - 300, true},
                          {middle, view.top + 200, false},
                          {view.right + 200, view.top - 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        auto& u = w.create<ob_Unit_A>(c.x, c.y);
        room.frames(1);
        std::vector<engine::LineRequest> up;
        for (const engine::DrawRequest& r : w.draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::line && r.line.y2 < r.line.y1) up.push_back(r.line);
        EXPECT_EQ(!up.empty(), c.pointed);
        for (const engine::LineRequest& l : up) {
            EXPECT_EQ(l.x2, c.x);
            EXPECT_GT(l.y2, view.top + 44);
            EXPECT_LT(l.y1, view.top + 80);
        }
        u.destroy();
        room.frames(1);
    }
}

}  // namespace
}  // namespace holdout
