// The file filter of the project dialogs: default extension, filter patterns and their
// surprising cases.
#include <gtest/gtest.h>

#include "projecthost/FileFilter.h"

namespace {

const char kVilkAndAll[] = "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||";

TEST(FileFilter, PathsWithoutDotAreRefused) {
    EXPECT_EQ(VqFilterFile("", "", ""), 0);
    EXPECT_EQ(VqFilterFile("", "", "/p/README"), 0);
    EXPECT_EQ(VqFilterFile("", "", "/p/a.txt"), 1);
    // The dot may be anywhere in the path, and the pattern needs none before its letters.
    EXPECT_EQ(VqFilterFile(kVilkAndAll, "", "/p.d/vilk"), 1);
}

TEST(FileFilter, DefaultExtensionComparesWithCase) {
    EXPECT_EQ(VqFilterFile("", "vilk", "/p/a.vilk"), 1);
    EXPECT_EQ(VqFilterFile("", "vilk", "/p/a.VILK"), 0);
    EXPECT_EQ(VqFilterFile("", "vilk", "/p/a.txt"), 0);
    EXPECT_EQ(VqFilterFile("", "vilk", "/p/a.xvilk"), 1);  // no "." needed before it
}

TEST(FileFilter, PatternsIgnoreCaseAndTheAllFilesEntryMatchesNothing) {
    EXPECT_EQ(VqFilterFile(kVilkAndAll, "", "/p/a.vilk"), 1);
    EXPECT_EQ(VqFilterFile(kVilkAndAll, "", "/p/A.VILK"), 1);
    EXPECT_EQ(VqFilterFile(kVilkAndAll, "", "/p/a.txt"), 0);
    EXPECT_EQ(VqFilterFile(kVilkAndAll, "txt", "/p/a.txt"), 0);  // the filter wins
    EXPECT_EQ(VqFilterFile("All (*.*)|*.*", "", "/p/a*"), 0);    // no dot
    EXPECT_EQ(VqFilterFile("All (*.*)|*.*", "", "/p/a.*"), 1);
    // The pattern is trimmed; a description never matches.
    EXPECT_EQ(VqFilterFile("Data|  *.dat  |Text (*.txt)|*.csv", "", "/p/a.dat"), 1);
    EXPECT_EQ(VqFilterFile("Data|*.dat|a.txt|*.csv", "", "/p/a.txt"), 0);
    // The second pattern also counts.
    EXPECT_EQ(VqFilterFile("Data|*.dat|Text|*.csv|", "", "/p/a.CSV"), 1);
    // Only a description: nothing passes.
    EXPECT_EQ(VqFilterFile("Data", "", "/p/a.dat"), 0);
    // A short pattern admits every path with a dot.
    EXPECT_EQ(VqFilterFile("Any|*.", "", "/p/a.b"), 1);
}

TEST(FileFilter, PatternListsAsOneOrSeveralPatterns) {
    const char filter[] = "VILK Files (*.vilk)|*.vilk;*.vilk2|All Files (*.*)|*.*||";
    EXPECT_EQ(VqFilterFile(filter, "", "/p/x.vilk"), 0);
    EXPECT_EQ(VqFilterFile(filter, "", "/p/x.vilk;*.vilk2"), 1);
    const auto list = VqFilterPatterns::SemicolonList;
    EXPECT_EQ(VqFilterFile(filter, "", "/p/x.VILK", list), 1);
    EXPECT_EQ(VqFilterFile(filter, "", "/p/x.vilk2", list), 1);
    EXPECT_EQ(VqFilterFile(filter, "", "/p/x.txt", list), 0);
    // Blanks around the list are trimmed, blanks after a ";" are not: " *.b" keeps ".b".
    EXPECT_EQ(VqFilterFile("D| *.a; *.b |", "", "/p/x.a", list), 1);
    EXPECT_EQ(VqFilterFile("D| *.a; *.b |", "", "/p/x.b", list), 1);
    EXPECT_EQ(VqFilterFile("D| *.a; *.b |", "", "/p/x.ab", list), 0);
    EXPECT_EQ(VqFilterFile("D|*.a;*.b|", "", "/p/x.ab", list), 1);
}

}  // namespace
