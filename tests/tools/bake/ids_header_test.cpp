/*
 * Checks that generated id headers depend on the set of names and not on the order they were found
 * in, that unusable names are refused, and that writing unchanged text does not touch the file. A
 * build that goes by file times then has no reason to recompile what includes the header.
 */
#include "bake/ids_header.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "temp_folder.h"

namespace {

TEST(IdsHeader, IdsFollowSortedNamesWhateverTheOrderFound) {
    auto a = bake::ids_header(bake::sorted_unique_names({"ui_pointer", "r_bron_telo", "r_bron_golova"}, "sheets"),
                              "sheets", "SheetId", "");
    auto b = bake::ids_header(bake::sorted_unique_names({"r_bron_golova", "ui_pointer", "r_bron_telo"}, "sheets"),
                              "sheets", "SheetId", "");
    EXPECT_EQ(a, b);
    // Sorted, "r_bron_g" comes before "r_bron_t" and both before "ui", which gives 0, 1 and 2.
    EXPECT_NE(a.find("inline constexpr engine::SheetId r_bron_golova{0};"), std::string::npos);
    EXPECT_NE(a.find("inline constexpr engine::SheetId r_bron_telo{1};"), std::string::npos);
    EXPECT_NE(a.find("inline constexpr engine::SheetId ui_pointer{2};"), std::string::npos);
    EXPECT_NE(a.find("namespace holdout::sheets {"), std::string::npos);
}

TEST(IdsHeader, RepeatedOrUnusableNamesAreErrors) {
    EXPECT_THROW(bake::sorted_unique_names({"a", "b", "a"}, "sheets"), bake::BakeError);
    // Each name becomes a C++ constant, and a hyphen can't be part of one.
    EXPECT_THROW(bake::sorted_unique_names({"ui-pointer"}, "sheets"), bake::BakeError);
}

TEST(IdsHeader, UnchangedTextLeavesTheFileAlone) {
    TempFolder dir;
    auto path = dir.path() / "sheet_ids.h";
    EXPECT_TRUE(bake::write_if_changed(path, "one"));
    auto before = std::filesystem::last_write_time(path);
    // The pause lets a mistaken rewrite show as a later file time even where the clock ticks
    // coarsely.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(bake::write_if_changed(path, "one"));
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    EXPECT_TRUE(bake::write_if_changed(path, "two"));
    EXPECT_EQ(bake::read_file(path), "two");
}

}  // namespace
