// What both project dialogs do alike around their file lists: the keys of the filter box, text
// typed in the list, the offer to add an outside file to the project, the column titles.
#pragma once

#include <wx/event.h>
#include <wx/srchctrl.h>

#include <functional>

#include "platform/CString.h"
#include "platform/Types.h"
#include "project/ProjectFileListCtrl.h"

/// The keys of the filter box above a file list, from the dialog's key hook. Escape empties a
/// box that holds text (in an empty one it cancels the dialog), Down goes to the list and, when
/// no row is selected, calls `chooseFirst`. True when the key was used.
bool VqHandleFilterBoxKey(wxKeyEvent& event, wxSearchCtrl* filterBox, CProjectFileListCtrl* list,
                          const std::function<void()>& chooseFirst);

/// Text typed in the file list goes to the end of the filter box, which takes the focus; the
/// list's selected row stays as it was while the filter lets it through.
void VqSendTypingToFilterBox(CProjectFileListCtrl* list, wxSearchCtrl* filterBox);

/// True when the focus is on `window` or inside it.
bool VqHasFocusWithin(wxWindow* window);

/// A file chosen outside the project: when the host's project does not hold `path`, asks the
/// user (Yes/No, over `parent`) whether to add it, with the text "@AddToProject" of dialog
/// `templateId`, and asks the host to add it on Yes.
void VqOfferToAddToProject(wxWindow* parent, UINT templateId, const wxString& title,
                           const CString& path);

/// The titles "Name", "Path", "Modified" of the file list of dialog `templateId`.
void VqFileListTitles(UINT templateId, wxString (&titles)[VQ_COLUMN_COUNT]);
