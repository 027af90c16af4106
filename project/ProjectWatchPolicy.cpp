// CProjectWatchPolicy: what a project dialog does about a change on disk.
#include "project/ProjectWatchPolicy.h"

#include <unordered_set>

namespace {

/// The stamp of the file at `path` now; false when it names no file any more (or a folder).
bool StampNow(const CString& path, VqFileStamp& stamp) {
    struct stat status;
    if (stat(path.GetString(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
    stamp = VqStampOf(status);
    return true;
}

}  // namespace

VqFileStamp VqStampOf(const struct stat& status) {
    VqFileStamp stamp;
    stamp.modifiedNs = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.size = int64_t(status.st_size);
    stamp.inode = uint64_t(status.st_ino);
    return stamp;
}

void CProjectWatchPolicy::SetListed(const std::vector<Listed>& files) {
    m_stamps.clear();
    m_stamps.reserve(files.size());
    for (const auto& [path, stamp] : files) m_stamps[path.str()] = stamp;
    // A fill the policy started itself is followed by the rest of that round's work.
    if (!m_applying) ApplyKept();
}

const VqFileStamp* CProjectWatchPolicy::FindStamp(const CString& path) const {
    const auto found = m_stamps.find(path.str());
    return found == m_stamps.end() ? nullptr : &found->second;
}

void CProjectWatchPolicy::OnChanges(const std::vector<CProjectChange>& changes) {
    if (m_host.IsBusy()) {
        m_kept.insert(m_kept.end(), changes.begin(), changes.end());
        return;
    }
    Apply(changes);
}

void CProjectWatchPolicy::ApplyKept() {
    if (m_kept.empty() || m_host.IsBusy()) return;
    std::vector<CProjectChange> kept;
    kept.swap(m_kept);
    Apply(kept);
}

void CProjectWatchPolicy::Apply(const std::vector<CProjectChange>& changes) {
    bool lost = false;
    std::unordered_set<std::string> seen;
    std::vector<std::string> listed, unlisted;
    for (const CProjectChange& change : changes) {
        if (change.kind == CProjectChange::Lost) {
            lost = true;
            continue;
        }
        if (!seen.insert(change.path.str()).second) continue;
        (m_stamps.count(change.path.str()) ? listed : unlisted).push_back(change.path.str());
    }
    // Changes were dropped: any listed file may have changed, and any file may have come or gone.
    if (lost) {
        listed.clear();
        for (const auto& known : m_stamps) listed.push_back(known.first);
    }

    // A listed file is compared with what the dialog last read of it: a file that went takes
    // its row with it (the list is filled again), a file whose stamp differs is checked again.
    bool refill = false;
    std::vector<std::pair<std::string, VqFileStamp>> changed;
    for (const std::string& path : listed) {
        VqFileStamp now;
        if (!StampNow(CString(path), now)) {
            refill = true;
            break;
        }
        if (now != m_stamps[path]) changed.emplace_back(path, now);
    }
    // A file the dialog does not list matters only when the host lists it: it may be listed now,
    // or its listing changes. Other files (a simulation's scratch files) cause nothing.
    if (!refill && (lost || !unlisted.empty())) {
        std::unordered_set<std::string> host;
        for (const CString& path : m_host.GetHostPaths()) host.insert(path.str());
        for (const std::string& path : unlisted)
            if (host.count(path)) refill = true;
        if (lost && !refill)
            for (const std::string& path : host) {
                VqFileStamp now;
                if (!m_stamps.count(path) && StampNow(CString(path), now)) refill = true;
            }
    }

    m_applying = true;
    if (refill) {
        // The fill reads every file again; its stamps replace these when it ends.
        m_host.RefillList();
    } else if (!changed.empty()) {
        // The stamps are taken before the files are read again: a write in between differs from
        // them and is checked at its own event.
        std::vector<CString> paths;
        for (auto& [path, stamp] : changed) {
            m_stamps[path] = stamp;
            paths.emplace_back(path);
        }
        m_host.RecheckFiles(paths);
    }
    m_applying = false;
}
