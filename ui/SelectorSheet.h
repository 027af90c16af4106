// CSelectorSheet: the property sheet of information pages below the classic dialog's chooser.
#pragma once

#include <wx/notebook.h>

#include <vector>

class CSelectorPage;

/// A notebook of selector pages. Pages are added before the sheet window is created and keep
/// their order; the first page is selected and built when the sheet is created, every other page
/// when it is first shown. The sheet owns its pages: they go with its window, or with the sheet
/// object when its window was never created.
class CSelectorSheet : public wxNotebook {
public:
    /// Placement within `parent`: position (first, second), size (third − first) × (fourth −
    /// second), which is also the smallest size the sheet takes in a layout.
    CSelectorSheet(int first, int second, int third, int fourth, wxWindow* parent);
    ~CSelectorSheet() override;

    /// Adds a page at the end. Pages added after Create are created and shown at once.
    void AddPage(CSelectorPage* page);
    using wxNotebook::AddPage;
    /// Creates the sheet window with its pages. False when the window or the first page could
    /// not be built.
    bool Create();

    /// Page `index` in the order added; null for a bad index.
    CSelectorPage* GetSelectorPage(size_t index) const;
    size_t GetSelectorPageCount() const { return m_pages.size(); }

private:
    wxDECLARE_CLASS(CSelectorSheet);

    bool InsertPageWindow(CSelectorPage* page);
    void OnPageChanged(wxBookCtrlEvent& event);

    int m_first, m_second, m_third, m_fourth;
    wxWindow* m_parentWindow;
    std::vector<CSelectorPage*> m_pages;
};
