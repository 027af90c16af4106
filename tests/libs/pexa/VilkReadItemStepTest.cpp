// Reading one time step of an item: files are made with `vilk make` from known values and ramps,
// then read back step by step, and every refusal is checked with its code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/pexa/VilkOpenFile.h"
#include "core/pexa/pexa.h"
#include "tests/support/ToolRun.h"

namespace {

using vqtest::ReadBytes;
using vqtest::WriteBytes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ReadItemStep : public ::testing::Test {
protected:
    /// Makes `name` with `vilk make` from the JSON description `json`; its path.
    std::string Make(const std::string& name, const std::string& json) {
        WriteBytes(m_folder.Path(name + ".json"), json);
        const vqtest::ToolRun run =
            vqtest::RunTool(m_folder, "'" VILK_TOOL "' make " + name + ".json " + name);
        EXPECT_EQ(0, run.status) << run.err;
        return m_folder.Path(name);
    }
    /// Reads step `step` of `item` with `count` values; the result code, values in `out`.
    static int Read(const CVilkOpenFile& f, absItemS* item, long long step, long long count,
                    std::vector<double>& out) {
        out.assign(static_cast<std::size_t>(count > 0 ? count : 1), -12345.0);
        return vilkReadItemStep(f.Header(), f.File(), item, step, out.data(), count);
    }
    /// Expects `got` to equal `want`, NaN where `want` has NaN.
    static void ExpectValues(const std::vector<double>& want, const std::vector<double>& got) {
        ASSERT_EQ(want.size(), got.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (std::isnan(want[i]))
                EXPECT_TRUE(std::isnan(got[i])) << "value " << i;
            else
                EXPECT_EQ(want[i], got[i]) << "value " << i;
        }
    }

    vqtest::TestFolder m_folder;
};

// Three steps of a 2 x 2 grid, from known values with a NaN, in both stored data types; a
// static item of the same values after them.
std::string KnownValues(int dataType) {
    const std::string type = std::to_string(dataType);
    return R"({"time":{"kind":3,"start_date":"2020-01-01","start_time":"00:00:00","step":3600,
                "steps":3},
      "items":[{"name":"a","type":100001,"unit":1000,"data_type":)" +
           type + R"(,"axis":{"kind":5,"counts":[2,2],"intervals":[10,10]},
                "values":[1.5,-2.25,"NaN",4,  5,6,7,8.125,  9,10,11,1e30]},
               {"name":"ramp","type":100001,"unit":1000,"data_type":)" +
           type + R"(,"axis":{"kind":2,"counts":[4],"intervals":[1]},"min":0,"max":11}],
      "static_items":[{"name":"s","type":100020,"unit":1000,"data_type":)" +
           type + R"(,"axis":{"kind":5,"counts":[2,2],"intervals":[10,10]},
                "values":[-1,"NaN",0.5,2]}]})";
}

TEST_F(ReadItemStep, EveryDataTypeFirstAndLastStepAndStaticItemWithNaN) {
    for (int dataType : {1, 2}) {
        SCOPED_TRACE("data type " + std::to_string(dataType));
        const CVilkOpenFile f(
            Make("known" + std::to_string(dataType), KnownValues(dataType)).c_str());
        ASSERT_EQ(0, f.Result());
        std::vector<double> v;
        absItemS* a = vilkItemD(f.Header(), 1);
        ASSERT_EQ(0, Read(f, a, 0, 4, v));
        ExpectValues({1.5, -2.25, kNaN, 4}, v);
        ASSERT_EQ(0, Read(f, a, 1, 4, v));
        ExpectValues({5, 6, 7, 8.125}, v);
        ASSERT_EQ(0, Read(f, a, 2, 4, v));
        // 1e30 is no float: single precision stores its nearest float, the reader widens that.
        ExpectValues({9, 10, 11, dataType == 1 ? static_cast<double>(1e30f) : 1e30}, v);

        // The ramp runs over all 12 values of the item, from 0 to 11: one per value.
        absItemS* ramp = vilkItemD(f.Header(), 2);
        ASSERT_EQ(0, Read(f, ramp, 0, 4, v));
        ExpectValues({0, 1, 2, 3}, v);
        ASSERT_EQ(0, Read(f, ramp, 2, 4, v));
        ExpectValues({8, 9, 10, 11}, v);

        ASSERT_EQ(0, vilkFindBlockStatic(f.Header(), f.File()));
        int status = -1;
        staticItemS* set = vilkStaticRead(f.File(), &status);
        ASSERT_NE(nullptr, set);
        // A static item has no steps: the step is ignored.
        for (long long step : {0LL, 7LL, -3LL}) {
            ASSERT_EQ(0, Read(f, vilkItemS(set), step, 4, v));
            ExpectValues({-1, kNaN, 0.5, 2}, v);
        }
        vilkStaticDestroy(&set);
    }
}

TEST_F(ReadItemStep, ItemsWithoutAxisAndFilesWithoutTimeSteps) {
    const CVilkOpenFile f(Make("point.vilk", R"({"time":{"kind":1,"step":60,"steps":5},
        "items":[{"name":"gauge","type":100001,"unit":1000,"axis":{"kind":1},
                  "values":[0.25,0.5,"NaN",1,2]}]})")
                              .c_str());
    ASSERT_EQ(0, f.Result());
    std::vector<double> v;
    for (long long step = 0; step < 5; ++step) {
        ASSERT_EQ(0, Read(f, vilkItemD(f.Header(), 1), step, 1, v));
        ExpectValues({std::vector<double>{0.25, 0.5, kNaN, 1, 2}[step]}, v);
    }
    // A file without time steps holds one grid per dynamic item, read as step 0.
    const CVilkOpenFile g(Make("nosteps.vilk", R"({"items":[{"name":"x","type":100001,
        "unit":1000,"axis":{"kind":2,"counts":[3],"intervals":[1]},"values":[3,2,1]}]})")
                              .c_str());
    ASSERT_EQ(0, g.Result());
    ASSERT_EQ(0, Read(g, vilkItemD(g.Header(), 1), 0, 3, v));
    ExpectValues({3, 2, 1}, v);
    EXPECT_EQ(VILK_ESTEP, Read(g, vilkItemD(g.Header(), 1), 1, 3, v));
}

TEST_F(ReadItemStep, RefusesBadArgumentsWithTheirCodes) {
    const CVilkOpenFile f(Make("known.vilk", KnownValues(1)).c_str());
    ASSERT_EQ(0, f.Result());
    absItemS* a = vilkItemD(f.Header(), 1);
    std::vector<double> v(4);
    EXPECT_EQ(VILK_ESTEP, Read(f, a, 3, 4, v));
    EXPECT_EQ(VILK_ESTEP, Read(f, a, -1, 4, v));
    EXPECT_EQ(VILK_ESTEP, Read(f, a, std::numeric_limits<long long>::max(), 4, v));
    EXPECT_EQ(VILK_ECOUNT, Read(f, a, 0, 3, v));
    EXPECT_EQ(VILK_ECOUNT, Read(f, a, 0, 5, v));
    EXPECT_EQ(VILK_ECOUNT, Read(f, a, 0, -4, v));
    EXPECT_EQ(VILK_EINVAL, vilkReadItemStep(nullptr, f.File(), a, 0, v.data(), 4));
    EXPECT_EQ(VILK_EINVAL, vilkReadItemStep(f.Header(), nullptr, a, 0, v.data(), 4));
    EXPECT_EQ(VILK_EINVAL, vilkReadItemStep(f.Header(), f.File(), nullptr, 0, v.data(), 4));
    EXPECT_EQ(VILK_EINVAL, vilkReadItemStep(f.Header(), f.File(), a, 0, nullptr, 4));
    EXPECT_STREQ("a time step the item does not have", vilkStrError(VILK_ESTEP));
    EXPECT_STREQ("the values lie past the end of the file: truncated", vilkStrError(VILK_EPASTEND));
}

TEST_F(ReadItemStep, FileTruncatedAfterOpeningGivesPastEndForTheLostStepsOnly) {
    const std::string path = Make("known.vilk", KnownValues(2));
    const CVilkOpenFile f(path.c_str());
    ASSERT_EQ(0, f.Result());
    absItemS* a = vilkItemD(f.Header(), 1);
    std::vector<double> v;
    ASSERT_EQ(0, Read(f, a, 2, 4, v));
    // Item 1's values (3 steps of 32 bytes) start right after the header: cut into step 2.
    const std::string bytes = ReadBytes(path);
    std::uint64_t headerSize = 0;
    std::memcpy(&headerSize, &bytes[16], 8);
    ASSERT_EQ(0, ::truncate(path.c_str(), static_cast<off_t>(headerSize + 70)));
    EXPECT_EQ(0, Read(f, a, 0, 4, v));
    EXPECT_EQ(VILK_EPASTEND, Read(f, a, 2, 4, v));
    EXPECT_EQ(VILK_EPASTEND, Read(f, vilkItemD(f.Header(), 2), 2, 4, v));
    // Such a file cannot be opened again: its values are checked against its size.
    EXPECT_NE(0, CVilkOpenFile(path.c_str()).Result());
}

// Item 1's value offset patched in the file's bytes: found as the offset and count it stores.
std::string PatchValueOffset(std::string bytes, std::uint64_t from, std::uint64_t count,
                             std::uint64_t to) {
    unsigned char pattern[16];
    std::memcpy(pattern, &from, 8);
    std::memcpy(pattern + 8, &count, 8);
    const std::size_t at = bytes.find(std::string(reinterpret_cast<char*>(pattern), 16));
    EXPECT_NE(std::string::npos, at);
    if (at != std::string::npos) std::memcpy(&bytes[at], &to, 8);
    return bytes;
}

TEST_F(ReadItemStep, ValuesOverlappingTheHeaderOrTheStaticBlockAreRefused) {
    const std::string path = Make("known.vilk", KnownValues(1));
    const std::string bytes = ReadBytes(path);
    // The prefix: header size at 16, static block offset at 24.
    std::uint64_t headerSize = 0, staticOffset = 0;
    std::memcpy(&headerSize, &bytes[16], 8);
    std::memcpy(&staticOffset, &bytes[24], 8);
    // Item 1's values start right after the header: 12 floats.
    const std::string inHeader = PatchValueOffset(bytes, headerSize, 12, headerSize - 20);
    WriteBytes(m_folder.Path("header.vilk"), inHeader);
    const CVilkOpenFile h(m_folder.Path("header.vilk").c_str());
    ASSERT_EQ(0, h.Result());
    std::vector<double> v;
    EXPECT_EQ(VILK_EOVERLAP, Read(h, vilkItemD(h.Header(), 1), 0, 4, v));
    // Step 2 of the same item starts 12 bytes past the header and is read.
    EXPECT_EQ(0, Read(h, vilkItemD(h.Header(), 1), 2, 4, v));

    const std::string inStatic = PatchValueOffset(bytes, headerSize, 12, staticOffset - 40);
    WriteBytes(m_folder.Path("static.vilk"), inStatic);
    const CVilkOpenFile s(m_folder.Path("static.vilk").c_str());
    ASSERT_EQ(0, s.Result());
    EXPECT_EQ(0, Read(s, vilkItemD(s.Header(), 1), 0, 4, v));
    EXPECT_EQ(VILK_EOVERLAP, Read(s, vilkItemD(s.Header(), 1), 2, 4, v));
}

}  // namespace
