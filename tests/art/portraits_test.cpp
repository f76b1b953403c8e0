// The dialogue's speaker busts as this build baked them: each speaker's clothes read on the
// near-black frame the dialogue draws behind his portrait.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "baked_atlas.h"
#include "game/contrast.h"

namespace {

constexpr int speakers = 18;
const engine::Color frame_plate = engine::Color::hex(0x0e141b);

TEST(Portraits, EverySpeakersClothesReadOnThePortraitsFrame) {
    // ALICE's jacket was once painted in the frame's own black: in the dialogue her head
    // floated over nothing. Her clothes, and every speaker's, must stand out of the frame.
    holdout::testing::BakedAtlas& atlas = holdout::testing::baked_atlas();
    ASSERT_TRUE(atlas.error.empty()) << atlas.error;
    const engine::SheetInfo* s = atlas.table.find("ris_person");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->frames, 2 * speakers);
    std::vector<bake::Image>& pages = atlas.pages;

    for (int frame = 0; frame < speakers; ++frame) {
        const engine::AtlasFrame& a = s->atlas[std::size_t(frame)];
        // The shoulders: a band across the chest under the collar, clear of the shoulder patch.
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 204; y < 226; ++y)
            for (int x = 50; x < 170; ++x) {
                const int px = int(x * s->bake_scale) - a.trim_x, py = int(y * s->bake_scale) - a.trim_y;
                if (px < 0 || py < 0 || px >= a.w || py >= a.h) continue;
                const std::uint32_t p = pages[a.page].row(a.y + py)[a.x + px];
                if ((p >> 24) < 255) continue;
                r += p >> 16 & 255;
                g += p >> 8 & 255;
                b += p & 255;
                ++n;
            }
        ASSERT_GT(n, 1000) << "speaker " << frame + 1 << " has no shoulders";
        const engine::Color clothes{std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n)};
        EXPECT_GE(holdout::testing::contrast(clothes, frame_plate), 1.5) << "speaker " << frame + 1;
    }
}

}  // namespace
