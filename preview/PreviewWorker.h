// Reading and drawing previews on a thread of their own, the newest request winning.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "preview/PreviewData.h"
#include "preview/PreviewPicture.h"

/// What a finished request gives: the picture, or why there is none; the facts of the item
/// (steps, layers, names; its values are dropped) and how long reading and drawing took.
struct VqPreviewResult {
    std::uint64_t generation = 0;
    VqPreviewError error = VqPreviewError::kNone;
    std::string message;
    VqPreviewData data;
    VqPreviewImage image;
    double readSeconds = 0.0;
    double drawSeconds = 0.0;
};

/// One thread that reads and draws. `Ask` never waits for it: a request replaces any request
/// not yet started and tells a running one to stop at its next chance, so only the newest
/// request's result arrives when the user changes the choice quickly (an older one may still
/// arrive; callers compare the generation). `done` is called on the worker's thread; a window
/// passes the result on to its own thread.
class VqPreviewWorker {
public:
    using Done = std::function<void(VqPreviewResult&&)>;

    explicit VqPreviewWorker(Done done);
    /// Stops the thread: a running request is told to stop, and no `done` call follows.
    ~VqPreviewWorker();
    VqPreviewWorker(const VqPreviewWorker&) = delete;
    VqPreviewWorker& operator=(const VqPreviewWorker&) = delete;

    /// Asks for the picture of `request` at `width` × `height`; its generation.
    std::uint64_t Ask(const VqPreviewRequest& request, int width, int height,
                      const VqPreviewWords& words);
    /// Drops a request not yet started and stops a running one; no result of them arrives.
    void Forget();
    /// The generation of the newest request.
    std::uint64_t Newest() const { return m_generation.load(); }

private:
    void Run();

    Done m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_pending = false;
    bool m_stop = false;
    VqPreviewRequest m_request;
    int m_width = 0, m_height = 0;
    VqPreviewWords m_words;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};
