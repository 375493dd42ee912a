// The settings file as other programs share it: through a symbolic link, written by two
// programs at once, owned by another user, or on a disk that refuses more bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/child_process.h"
#include "../support/file_bytes.h"
#include "../support/temp_dir.h"
#include "core/store/file_io.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

using testing::ChildLimits;
using testing::LockHolder;
using testing::readBytes;
using testing::startChild;
using testing::TempDir;
using testing::waitForChild;
using testing::writeBytes;

namespace fs = std::filesystem;

const std::string kForeign = "[B1A8BCDBB5A5]\r\nB9ABCBBEC3FBB3C6=D3A1CBA2\r\n";

// Names in `dir` that are neither `keep` nor left over from a write.
std::vector<std::string> leftovers(const std::string& dir, const std::vector<std::string>& keep) {
    std::vector<std::string> extra;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) extra.push_back(name);
    }
    return extra;
}

TEST(LinkedSettingsFile, WritesGoThroughTheLinkToItsTarget) {
    struct Layout {
        const char* what;
        std::string target;  // relative to the scratch directory
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it holds
    };
    const Layout layouts[] = {
        {"a link beside its target", "shared.ini", {{"dir/gjxt.ini", "../shared.ini"}}},
        {"an absolute link", "other/gjxt.ini", {{"dir/gjxt.ini", "<abs>other/gjxt.ini"}}},
        {"a chain of links",
         "other/real.ini",
         {{"dir/gjxt.ini", "middle.ini"}, {"dir/middle.ini", "../other/real.ini"}}},
    };
    for (const Layout& l : layouts) {
        TempDir scratch;
        fs::create_directories(scratch.file("dir"));
        fs::create_directories(scratch.file("other"));
        writeBytes(scratch.file(l.target), kForeign);
        for (const auto& [link, to] : l.links) {
            const std::string held = to.rfind("<abs>", 0) == 0 ? scratch.file(to.substr(5)) : to;
            fs::create_symlink(held, scratch.file(link));
        }
        const std::string path = scratch.file("dir/gjxt.ini");

        writeSetting(path, "吨价", "吨价", "5000");
        SettingsStore store(path);
        store.writeAll("拼版", {{"四开机是否合适", "0"}, {"对开机是否合适", "1"}});

        EXPECT_TRUE(fs::is_symlink(path)) << l.what;
        const std::string shared = readBytes(scratch.file(l.target));
        EXPECT_EQ(shared.rfind(kForeign, 0), 0u) << l.what;
        EXPECT_EQ(readSetting(scratch.file(l.target), "吨价", "吨价"), "5000") << l.what;
        EXPECT_EQ(readSetting(scratch.file(l.target), "拼版", "四开机是否合适"), "0") << l.what;
        EXPECT_EQ(readSetting(path, "拼版", "对开机是否合适"), "1") << l.what;
        std::vector<std::string> names;
        for (const auto& [link, to] : l.links) names.push_back(fs::path(link).filename().string());
        names.push_back(fs::path(l.target).filename().string());
        EXPECT_EQ(leftovers(scratch.file("dir"), names), std::vector<std::string>{}) << l.what;
        EXPECT_EQ(leftovers(scratch.file("other"), names), std::vector<std::string>{}) << l.what;
    }
}

TEST(LinkedSettingsFile, ALinkToAMissingFileCreatesItsTarget) {
    TempDir scratch;
    fs::create_symlink("shared.ini", scratch.file("gjxt.ini"));
    writeSetting(scratch.file("gjxt.ini"), "汇率", "汇率", "7.1");
    EXPECT_TRUE(fs::is_symlink(scratch.file("gjxt.ini")));
    EXPECT_EQ(readSetting(scratch.file("shared.ini"), "汇率", "汇率"), "7.1");
}

TEST(LinkedSettingsFile, ALoopOfLinksIsLeftAlone) {
    TempDir scratch;
    fs::create_symlink("b.ini", scratch.file("gjxt.ini"));
    fs::create_symlink("gjxt.ini", scratch.file("b.ini"));
    writeSetting(scratch.file("gjxt.ini"), "汇率", "汇率", "7.1");
    EXPECT_EQ(readSetting(scratch.file("gjxt.ini"), "汇率", "汇率"), "");
    EXPECT_EQ(leftovers(scratch.path, {"gjxt.ini", "b.ini"}), std::vector<std::string>{});
}

// A write replaces the file with a new one: a second hard link keeps the text it had.
TEST(LinkedSettingsFile, AHardLinkKeepsTheTextItHadBeforeAWrite) {
    TempDir scratch;
    writeBytes(scratch.file("gjxt.ini"), kForeign);
    fs::create_hard_link(scratch.file("gjxt.ini"), scratch.file("copy.ini"));
    writeSetting(scratch.file("gjxt.ini"), "汇率", "汇率", "7.1");
    EXPECT_EQ(readSetting(scratch.file("gjxt.ini"), "汇率", "汇率"), "7.1");
    EXPECT_EQ(readBytes(scratch.file("copy.ini")), kForeign);
}

TEST(SharedSettingsFile, AWriteKeepsTheFilesOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can write another user's file";
    TempDir scratch;
    const std::string path = scratch.file("gjxt.ini");
    writeBytes(path, kForeign);
    ASSERT_EQ(::chown(path.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    writeSetting(path, "汇率", "汇率", "7.1");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u);
    EXPECT_EQ(info.st_gid, 4343u);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(readSetting(path, "汇率", "汇率"), "7.1");
}

// Two programs that each write 100 keys to the same file at the same moment: every key of both
// is in the file afterwards. One writes through a long-lived store, the other key by key.
TEST(SharedSettingsFile, TwoProgramsWritingAtOnceLoseNoKey) {
    TempDir scratch;
    const std::string path = scratch.file("gjxt.ini");
    writeBytes(path, kForeign);
    constexpr int kKeys = 100;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const auto waitForStart = [&] {
        ::close(go[1]);
        char c;
        return ::read(go[0], &c, 1) == 0;  // the parent closes its end: start together
    };
    const int first = startChild([&] {
        if (!waitForStart()) return 1;
        SettingsStore store(path);
        for (int i = 0; i < kKeys; ++i)
            store.write("长", "A" + std::to_string(i), std::to_string(i));
        return 0;
    });
    const int second = startChild([&] {
        if (!waitForStart()) return 1;
        for (int i = 0; i < kKeys; ++i) writeSetting(path, "宽", "B" + std::to_string(i), "x");
        return 0;
    });
    ::close(go[0]);
    ::close(go[1]);
    EXPECT_EQ(waitForChild(first), 0);
    EXPECT_EQ(waitForChild(second), 0);

    int missing = 0;
    for (int i = 0; i < kKeys; ++i) {
        missing += readSetting(path, "长", "A" + std::to_string(i)) != std::to_string(i);
        missing += readSetting(path, "宽", "B" + std::to_string(i)) != "x";
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(readBytes(path).rfind(kForeign, 0), 0u);
    EXPECT_EQ(leftovers(scratch.path, {"gjxt.ini"}), std::vector<std::string>{});
}

// Readers take no lock, and a writer that holds it for too long (a hung program) delays a
// write but does not stop it.
TEST(SharedSettingsFile, AHeldLockDelaysNoReadAndStopsNoWrite) {
    TempDir scratch;
    const std::string path = scratch.file("gjxt.ini");
    writeSetting(path, "汇率", "汇率", "1.142");
    LockHolder holder(path);
    ASSERT_TRUE(holder.held());
    EXPECT_EQ(readSetting(path, "汇率", "汇率"), "1.142");
    writeSetting(path, "汇率", "汇率", "7.1");
    EXPECT_EQ(readSetting(path, "汇率", "汇率"), "7.1");
    EXPECT_TRUE(holder.release());
}

// A disk that takes no more bytes, or a file-size limit: the write fails like any other, the
// old file stays whole and no temporary file is left.
TEST(SharedSettingsFile, AWriteBeyondTheFileSizeLimitLeavesTheOldFile) {
    const std::string big(20000, 'A');
    struct Case {
        const char* what;
        std::string before;  // empty: no file yet
    };
    const Case cases[] = {{"an existing file", kForeign}, {"a new file", ""}};
    for (const Case& c : cases) {
        TempDir scratch;
        const std::string path = scratch.file("gjxt.ini");
        if (!c.before.empty()) writeBytes(path, c.before);
        const int child = startChild(
            [&] {
                SettingsStore store(path);
                store.write("吨价", "吨价", big);
                return writeFileAtomically(path, big) ? 1 : 0;
            },
            ChildLimits{8192});
        EXPECT_EQ(waitForChild(child), 0) << c.what;
        if (c.before.empty())
            EXPECT_FALSE(fs::exists(path)) << c.what;
        else
            EXPECT_EQ(readBytes(path), c.before) << c.what;
        EXPECT_EQ(leftovers(scratch.path, {"gjxt.ini"}), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
}  // namespace tessavir
