// Opening the files of a list ahead of their use on reader threads.
#include "core/VilkPrefetch.h"

#include <algorithm>
#include <utility>

CVilkPrefetch::CVilkPrefetch(std::vector<std::string> paths, int inFlight, Why why, int flags)
    : m_paths(std::move(paths)),
      m_why(std::move(why)),
      m_flags(flags),
      m_window(2 * static_cast<std::size_t>(std::max(inFlight, 1))),
      m_opened(m_paths.size()),
      m_ready(m_paths.size(), 0) {
    if (inFlight <= 1) return;
    const std::size_t readers = std::min(static_cast<std::size_t>(inFlight), m_paths.size());
    for (std::size_t i = 0; i < readers; ++i) m_readers.emplace_back([this] { Read(); });
}

CVilkPrefetch::~CVilkPrefetch() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_room.notify_all();
    for (std::thread& reader : m_readers) reader.join();
    // Files opened and not handed out close with m_opened.
}

void CVilkPrefetch::Read() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A reader waits while the files ahead of the caller fill the window.
        m_room.wait(lock, [this] {
            return m_stop || m_toRead >= m_paths.size() || m_toRead < m_next + m_window;
        });
        if (m_stop || m_toRead >= m_paths.size()) return;
        const std::size_t index = m_toRead++;
        lock.unlock();
        Opened opened = Open(index);
        lock.lock();
        m_opened[index] = std::move(opened);
        m_ready[index] = 1;
        if (index == m_next) m_readyToTake.notify_one();
    }
}

CVilkPrefetch::Opened CVilkPrefetch::Open(std::size_t index) const {
    Opened opened;
    opened.file = CVilkOpenFile(m_paths[index].c_str(), m_flags, &opened.status);
    if (!opened.file.IsOpen() && m_why) opened.why = m_why(m_paths[index], opened.file.Result());
    return opened;
}

CVilkPrefetch::Opened CVilkPrefetch::Next() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_next >= m_paths.size()) return {};
    const std::size_t index = m_next;
    if (m_readers.empty()) {
        // One at a time: the file is opened now, on the caller's thread.
        ++m_next;
        lock.unlock();
        return Open(index);
    }
    // Readers sleep while the window ahead is full and are woken when half of it is free
    // again (or when the file asked for is not being read yet): one wake-up per several files,
    // not per file, keeps the threads' cost low when the files are at hand.
    if (m_toRead <= index) m_room.notify_all();
    m_readyToTake.wait(lock, [this, index] { return m_ready[index] != 0; });
    Opened opened = std::move(m_opened[index]);
    ++m_next;
    const bool halfFree = m_toRead + m_window / 2 <= m_next + m_window;
    lock.unlock();
    if (halfFree) m_room.notify_all();
    return opened;
}
