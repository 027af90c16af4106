// Fuzz target of the reader: opens the input from memory and walks everything it reports.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/pexa/pexa.h"
#include "libs/pexa/VilkMemory.h"

namespace {

// The number of grid points of an item, from the one axis call of its kind.
long long Points(absItemS* item) {
    // The counts start at 1, so dimensions an axis kind does not report, and axis kinds not listed
    // below, add a factor of one; an unknown kind counts as a single point.
    int n[4] = {1, 1, 1, 1};
    switch (vilkGetItemAxisType(item)) {
        case 2:
            vilkGetItemAxisEqD1(item, nullptr, nullptr, &n[0], nullptr, nullptr);
            break;
        case 3:
            vilkGetItemAxisNeqD1(item, nullptr, nullptr, &n[0], nullptr);
            break;
        case 5:
            // A two-dimensional equidistant axis reports X into n[0] and Y into n[1]; with 30 by
            // 40 points the result is 30 * 40 * 1 * 1 = 1200.
            vilkGetItemAxisEqD2(item, nullptr, nullptr, &n[0], nullptr, nullptr, &n[1], nullptr,
                                nullptr);
            break;
        case 6:
            vilkGetItemAxisNeqD2(item, nullptr, nullptr, &n[0], &n[1], nullptr, nullptr);
            break;
        case 8:
            vilkGetItemAxisEqD3(item, nullptr, nullptr, &n[0], nullptr, nullptr, &n[1], nullptr,
                                nullptr, &n[2], nullptr, nullptr);
            break;
        case 9:
            vilkGetItemAxisNeqD3(item, nullptr, nullptr, &n[0], &n[1], &n[2], nullptr, nullptr,
                                 nullptr);
            break;
        case 11:
            vilkGetItemAxisEqD4(item, nullptr, nullptr, &n[0], nullptr, nullptr, &n[1], nullptr,
                                nullptr, &n[2], nullptr, nullptr, &n[3], nullptr, nullptr);
            break;
        case 12:
            vilkGetItemAxisCurveLinearD2(item, nullptr, nullptr, &n[0], &n[1], nullptr, nullptr);
            break;
        case 13:
            vilkGetItemAxisCurveLinearD3(item, nullptr, nullptr, &n[0], &n[1], &n[2], nullptr,
                                         nullptr, nullptr);
            break;
    }
    // The first factor is widened to long long before multiplying, so the product is not computed
    // in int.
    return static_cast<long long>(n[0]) * n[1] * n[2] * n[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CVilkOpenFile opened = VilkOpenMemory(data, size);
    // Input the reader cannot open counts as a finished run: only crashes, not rejections, matter
    // here.
    if (!opened.IsOpen()) return 0;
    VilkHeader* header = opened.Header();
    pexaFile* file = opened.File();
    const char* text = nullptr;
    double a = 0, b = 0, c = 0;
    int n = 0, unit = 0, index = 0;
    // The results are dropped; each header getter runs only so that its parsing is exercised.
    vilkGetFileTitle(header);
    vilkGetGeoInfoUTMProj(header, &text, &a, &b, &c);
    vilkGetEqTimeAxis(header, &unit, &text, &a, &b, &n, &index);
    vilkGetNeqTimeAxis(header, &unit, &text, &a, &b, &n, &index);
    const char* date = nullptr;
    vilkGetEqCalendarAxis(header, &date, &text, &unit, &text, &a, &b, &n, &index);
    vilkGetNeqCalendarAxis(header, &date, &text, &unit, &text, &a, &b, &n, &index);
    // The values of the first and the last step (a static item has one), steps and a count out
    // of range. The reader has checked every item's values against the file size, so a grid's
    // doubles take at most twice the input's bytes.
    const long long steps =
        vilkGetEqTimeAxis(header, nullptr, nullptr, nullptr, nullptr, &n, nullptr) == 0 && n > 0
            ? n
            : 1;
    std::vector<double> values;
    auto read = [&](absItemS* item) {
        const long long points = Points(item);
        // A grid with more points than the input has bytes is skipped, which keeps the buffer's
        // size bounded by the input; with 10 input bytes, a 1200-point grid is not read.
        if (points > static_cast<long long>(size)) return;
        // One slot more than the grid needs, so that the call below asking for points + 1 values
        // has room for them.
        values.assign(static_cast<std::size_t>(points) + 1, 0.0);
        // With 13 time steps this reads steps 0 and 12, which are in range, then 13 and -1, which
        // are not.
        for (long long step : {0LL, steps - 1, steps, -1LL})
            vilkReadItemStep(header, file, item, step, values.data(), points);
        // Asks for one value more than the grid holds.
        vilkReadItemStep(header, file, item, 0, values.data(), points + 1);
    };
    auto walk = [&](absItemS* item) {
        read(item);
        int type = 0, dataType = 0;
        const char *typeText = nullptr, *name = nullptr, *unitText = nullptr;
        vilkGetItemInfo(item, &type, &typeText, &name, &unit, &unitText, &dataType);
        vilkGetItemStatsGlobal(item, &a, &b, nullptr);
        vilkGetItemDim(item);
        int nx = 0, ny = 0, nz = 0, nf = 0;
        float f[8];
        const float *x = nullptr, *y = nullptr, *z = nullptr;
        vilkGetItemAxisEqD4(item, &unit, &unitText, &nx, &f[0], &f[1], &ny, &f[2], &f[3], &nz,
                            &f[4], &f[5], &nf, &f[6], &f[7]);
        vilkGetItemAxisEqD1(item, &unit, &unitText, &nx, &f[0], &f[1]);
        vilkGetItemAxisNeqD3(item, &unit, &unitText, &nx, &ny, &nz, &x, &y, &z);
        vilkGetItemAxisCurveLinearD3(item, &unit, &unitText, &nx, &ny, &nz, &x, &y, &z);
        // The volatile store keeps the read of the last X coordinate, so that the array's end is
        // touched.
        volatile float sink = 0;
        if (x && nx > 0) sink = sink + x[nx - 1];
    };
    // Dynamic items are numbered from 1 to the count, inclusive.
    for (int i = 1; i <= vilkGetNoOfItems(header); ++i) walk(vilkItemD(header, i));
    // Static items are walked only when the static block is found (the call returns 0).
    if (vilkFindBlockStatic(header, file) == 0) {
        int status = 0;
        // The loop ends when vilkStaticRead returns null; each set is walked, then destroyed
        // before the next read.
        while (staticItemS* set = vilkStaticRead(file, &status)) {
            walk(vilkItemS(set));
            vilkStaticDestroy(&set);
        }
    }
    return 0;
}
