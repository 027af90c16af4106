// Resource modules: the string tables of a component per language,
// and the process-wide current resource module.
#pragma once

#include <cstddef>

#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// One string of a string table.
struct VqStringEntry {
    UINT id;
    const char* text;
};

/// Registers (or replaces) the resource module `name` in language `language` ("en", "de", …).
/// The tables must outlive the process (static data). Returns its handle.
HINSTANCE AfxRegisterResourceModule(const char* name, const char* language,
                                    const VqStringEntry* strings, size_t count);
/// Forgets the string table of `module`, whose texts belong to a library that is being unloaded:
/// the handle stays valid (a host may still hold it) and gives no texts until the module is
/// registered again. Null does nothing.
void AfxUnregisterResourceModule(HINSTANCE module);
/// The module registered under name and language, or null.
HINSTANCE AfxFindResourceModule(const char* name, const char* language);

const char* AfxGetResourceModuleLanguage(HINSTANCE module);

/// Text `id` of the module's string table, or null when the module or the text is missing.
const char* AfxLoadResourceString(HINSTANCE module, UINT id);

/// The framework's current resource module (null until someone sets one).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

/// Makes a module current for the lifetime of the object and restores the previous one when it
/// goes out of scope, also on early return or exception.
class CVqResourceSwitch {
public:
    explicit CVqResourceSwitch(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
        AfxSetResourceHandle(module);
    }
    ~CVqResourceSwitch() { AfxSetResourceHandle(m_previous); }
    CVqResourceSwitch(const CVqResourceSwitch&) = delete;
    CVqResourceSwitch& operator=(const CVqResourceSwitch&) = delete;
    HINSTANCE Previous() const { return m_previous; }

private:
    HINSTANCE m_previous;
};

#pragma GCC visibility pop
