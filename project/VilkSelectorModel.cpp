// CVilkSelectorModel: the project-aware dialog's files, choice and verdicts without a window.
#include "project/VilkSelectorModel.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/ComponentResources.h"
#include "core/ItemEntryText.h"
#include "core/RequestLabel.h"
#include "core/VqRqVilkItem.h"
#include "core/VqRqVilkPeriod.h"
#include "core/pexa/VilkOpenFile.h"
#include "projecthost/ProjectHost.h"
#include "selector/SelectorAccess.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

/// A wait that has passed already: only an answer that has come is taken.
constexpr CVilkSelectorModel::Clock::time_point kNoWait{};

CVqReadAhead::Options OpeningOptions() {
    CVqReadAhead::Options options;
    options.inFlight = 1;
    // Why a file could not be read is found on the reader thread too (it may look at the path
    // again); the reason travels as one character.
    options.why = [](const std::string& path, int result) {
        return std::string(1, char('0' + int(VqWhyUnreadable(path.c_str(), result))));
    };
    return options;
}

/// The items the preview of a refused file offers, from the open file: its dynamic items with
/// item `first` first, or the static items of a file without dynamic ones (read here, on the
/// open file, as the checks read them).
std::vector<CVilkPreviewItem> ReadPreviewItems(const CVilkOpenFile& opened, int first) {
    std::vector<CVilkPreviewItem> items;
    if (!opened.IsOpen()) return items;
    VilkHeader* header = opened.Header();
    const int count = vilkGetNoOfItems(header);
    for (int number = 1; number <= count; ++number) {
        const char* name = nullptr;
        vilkGetItemInfo(vilkItemD(header, number), nullptr, nullptr, &name, nullptr, nullptr,
                        nullptr);
        items.push_back({number, false, CString(name ? name : "")});
    }
    if (first >= 1 && first <= count)
        std::rotate(items.begin(), items.begin() + (first - 1), items.begin() + first);
    if (!items.empty() || !opened.File() || vilkFindBlockStatic(header, opened.File()) != 0)
        return items;
    for (int number = 1;; ++number) {
        int status = 0;
        staticItemS* set = vilkStaticRead(opened.File(), &status);
        if (!set) break;
        const char* name = nullptr;
        vilkGetItemInfo(vilkItemS(set), nullptr, nullptr, &name, nullptr, nullptr, nullptr);
        items.push_back({number, true, CString(name ? name : "")});
        vilkStaticDestroy(&set);
    }
    return items;
}

}  // namespace

CVilkFileOpening::CVilkFileOpening(const CString& path)
    : m_path(path), m_read({path.str()}, OpeningOptions()) {}

CVqReadAhead::Answer* CVilkFileOpening::Get(Clock::time_point deadline) {
    if (!m_answer) m_answer = m_read.Take(0, deadline);
    return m_answer ? &*m_answer : nullptr;
}

VqUnreadable CVilkFileOpening::WhyOf(const CVqReadAhead::Answer& answer) {
    return answer.why.empty() ? VqUnreadable::kOther : VqUnreadable(answer.why[0] - '0');
}

CVilkSelectorModel::CVilkSelectorModel(CVqFileSelectorDlg* selector,
                                       const CString& defaultExtension, const CString& initialFile,
                                       const CString& filter)
    : m_selector(selector),
      m_defaultExtension(defaultExtension),
      m_initialFile(initialFile),
      m_filter(filter) {
    CObList* requests = selector ? CVqSelectorAccess(*selector).GetRqVilkItemList() : nullptr;
    if (!requests || requests->IsEmpty())
        m_mode = VqItemMode::PlainList;
    else if (static_cast<CVqRqVilkItem*>(requests->GetHead())->IsAnyNoOfItem())
        m_mode = VqItemMode::CheckList;
    else
        m_mode = VqItemMode::Grid;
}

CVilkSelectorModel::~CVilkSelectorModel() = default;

void CVilkSelectorModel::AdjustPreselection() {
    if (m_mode != VqItemMode::CheckList || !m_selector) return;
    CUIntArray* preselected = m_selector->GetSelectedItems();
    if (preselected->IsEmpty())
        preselected->Add(1);
    else if (preselected->GetAt(0) == 0)
        preselected->SetAt(0, 1);
}

// ---- the file list ----

bool CVilkSelectorModel::StartFill() {
    CStringArray results, files;
    if (m_selector) {
        VqGetProjectResultFileList(results);
        VqGetProjectFileList(files);
    }
    return StartFill(results, files, VqGetProjectFolder());
}

bool CVilkSelectorModel::RecheckFile(const CString& path) {
    for (CVilkFileRow& row : m_rows.GetAllRows()) {
        if (row.path.Compare(path) != 0) continue;
        const std::string key = path.str();
        std::unique_ptr<CVilkFileOpening>& opening = m_recheckOpenings[key];
        // A file still being read by the fill gets its row when the fill has its answer.
        if (row.reading && !opening) {
            m_recheckOpenings.erase(key);
            return true;
        }
        ForgetRefusal(key);
        m_refusalOpenings.erase(key);
        // A file that has not answered an earlier change is not asked twice: its answer comes
        // after this change too. One that has answered already is opened again.
        if (!opening || opening->Get(kNoWait)) opening = std::make_unique<CVilkFileOpening>(path);
        CVqReadAhead::Answer* answer = opening->Get(Clock::now() + m_fileWait);
        if (answer) {
            ApplyRecheck(row, path, *answer);
            m_recheckOpenings.erase(key);
            return true;
        }
        // Until the file answers its row says that it is being read, and cannot be chosen.
        row.reading = true;
        row.valid = row.failed = row.gone = false;
        row.items = nullptr;
        if (m_curPath.Compare(path) == 0) m_canConfirm = false;
        if (m_rows.IsOnlyUsable()) m_rows.Refilter();
        return true;
    }
    return false;
}

void CVilkSelectorModel::ApplyRecheck(CVilkFileRow& row, const CString& path,
                                      CVqReadAhead::Answer& answer) {
    CVqComponentResourceScope scope;
    CVilkFileRow fresh;
    const size_t unreadable = m_unreadable.size();
    // A file that cannot be read any more needs no reason: its row says itself that it is gone,
    // and it is not counted among the files that could not be listed.
    const bool read = answer.file.IsOpen() && CheckFile(path, answer.file, answer.status, fresh);
    m_unreadable.resize(unreadable);
    row.reading = false;
    row.gone = !read;
    row.valid = read && fresh.valid;
    row.failed = read && fresh.failed;
    row.items = read ? std::move(fresh.items) : nullptr;
    row.hasPeriod = read && fresh.hasPeriod;
    row.periodStart = fresh.periodStart;
    row.periodEnd = fresh.periodEnd;
    if (read) {
        row.stamp = VqStampOf(answer.status);
        row.modified = answer.status.st_mtime;
        row.texts[VQ_COLUMN_MODIFIED] = VqModificationText(answer.status.st_mtime);
    }
    ForgetRefusal(path.str());
    // A chosen file that fails now is no longer the dialog's result.
    if (!row.valid && m_curPath.Compare(path) == 0) m_canConfirm = false;
    // A new time may move the row: the sort chosen holds. A row that became usable or not
    // shows or hides when only usable files are listed.
    if (m_sortColumn >= 0)
        m_rows.Sort(m_sortColumn, m_sortedDescending);
    else if (m_rows.IsOnlyUsable())
        m_rows.Refilter();
}

std::vector<CString> CVilkSelectorModel::GetListedPaths() const {
    std::vector<CString> paths;
    for (const CVilkFileRow& row : m_rows.GetAllRows()) paths.push_back(row.path);
    return paths;
}

std::vector<CProjectWatchPolicy::Listed> CVilkSelectorModel::GetListedFiles() const {
    std::vector<CProjectWatchPolicy::Listed> files;
    files.reserve(m_rows.GetAllRows().size());
    for (const CVilkFileRow& row : m_rows.GetAllRows()) files.emplace_back(row.path, row.stamp);
    return files;
}

bool CVilkSelectorModel::Refill(bool keepChoice) {
    m_keepChoice = keepChoice;
    if (keepChoice) return StartFill();
    DropWaiting();
    if (!m_curRowPath.IsEmpty()) m_initialFile = m_curRowPath;
    m_userChose = false;
    ClearItemArea();
    m_canConfirm = false;
    return StartFill();
}

bool CVilkSelectorModel::StartFill(const CStringArray& results, const CStringArray& files,
                                   const CString& projectFolder) {
    m_rows.Clear();
    m_fill.reset();
    m_unreadable.clear();
    m_refusals.clear();
    m_refusedItems.clear();
    // What waited for files of the rows goes with them; a choice waiting for the shown file
    // stays while the fill keeps the choice.
    m_refusalOpenings.clear();
    m_recheckOpenings.clear();
    m_currentAnswered = false;
    if (!m_selector) return false;
    m_fill = std::make_unique<CVilkFileListFill>(
        m_filter, m_defaultExtension,
        [this](const CString& path, CVilkOpenFile& opened, const struct stat& status,
               CVilkFileRow& row) { return CheckFile(path, opened, status, row); },
        m_readAhead, m_alwaysReadAhead);
    m_fill->Start(results, files, projectFolder);
    m_rows.GetAllRows().reserve(size_t(m_fill->GetTotal()));
    return true;
}

bool CVilkSelectorModel::CheckFile(const CString& path, CVilkOpenFile& opened,
                                   const struct stat& status, CVilkFileRow& row) {
    if (!opened.IsOpen()) {
        m_unreadable.push_back({path, VqWhyUnreadable(path.GetString(), opened.Result(), status)});
        return false;
    }
    VilkHeader* header = opened.Header();
    pexaFile* file = opened.File();
    if (CVqSelectorAccess(*m_selector).IsPluginEnabled()) vilkEnablePlugin(header, file);
    // The messages give the row its mark; why the file fails, and what it has for each
    // condition, is told by the full check made when the row is pointed at. So one buffer,
    // without found texts, serves every file in turn: its memory stays at hand and rows keep
    // only what they show.
    m_checkBuffer.ClearBuffer();
    CVqSelectorAccess::DropFoundTexts(m_checkBuffer);
    row.valid =
        CVqSelectorAccess(*m_selector).IsListedFileValid(path, file, header, &m_checkBuffer) != 0;
    row.failed = VqHasFailedMessage(m_checkBuffer);
    row.stamp = VqStampOf(status);
    // The data period, for the timeline: read now, while the file is open.
    COleDateTime start, end;
    if (CVqRqVilkPeriod::GetVILKTimePeriod(header, &start, &end)) {
        row.hasPeriod = true;
        row.periodStart = VqSecondsOf(start);
        row.periodEnd = VqSecondsOf(end);
    }
    // What the item area needs is read now, while the file is open: choosing the row later never
    // opens the file again.
    if (row.valid)
        row.items = std::make_shared<const CVilkFileItems>(
            VqReadVilkFileItems(header, CVqSelectorAccess(*m_selector).GetRqVilkItemList()));
    return true;
}

bool CVilkSelectorModel::ContinueFill(Clock::time_point deadline,
                                      const std::function<void(CVilkFileRow&)>& added) {
    if (!m_fill) return true;
    bool done = false;
    m_fillReplaced = false;
    {
        CVqComponentResourceScope scope;
        done = m_fill->Run(
            deadline,
            [this, &added](CVilkFileRow&& row) {
                if (added) added(row);
                m_rows.Add(std::move(row));
            },
            [this, &added](const CString& path, CVilkFileRow* row) {
                // A file that was still being read has answered: its row becomes the file's, in
                // its place, or goes.
                std::vector<CVilkFileRow>& rows = m_rows.GetAllRows();
                for (size_t i = 0; i < rows.size(); ++i) {
                    if (!rows[i].reading || rows[i].path.Compare(path) != 0) continue;
                    if (row) {
                        if (added) added(*row);
                        rows[i] = std::move(*row);
                        if (rows[i].path.Compare(m_curRowPath) == 0) m_currentAnswered = true;
                    } else {
                        m_rows.Remove(i);
                    }
                    m_fillReplaced = true;
                    break;
                }
            });
    }
    // Rows sorted in among the present ones; the chosen row is found again by its path. A row
    // that replaced one still being read may show or hide when only usable files are listed.
    if (m_sortColumn >= 0)
        m_rows.Sort(m_sortColumn, m_sortedDescending);
    else if (m_fillReplaced && m_rows.IsOnlyUsable())
        m_rows.Refilter();
    return done;
}

int CVilkSelectorModel::FinishFill() {
    // Files stopped while still being read are not listed.
    if (m_fill && m_fill->GetWaiting() > 0) {
        std::vector<CVilkFileRow>& rows = m_rows.GetAllRows();
        for (size_t i = rows.size(); i-- > 0;)
            if (rows[i].reading) m_rows.Remove(i);
    }
    m_fill.reset();
    if (m_keepChoice) {
        m_keepChoice = false;
        // The shown file stays shown while its row is listed again (visible or not) and valid.
        bool stays = false;
        for (const CVilkFileRow& row : m_rows.GetAllRows())
            if (row.path == m_shownPath) stays = row.valid && !row.failed;
        if (!m_shownPath.IsEmpty() && !stays) {
            ClearItemArea();
            m_canConfirm = false;
            m_choiceOpening.reset();
        }
        return -1;
    }
    // The initial file's row, or the first row, is chosen, unless the user chose one meanwhile.
    if (m_userChose || m_rows.GetCount() == 0) return -1;
    const int row = m_rows.FindPath(m_initialFile);
    return row < 0 ? 0 : row;
}

int CVilkSelectorModel::Sort(int column) {
    if (column < 0 || column >= VQ_COLUMN_COUNT) return GetCurrentRow();
    m_rows.Sort(column, m_nextSortDescending);
    m_sortColumn = column;
    m_sortedDescending = m_nextSortDescending;
    m_nextSortDescending = !m_nextSortDescending;
    // After a click on a refused file, the sort goes back to the file that was chosen.
    const int chosen = m_curPath.IsEmpty() ? -1 : m_rows.FindPath(m_curPath);
    if (chosen >= 0) m_curRowPath = m_rows.GetRow(chosen).path;
    return GetCurrentRow();
}

void CVilkSelectorModel::SetFilterText(const CString& text) {
    m_rows.SetFilterText(text);
}

// ---- the chosen file ----

int CVilkSelectorModel::GetCurrentRow() const {
    return m_curRowPath.IsEmpty() ? -1 : m_rows.FindPath(m_curRowPath);
}

const CVilkRefusal& CVilkSelectorModel::GetRefusal(int row) {
    static const CVilkRefusal none;
    static const CVilkRefusal reading = [] {
        CVilkRefusal refusal;
        refusal.reading = true;
        return refusal;
    }();
    if (!m_selector || row < 0 || row >= m_rows.GetCount()) return none;
    const CVilkFileRow& file = m_rows.GetRow(row);
    if (file.valid || file.reading) return none;
    const std::string key = file.path.str();
    auto found = m_refusals.find(key);
    if (found != m_refusals.end()) return found->second;
    // The file is given the wait when the reason is first asked for; later asks (the row's tip,
    // the status line) only look whether it has answered.
    std::unique_ptr<CVilkFileOpening>& opening = m_refusalOpenings[key];
    const bool first = !opening;
    if (first) opening = std::make_unique<CVilkFileOpening>(file.path);
    CVqReadAhead::Answer* answer = opening->Get(first ? Clock::now() + m_fileWait : kNoWait);
    if (!answer) return reading;
    const CVilkRefusal& refusal = TakeRefusal(file.path, answer->file);
    m_refusalOpenings.erase(key);
    return refusal;
}

const CVilkRefusal& CVilkSelectorModel::TakeRefusal(const CString& path,
                                                    const CVilkOpenFile& opened) {
    const std::string key = path.str();
    CVilkRefusal& refusal = m_refusals[key] = VqFindRefusal(*m_selector, path, opened);
    m_refusedItems[key] = ReadPreviewItems(opened, refusal.item);
    return refusal;
}

void CVilkSelectorModel::ForgetRefusal(const std::string& path) {
    m_refusals.erase(path);
    m_refusedItems.erase(path);
}

bool CVilkSelectorModel::IsRefusedFileReading() const {
    return !m_refusedPath.IsEmpty() &&
           (m_refusedReading || m_refusalOpenings.count(m_refusedPath.str()) > 0);
}

const std::vector<CVilkPreviewItem>& CVilkSelectorModel::GetRefusedItems() const {
    static const std::vector<CVilkPreviewItem> none;
    const auto found =
        m_refusedPath.IsEmpty() ? m_refusedItems.end() : m_refusedItems.find(m_refusedPath.str());
    return found == m_refusedItems.end() ? none : found->second;
}

bool CVilkSelectorModel::FullCheck(const CString& path, CValidationMessageBuffer& buffer) {
    if (!m_selector) return false;
    if (!m_fullCheckOpening || m_fullCheckOpening->GetPath().Compare(path) != 0)
        m_fullCheckOpening = std::make_unique<CVilkFileOpening>(path);
    CVqReadAhead::Answer* answer = m_fullCheckOpening->Get(Clock::now() + m_fileWait);
    if (!answer) return false;
    // The opening goes before the check: a check that lets events in meets no full check
    // waiting.
    const std::unique_ptr<CVilkFileOpening> opening = std::move(m_fullCheckOpening);
    VqFullCheck(*m_selector, path, answer->file, CVilkFileOpening::WhyOf(*answer), buffer);
    return true;
}

CString CVilkSelectorModel::GetWaitingFullCheck() const {
    return m_fullCheckOpening ? m_fullCheckOpening->GetPath() : CString();
}

void CVilkSelectorModel::ChooseRow(int row, bool byUser) {
    if (row < 0 || row >= m_rows.GetCount()) return;
    if (byUser) m_userChose = true;
    CVqComponentResourceScope scope;
    ClearItemArea();
    const CVilkFileRow& file = m_rows.GetRow(row);
    m_curRowPath = file.path;
    // A validation waiting for the file was of the choice the item area held; a full check is
    // wanted for the file it was asked for only.
    m_choiceOpening.reset();
    if (m_fullCheckOpening && m_fullCheckOpening->GetPath().Compare(file.path) != 0)
        m_fullCheckOpening.reset();
    // A refused file shows no items and cannot be confirmed; the chosen file stays. The verdict
    // decides, not only the messages: the host's own check may refuse a file without a message.
    // Its items show in the preview only, to look at; a file that went has none.
    if (!file.valid || !file.items || file.failed) {
        m_canConfirm = false;
        if (!file.gone) {
            m_refusedPath = file.path;
            m_refusedReading = file.reading;
        }
        return;
    }
    m_curPath = file.path;
    FillItemArea(*file.items);
    m_shownPath = file.path;
    m_canConfirm = true;
}

void CVilkSelectorModel::ClearItemArea() {
    m_itemRows.clear();
    m_choices.clear();
    m_shownPath.Empty();
    m_refusedPath.Empty();
    m_refusedReading = false;
}

void CVilkSelectorModel::FillItemArea(const CVilkFileItems& items) {
    if (m_mode == VqItemMode::PlainList) {
        for (const CVilkFileItem& item : items.items)
            m_itemRows.push_back({item.number, item.name, item.type, item.hasRange, item.minimum,
                                  item.maximum, false});
        return;
    }
    const CUIntArray* preselected = m_selector->GetSelectedItems();
    if (m_mode == VqItemMode::CheckList) {
        // Every row is an item the first request accepts, and carries that item's number: a
        // ticked row yields the number of the item it shows, and a preselected number ticks its
        // item's row.
        if (items.choices.empty()) return;
        for (const UINT number : items.choices.front()) {
            const CVilkFileItem* item = items.Find(number);
            if (!item) continue;
            bool checked = false;
            for (int i = 0; i < preselected->GetSize(); ++i)
                if (preselected->GetAt(i) == number) checked = true;
            m_itemRows.push_back({number, item->name, item->type, item->hasRange, item->minimum,
                                  item->maximum, checked});
        }
        return;
    }
    CObList* requests = CVqSelectorAccess(*m_selector).GetRqVilkItemList();
    const int n = requests->GetCount();
    m_choices.resize(size_t(n));
    int r = 0;
    for (POSITION pos = requests->GetHeadPosition(); pos; ++r) {
        auto* request = static_cast<CVqRqVilkItem*>(requests->GetNext(pos));
        CVilkRequestChoice& choice = m_choices[size_t(r)];
        choice.description = VqRequestLabel(*request);
        if (size_t(r) < items.choices.size()) choice.numbers = items.choices[size_t(r)];
        for (const UINT number : choice.numbers) {
            const CVilkFileItem* item = items.Find(number);
            choice.dontUse.push_back(number == CVqRqVilkItem::kDontUseItem);
            choice.entries.push_back(item ? VqItemEntryText(item->number, item->name, item->unit,
                                                            item->hasRange, item->minimum,
                                                            item->maximum)
                                          : CString());
        }
    }
    // The host's preselection, one item number per request. It is the same for every file: a
    // count that does not fit is reported once per run, not again for every file chosen.
    if (preselected->GetSize() != n) {
        if (!preselected->IsEmpty() && !m_preselectionReported) {
            m_preselectionReported = true;
            m_preselectionMismatch = true;
        }
        return;
    }
    for (int k = 0; k < n; ++k) {
        UINT v = preselected->GetAt(k);
        if (v < 1 || v > UINT(items.count)) v = 1;
        const int p = items.IndexOfChoice(k, v);
        CVilkRequestChoice& choice = m_choices[size_t(k)];
        if (!choice.NoValidItems()) choice.chosen = p == -1 ? 0 : p - 1;
    }
}

bool CVilkSelectorModel::TakePreselectionMismatch() {
    const bool mismatch = m_preselectionMismatch;
    m_preselectionMismatch = false;
    return mismatch;
}

void CVilkSelectorModel::EndRun() {
    DropWaiting();
    m_fill.reset();
    m_rows.Clear();
    m_unreadable.clear();
    m_refusals.clear();
    m_refusedItems.clear();
    ClearItemArea();
    m_canConfirm = false;
}

// ---- the item choice ----

void CVilkSelectorModel::SetItemChecked(int row, bool checked) {
    if (row >= 0 && size_t(row) < m_itemRows.size()) m_itemRows[size_t(row)].checked = checked;
}

bool CVilkSelectorModel::IsNothingTicked() const {
    if (m_mode != VqItemMode::CheckList) return false;
    for (const CVilkItemRow& row : m_itemRows)
        if (row.checked) return false;
    return true;
}

CString CVilkSelectorModel::GetFirstRequestLabel() const {
    CObList* requests = m_selector ? CVqSelectorAccess(*m_selector).GetRqVilkItemList() : nullptr;
    if (!requests || requests->IsEmpty()) return CString();
    return VqRequestLabel(*static_cast<CVqRqVilkItem*>(requests->GetHead()));
}

void CVilkSelectorModel::GetChoice(CUIntArray& choice) const {
    choice.RemoveAll();
    if (m_mode == VqItemMode::CheckList) {
        for (const CVilkItemRow& row : m_itemRows)
            if (row.checked) choice.Add(row.number);
        return;
    }
    if (m_mode != VqItemMode::Grid) return;
    const int n = int(m_choices.size());
    choice.SetSize(n);
    for (int k = 0; k < n; ++k) {
        const CVilkRequestChoice& request = m_choices[size_t(k)];
        // A request without any matching item has no number to give.
        UINT number = 0;
        if (request.chosen >= 0 && size_t(request.chosen) < request.numbers.size())
            number = request.numbers[size_t(request.chosen)];
        choice.SetAt(k, number);
    }
}

// The choice is judged by the selector on the file as it is now: opened again, validated with
// the chosen item numbers (the selector's check and then the host's own), closed. The file must
// open and close cleanly for a verdict.
CVilkSelectorModel::Verdict CVilkSelectorModel::ValidateChoice(ChoiceAction action,
                                                               CUIntArray& choice,
                                                               CString& message) {
    message.Empty();
    if (!m_selector || m_shownPath.IsEmpty()) return Verdict::NotOpened;
    // A validation that waits for the same file goes on with its opening; its choice and what
    // asked for it are replaced.
    if (!m_choiceOpening || m_choiceOpening->GetPath().Compare(m_shownPath) != 0)
        m_choiceOpening = std::make_unique<CVilkFileOpening>(m_shownPath);
    m_choiceAction = action;
    m_waitingChoice.Copy(choice);
    CVqReadAhead::Answer* answer = m_choiceOpening->Get(Clock::now() + m_fileWait);
    if (!answer) return Verdict::Waiting;
    CVilkOpenFile opened = std::move(answer->file);
    m_choiceOpening.reset();
    return JudgeChoice(m_shownPath, opened, choice, message);
}

CVilkSelectorModel::Verdict CVilkSelectorModel::JudgeChoice(const CString& path,
                                                            CVilkOpenFile& opened,
                                                            CUIntArray& choice, CString& message) {
    CVqComponentResourceScope scope;
    if (!opened.IsOpen()) return Verdict::NotOpened;
    VilkHeader* header = nullptr;
    pexaFile* file = nullptr;
    opened.Release(&header, &file);
    if (CVqSelectorAccess(*m_selector).IsPluginEnabled()) vilkEnablePlugin(header, file);
    const bool valid =
        CVqSelectorAccess(*m_selector).IsChoiceValid(path, file, header, message, &choice) != 0;
    const int closed = vilkFileClose(header, &file);
    const int destroyed = vilkHeaderDestroy(&header);
    if (closed != 0 || destroyed != 0) return Verdict::NotClosed;
    return valid ? Verdict::Valid : Verdict::Invalid;
}

CVilkSelectorModel::Verdict CVilkSelectorModel::ChooseEntry(int request, int entry,
                                                            CString& message) {
    message.Empty();
    if (m_mode != VqItemMode::Grid || request < 0 || size_t(request) >= m_choices.size() ||
        m_shownPath.IsEmpty())
        return Verdict::NotOpened;
    CVilkRequestChoice& choice = m_choices[size_t(request)];
    if (entry >= 0 && size_t(entry) < choice.numbers.size()) choice.chosen = entry;
    CUIntArray numbers;
    GetChoice(numbers);
    const Verdict verdict = ValidateChoice(ChoiceAction::Entry, numbers, message);
    return verdict == Verdict::Waiting ? verdict : AfterEntry(verdict, numbers);
}

CVilkSelectorModel::Verdict CVilkSelectorModel::AfterEntry(Verdict verdict,
                                                           const CUIntArray& choice) {
    if (verdict == Verdict::NotOpened) {
        m_canConfirm = false;
        return verdict;
    }
    if (verdict == Verdict::NotClosed) return verdict;
    if (verdict == Verdict::Valid) m_selector->SetSelectedItems(choice);
    m_canConfirm = verdict == Verdict::Valid;
    return verdict;
}

CVilkSelectorModel::Verdict CVilkSelectorModel::CheckListLeft(CString& message) {
    message.Empty();
    if (m_mode != VqItemMode::CheckList || m_shownPath.IsEmpty()) return Verdict::NotOpened;
    CUIntArray numbers;
    GetChoice(numbers);
    const Verdict verdict = ValidateChoice(ChoiceAction::CheckList, numbers, message);
    return verdict == Verdict::Waiting ? verdict : AfterCheckList(verdict, numbers);
}

CVilkSelectorModel::Verdict CVilkSelectorModel::AfterCheckList(Verdict verdict,
                                                               const CUIntArray& choice) {
    if (verdict == Verdict::Valid) m_selector->SetSelectedItems(choice);
    return verdict;
}

CVilkSelectorModel::Confirmation CVilkSelectorModel::Confirm(CString& message) {
    message.Empty();
    if (!CanConfirm() || m_shownPath.IsEmpty()) return Confirmation::Stay;
    // The file confirmed is the one whose items the area shows, which is the selected row's.
    m_curPath = m_shownPath;
    CUIntArray choice;
    GetChoice(choice);
    const Verdict verdict = ValidateChoice(ChoiceAction::Confirm, choice, message);
    if (verdict == Verdict::Waiting) return Confirmation::Waiting;
    return AfterConfirm(verdict, choice, message);
}

CVilkSelectorModel::Confirmation CVilkSelectorModel::AfterConfirm(Verdict verdict,
                                                                  const CUIntArray& choice,
                                                                  CString& message) {
    if (verdict == Verdict::NotOpened) {
        // The file has gone since it was listed: the host would get a path it cannot open.
        CVqComponentResourceScope scope;
        m_selector->IsVilkFileValid(nullptr, nullptr, message, nullptr);
        return Confirmation::ShowMessage;
    }
    if (verdict == Verdict::NotClosed) return Confirmation::Stay;
    if (m_mode != VqItemMode::PlainList) {
        if (verdict != Verdict::Valid) return Confirmation::ShowMessage;
        m_selector->SetSelectedItems(choice);
    }
    return Confirmation::Close;
}

// ---- files that have not answered yet ----

CVilkSelectorModel::Answered CVilkSelectorModel::PollFiles() {
    Answered done;
    if (!m_selector) return done;
    CVqComponentResourceScope scope;
    // The openings that answered leave their maps before their files are checked: a check that
    // lets events in may ask for other files meanwhile.
    auto answered = [](std::map<std::string, std::unique_ptr<CVilkFileOpening>>& openings) {
        std::vector<std::unique_ptr<CVilkFileOpening>> taken;
        for (auto at = openings.begin(); at != openings.end();) {
            if (!at->second->Get(kNoWait)) {
                ++at;
                continue;
            }
            taken.push_back(std::move(at->second));
            at = openings.erase(at);
        }
        return taken;
    };
    for (const auto& opening : answered(m_refusalOpenings)) {
        TakeRefusal(opening->GetPath(), opening->Get(kNoWait)->file);
        done.refusals = true;
    }
    for (const auto& opening : answered(m_recheckOpenings)) {
        const CString& path = opening->GetPath();
        for (CVilkFileRow& row : m_rows.GetAllRows())
            if (row.path.Compare(path) == 0) {
                ApplyRecheck(row, path, *opening->Get(kNoWait));
                done.rechecked.push_back(path);
                break;
            }
    }
    if (m_fullCheckOpening && m_fullCheckOpening->Get(kNoWait)) done.fullCheck = true;
    if (m_choiceOpening && m_choiceOpening->Get(kNoWait)) {
        CVilkOpenFile opened = std::move(m_choiceOpening->Get(kNoWait)->file);
        const CString path = m_choiceOpening->GetPath();
        m_choiceOpening.reset();
        CUIntArray choice;
        choice.Copy(m_waitingChoice);
        done.choice = m_choiceAction;
        done.verdict = JudgeChoice(path, opened, choice, done.message);
        switch (m_choiceAction) {
            case ChoiceAction::Entry:
                AfterEntry(done.verdict, choice);
                break;
            case ChoiceAction::CheckList:
                AfterCheckList(done.verdict, choice);
                break;
            case ChoiceAction::Confirm:
                done.confirmation = AfterConfirm(done.verdict, choice, done.message);
                break;
            case ChoiceAction::None:
                break;
        }
    }
    return done;
}

void CVilkSelectorModel::DropWaiting() {
    m_refusalOpenings.clear();
    m_fullCheckOpening.reset();
    m_choiceOpening.reset();
    m_recheckOpenings.clear();
}

bool CVilkSelectorModel::TakeCurrentAnswered() {
    const bool answered = m_currentAnswered;
    m_currentAnswered = false;
    return answered;
}
