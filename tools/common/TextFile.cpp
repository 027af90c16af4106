// Reading a whole text file with a size limit.
#include "tools/common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tools/common/ErrnoText.h"

namespace vqtool {
namespace {

std::string Size(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

TextFileStatus ReadTextFile(const std::string& path, std::size_t limit, std::string* text,
                            std::string* reason) {
    text->clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::string("cannot open: ") + ErrnoText(errno);
        return TextFileStatus::kCannotOpen;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        *reason = "is a directory, not a text file";
        return TextFileStatus::kNotText;
    }
    // One byte more than the limit tells a file at the limit from a longer one (a device such
    // as /dev/zero never ends).
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *reason = std::string("cannot read: ") + ErrnoText(errno);
            ::close(fd);
            return TextFileStatus::kNotText;
        }
        if (n == 0) break;
        text->append(chunk, static_cast<std::size_t>(n));
        if (text->size() > limit) {
            ::close(fd);
            text->clear();
            *reason = "larger than " + Size(limit) + ", too large for this kind of file";
            return TextFileStatus::kNotText;
        }
    }
    ::close(fd);
    if (text->find('\0') != std::string::npos) {
        text->clear();
        *reason = "holds a zero byte: not a text file";
        return TextFileStatus::kNotText;
    }
    return TextFileStatus::kRead;
}

}  // namespace vqtool
