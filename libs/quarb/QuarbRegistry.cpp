// CQuarbRegistry: per-user settings file, read tolerantly and written atomically.
#include "libs/quarb/QuarbRegistry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config";
}

std::string StoreFolder() {
    return ConfigHome() + "/VqVilkSelection";
}

/// Parses the store. Returns false (and leaves `out` empty) for a file of any unexpected form.
bool Parse(const std::string& text, Sections& out) {
    Sections result;
    std::istringstream in(text);
    std::string line;
    std::string section;
    bool haveSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.find('\0') != std::string::npos) return false;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') return false;
            section = line.substr(1, line.size() - 2);
            result[section];
            haveSection = true;
            continue;
        }
        const size_t eq = line.find('=');
        if (!haveSection || eq == std::string::npos || eq == 0) return false;
        result[section][line.substr(0, eq)] = line.substr(eq + 1);
    }
    out.swap(result);
    return true;
}

enum class LoadResult { kMissing, kLoaded, kCorrupt, kNotAFile };

/// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) close(m_fd);
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool IsRegular(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

/// Reads the store. Only a regular file is opened: a FIFO would block the reader until some
/// writer appeared, and a device or folder is nobody's settings; such a path reads as no
/// settings (kNotAFile) and is never replaced by a write.
LoadResult Load(Sections& out) {
    out.clear();
    const std::string path = CQuarbRegistry::StorePath();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? LoadResult::kMissing : LoadResult::kCorrupt;
    if (!S_ISREG(info.st_mode)) return LoadResult::kNotAFile;
    // Non-blocking, so that a FIFO put in the file's place after the check cannot block the
    // open either; the descriptor is checked again.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return errno == ENOENT ? LoadResult::kMissing : LoadResult::kCorrupt;
    if (!IsRegular(file.Get())) return LoadResult::kNotAFile;
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(file.Get(), chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return LoadResult::kCorrupt;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
    return Parse(text, out) ? LoadResult::kLoaded : LoadResult::kCorrupt;
}

/// Writes `text` to a new regular file `path`. The file is created without following a link and
/// without waiting on a FIFO; anything but a regular file at `path` fails.
bool WriteNewFile(const std::string& path, const std::string& text) {
    const FileDescriptor file(
        open(path.c_str(),
             O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.Get() < 0 || !IsRegular(file.Get())) return false;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(file.Get(), text.data() + done, text.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

bool MakeFolders(const std::string& path) {
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

/// Names and values must not break the line format.
bool Storable(const std::string& text, bool isName) {
    if (text.find_first_of("\r\n") != std::string::npos) return false;
    if (isName && (text.empty() || text.find('=') != std::string::npos || text[0] == '[' ||
                   text[0] == '#' || text[0] == ';'))
        return false;
    return true;
}

bool Store(const std::string& section, const std::string& entry, const std::string& value) {
    if (section.empty() || section.find_first_of("\r\n]") != std::string::npos ||
        !Storable(entry, true) || !Storable(value, false))
        return false;
    Sections sections;
    const std::string path = CQuarbRegistry::StorePath();
    if (!MakeFolders(StoreFolder())) return false;
    switch (Load(sections)) {
        case LoadResult::kNotAFile:
            // Something other than a settings file holds the path; it is left as it is.
            return false;
        case LoadResult::kCorrupt:
            // Keep the unreadable file for inspection instead of silently destroying it.
            std::rename(path.c_str(), (path + ".corrupt").c_str());
            sections.clear();
            break;
        case LoadResult::kMissing:
        case LoadResult::kLoaded:
            break;
    }
    sections[section][entry] = value;

    std::ostringstream text;
    for (const auto& [name, entries] : sections) {
        text << '[' << name << "]\n";
        for (const auto& [key, val] : entries) text << key << '=' << val << '\n';
    }
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    if (!WriteNewFile(temp, text.str())) {
        // Only a file this call created is removed.
        struct stat info {};
        if (lstat(temp.c_str(), &info) == 0 && S_ISREG(info.st_mode)) std::remove(temp.c_str());
        return false;
    }
    // A FIFO or folder may have taken the file's place since it was read; it is not replaced.
    struct stat current {};
    const bool replaceable = lstat(path.c_str(), &current) != 0
                                 ? errno == ENOENT
                                 : S_ISREG(current.st_mode) || S_ISLNK(current.st_mode);
    if (!replaceable || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Lookup(const std::string& section, const std::string& entry, std::string& value) {
    Sections sections;
    if (Load(sections) != LoadResult::kLoaded) return false;
    const auto s = sections.find(section);
    if (s == sections.end()) return false;
    const auto e = s->second.find(entry);
    if (e == s->second.end()) return false;
    value = e->second;
    return true;
}

}  // namespace

CQuarbRegistry::CQuarbRegistry(int /*area*/, int /*access*/) {}

std::string CQuarbRegistry::StorePath() {
    return StoreFolder() + "/settings.ini";
}

BOOL CQuarbRegistry::Open(LPCTSTR key, int create) {
    m_open = false;
    if (!key || !*key) return FALSE;
    m_key = key;
    if (!create) {
        Sections sections;
        if (Load(sections) != LoadResult::kLoaded || !sections.count(m_key)) return FALSE;
    }
    m_open = true;
    return TRUE;
}

CString CQuarbRegistry::Read(LPCTSTR name, LPCTSTR defaultValue) const {
    std::string value;
    if (m_open && name && Lookup(m_key, name, value)) return CString(value.c_str());
    return CString(defaultValue ? defaultValue : "");
}

BOOL CQuarbRegistry::Write(LPCTSTR name, LPCTSTR value) {
    if (!m_open || !name || !value) return FALSE;
    return Store(m_key, name, value) ? TRUE : FALSE;
}

BOOL CQuarbRegistry::ReadProfile(int /*area*/, LPCTSTR section, LPCTSTR entry, DWORD& value) {
    std::string text;
    if (!section || !entry || !Lookup(section, entry, text) || text.empty()) return FALSE;
    char* end = nullptr;
    errno = 0;
    const unsigned long long number = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || text[0] == '-' || number > 0xFFFFFFFFull) return FALSE;
    value = static_cast<DWORD>(number);
    return TRUE;
}

BOOL CQuarbRegistry::WriteProfile(int /*area*/, LPCTSTR section, LPCTSTR entry, DWORD value) {
    if (!section || !entry) return FALSE;
    return Store(section, entry, std::to_string(value)) ? TRUE : FALSE;
}
