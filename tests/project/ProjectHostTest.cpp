// The project host protocol against a host window of this process: reading "VQPROJECT", the two
// list requests, adding a file, and the membership test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "project/ProjectEnvironment.h"
#include "project/ProjectHost.h"

namespace {

/// A host window serving a project list and a result list, recording what it is sent.
class TestHost {
public:
    // Every message is recorded before it is answered, so a test can prove that nothing reached
    // the window by finding m_messages empty. The list requests are matched by their registered
    // ids and answered with the address of the array itself, or 0 when serving is off.
    TestHost() {
        m_window = VqCreateHostWindow([this](HWND, UINT message, WPARAM, LPARAM l) -> LRESULT {
            m_messages.push_back(message);
            if (message == RegisterWindowMessage(VQM_GET_PROJECT_FILES))
                return m_serveFiles ? reinterpret_cast<LRESULT>(&files) : 0;
            if (message == RegisterWindowMessage(VQM_GET_RESULT_FILES))
                return m_serveResults ? reinterpret_cast<LRESULT>(&results) : 0;
            // Exactly cbData bytes are copied, so a terminating zero, had one been sent, would
            // appear at the end of m_added.
            if (message == WM_COPYDATA) {
                const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
                m_kind = data->dwData;
                m_size = data->cbData;
                m_added.assign(static_cast<const char*>(data->lpData), data->cbData);
                // A reply other than 1 lets AddFileSendsThePathWithoutItsZero check that
                // VqAddFileToProject hands the host's answer back unchanged.
                return 17;
            }
            return 0;
        });
    }
    ~TestHost() { VqDestroyHostWindow(m_window); }

    /// "VQPROJECT" with this host's handle in hexadecimal as field 4 (or `field4` instead).
    void Publish(const std::string& prefix = "a&/p/&b&", const char* field4 = nullptr) {
        char hex[16];
        // The cast to unsigned keeps the handle's low 32 bits, the most that CVqProjectEnvironment
        // accepts ("ffffffff" is read, "100000000" gives no host).
        std::snprintf(hex, sizeof hex, "%x", unsigned(reinterpret_cast<std::uintptr_t>(m_window)));
        // With the default prefix the value reads "a&/p/&b&<hex>": four fields, with "/p/" as the
        // folder.
        setenv("VQPROJECT", (prefix + (field4 ? field4 : hex)).c_str(), 1);
    }
    // Turning serving off only changes the replies; the requests are still recorded.
    void Serve(bool files, bool results) {
        m_serveFiles = files;
        m_serveResults = results;
    }

    CStringArray files, results;
    HWND m_window;
    std::vector<UINT> m_messages;
    bool m_serveFiles = true, m_serveResults = true;
    ULONG_PTR m_kind = 0;
    DWORD m_size = 0;
    std::string m_added;
};

std::vector<std::string> Strings(const CStringArray& array) {
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i].str());
    return out;
}

class ProjectHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // b is added before a so that the list tests can show the host's order is kept rather than
        // sorted.
        host.files.Add("/p/b.vilk");
        host.files.Add("/p/a.vilk");
        host.results.Add("/p/r.vilk");
    }
    // The next test must not find a handle pointing at this fixture's destroyed window.
    void TearDown() override { unsetenv("VQPROJECT"); }
    TestHost host;
};

TEST(ProjectEnvironment, FieldsAndHandle) {
    const struct {
        const char* value;
        int fields;
        const char* folder;
        std::uintptr_t handle;
    } kCases[] = {
        {"a&/p/&b&1f4", 4, "/p/", 0x1F4},
        {"a&&/p/&b&1f4", 4, "/p/", 0x1F4},      // "&&" is one separator
        {"&&a&/p/&&b&1F4&&", 4, "/p/", 0x1F4},  // leading and trailing ones too
        {"a&/p/&b&1f4&extra", 5, "/p/", 0x1F4},
        {"a&/p/&1f4", 3, "/p/", 0},  // three fields: no host
        {"a&/p/&b&0", 4, "/p/", 0},
        {"a&/p/&b&zz", 4, "/p/", 0},
        {"a&/p/&b&0x1f4", 4, "/p/", 0x1F4},
        {"a&/p/&b& 1f4", 4, "/p/", 0x1F4},
        {"a&/p/&b&1f4 trailing", 4, "/p/", 0x1F4},  // the number ends where the digits end
        {"a&/p/&b&ffffffff", 4, "/p/", 0xFFFFFFFF},
        {"a&/p/&b&100000000", 4, "/p/", 0},  // more than 32 bits
        {"a&/p/&b&-1f4", 4, "/p/", 0},
        {"a", 1, "", 0},
        {"", 0, "", 0},
        {nullptr, 0, "", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value ? c.value : "(null)");
        // The value is parsed as given, null included, without reading the environment.
        const CVqProjectEnvironment env(c.value);
        EXPECT_EQ(env.GetFieldCount(), c.fields);
        EXPECT_EQ(env.GetProjectFolder(), c.folder);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(env.GetHostWindow()), c.handle);
    }
    // For "x&y" both index 0 and index 3 give an empty string instead of failing.
    EXPECT_EQ(CVqProjectEnvironment("x&y").GetField(0), "");
    EXPECT_EQ(CVqProjectEnvironment("x&y").GetField(3), "");
}

TEST_F(ProjectHostTest, ProjectFilesAreAppendedInTheHostsOrder) {
    host.Publish();
    CStringArray files;
    files.Add("/kept.vilk");
    // The reply appends after what the array already holds, unlike the result list below, which
    // replaces it.
    EXPECT_EQ(VqGetProjectFileList(files), 1);
    EXPECT_EQ(Strings(files), (std::vector<std::string>{"/kept.vilk", "/p/b.vilk", "/p/a.vilk"}));
    EXPECT_EQ(VqGetProjectFolder(), "/p/");
    // Each request registers its message and sends it afresh.
    EXPECT_EQ(host.m_messages, std::vector<UINT>{RegisterWindowMessage("VQM_GET_PROJECT_FILES")});
}

TEST_F(ProjectHostTest, ResultFilesReplaceTheArgumentOnlyOnAReply) {
    host.Publish();
    CStringArray files;
    files.Add("/old.vilk");
    // On a reply the argument's old entry is dropped and only the host's result list remains.
    EXPECT_EQ(VqGetProjectResultFileList(files), 1);
    EXPECT_EQ(Strings(files), std::vector<std::string>{"/p/r.vilk"});
    host.Serve(true, false);
    // A reply of 0 returns 0 and leaves the array as the previous call left it.
    EXPECT_EQ(VqGetProjectResultFileList(files), 0);
    EXPECT_EQ(Strings(files), std::vector<std::string>{"/p/r.vilk"});
}

TEST_F(ProjectHostTest, UnreachableHostGetsNothingSent) {
    // "0", a non-hexadecimal "zz" and a 33-bit value all parse as no host, so every call returns 0
    // without sending.
    for (const char* field4 : {"0", "zz", "100000000"}) {
        SCOPED_TRACE(field4);
        host.Publish("a&/p/&b&", field4);
        CStringArray files;
        EXPECT_EQ(VqGetProjectFileList(files), 0);
        EXPECT_EQ(VqGetProjectResultFileList(files), 0);
        EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
        EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vilk"), 0);
        EXPECT_EQ(files.GetSize(), 0);
    }
    // Here the handle is only the third field, and with no fourth field there is no host.
    host.Publish("a&/p/&");  // three fields, the handle as the third
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
    unsetenv("VQPROJECT");
    CStringArray files;
    EXPECT_EQ(VqGetProjectFileList(files), 0);
    // With "VQPROJECT" unset the folder is empty too, not only the host.
    EXPECT_EQ(VqGetProjectFolder(), "");
    EXPECT_TRUE(host.m_messages.empty());
}

TEST_F(ProjectHostTest, DoubledSeparatorsStillReachTheHost) {
    // "&&" counts as one separator, so the handle is still field 4.
    host.Publish("a&&/p/&b&&");
    CStringArray files;
    EXPECT_EQ(VqGetProjectFileList(files), 1);
    EXPECT_EQ(files.GetSize(), 2);
}

TEST_F(ProjectHostTest, HostWithoutListOrGoneWindowMeansNoList) {
    host.Publish();
    host.Serve(false, false);
    CStringArray files;
    EXPECT_EQ(VqGetProjectFileList(files), 0);
    // Membership is answered from the project list, so a host that does not serve the list makes
    // every file a non-member.
    EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vilk"), 0);
    host.Serve(true, true);
    // Once the window is destroyed, the still-published handle reaches nothing and each call
    // returns 0.
    VqDestroyHostWindow(host.m_window);
    EXPECT_EQ(VqGetProjectFileList(files), 0);
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
    EXPECT_EQ(files.GetSize(), 0);
}

TEST_F(ProjectHostTest, AddFileSendsThePathWithoutItsZero) {
    host.Publish();
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 17);  // the host's reply
    EXPECT_EQ(host.m_kind, 1u);
    // 9 is the length of "/p/a.vilk" without its terminating zero; the kind sent is 1.
    EXPECT_EQ(host.m_size, 9u);
    EXPECT_EQ(host.m_added, "/p/a.vilk");
    host.m_messages.clear();
    // An empty or null path returns 0 before any message is sent, which the cleared log confirms.
    EXPECT_EQ(VqAddFileToProject(""), 0);
    EXPECT_EQ(VqAddFileToProject(nullptr), 0);
    EXPECT_TRUE(host.m_messages.empty());
}

TEST_F(ProjectHostTest, MembershipIgnoresCase) {
    host.Publish();
    // The comparison ignores case over the whole path: "/P/A.VILK" matches "/p/a.vilk", but the
    // prefix "/p/a.vil" does not.
    EXPECT_EQ(VqIsFileIncludedInProject("/P/A.VILK"), 1);
    EXPECT_EQ(VqIsFileIncludedInProject("/p/b.vilk"), 1);
    EXPECT_EQ(VqIsFileIncludedInProject("/p/r.vilk"), 0);  // result files are not project files
    EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vil"), 0);
    EXPECT_EQ(VqIsFileIncludedInProject(nullptr), 0);
}

}  // namespace
