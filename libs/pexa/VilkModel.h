// The reader's in-memory form of an open Vilk file: header, items, static item sets, file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/pexa/VilkSource.h"

/// One item as read from its description.
struct absItemS {
    std::string name;
    int type = 0;
    std::string typeText;
    int unit = 0;
    std::string unitText;
    int dataType = 1;
    bool unitConversion = false;
    int conversionUnit = 0;  ///< unit asked for by vilkSetItemUnitConversion; 0 = user's unit
    bool axisConversion = false;
    int axisConversionUnit = 0;
    bool hasStats = false;
    double minimum = 0.0;
    double maximum = 0.0;
    int axisKind = 1;
    int axisUnit = 0;
    std::string axisUnitText;
    std::vector<int> counts;
    std::vector<float> origins;
    std::vector<float> intervals;
    std::vector<std::vector<float>> coordinates;
    std::uint64_t valueOffset = 0;
    std::uint64_t valueCount = 0;
};

/// One static item handed out by vilkStaticRead.
struct staticItemS {
    absItemS item;
};

/// Header of an open file.
struct VilkHeader {
    std::string title;
    int fileType = 0;
    int dataType = 0;
    bool hasProjection = false;
    std::string wkt;
    double longitude = 0.0;
    double latitude = 0.0;
    double orientation = 0.0;
    int timeKind = 0;
    int timeUnit = 0;
    std::string timeUnitText;
    std::string startDate;
    std::string startTime;
    double timeStart = 0.0;
    double timeStep = 0.0;
    double timeSpan = 0.0;
    int timeSteps = 0;
    int timeIndex = 0;
    std::vector<double> timePositions;
    std::vector<std::unique_ptr<absItemS>> items;
    std::uint64_t staticOffset = 0;
    std::uint64_t staticCount = 0;
    std::uint64_t staticSize = 0;
};

/// An open file and its read position in the static block.
struct pexaFile {
    std::unique_ptr<vilk::Source> source;
    std::uint64_t staticOffset = 0;
    std::uint64_t staticEnd = 0;
    std::uint64_t staticCount = 0;
    std::uint64_t staticPosition = 0;  ///< offset of the next static description
    std::uint64_t staticLeft = 0;      ///< static items not yet read
    bool staticFound = false;
    int timeSteps = 0;
};
