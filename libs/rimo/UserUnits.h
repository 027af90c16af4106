// The units a user chose for item types, read from a per-user settings file.
#pragma once

namespace rimo {

/// The unit the user chose for `itemType` in
/// $XDG_CONFIG_HOME/VqVilkSelection/rimo-user-units (default ~/.config/...), one
/// "itemTypeKey unitKey" pair per line, '#' starting a comment. Lines that do not read as two
/// integers, or whose unit is unknown, are ignored. The file is read at every call, so a change
/// applies at once; it is a few lines at most.
bool FindUserUnit(int itemType, int* unit);

}  // namespace rimo
