// English and German texts of the demo.
#include "DemoTexts.h"

#include <cstdlib>
#include <cstring>

namespace {

// One text in both languages, each a UTF-8 byte string that DemoT converts with FromUTF8. Where a
// text goes on after a backslash-x escape with a letter that is a hex digit, the literal is split
// in two, because an escape takes in every hex digit that follows it.
struct Entry {
    // The key DemoT looks up. The table is searched in order, so a key listed twice gives its
    // first entry.
    DemoText key;
    const char* english;
    // Used when the locale variables ask for German; it may equal the English text, as it does for
    // ColumnName.
    const char* german;
};

// clang-format off
const Entry kTexts[] = {
    {DemoText::AppTitle, "Vilk demo", "Vilk-Demo"},
    {DemoText::NoProject, "Running without a project", "Ohne Projekt gestartet"},
    {DemoText::ProjectFolder, "Project folder: %s", "Projektordner: %s"},
    {DemoText::ColumnName, "Name", "Name"},
    {DemoText::ColumnFolder, "Folder", "Ordner"},
    {DemoText::ColumnRole, "Role", "Rolle"},
    {DemoText::ColumnVerdict, "Verdict", "Ergebnis"},
    {DemoText::RoleProject, "project file", "Projektdatei"},
    {DemoText::RoleResult, "result file", "Ergebnisdatei"},
    {DemoText::RoleAdded, "added", "hinzugef\xC3\xBCgt"},
    {DemoText::MenuFile, "&File", "&Datei"},
    {DemoText::MenuAddFiles, "&Add Files to Project...\tCtrl+O", "Dateien zum Projekt &hinzuf\xC3\xBCgen...\tCtrl+O"},
    {DemoText::MenuQuit, "&Quit\tCtrl+Q", "&Beenden\tCtrl+Q"},
    {DemoText::MenuDialogs, "&Dialogs", "D&ialoge"},
    {DemoText::MenuSelector, "&Selector...\tCtrl+S", "&Auswahl...\tCtrl+S"},
    {DemoText::MenuClassic, "&Classic Selector...", "&Klassische Auswahl..."},
    {DemoText::MenuProjectFile, "&Project File...", "&Projektdatei..."},
    {DemoText::MenuBrowse, "&Browse Controls...", "&Durchsuchen-Felder..."},
    {DemoText::MenuProject, "&Project", "&Projekt"},
    {DemoText::MenuResultFile, "&Result File\tCtrl+E", "&Ergebnisdatei\tCtrl+E"},
    {DemoText::MenuValidate, "&Validate Project\tCtrl+R", "Projekt &pr\xC3\xBC" "fen\tCtrl+R"},
    {DemoText::MenuHelp, "&Help", "&Hilfe"},
    {DemoText::MenuAbout, "&About", "\xC3\x9C&" "ber"},
    {DemoText::AboutText,
     "A host application of the VqVilkSelection component: it serves a project's files to the "
     "component's dialogs and shows what they return.",
     "Eine Host-Anwendung der Komponente VqVilkSelection: Sie liefert den Dialogen der Komponente "
     "die Dateien eines Projekts und zeigt, was sie zur\xC3\xBC" "ckgeben."},
    {DemoText::LastChoice, "Last choice:", "Letzte Auswahl:"},
    {DemoText::NoChoiceYet, "none yet", "noch keine"},
    {DemoText::Cancelled, "cancelled", "abgebrochen"},
    {DemoText::StatusFiles, "%d files", "%d Dateien"},
    {DemoText::StatusOneFile, "1 file", "1 Datei"},
    {DemoText::StatusResultFiles, "%d result files", "%d Ergebnisdateien"},
    {DemoText::StatusOneResultFile, "1 result file", "1 Ergebnisdatei"},
    {DemoText::AddFilesTitle, "Add Files to Project", "Dateien zum Projekt hinzuf\xC3\xBCgen"},
    {DemoText::BrowseTitle, "Browse Controls", "Durchsuchen-Felder"},
    {DemoText::BrowseLevel, "Water level (calendar time axis):", "Wasserstand (Kalenderzeitachse):"},
    {DemoText::BrowseAny, "Any number of items:", "Beliebig viele Elemente:"},
    {DemoText::BrowseSave, "Save results as:", "Ergebnisse speichern als:"},
    {DemoText::BrowseNothing, "nothing chosen", "nichts gew\xC3\xA4hlt"},
    {DemoText::BrowseHolds, "file: %s   items: %s", "Datei: %s   Elemente: %s"},
    {DemoText::BrowseEvents, "Events received by this dialog:", "Von diesem Dialog empfangene Ereignisse:"},
    {DemoText::EventSetup, "%d setup (control %d): requests added", "%d setup (Feld %d): Anforderungen gesetzt"},
    {DemoText::EventOk, "%d OK (control %d): %s", "%d OK (Feld %d): %s"},
    {DemoText::EventKillFocus, "%d focus left (control %d): \"%s\"", "%d Fokus verlassen (Feld %d): \"%s\""},
    {DemoText::ReportTitle, "Validation of the Project", "Pr\xC3\xBC" "fung des Projekts"},
    {DemoText::ReportSummary, "%d of %d files valid against %s", "%d von %d Dateien g\xC3\xBCltig gegen %s"},
    {DemoText::ReportSummaryOne, "%d of %d file valid against %s", "%d von %d Datei g\xC3\xBCltig gegen %s"},
    {DemoText::ReportValid, "valid", "g\xC3\xBCltig"},
    {DemoText::ReportInvalid, "invalid", "ung\xC3\xBCltig"},
    {DemoText::ReportReading, "still reading\xE2\x80\xA6", "wird noch gelesen\xE2\x80\xA6"},
    {DemoText::ReportHint,
     "Double-click a file (or press Enter) to see its messages in a window of their own.",
     "Doppelklick auf eine Datei (oder die Eingabetaste) zeigt ihre Meldungen in einem eigenen "
     "Fenster."},
    {DemoText::ReportProgress, "%d of %d files validated", "%d von %d Dateien gepr\xC3\xBC" "ft"},
    {DemoText::ReportProgressOne, "%d of %d file validated", "%d von %d Datei gepr\xC3\xBC" "ft"},
    {DemoText::ReportStopped, "Stopped after %d of %d files", "Angehalten nach %d von %d Dateien"},
    {DemoText::ReportStoppedOne, "Stopped after %d of %d file", "Angehalten nach %d von %d Datei"},
    {DemoText::ReportStop, "&Stop", "&Anhalten"},
    {DemoText::ReportSaveAs, "Save &As\xE2\x80\xA6", "Speichern &unter\xE2\x80\xA6"},
    {DemoText::ReportSaveTitle, "Save the Report", "Bericht speichern"},
    {DemoText::ReportSaveTypes, "HTML page (*.html)|*.html|CSV table (*.csv)|*.csv",
     "HTML-Seite (*.html)|*.html|CSV-Tabelle (*.csv)|*.csv"},
    {DemoText::ReportSaving, "Writing the report: %d of %d files", "Bericht wird geschrieben: %d von %d Dateien"},
    {DemoText::ReportSaveFailed, "The report could not be saved as %s: %s",
     "Der Bericht konnte nicht als %s gespeichert werden: %s"},
    {DemoText::MessagesTitle, "Messages for %s", "Meldungen zu %s"},
    {DemoText::Close, "Close", "Schlie\xC3\x9F" "en"},
    {DemoText::DontUse, "Don't use", "Nicht verwenden"},
    {DemoText::RoleOutside, "opened, not in the project", "ge\xC3\xB6" "ffnet, nicht im Projekt"},
    {DemoText::AskAddFile, "%s is not one of the project's files. Add it to the project?",
     "%s geh\xC3\xB6rt nicht zu den Dateien des Projekts. Zum Projekt hinzuf\xC3\xBCgen?"},
    {DemoText::ErrorNeedsValue, "The option %s needs a value.", "Die Option %s braucht einen Wert."},
    {DemoText::ErrorUnknownOption, "There is no option %s.", "Die Option %s gibt es nicht."},
    {DemoText::ErrorUnknownDialog,
     "There is no dialog \"%s\" to open: --open takes selector, classic or project-file.",
     "Den Dialog \xE2\x80\x9E%s\xE2\x80\x9C gibt es nicht: --open nimmt selector, classic oder project-file."},
    {DemoText::ErrorNoFolder, "The project folder %s is no folder.", "Der Projektordner %s ist kein Ordner."},
    {DemoText::ErrorAmpersand,
     "The path of the project folder %s contains \"&\", which the dialogs cannot be told. Choose a folder without it.",
     "Der Pfad des Projektordners %s enth\xC3\xA4lt \"&\", den die Dialoge nicht erfahren k\xC3\xB6nnen. W\xC3\xA4hlen Sie einen Ordner ohne dieses Zeichen."},
    {DemoText::ErrorRequestJsonAt, "The request file %s is not valid JSON: line %s, column %s.",
     "Die Anforderungsdatei %s ist kein g\xC3\xBCltiges JSON: Zeile %s, Spalte %s."},
    {DemoText::ErrorRequestJson, "The request file %s is not valid JSON.",
     "Die Anforderungsdatei %s ist kein g\xC3\xBCltiges JSON."},
    {DemoText::ErrorRequestRead, "The request file %s cannot be read: %s.",
     "Die Anforderungsdatei %s kann nicht gelesen werden: %s."},
    {DemoText::ErrorRequestContent, "The request file %s cannot be used: %s",
     "Die Anforderungsdatei %s ist nicht verwendbar: %s"},
    {DemoText::AboutVersion, "Version %s", "Version %s"},
    {DemoText::FileFilter, "VILK Files (*.vilk)|*.vilk|All Files (*.*)|*.*||",
     "VILK-Dateien (*.vilk)|*.vilk|Alle Dateien (*.*)|*.*||"},
};
// clang-format on

// The locale variables as the component's language library reads them: the first one set and
// not empty decides, whether or not the system has that locale installed.
bool UserWantsGerman() {
    // Decided on the first call and kept, so changes to the environment after that do not switch
    // the language.
    static const bool german = [] {
        // The order gives LC_ALL precedence: LC_ALL=C with LANG=de_DE.UTF-8 means English, while
        // an empty LC_ALL is passed over and LANG=de_DE.UTF-8 then means German.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // Only the first two characters count, so "de", "de_AT" and "de_CH.UTF-8" all choose
            // German.
            if (value && *value) return std::strncmp(value, "de", 2) == 0;
        }
        // No variable is set to a non-empty value, so the texts are English.
        return false;
    }();
    return german;
}

}  // namespace

// Fills each "%s" of the text with the next value, in order. Other sequences such as "%d" are
// copied unchanged, a "%s" left over when the values run out stays as written, and surplus values
// are dropped. ErrorUnknownOption with {"-x"} gives "There is no option -x."
std::string DemoF(DemoText text, std::initializer_list<std::string> values) {
    // The text is taken as UTF-8 bytes and the values are appended byte for byte, so the result is
    // UTF-8 whenever the values are.
    std::string format = DemoT(text).utf8_string(), result;
    auto value = values.begin();
    // Walks the text byte by byte, so a character of several bytes is copied whole, one piece at a
    // time.
    for (size_t i = 0; i < format.size(); ++i) {
        // The bound keeps a '%' at the very end from reading past the text; that '%' is copied
        // like any other character.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            value != values.end()) {
            // A value is inserted as it is and never scanned again, so a "%s" inside it stays.
            result += *value++;
            // Steps over the 's' as well as the '%'.
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

// A linear search of kTexts; the language flag is read on every call but is fixed after the first
// one.
wxString DemoT(DemoText text) {
    for (const Entry& entry : kTexts)
        if (entry.key == text)
            return wxString::FromUTF8(UserWantsGerman() ? entry.german : entry.english);
    // A key with no entry in kTexts gives an empty string, and DemoF then gives an empty result.
    return wxString();
}
