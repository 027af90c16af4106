// The letter that names a spatial axis in messages.
#pragma once

/// Letter of axis 0 to 4 ('-', 'X', 'Y', 'Z', 'F') from the current string table; the built-in
/// letters stand in when a language variant lacks the text or has a shorter one, and '?' for a
/// number outside 0 to 4.
int VqAxisLetter(int axis);
