/*
 * The folder's path is built from the running test's suite and name, so the object has to be
 * created inside a test body. Files written through it vanish when it goes out of scope.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("holdout_") + info->test_suite_name() + "_" + info->name());
        // The path is the same on each run, so leftovers of a run that died before its destructor
        // are cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode keeps "\n" as one byte on each platform. The temporary stream closes at the
        // semicolon, so the caller can read the file at once.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    std::filesystem::path path_;
};
