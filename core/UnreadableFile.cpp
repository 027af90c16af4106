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

VqUnreadableCause VqClassifyUnreadable(const char* path, int result, const struct stat& status) {
    struct stat st = status;
    if (st.st_mode == 0 && (!path || ::stat(path, &st) != 0)) {
        const int error = path ? errno : ENOENT;
        return {error == EACCES ? VqUnreadable::kNoPermission : VqUnreadable::kNotFound, error};
    }
    if (S_ISDIR(st.st_mode)) return {VqUnreadable::kFolder, 0};
    if (!S_ISREG(st.st_mode)) return {VqUnreadable::kNotRegular, 0};
    if (st.st_size == 0) return {VqUnreadable::kEmpty, 0};
    if (result != VILK_EOPEN) return {VqUnreadable::kDamaged, 0};
    // O_NONBLOCK: the file was regular a moment ago, but may have been replaced by a FIFO.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) return {VqUnreadable::kNoPermission, error};
        if (error == ENOENT) return {VqUnreadable::kNotFound, error};
        return {VqUnreadable::kOther, error};
    }
    ::close(fd);
    return {VqUnreadable::kOther, 0};
}

VqUnreadable VqWhyUnreadable(const char* path, int result, const struct stat& status) {
    return VqClassifyUnreadable(path, result, status).why;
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
