// Why the data-file library could not open a file, in words for the user.
#pragma once

#include <string>

namespace vqtool {

/// The reason a Vilk file at `path` cannot be read, for a file the library refused with the
/// code `result` of vilkFileRead: when it could not be opened, the system's reason ("cannot
/// open: Permission denied"), "it is a directory" or "not a regular file" (a FIFO, a device);
/// when it was read and refused, "the file is empty" or the library's text of the code ("not of
/// the Vilk format, damaged or truncated").
/// Safe to call from several threads at once (the read-ahead calls it on its readers).
std::string WhyVilkFileUnreadable(const std::string& path, int result);

}  // namespace vqtool
