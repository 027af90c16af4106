// CQuarbRegistry: the product family's per-user settings store (sections of named values).
#pragma once

#include <map>
#include <string>

#include "platform/CString.h"
#include "platform/Types.h"

// The settings library's interface: everything declared here is exported.
#pragma GCC visibility push(default)

/// Product areas of the settings store. Every area shares the one per-user file of the component.
enum QuarbProductAreas { QUARB_AREA_NONE = 0, QUARB_AREA_VQ = 1 };

/// Settings of the current user, kept in one text file
/// $XDG_CONFIG_HOME/VqVilkSelection/settings.ini (XDG_CONFIG_HOME defaults to ~/.config).
/// The file holds "[section]" lines followed by "entry=value" lines. Registry keys and profile
/// sections are the same thing: a key opened with Open is the section of that name.
///
/// A file that cannot be read, or that holds a line of any other form, is read as empty. Only a
/// regular file is read: anything else in the file's place (a FIFO, a folder, a device) reads as
/// empty without blocking, and writes then fail and leave it alone. Writes go to a temporary file
/// in the same folder that is then renamed over the settings file, so a reader never sees a
/// half-written file. A write over a corrupt file starts from an empty store (the corrupt content
/// is unusable anyway); the corrupt file is first kept as settings.ini.corrupt.
class CQuarbRegistry {
public:
    /// `area` and `access` are accepted for the product family's interface; all areas share the
    /// one store and every access may read and write.
    explicit CQuarbRegistry(int area = QUARB_AREA_VQ, int access = 1);

    /// Opens the key (section) `key`. With `create` 0 it fails (FALSE) when the section does not
    /// exist; with `create` nonzero it always succeeds (the section is written on the first write).
    BOOL Open(LPCTSTR key, int create);
    /// The value `name` of the opened key, or `defaultValue` when the key is not open, the value
    /// is missing or the store is unreadable.
    CString Read(LPCTSTR name, LPCTSTR defaultValue = "") const;
    /// Writes the text value `name` of the opened key. FALSE when no key is open or the write
    /// fails.
    BOOL Write(LPCTSTR name, LPCTSTR value);

    /// Reads an unsigned number. Returns TRUE and sets `value` when the entry exists and is a
    /// decimal number that fits 32 bits; otherwise FALSE and `value` is unchanged.
    static BOOL ReadProfile(int area, LPCTSTR section, LPCTSTR entry, DWORD& value);
    /// Writes an unsigned number. FALSE when the store cannot be written.
    static BOOL WriteProfile(int area, LPCTSTR section, LPCTSTR entry, DWORD value);

    /// Path of the settings file for the current environment.
    static std::string StorePath();

private:
    std::string m_key;
    bool m_open = false;
};

#pragma GCC visibility pop
