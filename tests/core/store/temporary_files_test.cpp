// The temporary files of whole-file writes: names that say whose they are and fit any final
// name, the permissions a new file gets, and what is left when a writer is killed.

#include "core/store/temporary_files.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/child_process.h"
#include "../support/file_bytes.h"
#include "../support/temp_dir.h"
#include "core/common/utf8.h"
#include "core/store/file_io.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

using testing::readBytes;
using testing::startChild;
using testing::TempDir;
using testing::waitForChild;
using testing::writeBytes;

namespace fs = std::filesystem;

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryNames, FitTheLimitAndSayWhoseTheyAre) {
    const std::string chinese82 = repeated("报", 82) + ".pdf";  // 250 bytes
    const std::string names[] = {"gjxt.ini", chinese82, std::string(255, 'a'), repeated("报", 85),
                                 ".hidden"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string temp = temporaryNameFor(name, "Ab3dE9", 255);
        EXPECT_LE(temp.size(), 255u);
        EXPECT_TRUE(isValidUtf8(temp));  // never cut inside a character
        EXPECT_TRUE(isTemporaryName(temp));
        EXPECT_EQ(temp.front(), '.');
        EXPECT_NE(temp.find(".tessavir-Ab3dE9"), std::string::npos);
        // As much of the final name as fits, from its start.
        const std::string kept = temp.substr(1, temp.size() - 1 - 16);
        EXPECT_EQ(name.rfind(kept, 0), 0u);
        EXPECT_GE(kept.size() + 3, std::min<size_t>(name.size(), 238));
    }
}

TEST(TemporaryNames, OnlyThisProgramsOwnAreRecognised) {
    const std::pair<const char*, bool> cases[] = {
        {".gjxt.ini.tessavir-Ab3dE9", true},
        {".x.tessavir-000000", true},
        {"gjxt.ini", false},
        {"gjxt.ini.backup", false},           // a user's copy: six letters after a dot
        {"gjxt.ini.Ab3dE9", false},           // another program's temporary name
        {"gjxt.ini.tessavir-Ab3dE9", false},  // not hidden
        {".gjxt.ini.tessavir-Ab3d", false},
        {".gjxt.ini.tessavir-Ab3d-9", false},
        {".gjxt.ini.tessavir-Ab3dE9.old", false},
        {"", false},
    };
    for (const auto& [name, recognised] : cases)
        EXPECT_EQ(isTemporaryName(name), recognised) << name;
}

// A legal name of 250 bytes is written, although its temporary file could not carry a suffix.
TEST(TemporaryNames, ALongLegalNameIsWritten) {
    TempDir dir;
    const std::string path = dir.file(repeated("报", 82) + ".pdf");
    const WriteResult written = writeFileAtomically(path, "%PDF");
    ASSERT_TRUE(written.ok()) << writeFailureReason(written);
    EXPECT_EQ(readBytes(path), "%PDF");
    EXPECT_EQ(namesIn(dir.path), std::vector<std::string>{fs::path(path).filename().string()});

    // A name past the limit is refused in the system's own words.
    const WriteResult tooLong = writeFileAtomically(dir.file(std::string(256, 'a')), "x");
    EXPECT_EQ(tooLong.error, ENAMETOOLONG);
    EXPECT_EQ(writeFailureReason(tooLong), systemErrorText(ENAMETOOLONG));
}

// New files get what the umask leaves of 0666, as every other program's do; a replaced file
// keeps its bits whatever the umask.
TEST(NewFilePermissions, FollowTheUmask) {
    struct Case {
        mode_t umask;
        mode_t existing;  // 0: a new file
        mode_t expected;
    };
    const Case cases[] = {
        {077, 0, 0600}, {022, 0, 0644},    {002, 0, 0664},
        {027, 0, 0640}, {077, 0644, 0644}, {0, 0600, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.umask);
        TempDir dir;
        const std::string path = dir.file("gjxt.ini");
        if (c.existing != 0) {
            writeBytes(path, "[41]\r\n");
            ASSERT_EQ(::chmod(path.c_str(), c.existing), 0);
        }
        const mode_t before = ::umask(c.umask);
        const WriteResult written = writeSetting(path, "汇率", "汇率", "7.1");
        ::umask(before);
        ASSERT_TRUE(written.ok());
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expected);
    }
}

// A writer killed in the middle of a write leaves its temporary file; nobody holds it any more,
// so the next start of the program removes it, and only it.
TEST(KilledWriters, LeaveTemporaryFilesThatNobodyHolds) {
    TempDir dir;
    const std::string path = dir.file("gjxt.ini");
    writeBytes(path, "[41]\r\n");
    writeBytes(dir.file("gjxt.ini.backup"), "a user's copy");
    for (int kill = 0; kill < 5; ++kill) {
        const size_t before = namesIn(dir.path).size();
        const int child = startChild([&] {
            const std::string bytes(16u << 20, 'A');
            for (;;) writeFileAtomically(path, bytes);
            return 0;
        });
        // Killed while it writes: once its temporary file has appeared.
        for (int wait = 0; wait < 5000 && namesIn(dir.path).size() == before; ++wait)
            ::usleep(1000);
        ::kill(child, SIGKILL);
        EXPECT_EQ(waitForChild(child), -1);
    }
    const int left = static_cast<int>(namesIn(dir.path).size()) - 2;
    EXPECT_GT(left, 0);

    // One more writer, alive and in the middle of its write.
    TemporaryFile living = createTemporaryBeside(path, 0666);
    ASSERT_TRUE(living.result.ok());
    EXPECT_EQ(removeStaleTemporaryFiles(dir.path), left);
    EXPECT_EQ(namesIn(dir.path),
              (std::vector<std::string>{fs::path(living.path).filename().string(), "gjxt.ini",
                                        "gjxt.ini.backup"}));
    EXPECT_EQ(readBytes(dir.file("gjxt.ini.backup")), "a user's copy");
}

}  // namespace
}  // namespace tessavir
