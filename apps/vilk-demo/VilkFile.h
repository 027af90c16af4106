// CDemoVilkFile: a Vilk file the demo holds open while it validates it.
#pragma once

#include "core/pexa/pexa.h"

/// A file read with the data-file library's vilkFileRead. When it goes it closes the file and
/// then destroys the header, the order the library asks for. It moves but never copies, so each
/// file is closed exactly once, also when it was opened on another thread and handed over.
class CDemoVilkFile {
public:
    CDemoVilkFile() = default;
    /// Opens `path`; on failure Result() holds the library's code and both handles are null.
    explicit CDemoVilkFile(const char* path) { m_result = vilkFileRead(path, &m_header, &m_file); }
    CDemoVilkFile(CDemoVilkFile&& other) noexcept { Take(other); }
    CDemoVilkFile& operator=(CDemoVilkFile&& other) noexcept {
        if (this != &other) {
            Close();
            Take(other);
        }
        return *this;
    }
    CDemoVilkFile(const CDemoVilkFile&) = delete;
    CDemoVilkFile& operator=(const CDemoVilkFile&) = delete;
    ~CDemoVilkFile() { Close(); }

    /// VILK_NOERR for a file that was read, else why not (vilkStrError names it).
    int Result() const { return m_result; }
    bool IsOpen() const { return m_header != nullptr; }
    VilkHeader* Header() const { return m_header; }
    pexaFile* File() const { return m_file; }

private:
    void Close() {
        vilkFileClose(m_header, &m_file);
        vilkHeaderDestroy(&m_header);
    }
    void Take(CDemoVilkFile& other) {
        m_result = other.m_result;
        m_header = other.m_header;
        m_file = other.m_file;
        other.m_header = nullptr;
        other.m_file = nullptr;
    }

    /// Nothing was opened yet: the code of a null argument.
    int m_result = VILK_EINVAL;
    VilkHeader* m_header = nullptr;
    pexaFile* m_file = nullptr;
};
