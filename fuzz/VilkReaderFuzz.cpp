// Fuzz target of the reader: opens the input from memory and walks everything it reports.
#include <cstddef>
#include <cstdint>

#include "core/pexa/pexa.h"
#include "libs/pexa/VilkMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CVilkOpenFile opened = VilkOpenMemory(data, size);
    if (!opened.IsOpen()) return 0;
    VilkHeader* header = opened.Header();
    pexaFile* file = opened.File();
    const char* text = nullptr;
    double a = 0, b = 0, c = 0;
    int n = 0, unit = 0, index = 0;
    vilkGetFileTitle(header);
    vilkGetGeoInfoUTMProj(header, &text, &a, &b, &c);
    vilkGetEqTimeAxis(header, &unit, &text, &a, &b, &n, &index);
    vilkGetNeqTimeAxis(header, &unit, &text, &a, &b, &n, &index);
    const char* date = nullptr;
    vilkGetEqCalendarAxis(header, &date, &text, &unit, &text, &a, &b, &n, &index);
    vilkGetNeqCalendarAxis(header, &date, &text, &unit, &text, &a, &b, &n, &index);
    auto walk = [&](absItemS* item) {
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
        volatile float sink = 0;
        if (x && nx > 0) sink = sink + x[nx - 1];
    };
    for (int i = 1; i <= vilkGetNoOfItems(header); ++i) walk(vilkItemD(header, i));
    if (vilkFindBlockStatic(header, file) == 0) {
        int status = 0;
        while (staticItemS* set = vilkStaticRead(file, &status)) {
            walk(vilkItemS(set));
            vilkStaticDestroy(&set);
        }
    }
    return 0;
}
