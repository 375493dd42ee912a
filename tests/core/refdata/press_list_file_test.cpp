// Renaming the two custom press classes in the press list file: only the fourth and fifth
// section names change, every other byte stays.

#include "core/refdata/press_list_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "../support/file_bytes.h"
#include "../support/temp_dir.h"
#include "core/store/settings_store.h"

namespace tessavir::testing {
namespace {

// Checks the renaming first on plain text and then on a file on disk. Section names are stored as
// the hex digits of their encoded text, so N appears as 4E. The expected result is built from the
// input by replacing those names alone, which makes a change to any other byte fail the
// comparison.
const std::string kA = hexEncodeText("自定A机"), kB = hexEncodeText("自定B机");

// Five sections with a value and a blank line each; kA and kB come last, in the fourth and fifth
// place that the renaming goes by.
std::string pressList(const std::string& lineEnd) {
    std::string text;
    const std::string names[] = {hexEncodeText("四开机"), hexEncodeText("对开机"),
                                 hexEncodeText("全开机"), kA, kB};
    for (const std::string& name : names)
        text += "[" + name + "]" + lineEnd + "41=31" + lineEnd + lineEnd;
    return text;
}

TEST(RenamedPressSections, ReplacesOnlyTheFourthAndFifthNames) {
    for (const std::string lineEnd : {"\r\n", "\n"}) {
        const std::string before = pressList(lineEnd);
        const auto after = renamedPressSections(before, "N", "二号机");
        ASSERT_TRUE(after);
        std::string expected = before;
        expected.replace(expected.find(kB), kB.size(), hexEncodeText("二号机"));
        expected.replace(expected.find(kA), kA.size(), "4E");
        EXPECT_EQ(*after, expected);
    }
}

TEST(RenamedPressSections, CountsOnlyHeaderLines) {
    // Brackets in comments and values are not headers; blanks around a header stay.
    const std::string text = "; [注释]\r\n[A]\r\nk=[x]\r\n[B]\r\n[C]\r\n  [D] \r\n[E]\r\n[F]\r\n";
    const auto after = renamedPressSections(text, "甲", "乙");
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, "; [注释]\r\n[A]\r\nk=[x]\r\n[B]\r\n[C]\r\n  [" + hexEncodeText("甲") +
                          "] \r\n[" + hexEncodeText("乙") + "]\r\n[F]\r\n");
}

TEST(RenamedPressSections, FewerThanFiveHeadersOrEmptyNamesChangeNothing) {
    // Too few headers give no text at all, while empty names below give back the unchanged text.
    EXPECT_FALSE(renamedPressSections("[A]\r\n[B]\r\n[C]\r\n[D]\r\n", "N", "M"));
    EXPECT_FALSE(renamedPressSections("", "N", "M"));
    const std::string text = pressList("\r\n");
    EXPECT_EQ(renamedPressSections(text, "", ""), text);
}

// The path is only named here. The file does not exist until a test writes it, which the missing
// file test relies on.
struct PressListFile : ::testing::Test {
    TempDir dir;
    std::string path = dir.file("gjxtys.ini");
};

TEST_F(PressListFile, FileIsRewrittenWithTheNewNames) {
    writeBytes(path, pressList("\r\n"));
    // The fifth name passed in is the one already there, so the file changes in the fourth name
    // alone.
    EXPECT_TRUE(renamePressSections(path, "N", "自定B机"));
    std::string expected = pressList("\r\n");
    expected.replace(expected.find(kA), kA.size(), "4E");
    EXPECT_EQ(readBytes(path), expected);
}

TEST_F(PressListFile, MissingOrShortFilesAreLeftAlone) {
    // Having nothing to rename counts as success, both for a missing file and for one with too few
    // sections.
    EXPECT_TRUE(renamePressSections(path, "N", "M"));
    struct stat info {};
    EXPECT_NE(::stat(path.c_str(), &info), 0);  // not created

    writeBytes(path, "[A]\r\nx=1\r\n");
    EXPECT_TRUE(renamePressSections(path, "N", "M"));
    EXPECT_EQ(readBytes(path), "[A]\r\nx=1\r\n");
}

TEST_F(PressListFile, ReadOnlyFileIsLeftAlone) {
    writeBytes(path, pressList("\r\n"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);  // left alone by the superuser as well
    // False marks a write that could not be done, unlike the two cases above with nothing to do.
    EXPECT_FALSE(renamePressSections(path, "N", "M"));
    EXPECT_EQ(readBytes(path), pressList("\r\n"));
}

}  // namespace
}  // namespace tessavir::testing
