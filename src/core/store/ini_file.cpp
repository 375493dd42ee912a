#include "core/store/ini_file.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/store/file_io.h"
#include "core/store/file_lock.h"

namespace tessavir {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The header of the first section named `section` at or after `from`.
std::optional<ProfileLine> findSection(std::string_view text, std::string_view section,
                                       size_t from = 0) {
    for (size_t pos = from; pos < text.size();) {
        const ProfileLine line = readProfileLine(text, pos);
        if (line.kind == ProfileLineKind::Section && sameProfileName(line.name, section))
            return line;
        pos = line.next;
    }
    return std::nullopt;
}

// Calls `visit` for each line of the section whose header is `header`, up to the next section;
// returns the offset where the section ends.
template <typename Visit>
size_t forEachSectionLine(std::string_view text, const ProfileLine& header, Visit visit) {
    size_t pos = header.next;
    while (pos < text.size()) {
        const ProfileLine line = readProfileLine(text, pos);
        if (line.kind == ProfileLineKind::Section) break;
        visit(line);
        pos = line.next;
    }
    return pos;
}

// Makes sure the text ends with a line end, so that a line can be appended after it.
void terminateLastLine(std::string& text) {
    if (!text.empty() && text.back() != '\n') text += kLineEnd;
}

// Erases byte ranges given front to back.
void eraseRanges(std::string& text, const std::vector<std::pair<size_t, size_t>>& ranges) {
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        text.erase(it->first, it->second - it->first);
}

template <typename Edit>
bool editFile(const std::string& path, bool createIfMissing, Edit edit) {
    const FileWriteLock lock(path);
    FileContent file = readWholeFile(path);
    // A file that exists but cannot be read must not be overwritten with a partial picture.
    if (file.status == ReadStatus::Failed) return false;
    if (file.status == ReadStatus::Missing && !createIfMissing) return true;
    if (!edit(file.bytes)) return true;
    return writeFileAtomically(path, file.bytes).ok();
}

}  // namespace

ProfileLine readProfileLine(std::string_view text, size_t begin) {
    ProfileLine line;
    line.begin = begin;
    const void* lf = std::memchr(text.data() + begin, '\n', text.size() - begin);
    const size_t lfAt =
        lf ? static_cast<size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
    line.next = lf ? lfAt + 1 : text.size();
    line.end = lfAt;
    if (lf && line.end > begin && text[line.end - 1] == '\r') --line.end;

    const std::string_view content = text.substr(begin, line.end - begin);
    const std::string_view trimmed = trim(content);
    if (trimmed.empty() || trimmed.front() == ';') return line;
    if (trimmed.front() == '[') {
        const size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = ProfileLineKind::Section;
            line.name = trim(trimmed.substr(1, close - 1));
        }
        return line;
    }
    const size_t eq = content.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = ProfileLineKind::Key;
    line.name = trim(content.substr(0, eq));
    line.valueBegin = begin + eq + 1;
    std::string_view value = trim(content.substr(eq + 1));
    // Like the profile functions, a value in matching quotes is read without them.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    line.value = value;
    return line;
}

bool sameProfileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

bool isBlankProfileLine(std::string_view text, const ProfileLine& line) {
    return trim(text.substr(line.begin, line.end - line.begin)).empty();
}

bool storableProfileEntry(std::string_view section, std::string_view key, std::string_view value) {
    const auto hasLineBreak = [](std::string_view s) {
        return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
    };
    return !hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value) &&
           section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos;
}

std::optional<std::string> findProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const auto header = findSection(text, section);
    if (!header) return std::nullopt;
    std::optional<std::string> found;
    forEachSectionLine(text, *header, [&](const ProfileLine& line) {
        if (!found && line.kind == ProfileLineKind::Key && sameProfileName(line.name, key))
            found = std::string(line.value);
    });
    return found;
}

bool setProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const auto header = findSection(text, section);
    if (!header) {
        terminateLastLine(text);
        text.append("[").append(section).append("]").append(kLineEnd);
        text.append(key).append("=").append(value).append(kLineEnd);
        return true;
    }
    std::optional<ProfileLine> match;
    // A new key goes after the section's last non-blank line, before any blank separator.
    size_t insertAt = header->next;
    forEachSectionLine(text, *header, [&](const ProfileLine& line) {
        if (match) return;
        if (line.kind == ProfileLineKind::Key && sameProfileName(line.name, key)) {
            match = line;
            return;
        }
        if (!isBlankProfileLine(text, line)) insertAt = line.next;
    });
    if (match) {
        // The name keeps its spelling; only what follows the '=' is replaced.
        const size_t oldLength = match->end - match->valueBegin;
        if (std::string_view(text).substr(match->valueBegin, oldLength) == value) return false;
        text.replace(match->valueBegin, oldLength, value);
        return true;
    }
    std::string insertion;
    if (insertAt == text.size() && (text.empty() || text.back() != '\n')) insertion += kLineEnd;
    insertion.append(key).append("=").append(value).append(kLineEnd);
    text.insert(insertAt, insertion);
    return true;
}

bool removeProfileKey(std::string& text, std::string_view section, std::string_view key) {
    const auto header = findSection(text, section);
    if (!header) return false;
    std::vector<std::pair<size_t, size_t>> ranges;
    forEachSectionLine(text, *header, [&](const ProfileLine& line) {
        if (line.kind == ProfileLineKind::Key && sameProfileName(line.name, key))
            ranges.emplace_back(line.begin, line.next);
    });
    eraseRanges(text, ranges);
    return !ranges.empty();
}

bool removeProfileSection(std::string& text, std::string_view section) {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (auto header = findSection(text, section); header;) {
        const size_t end = forEachSectionLine(text, *header, [](const ProfileLine&) {});
        ranges.emplace_back(header->begin, end);
        header = findSection(text, section, end);
    }
    eraseRanges(text, ranges);
    return !ranges.empty();
}

std::optional<std::string> readProfileValue(const std::string& path, std::string_view section,
                                            std::string_view key) {
    const FileContent file = readWholeFile(path);
    if (file.status != ReadStatus::Ok) return std::nullopt;
    return findProfileValue(file.bytes, section, key);
}

bool writeProfileValue(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view value) {
    if (!storableProfileEntry(section, key, value)) return false;
    return editFile(path, true,
                    [&](std::string& text) { return setProfileValue(text, section, key, value); });
}

bool deleteProfileKey(const std::string& path, std::string_view section, std::string_view key) {
    return editFile(path, false,
                    [&](std::string& text) { return removeProfileKey(text, section, key); });
}

bool deleteProfileSection(const std::string& path, std::string_view section) {
    return editFile(path, false,
                    [&](std::string& text) { return removeProfileSection(text, section); });
}

}  // namespace tessavir
