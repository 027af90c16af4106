// The rows of a project dialog's file list, without a window: each listed file's three texts and
// time, their order (sorting by a column) and which of them a filter text lets through.
#pragma once

#include <time.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "platform/CString.h"
#include "project/ProjectWatchPolicy.h"

/// Columns of the project dialogs' file lists.
enum VqFileColumn { VQ_COLUMN_NAME, VQ_COLUMN_PATH, VQ_COLUMN_MODIFIED, VQ_COLUMN_COUNT };

/// What every listed file shows.
struct CProjectFileRow {
    /// Name, folder relative to the project folder, last modification as text.
    CString texts[VQ_COLUMN_COUNT];
    /// Last modification, by which the "Modified" column sorts.
    time_t modified = 0;
    /// Last modification to the nanosecond, size and inode as the list read them; the folder
    /// watch compares them with the file's now.
    VqFileStamp stamp;
    /// Index of the row's image in the list's image list; -1 for none.
    int image = -1;
    /// Name and "Path" text folded to lower case, for the filter text; made when first needed.
    std::wstring filterKey;
};

/// How the "Modified" column writes a time, in the user's local time.
enum class VqModifiedForm {
    /// To the second, as the user writes date and time: "2019-12-15 08:30:00" in the C locale,
    /// the date alone at midnight (the project-aware selector dialog's).
    Seconds,
    /// To the minute, day first in the C locale ("15/12/2019 08:30"), else the locale's date
    /// (the project file dialog's).
    Minutes,
};

/// The "Modified" text of a file last modified at `when`.
CString VqModificationText(time_t when, VqModifiedForm form = VqModifiedForm::Seconds);

/// How a column's texts are ordered.
enum class VqSortRule {
    /// Byte by byte as unsigned characters; rows with equal texts keep their present order in
    /// either direction.
    ByteWise,
    /// By the user's collation, ignoring case. Ascending puts rows with equal texts in the reverse
    /// of their present order; descending is exactly the reverse of the ascending result.
    Collated,
};

namespace vq::detail {
/// The order of `rows` (indexes) after a sort by `column`; see VqSortRule. "Modified" always
/// sorts by the time itself.
std::vector<size_t> SortOrder(const std::vector<const CProjectFileRow*>& rows, int column,
                              bool descending, VqSortRule rule);
/// Whether `row` passes the folded filter text `wanted` (empty: every row).
bool PassesFilter(CProjectFileRow& row, const std::wstring& wanted);
/// `text` folded for the filter (Unicode's simple lower-case mapping, "ß" and "ẞ" as "ss").
std::wstring FoldFilterText(const CString& text);
}  // namespace vq::detail

/// The rows in display order, and which of them the filter text and a row test let through
/// ("visible" rows; all of them while the filter text is empty and no test is set). Row numbers
/// given to and returned by the operations are numbers of visible rows. `Row` is a CProjectFileRow
/// with what its dialog keeps beside.
template <class Row>
class CProjectFileRows {
public:
    /// Appends a row; it is visible when it passes the filter text and the row test.
    void Add(Row row) {
        m_rows.push_back(std::move(row));
        if (Passes(m_rows.back())) m_visible.push_back(int(m_rows.size()) - 1);
    }
    /// Replaces every row.
    void Assign(std::vector<Row> rows) {
        m_rows = std::move(rows);
        UpdateVisible();
    }
    /// Removes the row at `index` of all rows (visible or not).
    void Remove(size_t index) {
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(index));
        UpdateVisible();
    }
    /// Removes every row.
    void Clear() {
        m_rows.clear();
        m_visible.clear();
    }

    int GetCount() const { return int(m_visible.size()); }
    int GetTotalCount() const { return int(m_rows.size()); }
    std::vector<Row>& GetAllRows() { return m_rows; }
    const Row& GetRow(int row) const { return m_rows[size_t(m_visible[size_t(row)])]; }
    Row& GetRow(int row) { return m_rows[size_t(m_visible[size_t(row)])]; }
    /// Every row, visible or not, in display order.
    const std::vector<Row>& GetAllRows() const { return m_rows; }

    /// The visible row whose path (`pathOf(row)`) equals `path`: the first one equal with case,
    /// else the first one equal ignoring ASCII case, else -1.
    template <class PathOf>
    int FindPath(const CString& path, PathOf pathOf) const {
        int similar = -1;
        for (int row = 0; row < GetCount(); ++row) {
            const CString candidate = pathOf(GetRow(row));
            if (candidate == path) return row;
            if (similar < 0 && candidate.CompareNoCase(path.GetString()) == 0) similar = row;
        }
        return similar;
    }

    /// Orders all rows by `column` under `rule`, ascending or descending. Each row keeps all it
    /// holds.
    void Sort(int column, bool descending, VqSortRule rule) {
        if (column < 0 || column >= VQ_COLUMN_COUNT) return;
        std::vector<const CProjectFileRow*> view(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i) view[i] = &m_rows[i];
        const std::vector<size_t> order = vq::detail::SortOrder(view, column, descending, rule);
        std::vector<Row> sorted;
        sorted.reserve(m_rows.size());
        for (const size_t index : order) sorted.push_back(std::move(m_rows[index]));
        m_rows = std::move(sorted);
        UpdateVisible();
    }

    /// Lets only rows through whose name or "Path" text contains `text`, ignoring case (every
    /// letter of Unicode: "über" finds "Überflutung"; "ß", "ẞ", "ss" and "SS" find each other); an
    /// empty text lets every row through.
    void SetFilterText(const CString& text) {
        m_filterText = text;
        m_wanted = vq::detail::FoldFilterText(text);
        UpdateVisible();
    }
    const CString& GetFilterText() const { return m_filterText; }

    /// Lets through, besides the filter text, only the rows `admits` lets through; null lets
    /// every row through.
    void SetRowTest(std::function<bool(const Row&)> admits) {
        m_admits = std::move(admits);
        UpdateVisible();
    }
    /// Decides again which rows are visible, after rows changed what the row test looks at.
    void Refilter() { UpdateVisible(); }

private:
    bool Passes(Row& row) const {
        return vq::detail::PassesFilter(row, m_wanted) && (!m_admits || m_admits(row));
    }
    void UpdateVisible() {
        m_visible.clear();
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (Passes(m_rows[i])) m_visible.push_back(int(i));
    }

    std::vector<Row> m_rows;
    std::vector<int> m_visible;
    CString m_filterText;
    std::wstring m_wanted;
    std::function<bool(const Row&)> m_admits;
};
