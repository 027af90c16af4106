// Helpers of the item request tests: Vilk files written into a temporary folder, and readers of
// the messages a validation leaves in a buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentResources.h"
#include "core/ValidationMessageBuffer.h"
#include "core/pexa/pexa.h"
#include "core/rimo/rimo.h"
#include "libs/pexa/VilkWriter.h"
#include "libs/rimo/RimoTables.h"
#include "platform/ResourceModule.h"
#include "resources/VqVilkSelectionResources.h"

namespace vqtest {

/// An equidistant axis with the given point counts and intervals (1 to 4 dimensions).
inline vilk::AxisDesc EqAxis(std::vector<int> counts, std::vector<float> intervals) {
    static const int kKinds[] = {1, 2, 5, 8, 11};
    vilk::AxisDesc axis;
    axis.kind = kKinds[counts.size()];
    axis.intervals = std::move(intervals);
    axis.counts = std::move(counts);
    return axis;
}

/// A dynamic item whose values ramp from `low` to `high`.
inline vilk::ItemDesc MakeItem(const std::string& name, int type, int unit, vilk::AxisDesc axis,
                               double low = 0.0, double high = 1.0) {
    vilk::ItemDesc item;
    item.name = name;
    item.type = type;
    item.unit = unit;
    item.axis = std::move(axis);
    item.rampMin = low;
    item.rampMax = high;
    return item;
}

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

/// Writes Vilk files into a temporary folder and opens them; everything opened is closed and
/// removed at the end of the test. The component's texts are the English ones.
class VilkFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VqVilkSelectionRegisterResources();
        VqSetComponentResourceHandle(AfxFindResourceModule("VqVilkSelection", "en"));
    }

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_item_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }

    void TearDown() override {
        for (auto& [header, file] : m_open) {
            vilkFileClose(header, &file);
            vilkHeaderDestroy(&header);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    /// Writes and opens a file; null (and a test failure) when that does not work.
    VilkHeader* Open(const vilk::FileDesc& desc) {
        const std::string path =
            (m_dir / ("file" + std::to_string(m_open.size()) + ".vilk")).string();
        std::string error;
        EXPECT_TRUE(vilk::WriteFile(path, desc, &error)) << error;
        VilkHeader* header = nullptr;
        pexaFile* file = nullptr;
        EXPECT_EQ(vilkFileRead(path.c_str(), &header, &file), 0) << path;
        if (!header) return nullptr;
        m_open.emplace_back(header, file);
        return header;
    }

    /// Writes a file, then overwrites every occurrence of the bytes `from` with `to` (same
    /// length) and opens it: texts the writer refuses to write, as another writer might leave.
    VilkHeader* OpenPatched(const vilk::FileDesc& desc, const std::string& from,
                            const std::string& to) {
        EXPECT_EQ(from.size(), to.size());
        VilkHeader* written = Open(desc);
        if (!written) return nullptr;
        const std::string path =
            (m_dir / ("file" + std::to_string(m_open.size() - 1) + ".vilk")).string();
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        for (; at != std::string::npos; at = bytes.find(from, at + to.size()))
            bytes.replace(at, from.size(), to);
        const std::string patched = path + ".patched";
        std::ofstream(patched, std::ios::binary) << bytes;
        VilkHeader* header = nullptr;
        pexaFile* file = nullptr;
        EXPECT_EQ(vilkFileRead(patched.c_str(), &header, &file), 0) << patched;
        if (!header) return nullptr;
        m_open.emplace_back(header, file);
        return header;
    }

    /// Opens a file holding just these dynamic items.
    VilkHeader* OpenItems(std::vector<vilk::ItemDesc> items) {
        vilk::FileDesc desc;
        desc.title = "test";
        desc.dataType = 1;
        desc.items = std::move(items);
        return Open(desc);
    }

    /// Dynamic item 1 of a file holding only `item`.
    absItemS* OneItem(const vilk::ItemDesc& item) {
        VilkHeader* header = OpenItems({item});
        return header ? vilkItemD(header, 1) : nullptr;
    }

    std::filesystem::path m_dir;
    std::vector<std::pair<VilkHeader*, pexaFile*>> m_open;
};

}  // namespace vqtest
