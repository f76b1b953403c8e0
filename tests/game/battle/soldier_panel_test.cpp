#include "game/battle/soldier_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/soldiers/call_signs.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_bars.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {
namespace {

TEST(SoldierPanelColumns, ShareTheSpareRoomAndSqueezeEveryColumnAlikeWhenShort) {
    struct Case {
        std::array<double, 3> need, kept;
        std::array<double, 3> left, width;
    };
    const Case cases[] = {
        // Short texts: each column gets an even share of what is left.
        {{80, 80, 80}, {}, {16, 125.8333, 235.6667}, {101.3333, 101.3333, 101.3333}},
        // One long column takes what it needs, and all share the rest.
        {{80, 130, 80}, {}, {16, 109.1667, 252.3333}, {84.6667, 134.6667, 84.6667}},
        // Together too long: each gives up the same part of its need (304 of 392 here).
        {{110, 157, 125}, {}, {16, 109.8061, 240.0612}, {85.3061, 121.7551, 96.9388}},
        // A warning sign's room is kept whole: 280 left for 392 of texts.
        {{110, 157, 125}, {24, 0, 0}, {16, 127.0714, 247.7143}, {102.5714, 112.1429, 89.2857}},
        // A column with nothing to show still keeps its gaps.
        {{0, 0, 0}, {}, {16, 125.8333, 235.6667}, {101.3333, 101.3333, 101.3333}},
    };
    for (const Case& c : cases) {
        const SoldierPanelColumns got = soldier_panel_columns(c.need, c.kept);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(::testing::Message()
                         << "needs " << c.need[0] << ", " << c.need[1] << ", " << c.need[2] << ", column " << i);
            EXPECT_NEAR(got.left[i], c.left[i], 1e-3);
            EXPECT_NEAR(got.width[i], c.width[i], 1e-3);
        }
        // Never closer to the panel's right border than the first column stands to its left one,
        // and never two columns closer than the gap.
        EXPECT_GE(5 + soldier_panel_width - (got.left[2] + got.width[2]), got.left[0] - 5);
        EXPECT_NEAR(got.left[2] + got.width[2], soldier_panel_figures_right, 1e-6);
        EXPECT_GE(got.left[1] - got.left[0] - got.width[0], 8.5 - 1e-6);
        EXPECT_GE(got.left[2] - got.left[1] - got.width[1], 8.5 - 1e-6);
    }
}

/// The soldier panel's box in the view's own units, where it is drawn (it keeps its size and
/// place on screen at any zoom).
engine::Rect panel_in_view(const engine::World& w) {
    const engine::Rect r = w.first<ob_sis_boi>()->soldier_panel_rect();
    const engine::Camera& cam = w.camera();
    return {(r.left - cam.x) / cam.zoom(), (r.top - cam.y) / cam.zoom(), (r.right - cam.x) / cam.zoom(),
            (r.bottom - cam.y) / cam.zoom()};
}

/// A night at the works, settled, with soldier 1 picked: the panel shows him.
struct WorksSoldierPicked {
    explicit WorksSoldierPicked(const std::string& tag) : g(tag, 7) {
        g.enter("rm_maps_102", 150);
        g.run("wait 60");
        soldier = g.select_first_soldier(15);
    }
    testing::RealGame g;
    ob_osn_Un_pex* soldier = nullptr;
};

/// The widest filled bar of colour `c` drawn inside the soldier panel in the last frame; the
/// bars over the soldiers' heads share its colours, so only the panel's own count.
double widest_panel_bar(const engine::World& w, engine::Color c) {
    const engine::Rect panel = panel_in_view(w);
    double widest = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::rect && r.space == engine::Space::view && !r.rect.outline &&
            r.rect.rect.top > panel.top && r.rect.rect.bottom < panel.bottom && r.rect.color.r == c.r &&
            r.rect.color.g == c.g && r.rect.color.b == c.b)
            widest = std::max(widest, r.rect.rect.right - r.rect.rect.left);
    return widest;
}

/// The panel's texts of the last frame, row by row under its call-sign's line, left to right;
/// the soldier bar covers it from 346 px on.
std::map<int, std::vector<engine::TextRequest>> panel_rows(const engine::World& w, const engine::Rect& panel) {
    std::map<int, std::vector<engine::TextRequest>> rows;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::text || r.text.text.empty() || r.space != engine::Space::view)
            continue;
        const engine::Rect& b = r.text.layout.bounds;
        if (b.top < panel.top || b.left < panel.left || b.top > panel.bottom) continue;
        if (b.left >= panel.left - 5 + soldier_panel_figures_right) continue;  // the soldier bar's own labels
        const double below_name = b.top - panel.top - soldier_panel_name_height;
        if (below_name < -soldier_panel_row_pitch / 2) continue;  // the call-sign
        rows[static_cast<int>(std::lround(below_name / soldier_panel_row_pitch))].push_back(r.text);
    }
    for (auto& [top, row] : rows)
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.layout.bounds.left < b.layout.bounds.left; });
    return rows;
}

/// Checks the panel's texts of the last frame: apart from each other, clear of the soldier bar
/// and of the warning signs, and at `least_scale` or more. Returns how many signs were drawn.
int check_panel(const engine::World& w, double least_scale) {
    const ob_sis_boi* battle = w.first<ob_sis_boi>();
    if (!battle) {
        ADD_FAILURE() << "no battle controller";
        return 0;
    }
    const engine::Rect panel = panel_in_view(w);
    EXPECT_GT(panel.right, panel.left);
    const auto rows = panel_rows(w, panel);
    EXPECT_EQ(rows.size(), 4u);
    // One size of letters for the whole panel: a long word shrinks its neighbours with it.
    const double size = rows.empty() || rows.begin()->second.empty() ? 0 : rows.begin()->second[0].layout.scale_x;
    for (const auto& [top, row] : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const engine::Rect& b = row[i].layout.bounds;
            EXPECT_GE(row[i].layout.scale_x, least_scale) << "\"" << row[i].text << "\" is shrunk hard";
            EXPECT_EQ(row[i].layout.scale_x, size) << "\"" << row[i].text << "\" is of another size";
            EXPECT_LE(b.right, panel.left - 5 + soldier_panel_figures_right + 1e-6)
                << "\"" << row[i].text << "\" runs into the panel's right margin";
            EXPECT_GE(b.left, panel.left + soldier_panel_margin - 1e-6)
                << "\"" << row[i].text << "\" runs into the panel's left margin";
            if (i > 0) {
                EXPECT_GE(b.left - row[i - 1].layout.bounds.right, 8)
                    << "\"" << row[i - 1].text << "\" runs into \"" << row[i].text << "\"";
            }
        }
    }
    // A sign stands at the end of its cell; the reading before it keeps clear of it at the
    // largest its pulse draws it.
    int signs = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::rs_eff_slbst ||
            r.space != engine::Space::view)
            continue;
        if (!panel.contains(r.sprite.x, r.sprite.y)) continue;  // the one over the soldier's head
        ++signs;
        const engine::TextRequest* before = nullptr;
        for (const auto& [top, row] : rows)
            for (const engine::TextRequest& t : row)
                if (std::abs(t.layout.bounds.top + 11 - r.sprite.y) < 12 && t.layout.bounds.left < r.sprite.x &&
                    (!before || t.layout.bounds.left > before->layout.bounds.left))
                    before = &t;
        if (!before) {
            ADD_FAILURE() << "a warning sign with no reading before it";
            continue;
        }
        EXPECT_LE(before->layout.bounds.right, r.sprite.x - soldier_panel_sign_width / 2 + 1e-6)
            << "\"" << before->text << "\" runs under its sign";
    }
    return signs;
}

// The special attack loads one round on top of a full magazine: "3/3 +1", never "4/3".
TEST(SoldierPanel, MagazineReadingCountsSpecialRoundsApart) {
    struct Case {
        double held, size, special;
        std::string reading;
    };
    const Case cases[] = {
        {3, 3, 0, "3/3"},    {0, 12, 0, "0/12"},  {4, 3, 1, "3/3 +1"},
        {1, 3, 1, "0/3 +1"}, {5, 3, 2, "3/3 +2"}, {0, 3, 1, "0/3"},  // emptied for a reload
    };
    for (const Case& c : cases)
        EXPECT_EQ(magazine_reading(c.held, c.size, c.special), c.reading)
            << c.held << " of " << c.size << " with " << c.special << " special";
}

TEST(SoldierPanel, LongestReadingsInEveryLanguageKeepApartAtASoundSize) {
    for (int language = 0; language <= 5; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        testing::RealGame g("soldier-panel", 7, testing::baked_data(), language);
        g.enter("rm_maps_102", 150);
        g.run("wait 60");
        engine::World& w = g.w();
        ob_sistem& s = sistem(w);
        ob_osn_Un_pex* soldier = g.select_first_soldier(15);
        ASSERT_NE(soldier, nullptr);
        // Every percentage at its longest. The figures keep a margin to the panel's right border
        // as wide as the one on its left, so Russian's longest vitals give up a little more.
        s.S[1].KT = s.S[1].ZD = s.S[1].RD = 100;
        s.S[1].ED = s.S[1].VD = 100;
        soldier->KT = soldier->ZD = soldier->RD = 100;
        soldier->ED = soldier->VD = 100;
        soldier->HP = soldier->EN = 100;
        soldier->stats.BR = 100;
        for (double& level : soldier->needs.rs_slb) level = 0;
        g.run("wait 1");
        EXPECT_EQ(check_panel(w, 0.78), 0);
        // Then a wounded soldier: his health and his bleeding warned, each with its sign, beside
        // the longest bleeding. Two signs keep room for their whole pulse, 52 px of the panel's
        // 304, so here every column gives up more (Russian's long words most), but alike.
        soldier->HP = 25;
        soldier->needs.rs_slb[static_cast<int>(Vital::HP)] = 1;
        soldier->needs.rs_slb[static_cast<int>(Vital::KT)] = 2;
        g.run("wait 1");
        EXPECT_EQ(check_panel(w, 0.66), 2);
    }
}

/// Whether the last frame drew the panel's name line (the soldier's name at its top left).
bool panel_names(const engine::World& w, const std::string& name) {
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text == name) return true;
    return false;
}

/// Whether the last frame drew `name` over a filled plate of the view that holds it whole and
/// shows at all.
bool name_on_a_plate(const engine::World& w, const std::string& name) {
    const auto& requests = w.draw_list().requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].kind != engine::DrawRequest::Kind::text || requests[i].text.text != name) continue;
        const engine::Rect& b = requests[i].text.layout.bounds;
        for (std::size_t j = 0; j < i; ++j) {
            const engine::DrawRequest& r = requests[j];
            if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline && r.rect.alpha > 0 &&
                r.space == engine::Space::view && r.rect.rect.left <= b.left && r.rect.rect.right >= b.right &&
                r.rect.rect.top <= b.top && r.rect.rect.bottom >= b.bottom)
                return true;
        }
    }
    return false;
}

/// Whether the last frame drew the panel's plate: a filled rectangle of its size.
bool panel_plate_drawn(const engine::World& w) {
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::rect && !r.rect.outline &&
            r.rect.rect.height() == soldier_panel_height && r.rect.rect.width() == soldier_panel_width)
            return true;
    return false;
}

TEST(SoldierPanel, IsNeverAnEmptyBoxAndKeepsItsSoldierWhileSlidingOut) {
    testing::RealGame g("soldier-panel-empty", 7, testing::baked_data(), 0);
    g.enter("rm_maps_102", 150);
    engine::World& w = g.w();
    ob_sis_boi* battle = w.first<ob_sis_boi>();
    ASSERT_NE(battle, nullptr);
    // Before anyone is chosen the panel shows nothing, however the bar stands.
    for (int frame = 0; frame < 8; ++frame) {
        g.run("wait 1");
        EXPECT_FALSE(panel_plate_drawn(w)) << "frame " << frame;
    }
    g.run("wait 60");
    // The night's first pick slides the panel in from far off the edge: its rows come in on
    // their plate from the first frame they show, never over the street on their own.
    ob_osn_Un_pex* soldier = g.select_first_soldier(0);
    ASSERT_NE(soldier, nullptr);
    const ob_sistem& s = sistem(w);
    const std::string name(call_sign(s.N_otr, soldier->sold_N));
    int shown = 0;
    for (int frame = 0; frame < 15; ++frame) {
        g.run("wait 1");
        if (!panel_names(w, name)) continue;
        ++shown;
        EXPECT_TRUE(name_on_a_plate(w, name)) << "frame " << frame << " shows his rows without their plate";
    }
    EXPECT_GT(shown, 0);
    g.run("wait 10");
    ASSERT_TRUE(panel_names(w, name));
    EXPECT_TRUE(name_on_a_plate(w, name)) << "his call-sign is read over the scene, not on the panel";
    // Deselected, the panel slides out with his figures still on it, never as an empty plate.
    battle->aktiv_id = {};  // as a tap beside him does
    battle->aktiv_A = BarState::build_general_bar;
    for (int frame = 0; frame < 8; ++frame) {
        g.run("wait 1");
        if (panel_plate_drawn(w)) {
            EXPECT_TRUE(panel_names(w, name)) << "frame " << frame;
        }
    }
}

// The wall and its post stand at a scene's far left, under the panel: the panel keeps under the
// street, so the soldier fighting there and the monsters at his feet are seen whole, in a
// 16:9 window and in a 21:9 one.
TEST(SoldierPanel, StandsUnderTheStreetWhereTheWallIsFought) {
    for (const int window_w : {1600, 2100}) {
        SCOPED_TRACE("window " + std::to_string(window_w));
        testing::RealGame g("soldier-panel-street", 7, testing::baked_data(), 0, window_w, 900);
        g.enter("rm_maps_102", 150);
        g.run("wait 60");
        engine::World& w = g.w();
        ob_osn_Un_pex* soldier = g.select_first_soldier(15);
        ASSERT_NE(soldier, nullptr);
        const engine::Rect panel = w.first<ob_sis_boi>()->soldier_panel_rect();
        ASSERT_FALSE(panel.empty());
        // Whoever stands on the street stands where the squad does, on the ground floor.
        EXPECT_GT(panel.top, soldier->y) << "the panel reaches up over the street";
        EXPECT_LE(panel.bottom, w.camera().view().bottom);
    }
}

// A soldier comes into every fresh battle with his magazines empty and reloads them: his
// "Main 0/3" is shown with the reload counting up under it, and a loaded magazine has none.
TEST(SoldierPanel, AnEmptyMagazineShowsItsReloadUnderItsRounds) {
    WorksSoldierPicked night("soldier-panel-reload");
    testing::RealGame& g = night.g;
    engine::World& w = g.w();
    ob_osn_Un_pex* soldier = night.soldier;
    ASSERT_NE(soldier, nullptr);
    auto reload_width = [&] { return widest_panel_bar(w, reload_yellow); };
    soldier->S3_RR = soldier->max_RR3;
    soldier->S2_RR = soldier->max_RR2;
    g.frames(1);
    EXPECT_EQ(reload_width(), 0);
    // Emptied a quarter of the way through the main weapon's reload, then halfway.
    soldier->S3_RR = 0;
    soldier->tm_ra3 = soldier->S3_RA * 30 / 4;
    g.frames(1);
    const double quarter = reload_width();
    soldier->tm_ra3 = soldier->S3_RA * 30 / 2;
    g.frames(1);
    EXPECT_GT(quarter, 0);
    EXPECT_GT(reload_width(), quarter);
}

// The bar over a soldier's head is his magazines, not his health: the panel shows the same
// strips, in the same colours, under "Main" and "Sidearm", and none under his health.
TEST(SoldierPanel, EachMagazineShowsItsOverheadBarUnderItsRounds) {
    WorksSoldierPicked night("soldier-panel-magazines");
    testing::RealGame& g = night.g;
    engine::World& w = g.w();
    ob_osn_Un_pex* soldier = night.soldier;
    ASSERT_NE(soldier, nullptr);
    ASSERT_GT(soldier->max_RR3, 1);
    ASSERT_GT(soldier->max_RR2, 0);
    auto strip = [&](engine::Color c) { return widest_panel_bar(w, c); };
    soldier->S3_RR = soldier->max_RR3;
    soldier->S2_RR = soldier->max_RR2;
    soldier->razrvn = 0;
    soldier->Aktiv_RGA = 0;
    g.frames(1);
    const double full = strip(main_magazine_orange);
    EXPECT_GT(full, 0) << "a full main magazine: a full orange strip";
    EXPECT_GT(strip(sidearm_magazine_khaki), 0) << "and the sidearm's khaki one";
    soldier->S3_RR = std::floor(soldier->max_RR3 / 2);
    g.frames(1);
    EXPECT_NEAR(strip(main_magazine_orange), full * soldier->S3_RR / soldier->max_RR3, 0.5)
        << "the strip follows the rounds, as the bar over his head does";
    soldier->razrvn = 1;
    g.frames(1);
    EXPECT_EQ(strip(main_magazine_orange), 0);
    EXPECT_GT(strip(magazine_loaded_red), 0) << "explosive rounds are red here as over his head";
}

}  // namespace
}  // namespace holdout
