// The data-file library's C calls over the reader's in-memory model of an open file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/pexa.h"
#include "libs/pexa/VilkMemory.h"
#include "libs/pexa/VilkModel.h"
#include "libs/pexa/VilkParser.h"

namespace {

// Opens what `open` makes of a new file's source: VILK_EOPEN when it cannot, VILK_ENOTVILK when
// the bytes are no sound Vilk file.
template <typename OpenSource>
int Open(VilkHeader** header, pexaFile** file, OpenSource open) {
    *header = nullptr;
    *file = nullptr;
    // Both objects are held by unique_ptr, so any early return frees them. The caller's outs then
    // stay null.
    std::unique_ptr<pexaFile> f(new pexaFile);
    if (!open(f->source)) return VILK_EOPEN;
    std::unique_ptr<VilkHeader> h(new VilkHeader);
    if (!vilk::ParseHeader(f->source, *h)) return VILK_ENOTVILK;
    f->staticOffset = h->staticOffset;
    // This sum cannot wrap, because ParseHeader checked that staticSize is at most fileSize minus
    // staticOffset.
    f->staticEnd = h->staticOffset + h->staticSize;
    f->staticCount = h->staticCount;
    f->timeSteps = h->timeSteps;
    f->headerSize = h->headerSize;
    *header = h.release();
    *file = f.release();
    return VILK_NOERR;
}

// Every getter writes its outs through this helper, so a caller may pass null for any value it
// does not want.
template <typename T>
void Put(T* out, const T& value) {
    if (out) *out = value;
}

// The result of a call on an item's axis: the item must exist and its axis be of `kind`.
int AxisOfKind(const absItemS* item, int kind, int* unit, const char** unitText) {
    if (!item) return VILK_EINVAL;
    if (item->axisKind != kind) return VILK_EKIND;
    Put(unit, item->axisUnit);
    Put(unitText, item->axisUnitText);
    return VILK_NOERR;
}

// This does no bounds check. Each caller passes only dimensions below the count its axis kind
// implies.
void EqDim(const absItemS* item, int d, int* n, float* x0, float* dx) {
    Put(n, item->counts[d]);
    Put(x0, item->origins[d]);
    Put(dx, item->intervals[d]);
}

// Counts and coordinate lists of a non-equidistant or curvilinear axis; null outs are skipped.
void Lists(const absItemS* item, std::initializer_list<int*> counts,
           std::initializer_list<const float**> lists) {
    // Each initializer list has as many entries as the axis has dimensions, so `d` stays within
    // the item's arrays.
    int d = 0;
    for (int* count : counts) Put(count, item->counts[d++]);
    d = 0;
    for (const float** list : lists) Put(list, item->coordinates[d++]);
}

// Common part of the time axis calls: the axis must be of `kind`.
int TimeAxis(VilkHeader* header, TimeAxisType kind, int* unit, const char** unitText, double* start,
             double* stepOrSpan, int* steps, int* index) {
    if (!header) return VILK_EINVAL;
    if (header->timeKind != kind) return VILK_EKIND;
    const bool neq = TimeAxisIsNonEquidistant(kind);
    Put(unit, header->timeUnit);
    Put(unitText, header->timeUnitText);
    Put(start, header->timeStart);
    // A non-equidistant axis reports its span in the step-or-span slot. An equidistant axis
    // reports its step there.
    Put(stepOrSpan, neq ? header->timeSpan : header->timeStep);
    Put(steps, header->timeSteps);
    Put(index, header->timeIndex);
    return VILK_NOERR;
}

}  // namespace

extern "C" {

// Each message is a string literal, so the caller never frees it. Codes not listed here map to
// "unknown error".
const char* vilkStrError(int code) {
    switch (code) {
        case VILK_NOERR:
            return "no error";
        case VILK_EOPEN:
            return "cannot be opened or is not a regular file";
        case VILK_ENOTVILK:
            return "not of the Vilk format, damaged or truncated";
        case VILK_EINVAL:
            return "a null or empty argument";
        case VILK_EKIND:
            return "an axis of another kind";
        case VILK_ENOSTATS:
            return "no value range (no values, or only NaN)";
        case VILK_ENOPROJ:
            return "no geographic reference";
        case VILK_ESTATICORDER:
            return "static items read before their block was found";
        case VILK_ESTATICLENGTH:
            return "the length of a static item cannot be read";
        case VILK_ESTATICSIZE:
            return "the length of a static item is past its block or its limits";
        case VILK_ESTATICITEM:
            return "a malformed static item description";
        case VILK_ENOTSHORTCUT:
            return "not a shortcut";
        case VILK_EDANGLING:
            return "the target of the shortcut does not exist";
        case VILK_ETOOLONG:
            return "the target path does not fit the buffer";
        case VILK_ECYCLE:
            return "more than 40 shortcut steps: a cycle";
        case VILK_ESTEP:
            return "a time step the item does not have";
        case VILK_ECOUNT:
            return "the value count is not the item's number of grid points";
        case VILK_EPASTEND:
            return "the values lie past the end of the file: truncated";
        case VILK_EOVERLAP:
            return "the values overlap the header or the static block";
        default:
            return "unknown error";
    }
}

int vilkFileReadStatus(const char* path, int flags, struct stat* status, VilkHeader** header,
                       pexaFile** file) {
    // The mode is cleared before any check, so on failure `status` reads as 0 unless the open
    // itself filled it.
    if (status) status->st_mode = 0;
    if (!header || !file) return VILK_EINVAL;
    // The outs are cleared only once they are known to be non-null.
    if (!path) {
        *header = nullptr;
        *file = nullptr;
        return VILK_EINVAL;
    }
    const bool noFollow = (flags & VILK_READ_NOFOLLOW) != 0;
    // The lambda runs inside Open on the new file's source. Its `false` result becomes VILK_EOPEN.
    return Open(header, file, [path, noFollow, status](vilk::Source& source) {
        return source.OpenFile(path, noFollow, status);
    });
}

int vilkFileRead(const char* path, VilkHeader** header, pexaFile** file) {
    return vilkFileReadStatus(path, 0, nullptr, header, file);
}

// A null `data` is accepted only with a size of 0. That case opens an empty source, which
// ParseHeader then rejects as too short.
int vilkFileReadMemory(const void* data, size_t size, VilkHeader** header, pexaFile** file) {
    if (!header || !file) return VILK_EINVAL;
    if (!data && size > 0) {
        *header = nullptr;
        *file = nullptr;
        return VILK_EINVAL;
    }
    // Opening memory cannot fail, so errors from this path are VILK_ENOTVILK and never VILK_EOPEN.
    return Open(header, file, [data, size](vilk::Source& source) {
        source.OpenMemory(data, size);
        return true;
    });
}

// Only the file is freed. The header and the items and texts that point into it stay valid until
// vilkHeaderDestroy.
int vilkFileClose(VilkHeader*, pexaFile** file) {
    if (!file) return VILK_EINVAL;
    delete *file;
    *file = nullptr;
    return VILK_NOERR;
}

int vilkHeaderDestroy(VilkHeader** header) {
    if (!header) return VILK_EINVAL;
    // Deleting the header frees every item returned by vilkItemD and every text and coordinate
    // list it handed out.
    delete *header;
    *header = nullptr;
    return VILK_NOERR;
}

// The reader has no plug-ins; switching them on succeeds for any open file.
int vilkEnablePlugin(VilkHeader* header, pexaFile* file) {
    return header && file ? VILK_NOERR : VILK_EINVAL;
}

// This narrowing cannot overflow, because ParseHeader caps the item count at INT_MAX.
int vilkGetNoOfItems(const VilkHeader* header) {
    return header ? static_cast<int>(header->items.size()) : 0;
}

// Item numbers are 1-based. For example, itemNo 1 is `items[0]`. Zero, negative and too-large
// numbers give null.
absItemS* vilkItemD(VilkHeader* header, int itemNo) {
    if (!header || itemNo < 1 || static_cast<std::size_t>(itemNo) > header->items.size())
        return nullptr;
    return &header->items[static_cast<std::size_t>(itemNo) - 1];
}

int vilkFindBlockStatic(VilkHeader* header, pexaFile* file) {
    if (!header || !file) return VILK_EINVAL;
    // The read position is reset on every call, so calling again restarts reading at the first
    // static description.
    file->staticPosition = file->staticOffset;
    file->staticLeft = file->staticCount;
    file->staticFound = true;
    // The descriptions are small: the block is held whole, so reading them costs no round trip
    // where the block lies within the file's first read and one where it lies beyond.
    const std::uint64_t size = file->staticEnd - file->staticOffset;
    // Once the block is held it is kept across calls. Empty blocks and blocks over 1 MiB are never
    // held.
    if (!file->staticHeld && file->staticCount > 0 && size <= pexaFile::kStaticBlockHeld) {
        // This is how many bytes ParseHeader read into `head`.
        const std::uint64_t firstRead =
            std::min<std::uint64_t>(file->source.Size(), VilkHeader::kHeadSize);
        // `staticEnd <= firstRead <= kHeadSize`, so the copy from `head` stays within its bytes.
        if (file->staticEnd <= firstRead) {
            file->staticBlock.assign(header->head + file->staticOffset,
                                     header->head + file->staticEnd);
            file->staticHeld = true;
        } else {
            file->staticBlock.resize(static_cast<std::size_t>(size));
            file->staticHeld = file->source.ReadAt(file->staticOffset, file->staticBlock.data(),
                                                   file->staticBlock.size());
            // If the single read fails, the block is dropped and `staticHeld` stays false.
            // ReadStatic then reads each description from the source.
            if (!file->staticHeld) file->staticBlock.clear();
        }
    }
    // Succeeds for any non-null pair, whether or not the block could be held.
    return VILK_NOERR;
}

namespace {

// `size` bytes of the static block at file offset `offset`: from the held block, else read.
bool ReadStatic(pexaFile* file, std::uint64_t offset, unsigned char* out, std::size_t size) {
    if (!file->staticHeld) return file->source.ReadAt(offset, out, size);
    // When the block is held, any range outside it is refused. The subtraction runs only after
    // `offset <= staticEnd` is known.
    if (offset < file->staticOffset || offset > file->staticEnd || size > file->staticEnd - offset)
        return false;
    std::memcpy(out, file->staticBlock.data() + (offset - file->staticOffset), size);
    return true;
}

}  // namespace

// Each static description is stored as its 64-bit length followed by the description.
staticItemS* vilkStaticRead(pexaFile* file, int* status) {
    // Every failure path returns null and reports its code through `status`, if one is given.
    auto fail = [status](int code) -> staticItemS* {
        Put(status, code);
        return nullptr;
    };
    if (!file) return fail(VILK_EINVAL);
    if (!file->staticFound) return fail(VILK_ESTATICORDER);
    // Null with VILK_NOERR marks the end: every static item has been read.
    if (file->staticLeft == 0) return fail(VILK_NOERR);
    unsigned char lenBytes[8];
    if (file->staticEnd - file->staticPosition < 8 ||
        !ReadStatic(file, file->staticPosition, lenBytes, 8))
        return fail(VILK_ESTATICLENGTH);
    vilk::Decoder lenIn(lenBytes, 8);
    const std::uint64_t len = lenIn.U64();
    const std::uint64_t left = file->staticEnd - file->staticPosition - 8;
    // The length must fit in what is left of the block. It must also be below kMaxHeaderSize,
    // which bounds the allocation, and at least kMinItemSize.
    if (len > left || len > vilk::kMaxHeaderSize || len < vilk::kMinItemSize)
        return fail(VILK_ESTATICSIZE);
    std::unique_ptr<staticItemS> set(new staticItemS);
    set->bytes.reset(new unsigned char[static_cast<std::size_t>(len)]);
    if (!ReadStatic(file, file->staticPosition + 8, set->bytes.get(),
                    static_cast<std::size_t>(len)))
        return fail(VILK_ESTATICLENGTH);
    vilk::Decoder in(set->bytes.get(), static_cast<std::size_t>(len));
    // `dynamic` is false, so the item must hold exactly one grid whatever the file's step count.
    // Trailing bytes inside the stated length are refused.
    if (!vilk::ParseItem(in, file->source.Size(), file->timeSteps, false, set->item,
                         set->coordinates) ||
        in.Remaining() != 0)
        return fail(VILK_ESTATICITEM);
    vilk::ResolveCoordinates(set->item, set->coordinates);
    // The position moves on only after a success, so a failed call leaves it on the same
    // description.
    file->staticPosition += 8 + len;
    --file->staticLeft;
    Put(status, static_cast<int>(VILK_NOERR));
    // The caller owns the set. The item's texts and coordinates live as long as the set, and
    // vilkStaticDestroy frees it.
    return set.release();
}

absItemS* vilkItemS(staticItemS* set) {
    return set ? &set->item : nullptr;
}

void vilkStaticDestroy(staticItemS** set) {
    if (!set) return;
    // The pointer is cleared after the delete, so a second destroy through the same handle does
    // nothing.
    delete *set;
    *set = nullptr;
}

// The texts point into the bytes of the header or static set that owns the item. They must not be
// used after that owner is destroyed.
int vilkGetItemInfo(absItemS* item, int* itemType, const char** itemTypeText, const char** name,
                    int* unit, const char** unitText, int* dataType) {
    if (!item) return VILK_EINVAL;
    Put(itemType, item->type);
    Put(itemTypeText, item->typeText);
    Put(name, item->name);
    Put(unit, item->unit);
    Put(unitText, item->unitText);
    Put(dataType, item->dataType);
    return VILK_NOERR;
}

int vilkGetItemDim(absItemS* item) {
    return item ? item->dimensions : 0;
}

// A null item gives 0.
int vilkGetItemAxisType(absItemS* item) {
    return item ? item->axisKind : 0;
}

// AxisOfKind writes the unit outs before the counts. On a kind mismatch, no out is written.
int vilkGetItemAxisEqD1(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx) {
    const int result = AxisOfKind(item, kVilkAxisEq1, unit, unitText);
    if (result != VILK_NOERR) return result;
    EqDim(item, 0, nx, x0, dx);
    return VILK_NOERR;
}

int vilkGetItemAxisEqD2(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy) {
    const int result = AxisOfKind(item, kVilkAxisEq2, unit, unitText);
    if (result != VILK_NOERR) return result;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    return VILK_NOERR;
}

int vilkGetItemAxisEqD3(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz) {
    const int result = AxisOfKind(item, kVilkAxisEq3, unit, unitText);
    if (result != VILK_NOERR) return result;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    EqDim(item, 2, nz, z0, dz);
    return VILK_NOERR;
}

int vilkGetItemAxisEqD4(absItemS* item, int* unit, const char** unitText, int* nx, float* x0,
                        float* dx, int* ny, float* y0, float* dy, int* nz, float* z0, float* dz,
                        int* nf, float* f0, float* df) {
    const int result = AxisOfKind(item, kVilkAxisEq4, unit, unitText);
    if (result != VILK_NOERR) return result;
    EqDim(item, 0, nx, x0, dx);
    EqDim(item, 1, ny, y0, dy);
    EqDim(item, 2, nz, z0, dz);
    EqDim(item, 3, nf, f0, df);
    return VILK_NOERR;
}

// The returned lists point into the owner's coordinate store. Each holds `nx` floats.
int vilkGetItemAxisNeqD1(absItemS* item, int* unit, const char** unitText, int* nx,
                         const float** x) {
    const int result = AxisOfKind(item, kVilkAxisNeq1, unit, unitText);
    if (result == VILK_NOERR) Lists(item, {nx}, {x});
    return result;
}

int vilkGetItemAxisNeqD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         const float** x, const float** y) {
    const int result = AxisOfKind(item, kVilkAxisNeq2, unit, unitText);
    if (result == VILK_NOERR) Lists(item, {nx, ny}, {x, y});
    return result;
}

int vilkGetItemAxisNeqD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                         int* nz, const float** x, const float** y, const float** z) {
    const int result = AxisOfKind(item, kVilkAxisNeq3, unit, unitText);
    if (result == VILK_NOERR) Lists(item, {nx, ny, nz}, {x, y, z});
    return result;
}

// For a curvilinear axis, each list holds one coordinate for every grid point, which is `nx * ny`
// floats.
int vilkGetItemAxisCurveLinearD2(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 const float** x, const float** y) {
    const int result = AxisOfKind(item, kVilkAxisCurvilinear2, unit, unitText);
    if (result == VILK_NOERR) Lists(item, {nx, ny}, {x, y});
    return result;
}

int vilkGetItemAxisCurveLinearD3(absItemS* item, int* unit, const char** unitText, int* nx, int* ny,
                                 int* nz, const float** x, const float** y, const float** z) {
    const int result = AxisOfKind(item, kVilkAxisCurvilinear3, unit, unitText);
    if (result == VILK_NOERR) Lists(item, {nx, ny, nz}, {x, y, z});
    return result;
}

int vilkReadItemStep(VilkHeader* header, pexaFile* file, absItemS* item, long long step,
                     double* values, long long count) {
    if (!header || !file || !item || !values) return VILK_EINVAL;
    const std::uint64_t points = item->points;
    // The caller's buffer must hold exactly one grid: `count` must equal the item's number of grid
    // points.
    if (count < 0 || static_cast<std::uint64_t>(count) != points) return VILK_ECOUNT;
    // A dynamic item holds one grid per time step, and one grid when the file has none.
    const std::uint64_t steps = item->dynamic ? item->valueCount / (points ? points : 1) : 1;
    // A static item ignores `step` and always reads its single grid.
    if (item->dynamic && (step < 0 || static_cast<std::uint64_t>(step) >= steps)) return VILK_ESTEP;
    const std::uint64_t index = item->dynamic ? static_cast<std::uint64_t>(step) : 0;
    const std::uint64_t size = static_cast<std::uint64_t>(VilkDataTypeSize(item->dataType));
    const std::uint64_t bytes = points * size;
    // This cannot wrap: ParseItem checked that the whole value range of `valueCount` times `size`
    // bytes lies inside the file.
    const std::uint64_t offset = item->valueOffset + index * bytes;
    const std::uint64_t fileSize = file->source.Size();
    if (offset > fileSize || bytes > fileSize - offset) return VILK_EPASTEND;
    const std::uint64_t end = offset + bytes;
    // The values may not start inside the header. They also may not intersect a non-empty static
    // block. For example, with a static block at 500 to 600, a grid at 580 to 620 is refused.
    if (bytes > 0 &&
        (offset < file->headerSize ||
         (file->staticCount > 0 && offset < file->staticEnd && end > file->staticOffset)))
        return VILK_EOVERLAP;
    // This only bites where size_t is narrower than 64 bits.
    if (bytes > SIZE_MAX) return VILK_EPASTEND;
    // Single-precision values are read into the upper half of the caller's buffer and widened
    // from the front: value i is read before double i is written, and double i never reaches
    // the bytes of a value after it, so no second buffer is needed.
    unsigned char* raw = reinterpret_cast<unsigned char*>(values);
    // For example, with 3 points the 12 float bytes land at bytes 12 to 23 of the 24-byte buffer.
    // Double i fills bytes 8i to 8i+7, which ends before float i+1 starts at 16+4i.
    if (size == 4) raw += points * 4;
    if (!file->source.ReadAt(offset, raw, static_cast<std::size_t>(bytes))) return VILK_EPASTEND;
    vilk::WidenLittleEndian(raw, static_cast<std::size_t>(points), static_cast<int>(size), values);
    return VILK_NOERR;
}

int vilkGetItemStatsGlobal(absItemS* item, double* minimum, double* maximum, void* reserved) {
    // The reserved argument must be null.
    if (!item || reserved) return VILK_EINVAL;
    if (!item->hasStats) return VILK_ENOSTATS;
    Put(minimum, item->minimum);
    Put(maximum, item->maximum);
    return VILK_NOERR;
}

int vilkGetItemUnitConversion(absItemS* item, int* flag, void* reserved) {
    if (!item || reserved) return VILK_EINVAL;
    // This reports only the flag. The unit that was asked for is not handed back.
    Put(flag, item->unitConversion ? 1 : 0);
    return VILK_NOERR;
}

// The reader never hands out data values, so switching the conversion records the flag and the
// unit asked for; the statistics stay in the file's unit.
int vilkSetItemUnitConversion(absItemS* item, int flag, int unit) {
    if (!item) return VILK_EINVAL;
    item->unitConversion = flag != 0;
    item->conversionUnit = unit;
    return VILK_NOERR;
}

// Only the flag and unit are recorded. The axis calls still hand out the file's `axisUnit`.
int vilkSetItemAxisUnitConversion(absItemS* item, int flag, int unit) {
    if (!item) return VILK_EINVAL;
    item->axisConversion = flag != 0;
    item->axisConversionUnit = unit;
    return VILK_NOERR;
}

int vilkGetTimeAxisType(VilkHeader* header) {
    // Without a header, the time axis type is TimeAxisUndefined.
    return header ? header->timeKind : TimeAxisUndefined;
}

// Succeeds only for an equidistant relative axis, and reports its step.
int vilkGetEqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                      double* step, int* steps, int* index) {
    return TimeAxis(header, TimeAxisEqRelative, unit, unitText, start, step, steps, index);
}

// Succeeds only for a non-equidistant relative axis, and reports its span in the step slot.
int vilkGetNeqTimeAxis(VilkHeader* header, int* unit, const char** unitText, double* start,
                       double* span, int* steps, int* index) {
    return TimeAxis(header, TimeAxisNeqRelative, unit, unitText, start, span, steps, index);
}

int vilkGetEqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                          int* unit, const char** unitText, double* start, double* step, int* steps,
                          int* index) {
    const int result =
        TimeAxis(header, TimeAxisEqCalendar, unit, unitText, start, step, steps, index);
    // On a kind mismatch, TimeAxis has written nothing, and the date outs stay untouched as well.
    if (result != VILK_NOERR) return result;
    Put(startDate, header->startDate);
    Put(startTime, header->startTime);
    return VILK_NOERR;
}

int vilkGetNeqCalendarAxis(VilkHeader* header, const char** startDate, const char** startTime,
                           int* unit, const char** unitText, double* start, double* span,
                           int* steps, int* index) {
    const int result =
        TimeAxis(header, TimeAxisNeqCalendar, unit, unitText, start, span, steps, index);
    if (result != VILK_NOERR) return result;
    Put(startDate, header->startDate);
    Put(startTime, header->startTime);
    return VILK_NOERR;
}

int vilkGetGeoInfoUTMProj(VilkHeader* header, const char** projection, double* longitude,
                          double* latitude, double* orientation) {
    if (!header) return VILK_EINVAL;
    // Without a projection, no out is written.
    if (!header->hasProjection) return VILK_ENOPROJ;
    Put(projection, header->wkt);
    Put(longitude, header->longitude);
    Put(latitude, header->latitude);
    Put(orientation, header->orientation);
    return VILK_NOERR;
}

const char* vilkGetFileTitle(VilkHeader* header) {
    // A null header gives an empty title rather than null.
    return header ? header->title : "";
}

int vilkGetFileType(VilkHeader* header) {
    return header ? header->fileType : 0;
}

int vilkGetDataType(VilkHeader* header) {
    return header ? header->dataType : 0;
}

}  // extern "C"
