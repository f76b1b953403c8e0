// The save folder on a POSIX disk. Every write is synced before it counts, so that a
// rename that follows it never exposes a half-written file.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage.h"

namespace engine {
namespace {

class DiskFileSystem final : public FileSystem {
public:
    // `out` keeps its old content when the file can't be opened, but may hold the first part of
    // the file when a later read fails.
    bool read(const std::string& path, std::string& out) override {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return failed();
        out.clear();
        char buf[16384];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal can interrupt the read before any data arrives; that is no error, so it is
            // tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // The reason is taken before the close, which may change errno.
                failed();
                ::close(fd);
                return false;
            }
            if (n == 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return true;
    }

    bool write_and_sync(const std::string& path, const std::string& data) override {
        // O_TRUNC empties an existing file at once, so a failure further on has already lost the
        // old content. To keep that, write under another name and rename over it.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return failed();
        bool ok = write_all(fd, data) && ::fsync(fd) == 0;
        if (!ok) failed();
        // A close error counts only when nothing failed before it, so the first reason is the one
        // kept.
        if (::close(fd) != 0 && ok) ok = failed();
        return ok;
    }

    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 || failed();
    }

    bool remove(const std::string& path) override {
        // What is already gone counts as removed.
        return ::unlink(path.c_str()) == 0 || errno == ENOENT || failed();
    }

    bool exists(const std::string& path) override {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

    bool make_dirs(const std::string& path) override {
        if (path.empty()) return true;
        std::string part;
        std::size_t pos = 0;
        while (pos != std::string::npos) {
            // Searching from pos + 1 steps over a leading slash: "/a/b" makes "/a", then "/a/b".
            // The last search gives npos, for which substr takes the whole path.
            pos = path.find('/', pos + 1);
            part = path.substr(0, pos);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return failed();
        }
        // EEXIST above is also what mkdir gives for a plain file of that name, so the end of the
        // path is checked to be a folder.
        struct stat st;
        if (::stat(path.c_str(), &st) != 0) return failed();
        if (!S_ISDIR(st.st_mode)) {
            reason_ = "it is a file, not a folder";
            return false;
        }
        return true;
    }

    bool sync_dir(const std::string& path) override {
        // Syncing a file does not cover its entry in the folder; a new name or a rename is sure to
        // outlast a power cut only once the folder itself is synced.
        int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return failed();
        bool ok = ::fsync(fd) == 0 || failed();
        ::close(fd);
        return ok;
    }

    bool list(const std::string& folder, std::vector<std::string>& names) override {
        names.clear();
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return failed();
        while (dirent* e = ::readdir(dir)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(std::move(name));
        }
        ::closedir(dir);
        return true;
    }

    std::string failure_reason() const override { return reason_; }

private:
    // One write may take fewer bytes than it was given: of 10000, if 4096 go out, the next round
    // starts 4096 further on with 5904 left.
    static bool write_all(int fd, const std::string& data) {
        const char* p = data.data();
        std::size_t left = data.size();
        while (left > 0) {
            ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            // A write of nothing sets no errno, so one is supplied for `failed` to put into words.
            if (n == 0) errno = EIO;
            if (n <= 0) return false;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }

    /// Remembers errno in words; always false, so a failing call can return it.
    bool failed() {
        // Must run straight after the failing call, before another call can change errno.
        reason_ = std::strerror(errno);
        return false;
    }

    std::string reason_;
};

}  // namespace

std::unique_ptr<FileSystem> make_disk_file_system() {
    return std::make_unique<DiskFileSystem>();
}

}  // namespace engine
