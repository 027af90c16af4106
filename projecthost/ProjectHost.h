// The project host protocol: the component asks the host window named in "VQPROJECT" for the
// project's files and result files and asks it to add a file. Every call reads the variable
// afresh and sends synchronously; the host answers in the same process.
#pragma once

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Window.h"

/// Name of the registered message that asks for the project's files. Reply: the address of the
/// host's CStringArray of full paths (in the host's order), or 0 when there is none. The array
/// must stay valid until the call returns; the component copies it at once and never frees it.
inline constexpr char VQM_GET_PROJECT_FILES[] = "VQM_GET_PROJECT_FILES";
/// Name of the registered message that asks for the project's result files; reply as above.
inline constexpr char VQM_GET_RESULT_FILES[] = "VQM_GET_RESULT_FILES";
/// `dwData` of the WM_COPYDATA that asks the host to add a file to the project. `lpData` holds
/// the path, `cbData` its length in bytes without the terminating zero.
inline constexpr ULONG_PTR VQ_COPYDATA_ADD_FILE = 1;

// The host protocol's calls are part of the component's host interface. (The names above are
// constants of this header: every user has them, none is exported.)
#pragma GCC visibility push(default)

/// Field 2 of "VQPROJECT", the project folder; empty when there is none.
CString VqGetProjectFolder();

/// Appends the host's project files to `files` (which is not emptied first) and returns 1; 0,
/// appending nothing, when the host cannot be reached or replies 0.
int VqGetProjectFileList(CStringArray& files);

/// As VqGetProjectFileList for the result files, except that on a nonzero reply `files` is
/// emptied before the host's paths are added.
int VqGetProjectResultFileList(CStringArray& files);

/// Asks the host to add `path` to the project and returns the host's reply; 0 when the host
/// cannot be reached or the path is null or empty (nothing is sent then).
int VqAddFileToProject(const char* path);

/// 1 when `path` equals one of the project's files, ignoring ASCII case; 0 otherwise, also when
/// the list cannot be had.
int VqIsFileIncludedInProject(const char* path);

#pragma GCC visibility pop
