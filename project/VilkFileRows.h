// The rows of the project-aware selector dialog's file list: every listed file with its texts,
// its verdict, whether a message of its validation failed and what it offers the item area. No
// window.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/ValidationMessageBuffer.h"
#include "platform/COleDateTime.h"
#include "platform/CString.h"
#include "project/ProjectFileRows.h"
#include "project/VilkFileItems.h"

/// A date (days since 1899-12-30) as seconds since 1970-01-01, to the nearest second.
inline std::int64_t VqSecondsOf(const COleDateTime& date) {
    return static_cast<std::int64_t>(std::llround((double(date) - 25569.0) * 86400.0));
}

/// One listed file with what its validation said of it: the verdict and whether a message
/// failed (why is told by the full check, made again when the user asks for it).
struct CVilkFileRow : CProjectFileRow {
    /// Full path of the file.
    CString path;
    /// The file passed the selector's validation and the host's own check.
    bool valid = false;
    /// A result file of the project (listed first, with the result file's icon).
    bool result = false;
    /// A message of the file's validation failed.
    bool failed = false;
    /// What the file offers the item area; valid files only.
    std::shared_ptr<const CVilkFileItems> items;
    /// The file was deleted (or can no longer be read) since it was listed.
    bool gone = false;
    /// The file had not answered yet when the fill came to it (a file server that stalls): the
    /// row says so, shows no items and cannot be confirmed until the file answers.
    bool reading = false;
    /// The file has a calendar axis: its data period runs from `periodStart` to `periodEnd`,
    /// in seconds since 1970-01-01 00:00:00 UTC (read with the file, for the timeline).
    bool hasPeriod = false;
    std::int64_t periodStart = 0;
    std::int64_t periodEnd = 0;

    /// The file can be chosen: it passed, no message failed, and it is not still being read.
    bool IsUsable() const { return valid && !failed && !reading; }
};

/// True when `buffer` holds a message (single or of several lines) whose verdict is 0; headers
/// and passed messages do not count.
bool VqHasFailedMessage(const CValidationMessageBuffer& buffer);

/// The rows in display order; texts sort byte by byte, and rows with equal texts keep their
/// present order.
class CVilkFileRows : public CProjectFileRows<CVilkFileRow> {
public:
    /// The visible row of the file `path`: the first whose path equals it, else the first equal
    /// to it ignoring ASCII case; -1 when there is none.
    int FindPath(const CString& path) const {
        return CProjectFileRows::FindPath(path, [](const CVilkFileRow& row) { return row.path; });
    }
    /// Orders all rows by `column`, ascending or descending.
    void Sort(int column, bool descending) {
        CProjectFileRows::Sort(column, descending, VqSortRule::ByteWise);
    }
    /// Lets only rows of usable files through (besides the filter text), or every row again.
    void SetOnlyUsable(bool only);
    bool IsOnlyUsable() const { return m_onlyUsable; }
    /// Rows, visible or not, whose files are usable.
    int GetUsableCount() const;

private:
    bool m_onlyUsable = false;
};
