// CVqRqVilkGlobal: display names of data-file type numbers.
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkGlobal.h"

namespace {

// String id of the name of a data-file type number.
UINT TypeNameId(int type) {
    // Each listed type number maps to its own string id. The ids do not follow the order of the
    // type numbers, so no range or offset could replace these cases; a new type needs its own
    // case.
    switch (type) {
        case -1:
            return 6729;
        case 0:
            return 6749;
        case 1:
            return 6730;
        case 2:
            return 6719;
        case 4:
            return 6746;
        case 10:
            return 6747;
        case 11:
            return 6731;
        case 30:
            return 6734;
        case 31:
            return 6748;
        case 33:
            return 6735;
        case 51:
            return 6736;
        case 61:
            return 6745;
        case 71:
            return 6743;
        case 101:
            return 6708;
        case 102:
            return 6725;
        case 103:
            return 6711;
        case 104:
            return 6726;
        case 105:
            return 6709;
        case 106:
            return 6710;
        case 107:
            return 6727;
        case 108:
            return 6721;
        case 109:
            return 6728;
        case 111:
            return 6712;
        case 112:
            return 6713;
        case 113:
            return 6714;
        case 114:
            return 6715;
        case 116:
            return 6722;
        case 117:
            return 6723;
        case 118:
            return 6724;
        case 120:
            return 6716;
        case 121:
            return 6717;
        case 122:
            return 6718;
        case 800:
            return 6732;
        case 901:
            return 6720;
        case 930:
            return 6744;
        // Any number not listed, such as the gaps 3 or 100, gets the unknown-type name instead of
        // an empty text.
        default:
            return IDS_UNKNOW_DATA_FILE_TYPE;
    }
}

}  // namespace

CString CVqRqVilkGlobal::GetDataFileTypeString(int type) {
    // The scope stays open while LoadString runs, as everywhere else in this component where texts
    // are loaded.
    CVqComponentResourceScope scope;
    CString text;
    // For example, type 4 loads id 6746, and type 3 falls to the unknown-type id.
    text.LoadString(TypeNameId(type));
    return text;
}
