// File and memory byte sources of the reader.
#include "libs/pexa/VilkSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vilk {
namespace {

/// A regular file read with pread. The first bytes are read once, in one call, and kept: the
/// prefix and the header of a typical file lie inside them, so opening and describing a file
/// costs one read instead of one per part.
class FileSource : public Source {
public:
    FileSource(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}
    ~FileSource() override { ::close(m_fd); }
    std::uint64_t Size() const override { return m_size; }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t size) override {
        if (offset > m_size || size > m_size - offset) return false;
        if (offset < kHeadSize && size <= kHeadSize - offset) {
            if (!m_headRead) {
                m_headRead = true;
                const std::size_t want =
                    static_cast<std::size_t>(m_size < kHeadSize ? m_size : kHeadSize);
                m_head.resize(want);
                if (!ReadFile(0, m_head.data(), want)) m_head.clear();
            }
            if (offset + size <= m_head.size()) {
                if (size > 0) std::memcpy(out, m_head.data() + offset, size);
                return true;
            }
        }
        return ReadFile(offset, out, size);
    }

private:
    static constexpr std::size_t kHeadSize = 4096;

    bool ReadFile(std::uint64_t offset, void* out, std::size_t size) {
        char* p = static_cast<char*>(out);
        while (size > 0) {
            ssize_t n = ::pread(m_fd, p, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            offset += static_cast<std::uint64_t>(n);
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int m_fd;
    std::uint64_t m_size;
    bool m_headRead = false;
    std::vector<unsigned char> m_head;
};

class MemorySource : public Source {
public:
    MemorySource(const void* data, std::size_t size)
        : m_bytes(static_cast<const unsigned char*>(data),
                  static_cast<const unsigned char*>(data) + size) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    bool ReadAt(std::uint64_t offset, void* out, std::size_t size) override {
        if (offset > m_bytes.size() || size > m_bytes.size() - offset) return false;
        if (size > 0) std::memcpy(out, m_bytes.data() + offset, size);
        return true;
    }

private:
    std::vector<unsigned char> m_bytes;
};

}  // namespace

std::unique_ptr<Source> OpenFileSource(const std::string& path) {
    // O_NONBLOCK keeps a FIFO from blocking the open until a writer appears; it has no effect
    // on the regular files read below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return nullptr;
    }
    return std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(st.st_size));
}

std::unique_ptr<Source> MakeMemorySource(const void* data, std::size_t size) {
    return std::make_unique<MemorySource>(data, size);
}

}  // namespace vilk
