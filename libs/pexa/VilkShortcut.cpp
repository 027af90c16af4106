// Shortcuts: symbolic links and the library's own text shortcut files, resolved safely.
//
// A text shortcut file is a regular file of at most 4096 bytes whose first line is exactly
// "VILK-SHORTCUT 1" and whose second line is the target path; a relative target is taken
// relative to the folder of the shortcut file. Chains of links and shortcut files are followed
// up to 40 steps; a longer chain counts as a cycle.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/pexa/pexa.h"

namespace {

constexpr const char kShortcutLine[] = "VILK-SHORTCUT 1";
constexpr std::size_t kMaxShortcutFile = 4096;
constexpr int kMaxHops = 40;

std::string Folder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& target) {
    if (!target.empty() && target[0] == '/') return target;
    return folder == "/" ? "/" + target : folder + "/" + target;
}

// The target of a text shortcut file, or false when `path` is not one.
bool ReadShortcutFile(const std::string& path, std::string* target) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > static_cast<off_t>(kMaxShortcutFile))
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string first, second;
    if (!std::getline(in, first) || first != kShortcutLine || !std::getline(in, second) ||
        second.empty() || second.find('\0') != std::string::npos)
        return false;
    if (target) *target = second;
    return true;
}

// One step: the path a link or shortcut file points to; false when `path` is neither.
bool Step(const std::string& path, std::string* next) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
        std::string buf(4096, '\0');
        ssize_t n = ::readlink(path.c_str(), &buf[0], buf.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) return false;
        buf.resize(static_cast<std::size_t>(n));
        *next = Join(Folder(path), buf);
        return true;
    }
    std::string target;
    if (!ReadShortcutFile(path, &target)) return false;
    *next = Join(Folder(path), target);
    return true;
}

bool IsShortcut(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISLNK(st.st_mode) || ReadShortcutFile(path, nullptr);
}

}  // namespace

extern "C" {

int VqShortCut_IsShortcut(const char* path) {
    return path && IsShortcut(path) ? 1 : 0;
}

int VqShortCut_ResolveShortcut(const char* path, char* target, size_t targetSize) {
    if (!path || !target || targetSize == 0) return VILK_EINVAL;
    if (!IsShortcut(path)) return VILK_ENOTSHORTCUT;
    std::string current = path;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        std::string next;
        if (!Step(current, &next)) {
            struct stat st;
            if (::stat(current.c_str(), &st) != 0) return VILK_EDANGLING;
            if (current.size() + 1 > targetSize) return VILK_ETOOLONG;
            std::memcpy(target, current.c_str(), current.size() + 1);
            return VILK_NOERR;
        }
        current = next;
    }
    return VILK_ECYCLE;
}

}  // extern "C"
