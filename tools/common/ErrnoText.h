// The system's text for an error number, safe on any thread.
#pragma once

#include <string>

namespace vqtool {

/// What strerror says of `error` ("Permission denied", "Unknown error 4242"), made with
/// strerror_r: strerror's buffer is shared by every thread, and the tools' checks run on several.
std::string ErrnoText(int error);

}  // namespace vqtool
