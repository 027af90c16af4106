// Window handles and synchronous messages without a GUI toolkit: what a host needs to answer the
// component's project messages in its own process.
#pragma once

#include <functional>

#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// A window handle: opaque, compared and copied only, never dereferenced. 0 names no window.
/// Handles made by VqCreateHostWindow are small nonzero numbers that fit 32 bits, so a host can
/// write one in hexadecimal and a reader can turn the number back into the handle.
struct HWND__;
typedef HWND__* HWND;

typedef std::uintptr_t ULONG_PTR;
typedef void* PVOID;

/// Message that carries a block of data to a window; the block is valid during the call only.
enum : UINT { WM_COPYDATA = 0x004A };

/// The data block of WM_COPYDATA: a number of the sender's choosing and `cbData` bytes at
/// `lpData`.
struct COPYDATASTRUCT {
    ULONG_PTR dwData;
    DWORD cbData;
    PVOID lpData;
};
typedef COPYDATASTRUCT* PCOPYDATASTRUCT;

/// The identifier of the message named `name`: the same for the same name within the process
/// (names compare without regard to ASCII case), from 0xC000 up. 0 for a null or empty name and
/// when all 16,384 identifiers are taken.
UINT RegisterWindowMessage(const char* name);

/// Calls the procedure of window `window` with the message on the calling thread and returns
/// its reply. 0 for a handle that names no window (0, never made, or destroyed).
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// True while `window` names a window made by VqCreateHostWindow and not destroyed.
BOOL IsWindow(HWND window);

/// The procedure of a host window: handle, message, wParam, lParam → reply.
using VqWindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

/// Makes a window that answers SendMessage with `proc`. Returns its handle, a number from 1 up
/// that is never handed out again while the process lives; 0 for an empty procedure or when the
/// 32-bit numbers are used up. The window has no screen presence.
HWND VqCreateHostWindow(VqWindowProc proc);

/// Removes the window; later messages to its handle get 0. A procedure may destroy its own
/// window while it runs: that call completes, later ones get 0. Unknown handles are ignored.
void VqDestroyHostWindow(HWND window);

#pragma GCC visibility pop
