// The writer: streamed values, statistics, refused descriptions and the atomic rename.
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <filesystem>

#include "tests/pexa/PexaTestSupport.h"

namespace {

using pexatest::Item;
using pexatest::Opened;

// The smallest description used here: two time steps, one item and one static item, each on a
// one-dimensional grid of 3 points, so a complete file takes 2 × 3 + 3 = 9 values.
vilk::FileDesc TwoSteps() {
    vilk::FileDesc desc;
    desc.time.kind = 1;
    desc.time.step = 1;
    desc.time.steps = 2;
    vilk::AxisDesc axis;
    axis.kind = 2;
    axis.counts = {3};
    axis.intervals = {1};
    desc.items = {Item("a", axis)};
    desc.staticItems = {Item("s", axis)};
    return desc;
}

class WriterTest : public pexatest::TempDirTest {};

TEST_F(WriterTest, StreamsValuesInPiecesAndComputesStatistics) {
    vilk::Writer writer;
    std::string error;
    ASSERT_TRUE(writer.Open(Path("s.vilk"), TwoSteps(), &error)) << error;
    // Until Commit the values go somewhere other than the target name.
    EXPECT_FALSE(std::filesystem::exists(Path("s.vilk"))) << "nothing under the name before Commit";
    // The first call passes doubles and the second floats, and the split falls inside a step: 5,
    // NaN and -3 fill step one, 7, 1 and 2 fill step two; the expected range of -3 to 7 shows the
    // NaN does not disturb the statistics.
    const double first[] = {5, NAN};
    const float rest[] = {-3, 7, 1, 2};
    const double statics[] = {10, 20, 30};
    ASSERT_TRUE(writer.Write(first, 2, &error)) << error;
    ASSERT_TRUE(writer.Write(rest, 4, &error)) << error;
    // The last three values fill the static item, so its values 10 to 30 stay out of item 1's
    // range.
    ASSERT_TRUE(writer.Write(statics, 3, &error)) << error;
    ASSERT_TRUE(writer.Commit(&error)) << error;
    Opened f(Path("s.vilk"));
    ASSERT_EQ(0, f.result);
    double low = 0, high = 0;
    ASSERT_EQ(0, vilkGetItemStatsGlobal(vilkItemD(f.header, 1), &low, &high, nullptr));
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
        // Only 2 of the 9 values were written, so Commit fails with a message.
        EXPECT_FALSE(writer.Commit(&error)) << "values missing";
        EXPECT_FALSE(error.empty());
    }
    {
        // A writer destroyed without Commit must still remove its temporary file.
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
        // Ten values are more than the nine the description holds, so the write fails and the
        // later Commit fails as well.
        EXPECT_FALSE(writer.Write(values, 10, &error));
        EXPECT_FALSE(writer.Commit(&error));
    }
    // An existing file stays as it was when its replacement fails.
    Put(Path("keep.vilk"), "old");
    {
        vilk::Writer writer;
        std::string error;
        // Commit with no values fails, and the file already under that name keeps its bytes.
        ASSERT_TRUE(writer.Open(Path("keep.vilk"), TwoSteps(), &error));
        EXPECT_FALSE(writer.Commit(&error));
    }
    EXPECT_EQ("old", Bytes(Path("keep.vilk")));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(m_dir))
        left.push_back(e.path().filename());
    // Only the old file remains, which shows that none of the four writers left a temporary file
    // behind.
    EXPECT_EQ(std::vector<std::string>{"keep.vilk"}, left) << "no temporary files are left";
}

TEST_F(WriterTest, ErrorsAreReported) {
    std::string error;
    EXPECT_FALSE(vilk::WriteFile(Path("no/such/folder/x.vilk"), TwoSteps(), &error));
    EXPECT_FALSE(error.empty());
    // The read-only case is skipped for root because permission bits do not stop root.
    if (geteuid() != 0) {  // root may write anywhere
        std::filesystem::create_directory(Path("ro"));
        chmod(Path("ro").c_str(), 0500);
        EXPECT_FALSE(vilk::WriteFile(Path("ro/x.vilk"), TwoSteps(), &error));
    }
    // Even root cannot create files in /proc.
    EXPECT_FALSE(vilk::WriteFile("/proc/x.vilk", TwoSteps(), &error));
    // error holds the latest message, so only this last failure's text is checked.
    EXPECT_NE(std::string::npos, error.find("cannot create")) << error;
    vilk::FileDesc bad = TwoSteps();
    // The counts no longer fit the rest of the axis description, and the message names the field
    // by its path.
    bad.items[0].axis.counts = {3, 4};
    EXPECT_FALSE(vilk::CheckDesc(bad, &error));
    EXPECT_NE(std::string::npos, error.find("items[0].axis.counts")) << error;
    EXPECT_FALSE(vilk::WriteFile(Path("bad.vilk"), bad, &error));
    EXPECT_FALSE(std::filesystem::exists(Path("bad.vilk")));

    // A grid that fits alone but not once per time step is refused before anything is written.
    vilk::FileDesc huge = TwoSteps();
    // 2^30 points per step times 2^30 steps makes 2^60 values in all, while one step alone is
    // accepted.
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
    // Passing RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it turns
    // the overflow into a failed write that the writer can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // A soft limit of 1 MiB, well below the 8 MiB the file needs, makes the write stop part way.
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limited));
    std::string error;
    const bool written = vilk::WriteFile(Path("big.vilk"), desc, &error);
    // The limit and the signal handler are restored before the checks, so later tests run with the
    // old settings.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_NE(std::string::npos, error.find("cannot write")) << error;
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

}  // namespace
