// What a write finds in a directory that others share: names of any bytes and length, links
// (another user's among them, in a sticky directory) to wherever inside the scratch directory,
// loops, directories in the way, and files that look like this program's temporary files. A
// write either puts its bytes where the name leads or changes nothing; it never leaves a
// temporary file; a start's clean-up removes only temporary files nobody holds.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/store/file_io.h"
#include "core/store/temporary_files.h"
#include "core/store/write_target.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/scratch_dir.h"

using tessavir::fuzz::check;

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 4242;

// One component of a name: no separator, no zero byte, never "." or "..".
std::string componentOf(const std::string& raw) {
    std::string name;
    for (const char c : raw)
        if (c != '/' && c != '\0') name += c;
    if (name == "." || name == "..") name += "x";
    return name;
}

// A link's target that stays inside the scratch directory: relative, without "..".
std::string targetOf(const std::string& raw) {
    std::string target, part;
    for (size_t i = 0; i <= raw.size(); ++i) {
        if (i < raw.size() && raw[i] != '/') {
            part += raw[i];
            continue;
        }
        if (!part.empty() && part != "." && part != "..")
            target += (target.empty() ? "" : "/") + part;
        part.clear();
    }
    return target.empty() ? "x" : target;
}

// The plain files under a temporary-looking name, anywhere in the directory.
std::set<std::string> temporaryFiles(const std::string& dir) {
    std::set<std::string> found;
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(dir, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (ignored) break;
        if (tessavir::isTemporaryName(it->path().filename().string()) &&
            it->symlink_status(ignored).type() == fs::file_type::regular)
            found.insert(it->path().lexically_normal().string());
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessavir;
    const std::string root = fuzz::scratchDir() + "shared/";
    fs::create_directories(root + "sub");
    const std::vector<std::string> parts = fuzz::splitInput(fuzz::asText(data, size), '\0', 12);
    const bool sticky = !parts[0].empty() && (parts[0][0] & 1);
    ::chmod(root.c_str(), sticky ? 01777 : 0755);
    const bool mayChown = ::geteuid() == 0;

    // Every part but the first plants an entry: a file, a link (perhaps another user's), a
    // directory, or a file under a temporary-looking name.
    std::vector<std::string> plainNames;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        const int kind = static_cast<unsigned char>(parts[i][0]) % 5;
        const std::vector<std::string> fields = fuzz::splitInput(parts[i].substr(1), '\1', 2);
        const std::string name = componentOf(fields[0]);
        if (name.empty()) continue;
        const std::string path = (kind == 4 ? root + "sub/" : root) + name;
        std::error_code failed;
        switch (kind) {
            case 0:
            case 4:
                if (FILE* f = std::fopen(path.c_str(), "wx")) {
                    std::fputs("kept", f);
                    std::fclose(f);
                    if (!isTemporaryName(name)) plainNames.push_back(path);
                }
                break;
            case 1:
            case 2:
                fs::create_symlink(targetOf(fields.size() > 1 ? fields[1] : ""), path, failed);
                if (!failed && kind == 2 && mayChown)
                    ::lchown(path.c_str(), kOtherUser, kOtherUser);
                break;
            default:
                fs::create_directory(path, failed);
        }
    }

    // The write: to the first part's name, maybe inside the subdirectory.
    const std::string name = componentOf(parts[0].size() > 1 ? parts[0].substr(1) : "x");
    if (!name.empty()) {
        const std::string path = root + name;
        const std::set<std::string> before = temporaryFiles(root);
        const WriteResult written = writeFileAtomically(path, "written");
        // No temporary file is left; only the write's own target may have such a name.
        const std::string target =
            fs::path(resolveWriteTarget(path).path).lexically_normal().string();
        for (const std::string& after : temporaryFiles(root))
            check(before.count(after) == 1 || (written.ok() && after == target));
        if (written.ok()) {
            const FileContent back = readWholeFile(path);
            check(back.status == ReadStatus::Ok && back.bytes == "written");
        } else {
            check(written.error != 0);
        }
        check(temporaryNameFor(name, "AAAAAA", 255).size() <= 255);
        check(isTemporaryName(temporaryNameFor(name, "AAAAAA", 255)));
    }

    // The clean-up: every temporary-looking plain file here goes, nothing else does.
    removeStaleTemporaryFiles(root);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root, ignored))
        check(!isTemporaryName(entry.path().filename().string()) ||
              entry.symlink_status().type() != fs::file_type::regular);
    for (const std::string& kept : plainNames)
        check(fs::symlink_status(kept).type() != fs::file_type::not_found);

    ::chmod(root.c_str(), 0755);
    fuzz::clearDir(root);
    return 0;
}
