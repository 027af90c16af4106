// Filling the file list of the project-aware selector dialog: the host's result files, then its
// project files, each admitted by the filter, found on disk and validated once, in steps short
// enough to keep the dialog responsive.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "io/ReadAhead.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "project/VilkFileRows.h"
#include "projecthost/FileFilter.h"

/// Walks the listed paths and makes a row of every file that is listed. A path is left out,
/// silently, when the filter refuses it (a symbolic link is judged by its target; one that
/// cannot be resolved is refused), when it names no file (no status, or a folder), when the same
/// path came earlier (a file listed as a result file and as a project file is a result file), or
/// when the file cannot be opened. A path the filter admits that names nothing (any more) is
/// handed to the check all the same, so that the check can count it among the files it could
/// not open.
class CVilkFileListFill {
public:
    /// Validates the file `path`, opened (or not: the failed read's result) in `opened`, into
    /// `row` (its verdict, first failure and, when valid, its items); false when the file cannot
    /// be opened (it is then not listed). `status` is the file's as its open found it (st_mode 0
    /// when nothing could be opened).
    using CheckFile = std::function<bool(const CString& path, CVilkOpenFile& opened,
                                         const struct stat& status, CVilkFileRow& row)>;
    using Clock = std::chrono::steady_clock;

    /// `filter` in the file dialog's form, its pattern fields read as ";"-separated lists;
    /// without a filter `defaultExtension` decides.
    /// Files the filter admits by name are opened by a read-ahead (CVqReadAhead), `readAhead`
    /// at once where they open slowly (or `always`), so that on a file server their round trips
    /// overlap; rows and their order are the same for any number.
    CVilkFileListFill(const CString& filter, const CString& defaultExtension, CheckFile check,
                      int readAhead = CVqReadAhead::kInFlight, bool always = false);
    /// Whether several files are being opened at once (decided after the first few).
    bool IsReadingAhead() const { return m_readAhead && m_readAhead->IsReadingAhead(); }

    /// Takes the paths to walk: the result files first, then the project files, each in the
    /// host's order; "Path" texts are relative to `projectFolder`.
    void Start(const CStringArray& results, const CStringArray& files,
               const CString& projectFolder);
    /// Called for a file that was still being read when its turn came, once it has answered:
    /// its row, or null when the file is not listed after all.
    using Late = std::function<void(const CString& path, CVilkFileRow* row)>;
    /// Walks paths until all are done or `deadline` has passed, never waiting for a file past
    /// it (at least one path is handled per call); every listed file goes to `add` as a row
    /// without image. A file opened ahead that has not answered when its turn comes gets a row
    /// that says so (`reading`), and goes to `late` when it answers. True when all are done.
    bool Run(Clock::time_point deadline, const std::function<void(CVilkFileRow&&)>& add,
             const Late& late);

    /// Paths walked so far and paths in all.
    int GetDone() const { return int(m_next); }
    int GetTotal() const { return int(m_paths.size()); }
    /// Files whose turn has come that are still being read.
    int GetWaiting() const { return int(m_reading.size()); }
    bool IsDone() const { return m_next >= m_paths.size() && m_reading.empty(); }

private:
    struct Listed {
        /// The path made absolute and plain (empty when it cannot be).
        CString absolute;
        bool result;
        /// The file is among those opened ahead: its index in the read-ahead, else npos.
        size_t ahead = std::string::npos;
        /// The same file came earlier in the list (or the path is empty): it is left out.
        bool repeated = false;
    };
    /// The filter admits the path, and `status` is its file's.
    /// `missing` tells a path that names nothing (any more) from one that is not admitted.
    bool Admits(const CString& path, struct stat& status, bool& missing) const;
    /// Makes the row of `listed`, opened ahead in `answer` (null for a path opened here); false
    /// when the file is not listed.
    bool Handle(const Listed& listed, CVqReadAhead::Answer* answer, CVilkFileRow& row);
    /// The row of a file still being read.
    CVilkFileRow ReadingRow(const Listed& listed) const;
    /// Hands the files still being read that have answered to `late`; with `deadline` waits
    /// for one until then.
    void TakeLate(const Late& late, std::optional<Clock::time_point> deadline);
    /// Marks the paths that name a file listed earlier.
    void MarkRepeated();

    CVqFileFilter m_filter;
    CheckFile m_check;
    int m_inFlight;
    bool m_always;
    std::unique_ptr<CVqReadAhead> m_readAhead;
    std::vector<Listed> m_paths;
    /// The path of each file of the read-ahead (its index in m_paths).
    std::vector<size_t> m_aheadPaths;
    /// Paths whose turn came while their file was still being read.
    std::vector<size_t> m_reading;
    size_t m_next = 0;
    CString m_folder;
    /// "Path" texts, worked out once per folder; the keys refer to the texts of m_paths, which
    /// stay in place until the next Start.
    std::unordered_map<std::string_view, CString> m_relativeFolders;
    /// The last "Modified" text made, and its time.
    time_t m_lastModified = 0;
    CString m_lastModifiedText;
};
