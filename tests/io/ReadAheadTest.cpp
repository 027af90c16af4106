// The read-ahead: answers by index and as they come, each once, whatever the number in flight;
// a path that does not answer holds neither the caller past its deadline nor the other paths,
// and dropping the read-ahead returns while a reader is stuck; statuses; nothing left open.
// (Also run under ThreadSanitizer by the test command.)
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "io/ReadAhead.h"
#include "tests/support/VilkFiles.h"

namespace {

using Clock = CVqReadAhead::Clock;

/// A gate a reader stops at until the test opens it; it outlives whoever waits at it.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool reached = false;
    void Pass() {
        std::unique_lock<std::mutex> lock(mutex);
        reached = true;
        opened.notify_all();
        opened.wait(lock, [this] { return open; });
    }
    void WaitReached() {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return reached; });
    }
    void Open() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        opened.notify_all();
    }
};

class ReadAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 40; ++i) {
            vilk::FileDesc desc;
            desc.title = "file " + std::to_string(i);
            std::string error;
            const std::string path = m_folder.Path("f" + std::to_string(i) + ".vilk");
            ASSERT_TRUE(vilk::WriteFile(path, desc, &error)) << error;
            m_paths.push_back(path);
        }
        // A file that is missing and one that is no Vilk file, among the others.
        m_paths.insert(m_paths.begin() + 5, m_folder.Path("missing.vilk"));
        m_paths.insert(m_paths.begin() + 20, m_folder.Put("text.vilk", "no vilk file"));
    }
    static std::string Why(const std::string& path, int result) {
        return path.substr(path.rfind('/') + 1) + " " + std::to_string(result);
    }
    /// Expects the answer for path `i` of m_paths.
    void ExpectAnswer(const CVqReadAhead::Answer& answer, std::size_t i) const {
        if (i == 5 || i == 20) {
            EXPECT_FALSE(answer.file.IsOpen()) << i;
            EXPECT_EQ(answer.why, Why(m_paths[i], answer.file.Result()));
            EXPECT_EQ(answer.found, i == 20);
            return;
        }
        ASSERT_TRUE(answer.file.IsOpen()) << m_paths[i];
        EXPECT_TRUE(answer.why.empty());
        const int number = static_cast<int>(i) - (i > 5 ? 1 : 0) - (i > 20 ? 1 : 0);
        EXPECT_EQ(std::string(vilkGetFileTitle(answer.file.Header())),
                  "file " + std::to_string(number));
    }
    static Clock::time_point Far() { return Clock::now() + std::chrono::minutes(5); }

    vqtest::TestFolder m_folder;
    std::vector<std::string> m_paths;
};

TEST_F(ReadAheadTest, EveryPathAnswersOnceByIndexOrAsItComes) {
    for (int inFlight : {1, 2, 16, 64})
        for (bool always : {false, true}) {
            SCOPED_TRACE(std::to_string(inFlight) + (always ? " always" : ""));
            CVqReadAhead::Options options;
            options.why = &Why;
            options.inFlight = inFlight;
            options.always = always;
            {
                CVqReadAhead ahead(m_paths, options);
                for (std::size_t i = 0; i < m_paths.size(); ++i) {
                    std::optional<CVqReadAhead::Answer> answer = ahead.Take(i, Far());
                    ASSERT_TRUE(answer);
                    EXPECT_EQ(answer->index, i);
                    ExpectAnswer(*answer, i);
                }
                // Each answer once; past the end nothing.
                EXPECT_FALSE(ahead.Take(3, Clock::now()));
                EXPECT_FALSE(ahead.Take(m_paths.size(), Clock::now()));
                EXPECT_FALSE(ahead.TakeAny(Far()));
                EXPECT_EQ(ahead.GetWaiting(), 0u);
            }
            CVqReadAhead ahead(m_paths, options);
            std::set<std::size_t> seen;
            while (seen.size() < m_paths.size()) {
                std::optional<CVqReadAhead::Answer> answer = ahead.TakeAny(Far());
                ASSERT_TRUE(answer);
                EXPECT_TRUE(seen.insert(answer->index).second) << answer->index;
                ExpectAnswer(*answer, answer->index);
            }
        }
}

TEST_F(ReadAheadTest, AStuckPathHoldsNeitherTheCallerNorTheOthersNorTheEnd) {
    // The no-Vilk file's reader stops in `why` until the gate opens, as one stuck in the
    // kernel would; the window holds two answers.
    auto gate = std::make_shared<Gate>();
    const std::string stuck = m_paths[20];
    CVqReadAhead::Options options;
    options.inFlight = 4;
    options.window = 2;
    options.always = true;
    options.why = [gate, stuck](const std::string& path, int result) {
        if (path == stuck) gate->Pass();
        return Why(path, result);
    };
    auto ahead = std::make_unique<CVqReadAhead>(m_paths, options);
    std::set<std::size_t> seen;
    while (seen.size() < m_paths.size() - 1) {
        std::optional<CVqReadAhead::Answer> answer = ahead->TakeAny(Far());
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->index, 20u);
        seen.insert(answer->index);
    }
    gate->WaitReached();
    EXPECT_FALSE(ahead->Take(20, Clock::now() + std::chrono::milliseconds(20)));
    EXPECT_EQ(ahead->GetWaiting(), 1u);
    EXPECT_FALSE(ahead->TakeAny(Clock::now()));
    // Dropped while its reader is stuck: returns at once (a join would hang here), and the
    // reader, let go afterwards, finishes on its own.
    ahead.reset();
    gate->Open();

    // The same reader let go while the read-ahead lives: its answer comes.
    gate = std::make_shared<Gate>();
    options.why = [gate, stuck](const std::string& path, int result) {
        if (path == stuck) gate->Pass();
        return Why(path, result);
    };
    options.window = 0;
    CVqReadAhead again(m_paths, options);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_TRUE(again.Take(i, Far()));
    gate->WaitReached();
    EXPECT_FALSE(again.Take(20, Clock::now()));
    gate->Open();
    std::optional<CVqReadAhead::Answer> answer = again.Take(20, Far());
    ASSERT_TRUE(answer);
    ExpectAnswer(*answer, 20);
}

TEST_F(ReadAheadTest, StatusesAreThoseOfStat) {
    m_paths.push_back(m_folder.Path(""));  // a folder
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Status;
    options.always = true;
    CVqReadAhead ahead(m_paths, options);
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        std::optional<CVqReadAhead::Answer> answer = ahead.Take(i, Far());
        ASSERT_TRUE(answer);
        struct stat status = {};
        ASSERT_EQ(answer->found, ::stat(m_paths[i].c_str(), &status) == 0) << i;
        EXPECT_FALSE(answer->file.IsOpen());
        EXPECT_EQ(answer->status.st_ino, status.st_ino) << i;
        EXPECT_EQ(answer->status.st_mode, status.st_mode) << i;
    }
    EXPECT_FALSE(CVqReadAhead({}, options).TakeAny(Far()));
}

TEST_F(ReadAheadTest, AnswersNotTakenAreClosed) {
    // AddressSanitizer reports a header never destroyed; the file descriptors are counted once
    // the readers, which outlive the read-ahead, have ended.
    auto openDescriptors = [] {
        int n = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    };
    const int before = openDescriptors();
    {
        CVqReadAhead ahead(m_paths);
        EXPECT_TRUE(ahead.Take(0, Far())->file.IsOpen());
    }
    for (int i = 0; i < 5000 && openDescriptors() != before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
