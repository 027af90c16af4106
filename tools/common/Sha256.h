// SHA-256 (FIPS 180-4) of a byte string, to name in a report exactly which request file was used.
#pragma once

#include <string>

namespace vqtool {

/// The SHA-256 digest of `bytes` as 64 lowercase hexadecimal digits.
std::string Sha256Hex(const std::string& bytes);

}  // namespace vqtool
