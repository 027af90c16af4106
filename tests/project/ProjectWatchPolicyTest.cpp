// CProjectWatchPolicy over real files of a temporary folder and a recording host: which changes
// check files again, which fill the list again, and which wait for a fill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "project/ProjectWatchPolicy.h"
#include "tests/support/TestFolder.h"

namespace {

/// Records what the policy asks of its dialog.
class RecordingHost : public CProjectWatchHost {
public:
    bool IsBusy() const override { return busy; }
    std::vector<CString> GetHostPaths() override {
        ++hostAsked;
        return hostPaths;
    }
    void RecheckFiles(const std::vector<CString>& paths) override {
        for (const CString& path : paths) rechecked.push_back(path.str());
    }
    void RefillList() override { ++refills; }

    bool busy = false;
    std::vector<CString> hostPaths;
    int hostAsked = 0;
    std::vector<std::string> rechecked;
    int refills = 0;
};

class ProjectWatchPolicyTest : public ::testing::Test {
protected:
    /// Sets the file's modification time (seconds and nanoseconds), its size unchanged.
    static void Touch(const std::string& path, time_t seconds, long nanoseconds) {
        const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    static VqFileStamp StampOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0);
        return VqStampOf(status);
    }
    /// Lists `paths` with the stamps they have now.
    void List(const std::vector<std::string>& paths) {
        std::vector<CProjectWatchPolicy::Listed> listed;
        for (const std::string& path : paths) listed.emplace_back(CString(path), StampOf(path));
        m_policy.SetListed(listed);
    }
    /// Gives the policy `changes` and waits until the statuses it asks have all answered (on
    /// a local disk they come at once; the wait only keeps a loaded machine from deciding).
    void Changes(const std::vector<CProjectChange>& changes) {
        m_policy.OnChanges(changes);
        Drain();
    }
    void Drain() {
        while (m_policy.IsWaiting())
            m_policy.Continue(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    }
    static CProjectChange Change(CProjectChange::Kind kind, const std::string& path = {}) {
        return {kind, CString(path)};
    }

    vqtest::TestFolder m_folder;
    RecordingHost m_host;
    CProjectWatchPolicy m_policy{m_host};
};

// A listed file is read again only when its time, size or inode changed since it was last read,
// and then only that file; every later event without a change does nothing.
TEST_F(ProjectWatchPolicyTest, AWrittenListedFileIsCheckedAgainOnlyWhenItChanged) {
    const std::string a = m_folder.Put("a.vilk", "1234"), b = m_folder.Put("b.vilk", "1234");
    Touch(a, 1700000000, 0);
    List({a, b});
    Changes({Change(CProjectChange::Written, a), Change(CProjectChange::Written, b)});
    EXPECT_TRUE(m_host.rechecked.empty());

    // Same size, a later time within the same second: a simulation rewriting its output.
    Touch(a, 1700000000, 500);
    Changes({Change(CProjectChange::Written, a), Change(CProjectChange::Written, b)});
    EXPECT_EQ(m_host.rechecked, std::vector<std::string>{a});
    Changes({Change(CProjectChange::Written, a)});
    EXPECT_EQ(m_host.rechecked.size(), 1u);

    // Replaced by a renamed file of another size, as editors save.
    m_folder.Put("b.new", "123456");
    std::filesystem::rename(m_folder.Path("b.new"), b);
    Changes({Change(CProjectChange::Deleted, m_folder.Path("b.new")),
             Change(CProjectChange::Created, b)});
    EXPECT_EQ(m_host.rechecked, (std::vector<std::string>{a, b}));
    EXPECT_EQ(*m_policy.FindStamp(CString(b)), StampOf(b));
    EXPECT_EQ(m_host.refills, 0);
}

// A file created or deleted fills the list again only when the host lists it; a listed file that
// went does too (its row goes), whatever the host says.
TEST_F(ProjectWatchPolicyTest, CreatedAndDeletedFilesRefillOnlyWhenTheHostListsThem) {
    const std::string a = m_folder.Put("a.vilk", "1"), b = m_folder.Put("b.vilk", "1");
    List({a, b});
    m_host.hostPaths = {CString(a), CString(b)};
    const std::string scratch = m_folder.Put("scratch.tmp", "x");
    Changes({Change(CProjectChange::Created, scratch), Change(CProjectChange::Written, scratch)});
    Changes({Change(CProjectChange::Deleted, scratch)});
    EXPECT_EQ(m_host.refills, 0);
    EXPECT_EQ(m_host.hostAsked, 2);

    const std::string c = m_folder.Put("c.vilk", "1");
    m_host.hostPaths.push_back(CString(c));
    Changes({Change(CProjectChange::Created, c)});
    EXPECT_EQ(m_host.refills, 1);

    std::filesystem::remove(b);
    m_host.hostPaths = {CString(a)};
    Changes({Change(CProjectChange::Deleted, b), Change(CProjectChange::Written, a)});
    EXPECT_EQ(m_host.refills, 2);
    EXPECT_TRUE(m_host.rechecked.empty());
}

// When the system lost changes, every listed file is compared: the changed ones are checked
// again; a listed file gone, or a file the host lists that appeared, fills the list again.
TEST_F(ProjectWatchPolicyTest, LostChangesCompareEveryListedFile) {
    const std::string a = m_folder.Put("a.vilk", "1"), b = m_folder.Put("b.vilk", "1");
    const std::string c = m_folder.Path("c.vilk");
    List({a, b});
    m_host.hostPaths = {CString(a), CString(b), CString(c)};
    Changes({Change(CProjectChange::Lost)});
    EXPECT_TRUE(m_host.rechecked.empty());
    EXPECT_EQ(m_host.refills, 0);

    m_folder.Put("b.vilk", "22");
    Changes({Change(CProjectChange::Lost)});
    EXPECT_EQ(m_host.rechecked, std::vector<std::string>{b});
    EXPECT_EQ(m_host.refills, 0);

    m_folder.Put("c.vilk", "3");
    Changes({Change(CProjectChange::Lost)});
    EXPECT_EQ(m_host.refills, 1);
}

// Changes that come while the dialog fills its list are kept, and applied at the fill's end
// against the stamps the fill read: a file the fill read before it changed is checked again, one
// it read afterwards is not.
TEST_F(ProjectWatchPolicyTest, ChangesDuringAFillAreAppliedWhenItEnds) {
    const std::string a = m_folder.Put("a.vilk", "1"), b = m_folder.Put("b.vilk", "1");
    List({a, b});
    m_host.busy = true;
    const VqFileStamp aAsRead = StampOf(a);
    m_folder.Put("a.vilk", "22");
    m_folder.Put("b.vilk", "22");
    Changes({Change(CProjectChange::Written, a), Change(CProjectChange::Written, b)});
    Changes({Change(CProjectChange::Created, m_folder.Path("c.vilk"))});
    EXPECT_EQ(m_policy.GetKeptCount(), 3u);
    EXPECT_TRUE(m_host.rechecked.empty());
    EXPECT_EQ(m_host.hostAsked, 0);

    m_host.busy = false;
    m_policy.SetListed({{CString(a), aAsRead}, {CString(b), StampOf(b)}});
    Drain();
    EXPECT_EQ(m_policy.GetKeptCount(), 0u);
    EXPECT_EQ(m_host.rechecked, std::vector<std::string>{a});
    EXPECT_EQ(m_host.hostAsked, 1);
    EXPECT_EQ(m_host.refills, 0);
}

}  // namespace
