// Reading files ahead on a few threads.
#include "ReadAhead.h"

#include <algorithm>
#include <utility>

CDemoReadAhead::CDemoReadAhead(std::vector<std::string> paths, int readers)
    : m_paths(std::move(paths)) {
    const std::size_t threads = std::min<std::size_t>(std::max(readers, 1), m_paths.size());
    m_places.resize(std::max<std::size_t>(2 * threads, 1));
    m_ready.assign(m_places.size(), 0);
    m_readers.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) m_readers.emplace_back(&CDemoReadAhead::Read, this);
}

CDemoReadAhead::~CDemoReadAhead() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_placeFree.notify_all();
    for (std::thread& reader : m_readers) reader.join();
    // The files still in their places close with them.
}

void CDemoReadAhead::Read() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // File i goes to place i % size, which is free once file i - size has been handed out.
        m_placeFree.wait(lock, [this] {
            return m_stop || m_toRead >= m_paths.size() || m_toRead < m_next + m_places.size();
        });
        if (m_stop || m_toRead >= m_paths.size()) return;
        const std::size_t index = m_toRead++;
        lock.unlock();
        CDemoVilkFile file(m_paths[index].c_str());
        lock.lock();
        const std::size_t place = index % m_places.size();
        m_places[place] = std::move(file);
        m_ready[place] = 1;
        m_fileReady.notify_one();  // only the caller waits for files
    }
}

CDemoVilkFile CDemoReadAhead::Next() {
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::size_t place = m_next % m_places.size();
    m_fileReady.wait(lock, [&] { return m_ready[place] != 0; });
    CDemoVilkFile file = std::move(m_places[place]);
    m_ready[place] = 0;
    ++m_next;
    lock.unlock();
    m_placeFree.notify_one();
    return file;
}
