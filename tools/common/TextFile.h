// Reading a whole text file (a description or request file) with a size limit, and writing a
// whole file (a report) so that it is there complete or not at all.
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

/// Writes `bytes` to `path` whole or not at all: into a new temporary file beside it
/// (".NAME.tmpXXXXXX" in the same folder, with the permissions the umask allows), flushed to the
/// disk, then renamed over `path`; on any failure the temporary file is removed and `path` is left
/// as it was. Only a new path or a regular file is replaced (a device, FIFO or folder under the
/// name is not). On failure `reason` names what failed in the system's words ("cannot create a file
/// in out/: Permission denied").
bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string* reason);

}  // namespace vqtool
