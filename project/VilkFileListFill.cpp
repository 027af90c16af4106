// The file list's fill: filter, status, validation and row texts per listed path.
#include "project/VilkFileListFill.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/pexa/pexa.h"
#include "projecthost/ProjectPaths.h"

CVilkFileListFill::CVilkFileListFill(const CString& filter, const CString& defaultExtension,
                                     CheckFile check, int readAhead, bool always)
    : m_filter(filter, defaultExtension, VqFilterPatterns::SemicolonList),
      m_check(std::move(check)),
      m_inFlight(readAhead),
      m_always(always) {}

void CVilkFileListFill::Start(const CStringArray& results, const CStringArray& files,
                              const CString& projectFolder) {
    m_relativeFolders.clear();
    m_paths.clear();
    m_reading.clear();
    m_aheadPaths.clear();
    m_next = 0;
    m_folder = VqMakeAbsolutePath(projectFolder);
    m_paths.reserve(size_t(results.GetSize() + files.GetSize()));
    for (int i = 0; i < results.GetSize(); ++i)
        m_paths.push_back({VqMakeAbsolutePath(results[i]), true});
    for (int i = 0; i < files.GetSize(); ++i)
        m_paths.push_back({VqMakeAbsolutePath(files[i]), false});
    MarkRepeated();
    // The files whose names the filter admits open ahead, in the list's order, without
    // following a link (a link named otherwise is judged by its target and opened when its turn
    // comes).
    std::vector<std::string> ahead;
    for (size_t i = 0; i < m_paths.size(); ++i) {
        Listed& listed = m_paths[i];
        if (listed.repeated || !m_filter.Admits(listed.absolute)) continue;
        listed.ahead = ahead.size();
        ahead.push_back(listed.absolute.str());
        m_aheadPaths.push_back(i);
    }
    CVqReadAhead::Options options;
    options.flags = VILK_READ_NOFOLLOW;
    options.inFlight = m_inFlight;
    options.always = m_always;
    m_readAhead = std::make_unique<CVqReadAhead>(std::move(ahead), std::move(options));
}

// A file listed as a result file and as a project file is a result file: of equal paths the
// first is handled. Paths are told apart by their hashes, sorted, and compared only where two
// hashes agree.
void CVilkFileListFill::MarkRepeated() {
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

bool CVilkFileListFill::Run(Clock::time_point deadline,
                            const std::function<void(CVilkFileRow&&)>& add, const Late& late) {
    if (!m_reading.empty()) TakeLate(late, std::nullopt);
    do {
        if (m_next >= m_paths.size()) {
            // Only files still being read are left: the slice waits for them.
            if (!m_reading.empty()) TakeLate(late, deadline);
            break;
        }
        const Listed& listed = m_paths[m_next++];
        if (listed.repeated) continue;
        CVilkFileRow row;
        if (listed.ahead == std::string::npos) {
            if (Handle(listed, nullptr, row)) add(std::move(row));
            continue;
        }
        std::optional<CVqReadAhead::Answer> answer = m_readAhead->Take(listed.ahead, deadline);
        if (!answer) {
            // The file has not answered within the slice: its row says so, and the fill goes on
            // with the others.
            m_reading.push_back(m_next - 1);
            add(ReadingRow(listed));
            break;
        }
        if (Handle(listed, &*answer, row)) add(std::move(row));
    } while (Clock::now() < deadline);
    return IsDone();
}

void CVilkFileListFill::TakeLate(const Late& late, std::optional<Clock::time_point> deadline) {
    auto handle = [&](size_t index, CVqReadAhead::Answer& answer) {
        const Listed& listed = m_paths[index];
        CVilkFileRow row;
        const bool listedNow = Handle(listed, &answer, row);
        late(listed.absolute, listedNow ? &row : nullptr);
    };
    if (deadline) {
        // Every file of the list has had its turn: whichever answers first comes first.
        if (std::optional<CVqReadAhead::Answer> answer = m_readAhead->TakeAny(*deadline)) {
            const size_t index = m_aheadPaths[answer->index];
            const auto reading = std::find(m_reading.begin(), m_reading.end(), index);
            if (reading == m_reading.end()) return;  // every other file has been taken
            m_reading.erase(reading);
            handle(index, *answer);
        }
        return;
    }
    for (size_t k = 0; k < m_reading.size();) {
        const size_t index = m_reading[k];
        std::optional<CVqReadAhead::Answer> answer =
            m_readAhead->Take(m_paths[index].ahead, Clock::time_point());
        if (!answer) {
            ++k;
            continue;
        }
        m_reading.erase(m_reading.begin() + std::ptrdiff_t(k));
        handle(index, *answer);
    }
}

CVilkFileRow CVilkFileListFill::ReadingRow(const Listed& listed) const {
    CVilkFileRow row;
    row.path = listed.absolute;
    row.result = listed.result;
    row.reading = true;
    const std::string_view path(listed.absolute.GetString(), size_t(listed.absolute.GetLength()));
    const size_t slash = path.rfind('/');
    row.texts[VQ_COLUMN_NAME] = CString(path.data() + slash + 1);
    row.texts[VQ_COLUMN_PATH] = VqGetRelativePathName(m_folder, listed.absolute);
    return row;
}

// The order of the steps costs nothing visible and saves calls to the file system: one status
// without following links tells a symbolic link from a file. A link is judged by its target and
// then by the target's status. Any other path is judged by itself; the library's text shortcut
// files among them are never Vilk files, so they are left out when they fail to open, whatever
// their target's name.
bool CVilkFileListFill::Admits(const CString& path, struct stat& status, bool& missing) const {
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

bool CVilkFileListFill::Handle(const Listed& listed, CVqReadAhead::Answer* answer,
                               CVilkFileRow& row) {
    const CString& absolute = listed.absolute;
    CVilkOpenFile opened;
    struct stat status = {};
    if (answer) {
        opened = std::move(answer->file);
        status = answer->status;
    }
    const std::string_view path(absolute.GetString(), size_t(absolute.GetLength()));
    // A path the filter admits by name was opened ahead, without following a link: what the
    // open found tells a file from a folder, so that only a path it could not open (a link, a
    // path that names nothing) costs a status call of its own.
    if (status.st_mode == 0) {
        bool missing = false;
        if (!Admits(absolute, status, missing) || S_ISDIR(status.st_mode)) {
            // A listed file that is gone is handed to the check all the same (its name was
            // admitted, so its open has been tried), which fails to open it and so counts it
            // among the files that cannot be read.
            if (missing) {
                const struct stat none = {};
                CVilkFileRow ignored;
                m_check(absolute, opened, none, ignored);
            }
            return false;
        }
        // A link whose target the filter admits, or a path named otherwise: opened following
        // links.
        opened = CVilkOpenFile(absolute.GetString());
    } else if (S_ISDIR(status.st_mode)) {
        return false;
    }
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == path.size()) return false;

    if (!m_check(absolute, opened, status, row)) return false;
    row.path = absolute;
    row.result = listed.result;
    row.texts[VQ_COLUMN_NAME] = CString(path.data() + slash + 1);
    auto relative = m_relativeFolders.try_emplace(path.substr(0, slash));
    if (relative.second) relative.first->second = VqGetRelativePathName(m_folder, absolute);
    row.texts[VQ_COLUMN_PATH] = relative.first->second;
    // Files written by one run often share their second.
    if (status.st_mtime != m_lastModified || m_lastModifiedText.IsEmpty()) {
        m_lastModified = status.st_mtime;
        m_lastModifiedText = VqModificationText(status.st_mtime, VqModifiedForm::Seconds);
    }
    row.texts[VQ_COLUMN_MODIFIED] = m_lastModifiedText;
    row.modified = status.st_mtime;
    return true;
}
