// Host windows and synchronous messages: replies, dead handles, registered message ids, and
// procedures that send, create or destroy windows while they run.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Window.h"

namespace {

// Gives a handle as a number, so expected replies can be computed from it and handles can be
// compared by order.
std::uintptr_t Number(HWND window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

TEST(Window, ProcedureAnswersUntilDestroyedAndHandlesAreNeverReused) {
    std::vector<UINT> seen;
    // The reply encodes the handle, w and l. For example, w = 3 and l = 4 give Number(self) * 1000
    // + 34.
    HWND window = VqCreateHostWindow([&seen](HWND self, UINT message, WPARAM w, LPARAM l) {
        seen.push_back(message);
        return LRESULT(Number(self) * 1000 + w * 10 + l);
    });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessage(window, 0x400, 3, 4), LRESULT(Number(window) * 1000 + 34));
    VqDestroyHostWindow(window);
    // A destroyed handle answers 0 without calling the procedure, which is why `seen` holds only
    // the first message.
    EXPECT_EQ(SendMessage(window, 0x401, 3, 4), 0);
    EXPECT_EQ(seen, std::vector<UINT>{0x400});
    VqDestroyHostWindow(window);  // a second time: nothing happens
    EXPECT_EQ(SendMessage(nullptr, 0x400, 0, 0), 0);
    // A handle number that was never created also answers 0 instead of failing.
    EXPECT_EQ(SendMessage(reinterpret_cast<HWND>(std::uintptr_t(0xFFFFFFF0u)), 1, 0, 0), 0);
    // A host window needs a procedure; an empty one yields nullptr.
    EXPECT_EQ(VqCreateHostWindow(VqWindowProc()), nullptr);

    HWND next = VqCreateHostWindow([](HWND, UINT, WPARAM, LPARAM) { return LRESULT(1); });
    // Handle numbers only grow, so a late message to a destroyed handle cannot reach a newer
    // window. They also stay within 32 bits.
    EXPECT_GT(Number(next), Number(window));  // the destroyed window's number is not taken again
    EXPECT_LE(Number(next), 0xFFFFFFFFu);
    VqDestroyHostWindow(next);
}

TEST(Window, ProceduresMaySendCreateAndDestroyWhileRunning) {
    HWND inner =
        VqCreateHostWindow([](HWND, UINT message, WPARAM, LPARAM) { return LRESULT(message + 1); });
    int calls = 0;
    HWND outer = VqCreateHostWindow([&](HWND self, UINT message, WPARAM, LPARAM) -> LRESULT {
        ++calls;
        const LRESULT forwarded = SendMessage(inner, message, 0, 0);
        HWND extra = VqCreateHostWindow([](HWND, UINT, WPARAM, LPARAM) { return LRESULT(5); });
        const LRESULT fromExtra = SendMessage(extra, 0, 0, 0);
        VqDestroyHostWindow(extra);
        // The window destroys itself inside its own procedure. The test expects this call still to
        // return normally and its reply to reach the sender.
        VqDestroyHostWindow(self);  // the running call completes
        return forwarded * 10 + fromExtra;
    });
    // 425 is the forwarded 42 times 10 plus the extra window's 5.
    EXPECT_EQ(SendMessage(outer, 41, 0, 0), 425);
    // Outer has destroyed itself, so the second send answers 0 and `calls` stays 1.
    EXPECT_EQ(SendMessage(outer, 41, 0, 0), 0);
    EXPECT_EQ(calls, 1);
    VqDestroyHostWindow(inner);
}

TEST(Window, RegisteredMessagesByName) {
    const UINT files = RegisterWindowMessage("WindowTest_FILES");
    const UINT results = RegisterWindowMessage("WindowTest_RESULTS");
    // Registered ids fall in 0xC000 to 0xFFFF, above fixed message numbers such as the 0x400 used
    // earlier.
    EXPECT_GE(files, 0xC000u);
    EXPECT_LE(files, 0xFFFFu);
    EXPECT_GE(results, 0xC000u);
    EXPECT_NE(files, results);
    EXPECT_EQ(RegisterWindowMessage("WindowTest_FILES"), files);
    // Names are compared without regard to case, so both spellings yield the same id.
    EXPECT_EQ(RegisterWindowMessage("windowtest_files"), files);
    // An empty or null name gives 0, never a registered id.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

}  // namespace
