// The driver on a program directory that is damaged, shared or short of room: it starts, works
// with what it can read, leaves every file it cannot write as it was and leaves no temporary
// file behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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

// Temporary files of writes that did not finish: a file's name with a suffix, or the program's
// own hidden temporary names.
std::vector<std::string> temporaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        bool temporary = name.find(".tessavir-") != std::string::npos;
        for (const char* file : {"imagee.zip.", "gjxt.ini.", "gjxtys.ini.", "help.html."})
            temporary = temporary || name.rfind(file, 0) == 0;
        if (temporary) names.push_back(name);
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
        // A value that was asked to be stored and could not be is reported, in the system's
        // words.
        const CliRun set = runCli(in(dir.path, {"settings", "set", "吨价", "吨价", "5000"}));
        EXPECT_EQ(set.status, 2) << c.what;
        EXPECT_EQ(set.out, "") << c.what;
        EXPECT_NE(set.err.find("Permission denied"), std::string::npos) << set.err;
        EXPECT_EQ(std::count(set.err.begin(), set.err.end(), '\n'), 1) << set.err;
        EXPECT_EQ(runCli(in(dir.path, {"settings", "get", "吨价", "吨价"})).out, "4270\n");
        EXPECT_EQ(bytesOf(settings), before) << c.what;
        EXPECT_EQ(temporaryFiles(dir.path), std::vector<std::string>{}) << c.what;
        ::chmod(locked.c_str(), 0755);
    }
}

// A disk that takes no more bytes: `settings set` says so and stores nothing; a value that is
// already stored needs no write and succeeds.
TEST(DriverFaults, ASettingThatCannotBeStoredExitsNonZero) {
    CliTempDir dir;
    ASSERT_EQ(runCli(in(dir.path, {})).status, 0);
    const std::string settings = dir.path + "/gjxt.ini";
    const std::string before = bytesOf(settings);
    const unsigned long limit = before.size() + 100;
    const CliRun big =
        runCli(in(dir.path, {"settings", "set", "测试", "键", std::string(200, 'x')}), limit);
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("File too large"), std::string::npos) << big.err;
    EXPECT_EQ(bytesOf(settings), before);
    EXPECT_EQ(runCli(in(dir.path, {"settings", "get", "测试", "键"})).out, "\n");
    const CliRun same = runCli(in(dir.path, {"settings", "set", "吨价", "吨价", "4270"}), limit);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(temporaryFiles(dir.path), std::vector<std::string>{});
}

// No usable program directory: every run stops at once with status 2 and one line that names
// the directory and the system's reason.
TEST(DriverFaults, NoUsableProgramDirectoryStopsEveryRun) {
    CliTempDir scratch;
    const std::string plain = scratch.path + "/plain", locked = scratch.path + "/locked";
    std::ofstream(plain) << "a file, not a directory";
    fs::create_directories(locked);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);  // refused to the superuser too
    struct Case {
        std::string dir;
        const char* reason;
    };
    const Case cases[] = {{"/dev/null", "Not a directory"},
                          {plain + "/Orlacq", "Not a directory"},
                          {locked, "Permission denied"}};
    const std::vector<std::vector<std::string>> runs = {{"--style", "0"},
                                                        {"settings", "get", "吨价", "吨价"},
                                                        {"settings", "set", "吨价", "吨价", "1"}};
    for (const Case& c : cases) {
        for (const auto& args : runs) {
            const CliRun run = runCli(in(c.dir, args));
            EXPECT_EQ(run.status, 2) << c.dir << " " << args[0];
            EXPECT_EQ(run.out, "") << c.dir;
            EXPECT_NE(run.err.find(c.dir), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    EXPECT_TRUE(fs::is_empty(locked));
}

// Drivers started at the same moment on a missing program directory: every one finds the
// shipped settings, and every key that one of them stores is kept.
TEST(DriverFaults, DriversStartedTogetherOnAFreshDirectoryKeepTheShippedSettings) {
    constexpr int kRounds = 8;
    constexpr int kDrivers = 6;
    for (int round = 0; round < kRounds; ++round) {
        CliTempDir scratch;
        const std::string dir = scratch.path + "/Orlacq";
        std::vector<CliRun> runs(kDrivers);
        std::vector<std::thread> drivers;
        for (int d = 0; d < kDrivers; ++d)
            drivers.emplace_back([&, d] {
                runs[static_cast<size_t>(d)] =
                    d % 2 ? runCli(in(dir, kTrial))
                          : runCli(
                                in(dir, {"settings", "set", "程序", "P" + std::to_string(d), "1"}));
            });
        for (std::thread& t : drivers) t.join();
        for (int d = 0; d < kDrivers; ++d) {
            const CliRun& run = runs[static_cast<size_t>(d)];
            EXPECT_EQ(run.status, 0) << round << "/" << d << ": " << run.err;
            // A trial that found no press ranges would suggest no press (an empty field).
            if (d % 2) {
                EXPECT_EQ(controlValue(run.out, "建议机器印刷编辑框"), "3") << d;
            }
        }
        const std::string settings = dir + "/gjxt.ini";
        EXPECT_EQ(readSetting(settings, "吨价", "吨价"), "4270") << round;
        EXPECT_EQ(readSetting(settings, "印刷尺寸范围", "全开机最大长"), "1580") << round;
        for (int d = 0; d < kDrivers; d += 2)
            EXPECT_EQ(readSetting(settings, "程序", "P" + std::to_string(d)), "1") << round;
        EXPECT_EQ(temporaryFiles(dir), std::vector<std::string>{});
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
