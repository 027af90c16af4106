// CSelectorPage: page window first, contents on first show.
#include "ui/SelectorPage.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "selector/SelectorAccess.h"
#include "ui/UiResources.h"

namespace {

/// The template whose texts hold the words for a file still being read (the project-aware
/// dialog's).
constexpr UINT kReadingTextTemplate = 6759;

}  // namespace

CSelectorPage::CSelectorPage(CVqFileSelectorDlg* owner, UINT templateId)
    : m_pOwner(owner), m_templateId(templateId) {}

bool CSelectorPage::CreatePage(wxWindow* sheet) {
    return Create(sheet, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

bool CSelectorPage::EnsureInitialised() {
    if (m_bInitialised) return true;
    if (!GetHandle()) return false;
    m_content = VqUiLoadPanel(this, m_templateId);
    if (!m_content) return false;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_content, 1, wxEXPAND);
    SetSizer(sizer);
    // A page the sheet has not sized yet still has its creation size; laid out at that, its
    // boxes would get sizes below zero. It takes at least what its content needs until then.
    wxSize size = GetSize();
    size.IncTo(sizer->GetMinSize());
    SetSize(size);
    Layout();
    m_bInitialised = 1;
    OnInitDialog();
    return true;
}

wxString CSelectorPage::GetCaption() const {
    return VqUiTemplateCaption(m_templateId);
}

wxWindow* CSelectorPage::GetControl(int id) const {
    return m_content ? m_content->FindWindow(id) : nullptr;
}

bool CSelectorPage::IsOwnerReading() const {
    return m_pOwner && CVqSelectorAccess(*m_pOwner).IsFileBeingRead();
}

wxString CSelectorPage::ReadingText() {
    return VqUiDialogText(kReadingTextTemplate, "@Reading", "still reading\u2026");
}

void CSelectorPage::SetControlText(int id, const wxString& text) {
    wxWindow* control = GetControl(id);
    // A static text would read '&' as a mnemonic marker; file titles are shown as they are.
    if (auto* label = wxDynamicCast(control, wxStaticText))
        label->SetLabelText(text);
    else if (control)
        control->SetLabel(text);
}
