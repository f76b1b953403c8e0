#pragma once
// The save folder. Writes are staged, readable at once, and committed together at the end
// of a frame in which no save is still under way: temporary file, sync, rename, with a
// journal so that an interrupted commit is finished on the next launch. After a kill at
// any moment the folder holds the whole old set or the whole new one.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The file operations a commit uses, so that tests can fail any one of them.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool read(const std::string& path, std::string& out) = 0;
    virtual bool write_and_sync(const std::string& path, const std::string& data) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual bool make_dirs(const std::string& path) = 0;
    virtual bool sync_dir(const std::string& path) = 0;
    /// The plain file names in a folder. One that cannot list leaves stray temporaries
    /// behind after a kill; they do no harm, since the next commit writes over them.
    virtual bool list(const std::string& folder, std::vector<std::string>& names) {
        (void)folder;
        names.clear();
        return false;
    }
    /// Why the last failed operation failed, in a few words ("No space left on device").
    virtual std::string failure_reason() const { return {}; }
};

/// The real disk.
std::unique_ptr<FileSystem> make_disk_file_system();

/// Formats a number in the shortest form that reads back exactly, whatever the locale.
std::string format_number(double v);
/// Reads a number written by format_number (or any plain decimal); nullopt if it is not one.
std::optional<double> parse_number(std::string_view s);

class Storage {
public:
    Storage(std::string folder, FileSystem& fs);

    /// Finishes a commit that a kill interrupted. Call once at launch.
    void recover();

    /// Stages a whole file; visible to `read` at once.
    void write(const std::string& name, std::string contents);
    /// A staged or committed file; nullopt when it does not exist.
    std::optional<std::string> read(const std::string& name) const;
    bool exists(const std::string& name) const;

    /// A save spread over several frames holds the commit until it is released.
    void hold() { ++holds_; }
    void release() {
        if (holds_ > 0) --holds_;
    }

    enum class CommitResult : std::uint8_t { nothing, committed, held, failed };
    /// Called by the world at the end of a frame. After a failure the staged files wait;
    /// the commit is tried again once new data is staged, or after `retry_frames` calls.
    CommitResult commit();
    static constexpr int retry_frames = 60;
    /// Set when the last commit failed; the old save is still whole. Cleared on success.
    const std::string& last_error() const { return last_error_; }

    const std::string& folder() const { return folder_; }

    /// File names the commit machinery uses; the game never names a save like these.
    static constexpr const char* temp_suffix = ".saving";
    static constexpr const char* journal_name = "commit-journal";

private:
    std::string path(const std::string& name) const;
    bool finish_pending_commit();
    bool write_temporaries();
    bool write_journal();
    bool move_into_place();
    void discard_temporaries();
    CommitResult fail(const std::string& what);
    std::string folder_;
    FileSystem& fs_;
    std::map<std::string, std::string> staged_;
    int holds_ = 0;
    int retry_wait_ = 0;
    std::string last_error_;
};

/// A record file: one number a line. Missing or short files read as zeros.
class RecordReader {
public:
    explicit RecordReader(std::optional<std::string> contents);
    double next();  ///< 0 past the end or on a line that is no number
    bool found() const { return found_; }
    std::size_t size() const { return values_.size(); }  ///< values in the file, words included

private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
    bool found_ = false;
};

class RecordWriter {
public:
    void number(double v);
    std::string str() const { return out_; }

private:
    std::string out_;
};

}  // namespace engine
