// The bytes the reader works on: an open regular file or a copy of bytes in memory.
#include "libs/pexa/VilkSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vilk {

Source::~Source() {
    if (m_fd >= 0) ::close(m_fd);
}

bool Source::OpenFile(const char* path, bool noFollow, struct stat* status) {
    if (status) status->st_mode = 0;
    // O_NONBLOCK keeps a FIFO from blocking the open until a writer appears; it has no effect
    // on the regular files read below.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (noFollow ? O_NOFOLLOW : 0));
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) st.st_mode = 0;
    if (status) *status = st;
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void Source::OpenMemory(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_memory.assign(bytes, bytes + size);
    m_size = size;
}

bool Source::ReadAt(std::uint64_t offset, void* out, std::size_t size) {
    if (offset > m_size || size > m_size - offset) return false;
    if (m_fd < 0) {
        if (size > 0) std::memcpy(out, m_memory.data() + offset, size);
        return true;
    }
    char* p = static_cast<char*>(out);
    while (size > 0) {
        const ssize_t n = ::pread(m_fd, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace vilk
