// CDemoProject: the demo host's project. It serves a folder's files to the component through a
// host window named in VQPROJECT and adds the files the component asks it to add.
#pragma once

#include <functional>
#include <string>

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Window.h"

class CDemoProject {
public:
    CDemoProject() = default;
    ~CDemoProject();
    CDemoProject(const CDemoProject&) = delete;
    CDemoProject& operator=(const CDemoProject&) = delete;

    /// Reads the folder's regular files (subfolders too; hidden ones and unreadable folders are
    /// left out), sorted by path. Files in a folder named "results", or with "result" in their
    /// name, start as result files. False with `error` set when `folder` is no folder or its
    /// path cannot be carried by VQPROJECT (it contains "&").
    bool Open(const std::string& folder, std::string& error);

    /// Reads the folder again (as Open does), keeping the files added from elsewhere and the
    /// result files that are still there; the component's every request for the project's
    /// files does. True when the list changed.
    bool Rescan();

    /// Makes the host window that answers the component's messages and points VQPROJECT at it.
    void Register();
    /// Removes the host window and VQPROJECT.
    void Unregister();

    const std::string& GetFolder() const { return m_folder; }
    const CStringArray& GetFiles() const { return m_files; }
    const CStringArray& GetResultFiles() const { return m_resultFiles; }
    bool IsResultFile(const CString& path) const;
    /// True for a file that came into the project while the demo ran.
    bool IsAddedFile(const CString& path) const;
    /// The folder of `path` as the component's project dialogs show it: "./" for the project
    /// folder, "./sub" below it; a folder outside the project in full.
    std::string GetFolderText(const CString& path) const;
    /// Makes `path` (one of the project's files) a result file or an ordinary one.
    void SetResultFile(const CString& path, bool result);
    /// Appends `path` unless the project has it already; true when it was added.
    bool AddFile(const CString& path);

    /// Called after the file list changed (also from inside a component's dialog).
    std::function<void()> onChanged;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    std::string m_folder;
    CStringArray m_files;
    CStringArray m_resultFiles;
    CStringArray m_addedFiles;
    HWND m_window = nullptr;
};
