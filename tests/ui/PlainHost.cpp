// A host that is no wxWidgets application: the selector shows its dialog after InitInstance only,
// and ExitInstance shuts the toolkit down again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/app.h>
#include <wx/button.h>

#include <string>

#include "selector/VqFileSelectorDlg.h"
#include "tests/support/TestFolder.h"
#include "ui/ClassicSelectorDlg.h"

namespace {

// The sample path is a std::string so that it can be compared directly with GetPathName().str()
// after OK.
const std::string kValid = std::string(VQ_SAMPLE_DIR) + "/tavlor_ready.vilk";

TEST(PlainHostTest, ShowsTheSelectorBetweenInitInstanceAndExitInstance) {
    const vqtest::TestFolder config;
    // A fresh config folder means no stored selector setting, and with VQPROJECT unset DoModal
    // takes the classic dialog.
    setenv("XDG_CONFIG_HOME", config.Dir().c_str(), 1);
    unsetenv("VQPROJECT");

    // The test relies on starting with no wxApp, so it can show that DoModal without InitInstance
    // returns IDCANCEL and shows nothing.
    ASSERT_EQ(wxTheApp, nullptr);
    CVqFileSelectorDlg selector("vilk", kValid.c_str(), "Vilk files (*.vilk)|*.vilk||");
    EXPECT_EQ(selector.DoModal(), IDCANCEL);  // no dialog before InitInstance

    CVqFileSelectorDlg::InitInstance();
    ASSERT_NE(wxTheApp, nullptr);
    bool shown = false;
    // DoModal at the call below blocks in the dialog's modal loop. The queued lambda runs inside
    // that loop, finds the open classic dialog and sends it an OK click, and that click is what
    // ends DoModal with IDOK.
    wxTheApp->CallAfter([&shown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dlg = wxDynamicCast(window, CClassicSelectorDlg)) {
                shown = dlg->IsShown();
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(dlg->GetOkButton());
                dlg->GetOkButton()->GetEventHandler()->ProcessEvent(click);
            }
    });
    EXPECT_EQ(selector.DoModal(), IDOK);
    EXPECT_TRUE(shown);
    EXPECT_EQ(selector.GetPathName().str(), kValid);
    EXPECT_NE(selector.GetVilkFile(), nullptr);

    CVqFileSelectorDlg::ExitInstance();
    // ExitInstance drops the app object, so the selector is back to its first state and DoModal
    // cancels again.
    EXPECT_EQ(wxTheApp, nullptr);
    EXPECT_EQ(selector.DoModal(), IDCANCEL);
}

}  // namespace
