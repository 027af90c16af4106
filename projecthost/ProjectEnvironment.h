// The host's project as the environment variable "VQPROJECT" describes it: "&"-separated fields,
// field 2 the project folder, field 4 the host window's handle in hexadecimal.
#pragma once

#include <vector>

#include "platform/CString.h"
#include "platform/Window.h"

/// One reading of "VQPROJECT", cut into its fields. Several "&" in a row count as one separator,
/// so no field is ever empty. Fields 1 and 3 belong to the host and are not interpreted.
class CVqProjectEnvironment {
public:
    /// Reads the variable now; an absent variable gives no fields.
    static CVqProjectEnvironment Read();
    /// Cuts `value` (null = no fields).
    explicit CVqProjectEnvironment(const char* value);

    int GetFieldCount() const { return int(m_fields.size()); }
    /// Field `number`, counted from 1; empty when there is no such field.
    CString GetField(int number) const;
    /// Field 2: the project folder, the base of the relative paths the dialogs show.
    CString GetProjectFolder() const { return GetField(2); }
    /// The window that answers the project messages: field 4 read as a hexadecimal 32-bit number.
    /// 0 (the host cannot be reached) with fewer than four fields, or when field 4 does not
    /// convert or converts to 0.
    HWND GetHostWindow() const;

    /// Reads a handle written in hexadecimal: blanks, an optional "0x", then hex digits up to the
    /// first other character (which ends the number, as with "%x"). False when no digit comes, the
    /// number is 0 or needs more than 32 bits; a sign is not accepted.
    static bool ParseHandle(const char* text, DWORD& value);

private:
    std::vector<CString> m_fields;
};
