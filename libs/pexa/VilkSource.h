// The bytes the reader works on: an open regular file or a copy of bytes in memory.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <vector>

namespace vilk {

/// Bytes with a known size, read at any offset: a regular file read with pread, or a copy of
/// bytes held in memory. Closes its file when it goes.
class Source {
public:
    Source() = default;
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Opens a regular file for reading; false (with `errno` set) when it cannot be opened or is
    /// not a regular file. With `noFollow` a symbolic link is not followed (its open fails).
    /// `status`, where given, gets the status of what was opened, also when it is no regular
    /// file; its st_mode stays 0 when nothing could be opened.
    bool OpenFile(const char* path, bool noFollow = false, struct stat* status = nullptr);
    /// Takes a copy of `size` bytes at `data`.
    void OpenMemory(const void* data, std::size_t size);

    /// Total number of bytes.
    std::uint64_t Size() const { return m_size; }
    /// Reads exactly `size` bytes at `offset`; false when they are not all there.
    bool ReadAt(std::uint64_t offset, void* out, std::size_t size);

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::vector<unsigned char> m_memory;
};

}  // namespace vilk
