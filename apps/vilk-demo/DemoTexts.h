// The demo's own texts, in English or German as the user's locale asks.
#pragma once

#include <wx/string.h>

/// Every text of the demo's own windows (the component's dialogs bring their own).
enum class DemoText {
    AppTitle,
    NoProject,
    ProjectFolder,
    ColumnName,
    ColumnFolder,
    ColumnRole,
    ColumnVerdict,
    RoleProject,
    RoleResult,
    RoleAdded,
    MenuFile,
    MenuAddFiles,
    MenuQuit,
    MenuDialogs,
    MenuSelector,
    MenuClassic,
    MenuProjectFile,
    MenuBrowse,
    MenuProject,
    MenuResultFile,
    MenuValidate,
    MenuHelp,
    MenuAbout,
    AboutText,
    LastChoice,
    NoChoiceYet,
    Cancelled,
    StatusFiles,
    AddFilesTitle,
    BrowseTitle,
    BrowseLevel,
    BrowseAny,
    BrowseSave,
    BrowseNothing,
    BrowseHolds,
    BrowseEvents,
    EventSetup,
    EventOk,
    EventKillFocus,
    ReportTitle,
    ReportSummary,
    ReportValid,
    ReportInvalid,
    ReportReading,
    ReportHint,
    ReportProgress,
    ReportStopped,
    ReportStop,
    MessagesTitle,
    Close,
    FileFilter,
};

/// The text in the user's language: German when the locale (LC_ALL, LC_MESSAGES, LANG) names
/// German, English otherwise.
wxString DemoT(DemoText text);
