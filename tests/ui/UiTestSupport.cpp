// Window test harness: a wxApp around GoogleTest, event pumping and screenshots.
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/ComponentResources.h"

namespace vqtest {

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        // A window system that always has more to do (a list view laying out rows that keep
        // arriving) must not keep the test here past its time.
        while (wxTheApp->Pending() && std::chrono::steady_clock::now() < end) wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();  // CallAfter and queued events
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

void ResizeTo(wxWindow* window, int width, int height) {
    window->SetSize(width, height);
    Pump(60);
    wxSizeEvent event(window->GetSize(), window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

std::string Screenshot(wxWindow* window, const std::string& name) {
    window->Raise();
    window->Refresh();
    window->Update();
    Pump(300);
    const wxRect rect = window->GetScreenRect();
    std::filesystem::create_directories(VQ_SCREENSHOT_DIR);
    const std::string path = std::string(VQ_SCREENSHOT_DIR) + "/" + name + ".png";
    // GTK 3 cannot read window contents back through a wxScreenDC, so the X server's picture of
    // the screen is taken with ImageMagick and cut to the window's rectangle.
    const std::string command = "import -window root -crop " + std::to_string(rect.width) + "x" +
                                std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                                std::to_string(rect.y) + " +repage '" + path + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::string();
    return path;
}

void ClickId(wxWindow* window, int id) {
    wxWindow* control = window->FindWindow(id);
    ASSERT_NE(control, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
}

std::vector<std::string> ListColumn(wxListCtrl* list, int column) {
    std::vector<std::string> texts;
    for (long row = 0; row < list->GetItemCount(); ++row)
        texts.push_back(list->GetItemText(row, column).utf8_string());
    return texts;
}

void ClickListRow(wxListCtrl* list, long row, int clicks) {
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(row, rect));
    wxUIActionSimulator mouse;
    mouse.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2)));
    Pump(60);
    if (clicks == 1) mouse.MouseClick();
    if (clicks == 2) mouse.MouseDblClick();
    Pump(100);
}

void ClickListHeader(wxListCtrl* list, int column) {
    wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
    click.m_col = column;
    list->GetEventHandler()->ProcessEvent(click);
}

wxString ListTip(wxListCtrl* list) {
    wxString tip;
    for (wxWindow* child : list->GetChildren())
        if (!child->GetToolTipText().empty()) tip = child->GetToolTipText();
    return tip;
}

std::vector<std::string> ListColumn(CProjectFileListCtrl* list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list->GetRowCount(); ++row)
        texts.push_back(list->GetRowText(row, column).utf8_string());
    return texts;
}

void ClickListRow(CProjectFileListCtrl* list, int row, int clicks) {
    list->KeepRowVisible(row);
    Pump(50);
    const wxRect rect = list->GetRowRect(row, VQ_COLUMN_PATH);
    ASSERT_FALSE(rect.IsEmpty()) << "row " << row;
    wxUIActionSimulator mouse;
    mouse.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(8, rect.height / 2)));
    Pump(60);
    if (clicks == 1) mouse.MouseClick();
    if (clicks == 2) mouse.MouseDblClick();
    Pump(100);
}

void ClickListHeader(CProjectFileListCtrl* list, int column) {
    wxDataViewEvent click(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, list, list->GetColumn(column));
    list->GetEventHandler()->ProcessEvent(click);
}

wxString ListTip(CProjectFileListCtrl* list) {
    const int row = list->HitTestRow(list->ScreenToClient(wxGetMousePosition()));
    return row < 0 ? wxString() : list->GetRowTip(row);
}

bool IsRowInView(CProjectFileListCtrl* list, int row) {
    const wxRect rect = list->GetRowRect(row);
    return !rect.IsEmpty() && rect.y >= 0 && rect.GetBottom() < list->GetClientSize().y;
}

void PointInto(wxWindow* top) {
    wxUIActionSimulator().MouseMove(top->GetScreenPosition() + wxPoint(3, 3));
    Pump(100);
}

bool HasFocusIn(wxWindow* top, wxWindow* window) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
    GtkWidget* widget = window->GetHandle();
    return focus && widget && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

void PressTab(wxWindow* top, bool back) {
    wxUIActionSimulator().Char(WXK_TAB, back ? wxMOD_SHIFT : wxMOD_NONE);
    Pump(80);
    // On a loaded machine the move can take longer than one pause, and in between GTK may have
    // no focus widget: wait until the focus has settled.
    GtkWidget* before = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
    for (int wait = 0; wait < 20; ++wait) {
        Pump(40);
        GtkWidget* now = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
        if (now && now == before) return;
        before = now;
    }
}

int FocusedControlId(wxWindow* dialog) {
    for (wxWindow* window = wxWindow::FindFocus(); window; window = window->GetParent())
        if (window->GetParent() == dialog) return window->GetId();
    // A part of a native control that is no window of the toolkit's own (a list view's column
    // header) counts as its control.
    for (wxWindow* child : dialog->GetChildren())
        if (HasFocusIn(dialog, child)) return child->GetId();
    return wxID_NONE;
}

std::vector<int> TabWalk(wxWindow* dialog, int count, bool back) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        PressTab(dialog, back);
        ids.push_back(FocusedControlId(dialog));
    }
    return ids;
}

void ExpectNothingClipped(wxWindow* dialog, CProjectFileListCtrl* list) {
    const wxRect client(dialog->GetClientSize());
    for (const wxWindow* child : dialog->GetChildren()) {
        if (!child->IsShown()) continue;
        EXPECT_TRUE(client.Contains(child->GetRect()))
            << "control " << child->GetId() << " (" << child->GetLabel() << ") is cut off";
    }
    if (!list) return;
    for (unsigned column = 0; column < list->GetColumnCount(); ++column) {
        const wxDataViewColumn* c = list->GetColumn(column);
        EXPECT_GE(c->GetWidth(), list->GetTextExtent(c->GetTitle()).x)
            << "the title of column " << column << " is cut off";
    }
}

std::string Language() {
    return AfxGetResourceModuleLanguage(VqGetComponentResourceHandle());
}

std::string UseTempConfigHome() {
    static std::string base;
    if (base.empty()) {
        char pattern[] = "/tmp/vq-ui-test-XXXXXX";
        base = mkdtemp(pattern);
        atexit([] { std::filesystem::remove_all(base); });
    }
    static int counter = 0;
    const std::string dir = base + "/" + std::to_string(++counter);
    std::filesystem::create_directories(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    return dir;
}

}  // namespace vqtest

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests must never touch the user's real settings.
    vqtest::UseTempConfigHome();
    // Listing the tests (CTest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // A failed wxWidgets assertion fails the test instead of opening a dialog nobody answers.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
        ADD_FAILURE() << "wxWidgets assertion " << cond << " in " << func << " (" << file << ":"
                      << line << "): " << msg;
    });
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the window system (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    if (!wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the test application did not initialise\n");
        return 2;
    }
    int result = 0;
    {
        // Pending and Dispatch work only with an active event loop; the tests pump it themselves.
        wxGUIEventLoop loop;
        wxEventLoopActivator activator(&loop);
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
