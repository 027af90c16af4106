// What the file has, beside what each check asked for: the found texts of the messages, for
// every kind of check, in both languages, and the reason of a file that cannot be read. The
// text of a buffer stays what it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "core/pexa/VilkOpenFile.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/support/VilkFiles.h"

namespace {

const int kLevel = 100001;
const int kDischarge = 100003;

// Message text (a message of several lines: its first line) -> found text.
using Found = std::map<std::string, std::string>;

// The found text of the first message that starts with `prefix`; "(none)" without one.
std::string At(const Found& found, const std::string& prefix) {
    for (const auto& [text, what] : found)
        if (text.rfind(prefix, 0) == 0) return what;
    return "(none)";
}

Found FoundOf(const CValidationMessageBuffer& buffer) {
    Found found;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kHeader) {
            EXPECT_TRUE(item->m_found.IsEmpty()) << item->m_text.str();
            continue;
        }
        const std::string text =
            item->m_kind == CValidationItem::kLines ? item->m_lines[0].str() : item->m_text.str();
        found[text] = item->m_found.str();
    }
    return found;
}

class FoundTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VqVilkSelectionRegisterResources(); }
    void SetUp() override {
        Language("en");
        vilk::FileDesc desc;
        desc.title = "two items";
        desc.time.kind = 3;
        desc.time.unit = 1400;
        desc.time.startDate = "2023-03-20";
        desc.time.startTime = "12:00:00";
        desc.time.step = 600;
        desc.time.steps = 145;
        desc.items = {vqtest::MakeItem("level", kLevel, 1000,
                                       vqtest::EqAxis({4, 3}, {50.0f, 50.0f}), -2.1, 2.3),
                      vqtest::MakeItem("flow", kDischarge, 1000,
                                       vqtest::EqAxis({4, 3, 2}, {20, 20, 1}), 0.0, 9.0)};
        m_path = m_folder.Path("two.vilk");
        std::string error;
        ASSERT_TRUE(vilk::WriteFile(m_path, desc, &error)) << error;
    }
    static void Language(const char* language) {
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", language));
    }
    Found Check(CVqFileSelectorDlg& selector, const std::string& path) {
        CValidationMessageBuffer buffer;
        CUIntArray none;
        selector.IsVilkFileValid(CString(path.c_str()), none, &buffer);
        // Found texts are no part of the buffer's text.
        const std::string text = buffer.GetBufferAsText().str();
        EXPECT_EQ(text.find("In the file"), std::string::npos);
        return FoundOf(buffer);
    }

    vqtest::TestFolder m_folder;
    std::string m_path;
};

TEST_F(FoundTextsTest, ItemChecksSayWhatTheItemHas) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    CVqRqVilkItem* request = selector.AddRequest();
    request->SetRimoType(kLevel, 0);
    request->SetMinimum(-5.0);
    request->SetMaximum(1.0);
    request->SetDimensions(2);
    request->SetInterval(1, 20.0f);
    request->SetNoPoints(2, 3);
    CValidationMessageBuffer buffer;
    CUIntArray chosen;
    chosen.Add(1);
    selector.IsVilkFileValid(CString(m_path.c_str()), chosen, &buffer);
    const Found found = FoundOf(buffer);
    EXPECT_EQ(At(found, "Minimum data value"), "min -2.1, max 2.3");
    EXPECT_EQ(At(found, "Maximum data value"), "min -2.1, max 2.3");
    EXPECT_EQ(At(found, "Number of dimensions=2"), "2 dimensions");
    EXPECT_EQ(At(found, "X-Axis interval"), "X interval 50");
    EXPECT_EQ(At(found, "Number of gridpoints in the Y"), "Y: 3 points");
    EXPECT_EQ(At(found, "Item type=Water Level"), "Water Level [m]");

    // Per file: which item fits the request, or that none does.
    CVqFileSelectorDlg file(".vilk", "", "");
    file.AddRequestItemType(kDischarge);
    file.AddRequest()->SetDimensions(4);
    const CVilkOpenFile opened(m_path.c_str());
    CValidationMessageBuffer whole;
    file.IsVilkFileValid(opened.File(), opened.Header(), &whole, nullptr);
    const Found perFile = FoundOf(whole);
    EXPECT_EQ(At(perFile, "Item type=Discharge"), "item 2 fits");
    EXPECT_EQ(At(perFile, "Number of dimensions = 4"),
              "none of 2 items fits; item 1 (level): 2 dimensions");

    // The closest item is named by what weighs most: an item of another type is reported with
    // its type, even where its values fail first in the messages' order and another item has
    // fewer failures of lighter weight.
    CVqFileSelectorDlg weighed(".vilk", "", "");
    CVqRqVilkItem* type = weighed.AddRequest();
    type->SetRimoType(kDischarge, 0);
    type->SetMinimum(-5.0);
    type->SetDimensions(2);
    CValidationMessageBuffer heavy;
    weighed.IsVilkFileValid(opened.File(), opened.Header(), &heavy, nullptr);
    // level: type fails, values too; flow: type holds, values and dimensions fail.
    EXPECT_EQ(At(FoundOf(heavy), "Minimum data value"),
              "none of 2 items fits; item 2 (flow): 3 dimensions");
    type->SetDimensions(3);
    type->SetMinimum(-1.0);
    CValidationMessageBuffer light;
    weighed.IsVilkFileValid(opened.File(), opened.Header(), &light, nullptr);
    EXPECT_EQ(At(FoundOf(light), "Minimum data value"),
              "none of 2 items fits; item 2 (flow): min 0, max 9");
}

TEST_F(FoundTextsTest, PeriodAndGlobalChecksSayWhatTheFileHas) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    COleDateTime start;
    start.ParseDateTime("2023-03-19 00:00:00");
    selector.SetRequestStartDate(start);
    selector.SetNoTimeStep(100);
    selector.SetNoItems(3);
    selector.SetItemDim(2, 1);
    selector.SetItemInterval(1, 50.0f);
    const Found found = Check(selector, m_path);
    EXPECT_EQ(At(found, "Start Date of Data Period"),
              "2023-03-20 12:00 to 2023-03-21 12:00, 145 steps");
    EXPECT_EQ(At(found, "No. of Time Steps"), "145 steps");
    EXPECT_EQ(At(found, "Total number of items"), "2 items");
    EXPECT_EQ(At(found, "All items, both static and dynamic, must be"), "item 2: 3 dimensions");
    EXPECT_EQ(At(found, "All items, both static and dynamic, must have X"),
              "item 2: X interval 20");

    // In German, in the component's German words.
    Language("de");
    CVqFileSelectorDlg german(".vilk", "", "");
    german.SetNoItems(3);
    german.SetNoTimeStep(100);
    bool sawItems = false, sawSteps = false;
    for (const auto& [text, what] : Check(german, m_path)) {
        sawItems = sawItems || what == "2 Elemente";
        sawSteps = sawSteps || what == "145 Schritte";
    }
    EXPECT_TRUE(sawItems);
    EXPECT_TRUE(sawSteps);
    Language("en");
}

TEST_F(FoundTextsTest, AFileThatCannotBeReadIsGivenItsReason) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    selector.AddRequestItemType(kLevel);
    const std::string empty = m_folder.Path("empty.vilk");
    std::ofstream(empty).close();
    const std::string truncated = m_folder.Path("truncated.vilk");
    {
        std::ifstream in(m_path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, 40);
    }
    const std::map<std::string, std::string> reasons = {{empty, "empty"},
                                                        {truncated, "damaged or truncated"},
                                                        {m_folder.Path("gone.vilk"), "not found"},
                                                        {m_folder.Path(""), "a folder"}};
    for (const auto& [path, reason] : reasons) {
        const Found found = Check(selector, path);
        ASSERT_EQ(found.size(), 1u) << path;
        EXPECT_EQ(found.begin()->first, "A vilk file required");
        EXPECT_EQ(found.begin()->second, reason) << path;
    }
}

}  // namespace
