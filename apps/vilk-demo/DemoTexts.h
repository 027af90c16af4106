// The demo's own texts, in English or German as the user's locale asks.
#pragma once

#include <wx/string.h>

#include <initializer_list>
#include <string>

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
    StatusOneFile,
    StatusResultFiles,
    StatusOneResultFile,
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
    ReportSummaryOne,
    ReportValid,
    ReportInvalid,
    ReportReading,
    ReportHint,
    ReportProgress,
    ReportProgressOne,
    ReportStopped,
    ReportStoppedOne,
    ReportStop,
    ReportSaveAs,
    ReportSaveTitle,
    ReportSaveTypes,
    ReportSaving,
    ReportSaveFailed,
    MessagesTitle,
    Close,
    DontUse,
    RoleOutside,
    AskAddFile,
    ErrorNeedsValue,
    ErrorUnknownOption,
    ErrorUnknownDialog,
    ErrorNoFolder,
    ErrorAmpersand,
    ErrorRequestJsonAt,
    ErrorRequestJson,
    ErrorRequestRead,
    ErrorRequestContent,
    AboutVersion,
    FileFilter,
};

/// The text in the user's language: German when the locale (LC_ALL, LC_MESSAGES, LANG) names
/// German, English otherwise.
wxString DemoT(DemoText text);
/// DemoT(text) as UTF-8 with its "%s" replaced by `values` in turn (texts for standard error
/// and for a message box alike).
std::string DemoF(DemoText text, std::initializer_list<std::string> values);
