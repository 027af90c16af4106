// The component's string tables: every text loads in every language, the English texts the
// code relies on are exact, and translations keep the printf placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/CString.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"

namespace {
const UINT kFirstId = 6600;
const UINT kLastId = 6767;

struct CitedText {
    UINT id;
    const char* text;
};

// The English texts the validation messages and the dialogs are built from, exactly.
const CitedText kCited[] = {
    {6601, "Valid Items"},
    {6603, "No. of Time Steps >= %d"},
    {6604, "Select Item"},
    {6605, "Period Info."},
    {6606, "Constraints Info."},
    {6611, "Item Name"},
    {6612, "Item Type"},
    {6613, "Unit"},
    {6614, "X cell size"},
    {6615, "Y cell size"},
    {6616, "Z cell size"},
    {6617, "Y points"},
    {6618, "Maximum"},
    {6619, "Dimensions"},
    {6620, "Data Type"},
    {6621, "X points"},
    {6622, "Minimum"},
    {6623, "Z points"},
    {6624, "This rimo type is unknown in this version "},
    {6625, "Equidistant spatial axis expected"},
    {6628, "Any Item Type"},
    {6629, "Any item type accepted"},
    {6633, "At least %d item(s) must be selected"},
    {6634, "Minimum data value less than or equal %lf"},
    {6636, "%c-Axis interval = %lf"},
    {6637, "%c-Axis interval equal to %lf"},
    {6638, "Maximum data value greater than or equal %lf"},
    {6640, "Number of dimensions=%d"},
    {6641, "Number of dimensions = %d"},
    {6642, "Number of gridpoints in the %c-direction = %d"},
    {6643, "Number of gridpoints in the %c-direction greater than or equal %d"},
    {6644, "Number of gridpoints in the %c-direction equal to %d"},
    {6645, "Number of gridpoints in the %c-direction greater than or equal to %d"},
    {6649, "No. of Time Steps = %d"},
    {6650, "Start Date of Data Period:   No Calandar Axis found"},
    {6651, "Start Date of Data Period before "},
    {6652, "Time Step Length = %lf"},
    {6653, "Equidistant Calendar Axis"},
    {6654, "End Date of Data Period:   No Calandar Axis found"},
    {6655, "End Date of Data Period after "},
    {6656, "Validation of Data Period"},
    {6657, "The specified item number %d is not found in the vilk-file"},
    {6659, "Item Request No. %d"},
    {6661, "The number of Preselected Items is diffrent from the number of item requests"},
    {6663, "A vilk file required"},
    {6665, "Undefined file type"},
    {6668, "Unknown file type"},
    {6669, "Double"},
    {6670, "Text"},
    {6671, "unknown"},
    {6672, "Integer"},
    {6673, "No valid items"},
    {6675, "Unsigned Integer"},
    {6676, "Item"},
    {6677, "NOT A VILK FILE"},
    {6678, "Equidistant Time Axis"},
    {6680, "Float"},
    {6681, "Non Equidistant Time Axis"},
    {6684, "Short Integer"},
    {6685, "The number of preselected items is different \nfrom the number of item requests"},
    {6686, "UShort Integer"},
    {6687, "None"},
    {6689, " Status "},
    {6690, ": OK"},
    {6692, "#BMP(6610)"},
    {6694, ": Invalid"},
    {6696, "#BMP(6608)"},
    {6698, "Constraints"},
    {6699, " and"},
    {6700,
     "The spatial coordinate system shall be equidistant and all items shall have the same "
     "dimension"},
    {6701, "Equidistant spatial axis expected"},
    {6707, "Unknow data file type"},
    {6733, "Data file type = %s"},
    {6737, "All items must be of floating point type"},
    {6738, "All items shall have the same size"},
    {6739, "All items, both static and dynamic, must be %1d-dimensional"},
    {6740, "All items, both static and dynamic, must have %d gridpoints in the %c-direction"},
    {6741,
     "All items, both static and dynamic, must have at least %d gridpoints in the %c-direction"},
    {6742, "All items, both static and dynamic, must have %c-Axis interval equal to %lf"},
    {6749, "Generic data for general use"},
    {6750, "Validation of global file properties"},
    {6751, "Total number of items in file = %d"},
    {6752, "Total number of items in file greater than or equal to %d"},
    {6753, "-XYZF"},
    {6757, "Total number of items in file less than or equal to %d"},
    {6758, "F cell size"},
    {6759, "F points"},
    {6760, "All dynamic items must be %1d-dimensional"},
    {6761, "All dynamic items must have %c-Axis interval equal to %lf"},
    {6762, "Orientation = %lf"},
    {6763, "Projection = "},
    {6764, "Longitude = %lf"},
    {6765, "Latitude = %lf"},
    {6766,
     "The spatial coordinate system has no constraint but all items shall have the same size "
     "and dimension"},
    {6767, "Don't use"},
};

// The names of the data-file types: their texts are our own, but each must exist.
const UINT kDataFileTypeIds[] = {6708, 6709, 6710, 6711, 6712, 6713, 6714, 6715, 6716,
                                 6717, 6718, 6719, 6720, 6721, 6722, 6723, 6724, 6725,
                                 6726, 6727, 6728, 6729, 6730, 6731, 6732, 6734, 6735,
                                 6736, 6743, 6744, 6745, 6746, 6747, 6748};

// Texts that read the same in German: the component's name, words German shares, symbols and
// bitmap references.
const UINT kSameInGerman[] = {6600, 6618, 6622, 6670, 6689, 6690, 6692, 6696, 6753};

const char* const kLanguages[] = {"en", "de"};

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

TEST(StringTable, BothLanguageModulesExist) {
    for (const char* language : kLanguages) {
        HINSTANCE module = Module(language);
        ASSERT_NE(module, nullptr) << language;
        EXPECT_STREQ(AfxGetResourceModuleLanguage(module), language);
        EXPECT_STREQ(AfxGetResourceModuleName(module), "VqVilkSelection");
    }
}

TEST(StringTable, CitedEnglishTextsAreExact) {
    HINSTANCE english = Module("en");
    for (const CitedText& cited : kCited) {
        const char* text = AfxLoadResourceString(english, cited.id);
        ASSERT_NE(text, nullptr) << cited.id;
        EXPECT_STREQ(text, cited.text) << cited.id;
    }
}

TEST(StringTable, CitedAndTypeNameIdsLoadInEveryLanguage) {
    std::vector<UINT> ids;
    for (const CitedText& cited : kCited) ids.push_back(cited.id);
    ids.insert(ids.end(), std::begin(kDataFileTypeIds), std::end(kDataFileTypeIds));
    for (const char* language : kLanguages) {
        HINSTANCE module = Module(language);
        for (UINT id : ids) {
            const char* text = AfxLoadResourceString(module, id);
            ASSERT_NE(text, nullptr) << language << " " << id;
            EXPECT_NE(*text, '\0') << language << " " << id;
        }
    }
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
    EXPECT_GE(held, static_cast<int>(std::size(kCited) + std::size(kDataFileTypeIds)));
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

TEST(StringTable, LoadStringAndFormatUseTheCurrentModule) {
    CVqResourceSwitch english(Module("en"));
    CString text;
    ASSERT_TRUE(text.LoadString(6659));
    EXPECT_STREQ(text, "Item Request No. %d");
    text.Format(6659, 3);
    EXPECT_STREQ(text, "Item Request No. 3");
    {
        CVqResourceSwitch german(Module("de"));
        ASSERT_TRUE(text.LoadString(6659));
        EXPECT_STRNE(text, "Item Request No. %d");
    }
    ASSERT_TRUE(text.LoadString(6742));
    text.Format(6742, 'X', 2.5);
    EXPECT_STREQ(text,
                 "All items, both static and dynamic, must have X-Axis interval equal to 2.500000");
}
}  // namespace
