// File type and data type texts from the component's string table.
#include "ui/SelectorTexts.h"

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/pexa/VilkDataType.h"

namespace {

// The resource scope stays alive until the string is loaded, so the text comes from the
// component's own string table.
CString Load(UINT id) {
    CVqComponentResourceScope scope;
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

// Each bit value 1 and 2 shares one text, and 4, 8 and 16 share another; a value such as 3 or 6 is
// not matched and falls to the unknown text.
CString GetFileTypeText(int fileType) {
    switch (fileType) {
        case 0:
            return Load(IDS_UNDEFINED_FILE_TYPE);
        case 1:
        case 2:
            return Load(IDS_EQUIDISTANT_TIME_AXIS);
        case 4:
        case 8:
        case 16:
            return Load(IDS_NON_EQUIDISTANT_TIME_AXIS);
        default:
            return Load(IDS_UNKNOWN_FILE_TYPE);
    }
}

CString GetDataTypeText(int dataType) {
    // Indexed by the data type, from kVilkDataFloat to kVilkDataUShortInteger.
    static const UINT kTexts[] = {IDS_FLOAT,         IDS_DOUBLE,           IDS_TEXT,
                                  IDS_INTEGER,       IDS_UNSIGNED_INTEGER, IDS_SHORT_INTEGER,
                                  IDS_USHORT_INTEGER};
    // The range check comes before indexing, so the table is never read out of bounds;
    // kVilkDataFloat + 2 reads kTexts[2], the text IDS.
    if (dataType < kVilkDataFloat || dataType > kVilkDataUShortInteger) return Load(IDS_UNKNOWN);
    return Load(kTexts[dataType - kVilkDataFloat]);
}
