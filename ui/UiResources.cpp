// Embedded dialog templates and images: registered with wxWidgets' memory file system on first use.
#include "ui/UiResources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <map>
#include <string>

#include "core/ComponentResources.h"
#include "platform/CString.h"
#include "resources/VqVilkSelectionResources.h"
#include "ui/UiResourceData.h"

namespace {

// Scans the generated table in order and returns the first entry whose name matches exactly and
// case-sensitively, for example "6610.png". It returns null when no entry matches.
const VqEmbeddedFile* FindBlob(const std::string& name) {
    size_t count = 0;
    const VqEmbeddedFile* blobs = VqUiResourceBlobs(&count);
    for (size_t i = 0; i < count; ++i)
        if (name == blobs[i].name) return &blobs[i];
    return nullptr;
}

// Walks every descendant depth-first, including controls inside nested panels. A child whose name
// parses as a number in 1..65535 takes it as its id, so a child named "1024" gets id 1024. Names
// such as "text", "0" or "70000" leave the id XRC gave.
void SetNumericIds(wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
        long id = 0;
        if (child->GetName().ToLong(&id) && id > 0 && id < 0x10000) child->SetId(int(id));
        SetNumericIds(child);
    }
}

/// Puts the texts of the component's language variant into a window built from `templateId`;
/// the caption goes to `caption`.
void ApplyTemplateTexts(wxWindow* window, UINT templateId, wxString* caption) {
    // The text table covers every template in the language of the component's resource module;
    // entries for other templates are skipped below, and a later entry for the same control
    // overwrites an earlier one.
    size_t count = 0;
    const VqDialogText* texts = VqVilkSelectionDialogTexts(
        AfxGetResourceModuleLanguage(VqGetComponentResourceHandle()), &count);
    for (size_t i = 0; i < count; ++i) {
        if (texts[i].templateId != templateId) continue;
        const wxString text = wxString::FromUTF8(texts[i].text);
        // An entry with an empty control name is the template's caption. It needs no window, so a
        // caption-only call with a null window still gets it; a control name that matches no child
        // changes nothing.
        if (!*texts[i].control) {
            if (caption) *caption = text;
        } else if (!window) {
            continue;
        } else if (wxWindow* child = window->FindWindow(wxString::FromUTF8(texts[i].control))) {
            child->SetLabel(text);
        }
    }
}

/// The caption of a template as its XRC description gives it (the <title> of its object).
wxString TemplateCaption(UINT templateId) {
    // The template's resource name is its id in decimal, the same name the loaders use. The
    // function yields an empty string when the template or its title is absent.
    const wxXmlNode* node =
        wxXmlResource::Get()->GetResourceNode(wxString::Format("%u", templateId));
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child;
         child = child->GetNext())
        if (child->GetName() == "title") return child->GetNodeContent();
    return wxString();
}

}  // namespace

namespace {
/// The templates and images are in the running toolkit's resource registry.
bool g_resourcesLoaded = false;
}  // namespace

void VqUiForgetResources() {
    // Only the flag is cleared; the next VqUiLoadResources registers the handlers and memory files
    // again.
    g_resourcesLoaded = false;
}

void VqUiLoadResources() {
    if (g_resourcesLoaded) return;
    // The flag is set before any work, so calls made while loading is under way return at once.
    g_resourcesLoaded = true;
    // The PNG handler is added only when none is registered, so a second load does not add a
    // duplicate.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxXmlResource::Get()->InitAllHandlers();
    size_t count = 0;
    const VqEmbeddedFile* blobs = VqUiResourceBlobs(&count);
    for (size_t i = 0; i < count; ++i) {
        const wxString name = wxString::FromUTF8(blobs[i].name);
        // Every embedded file goes into the memory file system, but only ".xrc" files are parsed
        // as templates. For example, "6773.xrc" is loaded from "memory:vqvilkselection/6773.xrc";
        // images stay there and in the table for FindBlob.
        const wxString memoryName = "vqvilkselection/" + name;
        wxMemoryFSHandler::AddFile(memoryName, blobs[i].data, blobs[i].size);
        if (name.EndsWith(".xrc")) wxXmlResource::Get()->Load("memory:" + memoryName);
    }
}

bool VqUiLoadDialog(wxDialog* dialog, wxWindow* parent, UINT templateId) {
    VqUiLoadResources();
    // A missing template is the caller's failure to report; the XRC loader would otherwise show
    // its own error box and stop a dialog-less caller.
    wxLogNull quiet;
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, wxString::Format("%u", templateId)))
        return false;
    // The XRC title is kept as the caption unless the language table has a caption entry for this
    // template.
    SetNumericIds(dialog);
    wxString caption = dialog->GetTitle();
    ApplyTemplateTexts(dialog, templateId, &caption);
    dialog->SetTitle(caption);
    return true;
}

wxPanel* VqUiLoadPanel(wxWindow* parent, UINT templateId) {
    VqUiLoadResources();
    wxLogNull quiet;
    // The panel is created as a child of `parent`, so the parent's window tree owns it.
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(parent, wxString::Format("%u", templateId));
    if (!panel) return nullptr;
    SetNumericIds(panel);
    ApplyTemplateTexts(panel, templateId, nullptr);
    return panel;
}

wxString VqUiTemplateCaption(UINT templateId) {
    VqUiLoadResources();
    wxString caption = TemplateCaption(templateId);
    ApplyTemplateTexts(nullptr, templateId, &caption);
    return caption;
}

// The cache lives for the whole process and also keeps failures. A missing id is looked up once
// and then answered with the cached invalid bitmap; 6610 is looked up as "6610.png".
wxBitmap VqUiLoadBitmap(UINT id) {
    VqUiLoadResources();
    static std::map<UINT, wxBitmap> cache;
    auto found = cache.find(id);
    if (found != cache.end()) return found->second;
    const VqEmbeddedFile* blob = FindBlob(std::to_string(id) + ".png");
    wxBitmap bitmap;
    if (blob) {
        wxMemoryInputStream stream(blob->data, blob->size);
        wxImage image(stream, wxBITMAP_TYPE_PNG);
        if (image.IsOk()) bitmap = wxBitmap(image);
    }
    cache[id] = bitmap;
    return bitmap;
}

wxBitmapBundle VqUiLoadBitmapBundle(UINT id, const wxSize& size) {
    VqUiLoadResources();
    // An SVG is preferred because it scales; `size` is its size at scale 1. Without one, the
    // bundle wraps the PNG bitmap, which is invalid when that is missing too.
    if (const VqEmbeddedFile* svg = FindBlob(std::to_string(id) + ".svg"))
        return wxBitmapBundle::FromSVG(svg->data, svg->size, size);
    return wxBitmapBundle(VqUiLoadBitmap(id));
}

wxString VqUiLoadString(UINT id) {
    // The scope object stays alive for the whole string load.
    CVqComponentResourceScope scope;
    CString text;
    text.LoadString(id);
    return wxString::FromUTF8(text.GetString());
}

wxString VqUiDialogText(UINT templateId, const char* key, const char* english) {
    size_t count = 0;
    const VqDialogText* texts = VqVilkSelectionDialogTexts(
        AfxGetResourceModuleLanguage(VqGetComponentResourceHandle()), &count);
    // The key must match exactly, and the first entry for this template wins.
    for (size_t i = 0; i < count; ++i)
        if (texts[i].templateId == templateId && std::strcmp(texts[i].control, key) == 0)
            return wxString::FromUTF8(texts[i].text);
    return wxString::FromUTF8(english);
}
