// Watching the folders of a project dialog's listed files: what changes on disk while the
// dialog is open (a file written, replaced, deleted, added, or changes the system lost) is
// reported, gathered, a moment later. What the dialog does about it is CProjectWatchPolicy's.
#pragma once

#include <wx/fswatcher.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/CString.h"
#include "project/ProjectWatchPolicy.h"

/// Watches folders with the toolkit's file-system watcher (inotify on Linux) and reports the
/// changes in them, gathered over `delayMs` after the first change, to `changed`: each path once
/// per kind, and one Lost change when the system dropped changes (its queue overflowed) or its
/// watch failed. A
/// folder that cannot be watched is left out without a message (the user still has F5). Lives
/// while its dialog runs: the watcher needs the dialog's event loop.
class CProjectFolderWatch : public wxEvtHandler {
public:
    using Changed = std::function<void(const std::vector<CProjectChange>& changes)>;

    CProjectFolderWatch(Changed changed, int delayMs = 300);
    ~CProjectFolderWatch() override;

    /// Watches the folders of `paths` (each folder once), in place of those watched before.
    void WatchFoldersOf(const std::vector<CString>& paths);
    /// The folders watched now.
    const std::set<std::string>& GetFolders() const { return m_folders; }
    /// Asked after every call of `changed`: while it says true, `changed` is called again (with
    /// no changes) every kAgainMs, so that work it left waiting (statuses asked on readers) is
    /// taken up without a new change on disk.
    void SetWaiting(std::function<bool()> waiting) { m_stillWaiting = std::move(waiting); }
    /// Comes back for the work left waiting, when there is some, also without a change.
    void KeepCalling();
    static constexpr int kAgainMs = 50;

private:
    void Watch(std::set<std::string> folders);
    void OnChange(wxFileSystemWatcherEvent& event);
    void OnTimer(wxTimerEvent& event);

    Changed m_changed;
    std::function<bool()> m_stillWaiting;
    int m_delayMs;
    std::unique_ptr<wxFileSystemWatcher> m_watcher;
    std::set<std::string> m_folders;
    void Add(CProjectChange::Kind kind, const std::string& path);

    std::set<std::pair<int, std::string>> m_pending;
    std::set<std::string> m_waiting;
    bool m_callPending = false;
    wxTimer m_timer;
};
