#include "core/shell/shipped_archive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <vector>

#include "core/store/file_io.h"

namespace tessavir {
namespace {

// Limits that keep a damaged or hostile archive from exhausting memory or the disk.
constexpr zip_int64_t kMaxEntries = 1000;
constexpr zip_uint64_t kMaxEntryBytes = kMaxFileBytes;
constexpr zip_uint64_t kMaxTotalBytes = 4 * kMaxFileBytes;

class Archive {
  public:
    explicit Archive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
            // An archive that did not open leaves its source to the caller.
            if (!zip_) zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~Archive() {
        if (zip_) zip_discard(zip_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    zip_t* get() const { return zip_; }

  private:
    zip_t* zip_ = nullptr;
};

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
};

bool listEntries(zip_t* zip, std::vector<Entry>& entries) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || count > kMaxEntries) return false;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, index, 0, &st) != 0 || !st.name) return false;
        if ((st.valid & ZIP_STAT_SIZE) == 0 || st.size > kMaxEntryBytes) return false;
        if (!isSafeEntryName(st.name)) return false;
        total += st.size;
        if (total > kMaxTotalBytes) return false;
        entries.push_back({index, st.name, st.size});
    }
    return true;
}

bool readEntry(zip_t* zip, const Entry& entry, std::string& bytes) {
    zip_file_t* file = zip_fopen_index(zip, entry.index, 0);
    if (!file) return false;
    bytes.assign(static_cast<size_t>(entry.size), '\0');
    zip_uint64_t done = 0;
    bool ok = true;
    while (done < entry.size) {
        const zip_int64_t n = zip_fread(file, bytes.data() + done, entry.size - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<zip_uint64_t>(n);
    }
    // More data than the directory announced means a damaged entry.
    char extra = 0;
    if (ok && zip_fread(file, &extra, 1) != 0) ok = false;
    zip_fclose(file);
    return ok;
}

// The shipped file replaces the user's copy even if it was made read-only. A symbolic link stays
// a link and its target gets the shipped file, as with any write; the permissions of a file
// that only a link leads to are not the program's to change, so a read-only target stays.
void makeWritable(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0)
        ::chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR);
}

}  // namespace

bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool readArchive(std::string_view zipBytes, const ArchiveEntrySink& take) {
    Archive archive(zipBytes);
    if (!archive.get()) return false;
    std::vector<Entry> entries;
    if (!listEntries(archive.get(), entries)) return false;
    bool all = true;
    std::string bytes;
    for (const Entry& entry : entries) {
        if (readEntry(archive.get(), entry, bytes))
            take(entry.name, bytes);
        else
            all = false;
    }
    return all;
}

WriteResult writeArchiveEntry(const std::string& dir, const std::string& name,
                              const std::string& bytes, FileDescriptor* lockedNewFile) {
    const std::string target = dir + name;
    makeWritable(target);
    return writeFileAtomically(target, bytes, lockedNewFile);
}

bool unpackArchive(const std::string& zipPath, const std::string& dir) {
    const FileContent zip = readWholeFile(zipPath);
    if (zip.status != ReadStatus::Ok) return false;
    bool written = true;
    const bool read =
        readArchive(zip.bytes, [&](const std::string& name, const std::string& bytes) {
            if (!writeArchiveEntry(dir, name, bytes)) written = false;
        });
    return read && written;
}

}  // namespace tessavir
