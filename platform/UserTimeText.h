// Times written as the user writes them: strftime in the time locale of the process, or in a
// named locale, without changing the process's locale.
#pragma once

#include <ctime>

#include "platform/CString.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// True when times are written in the C (or POSIX) locale: the process's LC_TIME when `locale`
/// is null, else the named one; a name the system does not know counts as C.
bool VqIsPlainTimeLocale(const char* locale = nullptr);

/// True when `locale` names the C (or POSIX) locale itself, without asking the system.
bool VqIsPlainTimeLocaleName(const char* locale);

/// `time` formatted by strftime's `format` in the process's LC_TIME (`locale` null) or in the
/// named locale; "" when the name is unknown or the text would not fit.
CString VqFormatTime(const std::tm& time, const char* format, const char* locale = nullptr);

#pragma GCC visibility pop
