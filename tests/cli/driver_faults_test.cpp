// The driver on a program directory that is damaged, shared or short of room: it starts, works
// with what it can read, leaves every file it cannot write as it was and leaves no temporary
// file behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/store/settings_store.h"

namespace tessavir::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTrial = {
    "--click",  "手工",    "--set", "横拼数=2", "--set",
    "竖拼数=2", "--style", "0",     "--click",  "自动拼版和手工试拼"};

std::vector<std::string> in(const std::string& dir, std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"--program-dir", dir});
    return actions;
}

std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

void append(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Temporary files of writes that did not finish: a file's name with a suffix.
std::vector<std::string> temporaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        for (const char* file : {"imagee.zip.", "gjxt.ini.", "gjxtys.ini.", "help.html."})
            if (name.rfind(file, 0) == 0) names.push_back(name);
    }
    return names;
}

// Foreign sections of another program, hex-coded as the file is.
std::string foreignSections(size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "[D6BDD5C5" + std::to_string(i) + "]\r\nCDADB0E6D6BD=35383030\r\n";
    return text;
}

// The trial on a ready program directory: exit 0 and the sheet of the driver examples.
void expectTrialWorks(const std::string& dir, const std::string& what) {
    const CliRun run = runCli(in(dir, kTrial));
    EXPECT_EQ(run.status, 0) << what << ": " << run.err;
    EXPECT_EQ(controlValue(run.out, "拼后长"), "1132") << what;
    // A write that fails is not reported.
    EXPECT_TRUE(run.err.empty()) << what;
    EXPECT_EQ(messageTexts(run.out), std::vector<std::string>{}) << what;
}

TEST(DriverFaults, AFileSizeLimitFailsTheWritesAndNothingElse) {
    // A first start: the archive does not fit; the settings file, small, is written.
    CliTempDir fresh;
    const CliRun first = runCli(in(fresh.path, {"--style", "2"}), 4096);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(controlValue(first.out, "展开长"), "555");
    EXPECT_FALSE(fs::exists(fresh.path + "/imagee.zip"));
    EXPECT_EQ(temporaryFiles(fresh.path), std::vector<std::string>{});

    // A settings file larger than the limit: the fit flags of the trial are not written.
    CliTempDir ready;
    ASSERT_EQ(runCli(in(ready.path, {})).status, 0);
    const std::string settings = ready.path + "/gjxt.ini";
    append(settings, foreignSections(10000));
    const std::string before = bytesOf(settings);
    const CliRun trial = runCli(in(ready.path, kTrial), 8192);
    EXPECT_EQ(trial.status, 0) << trial.err;
    EXPECT_EQ(controlValue(trial.out, "拼后长"), "1132");
    EXPECT_EQ(messageTexts(trial.out), std::vector<std::string>{});
    EXPECT_EQ(bytesOf(settings), before);
    EXPECT_EQ(temporaryFiles(ready.path), std::vector<std::string>{});
}

TEST(DriverFaults, ALinkedSettingsFileStaysLinkedAndGetsTheWrites) {
    CliTempDir dir, shared;
    ASSERT_EQ(runCli(in(dir.path, {})).status, 0);
    const std::string link = dir.path + "/gjxt.ini", target = shared.path + "/gjxt.ini";
    fs::rename(link, target);
    fs::create_symlink(target, link);

    expectTrialWorks(dir.path, "linked");
    EXPECT_EQ(runCli(in(dir.path, {"settings", "set", "吨价", "吨价", "5000"})).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    // The trial's sheet fits no quarter-sheet press: its flag, written by the trial, is "0".
    EXPECT_EQ(readSetting(target, "拼版", "四开机是否合适"), "0");
    EXPECT_EQ(readSetting(target, "吨价", "吨价"), "5000");
    EXPECT_EQ(temporaryFiles(dir.path), std::vector<std::string>{});
    EXPECT_EQ(temporaryFiles(shared.path), std::vector<std::string>{});
}

TEST(DriverFaults, ReadOnlyFilesAndDirectoriesAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        const char* path;  // made read-only, relative to the program directory
    };
    const Case cases[] = {{"a read-only settings file", "/gjxt.ini"},
                          {"a read-only program directory", ""}};
    for (const Case& c : cases) {
        CliTempDir dir;
        ASSERT_EQ(runCli(in(dir.path, {})).status, 0);
        const std::string settings = dir.path + "/gjxt.ini";
        const std::string before = bytesOf(settings);
        const std::string locked = dir.path + c.path;
        ASSERT_EQ(::chmod(locked.c_str(), c.path[0] ? 0444 : 0555), 0);

        expectTrialWorks(dir.path, c.what);
        const CliRun set = runCli(in(dir.path, {"settings", "set", "吨价", "吨价", "5000"}));
        EXPECT_EQ(set.status, 0) << c.what;
        EXPECT_TRUE(set.err.empty()) << c.what;  // refused silently
        EXPECT_EQ(bytesOf(settings), before) << c.what;
        EXPECT_EQ(temporaryFiles(dir.path), std::vector<std::string>{}) << c.what;
        ::chmod(locked.c_str(), 0755);
    }
}

TEST(DriverFaults, ASettingsFileThatIsADirectoryIsLeftAlone) {
    CliTempDir dir;
    fs::create_directories(dir.path + "/gjxt.ini");
    const CliRun run = runCli(in(dir.path, kTrial));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(controlValue(run.out, "拼后长"), "1132");
    EXPECT_TRUE(fs::is_directory(dir.path + "/gjxt.ini"));
    EXPECT_TRUE(fs::exists(dir.path + "/gjxtys.ini"));  // the rest of the archive is unpacked
}

TEST(DriverFaults, ALargeSettingsFileIsReadAndKeptWhole) {
    CliTempDir dir;
    ASSERT_EQ(runCli(in(dir.path, {})).status, 0);
    const std::string settings = dir.path + "/gjxt.ini";
    const std::string shipped = bytesOf(settings);
    const std::string foreign = foreignSections(50u * 1024 * 1024);
    append(settings, foreign);

    expectTrialWorks(dir.path, "50 MB");
    EXPECT_EQ(readSetting(settings, "拼版", "四开机是否合适"), "0");
    const std::string after = bytesOf(settings);
    EXPECT_NE(after.find(foreign), std::string::npos);
    EXPECT_GE(after.size(), shipped.size() + foreign.size());
}

TEST(DriverFaults, ADamagedArchiveIsNotRetriedAndTheProgramStarts) {
    CliTempDir source;
    ASSERT_EQ(runCli(in(source.path, {})).status, 0);
    const std::string archive = bytesOf(source.path + "/imagee.zip");
    std::string flipped = archive;
    for (size_t i = 40; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut in half", archive.substr(0, archive.size() / 2)},
        {"cut before its directory", archive.substr(0, archive.size() - 30)},
        {"bytes changed throughout", flipped},
        {"not an archive", "PK\x03\x04 and nothing after"},
    };
    for (const auto& [what, bytes] : cases) {
        CliTempDir dir;
        std::ofstream(dir.path + "/imagee.zip", std::ios::binary) << bytes;
        const CliRun run = runCli(in(dir.path, {"--style", "0"}));
        EXPECT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(controlValue(run.out, "展开宽"), "390") << what;
        EXPECT_EQ(bytesOf(dir.path + "/imagee.zip"), bytes) << what;
        EXPECT_EQ(runCli(in(dir.path, {"settings", "get", "计价模式", "计价"})).out, "精确\n")
            << what;
        EXPECT_EQ(temporaryFiles(dir.path), std::vector<std::string>{}) << what;
    }
}

}  // namespace
}  // namespace tessavir::testing
