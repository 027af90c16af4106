// CVqRqVilkItem: the checks of one item and of a whole file against the request.
#include <cmath>
#include <limits>

#include "core/AxisLetter.h"
#include "core/CheckSupport.h"
#include "core/ClosestItem.h"
#include "core/FoundTexts.h"
#include "core/ItemFacts.h"
#include "core/StringIds.h"
#include "core/VqRqVilkItem.h"
#include "core/VqRqVilkItemPrepared.h"
#include "core/pexa/VilkAxisKind.h"

using vq::detail::FormatText;
using vq::detail::LoadText;
using vq::detail::Messages;
using vq::detail::Verdict;

namespace vq::detail {

/// The messages of an item request and its description, with the requested values filled in.
struct ItemTexts {
    CString minimum;
    CString maximum;
    CString dimensions;
    CString equidistantExpected;
    CString optional;
    /// The item type message: "Item type=…" or "Any item type accepted".
    CString type;
    // Per axis, 1 = X … 4 = F.
    CString interval[5];
    CString noPoints[5];
    CString minNoPoints[5];
    /// The lines of the request's description, without the file's geographic reference, which
    /// goes before line `geoAt`; and the formats of those lines.
    CStringArray description;
    int geoAt = 0;
    CString orientationFormat;
    CString latitudeFormat;
    CString longitudeFormat;
    CString projectionPrefix;
};

}  // namespace vq::detail

using vq::detail::ItemTexts;

struct CVqRqVilkItem::Texts : ItemTexts {};

namespace {

// The number of the first dynamic item of the file that matches the request (as
// GetNoOfValidItemInVilk counts them), 0 when none does.
int FirstValidItem(CVqRqVilkItem& request, VilkHeader* header) {
    for (int itemNo = 1; itemNo <= vilkGetNoOfItems(header); ++itemNo) {
        absItemS* item = vilkItemD(header, itemNo);
        if (item && request.IsVilkItemValid(item, nullptr)) return itemNo;
    }
    return 0;
}

// What a per-axis check compares.
enum class AxisCheck { kInterval, kNoPoints, kMinNoPoints };

// The frame shared by the three per-axis checks: axes beyond the requested dimensions pass
// untested; an item without spatial axis fails silently, one with another than an equidistant
// axis fails with "Equidistant spatial axis expected"; a failed read or an axis the item does
// not have fails silently. Otherwise the comparison decides and its message is added.
int ValidateAxis(int requestedDims, const VqItemGrid& grid, int axis, AxisCheck check,
                 double requested, const Messages<ItemTexts>& messages) {
    // Axes outside 1 to 4 carry no constraint (the setters ignore them): nothing to test.
    if (requestedDims < axis || axis < 1 || axis > 4) return 1;
    if (grid.kind == kVilkAxisNone) return 0;
    if (!VilkIsEquidistant(grid.kind)) {
        if (messages.Buffer()) {
            messages.Add(0, messages.Text().equidistantExpected);
            messages.Found([&] { return vq::detail::FoundNotEquidistant(); });
        }
        return 0;
    }
    if (!grid.read || axis > VilkAxisKindInfoOf(grid.kind).dimensions) return 0;
    bool holds = false;
    const CString* text = nullptr;
    switch (check) {
        case AxisCheck::kInterval: {
            // Relative to the file's own signed interval: a zero or negative file interval
            // never holds.
            const double fileInterval = static_cast<double>(grid.intervals[axis]);
            holds = fileInterval * 0.001 > std::fabs(fileInterval - requested);
            if (messages.Buffer()) text = &messages.Text().interval[axis];
            break;
        }
        case AxisCheck::kNoPoints:
            holds = grid.counts[axis] == static_cast<int>(requested);
            if (messages.Buffer()) text = &messages.Text().noPoints[axis];
            break;
        case AxisCheck::kMinNoPoints:
            holds = grid.counts[axis] >= static_cast<int>(requested);
            if (messages.Buffer()) text = &messages.Text().minNoPoints[axis];
            break;
    }
    if (text) {
        messages.Add(Verdict(holds), *text);
        messages.Found([&] {
            return check == AxisCheck::kInterval
                       ? vq::detail::FoundInterval(axis, grid.intervals[axis])
                       : vq::detail::FoundPoints(axis, grid.counts[axis]);
        });
    }
    return Verdict(holds);
}

}  // namespace

void CVqRqVilkItem::MakeTexts(Texts& t) const {
    if (m_bMinimum) t.minimum = FormatText(IDS_MINIMUM_DATA_VALUE_LESS_THAN_OR, m_dMinimum);
    if (m_bMaximum) t.maximum = FormatText(IDS_MAXIMUM_DATA_VALUE_GREATER_THAN_OR, m_dMaximum);
    if (m_bMinimum) t.description.Add(t.minimum);
    if (m_bMaximum) t.description.Add(t.maximum);
    if (m_bDimensions) {
        t.dimensions = FormatText(IDS_NUMBER_OF_DIMENSIONS, m_nDimensions);
        t.equidistantExpected = LoadText(IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED);
        t.description.Add(FormatText(IDS_NUMBER_OF_DIMENSIONS_6641, m_nDimensions));
        for (int axis = 1; axis <= 4; ++axis) {
            const int letter = VqAxisLetter(axis);
            if (m_bInterval[axis])
                t.interval[axis] =
                    FormatText(IDS_AXIS_INTERVAL_EQUAL_TO, letter, m_dInterval[axis]);
            if (m_bNoPoints[axis])
                t.noPoints[axis] = FormatText(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6644,
                                              letter, m_nNoPoints[axis]);
            if (m_bMinNoPoints[axis])
                t.minNoPoints[axis] = FormatText(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6645,
                                                 letter, m_nMinNoPoints[axis]);
        }
        // Per-axis constraints exist for axes 1 to 4 only; more dimensions describe no more.
        const int lastAxis = m_nDimensions < 4 ? m_nDimensions : 4;
        for (int axis = 1; axis <= lastAxis; ++axis)
            if (m_bInterval[axis])
                t.description.Add(
                    FormatText(IDS_AXIS_INTERVAL, VqAxisLetter(axis), m_dInterval[axis]));
        for (int axis = 1; axis <= lastAxis; ++axis)
            if (m_bNoPoints[axis])
                t.description.Add(FormatText(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION,
                                             VqAxisLetter(axis), m_nNoPoints[axis]));
        for (int axis = 1; axis <= lastAxis; ++axis)
            if (m_bMinNoPoints[axis])
                t.description.Add(FormatText(IDS_NUMBER_OF_GRIDPOINTS_IN_THE_DIRECTION_6643,
                                             VqAxisLetter(axis), m_nMinNoPoints[axis]));
    }
    t.geoAt = t.description.GetSize();
    if (m_bGeoInfo) {
        t.orientationFormat = LoadText(IDS_ORIENTATION);
        t.latitudeFormat = LoadText(IDS_LATITUDE);
        t.longitudeFormat = LoadText(IDS_LONGITUDE);
        t.projectionPrefix = LoadText(IDS_PROJECTION);
    }
    if (m_bRimoType) {
        t.type = vq::detail::ItemTypeText(m_lRimoType);
        if (m_lRimoUnit != 0)
            t.type += LoadText(IDS_ITEM_UNIT_IS) + vq::detail::UnitName(m_lRimoUnit);
        t.description.Add(t.type);
    } else if (m_bMultiRimoType) {
        // The message names every accepted type in one text (an empty list in none); the
        // description gives each its own line.
        if (!m_aMultiRimoType.IsEmpty()) t.type = vq::detail::ItemTypeText(m_aMultiRimoType);
        for (int i = 0; i < m_aMultiRimoType.GetSize(); ++i)
            t.description.Add(vq::detail::ItemTypeText(static_cast<long>(m_aMultiRimoType[i])));
    } else {
        t.type = LoadText(IDS_ANY_ITEM_TYPE_ACCEPTED);
        t.description.Add(t.type);
    }
    if (m_bOptional) {
        t.optional = LoadText(IDS_ITEM_REQUEST_IS_OPTIONAL);
        t.description.Add(t.optional);
    }
    if (m_bAnyNoOfItem) t.description.Add(FormatText(IDS_AT_LEAST_ITEM_S_MUST_BE, m_nAnyNoOfItem));
}

int CVqRqVilkItem::_ValidateItemInterval(absItemS* item, int axis,
                                         CValidationMessageBuffer* buffer) {
    const Messages<ItemTexts> messages(
        buffer, buffer ? m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); }) : nullptr);
    const double requested = axis >= 1 && axis <= 4 ? m_dInterval[axis] : 0.0;
    return ValidateAxis(m_nDimensions, VqReadItemGrid(item), axis, AxisCheck::kInterval, requested,
                        messages);
}

int CVqRqVilkItem::_ValidateItemNoPoints(absItemS* item, int axis,
                                         CValidationMessageBuffer* buffer) {
    const Messages<ItemTexts> messages(
        buffer, buffer ? m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); }) : nullptr);
    const int requested = axis >= 1 && axis <= 4 ? m_nNoPoints[axis] : 0;
    return ValidateAxis(m_nDimensions, VqReadItemGrid(item), axis, AxisCheck::kNoPoints, requested,
                        messages);
}

int CVqRqVilkItem::_ValidateItemMinNoPoints(absItemS* item, int axis,
                                            CValidationMessageBuffer* buffer) {
    const Messages<ItemTexts> messages(
        buffer, buffer ? m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); }) : nullptr);
    const int requested = axis >= 1 && axis <= 4 ? m_nMinNoPoints[axis] : 0;
    return ValidateAxis(m_nDimensions, VqReadItemGrid(item), axis, AxisCheck::kMinNoPoints,
                        requested, messages);
}

// The item's facts are read once: its description only for a type request, its value range
// once for both bounds, its grid once for every per-axis check.
int CVqRqVilkItem::IsVilkItemValid(absItemS* item, CValidationMessageBuffer* buffer) {
    // A missing item (for instance a number the file does not have) satisfies no request.
    if (!item) return 0;
    const Messages<ItemTexts> messages(
        buffer, buffer ? m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); }) : nullptr);
    int verdict = 1;
    // Records a verdict and, with a buffer, adds the message `text` of the texts with what the
    // item has (`found()`, made only then).
    auto report = [&](bool holds, const CString ItemTexts::*text, auto found) {
        if (!holds) verdict = 0;
        if (!buffer) return;
        messages.Add(Verdict(holds), messages.Text().*text);
        messages.Found([&] { return found(); });
    };

    if (m_bMinimum || m_bMaximum) {
        // An item without statistics has an unknown value range: no bound holds for it.
        double low = std::numeric_limits<double>::quiet_NaN();
        double high = low;
        const bool known = vilkGetItemStatsGlobal(item, &low, &high, nullptr) == 0;
        if (!known) low = high = std::nan("");
        auto range = [&] { return vq::detail::FoundRange(known, low, high); };
        if (m_bMinimum) report(m_dMinimum >= low, &ItemTexts::minimum, range);
        if (m_bMaximum) report(high >= m_dMaximum, &ItemTexts::maximum, range);
    }
    if (m_bDimensions) {
        const int dimensions = vilkGetItemDim(item);
        report(dimensions == m_nDimensions, &ItemTexts::dimensions,
               [dimensions] { return vq::detail::FoundDimensions(dimensions); });
        bool anyAxis = false;
        for (int axis = 1; axis <= 4; ++axis)
            anyAxis = anyAxis || m_bInterval[axis] || m_bNoPoints[axis] || m_bMinNoPoints[axis];
        const VqItemGrid axes = anyAxis ? VqReadItemGrid(item) : VqItemGrid();
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bInterval[axis] && !ValidateAxis(m_nDimensions, axes, axis, AxisCheck::kInterval,
                                                   m_dInterval[axis], messages))
                verdict = 0;
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bNoPoints[axis] && !ValidateAxis(m_nDimensions, axes, axis, AxisCheck::kNoPoints,
                                                   m_nNoPoints[axis], messages))
                verdict = 0;
        for (int axis = 1; axis <= 4; ++axis)
            if (m_bMinNoPoints[axis] &&
                !ValidateAxis(m_nDimensions, axes, axis, AxisCheck::kMinNoPoints,
                              m_nMinNoPoints[axis], messages))
                verdict = 0;
    }
    if (m_bOptional && buffer) messages.Add(1, messages.Text().optional);

    if (m_bRimoType || m_bMultiRimoType) {
        // An item whose description cannot be read has no known type or unit: a type request
        // fails for it rather than comparing the zeros the variables start with.
        int itemType = 0;
        int itemUnit = 0;
        const bool infoRead =
            vilkGetItemInfo(item, &itemType, nullptr, nullptr, &itemUnit, nullptr, nullptr) == 0;
        bool holds = false;
        if (m_bRimoType) {
            // Exact unit keys: an equivalent unit would need a conversion the host did not ask
            // for.
            holds = infoRead && itemType == m_lRimoType &&
                    (m_lRimoUnit == 0 || itemUnit == m_lRimoUnit);
        } else {
            for (int i = 0; i < m_aMultiRimoType.GetSize() && infoRead; ++i)
                if (static_cast<LONG>(m_aMultiRimoType[i]) == itemType) holds = true;
        }
        report(holds, &ItemTexts::type,
               [&] { return vq::detail::FoundItemType(infoRead, itemType, itemUnit); });
    } else if (buffer) {
        messages.Add(1, messages.Text().type);
    }
    return verdict;
}

int CVqRqVilkItem::ConditionWeight(const CValidationItem& message) const {
    const std::shared_ptr<const Texts> texts =
        m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); });
    const CString* text = &message.m_text;
    if (text == &texts->type) return static_cast<int>(VqConditionWeight::kType);
    if (text == &texts->minimum || text == &texts->maximum)
        return static_cast<int>(VqConditionWeight::kValues);
    if (text == &texts->dimensions || text == &texts->equidistantExpected)
        return static_cast<int>(VqConditionWeight::kGrid);
    for (int axis = 1; axis <= 4; ++axis)
        if (text == &texts->interval[axis] || text == &texts->noPoints[axis] ||
            text == &texts->minNoPoints[axis])
            return static_cast<int>(VqConditionWeight::kGrid);
    return 0;
}

int CVqRqVilkItem::IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer,
                                   CUIntArray* selected) {
    // The file's geographic reference, read once for the description and the verdict.
    bool geoRead = false;
    const char* fileProjection = nullptr;
    double fileLongitude = 0.0, fileLatitude = 0.0, fileOrientation = 0.0;
    if (m_bGeoInfo && header)
        geoRead = vilkGetGeoInfoUTMProj(header, &fileProjection, &fileLongitude, &fileLatitude,
                                        &fileOrientation) == 0;

    bool holds;
    int firstMatch = 0;
    if (m_bAnyNoOfItem) {
        holds = selected && selected->GetSize() >= m_nAnyNoOfItem;
    } else if (m_bOptional) {
        holds = true;
    } else {
        firstMatch = FirstValidItem(*this, header);
        holds = firstMatch > 0;
    }

    if (holds && m_bGeoInfo) {
        // A file whose geographic reference cannot be read cannot show that it lies where the
        // host needs it: the request is not met.
        holds = geoRead && fileOrientation == m_dOrientation &&
                m_strProjection.Compare(fileProjection ? fileProjection : "") == 0 &&
                fileLongitude == m_dLongitude && fileLatitude == m_dLatitude;
    }
    const int verdict = Verdict(holds);

    if (buffer) {
        const Messages<ItemTexts> messages(
            buffer, m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); }));
        const ItemTexts& t = messages.Text();
        if (!geoRead) {
            messages.AddLines(verdict, t.description);
        } else {
            // The file's values, so that the user sees what the file offers.
            CStringArray lines;
            for (int i = 0; i < t.geoAt; ++i) lines.Add(t.description[i]);
            CString line;
            line.Format(t.orientationFormat.GetString(), fileOrientation);
            lines.Add(line);
            line.Format(t.latitudeFormat.GetString(), fileLatitude);
            lines.Add(line);
            line.Format(t.longitudeFormat.GetString(), fileLongitude);
            lines.Add(line);
            lines.Add(t.projectionPrefix + CString(fileProjection));
            for (int i = t.geoAt; i < t.description.GetSize(); ++i) lines.Add(t.description[i]);
            vq::detail::AddLines(buffer, verdict, std::move(lines));
        }
        // Which items the request found: the chosen ones, or the first that fits.
        if (m_bAnyNoOfItem)
            messages.Found(
                [&] { return vq::detail::FoundChosen(selected ? selected->GetSize() : 0); });
        else if (!m_bOptional)
            messages.Found([&] {
                CString found = vq::detail::FoundMatch(firstMatch, vilkGetNoOfItems(header));
                // When none fits: what keeps the closest item out.
                if (firstMatch == 0) {
                    const VqClosestItem closest = VqFindClosestItem(*this, header);
                    if (!closest.found.IsEmpty())
                        found += "; " + vq::detail::FoundOfNamedItem(closest.number, closest.name,
                                                                     closest.found);
                }
                return found;
            });
    }
    return verdict;
}
