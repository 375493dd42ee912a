// Build-time tool: turns the readable sources in resources/ into the shipped archive and a C++
// file that embeds it.
//
//   make_archive OUT.cpp OUT.zip SETTINGS.txt PRESSLIST.txt HELP.html
//
// The two .txt sources are UTF-8 INI text: "[section]" lines, "key=value" lines, blank lines and
// comment lines starting with '#' or ';'. Names and values are trimmed; a value in double quotes
// is taken literally (for values made of blanks). They become "gjxt.ini" and "gjxtys.ini":
// every name and value as GBK bytes in upper-case hex, CR LF line ends. The help page goes in
// as "help.html". Any problem in a source stops the build with a message.

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/gbk.h"

namespace {

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Hex digits of the GBK form of `utf8`; empty, with `error` set, when it has none.
std::string hexOfGbk(const std::string& utf8, const std::string& where, std::string& error) {
    const auto gbk = tessavir::utf8ToGbkExact(utf8);
    if (!gbk) {
        error = where + ": \"" + utf8 + "\" has no GBK form";
        return {};
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : *gbk) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// The hex-coded INI file of a readable source; false, with `error` set, on a bad line.
bool hexCodedIni(const std::string& source, const std::string& name, std::string& out,
                 std::string& error) {
    std::istringstream lines(source);
    std::string line;
    bool inSection = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = name + ":" + std::to_string(number);
        const std::string text = trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') continue;
        if (text.front() == '[') {
            if (text.back() != ']' || text.size() < 3) {
                error = where + ": bad section line";
                return false;
            }
            const std::string section =
                hexOfGbk(trim(text.substr(1, text.size() - 2)), where, error);
            if (!error.empty()) return false;
            out += "[" + section + "]\r\n";
            inSection = true;
            continue;
        }
        const size_t eq = text.find('=');
        if (eq == std::string::npos || eq == 0 || !inSection) {
            error = where + ": expected key=value inside a section";
            return false;
        }
        const std::string key = trim(text.substr(0, eq));
        std::string value = trim(text.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (key.empty() || value.empty()) {
            error = where + ": empty key or value (leave the key out instead)";
            return false;
        }
        const std::string hexKey = hexOfGbk(key, where, error);
        const std::string hexValue = error.empty() ? hexOfGbk(value, where, error) : "";
        if (!error.empty()) return false;
        out += hexKey + "=" + hexValue + "\r\n";
    }
    return true;
}

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

bool writeZip(const std::string& path, const std::vector<ArchiveEntry>& entries) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    // A fixed date (2024-01-01) keeps the archive the same from build to build.
    const std::time_t stamp = 1704110400;
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(zip, at, ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_mtime(zip, at, stamp, 0) != 0) {
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

std::string embeddingSource(const std::string& zipBytes) {
    std::string out =
        "// Generated by make_archive from the sources in resources/. Do not edit.\n"
        "#include \"core/shell/default_archive.h\"\n\n"
        "namespace tessavir {\n\n"
        "extern const unsigned char kDefaultArchive[] = {\n";
    char cell[8];
    for (size_t i = 0; i < zipBytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "0x%02x,", static_cast<unsigned char>(zipBytes[i]));
        out += cell;
        out += (i % 16 == 15) ? "\n" : "";
    }
    out +=
        "\n};\nextern const std::size_t kDefaultArchiveSize = sizeof kDefaultArchive;\n\n"
        "}  // namespace tessavir\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: make_archive OUT.cpp OUT.zip SETTINGS.txt PRESSLIST.txt HELP.html\n";
        return 2;
    }
    const std::string outCpp = argv[1], outZip = argv[2];
    std::string settings, pressList, help;
    if (!readFile(argv[3], settings) || !readFile(argv[4], pressList) || !readFile(argv[5], help)) {
        std::cerr << "make_archive: cannot read a source file\n";
        return 1;
    }
    std::vector<ArchiveEntry> entries(3);
    entries[0].name = "gjxt.ini";
    entries[1].name = "gjxtys.ini";
    entries[2] = {"help.html", help};
    std::string error;
    if (!hexCodedIni(settings, argv[3], entries[0].bytes, error) ||
        !hexCodedIni(pressList, argv[4], entries[1].bytes, error)) {
        std::cerr << "make_archive: " << error << "\n";
        return 1;
    }
    std::string zipBytes;
    if (!writeZip(outZip, entries) || !readFile(outZip, zipBytes) ||
        !writeFile(outCpp, embeddingSource(zipBytes))) {
        std::cerr << "make_archive: cannot write " << outZip << " or " << outCpp << "\n";
        return 1;
    }
    return 0;
}
