// Writing Vilk files: a description of the header and items, and the values streamed item by
// item. Used by the `vilk` tool, the tests and the benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkDataType.h"

namespace vilk {

/// Spatial axis of an item. `kind` is the axis kind of the reader (VilkAxisKind: 1 none; 2, 5, 8,
/// 11 equidistant 1-4 D; 3, 6, 9 non-equidistant 1-3 D; 12, 13 curvilinear 2, 3 D).
struct AxisDesc {
    int kind = kVilkAxisNone;
    int unit = 0;                  ///< unit key of the axis; 0 = none
    std::vector<int> counts;       ///< points per dimension
    std::vector<float> origins;    ///< equidistant: origin per dimension (default 0)
    std::vector<float> intervals;  ///< equidistant: interval per dimension
    /// Non-equidistant: one coordinate list per dimension (its count long). Curvilinear: one
    /// list per coordinate (x, y[, z]), each with the product of the counts, x fastest.
    std::vector<std::vector<float>> coordinates;
};

/// One dynamic or static item.
struct ItemDesc {
    std::string name;
    int type = 0;                   ///< item type key of the unit library
    int unit = 0;                   ///< unit key of the unit library
    std::string typeText;           ///< empty: taken from the unit library
    std::string unitText;           ///< empty: taken from the unit library
    int dataType = kVilkDataFloat;  ///< VilkDataType: kVilkDataFloat or kVilkDataDouble
    AxisDesc axis;
    bool unitConversion = false;
    /// Values for WriteFile: when empty, a deterministic ramp from `rampMin` to `rampMax`.
    std::vector<double> values;
    double rampMin = 0.0;
    double rampMax = 1.0;
};

/// Time axis; `kind` is a TimeAxisType: 0 undefined, 1 equidistant relative, 2 non-equidistant
/// relative, 3 equidistant calendar, 4 non-equidistant calendar.
struct TimeDesc {
    int kind = TimeAxisUndefined;
    int unit = 1400;
    std::string unitText;   ///< empty: taken from the unit library
    std::string startDate;  ///< calendar axes: "YYYY-MM-DD"
    std::string startTime;  ///< calendar axes: "HH:MM:SS"
    double start = 0.0;
    double step = 0.0;              ///< equidistant: step length
    double span = 0.0;              ///< non-equidistant: total span
    int steps = 0;                  ///< number of time steps
    std::vector<double> positions;  ///< non-equidistant: position of every step
    int index = 0;                  ///< index of the first time step
};

struct ProjectionDesc {
    bool present = false;  ///< false: the file has no geographic reference
    std::string wkt;
    double longitude = 0.0;
    double latitude = 0.0;
    double orientation = 0.0;
};

struct FileDesc {
    std::string title;
    int fileType = 0;
    int dataType = 0;  ///< data type number of the file
    ProjectionDesc projection;
    TimeDesc time;
    std::vector<ItemDesc> items;        ///< dynamic items
    std::vector<ItemDesc> staticItems;  ///< static items
};

/// Number of values an item holds: points of its grid (1 without a spatial axis), times the
/// number of time steps (at least 1) for a dynamic item.
std::uint64_t ValueCount(const FileDesc& file, const ItemDesc& item, bool dynamic);

/// Streams one file. Values go item by item: first every dynamic item in order, then every
/// static item; each item exactly ValueCount values, in any number of calls. The file appears
/// under its name only when Commit succeeds; until then (and after a failure, or when the
/// writer is destroyed without Commit) nothing is left under the target name.
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Checks the description and starts writing to a temporary file beside `path`. An
    /// existing `path` must be a regular file (or a link to one); anything else is refused.
    bool Open(const std::string& path, const FileDesc& desc, std::string* error);
    /// Appends values of the current item (NaN allowed; statistics ignore NaN). A finite value
    /// beyond the single-precision range for an item of data type 1 fails the writer.
    bool Write(const double* values, std::size_t count, std::string* error);
    bool Write(const float* values, std::size_t count, std::string* error);
    /// Writes the statistics into the header and renames the file into place.
    bool Commit(std::string* error);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of the writers that are open
/// before the process ends by the signal (a signal that is ignored stays ignored). For programs
/// that write files; nothing but SIGKILL (or a crash) can then leave a temporary file behind.
void RemoveTemporaryFilesOnSignals();

/// Writes a whole file from its description (each item's `values`, or its ramp).
bool WriteFile(const std::string& path, const FileDesc& desc, std::string* error);

/// Checks a description without writing anything; false with a reason in `error` that starts
/// with the key at fault. Texts may not hold zero bytes; values and ramp ends of a
/// single-precision item must lie in the float range.
bool CheckDesc(const FileDesc& desc, std::string* error);

}  // namespace vilk
