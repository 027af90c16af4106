// Watching the folders of a project dialog's listed files.
#include "project/ProjectFolderWatch.h"

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string_view>
#include <unordered_set>

CProjectFolderWatch::CProjectFolderWatch(Changed changed, int delayMs)
    : m_changed(std::move(changed)), m_delayMs(delayMs), m_timer(this) {
    Bind(wxEVT_TIMER, &CProjectFolderWatch::OnTimer, this, m_timer.GetId());
}

CProjectFolderWatch::~CProjectFolderWatch() {
    m_timer.Stop();
    if (m_watcher) m_watcher->RemoveAll();
}

void CProjectFolderWatch::WatchFoldersOf(const std::vector<CString>& paths) {
    // The listed paths are absolute and plain ("/" between names, no "." or ".."): a folder is
    // what comes before the last "/". Many files share a folder, which is made once.
    std::unordered_set<std::string_view> seen;
    std::set<std::string> folders;
    for (const CString& path : paths) {
        const std::string_view text(path.GetString(), size_t(path.GetLength()));
        const size_t slash = text.rfind('/');
        if (slash == std::string_view::npos) continue;
        const std::string_view folder = text.substr(0, slash == 0 ? 1 : slash);
        if (seen.insert(folder).second) folders.emplace(folder);
    }
    if (folders == m_folders && m_watcher) return;
    // A watcher needs the running event loop: a dialog filled before it shows starts watching
    // once its loop runs.
    if (!wxEventLoopBase::GetActive()) {
        m_waiting = std::move(folders);
        if (!m_callPending) {
            m_callPending = true;
            CallAfter([this] {
                m_callPending = false;
                if (wxEventLoopBase::GetActive()) Watch(std::move(m_waiting));
            });
        }
        return;
    }
    Watch(std::move(folders));
}

void CProjectFolderWatch::Watch(std::set<std::string> folders) {
    if (!m_watcher) {
        m_watcher = std::make_unique<wxFileSystemWatcher>();
        m_watcher->SetOwner(this);
        Bind(wxEVT_FSWATCHER, &CProjectFolderWatch::OnChange, this);
    }
    // A folder that cannot be watched (gone, not permitted, too many watches) is left out
    // quietly: F5 still lists the files as they are.
    wxLogNull quiet;
    m_watcher->RemoveAll();
    m_folders.clear();
    // The folders hold files just listed: they are watched as folders without asking first
    // whether they exist (Add asks twice, a status call each, which on a file server is a round
    // trip per folder); one that has gone meanwhile fails to be watched.
    for (const std::string& folder : folders) {
        const wxFileName dir = wxFileName::DirName(wxString::FromUTF8(folder));
        if (m_watcher->AddAny(dir,
                              wxFSW_EVENT_CREATE | wxFSW_EVENT_DELETE | wxFSW_EVENT_RENAME |
                                  wxFSW_EVENT_MODIFY | wxFSW_EVENT_ATTRIB | wxFSW_EVENT_WARNING |
                                  wxFSW_EVENT_ERROR,
                              wxFSWPath_Dir))
            m_folders.insert(folder);
    }
}

void CProjectFolderWatch::OnChange(wxFileSystemWatcherEvent& event) {
    const int type = event.GetChangeType();
    // inotify's queue overflowed ("events lost") or the watch failed: what changed is unknown.
    if ((type == wxFSW_EVENT_WARNING && event.GetWarningType() == wxFSW_WARNING_OVERFLOW) ||
        type == wxFSW_EVENT_ERROR) {
        Add(CProjectChange::Lost, std::string());
        return;
    }
    const std::string path = event.GetPath().GetFullPath().utf8_string();
    switch (type) {
        case wxFSW_EVENT_CREATE:
            Add(CProjectChange::Created, path);
            break;
        case wxFSW_EVENT_DELETE:
            Add(CProjectChange::Deleted, path);
            break;
        case wxFSW_EVENT_RENAME:
            Add(CProjectChange::Deleted, path);
            Add(CProjectChange::Created, event.GetNewPath().GetFullPath().utf8_string());
            break;
        // A new time set on a file (touch, a copy that keeps times) counts as a write; the
        // policy drops changes of attributes that leave time and size.
        case wxFSW_EVENT_MODIFY:
        case wxFSW_EVENT_ATTRIB:
            Add(CProjectChange::Written, path);
            break;
        default:
            break;
    }
}

void CProjectFolderWatch::Add(CProjectChange::Kind kind, const std::string& path) {
    m_pending.emplace(int(kind), path);
    if (!m_timer.IsRunning()) m_timer.StartOnce(m_delayMs);
}

void CProjectFolderWatch::OnTimer(wxTimerEvent&) {
    std::vector<CProjectChange> changes;
    for (const auto& [kind, path] : m_pending)
        changes.push_back({CProjectChange::Kind(kind), CString(path)});
    m_pending.clear();
    const bool again = m_stillWaiting && m_stillWaiting();
    if ((!changes.empty() || again) && m_changed) m_changed(changes);
    // New changes restart the timer themselves; otherwise it comes back for the work left.
    KeepCalling();
}

void CProjectFolderWatch::KeepCalling() {
    if (m_stillWaiting && m_stillWaiting() && !m_timer.IsRunning()) m_timer.StartOnce(kAgainMs);
}
