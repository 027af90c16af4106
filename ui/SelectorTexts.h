// Texts of the selector's information pages for a file's type and an item's value type.
#pragma once

#include "platform/CString.h"

/// The kind of time axis a file type number stands for: 0 "Undefined file type", 1 and 2
/// "Equidistant Time Axis", 4, 8 and 16 "Non Equidistant Time Axis", else "Unknown file type".
CString GetFileTypeText(int fileType);

/// The name of a value data type: 1 "Float", 2 "Double", 3 "Text", 4 "Integer", 5 "Unsigned
/// Integer", 6 "Short Integer", 7 "UShort Integer", else "unknown".
CString GetDataTypeText(int dataType);
