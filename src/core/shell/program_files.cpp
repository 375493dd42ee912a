#include "core/shell/program_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/shell/default_archive.h"
#include "core/shell/shipped_archive.h"
#include "core/store/file_io.h"
#include "core/store/file_lock.h"
#include "core/store/settings_keys.h"
#include "core/store/settings_store.h"
#include "core/store/temporary_files.h"

namespace tessavir {
namespace {

// Programs started together wait for the one doing the first start for longer than writers
// wait for each other: on a loaded machine its few writes may take seconds.
constexpr std::chrono::milliseconds kFirstStartWait{10000};

std::string_view shippedArchive() {
    return {reinterpret_cast<const char*>(kDefaultArchive), kDefaultArchiveSize};
}

// The directory itself, made when missing; 0 when it is there, else the system's reason.
int makeDirectory(const std::string& dir) {
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) return made ? made.value() : errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// Writes the archive, then unpacks it from memory. The settings file is written locked, and
// stays locked in `heldSettings` until the caller's step ends. Returns why the settings file
// could not be written (the archive's failure included); 0 when it was.
int firstStart(const ProgramFiles& files, FileDescriptor& heldSettings) {
    const WriteResult archive = writeFileAtomically(files.archivePath(), shippedArchive());
    // The archive's presence marks the first start as done, even when unpacking fails; without
    // it nothing is unpacked, so that the next start tries again from the beginning.
    if (!archive) return archive.error;
    int settingsError = 0;
    readArchive(shippedArchive(), [&](const std::string& name, const std::string& bytes) {
        if (files.dir + name != files.settingsPath()) {
            writeArchiveEntry(files.dir, name, bytes);
            return;
        }
        settingsError = writeArchiveEntry(files.dir, name, bytes, &heldSettings).error;
    });
    return settingsError;
}

bool missing(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace

std::string defaultProgramDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/Orlacq/";
}

ProgramDirStatus prepareProgramFiles(const ProgramFiles& files) {
    SettingsStore settings(files.settingsPath());
    return prepareProgramFiles(files, settings);
}

ProgramDirStatus prepareProgramFiles(const ProgramFiles& files, SettingsStore& settings) {
    std::string dir = files.dir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir.empty()) dir = ".";
    if (const int error = makeDirectory(dir)) return {false, error};

    bool lockHeld = false;
    int firstStartError = 0;
    {
        // Only a first start is worth the longer wait; a later one waits as writers do.
        const FileWriteLock lock(files.settingsPath(), missing(files.archivePath())
                                                           ? kFirstStartWait
                                                           : FileWriteLock::kUsualWait);
        lockHeld = lock.held();
        FileDescriptor heldSettings;
        if (missing(files.archivePath())) firstStartError = firstStart(files, heldSettings);
        // Under the lock no writer of ours is half-way through a file here: a temporary file
        // that nobody holds is a killed writer's.
        if (lockHeld) removeStaleTemporaryFiles(dir);
        unlockFile(heldSettings);
    }
    // Without the lock another program may still be unpacking: a settings file that is not
    // there yet is not started with the pricing mode alone.
    if (lockHeld || !missing(files.settingsPath()))
        settings.write(kPricingSection, kPricingKey, "精确");
    // A first start that left no settings file at all leaves nothing to work on; one that
    // could write some of the files goes on with them.
    if (firstStartError != 0 && missing(files.settingsPath())) return {false, firstStartError};
    return {};
}

std::string prepareOrKeepInMemory(const ProgramFiles& files, SettingsStore& settings) {
    const ProgramDirStatus status = prepareProgramFiles(files, settings);
    if (status.usable) return {};
    settings.keepInMemory(shippedSettingsText());
    settings.write(kPricingSection, kPricingKey, "精确");
    return "无法在以下文件夹中保存程序文件：\n" + files.dir + "\n原因：" +
           systemErrorText(status.error) +
           "\n\n本次运行使用程序自带的默认设置，所作的设置更改不会保存。";
}

std::string shippedSettingsText() {
    std::string text;
    readArchive(shippedArchive(), [&](const std::string& name, const std::string& bytes) {
        if (name == "gjxt.ini") text = bytes;
    });
    return text;
}

}  // namespace tessavir
