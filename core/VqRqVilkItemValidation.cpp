// CVqRqVilkItem: the checks of one item and of a whole file against the request.
#include <cmath>
#include <limits>

#include "core/AxisLetter.h"
#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItem.h"
#include "core/rimo/rimo.h"

namespace {

const char kItemTypePrefix[] = "Item type=";
const char kItemUnitPrefix[] = ", Item unit=";
const char kOptionalText[] = "Item request is optional";

int Verdict(bool holds) {
    return holds ? 1 : 0;
}

CString ItemTypeName(long key) {
    const char* text = nullptr;
    rimoGetItemTypeKey(static_cast<int>(key), &text);
    return CString(text);
}

CString UnitName(long key) {
    const char* text = nullptr;
    rimoGetUnitKey(static_cast<int>(key), &text);
    return CString(text);
}

// Reads a message format from the string table and fills it.
template <typename... Args>
CString Message(UINT id, Args... args) {
    CString text;
    text.Format(id, args...);
    return text;
}

// The item's global minimum or maximum; NaN when the item has no statistics, so that a
// requested bound never holds for an item whose value range is unknown.
double ItemStatistic(absItemS* item, bool minimum) {
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = low;
    if (vilkGetItemStatsGlobal(item, &low, &high, nullptr) != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return minimum ? low : high;
}

// Result of reading one equidistant axis of an item for the per-axis checks.
enum class AxisRead { kOk, kNoAxis, kNotEquidistant, kFailed };

// Reads point count and interval of `axis` (1 to 4). Only the equidistant kinds 2, 5, 8, 11 can
// be read; an axis beyond the item's own dimensions fails like a failed read.
AxisRead ReadEquidistantAxis(absItemS* item, int axis, int* count, float* interval) {
    int n[5] = {0, 0, 0, 0, 0};
    float d[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    int dims = 0;
    int status = 0;
    switch (vilkGetItemAxisType(item)) {
        case 1:
            return AxisRead::kNoAxis;
        case 2:
            dims = 1;
            status = vilkGetItemAxisEqD1(item, nullptr, nullptr, &n[1], nullptr, &d[1]);
            break;
        case 5:
            dims = 2;
            status = vilkGetItemAxisEqD2(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                         nullptr, &d[2]);
            break;
        case 8:
            dims = 3;
            status = vilkGetItemAxisEqD3(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2],
                                         nullptr, &d[2], &n[3], nullptr, &d[3]);
            break;
        case 11:
            dims = 4;
            status =
                vilkGetItemAxisEqD4(item, nullptr, nullptr, &n[1], nullptr, &d[1], &n[2], nullptr,
                                    &d[2], &n[3], nullptr, &d[3], &n[4], nullptr, &d[4]);
            break;
        default:
            return AxisRead::kNotEquidistant;
    }
    if (status != 0 || axis > dims) return AxisRead::kFailed;
    *count = n[axis];
    *interval = d[axis];
    return AxisRead::kOk;
}

// The frame shared by the three per-axis checks: axes beyond the requested dimensions pass
// untested; an item without spatial axis fails silently, one with another than an equidistant
// axis fails with "Equidistant spatial axis expected"; a failed read or a missing axis fails
// silently. Otherwise `compare(count, interval)` decides and its message is added.
template <typename Compare>
int ValidateAxis(int requestedDims, absItemS* item, int axis, CValidationMessageBuffer* buffer,
                 Compare compare) {
    // Axes outside 1 to 4 carry no constraint (the setters ignore them): nothing to test.
    if (requestedDims < axis || axis < 1 || axis > 4) return 1;
    CVqComponentResourceScope scope;
    int count = 0;
    float interval = 0.0f;
    switch (ReadEquidistantAxis(item, axis, &count, &interval)) {
        case AxisRead::kOk:
            break;
        case AxisRead::kNotEquidistant:
            if (buffer) {
                CString text;
                text.LoadString(IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED);
                buffer->AddValidationMessage(0, text);
            }
            return 0;
        case AxisRead::kNoAxis:
        case AxisRead::kFailed:
            return 0;
    }
    // The message is only made when a buffer receives it: the checks without a buffer run for
    // every item of every file when the valid items are counted.
    CString message;
    const int verdict = Verdict(compare(count, interval, buffer ? &message : nullptr));
    if (buffer) buffer->AddValidationMessage(verdict, message);
    return verdict;
}

}  // namespace

int CVqRqVilkItem::_ValidateItemInterval(absItemS* item, int axis,
                                         CValidationMessageBuffer* buffer) {
    return ValidateAxis(
        m_nDimensions, item, axis, buffer, [&](int, float interval, CString* message) {
            if (message)
                *message =
                    Message(IDS_AXIS_INTERVAL_EQUAL_TO, VqAxisLetter(axis), m_dInterval[axis]);
            // Relative to the file's own signed interval: a zero or negative
            // file interval never holds.
            const double fileInterval = static_cast<double>(interval);
            return fileInterval * 0.001 > std::fabs(fileInterval - m_dInterval[axis]);
        });
}

int CVqRqVilkItem::_ValidateItemNoPoints(absItemS* item, int axis,
                                         CValidationMessageBuffer* buffer) {
    return ValidateAxis(m_nDimensions, item, axis, buffer, [&](int count, float, CString* message) {
        if (message)
            *message = Message(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6644, VqAxisLetter(axis),
                               m_nNoPoints[axis]);
        return count == m_nNoPoints[axis];
    });
}

int CVqRqVilkItem::_ValidateItemMinNoPoints(absItemS* item, int axis,
                                            CValidationMessageBuffer* buffer) {
    return ValidateAxis(m_nDimensions, item, axis, buffer, [&](int count, float, CString* message) {
        if (message)
            *message = Message(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6645, VqAxisLetter(axis),
                               m_nMinNoPoints[axis]);
        return count >= m_nMinNoPoints[axis];
    });
}

int CVqRqVilkItem::IsVilkItemValid(absItemS* item, CValidationMessageBuffer* buffer) {
    // A missing item (for instance a number the file does not have) satisfies no request.
    if (!item) return 0;
    CVqComponentResourceScope scope;
    int itemType = 0;
    int itemUnit = 0;
    // An item whose description cannot be read has no known type or unit: a type request
    // fails for it rather than comparing the zeros the variables start with.
    const bool infoRead =
        vilkGetItemInfo(item, &itemType, nullptr, nullptr, &itemUnit, nullptr, nullptr) == 0;

    int verdict = 1;
    // Records a verdict; its message, made by `text`, only when a buffer receives it.
    auto report = [&](int holds, auto text) {
        if (!holds) verdict = 0;
        if (buffer) buffer->AddValidationMessage(holds, text());
    };

    if (m_bMinimum) {
        report(Verdict(m_dMinimum >= ItemStatistic(item, true)),
               [&] { return Message(IDS_MINIMUM_DATA_VALUE_LESS_THAN_OR, m_dMinimum); });
    }
    if (m_bMaximum) {
        report(Verdict(ItemStatistic(item, false) >= m_dMaximum),
               [&] { return Message(IDS_MAXIMUM_DATA_VALUE_GREATER_THAN_OR, m_dMaximum); });
    }
    if (m_bDimensions) {
        report(Verdict(vilkGetItemDim(item) == m_nDimensions),
               [&] { return Message(IDS_NUMBER_OF_DIMENSIONS, m_nDimensions); });
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bInterval[axis] && !_ValidateItemInterval(item, axis, buffer)) verdict = 0;
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bNoPoints[axis] && !_ValidateItemNoPoints(item, axis, buffer)) verdict = 0;
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bMinNoPoints[axis] && !_ValidateItemMinNoPoints(item, axis, buffer)) verdict = 0;
    }
    if (m_bOptional && buffer) buffer->AddValidationMessage(1, CString(kOptionalText));

    if (m_bRimoType) {
        bool holds = infoRead && itemType == m_lRimoType;
        // Exact unit keys: an equivalent unit would need a conversion the host did not ask for.
        if (m_lRimoUnit != 0) holds = holds && itemUnit == m_lRimoUnit;
        report(Verdict(holds), [&] {
            CString message = kItemTypePrefix + ItemTypeName(m_lRimoType);
            if (m_lRimoUnit != 0) message += kItemUnitPrefix + UnitName(m_lRimoUnit);
            return message;
        });
    } else if (m_bMultiRimoType) {
        bool holds = false;
        for (int i = 0; i < m_aMultiRimoType.GetSize() && infoRead; ++i)
            if (static_cast<LONG>(m_aMultiRimoType[i]) == itemType) holds = true;
        report(Verdict(holds), [&] {
            CString message;
            for (int i = 0; i < m_aMultiRimoType.GetSize(); ++i) {
                message += i == 0 ? kItemTypePrefix : " or ";
                message += ItemTypeName(static_cast<LONG>(m_aMultiRimoType[i]));
            }
            return message;
        });
    } else if (buffer) {
        CString text;
        text.LoadString(IDS_ANY_ITEM_TYPE_ACCEPTED);
        buffer->AddValidationMessage(1, text);
    }
    return verdict;
}

int CVqRqVilkItem::IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer,
                                   CUIntArray* selected) {
    CVqComponentResourceScope scope;

    // The file's geographic reference, read once for the description and the verdict.
    bool geoRead = false;
    CString fileProjection;
    double fileLongitude = 0.0, fileLatitude = 0.0, fileOrientation = 0.0;
    if (m_bGeoInfo && header) {
        const char* projection = nullptr;
        geoRead = vilkGetGeoInfoUTMProj(header, &projection, &fileLongitude, &fileLatitude,
                                        &fileOrientation) == 0;
        fileProjection = projection;
    }

    CStringArray lines;
    if (buffer) {
        if (m_bMinimum) lines.Add(Message(IDS_MINIMUM_DATA_VALUE_LESS_THAN_OR, m_dMinimum));
        if (m_bMaximum) lines.Add(Message(IDS_MAXIMUM_DATA_VALUE_GREATER_THAN_OR, m_dMaximum));
        if (m_bDimensions) {
            lines.Add(Message(IDS_NUMBER_OF_DIMENSIONS_6641, m_nDimensions));
            // Per-axis constraints exist for axes 1 to 4 only; more dimensions describe no more.
            const int lastAxis = m_nDimensions < 4 ? m_nDimensions : 4;
            for (int axis = 1; axis <= lastAxis; ++axis)
                if (m_bInterval[axis])
                    lines.Add(Message(IDS_AXIS_INTERVAL, VqAxisLetter(axis), m_dInterval[axis]));
            for (int axis = 1; axis <= lastAxis; ++axis)
                if (m_bNoPoints[axis])
                    lines.Add(Message(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION, VqAxisLetter(axis),
                                      m_nNoPoints[axis]));
            for (int axis = 1; axis <= lastAxis; ++axis)
                if (m_bMinNoPoints[axis])
                    lines.Add(Message(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6643,
                                      VqAxisLetter(axis), m_nMinNoPoints[axis]));
        }
        if (m_bGeoInfo && geoRead) {
            // The file's values, so that the user sees what the file offers.
            lines.Add(Message(IDS_ORIENTATION, fileOrientation));
            lines.Add(Message(IDS_LATITUDE, fileLatitude));
            lines.Add(Message(IDS_LONGITUDE, fileLongitude));
            CString projectionLine;
            projectionLine.LoadString(IDS_PROJECTION);
            lines.Add(projectionLine + fileProjection);
        }
        if (m_bRimoType) {
            CString line = kItemTypePrefix + ItemTypeName(m_lRimoType);
            if (m_lRimoUnit != 0) line += kItemUnitPrefix + UnitName(m_lRimoUnit);
            lines.Add(line);
        } else if (m_bMultiRimoType) {
            for (int i = 0; i < m_aMultiRimoType.GetSize(); ++i)
                lines.Add(kItemTypePrefix + ItemTypeName(static_cast<LONG>(m_aMultiRimoType[i])));
        } else {
            CString line;
            line.LoadString(IDS_ANY_ITEM_TYPE_ACCEPTED);
            lines.Add(line);
        }
        if (m_bOptional) lines.Add(kOptionalText);
        if (m_bAnyNoOfItem) lines.Add(Message(IDS_AT_LEAST_ITEM_S_MUST_BE, m_nAnyNoOfItem));
    }

    bool holds;
    if (m_bAnyNoOfItem)
        holds = selected && selected->GetSize() >= m_nAnyNoOfItem;
    else if (m_bOptional)
        holds = true;
    else
        holds = GetNoOfValidItemInVilk(header) >= 1;

    if (holds && m_bGeoInfo) {
        // A file whose geographic reference cannot be read cannot show that it lies where the
        // host needs it: the request is not met.
        holds = geoRead && fileOrientation == m_dOrientation &&
                fileProjection.Compare(m_strProjection) == 0 && fileLongitude == m_dLongitude &&
                fileLatitude == m_dLatitude;
    }

    const int verdict = Verdict(holds);
    if (buffer) buffer->AddValidationMessage(verdict, lines);
    return verdict;
}
