// Files opened ahead on reader threads come out in the list's order, each once, whatever the
// number in flight; files that cannot be read come with their reason; files never asked for are
// closed. Statuses asked several at a time are those asked one after another. (Also run under
// ThreadSanitizer by the test command.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/PathStatuses.h"
#include "core/VilkPrefetch.h"
#include "tests/support/VilkFiles.h"

namespace {

class VilkPrefetchTest : public ::testing::Test {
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

    vqtest::TestFolder m_folder;
    std::vector<std::string> m_paths;
};

TEST_F(VilkPrefetchTest, FilesComeInTheListsOrderWhateverTheNumberInFlight) {
    for (int inFlight : {1, 2, 16, 64}) {
        CVilkPrefetch prefetch(m_paths, inFlight, &Why);
        for (std::size_t i = 0; i < m_paths.size(); ++i) {
            CVilkPrefetch::Opened opened = prefetch.Next();
            if (i == 5 || i == 20) {
                EXPECT_FALSE(opened.file.IsOpen()) << i;
                EXPECT_EQ(opened.why, Why(m_paths[i], opened.file.Result())) << inFlight;
                continue;
            }
            ASSERT_TRUE(opened.file.IsOpen()) << m_paths[i];
            EXPECT_TRUE(opened.why.empty());
            const int number = static_cast<int>(i) - (i > 5 ? 1 : 0) - (i > 20 ? 1 : 0);
            EXPECT_EQ(std::string(vilkGetFileTitle(opened.file.Header())),
                      "file " + std::to_string(number))
                << inFlight;
        }
        // Past the end: nothing more.
        EXPECT_FALSE(prefetch.Next().file.IsOpen());
    }
}

TEST_F(VilkPrefetchTest, StoppingEarlyClosesWhatWasOpenedAhead) {
    // AddressSanitizer reports a header never destroyed; the file descriptors are counted.
    auto openDescriptors = [] {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++n;
        }
        return n;
    };
    const int before = openDescriptors();
    {
        CVilkPrefetch prefetch(m_paths, 16);
        EXPECT_TRUE(prefetch.Next().file.IsOpen());
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(VilkPrefetchTest, StatusesAskedAtOnceAreThoseAskedInTurn) {
    m_paths.push_back(m_folder.Path(""));  // a folder
    const std::vector<VqPathStatus> inTurn = VqStatPaths(m_paths, 1);
    ASSERT_EQ(inTurn.size(), m_paths.size());
    EXPECT_FALSE(inTurn[5].ok);
    EXPECT_TRUE(S_ISDIR(inTurn.back().status.st_mode));
    for (int inFlight : {2, 16, 64}) {
        const std::vector<VqPathStatus> atOnce = VqStatPaths(m_paths, inFlight, true);
        ASSERT_EQ(atOnce.size(), inTurn.size());
        for (std::size_t i = 0; i < inTurn.size(); ++i) {
            EXPECT_EQ(atOnce[i].ok, inTurn[i].ok) << i;
            EXPECT_EQ(atOnce[i].status.st_ino, inTurn[i].status.st_ino) << i;
            EXPECT_EQ(atOnce[i].status.st_mtime, inTurn[i].status.st_mtime) << i;
        }
    }
    EXPECT_TRUE(VqStatPaths({}, 16, true).empty());
}

}  // namespace
