// Why the data-file library could not open a file, in words for the user.
#pragma once

#include <string>

namespace vqtool {

/// The reason a Vilk file at `path` cannot be read, for a file the library refused: the
/// system's reason when it cannot be opened ("cannot open: Permission denied"), "it is a
/// directory", "not a regular file" (a FIFO, a device), "the file is empty", and otherwise
/// "not of the Vilk format, damaged or truncated".
std::string WhyVilkFileUnreadable(const std::string& path);

}  // namespace vqtool
