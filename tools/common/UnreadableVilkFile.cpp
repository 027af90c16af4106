// Why the data-file library could not open a file.
#include "tools/common/UnreadableVilkFile.h"

#include <sys/stat.h>

#include "core/UnreadableFile.h"
#include "core/pexa/pexa.h"
#include "tools/common/ErrnoText.h"

namespace vqtool {

std::string WhyVilkFileUnreadable(const std::string& path, int result) {
    const std::string prefix = "not a readable Vilk file: ";
    const struct stat none = {};
    // The cause is taken from the path and the library's code, with a zero-filled stat passed in
    // rather than one from the caller.
    const VqUnreadableCause cause = VqClassifyUnreadable(path.c_str(), result, none);
    switch (cause.why) {
        case VqUnreadable::kDamaged:
            return prefix + vilkStrError(result);
        case VqUnreadable::kEmpty:
            return prefix + "the file is empty";
        case VqUnreadable::kFolder:
            return prefix + "it is a directory";
        case VqUnreadable::kNotRegular:
            return prefix + "not a regular file";
        default:
            break;
    }
    // Any other cause with a system error counts as an open failure, reported in the system's
    // words without the prefix; with no error the library's text of the code is used.
    if (cause.error != 0) return std::string("cannot open: ") + ErrnoText(cause.error);
    return prefix + vilkStrError(result);
}

}  // namespace vqtool
