// The selector's requests, ownership and validation entry points; what the file has, beside what
// each check asked for (the found texts of the messages), for every kind of check, in both
// languages, and the reason of a file that cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentResources.h"
#include "core/MessageReading.h"
#include "core/pexa/VilkOpenFile.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/support/VilkFiles.h"

namespace {

// Item type codes, used both for the items written to the test files and for the requests. The
// English messages below name kLevel Water Level, kDischarge Discharge and kSpeed Current Speed.
// None of the files written here has a kSpeed item, so requests for it fail.
const int kLevel = 100001;
const int kDischarge = 100003;
const int kSpeed = 100004;

// A two-dimensional item of 4 by 3 points, 10 apart on both axes, with values from 0.0 to 2.0. The
// found-text tests below use the same argument order: their -2.1 and 2.3 come back as "min -2.1,
// max 2.3", and their 50 as "X interval 50".
vilk::ItemDesc Item(const std::string& name, int type) {
    return vqtest::MakeItem(name, type, 1000, vqtest::EqAxis({4, 3}, {10.0f, 10.0f}), 0.0, 2.0);
}

// A file of two items on a calendar axis of five hourly steps, and selectors that validate it
// with the component's English texts.
class SelectorTest : public ::testing::Test {
protected:
    // Runs once for the suite. It registers the component's string tables and makes the English
    // module the one the selector reads, which every expected text in these tests depends on.
    static void SetUpTestSuite() {
        VqVilkSelectionRegisterResources();
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", "en"));
    }
    // Each test gets a fresh file of five steps of 3600 s from 2020-01-01 00:00, so the last step
    // falls at 04:00; the period test relies on this. ASSERT_TRUE stops the test when the file
    // cannot be written.
    void SetUp() override {
        vilk::FileDesc desc;
        desc.title = "two items";
        desc.time.kind = 3;
        desc.time.unit = 1400;
        desc.time.startDate = "2020-01-01";
        desc.time.startTime = "00:00:00";
        desc.time.step = 3600;
        desc.time.steps = 5;
        desc.items = {Item("level", kLevel), Item("discharge", kDischarge)};
        m_path = m_folder.Path("two.vilk");
        std::string error;
        ASSERT_TRUE(vilk::WriteFile(m_path, desc, &error)) << error;
    }

    // Validates by path alone and returns only the message text; the 0 or 1 the check returns is
    // dropped.
    std::string Text(CVqFileSelectorDlg& selector) {
        CString message;
        selector.IsVilkFileValid(CString(m_path.c_str()), message);
        return message.str();
    }
    // Passes the item numbers a user would have chosen, one per request in order. The check's
    // result goes to *valid and the message text is returned.
    std::string Text(CVqFileSelectorDlg& selector, std::vector<UINT> numbers, int* valid) {
        CUIntArray selected;
        for (UINT n : numbers) selected.Add(n);
        CString message;
        *valid = selector.IsVilkFileValid(CString(m_path.c_str()), selected, message);
        return message.str();
    }

    vqtest::TestFolder m_folder;
    std::string m_path;
};

// The preselected items are the selection until the user chooses; without a user-interface
// library there is no dialog to show.
TEST_F(SelectorTest, PreselectionAndNoDialogWithoutUserInterface) {
    // Added as 2 then 1; the selector keeps this order, so its first selected item is 2.
    CUIntArray preselected;
    preselected.Add(2);
    preselected.Add(1);
    // Before any file is opened there is no file object and item names are empty, and DoModal
    // returns IDCANCEL.
    CVqFileSelectorDlg selector(".vilk", "start.vilk", "Vilk|*.vilk||", preselected, 0);
    ASSERT_EQ(2, selector.GetSelectedItems()->GetSize());
    EXPECT_EQ(2u, selector.GetSelectedItems()->GetAt(0));
    EXPECT_EQ("start.vilk", selector.GetPathName().str());
    EXPECT_EQ(nullptr, selector.GetVilkFile());
    EXPECT_EQ("", selector.GetNameOfItem(1).str());
    EXPECT_EQ(IDCANCEL, selector.DoModal());
}

TEST_F(SelectorTest, HostRequestsOutliveTheSelector) {
    // Made by the test rather than by the selector, so IsSystemAllocated is false and the test
    // deletes it itself at the end.
    CVqRqVilkItem* hosts = new CVqRqVilkItem;
    hosts->SetRimoType(kLevel, 0);
    {
        // The inner block ends the selector's life before hosts is read again; the other
        // AddRequest forms put requests of the selector's making alongside the host's.
        CVqFileSelectorDlg selector(".vilk", "", "");
        selector.AddRequest(hosts);
        selector.AddRequest()->SetRimoType(kDischarge, 0);
        selector.AddRequestItemType(kSpeed);
        selector.AddRequestItemAnyType();
        EXPECT_FALSE(hosts->IsSystemAllocated());
    }
    // Still usable: the selector only unlinked it (ASan reports a use after free otherwise).
    long type = 0;
    EXPECT_TRUE(hosts->GetRimoType(type));
    EXPECT_EQ(kLevel, type);
    delete hosts;
}

// Every entry knows its part of the validation, whatever its text: the parts in order, and the
// first failure is the first request's; past it, nothing fails.
TEST_F(SelectorTest, EveryEntryKnowsItsPart) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    selector.AddRequestItemType(kSpeed);  // fails, the others still run
    selector.AddRequestItemType(kLevel);
    selector.AddRequestItemType(kDischarge);
    // Five steps and two items are what the file has, so the period and global parts pass and only
    // request 1 fails.
    selector.SetNoTimeStep(5);
    selector.SetNoItems(2);
    const CVilkOpenFile opened(m_path.c_str());
    CValidationMessageBuffer buffer;
    selector.IsVilkFileValid(opened.File(), opened.Header(), &buffer, nullptr);
    // Consecutive buffer entries of the same kind and request collapse into one part, so parts
    // lists each section once in the order written. second records the index of the first entry of
    // request 2.
    std::vector<std::pair<int, int>> parts;
    int second = -1;
    for (int i = 0; i < buffer.GetCount(); ++i) {
        const VqSection section = VqSectionOf(buffer, i);
        if (!parts.empty() && parts.back() == std::make_pair(int(section.kind), section.request))
            continue;
        parts.emplace_back(section.kind, section.request);
        if (section == VqSection{VqSection::kItemRequest, 2}) second = i;
    }
    EXPECT_EQ((std::vector<std::pair<int, int>>{{VqSection::kItemRequest, 1},
                                                {VqSection::kItemRequest, 2},
                                                {VqSection::kItemRequest, 3},
                                                {VqSection::kPeriod, 0},
                                                {VqSection::kGlobal, 0}}),
              parts);
    // Searching from the start finds request 1's kSpeed failure. Searching from second skips it,
    // and requests 2 and 3, the period and the global part all pass, so no failing item is found.
    const VqFirstFailure failure = VqFindFirstFailure(buffer);
    ASSERT_TRUE(failure.item);
    EXPECT_TRUE(failure.section == (VqSection{VqSection::kItemRequest, 1}));
    EXPECT_EQ("Item Request No. 1", failure.header.str());
    EXPECT_FALSE(VqFindFirstFailure(buffer, second).item);
}

TEST_F(SelectorTest, NoItemRequestsAndUnreadableFiles) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    // With no requests, a readable file gives an empty message and a result of 1. Only a file that
    // cannot be opened fails, with the single required-file message.
    EXPECT_EQ("", Text(selector));
    CString message;
    EXPECT_EQ(1, selector.IsVilkFileValid(CString(m_path.c_str()), message));
    EXPECT_EQ(0, selector.IsVilkFileValid(CString(m_folder.Path("missing.vilk").c_str()), message));
    EXPECT_EQ("A vilk file required: Invalid  \n", message.str());
    CValidationMessageBuffer buffer;
    // With a null file and header the check gives 0 and exactly one entry in the buffer, as for
    // the missing path.
    EXPECT_EQ(0, selector.IsVilkFileValid(nullptr, nullptr, &buffer, nullptr));
    EXPECT_EQ(1, buffer.GetCount());
}

TEST_F(SelectorTest, PathCheckWithItemNumbers) {
    // Item 1 of the file is level and item 2 is discharge. So {1, 2} fits both requests, {2, 1}
    // fits neither, and 7 names no item of this two-item file.
    CVqFileSelectorDlg pairs(".vilk", "", "");
    pairs.AddRequestItemType(kLevel);
    pairs.AddRequestItemType(kDischarge);
    int valid = -1;
    EXPECT_EQ(
        "Item Request No. 1: \n\tItem type=Water Level: OK  \n"
        "Item Request No. 2: \n\tItem type=Discharge: OK  \n",
        Text(pairs, {1, 2}, &valid));
    EXPECT_EQ(1, valid);
    Text(pairs, {2, 1}, &valid);
    EXPECT_EQ(0, valid);
    EXPECT_EQ(
        "Item Request No. 1: \n\tItem type=Water Level: OK  \n"
        "Item Request No. 2: \n"
        "\tThe specified item number 7 is not found in the vilk-file: Invalid  \n",
        Text(pairs, {1, 7}, &valid));
    EXPECT_EQ(0, valid);
    // Three numbers for two requests report only the count check, with no request sections.
    EXPECT_EQ(
        "The number of Preselected Items is diffrent from the number of item requests: "
        "Invalid  \n",
        Text(pairs, {1, 2, 1}, &valid));

    CVqFileSelectorDlg any(".vilk", "", "");
    // SetAnyNoOfItem makes the first request take all the chosen numbers, so an empty choice is
    // valid. With {1, 3, 2}, each number gets its own line and only 3, which is missing from the
    // file, fails.
    any.AddRequest()->SetAnyNoOfItem(1);
    any.AddRequestItemType(kSpeed);  // not looked at: the first request takes every number
    EXPECT_EQ("", Text(any, {}, &valid));
    EXPECT_EQ(1, valid);
    EXPECT_EQ(
        "Any item type accepted: OK  \n"
        "\tThe specified item number 3 is not found in the vilk-file: Invalid  \n"
        "\tAny item type accepted: OK  \n",
        Text(any, {1, 3, 2}, &valid))
        << "no request headers when the first request takes any number of items";
    EXPECT_EQ(0, valid);
}

TEST_F(SelectorTest, DontUsePassesOnlyForOptionalRequests) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    selector.AddRequestItemType(kLevel);
    // Marked optional, so kDontUseItem is accepted here. The same choice for the non-optional
    // first request makes the whole check 0.
    CVqRqVilkItem* optional = selector.AddRequest();
    optional->SetRimoType(kSpeed, 0);
    optional->SetItemRequestOptional(1);
    int valid = -1;
    EXPECT_EQ(
        "Item Request No. 1: \n\tItem type=Water Level: OK  \n"
        "Item Request No. 2: \n\tDon't use: OK  \n",
        Text(selector, {1, CVqRqVilkItem::kDontUseItem}, &valid));
    EXPECT_EQ(1, valid);
    Text(selector, {CVqRqVilkItem::kDontUseItem, CVqRqVilkItem::kDontUseItem}, &valid);
    EXPECT_EQ(0, valid) << "the first request is not optional";
}

// Reaches the protected summary check and the private request list.
class SummarySelector : public CVqFileSelectorDlg {
public:
    SummarySelector() : CVqFileSelectorDlg(".vilk", "", "") {}
    // The summary check reads its texts from the current module, which the dialog that calls
    // it has made the component's own.
    int Summary(VilkHeader* header, CValidationMessageBuffer* buffer) {
        CVqComponentResourceScope scope;
        // Only a header is given to the summary check, with no file.
        return IsVilkFileValid(nullptr, header, buffer);
    }
};

TEST_F(SelectorTest, SummaryCheckNamesTheRequestsThatFailByTheirPlace) {
    const CVilkOpenFile opened(m_path.c_str());
    VilkHeader* header = opened.Header();
    ASSERT_NE(nullptr, header);
    SummarySelector selector;
    // Requests 1 and 3 ask for kSpeed (request 3 as one of two types) and fail, while request 2
    // finds the level item. The optional request 4 is not reported, so only places 1 and 3 appear
    // in the text and the result is 0.
    selector.AddRequestItemType(kSpeed);
    selector.AddRequestItemType(kLevel);
    CUIntArray types;
    types.Add(kSpeed);
    types.Add(100009);
    selector.AddRequest()->SetMultiRimoType(types);
    CVqRqVilkItem* optional = selector.AddRequest();
    optional->SetRimoType(kSpeed, 0);
    optional->SetItemRequestOptional(1);
    CValidationMessageBuffer buffer;
    EXPECT_EQ(0, selector.Summary(header, &buffer));
    EXPECT_EQ(
        "Item Request No. 1: \n\tItem type=Current Speed: Invalid  \n"
        "Item Request No. 3: \n\tItem type=Current Speed or Temperature: Invalid  \n",
        buffer.GetBufferAsText().str());

    // Without any request the summary still reports as request 1: OK when a header is given,
    // Invalid when there is none.
    SummarySelector none;
    CValidationMessageBuffer empty;
    EXPECT_EQ(1, none.Summary(header, &empty));
    EXPECT_EQ("Item Request No. 1: \n\tValid Items: OK  \n", empty.GetBufferAsText().str());
    CValidationMessageBuffer noFile;
    EXPECT_EQ(0, none.Summary(nullptr, &noFile));
    EXPECT_EQ("Item Request No. 1: \n\tNo valid items: Invalid  \n",
              noFile.GetBufferAsText().str());
}

// SetTavlorCompliant is ToolTest.OneFileGivesExactlyTheValidationText ("tavlor_compliant").
TEST_F(SelectorTest, ForwardingSetters) {
    CVqFileSelectorDlg equidistant(".vilk", "", "");
    // SetItemDim(2, 0) and (2, 1) are checked only by the wording they add to the message; both
    // items of the file are two-dimensional.
    equidistant.SetItemDim(2, 0);
    CString text;
    equidistant.IsVilkFileValid(CString(m_path.c_str()), text);
    EXPECT_NE(std::string::npos,
              text.str().find("The spatial coordinate system shall be equidistant"));
    CVqFileSelectorDlg sameSize(".vilk", "", "");
    sameSize.SetItemDim(2, 1);
    sameSize.IsVilkFileValid(CString(m_path.c_str()), text);
    EXPECT_NE(std::string::npos, text.str().find("has no constraint but all items"));

    CVqFileSelectorDlg period(".vilk", "", "");
    // 00:00 to 04:00 on the first day spans exactly the file's five hourly steps, so together with
    // the unit check the result is 1.
    period.SetRequestPeriod(COleDateTime(2020, 1, 1, 0, 0, 0), COleDateTime(2020, 1, 1, 4, 0, 0));
    period.SetTimeAxisRimoUnitEquivalentWith(1403);
    EXPECT_EQ(1, period.IsVilkFileValid(CString(m_path.c_str()), text)) << text.str();
}

// The checks write their sections in order, each after a failed one too. The texts of a request
// are prepared once per language: a setter that changes a request, and another language made the
// component's, show in the next validation of the same file, while a buffer filled before keeps
// the texts it was given.
TEST_F(SelectorTest, TextsFollowChangedRequestsAndLanguage) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    // First round: kSpeed fails, level passes, 5 steps pass the minimum of 4, and 3 items differ
    // from the file's 2. The later sections are still written after the failing first one.
    selector.AddRequestItemType(kSpeed);
    CVqRqVilkItem* level = selector.AddRequest();
    level->SetRimoType(kLevel, 0);
    selector.SetMinNoTimeStep(4);
    selector.SetNoItems(3);
    const std::string first = Text(selector);
    const std::string speed = "Item Request No. 1: \n\tItem type=Current Speed: Invalid  \n";
    EXPECT_EQ(speed +
                  "Item Request No. 2: \n\tItem type=Water Level: OK  \n"
                  "Validation of Data Period: \n\tNo. of Time Steps >= 4: OK  \n"
                  "Validation of global file properties: \n"
                  "\tTotal number of items in file = 3: Invalid  \n",
              first);
    const CVilkOpenFile opened(m_path.c_str());
    CValidationMessageBuffer kept;
    // Filled now, before the changes below, so its text can later be compared with the first
    // round's.
    selector.IsVilkFileValid(opened.File(), opened.Header(), &kept, nullptr);

    // Second round: the level item's minimum of 0.0 is at most 0.5, so request 2 still passes with
    // the added line. The file's 5 steps are now fewer than 6, and its 2 items now match.
    level->SetMinimum(0.5);
    selector.SetMinNoTimeStep(6);
    selector.SetNoItems(2);
    const std::string changed = Text(selector);
    EXPECT_EQ(speed +
                  "Item Request No. 2: \n\tMinimum data value less than or equal 0.500000 and \n"
                  "\tItem type=Water Level: OK  \n"
                  "Validation of Data Period: \n\tNo. of Time Steps >= 6: Invalid  \n"
                  "Validation of global file properties: \n"
                  "\tTotal number of items in file = 2: OK  \n",
              changed);
    EXPECT_EQ(first, kept.GetBufferAsText().str());

    const HINSTANCE english = AfxFindResourceModule("VqVilkSelection", "en");
    const HINSTANCE german = AfxFindResourceModule("VqVilkSelection", "de");
    // The German texts are formatted straight from the component's German module with the
    // arguments the second round uses. The German validation output is then expected to contain
    // each of them.
    CString header, steps, count;
    {
        CVqResourceSwitch inGerman(german);
        header.Format(6659, 1);
        steps.Format(6603, 6);
        count.Format(6751, 2);
    }
    // The component's texts, whatever module the host has made current; the host's stays so.
    static const VqStringEntry kHost[] = {{6659, "host %d"}, {6751, "host %d"}};
    // A host module defining two of the same ids as "host %d" is made current. The selector must
    // read the German component module instead, and leave the host module current afterwards.
    const HINSTANCE host = AfxRegisterResourceModule("SelectorHost", "en", kHost, std::size(kHost));
    CVqResourceSwitch hostCurrent(host);
    VqSetComponentResourceHandle(german);
    const std::string translated = Text(selector);
    VqSetComponentResourceHandle(english);
    EXPECT_EQ(host, AfxGetResourceHandle());
    EXPECT_EQ(std::string::npos, translated.find("host"));
    // Each German text appears in the German run and none of them appears in the English second
    // round.
    for (const CString& text : {header, steps, count}) {
        EXPECT_NE(std::string::npos, translated.find(text.str())) << text.str();
        EXPECT_EQ(std::string::npos, changed.find(text.str())) << text.str();
    }
    // Back in English, the same requests give the English text again, so the German texts were not
    // kept for English.
    EXPECT_EQ(changed, Text(selector));
}

// --- Found texts ---------------------------------------------------------------------------------

// Message text (a message of several lines: its first line) -> found text.
using Found = std::map<std::string, std::string>;

// The found text of the first message that starts with `prefix`; "(none)" without one.
std::string At(const Found& found, const std::string& prefix) {
    // The map is ordered by text, so with several matches the alphabetically first message wins,
    // not the first one in the buffer.
    for (const auto& [text, what] : found)
        if (text.rfind(prefix, 0) == 0) return what;
    return "(none)";
}

// Walks the buffer in order. Header entries must carry no found text. Message entries are keyed by
// their text, or by their first line when they have several lines, and a text seen twice keeps the
// later found text.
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
    // Only registers the tables; SetUp picks English for each test, so a test that switches to
    // German does not leak it to the next.
    static void SetUpTestSuite() { VqVilkSelectionRegisterResources(); }
    void SetUp() override {
        Language("en");
        vilk::FileDesc desc;
        desc.title = "two items";
        desc.time.kind = 3;
        desc.time.unit = 1400;
        // The 145 steps of 600 s from 2023-03-20 12:00 end at 12:00 + 144 × 600 s, that is 24 h
        // later, on 2023-03-21 12:00.
        desc.time.startDate = "2023-03-20";
        desc.time.startTime = "12:00:00";
        desc.time.step = 600;
        desc.time.steps = 145;
        // Level has 2 dimensions of 4 by 3 points at 50 and values from -2.1 to 2.3. Flow has 3
        // dimensions of 4 by 3 by 2 points at 20, 20 and 1, and values from 0 to 9.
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
        // Found texts travel beside the messages: the buffer's text must not contain "In the
        // file".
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
    // With item 1 chosen, each check's found text describes that item: its value range (given for
    // both the minimum and the maximum check), its dimensions, X interval, Y points, and type with
    // unit.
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
    // Without chosen items, each request is weighed against all items. The discharge request names
    // item 2. A request for 4 dimensions, which no item has, names item 1 with what it has.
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
    // A minimum of -5 is below both items' minimums, -2.1 and 0, so both items fail on values.
    CVqRqVilkItem* type = weighed.AddRequest();
    type->SetRimoType(kDischarge, 0);
    type->SetMinimum(-5.0);
    type->SetDimensions(2);
    CValidationMessageBuffer heavy;
    weighed.IsVilkFileValid(opened.File(), opened.Header(), &heavy, nullptr);
    // level: type fails, values too; flow: type holds, values and dimensions fail.
    EXPECT_EQ(At(FoundOf(heavy), "Minimum data value"),
              "none of 2 items fits; item 2 (flow): 3 dimensions");
    // Now flow keeps its type and dimensions and fails only because its minimum of 0 is above -1.
    // Level fails on type and dimensions, so flow is reported with its value range.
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
    // Every request differs from the file: the start is a day early, 100 steps against 145, and 3
    // items against 2. Item 2 has 3 dimensions and an X interval of 20, where all items must have
    // 2 dimensions and an X interval of 50.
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
    // The item that breaks a rule for all items is named by its number: item 2, the
    // three-dimensional flow.
    EXPECT_EQ(At(found, "All items, both static and dynamic, must be"), "item 2: 3 dimensions");
    EXPECT_EQ(At(found, "All items, both static and dynamic, must have X"),
              "item 2: X interval 20");

    // In German, in the component's German words.
    Language("de");
    CVqFileSelectorDlg german(".vilk", "", "");
    german.SetNoItems(3);
    german.SetNoTimeStep(100);
    bool sawItems = false, sawSteps = false;
    // The German message texts are not spelled out here, so every found text is searched for the
    // two German counts.
    for (const auto& [text, what] : Check(german, m_path)) {
        sawItems = sawItems || what == "2 Elemente";
        sawSteps = sawSteps || what == "145 Schritte";
    }
    EXPECT_TRUE(sawItems);
    EXPECT_TRUE(sawSteps);
    Language("en");
}

// Counts read as words: one of a thing in the singular, no items said as such, and large counts
// grouped with the thousands separator of the user's locale, in either language.
TEST_F(FoundTextsTest, CountsAreWordedForOneAndNoneAndGrouped) {
    // One item of one dimension over 58377 steps of 60. The none file keeps that item only as a
    // static item with a single step, so it has no dynamic items.
    vilk::FileDesc one;
    one.title = "one item";
    one.time.kind = 1;
    one.time.unit = 1400;
    one.time.step = 60;
    one.time.steps = 58377;
    one.items = {vqtest::MakeItem("level", kLevel, 1000, vqtest::EqAxis({1}, {1.0f}), 0.0, 1.0)};
    vilk::FileDesc none = one;
    none.title = "static only";
    none.time.steps = 1;
    none.staticItems = none.items;
    none.items.clear();
    const std::string onePath = m_folder.Path("one.vilk"), nonePath = m_folder.Path("none.vilk");
    std::string error;
    ASSERT_TRUE(vilk::WriteFile(onePath, one, &error)) << error;
    ASSERT_TRUE(vilk::WriteFile(nonePath, none, &error)) << error;

    // What a file has for requests of two dimensions, 100 steps and 3 items (the messages are
    // in the language too: the found texts are looked for among all).
    auto found = [](const std::string& path) {
        CVqFileSelectorDlg file(".vilk", "", "");
        file.SetNoTimeStep(100);
        file.SetNoItems(3);
        file.AddRequest()->SetDimensions(2);
        const CVilkOpenFile opened(path.c_str());
        CValidationMessageBuffer buffer;
        file.IsVilkFileValid(opened.File(), opened.Header(), &buffer, nullptr);
        std::set<std::string> all;
        // Only the found texts are kept, as a set, so a case passes when its text appears on any
        // message.
        for (const auto& entry : FoundOf(buffer)) all.insert(entry.second);
        return all;
    };
    // LC_ALL is saved and restored at the end so this test's locale does not reach later tests.
    // The value is copied because the pointer from getenv may not survive setenv.
    const char* const before = std::getenv("LC_ALL");
    const std::string kept = before ? before : "";
    struct Case {
        const char* language;
        const char* locale;
        const char* steps;
        const char* items;
        const char* onlyItem;
        const char* noItems;
    };
    for (const Case& c :
         {Case{"en", "en_US.UTF-8", "58,377 steps", "1 item",
               "the only item does not fit; item 1 (level): 1 dimension", "the file has no items"},
          Case{"de", "de_DE.UTF-8", "58.377 Schritte", "1 Element",
               "das einzige Element passt nicht; Element 1 (level): 1 Dimension",
               "die Datei hat keine Elemente"}}) {
        // SCOPED_TRACE labels every failure in the case with its language.
        SCOPED_TRACE(c.language);
        Language(c.language);
        // The locale decides the thousands separator: 58377 becomes "58,377" under en_US and
        // "58.377" under de_DE.
        setenv("LC_ALL", c.locale, 1);
        const std::set<std::string> withOne = found(onePath);
        EXPECT_EQ(withOne.count(c.steps), 1u);
        EXPECT_EQ(withOne.count(c.items), 1u);
        // The one-item file is named as the only item, which fails the 2-dimension request. The
        // file with only a static item is worded as having no items.
        EXPECT_EQ(withOne.count(c.onlyItem), 1u);
        EXPECT_EQ(found(nonePath).count(c.noItems), 1u);
    }
    // Where the environment gives no locale, digits stay plain.
    setenv("LC_ALL", "C", 1);
    Language("en");
    EXPECT_EQ(found(onePath).count("58377 steps"), 1u);
    if (before)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(FoundTextsTest, AFileThatCannotBeReadIsGivenItsReason) {
    CVqFileSelectorDlg selector(".vilk", "", "");
    selector.AddRequestItemType(kLevel);
    // Four reasons are tested: a file of zero bytes, the first 40 bytes of the good file, a path
    // that does not exist, and the folder itself, which Path("") gives.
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
        // Each unreadable file yields a single found text, on the required-file message; the
        // kLevel request adds none.
        const Found found = Check(selector, path);
        ASSERT_EQ(found.size(), 1u) << path;
        EXPECT_EQ(found.begin()->first, "A vilk file required");
        EXPECT_EQ(found.begin()->second, reason) << path;
    }
}

}  // namespace
