#include "core/shell/ini_file.h"

#include <vector>

#include "core/shell/file_io.h"

namespace tessavir {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

enum class LineKind { Other, Section, Key };

struct Line {
    size_t begin = 0;
    size_t end = 0;   // end of the content, before CR LF or LF
    size_t next = 0;  // start of the following line
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
    size_t valueBegin = 0;   // just after the '=' of a key line
};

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

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

Line classify(std::string_view text, size_t begin, size_t end, size_t next) {
    Line line{begin, end, next, LineKind::Other, {}, {}, 0};
    const std::string_view content = text.substr(begin, end - begin);
    const std::string_view trimmed = trim(content);
    if (trimmed.empty() || trimmed.front() == ';') return line;
    if (trimmed.front() == '[') {
        const size_t close = trimmed.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = trim(trimmed.substr(1, close - 1));
        }
        return line;
    }
    const size_t eq = content.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = LineKind::Key;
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

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        const size_t lf = text.find('\n', begin);
        const size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > begin && lf != std::string_view::npos && text[end - 1] == '\r') --end;
        lines.push_back(classify(text, begin, end, next));
        begin = next;
    }
    return lines;
}

// Index range [first, last) of the lines of the first section named `section`, the header
// included; nothing when there is no such section.
struct SectionRange {
    size_t first = 0, last = 0;
};

std::optional<SectionRange> findSection(const std::vector<Line>& lines, std::string_view section,
                                        size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !sameName(lines[i].name, section)) continue;
        size_t last = i + 1;
        while (last < lines.size() && lines[last].kind != LineKind::Section) ++last;
        return SectionRange{i, last};
    }
    return std::nullopt;
}

bool hasLineBreak(std::string_view s) {
    return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
}

bool storable(std::string_view section, std::string_view key, std::string_view value) {
    return !hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value) &&
           section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos;
}

// Makes sure the text ends with a line end, so that a line can be appended after it.
void terminateLastLine(std::string& text) {
    if (!text.empty() && text.back() != '\n') text += kLineEnd;
}

template <typename Edit>
bool editFile(const std::string& path, bool createIfMissing, Edit edit) {
    FileContent file = readWholeFile(path);
    // A file that exists but cannot be read must not be overwritten with a partial picture.
    if (file.status == ReadStatus::Failed) return false;
    if (file.status == ReadStatus::Missing && !createIfMissing) return true;
    if (!edit(file.bytes)) return true;
    return writeFileAtomically(path, file.bytes);
}

}  // namespace

std::optional<std::string> findProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const std::vector<Line> lines = splitLines(text);
    const auto range = findSection(lines, section);
    if (!range) return std::nullopt;
    for (size_t i = range->first + 1; i < range->last; ++i)
        if (lines[i].kind == LineKind::Key && sameName(lines[i].name, key))
            return std::string(lines[i].value);
    return std::nullopt;
}

bool setProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::vector<Line> lines = splitLines(text);
    const auto range = findSection(lines, section);
    if (!range) {
        terminateLastLine(text);
        text.append("[").append(section).append("]").append(kLineEnd);
        text.append(key).append("=").append(value).append(kLineEnd);
        return true;
    }
    for (size_t i = range->first + 1; i < range->last; ++i) {
        const Line& line = lines[i];
        if (line.kind != LineKind::Key || !sameName(line.name, key)) continue;
        // The name keeps its spelling; only what follows the '=' is replaced.
        const size_t oldLength = line.end - line.valueBegin;
        if (std::string_view(text).substr(line.valueBegin, oldLength) == value) return false;
        text.replace(line.valueBegin, oldLength, value);
        return true;
    }
    // A new key goes after the section's last non-blank line, before any blank separator.
    size_t after = range->first;
    for (size_t i = range->first + 1; i < range->last; ++i)
        if (!trim(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin))
                 .empty())
            after = i;
    std::string insertion;
    size_t at = lines[after].next;
    if (at == text.size() && (text.empty() || text.back() != '\n')) insertion += kLineEnd;
    insertion.append(key).append("=").append(value).append(kLineEnd);
    text.insert(at, insertion);
    return true;
}

bool removeProfileKey(std::string& text, std::string_view section, std::string_view key) {
    const std::vector<Line> lines = splitLines(text);
    const auto range = findSection(lines, section);
    if (!range) return false;
    bool changed = false;
    // Back to front, so that the offsets of the lines still to visit stay valid.
    for (size_t i = range->last; i-- > range->first + 1;) {
        if (lines[i].kind != LineKind::Key || !sameName(lines[i].name, key)) continue;
        text.erase(lines[i].begin, lines[i].next - lines[i].begin);
        changed = true;
    }
    return changed;
}

bool removeProfileSection(std::string& text, std::string_view section) {
    const std::vector<Line> lines = splitLines(text);
    std::vector<SectionRange> ranges;
    for (auto range = findSection(lines, section); range;
         range = findSection(lines, section, range->last))
        ranges.push_back(*range);
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        const size_t begin = lines[it->first].begin;
        const size_t end = lines[it->last - 1].next;
        text.erase(begin, end - begin);
    }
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
    if (!storable(section, key, value)) return false;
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
