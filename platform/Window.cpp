// Host windows: a process-wide table of window procedures keyed by handle number, and the table
// of registered message names.
#include "platform/Window.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr UINT kLastRegisteredMessage = 0xFFFF;
constexpr std::uint64_t kLastHandle = 0xFFFFFFFFu;

struct WindowTable {
    std::mutex lock;
    // Shared so that a procedure keeps living while it runs, even when it destroys its window.
    std::map<std::uint64_t, std::shared_ptr<const VqWindowProc>> procs;
    std::uint64_t next = 1;
    std::unordered_map<std::string, UINT> messages;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

std::uint64_t HandleNumber(HWND window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

std::shared_ptr<const VqWindowProc> FindProc(HWND window) {
    WindowTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.procs.find(HandleNumber(window));
    return found == table.procs.end() ? nullptr : found->second;
}

}  // namespace

UINT RegisterWindowMessage(const char* name) {
    if (!name || !*name) return 0;
    std::string key(name);
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    WindowTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.messages.find(key);
    if (found != table.messages.end()) return found->second;
    const UINT id = kFirstRegisteredMessage + UINT(table.messages.size());
    if (id > kLastRegisteredMessage) return 0;
    table.messages.emplace(std::move(key), id);
    return id;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The table is not locked while the procedure runs: it may send, create or destroy.
    const std::shared_ptr<const VqWindowProc> proc = FindProc(window);
    return proc ? (*proc)(window, message, wParam, lParam) : 0;
}

BOOL IsWindow(HWND window) {
    return FindProc(window) != nullptr;
}

HWND VqCreateHostWindow(VqWindowProc proc) {
    if (!proc) return 0;
    WindowTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (table.next > kLastHandle) return 0;
    const std::uint64_t number = table.next++;
    table.procs.emplace(number, std::make_shared<const VqWindowProc>(std::move(proc)));
    return reinterpret_cast<HWND>(std::uintptr_t(number));
}

void VqDestroyHostWindow(HWND window) {
    std::shared_ptr<const VqWindowProc> last;
    {
        WindowTable& table = Table();
        std::lock_guard<std::mutex> guard(table.lock);
        const auto found = table.procs.find(HandleNumber(window));
        if (found == table.procs.end()) return;
        last = std::move(found->second);
        table.procs.erase(found);
    }
    // `last` goes out of scope here, outside the lock: the procedure's captures may send or
    // destroy windows when they are released.
}
