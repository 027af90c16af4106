// CQuarbRegistry: per-user settings file, read tolerantly and written atomically.
#include "libs/quarb/QuarbRegistry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

enum class LoadResult { kMissing, kLoaded, kCorrupt };

LoadResult Load(Sections& out) {
    out.clear();
    std::ifstream file(CQuarbRegistry::StorePath(), std::ios::binary);
    if (!file) return errno == ENOENT ? LoadResult::kMissing : LoadResult::kCorrupt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return LoadResult::kCorrupt;
    return Parse(text.str(), out) ? LoadResult::kLoaded : LoadResult::kCorrupt;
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
    if (Load(sections) == LoadResult::kCorrupt) {
        // Keep the unreadable file for inspection instead of silently destroying it.
        std::rename(path.c_str(), (path + ".corrupt").c_str());
        sections.clear();
    }
    sections[section][entry] = value;

    std::ostringstream text;
    for (const auto& [name, entries] : sections) {
        text << '[' << name << "]\n";
        for (const auto& [key, val] : entries) text << key << '=' << val << '\n';
    }
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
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
