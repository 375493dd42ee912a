// Renaming the custom press classes in the press list file, on arbitrary file contents: a text
// with fewer than five section headers is left alone; otherwise exactly the names of the fourth
// and fifth headers change, and renaming again changes nothing. The file itself ends up holding
// the renamed text, or its old one, and nothing else is left beside it.
//
// Input: FOURTH 0x1F FIFTH 0x00 FILE-TEXT.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/utf8.h"
#include "core/refdata/press_list_file.h"
#include "core/store/file_io.h"
#include "core/store/ini_file.h"
#include "core/store/settings_store.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/scratch_dir.h"

using tessavir::fuzz::check;

namespace {

using namespace tessavir;

std::vector<ProfileLine> sectionLines(std::string_view text) {
    std::vector<ProfileLine> lines;
    for (size_t pos = 0; pos < text.size();) {
        const ProfileLine line = readProfileLine(text, pos);
        if (line.kind == ProfileLineKind::Section) lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

void checkRenamed(std::string_view text, std::string_view renamed, const std::string& fourth,
                  const std::string& fifth) {
    const std::vector<ProfileLine> before = sectionLines(text), after = sectionLines(renamed);
    check(after.size() == before.size());
    const std::string names[] = {fourth, fifth};
    for (size_t k = 0; k < after.size(); ++k) {
        const bool customClass = k == 3 || k == 4;
        const std::string& newName = customClass ? names[k - 3] : std::string();
        check(after[k].name == (newName.empty() ? before[k].name : hexEncodeText(newName)));
    }
    // Up to the fourth header's name, the text is as it was.
    const size_t untouched = text.find('[', before[3].begin);
    check(renamed.substr(0, untouched) == text.substr(0, untouched));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> halves = fuzz::splitInput(fuzz::asText(data, size), '\0', 2);
    const std::string& text = halves.back();
    const std::vector<std::string> names =
        fuzz::splitInput(halves.size() == 2 ? halves[0] : "", '\x1f', 2);
    const std::string fourth = toValidUtf8(names[0]);
    const std::string fifth = names.size() > 1 ? toValidUtf8(names[1]) : "";

    const std::optional<std::string> renamed = renamedPressSections(text, fourth, fifth);
    check(renamed.has_value() == (sectionLines(text).size() >= 5));
    if (renamed) {
        checkRenamed(text, *renamed, fourth, fifth);
        check(renamedPressSections(*renamed, fourth, fifth) == renamed);
    }

    const std::string path = fuzz::scratchDir() + "gjxtys.ini";
    if (!writeFileAtomically(path, text)) std::abort();
    check(renamePressSections(path, fourth, fifth));
    const FileContent file = readWholeFile(path);
    check(file.status == ReadStatus::Ok && file.bytes == renamed.value_or(text));
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchDir()))
        check(entry.path().filename() == "gjxtys.ini");
    return 0;
}
