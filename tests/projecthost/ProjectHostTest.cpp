// The project host protocol against a host window of this process: reading "VQPROJECT", the two
// list requests, adding a file, and the membership test.
#include <gtest/gtest.h>

#include "projecthost/ProjectEnvironment.h"
#include "projecthost/ProjectHost.h"
#include "tests/project/TestProject.h"

namespace {

std::vector<std::string> Strings(const CStringArray& array) {
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i].str());
    return out;
}

TEST(ProjectEnvironment, FieldsAndHandle) {
    const struct {
        const char* value;
        int fields;
        std::uintptr_t handle;
    } kCases[] = {
        {"a&/p/&b&1f4", 4, 0x1F4},
        {"a&&/p/&b&1f4", 4, 0x1F4},      // "&&" is one separator
        {"&&a&/p/&&b&1F4&&", 4, 0x1F4},  // leading and trailing ones too
        {"a&/p/&b&1f4&extra", 5, 0x1F4},
        {"a&/p/&1f4", 3, 0},  // three fields: no host
        {"a&/p/&b&0", 4, 0},
        {"a&/p/&b&zz", 4, 0},
        {"a&/p/&b&0x1f4", 4, 0x1F4},
        {"a&/p/&b& 1f4 trailing", 4, 0x1F4},  // the number ends where the digits end
        {"a&/p/&b&ffffffff", 4, 0xFFFFFFFF},
        {"a&/p/&b&100000000", 4, 0},  // more than 32 bits
        {"a&/p/&b&-1f4", 4, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value ? c.value : "(null)");
        const CVqProjectEnvironment env(c.value);
        EXPECT_EQ(env.GetFieldCount(), c.fields);
        EXPECT_EQ(env.GetProjectFolder(), c.fields >= 2 ? "/p/" : "");
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(env.GetHostWindow()), c.handle);
    }
}

class ProjectHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.files.Add("/p/b.vilk");
        host.files.Add("/p/a.vilk");
        host.results.Add("/p/r.vilk");
        host.Publish("a&&/p/&b&");
    }
    vqtest::TestProject host;
};

TEST_F(ProjectHostTest, ProjectFilesAreAppendedResultFilesReplace) {
    CStringArray files;
    files.Add("/kept.vilk");
    EXPECT_EQ(VqGetProjectFileList(files), 1);
    EXPECT_EQ(Strings(files), (std::vector<std::string>{"/kept.vilk", "/p/b.vilk", "/p/a.vilk"}));
    EXPECT_EQ(VqGetProjectResultFileList(files), 1);
    EXPECT_EQ(Strings(files), std::vector<std::string>{"/p/r.vilk"});
    EXPECT_EQ(VqGetProjectFolder(), "/p/");
    // Each request registers its message and sends it afresh.
    EXPECT_EQ(host.messages, (std::vector<UINT>{RegisterWindowMessage("VQM_GET_PROJECT_FILES"),
                                                RegisterWindowMessage("VQM_GET_RESULT_FILES")}));
    // A reply of 0 changes nothing.
    host.serve = false;
    EXPECT_EQ(VqGetProjectResultFileList(files), 0);
    EXPECT_EQ(VqGetProjectFileList(files), 0);
    EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vilk"), 0);
    EXPECT_EQ(Strings(files), std::vector<std::string>{"/p/r.vilk"});
}

TEST_F(ProjectHostTest, UnreachableHostGetsNothingSent) {
    for (const char* field4 : {"0", "zz", "100000000"}) {
        SCOPED_TRACE(field4);
        host.Publish("a&/p/&b&", field4);
        CStringArray files;
        EXPECT_EQ(VqGetProjectFileList(files) + VqGetProjectResultFileList(files), 0);
        EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
        EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vilk"), 0);
        EXPECT_EQ(files.GetSize(), 0);
    }
    host.Publish("a&/p/&");  // three fields, the handle as the third
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
    EXPECT_TRUE(host.messages.empty());
    // A destroyed window answers nothing.
    host.Publish();
    VqDestroyHostWindow(host.Window());
    CStringArray files;
    EXPECT_EQ(VqGetProjectFileList(files), 0);
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 0);
    unsetenv("VQPROJECT");
    EXPECT_EQ(VqGetProjectFolder(), "");
}

TEST_F(ProjectHostTest, AddFileSendsThePathWithoutItsZero) {
    EXPECT_EQ(VqAddFileToProject("/p/a.vilk"), 17);  // the host's reply
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].first, 1u);
    EXPECT_EQ(host.added[0].second, "/p/a.vilk");  // 9 bytes, cbData without the zero
    EXPECT_EQ(VqAddFileToProject(""), 0);
    EXPECT_EQ(VqAddFileToProject(nullptr), 0);
    EXPECT_EQ(host.added.size(), 1u);
}

TEST_F(ProjectHostTest, MembershipIgnoresCase) {
    EXPECT_EQ(VqIsFileIncludedInProject("/P/A.VILK"), 1);
    EXPECT_EQ(VqIsFileIncludedInProject("/p/b.vilk"), 1);
    EXPECT_EQ(VqIsFileIncludedInProject("/p/r.vilk"), 0);  // result files are not project files
    EXPECT_EQ(VqIsFileIncludedInProject("/p/a.vil"), 0);
    EXPECT_EQ(VqIsFileIncludedInProject(nullptr), 0);
}

}  // namespace
