// The rows of the project-aware selector dialog's file list: every listed file with its texts,
// its verdict, its validation messages and what it offers the item area. No window.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include "core/ValidationMessageBuffer.h"
#include "platform/CString.h"
#include "ui/VilkFileItems.h"

/// Columns of the file list.
enum { VILK_COLUMN_NAME, VILK_COLUMN_PATH, VILK_COLUMN_MODIFIED, VILK_COLUMN_COUNT };

/// One listed file. It owns the messages of its validation.
struct CVilkFileRow {
    /// Name, folder relative to the project folder, last modification.
    CString texts[VILK_COLUMN_COUNT];
    /// Full path of the file.
    CString path;
    /// The file passed the selector's validation and the host's own check.
    bool valid = false;
    /// A result file of the project (listed first, with a grey icon).
    bool result = false;
    /// Index of the row's image (mark and file icon) in the list's image list.
    int image = -1;
    /// The messages of the file's validation.
    std::unique_ptr<CValidationMessageBuffer> buffer;
    /// What the file offers the item area; valid files only.
    std::shared_ptr<const CVilkFileItems> items;
    /// Name and "Path" text in lower case, for the filter box; made when first needed.
    wxString filterKey;
};

/// True when `buffer` holds a message (single or of several lines) whose verdict is 0; headers
/// and passed messages do not count.
bool VqHasFailedMessage(const CValidationMessageBuffer& buffer);

/// The first message of `buffer` whose verdict is 0, after the header of its section
/// ("Item Request No. 1: Item type=Water level"); the lines of a message of several lines are
/// joined by blanks. Empty when no message failed.
CString VqFirstFailedMessage(const CValidationMessageBuffer& buffer);

/// The rows in display order, and which of them the filter text lets through ("visible" rows;
/// all while the filter text is empty). Row numbers given to and returned by the operations are
/// numbers of visible rows.
class CVilkFileRows {
public:
    /// Appends a row; it is visible when it passes the filter text.
    void Add(CVilkFileRow row);
    /// Removes every row, deleting their message buffers.
    void Clear();

    int GetCount() const { return int(m_visible.size()); }
    int GetTotalCount() const { return int(m_rows.size()); }
    const CVilkFileRow& GetRow(int row) const { return m_rows[size_t(m_visible[size_t(row)])]; }

    /// The visible row of the file `path`: the first whose path equals it, else the first equal
    /// to it ignoring ASCII case; -1 when there is none.
    int FindPath(const CString& path) const;

    /// Orders all rows by the text of `column`, compared byte by byte as unsigned characters,
    /// ascending or descending. Rows with equal texts keep their present order. Each row keeps
    /// its path, verdict, messages and image.
    void Sort(int column, bool descending);

    /// Lets only rows through whose name or "Path" text contains `text`, ignoring case; an empty
    /// text lets every row through.
    void SetFilterText(const wxString& text);
    const wxString& GetFilterText() const { return m_filterText; }

private:
    bool _Passes(CVilkFileRow& row);
    void _UpdateVisible();

    std::vector<CVilkFileRow> m_rows;
    std::vector<int> m_visible;
    wxString m_filterText;  ///< in lower case
};
