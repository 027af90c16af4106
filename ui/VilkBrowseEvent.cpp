// The browse control's events and the pointers they carry.
#include "ui/VilkBrowseEvent.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVilkBrowseEvent, wxCommandEvent);

CVqFileSelectorDlg* CVilkBrowseEvent::GetSelector() const {
    // Other types return null, so a handler cannot misread the focus event's CString pointer as a
    // selector.
    if (GetEventType() != VQ_EVT_VILKBROWSE_SETUP && GetEventType() != VQ_EVT_VILKBROWSE_OK)
        return nullptr;
    return static_cast<CVqFileSelectorDlg*>(GetClientData());
}

const CString* CVilkBrowseEvent::GetSelectedFileText() const {
    if (GetEventType() != VQ_EVT_VILKBROWSE_KILLFOCUS) return nullptr;
    return static_cast<const CString*>(GetClientData());
}
