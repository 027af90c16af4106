// Reading the fixed-form start date and time of a calendar axis: the same numbers, and the same
// texts refused, as the C library's "%d-%d-%d" and "%d:%d:%d" give.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/TimeAxis.h"
#include "platform/CivilDate.h"

namespace {

TEST(TimeAxis, NumberTriplesReadAsTheCLibraryReadsThem) {
    // The texts mix valid triples with leading blanks, signs, doubled separators, trailing text,
    // missing or extra fields, empty input and numbers far outside the int range. The set of texts
    // accepted and the values read are both compared with what sscanf gives.
    const char* const texts[] = {"2020-01-01",
                                 "1999-12-31",
                                 "0-0-0",
                                 "2020-1-1",
                                 " 2020- 01-\t01",
                                 "+2020-+1--1",
                                 "-5-06-07",
                                 "2020-01-01 ",
                                 "2020 -01-01",
                                 "2020-01",
                                 "2020-01-01-02",
                                 "2020--01-01",
                                 "2020-01-x",
                                 "x-01-01",
                                 "",
                                 "-",
                                 "2020-01-",
                                 "4294969316-01-01",
                                 "99999999999999999999-1-1",
                                 "-99999999999999999999-1-1",
                                 "9223372036854775807-1-1",
                                 "9223372036854775808-1-1",
                                 "-9223372036854775808-1-1",
                                 "0000000000000000000000002020-01-01",
                                 "12:00:00",
                                 "23:59:59",
                                 "1:2:3",
                                 "12:00",
                                 "12:00:00:00",
                                 "12-00-00",
                                 " 1: 2: 3"};
    for (const char* text : texts) {
        // Each text is tried with both separators. A date read with ':' and a time read with '-'
        // must therefore be refused exactly where sscanf refuses them.
        for (char separator : {'-', ':'}) {
            SCOPED_TRACE(testing::Message() << "\"" << text << "\" with '" << separator << "'");
            // This builds "%d-%d-%d%n" or "%d:%d:%d%n". The trailing %n stores how many characters
            // were consumed and does not count toward sscanf's return value of 3.
            const char format[] = {'%', 'd', separator, '%', 'd', separator,
                                   '%', 'd', '%',       'n', '\0'};
            int expected[3] = {0, 0, 0};
            int used = 0;
            // A text counts as read only if all three numbers convert and nothing follows them.
            // For "2020-01-01 " the count stops at the blank, so the text is refused. " 2020-
            // 01-\t01" is accepted, because %d skips white space before each number.
            const bool scanned =
                std::sscanf(text, format, &expected[0], &expected[1], &expected[2], &used) == 3 &&
                text[used] == '\0';
            int numbers[3] = {0, 0, 0};
            // ASSERT stops at the first disagreement, so the trace names the exact text and
            // separator that differ.
            ASSERT_EQ(scanned, VqReadNumberTriple(text, separator, numbers));
            // Numbers are compared only for accepted texts. For refused texts, whatever the
            // function leaves in numbers is not checked.
            if (scanned) {
                EXPECT_EQ(expected[0], numbers[0]);
                EXPECT_EQ(expected[1], numbers[1]);
                EXPECT_EQ(expected[2], numbers[2]);
            }
        }
    }
    int numbers[3];
    // A null text must be refused rather than read.
    EXPECT_FALSE(VqReadNumberTriple(nullptr, '-', numbers));
}

}  // namespace
