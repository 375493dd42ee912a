// Unpacking of the shipped archive from arbitrary bytes: it never fails hard, and whatever it
// writes is a plain file directly in the target directory.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/shell/shipped_archive.h"
#include "core/store/file_io.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/scratch_dir.h"

using tessavir::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessavir;
    namespace fs = std::filesystem;
    const std::string zip = fuzz::scratchDir() + "imagee.zip";
    const std::string target = fuzz::scratchDir() + "unpacked/";
    fs::create_directories(target);
    if (!writeFileAtomically(zip, fuzz::asText(data, size))) std::abort();

    unpackArchive(zip, target);

    for (const auto& entry : fs::directory_iterator(fuzz::scratchDir()))
        check(entry.path().filename() == "imagee.zip" || entry.path().filename() == "unpacked");
    for (const auto& entry : fs::directory_iterator(target)) {
        check(entry.is_regular_file() && !entry.is_symlink());
        check(isSafeEntryName(entry.path().filename().string()));
    }
    fuzz::clearDir(target);
    return 0;
}
