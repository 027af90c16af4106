// What a project dialog's file list asks of the dialog that shows it: its rows, their tips and
// what their images say.
#pragma once

#include <wx/string.h>

#include "project/ProjectFileRows.h"

/// Where the list takes its rows from: the dialog that shows them.
class CProjectFileListSource {
public:
    virtual ~CProjectFileListSource() = default;
    /// Number of rows shown.
    virtual int GetFileRowCount() const = 0;
    /// Row `row` (0 ≤ row < GetFileRowCount()).
    virtual const CProjectFileRow& GetFileRow(int row) const = 0;
    /// The tip of `row` shown while the pointer rests on it; empty for none.
    virtual wxString GetFileRowTip(int row) const = 0;
    /// What the row's image says in words ("valid", "invalid"), for screen readers, which cannot
    /// see the mark; empty when the image says nothing beyond the file type.
    virtual wxString GetFileRowMark(int) const { return wxString(); }
};
