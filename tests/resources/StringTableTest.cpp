// The component's string tables: both languages hold the same texts, translations keep the
// printf placeholders and the form that carries meaning. (The English texts themselves are
// pinned by the validation tests and the tools' outputs.)
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"

namespace {
const UINT kFirstId = 6600;
const UINT kLastId = 6865;

// Texts that read the same in German: the component's name, words German shares, symbols and
// bitmap references.
const UINT kSameInGerman[] = {6600, 6618, 6622, 6670, 6689, 6690, 6692, 6696, 6753};

HINSTANCE Module(const char* language) {
    VqVilkSelectionRegisterResources();
    return AfxFindResourceModule("VqVilkSelection", language);
}

// The printf conversions of a text in order, each with its flags, width, precision and length
// ("%1d", "%lf"); "%%" is a literal per cent and not counted.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        size_t end = at + 1;
        if (end < text.size() && text[end] == '%') {
            at = end + 1;
            continue;
        }
        end = text.find_first_not_of("-+ #0123456789.hlL", end);
        if (end == std::string::npos) break;
        found.push_back(text.substr(at, end - at + 1));
        at = end + 1;
    }
    return found;
}

// Every id in the range that one language holds, the other holds too, and the German text is a
// translation: same placeholders in the same order. Ids outside the range are not ours.
TEST(StringTable, LanguagesHoldTheSameIdsWithTheSamePlaceholders) {
    HINSTANCE english = Module("en");
    HINSTANCE german = Module("de");
    int held = 0;
    int translated = 0;
    for (UINT id = kFirstId; id <= kLastId; ++id) {
        const char* en = AfxLoadResourceString(english, id);
        const char* de = AfxLoadResourceString(german, id);
        ASSERT_EQ(en == nullptr, de == nullptr) << id;
        if (!en) continue;
        ++held;
        EXPECT_EQ(Placeholders(en), Placeholders(de))
            << id << ": \"" << en << "\" / \"" << de << "\"";
        if (std::string(en) != de) {
            ++translated;
        } else {
            EXPECT_NE(std::find(std::begin(kSameInGerman), std::end(kSameInGerman), id),
                      std::end(kSameInGerman))
                << id << " is not translated: \"" << en << "\"";
        }
    }
    EXPECT_EQ(translated, held - static_cast<int>(std::size(kSameInGerman)));
    EXPECT_EQ(AfxLoadResourceString(english, kFirstId - 1), nullptr);
    EXPECT_EQ(AfxLoadResourceString(english, kLastId + 1), nullptr);
}

// Texts whose blanks, symbols or line break carry meaning keep them in German.
TEST(StringTable, GermanKeepsSignificantForm) {
    HINSTANCE german = Module("de");
    const std::string axes = AfxLoadResourceString(german, 6753);
    EXPECT_EQ(axes, "-XYZF");
    struct Form {
        UINT id;
        bool leadingBlank;
        bool trailingBlank;
    };
    const Form forms[] = {{6624, false, true},  {6651, false, true}, {6655, false, true},
                          {6663, false, false}, {6689, true, true},  {6699, true, false},
                          {6763, false, true}};
    for (const Form& form : forms) {
        std::string text = AfxLoadResourceString(german, form.id);
        ASSERT_FALSE(text.empty()) << form.id;
        EXPECT_EQ(text.front() == ' ', form.leadingBlank) << form.id << " \"" << text << "\"";
        EXPECT_EQ(text.back() == ' ', form.trailingBlank) << form.id << " \"" << text << "\"";
    }
    const std::string twoLines = AfxLoadResourceString(german, 6685);
    EXPECT_NE(twoLines.find('\n'), std::string::npos);
    for (UINT id : {6690u, 6694u}) {
        EXPECT_EQ(std::string(AfxLoadResourceString(german, id)).rfind(": ", 0), 0u) << id;
    }
}

}  // namespace
