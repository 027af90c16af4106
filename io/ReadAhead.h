// CVqReadAhead: the files of a list opened (or their statuses asked) ahead of their use on
// reader threads, so that on a file server their round trips overlap, and handed to the caller
// with a deadline it never waits past: a file server may stall.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pexa/VilkOpenFile.h"
#include "platform/Export.h"

/// Asks the paths of a list on reader threads, in the list's order, and holds the answers until
/// the caller takes them, by index or as they come. No open or status runs on the caller's
/// thread.
///
/// One reader starts with the list and times its first kTimed answers: where they came as fast
/// as from a local disk the list is read by it alone (more threads would only cost their
/// switching), else up to `inFlight` readers ask at once. At most `window` answers wait for the
/// caller; a path stuck in the kernel holds only its reader, the others go on.
///
/// Destruction returns at once: a reader still inside an open or status finishes it on its
/// own, closes what it opened and ends; nothing of it reaches the caller any more, and the
/// process may end without waiting for it.
class VQ_API CVqReadAhead {
public:
    using Clock = std::chrono::steady_clock;

    /// How many paths are asked at once where the first answers come slowly.
    VQ_INTERNAL static constexpr int kInFlight = 16;
    /// How many first answers are timed to decide on reading ahead.
    VQ_INTERNAL static constexpr std::size_t kTimed = 8;
    /// An answer slower than this on average (a local disk takes some microseconds, a file
    /// server a round trip of a millisecond or more) makes the list read by several readers.
    VQ_INTERNAL static constexpr std::chrono::microseconds kSlowAnswer{300};
    /// The longest a window's thread works (or waits for answers) at a time before it lets the
    /// user's input in.
    VQ_INTERNAL static constexpr std::chrono::milliseconds kSlice{30};

    /// What is asked of each path.
    enum class Ask {
        Open,   ///< vilkFileReadStatus with `flags`
        Status  ///< stat, following links
    };

    /// Names the reason of a failed open (path, result of the read); runs on a reader thread,
    /// so it must be safe to call from several threads at once.
    using Why = std::function<std::string(const std::string& path, int result)>;

    struct Options {
        Ask ask = Ask::Open;
        /// Flags of vilkFileReadStatus (VILK_READ_NOFOLLOW).
        int flags = 0;
        Why why;
        /// Readers at most; 1 reads the list on one reader thread in its order.
        int inFlight = kInFlight;
        /// Read ahead with every reader from the start, without timing the first answers.
        bool always = false;
        /// Answers held for the caller at most; 0: twice `inFlight`.
        std::size_t window = 0;
    };

    /// The answer for one path.
    struct Answer {
        std::size_t index = 0;
        /// Open: the file, or the failed read's result.
        CVilkOpenFile file;
        /// Open: what `why` said of a file that could not be read.
        std::string why;
        /// The path's status (Open: as the open found it, st_mode 0 when nothing was opened).
        struct stat status = {};
        /// Status: stat succeeded.
        bool found = false;
    };

    CVqReadAhead(std::vector<std::string> paths, Options options);
    CVqReadAhead(std::vector<std::string> paths) : CVqReadAhead(std::move(paths), Options()) {}
    /// Returns at once; see above. Answers not taken are closed.
    ~CVqReadAhead();
    CVqReadAhead(const CVqReadAhead&) = delete;
    CVqReadAhead& operator=(const CVqReadAhead&) = delete;

    /// The answer for path `index`, waiting for it until `deadline` at most; nothing when it
    /// has not come by then (or was taken already). Each answer is handed out once.
    std::optional<Answer> Take(std::size_t index, Clock::time_point deadline);
    /// An answer not taken yet, the first to come, waiting until `deadline` at most.
    std::optional<Answer> TakeAny(Clock::time_point deadline);

    /// Paths in the list.
    std::size_t GetCount() const { return m_count; }
    /// Paths asked and not answered yet (being opened, or stuck).
    std::size_t GetWaiting() const;
    /// Paths answered (taken or not).
    std::size_t GetAnswered() const;
    /// Whether several readers ask at once (decided after the first answers, see above).
    bool IsReadingAhead() const;

private:
    struct VQ_INTERNAL Shared;
    /// A reader: asks the next path while there is room for its answer. The one that `decides`
    /// times the first answers and starts the others where they came slowly.
    VQ_INTERNAL static void Read(std::shared_ptr<Shared> shared, bool decides);
    /// Starts a reader, detached: nobody ever joins it, and a failed start leaves no thread
    /// object behind. False when the thread could not be started.
    VQ_INTERNAL static bool StartReader(const std::shared_ptr<Shared>& shared, bool decides);

    std::shared_ptr<Shared> m_shared;
    std::size_t m_count;
};
