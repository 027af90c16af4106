// Decoding of the Vilk header and item descriptions, with every count and offset checked.
#include "libs/pexa/VilkParser.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace vilk {
namespace {

constexpr std::uint64_t kMaxCount = INT_MAX;

bool CheckedMul(std::uint64_t a, std::uint64_t b, std::uint64_t* out) {
    if (a != 0 && b > UINT64_MAX / a) return false;
    *out = a * b;
    return true;
}

bool ReadFloats(Decoder& in, std::uint64_t n, std::vector<float>& out) {
    if (n > in.Remaining() / 4) return false;
    out.resize(static_cast<std::size_t>(n));
    for (auto& v : out) v = in.F32();
    return in.Ok();
}

bool SetError(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

}  // namespace

int AxisDimensions(int kind) {
    switch (kind) {
        case 1:
            return 0;
        case 2:
        case 3:
            return 1;
        case 5:
        case 6:
        case 12:
            return 2;
        case 8:
        case 9:
        case 13:
            return 3;
        case 11:
            return 4;
        default:
            return -1;
    }
}

int AxisFamily(int kind) {
    switch (kind) {
        case 2:
        case 5:
        case 8:
        case 11:
            return 0;
        case 3:
        case 6:
        case 9:
            return 1;
        case 12:
        case 13:
            return 2;
        default:
            return -1;
    }
}

bool ParseItem(Decoder& in, std::uint64_t fileSize, int timeSteps, bool dynamic, absItemS& item) {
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
    std::uint32_t dims = in.U32();
    if (!in.Ok()) return false;
    if (item.dataType != 1 && item.dataType != 2) return false;
    if (item.hasStats && !(item.minimum <= item.maximum)) return false;
    if (AxisDimensions(item.axisKind) < 0 ||
        dims != static_cast<std::uint32_t>(AxisDimensions(item.axisKind)))
        return false;
    std::uint64_t points = 1;
    for (std::uint32_t d = 0; d < dims; ++d) {
        std::uint64_t c = in.U64();
        if (!in.Ok() || c == 0 || c > kMaxCount || !CheckedMul(points, c, &points)) return false;
        item.counts.push_back(static_cast<int>(c));
    }
    switch (AxisFamily(item.axisKind)) {
        case 0:
            if (!ReadFloats(in, dims, item.origins) || !ReadFloats(in, dims, item.intervals))
                return false;
            break;
        case 1:
            for (std::uint32_t d = 0; d < dims; ++d) {
                std::uint64_t n = in.U64();
                item.coordinates.emplace_back();
                if (!in.Ok() || n != static_cast<std::uint64_t>(item.counts[d]) ||
                    !ReadFloats(in, n, item.coordinates.back()))
                    return false;
            }
            break;
        case 2:
            for (std::uint32_t d = 0; d < dims; ++d) {
                std::uint64_t n = in.U64();
                item.coordinates.emplace_back();
                if (!in.Ok() || n != points || !ReadFloats(in, n, item.coordinates.back()))
                    return false;
            }
            break;
        default:
            break;
    }
    item.valueOffset = in.U64();
    item.valueCount = in.U64();
    if (!in.Ok()) return false;
    std::uint64_t expected = points;
    if (dynamic && timeSteps > 1 &&
        !CheckedMul(points, static_cast<std::uint64_t>(timeSteps), &expected))
        return false;
    if (item.valueCount != expected) return false;
    std::uint64_t bytes = 0;
    if (!CheckedMul(item.valueCount, item.dataType == 1 ? 4 : 8, &bytes)) return false;
    if (item.valueOffset > fileSize || bytes > fileSize - item.valueOffset) return false;
    return true;
}

bool ParseHeader(Source& source, VilkHeader& header, std::string* error) {
    const std::uint64_t fileSize = source.Size();
    unsigned char prefix[kPrefixSize];
    if (fileSize < kPrefixSize || !source.ReadAt(0, prefix, sizeof prefix))
        return SetError(error, "file too short for a Vilk header");
    if (std::memcmp(prefix, kMagic, sizeof kMagic) != 0) return SetError(error, "not a Vilk file");
    Decoder pre(prefix + sizeof kMagic, sizeof prefix - sizeof kMagic);
    std::uint32_t version = pre.U32();
    std::uint32_t flags = pre.U32();
    std::uint64_t headerSize = pre.U64();
    header.staticOffset = pre.U64();
    header.staticCount = pre.U64();
    header.staticSize = pre.U64();
    if (version != kVersion) return SetError(error, "unsupported Vilk version");
    if (flags != 0) return SetError(error, "unknown Vilk flags");
    if (headerSize < kPrefixSize || headerSize > fileSize || headerSize > kMaxHeaderSize)
        return SetError(error, "header size out of range");
    if (header.staticOffset > fileSize || header.staticSize > fileSize - header.staticOffset ||
        header.staticCount > header.staticSize / (8 + kMinItemSize) ||
        (header.staticCount > 0 && header.staticOffset < headerSize))
        return SetError(error, "static block out of range");

    std::vector<unsigned char> bytes(static_cast<std::size_t>(headerSize - kPrefixSize));
    if (!source.ReadAt(kPrefixSize, bytes.data(), bytes.size()))
        return SetError(error, "cannot read the header");
    Decoder in(bytes.data(), bytes.size());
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
    std::int64_t steps = in.I64();
    std::int64_t index = in.I64();
    std::uint64_t positions = in.U64();
    if (!in.Ok()) return SetError(error, "truncated header");
    if (header.timeKind < 0 || header.timeKind > 4)
        return SetError(error, "unknown time axis kind");
    if (steps < 0 || steps > INT_MAX || index < INT_MIN || index > INT_MAX)
        return SetError(error, "time step count out of range");
    header.timeSteps = static_cast<int>(steps);
    header.timeIndex = static_cast<int>(index);
    bool neq = header.timeKind == 2 || header.timeKind == 4;
    if (positions != (neq ? static_cast<std::uint64_t>(steps) : 0) ||
        positions > in.Remaining() / 8)
        return SetError(error, "time step positions inconsistent");
    header.timePositions.resize(static_cast<std::size_t>(positions));
    for (auto& p : header.timePositions) p = in.F64();

    std::uint64_t items = in.U64();
    if (!in.Ok() || items > in.Remaining() / kMinItemSize || items > kMaxCount)
        return SetError(error, "item count out of range");
    header.items.reserve(static_cast<std::size_t>(items));
    for (std::uint64_t i = 0; i < items; ++i) {
        auto item = std::make_unique<absItemS>();
        if (!ParseItem(in, fileSize, header.timeSteps, true, *item))
            return SetError(error, "bad item description");
        header.items.push_back(std::move(item));
    }
    if (in.Remaining() != 0) return SetError(error, "trailing bytes in the header");
    return true;
}

}  // namespace vilk
