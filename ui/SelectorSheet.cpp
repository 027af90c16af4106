// CSelectorSheet: pages in order, each built on its first show.
#include "ui/SelectorSheet.h"

#include "ui/SelectorPage.h"

wxIMPLEMENT_CLASS(CSelectorSheet, wxNotebook);

CSelectorSheet::CSelectorSheet(int first, int second, int third, int fourth, wxWindow* parent)
    : m_first(first), m_second(second), m_third(third), m_fourth(fourth), m_parentWindow(parent) {}

CSelectorSheet::~CSelectorSheet() {
    // Removing the pages below may switch pages; nothing is built any more.
    Unbind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSelectorSheet::OnPageChanged, this);
    // Pages whose window exists are children of the sheet and go with it; the others are ours.
    for (size_t i = m_pages.size(); i-- > 0;)
        if (!m_pages[i]->GetHandle()) delete m_pages[i];
}

void CSelectorSheet::AddPage(CSelectorPage* page) {
    if (!page) return;
    m_pages.push_back(page);
    if (GetHandle()) InsertPageWindow(page);
}

bool CSelectorSheet::Create() {
    if (GetHandle()) return false;
    const wxSize size(m_third - m_first, m_fourth - m_second);
    if (!wxNotebook::Create(m_parentWindow, wxID_ANY, wxPoint(m_first, m_second), size,
                            wxNB_TOP | wxTAB_TRAVERSAL))
        return false;
    SetMinSize(size);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CSelectorSheet::OnPageChanged, this);
    for (CSelectorPage* page : m_pages)
        if (!InsertPageWindow(page)) return false;
    if (m_pages.empty()) return true;
    SetSelection(0);
    return m_pages.front()->EnsureInitialised();
}

bool CSelectorSheet::InsertPageWindow(CSelectorPage* page) {
    if (!page->CreatePage(this)) return false;
    return wxNotebook::AddPage(page, page->GetCaption(), false);
}

CSelectorPage* CSelectorSheet::GetSelectorPage(size_t index) const {
    return index < m_pages.size() ? m_pages[index] : nullptr;
}

void CSelectorSheet::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    const int selection = event.GetSelection();
    if (selection >= 0 && size_t(selection) < m_pages.size())
        m_pages[size_t(selection)]->EnsureInitialised();
}
