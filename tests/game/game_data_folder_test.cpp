/*
 * Checks how find_data_folder gets from the name a program was started with to the folder of its
 * data. The fixture makes a private tree under the temporary directory, program() puts an
 * executable script into it, and the tests lay data folders around that script and compare the
 * returned path as a string. The working directory and PATH belong to the whole process, so a test
 * that changes one puts the saved value back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // Results are compared as strings, so links in the temporary path are resolved first; the
        // process id keeps parallel runs apart.
        root_ = fs::canonical(fs::temp_directory_path()) / ("holdout_datafolder_" + std::to_string(::getpid()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        // With an error code, a file that cannot be removed does not throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path program(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "holdout") << "#!/bin/sh\n";
        fs::permissions(folder / "holdout", fs::perms::owner_all);
        return folder / "holdout";
    }
    fs::path root_;
};

TEST_F(DataFolderTest, BesideTheProgramOrInTheInstalledShareFolder) {
    // A build folder: build/holdout with build/data.
    const fs::path built = program(root_ / "build");
    fs::create_directories(root_ / "build" / "data");
    EXPECT_EQ(holdout::find_data_folder(built.string()), (root_ / "build" / "data").string());

    // An install: prefix/bin/holdout with prefix/share/holdout.
    const fs::path installed = program(root_ / "prefix" / "bin");
    fs::create_directories(root_ / "prefix" / "share" / "holdout");
    EXPECT_EQ(holdout::find_data_folder(installed.string()), (root_ / "prefix" / "share" / "holdout").string());

    // Through a link to the program, and from another working directory by a relative path.
    fs::create_symlink(installed, root_ / "link");
    EXPECT_EQ(holdout::find_data_folder((root_ / "link").string()), (root_ / "prefix" / "share" / "holdout").string());
    const fs::path before = fs::current_path();
    fs::current_path(root_ / "prefix");
    EXPECT_EQ(holdout::find_data_folder("bin/holdout"), (root_ / "prefix" / "share" / "holdout").string());
    fs::current_path(before);
}

TEST_F(DataFolderTest, ABareNameIsLookedUpOnThePath) {
    program(root_ / "prefix" / "bin");
    fs::create_directories(root_ / "prefix" / "share" / "holdout");
    const char* old = std::getenv("PATH");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = old != nullptr ? old : "";
    // The first entry does not exist, so the search has to pass over it to the next.
    setenv("PATH", ("/nonexistent:" + (root_ / "prefix" / "bin").string()).c_str(), 1);
    const std::string found = holdout::find_data_folder("holdout");
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(found, (root_ / "prefix" / "share" / "holdout").string());
}

}  // namespace
