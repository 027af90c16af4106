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

// What an item has on one axis: its interval or its point count, or that it has no
// equidistant grid there.
CString FoundAxisOf(const VqItemGrid& grid, int axis, Compare compare) {
    if (!VilkIsEquidistant(grid.kind) || !grid.read ||
        VilkAxisKindInfoOf(grid.kind).dimensions < axis)
        return vq::detail::FoundNotEquidistant();
    return compare == Compare::kInterval ? vq::detail::FoundInterval(axis, grid.intervals[axis])
                                         : vq::detail::FoundPoints(axis, grid.counts[axis]);
}

// The item that failed on the axis, or the first dynamic item when none failed.
CString FoundOnAxis(const GlobalRun& run, const vq::detail::ItemAt& failed, int axis,
                    Compare compare) {
    if (failed.facts)
        return vq::detail::FoundOfItem(failed.number, failed.isStatic,
                                       FoundAxisOf(failed.facts->grid, axis, compare));
    if (run.items.dynamicItems.empty()) return vq::detail::FoundItems(0);
    return FoundAxisOf(run.items.dynamicItems.front().grid, axis, compare);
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
        // The first item that fails on this axis, for what the file has.
        vq::detail::ItemAt failed;
        auto examine = [&](const std::vector<VqItemFacts>& items, bool isStatic) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (ItemPasses(items[i], axis, check, run)) continue;
                result = 0;
                if (!failed.facts) failed = {static_cast<int>(i) + 1, isStatic, &items[i]};
            }
        };
        examine(run.items.dynamicItems, false);
        if (withStatic) {
            examine(run.items.staticItems, true);
            if (!run.items.staticRead) result = 0;
        }
        if (run.messages.Buffer()) {
            run.messages.Add(result, (run.messages.Text().*check.messages)[axis]);
            run.messages.Found(FoundOnAxis(run, failed, axis, check.compare));
        }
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

// What the file has for a same-grid check: the grid of item 1 and, where another item differs
// in kind or size, that item's grid.
template <typename Compared>
CString FoundSameGrid(const GlobalRun& run, const VqItemGrid& reference, Compared compared) {
    CString text = vq::detail::FoundOfItem(1, false, vq::detail::FoundGrid(reference));
    const vq::detail::ItemAt other = vq::detail::FirstItemNot(run, [&](const VqItemFacts& item) {
        return item.grid.kind == reference.kind &&
               (!compared(item.grid.kind) || (item.grid.read && SameSize(reference, item.grid)));
    });
    if (other.facts)
        text += "; " + vq::detail::FoundOfItem(other.number, other.isStatic,
                                               vq::detail::FoundGrid(other.facts->grid));
    return text;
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
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().dynamicDimensions);
        const vq::detail::ItemAt at = vq::detail::FirstItemNot(
            {run.file, run.header, run.items, false, run.messages},
            [this](const VqItemFacts& f) { return f.dimensions == m_DynamicDimensions; });
        run.messages.Found(
            at.facts ? vq::detail::FoundOfItem(at.number, false,
                                               vq::detail::FoundDimensions(at.facts->dimensions))
                     : vq::detail::FoundItems(static_cast<int>(run.items.dynamicItems.size())));
    }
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
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(sameKind), run.messages.Text().sameEquidistantKind);
        if (first) run.messages.Found(FoundSameGrid(run, *first, VilkIsEquidistant));
    }
    if (!sameKind) return 0;

    const bool sameSize = !first || AllSameSize(run, *first, VilkIsEquidistant);
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(sameSize), run.messages.Text().sameSize);
        if (first) run.messages.Found(FoundSameGrid(run, *first, VilkIsEquidistant));
    }
    return Verdict(sameSize);
}

int CVqRqVilkGlobal::_IsVilkFile_AllItemsSameDimesionsAndSameSize(const Run& run) {
    const std::vector<VqItemFacts>& items = run.items.dynamicItems;
    const VqItemGrid* first = items.empty() ? nullptr : &items.front().grid;
    const bool sameKind = !first || SameKind(run, first->kind);
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(sameKind), run.messages.Text().sameKind);
        if (first) run.messages.Found(FoundSameGrid(run, *first, HasSize));
    }
    if (!sameKind) return 0;

    // All items have the reference's kind now; kinds without a size are not compared.
    const bool sameSize =
        !first || !HasSize(first->kind) || (first->read && AllSameSize(run, *first, HasSize));
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(sameSize), run.messages.Text().sameSize);
        if (first) run.messages.Found(FoundSameGrid(run, *first, HasSize));
    }
    return Verdict(sameSize);
}
