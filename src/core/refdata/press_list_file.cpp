#include "core/refdata/press_list_file.h"

#include <vector>

#include "core/store/file_io.h"
#include "core/store/file_lock.h"
#include "core/store/ini_file.h"
#include "core/store/settings_store.h"

namespace tessavir {
namespace {

// The bytes strictly between the brackets of a section header line.
struct HeaderName {
    size_t begin = 0, end = 0;
};

std::vector<HeaderName> headerNames(std::string_view text, size_t wanted) {
    std::vector<HeaderName> names;
    for (size_t pos = 0; pos < text.size() && names.size() < wanted;) {
        const ProfileLine line = readProfileLine(text, pos);
        if (line.kind == ProfileLineKind::Section) {
            const std::string_view content = text.substr(line.begin, line.end - line.begin);
            const size_t open = content.find('[');
            const size_t close = content.rfind(']');
            names.push_back({line.begin + open + 1, line.begin + close});
        }
        pos = line.next;
    }
    return names;
}

}  // namespace

std::optional<std::string> renamedPressSections(std::string_view text, const std::string& fourth,
                                                const std::string& fifth) {
    const std::vector<HeaderName> names = headerNames(text, 5);
    if (names.size() < 5) return std::nullopt;
    std::string renamed(text);
    // The fifth first, so that the fourth's offsets still hold.
    const std::pair<const HeaderName&, const std::string&> edits[] = {{names[4], fifth},
                                                                      {names[3], fourth}};
    for (const auto& [name, newName] : edits)
        if (!newName.empty())
            renamed.replace(name.begin, name.end - name.begin, hexEncodeText(newName));
    return renamed;
}

bool renamePressSections(const std::string& path, const std::string& fourth,
                         const std::string& fifth) {
    return renamePressSectionsWith(path, fourth, fifth, [] { return WriteResult{}; }).ok();
}

WriteResult renamePressSectionsWith(const std::string& path, const std::string& fourth,
                                    const std::string& fifth,
                                    const std::function<WriteResult()>& storeNames) {
    // Other programs share the file: read and replace it under its write lock.
    const FileWriteLock lock(path);
    const FileContent file = readWholeFile(path);
    const std::optional<std::string> renamed = file.status == ReadStatus::Ok
                                                   ? renamedPressSections(file.bytes, fourth, fifth)
                                                   : std::nullopt;
    const bool changes = renamed && *renamed != file.bytes;
    if (changes) {
        const WriteResult written = writeFileAtomically(path, *renamed);
        if (!written) return written;
    }
    const WriteResult stored = storeNames();
    if (!stored && changes) writeFileAtomically(path, file.bytes);
    return stored;
}

}  // namespace tessavir
