// Reading and drawing previews on a thread of their own, the newest request winning.
#include "preview/PreviewWorker.h"

#include <chrono>

#include "core/pexa/VilkOpenFile.h"

VqPreviewWorker::VqPreviewWorker(Done done) : m_done(std::move(done)) {
    m_thread = std::thread([this] { Run(); });
}

VqPreviewWorker::~VqPreviewWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_cancel = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

std::uint64_t VqPreviewWorker::Ask(const VqPreviewRequest& request, int width, int height,
                                   const VqPreviewWords& words) {
    std::uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_request = request;
        m_width = width;
        m_height = height;
        m_words = words;
        m_pending = true;
        generation = ++m_generation;
        m_cancel = true;
    }
    m_wake.notify_one();
    return generation;
}

void VqPreviewWorker::Forget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = false;
    ++m_generation;
    m_cancel = true;
}

void VqPreviewWorker::Run() {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        VqPreviewRequest request;
        VqPreviewWords words;
        int width = 0, height = 0;
        std::uint64_t generation = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_pending || m_stop; });
            if (m_stop) return;
            request = m_request;
            words = m_words;
            width = m_width;
            height = m_height;
            generation = m_generation.load();
            m_pending = false;
            m_cancel = false;
        }
        VqPreviewResult result;
        result.generation = generation;
        const auto start = Clock::now();
        const CVilkOpenFile file(request.path.c_str());
        if (!file.IsOpen()) {
            result.error = VqPreviewError::kOpen;
            result.message =
                std::string("not a readable Vilk file: ") + vilkStrError(file.Result());
        } else {
            result.error = VqLoadPreviewFrom(file.Header(), file.File(), request, &result.data,
                                             &result.message, &m_cancel);
        }
        const auto read = Clock::now();
        if (m_cancel.load()) continue;  // a newer request is waiting
        if (result.error == VqPreviewError::kNone)
            result.image = VqDrawPreview(result.data, width, height, words);
        result.readSeconds = std::chrono::duration<double>(read - start).count();
        result.drawSeconds = std::chrono::duration<double>(Clock::now() - read).count();
        // The values stay here; the window needs the picture and the item's facts.
        result.data.values = {};
        result.data.xs = {};
        result.data.ys = {};
        if (m_cancel.load() || generation != m_generation.load()) continue;
        m_done(std::move(result));
    }
}
