// Settings store: round trips, the registry key view, unreadable and corrupt files, and paths
// that hold something other than a file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "libs/quarb/QuarbRegistry.h"
#include "tests/support/TestFolder.h"

namespace fs = std::filesystem;

// Each test gets a fresh folder as XDG_CONFIG_HOME, so StorePath, called after SetUp, resolves
// inside it and every test starts with no store.
class QuarbRegistryTest : public ::testing::Test {
protected:
    // The overwrite flag 1 replaces any value taken from the environment; this must run before any
    // call that reads the store.
    void SetUp() override { setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1); }
    // Creates the folder that StorePath lies in, so raw text can be planted as the store before a
    // call parses it.
    void WriteStore(const std::string& text) {
        fs::create_directories(m_dir + "/VqVilkSelection");
        vqtest::WriteBytes(CQuarbRegistry::StorePath(), text);
    }
    std::string ReadStore() { return vqtest::ReadBytes(CQuarbRegistry::StorePath()); }
    vqtest::TestFolder m_folder;
    // m_folder is declared first and so is constructed first; m_dir may read its folder name only
    // because of that order.
    const std::string m_dir = m_folder.Dir();
};

TEST_F(QuarbRegistryTest, StoreLivesUnderXdgConfigHome) {
    EXPECT_EQ(CQuarbRegistry::StorePath(), m_dir + "/VqVilkSelection/settings.ini");
    // With XDG_CONFIG_HOME gone, the store moves to $HOME/.config, so HOME is pointed at the test
    // folder to keep the path predictable.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", m_dir.c_str(), 1);
    EXPECT_EQ(CQuarbRegistry::StorePath(), m_dir + "/.config/VqVilkSelection/settings.ini");
}

TEST_F(QuarbRegistryTest, ProfileRoundTripKeepsOtherEntries) {
    // Seeded with 77 to prove that a failed read leaves the out value unchanged.
    DWORD value = 77;
    EXPECT_FALSE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", value));
    EXPECT_EQ(value, 77u);
    ASSERT_TRUE(CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CX", 640));
    // 0xFFFFFFFF checks that the full unsigned 32-bit range survives a round trip.
    ASSERT_TRUE(CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CY", 0xFFFFFFFFu));
    // The same key in another section must not overwrite or shadow the first.
    ASSERT_TRUE(CQuarbRegistry::WriteProfile(1, "Other", "CX", 5));
    ASSERT_TRUE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", value));
    EXPECT_EQ(value, 640u);
    ASSERT_TRUE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CY", value));
    EXPECT_EQ(value, 0xFFFFFFFFu);
    ASSERT_TRUE(CQuarbRegistry::ReadProfile(1, "Other", "CX", value));
    EXPECT_EQ(value, 5u);
    // No temporary file is left behind.
    int files = 0;
    // Only non-directory entries are counted; exactly one means the write left no temporary file
    // beside the store.
    for (auto& e : fs::directory_iterator(m_dir + "/VqVilkSelection")) files += !e.is_directory();
    EXPECT_EQ(files, 1);
}

TEST_F(QuarbRegistryTest, NonNumericProfileValuesAreNotRead) {
    // Covers empty text, letters, a sign, trailing junk and 4294967296, which is one past the
    // largest DWORD.
    const char* const kValues[] = {"", "abc", "-1", "12x", "4294967296"};
    for (const char* text : kValues) {
        WriteStore(std::string("[VqVilkSelection]\nCX=") + text + "\n");
        DWORD value = 9;
        EXPECT_FALSE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", value)) << text;
        EXPECT_EQ(value, 9u) << text;
    }
}

TEST_F(QuarbRegistryTest, RegistryKeyOpenAndRead) {
    CQuarbRegistry registry(1, 1);
    // Open with 0 only opens an existing section and fails on an empty store; Read then still
    // returns the given default.
    EXPECT_FALSE(registry.Open("VqVilkSelection", 0));  // nothing stored yet
    EXPECT_STREQ(registry.Read("useNewVilkSelectionDlg", "1"), "1");
    ASSERT_TRUE(registry.Open("VqVilkSelection", 1));
    EXPECT_STREQ(registry.Read("useNewVilkSelectionDlg", "1"), "1");
    ASSERT_TRUE(registry.Write("useNewVilkSelectionDlg", "0"));

    // A second object reads the value the first one wrote, so Write reaches the store and not only
    // the object.
    CQuarbRegistry again(1, 1);
    ASSERT_TRUE(again.Open("VqVilkSelection", 0));
    EXPECT_STREQ(again.Read("useNewVilkSelectionDlg", "1"), "0");
    // Profile and registry views share one store.
    WriteStore(ReadStore() + "CX=12\n");
    DWORD cx = 0;
    EXPECT_TRUE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", cx));
    EXPECT_EQ(cx, 12u);
}

TEST_F(QuarbRegistryTest, ValuesThatWouldBreakTheFileAreRefused) {
    CQuarbRegistry registry;
    ASSERT_TRUE(registry.Open("S", 1));
    // A key with '=', an empty key, a value with a newline and a section with ']' are refused; '='
    // and blanks inside a value are accepted and read back unchanged.
    EXPECT_FALSE(registry.Write("a=b", "x"));
    EXPECT_FALSE(registry.Write("", "x"));
    EXPECT_FALSE(registry.Write("name", "two\nlines"));
    EXPECT_FALSE(CQuarbRegistry::WriteProfile(1, "bad]section", "CX", 1));
    EXPECT_TRUE(registry.Write("name", "a=b with blanks"));
    EXPECT_STREQ(registry.Read("name"), "a=b with blanks");
}

TEST_F(QuarbRegistryTest, CorruptFileReadsAsEmptyAndIsKeptAside) {
    // The length argument keeps the embedded NUL bytes; built from the literal alone, the text
    // would end at the first one.
    const std::string kCorrupt[] = {
        std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16),
        "CX=100\n",                    // entry before any section
        "[VqVilkSelection\nCX=100\n",  // unterminated section
        "[VqVilkSelection]\njunk line\n",
    };
    for (const std::string& text : kCorrupt) {
        // For each corrupt text, reads fail, opening without creating fails, and the next write
        // starts a fresh store holding only the new entry, while the old bytes are moved to a
        // ".corrupt" copy.
        WriteStore(text);
        DWORD value = 3;
        EXPECT_FALSE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", value));
        CQuarbRegistry registry;
        EXPECT_FALSE(registry.Open("VqVilkSelection", 0));
        ASSERT_TRUE(CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CY", 200));
        EXPECT_EQ(ReadStore(), "[VqVilkSelection]\nCY=200\n");
        EXPECT_EQ(vqtest::ReadBytes(CQuarbRegistry::StorePath() + ".corrupt"), text);
    }
}

TEST_F(QuarbRegistryTest, UnwritableFolderFailsWithoutChangingTheStore) {
    ASSERT_TRUE(CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CX", 1));
    const std::string folder = m_dir + "/VqVilkSelection";
    chmod(folder.c_str(), 0500);
    // Processes that ignore folder permissions still see the folder as writable; rights are
    // restored before skipping so the folder can be removed.
    if (access(folder.c_str(), W_OK) == 0) {
        chmod(folder.c_str(), 0700);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    EXPECT_FALSE(CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CX", 2));
    // Permissions are restored before the read so the value can be checked and the test folder can
    // be cleaned up.
    chmod(folder.c_str(), 0700);
    DWORD value = 0;
    EXPECT_TRUE(CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", value));
    EXPECT_EQ(value, 1u);
}

namespace {

/// What every read and write call gave on a store path that is not a regular file.
struct Outcome {
    // Every result starts as the opposite of what the test expects, so a field that keeps its
    // start value cannot pass by chance.
    BOOL readProfile = TRUE;
    DWORD value = 0;
    BOOL openExisting = TRUE;
    BOOL openCreating = FALSE;
    std::string read;
    BOOL write = TRUE;
    BOOL writeProfile = TRUE;
};

// Runs each call once, in a fixed order, on the same store; the creating Open follows the failed
// plain Open on the same object.
Outcome UseStore() {
    Outcome out;
    out.value = 41;
    out.readProfile = CQuarbRegistry::ReadProfile(1, "VqVilkSelection", "CX", out.value);
    CQuarbRegistry registry;
    out.openExisting = registry.Open("VqVilkSelection", 0);
    out.openCreating = registry.Open("VqVilkSelection", 1);
    // Copied into a std::string so the text stays valid after the registry object is gone.
    out.read = static_cast<LPCTSTR>(registry.Read("useNewVilkSelectionDlg", "1"));
    out.write = registry.Write("useNewVilkSelectionDlg", "0");
    out.writeProfile = CQuarbRegistry::WriteProfile(1, "VqVilkSelection", "CY", 300);
    return out;
}

}  // namespace

TEST_F(QuarbRegistryTest, PathThatIsNoFileReadsAsEmptyAndIsLeftAlone) {
    struct Case {
        const char* name;
        // make puts the non-file at the store path; still confirms afterwards that it is of the
        // same kind.
        bool (*make)(const std::string& path);
        bool (*still)(const fs::file_status& status);
    };
    const Case kCases[] = {
        {"FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; },
         [](const fs::file_status& s) { return fs::is_fifo(s); }},
        {"folder", [](const std::string& path) { return fs::create_directory(path); },
         [](const fs::file_status& s) { return fs::is_directory(s); }},
        {"link to a device",
         [](const std::string& path) { return symlink("/dev/null", path.c_str()) == 0; },
         [](const fs::file_status& s) { return fs::is_symlink(s); }},
    };
    const std::string folder = m_dir + "/VqVilkSelection";
    const std::string path = CQuarbRegistry::StorePath();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder);
        ASSERT_TRUE(c.make(path));
        // Run on a thread of its own: a read or write that blocks on the FIFO fails the test
        // instead of hanging it (the blocked thread is left behind).
        auto promise = std::make_shared<std::promise<Outcome>>();
        std::future<Outcome> done = promise->get_future();
        std::thread([promise] { promise->set_value(UseStore()); }).detach();
        const bool finished = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        ASSERT_TRUE(finished) << "settings calls blocked";
        const Outcome out = done.get();
        EXPECT_FALSE(out.readProfile);
        EXPECT_EQ(out.value, 41u);
        EXPECT_FALSE(out.openExisting);
        // A creating Open reports success even here, yet the Read that follows still gives the
        // default and Write fails.
        EXPECT_TRUE(out.openCreating);
        EXPECT_EQ(out.read, "1");
        EXPECT_FALSE(out.write);
        EXPECT_FALSE(out.writeProfile);
        // Still there, and nothing was kept aside or left behind.
        EXPECT_TRUE(c.still(fs::symlink_status(path)));
        int entries = 0;
        // Every entry other than the store path is counted; zero means no ".corrupt" copy and no
        // temporary file were made.
        for (auto& e : fs::directory_iterator(folder)) entries += e.path() != path;
        EXPECT_EQ(entries, 0);
        // The folder is emptied so the next case starts clean; create_directories recreates it at
        // the top of the loop.
        fs::remove_all(folder);
    }
}
