// CFileDialog: settings and path; the window comes from the registered runner.
#include "platform/FileDialog.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace {

// A function-local static is built on first use, whatever order the libraries initialise in, and
// SetDialogRunner and DoModal share this one instance.
CFileDialog::Runner& TheRunner() {
    static CFileDialog::Runner runner;
    return runner;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                         DWORD flags, const char* filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog),
      m_strDefExt(defaultExtension ? defaultExtension : ""),
      m_strPathName(fileName ? fileName : ""),
      m_strFilterText(filter ? filter : ""),
      m_pParentWnd(parent) {
    m_ofn.Flags = flags;
}

CFileDialog::~CFileDialog() = default;

// An empty std::function tests false, so without a runner the path stays unchanged.
INT_PTR CFileDialog::DoModal() {
    Runner& runner = TheRunner();
    if (!runner) return IDCANCEL;
    return runner(*this);
}

// Only '/' separates: "docs/a.txt" gives "a.txt", and a path without one is returned whole.
CString CFileDialog::GetFileName() const {
    const int slash = m_strPathName.ReverseFind('/');
    return slash < 0 ? m_strPathName : m_strPathName.Mid(slash + 1);
}

// Searches the file name only, so "/x.d/file" gives "" and "a.tar.gz" gives "gz".
CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

void CFileDialog::SetDialogRunner(Runner runner) {
    TheRunner() = std::move(runner);
}
