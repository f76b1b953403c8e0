#include "game/core/top_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sheet_ids.h"
#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/real_game.h"
#include "game/save/save_notice.h"

namespace holdout {
namespace {

TEST(TopBar, ScrapAndRubbishShowInThousandsFromTenThousand) {
    EXPECT_EQ(stock_text(9999, true), "9999");
    EXPECT_EQ(stock_text(10000, true), "10k");
    EXPECT_EQ(stock_text(12345, true), "12k");
    EXPECT_EQ(stock_text(12345, false), "12345");
    // A count from a damaged save is shown as the largest the bar can hold, never wrapped.
    EXPECT_EQ(stock_text(1e308, false), "9000000000000000000");
    EXPECT_EQ(stock_text(1e308, true), "9000000000000000000k");
    EXPECT_EQ(stock_text(-1e308, false), "-9000000000000000000");
}

struct Chat : engine::Object<Chat, engine::Instance> {
    static constexpr std::string_view type_name = "ob_osn_chat";
};
struct Battle : engine::Object<Battle, engine::Instance> {
    static constexpr std::string_view type_name = "ob_sis_boi";
};

class TopBarWorld : public ::testing::Test {
protected:
    engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        t.add<Chat>();
        t.add<Battle>();
        return t;
    }();
    std::unique_ptr<engine::World> world = [this] {
        engine::WorldSetup setup;
        setup.types = &types;
        return std::make_unique<engine::World>(std::move(setup));
    }();
    ob_sistem& s = [this]() -> ob_sistem& {
        ob_sistem& made = world->create<ob_sistem>(0, 0);
        made.NGame = ResumeCode::world_map;  // a campaign is under way
        return made;
    }();

    std::vector<std::string> texts() {
        world->frame({});
        std::vector<std::string> out;
        for (const engine::DrawRequest& r : world->draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::text) out.push_back(r.text.text);
        return out;
    }
};

TEST_F(TopBarWorld, ShowsTheDayOrInBattleTheTemperatureAndOnlyTheBonusesThatRun) {
    s.day = 7;
    s.rs_mt0 = 15000;
    std::vector<std::string> shown = texts();
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[0], "Day 7");
    EXPECT_EQ(shown[1], "15k");

    world->create<Battle>(0, 0);
    s.rs_tmp = -12.5;
    s.atk_ogon = 30;
    shown = texts();
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[0], "-12°C");
    EXPECT_EQ(shown[1], "+30%");
}

TEST(TopBar, TheDayKeepsInsideItsWellInEveryLanguage) {
    // "Tag 365" or "День 365" ran past the well's end at 140 into the next icon. The longest,
    // "Giorno 365", is narrowed to about three quarters of its width to fit.
    for (int language = 0; language <= 5; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        testing::RealGame g("top-bar-day", 7, testing::baked_data(), language);
        g.enter("rm_map_Osn", 150);
        g.run("wait 30");
        sistem(g.w()).day = 365;
        g.run("wait 2");
        int seen = 0;
        for (const engine::DrawRequest& r : g.w().draw_list().requests()) {
            if (r.kind != engine::DrawRequest::Kind::text || r.text.text.find("365") == std::string::npos) continue;
            // The plate of a road choice says the day too, on its own lines under the bar.
            if (r.text.text.find('#') != std::string::npos) continue;
            ++seen;
            EXPECT_LE(r.text.layout.bounds.right, 140) << r.text.text;
            EXPECT_GE(r.text.layout.scale_x, 0.7) << r.text.text;
        }
        EXPECT_EQ(seen, 1);
    }
}

TEST_F(TopBarWorld, IsHiddenWhileADialogueIsOpenNoSquadIsCurrentOrNoCampaignIsRead) {
    auto& chat = world->create<Chat>(900, 450);
    world->set_active(chat, false);  // a paused runner still hides it
    EXPECT_TRUE(texts().empty());
    world->destroy(chat);
    s.N_otr = 0;
    EXPECT_TRUE(texts().empty());
    s.N_otr = 1;
    ASSERT_FALSE(texts().empty());
    s.NGame = ResumeCode::none;  // the launch has not read the campaign yet
    EXPECT_TRUE(texts().empty());
}

/// The bar's pictures need the sheets' frame counts: a table in which every id the bar names
/// resolves, on a view of the given aspect.
class TopBarPictures : public ::testing::TestWithParam<double> {
protected:
    engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        t.add<Battle>();
        return t;
    }();
    engine::SheetTable sheets = [] {
        engine::SheetTable t;
        for (int i = 0; i <= static_cast<int>(sheets::r_zn_tem); ++i) {
            engine::SheetInfo info;
            info.name = "sheet" + std::to_string(i);
            info.frames = 48;
            t.add(info);
        }
        return t;
    }();
    std::unique_ptr<engine::World> world = [this] {
        engine::WorldSetup setup;
        setup.types = &types;
        setup.sheets = &sheets;
        setup.aspect = GetParam();
        return std::make_unique<engine::World>(std::move(setup));
    }();
    ob_sistem& s = [this]() -> ob_sistem& {
        ob_sistem& made = world->create<ob_sistem>(0, 0);
        made.NGame = ResumeCode::world_map;  // a campaign is under way
        return made;
    }();

    std::vector<engine::SpriteRequest> sprites(engine::SheetId sheet) {
        std::vector<engine::SpriteRequest> out;
        for (const engine::DrawRequest& r : world->draw_list().requests())
            if (r.kind == engine::DrawRequest::Kind::sprite && r.sprite.sheet == sheet) out.push_back(r.sprite);
        return out;
    }
    /// The frame of the stock icon just left of a text at (x, y), or -1 where there is none.
    int icon_left_of(double x, double icon_y) {
        for (const engine::SpriteRequest& sp : sprites(sheets::r_zn_res))
            if (sp.x < x && sp.x > x - 40 && sp.y == icon_y) return static_cast<int>(sp.frame);
        return -1;
    }
};

TEST_P(TopBarPictures, EveryCountSitsBesideItsOwnIconOnAStripToTheViewsEdge) {
    // Distinct counts tell the columns apart.
    const std::pair<double ob_sistem::*, int> shown[] = {
        {&ob_sistem::rs_mt0, 0},  {&ob_sistem::rs_mt1, 1},  {&ob_sistem::rs_mt2, 2}, {&ob_sistem::rs_mt3, 3},
        {&ob_sistem::rs_xl0, 4},  {&ob_sistem::rs_xl1, 5},  {&ob_sistem::rs_xl2, 6}, {&ob_sistem::rs_tp0, 8},
        {&ob_sistem::rs_ed1, 11}, {&ob_sistem::rs_vd1, 13},
    };
    for (std::size_t i = 0; i < std::size(shown); ++i) s.*shown[i].first = 101 + static_cast<double>(i);
    s.day = 3;
    world->frame({});
    int matched = 0;
    for (const engine::DrawRequest& r : world->draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::text) continue;
        const double x = r.text.layout.anchor_x;
        if (r.text.text == "Day 3") {
            EXPECT_EQ(icon_left_of(x, 22), static_cast<int>(StockIcon::day));
        }
        for (std::size_t i = 0; i < std::size(shown); ++i) {
            if (r.text.text != std::to_string(101 + i)) continue;
            EXPECT_EQ(icon_left_of(x, 22), shown[i].second) << r.text.text;
            ++matched;
        }
    }
    EXPECT_EQ(matched, 10);

    // The strip reaches the right edge of the view however wide it is.
    const double view_w = GetParam() * engine::Camera::rest_height;
    double reach = 0;
    for (const engine::SpriteRequest& sp : sprites(sheets::r_verx_ressB)) reach = std::max(reach, sp.x + 1600);
    for (const engine::SpriteRequest& sp : sprites(sheets::r_verx_ressB2)) reach = std::max(reach, sp.x + 400);
    EXPECT_GE(reach, view_w);
}

TEST_P(TopBarPictures, InBattleShowsTheThermometerBandAndEachRunningBonusWithItsIcon) {
    world->create<Battle>(0, 0);
    s.n_tmp = 4;
    s.atk_ogon = 30;
    s.proiz_lD = 5;
    world->frame({});
    const auto thermometer = sprites(sheets::r_zn_tem);
    ASSERT_EQ(thermometer.size(), 1u);
    EXPECT_EQ(thermometer[0].frame, 4);

    const double view_w = GetParam() * engine::Camera::rest_height;
    std::vector<std::pair<int, double>> bonus;  // frame, x of the icons below the strip
    for (const engine::SpriteRequest& sp : sprites(sheets::r_zn_res))
        if (sp.y > 44) bonus.emplace_back(static_cast<int>(sp.frame), sp.x);
    ASSERT_EQ(bonus.size(), 2u);
    EXPECT_EQ(bonus[0], std::make_pair(1, 125.0));                                                // details
    EXPECT_EQ(bonus[1], std::make_pair(static_cast<int>(StockIcon::fire_attack), view_w - 300));  // fire
    // Each text beside its icon: 10 to the right on the left, 15 on the right.
    std::vector<std::pair<std::string, double>> texts;
    for (const engine::DrawRequest& r : world->draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text.front() == '+')
            texts.emplace_back(r.text.text, r.text.layout.anchor_x);
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, double>>{{"+5%", 135}, {"+30%", view_w - 285}}));
}

INSTANTIATE_TEST_SUITE_P(Aspects, TopBarPictures, ::testing::Values(16.0 / 9.0, 21.0 / 9.0));

/// A disk that is full.
class FullDisk : public engine::FileSystem {
public:
    bool read(const std::string&, std::string&) override { return false; }
    bool write_and_sync(const std::string&, const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool remove(const std::string&) override { return true; }
    bool exists(const std::string&) override { return false; }
    bool make_dirs(const std::string&) override { return true; }
    bool sync_dir(const std::string&) override { return true; }
    std::string failure_reason() const override { return "No space left on device"; }
};

TEST(SaveFailure, IsShownToThePlayerWithItsReason) {
    FullDisk disk;
    engine::WorldSetup setup;
    setup.files = &disk;
    setup.save_folder = "save";
    setup.front_draw = draw_save_failure_in_front;  // as the game sets it up
    engine::World w(std::move(setup));
    auto& s = w.create<ob_sistem>(0, 0);
    s.sis_save = 1;
    w.frame({});  // written and committed at the end of the frame: the commit fails
    w.frame({});
    bool headline = false, reason = false;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::text) continue;
        headline = headline || r.text.text.find("Saving failed") != std::string::npos;
        reason = reason || r.text.text.find("No space left") != std::string::npos;
    }
    EXPECT_TRUE(headline);
    EXPECT_TRUE(reason);
}

}  // namespace
}  // namespace holdout
