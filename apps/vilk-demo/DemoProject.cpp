// The demo's project: its files, and the host window the component's dialogs ask.
#include "DemoProject.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "DemoTexts.h"
#include "projecthost/ProjectHost.h"

namespace fs = std::filesystem;

namespace {

// A linear search for the first entry that Compare finds equal, or -1 when there is none; Rescan
// calls it once per file, so its cost grows with the square of the file count.
int IndexOf(const CStringArray& list, const CString& path) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].Compare(path) == 0) return i;
    return -1;
}

// True when the lowercased file name contains "result", as Level_Result.vilk does, or when the
// file's own folder is named exactly "results". The cast to unsigned char keeps tolower defined
// for bytes above 127.
bool LooksLikeResult(const fs::path& path) {
    std::string name = path.filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("result") != std::string::npos || path.parent_path().filename() == "results";
}

}  // namespace

CDemoProject::~CDemoProject() {
    Unregister();
}

bool CDemoProject::Open(const std::string& folder, std::string& error) {
    std::error_code code;
    const fs::path root = fs::absolute(folder, code).lexically_normal();
    if (code || !fs::is_directory(root, code)) {
        error = DemoF(DemoText::ErrorNoFolder, {folder});
        return false;
    }
    m_folder = root.string();
    // A normalized path can end in a separator, as "dir/." does; the root "/" keeps its only
    // character.
    if (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
    // Register joins the fields of VQPROJECT with '&', so a folder containing one could not be
    // told apart from the fields around it.
    if (m_folder.find('&') != std::string::npos) {
        error = DemoF(DemoText::ErrorAmpersand, {m_folder});
        return false;
    }
    // Emptied first, so Rescan judges every file by LooksLikeResult and no status or added file of
    // an earlier folder carries over.
    m_files.RemoveAll();
    m_resultFiles.RemoveAll();
    m_addedFiles.RemoveAll();
    Rescan();
    return true;
}

bool CDemoProject::Rescan() {
    std::error_code code;
    std::vector<fs::path> found;
    // The loop ends at the first error and keeps the files found until then.
    for (auto it = fs::recursive_directory_iterator(
             m_folder, fs::directory_options::skip_permission_denied, code);
         !code && it != fs::recursive_directory_iterator(); it.increment(code)) {
        const bool hidden = it->path().filename().string().rfind('.', 0) == 0;
        if (hidden) {
            // Skips the contents of a hidden folder, not just its own entry.
            if (it->is_directory(code)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(code)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    // The folder's files as they are now, then the files added from elsewhere. A result file
    // stays one while it is there; a file new to the list starts as one by its name or folder.
    CStringArray files, results;
    for (const fs::path& path : found) {
        const CString file(path.string());
        files.Add(file);
        // A file already listed keeps its status, so a choice made through SetResultFile survives
        // rescans.
        if (IndexOf(m_files, file) >= 0 ? IsResultFile(file) : LooksLikeResult(path))
            results.Add(file);
    }
    // Added files are kept even when they are missing from the folder; one that now lies in the
    // folder is listed once, in its sorted place.
    for (int i = 0; i < m_addedFiles.GetSize(); ++i)
        if (IndexOf(files, m_addedFiles[i]) < 0) {
            files.Add(m_addedFiles[i]);
            if (IsResultFile(m_addedFiles[i])) results.Add(m_addedFiles[i]);
        }
    // Compared by position, because both lists are built in the same order; for the result files
    // only their count is compared.
    bool changed =
        files.GetSize() != m_files.GetSize() || results.GetSize() != m_resultFiles.GetSize();
    for (int i = 0; !changed && i < files.GetSize(); ++i)
        changed = files[i].Compare(m_files[i]) != 0;
    if (!changed) return false;
    m_files.Copy(files);
    m_resultFiles.Copy(results);
    return true;
}

void CDemoProject::Register() {
    if (m_window) return;
    m_window = VqCreateHostWindow([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        return OnMessage(message, wParam, lParam);
    });
    // Fields: the host's name, the project folder, the project's name, the window in hex.
    const std::string name = fs::path(m_folder).filename().string();
    char handle[16];
    std::snprintf(handle, sizeof handle, "%x",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(m_window)));
    // For /home/u/proj this is "vilk-demo&/home/u/proj&proj&" followed by the hex handle; the root
    // folder has no file name, so it is named "/".
    const std::string value =
        "vilk-demo&" + m_folder + "&" + (name.empty() ? "/" : name) + "&" + handle;
    setenv("VQPROJECT", value.c_str(), 1);
}

void CDemoProject::Unregister() {
    if (!m_window) return;
    VqDestroyHostWindow(m_window);
    m_window = nullptr;
    unsetenv("VQPROJECT");
}

LRESULT CDemoProject::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    static const UINT getProjectFiles = RegisterWindowMessage(VQM_GET_PROJECT_FILES);
    static const UINT getResultFiles = RegisterWindowMessage(VQM_GET_RESULT_FILES);
    if (message == getProjectFiles) {
        // Files copied into the folder (or deleted) since the last request count: every list
        // the component asks for is read from the folder anew.
        if (Rescan() && onChanged) onChanged();
        // The component gets a pointer to the member array itself.
        return reinterpret_cast<LRESULT>(&m_files);
    }
    if (message == getResultFiles) return reinterpret_cast<LRESULT>(&m_resultFiles);
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!data || data->dwData != VQ_COPYDATA_ADD_FILE || !data->lpData) return 0;
        AddFile(CString(static_cast<const char*>(data->lpData), static_cast<int>(data->cbData)));
        return 1;
    }
    return 0;
}

bool CDemoProject::IsResultFile(const CString& path) const {
    return IndexOf(m_resultFiles, path) >= 0;
}

bool CDemoProject::IsAddedFile(const CString& path) const {
    return IndexOf(m_addedFiles, path) >= 0;
}

std::string CDemoProject::GetFolderText(const CString& path) const {
    const fs::path folder = fs::path(path.str()).parent_path();
    const std::string relative = folder.lexically_relative(m_folder).string();
    // /p/a/x.vilk against /p gives "./a", and /p/x.vilk gives "./". /q/x.vilk gives "../q", so the
    // full folder is shown; the full folder is also shown when no relative path exists and the
    // result is empty.
    if (relative.empty() || relative.rfind("..", 0) == 0) return folder.string();
    return relative == "." ? "./" : "./" + relative;
}

void CDemoProject::SetResultFile(const CString& path, bool result) {
    const int index = IndexOf(m_resultFiles, path);
    // Adds only a project file that is not yet marked; onChanged fires even when neither branch
    // changed anything.
    if (result && index < 0 && IndexOf(m_files, path) >= 0) m_resultFiles.Add(path);
    if (!result && index >= 0) m_resultFiles.RemoveAt(index);
    if (onChanged) onChanged();
}

bool CDemoProject::AddFile(const CString& path) {
    if (path.IsEmpty() || IndexOf(m_files, path) >= 0) return false;
    // Recorded in both lists, so Rescan keeps the file whether or not it lies in the folder.
    m_files.Add(path);
    m_addedFiles.Add(path);
    if (onChanged) onChanged();
    return true;
}
