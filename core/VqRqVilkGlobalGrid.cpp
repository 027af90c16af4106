// CVqRqVilkGlobal: the checks of every item's spatial grid (per-axis counts and intervals, the
// dimension count of the dynamic items, one common grid for all items).
#include <cmath>

#include "core/VqRqVilkGlobal.h"
#include "core/VqRqVilkGlobalRun.h"
#include "core/pexa/VilkAxisKind.h"

using vq::detail::All;
using vq::detail::GlobalRun;
using vq::detail::GlobalTexts;
using vq::detail::Verdict;

namespace {

enum class Compare { kCount, kMinCount, kInterval };

// One of the five per-axis checks: which axes are requested with which values, how an item's
// value is compared, whether static items take part, and the messages of the axes.
struct PerAxisCheck {
    const int* requested;
    const int* counts;
    const double* intervals;
    Compare compare;
    bool withStatic;
    const CString (GlobalTexts::*messages)[5];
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
bool ItemPasses(const VqItemFacts& item, int axis, const PerAxisCheck& check,
                const GlobalRun& run) {
    const VqItemGrid& grid = item.grid;
    if (grid.kind == kVilkAxisNone) return false;
    if (!VilkIsEquidistant(grid.kind)) {
        if (run.messages.Buffer()) run.messages.Add(0, run.messages.Text().equidistantExpected);
        return false;
    }
    if (!grid.read || VilkAxisKindInfoOf(grid.kind).dimensions < axis) return false;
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

// Every item is examined on every requested axis, a failing one too, so that each non-
// equidistant item is named once per axis; once an axis has failed, the messages of the axes
// after it carry verdict 0 as well.
int RunPerAxis(const GlobalRun& run, const PerAxisCheck& check) {
    if (!(check.requested[1] || check.requested[2] || check.requested[3] || check.requested[4]))
        return 1;
    const bool withStatic = check.withStatic && run.withStatic;
    int result = 1;
    for (int axis = 1; axis <= 4; ++axis) {
        if (!check.requested[axis]) continue;
        for (const VqItemFacts& item : run.items.dynamicItems)
            if (!ItemPasses(item, axis, check, run)) result = 0;
        if (withStatic) {
            for (const VqItemFacts& item : run.items.staticItems)
                if (!ItemPasses(item, axis, check, run)) result = 0;
            if (!run.items.staticRead) result = 0;
        }
        if (run.messages.Buffer())
            run.messages.Add(result, (run.messages.Text().*check.messages)[axis]);
    }
    return result;
}

bool HasSize(int kind) {
    const VilkGrid grid = VilkAxisKindInfoOf(kind).grid;
    return grid == VilkGrid::kEquidistant || grid == VilkGrid::kNonEquidistant ||
           grid == VilkGrid::kCurvilinear;
}

// Whether two grids of the same kind have the same size: the same intervals (exactly, as single
// precision) for equidistant grids, the same point counts for the others.
bool SameSize(const VqItemGrid& a, const VqItemGrid& b) {
    const int axes = VilkAxisKindInfoOf(a.kind).dimensions;
    for (int axis = 1; axis <= axes; ++axis) {
        if (VilkIsEquidistant(a.kind)) {
            if (!(a.intervals[axis] == b.intervals[axis])) return false;
        } else if (a.counts[axis] != b.counts[axis]) {
            return false;
        }
    }
    return true;
}

// Whether every item has the kind of the first dynamic item (static items unless skipped, all
// of which could be read).
bool SameKind(const GlobalRun& run, int kind) {
    return vq::detail::AllItems(run,
                                [kind](const VqItemFacts& item) { return item.grid.kind == kind; });
}

// Whether every item for which `compared(kind)` is true has the size of `reference`.
template <typename Compared>
bool AllSameSize(const GlobalRun& run, const VqItemGrid& reference, Compared compared) {
    return vq::detail::AllItems(run, [&](const VqItemFacts& item) {
        return !compared(item.grid.kind) || (item.grid.read && SameSize(reference, item.grid));
    });
}

}  // namespace

int CVqRqVilkGlobal::_IsVilkFile_Interval(const Run& run) {
    return RunPerAxis(
        run, {m_bInterval, nullptr, m_Interval, Compare::kInterval, true, &GlobalTexts::interval});
}

int CVqRqVilkGlobal::_IsVilkFile_DynamicInterval(const Run& run) {
    return RunPerAxis(run, {m_bDynamicInterval, nullptr, m_DynamicInterval, Compare::kInterval,
                            false, &GlobalTexts::dynamicInterval});
}

int CVqRqVilkGlobal::_IsVilkFile_NoPoints(const Run& run) {
    return RunPerAxis(
        run, {m_bNoPoints, m_NoPoints, nullptr, Compare::kCount, true, &GlobalTexts::noPoints});
}

int CVqRqVilkGlobal::_IsVilkFile_NoPointsDynamic(const Run& run) {
    return RunPerAxis(run, {m_bNoPointsDynamic, m_NoPointsDynamic, nullptr, Compare::kCount, false,
                            &GlobalTexts::noPointsDynamic});
}

int CVqRqVilkGlobal::_IsVilkFile_MinNoPoints(const Run& run) {
    return RunPerAxis(run, {m_bMinNoPoints, m_MinNoPoints, nullptr, Compare::kMinCount, true,
                            &GlobalTexts::minNoPoints});
}

int CVqRqVilkGlobal::_IsVilkFile_DynamicItemsDimensions(const Run& run) {
    const bool holds = All(run.items.dynamicItems, [this](const VqItemFacts& f) {
        return f.dimensions == m_DynamicDimensions;
    });
    if (run.messages.Buffer())
        run.messages.Add(Verdict(holds), run.messages.Text().dynamicDimensions);
    return Verdict(holds);
}

// Both same-grid checks take dynamic item 1 as the reference. A file without dynamic items has
// no reference and counts as one grid: both parts pass and both messages are written. Static
// items of the 4-dimensional equidistant kind are compared like dynamic ones.
int CVqRqVilkGlobal::_IsVilkFile_AllItemsSameDimesionsAndSameSizeEq(const Run& run) {
    const std::vector<VqItemFacts>& items = run.items.dynamicItems;
    const VqItemGrid* first = items.empty() ? nullptr : &items.front().grid;
    bool sameKind = true;
    if (first) {
        const VilkGrid grid = VilkAxisKindInfoOf(first->kind).grid;
        if (grid == VilkGrid::kNonEquidistant)
            sameKind = false;
        else if (grid == VilkGrid::kEquidistant && !first->read)
            sameKind = false;
        else
            sameKind = SameKind(run, first->kind);
    }
    if (run.messages.Buffer())
        run.messages.Add(Verdict(sameKind), run.messages.Text().sameEquidistantKind);
    if (!sameKind) return 0;

    const bool sameSize = !first || AllSameSize(run, *first, VilkIsEquidistant);
    if (run.messages.Buffer()) run.messages.Add(Verdict(sameSize), run.messages.Text().sameSize);
    return Verdict(sameSize);
}

int CVqRqVilkGlobal::_IsVilkFile_AllItemsSameDimesionsAndSameSize(const Run& run) {
    const std::vector<VqItemFacts>& items = run.items.dynamicItems;
    const VqItemGrid* first = items.empty() ? nullptr : &items.front().grid;
    const bool sameKind = !first || SameKind(run, first->kind);
    if (run.messages.Buffer()) run.messages.Add(Verdict(sameKind), run.messages.Text().sameKind);
    if (!sameKind) return 0;

    // All items have the reference's kind now; kinds without a size are not compared.
    const bool sameSize =
        !first || !HasSize(first->kind) || (first->read && AllSameSize(run, *first, HasSize));
    if (run.messages.Buffer()) run.messages.Add(Verdict(sameSize), run.messages.Text().sameSize);
    return Verdict(sameSize);
}
