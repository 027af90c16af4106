// The system's text for an error number, safe on any thread.
#include "tools/common/ErrnoText.h"

#include <cstring>

namespace vqtool {

std::string ErrnoText(int error) {
    char buffer[256];
    // The GNU strerror_r (g++ defines _GNU_SOURCE): it returns the text, which is either in
    // `buffer` or a constant string of the library. The XSI variant returns an int and would not
    // compile here.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text;
}

}  // namespace vqtool
