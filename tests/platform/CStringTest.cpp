// CString: formatting of any length, the printf conversions callers use, loading from the
// current resource module, and the edge cases of the substring and editing calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/ResourceModule.h"

namespace {

TEST(CStringFormat, LongResultsAreComplete) {
    // A 150 KiB argument; the expected length adds 5 characters: "<", "|", "42" and ">".
    const std::string big(150 * 1024, 'x');
    CString text;
    text.Format("<%s|%d>", big.c_str(), 42);
    ASSERT_EQ(text.GetLength(), static_cast<int>(big.size()) + 5);
    EXPECT_EQ(text.str(), "<" + big + "|42>");
    // Formatting into itself from its own text must not read freed memory.
    CString self("abc");
    self.Format("%s%s", self.GetString(), self.GetString());
    EXPECT_STREQ(self, "abcabc");
}

TEST(CStringFormat, Conversions) {
    struct Case {
        CString actual;
        const char* expected;
    };
    // Forwards any argument list to Format, so each case is built in one expression.
    auto format = [](auto... args) {
        CString s;
        s.Format(args...);
        return s;
    };
    const Case cases[] = {
        {format("%d", -17), "-17"},
        {format("%5d|%-5d|", 3, 4), "    3|4    |"},
        {format("%f", 2.5), "2.500000"},
        {format("%.2f", 1.005e3), "1005.00"},
        {format("%g", 0.0001), "0.0001"},
        {format("%g", 1e20), "1e+20"},
        {format("%g", 100000.0), "100000"},
        {format("%s and %s", "this", "that"), "this and that"},
        {format("%ld", 1234567890123L), "1234567890123"},
        {format("%u", 4000000000u), "4000000000"},
        {format("%x %X %04x", 255u, 255u, 10u), "ff FF 000a"},
        {format("%lf", -0.125), "-0.125000"},
        {format("%c-Axis interval = %lf", 'Y', 10.0), "Y-Axis interval = 10.000000"},
        {format("%1d-dimensional", 3), "3-dimensional"},
        {format("100%%"), "100%"},
        {format("%s", ""), ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
}

// A small module of our own so the test does not depend on the component's texts.
const VqStringEntry kTestStrings[] = {
    {1, "plain"},
    {2, "Item Request No. %d"},
    {3, ""},
};

TEST(CStringLoad, FromTheCurrentModuleOnly) {
    HINSTANCE module =
        AfxRegisterResourceModule("CStringTest", "en", kTestStrings, std::size(kTestStrings));
    CString text("old");
    {
        // With no current module the load fails; this switch holds only inside the block, and the
        // one after it makes the registered module current.
        CVqResourceSwitch current(nullptr);
        // The failed load also empties the text, as the next check shows.
        EXPECT_FALSE(text.LoadString(1)) << "no current module";
        EXPECT_TRUE(text.IsEmpty());
    }
    CVqResourceSwitch current(module);
    EXPECT_TRUE(text.LoadString(1));
    EXPECT_STREQ(text, "plain");
    // An empty entry loads with success, while the missing id below fails; both leave the text
    // empty.
    EXPECT_TRUE(text.LoadString(3));
    EXPECT_TRUE(text.IsEmpty());
    text = "old";
    EXPECT_FALSE(text.LoadString(99));
    EXPECT_TRUE(text.IsEmpty());
    // With an unsigned id, Format takes its format text from the current module: entry 2 with 7
    // gives "Item Request No. 7".
    text.Format(2u, 7);
    EXPECT_STREQ(text, "Item Request No. 7");
    text.Format(99u, 7);
    EXPECT_TRUE(text.IsEmpty()) << "a missing format text formats nothing";
}

// Negative counts give an empty result, counts past the end stop at the end, and Mid with a
// negative start begins at 0.
TEST(CStringParts, LeftMidRightClampToTheText) {
    const CString s("abcdef");
    struct Case {
        CString actual;
        const char* expected;
    } cases[] = {
        {s.Left(0), ""},          {s.Left(2), "ab"},     {s.Left(10), "abcdef"},
        {s.Left(-1), ""},         {s.Right(2), "ef"},    {s.Right(10), "abcdef"},
        {s.Right(-3), ""},        {s.Mid(2), "cdef"},    {s.Mid(6), ""},
        {s.Mid(9), ""},           {s.Mid(-2), "abcdef"}, {s.Mid(1, 3), "bcd"},
        {s.Mid(4, 10), "ef"},     {s.Mid(2, -1), ""},    {CString().Mid(0, 1), ""},
        {CString().Right(1), ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
}

TEST(CStringParts, FindAndReverseFind) {
    const CString s("a.b.c");
    // Finding from 2 gives the dot at 3; from 4 or 5 there is no dot left, and a negative start
    // gives -1 instead of being clamped as in Mid.
    const int found[] = {s.Find('.'),        s.Find('.', 2),     s.Find('.', 4),
                         s.Find('.', 5),     s.Find('.', -1),    s.Find('x'),
                         s.ReverseFind('.'), s.ReverseFind('x'), CString().Find('a')};
    EXPECT_EQ(std::vector<int>(std::begin(found), std::end(found)),
              (std::vector<int>{1, 3, -1, -1, -1, -1, 3, -1, -1}));
}

TEST(CStringEdit, Trim) {
    EXPECT_STREQ(CString("  a b \t\n").Trim(), "a b");
    EXPECT_STREQ(CString(" \t ").Trim(), "");
}

TEST(CStringEdit, CaseCompareAndConcatenation) {
    CString s("MiXed 1");
    EXPECT_EQ(s.Compare("MiXed 1"), 0);
    EXPECT_LT(s.Compare("mixed 1"), 0);
    EXPECT_EQ(s.CompareNoCase("mixed 1"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abc").CompareNoCase("AB"), 0);
    // A null argument compares as smaller than any text.
    EXPECT_GT(CString("a").Compare(nullptr), 0);
    CString joined;
    joined += "a";
    joined += CString("b");
    joined += 'c';
    // Appending a null pointer adds nothing.
    joined += static_cast<const char*>(nullptr);
    EXPECT_STREQ(joined, "abc");
    EXPECT_TRUE(joined == "abc");
    EXPECT_TRUE("abd" != joined);
    EXPECT_STREQ("<" + joined + ">", "<abc>");
    // The pointer points into joined's own buffer at "bc", so the assignment has to read it before
    // the old buffer goes.
    joined = joined.GetString() + 1;  // assigning a pointer into itself
    EXPECT_STREQ(joined, "bc");
    joined.Empty();
    EXPECT_TRUE(joined.IsEmpty());
    // The length form takes only the first 3 characters.
    EXPECT_STREQ(CString("abcdef", 3), "abc");
}

TEST(CStringEdit, IndexOutOfRangeThrows) {
    CString s("ab");
    EXPECT_EQ(s.GetAt(1), 'b');
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    // Even index 0 of an empty string throws.
    EXPECT_THROW(CString()[0], CInvalidArgException);
}

// Commas and spaces both separate, and runs of them, leading or trailing, are skipped; after the
// last token, an empty result comes back and at is set to -1.
TEST(CStringEdit, Tokenize) {
    const CString list(",x,,y z,");
    int at = 0;
    EXPECT_STREQ(list.Tokenize(", ", at), "x");
    EXPECT_STREQ(list.Tokenize(", ", at), "y");
    EXPECT_STREQ(list.Tokenize(", ", at), "z");
    EXPECT_STREQ(list.Tokenize(", ", at), "");
    EXPECT_EQ(at, -1);
}

}  // namespace
