// Opening the files of a list ahead of their use, several at a time, so that on a file server
// the round trips of many files overlap instead of following one another.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/pexa/VilkOpenFile.h"

/// Opens the files of `paths` with vilkFileReadStatus on reader threads, up to `inFlight` at once
/// and never more than twice that many ahead of the caller, and hands them out in the list's order.
/// Only the opening runs on the reader threads (it touches nothing but the file it opens);
/// whatever the caller does with a file (validation) stays on the caller's thread. With
/// `inFlight` 1 no thread is started: each file is opened when it is asked for.
class CVilkPrefetch {
public:
    /// What a reader knows of one file: the open file (or the failed read's result) and, for a
    /// file that could not be read, what `why` said about it.
    struct Opened {
        CVilkOpenFile file;
        std::string why;
        /// The file's status as its open found it (see vilkFileReadStatus); st_mode 0 when
        /// nothing was opened.
        struct stat status = {};
    };
    /// Names the reason of a failed read (path, result of vilkFileRead); runs on the reader
    /// thread, right after the read, so that it costs no extra wait on the caller's.
    using Why = std::function<std::string(const std::string& path, int result)>;

    /// `flags` are those of vilkFileReadStatus (VILK_READ_NOFOLLOW).
    CVilkPrefetch(std::vector<std::string> paths, int inFlight, Why why = nullptr, int flags = 0);
    /// Stops the readers and closes every file not handed out.
    ~CVilkPrefetch();
    CVilkPrefetch(const CVilkPrefetch&) = delete;
    CVilkPrefetch& operator=(const CVilkPrefetch&) = delete;

    /// The next file of the list, in order, waiting until it is open. Call at most once per path.
    Opened Next();

private:
    void Read();
    /// Opens path `index` on the calling thread.
    Opened Open(std::size_t index) const;

    std::vector<std::string> m_paths;
    Why m_why;
    int m_flags;
    std::size_t m_window;
    std::vector<Opened> m_opened;
    std::vector<char> m_ready;
    std::size_t m_toRead = 0;  ///< the next path a reader takes
    std::size_t m_next = 0;    ///< the next path handed out
    bool m_stop = false;
    std::mutex m_mutex;
    /// A file became ready (for the caller) and room ahead of the caller (for one reader): each
    /// wakes only whom it concerns.
    std::condition_variable m_readyToTake;
    std::condition_variable m_room;
    std::vector<std::thread> m_readers;
};
