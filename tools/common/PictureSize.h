// The size of a picture the tools write, given as "WxH".
#pragma once

#include <string>

namespace vqtool {

/// The least and the greatest side of a picture, in pixels.
constexpr int kMinPictureSide = 64, kMaxPictureSide = 8192;

/// Reads "WxH" (or "WXH"), each side from kMinPictureSide to kMaxPictureSide; false for anything
/// else, with the outputs untouched.
bool ParsePictureSize(const std::string& text, int* width, int* height);

}  // namespace vqtool
