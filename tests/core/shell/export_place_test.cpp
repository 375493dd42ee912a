// Where the main window's exports go: the name suggested for its box, and the folder of the last
// export, kept in the settings file for the next run.

#include "core/shell/export_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../imposition/imposition_window.h"
#include "core/store/settings_store.h"

namespace tessavir::testing {
namespace {

using ExportPlace = ImpositionWindow;

TEST_F(ExportPlace, NameSaysStyleAndSizeAsTheFieldsShowThem) {
    choose(1);
    paste("长", "120");
    paste("宽", "70");
    paste("高", "45");
    const std::string style = control("卷帘式菜单1").items[1];
    EXPECT_EQ(suggestedExportName(window, ExportKind::Dieline, "dxf"), style + "_120x70x45.dxf");
    EXPECT_EQ(suggestedExportName(window, ExportKind::Proof, "pdf"),
              style + "_120x70x45_拼版图.pdf");
    // A flat typed as its flat size is named by it; the slash of its style's name cannot stay.
    choose(8);
    paste("展开长", "200");
    paste("展开宽", "150");
    EXPECT_EQ(suggestedExportName(window, ExportKind::Dieline, "svg"),
              "其它盒型-混拼（展开尺寸）_200x150.svg");
}

TEST_F(ExportPlace, FolderOfTheLastExportWhileItExists) {
    const std::string home = dir.path + "home";
    EXPECT_EQ(exportFolder(window.settings, home), home);

    const std::string folder = dir.path + "exports";
    std::filesystem::create_directory(folder);
    rememberExportFolder(window.settings, folder + "/box.dxf");
    EXPECT_EQ(exportFolder(window.settings, home), folder);
    // Kept in the settings file: a later run of the program finds it.
    SettingsStore again(window.files.settingsPath());
    EXPECT_EQ(exportFolder(again, home), folder);

    // A folder removed since, or a file where it was, sends the dialog home.
    std::filesystem::remove(folder);
    EXPECT_EQ(exportFolder(window.settings, home), home);
    {
        std::FILE* f = std::fopen(folder.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    EXPECT_EQ(exportFolder(window.settings, home), home);
}

}  // namespace
}  // namespace tessavir::testing
