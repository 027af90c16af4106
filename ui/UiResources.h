// Access to the UI's dialog templates and images, embedded in the library.
#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include "platform/Types.h"

/// Registers the embedded dialog templates with the XRC loader and the PNG decoder. Runs once;
/// later calls do nothing. Needs a running wxApp.
void VqUiLoadResources();
/// The toolkit that held the loaded templates and images has been shut down: the next use loads
/// them again into the toolkit that runs then.
void VqUiForgetResources();

/// Builds `dialog` from the dialog template `templateId` with `parent`. Children whose template
/// name is a number get that number as window id. False when the template is missing.
bool VqUiLoadDialog(wxDialog* dialog, wxWindow* parent, UINT templateId);

/// Builds the panel template `templateId` (a property page) as a child of `parent`, in the
/// component's language. Children whose template name is a number get that number as window id.
/// Null when the template is missing.
wxPanel* VqUiLoadPanel(wxWindow* parent, UINT templateId);

/// The caption of template `templateId` in the component's language (a dialog's title, a
/// property page's tab text); empty when the template is missing.
wxString VqUiTemplateCaption(UINT templateId);

/// The status images of the message grids.
constexpr UINT kCheckBitmap = 6610;
constexpr UINT kCrossBitmap = 6608;

/// Bitmap resource `id` (e.g. kCheckBitmap); an invalid bitmap when missing.
wxBitmap VqUiLoadBitmap(UINT id);

/// Image resource `id` for any scale: drawn from its SVG ("6770.svg") when the resource has one,
/// `size` pixels at scale 1, else the bitmap of VqUiLoadBitmap; an empty bundle when missing.
wxBitmapBundle VqUiLoadBitmapBundle(UINT id, const wxSize& size);

/// Text `id` of the component's string table in its current language, as a wxString.
wxString VqUiLoadString(UINT id);

/// A text of dialog `templateId` that no control of its template carries (a column heading, a
/// question), keyed "@name" in the language files of the dialogs; `english` when the component's
/// language has no text for the key.
wxString VqUiDialogText(UINT templateId, const char* key, const char* english);
