// Paths of project files as the project dialogs show and resolve them: a file's folder relative
// to the project folder ("./", "./d", "../", "../Q") and back. POSIX paths, "/" as separator;
// names compare with case, as the file system does.
#pragma once

#include "platform/CString.h"

/// The folder of `file` relative to `folder`, as the "Path" column shows it: "./" for a file in
/// the folder itself, "./d" for one in its subfolder d, "../" for one in the parent, "../Q" for
/// one in the sibling Q, "../../" two levels up. Both paths are read lexically ("." and empty
/// components dropped, ".." taken back); a trailing "/" on the folder changes nothing. Empty when
/// either path is not absolute or `file` names no file (the root).
CString VqGetRelativePathName(const CString& folder, const CString& file);

/// Resolves a relative folder as VqGetRelativePathName writes it against `base`: "./x" gives
/// base/x ("./" gives base/), each leading "../" takes one folder off the base (never above
/// "/"), anything else is appended to the base. An absolute base is read lexically like the
/// folder of VqGetRelativePathName, so a base written "/P/" resolves as "/P"; a relative base
/// only loses trailing "/".
CString VqGetAbsolutePathName(const CString& base, const CString& relativeFolder);

/// The full path of a listed file from the project folder, its "Path" text and its name: the
/// resolved folder, a "/" unless it ends in one, then the name.
CString VqGetRowPathName(const CString& projectFolder, const CString& relativeFolder,
                         const CString& name);

/// Splits `path` at its last "/": `folder` gets the part before it, `name` the part after it.
/// 0, leaving both untouched, for an empty path or one without "/"; 1 otherwise.
int VqFilePathNameParser(const CString& path, CString& folder, CString& name);

/// `path` made absolute against the working directory when it is relative, then written
/// lexically normal ("." and empty components dropped, ".." taken back, no trailing "/" except
/// for the root). Empty for an empty path or when the working directory cannot be read.
CString VqMakeAbsolutePath(const CString& path);
