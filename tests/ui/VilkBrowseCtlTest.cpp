// The browse control in a host's dialog: the events its parent gets, in order, with their ids and
// pointers; what it keeps after OK, Cancel, typing and the save dialog; XRC.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/modalhook.h>
#include <wx/sstream.h>
#include <wx/testing.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/ComponentResources.h"
#include "platform/ResourceModule.h"
#include "tests/support/ComponentLanguage.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/SelectorTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/ClassicSelectorDlg.h"
#include "ui/FileDialogStart.h"
#include "ui/SelectItemPage.h"
#include "ui/ThemeColours.h"
#include "ui/VilkBrowseCtl.h"

namespace {

using vqtest::Items;

const std::string kValid = vqtest::ValidSample();
constexpr int kControlId = 4711;

/// What the parent saw of one event.
struct Seen {
    wxEventType type;
    int id;
    wxObject* object;
    CVqFileSelectorDlg* selector;
    const CString* fileText;
    std::string string;
    std::string path;  // the selector's path during the OK event
};

/// A host dialog: the control sits on a panel, the dialog itself handles the events (they
/// travel up from the control).
class HostDialog : public wxDialog {
public:
    HostDialog() : wxDialog(nullptr, wxID_ANY, "Host") {
        auto* panel = new wxPanel(this);
        control = new CVilkBrowseCtl(panel, kControlId);
        other = new wxTextCtrl(panel, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(control, 0, wxEXPAND | wxALL, 8);
        sizer->Add(other, 0, wxEXPAND | wxALL, 8);
        panel->SetSizer(sizer);
        for (auto type :
             {VQ_EVT_VILKBROWSE_SETUP, VQ_EVT_VILKBROWSE_OK, VQ_EVT_VILKBROWSE_KILLFOCUS})
            Bind(type, &HostDialog::OnBrowseEvent, this);
        SetSize(500, 200);
        Show();
        // The focus starts in the other box: whether the window system gave the control's text
        // box the focus would otherwise depend on where earlier tests left the pointer, and a
        // text box losing the focus tells the parent so.
        other->SetFocus();
        vqtest::Settle();
    }

    void OnBrowseEvent(CVilkBrowseEvent& event) {
        CVqFileSelectorDlg* selector = event.GetSelector();
        seen.push_back({event.GetEventType(), event.GetId(), event.GetEventObject(), selector,
                        event.GetSelectedFileText(), event.GetString().ToStdString(),
                        selector ? selector->GetPathName().str() : std::string()});
        if (event.GetEventType() == VQ_EVT_VILKBROWSE_SETUP && configure) configure(*selector);
    }

    std::vector<wxEventType> Types() const {
        std::vector<wxEventType> types;
        for (const Seen& s : seen) types.push_back(s.type);
        return types;
    }

    CVilkBrowseCtl* control;
    wxTextCtrl* other;
    std::vector<Seen> seen;
    std::function<void(CVqFileSelectorDlg&)> configure;
};

/// Presses the browse button while `user` works the classic dialog from inside its modal loop.
void Browse(CVilkBrowseCtl* control, std::function<void(CClassicSelectorDlg&)> user) {
    vqtest::WhenClassicDialogOpens(std::move(user));
    vqtest::ClickButton(control->GetBrowseButton());
}

class VilkBrowseCtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        vqtest::UseTempConfigHome();
        unsetenv("VQPROJECT");
        CVqFileSelectorDlg::InitInstance();
        host = new HostDialog;
    }
    void TearDown() override {
        vqtest::DestroyNow(host);
        CVqFileSelectorDlg::ExitInstance();
    }
    HostDialog* host = nullptr;
};

TEST_F(VilkBrowseCtlTest, SetupLetsTheParentAddRequestsAndOkFollowsWithTheLivingSelector) {
    int rowsShown = -1;
    std::string filter, extension;
    host->configure = [&](CVqFileSelectorDlg& selector) {
        filter = selector.GetFilter().str();
        extension = selector.GetDefaultExtension().str();
        selector.AddRequestItemType(100001);
        selector.AddRequestItemType(100004);
    };
    Browse(host->control, [&rowsShown](CClassicSelectorDlg& dlg) {
        vqtest::SelectFile(dlg, kValid);
        rowsShown = dlg.GetSelectItemPage()->GetGrid()->GetNumberRows();
        vqtest::ClickButton(dlg.GetOkButton());
    });
    EXPECT_EQ(rowsShown, 2);  // one row per request the parent added
    EXPECT_EQ(filter, "VILK Files (*.vilk) |*.vilk |All Files (*.*) |*.*||");
    EXPECT_EQ(extension, "vilk");
    ASSERT_EQ(host->Types(), (std::vector<wxEventType>{6754, 6755}));
    for (const Seen& s : host->seen) {
        EXPECT_EQ(s.id, kControlId);
        EXPECT_EQ(s.object, host->control);
        EXPECT_EQ(s.fileText, nullptr);
    }
    ASSERT_NE(host->seen[0].selector, nullptr);
    EXPECT_EQ(host->seen[1].selector, host->seen[0].selector);
    EXPECT_EQ(host->seen[1].path, kValid);  // read from the selector during the event

    EXPECT_EQ(host->control->GetSelectedFile().str(), kValid);
    EXPECT_EQ(Items(&host->control->GetSelectedItems()), (std::vector<UINT>{1, 2}));
    wxTextCtrl* text = host->control->GetTextCtrl();
    EXPECT_EQ(text->GetValue().ToStdString(), kValid);
    EXPECT_EQ(text->GetInsertionPoint(), text->GetLastPosition());
}

TEST_F(VilkBrowseCtlTest, CancelKeepsFileItemsAndTextAndSendsOnlyTheSetup) {
    CUIntArray items;
    for (UINT n : {1u, 2u, 1u}) items.Add(n);
    host->control->SetInitialFile(kValid.c_str());
    host->control->SetInitialItems(items);
    std::vector<UINT> preselected;
    host->configure = [&](CVqFileSelectorDlg& selector) {
        vqtest::AddBoundaryRequests(selector);
        preselected = Items(selector.GetSelectedItems());
    };
    Browse(host->control, [](CClassicSelectorDlg& dlg) {
        vqtest::SelectFile(dlg, vqtest::InvalidSample());
        vqtest::ClickButton(dlg.GetCancelButton());
    });
    EXPECT_EQ(preselected, (std::vector<UINT>{1, 2, 1}));  // the kept items reach the selector
    EXPECT_EQ(host->Types(), (std::vector<wxEventType>{6754}));
    EXPECT_EQ(host->control->GetSelectedFile().str(), kValid);
    EXPECT_EQ(Items(&host->control->GetSelectedItems()), (std::vector<UINT>{1, 2, 1}));
    EXPECT_EQ(host->control->GetTextCtrl()->GetValue().ToStdString(), kValid);
}

/// A host's own selector class, made by its own control.
class CountingSelector : public CVqFileSelectorDlg {
public:
    using CVqFileSelectorDlg::CVqFileSelectorDlg;
    static int made;
};
int CountingSelector::made = 0;

class HostBrowseCtl : public CVilkBrowseCtl {
public:
    using CVilkBrowseCtl::CVilkBrowseCtl;
    CVqFileSelectorDlg* CreateFileSelector(const CString& extension, const CString& file,
                                           const CString& filter,
                                           const CUIntArray& items) override {
        ++CountingSelector::made;
        arguments = {extension.str(), file.str(), filter.str()};
        return new CountingSelector(extension, file, filter, items, 1);
    }
    std::vector<std::string> arguments;
};

TEST_F(VilkBrowseCtlTest, ADerivedControlSuppliesItsOwnSelector) {
    auto* control = new HostBrowseCtl(host, 12, kValid.c_str());
    control->SetExtension("dat");
    control->SetFilter("Data (*.dat)|*.dat||");
    bool hostsOwnSelector = false;
    host->configure = [&hostsOwnSelector](CVqFileSelectorDlg& selector) {
        hostsOwnSelector = dynamic_cast<CountingSelector*>(&selector) != nullptr;
    };
    Browse(control, [](CClassicSelectorDlg& dlg) { vqtest::ClickButton(dlg.GetCancelButton()); });
    EXPECT_EQ(CountingSelector::made, 1);
    EXPECT_TRUE(hostsOwnSelector);
    EXPECT_EQ(control->arguments,
              (std::vector<std::string>{"dat", kValid, "Data (*.dat)|*.dat||"}));
    ASSERT_EQ(host->seen.size(), 1u);
    EXPECT_EQ(host->seen[0].id, 12);
}

TEST_F(VilkBrowseCtlTest, LeavingTheTextBoxTakesTheTypedTextAndTellsTheParent) {
    wxTextCtrl* text = host->control->GetTextCtrl();
    text->SetFocus();
    vqtest::Settle();
    text->ChangeValue("/home/anna/typed.vilk");
    host->other->SetFocus();
    vqtest::WaitUntil([this] { return !host->seen.empty(); }, "the parent to hear of the text");
    ASSERT_EQ(host->Types(), (std::vector<wxEventType>{6756}));
    const Seen& s = host->seen[0];
    EXPECT_EQ(s.id, kControlId);
    EXPECT_EQ(s.selector, nullptr);
    ASSERT_NE(s.fileText, nullptr);
    EXPECT_EQ(s.fileText->str(), "/home/anna/typed.vilk");
    EXPECT_EQ(s.string, "/home/anna/typed.vilk");
    EXPECT_EQ(host->control->GetSelectedFile().str(), "/home/anna/typed.vilk");
    // A file that is not there is marked (red, a tooltip saying so); one that is, is not.
    EXPECT_EQ(text->GetToolTipText(), "There is no file /home/anna/typed.vilk.");
    EXPECT_EQ(text->GetForegroundColour(), VqErrorTextColour(VqTextBackgroundOf(text)));
    text->SetFocus();
    vqtest::Settle();
    text->ChangeValue(kValid);
    host->other->SetFocus();
    vqtest::WaitUntil([this] { return host->seen.size() == 2; }, "the parent to hear again");
    EXPECT_EQ(host->seen.back().string, kValid);
    EXPECT_EQ(text->GetToolTipText(), "");
    EXPECT_NE(text->GetForegroundColour(), VqErrorTextColour(VqTextBackgroundOf(text)));
}

/// The user of the save dialog: types `path` and presses Save (Cancel when `path` is empty), and
/// answers a question that follows with `answer`.
class SaveDialogUser : public wxModalDialogHook {
public:
    SaveDialogUser(std::string path, int answer = wxID_NONE)
        : m_path(std::move(path)), m_answer(answer) {
        Register();
    }
    ~SaveDialogUser() override { Unregister(); }
    int questions = 0;
    std::string folder, name;  // where the save dialog started

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialog*>(dialog)) {
            ++questions;
            return m_answer;
        }
        auto* save = dynamic_cast<wxFileDialog*>(dialog);
        if (!save) return wxID_NONE;
        folder = save->GetDirectory().utf8_string();
        name = save->GetFilename().utf8_string();
        // The native dialog takes the path once it is on the screen.
        wxTheApp->CallAfter([save, path = m_path] {
            vqtest::WaitUntil([save] { return save->IsShown(); }, "the save dialog on the screen");
            vqtest::Settle();
            if (!path.empty()) {
                save->SetPath(path);
                vqtest::WaitUntil([save, &path] { return save->GetPath().utf8_string() == path; },
                                  "the save dialog to take " + path);
            }
            // What the native dialog's own buttons send.
            wxCommandEvent button(wxEVT_BUTTON, path.empty() ? wxID_CANCEL : wxID_OK);
            button.SetEventObject(save);
            save->HandleWindowEvent(button);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::string m_path;
    int m_answer;
};

TEST_F(VilkBrowseCtlTest, SaveModeKeepsTheNameAndSendsNothing) {
    namespace fs = std::filesystem;
    const vqtest::TestFolder folder;
    const fs::path dir = folder.Dir();
    folder.Put("old.vilk", "");
    CVilkBrowseCtl* control = host->control;
    control->SetFileSaveMode(1);
    std::string startFolder, startName;
    const auto saveAs = [&](const fs::path& path, int answer = wxID_NONE) {
        SaveDialogUser user(path.string(), answer);
        control->OnBrowse();
        startFolder = user.folder;
        startName = user.name;
        return user.questions;
    };

    // Without a file the save dialog starts in the user's home (there is no project); then
    // beside the control's file, on its name.
    EXPECT_EQ(saveAs(dir / "new.vilk"), 0);
    EXPECT_EQ(startFolder, wxGetHomeDir().utf8_string());
    EXPECT_EQ(startName, "");
    EXPECT_EQ(control->GetSelectedFile().str(), (dir / "new.vilk").string());
    EXPECT_EQ(control->GetTextCtrl()->GetInsertionPoint(),
              control->GetTextCtrl()->GetLastPosition());

    // A name without an extension gets "vilk"; a new name needs no question ...
    EXPECT_EQ(saveAs(dir / "run2"), 0);
    EXPECT_EQ(startFolder, dir.string());
    EXPECT_EQ(startName, "new.vilk");
    EXPECT_EQ(control->GetSelectedFile().str(), (dir / "run2.vilk").string());
    // ... an existing one does: No keeps the earlier name, Yes takes it.
    EXPECT_EQ(saveAs(dir / "old", wxID_NO), 1);
    EXPECT_EQ(control->GetSelectedFile().str(), (dir / "run2.vilk").string());
    EXPECT_EQ(saveAs(dir / "old", wxID_YES), 1);
    EXPECT_EQ(control->GetSelectedFile().str(), (dir / "old.vilk").string());

    // Cancel changes nothing.
    saveAs(fs::path());
    EXPECT_EQ(control->GetSelectedFile().str(), (dir / "old.vilk").string());
    // Neither a setup nor an OK event. (The text box may tell that it lost the focus to the save
    // dialog: whether it had the focus depends on where earlier window tests left the pointer.)
    std::vector<wxEventType> types = host->Types();
    types.erase(std::remove(types.begin(), types.end(), VQ_EVT_VILKBROWSE_KILLFOCUS), types.end());
    EXPECT_EQ(types, std::vector<wxEventType>{});
}

TEST(FileDialogStart, BesideTheFileElseInTheProjectFolderElseAtHome) {
    namespace fs = std::filesystem;
    const vqtest::TestFolder folder;
    const fs::path dir = folder.Dir();
    unsetenv("VQPROJECT");
    const auto start = [](const std::string& file) {
        const VqFileDialogStart s = VqFileDialogStartFor(file.c_str());
        return std::make_pair(s.folder.utf8_string(), s.name.utf8_string());
    };
    using Start = std::pair<std::string, std::string>;
    EXPECT_EQ(start((dir / "new.vilk").string()), Start(dir.string(), "new.vilk"));
    EXPECT_EQ(start(dir.string() + "/"), Start(dir.string() + "/", ""));
    const Start home(wxGetHomeDir().utf8_string(), "");
    EXPECT_EQ(start(""), home);
    EXPECT_EQ(start("typed.vilk"), home);  // never the working directory
    EXPECT_EQ(start("/nonexistent/vq/a.vilk"), home);
    setenv("VQPROJECT", ("test&" + dir.string() + "&p&0").c_str(), 1);
    EXPECT_EQ(start(""), Start(dir.string(), ""));
    EXPECT_EQ(start("/nonexistent/vq/a.vilk"), Start(dir.string(), ""));
    unsetenv("VQPROJECT");
}

TEST_F(VilkBrowseCtlTest, BuiltFromXrcWithItsPropertiesAndSizedAsOneControl) {
    const char xrc[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="hostPanel">
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><flag>wxEXPAND</flag>
        <object class="CVilkBrowseCtl" name="resultFile">
          <value>/runs/out.vilk</value>
          <filter>Results (*.res)|*.res||</filter>
          <extension>res</extension>
          <savemode>1</savemode>
        </object>
      </object>
    </object>
  </object>
</resource>)";
    wxStringInputStream input(xrc);
    auto* document = new wxXmlDocument;
    ASSERT_TRUE(document->Load(input));
    ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document, "browse-test"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(host, "hostPanel");
    ASSERT_NE(panel, nullptr);
    auto* control = dynamic_cast<CVilkBrowseCtl*>(panel->FindWindow(XRCID("resultFile")));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetSelectedFile().str(), "/runs/out.vilk");
    EXPECT_EQ(control->GetFilter().str(), "Results (*.res)|*.res||");
    // The default filter speaks the component's language; a host's own stays as it is.
    CVilkBrowseCtl plain(host, wxID_ANY);
    {
        vqtest::ComponentLanguage german("de");
        EXPECT_EQ(control->GetFilter().str(), "Results (*.res)|*.res||");
        EXPECT_EQ(plain.GetFilter().str(),
                  "VILK-Dateien (*.vilk) |*.vilk |Alle Dateien (*.*) |*.*||");
    }
    EXPECT_EQ(plain.GetFilter().str(), CVilkBrowseCtl::kDefaultFilter);
    EXPECT_EQ(control->GetExtension().str(), "res");
    EXPECT_EQ(control->GetFileSaveMode(), 1);

    panel->SetSize(400, 100);
    panel->Layout();
    vqtest::Settle();
    const wxRect text = control->GetTextCtrl()->GetRect();
    const wxRect button = control->GetBrowseButton()->GetRect();
    EXPECT_EQ(control->GetSize().GetWidth(), 400);
    EXPECT_GT(button.x, text.GetRight());        // the button right of the text
    EXPECT_LE(button.GetRight(), 400);           // inside the control
    EXPECT_EQ(button.height, text.height);       // as high as the text box
    EXPECT_LT(button.width, 2 * button.height);  // small
    EXPECT_GT(text.width, 300);                  // the text takes the rest
}

}  // namespace
