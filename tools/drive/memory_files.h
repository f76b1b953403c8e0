#pragma once
// A save folder that lives in memory: for throwaway games that must not touch the disk.

#include <map>
#include <set>
#include <string>

#include "engine/storage.h"

namespace holdout::drive {

class MemoryFileSystem : public engine::FileSystem {
public:
    bool read(const std::string& path, std::string& out) override;
    bool write_and_sync(const std::string& path, const std::string& data) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    bool exists(const std::string& path) override;
    bool make_dirs(const std::string& path) override;
    bool sync_dir(const std::string& /*path*/) override { return true; }

private:
    std::map<std::string, std::string> files_;
    std::set<std::string> folders_;
};

}  // namespace holdout::drive
