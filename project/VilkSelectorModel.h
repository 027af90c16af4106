// What the project-aware selector dialog knows and decides, without a window: the listed files
// and their verdicts, the file chosen, the items it offers in the item mode of the requests, the
// choice of items and its validation through the selector.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CountText.h"
#include "core/UnreadableFile.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "project/VilkFileListFill.h"
#include "project/VilkFileRows.h"
#include "project/VilkRefusal.h"

class CVqFileSelectorDlg;

/// One file opened on a reader thread (a CVqReadAhead of one path) for something the window's
/// thread does with it: the window's thread gives the file a short wait at most and, when it has
/// not answered by then, asks again later. What is done with the open file is done by the asker.
/// Dropping it returns at once; a reader still waiting for the file ends on its own.
class CVilkFileOpening {
public:
    using Clock = std::chrono::steady_clock;
    explicit CVilkFileOpening(const CString& path);
    const CString& GetPath() const { return m_path; }
    /// The answer, waiting for it until `deadline` at most; null while the file has not answered.
    /// It stays here, its file open, until the opening goes.
    CVqReadAhead::Answer* Get(Clock::time_point deadline);
    /// Why the file of `answer` could not be read.
    static VqUnreadable WhyOf(const CVqReadAhead::Answer& answer);

private:
    CString m_path;
    CVqReadAhead m_read;
    std::optional<CVqReadAhead::Answer> m_answer;
};

/// How the item area shows a file's items, decided once from the selector's requests.
enum class VqItemMode {
    CheckList = 0,  ///< the first request accepts any number of items: one tick per item
    PlainList = 1,  ///< no requests: every item, nothing to choose
    Grid = 2,       ///< one choice among the matching items per request
};

/// One row of the item area in the list modes.
struct CVilkItemRow {
    UINT number = 0;        ///< the file item number the row stands for
    CString name, type;     ///< the item's name and its item type's text
    bool hasRange = false;  ///< minimum and maximum are known
    double minimum = 0.0, maximum = 0.0;
    bool checked = false;  ///< ticked (check list)
};

/// One item of a refused file that the preview pane offers to look at (it cannot be chosen).
struct CVilkPreviewItem {
    int number = 0;  ///< from 1, among the file's dynamic items, or among its static items
    bool isStatic = false;
    CString name;
    bool operator==(const CVilkPreviewItem& o) const {
        return number == o.number && isStatic == o.isStatic && name == o.name;
    }
};

/// One row of the item area in grid mode: a request and the items it may take.
struct CVilkRequestChoice {
    CString description;           ///< the request's selection description
    std::vector<UINT> numbers;     ///< the file item numbers behind the entries
    std::vector<CString> entries;  ///< the entries' texts ("Don't use" is given by the dialog)
    std::vector<bool> dontUse;     ///< entry i is the "Don't use" entry
    int chosen = 0;                ///< index of the chosen entry
    bool NoValidItems() const { return numbers.empty(); }
};

/// The state of one run of the project-aware dialog.
class CVilkSelectorModel {
public:
    using Clock = std::chrono::steady_clock;
    /// How a validation of the item choice came out: the file could not be opened again, could
    /// not be closed cleanly, or was judged; or the file has not answered yet, and the validation
    /// ends when it does (PollFiles).
    enum class Verdict { NotOpened, NotClosed, Valid, Invalid, Waiting };

    /// `defaultExtension`, `initialFile` (the file whose row is chosen first) and `filter` (the
    /// file dialog's form) as the selector has them. `selector` may be null: nothing is listed.
    CVilkSelectorModel(CVqFileSelectorDlg* selector, const CString& defaultExtension,
                       const CString& initialFile, const CString& filter);
    ~CVilkSelectorModel();

    CVqFileSelectorDlg* GetSelector() const { return m_selector; }
    VqItemMode GetItemMode() const { return m_mode; }
    /// In check-list mode the host's preselection starts as item 1 when it is empty or starts
    /// with 0 (the first item is then ticked). Called once when the dialog opens.
    void AdjustPreselection();

    // ---- the file list ----
    const CVilkFileRows& GetRows() const { return m_rows; }
    CVilkFileRows& GetRows() { return m_rows; }
    /// Starts listing the host's result files, then its files (from the project host). False
    /// when there is no selector.
    bool StartFill();
    /// Lists the host's files again, as they are now (F5): the item area empties and the row
    /// chosen last is chosen again when the fill ends, unless the user chooses one first.
    /// `keepChoice` (a change on disk): the chosen row, the item area and OK stay as they are
    /// while the fill runs; at its end a chosen file no longer listed, or no longer valid, leaves
    /// the item area empty and OK off, and no row is chosen by the fill.
    bool Refill(bool keepChoice = false);
    /// The file `path` of a row changed on disk: it is opened and validated again and its row
    /// follows (a file that can no longer be read is marked gone, invalid, and cannot be
    /// confirmed). A file that does not answer within the wait makes its row a row still being
    /// read until it does (PollFiles). False when no row lists it.
    bool RecheckFile(const CString& path);
    /// The paths of every listed row.
    std::vector<CString> GetListedPaths() const;
    /// Every listed row's path with the stamp its file was read with.
    std::vector<CProjectWatchPolicy::Listed> GetListedFiles() const;
    /// How many files of the list open ahead at once (CVqReadAhead::kInFlight unless set; 1
    /// opens one after another on one reader), and whether always or only when the first files open
    /// slowly (as from a file server); for fills started afterwards.
    void SetReadAhead(int files, bool always = false) {
        m_readAhead = files;
        m_alwaysReadAhead = always;
    }
    /// Whether the fill running now opens files ahead.
    bool IsReadingAhead() const { return m_fill && m_fill->IsReadingAhead(); }
    /// The same with the lists given (tests, benchmarks).
    bool StartFill(const CStringArray& results, const CStringArray& files,
                   const CString& projectFolder);
    /// Lists files until all are done or `deadline` has passed; each new row goes to `added`
    /// (to give it its image) before it joins the rows. True when all are done (or none was
    /// started). Rows arriving after a sort are sorted in.
    bool ContinueFill(Clock::time_point deadline,
                      const std::function<void(CVilkFileRow&)>& added = nullptr);
    bool IsFilling() const { return m_fill != nullptr; }
    /// True while no sort is chosen and the last step changed no row listed before: rows the
    /// fill lists join the end of the rows.
    bool FillAppends() const { return m_sortColumn < 0 && !m_fillReplaced; }
    int GetFillDone() const { return m_fill ? m_fill->GetDone() : 0; }
    /// Files whose rows say they are still being read.
    int GetFillWaiting() const { return m_fill ? m_fill->GetWaiting() : 0; }
    int GetFillTotal() const { return m_fill ? m_fill->GetTotal() : 0; }
    /// Ends the fill (stopped by the user or done); rows of files still being read go. Returns the
    /// row to choose now: the initial file's, else the first; -1 when the user chose a row
    /// meanwhile or there is none.
    int FinishFill();

    /// Orders the rows by `column`; every call reverses the direction (one flag for all columns).
    /// Returns the row to select now: the chosen (valid) file's, which becomes the row chosen
    /// last again, or else the row chosen last; -1 when neither is visible.
    int Sort(int column);
    /// The column sorted by last (-1: none yet) and whether that sort was descending.
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortedDescending() const { return m_sortedDescending; }
    /// Narrows the rows to those whose name or folder contains `text`.
    void SetFilterText(const CString& text);
    /// Narrows the rows to usable files (valid, no failed message, not still being read), or
    /// lets every row through again; with the filter text.
    void SetOnlyUsable(bool only) { m_rows.SetOnlyUsable(only); }
    bool IsOnlyUsable() const { return m_rows.IsOnlyUsable(); }
    /// Listed files (every row, visible or not) that are usable.
    int GetUsableCount() const { return m_rows.GetUsableCount(); }

    // ---- the chosen file ----
    /// The user chose `row` (click or keyboard). Afterwards the item area shows the row's items
    /// when its file is valid; for a refused file it is empty and OK is off, and the chosen file
    /// stays the last valid one.
    void ChooseRow(int row, bool byUser = true);
    /// The row of the file chosen last (valid or not) among the visible rows; -1 for none.
    int GetCurrentRow() const;
    /// The chosen file: the last valid file chosen, the dialog's result.
    const CString& GetPathName() const { return m_curPath; }
    /// The file whose items the item area shows; empty while it shows none.
    const CString& GetShownPath() const { return m_shownPath; }
    /// Whether OK may confirm now: a valid file's items are shown and a row is selected, and no
    /// confirmation or choice of an entry waits for the file.
    bool CanConfirm() const {
        return m_canConfirm && (!m_choiceOpening || m_choiceAction == ChoiceAction::CheckList);
    }
    void SetCanConfirm(bool can) { m_canConfirm = can; }
    /// Why the file of `row` was refused, in full (see VqFindRefusal): made by the full check of
    /// the file and the host's own check when first asked for, not during the fill, and kept
    /// until the next fill or until the file is checked again. Empty for a valid row, and when
    /// the host refused the file without a failed message of its own; `reading` while the file,
    /// opened when the reason is first asked for, has not answered (PollFiles tells when it has).
    const CVilkRefusal& GetRefusal(int row);
    /// The full check of the file `path` (VqFullCheck) into `buffer`, as "I..." shows it; false
    /// while the file has not answered: PollFiles tells when it has, and a second call makes it.
    bool FullCheck(const CString& path, CValidationMessageBuffer& buffer);
    /// The file whose full check waits for it; empty for none.
    CString GetWaitingFullCheck() const;
    /// The file of the row chosen last when it was refused: the preview pane shows its items to
    /// look at. Empty while that row's file is valid (the item area shows its items), gone, or
    /// no row is chosen.
    const CString& GetRefusedPath() const { return m_refusedPath; }
    /// Whether that file has not answered yet: its row is still being read, or the file opened
    /// for its reason has not answered.
    bool IsRefusedFileReading() const;
    /// That file's items, the one its reason is about first, then the others in file order: its
    /// dynamic items, or the static ones of a file without any. Read with the reason (GetRefusal)
    /// while the file is open for it; empty until then.
    const std::vector<CVilkPreviewItem>& GetRefusedItems() const;
    /// The files of the host's lists that were left out because they cannot be read, in the
    /// order they were met, with the reason.
    struct Unreadable {
        CString path;
        VqUnreadable why;
    };
    const std::vector<Unreadable>& GetUnreadableFiles() const { return m_unreadable; }

    // ---- the item area ----
    /// The rows of the item area in the list modes.
    const std::vector<CVilkItemRow>& GetItemRows() const { return m_itemRows; }
    /// Ticks or unticks an item row (check list).
    void SetItemChecked(int row, bool checked);
    /// The rows of the item area in grid mode, one per request.
    const std::vector<CVilkRequestChoice>& GetChoices() const { return m_choices; }
    /// True when the host's preselection does not fit the number of requests and the dialog has
    /// not said so yet (it says so once per run); the flag is cleared by the call.
    bool TakePreselectionMismatch();

    /// True in check-list mode when no item is ticked.
    bool IsNothingTicked() const;
    /// What the first request is called (its description, or what it accepts).
    CString GetFirstRequestLabel() const;

    /// The chosen item numbers: in grid mode one per request, in check-list mode the ticked
    /// items in row order, in plain mode none.
    void GetChoice(CUIntArray& choice) const;
    /// The user chose entry `entry` for request `request` (grid). The choice is validated: when
    /// valid the selector takes it; `message` tells why not otherwise. OK follows the verdict.
    Verdict ChooseEntry(int request, int entry, CString& message);
    /// The check list lost the focus: the ticks are validated, and the selector takes them when
    /// valid; OK does not change.
    Verdict CheckListLeft(CString& message);
    /// A file chosen outside the list (the classic dialog validated it) is the result as it is.
    void TakeExternalFile(const CString& path) { m_curPath = path; }
    /// The dialog ends: every row and its messages go, the item area empties.
    void EndRun();
    /// OK: what happens to the dialog. Waiting: the file has not answered yet; OK is off until
    /// the confirmation ends (PollFiles).
    enum class Confirmation { Close, ShowMessage, Stay, Waiting };
    Confirmation Confirm(CString& message);

    // ---- files that have not answered yet ----
    /// How long the window's thread waits for a file opened for something it does (the reason
    /// of a refused row, the full check, a choice's validation, a file changed on disk) before it
    /// goes on and looks again later: CVqReadAhead::kSlice unless set (tests on a local disk may
    /// wait longer so that each step ends before the next).
    void SetFileWait(Clock::duration wait) { m_fileWait = wait; }
    /// What asked for a choice's validation.
    enum class ChoiceAction { None, Entry, CheckList, Confirm };
    /// The validation of a choice that waits for its file; None for none.
    ChoiceAction GetWaitingChoice() const {
        return m_choiceOpening ? m_choiceAction : ChoiceAction::None;
    }
    /// Whether anything waits for a file; the dialog then calls PollFiles now and then.
    bool HasWaitingFiles() const {
        return !m_refusalOpenings.empty() || m_fullCheckOpening || m_choiceOpening ||
               !m_recheckOpenings.empty();
    }
    /// What the files that answered since the last call completed.
    struct Answered {
        /// Reasons of refused rows are known now.
        bool refusals = false;
        /// The full check waiting can be made now (FullCheck).
        bool fullCheck = false;
        /// Rows checked again after a change on disk.
        std::vector<CString> rechecked;
        /// A choice's validation that waited: what asked for it, the verdict, for a confirmation
        /// what happens to the dialog, and the messages.
        ChoiceAction choice = ChoiceAction::None;
        Verdict verdict = Verdict::NotOpened;
        Confirmation confirmation = Confirmation::Stay;
        CString message;
    };
    /// Looks, without waiting, whether files waited for have answered, and completes what waited
    /// for them; the host's own checks run here, on the caller's thread.
    Answered PollFiles();
    /// Drops everything waiting for a file (Stop, F5, the end of the run) without waiting: the
    /// readers still inside an open end on their own.
    void DropWaiting();
    /// True once after the fill has listed the file of the row chosen last, which was still being
    /// read when it was chosen: choosing it again shows its items.
    bool TakeCurrentAnswered();

private:
    void ClearItemArea();
    void FillItemArea(const CVilkFileItems& items);
    bool CheckFile(const CString& path, CVilkOpenFile& opened, const struct stat& status,
                   CVilkFileRow& row);
    /// Validates `choice` for the shown file through the selector (opened again on a reader
    /// thread, its own check and then the host's), for `action`; `message` receives the messages
    /// as text. Waiting when the file has not answered within the wait: the validation waits
    /// for it, with the choice, replacing one that waited before.
    Verdict ValidateChoice(ChoiceAction action, CUIntArray& choice, CString& message);
    /// The same on the file `opened` of `path`, which it closes.
    Verdict JudgeChoice(const CString& path, CVilkOpenFile& opened, CUIntArray& choice,
                        CString& message);
    /// What follows a verdict on a choice for each action.
    Verdict AfterEntry(Verdict verdict, const CUIntArray& choice);
    Verdict AfterCheckList(Verdict verdict, const CUIntArray& choice);
    Confirmation AfterConfirm(Verdict verdict, const CUIntArray& choice, CString& message);
    /// Gives `row` what the file `path` answered when it was checked again.
    void ApplyRecheck(CVilkFileRow& row, const CString& path, CVqReadAhead::Answer& answer);
    /// Makes the reason of the refused file `path` from the file opened for it, and reads the
    /// items its preview offers.
    const CVilkRefusal& TakeRefusal(const CString& path, const CVilkOpenFile& opened);
    /// Forgets the reason of `path` and what was read with it.
    void ForgetRefusal(const std::string& path);

    CVqFileSelectorDlg* m_selector;
    CString m_defaultExtension, m_initialFile, m_filter;
    VqItemMode m_mode = VqItemMode::PlainList;

    CVilkFileRows m_rows;
    std::unique_ptr<CVilkFileListFill> m_fill;
    int m_readAhead = CVqReadAhead::kInFlight;
    /// The last fill step replaced or removed a row of a file that was still being read.
    bool m_fillReplaced = false;
    bool m_alwaysReadAhead = false;
    bool m_keepChoice = false;
    bool m_nextSortDescending = false;
    int m_sortColumn = -1;
    bool m_sortedDescending = false;

    CString m_curPath;     ///< last valid file chosen
    CString m_curRowPath;  ///< file of the row chosen last, valid or not
    CString m_shownPath;   ///< file whose items are shown
    bool m_userChose = false;
    bool m_canConfirm = false;

    std::vector<Unreadable> m_unreadable;
    /// The messages of the file being checked in the fill.
    CValidationMessageBuffer m_checkBuffer;
    std::map<std::string, CVilkRefusal> m_refusals;
    /// The items a refused file's preview offers, read with its reason, by path.
    std::map<std::string, std::vector<CVilkPreviewItem>> m_refusedItems;
    /// The refused file of the row chosen last, and whether its row was still being read.
    CString m_refusedPath;
    bool m_refusedReading = false;

    // What waits for files that have not answered yet.
    Clock::duration m_fileWait = CVqReadAhead::kSlice;
    /// The files of refused rows whose reasons were asked for, by path.
    std::map<std::string, std::unique_ptr<CVilkFileOpening>> m_refusalOpenings;
    /// The file of the full check asked for.
    std::unique_ptr<CVilkFileOpening> m_fullCheckOpening;
    /// The shown file, for the validation of `m_waitingChoice` asked for by `m_choiceAction`.
    std::unique_ptr<CVilkFileOpening> m_choiceOpening;
    ChoiceAction m_choiceAction = ChoiceAction::None;
    CUIntArray m_waitingChoice;
    /// Files of rows changed on disk, checked again when they answer, by path.
    std::map<std::string, std::unique_ptr<CVilkFileOpening>> m_recheckOpenings;
    bool m_currentAnswered = false;

    std::vector<CVilkItemRow> m_itemRows;
    std::vector<CVilkRequestChoice> m_choices;
    bool m_preselectionReported = false;
    bool m_preselectionMismatch = false;
};
