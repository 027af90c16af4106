// Why the data-file library could not open a file.
#include "tools/common/UnreadableVilkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/pexa/pexa.h"

namespace vqtool {

namespace {

// The text of an error code, safe on any thread (strerror is not): the GNU strerror_r returns
// it, the POSIX one writes it into the buffer.
[[maybe_unused]] const char* ErrorText(const char* gnu, const char*) {
    return gnu;
}
[[maybe_unused]] const char* ErrorText(int, const char* buffer) {
    return buffer;
}
std::string ErrorText(int code) {
    char buffer[256] = "";
    return ErrorText(strerror_r(code, buffer, sizeof buffer), buffer);
}

}  // namespace

std::string WhyVilkFileUnreadable(const std::string& path, int result) {
    const std::string prefix = "not a readable Vilk file: ";
    struct stat st;
    const bool found = ::stat(path.c_str(), &st) == 0;
    if (result != VILK_EOPEN) {
        if (found && S_ISREG(st.st_mode) && st.st_size == 0) return prefix + "the file is empty";
        return prefix + vilkStrError(result);
    }
    if (!found) return std::string("cannot open: ") + ErrorText(errno);
    if (S_ISDIR(st.st_mode)) return prefix + "it is a directory";
    if (!S_ISREG(st.st_mode)) return prefix + "not a regular file";
    // O_NONBLOCK: the file was regular a moment ago, but may have been replaced by a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::string("cannot open: ") + ErrorText(errno);
    ::close(fd);
    return prefix + vilkStrError(result);
}

}  // namespace vqtool
