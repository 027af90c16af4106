// The JSON form of Vilk files: descriptions turned into writer input, and open files described.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/pexa/pexa.h"
#include "libs/pexa/VilkWriter.h"

namespace vilk {

/// Turns a JSON description into a file description. False with a message naming the key when
/// a key is unknown, a value has the wrong type or the counts do not agree.
bool DescFromJson(const nlohmann::json& json, FileDesc* desc, std::string* error);

/// Everything the reader reports of an open file: header, time axis, projection, and every
/// dynamic and static item with its axis and statistics.
nlohmann::json DescribeFile(VilkHeader* header, pexaFile* file);

/// The readable form of DescribeFile's result.
std::string DescriptionText(const nlohmann::json& description);

}  // namespace vilk
