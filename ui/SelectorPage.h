// CSelectorPage: a page of the selector sheet whose contents are built when it is first shown.
#pragma once

#include <wx/panel.h>

#include "platform/Types.h"

class CVqFileSelectorDlg;

/// A property page of the selector sheet. The page's tab exists once the sheet has added it; its
/// contents come from its template the first time the sheet shows it (OnInitDialog). Until then
/// the page ignores the owner's updates, and OnInitDialog catches up with the owner's current
/// file.
class CSelectorPage : public wxPanel {
public:
    /// `owner` may be null (a page that shows nothing of a selector).
    CSelectorPage(CVqFileSelectorDlg* owner, UINT templateId);

    /// Creates the page's (still empty) window as a child of the sheet.
    bool CreatePage(wxWindow* sheet);
    /// Builds the contents from the template and runs OnInitDialog, the first time only. False
    /// when the template is missing.
    bool EnsureInitialised();
    /// 1 once the contents exist.
    int IsInitialised() const { return m_bInitialised; }
    /// The owner's file is still being read: the page says so and shows nothing of a file.
    /// Nothing happens before the page is first shown.
    virtual void ShowReading() {}

    /// The tab text: the template's caption in the component's language.
    wxString GetCaption() const;
    CVqFileSelectorDlg* GetOwner() const { return m_pOwner; }
    UINT GetTemplateId() const { return m_templateId; }

protected:
    /// Sets up the controls of the freshly built contents.
    virtual BOOL OnInitDialog() = 0;
    /// Control `id` of the contents; null before they exist.
    wxWindow* GetControl(int id) const;
    /// Sets the label of static text `id`.
    void SetControlText(int id, const wxString& text);
    /// Whether the owner's file is still being read (a page first shown then says so).
    bool IsOwnerReading() const;
    /// "still reading…" in the component's language.
    static wxString ReadingText();

    CVqFileSelectorDlg* m_pOwner;

private:
    UINT m_templateId;
    wxWindow* m_content = nullptr;
    int m_bInitialised = 0;
};
