// A save that the disk refuses is shown to the player until a later one succeeds.

#include "game/save/save_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/save/memory_folder.h"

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
    auto world = testing::world_on(folder, scenes);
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

}  // namespace
}  // namespace holdout
