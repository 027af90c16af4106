// The demo's modes.
#include "DemoApp.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include <clocale>

#include "DemoFrame.h"
#include "DemoHost.h"
#include "DemoScreenshots.h"
#include "DemoTexts.h"

// The toolkit's texts (file chooser, save dialog, Yes/No, help window) follow the locale once it
// is set; wxWidgets' own come from its catalogue. The component writes numbers with a decimal
// point in every language and reads request values and dates in that form, so LC_NUMERIC stays
// C. A locale the system lacks leaves everything in English, as before.
void UseDemoUsersLanguage() {
    if (!wxUILocale::UseDefault()) return;
    std::setlocale(LC_NUMERIC, "C");
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->AddStdCatalog();
}

void ShowDemoError(const std::string& message) {
    wxMessageBox(wxString::FromUTF8(message), DemoT(DemoText::AppTitle), wxOK | wxICON_ERROR);
}

int RunDemoOpen(CDemoHost& host, DemoDialog dialog, std::FILE* out) {
    const DemoChoice choice = host.Run(dialog, nullptr);
    std::fprintf(out, "%s\n", FormatDemoChoice(choice).c_str());
    std::fflush(out);
    return choice.confirmed ? 0 : 1;
}

int RunDemo(CDemoHost& host) {
    const DemoOptions& options = host.GetOptions();
    if (options.open != DemoDialog::None) return RunDemoOpen(host, options.open, stdout);
    if (!options.screenshotDir.empty())
        return TakeDemoScreenshots(host, options.screenshotDir) == 0 ? 0 : 1;
    auto* frame = new CDemoFrame(host);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    return wxTheApp->OnRun();
}
