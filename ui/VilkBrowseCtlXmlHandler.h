// CVilkBrowseCtlXmlHandler: builds CVilkBrowseCtl from XRC descriptions of a host's dialogs.
#pragma once

#include <wx/xrc/xmlres.h>

/// XRC handler of class "CVilkBrowseCtl". Besides the usual window properties it reads
/// `value` (the initial file), `filter`, `extension` and `savemode` (1 = save dialog).
/// CVqFileSelectorDlg::InitInstance registers it with wxXmlResource::Get().
class CVilkBrowseCtlXmlHandler : public wxXmlResourceHandler {
public:
    CVilkBrowseCtlXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

    /// Adds one handler to wxXmlResource::Get(); later calls do nothing.
    static void Register();
    /// The toolkit that held the handler has been shut down: the next Register adds one to the
    /// toolkit that runs then.
    static void Forget();

private:
    wxDECLARE_DYNAMIC_CLASS(CVilkBrowseCtlXmlHandler);
};
