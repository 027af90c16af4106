// Reading a whole text file (a description or request file) with a size limit.
#pragma once

#include <cstddef>
#include <string>

namespace vqtool {

enum class TextFileStatus {
    kRead,        ///< the text is in `text`
    kCannotOpen,  ///< the file does not exist or may not be opened
    kNotText,     ///< a folder, a read error, a zero byte, or more than the limit
};

/// Reads the file at `path` (a regular file, a FIFO or a pipe such as /dev/stdin) into `text`.
/// A text holds no zero byte and at most `limit` bytes. On failure `reason` says why, in the
/// system's words where the system gave the reason ("cannot open: Permission denied", "is a
/// directory", "larger than 4 MiB").
TextFileStatus ReadTextFile(const std::string& path, std::size_t limit, std::string* text,
                            std::string* reason);

}  // namespace vqtool
