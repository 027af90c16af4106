// The rows of the project file selection dialog: which of the host's files are listed, their
// three texts, sorting, finding a path again and narrowing by a filter text. No window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "io/ReadAhead.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "project/ProjectFileRows.h"
#include "projecthost/FileFilter.h"

/// One listed project file.
struct CHulmFileRow : CProjectFileRow {
    int param = 0;  ///< index of the file in the host's list
    /// The file's status has not come yet: "Modified" says so, and the row cannot be chosen.
    bool reading = false;
};

/// The rows of the project file dialog in display order, and which of them the filter text
/// lets through ("visible" rows; all of them while the filter text is empty). Row numbers given
/// to and returned by the operations are numbers of visible rows.
class CHulmFileList {
public:
    using Clock = CVqReadAhead::Clock;
    /// Per-file admission test of the host: 0 refuses the file.
    using CallBack = int (*)(const char*);
    /// Image-list index of the icon for a file name.
    using ImageFor = std::function<int(const CString& name)>;

    /// Sets the file dialog filter and default extension that decide which paths are listed.
    void SetFilter(const CString& filter, const CString& defaultExtension);
    void SetCallBack(CallBack callBack) { m_callBack = callBack; }
    /// How many file statuses the fill asks at a time where they are slow (see CVqReadAhead);
    /// `always`: from the start.
    void SetStatusesInFlight(int inFlight, bool always = false) {
        m_statusesInFlight = inFlight;
        m_statusesAlways = always;
    }
    /// The "Modified" text of a row whose status has not come yet.
    void SetReadingText(const CString& text) { m_readingText = text; }

    /// Starts replacing the rows by the host's `paths`; the filter text stays. The statuses of
    /// the paths the filter admits are asked on reader threads (CVqReadAhead); ContinueFill makes
    /// the rows, in the host's order, leaving out silently a path the filter refuses, one that
    /// names no file (its status cannot be read, or it is a folder) and one the callback refuses.
    /// Name = the text after the path's last "/"; "Path" = the file's folder relative to
    /// `projectFolder` (both made absolute against the working directory when relative);
    /// "Modified" = the last modification in local time as "%d/%m/%Y %H:%M". `initialFile` is
    /// the path whose row GetInitialRow finds.
    void StartFill(const CStringArray& paths, const CString& projectFolder,
                   const CString& initialFile, const ImageFor& imageFor);
    /// Makes rows until every path is done or `deadline` has passed, never waiting for a status
    /// past it. A path whose status has not come by the end of its turn gets a row that says so
    /// (`reading`) and the fill goes on with the next in the following call; when the status
    /// comes, the row becomes the file's, or goes. True when every path is done (the fill then
    /// ends).
    bool ContinueFill(Clock::time_point deadline);
    bool IsFilling() const { return m_fill != nullptr; }
    /// Ends the fill where it is: rows still reading stay as they are, and their statuses are no
    /// longer awaited (the reader threads are let go without waiting for them).
    void EndFill();
    /// Paths the fill asks, those whose turn has come, and rows still reading.
    int GetFillTotal() const { return m_fill ? int(m_fill->paths.size()) : 0; }
    int GetFillDone() const { return m_fill ? int(m_fill->next) : 0; }
    int GetFillWaiting() const { return m_fill ? int(m_fill->reading.size()) : 0; }
    /// The last ContinueFill changed or removed a row listed before (else it only added rows at
    /// the end, or none).
    bool FillReplaced() const { return m_replaced; }
    /// The last ContinueFill added, changed or removed a row.
    bool FillChanged() const { return m_changed; }
    /// The initial file has a row: one whose host path (or that made absolute) equals it, as soon
    /// as it is listed; after the fill, else one that equals it ignoring ASCII case (the last of
    /// several).
    bool IsInitialListed() const { return m_exact >= 0 || (!m_fill && m_similar >= 0); }
    /// The initial file of the fill under way; empty without one.
    CString GetInitialFile() const { return m_fill ? m_fill->initial : CString(); }
    /// The visible row of the initial file (see IsInitialListed); -1 for none.
    int GetInitialRow() const;
    /// The whole fill at once, waiting for every status (for callers without a window): returns
    /// GetInitialRow().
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
    /// A fill under way: the admitted paths and their statuses as they come.
    struct Filling {
        std::vector<int> hostIndex;  ///< of each asked path in the host's list
        std::vector<CString> paths;  ///< the host's paths asked, in its order
        std::unique_ptr<CVqReadAhead> statuses;
        size_t next = 0;              ///< the next path whose turn comes
        std::vector<size_t> reading;  ///< paths whose rows still wait for their statuses
        CString initial;
        ImageFor imageFor;
        /// "Path" texts, worked out once per folder.
        std::unordered_map<std::string, CString> relativeFolders;
    };
    /// The row of asked path `k` from its status: appended, or (`late`) in place of its row
    /// still reading. A path that names no file, or that the callback refuses, has no row.
    void Answered(size_t k, const CVqReadAhead::Answer& answer, bool late);
    /// Name and "Path" text of asked path `k`, and whether the initial file is that path.
    CHulmFileRow RowOf(size_t k);
    /// Takes the statuses of rows still reading that have come; with `wait`, waits until
    /// `deadline` for the first.
    void TakeLate(bool wait, Clock::time_point deadline);

    CVqFileFilter m_filter{CString(), CString()};
    CallBack m_callBack = nullptr;
    int m_statusesInFlight = CVqReadAhead::kInFlight;
    bool m_statusesAlways = false;
    CString m_readingText;
    CString m_folder;
    CProjectFileRows<CHulmFileRow> m_rows;
    std::unique_ptr<Filling> m_fill;
    bool m_replaced = false, m_changed = false;
    /// Host indexes of the initial file's rows: equal, and equal ignoring ASCII case.
    int m_exact = -1, m_similar = -1;
};
