// The writer: streamed values, statistics, refused descriptions and the atomic rename.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <filesystem>

#include "tests/support/VilkFiles.h"

namespace {

vilk::FileDesc TwoSteps() {
    vilk::FileDesc desc;
    desc.time.kind = 1;
    desc.time.step = 1;
    desc.time.steps = 2;
    vilk::AxisDesc axis;
    axis.kind = 2;
    axis.counts = {3};
    axis.intervals = {1};
    desc.items = {vqtest::LevelItem("a", axis)};
    desc.staticItems = {vqtest::LevelItem("s", axis)};
    return desc;
}

class WriterTest : public vqtest::VilkFileTest {};

TEST_F(WriterTest, StreamsValuesInPiecesAndComputesStatistics) {
    vilk::Writer writer;
    std::string error;
    ASSERT_TRUE(writer.Open(Path("s.vilk"), TwoSteps(), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(Path("s.vilk"))) << "nothing under the name before Commit";
    const double first[] = {5, NAN};
    const float rest[] = {-3, 7, 1, 2};
    const double statics[] = {10, 20, 30};
    ASSERT_TRUE(writer.Write(first, 2, &error)) << error;
    ASSERT_TRUE(writer.Write(rest, 4, &error)) << error;
    ASSERT_TRUE(writer.Write(statics, 3, &error)) << error;
    ASSERT_TRUE(writer.Commit(&error)) << error;
    const CVilkOpenFile f(Path("s.vilk").c_str());
    ASSERT_EQ(0, f.Result());
    double low = 0, high = 0;
    ASSERT_EQ(0, vilkGetItemStatsGlobal(vilkItemD(f.Header(), 1), &low, &high, nullptr));
    EXPECT_EQ(-3.0, low);
    EXPECT_EQ(7.0, high);
}

TEST_F(WriterTest, IncompleteOrAbandonedWritesLeaveNothing) {
    {
        vilk::Writer writer;
        std::string error;
        ASSERT_TRUE(writer.Open(Path("partial.vilk"), TwoSteps(), &error));
        const double some[] = {1, 2};
        ASSERT_TRUE(writer.Write(some, 2, &error));
        EXPECT_FALSE(writer.Commit(&error)) << "values missing";
        EXPECT_FALSE(error.empty());
    }
    {
        vilk::Writer writer;
        std::string error;
        ASSERT_TRUE(writer.Open(Path("dropped.vilk"), TwoSteps(), &error));
    }
    {
        // Too many values abandon the file.
        vilk::Writer writer;
        std::string error;
        ASSERT_TRUE(writer.Open(Path("overfull.vilk"), TwoSteps(), &error));
        const double values[10] = {};
        EXPECT_FALSE(writer.Write(values, 10, &error));
        EXPECT_FALSE(writer.Commit(&error));
    }
    // An existing file stays as it was when its replacement fails.
    vqtest::WriteBytes(Path("keep.vilk"), "old");
    {
        vilk::Writer writer;
        std::string error;
        ASSERT_TRUE(writer.Open(Path("keep.vilk"), TwoSteps(), &error));
        EXPECT_FALSE(writer.Commit(&error));
    }
    EXPECT_EQ("old", vqtest::ReadBytes(Path("keep.vilk")));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(m_folder.Dir()))
        left.push_back(e.path().filename());
    EXPECT_EQ(std::vector<std::string>{"keep.vilk"}, left) << "no temporary files are left";
}

TEST_F(WriterTest, ErrorsAreReported) {
    std::string error;
    EXPECT_FALSE(vilk::WriteFile(Path("no/such/folder/x.vilk"), TwoSteps(), &error));
    EXPECT_FALSE(error.empty());
    if (geteuid() != 0) {  // root may write anywhere
        std::filesystem::create_directory(Path("ro"));
        chmod(Path("ro").c_str(), 0500);
        EXPECT_FALSE(vilk::WriteFile(Path("ro/x.vilk"), TwoSteps(), &error));
    }
    // Even root cannot create files in /proc.
    EXPECT_FALSE(vilk::WriteFile("/proc/x.vilk", TwoSteps(), &error));
    EXPECT_NE(std::string::npos, error.find("cannot create")) << error;
    vilk::FileDesc bad = TwoSteps();
    bad.items[0].axis.counts = {3, 4};
    EXPECT_FALSE(vilk::CheckDesc(bad, &error));
    EXPECT_NE(std::string::npos, error.find("items[0].axis.counts")) << error;
    EXPECT_FALSE(vilk::WriteFile(Path("bad.vilk"), bad, &error));
    EXPECT_FALSE(std::filesystem::exists(Path("bad.vilk")));

    // A grid that fits alone but not once per time step is refused before anything is written.
    vilk::FileDesc huge = TwoSteps();
    huge.time.steps = 1 << 30;
    huge.items[0].axis.counts = {1 << 30};
    EXPECT_FALSE(vilk::CheckDesc(huge, &error));
    EXPECT_NE(std::string::npos, error.find("time steps")) << error;
}

// A write that fails half way (the file size limit stands in for a full disk) is reported and
// leaves neither the target nor a temporary file.
TEST_F(WriterTest, FailureMidWayLeavesNoFile) {
    vilk::FileDesc desc = TwoSteps();
    desc.items[0].axis.counts = {1 << 20};  // 8 MiB of floats over two steps
    rlimit saved{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limited));
    std::string error;
    const bool written = vilk::WriteFile(Path("big.vilk"), desc, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_NE(std::string::npos, error.find("cannot write")) << error;
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Dir()));
}

// Single-precision items hold values within the float range (NaN and infinities as given); a
// larger value, streamed or described, is refused, while a double item keeps it. (The refused
// descriptions are named key by key in the tool's tests.)
TEST_F(WriterTest, ValuesBeyondFloatAreRefusedForSinglePrecisionItems) {
    vilk::FileDesc edge = TwoSteps();
    edge.items[0].values = {FLT_MAX, -FLT_MAX, NAN, INFINITY, 0, 1};
    edge.staticItems[0].dataType = 2;
    edge.staticItems[0].rampMax = 1e300;
    std::string error;
    EXPECT_TRUE(vilk::WriteFile(Path("edge.vilk"), edge, &error)) << error;

    // Streamed values are held to the same range.
    vilk::Writer writer;
    ASSERT_TRUE(writer.Open(Path("streamed.vilk"), TwoSteps(), &error)) << error;
    const double values[] = {1, 2, 1e40};
    EXPECT_FALSE(writer.Write(values, 3, &error));
    EXPECT_NE(std::string::npos, error.find("value 2 ")) << error;
    EXPECT_FALSE(std::filesystem::exists(Path("streamed.vilk")));
}

// Only a new path or a regular file is written: a FIFO (or a device) under the target name is
// refused and left as it is; a link to a regular file is followed as before.
TEST_F(WriterTest, TargetsThatAreNoRegularFilesAreRefused) {
    ASSERT_EQ(0, ::mkfifo(Path("fifo").c_str(), 0600));
    std::string error;
    EXPECT_FALSE(vilk::WriteFile(Path("fifo"), TwoSteps(), &error));
    EXPECT_NE(std::string::npos, error.find("not a regular file")) << error;
    struct stat st;
    ASSERT_EQ(0, ::stat(Path("fifo").c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(vilk::WriteFile("/dev/null", TwoSteps(), &error));
    ASSERT_EQ(0, ::stat("/dev/null", &st));
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_FALSE(vilk::WriteFile(m_folder.Dir(), TwoSteps(), &error));

    vqtest::WriteBytes(Path("old.vilk"), "old");
    EXPECT_TRUE(vilk::WriteFile(Path("old.vilk"), TwoSteps(), &error)) << error;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(m_folder.Dir()))
        left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ((std::vector<std::string>{"fifo", "old.vilk"}), left);
}

// A program that asked for it removes the temporary file of an open writer when SIGINT,
// SIGTERM or SIGHUP ends it, and still ends by that signal.
TEST_F(WriterTest, TerminatingSignalsRemoveTheTemporaryFile) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int ready[2];
        ASSERT_EQ(0, ::pipe(ready));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            vilk::RemoveTemporaryFilesOnSignals();
            vilk::Writer writer;
            std::string error;
            if (!writer.Open(Path("big.vilk"), TwoSteps(), &error)) ::_exit(3);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(1, ::read(ready[0], &byte, 1)) << "the writer did not open";
        ::close(ready[0]);
        EXPECT_FALSE(std::filesystem::is_empty(m_folder.Dir())) << "a temporary file while writing";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(std::filesystem::is_empty(m_folder.Dir())) << "signal " << signal;
    }
}

}  // namespace
