// The browse control in XRC.
#include "ui/VilkBrowseCtlXmlHandler.h"

#include "ui/VilkBrowseCtl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVilkBrowseCtlXmlHandler, wxXmlResourceHandler);

CVilkBrowseCtlXmlHandler::CVilkBrowseCtlXmlHandler() {
    // This lets GetStyle read the standard window style flags from the control's XRC node.
    AddWindowStyles();
}

wxObject* CVilkBrowseCtlXmlHandler::DoCreateResource() {
    // This uses an instance already handed to the loader, else makes a new control; Create then
    // builds the text box and button.
    XRC_MAKE_INSTANCE(control, CVilkBrowseCtl)
    control->Create(m_parentAsWindow, GetID(), GetText("value"), GetPosition(), GetSize(),
                    GetStyle(), GetName());
    // Filter and extension are set only when present, so the control's defaults otherwise stay; a
    // missing `savemode` reads as false, giving 0.
    if (HasParam("filter")) control->SetFilter(CString(GetText("filter").utf8_str().data()));
    if (HasParam("extension"))
        control->SetExtension(CString(GetText("extension").utf8_str().data()));
    control->SetFileSaveMode(GetBool("savemode") ? 1 : 0);
    SetupWindow(control);
    return control;
}

bool CVilkBrowseCtlXmlHandler::CanHandle(wxXmlNode* node) {
    return IsOfClass(node, "CVilkBrowseCtl");
}

namespace {
/// A handler is in the running toolkit's XRC registry.
bool g_handlerRegistered = false;
}  // namespace

void CVilkBrowseCtlXmlHandler::Forget() {
    g_handlerRegistered = false;
}

void CVilkBrowseCtlXmlHandler::Register() {
    // The flag keeps it to one handler per toolkit run.
    if (g_handlerRegistered) return;
    g_handlerRegistered = true;
    wxXmlResource::Get()->AddHandler(new CVilkBrowseCtlXmlHandler);
}
