// Filling, sorting, finding and filtering the rows of the project file dialog.
#include "project/HulmFileList.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <unordered_map>

#include "io/ReadAhead.h"
#include "platform/UserTimeText.h"
#include "projecthost/ProjectPaths.h"

namespace {

// The last modification to the minute: day/month/year in the C locale, as the dialog always
// wrote it; in the user's time locale, the locale's date (so "12/08/2026" is never read as the
// 12th of August where the user writes the month first).
CString ModificationText(time_t when) {
    struct tm local;
    if (!localtime_r(&when, &local)) return CString();
    return VqFormatTime(local, VqIsPlainTimeLocale() ? "%d/%m/%Y %H:%M" : "%x %H:%M");
}

}  // namespace

void CHulmFileList::SetFilter(const CString& filter, const CString& defaultExtension) {
    m_filter = CVqFileFilter(filter, defaultExtension);
}

int CHulmFileList::Fill(const CStringArray& paths, const CString& projectFolder,
                        const CString& initialFile, const ImageFor& imageFor) {
    std::vector<CHulmFileRow> rows;
    rows.reserve(size_t(paths.GetSize()));
    m_folder = VqMakeAbsolutePath(projectFolder);
    int exact = -1, similar = -1;
    // The "Path" text is worked out once per folder.
    std::unordered_map<std::string, CString> relativeFolders;
    // The status of every path the filter admits is asked first, all together: on a file server
    // each is a round trip, and several at a time overlap.
    std::vector<int> admitted;
    std::vector<std::string> admittedPaths;
    for (int i = 0; i < paths.GetSize(); ++i)
        if (m_filter.Admits(paths[i])) {
            admitted.push_back(i);
            admittedPaths.push_back(paths[i].str());
        }
    // The list waits for every status: its rows come all at once.
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Status;
    options.inFlight = m_statusesInFlight;
    options.always = m_statusesAlways;
    CVqReadAhead statuses(std::move(admittedPaths), std::move(options));
    for (size_t k = 0; k < admitted.size(); ++k) {
        const int i = admitted[k];
        const CString& path = paths[i];
        std::optional<CVqReadAhead::Answer> answer;
        while (!answer)
            answer = statuses.Take(k, CVqReadAhead::Clock::now() + std::chrono::hours(1));
        const struct stat& status = answer->status;
        if (!answer->found || S_ISDIR(status.st_mode)) continue;
        if (m_callBack && !m_callBack(path.GetString())) continue;

        CHulmFileRow row;
        CString absolute = VqMakeAbsolutePath(path);
        if (absolute.IsEmpty()) absolute = path;
        const std::string& text = absolute.str();
        const size_t slash = text.rfind('/');
        row.texts[VQ_COLUMN_NAME] = CString(text.c_str() + slash + 1);
        auto folder = relativeFolders.try_emplace(text.substr(0, slash + 1));
        if (folder.second) folder.first->second = VqGetRelativePathName(m_folder, absolute);
        row.texts[VQ_COLUMN_PATH] = folder.first->second;
        row.texts[VQ_COLUMN_MODIFIED] = ModificationText(status.st_mtime);
        row.modified = status.st_mtime;
        row.stamp = VqStampOf(status);
        row.image = imageFor ? imageFor(row.texts[VQ_COLUMN_NAME]) : 0;
        row.param = i;
        if (path == initialFile) {
            exact = int(rows.size());
        } else if (path.CompareNoCase(initialFile.GetString()) == 0) {
            similar = int(rows.size());
        }
        rows.push_back(std::move(row));
    }
    m_rows.SetFilterText(CString());
    m_rows.Assign(std::move(rows));
    return exact >= 0 ? exact : similar;
}

CString CHulmFileList::GetRowPath(int row) const {
    if (row < 0 || row >= GetCount()) return VqGetRowPathName(m_folder, CString(), CString());
    const CHulmFileRow& r = GetRow(row);
    return VqGetRowPathName(m_folder, r.texts[VQ_COLUMN_PATH], r.texts[VQ_COLUMN_NAME]);
}

int CHulmFileList::FindPath(const CString& path) const {
    return m_rows.FindPath(path, [this](const CHulmFileRow& row) {
        return VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]);
    });
}

void CHulmFileList::SortFromHostOrder(int column, bool ascending) {
    std::vector<CHulmFileRow> rows = std::move(m_rows.GetAllRows());
    std::sort(rows.begin(), rows.end(),
              [](const CHulmFileRow& a, const CHulmFileRow& b) { return a.param < b.param; });
    m_rows.Assign(std::move(rows));
    Sort(column, ascending);
}

std::vector<CProjectWatchPolicy::Listed> CHulmFileList::GetListedFiles() const {
    std::vector<CProjectWatchPolicy::Listed> files;
    for (const CHulmFileRow& row : m_rows.GetAllRows())
        files.emplace_back(
            VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]),
            row.stamp);
    return files;
}

bool CHulmFileList::UpdateFile(const CString& path, const struct stat& status) {
    // Among all rows: one the filter text hides follows too.
    for (CHulmFileRow& row : m_rows.GetAllRows()) {
        if (VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]) !=
            path)
            continue;
        row.modified = status.st_mtime;
        row.texts[VQ_COLUMN_MODIFIED] = ModificationText(status.st_mtime);
        row.stamp = VqStampOf(status);
        return true;
    }
    return false;
}
