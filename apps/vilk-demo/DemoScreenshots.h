// The demo photographs its own windows, so that a user without a display can see them.
#pragma once

#include <string>

class CDemoHost;

/// Shows the main window, the browse controls, the validation report and each of the
/// component's dialogs in turn and writes a PNG of each into `folder` (ImageMagick's `import`
/// reads the screen). Returns the number of pictures that could not be written.
int TakeDemoScreenshots(CDemoHost& host, const std::string& folder);
