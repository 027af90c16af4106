// CVilkBrowseEvent: what the browse control tells its parent, as wxWidgets command events whose
// types keep the control's message numbers 6754, 6755 and 6756.
#pragma once

#include <wx/event.h>

#include "platform/CString.h"
#include "platform/Export.h"

class CVqFileSelectorDlg;

/// An event of CVilkBrowseCtl. It is a command event: it reaches the control's own handlers
/// first and then travels up through the parent windows until one handles it. GetId() is the
/// control's id, GetEventObject() the control, and GetClientData() the pointer that belongs to
/// the event type (the selector, or the selected-file text), also readable with the typed
/// accessors below.
class VQ_API CVilkBrowseEvent : public wxCommandEvent {
public:
    CVilkBrowseEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}

    /// The selector being configured or just confirmed (the setup and OK events); null for the
    /// focus event.
    CVqFileSelectorDlg* GetSelector() const;
    /// The control's selected-file text (the focus event; GetString() holds a copy); null for
    /// the other events.
    const CString* GetSelectedFileText() const;

    wxEvent* Clone() const override { return new CVilkBrowseEvent(*this); }

private:
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(CVilkBrowseEvent);
};

/// 6754: the selector exists and is about to be shown; the handler sets its requests and
/// options. The pointer is the CVqFileSelectorDlg*.
inline const wxEventTypeTag<CVilkBrowseEvent> VQ_EVT_VILKBROWSE_SETUP(6754);
/// 6755: the selector closed with OK and the control took over its path and items; the
/// selector is still alive during the handler. The pointer is the same CVqFileSelectorDlg*.
inline const wxEventTypeTag<CVilkBrowseEvent> VQ_EVT_VILKBROWSE_OK(6755);
/// 6756: the text box lost the focus and its text became the selected file. The pointer is the
/// control's selected-file CString.
inline const wxEventTypeTag<CVilkBrowseEvent> VQ_EVT_VILKBROWSE_KILLFOCUS(6756);

typedef void (wxEvtHandler::*CVilkBrowseEventFunction)(CVilkBrowseEvent&);
#define VilkBrowseEventHandler(func) wxEVENT_HANDLER_CAST(CVilkBrowseEventFunction, func)

/// Event table entries for hosts that use static event tables.
#define EVT_VILKBROWSE_SETUP(id, func) \
    wx__DECLARE_EVT1(VQ_EVT_VILKBROWSE_SETUP, id, VilkBrowseEventHandler(func))
#define EVT_VILKBROWSE_OK(id, func) \
    wx__DECLARE_EVT1(VQ_EVT_VILKBROWSE_OK, id, VilkBrowseEventHandler(func))
#define EVT_VILKBROWSE_KILLFOCUS(id, func) \
    wx__DECLARE_EVT1(VQ_EVT_VILKBROWSE_KILLFOCUS, id, VilkBrowseEventHandler(func))
