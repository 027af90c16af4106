// Why the data-file library could not read a file.
#include "core/UnreadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/CheckSupport.h"
#include "core/StringIds.h"
#include "core/pexa/pexa.h"

VqUnreadable VqWhyUnreadable(const char* path, int result) {
    struct stat none = {};
    return VqWhyUnreadable(path, result, none);
}

VqUnreadable VqWhyUnreadable(const char* path, int result, const struct stat& status) {
    struct stat st = status;
    if (st.st_mode == 0 && (!path || ::stat(path, &st) != 0))
        return errno == EACCES ? VqUnreadable::kNoPermission : VqUnreadable::kNotFound;
    if (S_ISDIR(st.st_mode)) return VqUnreadable::kFolder;
    if (!S_ISREG(st.st_mode)) return VqUnreadable::kNotRegular;
    if (st.st_size == 0) return VqUnreadable::kEmpty;
    if (result != VILK_EOPEN) return VqUnreadable::kDamaged;
    // O_NONBLOCK: the file was regular a moment ago, but may have been replaced by a FIFO.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return VqUnreadable::kNoPermission;
        if (errno == ENOENT) return VqUnreadable::kNotFound;
        return VqUnreadable::kOther;
    }
    ::close(fd);
    return VqUnreadable::kOther;
}

CString VqUnreadableText(VqUnreadable why) {
    switch (why) {
        case VqUnreadable::kDamaged:
            return vq::detail::LoadText(IDS_UNREADABLE_DAMAGED);
        case VqUnreadable::kEmpty:
            return vq::detail::LoadText(IDS_UNREADABLE_EMPTY);
        case VqUnreadable::kNotFound:
            return vq::detail::LoadText(IDS_UNREADABLE_NOT_FOUND);
        case VqUnreadable::kNoPermission:
            return vq::detail::LoadText(IDS_UNREADABLE_NO_PERMISSION);
        case VqUnreadable::kNotRegular:
            return vq::detail::LoadText(IDS_UNREADABLE_NOT_REGULAR);
        case VqUnreadable::kFolder:
            return vq::detail::LoadText(IDS_UNREADABLE_FOLDER);
        case VqUnreadable::kOther:
            break;
    }
    return vq::detail::LoadText(IDS_UNREADABLE_OTHER);
}
