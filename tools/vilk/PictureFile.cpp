// A picture written as a PNG file.
#include "tools/vilk/PictureFile.h"

#include <iostream>

#include "tools/common/TextFile.h"
#include "tools/common/ToolOutput.h"

// The write is tried only after encoding succeeds, and the error text of either step ends up in
// the single line on standard error.
bool WritePictureFile(const VqPreviewImage& image, const std::string& path, const char* command) {
    std::string bytes, error;
    if (VqEncodePng(image, &bytes, &error) && vqtool::WriteFileWhole(path, bytes, &error))
        return true;
    std::cerr << command << ": " << vqtool::QuotePath(path) << ": cannot be written: " << error
              << "\n";
    return false;
}
