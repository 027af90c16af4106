// CFileDialog: the data of a file-open dialog (path, flags, default extension, filter) without
// any window. The window itself is supplied by a user-interface library that registers a
// dialog runner; a program that only validates files never links one.
#pragma once

#include <functional>

#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// A host window, as far as the platform layer knows it: an opaque pointer.
class CWnd;

/// Flags of a file dialog, with their framework values.
enum : DWORD {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_ENABLEHOOK = 0x20,
    OFN_ENABLETEMPLATE = 0x40,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_EXPLORER = 0x80000,
};

/// Notification codes of the file dialog, with the framework's values.
enum : UINT {
    CDN_SELCHANGE = 0xFFFFFDA6u,  ///< the selection of the file chooser changed
    CDN_FILEOK = 0xFFFFFDA2u,     ///< the user confirmed a file
};

/// The header of a file-dialog notification: what the LPARAM of OnNotify points to.
struct VqNotifyHeader {
    void* from = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

/// The dialog's settings, in the shape of the framework's structure.
struct VqOpenFileName {
    DWORD Flags = 0;
    HINSTANCE hInstance = nullptr;  ///< module holding the child template
    UINT lpTemplateName = 0;        ///< id of the child template; 0 = none
};

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    /// Shows the dialog for a file dialog and returns IDOK or IDCANCEL.
    using Runner = std::function<INT_PTR(CFileDialog&)>;

    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr,
                const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    ~CFileDialog() override;

    /// Runs the registered dialog runner; without one no dialog is available and the result is
    /// IDCANCEL, the path unchanged.
    virtual INT_PTR DoModal();

    /// The chosen (or initial) path, its file name and its extension.
    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    /// Sets the path, as the dialog does when the user confirms a file.
    void SetPathName(const CString& path) { m_strPathName = path; }

    BOOL IsOpenFileDialog() const { return m_bOpenFileDialog; }
    const CString& GetDefaultExtension() const { return m_strDefExt; }
    const CString& GetFilter() const { return m_strFilterText; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    /// Registers the runner of the user-interface library; an empty runner removes it.
    static void SetDialogRunner(Runner runner);

    VqOpenFileName m_ofn;

protected:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strPathName;
    CString m_strFilterText;
    CWnd* m_pParentWnd;
};

#pragma GCC visibility pop
