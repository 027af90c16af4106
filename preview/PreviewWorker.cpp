// Reading and drawing previews on a thread of their own, the newest request winning.
#include "preview/PreviewWorker.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "core/pexa/VilkOpenFile.h"

struct VqPreviewWorker::State {
    explicit State(Done d) : done(std::move(d)) {}

    std::mutex mutex;
    std::condition_variable wake;  ///< a request or the stop
    std::condition_variable idle;  ///< the thread is back from a request
    Done done;                     ///< emptied when the worker goes
    bool pending = false;          ///< a request waits to be taken
    bool busy = false;             ///< the thread works on a request (it may be stuck in a read)
    bool stop = false;
    VqPreviewRequest request;
    int width = 0, height = 0;
    VqPreviewOptions options;
    std::atomic<std::uint64_t> generation{0};
    std::atomic<bool> cancel{false};
};

VqPreviewWorker::VqPreviewWorker(Done done) : m_state(std::make_shared<State>(std::move(done))) {
    m_thread = std::thread([state = m_state] { Run(state); });
}

VqPreviewWorker::~VqPreviewWorker() {
    // A request stops at its next chance, which for a local file comes within milliseconds;
    // a read on a file server that stopped answering may not come back for a long time.
    constexpr auto kGrace = std::chrono::milliseconds(30);
    Done done;  // goes after the lock is released, on this thread
    bool back;
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
        m_state->cancel = true;
        done = std::move(m_state->done);
        m_state->done = nullptr;
        m_state->wake.notify_one();
        back = m_state->idle.wait_for(lock, kGrace, [this] { return !m_state->busy; });
    }
    // A thread back from its request ends at once and is joined, so that nothing of it runs
    // after the worker (the process may end, the library may be unloaded). One still inside a
    // read is left to finish on its own: it finds `stop` when it comes back and ends without
    // calling.
    if (back)
        m_thread.join();
    else
        m_thread.detach();
}

std::uint64_t VqPreviewWorker::Ask(const VqPreviewRequest& request, int width, int height,
                                   const VqPreviewOptions& options) {
    State& s = *m_state;
    std::uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.request = request;
        s.width = width;
        s.height = height;
        s.options = options;
        s.pending = true;
        generation = ++s.generation;
        s.cancel = true;
    }
    s.wake.notify_one();
    return generation;
}

void VqPreviewWorker::Forget() {
    State& s = *m_state;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending = false;
    ++s.generation;
    s.cancel = true;
}

std::uint64_t VqPreviewWorker::Newest() const {
    return m_state->generation.load();
}

void VqPreviewWorker::Run(const std::shared_ptr<State>& state) {
    using Clock = std::chrono::steady_clock;
    State& s = *state;
    for (;;) {
        VqPreviewRequest request;
        VqPreviewOptions options;
        int width = 0, height = 0;
        std::uint64_t generation = 0;
        {
            std::unique_lock<std::mutex> lock(s.mutex);
            s.busy = false;
            s.idle.notify_all();
            s.wake.wait(lock, [&s] { return s.pending || s.stop; });
            if (s.stop) return;
            request = s.request;
            options = s.options;
            width = s.width;
            height = s.height;
            generation = s.generation.load();
            s.pending = false;
            s.cancel = false;
            s.busy = true;
        }
        VqPreviewResult result;
        result.generation = generation;
        const auto start = Clock::now();
        const CVilkOpenFile file(request.path.c_str());
        // An open may wait long on a server: a request replaced or a worker gone meanwhile
        // reads nothing more.
        if (s.cancel.load()) continue;
        if (!file.IsOpen()) {
            result.error = VqPreviewError::kOpen;
            result.message =
                std::string("not a readable Vilk file: ") + vilkStrError(file.Result());
        } else {
            result.error = VqLoadPreviewFrom(file.Header(), file.File(), request, &result.data,
                                             &result.message, &s.cancel);
        }
        const auto read = Clock::now();
        if (s.cancel.load()) continue;  // a newer request is waiting, or the worker goes
        if (result.error == VqPreviewError::kNone)
            result.image = VqDrawPreview(result.data, width, height, options, &result.layout);
        result.readSeconds = std::chrono::duration<double>(read - start).count();
        result.drawSeconds = std::chrono::duration<double>(Clock::now() - read).count();
        // The values stay here; the window needs the picture and the item's facts.
        result.data.values = {};
        result.data.xs = {};
        result.data.ys = {};
        // The last call, under the lock: the worker's destructor takes the lock before it
        // empties `done`, so no call starts once destruction has begun.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.stop || s.cancel.load() || generation != s.generation.load()) continue;
        s.done(std::move(result));
    }
}
