// The demo host: project, requests, and the component's dialogs.
#include "DemoHost.h"

#include <filesystem>

#include "DemoTexts.h"
#include "core/pexa/pexa.h"
#include "project/HulmSelectorDlg.h"

CString CDemoHost::Filter() {
    return CString(DemoT(DemoText::FileFilter).utf8_str().data());
}

std::string FormatDemoChoice(const DemoChoice& choice) {
    if (!choice.confirmed) return "cancelled";
    std::string line = "chosen: " + choice.path.str() + " items: ";
    for (int i = 0; i < choice.items.GetSize(); ++i) {
        if (i > 0) line += ",";
        line += std::to_string(choice.items[i]);
    }
    return line;
}

CDemoHost::CDemoHost(const DemoOptions& options) : m_options(options) {
    // The dialogs compare the file they start with to the project's full paths.
    std::error_code code;
    if (!m_options.initialFile.empty())
        m_options.initialFile = std::filesystem::absolute(m_options.initialFile, code).string();
    m_startFile = m_options.initialFile.c_str();
}

bool CDemoHost::Start(std::string& error) {
    try {
        CVqFileSelectorDlg scratch("vilk", "", Filter());
        m_requests = ApplyRequestFile(m_options.requestFile, scratch);
    } catch (const RequestError& e) {
        error = e.what();
        return false;
    }
    if (m_options.noProject) {
        unsetenv("VQPROJECT");
        return true;
    }
    if (!m_project.Open(m_options.projectDir, error)) return false;
    m_project.Register();
    // Without a file to start with, the dialogs open in the project folder.
    if (m_startFile.IsEmpty()) m_startFile = (m_project.GetFolder() + "/").c_str();
    return true;
}

void CDemoHost::ApplyRequests(CVqFileSelectorDlg& selector) {
    // Start checked the file; a file changed since then is refused the same way.
    try {
        ApplyRequestFile(m_options.requestFile, selector);
    } catch (const RequestError&) {
        selector.RemoveAllItemRequests();
    }
}

std::unique_ptr<CVqFileSelectorDlg> CDemoHost::MakeSelector() {
    CUIntArray preselected;
    for (unsigned n : m_requests.selected) preselected.Add(n);
    auto selector =
        std::make_unique<CVqFileSelectorDlg>("vilk", m_startFile, Filter(), preselected, 1);
    ApplyRequests(*selector);
    return selector;
}

DemoChoice CDemoHost::Run(DemoDialog dialog, wxWindow* parent) {
    DemoChoice choice;
    if (dialog == DemoDialog::ProjectFile) {
        CHulmSelectorDlg files("vilk", m_startFile, Filter(), parent);
        choice.confirmed = files.DoModal() == IDOK;
        choice.path = files.GetPathName();
    } else if (dialog != DemoDialog::None) {
        std::unique_ptr<CVqFileSelectorDlg> selector = MakeSelector();
        const INT_PTR result =
            dialog == DemoDialog::Classic ? selector->DoOriginalModal() : selector->DoModal();
        choice.confirmed = result == IDOK;
        choice.path = selector->GetPathName();
        choice.items.Copy(*selector->GetSelectedItems());
    }
    if (choice.confirmed) {
        m_startFile = choice.path;
        m_lastChoice = choice;
    }
    return choice;
}

bool CDemoHost::Validate(const CString& path, CValidationMessageBuffer& buffer) {
    std::unique_ptr<CVqFileSelectorDlg> validator = MakeValidator();
    return Validate(*validator, path, nullptr, &buffer);
}

std::unique_ptr<CVqFileSelectorDlg> CDemoHost::MakeValidator() {
    auto validator = std::make_unique<CVqFileSelectorDlg>("vilk", "", Filter());
    ApplyRequests(*validator);
    return validator;
}

bool CDemoHost::Validate(CVqFileSelectorDlg& validator, const CString& path, CVilkOpenFile* opened,
                         CValidationMessageBuffer* buffer) {
    if (m_requests.hasSelection) {
        CUIntArray items;
        for (unsigned n : m_requests.selected) items.Add(n);
        return validator.IsVilkFileValid(path, items, buffer) != 0;
    }
    // What IsVilkFileValid(path, message) does, keeping the messages for the grid.
    CVilkOpenFile here;
    if (!opened) {
        here = CVilkOpenFile(path.GetString());
        opened = &here;
    }
    if (!opened->IsOpen() && buffer) {
        // A file that cannot be read: the selector's check of its path says why, in the column
        // of what the file has, as the selector's dialogs do.
        CUIntArray none;
        return validator.IsVilkFileValid(path, none, buffer) != 0;
    }
    if (opened->IsOpen()) vilkEnablePlugin(opened->Header(), opened->File());
    return validator.IsVilkFileValid(opened->File(), opened->Header(), buffer, nullptr) != 0;
}

std::string CDemoHost::GetRequestName() const {
    return std::filesystem::path(m_options.requestFile).filename().string();
}
