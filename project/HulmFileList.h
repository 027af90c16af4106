// The rows of the project file selection dialog: which of the host's files are listed, their
// three texts, sorting, finding a path again and narrowing by a filter text. No window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "io/ReadAhead.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "project/ProjectFileRows.h"
#include "projecthost/FileFilter.h"

/// One listed project file.
struct CHulmFileRow : CProjectFileRow {
    int param = 0;  ///< index of the file in the host's list
};

/// The rows of the project file dialog in display order, and which of them the filter text
/// lets through ("visible" rows; all of them while the filter text is empty). Row numbers given
/// to and returned by the operations are numbers of visible rows.
class CHulmFileList {
public:
    /// Per-file admission test of the host: 0 refuses the file.
    using CallBack = int (*)(const char*);
    /// Image-list index of the icon for a file name.
    using ImageFor = std::function<int(const CString& name)>;

    /// Sets the file dialog filter and default extension that decide which paths are listed.
    void SetFilter(const CString& filter, const CString& defaultExtension);
    void SetCallBack(CallBack callBack) { m_callBack = callBack; }
    /// How many file statuses Fill asks at a time where they are slow (see CVqReadAhead);
    /// `always`: from the start.
    void SetStatusesInFlight(int inFlight, bool always = false) {
        m_statusesInFlight = inFlight;
        m_statusesAlways = always;
    }

    /// Replaces the rows by the host's `paths`, in the host's order, leaving out silently a path
    /// the filter refuses, one that names no file (its status cannot be read, or it is a
    /// folder) and one the callback refuses. Name = the text after the path's last "/"; "Path" =
    /// the file's folder relative to `projectFolder` (both made absolute against the working
    /// directory when relative); "Modified" = the last modification in local time as
    /// "%d/%m/%Y %H:%M". Returns the row of `initialFile`: a row whose host path equals it,
    /// else one that equals it ignoring ASCII case (the last of several), else -1.
    int Fill(const CStringArray& paths, const CString& projectFolder, const CString& initialFile,
             const ImageFor& imageFor);

    int GetCount() const { return m_rows.GetCount(); }
    /// Every row, visible or not, each with its full path and the stamp the fill read.
    std::vector<CProjectWatchPolicy::Listed> GetListedFiles() const;
    /// The file `path` of a row was written: its "Modified" follows `status`. False when no
    /// row lists it.
    bool UpdateFile(const CString& path, const struct stat& status);
    const CHulmFileRow& GetRow(int row) const { return m_rows.GetRow(row); }
    /// The project folder the rows are relative to (absolute, lexically normal).
    const CString& GetProjectFolder() const { return m_folder; }
    /// The full path of a row: its "Path" text resolved against the project folder, then its
    /// name. With row -1: the project folder with a trailing "/".
    CString GetRowPath(int row) const;
    /// The visible row whose path (GetRowPath) equals `path`: the first one equal with case,
    /// else the first one equal ignoring ASCII case, else -1.
    int FindPath(const CString& path) const;

    /// Orders all rows by the text of `column`, ignoring case, in the user's collation ("Modified"
    /// by the time itself). Ascending puts rows with equal texts in the reverse of their present
    /// order; descending is exactly the reverse of the ascending result (equal texts keep their
    /// present order).
    void Sort(int column, bool ascending) { m_rows.Sort(column, !ascending, VqSortRule::Collated); }
    /// Sorts as Sort would right after Fill: from the host's order, so that rows with equal texts
    /// keep their places when the rows are sorted again (after a file changed on disk).
    void SortFromHostOrder(int column, bool ascending);

    /// Lets only rows through whose name or "Path" text contains `text`, ignoring case; an empty
    /// text lets every row through.
    void SetFilterText(const CString& text) { m_rows.SetFilterText(text); }
    const CString& GetFilterText() const { return m_rows.GetFilterText(); }

private:
    CVqFileFilter m_filter{CString(), CString()};
    CallBack m_callBack = nullptr;
    int m_statusesInFlight = CVqReadAhead::kInFlight;
    bool m_statusesAlways = false;
    CString m_folder;
    CProjectFileRows<CHulmFileRow> m_rows;
};
