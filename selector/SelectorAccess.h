// CVqSelectorAccess: what the component's own dialogs and pages use of a selector beyond the host
// interface. Not installed: hosts see only CVqFileSelectorDlg.
#pragma once

#include <functional>

#include "core/CheckSupport.h"
#include "selector/VqFileSelectorDlg.h"

class CVqSelectorWindow;

/// A view of one selector for the component's windows.
class CVqSelectorAccess {
public:
    explicit CVqSelectorAccess(CVqFileSelectorDlg& selector) : m_selector(selector) {}

    /// Runs the project-aware dialog for a selector; puts the chosen file's full path into
    /// `path` and returns IDOK, or returns IDCANCEL.
    using ProjectDialogRunner = std::function<INT_PTR(CVqFileSelectorDlg& selector, CString& path)>;
    /// Registers the project-aware dialog (the user-interface library does when the component
    /// starts); an empty runner removes it. Without one a project shows the classic dialog.
    static void SetProjectDialogRunner(ProjectDialogRunner runner);

    /// The item requests, in the order they were added (CVqRqVilkItem*).
    CObList* GetRqVilkItemList() const { return m_selector.GetRqVilkItemList(); }
    /// Whether files are opened with their plug-ins.
    int IsPluginEnabled() const { return m_selector.m_bPlugin; }
    /// The file name and the filter the selector was made with.
    const CString& GetInitialFileName() const { return m_selector.m_strInitialFileName; }
    const CString& GetInitialFilter() const { return m_selector.m_strFilter; }
    /// Why the file last chosen in a dialog could not be read ("damaged or truncated"), in the
    /// component's language; empty when it was read or none was chosen.
    const CString& GetFileReadProblem() const;

    /// Whether the file chosen last in the classic dialog is still being read: its open runs on
    /// a reader thread, and the window's thread never waits for it.
    bool IsFileBeingRead() const;
    /// Shows the file being read once it has answered, without waiting: the checks, the pages,
    /// the host's own check, the messages and OK, as for a file that answered at once. 1 when
    /// no file is being read any more, 0 while it still is.
    int FinishFileRead() const;
    /// Drops the file being read (the dialog ends); its reader finishes on its own.
    void DropFileRead() const;
    /// Whether the path of the file opened last in the dialog names a folder (as its open found
    /// it).
    bool IsOpenedPathAFolder() const;

    /// How a project dialog judges a listed file: the summary check of the open file into
    /// `buffer`, then, when it passed, the host's own check (OnValidate). 1 = valid.
    int IsListedFileValid(const CString& path, pexaFile* file, VilkHeader* header,
                          CValidationMessageBuffer* buffer) const {
        return m_selector.IsVilkFileValid(file, header, buffer) &&
               RunHostCheck(path, file, header, buffer);
    }
    /// A buffer whose messages are only looked at for their verdicts needs no texts of what
    /// the file has: the checks skip making them.
    static void DropFoundTexts(CValidationMessageBuffer& buffer) {
        vq::detail::BufferAccess::DropFound(buffer);
    }
    /// The host's own check (OnValidate); what it writes into `buffer` is the host's section.
    bool RunHostCheck(const CString& path, pexaFile* file, VilkHeader* header,
                      CValidationMessageBuffer* buffer) const {
        vq::detail::BufferAccess::BeginSection(buffer, VqSection{VqSection::kHost, 0});
        return m_selector.OnValidate(path, header, file, buffer) != 0;
    }
    /// How a project dialog completes the full check of an open file that passed it: the host's
    /// own check (OnValidate), which adds its messages to `buffer`. 1 = the host accepts the file.
    int IsAcceptedByHost(const CString& path, pexaFile* file, VilkHeader* header,
                         CValidationMessageBuffer* buffer) const {
        return RunHostCheck(path, file, header, buffer) ? 1 : 0;
    }
    /// How a project dialog judges a choice of items for an open file: the check with `selected`
    /// (its messages as text into `message`), then, when it passed, the host's own check.
    int IsChoiceValid(const CString& path, pexaFile* file, VilkHeader* header, CString& message,
                      CUIntArray* selected) const {
        return m_selector.IsVilkFileValid(file, header, message, selected) &&
               RunHostCheck(path, file, header, nullptr);
    }

    /// The classic dialog's window while it runs (it holds the sheet and its pages); null
    /// outside DoOriginalModal.
    void SetSelectorWindow(CVqSelectorWindow* window) const { m_selector.m_pWindow = window; }
    CVqSelectorWindow* GetSelectorWindow() const { return m_selector.m_pWindow; }
    /// Hands a notification of the classic dialog's file chooser to the selector (see OnNotify).
    BOOL NotifyFromChooser(WPARAM wParam, LPARAM lParam, LRESULT* pResult) const {
        return m_selector.OnNotify(wParam, lParam, pResult);
    }

private:
    CVqFileSelectorDlg& m_selector;
};
