// The demo's reading ahead: files handed out in the list's order as a read in turn gives them,
// a bounded number open at once, and every file closed however early the list is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "apps/vilk-demo/ReadAhead.h"

namespace {

namespace fs = std::filesystem;

/// The sample files, sorted; the broken one among them.
std::vector<std::string> Samples() {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(VQ_SAMPLE_DIR))
        if (entry.path().extension() == ".vilk") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Descriptors the process has open.
int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

/// Waits until the process has `count` descriptors open (about five seconds at most).
int AwaitDescriptors(int count) {
    int open = OpenDescriptors();
    for (int i = 0; i < 500 && open != count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        open = OpenDescriptors();
    }
    return open;
}

TEST(DemoReadAheadTest, HandsOutEveryFileInOrderAsAReadInTurnGivesIt) {
    // Three rounds of the samples, with a file that is missing and a folder, on three readers:
    // far more files than places, so places are used again and again.
    std::vector<std::string> paths;
    for (int round = 0; round < 3; ++round)
        for (const std::string& path : Samples()) paths.push_back(path);
    paths.insert(paths.begin() + 5, std::string(VQ_SAMPLE_DIR) + "/missing.vilk");
    paths.push_back(VQ_SAMPLE_DIR);
    ASSERT_GT(paths.size(), 60u);

    CDemoReadAhead ahead(paths, 3);
    int open = 0, refused = 0;
    for (const std::string& path : paths) {
        ASSERT_FALSE(ahead.AtEnd());
        const CDemoVilkFile file = ahead.Next();
        const CDemoVilkFile inTurn(path.c_str());
        EXPECT_EQ(file.Result(), inTurn.Result()) << path;
        ASSERT_EQ(file.IsOpen(), inTurn.IsOpen()) << path;
        if (!file.IsOpen()) {
            EXPECT_EQ(file.Header(), nullptr);
            EXPECT_EQ(file.File(), nullptr);
            ++refused;
            continue;
        }
        ++open;
        EXPECT_NE(file.File(), nullptr);
        EXPECT_STREQ(vilkGetFileTitle(file.Header()), vilkGetFileTitle(inTurn.Header())) << path;
        EXPECT_EQ(vilkGetNoOfItems(file.Header()), vilkGetNoOfItems(inTurn.Header())) << path;
    }
    EXPECT_TRUE(ahead.AtEnd());
    EXPECT_GT(open, 0);
    // The broken sample three times, the missing file and the folder.
    EXPECT_EQ(refused, 5);
}

TEST(DemoReadAheadTest, KeepsAFewFilesOpenAndClosesThemWhenLeftEarly) {
    const std::vector<std::string> samples = Samples();
    std::vector<std::string> paths;
    for (const std::string& path : samples)
        if (CDemoVilkFile(path.c_str()).IsOpen()) paths.push_back(path);
    ASSERT_GT(paths.size(), 10u);
    const int before = OpenDescriptors();
    {
        // Two readers: files wait open in four places, and no more are read while the caller
        // takes none.
        CDemoReadAhead ahead(paths, 2);
        EXPECT_EQ(AwaitDescriptors(before + 4), before + 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(OpenDescriptors(), before + 4);
        // A file handed out stays open with the caller, and its place takes the next.
        const CDemoVilkFile first = ahead.Next();
        EXPECT_TRUE(first.IsOpen());
        EXPECT_EQ(AwaitDescriptors(before + 5), before + 5);
        ahead.Next();  // closed at once
        EXPECT_EQ(AwaitDescriptors(before + 5), before + 5);
        // Left with files waiting and readers at work.
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
