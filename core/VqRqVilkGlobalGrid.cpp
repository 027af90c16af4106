// CVqRqVilkGlobal: the checks of every item's spatial grid (per-axis counts and intervals, the
// dimension count of the dynamic items, one common grid for all items).
#include <cmath>

#include "core/AxisLetter.h"
#include "core/ComponentResources.h"
#include "core/ItemGrid.h"
#include "core/StaticItems.h"
#include "core/StringIds.h"
#include "core/VqRqVilkGlobal.h"

namespace {

int Verdict(bool holds) {
    return holds ? 1 : 0;
}

void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text) {
    if (buffer) buffer->AddValidationMessage(verdict, text);
}

enum class Compare { kCount, kMinCount, kInterval };

// One of the five per-axis checks: which axes are requested with which values, how an item's
// value is compared, whether static items take part, and the message of an axis.
struct PerAxisCheck {
    const int* requested;
    const int* counts;
    const double* intervals;
    Compare compare;
    bool withStatic;
    CString (*message)(int axis, int count, double interval);
};

// Whether a file's interval matches the requested one: within 0.001 of the file's value,
// relative to the file. The tolerance is taken of the magnitude, so that a descending axis
// (negative interval) can match its request; an interval that is not a number never matches.
bool IntervalMatches(float fileInterval, double requested) {
    const double found = fileInterval;
    if (std::isnan(found) || std::isnan(requested)) return false;
    return std::fabs(found - requested) <= 0.001 * std::fabs(found);
}

// Whether one item passes the check on one axis. An item that is not equidistant also gets the
// message that an equidistant axis was expected.
bool ItemPasses(absItemS* item, int axis, const PerAxisCheck& check,
                CValidationMessageBuffer* buffer) {
    const int kind = vilkGetItemAxisType(item);
    if (kind == 1) return false;
    VqItemGrid grid;
    if (!VqIsEquidistantKind(kind)) {
        CString text;
        text.LoadString(IDS_EQUIDISTANT_SPATIAL_AXIS_EXPECTED_6701);
        Add(buffer, 0, text);
        return false;
    }
    if (!VqReadEquidistantGrid(item, &grid)) return false;
    if (VqAxesOfKind(kind) < axis) return false;
    switch (check.compare) {
        case Compare::kCount:
            return grid.counts[axis] == check.counts[axis];
        case Compare::kMinCount:
            return grid.counts[axis] >= check.counts[axis];
        case Compare::kInterval:
            return IntervalMatches(grid.intervals[axis], check.intervals[axis]);
    }
    return false;
}

int RunPerAxis(pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer,
               bool skipStatic, const PerAxisCheck& check) {
    CVqComponentResourceScope scope;
    int result = 1;
    for (int axis = 1; axis <= 4; ++axis) {
        if (!check.requested[axis]) continue;
        const int count = vilkGetNoOfItems(header);
        for (int i = 1; i <= count; ++i)
            if (!ItemPasses(vilkItemD(header, i), axis, check, buffer)) result = 0;
        if (check.withStatic && !skipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                if (!ItemPasses(item, axis, check, buffer)) result = 0;
                return true;
            });
            if (!walked) result = 0;
        }
        Add(buffer, result,
            check.message(axis, check.counts ? check.counts[axis] : 0,
                          check.intervals ? check.intervals[axis] : 0.0));
    }
    return result;
}

CString NoPointsMessage(int axis, int count, double) {
    CString text;
    text.Format(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6740, count, VqAxisLetter(axis));
    return text;
}

CString MinNoPointsMessage(int axis, int count, double) {
    CString text;
    text.Format(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6741, count, VqAxisLetter(axis));
    return text;
}

CString NoPointsDynamicMessage(int axis, int count, double) {
    CString text;
    text.Format("All dynamic items must have %d gridpoints in the %c-direction", count,
                VqAxisLetter(axis));
    return text;
}

CString IntervalMessage(int axis, int, double interval) {
    CString text;
    text.Format(IDS_ALL_ITEMS_BOTH_STATIC_AND_DYNAMIC_6742, VqAxisLetter(axis), interval);
    return text;
}

CString DynamicIntervalMessage(int axis, int, double interval) {
    CString text;
    text.Format(IDS_ALL_DYNAMIC_ITEMS_MUST_HAVE_AXIS, VqAxisLetter(axis), interval);
    return text;
}

CString Loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The size of an item's grid as the same-grid checks compare it: the intervals of an
// equidistant grid, the point counts of any other. False when the item has no such grid or
// cannot be read.
bool ReadSize(absItemS* item, VqItemGrid* grid) {
    const int kind = vilkGetItemAxisType(item);
    if (VqIsEquidistantKind(kind)) return VqReadEquidistantGrid(item, grid);
    if (VqIsNonEquidistantKind(kind) || VqIsCurvilinearKind(kind))
        return VqReadPointCounts(item, grid);
    return false;
}

bool SameSize(const VqItemGrid& a, const VqItemGrid& b) {
    const int axes = VqAxesOfKind(a.kind);
    for (int axis = 1; axis <= axes; ++axis) {
        if (VqIsEquidistantKind(a.kind)) {
            if (!(a.intervals[axis] == b.intervals[axis])) return false;
        } else if (a.counts[axis] != b.counts[axis]) {
            return false;
        }
    }
    return true;
}

}  // namespace

int CVqRqVilkGlobal::_IsVilkFile_Interval(pexaFile* file, VilkHeader* header,
                                          CValidationMessageBuffer* buffer) {
    return RunPerAxis(
        file, header, buffer, m_bSkipStatic != 0,
        {m_bInterval, nullptr, m_Interval, Compare::kInterval, true, IntervalMessage});
}

int CVqRqVilkGlobal::_IsVilkFile_DynamicInterval(pexaFile* file, VilkHeader* header,
                                                 CValidationMessageBuffer* buffer) {
    return RunPerAxis(file, header, buffer, m_bSkipStatic != 0,
                      {m_bDynamicInterval, nullptr, m_DynamicInterval, Compare::kInterval, false,
                       DynamicIntervalMessage});
}

int CVqRqVilkGlobal::_IsVilkFile_NoPoints(pexaFile* file, VilkHeader* header,
                                          CValidationMessageBuffer* buffer) {
    return RunPerAxis(file, header, buffer, m_bSkipStatic != 0,
                      {m_bNoPoints, m_NoPoints, nullptr, Compare::kCount, true, NoPointsMessage});
}

int CVqRqVilkGlobal::_IsVilkFile_NoPointsDynamic(pexaFile* file, VilkHeader* header,
                                                 CValidationMessageBuffer* buffer) {
    return RunPerAxis(file, header, buffer, m_bSkipStatic != 0,
                      {m_bNoPointsDynamic, m_NoPointsDynamic, nullptr, Compare::kCount, false,
                       NoPointsDynamicMessage});
}

int CVqRqVilkGlobal::_IsVilkFile_MinNoPoints(pexaFile* file, VilkHeader* header,
                                             CValidationMessageBuffer* buffer) {
    return RunPerAxis(
        file, header, buffer, m_bSkipStatic != 0,
        {m_bMinNoPoints, m_MinNoPoints, nullptr, Compare::kMinCount, true, MinNoPointsMessage});
}

int CVqRqVilkGlobal::_IsVilkFile_DynamicItemsDimensions(pexaFile*, VilkHeader* header,
                                                        CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    bool holds = true;
    const int count = vilkGetNoOfItems(header);
    for (int i = 1; i <= count && holds; ++i)
        if (VqItemDimensions(vilkItemD(header, i)) != m_DynamicDimensions) holds = false;
    CString text;
    text.Format(IDS_ALL_DYNAMIC_ITEMS_MUST_BE_DIMENSIONAL, m_DynamicDimensions);
    Add(buffer, Verdict(holds), text);
    return Verdict(holds);
}

// Both same-grid checks take dynamic item 1 as the reference. A file without dynamic items has
// no reference and counts as one grid: both parts pass and both messages are written. Static
// items of the 4-dimensional equidistant kind are compared like dynamic ones.
int CVqRqVilkGlobal::_IsVilkFile_AllItemsSameDimesionsAndSameSizeEq(
    pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const int count = vilkGetNoOfItems(header);
    absItemS* first = count > 0 ? vilkItemD(header, 1) : nullptr;
    const int kind = first ? vilkGetItemAxisType(first) : 0;
    VqItemGrid reference;
    bool sameKind = true;
    if (first) {
        if (VqIsNonEquidistantKind(kind))
            sameKind = false;
        else if (VqIsEquidistantKind(kind) && !VqReadEquidistantGrid(first, &reference))
            sameKind = false;
        for (int i = 1; i <= count && sameKind; ++i)
            if (vilkGetItemAxisType(vilkItemD(header, i)) != kind) sameKind = false;
        if (sameKind && !m_bSkipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                if (vilkGetItemAxisType(item) != kind) sameKind = false;
                return sameKind;
            });
            sameKind = sameKind && walked;
        }
    }
    Add(buffer, Verdict(sameKind), Loaded(IDS_THE_SPATIAL_COORDINATE_SYSTEM_SHALL_BE));
    if (!sameKind) return 0;

    bool sameSize = true;
    if (first) {
        for (int i = 1; i <= count && sameSize; ++i) {
            absItemS* item = vilkItemD(header, i);
            if (!VqIsEquidistantKind(vilkGetItemAxisType(item))) continue;
            VqItemGrid grid;
            sameSize = VqReadEquidistantGrid(item, &grid) && SameSize(reference, grid);
        }
        if (sameSize && !m_bSkipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                if (!VqIsEquidistantKind(vilkGetItemAxisType(item))) return true;
                VqItemGrid grid;
                sameSize = VqReadEquidistantGrid(item, &grid) && SameSize(reference, grid);
                return sameSize;
            });
            sameSize = sameSize && walked;
        }
    }
    Add(buffer, Verdict(sameSize), Loaded(IDS_ALL_ITEMS_SHALL_HAVE_THE_SAME));
    return Verdict(sameSize);
}

int CVqRqVilkGlobal::_IsVilkFile_AllItemsSameDimesionsAndSameSize(
    pexaFile* file, VilkHeader* header, CValidationMessageBuffer* buffer) {
    CVqComponentResourceScope scope;
    const int count = vilkGetNoOfItems(header);
    absItemS* first = count > 0 ? vilkItemD(header, 1) : nullptr;
    const int kind = first ? vilkGetItemAxisType(first) : 0;
    VqItemGrid reference;
    const bool hasSize = first && ReadSize(first, &reference);
    bool sameKind = true;
    if (first) {
        for (int i = 1; i <= count && sameKind; ++i)
            if (vilkGetItemAxisType(vilkItemD(header, i)) != kind) sameKind = false;
        if (sameKind && !m_bSkipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                if (vilkGetItemAxisType(item) != kind) sameKind = false;
                return sameKind;
            });
            sameKind = sameKind && walked;
        }
    }
    Add(buffer, Verdict(sameKind), Loaded(IDS_THE_SPATIAL_COORDINATE_SYSTEM_HAS_NO));
    if (!sameKind) return 0;

    // All items have the reference's kind now; kinds without a size are not compared.
    bool sameSize = true;
    const bool comparable =
        VqIsEquidistantKind(kind) || VqIsNonEquidistantKind(kind) || VqIsCurvilinearKind(kind);
    if (first && comparable) {
        sameSize = hasSize;
        for (int i = 1; i <= count && sameSize; ++i) {
            VqItemGrid grid;
            sameSize = ReadSize(vilkItemD(header, i), &grid) && SameSize(reference, grid);
        }
        if (sameSize && !m_bSkipStatic) {
            const bool walked = VqForEachStaticItem(header, file, [&](absItemS* item) {
                VqItemGrid grid;
                sameSize = ReadSize(item, &grid) && SameSize(reference, grid);
                return sameSize;
            });
            sameSize = sameSize && walked;
        }
    }
    Add(buffer, Verdict(sameSize), Loaded(IDS_ALL_ITEMS_SHALL_HAVE_THE_SAME));
    return Verdict(sameSize);
}
