// The project-aware dialog's model without a window: the item mode, the fill and its verdicts,
// choosing rows, the grid's choices and preselection, the check list, confirming, sorting, the
// filter and the usable files, a refused file's items to look at.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/VqRqVilkItem.h"
#include "project/VilkSelectorModel.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/support/SampleRequests.h"
#include "tests/support/SelectorHosts.h"
#include "tests/support/TestFolder.h"

namespace {

using Verdict = CVilkSelectorModel::Verdict;
using Confirmation = CVilkSelectorModel::Confirmation;
using vqtest::HostSelector;
using vqtest::Items;
using vqtest::ReasoningHost;

constexpr char kFilter[] = "VILK Files (*.vilk)|*.vilk||";

class VilkSelectorModelTest : public ::testing::Test {
protected:
    /// Copies sample `sample` into the project as `name`, modified at `when` (0: now).
    std::string Add(const std::string& sample, const std::string& name, time_t when = 0,
                    bool result = false) {
        const std::string path = m_folder.Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(std::string(VQ_SAMPLE_DIR) + "/" + sample, path,
                                   std::filesystem::copy_options::overwrite_existing);
        if (when) {
            const struct timespec times[2] = {{when, 0}, {when, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
        (result ? m_results : m_files).Add(path.c_str());
        return path;
    }
    /// Lists the project's files for `model` in one go. What is done later with a file waits
    /// for it as long as it takes: the files are local.
    void Fill(CVilkSelectorModel& model) {
        model.SetFileWait(std::chrono::seconds(30));
        ASSERT_TRUE(model.StartFill(m_results, m_files, m_folder.Dir().c_str()));
        while (!model.ContinueFill(CVilkSelectorModel::Clock::now() +
                                   std::chrono::milliseconds(100))) {
        }
    }
    std::vector<std::string> Names(const CVilkSelectorModel& model) {
        std::vector<std::string> names;
        for (int i = 0; i < model.GetRows().GetCount(); ++i)
            names.push_back(model.GetRows().GetRow(i).texts[VQ_COLUMN_NAME].str());
        return names;
    }

    vqtest::TestFolder m_folder;
    CStringArray m_results, m_files;
};

TEST_F(VilkSelectorModelTest, TheRequestsDecideTheItemModeAndTheCheckListsPreselection) {
    CVqFileSelectorDlg none("vilk", "", kFilter);
    EXPECT_EQ(CVilkSelectorModel(&none, "vilk", "", kFilter).GetItemMode(), VqItemMode::PlainList);
    EXPECT_EQ(CVilkSelectorModel(nullptr, "vilk", "", kFilter).GetItemMode(),
              VqItemMode::PlainList);
    CVqFileSelectorDlg grid("vilk", "", kFilter);
    vqtest::AddBoundaryRequests(grid);
    EXPECT_EQ(CVilkSelectorModel(&grid, "vilk", "", kFilter).GetItemMode(), VqItemMode::Grid);

    const struct {
        std::vector<UINT> before, after;
    } cases[] = {{{}, {1}}, {{0, 5}, {1, 5}}, {{4}, {4}}};
    for (const auto& c : cases) {
        CVqFileSelectorDlg any("vilk", "", kFilter);
        any.AddRequest()->SetAnyNoOfItem(1);
        CUIntArray preselected;
        for (UINT n : c.before) preselected.Add(n);
        any.SetSelectedItems(preselected);
        CVilkSelectorModel model(&any, "vilk", "", kFilter);
        EXPECT_EQ(model.GetItemMode(), VqItemMode::CheckList);
        model.AdjustPreselection();
        EXPECT_EQ(Items(any.GetSelectedItems()), c.after);
    }
}

TEST_F(VilkSelectorModelTest, FillListsResultsFirstJudgesEachFileOnceAndChoosesTheInitialRow) {
    const std::string result = Add("tavlor_ready.vilk", "Results/r.vilk", 0, true);
    Add("flood_map.vilk", "b.vilk");
    const std::string chosen = Add("tavlor_ready.vilk", "a.VILK");
    Add("tavlor_ready.vilk", "refused.vilk");
    m_files.Add(result.c_str());  // listed twice: a result file
    HostSelector selector;
    vqtest::AddBoundaryRequests(selector);
    CVilkSelectorModel model(&selector, "vilk", m_folder.Path("A.vilk").c_str(), kFilter);
    Fill(model);
    EXPECT_EQ(Names(model),
              (std::vector<std::string>{"r.vilk", "b.vilk", "a.VILK", "refused.vilk"}));
    const CVilkFileRows& rows = model.GetRows();
    EXPECT_TRUE(rows.GetRow(0).valid && rows.GetRow(0).result);
    EXPECT_FALSE(rows.GetRow(1).valid);
    EXPECT_FALSE(rows.GetRow(3).valid);
    // The initial file, named with other case, is the row chosen at the end of the fill.
    const int initial = model.FinishFill();
    EXPECT_EQ(initial, 2);
    model.ChooseRow(initial, false);
    EXPECT_TRUE(model.CanConfirm());
    EXPECT_EQ(model.GetPathName().str(), chosen);
    EXPECT_EQ(model.GetChoices().size(), 3u);

    // A refused file: its reason, no items, no OK; the chosen file stays the valid one.
    model.ChooseRow(1);
    EXPECT_FALSE(model.CanConfirm());
    EXPECT_TRUE(model.GetChoices().empty());
    EXPECT_EQ(model.GetPathName().str(), chosen);
    EXPECT_EQ(model.GetCurrentRow(), 1);
    EXPECT_EQ(model.GetRefusal(1).request, 1);
    EXPECT_TRUE(model.GetRefusal(3).IsEmpty());  // the host refused it without a word
}

TEST_F(VilkSelectorModelTest, GridChoicesPreselectionOnceAndLiveValidation) {
    Add("tavlor_ready.vilk", "a.vilk");
    Add("tavlor_ready.vilk", "b.vilk");
    HostSelector selector;
    vqtest::AddBoundaryRequests(selector);
    CUIntArray preselected;
    preselected.Add(1);
    preselected.Add(2);  // two numbers for three requests
    selector.SetSelectedItems(preselected);
    CVilkSelectorModel model(&selector, "vilk", "", kFilter);
    Fill(model);
    model.ChooseRow(model.FinishFill(), false);
    EXPECT_TRUE(model.TakePreselectionMismatch());
    EXPECT_FALSE(model.TakePreselectionMismatch());
    model.ChooseRow(1);
    EXPECT_FALSE(model.TakePreselectionMismatch());  // once per run, not per file

    const std::vector<CVilkRequestChoice>& choices = model.GetChoices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].description.str(), "Water level for the boundary");
    // An entry tells the item by its number, unit and value range too.
    EXPECT_EQ(choices[0].entries, (std::vector<CString>{"1 Water level [m] (-1 \u2026 1)"}));
    EXPECT_EQ(choices[1].dontUse, (std::vector<bool>{true, false}));
    EXPECT_EQ(choices[1].entries[1].str(), "2 Current speed [m/s] (0 \u2026 1.2)");

    CString message;
    EXPECT_EQ(model.ChooseEntry(1, 1, message), Verdict::Valid);
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
    selector.accept = false;
    EXPECT_EQ(model.ChooseEntry(1, 0, message), Verdict::Invalid);
    EXPECT_FALSE(model.CanConfirm());
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
    selector.accept = true;
    EXPECT_EQ(model.ChooseEntry(1, 0, message), Verdict::Valid);
    EXPECT_TRUE(model.CanConfirm());
    EXPECT_EQ(model.Confirm(message), Confirmation::Close);
    EXPECT_EQ(model.GetPathName().str(), m_folder.Path("b.vilk"));
    EXPECT_EQ(Items(selector.GetSelectedItems()),
              (std::vector<UINT>{1, CVqRqVilkItem::kDontUseItem, 1}));

    // With a preselection of one number per request, each row shows its number's entry.
    preselected.Add(1);
    preselected.SetAt(1, 2);
    selector.SetSelectedItems(preselected);
    CVilkSelectorModel again(&selector, "vilk", "", kFilter);
    Fill(again);
    again.ChooseRow(again.FinishFill(), false);
    EXPECT_EQ(again.GetChoices()[1].chosen, 1);
    EXPECT_FALSE(again.TakePreselectionMismatch());
}

TEST_F(VilkSelectorModelTest, CheckListTicksValidatesOnLeavingAndConfirmsTheTickedItems) {
    Add("many_items.vilk", "a.vilk");
    HostSelector selector;
    selector.AddRequest()->SetAnyNoOfItem(1);
    CVilkSelectorModel model(&selector, "vilk", "", kFilter);
    model.AdjustPreselection();
    Fill(model);
    model.ChooseRow(model.FinishFill(), false);
    const std::vector<CVilkItemRow>& rows = model.GetItemRows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_TRUE(rows[0].checked);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_EQ(rows[0].name.str(), "Statistic 1");

    EXPECT_FALSE(model.IsNothingTicked());
    model.SetItemChecked(0, false);
    EXPECT_TRUE(model.IsNothingTicked());
    CString message;
    EXPECT_EQ(model.CheckListLeft(message), Verdict::Invalid);
    EXPECT_NE(message.Find("At least 1 item(s) must be selected: Invalid"), -1) << message.str();
    EXPECT_EQ(model.Confirm(message), Confirmation::ShowMessage);
    model.SetItemChecked(2, true);
    model.SetItemChecked(4, true);
    EXPECT_EQ(model.Confirm(message), Confirmation::Close);
    EXPECT_EQ(Items(selector.GetSelectedItems()), (std::vector<UINT>{3, 5}));
}

TEST_F(VilkSelectorModelTest, PlainListConfirmsWithoutChoiceAndAGoneFileIsNotConfirmed) {
    const std::string path = Add("tavlor_ready.vilk", "a.vilk");
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    CUIntArray preselected;
    preselected.Add(7);
    selector.SetSelectedItems(preselected);
    CVilkSelectorModel model(&selector, "vilk", "", kFilter);
    Fill(model);
    model.ChooseRow(model.FinishFill(), false);
    ASSERT_EQ(model.GetItemRows().size(), 2u);
    EXPECT_EQ(model.GetItemRows()[1].number, 2u);
    EXPECT_EQ(model.GetItemRows()[1].name.str(), "Current speed");
    CString message;
    std::filesystem::remove(path);
    EXPECT_EQ(model.Confirm(message), Confirmation::ShowMessage);
    EXPECT_NE(message.Find("A vilk file required"), -1) << message.str();
    EXPECT_EQ(Items(selector.GetSelectedItems()), std::vector<UINT>{7});
}

TEST_F(VilkSelectorModelTest, SortingFlipsOneFlagFollowsTheChosenFileAndFilterFindsUmlauts) {
    Add("many_items.vilk", "b.vilk", 1577923200);  // 2020-01-02
    Add("many_items.vilk", "C.vilk", 1576398600);  // 2019-12-15
    Add("many_items.vilk", "Überflutung_Müller.vilk", 1609459200);
    Add("many_items.vilk", "a.vilk", 1576398600);
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    CVilkSelectorModel model(&selector, "vilk", m_folder.Path("a.vilk").c_str(), kFilter);
    Fill(model);
    model.ChooseRow(model.FinishFill(), false);
    const std::vector<std::string> up = {"C.vilk", "a.vilk", "b.vilk", "Überflutung_Müller.vilk"};
    model.Sort(VQ_COLUMN_NAME);
    EXPECT_EQ(Names(model), up);
    EXPECT_EQ(model.GetCurrentRow(), 1);
    model.Sort(VQ_COLUMN_NAME);
    EXPECT_EQ(Names(model), std::vector<std::string>(up.rbegin(), up.rend()));
    EXPECT_EQ(model.GetCurrentRow(), 2);
    model.Sort(VQ_COLUMN_MODIFIED);  // ascending, by time across years
    EXPECT_EQ(Names(model),
              (std::vector<std::string>{"a.vilk", "C.vilk", "b.vilk", "Überflutung_Müller.vilk"}));

    model.SetFilterText("über");
    EXPECT_EQ(Names(model), std::vector<std::string>{"Überflutung_Müller.vilk"});
    EXPECT_EQ(model.GetCurrentRow(), -1);  // hidden, still the chosen file
    EXPECT_EQ(model.GetPathName().str(), m_folder.Path("a.vilk"));
    model.SetFilterText("");
    EXPECT_EQ(model.GetCurrentRow(), 0);
}

// The full reason of a refused file names the request by its place, its first failed condition
// and what the file has; it is made when asked for, not during the fill. Files of the host's
// lists that cannot be read are counted with their reasons, the rows stay without them.
TEST_F(VilkSelectorModelTest, RefusalsInFullAndFilesThatCannotBeRead) {
    Add("mixed_grids.vilk", "mixed.vilk");
    Add("tavlor_ready.vilk", "good.vilk");
    const std::string empty = m_folder.Path("empty.vilk");
    std::ofstream(empty).close();
    m_files.Add(empty.c_str());
    const std::string truncated = Add("tavlor_ready.vilk", "truncated.vilk");
    std::filesystem::resize_file(truncated, 30);
    m_files.Add(m_folder.Path("vanished.vilk").c_str());
    m_files.Add(m_folder.Path("notes.txt").c_str());  // the filter leaves it out: no word
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    vqtest::AddBoundaryRequests(selector);
    CVilkSelectorModel model(&selector, "vilk", "", kFilter);
    Fill(model);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"mixed.vilk", "good.vilk"}));

    const CVilkRefusal& refusal = model.GetRefusal(0);
    EXPECT_EQ(refusal.request, 3);
    EXPECT_EQ(refusal.label.str(), "Any Item Type");
    // The closest item is named before what keeps it out.
    EXPECT_EQ(refusal.condition.Left(37).str(), "item 1 (Water level): X-Axis interval");
    EXPECT_EQ(refusal.found.Left(11).str(), "X interval ");
    EXPECT_TRUE(model.GetRefusal(1).IsEmpty());

    std::vector<std::pair<std::string, VqUnreadable>> unreadable;
    for (const auto& file : model.GetUnreadableFiles())
        unreadable.emplace_back(file.path.str(), file.why);
    EXPECT_EQ(unreadable, (std::vector<std::pair<std::string, VqUnreadable>>{
                              {empty, VqUnreadable::kEmpty},
                              {truncated, VqUnreadable::kDamaged},
                              {m_folder.Path("vanished.vilk"), VqUnreadable::kNotFound}}));
    model.EndRun();
    EXPECT_TRUE(model.GetUnreadableFiles().empty());
}

// Only usable files narrow the rows together with the filter text, and the count counts every
// listed file. A refused file's items are read with its reason, to look at: the item its reason
// names first, then the others in file order; a file without dynamic items gives its static
// ones. Counts are written as the user's locale writes numbers.
TEST_F(VilkSelectorModelTest, UsableRowsTheirCountAndTheItemsOfARefusedFile) {
    Add("many_items.vilk", "many.vilk");
    Add("tavlor_ready.vilk", "tavlor.vilk");
    Add("bathymetry_static_only.vilk", "bathymetry.vilk");
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    CVqRqVilkItem* speed = selector.AddRequest();
    speed->SetRimoType(100004, 0);
    speed->SetMaximum(2.0);  // many_items' "Statistic 3" reaches 3, tavlor's speed only 1.2
    CVilkSelectorModel model(&selector, "vilk", "", kFilter);
    Fill(model);
    EXPECT_EQ(model.GetUsableCount(), 1);
    model.SetOnlyUsable(true);
    EXPECT_EQ(Names(model), std::vector<std::string>{"many.vilk"});
    model.SetFilterText("t");
    EXPECT_EQ(Names(model), std::vector<std::string>{});
    model.SetOnlyUsable(false);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"tavlor.vilk", "bathymetry.vilk"}));
    model.SetFilterText("");
    EXPECT_EQ(model.GetUsableCount(), 1);

    model.ChooseRow(1);
    EXPECT_EQ(model.GetRefusedPath().str(), m_folder.Path("tavlor.vilk"));
    EXPECT_TRUE(model.GetRefusedItems().empty());
    EXPECT_EQ(model.GetRefusal(1).item, 2);
    auto items = [&model] {
        std::vector<std::string> texts;
        for (const CVilkPreviewItem& item : model.GetRefusedItems())
            texts.push_back((item.isStatic ? "s" : "") + std::to_string(item.number) + " " +
                            item.name.str());
        return texts;
    };
    EXPECT_EQ(items(), (std::vector<std::string>{"2 Current speed", "1 Water level"}));
    model.ChooseRow(2);
    model.GetRefusal(2);
    EXPECT_EQ(items(), std::vector<std::string>{"s1 Bathymetry"});
    model.ChooseRow(0);
    EXPECT_TRUE(model.GetRefusedPath().IsEmpty());

    EXPECT_EQ(VqCountText(1234567, "de_DE.UTF-8").str(), "1.234.567");
    EXPECT_EQ(VqCountText(1234567, "en_US.UTF-8").str(), "1,234,567");
    EXPECT_EQ(VqCountText(1234567, "C").str(), "1234567");
}

// A file the requests pass but the host refuses is refused for the host's reason: its first
// failed message, under the header it put above it; a file the requests refuse is refused for
// their reason without asking the host.
TEST_F(VilkSelectorModelTest, TheHostsOwnCheckGivesTheReasonOfAFileTheRequestsPass) {
    const std::string daily = Add("tavlor_ready.vilk", "daily.vilk");
    Add("tavlor_ready.vilk", "refused.vilk");
    Add("mixed_grids.vilk", "mixed.vilk");
    ReasoningHost host;
    vqtest::AddBoundaryRequests(host);
    CVilkSelectorModel model(&host, "vilk", "", kFilter);
    Fill(model);
    ASSERT_EQ(Names(model), (std::vector<std::string>{"daily.vilk", "refused.vilk", "mixed.vilk"}));
    const CVilkRefusal& hourly = model.GetRefusal(0);
    EXPECT_EQ(hourly.request, 0);
    EXPECT_TRUE(hourly.section.IsEmpty());
    EXPECT_EQ(hourly.condition.str(), "The boundary needs hourly steps");
    EXPECT_EQ(hourly.found.str(), "daily steps");
    EXPECT_TRUE(model.GetRefusal(1).IsEmpty());
    const int asked = host.calls;
    EXPECT_EQ(model.GetRefusal(2).request, 3);
    EXPECT_EQ(host.calls, asked);

    // A file checked again is asked about again, and named under the host's header now.
    host.header = "Flood model";
    ASSERT_TRUE(model.RecheckFile(daily.c_str()));
    EXPECT_EQ(model.GetRefusal(0).section.str(), "Flood model");
    EXPECT_EQ(model.GetRefusal(0).condition.str(), "The boundary needs hourly steps");
}

// Files opened ahead on reader threads give the rows, verdicts, failures and files that cannot
// be read of files opened one after another, in the same order.
TEST_F(VilkSelectorModelTest, ReadingAheadListsWhatReadingInTurnLists) {
    const char* samples[] = {"tavlor_ready.vilk", "mixed_grids.vilk", "flood_map.vilk",
                             "many_items.vilk", "river_1d_levels.vilk"};
    for (int i = 0; i < 40; ++i)
        Add(samples[i % 5], "f" + std::to_string(i) + (i % 7 == 3 ? ".VILK" : ".vilk"));
    m_files.Add(m_folder.Path("gone.vilk").c_str());
    m_files.Add(m_files[2]);  // listed twice
    std::filesystem::resize_file(m_files[10].GetString(), 20);
    // Links are judged by their targets, a folder is left out, a FIFO cannot be read.
    const std::string data = Add("tavlor_ready.vilk", "target.dat");
    m_files.RemoveAt(m_files.GetSize() - 1);
    const std::pair<std::string, std::string> links[] = {
        {m_files[0].str(), "link.vilk"}, {m_files[1].str(), "link.dat"}, {data, "wrong.vilk"}};
    for (const auto& [target, name] : links) {
        std::filesystem::create_symlink(target, m_folder.Path(name));
        m_files.Add(m_folder.Path(name).c_str());
    }
    std::filesystem::create_directory(m_folder.Path("folder.vilk"));
    m_files.Add(m_folder.Path("folder.vilk").c_str());
    ASSERT_EQ(mkfifo(m_folder.Path("fifo.vilk").c_str(), 0600), 0);
    m_files.Add(m_folder.Path("fifo.vilk").c_str());
    CVqFileSelectorDlg selector("vilk", "", kFilter);
    vqtest::AddBoundaryRequests(selector);
    auto listing = [&](int readAhead) {
        CVilkSelectorModel model(&selector, "vilk", "", kFilter);
        model.SetReadAhead(readAhead, true);
        Fill(model);
        std::vector<std::string> rows;
        for (int r = 0; r < model.GetRows().GetCount(); ++r) {
            const CVilkFileRow& row = model.GetRows().GetRow(r);
            rows.push_back(row.path.str() + (row.valid ? " valid" : " invalid") +
                           (row.failed ? " failed" : ""));
        }
        for (const auto& file : model.GetUnreadableFiles())
            rows.push_back(file.path.str() + " " + std::to_string(int(file.why)));
        return rows;
    };
    const std::vector<std::string> inTurn = listing(1);
    // 39 rows and the two links to Vilk files; the truncated, the gone file and the FIFO.
    ASSERT_EQ(inTurn.size(), 44u);
    EXPECT_NE(inTurn[40].find("/link.dat "), std::string::npos);
    EXPECT_EQ(listing(16), inTurn);
    EXPECT_EQ(listing(3), inTurn);
}

}  // namespace
