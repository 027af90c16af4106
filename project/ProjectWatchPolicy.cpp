// CProjectWatchPolicy: what a project dialog does about a change on disk.
#include "project/ProjectWatchPolicy.h"

#include <unordered_set>

#include "io/ReadAhead.h"

namespace {

using Clock = CVqReadAhead::Clock;

}  // namespace

/// The statuses asked for one set of changes: the listed files to compare, and (after lost
/// changes) the host's files the list lacks.
struct CProjectWatchPolicy::Round {
    std::vector<std::string> paths;
    /// Per path: listed (compare its stamp) or not (it appeared when it exists).
    std::vector<bool> listed;
    std::size_t answered = 0;
    std::unique_ptr<CVqReadAhead> statuses;
};

CProjectWatchPolicy::CProjectWatchPolicy(CProjectWatchHost& host) : m_host(host) {}

CProjectWatchPolicy::~CProjectWatchPolicy() = default;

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
    Continue(Clock::now());
    if (!changes.empty()) Apply(changes);
}

void CProjectWatchPolicy::Continue(Clock::time_point deadline) {
    // A round's decisions rest on the stamps of the list now; a fill in between drops them.
    if (m_host.IsBusy()) return;
    for (std::size_t i = 0; i < m_rounds.size();) {
        if (!Take(*m_rounds[i], deadline)) return;
        if (m_rounds[i]->answered == m_rounds[i]->paths.size())
            m_rounds.erase(m_rounds.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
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
    // A file the dialog does not list matters only when the host lists it: it may be listed now,
    // or its listing changes. Other files (a simulation's scratch files) cause nothing.
    auto round = std::make_unique<Round>();
    if (lost || !unlisted.empty()) {
        std::unordered_set<std::string> host;
        for (const CString& path : m_host.GetHostPaths()) host.insert(path.str());
        for (const std::string& path : unlisted)
            if (host.count(path)) {
                m_applying = true;
                m_rounds.clear();
                m_host.RefillList();
                m_applying = false;
                return;
            }
        // After lost changes: a file the host lists and the list lacks, when it exists now.
        if (lost)
            for (const std::string& path : host)
                if (!m_stamps.count(path)) {
                    round->paths.push_back(path);
                    round->listed.push_back(false);
                }
    }
    // A listed file is compared with what the dialog last read of it, when its stamp comes.
    for (std::string& path : listed) {
        round->paths.push_back(std::move(path));
        round->listed.push_back(true);
    }
    if (round->paths.empty()) return;
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Status;
    round->statuses = std::make_unique<CVqReadAhead>(round->paths, std::move(options));
    m_rounds.push_back(std::move(round));
    Continue(Clock::now() + CVqReadAhead::kSlice);
}

bool CProjectWatchPolicy::Take(Round& round, Clock::time_point deadline) {
    std::vector<CString> changed;
    bool refill = false;
    while (round.answered < round.paths.size()) {
        std::optional<CVqReadAhead::Answer> answer = round.statuses->TakeAny(deadline);
        if (!answer) break;
        ++round.answered;
        const std::string& path = round.paths[answer->index];
        const bool exists = answer->found && !S_ISDIR(answer->status.st_mode);
        if (!round.listed[answer->index]) {
            // A file the host lists has come: the list is filled again.
            if (exists) refill = true;
            continue;
        }
        const auto known = m_stamps.find(path);
        if (known == m_stamps.end()) continue;  // no longer listed
        // A listed file that went takes its row with it: the list is filled again.
        if (!exists) {
            refill = true;
            continue;
        }
        const VqFileStamp now = VqStampOf(answer->status);
        // The stamp is taken before the file is read again: a write in between differs from it
        // and is checked at its own event.
        if (now != known->second) {
            known->second = now;
            changed.emplace_back(path);
        }
    }
    m_applying = true;
    if (refill) {
        // The fill reads every file again; its stamps replace these when it ends.
        m_rounds.clear();
        m_host.RefillList();
    } else if (!changed.empty()) {
        m_host.RecheckFiles(changed);
    }
    m_applying = false;
    return !refill;
}
