// The "Modified" text, sorting and filtering of the project dialogs' file rows.
#include "project/ProjectFileRows.h"

#include <cstring>

#include "platform/COleDateTime.h"
#include "platform/UserTimeText.h"
#include "projecthost/NoCaseCollator.h"

CString VqModificationText(time_t when, VqModifiedForm form) {
    struct tm local;
    const bool known = localtime_r(&when, &local) != nullptr;
    if (form == VqModifiedForm::Minutes) {
        // The project file dialog always wrote day/month/year; in the user's time locale it
        // writes the locale's date, so that "12/08/2026" is never read as the 12th of August
        // where the user writes the month first.
        if (!known) return CString();
        return VqFormatTime(local, VqIsPlainTimeLocale() ? "%d/%m/%Y %H:%M" : "%x %H:%M");
    }
    COleDateTime time;
    if (known)
        time = COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
    else
        time.SetStatus(COleDateTime::invalid);
    return time.FormatForUser();
}

namespace vq::detail {

std::vector<size_t> SortOrder(const std::vector<const CProjectFileRow*>& rows, int column,
                              bool descending, VqSortRule rule) {
    std::vector<size_t> order(rows.size());
    if (rule == VqSortRule::ByteWise) {
        std::iota(order.begin(), order.end(), size_t(0));
        auto compare = [&](size_t a, size_t b) {
            if (column == VQ_COLUMN_MODIFIED)
                return rows[a]->modified < rows[b]->modified   ? -1
                       : rows[a]->modified > rows[b]->modified ? 1
                                                               : 0;
            // strcmp compares as unsigned characters.
            return std::strcmp(rows[a]->texts[column].GetString(),
                               rows[b]->texts[column].GetString());
        };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = compare(a, b);
            return descending ? c > 0 : c < 0;
        });
        return order;
    }
    // Collated: the present order reversed, then a stable sort ascending, so that equal texts
    // end in reverse order; descending reverses that whole result.
    std::iota(order.rbegin(), order.rend(), size_t(0));
    if (column == VQ_COLUMN_MODIFIED) {
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return rows[a]->modified < rows[b]->modified; });
    } else {
        const CNoCaseCollator collator;
        std::vector<std::wstring> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) keys[i] = collator.SortKey(rows[i]->texts[column]);
        std::stable_sort(order.begin(), order.end(),
                         [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    }
    if (descending) std::reverse(order.begin(), order.end());
    return order;
}

std::wstring FoldFilterText(const CString& text) {
    // Lower case alone leaves "ß" apart from "ss": its upper case is "SS" (or the capital "ẞ",
    // which lower-cases to "ß"), so both sharp s are written out as "ss" on either side.
    std::wstring folded = VqFoldCase(text);
    for (size_t i = 0; i < folded.size(); ++i)
        if (folded[i] == L'\u00DF' || folded[i] == L'\u1E9E') folded.replace(i++, 1, L"ss");
    return folded;
}

bool PassesFilter(CProjectFileRow& row, const std::wstring& wanted) {
    if (wanted.empty()) return true;
    // The key is made when the filter is first used, not for every row while the list fills.
    if (row.filterKey.empty())
        row.filterKey = FoldFilterText(row.texts[VQ_COLUMN_NAME]) + L'\n' +
                        FoldFilterText(row.texts[VQ_COLUMN_PATH]);
    return row.filterKey.find(wanted) != std::wstring::npos;
}

}  // namespace vq::detail
