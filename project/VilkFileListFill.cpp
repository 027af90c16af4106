// The file list's fill: filter, status, validation and row texts per listed path.
#include "project/VilkFileListFill.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/pexa/pexa.h"
#include "platform/COleDateTime.h"
#include "projecthost/ProjectPaths.h"

/// The last modification as the user's local time to the second, written as the user writes
/// dates (ISO in the C locale).
CString VqModificationText(time_t when) {
    struct tm local;
    if (!localtime_r(&when, &local)) {
        COleDateTime unknown;
        unknown.SetStatus(COleDateTime::invalid);
        return unknown.Format();
    }
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec)
        .FormatForUser();
}

CVilkFileListFill::CVilkFileListFill(const CString& filter, const CString& defaultExtension,
                                     CheckFile check, int readAhead, bool always)
    : m_filter(filter, defaultExtension, VqFilterPatterns::SemicolonList),
      m_check(std::move(check)),
      m_readAhead(readAhead),
      m_always(always) {}

void CVilkFileListFill::Start(const CStringArray& results, const CStringArray& files,
                              const CString& projectFolder) {
    m_relativeFolders.clear();
    m_paths.clear();
    m_next = 0;
    m_folder = VqMakeAbsolutePath(projectFolder);
    m_paths.reserve(size_t(results.GetSize() + files.GetSize()));
    for (int i = 0; i < results.GetSize(); ++i)
        m_paths.push_back({VqMakeAbsolutePath(results[i]), true});
    for (int i = 0; i < files.GetSize(); ++i)
        m_paths.push_back({VqMakeAbsolutePath(files[i]), false});
    _MarkRepeated();
    // The files whose names the filter admits may open ahead, in the list's order (a link named
    // otherwise is judged by its target and opened when its turn comes).
    for (Listed& listed : m_paths)
        listed.ahead = !listed.repeated && m_filter.Admits(listed.absolute);
    m_prefetch.reset();
    m_aheadFrom = m_paths.size();
    m_timed = 0;
    m_timedSeconds = 0.0;
    m_decided = m_readAhead <= 1;
    if (!m_decided && m_always) _StartReadingAhead();
}

// A file listed as a result file and as a project file is a result file: of equal paths the
// first is handled. Paths are told apart by their hashes, sorted, and compared only where two
// hashes agree.
void CVilkFileListFill::_MarkRepeated() {
    std::vector<std::pair<size_t, size_t>> byHash;  // hash, index
    byHash.reserve(m_paths.size());
    for (size_t i = 0; i < m_paths.size(); ++i) {
        const CString& path = m_paths[i].absolute;
        if (path.IsEmpty())
            m_paths[i].repeated = true;
        else
            byHash.emplace_back(
                std::hash<std::string_view>()({path.GetString(), size_t(path.GetLength())}), i);
    }
    std::sort(byHash.begin(), byHash.end());
    for (size_t k = 1; k < byHash.size(); ++k)
        for (size_t j = k; j-- > 0 && byHash[j].first == byHash[k].first;)
            if (m_paths[byHash[j].second].absolute == m_paths[byHash[k].second].absolute) {
                m_paths[byHash[k].second].repeated = true;
                break;
            }
}

void CVilkFileListFill::_StartReadingAhead() {
    m_decided = true;
    m_aheadFrom = m_next;
    std::vector<std::string> ahead;
    for (size_t i = m_aheadFrom; i < m_paths.size(); ++i)
        if (m_paths[i].ahead) ahead.push_back(m_paths[i].absolute.str());
    m_prefetch =
        std::make_unique<CVilkPrefetch>(std::move(ahead), m_readAhead, nullptr, VILK_READ_NOFOLLOW);
}

// Opening a file of a local disk takes some microseconds, of a file server a round trip of a
// millisecond or more: a few files tell which, before any thread is started.
CVilkOpenFile CVilkFileListFill::_OpenInTurn(const Listed& listed, struct stat* status) {
    if (!status) return CVilkOpenFile(listed.absolute.GetString());
    constexpr int kTimed = 8;
    constexpr double kSlowOpen = 300e-6;
    const Clock::time_point start = Clock::now();
    CVilkOpenFile opened(listed.absolute.GetString(), VILK_READ_NOFOLLOW, status);
    if (!m_decided) {
        m_timedSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (++m_timed == kTimed) {
            if (m_timedSeconds / kTimed > kSlowOpen)
                _StartReadingAhead();
            else
                m_decided = true;
        }
    }
    return opened;
}

bool CVilkFileListFill::Run(Clock::time_point deadline,
                            const std::function<void(CVilkFileRow&&)>& add) {
    do {
        if (IsDone()) break;
        _Handle(m_paths[m_next++], add);
    } while (Clock::now() < deadline);
    return IsDone();
}

// The order of the steps costs nothing visible and saves calls to the file system: one status
// without following links tells a symbolic link from a file. A link is judged by its target and
// then by the target's status. Any other path is judged by itself; the library's text shortcut
// files among them are never Vilk files, so they are left out when they fail to open, whatever
// their target's name.
bool CVilkFileListFill::_Admits(const CString& path, struct stat& status, bool& missing) const {
    missing = false;
    if (lstat(path.GetString(), &status) != 0) {
        missing = m_filter.Admits(path);
        return false;
    }
    if (!S_ISLNK(status.st_mode)) return m_filter.Admits(path);
    std::vector<char> target(PATH_MAX + 1);
    if (VqShortCut_ResolveShortcut(path.GetString(), target.data(), target.size()) != 0)
        return false;
    return m_filter.Admits(CString(target.data())) && stat(target.data(), &status) == 0;
}

void CVilkFileListFill::_Handle(const Listed& listed,
                                const std::function<void(CVilkFileRow&&)>& add) {
    if (listed.repeated) return;
    const CString& absolute = listed.absolute;
    // Every file opened ahead is taken in its turn, also one that is left out now.
    const bool ahead =
        listed.ahead && m_prefetch && size_t(&listed - m_paths.data()) >= m_aheadFrom;
    CVilkOpenFile opened;
    struct stat status = {};
    if (ahead) {
        CVilkPrefetch::Opened next = m_prefetch->Next();
        opened = std::move(next.file);
        status = next.status;
    }
    const std::string_view path(absolute.GetString(), size_t(absolute.GetLength()));
    // A path the filter admits by name is opened first, without following a link: what the open
    // found tells a file from a folder, so that only a path it could not open (a link, a path
    // that names nothing) costs a status call of its own.
    if (listed.ahead && !ahead) opened = _OpenInTurn(listed, &status);
    if (status.st_mode == 0) {
        bool missing = false;
        if (!_Admits(absolute, status, missing) || S_ISDIR(status.st_mode)) {
            // A listed file that is gone is handed to the check all the same (its name was
            // admitted, so its open has been tried), which fails to open it and so counts it
            // among the files that cannot be read.
            if (missing) {
                const struct stat none = {};
                CVilkFileRow row;
                m_check(absolute, opened, none, row);
            }
            return;
        }
        // A link whose target the filter admits, or a path named otherwise: opened following
        // links.
        opened = _OpenInTurn(listed, nullptr);
    } else if (S_ISDIR(status.st_mode)) {
        return;
    }
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == path.size()) return;

    CVilkFileRow row;
    if (!m_check(absolute, opened, status, row)) return;
    row.path = absolute;
    row.result = listed.result;
    row.texts[VQ_COLUMN_NAME] = CString(path.data() + slash + 1);
    auto relative = m_relativeFolders.try_emplace(path.substr(0, slash));
    if (relative.second) relative.first->second = VqGetRelativePathName(m_folder, absolute);
    row.texts[VQ_COLUMN_PATH] = relative.first->second;
    // Files written by one run often share their second.
    if (status.st_mtime != m_lastModified || m_lastModifiedText.IsEmpty()) {
        m_lastModified = status.st_mtime;
        m_lastModifiedText = VqModificationText(status.st_mtime);
    }
    row.texts[VQ_COLUMN_MODIFIED] = m_lastModifiedText;
    row.modified = status.st_mtime;
    add(std::move(row));
}
