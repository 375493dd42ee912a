// --export: the dieline of the single-copy view written at true size, and the refusals.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "../core/support/dxf_reader.h"
#include "../core/support/file_bytes.h"
#include "cli_runner.h"

namespace tessavir::testing {
namespace {

// Covers styles 0 to 12; driver_box_test expects 13 to be refused. All runs share one program
// directory, so only the first starts in an empty one.
TEST(DriverExport, EveryStyleAtItsDefaultsGivesADxfWithTheThreeLayers) {
    CliTempDir dir;
    for (int style = 0; style < 13; ++style) {
        SCOPED_TRACE(style);
        const std::string file = dir.path + "/style" + std::to_string(style) + ".dxf";
        const CliRun run =
            runCli({"--program-dir", dir.path, "--style", std::to_string(style), "--export", file});
        ASSERT_EQ(run.status, 0) << run.err;
        // Writing a file does not replace the JSON on standard output.
        EXPECT_NE(run.out.find("\"main\""), std::string::npos);
        const DxfFile dxf = readDxf(readBytes(file));
        // Stops here on a parse error, since the layers of an unreadable file would prove nothing.
        ASSERT_EQ(dxf.error, "");
        for (const char* layer : {"CUT", "CREASE", "DIM"})
            EXPECT_NE(std::find(dxf.layers.begin(), dxf.layers.end(), layer), dxf.layers.end());
        // A layer can be declared and still be empty, so at least one entity must lie on CUT;
        // group code 8 holds an entity's layer name.
        const bool hasCut = std::any_of(dxf.entities.begin(), dxf.entities.end(),
                                        [](const DxfEntity& e) { return e.text(8) == "CUT"; });
        EXPECT_TRUE(hasCut);
    }
}

TEST(DriverExport, ExtensionChoosesTheFormatWhereverTheOptionStands) {
    CliTempDir dir;
    // The upper-case extension checks that case does not matter when the format is chosen.
    const std::string cf2 = dir.path + "/box.CF2", svg = dir.path + "/box.svg";
    ASSERT_EQ(runCli({"--program-dir", dir.path, "--export", cf2, "--style", "2"}).status, 0);
    // rfind with position 0 matches only at the very start, so this is a "begins with" test.
    EXPECT_EQ(readBytes(cf2).rfind("$BOF", 0), 0u);
    // 555 and 330 are the flat length and width that driver_box_test expects at start-up.
    EXPECT_NE(readBytes(cf2).find("UR,555,330"), std::string::npos);
    ASSERT_EQ(
        runCli({"--program-dir", dir.path, "--style", "6", "--set", "长=200", "--export", svg})
            .status,
        0);
    EXPECT_NE(readBytes(svg).find("<svg"), std::string::npos);
    EXPECT_NE(readBytes(svg).find("展开尺寸 655 × 240 mm"), std::string::npos);
}

TEST(DriverExport, RefusalsExitWithStatusTwoAndOneLine) {
    CliTempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* says;
        bool usage;  // bad usage is followed by the usage text
    };
    const std::string pd = dir.path;
    // Failures to write are tried with two formats. The bare directory has no extension and is
    // refused in the same words as .txt. The last case asks for a DXF while an imposed sheet, two
    // across, is on view.
    const Case cases[] = {
        {{"--program-dir", pd, "--export", pd + "/no/such/dir/a.dxf"}, "cannot write", false},
        {{"--program-dir", pd, "--export", pd + "/no/such/dir/a.pdf"}, "cannot write", false},
        {{"--program-dir", pd, "--export", pd + "/a.txt"}, "--export takes", true},
        {{"--program-dir", pd, "--export", pd}, "--export takes", true},
        {{"--program-dir", pd, "--export"}, "--export needs", true},
        {{"--program-dir", pd, "--click", "手工", "--click", "不使用卷筒纸", "--set", "横拼数=2",
          "--click", "自动拼版和手工试拼", "--export", pd + "/sheet.dxf"},
         "imposed sheet",
         false},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Bad usage prints more than one line, so the count is checked only for the other
        // refusals.
        if (!c.usage) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // The refusal must come without leaving a file behind.
    EXPECT_FALSE(std::filesystem::exists(pd + "/sheet.dxf"));
}

// Each --export writes its file, in the order given; a view that has no such file writes none.
TEST(DriverExport, EveryExportIsWrittenInTurn) {
    CliTempDir dir;
    const std::string dxf = dir.path + "/a.dxf", pdf = dir.path + "/b.pdf";
    const CliRun run =
        runCli({"--program-dir", dir.path, "--export", dxf, "--style", "0", "--export", pdf});
    // The two checks below look at content, not just existence: the version mark of the DXF
    // header, and the signature at the start of the PDF.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(dxf).find("AC1009") != std::string::npos, true);
    EXPECT_EQ(readBytes(pdf).rfind("%PDF", 0), 0u);

    // On an imposed sheet neither file may appear, not even the one named first. The same kind of
    // view does export to PDF in driver_comparison_test.
    const std::string svg = dir.path + "/sheet.svg", refused = dir.path + "/sheet.dxf";
    const CliRun sheet =
        runCli({"--program-dir", dir.path, "--click", "手工", "--set", "横拼数=2", "--click",
                "自动拼版和手工试拼", "--export", svg, "--export", refused});
    EXPECT_EQ(sheet.status, 2);
    EXPECT_FALSE(std::filesystem::exists(svg));
    EXPECT_FALSE(std::filesystem::exists(refused));
}

// A name as long as the system allows is written; one that cannot be written is refused with
// the system's own reason.
TEST(DriverExport, LongNamesAndFailuresSayWhatTheSystemSays) {
    CliTempDir dir;
    std::string name;
    // Each character takes three bytes in UTF-8: 82 × 3 = 246, and ".pdf" makes 250, just under
    // the usual limit of 255 bytes for one name.
    for (int i = 0; i < 82; ++i) name += "报";
    const std::string longName = dir.path + "/" + name + ".pdf";  // 250 bytes
    const CliRun run = runCli({"--program-dir", dir.path, "--export", longName});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readBytes(longName).rfind("%PDF", 0), 0u);
    // No working file with this prefix may remain beside the export. Only entry names are
    // compared, because the directory's own path contains the prefix too.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find("tessavir-"), std::string::npos);

    struct Case {
        std::string path;
        const char* reason;
    };
    // The second name is 252 + 4 = 256 bytes, one over the limit. The third uses gjxt.ini, a
    // regular file the driver puts in its program directory, as if it were a directory.
    const Case cases[] = {{dir.path + "/no/such/dir/a.dxf", "No such file or directory"},
                          {dir.path + "/" + std::string(252, 'a') + ".pdf", "File name too long"},
                          {dir.path + "/gjxt.ini/a.svg", "Not a directory"}};
    for (const Case& c : cases) {
        const CliRun failed = runCli({"--program-dir", dir.path, "--export", c.path});
        EXPECT_EQ(failed.status, 2);
        EXPECT_NE(failed.err.find(c.reason), std::string::npos) << failed.err;
    }
}

// A new file gets what the umask leaves; a replaced one keeps its permissions.
TEST(DriverExport, NewFilesFollowTheUmask) {
    CliTempDir dir;
    const std::string fresh = dir.path + "/fresh", file = dir.path + "/box.svg";
    // The child inherits the umask through fork and exec. It is restored right after the run,
    // before any ASSERT can leave the test, because it applies to the whole test process.
    const mode_t before = ::umask(077);
    const CliRun run = runCli({"--program-dir", fresh, "--export", file});
    ::umask(before);
    ASSERT_EQ(run.status, 0) << run.err;
    // A mode of 0666 under umask 077 leaves 0600. The settings files are checked too, as the
    // driver creates them in the same run; fresh does not exist beforehand.
    for (const std::string& path : {file, fresh + "/gjxt.ini", fresh + "/gjxtys.ini"}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
    // 0640 differs from the 0600 of the first run and from the 0644 a umask of 022 would give, so
    // finding it again shows that the mode was kept.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_EQ(runCli({"--program-dir", fresh, "--export", file}).status, 0);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// In a shared directory (sticky, writable by everyone) another user's link is not followed:
// the export is refused and the file it leads to stays as it was, or is not created.
TEST(DriverExport, AnotherUsersLinkInASharedDirectoryIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can plant another user's link";
    CliTempDir dir;
    const std::string shared = dir.path + "/shared", mine = dir.path + "/mine.svg";
    std::filesystem::create_directories(shared);
    // Set explicitly, because the umask would trim the mode given at creation; the leading 1 is
    // the sticky bit.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    writeBytes(mine, "mine");
    // One link leads to an existing file, the other to a name that does not exist yet, which a
    // followed link would create.
    const std::pair<std::string, std::string> links[] = {
        {shared + "/quote.svg", mine}, {shared + "/new.svg", dir.path + "/created.svg"}};
    for (const auto& [link, to] : links) {
        std::filesystem::create_symlink(to, link);
        // lchown changes the link itself; chown would act on its target and fail for the dangling
        // one. The id only has to differ from 0, the user running the driver here.
        ASSERT_EQ(::lchown(link.c_str(), 4242, 4242), 0);
        const CliRun run = runCli({"--program-dir", dir.path, "--export", link});
        EXPECT_EQ(run.status, 2) << link;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("link"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Exit status alone would not show a write that went through the link before the refusal, so
    // the targets are checked as well.
    EXPECT_EQ(readBytes(mine), "mine");
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/created.svg"));
}

}  // namespace
}  // namespace tessavir::testing
