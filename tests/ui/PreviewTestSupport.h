// Window test helpers for the preview panel: waiting for its picture, looking at its pixels.
#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

#include "tests/ui/UiTestSupport.h"
#include "ui/ItemPreviewPanel.h"

namespace vqtest {

/// Waits until the panel has a picture or a message for its choice; true when it came.
inline bool WaitForPicture(CItemPreviewPanel* panel) {
    // A choice is drawn on the worker and arrives through the event queue: handle what the
    // choice queued before asking whether the panel is still busy.
    RunPending();
    if (!WaitUntil(
            [panel] {
                return !panel->IsBusy() &&
                       (panel->GetPicture().IsOk() || !panel->GetMessage().empty());
            },
            "the preview's picture or message"))
        return false;
    Settle();
    return true;
}

/// The number of distinct colours of a bitmap.
inline std::size_t ColourCount(const wxBitmap& bitmap) {
    return Colours(bitmap.ConvertToImage()).size();
}

/// True when two bitmaps have the same size and pixels.
inline bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    return x.GetSize() == y.GetSize() &&
           std::equal(x.GetData(), x.GetData() + x.GetWidth() * x.GetHeight() * 3, y.GetData());
}

/// Moves the panel's step slider to `step` as a drag does: the slider's event follows.
inline void DragStepTo(CItemPreviewPanel* panel, int step) {
    wxSlider* slider = panel->GetStepSlider();
    slider->SetValue(step);
    wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
    event.SetEventObject(slider);
    event.SetInt(step);
    slider->ProcessWindowEvent(event);
}

/// Chooses layer `layer` in the panel's layer choice as the user does.
inline void ChooseLayer(CItemPreviewPanel* panel, int layer) {
    wxChoice* choice = panel->GetLayerChoice();
    choice->SetSelection(layer);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(layer);
    choice->ProcessWindowEvent(event);
}

}  // namespace vqtest
