// Filling, sorting, finding and filtering the rows of the project file dialog.
#include "project/HulmFileList.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "io/ReadAhead.h"
#include "projecthost/ProjectPaths.h"

// The filter takes effect only at the next StartFill: rows already listed are not filtered again.
void CHulmFileList::SetFilter(const CString& filter, const CString& defaultExtension) {
    m_filter = CVqFileFilter(filter, defaultExtension);
}

void CHulmFileList::StartFill(const CStringArray& paths, const CString& projectFolder,
                              const CString& initialFile, const ImageFor& imageFor) {
    m_rows.Clear();
    m_folder = VqMakeAbsolutePath(projectFolder);
    // Both initial-file matches hold host indexes, so they are reset here; a match left from an
    // earlier fill would otherwise pick a row of this one.
    m_exact = m_similar = -1;
    // A new Filling replaces any fill under way, together with its read-ahead and its rows still
    // reading.
    m_fill = std::make_unique<Filling>();
    Filling& fill = *m_fill;
    fill.initial = initialFile;
    fill.imageFor = imageFor;
    // The status of every path the filter admits is asked ahead on reader threads: on a file
    // server each is a round trip, and several at a time overlap; one that stalls holds only its
    // reader.
    std::vector<std::string> asked;
    // Only admitted paths are asked, and hostIndex maps each asked index back to the host's list:
    // host paths a.c, b.txt, c.c with b.txt refused give hostIndex {0, 2}, so their rows get
    // params 0 and 2.
    for (int i = 0; i < paths.GetSize(); ++i)
        if (m_filter.Admits(paths[i])) {
            fill.hostIndex.push_back(i);
            fill.paths.push_back(paths[i]);
            asked.push_back(paths[i].str());
        }
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Status;
    options.inFlight = m_statusesInFlight;
    options.always = m_statusesAlways;
    fill.statuses = std::make_unique<CVqReadAhead>(std::move(asked), std::move(options));
}

bool CHulmFileList::ContinueFill(Clock::time_point deadline) {
    // Both flags describe only this call, so they are cleared first, even when no fill is under
    // way.
    m_replaced = m_changed = false;
    if (!m_fill) return true;
    Filling& fill = *m_fill;
    // Statuses of earlier reading rows that have come in the meantime are taken first, without
    // waiting.
    if (!fill.reading.empty()) TakeLate(false, deadline);
    // The body runs once before the deadline is checked, so each call gives at least one path its
    // turn, or waits once for the reading ones.
    do {
        if (fill.next >= fill.paths.size()) {
            // Every path has had its turn: the step waits for those still reading.
            if (!fill.reading.empty()) TakeLate(true, deadline);
            break;
        }
        const size_t k = fill.next++;
        const std::optional<CVqReadAhead::Answer> answer = fill.statuses->Take(k, deadline);
        // The step stops at the first path without a status, so each call adds at most one reading
        // row, placed where that path's row falls in host order.
        if (!answer) {
            // No status within the step: the row says so, and the next step goes on with the
            // following paths.
            CHulmFileRow row = RowOf(k);
            row.reading = true;
            row.texts[VQ_COLUMN_MODIFIED] = m_readingText;
            fill.reading.push_back(k);
            m_rows.Add(std::move(row));
            m_changed = true;
            break;
        }
        Answered(k, *answer, false);
    } while (Clock::now() < deadline);
    // The fill ends only when every path has had its turn and no row is still reading; the Filling
    // and its read-ahead are then dropped.
    if (fill.next < fill.paths.size() || !fill.reading.empty()) return false;
    m_fill.reset();
    return true;
}

void CHulmFileList::TakeLate(bool wait, Clock::time_point deadline) {
    Filling& fill = *m_fill;
    // An answer counts only for a path that still has a reading row; any other answer is ignored.
    auto late = [&](const CVqReadAhead::Answer& answer) {
        const auto reading = std::find(fill.reading.begin(), fill.reading.end(), answer.index);
        if (reading == fill.reading.end()) return;
        fill.reading.erase(reading);
        Answered(answer.index, answer, true);
    };
    // Every path's turn has come: whichever answers first comes first.
    if (wait)
        if (std::optional<CVqReadAhead::Answer> answer = fill.statuses->TakeAny(deadline))
            late(*answer);
    // A default time_point is the clock's epoch, a deadline long past, so each reading path is
    // only polled. i advances only when nothing came, because the erase in late shifts the next
    // path into position i.
    for (size_t i = 0; i < fill.reading.size();) {
        const size_t k = fill.reading[i];
        if (std::optional<CVqReadAhead::Answer> answer =
                fill.statuses->Take(k, Clock::time_point()))
            late(*answer);
        else
            ++i;
    }
}

CHulmFileRow CHulmFileList::RowOf(size_t k) {
    Filling& fill = *m_fill;
    const CString& path = fill.paths[k];
    CHulmFileRow row;
    CString absolute = VqMakeAbsolutePath(path);
    // A path that cannot be made absolute is used as given.
    if (absolute.IsEmpty()) absolute = path;
    const std::string& text = absolute.str();
    // Without a slash, rfind gives npos and npos + 1 wraps to 0: the whole text becomes the name,
    // and the folder key is empty.
    const size_t slash = text.rfind('/');
    row.texts[VQ_COLUMN_NAME] = CString(text.c_str() + slash + 1);
    // try_emplace inserts only for a folder not seen yet, so VqGetRelativePathName runs once per
    // folder; /p/src/a.c and /p/src/b.c share the key /p/src/.
    auto folder = fill.relativeFolders.try_emplace(text.substr(0, slash + 1));
    if (folder.second) folder.first->second = VqGetRelativePathName(m_folder, absolute);
    row.texts[VQ_COLUMN_PATH] = folder.first->second;
    row.image = fill.imageFor ? fill.imageFor(row.texts[VQ_COLUMN_NAME]) : 0;
    // The host index, not the row number, identifies the file, because rows are sorted and
    // filtered later while params stay fixed.
    row.param = fill.hostIndex[k];
    return row;
}

void CHulmFileList::Answered(size_t k, const CVqReadAhead::Answer& answer, bool late) {
    Filling& fill = *m_fill;
    const CString& path = fill.paths[k];
    const int param = fill.hostIndex[k];
    const struct stat& status = answer.status;
    // A file is listed only when its status was found, it is not a folder, and the callback, if
    // one is set, returns nonzero.
    const bool listed =
        answer.found && !S_ISDIR(status.st_mode) && (!m_callBack || m_callBack(path.GetString()));
    CHulmFileRow* row = nullptr;
    if (late) {
        std::vector<CHulmFileRow>& rows = m_rows.GetAllRows();
        // A late answer finds its reading row by host index; when no reading row has that param,
        // nothing changes.
        const auto reading = std::find_if(rows.begin(), rows.end(), [param](const auto& r) {
            return r.reading && r.param == param;
        });
        if (reading == rows.end()) return;
        // A row listed earlier is changed or removed, so the view cannot simply append new rows.
        m_replaced = m_changed = true;
        if (!listed) {
            m_rows.Remove(size_t(reading - rows.begin()));
            return;
        }
        // The reading row keeps the name, path and icon it got from RowOf; only its status fields
        // are written below.
        row = &*reading;
        row->reading = false;
    } else if (!listed) {
        return;
    }
    // fresh is used only for an answer that came in time; a late answer writes through row
    // straight into m_rows.
    CHulmFileRow fresh;
    if (!row) {
        fresh = RowOf(k);
        row = &fresh;
    }
    row->texts[VQ_COLUMN_MODIFIED] = VqModificationText(status.st_mtime, VqModifiedForm::Minutes);
    row->modified = status.st_mtime;
    row->stamp = VqStampOf(status);
    // The initial file, given as the host lists it or as a row's full path: the first row equal
    // to it, else the last equal ignoring case.
    if (m_exact < 0 && !fill.initial.IsEmpty()) {
        const CString absolute = VqMakeAbsolutePath(path);
        // m_exact is set once, by the first exact match, after which no more matches are tried;
        // m_similar is overwritten by each case-insensitive match, so the last one wins.
        if (path == fill.initial || absolute == fill.initial)
            m_exact = param;
        else if (path.CompareNoCase(fill.initial.GetString()) == 0 ||
                 absolute.CompareNoCase(fill.initial.GetString()) == 0)
            m_similar = param;
    }
    // Rows that came in time are appended, so they stay in host order.
    if (!late) {
        m_rows.Add(std::move(fresh));
        m_changed = true;
    }
}

void CHulmFileList::EndFill() {
    // Readers still inside a status finish on their own; nothing of them comes here any more.
    m_fill.reset();
}

int CHulmFileList::GetInitialRow() const {
    // An exact match counts at once; a case-insensitive one counts only after the fill, since an
    // exact match could still come. With exact -1 and similar 5 this gives -1 while filling, and
    // the row with param 5 afterwards.
    const int param = m_exact >= 0 ? m_exact : m_fill ? -1 : m_similar;
    if (param < 0) return -1;
    for (int row = 0; row < GetCount(); ++row)
        if (GetRow(row).param == param && !GetRow(row).reading) return row;
    return -1;
}

int CHulmFileList::Fill(const CStringArray& paths, const CString& projectFolder,
                        const CString& initialFile, const ImageFor& imageFor) {
    StartFill(paths, projectFolder, initialFile, imageFor);
    // Each call may wait up to an hour for statuses; the loop ends only when ContinueFill reports
    // every path done.
    while (!ContinueFill(Clock::now() + std::chrono::hours(1))) {
    }
    return GetInitialRow();
}

CString CHulmFileList::GetRowPath(int row) const {
    // Any row out of range, -1 included, gives the path of an empty row, which is the project
    // folder itself.
    if (row < 0 || row >= GetCount()) return VqGetRowPathName(m_folder, CString(), CString());
    const CHulmFileRow& r = GetRow(row);
    return VqGetRowPathName(m_folder, r.texts[VQ_COLUMN_PATH], r.texts[VQ_COLUMN_NAME]);
}

int CHulmFileList::FindPath(const CString& path) const {
    // Each row's full path is built as GetRowPath builds it, so a path taken from GetRowPath finds
    // its row again.
    return m_rows.FindPath(path, [this](const CHulmFileRow& row) {
        return VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]);
    });
}

void CHulmFileList::SortFromHostOrder(int column, bool ascending) {
    // Sort orders equal texts by their present order, so putting rows back in host order by param
    // first makes ties come out as they would after a fresh fill, whatever sorts came before.
    std::vector<CHulmFileRow> rows = std::move(m_rows.GetAllRows());
    std::sort(rows.begin(), rows.end(),
              [](const CHulmFileRow& a, const CHulmFileRow& b) { return a.param < b.param; });
    m_rows.Assign(std::move(rows));
    Sort(column, ascending);
}

std::vector<CProjectWatchPolicy::Listed> CHulmFileList::GetListedFiles() const {
    std::vector<CProjectWatchPolicy::Listed> files;
    // GetAllRows holds every row, including those the filter text hides; each row is paired with
    // the stamp the fill read for it.
    for (const CHulmFileRow& row : m_rows.GetAllRows())
        files.emplace_back(
            VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]),
            row.stamp);
    return files;
}

bool CHulmFileList::UpdateFile(const CString& path, const struct stat& status) {
    // Among all rows: one the filter text hides follows too.
    for (CHulmFileRow& row : m_rows.GetAllRows()) {
        // The path must match exactly, with case, and only the first row with that path is
        // updated.
        if (VqGetRowPathName(m_folder, row.texts[VQ_COLUMN_PATH], row.texts[VQ_COLUMN_NAME]) !=
            path)
            continue;
        row.modified = status.st_mtime;
        row.texts[VQ_COLUMN_MODIFIED] =
            VqModificationText(status.st_mtime, VqModifiedForm::Minutes);
        row.stamp = VqStampOf(status);
        return true;
    }
    return false;
}
