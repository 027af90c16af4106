// Every axis kind and every time axis kind written and read back; statistics and static items.
#include <unistd.h>

#include <cmath>
#include <limits>

#include "tests/support/VilkFiles.h"

namespace {

// Adds nothing to VilkFileTest: its Write makes a file from a description and returns its path,
// and its Path names a file for the test.
class RoundTrip : public vqtest::VilkFileTest {};

// Writes one item per axis kind into a single file and reads each back with the getter for its
// kind; the number of counts given to GridAxis is the dimension the reader must report, e.g. kind
// 8 with {3, 2, 2} is three-dimensional and kind 1 with {} has none.
TEST_F(RoundTrip, EveryAxisKind) {
    const std::vector<vilk::AxisDesc> axes = {
        vqtest::GridAxis(1, {}),        vqtest::GridAxis(2, {7}),
        vqtest::GridAxis(3, {5}),       vqtest::GridAxis(5, {4, 3}),
        vqtest::GridAxis(6, {4, 3}),    vqtest::GridAxis(8, {3, 2, 2}),
        vqtest::GridAxis(9, {2, 3, 4}), vqtest::GridAxis(11, {2, 2, 2, 3}),
        vqtest::GridAxis(12, {3, 4}),   vqtest::GridAxis(13, {2, 2, 3}),
    };
    vilk::FileDesc desc;
    desc.title = "axes";
    // Item i of the description is read back as item i + 1, since vilkItemD counts from 1.
    for (std::size_t i = 0; i < axes.size(); ++i)
        desc.items.push_back(vqtest::LevelItem("i" + std::to_string(i), axes[i]));
    const CVilkOpenFile f(Write("axes.vilk", desc).c_str());
    ASSERT_EQ(0, f.Result());
    ASSERT_EQ(static_cast<int>(axes.size()), vilkGetNoOfItems(f.Header()));
    for (std::size_t i = 0; i < axes.size(); ++i) {
        absItemS* item = vilkItemD(f.Header(), static_cast<int>(i) + 1);
        const vilk::AxisDesc& want = axes[i];
        ASSERT_EQ(want.kind, vilkGetItemAxisType(item));
        EXPECT_EQ(static_cast<int>(want.counts.size()), vilkGetItemDim(item));
        // Room for up to four axes of counts, origins and intervals, and three coordinate
        // pointers; all start at zero or null so an output the getter does not set fails the
        // comparison.
        int n[4] = {};
        float o[4] = {}, d[4] = {};
        const float* c[3] = {};
        int unit = 0;
        const char* unitText = nullptr;
        int r = -1;
        switch (want.kind) {
            // A kind 1 axis has no dimension, so even the one-dimensional equidistant getter must
            // fail; continue skips the unit and cross-kind checks.
            case 1:
                r = vilkGetItemAxisEqD1(item, &unit, &unitText, &n[0], &o[0], &d[0]);
                EXPECT_NE(0, r);
                continue;
            case 2:
                r = vilkGetItemAxisEqD1(item, &unit, &unitText, &n[0], &o[0], &d[0]);
                break;
            case 5:
                r = vilkGetItemAxisEqD2(item, &unit, &unitText, &n[0], &o[0], &d[0], &n[1], &o[1],
                                        &d[1]);
                break;
            case 8:
                r = vilkGetItemAxisEqD3(item, &unit, &unitText, &n[0], &o[0], &d[0], &n[1], &o[1],
                                        &d[1], &n[2], &o[2], &d[2]);
                break;
            case 11:
                r = vilkGetItemAxisEqD4(item, &unit, &unitText, &n[0], &o[0], &d[0], &n[1], &o[1],
                                        &d[1], &n[2], &o[2], &d[2], &n[3], &o[3], &d[3]);
                break;
            // Kinds 3, 6 and 9 and the curvilinear kinds 12 and 13 hand back a pointer to each
            // axis's coordinates instead of origin and interval.
            case 3:
                r = vilkGetItemAxisNeqD1(item, &unit, &unitText, &n[0], &c[0]);
                break;
            case 6:
                r = vilkGetItemAxisNeqD2(item, &unit, &unitText, &n[0], &n[1], &c[0], &c[1]);
                break;
            case 9:
                r = vilkGetItemAxisNeqD3(item, &unit, &unitText, &n[0], &n[1], &n[2], &c[0], &c[1],
                                         &c[2]);
                break;
            case 12:
                r = vilkGetItemAxisCurveLinearD2(item, &unit, &unitText, &n[0], &n[1], &c[0],
                                                 &c[1]);
                break;
            case 13:
                r = vilkGetItemAxisCurveLinearD3(item, &unit, &unitText, &n[0], &n[1], &n[2], &c[0],
                                                 &c[1], &c[2]);
                break;
        }
        // r starts at -1, so a kind missing from the switch fails here instead of passing
        // silently.
        ASSERT_EQ(0, r) << "kind " << want.kind;
        EXPECT_EQ(1000, unit);
        EXPECT_STREQ("m", unitText);
        for (std::size_t a = 0; a < want.counts.size(); ++a) {
            EXPECT_EQ(want.counts[a], n[a]) << "kind " << want.kind << " axis " << a;
            // An axis with intervals is checked by origin and interval; one without is checked by
            // its coordinates, compared exactly, since they are written and read as float.
            if (!want.intervals.empty()) {
                EXPECT_EQ(want.origins[a], o[a]);
                EXPECT_EQ(want.intervals[a], d[a]);
            } else {
                ASSERT_NE(nullptr, c[a]);
                for (std::size_t k = 0; k < want.coordinates[a].size(); ++k)
                    ASSERT_EQ(want.coordinates[a][k], c[a][k]);
            }
        }
        // A call for another kind fails and leaves nothing half read.
        int other = 0;
        // Kind 2 is tried with the non-equidistant getter and every other kind with the
        // equidistant one; both must refuse, even with null outputs apart from the count.
        EXPECT_NE(0, want.kind == 2
                         ? vilkGetItemAxisNeqD1(item, nullptr, nullptr, &other, nullptr)
                         : vilkGetItemAxisEqD1(item, nullptr, nullptr, &other, nullptr, nullptr));
    }
}

// Runs the five time axis kinds: 1 and 3 equidistant, 2 and 4 with positions, 3 and 4 with a
// calendar start; kind 0 has no time axis.
TEST_F(RoundTrip, EveryTimeAxisKind) {
    struct Case {
        int kind;
        bool calendar, equidistant;
    } cases[] = {
        {0, false, false}, {1, false, true}, {2, false, false}, {3, true, true}, {4, true, false}};
    for (const Case& c : cases) {
        vilk::FileDesc desc;
        desc.time.kind = c.kind;
        desc.time.unit = 1401;
        desc.time.start = 5.0;
        desc.time.index = 3;
        // Kind 0 gets no steps, so none of the four getters may accept it.
        if (c.kind != 0) desc.time.steps = 4;
        if (c.equidistant) desc.time.step = 15.0;
        // The non-equidistant kinds store four positions over a span of 20; the span is what the
        // step output returns for them.
        if (c.kind == 2 || c.kind == 4) {
            desc.time.positions = {0, 1, 5, 20};
            desc.time.span = 20.0;
        }
        if (c.calendar) {
            desc.time.startDate = "2021-03-04";
            desc.time.startTime = "05:06:07";
        }
        desc.items.push_back(vqtest::LevelItem("a", vqtest::GridAxis(2, {3})));
        const CVilkOpenFile f(Write("time" + std::to_string(c.kind) + ".vilk", desc).c_str());
        ASSERT_EQ(0, f.Result());
        EXPECT_EQ(c.kind, vilkGetTimeAxisType(f.Header()));
        int unit = 0, steps = 0, index = 0;
        const char *unitText = nullptr, *date = nullptr, *time = nullptr;
        double start = 0, step = 0;
        // All four getters are called on every file: only the one matching the kind may return 0,
        // and for kind 0 none does.
        const int eqRel =
            vilkGetEqTimeAxis(f.Header(), &unit, &unitText, &start, &step, &steps, &index);
        const int neqRel =
            vilkGetNeqTimeAxis(f.Header(), &unit, &unitText, &start, &step, &steps, &index);
        const int eqCal = vilkGetEqCalendarAxis(f.Header(), &date, &time, &unit, &unitText, &start,
                                                &step, &steps, &index);
        const int neqCal = vilkGetNeqCalendarAxis(f.Header(), &date, &time, &unit, &unitText,
                                                  &start, &step, &steps, &index);
        EXPECT_EQ(c.kind == 1, eqRel == 0);
        EXPECT_EQ(c.kind == 2, neqRel == 0);
        EXPECT_EQ(c.kind == 3, eqCal == 0);
        EXPECT_EQ(c.kind == 4, neqCal == 0);
        // For kind 0 no getter succeeded, so the outputs hold nothing to check.
        if (c.kind == 0) continue;
        // Unit 1401 is written and read back with the text "min".
        EXPECT_EQ(1401, unit);
        EXPECT_STREQ("min", unitText);
        EXPECT_EQ(4, steps);
        EXPECT_EQ(3, index);
        EXPECT_EQ(5.0, start);
        // With positions 0, 1, 5 and 20 the step output is the span, 20, instead of the
        // equidistant step of 15.
        EXPECT_EQ(c.equidistant ? 15.0 : 20.0, step);
        if (c.calendar) {
            EXPECT_STREQ("2021-03-04", date);
            EXPECT_STREQ("05:06:07", time);
        }
    }
}

// One file carrying title, file and data type, projection, a two-step time axis, items with NaN
// gaps, a double item and two static items, all read back.
TEST_F(RoundTrip, HeaderItemsStatisticsAndStaticItems) {
    vilk::FileDesc desc;
    desc.title = "everything";
    desc.fileType = 2;
    desc.dataType = 930;
    desc.projection.present = true;
    desc.projection.wkt = "UTM-32";
    desc.projection.longitude = 9.5;
    desc.projection.latitude = 47.25;
    desc.projection.orientation = 12.0;
    desc.time.kind = 1;
    desc.time.step = 1.0;
    desc.time.steps = 2;
    // The statistics skip NaN: "gaps" holds NaN and 3.5, so both low and high are 3.5, and "all
    // NaN" has no value to give statistics.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    vilk::ItemDesc gaps = vqtest::LevelItem("gaps", vqtest::GridAxis(1, {}));
    gaps.values = {nan, 3.5};
    vilk::ItemDesc empty = vqtest::LevelItem("all NaN", vqtest::GridAxis(1, {}));
    empty.values = {nan, nan};
    // Data type 2 stores doubles, so 1e300, far beyond float range, comes back exactly as the
    // maximum.
    vilk::ItemDesc dbl = vqtest::LevelItem("double", vqtest::GridAxis(2, {2}));
    dbl.dataType = 2;
    dbl.unitConversion = true;
    dbl.values = {1e300, -2.0, 0.0, 4.0};
    desc.items = {gaps, empty, dbl};
    desc.staticItems = {vqtest::LevelItem("bed", vqtest::GridAxis(5, {2, 2})),
                        vqtest::LevelItem("mask", vqtest::GridAxis(2, {9}))};
    const CVilkOpenFile f(Write("all.vilk", desc).c_str());
    ASSERT_EQ(0, f.Result());
    EXPECT_STREQ("everything", vilkGetFileTitle(f.Header()));
    EXPECT_EQ(2, vilkGetFileType(f.Header()));
    EXPECT_EQ(930, vilkGetDataType(f.Header()));
    const char* wkt = nullptr;
    double lon = 0, lat = 0, orientation = 0;
    ASSERT_EQ(0, vilkGetGeoInfoUTMProj(f.Header(), &wkt, &lon, &lat, &orientation));
    EXPECT_STREQ("UTM-32", wkt);
    EXPECT_EQ(9.5, lon);
    EXPECT_EQ(47.25, lat);
    EXPECT_EQ(12.0, orientation);

    double low = 0, high = 0;
    EXPECT_EQ(0, vilkGetItemStatsGlobal(vilkItemD(f.Header(), 1), &low, &high, nullptr));
    EXPECT_EQ(3.5, low);
    EXPECT_EQ(3.5, high);
    // An item whose every value is NaN has no statistics and the call fails.
    EXPECT_NE(0, vilkGetItemStatsGlobal(vilkItemD(f.Header(), 2), &low, &high, nullptr));
    EXPECT_EQ(0, vilkGetItemStatsGlobal(vilkItemD(f.Header(), 3), &low, &high, nullptr));
    EXPECT_EQ(-2.0, low);
    EXPECT_EQ(1e300, high);
    int type = 0, unit = 0, dataType = 0, flag = 0;
    const char *typeText = nullptr, *name = nullptr, *unitText = nullptr;
    ASSERT_EQ(0, vilkGetItemInfo(vilkItemD(f.Header(), 3), &type, &typeText, &name, &unit,
                                 &unitText, &dataType));
    EXPECT_STREQ("double", name);
    // "Water Level" and "m" come from the type and unit that LevelItem sets.
    EXPECT_STREQ("Water Level", typeText);
    EXPECT_STREQ("m", unitText);
    EXPECT_EQ(2, dataType);
    EXPECT_EQ(0, vilkGetItemUnitConversion(vilkItemD(f.Header(), 3), &flag, nullptr));
    EXPECT_EQ(1, flag);
    // Indices run from 1 to the number of items: 0 and 4 give null for three items.
    EXPECT_EQ(nullptr, vilkItemD(f.Header(), 0));
    EXPECT_EQ(nullptr, vilkItemD(f.Header(), 4));

    // Static items come one at a time, and the walk can start again.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass calls vilkFindBlockStatic again, which restarts the walk, so the second pass
        // yields the same two names.
        ASSERT_EQ(0, vilkFindBlockStatic(f.Header(), f.File()));
        std::vector<std::string> names;
        int status = -1;
        // vilkStaticRead returns null at the end with status 0; each set is destroyed, which also
        // nulls the caller's pointer.
        while (staticItemS* set = vilkStaticRead(f.File(), &status)) {
            vilkGetItemInfo(vilkItemS(set), nullptr, nullptr, &name, nullptr, nullptr, nullptr);
            names.push_back(name);
            vilkStaticDestroy(&set);
            EXPECT_EQ(nullptr, set);
        }
        EXPECT_EQ(0, status);
        EXPECT_EQ((std::vector<std::string>{"bed", "mask"}), names);
    }
}

// The reader keeps the first 4 KiB of a file; headers reaching past them, and files cut just
// before or after that boundary, must read exactly as any other. (Static blocks past them:
// StaticDescriptionsComeFromOneReadAtMost.)
TEST_F(RoundTrip, HeaderReachingPastTheFirstFourKilobytes) {
    // A 4090-character title followed by 40 items makes the header reach past the first 4096
    // bytes.
    vilk::FileDesc desc;
    desc.title = std::string(4090, 't');
    desc.time.kind = 1;
    desc.time.step = 1.0;
    desc.time.steps = 1;
    for (int i = 0; i < 40; ++i) {
        vilk::ItemDesc item =
            vqtest::LevelItem("item " + std::to_string(i), vqtest::GridAxis(2, {3}));
        // The third value is i, so item 40 (index 39) has the maximum 39.
        item.values = {1.0, 2.0, static_cast<double>(i)};
        desc.items.push_back(item);
    }
    const std::string path = Write("long.vilk", desc);
    {
        const CVilkOpenFile f(path.c_str());
        ASSERT_EQ(0, f.Result());
        // desc.title is a std::string, so this compares the text, not pointers.
        EXPECT_EQ(desc.title, vilkGetFileTitle(f.Header()));
        const char* name = nullptr;
        double low = 0, high = 0;
        ASSERT_EQ(0, vilkGetItemInfo(vilkItemD(f.Header(), 40), nullptr, nullptr, &name, nullptr,
                                     nullptr, nullptr));
        EXPECT_STREQ("item 39", name);
        EXPECT_EQ(0, vilkGetItemStatsGlobal(vilkItemD(f.Header(), 40), &low, &high, nullptr));
        EXPECT_EQ(39.0, high);
    }
    const std::string bytes = vqtest::ReadBytes(path);
    // The file must be longer than 4097 bytes, so every cut below really shortens it.
    ASSERT_GT(bytes.size(), 4097u);
    // Cuts at 4095, 4096 and 4097 bytes: the title alone nearly fills the first 4 KiB and the 40
    // items follow, so each cut falls inside the header and must be refused.
    for (std::size_t cut : {4095u, 4096u, 4097u}) {
        const std::string shortPath = Path("cut" + std::to_string(cut) + ".vilk");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is opened.
        std::ofstream(shortPath, std::ios::binary).write(bytes.data(), static_cast<long>(cut));
        const CVilkOpenFile f(shortPath.c_str());
        EXPECT_NE(0, f.Result()) << cut;
    }
}

// The static descriptions cost no read of their own: a block within the first 4 KiB comes from
// the read that brought the header, a block beyond them with one read when it is found. Once
// found, the file may vanish from under the reader and every description still reads.
TEST_F(RoundTrip, StaticDescriptionsComeFromOneReadAtMost) {
    // A title of 10 characters keeps the static block within the first 4 KiB, one of 5000 pushes
    // it beyond them.
    for (const std::size_t titleLength : {std::size_t(10), std::size_t(5000)}) {
        vilk::FileDesc desc;
        desc.title = std::string(titleLength, 't');
        desc.time.kind = 1;
        desc.time.step = 1.0;
        desc.time.steps = 1;
        desc.items = {vqtest::LevelItem("level", vqtest::GridAxis(2, {3}))};
        desc.staticItems = {vqtest::LevelItem("bed", vqtest::GridAxis(2, {3})),
                            vqtest::LevelItem("roughness", vqtest::GridAxis(2, {3}))};
        const std::string path = Write("static.vilk", desc);
        const CVilkOpenFile f(path.c_str());
        ASSERT_EQ(0, f.Result());
        ASSERT_EQ(0, vilkFindBlockStatic(f.Header(), f.File()));
        // The file is emptied once the static block is found, so every description read afterwards
        // must come from memory.
        ASSERT_EQ(0, truncate(path.c_str(), 0));
        std::vector<std::string> names;
        int status = -1;
        while (staticItemS* set = vilkStaticRead(f.File(), &status)) {
            const char* name = nullptr;
            vilkGetItemInfo(vilkItemS(set), nullptr, nullptr, &name, nullptr, nullptr, nullptr);
            names.emplace_back(name);
            vilkStaticDestroy(&set);
        }
        // The walk ends with VILK_NOERR, not a read error, though the file is now empty.
        EXPECT_EQ(VILK_NOERR, status) << titleLength;
        EXPECT_EQ((std::vector<std::string>{"bed", "roughness"}), names) << titleLength;
    }
}

// Null handles give neutral results: 0 items, a null item, an empty title and axis type 0, while
// vilkGetItemInfo reports failure.
TEST_F(RoundTrip, NullArgumentsAreAccepted) {
    EXPECT_EQ(0, vilkGetNoOfItems(nullptr));
    EXPECT_EQ(nullptr, vilkItemD(nullptr, 1));
    EXPECT_STREQ("", vilkGetFileTitle(nullptr));
    EXPECT_EQ(0, vilkGetItemAxisType(nullptr));
    EXPECT_NE(0, vilkGetItemInfo(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    pexaFile* file = nullptr;
    VilkHeader* header = nullptr;
    // Closing a null file and destroying a null header both return 0.
    EXPECT_EQ(0, vilkFileClose(nullptr, &file));
    EXPECT_EQ(0, vilkHeaderDestroy(&header));
    staticItemS* set = nullptr;
    vilkStaticDestroy(&set);
    int status = 0;
    // A null file gives no set and a nonzero status, unlike the normal end of a walk, where the
    // status stays 0.
    EXPECT_EQ(nullptr, vilkStaticRead(nullptr, &status));
    EXPECT_NE(0, status);
}

}  // namespace
