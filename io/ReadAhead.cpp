// The read-ahead's readers and the caller's deadlines.
#include "io/ReadAhead.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

enum State : unsigned char { kNotAsked, kAsking, kHeld, kTaken };
/// What the caller waits for: nothing, or any answer (else the index it waits for).
constexpr std::size_t kNobody = SIZE_MAX;
constexpr std::size_t kAnyone = SIZE_MAX - 1;

}  // namespace

/// Everything the readers touch. The read-ahead and each reader own it together, so a reader
/// stuck in the kernel outlives the read-ahead without touching freed memory.
struct CVqReadAhead::Shared {
    std::vector<std::string> paths;
    Options options;
    std::size_t window;
    std::mutex mutex;
    /// An answer came that the caller waits for; room for answers came (readers wait for it).
    /// Each is notified only when someone waits: on a fast disk the readers run without a
    /// notification per file.
    std::condition_variable answered;
    std::condition_variable room;
    std::vector<Answer> answers;
    std::vector<unsigned char> states;
    /// Indexes of the answers held, in the order they came (taken ones are skipped).
    std::deque<std::size_t> arrived;
    std::size_t next = 0;  ///< the next path a reader asks
    std::size_t held = 0;
    std::size_t asking = 0;
    std::size_t answeredCount = 0;
    std::size_t waitingFor = kNobody;
    std::size_t sleepingReaders = 0;
    bool readingAhead = false;
    bool stop = false;

    /// Room for one more answer, or the caller waits for a path not asked yet.
    bool HasRoom() const {
        return held < window ||
               (waitingFor != kNobody && waitingFor != kAnyone && waitingFor >= next);
    }
};

namespace {

CVqReadAhead::Answer AskPath(const std::string& path, const CVqReadAhead::Options& options,
                             std::size_t index) {
    CVqReadAhead::Answer answer;
    answer.index = index;
    if (options.ask == CVqReadAhead::Ask::Status) {
        answer.found = ::stat(path.c_str(), &answer.status) == 0;
        return answer;
    }
    answer.file = CVilkOpenFile(path.c_str(), options.flags, &answer.status);
    answer.found = answer.status.st_mode != 0;
    if (!answer.file.IsOpen() && options.why) answer.why = options.why(path, answer.file.Result());
    return answer;
}

}  // namespace

bool CVqReadAhead::StartReader(const std::shared_ptr<Shared>& shared, bool decides) {
    try {
        // A lambda, not the function itself: the thread's state type stays inside the library.
        std::thread([shared, decides] { Read(shared, decides); }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void CVqReadAhead::Read(std::shared_ptr<Shared> shared, bool decides) {
    Shared& s = *shared;
    const std::size_t count = s.paths.size();
    Clock::duration timed{};
    std::size_t timedCount = 0;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        while (!s.stop && s.next < count && !s.HasRoom()) {
            ++s.sleepingReaders;
            s.room.wait(lock);
            --s.sleepingReaders;
        }
        if (s.stop || s.next >= count) return;
        const std::size_t index = s.next++;
        s.states[index] = kAsking;
        ++s.asking;
        lock.unlock();
        const auto start = Clock::now();
        Answer answer = AskPath(s.paths[index], s.options, index);
        const auto took = Clock::now() - start;
        lock.lock();
        --s.asking;
        ++s.answeredCount;
        if (s.stop) {
            // Nobody takes it: the answer closes its file here, off the caller's thread.
            lock.unlock();
            return;
        }
        s.answers[index] = std::move(answer);
        s.states[index] = kHeld;
        ++s.held;
        s.arrived.push_back(index);
        if (s.waitingFor == index || s.waitingFor == kAnyone) s.answered.notify_one();
        if (!decides) continue;
        timed += took;
        if (++timedCount < kTimed) continue;
        decides = false;
        if (timed / kTimed <= kSlowAnswer) continue;
        s.readingAhead = true;
        const std::size_t more =
            std::min<std::size_t>(std::size_t(s.options.inFlight) - 1, count - s.next);
        for (std::size_t i = 0; i < more; ++i)
            if (!StartReader(shared, false)) break;  // the readers started do the work
    }
}

CVqReadAhead::CVqReadAhead(std::vector<std::string> paths, Options options)
    : m_shared(std::make_shared<Shared>()), m_count(paths.size()) {
    Shared& s = *m_shared;
    options.inFlight = std::max(options.inFlight, 1);
    s.window = options.window ? options.window : 2 * std::size_t(options.inFlight);
    s.paths = std::move(paths);
    s.options = std::move(options);
    s.answers.resize(m_count);
    s.states.assign(m_count, kNotAsked);
    if (m_count == 0) return;
    const bool all = s.options.always && s.options.inFlight > 1;
    s.readingAhead = all;
    // Without a first reader nothing can be read: that failure is the caller's to see.
    std::thread([shared = m_shared, decides = !all && s.options.inFlight > 1] {
        Read(shared, decides);
    }).detach();
    if (!all) return;
    const std::size_t more = std::min<std::size_t>(std::size_t(s.options.inFlight), m_count) - 1;
    for (std::size_t i = 0; i < more; ++i)
        if (!StartReader(m_shared, false)) break;
}

CVqReadAhead::~CVqReadAhead() {
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stop = true;
    }
    m_shared->room.notify_all();
    // The answers not taken close with the shared state, when its last owner lets it go.
}

namespace {

// Hands the held answer `index` to the caller and releases the lock. Readers sleeping for room
// are woken when half the window is free: one wake-up per several answers, not per answer.
template <class Shared>
CVqReadAhead::Answer HandOut(Shared& s, std::size_t index, std::unique_lock<std::mutex>& lock) {
    CVqReadAhead::Answer answer = std::move(s.answers[index]);
    s.states[index] = kTaken;
    --s.held;
    const bool wake = s.sleepingReaders && s.held <= s.window / 2;
    lock.unlock();
    if (wake) s.room.notify_all();
    return answer;
}

}  // namespace

std::optional<CVqReadAhead::Answer> CVqReadAhead::Take(std::size_t index,
                                                       Clock::time_point deadline) {
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    if (index >= m_count || s.states[index] == kTaken) return std::nullopt;
    if (s.states[index] != kHeld) {
        s.waitingFor = index;
        if (s.sleepingReaders && index >= s.next) s.room.notify_all();
        s.answered.wait_until(lock, deadline, [&] { return s.states[index] == kHeld; });
        s.waitingFor = kNobody;
        if (s.states[index] != kHeld) return std::nullopt;
    }
    return HandOut(s, index, lock);
}

std::optional<CVqReadAhead::Answer> CVqReadAhead::TakeAny(Clock::time_point deadline) {
    Shared& s = *m_shared;
    std::unique_lock<std::mutex> lock(s.mutex);
    const auto firstHeld = [&] {
        while (!s.arrived.empty() && s.states[s.arrived.front()] != kHeld) s.arrived.pop_front();
        return !s.arrived.empty();
    };
    if (!firstHeld()) {
        if (s.answeredCount == m_count) return std::nullopt;
        s.waitingFor = kAnyone;
        s.answered.wait_until(lock, deadline, firstHeld);
        s.waitingFor = kNobody;
        if (s.arrived.empty()) return std::nullopt;
    }
    const std::size_t index = s.arrived.front();
    s.arrived.pop_front();
    return HandOut(s, index, lock);
}

std::size_t CVqReadAhead::GetWaiting() const {
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->asking;
}

std::size_t CVqReadAhead::GetAnswered() const {
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->answeredCount;
}

bool CVqReadAhead::IsReadingAhead() const {
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->readingAhead;
}
