// CVqFileSelectorDlg, the dialog side: which dialog DoModal shows, and how the classic dialog
// reacts while the user moves through files. The window itself belongs to the user-interface
// library and is reached through CVqSelectorWindow.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/ComponentResources.h"
#include "core/UnreadableFile.h"
#include "libs/quarb/QuarbRegistry.h"
#include "selector/SelectorAccess.h"
#include "selector/SelectorPrivate.h"
#include "selector/SelectorWindow.h"
#include "selector/VqFileSelectorDlg.h"

namespace {

const char kSettingsKey[] = "VqVilkSelection";
const char kUseNewDialog[] = "useNewVilkSelectionDlg";
const char kProjectVariable[] = "VQPROJECT";

CVqSelectorAccess::ProjectDialogRunner& TheProjectRunner() {
    static CVqSelectorAccess::ProjectDialogRunner runner;
    return runner;
}

/// "0" in the settings forces the classic dialog; otherwise it is shown outside a project.
bool IsClassicDialogWanted() {
    CQuarbRegistry registry(QUARB_AREA_VQ, 1);
    if (!registry.Open(kSettingsKey, 0)) registry.Open(kSettingsKey, 1);
    const CString value = registry.Read(kUseNewDialog, "1");
    if (value.CompareNoCase("0") == 0) return true;
    return std::getenv(kProjectVariable) == nullptr;
}

CString FileNamePart(const CString& path) {
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

}  // namespace

void CVqSelectorAccess::SetProjectDialogRunner(ProjectDialogRunner runner) {
    TheProjectRunner() = std::move(runner);
}

const CString& CVqSelectorAccess::GetFileReadProblem() const {
    return m_selector.m_pPrivate->readProblem;
}

INT_PTR CVqFileSelectorDlg::DoModal() {
    CVqComponentResourceScope scope;
    return IsClassicDialogWanted() ? DoOriginalModal() : DoProjectAwareModal();
}

INT_PTR CVqFileSelectorDlg::DoProjectAwareModal() {
    CVqSelectorAccess::ProjectDialogRunner& runner = TheProjectRunner();
    // Until the project-aware dialog is registered, a project gets the classic dialog.
    if (!runner) return DoOriginalModal();
    // The dialog hands passing item choices to the selector while it runs; Cancel gives the host
    // back its own selected items, as the classic dialog does. The open file is not touched.
    CUIntArray keptItems;
    keptItems.Copy(m_SelectedItems);
    CString path;
    const INT_PTR result = runner(*this, path);
    if (result == IDOK) {
        SetPathName(path);
        OnVilkFileChanged(path);
    } else {
        SetSelectedItems(keptItems);
    }
    return result;
}

INT_PTR CVqFileSelectorDlg::DoOriginalModal() {
    CVqComponentResourceScope scope;
    // The dialog replaces the open file whenever the selection moves. Cancel gives the host back
    // the file that was open before and its selected items, so both are kept aside until the
    // dialog has ended.
    pexaFile* keptFile = m_pFile;
    VilkHeader* keptHeader = m_pHeader;
    m_pFile = nullptr;
    m_pHeader = nullptr;
    CUIntArray keptItems;
    keptItems.Copy(m_SelectedItems);

    const INT_PTR result = CFileDialog::DoModal();
    // A file still being read when the dialog ended is dropped; its reader finishes on its own.
    m_pPrivate->reading.reset();

    if (result != IDOK) {
        std::swap(keptFile, m_pFile);
        std::swap(keptHeader, m_pHeader);
        SetSelectedItems(keptItems);
    }
    if (keptFile) vilkFileClose(keptHeader, &keptFile);
    if (keptHeader) vilkHeaderDestroy(&keptHeader);
    return result;
}

BOOL CVqFileSelectorDlg::OnInitDialog() {
    const int done = ResizeControls();
    OnFileNameChanged(m_strInitialFileName);
    return done;
}

int CVqFileSelectorDlg::ResizeControls() {
    CVqComponentResourceScope scope;
    if (!m_pWindow) return 0;
    return m_pWindow->CreateSheet(m_RqVilkItemList.IsEmpty() ? 0 : 1);
}

void CVqFileSelectorDlg::Private::Adopt(CVqFileSelectorDlg& s, const CString& path,
                                        CVqPendingOpen::Opened&& opened) {
    if (s.m_pFile) vilkFileClose(s.m_pHeader, &s.m_pFile);
    if (s.m_pHeader) vilkHeaderDestroy(&s.m_pHeader);
    opened.file.Release(&s.m_pHeader, &s.m_pFile);
    if (s.m_pHeader && s.m_bPlugin) vilkEnablePlugin(s.m_pHeader, s.m_pFile);
    if (s.m_pHeader && s.m_bUBGconversion) {
        const int count = vilkGetNoOfItems(s.m_pHeader);
        for (int i = 1; i <= count; ++i) {
            absItemS* item = vilkItemD(s.m_pHeader, i);
            vilkSetItemUnitConversion(item, 1, 0);
            vilkSetItemAxisUnitConversion(item, 1, 0);
        }
    }
    Private& p = *s.m_pPrivate;
    p.openPath = path;
    p.openMode = opened.mode;
    p.readProblem.Empty();
    if (!s.m_pHeader && !path.IsEmpty()) {
        CVqComponentResourceScope scope;
        p.readProblem = VqUnreadableText(opened.why);
    }
}

int CVqFileSelectorDlg::Private::Check(CVqFileSelectorDlg& s) {
    s.m_ValidMessBuffer.ClearBuffer();
    const int valid =
        s.IsVilkFileValid(s.m_pFile, s.m_pHeader, &s.m_ValidMessBuffer, &s.m_SelectedItems);
    // "A vilk file required" says what the file is not; the reason says why.
    const CString& problem = s.m_pPrivate->readProblem;
    if (!problem.IsEmpty()) s.m_ValidMessBuffer.SetFound(problem);
    return valid;
}

int CVqFileSelectorDlg::Private::Show(CVqFileSelectorDlg& s, const CString& path) {
    const int passed = Check(s);
    if (s.m_pWindow) s.m_pWindow->UpdatePages(s.m_pHeader);
    const int result = passed && CVqSelectorAccess(s).RunHostCheck(path, s.m_pFile, s.m_pHeader,
                                                                   &s.m_ValidMessBuffer)
                           ? 1
                           : 0;
    if (s.m_pWindow) {
        s.m_pWindow->ShowValidationMessages(&s.m_ValidMessBuffer);
        s.m_pWindow->EnableOK(result);
    }
    return result;
}

int CVqFileSelectorDlg::Private::TakeReading(CVqFileSelectorDlg& s,
                                             CVqPendingOpen::Clock::time_point deadline) {
    Private& p = *s.m_pPrivate;
    if (!p.reading) return -1;
    std::optional<CVqPendingOpen::Opened> opened = p.reading->Take(deadline);
    if (!opened) return -1;
    p.reading.reset();
    const CString path = p.readingPath;
    Adopt(s, path, std::move(*opened));
    return Show(s, path);
}

bool CVqSelectorAccess::IsFileBeingRead() const {
    return m_selector.m_pPrivate->reading != nullptr;
}

int CVqSelectorAccess::FinishFileRead() const {
    if (!IsFileBeingRead()) return 1;
    const auto now = CVqPendingOpen::Clock::now();
    return CVqFileSelectorDlg::Private::TakeReading(m_selector, now) >= 0 ? 1 : 0;
}

void CVqSelectorAccess::DropFileRead() const {
    m_selector.m_pPrivate->reading.reset();
}

bool CVqSelectorAccess::IsOpenedPathAFolder() const {
    return S_ISDIR(m_selector.m_pPrivate->openMode);
}

// Where a verdict is waited for (the project-aware dialog's choice after IDOK) the file is
// opened on the calling thread.
int CVqFileSelectorDlg::OpenAndCheck(const CString& path) {
    m_pPrivate->reading.reset();
    Private::Adopt(*this, path, CVqPendingOpen::OpenNow(path.GetString()));
    return Private::Check(*this);
}

// The window's thread never waits for a file: the file is opened on a reader and taken when it
// answers within a slice of the window's time, as a local disk always does. Otherwise the file
// shown so far goes, the pages say that the chosen one is still being read and OK is disabled;
// the window polls FinishFileRead, and a file chosen meanwhile drops this one.
int CVqFileSelectorDlg::OnFileNameChanged(const CString& fileName) {
    Private& p = *m_pPrivate;
    p.reading.reset();
    if (fileName.IsEmpty()) {
        Private::Adopt(*this, fileName, CVqPendingOpen::Opened());
        return Private::Show(*this, fileName);
    }
    p.reading = std::make_unique<CVqPendingOpen>(fileName.GetString());
    p.readingPath = fileName;
    const int shown =
        Private::TakeReading(*this, CVqPendingOpen::Clock::now() + CVqReadAhead::kSlice);
    if (shown >= 0) return shown;
    Private::Adopt(*this, CString(), CVqPendingOpen::Opened());
    m_ValidMessBuffer.ClearBuffer();
    if (m_pWindow) {
        m_pWindow->ShowFileReading();
        m_pWindow->EnableOK(0);
    }
    return 0;
}

int CVqFileSelectorDlg::OnVilkFileChanged(const CString& path) {
    const int passed = OpenAndCheck(path);
    return passed && CVqSelectorAccess(*this).RunHostCheck(path, m_pFile, m_pHeader,
                                                           &m_ValidMessBuffer)
               ? 1
               : 0;
}

void CVqFileSelectorDlg::OnItemSelected() {
    // A file still being read offers no choice to judge.
    if (m_pPrivate->reading) return;
    m_ValidMessBuffer.ClearBuffer();
    CUIntArray chosen;
    if (m_pWindow) m_pWindow->GetSelectedItemNumbers(&chosen);
    int result = IsVilkFileValid(m_pFile, m_pHeader, &m_ValidMessBuffer, &chosen);
    // The host's own check belongs to every verdict that enables OK, also after a change of the
    // choice; otherwise a file the host rejects could be confirmed after a click on a check box.
    if (result) {
        const CString path = m_pWindow ? m_pWindow->GetFilePath() : CString();
        result = CVqSelectorAccess(*this).RunHostCheck(path, m_pFile, m_pHeader, &m_ValidMessBuffer)
                     ? 1
                     : 0;
    }
    if (m_pWindow) {
        m_pWindow->ShowValidationMessages(&m_ValidMessBuffer);
        m_pWindow->EnableOK(result);
    }
}

BOOL CVqFileSelectorDlg::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    const VqNotifyHeader* notify = reinterpret_cast<const VqNotifyHeader*>(lParam);
    if (!notify || !m_pWindow) return TRUE;
    // Paths have no length limit here: the chooser hands over the whole path.
    if (notify->code == CDN_SELCHANGE) {
        OnFileNameChanged(m_pWindow->GetFilePath());
        return FALSE;
    }
    if (notify->code == CDN_FILEOK) {
        const CString path = m_pWindow->GetFilePath();
        // The file shown is judged again as it is open; a file still being read is not
        // confirmed before it answered; any other (or one that could not be read) is opened.
        Private& p = *m_pPrivate;
        int valid = 0;
        if (p.reading && path == p.readingPath)
            valid = std::max(Private::TakeReading(*this, CVqPendingOpen::Clock::now()), 0);
        else if (!p.reading && m_pHeader && path == p.openPath)
            valid = Private::Show(*this, path);
        else
            valid = OnFileNameChanged(path);
        if (valid == 1) {
            CUIntArray chosen;
            if (m_pWindow->GetSelectedItemNumbers(&chosen)) SetSelectedItems(chosen);
            if (pResult) *pResult = 0;
        } else if (pResult) {
            // An invalid file is never confirmed, also when the OK button started the
            // confirmation: the host would otherwise get IDOK with a file that failed its
            // requests. So where the confirmation came from does not matter, and is not kept.
            *pResult = 1;
        }
    }
    return TRUE;
}

void CVqFileSelectorDlg::OnOK() {
    // Nothing is chosen while the file is still being read (its choice is not on the pages yet).
    if (!m_pWindow || m_pPrivate->reading) return;
    CUIntArray chosen;
    if (m_pWindow->GetSelectedItemNumbers(&chosen)) SetSelectedItems(chosen);
    m_pWindow->SendCommand(IDOK);
}

void CVqFileSelectorDlg::OnCancel() {
    m_pPrivate->reading.reset();
    if (m_pWindow) m_pWindow->SendCommand(IDCANCEL);
}

int CVqFileSelectorDlg::GetFileName(CString& fileName) {
    if (!m_pWindow) return 0;
    fileName = FileNamePart(m_pWindow->GetFilePath());
    return 1;
}
