// The file rows: messages, sorting, finding and filtering.
#include "ui/VilkFileRows.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "ui/WxText.h"

bool VqHasFailedMessage(const CValidationMessageBuffer& buffer) {
    // Only message and line items count, and only with verdict 0; header items never count as
    // failures.
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if ((item->m_kind == CValidationItem::kMessage ||
             item->m_kind == CValidationItem::kLines) &&
            item->m_verdict == 0)
            return true;
    }
    return false;
}

CString VqFirstFailedMessage(const CValidationMessageBuffer& buffer) {
    CString header;
    // The latest header seen before the failing item prefixes its text. Header "Layout" with
    // message "Too wide" gives "Layout: Too wide"; the result is empty when nothing failed.
    for (POSITION pos = buffer.GetHeadPosition(); pos;) {
        const CValidationItem* item = buffer.GetNext(pos);
        if (item->m_kind == CValidationItem::kHeader) header = item->m_text;
        if (item->m_verdict != 0) continue;
        CString text;
        if (item->m_kind == CValidationItem::kMessage) {
            text = item->m_text;
        } else if (item->m_kind == CValidationItem::kLines) {
            // Lines are trimmed, blank ones skipped, and the rest joined by single spaces, so
            // lines " a", "", "b " give "a b".
            for (int i = 0; i < item->m_lines.GetSize(); ++i) {
                CString line = item->m_lines[i];
                line.Trim();
                if (line.IsEmpty()) continue;
                if (!text.IsEmpty()) text += " ";
                text += line;
            }
        } else {
            continue;
        }
        text.Trim();
        return header.IsEmpty() ? text : header + ": " + text;
    }
    return CString();
}

void CVilkFileRows::Add(CVilkFileRow row) {
    m_rows.push_back(std::move(row));
    // m_visible holds indexes into m_rows of the rows that pass the filter, in m_rows order.
    if (_Passes(m_rows.back())) m_visible.push_back(int(m_rows.size()) - 1);
}

bool CVilkFileRows::_Passes(CVilkFileRow& row) {
    if (m_filterText.empty()) return true;
    // The key is made when the filter box is first used, not for every row while the list fills.
    if (row.filterKey.empty())
        row.filterKey = (VqToWxText(row.texts[VILK_COLUMN_NAME]) + "\n" +
                         VqToWxText(row.texts[VILK_COLUMN_PATH]))
                            .Lower();
    return row.filterKey.find(m_filterText) != wxString::npos;
}

void CVilkFileRows::Clear() {
    m_rows.clear();
    m_visible.clear();
}

int CVilkFileRows::FindPath(const CString& path) const {
    // An exact match returns at once; otherwise the first case-insensitive match is kept, and -1
    // means neither was found.
    int similar = -1;
    for (int row = 0; row < GetCount(); ++row) {
        const CString& candidate = GetRow(row).path;
        if (candidate == path) return row;
        if (similar < 0 && candidate.CompareNoCase(path.GetString()) == 0) similar = row;
    }
    return similar;
}

void CVilkFileRows::Sort(int column, bool descending) {
    if (column < 0 || column >= VILK_COLUMN_COUNT) return;
    std::vector<size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // strcmp compares as unsigned characters.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c =
            std::strcmp(m_rows[a].texts[column].GetString(), m_rows[b].texts[column].GetString());
        return descending ? c > 0 : c < 0;
    });
    std::vector<CVilkFileRow> sorted;
    sorted.reserve(m_rows.size());
    for (size_t index : order) sorted.push_back(std::move(m_rows[index]));
    m_rows = std::move(sorted);
    // Rows have moved, so the visible indexes are rebuilt from the new order.
    _UpdateVisible();
}

void CVilkFileRows::SetFilterText(const wxString& text) {
    // An empty filter makes every row visible again.
    m_filterText = text.Lower();
    _UpdateVisible();
}

void CVilkFileRows::_UpdateVisible() {
    m_visible.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (_Passes(m_rows[i])) m_visible.push_back(int(i));
}
