// Window test harness: a wxApp around GoogleTest, waiting for conditions, and screenshots.
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/ComponentResources.h"
#include "tests/support/TestFolder.h"

namespace vqtest {

namespace {

using Clock = std::chrono::steady_clock;

/// One turn of the event loop: the window system's events, queued calls (CallAfter, events sent
/// from other threads) and idle handlers. True when there were events or queued calls; `more`
/// tells whether an idle handler asked for another turn.
bool Turn(bool* more = nullptr) {
    bool busy = false;
    // A window system that always has more to do (a list view laying out rows that keep
    // arriving) must not keep the turn going for ever.
    for (int i = 0; i < 1000 && wxTheApp->Pending(); ++i) {
        wxTheApp->Dispatch();
        busy = true;
    }
    if (wxTheApp->HasPendingEvents()) {
        wxTheApp->ProcessPendingEvents();
        busy = true;
    }
    const bool idleMore = wxTheApp->ProcessIdle();
    if (more) *more = idleMore;
    return busy;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, const std::string& what, int seconds) {
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (Clock::now() >= end) {
            ADD_FAILURE() << "waited " << seconds << " s in vain for " << what;
            return false;
        }
        bool more = false;
        // Nothing to do: the answer comes from another thread or the X server.
        if (!Turn(&more) && !more) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RunPending() {
    Turn();
}

void Settle() {
    // GTK lays out and draws on the display's frame clock, whose next frame may be up to one
    // refresh (1/60 s) away without anything pending: settled means quiet for that long after
    // a round trip to the X server, which queues its answers to every request sent so far.
    // Some windows are never quiet (GTK's file chooser keeps the loop busy while it watches its
    // folder): for them the wait ends after a few frames, which their tests' own conditions
    // follow up.
    constexpr auto kFrame = std::chrono::milliseconds(20);
    constexpr auto kLongest = std::chrono::milliseconds(100);
    GdkDisplay* display = gdk_display_get_default();
    const auto start = Clock::now();
    for (auto quietSince = start;;) {
        gdk_display_sync(display);
        bool more = false;
        const auto now = Clock::now();
        if (Turn(&more)) quietSince = now;
        if (now - quietSince >= kFrame || now - start >= kLongest) return;
        if (!more) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WaitUntilDeleted(wxWindow* window) {
    // Only compared, never used: the window may be gone.
    WaitUntil(
        [window] { return !wxPendingDelete.Member(window) && !wxTopLevelWindows.Find(window); },
        "a closed window to be deleted");
}

void DestroyNow(wxWindow* window) {
    window->Destroy();
    WaitUntilDeleted(window);
}

void Pump(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    do {
        bool more = false;
        if (!Turn(&more) && !more) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (Clock::now() < end);
}

void ResizeTo(wxWindow* window, int width, int height) {
    window->SetSize(width, height);
    Settle();
    wxSizeEvent event(window->GetSize(), window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

std::string Screenshot(wxWindow* window, const std::string& name) {
    window->Raise();
    window->Refresh();
    window->Update();
    Settle();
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

wxImage ScreenshotImage(wxWindow* top, const std::string& name) {
    const std::string path = Screenshot(top, name);
    wxImage shot;
    if (path.empty() || !shot.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        ADD_FAILURE() << "no screenshot " << name;
    return shot;
}

wxImage PartOf(const wxImage& shot, wxWindow* top, wxWindow* window, wxRect area) {
    const wxRect onScreen = area.IsEmpty()
                                ? window->GetScreenRect()
                                : wxRect(window->ClientToScreen(area.GetTopLeft()), area.GetSize());
    const wxRect inShot(onScreen.GetTopLeft() - top->GetScreenPosition(), onScreen.GetSize());
    if (!shot.IsOk() || !wxRect(shot.GetSize()).Contains(inShot)) {
        ADD_FAILURE() << window->GetClassInfo()->GetClassName() << " '" << window->GetLabel()
                      << "' lies outside the picture";
        return wxImage();
    }
    return shot.GetSubImage(inShot);
}

std::set<unsigned> Colours(const wxImage& image) {
    std::set<unsigned> colours;
    const unsigned char* p = image.IsOk() ? image.GetData() : nullptr;
    for (int i = 0; p && i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        colours.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
    return colours;
}

void ExpectDrawn(wxWindow* top, const std::string& name, const std::vector<wxWindow*>& parts,
                 std::size_t colours) {
    const wxImage shot = ScreenshotImage(top, name);
    for (wxWindow* part : parts)
        EXPECT_GT(Colours(PartOf(shot, top, part)).size(), colours)
            << name << ": " << part->GetClassInfo()->GetClassName() << " '" << part->GetLabel()
            << "' is not drawn";
}

void ClickId(wxWindow* window, int id) {
    wxWindow* control = window->FindWindow(id);
    ASSERT_NE(control, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(click);
}

void ClickListRow(wxListCtrl* list, long row, int clicks) {
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(row, rect));
    MouseTo(list->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2)));
    Click(clicks);
}

void MouseTo(const wxPoint& point) {
    wxUIActionSimulator().MouseMove(point);
    WaitUntil([point] { return wxGetMousePosition() == point; },
              "the pointer to reach " + std::to_string(point.x) + "," + std::to_string(point.y));
    Settle();  // the windows under it have seen it arrive
}

void Click(int clicks) {
    wxUIActionSimulator mouse;
    if (clicks == 1) mouse.MouseClick();
    if (clicks == 2) mouse.MouseDblClick();
    Settle();
}

/// The file list's model: a virtual list, whose items are its rows.
static wxDataViewVirtualListModel* Rows(CProjectFileListCtrl* list) {
    return static_cast<wxDataViewVirtualListModel*>(list->GetModel());
}

std::vector<std::string> ListColumn(CProjectFileListCtrl* list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        wxVariant value;
        Rows(list)->GetValueByRow(value, row, column);
        if (column != VQ_COLUMN_NAME) {
            texts.push_back(value.GetString().utf8_string());
            continue;
        }
        // Markup: the row's mark in a span too small to see, then the name (its '>' escaped).
        wxDataViewIconText name;
        name << value;
        gchar* text = nullptr;
        pango_parse_markup(name.GetText().AfterLast('>').utf8_str(), -1, 0, nullptr, &text, nullptr,
                           nullptr);
        texts.push_back(text ? text : "");
        g_free(text);
    }
    return texts;
}

void ClickListRow(CProjectFileListCtrl* list, int row, int clicks) {
    list->KeepRowVisible(row);
    Settle();
    const wxRect rect =
        list->GetItemRect(Rows(list)->GetItem(row), list->GetColumn(VQ_COLUMN_PATH));
    ASSERT_FALSE(rect.IsEmpty()) << "row " << row;
    MouseTo(list->ClientToScreen(rect.GetPosition() + wxPoint(8, rect.height / 2)));
    Click(clicks);
}

void ClickListHeader(CProjectFileListCtrl* list, int column) {
    wxDataViewEvent click(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, list, list->GetColumn(column));
    list->GetEventHandler()->ProcessEvent(click);
}

wxString ListTip(CProjectFileListCtrl* list) {
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    list->HitTest(list->ScreenToClient(wxGetMousePosition()), item, column);
    return item.IsOk() ? list->GetRowTip(int(Rows(list)->GetRow(item))) : wxString();
}

bool IsRowInView(CProjectFileListCtrl* list, int row) {
    const wxRect rect = list->GetItemRect(Rows(list)->GetItem(row));  // all columns
    return !rect.IsEmpty() && rect.y >= 0 && rect.GetBottom() < list->GetClientSize().y;
}

void PointInto(wxWindow* top) {
    MouseTo(top->GetScreenPosition() + wxPoint(3, 3));
}

bool HasFocusIn(wxWindow* top, wxWindow* window) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top->GetHandle()));
    GtkWidget* widget = window->GetHandle();
    return focus && widget && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

void PressTab(wxWindow* top, bool back) {
    wxUIActionSimulator().Char(WXK_TAB, back ? wxMOD_SHIFT : wxMOD_NONE);
    Settle();
    // While the focus moves GTK may have no focus widget for a moment.
    WaitUntil([top] { return gtk_window_get_focus(GTK_WINDOW(top->GetHandle())) != nullptr; },
              "a focused widget after Tab");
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
    static const TestFolder base;
    static int counter = 0;
    const std::string dir = base.Path(std::to_string(++counter));
    std::filesystem::create_directories(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    return dir;
}

}  // namespace vqtest

namespace {

/// The field `key` of a structured log record ("" when it has none).
std::string LogField(const GLogField* fields, gsize count, const char* key) {
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, key) != 0 || !fields[i].value) continue;
        const char* value = static_cast<const char*>(fields[i].value);
        return fields[i].length < 0 ? std::string(value)
                                    : std::string(value, std::size_t(fields[i].length));
    }
    return "";
}

/// A warning or critical message of the toolkit is a fault of the windows under test (a size
/// below zero, a widget used after it went, a signal with a wrong handler): it fails the test
/// that was running, naming the message. The message is still written as GLib writes it.
GLogWriterOutput FailOnToolkitWarnings(GLogLevelFlags level, const GLogField* fields, gsize count,
                                       gpointer data) {
    // GTK's own: in a save dialog the file chooser's own main-loop source asks its folder list
    // for the selection while the list is not there (no call of ours is on the stack).
    static const char* const kGtkOwn[] = {
        "gtk_tree_view_get_selection: assertion 'GTK_IS_TREE_VIEW (tree_view)' failed",
        "gtk_tree_view_get_model: assertion 'GTK_IS_TREE_VIEW (tree_view)' failed",
        "gtk_tree_selection_get_mode: assertion 'GTK_IS_TREE_SELECTION (selection)' failed",
        "gtk_tree_selection_get_selected: assertion 'GTK_IS_TREE_SELECTION (selection)' failed",
        "gtk_tree_selection_unselect_all: assertion 'GTK_IS_TREE_SELECTION (selection)' failed"};
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        const std::string domain = LogField(fields, count, "GLIB_DOMAIN");
        const std::string message = LogField(fields, count, "MESSAGE");
        for (const char* own : kGtkOwn)
            if (domain == "Gtk" && message == own)
                return g_log_writer_default(level, fields, count, data);
        // In an accessibility session the toolkit's bridge answers the screen reader's questions
        // about windows that an earlier case closed; GTK then finds their widgets gone (the
        // bridge's D-Bus handler is on the stack, no call of ours).
        static const char* const kBridgeOwn[] = {
            "gtk_container_forall: assertion 'GTK_IS_CONTAINER (container)' failed",
            "g_object_unref: assertion 'G_IS_OBJECT (object)' failed"};
        static const bool accessibilitySession = std::getenv("AT_SPI_BUS_ADDRESS") != nullptr;
        if (accessibilitySession)
            for (const char* own : kBridgeOwn)
                if (message == own) return g_log_writer_default(level, fields, count, data);
        static const char* const kToolkit[] = {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO"};
        for (const char* watched : kToolkit)
            if (domain == watched) {
                ADD_FAILURE() << domain
                              << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ")
                              << message;
                break;
            }
    }
    return g_log_writer_default(level, fields, count, data);
}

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
    // Before the toolkit starts, so that nothing it says on starting goes unseen.
    g_log_set_writer_func(FailOnToolkitWarnings, nullptr, nullptr);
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
