// The sheets and atlas pages of this build's baked data, read once for every test that looks at
// the pixels the game draws.
#pragma once

#include <string>
#include <vector>

#include "bake/image.h"
#include "engine/sheet_info.h"

namespace holdout::testing {

struct BakedAtlas {
    engine::SheetTable table;
    std::vector<bake::Image> pages;  ///< the atlas pages, in the order of `table.pages()`
    std::string error;               ///< why the sheet table did not load; empty once it has
};

/// This build's sheet table and atlas pages, read from the baked data on first use.
inline BakedAtlas& baked_atlas() {
    static BakedAtlas atlas = [] {
        BakedAtlas a;
        const std::string dir = HOLDOUT_TEST_DATA_DIR;
        if (!a.table.load(dir + "/sheets.toml", a.error)) return a;
        for (const std::string& page : a.table.pages()) a.pages.push_back(bake::Image::read_png(dir + "/" + page));
        return a;
    }();
    return atlas;
}

}  // namespace holdout::testing
