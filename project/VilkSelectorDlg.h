// CVilkSelectorDlg: the project-aware selector dialog. Lists the project's result files and files,
// each validated against the selector's requests and marked valid or invalid, and lets the user
// pick a valid file and its items. What it knows and decides is its model's; it shows the model.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <chrono>
#include <memory>

#include "platform/CString.h"
#include "project/ProjectFileListCtrl.h"
#include "project/ProjectFolderWatch.h"
#include "project/ProjectWatchPolicy.h"
#include "project/VilkItemView.h"
#include "project/VilkSelectorModel.h"
#include "ui/ResizingDialog.h"

class CVqFileSelectorDlg;
class CVilkFileImages;
class CVilkSelectorPreview;
class CVilkTimelinePane;

/// The dialog "VILK File & Item Selection" (template 6759) that a selector shows inside a
/// project. The file list holds the project's result files (first, with an icon of their own)
/// and files, each admitted by the filter, validated once while the list fills and marked; a long
/// fill shows its progress and can be stopped. Choosing a valid file, with the mouse or the
/// keyboard, shows its items below the list in one of three forms, decided once from the selector's
/// requests: a check list (the first request accepts any number of items), a plain list (no
/// requests) or a grid of one choice per request. OK validates the choice through the selector and
/// hands it over; "External File..." runs the classic dialog instead.
class CVilkSelectorDlg : public CResizingDialog,
                         private CProjectFileListSource,
                         private CProjectWatchHost {
public:
    /// Template id and the ids of its controls.
    enum {
        IDD = 6759,
        IDC_FILE_LIST = 1024,
        IDC_HELP_BUTTON = 1028,
        IDC_FILE_LIST_LABEL = 1029,
        IDC_EXTERNAL_FILE = 1030,
        IDC_ITEM_LIST = 1031,
        IDC_ITEMS_LABEL = 1032,
        IDC_SEPARATOR = 1033,
        IDC_ITEM_GRID = 1034,
        IDC_FILTER = 1035,  ///< narrows the file list as the user types
        IDC_STATUS = 1036,  ///< why the selected file was refused
        IDC_INFO = 1037,    ///< "I...": the selected file's validation messages
        IDC_PROGRESS_TEXT = 1038,
        IDC_STOP = 1039,  ///< stops a long fill
        IDC_PROGRESS = 1040,
        IDC_UNREADABLE = 1042,    ///< "2 files could not be read": lists them with the reasons
        IDC_USABLE = 1043,        ///< "Only usable files": narrows the file list
        IDC_USABLE_COUNT = 1044,  ///< "12 of 30 files usable"
        IDC_TIMELINE = 1047,      ///< "Timeline": shows the timeline pane under the file list
        IDC_TIMELINE_PANE = 1048,
        IDC_OK = 6767,
        IDC_CANCEL = 6768,
    };

    /// `defaultExtension`, `fileName` (the file whose row is preselected) and `filter` (the file
    /// dialog's form "description|patterns|…||") as the selector has them; null counts as empty.
    CVilkSelectorDlg(const char* defaultExtension, const char* fileName, const char* filter,
                     wxWindow* parent = nullptr);
    ~CVilkSelectorDlg() override;

    /// The selector whose requests judge the files and which receives the chosen items; set
    /// before the dialog is created.
    void SetFileSelector(CVqFileSelectorDlg* selector);
    /// Full path of the chosen file; meaningful after wxID_OK.
    CString GetPathName() const { return m_model ? m_model->GetPathName() : CString(); }

    /// Decides the item mode, lays out the lists and starts filling the file list. FALSE: the
    /// dialog sets the focus itself.
    BOOL OnInitDialog() override;
    /// Opens topic 6759 of the component's help book (the Help button and F1).
    virtual void ShowHelp();

    // The parts of the dialog, for hosts that decorate it and for tests; null before Create.
    CVilkSelectorModel* GetModel() const { return m_model.get(); }
    CProjectFileListCtrl* GetFileList() const { return m_fileList; }
    const CVilkFileRows& GetRows() const;
    /// The item area of the dialog's item mode.
    CVilkItemView* GetItemView() const { return m_itemView; }
    wxSearchCtrl* GetFilterBox() const { return m_filterBox; }
    /// "Only usable files" beside the filter box, and the count of usable files above the list.
    wxCheckBox* GetUsableToggle() const { return m_usable; }
    wxStaticText* GetUsableCount() const { return m_usableCount; }
    /// "Timeline" beside the filter box, and the pane it shows: the listed files' data periods
    /// as bars in list order.
    wxCheckBox* GetTimelineToggle() const { return m_timelineToggle; }
    CVilkTimelinePane* GetTimeline() const { return m_timeline; }
    wxStaticText* GetStatusLine() const { return m_status; }
    wxButton* GetOkButton() const { return m_ok; }
    wxButton* GetStopButton() const { return m_stop; }
    wxGauge* GetProgress() const { return m_progress; }
    /// The line that counts the files of the host's lists that cannot be read; null while there
    /// is none.
    wxHyperlinkCtrl* GetUnreadableLine() const { return m_unreadable; }
    /// The watch over the listed files' folders; null before the list was first filled.
    CProjectFolderWatch* GetFolderWatch() const { return m_watch.get(); }
    /// Each file of the host's lists that cannot be read, a line each: its path, a tab and the
    /// reason, as the window of the line copies them.
    wxString GetUnreadableList() const;
    /// The preview pane beside the item area.
    CVilkSelectorPreview* GetPreview() const { return m_preview.get(); }
    VqItemMode GetItemMode() const;
    /// The row chosen last (valid or not), -1 for none.
    int GetCurrentRow() const { return m_model ? m_model->GetCurrentRow() : -1; }
    /// True while the file list is still being filled.
    bool IsFilling() const { return m_model && m_model->IsFilling(); }
    /// Why the file of `row` was refused, in a line: the request (number and label) or section,
    /// its first failed condition and what the file has, or the host's own failed message;
    /// empty for a valid row; "still reading…" while its file has not answered.
    wxString GetRefusalReason(int row) const;
    /// Whether something the user asked for waits for a file that has not answered (a reason, the
    /// full check of "I...", the validation of a choice, a confirmation, a row checked again).
    bool IsWaitingForFiles() const { return m_model && m_model->HasWaitingFiles(); }

private:
    using Clock = std::chrono::steady_clock;

    // CProjectFileListSource
    int GetFileRowCount() const override;
    const CProjectFileRow& GetFileRow(int row) const override;
    wxString GetFileRowTip(int row) const override;
    wxString GetFileRowMark(int row) const override;

    // CProjectWatchHost: how the dialog follows its listed files on disk.
    bool IsBusy() const override;
    std::vector<CString> GetHostPaths() override;
    void RecheckFiles(const std::vector<CString>& paths) override;
    void RefillList() override;

    /// Looks now and then whether the files waited for have answered, while any is waited for;
    /// const: the row tips ask for reasons.
    void PollFilesLater() const;
    void OnFileTimer(wxTimerEvent& event);
    /// The status line for the selected row: "still reading…" while what the user asked for
    /// waits for its file, else why the row's file was refused.
    void ShowStatus();
    /// Rows whose files were checked again: their images, their places, the selected one's items.
    void ShowRechecked(const std::vector<CString>& paths);
    /// Ends the validation of a choice that waited for its file, as the action would have ended.
    void EndWaitingChoice(const CVilkSelectorModel::Answered& answered);
    /// "I...": the full check of the file `path`, shown once the file has answered.
    void ShowFullCheck(const CString& path);
    void ContinueFilling(Clock::time_point deadline);
    void FinishFilling(bool stopped);
    void ShowProgress();
    void ShowChosenRow(bool focus);
    void ChooseFileRow(int row, bool byUser);
    void ShowItems();
    void LayOut();
    void CloseWith(int code);
    void ShowMessage(const CString& message);
    void ConfirmChoice();
    void ShowUnreadableLine();
    /// The window that lists the files that cannot be read, over the dialog.
    void ShowUnreadableFiles();
    /// "12 of 30 files usable" for the rows as they are now.
    void ShowUsableCount();
    void RefreshList();
    /// The timeline's bars from the visible rows in list order, the selected row's marked;
    /// nothing while the pane is hidden.
    void ShowTimelineRows();
    /// A bar's row chosen in the timeline, as a click on the row would choose it.
    void OnTimelineRow(int row);
    void EndWatchRefill();

    void OnSelectionChanged(wxDataViewEvent& event);
    void OnColumnClick(wxDataViewEvent& event);
    void OnFilterText(wxCommandEvent& event);
    void OnUsableToggle(wxCommandEvent& event);
    void OnTimelineToggle(wxCommandEvent& event);
    void OnInfoButton(wxCommandEvent& event);
    void OnExternalFile(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFillTimer(wxTimerEvent& event);
    void OnItemAreaKillFocus(wxFocusEvent& event);
    void OnEntryChosen(int request, int entry);

    CVqFileSelectorDlg* m_selector = nullptr;
    CString m_defaultExtension, m_initialFile, m_filter;
    std::unique_ptr<CVilkSelectorModel> m_model;
    std::unique_ptr<CVilkFileImages> m_images;
    wxImageList m_imageList;
    wxString m_markWords[2];  ///< what the invalid and the valid mark say to a screen reader
    wxString m_resultWord;    ///< "Result file", first in a result file's tip
    wxTimer m_fillTimer;
    /// Polls the files waited for (mutable: started from the row tips, which are const).
    mutable wxTimer m_fileTimer;
    bool m_inFilePoll = false;
    /// Whether OK comes back when the selected row's file answers: after the user chose the row,
    /// yes; a row checked again after a change on disk keeps what OK was before.
    bool m_okWhenRead = true;
    Clock::time_point m_fillStart;
    bool m_initialized = false;
    bool m_inFillStep = false;
    bool m_externalRunning = false;
    bool m_focusCheckPending = false;
    /// The text of the message box open, empty while none is.
    wxString m_messageShown;
    /// The user stopped the fill: files it did not list stay unlisted until F5.
    bool m_fillStopped = false;
    /// The fill running was started by a change on disk: at its end the row selected before
    /// (`m_watchSelected`) is selected again, without the focus, and no other row is chosen.
    bool m_watchRefill = false;
    CString m_watchSelected;

    CProjectFileListCtrl* m_fileList = nullptr;
    CVilkItemView* m_itemView = nullptr;
    wxSearchCtrl* m_filterBox = nullptr;
    wxCheckBox* m_usable = nullptr;
    wxStaticText* m_usableCount = nullptr;
    wxCheckBox* m_timelineToggle = nullptr;
    CVilkTimelinePane* m_timeline = nullptr;
    /// The requested period the timeline draws as a band, in seconds since 1970.
    bool m_hasRequestStart = false, m_hasRequestEnd = false;
    std::int64_t m_requestStart = 0, m_requestEnd = 0;
    wxStaticText* m_status = nullptr;
    wxStaticText* m_progressText = nullptr;
    wxGauge* m_progress = nullptr;
    wxButton* m_stop = nullptr;
    wxButton* m_ok = nullptr;
    wxHyperlinkCtrl* m_unreadable = nullptr;
    /// What a change on disk does, and the folders of the listed files, watched while the
    /// dialog runs (the watch goes first: it calls the policy).
    std::unique_ptr<CProjectWatchPolicy> m_policy;
    std::unique_ptr<CProjectFolderWatch> m_watch;
    /// Client size and places at opening of the controls this dialog moves itself.
    wxSize m_templateClient;
    wxRect m_statusRect, m_progressTextRect, m_progressRect, m_stopRect;
    /// The file list's height at opening: the list and the shown timeline share it.
    int m_fileListHeight = 0;
    /// Declared after the model and the item area it reads, so that it goes first.
    std::unique_ptr<CVilkSelectorPreview> m_preview;

    wxDECLARE_CLASS(CVilkSelectorDlg);
};
