// CDemoReadAhead: the files of a list opened ahead of their validation on a few reader threads,
// so that on a file server the round trips of many files overlap.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "VilkFile.h"

/// Opens the files of `paths` on `readers` threads and hands them out in the list's order.
/// At most `readers` files are being opened at once, and files wait open for the caller in at
/// most 2 × `readers` places, however long the list: a long list costs no more open files or
/// memory than a short one. Only the opening (vilkFileRead: open, read of the header) runs on
/// the readers; the caller validates on its own thread, since the component's calls belong to
/// the user-interface thread.
class CDemoReadAhead {
public:
    CDemoReadAhead(std::vector<std::string> paths, int readers);
    /// Stops the readers (a read under way ends first) and closes every file not handed out.
    ~CDemoReadAhead();
    CDemoReadAhead(const CDemoReadAhead&) = delete;
    CDemoReadAhead& operator=(const CDemoReadAhead&) = delete;

    /// Whether every file has been handed out.
    bool AtEnd() const { return m_next >= m_paths.size(); }
    /// The next file of the list, waiting until it is open (or its read failed). Not at the end.
    CDemoVilkFile Next();

private:
    /// A reader: takes the next path while there is a place for it, opens it, puts it there.
    void Read();

    const std::vector<std::string> m_paths;
    /// Place i % size holds file i from its read until it is handed out.
    std::vector<CDemoVilkFile> m_places;
    std::vector<char> m_ready;
    std::size_t m_toRead = 0;  ///< the next path a reader takes
    std::size_t m_next = 0;    ///< the next file handed out (only the caller changes it)
    bool m_stop = false;
    std::mutex m_mutex;
    /// A file is ready (the caller waits for it); a place is free (readers wait for one).
    std::condition_variable m_fileReady;
    std::condition_variable m_placeFree;
    std::vector<std::thread> m_readers;
};
