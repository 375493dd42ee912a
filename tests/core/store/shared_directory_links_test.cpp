// Links that someone else planted in a shared directory (sticky and writable by everyone, as the
// temporary directory is): a write follows a link only where the system would follow it itself.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/file_bytes.h"
#include "../support/temp_dir.h"
#include "core/store/file_io.h"
#include "core/store/file_lock.h"
#include "core/store/settings_store.h"
#include "core/store/temporary_files.h"

namespace tessavir {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 4242;
constexpr uid_t kDirectoryOwner = 4343;

std::vector<std::string> temporaryFilesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (isTemporaryName(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    return names;
}

// A scratch directory with a shared directory in it (sticky, writable by all, owned by another
// user) and a private one holding the writer's own file.
struct SharedDirectory : ::testing::Test {
    TempDir scratch;
    std::string shared = scratch.file("shared");
    std::string mine = scratch.file("mine/quote.svg");

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can plant another user's link";
        fs::create_directories(shared);
        fs::create_directories(scratch.file("mine"));
        ASSERT_EQ(::chown(shared.c_str(), kDirectoryOwner, kDirectoryOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        writeBytes(mine, "mine");
    }

    // A link at `at` to `to`, owned by `owner`.
    void plant(const std::string& at, const std::string& to, uid_t owner) {
        fs::create_symlink(to, at);
        ASSERT_EQ(::lchown(at.c_str(), owner, owner), 0);
    }
};

TEST_F(SharedDirectory, ALinkIsFollowedOnlyWhenTheWriterOrTheDirectorysOwnerOwnsIt) {
    struct Case {
        const char* what;
        uid_t linkOwner;
        bool sticky;
        bool followed;
    };
    const Case cases[] = {
        {"another user's link", kOtherUser, true, false},
        {"the writer's own link", 0, true, true},
        {"the directory owner's link", kDirectoryOwner, true, true},
        {"another user's link in a directory that is not sticky", kOtherUser, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::chmod(shared.c_str(), c.sticky ? 01777 : 0777), 0);
        writeBytes(mine, "mine");
        const std::string link = shared + "/quote.svg";
        plant(link, mine, c.linkOwner);

        const WriteResult written = writeFileAtomically(link, "<svg/>");
        EXPECT_EQ(written.ok(), c.followed);
        EXPECT_EQ(readBytes(mine), c.followed ? "<svg/>" : "mine");
        EXPECT_TRUE(fs::is_symlink(link));
        if (!c.followed) {
            EXPECT_EQ(written.error, EACCES);
            EXPECT_TRUE(written.refusedLink);
            EXPECT_NE(writeFailureReason(written).find("link"), std::string::npos);
        }
        EXPECT_EQ(temporaryFilesIn(shared), std::vector<std::string>{});
        EXPECT_EQ(temporaryFilesIn(scratch.file("mine")), std::vector<std::string>{});
        fs::remove(link);
    }
}

// Every hop of a chain is judged where it lies; a link to a missing file creates nothing.
TEST_F(SharedDirectory, NoHopOfAChainAndNoDanglingLinkEscapesTheRule) {
    struct Case {
        const char* what;
        std::string start;   // the name written to
        std::string victim;  // the file the chain ends at, which must stay as it was
    };
    // Mine -> shared (another user's) -> my file.
    plant(scratch.file("mine/chain.svg"), shared + "/hop.svg", 0);
    plant(shared + "/hop.svg", mine, kOtherUser);
    // Another user's link to a file that does not exist yet.
    plant(shared + "/dangling.svg", scratch.file("mine/new.svg"), kOtherUser);
    const Case cases[] = {
        {"a chain through the shared directory", scratch.file("mine/chain.svg"), mine},
        {"a dangling link", shared + "/dangling.svg", scratch.file("mine/new.svg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool existed = fs::exists(c.victim);
        EXPECT_FALSE(writeFileAtomically(c.start, "<svg/>").ok());
        EXPECT_EQ(fs::exists(c.victim), existed);
        if (existed) {
            EXPECT_EQ(readBytes(c.victim), "mine");
        }
    }
}

// A file that another user left there is not replaced either, not even by the superuser, whose
// write would keep its owner and so hand that user what was written.
TEST_F(SharedDirectory, AnotherUsersFileThereIsNotReplaced) {
    const std::pair<uid_t, bool> owners[] = {
        {kOtherUser, false}, {kDirectoryOwner, true}, {0, true}};
    for (const auto& [owner, replaced] : owners) {
        SCOPED_TRACE(owner);
        const std::string file = shared + "/quote.svg";
        writeBytes(file, "theirs");
        ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
        EXPECT_EQ(writeFileAtomically(file, "<svg/>").ok(), replaced);
        EXPECT_EQ(readBytes(file), replaced ? "<svg/>" : "theirs");
        fs::remove(file);
    }
}

// The settings writes go the same way: a planted settings file's link is not followed, while
// a link of the writer's own still is.
TEST_F(SharedDirectory, SettingsWritesKeepToTheSameRule) {
    const std::string planted = shared + "/gjxt.ini";
    plant(planted, mine, kOtherUser);
    const WriteResult refused = writeSetting(planted, "汇率", "汇率", "7.1");
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.refusedLink);
    EXPECT_EQ(readBytes(mine), "mine");
    EXPECT_FALSE(FileWriteLock(planted).held());

    const std::string own = shared + "/own.ini";
    plant(own, mine, 0);
    EXPECT_TRUE(writeSetting(own, "汇率", "汇率", "7.1").ok());
    EXPECT_EQ(readSetting(mine, "汇率", "汇率"), "7.1");
    EXPECT_TRUE(fs::is_symlink(own));
}

}  // namespace
}  // namespace tessavir
