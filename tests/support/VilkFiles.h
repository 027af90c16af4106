// Vilk files for tests: descriptions of items and axes, and files written into a test folder
// and opened, each one closed at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkOpenFile.h"
#include "libs/pexa/VilkWriter.h"
#include "tests/support/TestFolder.h"

namespace vqtest {

/// An equidistant axis with the given point counts and intervals (1 to 4 dimensions).
inline vilk::AxisDesc EqAxis(std::vector<int> counts, std::vector<float> intervals) {
    static const int kKinds[] = {kVilkAxisNone, kVilkAxisEq1, kVilkAxisEq2, kVilkAxisEq3,
                                 kVilkAxisEq4};
    vilk::AxisDesc axis;
    axis.kind = kKinds[counts.size()];
    axis.intervals = std::move(intervals);
    axis.counts = std::move(counts);
    return axis;
}

/// An axis of any kind with these point counts: equidistant ones with origins 10, 20, … and
/// intervals 0.5, 1, …; non-equidistant and curvilinear ones with coordinates of their own.
inline vilk::AxisDesc GridAxis(int kind, std::vector<int> counts) {
    vilk::AxisDesc axis;
    axis.kind = kind;
    axis.unit = 1000;
    std::size_t points = 1;
    for (int c : counts) points *= static_cast<std::size_t>(c);
    for (std::size_t d = 0; d < counts.size(); ++d) {
        if (VilkIsEquidistant(kind)) {
            axis.origins.push_back(10.0f * (d + 1));
            axis.intervals.push_back(0.5f * (d + 1));
        } else {
            const std::size_t n =
                VilkAxisKindInfoOf(kind).grid == VilkGrid::kCurvilinear ? points : counts[d];
            std::vector<float> c;
            for (std::size_t i = 0; i < n; ++i)
                c.push_back(static_cast<float>(i * (d + 1)) + 0.25f);
            axis.coordinates.push_back(c);
        }
    }
    axis.counts = std::move(counts);
    return axis;
}

/// An item whose values ramp from `low` to `high`.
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

/// An item of water levels in metres whose values ramp from -1 to 2.
inline vilk::ItemDesc LevelItem(const std::string& name, vilk::AxisDesc axis) {
    return MakeItem(name, 100001, 1000, std::move(axis), -1.0, 2.0);
}

/// A test with a folder of its own, where it writes Vilk files and opens them; whatever it
/// opened is closed at its end.
class VilkFileTest : public ::testing::Test {
protected:
    /// The path of `name` in the test's folder.
    std::string Path(const std::string& name) const { return m_folder.Path(name); }
    /// Writes a file from its description and returns its path.
    std::string Write(const std::string& name, const vilk::FileDesc& desc) {
        std::string error;
        EXPECT_TRUE(vilk::WriteFile(Path(name), desc, &error)) << error;
        return Path(name);
    }
    /// Writes and opens a file; its header, null (and a test failure) when it cannot be read.
    VilkHeader* Open(const vilk::FileDesc& desc) {
        return OpenPath(Write("file" + std::to_string(m_open.size()) + ".vilk", desc));
    }
    /// Opens the file at `path` until the end of the test; its header, or null.
    VilkHeader* OpenPath(const std::string& path) {
        m_open.emplace_back(path.c_str());
        EXPECT_EQ(0, m_open.back().Result()) << path;
        return m_open.back().Header();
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
    /// The file of the last file opened.
    pexaFile* LastFile() const { return m_open.empty() ? nullptr : m_open.back().File(); }

    TestFolder m_folder;
    std::vector<CVilkOpenFile> m_open;
};

}  // namespace vqtest
