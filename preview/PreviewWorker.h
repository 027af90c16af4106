// Reading and drawing previews on a thread of their own, the newest request winning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
    VqPreviewLayout layout;  ///< where the picture's parts went
    double readSeconds = 0.0;
    double drawSeconds = 0.0;
};

/// One thread that reads and draws. `Ask` never waits for it: a request replaces any request
/// not yet started and tells a running one to stop at its next chance, so only the newest
/// request's result arrives when the user changes the choice quickly (an older one may still
/// arrive; callers compare the generation). `done` is called on the worker's thread, with the
/// worker's lock held, only after the worker checked that the request is still the newest and
/// the worker is not being destroyed; it must not call back into the worker, nor wait for a lock
/// that a caller of the worker holds while calling. A window passes the result on to its own
/// thread.
class VqPreviewWorker {
public:
    using Done = std::function<void(VqPreviewResult&&)>;

    explicit VqPreviewWorker(Done done);
    /// Returns at once and no `done` call follows. The thread is told to stop and joined when it
    /// is back from its request within a few milliseconds; a thread still inside a read (a file
    /// server that stopped answering) is left to finish on its own: it owns what it touches, and
    /// `done` is destroyed here.
    ~VqPreviewWorker();
    VqPreviewWorker(const VqPreviewWorker&) = delete;
    VqPreviewWorker& operator=(const VqPreviewWorker&) = delete;

    /// Asks for the picture of `request` at `width` × `height`; its generation.
    std::uint64_t Ask(const VqPreviewRequest& request, int width, int height,
                      const VqPreviewOptions& options);
    /// Drops a request not yet started and stops a running one; no result of them arrives.
    void Forget();
    /// The generation of the newest request.
    std::uint64_t Newest() const;

private:
    /// What the thread and the worker share; the thread keeps it alive after the worker is gone.
    struct State;
    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
