// Texts of the selector's pages: filter to wildcard, file and data type names.
#include <gtest/gtest.h>

#include "ui/FileFilter.h"
#include "ui/SelectorTexts.h"

namespace {

// Each case pairs a filter of "description|patterns" pairs with the expected wildcard: spaces
// around patterns are dropped, pairs without a pattern are skipped, "*.*" becomes "*", a blank
// description takes its patterns, and a filter with no usable pair gives "*".
TEST(FileFilterTest, FrameworkFiltersBecomeWildcards) {
    const struct {
        const char* filter;
        const char* wildcard;
    } cases[] = {
        {"Vilk files (*.vilk)|*.vilk||", "Vilk files (*.vilk)|*.vilk"},
        {"Data (*.vilk;*.dfs2)| *.vilk ; *.dfs2 |All Files (*.*)|*.*||",
         "Data (*.vilk;*.dfs2)|*.vilk;*.dfs2|All Files (*.*)|*"},
        {"", "*"},
        {"||", "*"},
        {"Lonely description", "*"},
        {"Empty patterns| ; |Vilk|*.vilk", "Vilk|*.vilk"},
        {" |*.vilk||", "*.vilk|*.vilk"},
    };
    // The filter goes into the failure message, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(VqFilterToWildcard(c.filter), c.wildcard) << c.filter;
}

// Numbers without their own name, negatives included, share one fallback text per kind.
TEST(SelectorTextsTest, UnknownNumbersHaveTheirOwnText) {
    EXPECT_EQ(GetFileTypeText(0).str(), "Undefined file type");
    EXPECT_EQ(GetFileTypeText(2).str(), "Equidistant Time Axis");
    EXPECT_EQ(GetFileTypeText(16).str(), "Non Equidistant Time Axis");
    for (int type : {3, 5, 32, -1}) EXPECT_EQ(GetFileTypeText(type).str(), "Unknown file type");
    EXPECT_EQ(GetDataTypeText(1).str(), "Float");
    EXPECT_EQ(GetDataTypeText(7).str(), "UShort Integer");
    for (int type : {0, 8, -3}) EXPECT_EQ(GetDataTypeText(type).str(), "unknown");
}

}  // namespace
