// Relative and absolute project paths, worked out on the text of the paths alone.
#include "projecthost/ProjectPaths.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The components of a path after "." and empty ones are dropped and ".." is taken
/// back (at the root ".." stays at the root, as the file system has it).
std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t first, size_t last) {
    std::string text;
    for (size_t i = first; i < last; ++i) {
        if (!text.empty()) text += '/';
        text += parts[i];
    }
    return text;
}

bool IsAbsolute(const CString& path) {
    return !path.IsEmpty() && path[0] == '/';
}

/// a + "/" + b without doubling a separator that `a` ends with; `b` alone when `a` is empty.
CString JoinPath(const CString& a, const CString& b) {
    if (a.IsEmpty()) return b;
    return a[a.GetLength() - 1] == '/' ? a + b : a + "/" + b;
}

/// The base without its last component: "/P/Q" → "/P", "/P" → "/", "P" → "".
CString CutLastComponent(const CString& base) {
    const int slash = base.ReverseFind('/');
    if (slash < 0) return CString();
    return slash == 0 ? CString("/") : base.Left(slash);
}

}  // namespace

CString VqGetRelativePathName(const CString& folder, const CString& file) {
    if (!IsAbsolute(folder) || !IsAbsolute(file)) return CString();
    const std::vector<std::string> from = Components(folder.str());
    const std::vector<std::string> to = Components(file.str());
    if (to.empty()) return CString();
    const size_t fileFolderSize = to.size() - 1;
    size_t common = 0;
    while (common < from.size() && common < fileFolderSize && from[common] == to[common]) ++common;

    // The relative path of the file itself, "./d/a.x" or "../Q/a.x" …
    std::string relative;
    if (common == from.size()) {
        relative = "./";
    } else {
        for (size_t i = common; i < from.size(); ++i) relative += "../";
    }
    relative += Join(to, common, to.size());

    // … of which the folder part is shown: up to the last "/", keeping "./" whole and writing
    // a folder that ends in ".." with its "/".
    const size_t slash = relative.rfind('/');
    std::string shown = slash == 1 ? relative.substr(0, 2) : relative.substr(0, slash);
    if (shown.size() >= 2 && shown.compare(shown.size() - 2, 2, "..") == 0) shown += '/';
    return CString(shown);
}

CString VqGetAbsolutePathName(const CString& base, const CString& relativeFolder) {
    // An absolute base is read lexically, as VqGetRelativePathName reads it.
    CString folder = IsAbsolute(base) ? VqMakeAbsolutePath(base) : base;
    while (folder.GetLength() > 1 && folder[folder.GetLength() - 1] == '/')
        folder = folder.Left(folder.GetLength() - 1);
    CString rest = relativeFolder;
    if (rest.Left(2) == "./") return JoinPath(folder, rest.Mid(2));
    if (rest.Left(3) != "../") return JoinPath(folder, rest);
    while (rest.Left(3) == "../") {
        rest = rest.Mid(3);
        folder = CutLastComponent(folder);
    }
    return rest.IsEmpty() ? folder : JoinPath(folder, rest);
}

CString VqGetRowPathName(const CString& projectFolder, const CString& relativeFolder,
                         const CString& name) {
    CString path = VqGetAbsolutePathName(projectFolder, relativeFolder);
    if (path.IsEmpty() || path[path.GetLength() - 1] != '/') path += '/';
    return path + name;
}

int VqFilePathNameParser(const CString& path, CString& folder, CString& name) {
    const int slash = path.ReverseFind('/');
    if (slash < 0) return 0;
    folder = path.Left(slash);
    name = path.Mid(slash + 1);
    return 1;
}

namespace {

/// An absolute path that is already plain: no empty, "." or ".." component and no "/" at its
/// end (the root itself aside). Such a path is its own plain form.
bool IsPlainAbsolute(const std::string_view path) {
    if (path.empty() || path[0] != '/') return false;
    if (path.size() == 1) return true;
    if (path.back() == '/') return false;
    for (size_t start = 1; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

CString VqMakeAbsolutePath(const CString& path) {
    if (path.IsEmpty()) return CString();
    // The host's lists are mostly plain absolute paths already; those are taken as they are.
    if (IsPlainAbsolute(std::string_view(path.GetString(), size_t(path.GetLength())))) return path;
    std::string full = path.str();
    if (full[0] != '/') {
        std::error_code error;
        const std::filesystem::path here = std::filesystem::current_path(error);
        if (error) return CString();
        full = here.string() + "/" + full;
    }
    const std::vector<std::string> parts = Components(full);
    return CString("/" + Join(parts, 0, parts.size()));
}
