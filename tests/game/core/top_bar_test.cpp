#include "game/core/top_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/sistem.h"

namespace holdout {
namespace {

TEST(TopBar, ScrapAndRubbishShowInThousandsFromTenThousand) {
    EXPECT_EQ(stock_text(9999, true), "9999");
    EXPECT_EQ(stock_text(10000, true), "10k");
    EXPECT_EQ(stock_text(12345, true), "12k");
    EXPECT_EQ(stock_text(12345, false), "12345");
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
    ob_sistem& s = world->create<ob_sistem>(0, 0);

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

TEST_F(TopBarWorld, IsHiddenWhileADialogueIsOpenOrNoSquadIsCurrent) {
    auto& chat = world->create<Chat>(900, 450);
    world->set_active(chat, false);  // a paused runner still hides it
    EXPECT_TRUE(texts().empty());
    world->destroy(chat);
    s.N_otr = 0;
    EXPECT_TRUE(texts().empty());
}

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
