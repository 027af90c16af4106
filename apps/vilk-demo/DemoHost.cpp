// The demo host: project, requests, and the component's dialogs.
#include "DemoHost.h"

#include <cctype>
#include <filesystem>

#include "DemoTexts.h"
#include "core/pexa/pexa.h"
#include "project/HulmSelectorDlg.h"

namespace {

/// What is wrong with the request file `path`, in the user's words, from the reader's message
/// ("PATH: not valid JSON: <the parser's message>", "PATH: cannot read ...: REASON", or
/// "KEY: what is wrong with it").
std::string RequestErrorText(const std::string& path, const std::string& message) {
    const std::string invalid = ": not valid JSON: ",
                      unreadable = ": cannot read the request file: ";
    if (const size_t at = message.find(invalid); at != std::string::npos) {
        // The parser says where: "... at line 3, column 5: ...".
        const std::string parser = message.substr(at + invalid.size());
        const size_t line = parser.find("line "), column = parser.find(", column ", line);
        if (line != std::string::npos && column != std::string::npos) {
            const auto number = [&parser](size_t from) {
                size_t end = from;
                while (end < parser.size() && std::isdigit(static_cast<unsigned char>(parser[end])))
                    ++end;
                return parser.substr(from, end - from);
            };
            const std::string row = number(line + 5), col = number(column + 9);
            if (!row.empty() && !col.empty())
                return DemoF(DemoText::ErrorRequestJsonAt, {path, row, col});
        }
        return DemoF(DemoText::ErrorRequestJson, {path});
    }
    if (const size_t at = message.find(unreadable); at != std::string::npos)
        return DemoF(DemoText::ErrorRequestRead, {path, message.substr(at + unreadable.size())});
    // The key and what is wrong with it.
    return DemoF(DemoText::ErrorRequestContent, {path, message});
}

}  // namespace

CString CDemoHost::Filter() {
    return CString(DemoT(DemoText::FileFilter).utf8_str().data());
}

std::string FormatDemoChoice(const DemoChoice& choice) {
    if (!choice.confirmed) return "cancelled";
    std::string line = "chosen: " + choice.path.str() + " items: ";
    for (int i = 0; i < choice.items.GetSize(); ++i) {
        if (i > 0) line += ",";
        // An optional request left unanswered holds the largest number: the selector's word.
        line += choice.items[i] == static_cast<UINT>(-1) ? DemoT(DemoText::DontUse).utf8_string()
                                                         : std::to_string(choice.items[i]);
    }
    return line;
}

CDemoHost::CDemoHost(const DemoOptions& options) : m_options(options) {
    // The dialogs compare the file they start with to the project's full paths.
    std::error_code code;
    if (!m_options.initialFile.empty())
        m_options.initialFile =
            std::filesystem::absolute(m_options.initialFile, code).lexically_normal().string();
    m_startFile = m_options.initialFile.c_str();
}

bool CDemoHost::Start(std::string& error) {
    try {
        CVqFileSelectorDlg scratch("vilk", "", Filter());
        m_requests = ApplyRequestFile(m_options.requestFile, scratch);
    } catch (const RequestError& e) {
        error = RequestErrorText(m_options.requestFile, e.what());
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

void CDemoHost::ApplyRequests(CVqFileSelectorDlg& selector, std::string* bytes) {
    // Start checked the file; a file changed since then is refused the same way.
    try {
        ApplyRequestFile(m_options.requestFile, selector, bytes);
    } catch (const RequestError&) {
        selector.RemoveAllItemRequests();
        if (bytes) bytes->clear();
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

std::unique_ptr<CVqFileSelectorDlg> CDemoHost::MakeValidator(std::string* bytes) {
    auto validator = std::make_unique<CVqFileSelectorDlg>("vilk", "", Filter());
    ApplyRequests(*validator, bytes);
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
