// Decoding of the Vilk header and item descriptions, with every count and offset checked.
#pragma once

#include <cstdint>
#include <string>

#include "libs/pexa/VilkEncoding.h"
#include "libs/pexa/VilkModel.h"

namespace vilk {

/// Smallest encoded item description: four empty texts (9 bytes each), five 32-bit fields,
/// the two flag bytes, the two statistics, the dimension count and the value offset and count
/// of an item without axis. Counts are checked against it before anything is allocated for
/// them, so it must never exceed a real description.
constexpr std::uint64_t kMinItemSize = 4 * 9 + 5 * 4 + 2 + 2 * 8 + 4 + 2 * 8;
static_assert(kMinItemSize == 94, "smallest item description");

/// Number of spatial dimensions of an axis kind, or -1 for a kind the format does not know
/// (the reserved kinds 4, 7, 10 included).
int AxisDimensions(int kind);
/// 0 equidistant, 1 non-equidistant, 2 curvilinear, -1 none or unknown.
int AxisFamily(int kind);

/// Reads the prefix, the file header and the dynamic item descriptions from `source`.
/// False (with a reason in `error`) for anything that is not a sound Vilk file.
bool ParseHeader(Source& source, VilkHeader& header, std::string* error);
/// Decodes one item description. `timeSteps` is the file's number of time steps; a dynamic
/// item holds that many grids (at least one), a static item one.
bool ParseItem(Decoder& in, std::uint64_t fileSize, int timeSteps, bool dynamic, absItemS& item);

}  // namespace vilk
