// The project dialogs' file rows without a window: the two sort rules, "Modified" by time, the
// filter text folded for all of Unicode, finding a path again, the project file list's rows
// whether its files' statuses are asked in turn or several at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/HulmFileList.h"
#include "project/ProjectFileRows.h"
#include "tests/support/TestFolder.h"

namespace {

struct Row : CProjectFileRow {
    std::string path;
};

Row Make(const char* name, const char* folder, time_t modified, const char* path = "") {
    Row row;
    row.texts[VQ_COLUMN_NAME] = name;
    row.texts[VQ_COLUMN_PATH] = folder;
    row.texts[VQ_COLUMN_MODIFIED] = "text that must not decide";
    row.modified = modified;
    row.path = path;
    return row;
}

std::vector<std::string> Names(const CProjectFileRows<Row>& rows) {
    std::vector<std::string> names;
    for (int i = 0; i < rows.GetCount(); ++i) names.push_back(rows.GetRow(i).texts[0].str());
    return names;
}

CProjectFileRows<Row> Sample() {
    CProjectFileRows<Row> rows;
    rows.Add(Make("b.vilk", "./", 1577923200));                   // 2020-01-02
    rows.Add(Make("B.vilk", "./", 1576398600));                   // 2019-12-15
    rows.Add(Make("a.vilk", "./d", 1576398600));                  // 2019-12-15, equal time
    rows.Add(Make("Überflutung_Müller.vilk", "./", 1609459200));  // 2021-01-01
    return rows;
}

TEST(ProjectFileRows, SortRulesDirectionsAndTies) {
    const struct {
        int column;
        bool descending;
        VqSortRule rule;
        std::vector<std::string> expected;
    } cases[] = {
        // Byte-wise: capitals first, bytes above 127 last; ties keep their order both ways.
        {VQ_COLUMN_NAME,
         false,
         VqSortRule::ByteWise,
         {"B.vilk", "a.vilk", "b.vilk", "Überflutung_Müller.vilk"}},
        {VQ_COLUMN_PATH,
         false,
         VqSortRule::ByteWise,
         {"b.vilk", "B.vilk", "Überflutung_Müller.vilk", "a.vilk"}},
        {VQ_COLUMN_PATH,
         true,
         VqSortRule::ByteWise,
         {"a.vilk", "b.vilk", "B.vilk", "Überflutung_Müller.vilk"}},
        // Collated: equal texts in reverse present order ascending; descending its exact reverse.
        {VQ_COLUMN_PATH,
         false,
         VqSortRule::Collated,
         {"Überflutung_Müller.vilk", "B.vilk", "b.vilk", "a.vilk"}},
        {VQ_COLUMN_PATH,
         true,
         VqSortRule::Collated,
         {"a.vilk", "b.vilk", "B.vilk", "Überflutung_Müller.vilk"}},
        // "Modified" by the time itself across years, whatever its text says.
        {VQ_COLUMN_MODIFIED,
         false,
         VqSortRule::ByteWise,
         {"B.vilk", "a.vilk", "b.vilk", "Überflutung_Müller.vilk"}},
        {VQ_COLUMN_MODIFIED,
         true,
         VqSortRule::ByteWise,
         {"Überflutung_Müller.vilk", "b.vilk", "B.vilk", "a.vilk"}},
        {VQ_COLUMN_MODIFIED,
         false,
         VqSortRule::Collated,
         {"a.vilk", "B.vilk", "b.vilk", "Überflutung_Müller.vilk"}},
        {VQ_COLUMN_MODIFIED,
         true,
         VqSortRule::Collated,
         {"Überflutung_Müller.vilk", "b.vilk", "B.vilk", "a.vilk"}},
    };
    for (const auto& c : cases) {
        CProjectFileRows<Row> rows = Sample();
        rows.Sort(c.column, c.descending, c.rule);
        EXPECT_EQ(Names(rows), c.expected) << "column " << c.column << " desc " << c.descending;
    }
}

TEST(ProjectFileRows, FilterFoldsCaseForAllLettersAndKeepsRowsWhileSorting) {
    CProjectFileRows<Row> rows = Sample();
    const struct {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"über", {"Überflutung_Müller.vilk"}},
        {"MÜLLER", {"Überflutung_Müller.vilk"}},
        {"./D", {"a.vilk"}},  // the folder counts
        {"b.v", {"b.vilk", "B.vilk"}},
        {"", {"b.vilk", "B.vilk", "a.vilk", "Überflutung_Müller.vilk"}},
    };
    for (const auto& c : cases) {
        rows.SetFilterText(c.text);
        EXPECT_EQ(Names(rows), c.expected) << c.text;
    }
    rows.SetFilterText("b.v");
    rows.Sort(VQ_COLUMN_NAME, false, VqSortRule::ByteWise);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"B.vilk", "b.vilk"}));
    EXPECT_EQ(rows.GetTotalCount(), 4);
    rows.Add(Make("xb.vilk", "./", 0));  // a row arriving later passes the filter on its own
    EXPECT_EQ(rows.GetCount(), 3);

    // The sharp s and its capital find "ss" and "SS", and the other way round.
    CProjectFileRows<Row> streets;
    streets.Add(Make("Straße.vilk", "./", 0));
    streets.Add(Make("STRASSE_alt.vilk", "./", 0));
    streets.Add(Make("Stra\u1E9Ee_neu.vilk", "./", 0));
    streets.Add(Make("Strand.vilk", "./", 0));
    for (const char* text : {"straße", "STRASSE", "strasse", "STRA\u1E9EE"}) {
        streets.SetFilterText(text);
        EXPECT_EQ(streets.GetCount(), 3) << text;
    }
    streets.SetFilterText("straßen");
    EXPECT_EQ(streets.GetCount(), 0);
}

TEST(ProjectFileRows, FindPathPrefersTheExactPathAmongVisibleRows) {
    CProjectFileRows<Row> rows;
    rows.Add(Make("A.vilk", "./", 0, "/p/A.vilk"));
    rows.Add(Make("a.vilk", "./", 0, "/p/a.vilk"));
    auto path = [](const Row& row) { return CString(row.path.c_str()); };
    EXPECT_EQ(rows.FindPath("/p/a.vilk", path), 1);
    EXPECT_EQ(rows.FindPath("/P/A.VILK", path), 0);
    EXPECT_EQ(rows.FindPath("/p/b.vilk", path), -1);
    rows.SetFilterText("zzz");
    EXPECT_EQ(rows.FindPath("/p/a.vilk", path), -1);
}

TEST(HulmFileList, StatusesAskedSeveralAtATimeListTheSameRows) {
    vqtest::TestFolder folder;
    std::filesystem::create_directory(folder.Path("folder.vilk"));
    // Among the files: one missing, a folder and a name the filter refuses.
    const std::string others[] = {folder.Path("missing.vilk"), folder.Path("folder.vilk"),
                                  folder.Put("notes.txt", "x")};
    CStringArray paths;
    for (int i = 0; i < 20; ++i) {
        paths.Add(folder.Put("f" + std::to_string(i) + ".vilk", "x").c_str());
        if (i % 7 == 3) paths.Add(others[i / 7].c_str());
    }
    auto listing = [&](int inFlight, bool always) {
        CHulmFileList list;
        list.SetFilter("Vilk (*.vilk)|*.vilk||", "vilk");
        list.SetStatusesInFlight(inFlight, always);
        list.Fill(paths, folder.Path("").c_str(), CString(), nullptr);
        std::vector<std::string> rows;
        for (int r = 0; r < list.GetCount(); ++r)
            rows.push_back(std::to_string(list.GetRow(r).param) + " " +
                           list.GetRow(r).texts[VQ_COLUMN_NAME].str() + " " +
                           list.GetRow(r).texts[VQ_COLUMN_MODIFIED].str());
        return rows;
    };
    const std::vector<std::string> inTurn = listing(1, false);
    EXPECT_EQ(inTurn.size(), 20u);  // no missing file, folder or text file
    EXPECT_EQ(listing(16, true), inTurn);
}

}  // namespace
