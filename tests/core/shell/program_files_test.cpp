#include "core/shell/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/child_process.h"
#include "../support/file_bytes.h"
#include "../support/temp_dir.h"
#include "core/shell/default_archive.h"
#include "core/store/settings_store.h"
#include "core/store/write_result.h"

namespace tessavir {
namespace {

using testing::readBytes;
using testing::startChild;
using testing::TempDir;
using testing::waitForChild;
using testing::writeBytes;

struct Shipped {
    const char* section;
    const char* key;
    const char* value;  // "" where the shipped file has no such key
};

// Every key of the settings catalogue at its shipped value.
const Shipped kCatalogue[] = {
    {"计价模式", "计价", "精确"},
    {"计价模式", "改变结构", "允许"},
    {"使用说明", "使用说明", "2"},
    {"印刷尺寸范围", "四开机最大长", "740"},
    {"印刷尺寸范围", "四开机最大宽", "520"},
    {"印刷尺寸范围", "四开机最小长", "300"},
    {"印刷尺寸范围", "四开机最小宽", "200"},
    {"印刷尺寸范围", "对开机最大长", "1040"},
    {"印刷尺寸范围", "对开机最大宽", "720"},
    {"印刷尺寸范围", "对开机最小长", "400"},
    {"印刷尺寸范围", "对开机最小宽", "300"},
    {"印刷尺寸范围", "全开机最大长", "1580"},
    {"印刷尺寸范围", "全开机最大宽", "960"},
    {"印刷尺寸范围", "全开机最小长", "600"},
    {"印刷尺寸范围", "全开机最小宽", "500"},
    {"印刷尺寸范围", "自定义1最大长", ""},
    {"印刷尺寸范围", "自定义2最小宽", ""},
    {"印刷尺寸范围", "自定义1", "自定A机"},
    {"印刷尺寸范围", "自定义2", "自定B机"},
    {"印刷尺寸范围", "四开选中", "0"},
    {"印刷尺寸范围", "对开选中", "0"},
    {"印刷尺寸范围", "全开选中", "1"},
    {"印刷尺寸范围", "自定1选中", "1"},
    {"印刷尺寸范围", "自定2选中", "1"},
    {"印刷尺寸范围", "自动拼版", "00"},
    {"拼版", "四开机是否合适", "1"},
    {"拼版", "对开机是否合适", "1"},
    {"拼版", "全开机是否合适", "1"},
    {"拼版", "A机是否合适", "1"},
    {"拼版", "B机是否合适", "1"},
    {"按纸张自动拼版", "长", "960"},
    {"按纸张自动拼版", "宽", "630"},
    {"卷筒纸尺寸", "卷筒纸尺寸", "890,787,889,1194,1092,661,1575,880,1230,1562"},
    {"卷筒纸尺寸", "卷筒纸尺寸将被替换", ""},
    {"卷筒纸尺寸", "卷筒纸尺寸临时", ""},
    {"卷筒纸", "卷筒纸最短长度", "0"},
    {"印刷纸张", "自定义1", "                       "},
    {"印刷纸张", "自定义2", ""},
    {"印刷纸张", "自定义3", ""},
    {"汇率", "汇率", "1.142"},
    {"吨价", "吨价", "4270"},
};

struct CutSlot {
    int slot;
    const char* length;
    const char* width;
};

// The stored cut table: full sheets 5 mm smaller than their nominal size.
const CutSlot kCutTable[] = {
    {95, "1087", "782"}, {94, "782", "543"}, {93, "", ""},       {92, "", ""},
    {91, "782", "362"},  {90, "696", "391"}, {89, "", ""},       {88, "543", "391"},
    {87, "", ""},        {86, "", ""},       {85, "420", "362"}, {84, "", ""},
    {83, "", ""},        {82, "391", "362"}, {81, "543", "260"}, {80, "", ""},
    {79, "391", "271"},  {78, "", ""},       {77, "", ""},       {76, "1189", "884"},
    {75, "884", "594"},  {74, "", ""},       {73, "", ""},       {72, "884", "396"},
    {71, "747", "442"},  {70, "", ""},       {69, "594", "442"}, {68, "884", "297"},
    {67, "", ""},        {66, "488", "396"}, {65, "", ""},       {64, "", ""},
    {63, "442", "396"},  {62, "594", "294"}, {61, "", ""},       {60, "442", "297"},
    {59, "", ""},        {58, "", ""},       {57, "-5", "-5"},   {38, "-5", "-5"},
    {19, "-5", "-5"},
};

TEST(ShippedArchive, IsEmbedded) {
    EXPECT_GT(kDefaultArchiveSize, 1000u);
}

class FirstStart : public ::testing::Test {
  protected:
    TempDir scratch;
    ProgramFiles files{scratch.file("nested/Orlacq/")};
};

TEST_F(FirstStart, CreatesTheDirectoryAndUnpacksTheShippedFiles) {
    prepareProgramFiles(files);
    for (const std::string& path :
         {files.archivePath(), files.settingsPath(), files.pressListPath(), files.helpPath()})
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(std::filesystem::file_size(files.archivePath()), kDefaultArchiveSize);
    EXPECT_EQ(readBytes(files.helpPath()).rfind("<!DOCTYPE html>", 0), 0u);
}

TEST_F(FirstStart, ShipsEveryCatalogueValue) {
    prepareProgramFiles(files);
    for (const Shipped& s : kCatalogue)
        EXPECT_EQ(readSetting(files.settingsPath(), s.section, s.key), s.value)
            << s.section << "/" << s.key;
}

TEST_F(FirstStart, ShipsTheCutTable) {
    prepareProgramFiles(files);
    for (const CutSlot& c : kCutTable) {
        const std::string key = std::to_string(c.slot);
        EXPECT_EQ(readSetting(files.settingsPath(), "长", key), c.length) << key;
        EXPECT_EQ(readSetting(files.settingsPath(), "宽", key), c.width) << key;
    }
    for (int slot = 1; slot <= 56; ++slot) {
        if (slot == 19 || slot == 38) continue;
        EXPECT_EQ(readSetting(files.settingsPath(), "长", std::to_string(slot)), "") << slot;
    }
}

TEST_F(FirstStart, WritesThePricingModeAsHexCodedGbk) {
    prepareProgramFiles(files);
    const std::string text = readBytes(files.settingsPath());
    const size_t section = text.find("[BCC6BCDBC4A3CABD]\r\n");
    ASSERT_NE(section, std::string::npos);
    const size_t line = text.find("\r\nBCC6BCDB=BEABC8B7\r\n", section);
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(text.find('[', section + 1) > line, true);
    // Only hex digits, brackets, equals signs and CR LF line ends.
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF[]=\r\n"), std::string::npos);
}

TEST_F(FirstStart, ShipsThePressListWithFiveSections) {
    prepareProgramFiles(files);
    const std::string text = readBytes(files.pressListPath());
    std::vector<std::string> headers;
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1))
        headers.push_back(hexDecodeText(text.substr(open + 1, text.find(']', open) - open - 1)));
    EXPECT_EQ(headers,
              (std::vector<std::string>{"四开机", "对开机", "全开机", "自定A机", "自定B机"}));
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF[]=\r\n"), std::string::npos);
}

TEST_F(FirstStart, KeepsOtherProgramsSectionsInTheSettings) {
    prepareProgramFiles(files);
    EXPECT_NE(readSetting(files.settingsPath(), "报价单", "公司名称"), "");
}

TEST_F(FirstStart, LaterStartsOnlyResetThePricingMode) {
    prepareProgramFiles(files);
    writeSetting(files.settingsPath(), "计价模式", "计价", "快速");
    writeSetting(files.settingsPath(), "吨价", "吨价", "5000");
    std::filesystem::remove(files.pressListPath());

    prepareProgramFiles(files);
    EXPECT_FALSE(std::filesystem::exists(files.pressListPath()));
    EXPECT_EQ(readSetting(files.settingsPath(), "吨价", "吨价"), "5000");
    EXPECT_EQ(readSetting(files.settingsPath(), "计价模式", "计价"), "精确");
}

TEST_F(FirstStart, DeletingTheArchiveRestoresTheShippedFiles) {
    prepareProgramFiles(files);
    const std::string shipped = readBytes(files.settingsPath());
    writeSetting(files.settingsPath(), "吨价", "吨价", "5000");
    ASSERT_EQ(::chmod(files.settingsPath().c_str(), 0444), 0);
    std::filesystem::remove(files.archivePath());

    prepareProgramFiles(files);
    EXPECT_EQ(readBytes(files.settingsPath()), shipped);
    EXPECT_EQ(readSetting(files.settingsPath(), "吨价", "吨价"), "4270");
}

// Programs started at the same moment on a missing program directory (a double click at the
// first start, or several scripts): each waits until the shipped files are in place, so none
// cuts the settings file down to what it wrote itself. Every program stores a key of its own.
TEST(FirstStartTogether, EveryProgramFindsTheShippedFilesAndKeepsItsKey) {
    constexpr int kRounds = 8;
    constexpr int kPrograms = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        TempDir scratch;
        const ProgramFiles files{scratch.file("Orlacq/")};
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<int> children;
        for (int p = 0; p < kPrograms; ++p) {
            children.push_back(startChild([&, p] {
                ::close(go[1]);
                char c;
                if (::read(go[0], &c, 1) != 0) return 1;  // all start when the pipe closes
                SettingsStore settings(files.settingsPath());
                prepareProgramFiles(files, settings);
                // What a program that found no shipped values would see.
                if (settings.read("吨价", "吨价") != "4270") return 3;
                settings.write("程序", "P" + std::to_string(p), "1");
                return 0;
            }));
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const int child : children) EXPECT_EQ(waitForChild(child), 0);
        for (const Shipped& shipped : kCatalogue)
            EXPECT_EQ(readSetting(files.settingsPath(), shipped.section, shipped.key),
                      shipped.value)
                << shipped.section << "/" << shipped.key;
        for (int p = 0; p < kPrograms; ++p)
            EXPECT_EQ(readSetting(files.settingsPath(), "程序", "P" + std::to_string(p)), "1") << p;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files.dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names,
                  (std::vector<std::string>{"gjxt.ini", "gjxtys.ini", "help.html", "imagee.zip"}));
    }
}

// A start removes what killed writers left in the program directory: temporary files of its
// own that nobody holds. A living writer's file, and the user's files, stay.
TEST_F(FirstStart, LaterStartsRemoveTemporaryFilesThatNobodyHolds) {
    prepareProgramFiles(files);
    const std::string stale[] = {files.dir + ".gjxt.ini.tessavir-Ab3dE9",
                                 files.dir + ".imagee.zip.tessavir-000000"};
    for (const std::string& path : stale) writeBytes(path, "a killed writer's copy");
    const std::string held = files.dir + ".gjxtys.ini.tessavir-zZ9yY8";
    const std::string user = files.dir + "gjxt.ini.backup";
    writeBytes(held, "a living writer's copy");
    writeBytes(user, "the user's copy");
    testing::LockHolder writer(held);
    ASSERT_TRUE(writer.held());

    prepareProgramFiles(files);
    for (const std::string& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(readBytes(held), "a living writer's copy");
    EXPECT_EQ(readBytes(user), "the user's copy");
    EXPECT_TRUE(writer.release());
}

// Where the program cannot keep its files at all, it says so and why, in the system's words.
TEST(UnusableProgramDir, IsReportedWithTheSystemsReason) {
    TempDir scratch;
    writeBytes(scratch.file("plain"), "a file, not a directory");
    std::filesystem::create_directories(scratch.file("locked"));
    ASSERT_EQ(::chmod(scratch.file("locked").c_str(), 0555), 0);  // the superuser's too
    struct Case {
        const char* what;
        std::string dir;
        int error;
    };
    const Case cases[] = {
        {"a file in the way", scratch.file("plain/Orlacq/"), ENOTDIR},
        {"a device", "/dev/null/", ENOTDIR},
        {"a directory nobody may write to", scratch.file("locked/"), EACCES},
    };
    for (const Case& c : cases) {
        const ProgramDirStatus status = prepareProgramFiles(ProgramFiles{c.dir});
        EXPECT_FALSE(status.usable) << c.what;
        EXPECT_EQ(status.error, c.error) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.file("locked")));
}

// The desktop program then works on the shipped settings in memory: layouts find their paper
// and presses, and nothing is written anywhere.
TEST(UnusableProgramDir, TheRunKeepsTheShippedSettingsInMemory) {
    TempDir scratch;
    std::filesystem::create_directories(scratch.file("locked"));
    ASSERT_EQ(::chmod(scratch.file("locked").c_str(), 0555), 0);
    const ProgramFiles files{scratch.file("locked/")};
    SettingsStore settings(files.settingsPath());
    const std::string message = prepareOrKeepInMemory(files, settings);
    EXPECT_NE(message.find(files.dir), std::string::npos) << message;
    EXPECT_NE(message.find(systemErrorText(EACCES)), std::string::npos) << message;
    EXPECT_TRUE(settings.inMemory());
    for (const Shipped& s : kCatalogue)
        EXPECT_EQ(settings.read(s.section, s.key), s.value) << s.section << "/" << s.key;
    EXPECT_TRUE(settings.write("吨价", "吨价", "5000").ok());
    EXPECT_EQ(settings.read("吨价", "吨价"), "5000");
    EXPECT_TRUE(std::filesystem::is_empty(scratch.file("locked")));

    // A usable directory gives no message.
    SettingsStore usable(scratch.file("fine/gjxt.ini"));
    EXPECT_EQ(prepareOrKeepInMemory(ProgramFiles{scratch.file("fine/")}, usable), "");
    EXPECT_FALSE(usable.inMemory());
}

TEST(UnusableProgramDir, StartsAnyway) {
    TempDir scratch;
    writeBytes(scratch.file("plain"), "a file, not a directory");
    prepareProgramFiles(ProgramFiles{scratch.file("plain/Orlacq/")});
    EXPECT_EQ(readBytes(scratch.file("plain")), "a file, not a directory");
    EXPECT_EQ(readSetting(scratch.file("plain/Orlacq/gjxt.ini"), "计价模式", "计价"), "");
}

TEST(UnusableProgramDir, AnArchiveThatCannotBeUnpackedIsNotRetried) {
    TempDir scratch;
    const ProgramFiles files{scratch.path};
    writeBytes(files.archivePath(), "damaged");
    prepareProgramFiles(files);
    EXPECT_EQ(readBytes(files.archivePath()), "damaged");
    EXPECT_FALSE(std::filesystem::exists(files.pressListPath()));
    EXPECT_EQ(readSetting(files.settingsPath(), "计价模式", "计价"), "精确");
}

}  // namespace
}  // namespace tessavir
