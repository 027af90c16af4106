// UTF-8 text as code points, for the parts that look at characters without a toolkit (the
// project list's case folding, the preview's glyphs).
#pragma once

#include <string>

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

/// The code points of `text`: UTF-8 where it is valid (no overlong forms, no surrogates, at
/// most U+10FFFF); a byte that starts no valid sequence is taken as the code point of its value
/// (Latin-1), so that no text is lost and nothing throws.
std::u32string VqDecodeUtf8(const std::string& text);

#pragma GCC visibility pop
