// Tests of CValidationMessageBuffer: counting, clearing and the text form of every kind of entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "core/ValidationMessageBuffer.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"
#include "tests/support/ComponentLanguage.h"

namespace {

// A host's own module with status texts of its own: they must never reach the buffer's text.
const VqStringEntry kHostStrings[] = {{6690, "HOST-OK"}, {6694, "HOST-INVALID"}, {6699, " HOST"}};

class ValidationMessageBufferTest : public ::testing::Test {
protected:
    // Each test first makes the component's English module the component's handle and then makes a
    // separate host module the current one. This lets every test tell the component's status words
    // apart from the host's.
    void SetUp() override {
        VqVilkSelectionRegisterResources();
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", "en"));
        m_host = AfxRegisterResourceModule("BufferTestHost", "en", kHostStrings,
                                           std::size(kHostStrings));
        // The handle that was current before the host is saved so that TearDown can make it
        // current again. Without this, the host module would stay current for the tests that run
        // later in the same process.
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(m_host);
    }
    void TearDown() override { AfxSetResourceHandle(m_previous); }

    // Copies the texts into a CStringArray for the calls that take a list of lines.
    static CStringArray Lines(const std::vector<const char*>& texts) {
        CStringArray lines;
        for (const char* t : texts) lines.Add(t);
        return lines;
    }

    HINSTANCE m_host = nullptr;
    HINSTANCE m_previous = nullptr;
    // gtest builds a new fixture for each test, so this buffer starts empty in every test that
    // uses it.
    CValidationMessageBuffer m_buffer;
};

// Each case fills a fresh buffer through `fill` and expects its text byte for byte.
struct TextCase {
    const char* name;
    void (*fill)(CValidationMessageBuffer&);
    const char* text;
};

// The expected texts show the format. A header ends in ": \n". A single message gets a leading tab
// unless nothing was written before it. Every line of a line list starts with a tab, the lines
// before the last end in " and \n", and only the last line carries the status. Verdict 1 reads OK,
// and any other verdict (0, 2 or -1) reads Invalid.
const TextCase kTextCases[] = {
    {"Empty", [](CValidationMessageBuffer&) {}, ""},
    {"DocumentedExample",
     [](CValidationMessageBuffer& b) {
         b.AddHeader("Validation of global file properties");
         b.AddValidationMessage(1, CString("Total number of items in file = 3"));
         CStringArray lines;
         lines.Add("first");
         lines.Add("second");
         b.AddValidationMessage(0, lines);
         lines.SetAt(0, "changed");  // the buffer has its own copy
     },
     "Validation of global file properties: \n"
     "\tTotal number of items in file = 3: OK  \n"
     "\tfirst and \n"
     "\tsecond: Invalid  \n"},
    {"MessageFirstHasNoTab",
     [](CValidationMessageBuffer& b) { b.AddValidationMessage(1, CString("m")); }, "m: OK  \n"},
    {"MessageAfterHeaderHasTab",
     [](CValidationMessageBuffer& b) {
         b.AddHeader("H");
         b.AddValidationMessage(1, CString("m"));
     },
     "H: \n\tm: OK  \n"},
    {"SecondMessageHasTab",
     [](CValidationMessageBuffer& b) {
         b.AddValidationMessage(0, CString("a"));
         b.AddValidationMessage(1, CString("b"));
     },
     "a: Invalid  \n\tb: OK  \n"},
    {"HeadersOnly",
     [](CValidationMessageBuffer& b) {
         b.AddHeader("One");
         b.AddHeader("");
     },
     "One: \n: \n"},
    {"VerdictTwoIsInvalid",
     [](CValidationMessageBuffer& b) { b.AddValidationMessage(2, CString("m")); },
     "m: Invalid  \n"},
    {"VerdictMinusOneIsInvalid",
     [](CValidationMessageBuffer& b) { b.AddValidationMessage(-1, CString("m")); },
     "m: Invalid  \n"},
    {"LinesWithoutLinesAddNothing",
     [](CValidationMessageBuffer& b) {
         CStringArray none;
         // An empty line list writes nothing at all, not even a status.
         b.AddValidationMessage(1, none);
     },
     ""},
    {"OneLineEndsInStatus",
     [](CValidationMessageBuffer& b) {
         CStringArray one;
         one.Add("only");
         // A one-line list still begins with a tab, unlike a single message at the head of the
         // buffer.
         b.AddValidationMessage(1, one);
     },
     "\tonly: OK  \n"},
    {"LinesAlwaysStartWithTab",
     [](CValidationMessageBuffer& b) {
         CStringArray three;
         three.Add("x");
         three.Add("y");
         three.Add("z");
         b.AddValidationMessage(-1, three);
     },
     "\tx and \n\ty and \n\tz: Invalid  \n"},
    {"EmptyLinesEntryLeavesNextMessageUntabbed",
     [](CValidationMessageBuffer& b) {
         CStringArray none;
         b.AddValidationMessage(1, none);
         // The empty list before this message wrote no text, so the message is written as if it
         // came first and gets no tab.
         b.AddValidationMessage(1, CString("m"));
     },
     "m: OK  \n"},
};

TEST_F(ValidationMessageBufferTest, TextOfEveryKindOfEntry) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        CValidationMessageBuffer buffer;
        // A fresh buffer for each case keeps one case's entries out of the next case's text.
        c.fill(buffer);
        EXPECT_EQ(buffer.GetBufferAsText().str(), c.text);
    }
}

TEST_F(ValidationMessageBufferTest, StatusWordsComeFromTheComponentAndHostModuleIsRestored) {
    m_buffer.AddValidationMessage(1, CString("a"));
    CStringArray lines = Lines({"b", "c"});
    m_buffer.AddValidationMessage(0, lines);
    // The host module is current while the text is built. A status word read from the current
    // module would therefore show up as HOST-OK or HOST-INVALID in the text.
    ASSERT_EQ(AfxGetResourceHandle(), m_host);
    EXPECT_EQ(m_buffer.GetBufferAsText().str(), "a: OK  \n\tb and \n\tc: Invalid  \n");
    EXPECT_EQ(AfxGetResourceHandle(), m_host);
}

TEST_F(ValidationMessageBufferTest, StatusWordsFollowTheComponentsLanguage) {
    HINSTANCE german = AfxFindResourceModule("VqVilkSelection", "de");
    ASSERT_NE(german, nullptr);
    CString invalid;
    {
        CVqResourceSwitch toGerman(german);
        // Reads the German module's entry under the same id for which the host supplies
        // HOST-INVALID. The test then expects this text where ": Invalid" stands in English.
        invalid.LoadString(6694);
    }
    // This guards against a German text equal to the English one, which would let the check pass
    // without the language taking effect.
    ASSERT_NE(invalid, ": Invalid");
    std::string text;
    {
        // Only the component's language changes here. The host module stays current, as the last
        // check confirms.
        vqtest::ComponentLanguage scope(german);
        m_buffer.AddValidationMessage(0, CString("a"));
        text = m_buffer.GetBufferAsText().str();
    }
    EXPECT_EQ(text, "a" + invalid.str() + "  \n");
    EXPECT_EQ(AfxGetResourceHandle(), m_host);
}

TEST_F(ValidationMessageBufferTest, EntriesReadBackInInsertionOrder) {
    m_buffer.AddHeader("H");
    m_buffer.AddValidationMessage(2, CString("m"));
    CStringArray lines = Lines({"l1", "l2"});
    m_buffer.AddValidationMessage(1, lines);

    // GetNext returns the entry at pos and moves pos on; after the last entry, pos is null.
    POSITION pos = m_buffer.GetHeadPosition();
    const CValidationItem* header = m_buffer.GetNext(pos);
    const CValidationItem* message = m_buffer.GetNext(pos);
    const CValidationItem* several = m_buffer.GetNext(pos);
    EXPECT_EQ(pos, nullptr);
    // The kinds are 1 for a header, 2 for a single message and 3 for a line list. A header is
    // stored with verdict 0.
    EXPECT_EQ(header->m_kind, 1);
    EXPECT_EQ(header->m_text, "H");
    EXPECT_EQ(header->m_verdict, 0);
    EXPECT_EQ(message->m_kind, 2);
    EXPECT_EQ(message->m_text, "m");
    EXPECT_EQ(message->m_verdict, 2);
    EXPECT_EQ(several->m_kind, 3);
    // A line-list entry keeps m_text empty and holds its lines in m_lines.
    EXPECT_TRUE(several->m_text.IsEmpty());
    ASSERT_EQ(several->m_lines.GetSize(), 2);
    EXPECT_EQ(several->m_lines[1], "l2");
}

TEST_F(ValidationMessageBufferTest, ClearBufferEmptiesAndAllowsReuse) {
    m_buffer.ClearBuffer();  // clearing an empty buffer does nothing
    m_buffer.AddHeader("H");
    m_buffer.AddValidationMessage(1, CString("m"));
    m_buffer.ClearBuffer();
    EXPECT_EQ(m_buffer.GetCount(), 0);
    EXPECT_EQ(m_buffer.GetBufferAsText().str(), "");
    // After clearing, the buffer takes new entries again, and the first of them is once more
    // written without a tab.
    m_buffer.AddValidationMessage(1, CString("again"));
    EXPECT_EQ(m_buffer.GetCount(), 1);
    EXPECT_EQ(m_buffer.GetBufferAsText().str(), "again: OK  \n");
}

}  // namespace
