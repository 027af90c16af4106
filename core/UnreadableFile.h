// Why the data-file library could not read a file, as the dialogs and the messages tell it.
#pragma once

#include <sys/stat.h>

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

/// Why a file could not be read, with the system's error where looking at the path failed.
struct VqUnreadableCause {
    VqUnreadable why = VqUnreadable::kOther;
    /// errno of the status or open that failed (kNotFound, kNoPermission, kOther); 0 when the
    /// path could be opened and the library refused what it read.
    int error = 0;
};

/// Why vilkFileRead refused `path` with the code `result` (not VILK_NOERR). What the path is
/// decides first (nothing there, a folder, not a regular file, empty), then the library's code
/// (a file read and refused is damaged), then whether it can be opened at all. Looks at the
/// path once more (stat, and an open for a permission problem); never reads its bytes; a
/// `status` with st_mode other than 0 (vilkFileReadStatus's) is taken instead of a stat, which
/// on a file server saves a round trip. Safe to call from several threads at once.
VqUnreadableCause VqClassifyUnreadable(const char* path, int result, const struct stat& status);

/// Why vilkFileRead refused `path` with the code `result` (not VILK_NOERR). Looks at the path
/// once more (stat, and an open for a permission problem); never reads its bytes.
VqUnreadable VqWhyUnreadable(const char* path, int result);
/// The same, where the read already gave the file's status (`status` of vilkFileReadStatus): a
/// status with st_mode other than 0 is taken instead of looking at the path again, which on a
/// file server saves a round trip.
VqUnreadable VqWhyUnreadable(const char* path, int result, const struct stat& status);

/// The reason in a few words of the current resource module ("damaged or truncated").
CString VqUnreadableText(VqUnreadable why);
