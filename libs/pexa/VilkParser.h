// Decoding of the Vilk header and item descriptions, with every count and offset checked.
#pragma once

#include <cstdint>
#include <vector>

#include "libs/pexa/VilkEncoding.h"
#include "libs/pexa/VilkModel.h"

namespace vilk {

/// Smallest encoded item description: four empty texts (9 bytes each), five 32-bit fields,
/// the two flag bytes, the two statistics, the dimension count and the value offset and count
/// of an item without axis. Counts are checked against it before anything is allocated for
/// them, so it must never exceed a real description.
constexpr std::uint64_t kMinItemSize = 4 * 9 + 5 * 4 + 2 + 2 * 8 + 4 + 2 * 8;
static_assert(kMinItemSize == 94, "smallest item description");

/// Reads the prefix, the file header and the dynamic item descriptions from `source` into
/// `header`, decoding them where they lie in the header's own bytes. False for anything that is
/// not a sound Vilk file.
bool ParseHeader(Source& source, VilkHeader& header);
/// Decodes one item description in place: its texts point into the decoder's bytes, which must
/// outlive the item. Coordinates of non-equidistant and curvilinear axes are appended to
/// `store`; ResolveCoordinates points the item at them once the store is complete.
/// `timeSteps` is the file's number of time steps; a dynamic item holds that many grids (at
/// least one), a static item one.
bool ParseItem(Decoder& in, std::uint64_t fileSize, int timeSteps, bool dynamic, absItemS& item,
               std::vector<float>& store);
/// Points the coordinate lists of `item` into `store`, which no longer grows.
void ResolveCoordinates(absItemS& item, const std::vector<float>& store);

}  // namespace vilk
