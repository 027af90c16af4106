// The size of a picture the tools write, given as "WxH".
#include "tools/common/PictureSize.h"

#include <cstdio>

namespace vqtool {

bool ParsePictureSize(const std::string& text, int* width, int* height) {
    int w = 0, h = 0;
    char x = 0, tail = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &tail) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < kMinPictureSide || h < kMinPictureSide || w > kMaxPictureSide || h > kMaxPictureSide)
        return false;
    *width = w;
    *height = h;
    return true;
}

}  // namespace vqtool
