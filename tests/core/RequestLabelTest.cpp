// How the windows name an item request (VqRequestLabel), in English and German.
#include <gtest/gtest.h>

#include <string>

#include "core/RequestLabel.h"
#include "core/VqRqVilkItem.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using vqtest::TypeKey;
using vqtest::TypeName;

// Asks the type catalogue for the German name of a type key. If the call leaves text null, the
// helper returns an empty string, so the comparisons below still have something to compare.
std::string GermanName(int key) {
    const char* text = nullptr;
    rimoGetItemTypeName(key, "de", &text);
    return text ? text : "";
}

class RequestLabelTest : public vqtest::CoreFileTest {
protected:
    void SetUp() override {
        vqtest::CoreFileTest::SetUp();
        m_a = vqtest::GermanNamedTypeKey();
        // m_b always differs from m_a: it is key 1 when m_a happens to be key 0 and key 0
        // otherwise, so the two-type list names two distinct types.
        m_b = TypeKey(m_a == TypeKey(0) ? 1 : 0);
        CUIntArray types;
        types.Add(static_cast<UINT>(m_a));
        types.Add(static_cast<UINT>(m_b));
        // This request has a description, a single type and a type list all set, and both language
        // tests expect its label to be the description alone.
        m_described.SetSelectionDescr("Water level for the boundary");
        m_described.SetRimoType(m_a, 0);
        m_described.SetMultiRimoType(types);
        m_typed.SetRimoType(m_a, 0);
        // The tests expect the catalogue not to know this key, so its label falls back to the
        // unknown-type text in the current language.
        m_unknown.SetRimoType(-987654, 0);
        m_accepted.SetMultiRimoType(types);
        // An empty type list gets the same label as m_any, on which no type is ever set.
        m_emptyList.SetMultiRimoType(CUIntArray());
    }

    std::string Label(const CVqRqVilkItem& request) { return VqRequestLabel(request).str(); }

    int m_a = 0, m_b = 0;
    CVqRqVilkItem m_described, m_typed, m_unknown, m_accepted, m_emptyList, m_any;
};

TEST_F(RequestLabelTest, English) {
    EXPECT_EQ(Label(m_described), "Water level for the boundary");
    EXPECT_EQ(Label(m_typed), TypeName(m_a));
    EXPECT_EQ(Label(m_unknown), "This rimo type is unknown in this version ");
    EXPECT_EQ(Label(m_accepted), TypeName(m_a) + " or " + TypeName(m_b));
    EXPECT_EQ(Label(m_emptyList), "Any Item Type");
    EXPECT_EQ(Label(m_any), "Any Item Type");
}

// The user's language names the types and joins them; the host's description stays as given,
// and the interface's own text (GetSelectionDescr) names no list.
TEST_F(RequestLabelTest, GermanNamesAndWords) {
    // This guards against a type whose German name equals its English one. For such a type the
    // German checks below would pass even if the language never switched.
    ASSERT_NE(GermanName(m_a), TypeName(m_a));
    // Only the component's language is set to German, and only for the rest of this test.
    vqtest::ComponentLanguage german("de");
    EXPECT_EQ(Label(m_described), "Water level for the boundary");
    EXPECT_EQ(Label(m_typed), GermanName(m_a));
    EXPECT_EQ(Label(m_unknown), "Dieser Rimo-Typ ist in dieser Version unbekannt ");
    EXPECT_EQ(Label(m_accepted), GermanName(m_a) + " oder " + GermanName(m_b));
    EXPECT_EQ(Label(m_any), "Beliebiger Elementtyp");
    EXPECT_EQ(m_accepted.GetSelectionDescr().str(), "Beliebiger Elementtyp");
}

TEST_F(RequestLabelTest, HostModuleStaysCurrent) {
    // The host registers texts of its own and makes its module current. The labels must still come
    // from the component's English texts, and the host's module must still be current afterwards.
    static const VqStringEntry kHost[] = {{6628, "host text"}, {6839, " host or "}};
    HINSTANCE host = AfxRegisterResourceModule("LabelTestHost", "en", kHost, std::size(kHost));
    CVqResourceSwitch hostCurrent(host);
    EXPECT_EQ(Label(m_any), "Any Item Type");
    EXPECT_EQ(Label(m_accepted), TypeName(m_a) + " or " + TypeName(m_b));
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

}  // namespace
