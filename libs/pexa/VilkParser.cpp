// Decoding of the Vilk header and item descriptions, with every count and offset checked.
#include "libs/pexa/VilkParser.h"

#include <climits>
#include <cstring>

#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkDataType.h"

namespace vilk {
namespace {

// Counts of grid points per dimension and of items are capped at INT_MAX, because they are stored
// in and handed out as int.
constexpr std::uint64_t kMaxCount = INT_MAX;

// Multiplies with an overflow check. For example, with a = 2^32 the bound UINT64_MAX / a is 2^32 -
// 1, so b = 2^32 is refused. On failure `out` is left untouched.
bool CheckedMul(std::uint64_t a, std::uint64_t b, std::uint64_t* out) {
    if (a != 0 && b > UINT64_MAX / a) return false;
    *out = a * b;
    return true;
}

// Appends `n` floats of the decoder to `store`; false when they are not all there.
bool ReadFloats(Decoder& in, std::uint64_t n, std::vector<float>& store) {
    // The count is checked against the bytes left before anything is reserved, so a forged count
    // cannot cause a huge allocation. Each float takes 4 bytes, so 10 bytes left allow at most 2.
    if (n > in.Remaining() / 4) return false;
    store.reserve(store.size() + static_cast<std::size_t>(n));
    for (std::uint64_t k = 0; k < n; ++k) store.push_back(in.F32());
    return in.Ok();
}

}  // namespace

// A failure can leave `item` half filled and `store` longer than before. Callers then drop both.
bool ParseItem(Decoder& in, std::uint64_t fileSize, int timeSteps, bool dynamic, absItemS& item,
               std::vector<float>& store) {
    item.name = in.Text();
    item.type = in.I32();
    item.typeText = in.Text();
    item.unit = in.I32();
    item.unitText = in.Text();
    item.dataType = in.I32();
    item.unitConversion = in.U8() != 0;
    item.hasStats = in.U8() != 0;
    item.minimum = in.F64();
    item.maximum = in.F64();
    item.axisKind = in.I32();
    item.axisUnit = in.I32();
    item.axisUnitText = in.Text();
    const std::uint32_t dims = in.U32();
    // The fixed fields are checked as a group. The value checks follow only once the decoder
    // reports that all of them were present.
    if (!in.Ok()) return false;
    if (!VilkIsStoredDataType(item.dataType)) return false;
    // The `!(min <= max)` form also rejects a NaN bound, which a plain `min > max` would let
    // through.
    if (item.hasStats && !(item.minimum <= item.maximum)) return false;
    const VilkAxisKindInfo kind = VilkAxisKindInfoOf(item.axisKind);
    // The dimension count stored in the file must match the one the axis kind implies. This keeps
    // `d` within the four-entry arrays below.
    if (kind.grid == VilkGrid::kUnknown || dims != static_cast<std::uint32_t>(kind.dimensions))
        return false;
    item.dimensions = kind.dimensions;
    std::uint64_t points = 1;
    for (std::uint32_t d = 0; d < dims; ++d) {
        const std::uint64_t c = in.U64();
        // A zero count is refused, so `points` is never 0. The running product is checked for
        // overflow, so 3 × 4 gives 12 grid points.
        if (!in.Ok() || c == 0 || c > kMaxCount || !CheckedMul(points, c, &points)) return false;
        item.counts[d] = static_cast<int>(c);
    }
    switch (kind.grid) {
        case VilkGrid::kEquidistant:
            for (std::uint32_t d = 0; d < dims; ++d) item.origins[d] = in.F32();
            for (std::uint32_t d = 0; d < dims; ++d) item.intervals[d] = in.F32();
            if (!in.Ok()) return false;
            break;
        case VilkGrid::kNonEquidistant:
        case VilkGrid::kCurvilinear:
            for (std::uint32_t d = 0; d < dims; ++d) {
                const std::uint64_t n = in.U64();
                // A non-equidistant axis lists one coordinate per point of its own dimension. A
                // curvilinear axis lists one per grid point for each coordinate. For a 3 × 4
                // curvilinear grid, both lists hold 12 floats.
                const std::uint64_t want = kind.grid == VilkGrid::kNonEquidistant
                                               ? static_cast<std::uint64_t>(item.counts[d])
                                               : points;
                // An offset is recorded rather than a pointer, because `store` may reallocate as
                // later lists or items append to it.
                item.coordinatesAt[d] = store.size();
                if (!in.Ok() || n != want || !ReadFloats(in, n, store)) return false;
            }
            break;
        default:
            break;
    }
    item.points = points;
    item.dynamic = dynamic;
    item.valueOffset = in.U64();
    item.valueCount = in.U64();
    if (!in.Ok()) return false;
    std::uint64_t expected = points;
    // A dynamic item holds one grid per time step when there is more than one step. With 12 points
    // and 5 steps, 60 values are expected. With 0 or 1 steps, and for static items, exactly
    // `points` values are expected.
    if (dynamic && timeSteps > 1 &&
        !CheckedMul(points, static_cast<std::uint64_t>(timeSteps), &expected))
        return false;
    if (item.valueCount != expected) return false;
    std::uint64_t bytes = 0;
    if (!CheckedMul(item.valueCount, VilkDataTypeSize(item.dataType), &bytes)) return false;
    // The whole value range must lie inside the file. The subtraction runs only after `valueOffset
    // <= fileSize` is known, so it cannot wrap.
    if (item.valueOffset > fileSize || bytes > fileSize - item.valueOffset) return false;
    return true;
}

void ResolveCoordinates(absItemS& item, const std::vector<float>& store) {
    const VilkGrid grid = VilkAxisKindInfoOf(item.axisKind).grid;
    if (grid != VilkGrid::kNonEquidistant && grid != VilkGrid::kCurvilinear) return;
    for (int d = 0; d < item.dimensions; ++d)
        item.coordinates[d] = store.data() + item.coordinatesAt[d];
}

bool ParseHeader(Source& source, VilkHeader& header) {
    const std::uint64_t fileSize = source.Size();
    if (fileSize < kPrefixSize) return false;
    // One read of the file's start brings the prefix and, for a typical file, the whole header.
    const std::size_t headBytes = static_cast<std::size_t>(
        fileSize < VilkHeader::kHeadSize ? fileSize : VilkHeader::kHeadSize);
    if (!source.ReadAt(0, header.head, headBytes)) return false;
    if (std::memcmp(header.head, kMagic, sizeof kMagic) != 0) return false;
    // The prefix fields follow the magic bytes. The decoder is bounded to the prefix.
    Decoder pre(header.head + sizeof kMagic, kPrefixSize - sizeof kMagic);
    const std::uint32_t version = pre.U32();
    const std::uint32_t flags = pre.U32();
    const std::uint64_t headerSize = pre.U64();
    header.staticOffset = pre.U64();
    header.staticCount = pre.U64();
    header.staticSize = pre.U64();
    if (version != kVersion || flags != 0) return false;
    header.headerSize = headerSize;
    // The header must cover at least the prefix, lie within the file and stay below
    // kMaxHeaderSize. The last bound limits the allocation for `large`.
    if (headerSize < kPrefixSize || headerSize > fileSize || headerSize > kMaxHeaderSize)
        return false;
    // Each static entry takes at least an 8-byte length plus kMinItemSize bytes, so at most 102
    // bytes each. A 204-byte block can therefore hold at most 2 entries. A non-empty block may not
    // start inside the header.
    if (header.staticOffset > fileSize || header.staticSize > fileSize - header.staticOffset ||
        header.staticCount > header.staticSize / (8 + kMinItemSize) ||
        (header.staticCount > 0 && header.staticOffset < headerSize))
        return false;

    const std::size_t size = static_cast<std::size_t>(headerSize - kPrefixSize);
    const unsigned char* bytes = header.head + kPrefixSize;
    if (headerSize > headBytes) {
        // A header past the first read: what that read brought is kept, the rest read after it.
        header.large.reset(new unsigned char[size]);
        // Only the bytes after the prefix are copied into `large`. The texts decoded from it point
        // into it, so it must live as long as the header.
        const std::size_t have = headBytes - kPrefixSize;
        std::memcpy(header.large.get(), bytes, have);
        if (!source.ReadAt(headBytes, header.large.get() + have, size - have)) return false;
        bytes = header.large.get();
    }
    Decoder in(bytes, size);
    header.title = in.Text();
    header.fileType = in.I32();
    header.dataType = in.I32();
    header.hasProjection = in.U8() != 0;
    header.wkt = in.Text();
    header.longitude = in.F64();
    header.latitude = in.F64();
    header.orientation = in.F64();
    header.timeKind = in.I32();
    header.timeUnit = in.I32();
    header.timeUnitText = in.Text();
    header.startDate = in.Text();
    header.startTime = in.Text();
    header.timeStart = in.F64();
    header.timeStep = in.F64();
    header.timeSpan = in.F64();
    const std::int64_t steps = in.I64();
    const std::int64_t index = in.I64();
    const std::uint64_t positions = in.U64();
    if (!in.Ok()) return false;
    if (!TimeAxisIsKnown(header.timeKind)) return false;
    // Negative step counts and values outside the int range are refused before they are narrowed
    // to int.
    if (steps < 0 || steps > INT_MAX || index < INT_MIN || index > INT_MAX) return false;
    header.timeSteps = static_cast<int>(steps);
    header.timeIndex = static_cast<int>(index);
    // The positions of a non-equidistant axis are checked for their place but not kept: no
    // call hands them out.
    const bool neq = TimeAxisIsNonEquidistant(header.timeKind);
    // A non-equidistant time axis must store exactly one 8-byte position per step. Any other kind
    // must store none. The positions must also fit in what is left of the header.
    if (positions != (neq ? static_cast<std::uint64_t>(steps) : 0) ||
        positions > in.Remaining() / 8)
        return false;
    in.Skip(static_cast<std::size_t>(positions * 8));

    const std::uint64_t items = in.U64();
    // The item count is bounded by the bytes left divided by the smallest description before
    // `resize` allocates for it.
    if (!in.Ok() || items > in.Remaining() / kMinItemSize || items > kMaxCount) return false;
    header.items.resize(static_cast<std::size_t>(items));
    for (absItemS& item : header.items)
        if (!ParseItem(in, fileSize, header.timeSteps, true, item, header.coordinates))
            return false;
    // Pointers are taken only after every item has appended its coordinates, because the store no
    // longer grows from here on.
    for (absItemS& item : header.items) ResolveCoordinates(item, header.coordinates);
    // Bytes left over after the last item mean the header is malformed.
    return in.Remaining() == 0;
}

}  // namespace vilk
