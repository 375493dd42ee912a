/*
 * Checks which entry names are accepted and what unpacking an archive leaves on disk. The tests
 * build real zip files in one temporary directory, unpack them into a second one and compare what
 * landed there. Refused archives must give false and leave the target empty, so a bad entry also
 * keeps the good ones beside it from being written.
 */
#include "core/shell/shipped_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "../support/file_bytes.h"
#include "../support/temp_dir.h"

namespace tessavir {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes a deflate zip with the given entries; libzip stores whatever names it is given.
bool makeZip(const std::string& path, const Entries& entries) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes with the caller, and libzip reads them only in zip_close, so
        // entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    // The archive is written here, so this result decides whether there is a file to test with.
    return zip_close(zip) == 0;
}

// Dots are refused only as the whole name, so "..ini" passes while ".." does not; separators of
// either kind and control characters are refused anywhere.
TEST(EntryNames, OnlyPlainFileNamesAreSafe) {
    const std::pair<const char*, bool> cases[] = {
        {"gjxt.ini", true},
        {"help.html", true},
        {"印刷.ini", true},
        {"..ini", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../gjxt.ini", false},
        {"/etc/passwd", false},
        {"sub/", false},
        {"sub/a.ini", false},
        {"a\\b.ini", false},
        {"..\\x", false},
        {"a\nb", false},
        {"a\tb", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(isSafeEntryName(name), safe) << name;
}

TEST(Unpacking, WritesEveryEntryAndReplacesReadOnlyFiles) {
    TempDir source, target;
    const std::string zip = source.file("a.zip");
    std::string big(300000, '\0');
    // The values run 0, 7, 14 and so on, wrapping to 1 at i = 36, and repeat every 251 bytes. A
    // lost or shifted block of a power-of-two size therefore shows up in the comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(
        makeZip(zip, {{"gjxt.ini", "[31]\r\n31=31\r\n"}, {"empty.txt", ""}, {"big.bin", big}}));

    writeBytes(target.file("gjxt.ini"), "old settings");
    // An ordinary user cannot open this file for writing, so unpacking must do more than overwrite
    // it.
    ASSERT_EQ(::chmod(target.file("gjxt.ini").c_str(), 0444), 0);
    writeBytes(target.file("keep.txt"), "untouched");

    EXPECT_TRUE(unpackArchive(zip, target.path));
    EXPECT_EQ(readBytes(target.file("gjxt.ini")), "[31]\r\n31=31\r\n");
    EXPECT_EQ(readBytes(target.file("big.bin")), big);
    EXPECT_TRUE(std::filesystem::exists(target.file("empty.txt")));
    EXPECT_EQ(readBytes(target.file("keep.txt")), "untouched");
}

TEST(Unpacking, RefusesAnArchiveWithAnUnsafeEntryWhole) {
    const char* unsafeNames[] = {"../escaped.ini", "/tmp/tessavir-absolute.ini", "dir/",
                                 "sub/x.ini", "a\\b.ini"};
    for (const char* unsafe : unsafeNames) {
        TempDir source, target;
        const std::string zip = source.file("bad.zip");
        // The unsafe entry stands between two good ones: an unpacker that checked each name only
        // as it reached it would already have written gjxt.ini.
        ASSERT_TRUE(makeZip(zip, {{"gjxt.ini", "fine"}, {unsafe, "evil"}, {"help.html", "x"}}));
        EXPECT_FALSE(unpackArchive(zip, target.path)) << unsafe;
        EXPECT_TRUE(std::filesystem::is_empty(target.path)) << unsafe;
        EXPECT_FALSE(std::filesystem::exists(source.file("escaped.ini")));
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/tessavir-absolute.ini"));
}

TEST(Unpacking, RefusesWhatIsNotAnArchive) {
    TempDir scratch, target;
    writeBytes(scratch.file("text.zip"), "PK\x03\x04 but nothing after");
    {
        ASSERT_TRUE(makeZip(scratch.file("whole.zip"), {{"a.ini", std::string(5000, 'a')}}));
        const std::string whole = readBytes(scratch.file("whole.zip"));
        // A zip keeps its directory of entries at the end, so the first half has a valid start but
        // no list of what it holds.
        writeBytes(scratch.file("cut.zip"), whole.substr(0, whole.size() / 2));
    }
    // The last path is a directory, not a file.
    const std::string paths[] = {scratch.file("missing.zip"), scratch.file("text.zip"),
                                 scratch.file("cut.zip"), scratch.path};
    for (const std::string& path : paths) EXPECT_FALSE(unpackArchive(path, target.path)) << path;
    EXPECT_TRUE(std::filesystem::is_empty(target.path));
}

TEST(Unpacking, IntoAMissingDirectoryFailsQuietly) {
    TempDir scratch;
    ASSERT_TRUE(makeZip(scratch.file("a.zip"), {{"a.ini", "a"}}));
    // The target is never created, and the call has to report that by returning false, not by
    // throwing.
    EXPECT_FALSE(unpackArchive(scratch.file("a.zip"), scratch.file("nowhere/")));
}

}  // namespace
}  // namespace tessavir
