// CVqFileSelectorDlg, the dialog side: which dialog DoModal shows, and how the classic dialog
// reacts while the user moves through files. The window itself belongs to the user-interface
// library and is reached through CVqSelectorWindow.
#include <cstdlib>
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

int CVqFileSelectorDlg::OpenAndCheck(const CString& path) {
    if (m_pFile) vilkFileClose(m_pHeader, &m_pFile);
    if (m_pHeader) vilkHeaderDestroy(&m_pHeader);
    const int read = vilkFileRead(path, &m_pHeader, &m_pFile);
    if (read != 0) {
        m_pHeader = nullptr;
        m_pFile = nullptr;
    } else if (m_bPlugin) {
        vilkEnablePlugin(m_pHeader, m_pFile);
    }
    if (m_pHeader && m_bUBGconversion) {
        const int count = vilkGetNoOfItems(m_pHeader);
        for (int i = 1; i <= count; ++i) {
            absItemS* item = vilkItemD(m_pHeader, i);
            vilkSetItemUnitConversion(item, 1, 0);
            vilkSetItemAxisUnitConversion(item, 1, 0);
        }
    }
    m_ValidMessBuffer.ClearBuffer();
    const int valid = IsVilkFileValid(m_pFile, m_pHeader, &m_ValidMessBuffer, &m_SelectedItems);
    m_pPrivate->readProblem.Empty();
    if (!m_pHeader && !path.IsEmpty()) {
        // "A vilk file required" says what the file is not; the reason says why.
        CVqComponentResourceScope scope;
        m_pPrivate->readProblem = VqUnreadableText(VqWhyUnreadable(path.GetString(), read));
        m_ValidMessBuffer.SetFound(m_pPrivate->readProblem);
    }
    return valid;
}

int CVqFileSelectorDlg::OnFileNameChanged(const CString& fileName) {
    const int passed = OpenAndCheck(fileName);
    if (m_pWindow) m_pWindow->UpdatePages(m_pHeader);
    const int result =
        passed && OnValidate(fileName, m_pHeader, m_pFile, &m_ValidMessBuffer) ? 1 : 0;
    if (m_pWindow) {
        m_pWindow->ShowValidationMessages(&m_ValidMessBuffer);
        m_pWindow->EnableOK(result);
    }
    return result;
}

int CVqFileSelectorDlg::OnVilkFileChanged(const CString& path) {
    const int passed = OpenAndCheck(path);
    return passed && OnValidate(path, m_pHeader, m_pFile, &m_ValidMessBuffer) ? 1 : 0;
}

void CVqFileSelectorDlg::OnItemSelected() {
    m_ValidMessBuffer.ClearBuffer();
    CUIntArray chosen;
    if (m_pWindow) m_pWindow->GetSelectedItemNumbers(&chosen);
    int result = IsVilkFileValid(m_pFile, m_pHeader, &m_ValidMessBuffer, &chosen);
    // The host's own check belongs to every verdict that enables OK, also after a change of the
    // choice; otherwise a file the host rejects could be confirmed after a click on a check box.
    if (result) {
        const CString path = m_pWindow ? m_pWindow->GetFilePath() : CString();
        result = OnValidate(path, m_pHeader, m_pFile, &m_ValidMessBuffer) ? 1 : 0;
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
        if (OnFileNameChanged(path) == 1) {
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
    if (!m_pWindow) return;
    CUIntArray chosen;
    if (m_pWindow->GetSelectedItemNumbers(&chosen)) SetSelectedItems(chosen);
    m_pWindow->SendCommand(IDOK);
}

void CVqFileSelectorDlg::OnCancel() {
    if (m_pWindow) m_pWindow->SendCommand(IDCANCEL);
}

int CVqFileSelectorDlg::GetFileName(CString& fileName) {
    if (!m_pWindow) return 0;
    fileName = FileNamePart(m_pWindow->GetFilePath());
    return 1;
}
