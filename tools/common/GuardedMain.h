// The guard around the body of a tool's `main`: nothing escapes it as an abort.
#pragma once

#include <exception>
#include <iostream>
#include <new>

namespace vqtool {

/// Exit status of a tool that met a failure it has no better word for (memory exhausted, an
/// internal error); the message is on standard error.
constexpr int kUnexpectedFailure = 3;

/// Runs `body` and returns its exit status; whatever it throws becomes one line on standard
/// error, "TOOL: out of memory" or "TOOL: unexpected failure: WHAT", and kUnexpectedFailure.
/// Objects of `body` are destroyed on the way out, so a writer removes its temporary file.
template <typename Body>
int RunGuarded(const char* tool, Body body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::cerr << tool << ": out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << tool << ": unexpected failure: " << e.what() << "\n";
    } catch (...) {
        std::cerr << tool << ": unexpected failure\n";
    }
    return kUnexpectedFailure;
}

}  // namespace vqtool
