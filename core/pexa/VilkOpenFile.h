// CVilkOpenFile: a data file open for the length of a scope.
#pragma once

#include "core/pexa/pexa.h"

/// Opens a file with vilkFileRead and, when it goes, closes the file and destroys the header
/// in that order; it also takes over handles that were opened otherwise. It moves but never
/// copies, so each file is closed exactly once.
class CVilkOpenFile {
public:
    CVilkOpenFile() = default;
    /// Opens `path`. On failure Result() holds the code and both handles are null.
    explicit CVilkOpenFile(const char* path) { m_result = vilkFileRead(path, &m_header, &m_file); }
    /// Opens `path` with vilkFileReadStatus: `flags` of it, and `status` (may be null) gets what
    /// it says of the file.
    CVilkOpenFile(const char* path, int flags, struct stat* status) {
        m_result = vilkFileReadStatus(path, flags, status, &m_header, &m_file);
    }
    /// Takes over the result and handles of a read made otherwise (a file read from memory).
    CVilkOpenFile(int result, VilkHeader* header, pexaFile* file)
        : m_result(result), m_header(header), m_file(file) {}
    CVilkOpenFile(CVilkOpenFile&& other) noexcept { Take(other); }
    CVilkOpenFile& operator=(CVilkOpenFile&& other) noexcept {
        if (this != &other) {
            Close();
            Take(other);
        }
        return *this;
    }
    CVilkOpenFile(const CVilkOpenFile&) = delete;
    CVilkOpenFile& operator=(const CVilkOpenFile&) = delete;
    ~CVilkOpenFile() { Close(); }

    /// Closes the file and destroys the header now; afterwards both handles are null.
    void Close() {
        if (m_file) vilkFileClose(m_header, &m_file);
        if (m_header) vilkHeaderDestroy(&m_header);
    }

    /// Hands both handles over to the caller, who closes them as Close does; afterwards this
    /// holds none.
    void Release(VilkHeader** header, pexaFile** file) {
        *header = m_header;
        *file = m_file;
        m_header = nullptr;
        m_file = nullptr;
    }

    /// VILK_NOERR when the file is open, else the code of the failed read.
    int Result() const { return m_result; }
    /// True when the file was read and is still open.
    bool IsOpen() const { return m_header != nullptr; }
    VilkHeader* Header() const { return m_header; }
    pexaFile* File() const { return m_file; }

private:
    void Take(CVilkOpenFile& other) {
        m_result = other.m_result;
        m_header = other.m_header;
        m_file = other.m_file;
        other.m_header = nullptr;
        other.m_file = nullptr;
    }

    int m_result = VILK_EINVAL;
    VilkHeader* m_header = nullptr;
    pexaFile* m_file = nullptr;
};
