// A save that the disk refuses is shown to the player until a later one succeeds.

#include "game/save/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/save/memory_folder.h"
#include "game/save/save.h"

namespace holdout {
namespace {

bool shows(const engine::World& w, const std::string& what) {
    for (const engine::DrawRequest& r : w.draw_list().requests())
        if (r.kind == engine::DrawRequest::Kind::text && r.text.text.find(what) != std::string::npos) return true;
    return false;
}

TEST(SaveNotice, AFailedSaveIsShownUntilASaveSucceeds) {
    testing::MemoryFolder folder;
    engine::SceneTable scenes;
    auto world = testing::world_on(folder, scenes, draw_save_failure_in_front);
    world->create<ob_sistem>(0, 0);
    world->frame({});
    EXPECT_FALSE(shows(*world, "Saving failed"));

    folder.broken = true;
    world->storage().write("sts.vrk", "101\n");
    world->frame({});  // the commit at the end of this frame fails
    world->frame({});
    EXPECT_TRUE(shows(*world, "Saving failed"));
    EXPECT_TRUE(shows(*world, "No space left on device"));

    folder.broken = false;
    world->storage().write("sts.vrk", "1\n");
    world->frame({});
    world->frame({});
    EXPECT_FALSE(shows(*world, "Saving failed"));
    EXPECT_EQ(folder.file("sts.vrk"), "1\n");
}

TEST(SaveNotice, IsDrawnInFrontOfTheFirstDialogueAndGoesOnceTheDiskTakesSavesAgain) {
    testing::RealGame game("save-notice");
    namespace fs = std::filesystem;
    // A folder with something in it stands where each campaign file's temporary would go, so
    // the new game's first saves are refused.
    for (std::string_view file : campaign_files())
        fs::create_directories(game.save_folder() / (std::string(file) + engine::Storage::temp_suffix) / "in-the-way");
    game.run("wait 120");
    ASSERT_TRUE(game.w().exists<ob_osn_chat>());
    const auto& requests = game.w().draw_list().requests();
    std::size_t headline = requests.size();
    for (std::size_t i = 0; i < requests.size(); ++i)
        if (requests[i].kind == engine::DrawRequest::Kind::text &&
            requests[i].text.text.find("Saving failed") != std::string::npos)
            headline = i;
    ASSERT_LT(headline, requests.size()) << "no notice drawn";
    // Nothing but the notice's own detail line comes after its headline.
    EXPECT_EQ(requests.size() - headline, 2u);
    EXPECT_FALSE(fs::exists(game.save_folder() / "sts.vrk"));

    for (std::string_view file : campaign_files())
        fs::remove_all(game.save_folder() / (std::string(file) + engine::Storage::temp_suffix));
    game.run("wait " + std::to_string(engine::Storage::retry_frames + 2));
    EXPECT_FALSE(shows(game.w(), "Saving failed"));
    EXPECT_TRUE(fs::exists(game.save_folder() / "sts.vrk"));
}

}  // namespace
}  // namespace holdout
