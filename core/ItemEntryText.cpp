// How a dynamic item is offered in a drop-down list of choices.
#include "core/ItemEntryText.h"

CString VqItemEntryText(unsigned number, const CString& name, const CString& unit, bool hasRange,
                        double minimum, double maximum) {
    CString text;
    // The number comes first, then a space and the name: 3, "Water Level" and unit "m" give "3
    // Water Level [m]", followed by the range in %g form, where a minimum of 0.5 prints as 0.5.
    text.Format("%u ", number);
    text += name;
    if (!unit.IsEmpty()) text += " [" + unit + "]";
    if (hasRange) {
        CString range;
        range.Format(" (%g \xE2\x80\xA6 %g)", minimum, maximum);
        text += range;
    }
    return text;
}

CString VqItemEntryText(VilkHeader* header, int number) {
    absItemS* item = vilkItemD(header, number);
    const char* name = nullptr;
    const char* unit = nullptr;
    // A missing item, or one whose info cannot be read, is offered by its number alone, without
    // the trailing space.
    if (!item || vilkGetItemInfo(item, nullptr, nullptr, &name, nullptr, &unit, nullptr) != 0) {
        CString text;
        text.Format("%d", number);
        return text;
    }
    double minimum = 0.0, maximum = 0.0;
    // The range is shown only when the global statistics call returns 0; otherwise the zeroed
    // values go unused.
    const bool hasRange = vilkGetItemStatsGlobal(item, &minimum, &maximum, nullptr) == 0;
    return VqItemEntryText(static_cast<unsigned>(number), CString(name), CString(unit), hasRange,
                           minimum, maximum);
}
