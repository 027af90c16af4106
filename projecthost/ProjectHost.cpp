// The project host protocol over the platform layer's synchronous messages.
#include "projecthost/ProjectHost.h"

#include <cstring>

#include "projecthost/ProjectEnvironment.h"

namespace {

/// Sends a list request to the host; the host's array or null.
const CStringArray* AskForList(const char* messageName) {
    // The environment is read again on each request, so a changed VQPROJECT takes effect at once.
    const HWND host = CVqProjectEnvironment::Read().GetHostWindow();
    if (!host) return nullptr;
    // The synchronous reply is taken as the address of a string array; a reply of 0 gives null.
    const LRESULT reply = SendMessage(host, RegisterWindowMessage(messageName), 0, 0);
    return reinterpret_cast<const CStringArray*>(reply);
}

}  // namespace

CString VqGetProjectFolder() {
    return CVqProjectEnvironment::Read().GetProjectFolder();
}

int VqGetProjectFileList(CStringArray& files) {
    const CStringArray* list = AskForList(VQM_GET_PROJECT_FILES);
    if (!list) return 0;
    // Existing entries of files are kept and the list is appended. When the host returned files
    // itself, its contents appear twice.
    if (list == &files) {
        const CStringArray copy(files);  // appending a range of itself
        files.Append(copy);
    } else {
        files.Append(*list);
    }
    return 1;
}

int VqGetProjectResultFileList(CStringArray& files) {
    const CStringArray* list = AskForList(VQM_GET_RESULT_FILES);
    if (!list) return 0;
    // Copy replaces the contents, unlike the project list's Append. When the reply is files
    // itself, it already holds the list.
    if (list != &files) files.Copy(*list);
    return 1;
}

int VqAddFileToProject(const char* path) {
    if (!path || !*path) return 0;
    const HWND host = CVqProjectEnvironment::Read().GetHostWindow();
    if (!host) return 0;
    // cbData counts the path's bytes without the terminating zero. dwData tags the request.
    COPYDATASTRUCT data{VQ_COPYDATA_ADD_FILE, DWORD(std::strlen(path)), const_cast<char*>(path)};
    return int(SendMessage(host, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)));
}

int VqIsFileIncludedInProject(const char* path) {
    CStringArray files;
    // No host, or no list, gives 0. The match ignores case.
    if (!path || !VqGetProjectFileList(files)) return 0;
    for (int i = 0; i < files.GetSize(); ++i)
        if (files[i].CompareNoCase(path) == 0) return 1;
    return 0;
}
