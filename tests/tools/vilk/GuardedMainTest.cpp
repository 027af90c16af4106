// The guard around the tools' `main`: whatever escapes becomes one line and exit status 3.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/common/GuardedMain.h"

namespace {

// Runs `body` under the guard, with standard error captured.
template <typename Body>
int Guarded(Body body, std::string* err) {
    std::ostringstream captured;
    std::streambuf* saved = std::cerr.rdbuf(captured.rdbuf());
    const int status = vqtool::RunGuarded("tool", body);
    std::cerr.rdbuf(saved);
    *err = captured.str();
    return status;
}

TEST(GuardedMain, EscapingExceptionsBecomeAMessageAndStatusThree) {
    std::string err;
    EXPECT_EQ(1, Guarded([] { return 1; }, &err));
    EXPECT_EQ("", err);
    EXPECT_EQ(3, Guarded([]() -> int { throw std::bad_alloc(); }, &err));
    EXPECT_EQ("tool: out of memory\n", err);
    EXPECT_EQ(3, Guarded([]() -> int { throw std::runtime_error("lost"); }, &err));
    EXPECT_EQ("tool: unexpected failure: lost\n", err);
    EXPECT_EQ(3, Guarded([]() -> int { throw 7; }, &err));
    EXPECT_EQ("tool: unexpected failure\n", err);
}

}  // namespace
