// CBrowseDemoDlg: a host dialog with browse controls, configured differently through their
// setup event, and a log of the events the dialog receives.
#pragma once

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "ui/VilkBrowseCtl.h"

class CDemoHost;

class CBrowseDemoDlg : public wxDialog {
public:
    /// Ids of the browse controls.
    enum { ID_LEVEL = 101, ID_ANY = 102, ID_SAVE = 103 };

    CBrowseDemoDlg(wxWindow* parent, CDemoHost& host);

    CVilkBrowseCtl* GetLevelControl() const { return m_level; }
    CVilkBrowseCtl* GetAnyControl() const { return m_any; }
    CVilkBrowseCtl* GetSaveControl() const { return m_save; }
    /// What each control holds, as the dialog shows it.
    wxString GetHoldsText(int id) const;
    wxListBox* GetEventLog() const { return m_log; }

private:
    void OnSetup(CVilkBrowseEvent& event);
    void OnOk(CVilkBrowseEvent& event);
    void OnKillFocus(CVilkBrowseEvent& event);
    void ShowHolds(int id);
    void Log(const wxString& line);
    CVilkBrowseCtl* ControlOf(int id) const;
    wxStaticText* HoldsOf(int id) const;

    CVilkBrowseCtl* m_level;
    CVilkBrowseCtl* m_any;
    CVilkBrowseCtl* m_save;
    wxStaticText* m_levelHolds;
    wxStaticText* m_anyHolds;
    wxStaticText* m_saveHolds;
    wxListBox* m_log;
};
