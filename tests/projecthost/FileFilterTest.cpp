// The file filter of the project dialogs: default extension, filter patterns and their
// surprising cases.
#include <gtest/gtest.h>

#include "projecthost/FileFilter.h"

namespace {

const char kVilkAndAll[] = "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||";

TEST(FileFilter, PathsWithoutDotAreRefused) {
    EXPECT_FALSE(CVqFileFilter("", "").Admits(""));
    EXPECT_FALSE(CVqFileFilter("", "").Admits("/p/README"));
    EXPECT_TRUE(CVqFileFilter("", "").Admits("/p/a.txt"));
    // The dot may be anywhere in the path, and the pattern needs none before its letters.
    EXPECT_TRUE(CVqFileFilter(kVilkAndAll, "").Admits("/p.d/vilk"));
}

TEST(FileFilter, DefaultExtensionComparesWithCase) {
    EXPECT_TRUE(CVqFileFilter("", "vilk").Admits("/p/a.vilk"));
    EXPECT_FALSE(CVqFileFilter("", "vilk").Admits("/p/a.VILK"));
    EXPECT_FALSE(CVqFileFilter("", "vilk").Admits("/p/a.txt"));
    EXPECT_TRUE(CVqFileFilter("", "vilk").Admits("/p/a.xvilk"));  // no "." needed before it
}

TEST(FileFilter, PatternsIgnoreCaseAndTheAllFilesEntryMatchesNothing) {
    EXPECT_TRUE(CVqFileFilter(kVilkAndAll, "").Admits("/p/a.vilk"));
    EXPECT_TRUE(CVqFileFilter(kVilkAndAll, "").Admits("/p/A.VILK"));
    EXPECT_FALSE(CVqFileFilter(kVilkAndAll, "").Admits("/p/a.txt"));
    EXPECT_FALSE(CVqFileFilter(kVilkAndAll, "txt").Admits("/p/a.txt"));  // the filter wins
    EXPECT_FALSE(CVqFileFilter("All (*.*)|*.*", "").Admits("/p/a*"));    // no dot
    EXPECT_TRUE(CVqFileFilter("All (*.*)|*.*", "").Admits("/p/a.*"));
    // The pattern is trimmed; a description never matches.
    EXPECT_TRUE(CVqFileFilter("Data|  *.dat  |Text (*.txt)|*.csv", "").Admits("/p/a.dat"));
    EXPECT_FALSE(CVqFileFilter("Data|*.dat|a.txt|*.csv", "").Admits("/p/a.txt"));
    // The second pattern also counts.
    EXPECT_TRUE(CVqFileFilter("Data|*.dat|Text|*.csv|", "").Admits("/p/a.CSV"));
    // Only a description: nothing passes.
    EXPECT_FALSE(CVqFileFilter("Data", "").Admits("/p/a.dat"));
    // A short pattern admits every path with a dot.
    EXPECT_TRUE(CVqFileFilter("Any|*.", "").Admits("/p/a.b"));
}

TEST(FileFilter, PatternListsAsOneOrSeveralPatterns) {
    const char filter[] = "VILK Files (*.vilk)|*.vilk;*.vilk2|All Files (*.*)|*.*||";
    EXPECT_FALSE(CVqFileFilter(filter, "").Admits("/p/x.vilk"));
    EXPECT_TRUE(CVqFileFilter(filter, "").Admits("/p/x.vilk;*.vilk2"));
    const auto list = VqFilterPatterns::SemicolonList;
    EXPECT_TRUE(CVqFileFilter(filter, "", list).Admits("/p/x.VILK"));
    EXPECT_TRUE(CVqFileFilter(filter, "", list).Admits("/p/x.vilk2"));
    EXPECT_FALSE(CVqFileFilter(filter, "", list).Admits("/p/x.txt"));
    // Blanks around the list are trimmed, blanks after a ";" are not: " *.b" keeps ".b".
    EXPECT_TRUE(CVqFileFilter("D| *.a; *.b |", "", list).Admits("/p/x.a"));
    EXPECT_TRUE(CVqFileFilter("D| *.a; *.b |", "", list).Admits("/p/x.b"));
    EXPECT_FALSE(CVqFileFilter("D| *.a; *.b |", "", list).Admits("/p/x.ab"));
    EXPECT_TRUE(CVqFileFilter("D|*.a;*.b|", "", list).Admits("/p/x.ab"));
}

}  // namespace
