// The reader's in-memory form of an open Vilk file: header, items, static item sets, file.
//
// Descriptions are decoded in place: texts point into the bytes they were read from, where the
// format stores them zero-terminated, and items are held by value with their axes in fixed
// arrays. Only the coordinates of non-equidistant and curvilinear axes are copied, into one
// aligned store per header or static item set.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/pexa/TimeAxisType.h"
#include "core/pexa/VilkAxisKind.h"
#include "core/pexa/VilkDataType.h"
#include "libs/pexa/VilkSource.h"

/// One item as read from its description.
struct absItemS {
    const char* name = "";
    int type = 0;
    const char* typeText = "";
    int unit = 0;
    const char* unitText = "";
    int dataType = kVilkDataFloat;
    bool unitConversion = false;
    int conversionUnit = 0;  ///< unit asked for by vilkSetItemUnitConversion; 0 = user's unit
    bool axisConversion = false;
    int axisConversionUnit = 0;
    bool hasStats = false;
    double minimum = 0.0;
    double maximum = 0.0;
    int axisKind = kVilkAxisNone;
    int axisUnit = 0;
    const char* axisUnitText = "";
    int dimensions = 0;
    int counts[4] = {};
    float origins[4] = {};
    float intervals[4] = {};
    /// Non-equidistant axes: the coordinates of each dimension; curvilinear axes: those of every
    /// grid point per coordinate. Null for other kinds.
    const float* coordinates[4] = {};
    /// Where each list of `coordinates` starts in the owner's store, until it is complete.
    std::size_t coordinatesAt[4] = {};
    std::uint64_t valueOffset = 0;
    std::uint64_t valueCount = 0;
    /// Number of grid points (the product of the counts; 1 without axis).
    std::uint64_t points = 1;
    /// True for a dynamic item (one grid per time step), false for a static one.
    bool dynamic = true;
};

/// One static item handed out by vilkStaticRead, with the bytes its texts point into.
struct staticItemS {
    absItemS item;
    std::unique_ptr<unsigned char[]> bytes;
    std::vector<float> coordinates;
};

/// Header of an open file.
struct VilkHeader {
    /// Bytes read at the start of every file: the prefix and, for a typical file, the whole
    /// header, decoded where it lies.
    static constexpr std::size_t kHeadSize = 4096;

    /// Leaves `head` as it is: the first read fills it.
    VilkHeader() {}

    unsigned char head[kHeadSize];
    /// The header's bytes after the prefix when they do not fit into `head`.
    std::unique_ptr<unsigned char[]> large;

    const char* title = "";
    int fileType = 0;
    int dataType = 0;
    bool hasProjection = false;
    const char* wkt = "";
    double longitude = 0.0;
    double latitude = 0.0;
    double orientation = 0.0;
    int timeKind = TimeAxisUndefined;
    int timeUnit = 0;
    const char* timeUnitText = "";
    const char* startDate = "";
    const char* startTime = "";
    double timeStart = 0.0;
    double timeStep = 0.0;
    double timeSpan = 0.0;
    int timeSteps = 0;
    int timeIndex = 0;
    std::vector<absItemS> items;
    std::vector<float> coordinates;
    std::uint64_t staticOffset = 0;
    std::uint64_t staticCount = 0;
    std::uint64_t staticSize = 0;
    /// Bytes from the start of the file to the end of the header.
    std::uint64_t headerSize = 0;
};

/// An open file and its read position in the static block.
struct pexaFile {
    vilk::Source source;
    std::uint64_t staticOffset = 0;
    std::uint64_t staticEnd = 0;
    std::uint64_t staticCount = 0;
    std::uint64_t staticPosition = 0;  ///< offset of the next static description
    std::uint64_t staticLeft = 0;      ///< static items not yet read
    bool staticFound = false;
    /// The static block's bytes, once vilkFindBlockStatic has taken them (from the first read of
    /// the file when the block lies within it, else with one read); empty when the block is
    /// read description by description (a block larger than kStaticBlockHeld, or one that could
    /// not be read whole, whose reads then fail as they would).
    std::vector<unsigned char> staticBlock;
    bool staticHeld = false;
    static constexpr std::uint64_t kStaticBlockHeld = 1 << 20;
    int timeSteps = 0;
    std::uint64_t headerSize = 0;
};
