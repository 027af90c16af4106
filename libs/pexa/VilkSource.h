// Random-access byte sources the reader works on: an open file or a buffer in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vilk {

/// Bytes with a known size, read at any offset.
class Source {
public:
    virtual ~Source() = default;
    /// Total number of bytes.
    virtual std::uint64_t Size() const = 0;
    /// Reads exactly `size` bytes at `offset`; false when they are not all there.
    virtual bool ReadAt(std::uint64_t offset, void* out, std::size_t size) = 0;
};

/// Opens a regular file for reading; null (with `errno` set) when it cannot be opened or is
/// not a regular file.
std::unique_ptr<Source> OpenFileSource(const std::string& path);
/// A copy of `size` bytes at `data`.
std::unique_ptr<Source> MakeMemorySource(const void* data, std::size_t size);

}  // namespace vilk
