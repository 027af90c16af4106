// CVqPendingOpen: the file a dialog chose, opened on a reader thread so that the window's thread
// never waits for it; the window's side takes the open file once it has answered.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "core/UnreadableFile.h"
#include "core/pexa/VilkOpenFile.h"
#include "io/ReadAhead.h"

/// One path opened (vilkFileReadStatus) by a reader of its own. The caller takes the outcome
/// with a deadline it never waits past, and asks again later while it has not come. Dropping
/// the object returns at once: a reader stuck in the kernel finishes on its own and closes what
/// it opened (see CVqReadAhead).
class CVqPendingOpen {
public:
    using Clock = CVqReadAhead::Clock;

    /// What the open came to.
    struct Opened {
        /// The file, or the failed read's result.
        CVilkOpenFile file;
        /// Why the file could not be read; only meaningful when it is not open.
        VqUnreadable why = VqUnreadable::kOther;
        /// The type and mode of what the path named as the open found it (a folder, a regular
        /// file); 0 when nothing could be opened.
        mode_t mode = 0;
    };

    /// Starts opening `path`.
    explicit CVqPendingOpen(const std::string& path);

    /// Opens `path` on the calling thread, for a caller that asked for a verdict and waits.
    static Opened OpenNow(const std::string& path);

    /// The outcome once it has come by `deadline`; nothing otherwise. Handed out once.
    std::optional<Opened> Take(Clock::time_point deadline);

private:
    CVqReadAhead m_reader;
};
