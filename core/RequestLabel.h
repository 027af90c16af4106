// How the selector's windows name an item request: in the user's language, and telling apart
// requests that differ only in their list of accepted item types.
#pragma once

#include "platform/CString.h"

class CVqRqVilkItem;

/// The label of a request in the windows, in the component's language: the host's description;
/// else the name of the requested item type as the user reads it ("This rimo type is unknown in
/// this version " for a key the unit library does not know); else the accepted item types joined
/// by " or " ("Current Speed or Flow Velocity"); else "Any Item Type". GetSelectionDescr stays
/// the host interface's text, which names neither the language's type names nor the list.
CString VqRequestLabel(const CVqRqVilkItem& request);
