// How a project dialog follows the changes on disk to the files it lists, without a window: which
// change checks one file again, which lists the host's files again, and which waits for a fill.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/CString.h"

/// What the file system says of a file at one moment: its last modification to the nanosecond,
/// its size and its inode. A file written (or replaced by another) in between has another stamp.
struct VqFileStamp {
    int64_t modifiedNs = 0;
    int64_t size = -1;
    uint64_t inode = 0;
    bool operator==(const VqFileStamp& other) const {
        return modifiedNs == other.modifiedNs && size == other.size && inode == other.inode;
    }
    bool operator!=(const VqFileStamp& other) const { return !(*this == other); }
};

/// The stamp of the file `status` describes.
VqFileStamp VqStampOf(const struct stat& status);

/// One change the folder watch saw.
struct CProjectChange {
    enum Kind {
        Written,  ///< a file's content changed
        Created,  ///< a file appeared (also the new name of a file renamed)
        Deleted,  ///< a file went (also the old name of a file renamed)
        Lost,     ///< the system dropped changes (its queue overflowed) or failed; no path
    };
    Kind kind = Written;
    CString path;  ///< absolute
};

/// What a dialog does for the policy.
class CProjectWatchHost {
public:
    /// True while the dialog fills its list (or cannot take changes now): changes wait until
    /// it calls SetListed or ApplyKept.
    virtual bool IsBusy() const = 0;
    /// The host's files as the host lists them now (asked again at every call), absolute, those
    /// the dialog's filter admits.
    virtual std::vector<CString> GetHostPaths() = 0;
    /// Listed files whose time or size changed: each is checked again and its row follows.
    virtual void RecheckFiles(const std::vector<CString>& paths) = 0;
    /// Lists the host's files again; the dialog keeps its filter text, sort, focus and chosen
    /// row, and gives the policy the new list (SetListed) when the fill ends.
    virtual void RefillList() = 0;

protected:
    ~CProjectWatchHost() = default;
};

/// One way for both project dialogs to follow a project that changes:
/// - a listed file written or replaced is checked again, only when its time, size or inode
///   differ from what the dialog last read (an event that changed neither does nothing);
/// - a file created or deleted in a watched folder lists the host's files again only when the
///   host lists that path (a listed file that went also does: its row goes); any other file
///   causes nothing;
/// - when the system lost changes, every listed file's stamp is compared again, and the list is
///   filled again when a listed file went or a file the host lists but the dialog does not has
///   appeared;
/// - changes that arrive while the dialog fills its list are kept and applied when the fill
///   ends, against the stamps the fill read;
/// - the stamps of the files on disk are asked on reader threads (CVqReadAhead), and the
///   caller's thread waits for them a slice at most: a file server may stall. What has not
///   answered is taken up by a later call (Continue, or the next OnChanges); a stamp that never
///   comes holds only its own file.
class CProjectWatchPolicy {
public:
    using Listed = std::pair<CString, VqFileStamp>;

    explicit CProjectWatchPolicy(CProjectWatchHost& host);
    ~CProjectWatchPolicy();

    /// A fill ended: `files` are the listed files with the stamps the fill read them with. The
    /// changes kept meanwhile are applied now.
    void SetListed(const std::vector<Listed>& files);
    /// Changes the folder watch gathered (none: only the stamps still asked are taken up).
    void OnChanges(const std::vector<CProjectChange>& changes);
    /// Takes up the stamps that have answered since, waiting until `deadline` at most.
    void Continue(std::chrono::steady_clock::time_point deadline);
    /// Stamps asked and not answered yet: call OnChanges or Continue again later.
    bool IsWaiting() const { return !m_rounds.empty(); }
    /// Applies the changes kept while the host was busy, when it no longer is.
    void ApplyKept();
    /// How many changes wait for the fill to end.
    size_t GetKeptCount() const { return m_kept.size(); }
    /// The stamp last known of the listed file `path`; null when it is not listed.
    const VqFileStamp* FindStamp(const CString& path) const;

private:
    /// The stamps asked for one set of changes, and what each path is to the list.
    struct Round;
    void Apply(const std::vector<CProjectChange>& changes);
    /// Takes what `round` has answered until `deadline`; false when the list is filled again
    /// (every round is dropped then).
    bool Take(Round& round, std::chrono::steady_clock::time_point deadline);

    CProjectWatchHost& m_host;
    std::unordered_map<std::string, VqFileStamp> m_stamps;
    std::vector<CProjectChange> m_kept;
    std::vector<std::unique_ptr<Round>> m_rounds;
    bool m_applying = false;
};
