// Why a listed file was refused, in full: the request or section, its first failed condition
// and what the file has for it, found by the full check of the file. No window.
#pragma once

#include "core/UnreadableFile.h"
#include "core/ValidationMessageBuffer.h"
#include "platform/CString.h"

class CVqFileSelectorDlg;
class CVilkOpenFile;

/// The first failed condition of a file's full check, in parts that the dialog words.
struct CVilkRefusal {
    /// The item request's place in the list (from 1); 0 for a condition of the period or the
    /// global section, and for a message of the host's own check.
    int request = 0;
    /// The item request's label (its description, or what it accepts).
    CString label;
    /// The header of the period or global section the condition belongs to; for a message of
    /// the host's own check, the header the host put above it, empty when it put none.
    CString section;
    /// The failed condition as the messages write it; empty when the full check failed nothing
    /// (also when the host refused the file without a failed message of its own).
    CString condition;
    /// What the file has for the condition; may be empty.
    CString found;
    /// The item of the file the condition is about (the item that comes closest to an item
    /// request no item meets); 0 for none.
    int item = 0;
    /// The file has not answered yet: the reason is not known until it does.
    bool reading = false;

    bool IsEmpty() const { return condition.IsEmpty(); }
};

/// The full check of the file `path`, open in `opened`, against every request of `selector`
/// (each item request with every condition, the period and the global sections), with what the
/// file has, into `buffer`, in the component's language; when it passed, the host's own check
/// (OnValidate) follows on the same buffer with the file open, and adds its messages. False when
/// the file could not be read (`why`); `buffer` then holds "A vilk file required" with the
/// reason. Opens nothing.
bool VqFullCheck(CVqFileSelectorDlg& selector, const CString& path, const CVilkOpenFile& opened,
                 VqUnreadable why, CValidationMessageBuffer& buffer);

/// The first failed condition of the full check of `path`, open in `opened` (empty when it could
/// not be read). For an item request that no item meets, the condition is the first that fails
/// for the item that comes closest (the fewest failed conditions, the first of equals); without
/// items it is the request itself. When the selector's requests passed, it is the first failed
/// message the host's own check added. Opens nothing.
CVilkRefusal VqFindRefusal(CVqFileSelectorDlg& selector, const CString& path,
                           const CVilkOpenFile& opened);
