// The data-file library's C calls over the reader's in-memory model of an open file.
#include <algorithm>
#include <cstring>

#include "core/pexa/pexa.h"
#include "libs/pexa/VilkMemory.h"
#include "libs/pexa/VilkModel.h"
#include "libs/pexa/VilkParser.h"

namespace {

int Open(std::unique_ptr<vilk::Source> source, VilkHeader** header, pexaFile** file) {
    if (header) *header = nullptr;
    if (file) *file = nullptr;
    if (!source || !header || !file) return 1;
    auto h = std::make_unique<VilkHeader>();
    if (!vilk::ParseHeader(*source, *h, nullptr)) return 2;
    auto f = std::make_unique<pexaFile>();
    f->staticOffset = h->staticOffset;
    f->staticEnd = h->staticOffset + h->staticSize;
    f->staticCount = h->staticCount;
    f->timeSteps = h->timeSteps;
    f->source = std::move(source);
    *header = h.release();
    *file = f.release();
    return 0;
}

template <typename T>
void Put(T* out, const T& value) {
    if (out) *out = value;
}

void PutText(const char** out, const std::string& text) {
    if (out) *out = text.c_str();
}

const float* Coordinates(const absItemS* item, std::size_t d) {
    return d < item->coordinates.size() ? item->coordinates[d].data() : nullptr;
}

// Common part of the equidistant axis calls: the axis must be of `kind`.
bool EqAxis(absItemS* item, int kind, int* unit, const char** unitText) {
    if (!item || item->axisKind != kind) return false;
    Put(unit, item->axisUnit);
    PutText(unitText, item->axisUnitText);
    return true;
}

void EqDim(const absItemS* item, std::size_t d, int* n, float* x0, float* dx) {
    Put(n, item->counts[d]);
    Put(x0, item->origins[d]);
    Put(dx, item->intervals[d]);
}

// Common part of the time axis calls: the axis must be of `kind`.
bool TimeAxis(VilkHeader* header, int kind, int* unit, const char** unitText, double* start,
              double* stepOrSpan, int* steps, int* index) {
    if (!header || header->timeKind != kind) return false;
    bool neq = kind == 2 || kind == 4;
    Put(unit, header->timeUnit);
    PutText(unitText, header->timeUnitText);
    Put(start, header->timeStart);
    Put(stepOrSpan, neq ? header->timeSpan : header->timeStep);
    Put(steps, header->timeSteps);
    Put(index, header->timeIndex);
    return true;
}

}  // namespace

extern "C" {

int vilkFileRead(const char* path, VilkHeader** header, pexaFile** file) {
    if (header) *header = nullptr;
    if (file) *file = nullptr;
    if (!path) return 1;
    return Open(vilk::OpenFileSource(path), header, file);
}

int vilkFileReadMemory(const void* data, size_t size, VilkHeader** header, pexaFile** file) {
    if (!data && size > 0) {
        if (header) *header = nullptr;
        if (file) *file = nullptr;
        return 1;
    }
    return Open(vilk::MakeMemorySource(data, size), header, file);
}

int vilkFileClose(VilkHeader*, pexaFile** file) {
    if (!file) return 1;
    delete *file;
    *file = nullptr;
    return 0;
}

int vilkHeaderDestroy(VilkHeader** header) {
    if (!header) return 1;
    delete *header;
    *header = nullptr;
    return 0;
}

// The reader has no plug-ins; switching them on succeeds for any open file.
int vilkEnablePlugin(VilkHeader* header, pexaFile* file) {
    return header && file ? 0 : 1;
}

int vilkGetNoOfItems(const VilkHeader* header) {
    return header ? static_cast<int>(header->items.size()) : 0;
}

absItemS* vilkItemD(VilkHeader* header, int itemNo) {
    if (!header || itemNo < 1 || static_cast<std::size_t>(itemNo) > header->items.size())
        return nullptr;
    return header->items[static_cast<std::size_t>(itemNo) - 1].get();
}

int vilkFindBlockStatic(VilkHeader* header, pexaFile* file) {
    if (!header || !file) return 1;
    file->staticPosition = file->staticOffset;
    file->staticLeft = file->staticCount;
    file->staticFound = true;
    return 0;
}

// Each static description is stored as its 64-bit length followed by the description.
staticItemS* vilkStaticRead(pexaFile* file, int* status) {
    auto fail = [status](int code) -> staticItemS* {
        Put(status, code);
        return nullptr;
    };
    if (!file || !file->staticFound) return fail(1);
    if (file->staticLeft == 0) return fail(0);
    unsigned char lenBytes[8];
    if (file->staticEnd - file->staticPosition < 8 ||
        !file->source->ReadAt(file->staticPosition, lenBytes, 8))
        return fail(2);
    vilk::Decoder lenIn(lenBytes, 8);
    std::uint64_t len = lenIn.U64();
    std::uint64_t left = file->staticEnd - file->staticPosition - 8;
    if (len > left || len > vilk::kMaxHeaderSize || len < vilk::kMinItemSize) return fail(3);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(len));
    if (!file->source->ReadAt(file->staticPosition + 8, bytes.data(), bytes.size())) return fail(2);
    vilk::Decoder in(bytes.data(), bytes.size());
    auto set = std::make_unique<staticItemS>();
    if (!vilk::ParseItem(in, file->source->Size(), file->timeSteps, false, set->item) ||
        in.Remaining() != 0)
        return fail(4);
    file->staticPosition += 8 + len;
    --file->staticLeft;
    Put(status, 0);
    return set.release();
}

absItemS* vilkItemS(staticItemS* set) {
    return set ? &set->item : nullptr;
}

void vilkStaticDestroy(staticItemS** set) {
    if (!set) return;
    delete *set;
    *set = nullptr;
}

int vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText, const char** name,
                    int* unit, const char** unitText, int* dataType) {
    if (!item) return 1;
    Put(itemType, item->type);
    PutText(itemTypeText, item->typeText);
    PutText(name, item->name);
    Put(unit, item->unit);
    PutText(unitText, item->unitText);
    Put(dataType, item->dataType);
    return 0;
}

int vilkGetItemDim(absItemS* item) {
    return item ? std::max(0, vilk::AxisDimensions(item->axisKind)) : 0;
}

int vilkGetItemAxisType(absItemS* item) {
    return item ? item->axisKind : 0;
}

int vilkGetItemAxisEqD1(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx) {
    if (!EqAxis(item, 2, unit, unitText)) return 1;
    EqDim(item, 0, nx, x0, dx);
    return 0;
}

int vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy) {
    if (!EqAxis(item, 5, unit, unitText)) return 1;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    return 0;
}

int vilkGetItemAxisEqD3(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz) {
    if (!EqAxis(item, 8, unit, unitText)) return 1;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    EqDim(item, 2, nz, z0, dz);
    return 0;
}

int vilkGetItemAxisEqD4(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz,
                        int* nf, float* f0, float* df) {
    if (!EqAxis(item, 11, unit, unitText)) return 1;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    EqDim(item, 2, nz, z0, dz);
    EqDim(item, 3, nf, f0, df);
    return 0;
}

int vilkGetItemAxisNeqD1(absItemS* item, int* unit, const char** unitText, int* nx,
                         const float** x) {
    if (!EqAxis(item, 3, unit, unitText)) return 1;
    Put(nx, item->counts[0]);
    Put(x, Coordinates(item, 0));
    return 0;
}

int vilkGetItemAxisNeqD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         const float** x, const float** y) {
    if (!EqAxis(item, 6, unit, unitText)) return 1;
    Put(nx, item->counts[0]);
    Put(ny, item->counts[1]);
    Put(x, Coordinates(item, 0));
    Put(y, Coordinates(item, 1));
    return 0;
}

int vilkGetItemAxisNeqD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         int* nz, const float** x, const float** y, const float** z) {
    if (!EqAxis(item, 9, unit, unitText)) return 1;
    Put(nx, item->counts[0]);
    Put(ny, item->counts[1]);
    Put(nz, item->counts[2]);
    Put(x, Coordinates(item, 0));
    Put(y, Coordinates(item, 1));
    Put(z, Coordinates(item, 2));
    return 0;
}

int vilkGetItemAxisCurveLinearD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 const float** x, const float** y) {
    if (!EqAxis(item, 12, unit, unitText)) return 1;
    Put(nx, item->counts[0]);
    Put(ny, item->counts[1]);
    Put(x, Coordinates(item, 0));
    Put(y, Coordinates(item, 1));
    return 0;
}

int vilkGetItemAxisCurveLinearD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 int* nz, const float** x, const float** y, const float** z) {
    if (!EqAxis(item, 13, unit, unitText)) return 1;
    Put(nx, item->counts[0]);
    Put(ny, item->counts[1]);
    Put(nz, item->counts[2]);
    Put(x, Coordinates(item, 0));
    Put(y, Coordinates(item, 1));
    Put(z, Coordinates(item, 2));
    return 0;
}

int vilkGetItemStatsGlobal(absItemS* item, double* minimum, double* maximum, void* reserved) {
    if (!item || reserved || !item->hasStats) return 1;
    Put(minimum, item->minimum);
    Put(maximum, item->maximum);
    return 0;
}

int vilkGetItemUnitConversion(absItemS* item, int* flag, void* reserved) {
    if (!item || reserved) return 1;
    Put(flag, item->unitConversion ? 1 : 0);
    return 0;
}

// The reader never hands out data values, so switching the conversion records the flag and the
// unit asked for; the statistics stay in the file's unit.
int vilkSetItemUnitConversion(absItemS* item, int flag, int unit) {
    if (!item) return 1;
    item->unitConversion = flag != 0;
    item->conversionUnit = unit;
    return 0;
}

int vilkSetItemAxisUnitConversion(absItemS* item, int flag, int unit) {
    if (!item) return 1;
    item->axisConversion = flag != 0;
    item->axisConversionUnit = unit;
    return 0;
}

int vilkGetTimeAxisType(VilkHeader* header) {
    return header ? header->timeKind : 0;
}

int vilkGetEqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                      double* step, int* steps, int* index) {
    return TimeAxis(header, 1, unit, unitText, start, step, steps, index) ? 0 : 1;
}

int vilkGetNeqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                       double* span, int* steps, int* index) {
    return TimeAxis(header, 2, unit, unitText, start, span, steps, index) ? 0 : 1;
}

int vilkGetEqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                          int* unit, const char** unitText, double* start, double* step, int* steps,
                          int* index) {
    if (!TimeAxis(header, 3, unit, unitText, start, step, steps, index)) return 1;
    PutText(startDate, header->startDate);
    PutText(startTime, header->startTime);
    return 0;
}

int vilkGetNeqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                           int* unit, const char** unitText, double* start, double* span,
                           int* steps, int* index) {
    if (!TimeAxis(header, 4, unit, unitText, start, span, steps, index)) return 1;
    PutText(startDate, header->startDate);
    PutText(startTime, header->startTime);
    return 0;
}

int vilkGetGeoInfoUTMProj(VilkHeader* header, const char** projection, double* longitude,
                          double* latitude, double* orientation) {
    if (!header || !header->hasProjection) return 1;
    PutText(projection, header->wkt);
    Put(longitude, header->longitude);
    Put(latitude, header->latitude);
    Put(orientation, header->orientation);
    return 0;
}

const char* vilkGetFileTitle(VilkHeader* header) {
    return header ? header->title.c_str() : "";
}

int vilkGetFileType(VilkHeader* header) {
    return header ? header->fileType : 0;
}

int vilkGetDataType(VilkHeader* header) {
    return header ? header->dataType : 0;
}

}  // extern "C"
