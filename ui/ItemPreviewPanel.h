// CItemPreviewPanel: a quick look at the values of the item the user is choosing, drawn off the
// user-interface thread. The classic dialog's "Preview" page and the project-aware dialog's pane
// beside its item area are this panel.
#pragma once

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dc.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

#include "preview/PreviewWorker.h"

/// What the panel shows: item `item` (from 1) of the file at `path`; no item when the path is
/// empty or the item 0.
struct VqPreviewChoice {
    wxString path;
    int item = 0;
    bool isStatic = false;
    /// The file is still being read: no picture yet, the panel says so.
    bool reading = false;
    bool operator==(const VqPreviewChoice& o) const {
        return path == o.path && item == o.item && isStatic == o.isStatic && reading == o.reading;
    }
    bool operator!=(const VqPreviewChoice& o) const { return !(*this == o); }
};

/// The picture of one item (VqDrawPreview: a colour map with its legend, a line over time, a
/// line over a 1-D axis) with a layer choice for items of 3 or more dimensions and a slider over
/// the time steps of a dynamic item, showing the step's date or time. Reading and drawing run on
/// a worker thread; the newest choice wins, and the panel keeps answering meanwhile. A choice
/// source, when set, is asked whenever the window is idle, so that the panel follows the row
/// or cell the user is on without being told.
class CItemPreviewPanel : public wxPanel {
public:
    using ChoiceSource = std::function<VqPreviewChoice()>;

    CItemPreviewPanel(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~CItemPreviewPanel() override;

    /// Follows the choice that `source` gives (asked at idle time).
    void SetChoiceSource(ChoiceSource source);
    /// Shows `choice`; the same choice again changes nothing. Its step and layer start at 0.
    void ShowChoice(const VqPreviewChoice& choice);
    /// Asks the choice source now.
    void Follow();

    /// Shows time step `step` (from 0) of a dynamic item, as moving the slider does.
    void SetStep(int step);
    /// Shows layer `layer` (from 0), as the layer choice does.
    void SetLayer(int layer);
    /// Colours every layer on the step's one scale (true) or each on its own (false, the
    /// default), as the check box beside the layer choice does.
    void SetSameScale(bool same);
    /// Marks the values outside `range` in the picture (counted in a line under it) and the
    /// steps outside `period` on a line over time and under the step slider; neither set marks
    /// nothing. Different marks draw the shown item again.
    void SetMarks(const VqPreviewValueRange& range, const VqPreviewPeriod& period);

    // For tests and hosts: what is shown.
    const VqPreviewChoice& GetChoice() const { return m_choice; }
    int GetStep() const { return m_step; }
    int GetLayer() const { return m_layer; }
    bool GetSameScale() const { return m_sameScale; }
    /// True while a picture of the current choice is being read or drawn.
    bool IsBusy() const { return m_waiting; }
    /// The facts of the item of the last picture (its values dropped).
    const VqPreviewData& GetShownData() const { return m_data; }
    /// The picture shown, empty when none; drawn in the screen's pixels (its scale factor that of
    /// the window).
    const wxBitmap& GetPicture() const { return m_bitmap; }
    /// Where the shown picture put its plot and texts, in the picture's pixels.
    const VqPreviewLayout& GetShownLayout() const { return m_layout; }
    /// The line shown instead of a picture (no item, an error), empty when a picture shows.
    wxString GetMessage() const;
    wxSlider* GetStepSlider() const { return m_slider; }
    wxStaticText* GetStepText() const { return m_stepText; }
    wxChoice* GetLayerChoice() const { return m_layerChoice; }
    wxCheckBox* GetSameScaleBox() const { return m_sameScaleBox; }
    /// The strip under the step slider that marks the steps outside the requested period.
    wxWindow* GetStepMarks() const { return m_stepMarks; }
    /// Whether the strip marks step `step` (from 0) as outside the requested period.
    bool IsStepMarked(int step) const;
    /// Seconds the last picture took to read and to draw on the worker.
    double GetLastReadSeconds() const { return m_readSeconds; }
    double GetLastDrawSeconds() const { return m_drawSeconds; }

private:
    void Ask();
    /// Takes the ground and text colours of the theme for the pane and its picture.
    void ApplyThemeColours();
    void TakeResult(const std::shared_ptr<VqPreviewResult>& result);
    void ShowMessage(const wxString& text);
    void UpdateControls();
    /// Shares the step row's width between the slider and the step's text.
    void FitStepRow();
    void OnPaintPicture(wxPaintEvent& event);
    void OnPaintStepMarks(wxPaintEvent& event);
    /// `text` broken into lines that fit `box` when drawn with `dc`.
    static wxString WrapToBox(const wxString& text, wxDC& dc, const wxSize& box);
    void OnPictureSize(wxSizeEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnLayer(wxCommandEvent& event);
    void OnSameScale(wxCommandEvent& event);
    void OnIdleFollow(wxIdleEvent& event);

    /// This panel while it exists, null afterwards: what results queued by the worker's thread
    /// check on the window's thread.
    std::shared_ptr<CItemPreviewPanel*> m_self;
    std::unique_ptr<VqPreviewWorker> m_worker;
    ChoiceSource m_source;
    VqPreviewChoice m_choice;
    int m_step = 0;
    int m_layer = 0;
    bool m_sameScale = false;
    bool m_stepsWanted = false;  ///< the item has time steps to choose
    bool m_waiting = false;
    wxSize m_askedSize;
    VqPreviewData m_data;  ///< facts of the shown item
    bool m_haveData = false;
    VqPreviewLayout m_layout;  ///< of the shown picture
    VqPreviewOptions m_options;
    wxString m_noItemText, m_layerText, m_readingText;
    double m_readSeconds = 0.0, m_drawSeconds = 0.0;

    wxWindow* m_picture = nullptr;
    wxBitmap m_bitmap;
    wxString m_message;
    wxStaticText* m_layerLabel = nullptr;
    wxChoice* m_layerChoice = nullptr;
    wxCheckBox* m_sameScaleBox = nullptr;
    wxSlider* m_slider = nullptr;
    wxWindow* m_stepMarks = nullptr;
    wxStaticText* m_stepText = nullptr;
};
