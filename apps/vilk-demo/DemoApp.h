// The demo application: starts the component's user interface on wxWidgets and runs one of the
// demo's modes.
#pragma once

#include <cstdio>
#include <string>

#include "DemoOptions.h"

class CDemoHost;

/// Sets the application up in the user's language, as a wxWidgets application should: the
/// user's locale (LANG, LC_ALL, ...) for the toolkit's own texts and dates, and wxWidgets'
/// catalogue. Call once wxWidgets has started. Numbers stay in the C locale.
void UseDemoUsersLanguage();

/// Shows `message` (UTF-8, in the user's words: why the demo cannot go on) in a message box.
void ShowDemoError(const std::string& message);

/// `--open`: runs the dialog, writes the one-line answer to `out` (flushed) and returns 0 for
/// a confirmed choice, 1 for Cancel.
int RunDemoOpen(CDemoHost& host, DemoDialog dialog, std::FILE* out);

/// The whole program after wxWidgets has been started and InitInstance called: the
/// interactive main window, `--open` or `--screenshots`. Returns the exit status.
int RunDemo(CDemoHost& host);
