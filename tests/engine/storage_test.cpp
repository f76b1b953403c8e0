// The save folder must hold the whole old set or the whole new one whatever fails or
// wherever the program is killed, and numbers must read back exactly.

#include "engine/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

/// An in-memory folder whose Nth operation fails, or kills the program.
class FakeFileSystem : public FileSystem {
public:
    // Thrown by tick() to stand for the process dying. The exception leaves commit() at the exact
    // operation chosen, and files keeps whatever the disk held at that moment.
    struct Killed {};

    // Keyed by full path, such as "save/slot1". Plain value members make a copy of the object an
    // independent copy of the disk, which the failure test relies on.
    std::map<std::string, std::string> files;
    std::set<std::string> dirs;
    // Numbers the operations from 1, since tick() adds one before it compares. It never goes down
    // except when prepare() resets it, so a given fault strikes once and later calls go through.
    int calls = 0;
    int fail_at = -1;  ///< this call returns false
    int kill_at = -1;  ///< this call throws Killed; a write leaves half its data behind

    bool read(const std::string& path, std::string& out) override {
        if (!tick()) return false;
        auto it = files.find(path);
        if (it == files.end()) return false;
        out = it->second;
        return true;
    }
    bool write_and_sync(const std::string& path, const std::string& data) override {
        // This has to come before tick(), which throws on a kill, and so it looks one call ahead
        // with calls + 1. Killed while writing the six bytes of "added\n", it leaves "add" in
        // place of any earlier content.
        if (calls + 1 == kill_at) files[path] = data.substr(0, data.size() / 2);
        if (!tick()) return false;
        files[path] = data;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        // The fault comes before any change, so a rename happens entirely or not at all.
        if (!tick()) return false;
        auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(from);
        return true;
    }
    bool remove(const std::string& path) override {
        if (!tick()) return false;
        // Removing a path that is not there still counts as success.
        files.erase(path);
        return true;
    }
    bool exists(const std::string& path) override {
        // An injected failure looks the same to the caller as a missing file.
        if (!tick()) return false;
        return files.count(path) > 0 || dirs.count(path) > 0;
    }
    bool make_dirs(const std::string& path) override {
        if (!tick()) return false;
        dirs.insert(path);
        return true;
    }
    // Has no effect on the maps, but it still counts as an operation, so faults can land on it
    // too.
    bool sync_dir(const std::string&) override { return tick(); }
    bool list(const std::string& folder, std::vector<std::string>& names) override {
        names.clear();
        if (!tick()) return false;
        for (const auto& f : files) {
            // rfind with position 0 matches only at the start, so this is a prefix test. For
            // folder "save", "save/slot1" gives "slot1", and a deeper "save/sub/a" gives "sub/a".
            if (f.first.rfind(folder + "/", 0) == 0) names.push_back(f.first.substr(folder.size() + 1));
        }
        return true;
    }

    /// The files as the game sees them: everything but the commit's own.
    std::map<std::string, std::string> save_files() const {
        std::map<std::string, std::string> out;
        for (const auto& [path, data] : files) {
            // Drops everything up to the first slash, so "save/slot1" becomes "slot1". In a path
            // without a slash, find returns npos, npos + 1 wraps to 0 and the whole path is kept.
            std::string name = path.substr(path.find('/') + 1);
            if (name == Storage::journal_name) continue;
            if (name.ends_with(Storage::temp_suffix)) continue;
            out[name] = data;
        }
        return out;
    }
    // save_files() leaves out only the journal and the temporaries, so any difference in size
    // means at least one of them is still there.
    bool any_commit_files() const { return files.size() != save_files().size(); }

private:
    // Each operation passes through here before it touches the maps, apart from the torn half of a
    // killed write. A new operation must do the same, or the sweeps over n will not cover it.
    bool tick() {
        ++calls;
        if (calls == kill_at) throw Killed{};
        return calls != fail_at;
    }
};

// The two sets differ in both shared files and new_set adds a third, so a mixture of the two
// equals neither of them.
const std::map<std::string, std::string> old_set = {{"slot1", "1\n2\n"}, {"slot2", "old\n"}};
const std::map<std::string, std::string> new_set = {
    {"slot1", "10\n20\n30\n"}, {"slot2", "new\n"}, {"slot3", "added\n"}};

void stage(Storage& s, const std::map<std::string, std::string>& set) {
    // Staging must not reach the file system: the kill test stages outside its EXPECT_THROW, so a
    // kill at operation 1 would otherwise escape the test.
    for (const auto& [name, data] : set) s.write(name, data);
}

/// A folder holding the old save, with the new one staged and ready to commit.
void prepare(FakeFileSystem& fs) {
    Storage first("save", fs);
    stage(first, old_set);
    ASSERT_EQ(first.commit(), Storage::CommitResult::committed);
    // Restarts the numbering, so that operation 1 is the first one made by the Storage under test
    // and not by this setup.
    fs.calls = 0;
}

// Gives the sweeps their upper bound by measuring it, so they follow commit() when its steps
// change. It starts from the same prepared folder as they do, because the count has to match
// theirs.
int operations_of_a_clean_commit() {
    FakeFileSystem fs;
    prepare(fs);
    Storage s("save", fs);
    stage(s, new_set);
    EXPECT_EQ(s.commit(), Storage::CommitResult::committed);
    return fs.calls;
}

void expect_whole_old_or_new(const FakeFileSystem& fs, int n) {
    // Whole maps are compared, so a missing, extra or half-written file fails as surely as a wrong
    // one.
    auto seen = fs.save_files();
    EXPECT_TRUE(seen == old_set || seen == new_set) << "after a fault at operation " << n;
}

TEST(Storage, KillAtAnyOperationLeavesOldOrNewAfterRecovery) {
    const int total = operations_of_a_clean_commit();
    // Guards the loop below: with a total of zero it would run no rounds and check nothing.
    ASSERT_GT(total, 8);
    bool saw_old = false, saw_new = false;
    for (int n = 1; n <= total; ++n) {
        FakeFileSystem fs;
        prepare(fs);
        fs.kill_at = n;
        {
            // The inner block destroys this Storage before the relaunch, so recovery has only the
            // folder to go by and none of the staged data.
            Storage s("save", fs);
            stage(s, new_set);
            EXPECT_THROW(s.commit(), FakeFileSystem::Killed) << n;
        }
        fs.kill_at = -1;
        Storage relaunched("save", fs);
        relaunched.recover();
        EXPECT_EQ(relaunched.last_error(), "");
        expect_whole_old_or_new(fs, n);
        EXPECT_FALSE(fs.any_commit_files()) << "temporaries left after a kill at " << n;
        saw_old = saw_old || fs.save_files() == old_set;
        saw_new = saw_new || fs.save_files() == new_set;
        // The relaunched game reads what the folder holds, and saves again normally.
        EXPECT_EQ(relaunched.read("slot2"), fs.save_files()["slot2"]);
        stage(relaunched, new_set);
        EXPECT_EQ(relaunched.commit(), Storage::CommitResult::committed);
        EXPECT_EQ(fs.save_files(), new_set);
    }
    // Both outcomes must turn up over the sweep. Otherwise a recovery that always went back to the
    // old set, or a kill that never struck before the decision, would pass unnoticed.
    EXPECT_TRUE(saw_old && saw_new);
}

TEST(Storage, FailureAtAnyOperationKeepsOldSaveAndRetries) {
    const int total = operations_of_a_clean_commit();
    for (int n = 1; n <= total; ++n) {
        FakeFileSystem fs;
        prepare(fs);
        // Only one operation fails, and control returns to commit(). It may report the failure or
        // still finish; in the second case the block below is skipped and the final checks apply
        // directly.
        fs.fail_at = n;
        Storage s("save", fs);
        stage(s, new_set);
        auto result = s.commit();
        if (result == Storage::CommitResult::failed) {
            EXPECT_NE(s.last_error(), "") << n;
            // Until the journal is down the old files are untouched; after it, the commit
            // is decided and finishing it gives the new set.
            if (!fs.files.count("save/" + std::string(Storage::journal_name))) {
                EXPECT_EQ(fs.save_files(), old_set) << n;
            }
            // The game keeps seeing what it saved.
            EXPECT_EQ(s.read("slot3"), "added\n") << n;
            {
                // Recovery runs on a copy so that fs stays as the failed commit left it for the
                // retry by s. The copied counter is already at n or beyond, so the fault does not
                // strike again there.
                FakeFileSystem copy = fs;
                Storage relaunched("save", copy);
                relaunched.recover();
                expect_whole_old_or_new(copy, n);
                EXPECT_FALSE(copy.any_commit_files()) << n;
            }
            // A later attempt goes through.
            for (int i = 0; i <= Storage::retry_frames && result == Storage::CommitResult::failed; ++i) {
                result = s.commit();
            }
        }
        EXPECT_EQ(result, Storage::CommitResult::committed) << n;
        // A commit that succeeds must also clear the message left by the earlier failure.
        EXPECT_EQ(s.last_error(), "") << n;
        EXPECT_EQ(fs.save_files(), new_set) << n;
    }
}

TEST(Storage, StagedFilesAreReadableAndHeldUntilReleased) {
    FakeFileSystem fs;
    Storage s("save", fs);
    EXPECT_EQ(s.commit(), Storage::CommitResult::nothing);
    EXPECT_FALSE(s.exists("slot1"));
    EXPECT_EQ(s.read("slot1"), std::nullopt);
    s.hold();
    s.write("slot1", "5\n");
    EXPECT_EQ(s.read("slot1"), "5\n");
    EXPECT_TRUE(s.exists("slot1"));
    EXPECT_EQ(s.commit(), Storage::CommitResult::held);
    EXPECT_TRUE(fs.files.empty());
    s.release();
    EXPECT_EQ(s.commit(), Storage::CommitResult::committed);
    EXPECT_EQ(fs.files["save/slot1"], "5\n");
    // The successful commit emptied the staged set, so a second one finds nothing to write.
    EXPECT_EQ(s.commit(), Storage::CommitResult::nothing);
}

TEST(Storage, RecoveryIgnoresAJournalCutShort) {
    FakeFileSystem fs;
    prepare(fs);
    // Makes a wrongly trusted journal visible: if recovery acted on it, this text would replace
    // slot1.
    fs.files["save/slot1" + std::string(Storage::temp_suffix)] = "garbage";
    fs.files["save/" + std::string(Storage::journal_name)] = "slot1\n";  // no closing line
    Storage s("save", fs);
    s.recover();
    EXPECT_EQ(fs.save_files(), old_set);
    EXPECT_FALSE(fs.any_commit_files());
}

TEST(Storage, RecoveryMovesNoFileOutsideTheFolder) {
    const std::string temp(Storage::temp_suffix);
    for (const std::string name : {"../outside", "sub/slot1", "..", "/tmp/slot1"}) {
        FakeFileSystem fs;
        prepare(fs);
        std::string planted = "save/" + name;
        planted += temp;
        // With a source file in place, a rename to the bad name would succeed in the fake. Its
        // absence afterwards therefore shows that recovery refused the name, not that there was
        // nothing to move.
        fs.files[planted] = "planted";
        fs.files["save/slot1" + temp] = "garbage";
        // This journal is complete, closing line included, and lists the valid slot1 first. As
        // slot1 must keep its old text, one bad name has to void the whole journal, not just its
        // own line.
        fs.files["save/" + std::string(Storage::journal_name)] = "slot1\n" + name + "\nend\n";
        Storage s("save", fs);
        s.recover();
        EXPECT_EQ(fs.files.count("save/" + name), 0u) << name;
        // A planted temporary that stays behind does not upset this comparison, because
        // save_files() skips names with that suffix.
        EXPECT_EQ(fs.save_files(), old_set) << name;
        EXPECT_EQ(fs.files.count("save/" + std::string(Storage::journal_name)), 0u) << name;
    }
}

/// A fresh folder on the real disk, removed afterwards.
class DiskFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-save-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so the string must be
        // modifiable.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The read-only test leaves a folder whose entries cannot be deleted, so permissions come
        // back before removal. The error_code overloads keep a failed cleanup from throwing.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ec);
        for (auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        }
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
    std::unique_ptr<FileSystem> disk = make_disk_file_system();
};

TEST_F(DiskFolder, CommitsCreateTheFolderAndRecoveryClearsStrays) {
    const std::string folder = root + "/deep/saves";
    {
        Storage s(folder, *disk);
        s.recover();  // no folder yet: nothing to do
        stage(s, old_set);
        ASSERT_EQ(s.commit(), Storage::CommitResult::committed) << s.last_error();
    }
    // A temporary without a journal belongs to a commit that was never decided, so recovery must
    // delete it and leave slot2 at "old\n".
    std::ofstream(folder + "/slot2" + Storage::temp_suffix) << "half";
    Storage s(folder, *disk);
    s.recover();
    EXPECT_FALSE(std::filesystem::exists(folder + "/slot2" + Storage::temp_suffix));
    EXPECT_EQ(s.read("slot1"), "1\n2\n");
    EXPECT_EQ(s.read("slot2"), "old\n");
    EXPECT_FALSE(s.exists("slot3"));
}

TEST_F(DiskFolder, ReadOnlyFolderKeepsOldSaveAndSaysSo) {
    const std::string folder = root + "/saves";
    {
        Storage s(folder, *disk);
        stage(s, old_set);
        ASSERT_EQ(s.commit(), Storage::CommitResult::committed);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // A superuser passes this check whatever the mode bits say, and the commit would then succeed,
    // so the test cannot run.
    if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write anywhere";
    Storage s(folder, *disk);
    stage(s, new_set);
    EXPECT_EQ(s.commit(), Storage::CommitResult::failed);
    EXPECT_NE(s.last_error().find("could not be saved"), std::string::npos) << s.last_error();
    // Leaving out the first letter accepts both "Permission" and "permission".
    EXPECT_NE(s.last_error().find("ermission"), std::string::npos) << s.last_error();
    // A second Storage is needed to see the disk, since s would answer with its staged new values.
    Storage reader(folder, *disk);
    EXPECT_EQ(reader.read("slot1"), "1\n2\n");
    EXPECT_EQ(reader.read("slot2"), "old\n");
    EXPECT_FALSE(reader.exists("slot3"));
}

TEST_F(DiskFolder, FolderBlockedByAFileIsReported) {
    std::ofstream(root + "/saves") << "not a folder";
    Storage s(root + "/saves/slots", *disk);
    s.write("slot1", "1\n");
    EXPECT_EQ(s.commit(), Storage::CommitResult::failed);
    EXPECT_NE(s.last_error(), "");
    EXPECT_EQ(s.read("slot1"), "1\n");  // still staged for a later try
}

TEST(Numbers, RoundTripExactlyInAnyLocale) {
    const double values[] = {0.1, 1e-300, -0.0, 123456789012345.0, 1.0 / 3.0, 5e-324, -2.5, 1e300, 100, 0};
    auto check = [&](const char* where) {
        for (double v : values) {
            std::string text = format_number(v);
            EXPECT_EQ(text.find(','), std::string::npos) << where << ": " << text;
            auto back = parse_number(text);
            ASSERT_TRUE(back.has_value()) << where << ": " << text;
            // Bits are compared because == treats -0.0 and 0 as equal and would miss a lost sign.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << where << ": " << text;
        }
    };
    check("C locale");
    EXPECT_EQ(format_number(123456789012345.0), "123456789012345");
    EXPECT_EQ(format_number(0.1), "0.1");
    EXPECT_EQ(format_number(-0.0), "-0");
    // With a null name setlocale only queries. The result is copied because later calls may
    // overwrite the returned buffer.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.utf8"}) {
        // setlocale returns null and changes nothing when a locale is not installed. These locales
        // use a decimal comma, so the first one available is enough.
        if (std::setlocale(LC_ALL, name)) {
            check(name);
            break;
        }
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Numbers, ParseAcceptsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {{"42", 42},
                          {" 7.5\r", 7.5},
                          {"+3", 3},
                          {"-1e3", -1000},
                          {"", std::nullopt},
                          {"1,5", std::nullopt},
                          {"12abc", std::nullopt},
                          {"abc", std::nullopt},
                          {"+-1", std::nullopt}};
    // An empty optional equals only nullopt, so bad text that parsed as 0 would fail here.
    for (const Case& c : cases) EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(Records, MissingOrShortFilesReadAsZeros) {
    RecordWriter w;
    w.number(1.5);
    w.number(-0.25);
    w.number(1.0 / 3.0);
    RecordReader r(w.str());
    EXPECT_TRUE(r.found());
    EXPECT_EQ(r.next(), 1.5);
    EXPECT_EQ(r.next(), -0.25);
    EXPECT_EQ(r.next(), 1.0 / 3.0);
    EXPECT_EQ(r.next(), 0);  // past the end

    RecordReader missing(std::nullopt);
    EXPECT_FALSE(missing.found());
    EXPECT_EQ(missing.next(), 0);

    // A line that is not a number reads as 0 but still uses up its turn, so the 6 stays the third
    // value.
    RecordReader damaged(std::string("4\nnonsense\r\n6"));
    EXPECT_EQ(damaged.next(), 4);
    EXPECT_EQ(damaged.next(), 0);
    EXPECT_EQ(damaged.next(), 6);
}

}  // namespace
}  // namespace engine
