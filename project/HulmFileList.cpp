// Filling, sorting, finding and filtering the rows of the project file dialog.
#include "project/HulmFileList.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "project/NoCaseCollator.h"
#include "project/ProjectPaths.h"

namespace {

CString ModificationText(time_t when) {
    struct tm local;
    char text[64];
    if (!localtime_r(&when, &local) || !strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local))
        return CString();
    return CString(text);
}

/// True when an absolute path has no empty, "." or ".." component and no trailing "/": it is
/// its own lexically normal form.
bool IsNormalAbsolute(const std::string& path) {
    if (path.empty() || path[0] != '/') return false;
    if (path.size() > 1 && path.back() == '/') return false;
    return path.find("//") == std::string::npos && path.find("/./") == std::string::npos &&
           path.find("/../") == std::string::npos &&
           (path.size() < 2 || path.compare(path.size() - 2, 2, "/.") != 0) &&
           (path.size() < 3 || path.compare(path.size() - 3, 3, "/..") != 0);
}

}  // namespace

void CHulmFileList::SetFilter(const CString& filter, const CString& defaultExtension) {
    m_filter = CVqFileFilter(filter, defaultExtension);
}

int CHulmFileList::Fill(const CStringArray& paths, const CString& projectFolder,
                        const CString& initialFile, const ImageFor& imageFor) {
    m_rows.clear();
    m_rows.reserve(size_t(paths.GetSize()));
    m_folder = VqMakeAbsolutePath(projectFolder);
    int exact = -1, similar = -1;
    // The "Path" text is worked out once per folder.
    std::unordered_map<std::string, CString> relativeFolders;
    for (int i = 0; i < paths.GetSize(); ++i) {
        const CString& path = paths[i];
        if (!m_filter.Admits(path)) continue;
        struct stat status;
        if (stat(path.GetString(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
        if (m_callBack && !m_callBack(path.GetString())) continue;

        CHulmFileRow row;
        CString normalized;
        if (!IsNormalAbsolute(path.str())) normalized = VqMakeAbsolutePath(path);
        const CString& absolute = normalized.IsEmpty() ? path : normalized;
        const std::string& text = absolute.str();
        const size_t slash = text.rfind('/');
        row.texts[HULM_COLUMN_NAME] = CString(text.c_str() + slash + 1);
        auto folder = relativeFolders.try_emplace(text.substr(0, slash + 1));
        if (folder.second) folder.first->second = VqGetRelativePathName(m_folder, absolute);
        row.texts[HULM_COLUMN_PATH] = folder.first->second;
        row.texts[HULM_COLUMN_MODIFIED] = ModificationText(status.st_mtime);
        row.image = imageFor ? imageFor(row.texts[HULM_COLUMN_NAME]) : 0;
        row.param = i;
        if (path == initialFile) {
            exact = int(m_rows.size());
        } else if (path.CompareNoCase(initialFile.GetString()) == 0) {
            similar = int(m_rows.size());
        }
        m_rows.push_back(std::move(row));
    }
    m_filterText.Empty();
    _UpdateVisible();
    return exact >= 0 ? exact : similar;
}

CString CHulmFileList::GetRowPath(int row) const {
    if (row < 0 || row >= GetCount()) return VqGetRowPathName(m_folder, CString(), CString());
    const CHulmFileRow& r = GetRow(row);
    return VqGetRowPathName(m_folder, r.texts[HULM_COLUMN_PATH], r.texts[HULM_COLUMN_NAME]);
}

int CHulmFileList::FindPath(const CString& path) const {
    int similar = -1;
    for (int row = 0; row < GetCount(); ++row) {
        const CString candidate = GetRowPath(row);
        if (candidate == path) return row;
        if (similar < 0 && candidate.CompareNoCase(path.GetString()) == 0) similar = row;
    }
    return similar;
}

void CHulmFileList::Sort(int column, bool ascending) {
    if (column < 0 || column >= HULM_COLUMN_COUNT) return;
    const CNoCaseCollator collator;
    std::vector<std::wstring> keys(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) keys[i] = collator.SortKey(m_rows[i].texts[column]);
    // The present order reversed, then a stable sort: equal texts end in reverse order.
    std::vector<size_t> order(m_rows.size());
    std::iota(order.rbegin(), order.rend(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    if (!ascending) std::reverse(order.begin(), order.end());
    std::vector<CHulmFileRow> sorted;
    sorted.reserve(m_rows.size());
    for (size_t index : order) sorted.push_back(std::move(m_rows[index]));
    m_rows = std::move(sorted);
    _UpdateVisible();
}

void CHulmFileList::SetFilterText(const CString& text) {
    m_filterText = text;
    _UpdateVisible();
}

void CHulmFileList::_UpdateVisible() {
    m_visible.clear();
    const std::wstring wanted = VqFoldCase(m_filterText);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        CHulmFileRow& row = m_rows[i];
        if (!wanted.empty()) {
            if (row.filterKey.empty())
                row.filterKey = VqFoldCase(row.texts[HULM_COLUMN_NAME]) + L'\n' +
                                VqFoldCase(row.texts[HULM_COLUMN_PATH]);
            if (row.filterKey.find(wanted) == std::wstring::npos) continue;
        }
        m_visible.push_back(int(i));
    }
}
