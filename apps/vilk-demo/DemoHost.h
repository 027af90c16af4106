// CDemoHost: what the demo application holds beside its windows: its options, its project, its
// requests, and the dialogs of the component it runs with them.
#pragma once

#include <wx/window.h>

#include <memory>
#include <string>

#include "DemoOptions.h"
#include "DemoProject.h"
#include "core/ValidationMessageBuffer.h"
#include "core/pexa/VilkOpenFile.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "requests/RequestFile.h"
#include "selector/VqFileSelectorDlg.h"

/// What a dialog gave back.
struct DemoChoice {
    bool confirmed = false;
    CString path;
    CUIntArray items;
};

/// "chosen: PATH items: N,N,..." (nothing after "items: " without items; "Don't use", in the
/// user's language, for an optional request left unanswered) or "cancelled".
std::string FormatDemoChoice(const DemoChoice& choice);

class CDemoHost {
public:
    /// The filter of every dialog the demo opens, in the user's language.
    static CString Filter();

    explicit CDemoHost(const DemoOptions& options);

    /// Opens the project (unless --no-project) and registers as its host, and reads the request
    /// file once to refuse a bad one early. False with `error` set.
    bool Start(std::string& error);

    /// A selector with the host's requests and, when the request file names items, those items
    /// preselected; it starts with the last confirmed file (or --file).
    std::unique_ptr<CVqFileSelectorDlg> MakeSelector();
    /// Applies the request file to `selector`; `bytes` (may be null) receives the bytes applied.
    void ApplyRequests(CVqFileSelectorDlg& selector, std::string* bytes = nullptr);

    /// Runs one of the component's dialogs over `parent` and keeps a confirmed choice as the
    /// start of the next.
    DemoChoice Run(DemoDialog dialog, wxWindow* parent);

    /// Validates one file against the requests into `buffer` (the item numbers of the request
    /// file, if any, are checked); true = valid. Reads the request file for this one file.
    bool Validate(const CString& path, CValidationMessageBuffer& buffer);
    /// A selector with the host's requests, for validating many files in turn: the request
    /// file is read once, here; `bytes` (may be null) receives its bytes as they were applied.
    std::unique_ptr<CVqFileSelectorDlg> MakeValidator(std::string* bytes = nullptr);
    /// Validates one file with `validator` (made by MakeValidator) into `buffer` (null: the
    /// verdict only, the same as with a buffer). `opened` is the file opened ahead, or null to
    /// open it here; it is used only when the request file names no items (see OpensFilesAhead).
    /// The messages of a file that cannot be read say why, as what the file has.
    bool Validate(CVqFileSelectorDlg& validator, const CString& path, CVilkOpenFile* opened,
                  CValidationMessageBuffer* buffer);
    /// Whether Validate takes files opened ahead: the check of named items opens its file itself.
    bool OpensFilesAhead() const { return !m_requests.hasSelection; }

    const DemoOptions& GetOptions() const { return m_options; }
    CDemoProject* GetProject() { return m_options.noProject ? nullptr : &m_project; }
    /// The request file's name, for titles.
    std::string GetRequestName() const;
    const DemoChoice& GetLastChoice() const { return m_lastChoice; }

private:
    DemoOptions m_options;
    CDemoProject m_project;
    RequestOptions m_requests;
    CString m_startFile;
    DemoChoice m_lastChoice;
};
