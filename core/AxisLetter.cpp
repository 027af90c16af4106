// The letters of the spatial axes, from the string table.
#include "core/AxisLetter.h"

#include "core/StringIds.h"
#include "platform/CString.h"

int VqAxisLetter(int axis) {
    static const char kLetters[] = "-XYZF";
    if (axis < 0 || axis > 4) return '?';
    CString letters;
    letters.LoadString(IDS_AXIS_LETTERS);
    if (axis < letters.GetLength()) return letters[axis];
    return kLetters[axis];
}
