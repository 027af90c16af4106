// Filling the file list of the project-aware selector dialog: the host's result files, then its
// project files, each admitted by the filter, found on disk and validated once, in steps short
// enough to keep the dialog responsive.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/VilkPrefetch.h"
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
/// The last modification of a file as the "Modified" column writes it (the user's local time).
CString VqModificationText(time_t when);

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
    /// Files the filter admits by name are opened ahead on reader threads, `readAhead` at once
    /// (1: each when its turn comes), so that on a file server their round trips overlap; rows
    /// and their order are the same for any number. Unless `always`, the first few files are
    /// opened in their turn and timed: files that open as fast as on a local disk need no
    /// readers (which would only cost the threads' switching), slower ones get them.
    CVilkFileListFill(const CString& filter, const CString& defaultExtension, CheckFile check,
                      int readAhead = 16, bool always = false);
    /// Whether the files are being opened ahead (decided after the first few, see above).
    bool IsReadingAhead() const { return m_prefetch != nullptr; }

    /// Takes the paths to walk: the result files first, then the project files, each in the
    /// host's order; "Path" texts are relative to `projectFolder`.
    void Start(const CStringArray& results, const CStringArray& files,
               const CString& projectFolder);
    /// Walks paths until all are done or `deadline` has passed (at least one path is handled per
    /// call); every listed file goes to `add` as a row without image. True when all are done.
    bool Run(Clock::time_point deadline, const std::function<void(CVilkFileRow&&)>& add);

    /// Paths walked so far and paths in all.
    int GetDone() const { return int(m_next); }
    int GetTotal() const { return int(m_paths.size()); }
    bool IsDone() const { return m_next >= m_paths.size(); }

private:
    struct Listed {
        /// The path made absolute and plain (empty when it cannot be).
        CString absolute;
        bool result;
        /// The file is among those opened ahead.
        bool ahead = false;
        /// The same file came earlier in the list (or the path is empty): it is left out.
        bool repeated = false;
    };
    /// The filter admits the path, and `status` is its file's.
    /// `missing` tells a path that names nothing (any more) from one that is not admitted.
    bool _Admits(const CString& path, struct stat& status, bool& missing) const;
    void _Handle(const Listed& listed, const std::function<void(CVilkFileRow&&)>& add);
    /// Marks the paths that name a file listed earlier.
    void _MarkRepeated();
    /// Opens the file of `listed` in its turn. With `status` (for a path the filter admits by
    /// name) a link is not followed and `status` gets what the open found; the first few such
    /// opens are timed to decide on reading ahead. Without, links are followed.
    CVilkOpenFile _OpenInTurn(const Listed& listed, struct stat* status);
    /// Starts the readers for the files after the one handled now.
    void _StartReadingAhead();

    CVqFileFilter m_filter;
    CheckFile m_check;
    int m_readAhead;
    bool m_always;
    std::unique_ptr<CVilkPrefetch> m_prefetch;
    /// The first path the readers open; the ones before it are opened in their turn.
    size_t m_aheadFrom = 0;
    /// Files opened in their turn and timed so far, and their time; decided once enough are.
    int m_timed = 0;
    double m_timedSeconds = 0.0;
    bool m_decided = false;
    std::vector<Listed> m_paths;
    size_t m_next = 0;
    CString m_folder;
    /// "Path" texts, worked out once per folder; the keys refer to the texts of m_paths, which
    /// stay in place until the next Start.
    std::unordered_map<std::string_view, CString> m_relativeFolders;
    /// The last "Modified" text made, and its time.
    time_t m_lastModified = 0;
    CString m_lastModifiedText;
};
