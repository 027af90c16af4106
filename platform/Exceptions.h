// The framework's exceptions: the one the component raises itself (invalid argument); memory that
// cannot be allocated raises the standard library's std::bad_alloc.
#pragma once

#include <exception>

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "framework exception"; }
};

/// Raised for an array index out of range and other invalid arguments.
class CInvalidArgException : public CException {
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

[[noreturn]] void AfxThrowInvalidArgException();

#pragma GCC visibility pop
