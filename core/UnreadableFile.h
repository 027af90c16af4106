// Why the data-file library could not read a file, as the dialogs and the messages tell it.
#pragma once

#include "platform/CString.h"

/// The reasons a file cannot be read, from the user's side.
enum class VqUnreadable {
    kDamaged,       ///< read, but not of the format, damaged or truncated
    kEmpty,         ///< a regular file of 0 bytes
    kNotFound,      ///< nothing at the path (any more)
    kNoPermission,  ///< the user may not read it
    kNotRegular,    ///< a FIFO, a device, a socket
    kFolder,        ///< a folder
    kOther          ///< could not be opened for another reason
};

/// Why vilkFileRead refused `path` with the code `result` (not VILK_NOERR). Looks at the path
/// once more (stat, and an open for a permission problem); never reads its bytes.
VqUnreadable VqWhyUnreadable(const char* path, int result);

/// The reason in a few words of the current resource module ("damaged or truncated").
CString VqUnreadableText(VqUnreadable why);
