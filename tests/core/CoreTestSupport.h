// Helpers of the core tests: the unit library's names, the messages a validation leaves in a
// buffer, and Vilk files opened with the component's English texts.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ComponentResources.h"
#include "core/ValidationMessageBuffer.h"
#include "core/rimo/rimo.h"
#include "libs/rimo/RimoTables.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/support/VilkFiles.h"

namespace vqtest {

/// Key of the i-th item type the unit library knows.
inline int TypeKey(std::size_t i) {
    std::size_t count = 0;
    const RimoTableEntry* table = rimoItemTypeTable(&count);
    EXPECT_GT(count, i) << "the unit library knows too few item types";
    return i < count ? table[i].key : 0;
}

inline std::string TypeName(int key) {
    const char* text = nullptr;
    rimoGetItemTypeKey(key, &text);
    return text ? text : "";
}

/// Key of the first item type whose German name differs from its name in the unit library.
inline int GermanNamedTypeKey() {
    std::size_t count = 0;
    const RimoTableEntry* table = rimoItemTypeTable(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const char* german = nullptr;
        rimoGetItemTypeName(table[i].key, "de", &german);
        if (german && TypeName(table[i].key) != german) return table[i].key;
    }
    ADD_FAILURE() << "no item type has a German name of its own";
    return 0;
}

inline std::string UnitName(int key) {
    const char* text = nullptr;
    rimoGetUnitKey(key, &text);
    return text ? text : "";
}

/// One kind-2 entry of a buffer.
struct Msg {
    int verdict;
    std::string text;
    bool operator==(const Msg& o) const { return verdict == o.verdict && text == o.text; }
};

inline std::ostream& operator<<(std::ostream& os, const Msg& m) {
    return os << "{" << m.verdict << ", \"" << m.text << "\"}";
}

/// The single messages (kind 2) of a buffer, in order.
inline std::vector<Msg> Messages(const CValidationMessageBuffer& buffer) {
    std::vector<Msg> result;
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kMessage)
            result.push_back({item->m_verdict, item->m_text.str()});
    }
    return result;
}

/// The lines of the only entry of a buffer, which must be a message of several lines.
inline std::vector<std::string> OnlyLines(const CValidationMessageBuffer& buffer, int* verdict) {
    std::vector<std::string> lines;
    EXPECT_EQ(buffer.GetCount(), 1);
    POSITION pos = buffer.GetHeadPosition();
    if (!pos) return lines;
    const CValidationItem* item = buffer.GetNext(pos);
    EXPECT_EQ(item->m_kind, CValidationItem::kLines);
    for (int i = 0; i < item->m_lines.GetSize(); ++i) lines.push_back(item->m_lines[i].str());
    if (verdict) *verdict = item->m_verdict;
    return lines;
}

/// Vilk files of a test, validated with the component's English texts.
class CoreFileTest : public VilkFileTest {
protected:
    static void SetUpTestSuite() {
        VqVilkSelectionRegisterResources();
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", "en"));
    }

    /// Writes a file, then overwrites every occurrence of the bytes `from` with `to` (same
    /// length) and opens it: texts the writer refuses to write, as another writer might leave.
    VilkHeader* OpenPatched(const vilk::FileDesc& desc, const std::string& from,
                            const std::string& to) {
        EXPECT_EQ(from.size(), to.size());
        std::string bytes = ReadBytes(Write("patched.vilk", desc));
        std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        for (; at != std::string::npos; at = bytes.find(from, at + to.size()))
            bytes.replace(at, from.size(), to);
        return OpenPath(m_folder.Put("patched" + std::to_string(m_open.size()) + ".vilk", bytes));
    }
};

}  // namespace vqtest
