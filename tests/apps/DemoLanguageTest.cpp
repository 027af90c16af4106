// The demo in German: once it has set up the user's language, the toolkit's own texts are German
// (the classic dialog's file chooser, the browse control's save dialog, the add-to-project
// question, the help window), numbers stay in the C locale and windows write dates the German
// way. The program runs as a user's with LANG=de_DE.UTF-8 (tests/apps/CMakeLists.txt): the
// component chooses its language when it is loaded, before main.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/filedlg.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/stockitem.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "apps/vilk-demo/DemoApp.h"
#include "apps/vilk-demo/DemoHost.h"
#include "apps/vilk-demo/MessagesDialog.h"
#include "desktop/HelpBook.h"
#include "platform/COleDateTime.h"
#include "project/ProjectDialogParts.h"
#include "selector/VqFileSelectorDlg.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/SelectorSheet.h"
#include "ui/VilkBrowseCtl.h"

namespace {

// Every text a user reads in a GTK widget tree: labels and button labels, internal children too.
void CollectTexts(GtkWidget* widget, std::vector<std::string>& texts) {
    if (GTK_IS_LABEL(widget)) texts.emplace_back(gtk_label_get_text(GTK_LABEL(widget)));
    if (GTK_IS_BUTTON(widget))
        if (const char* label = gtk_button_get_label(GTK_BUTTON(widget))) texts.emplace_back(label);
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                CollectTexts(child, *static_cast<std::vector<std::string>*>(data));
            },
            &texts);
}

std::vector<std::string> TextsOf(wxWindow* window) {
    std::vector<std::string> texts;
    if (window && window->GetHandle()) CollectTexts(window->GetHandle(), texts);
    return texts;
}

::testing::AssertionResult Shows(const std::vector<std::string>& texts, const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) != texts.end())
        return ::testing::AssertionSuccess();
    std::string all;
    for (const auto& t : texts) all += "\"" + t + "\" ";
    return ::testing::AssertionFailure() << "\"" << text << "\" not among " << all;
}

// The shown top-level window of type T once it is on the screen and settled; null when none
// shows.
template <class T>
T* WaitForShown() {
    T* shown = nullptr;
    vqtest::WaitUntil(
        [&shown] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* found = dynamic_cast<T*>(window); found && found->IsShown())
                    shown = found;
            return shown != nullptr;
        },
        "a shown window of type " + std::string(typeid(T).name()));
    if (shown) vqtest::Settle();
    return shown;
}

// Notes each modal dialog as it starts and lets it run for real; the tests close them.
class DialogSpy : public wxModalDialogHook {
public:
    static inline wxDialog* last = nullptr;

protected:
    int Enter(wxDialog* dialog) override {
        last = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class DemoLanguageTest : public ::testing::Test {
protected:
    // The modal dialog the hook saw last (native dialogs are no shown top-level windows of
    // wxWidgets), once the toolkit has made its window and it has settled; null when none came.
    static wxDialog* WaitForHookedDialog() {
        if (!vqtest::WaitUntil([] { return DialogSpy::last && DialogSpy::last->GetHandle(); },
                               "a modal dialog with its window"))
            return nullptr;
        vqtest::Settle();
        return DialogSpy::last;
    }
    static void SetUpTestSuite() {
        // The file chooser keeps its settings in memory, not in the tester's desktop settings.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        UseDemoUsersLanguage();
        s_spy = std::make_unique<DialogSpy>();
        s_spy->Register();
    }
    static void TearDownTestSuite() {
        s_spy->Unregister();
        s_spy.reset();
    }
    void SetUp() override {
        unsetenv("VQPROJECT");
        DialogSpy::last = nullptr;
        CVqFileSelectorDlg::InitInstance();
    }
    void TearDown() override {
        CVqFileSelectorDlg::ExitInstance();
        unsetenv("VQPROJECT");
    }
    static inline std::unique_ptr<DialogSpy> s_spy;
};

TEST_F(DemoLanguageTest, ToolkitTextsGermanNumbersPlainDatesGerman) {
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Abbrechen");
    EXPECT_EQ(wxGetStockLabel(wxID_YES, wxSTOCK_NOFLAGS), "Ja");
    EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), "_Abbrechen");
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 0.5);
    EXPECT_STREQ(number, "0.5");
    EXPECT_EQ(COleDateTime(2026, 12, 8, 7, 25, 35).FormatForUser().str(), "08.12.2026 07:25:35");
}

TEST_F(DemoLanguageTest, ClassicFileChooserAndSaveDialog) {
    std::vector<std::string> chooser;
    wxTheApp->CallAfter([&chooser] {
        CClassicSelectorDlg* dialog = WaitForShown<CClassicSelectorDlg>();
        ASSERT_NE(dialog, nullptr);
        chooser = TextsOf(dialog);
        vqtest::ExpectDrawn(dialog, "demo-german-classic",
                            {dialog->GetSheet(), dialog->GetFileCtrl()});
        dialog->EndModal(wxID_CANCEL);
    });
    CVqFileSelectorDlg selector("vilk", vqtest::ValidSample().c_str(), "Vilk (*.vilk)|*.vilk||");
    selector.DoModal();
    EXPECT_TRUE(Shows(chooser, "Andere Orte"));
    EXPECT_TRUE(Shows(chooser, "Abbrechen") || Shows(chooser, "_Abbrechen"));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* browse = new CVilkBrowseCtl(frame, wxID_ANY);
    browse->SetFileSaveMode(1);
    frame->Show();
    std::vector<std::string> save;
    wxString title;
    DialogSpy::last = nullptr;
    wxTheApp->CallAfter([&save, &title] {
        wxDialog* dialog = WaitForHookedDialog();
        ASSERT_NE(dialog, nullptr);
        save = TextsOf(dialog);
        title = wxString::FromUTF8(gtk_window_get_title(GTK_WINDOW(dialog->GetHandle())));
        dialog->EndModal(wxID_CANCEL);
    });
    browse->OnBrowse();
    EXPECT_TRUE(Shows(save, "Abbrechen"));
    EXPECT_TRUE(Shows(save, "Speichern"));
    EXPECT_TRUE(Shows(save, "Andere Orte"));
    EXPECT_EQ(title, wxString::FromUTF8("Datei auswählen"));
    vqtest::DestroyNow(frame);
}

TEST_F(DemoLanguageTest, AddToProjectQuestionAndHelpWindow) {
    DemoOptions options;
    std::string error;
    const char* argv[] = {"vilk-demo"};
    ASSERT_TRUE(ParseDemoOptions(1, argv, options, error)) << error;
    CDemoHost host(options);
    ASSERT_TRUE(host.Start(error)) << error;
    std::vector<std::string> question;
    DialogSpy::last = nullptr;
    wxTheApp->CallAfter([&question] {
        wxDialog* dialog = WaitForHookedDialog();
        ASSERT_NE(dialog, nullptr);
        question = TextsOf(dialog);
        gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_NO);
    });
    const std::string elsewhere = vqtest::UseTempConfigHome() + "/elsewhere.vilk";
    VqOfferToAddToProject(nullptr, 6759, "Vilk", elsewhere.c_str());
    EXPECT_TRUE(Shows(question, "_Ja"));
    EXPECT_TRUE(Shows(question, "_Nein"));

    wxString tab;
    wxTheApp->CallAfter([&tab] {
        wxHtmlHelpDialog* help = WaitForShown<wxHtmlHelpDialog>();
        ASSERT_NE(help, nullptr);
        wxWindowList pending(help->GetChildren());
        while (!pending.empty()) {
            wxWindow* window = pending.front();
            pending.pop_front();
            if (auto* book = dynamic_cast<wxNotebook*>(window); book && book->GetPageCount() > 0) {
                tab = book->GetPageText(0);
                break;
            }
            for (wxWindow* child : window->GetChildren()) pending.push_back(child);
        }
        vqtest::ExpectDrawn(help, "demo-german-help", {help->GetHelpWindow()->GetHtmlWindow()});
        help->EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(VqShowHelp(nullptr, VQ_HELP_FILE_SELECTION));
    EXPECT_EQ(tab, "Inhalte");
}

TEST_F(DemoLanguageTest, MessagesDialogInGerman) {
    DemoOptions options;
    std::string error;
    const char* argv[] = {"vilk-demo"};
    ASSERT_TRUE(ParseDemoOptions(1, argv, options, error)) << error;
    CDemoHost host(options);
    ASSERT_TRUE(host.Start(error)) << error;
    CValidationMessageBuffer messages;
    host.Validate(vqtest::InvalidSample().c_str(), messages);
    auto* dialog = new CMessagesDialog(nullptr, "flood_map.vilk", messages);
    dialog->Show();
    vqtest::Settle();
    // The demo's title, the component's column heads and the toolkit's button, all German.
    EXPECT_EQ(dialog->GetTitle(), "Meldungen zu flood_map.vilk");
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(1), "Bedingungen");
    EXPECT_EQ(dialog->GetGrid()->GetColLabelValue(2), "In der Datei");
    EXPECT_TRUE(Shows(TextsOf(dialog), "_OK") || Shows(TextsOf(dialog), "OK"));
    vqtest::ExpectDrawn(dialog, "demo-german-messages", {dialog->GetGrid()});
    vqtest::DestroyNow(dialog);
}

}  // namespace
