// Request files: JSON that configures a selector, key by key, through its public interface
// only. vilk-select validates with them and the demo host reads its requests from one.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "selector/VqFileSelectorDlg.h"

/// A request file that cannot be applied; the message names the offending key.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Most bytes a request file may hold.
constexpr std::size_t kMaxRequestFileSize = 4u << 20;
/// Most entries of `items`: item requests.
constexpr std::size_t kMaxItemRequests = 1000;
/// Most entries of any other list of a request file (item types, units, item numbers).
constexpr std::size_t kMaxListLength = 100000;

/// What a request file asks for beyond the selector's own requests.
struct RequestOptions {
    bool hasSelection = false;
    std::vector<unsigned> selected;  ///< item numbers of `selected`, when given
    /// Combinations the selector accepts but that cannot mean what was written (per-axis item
    /// constraints without "dimensions", a minimum item count above the maximum, a start date
    /// after the end date), one text each, naming the key.
    std::vector<std::string> warnings;
};

/// Applies a request file to `selector`: items, period, global, tavlor_compliant, in this
/// order, then reads `selected`. Throws RequestError for unknown keys, wrong JSON types, axis
/// letters other than X, Y, Z, F, dates not of the form "YYYY-MM-DD HH:MM:SS", negative counts,
/// dimension counts or time axis kinds outside 0 to 4, and more than kMaxItemRequests items
/// (before any request is made).
RequestOptions ApplyRequest(const nlohmann::json& request, CVqFileSelectorDlg& selector);

/// Reads and applies a request file; throws RequestError when it cannot be read as text (a
/// folder, more than kMaxRequestFileSize bytes, a zero byte) or parsed: not JSON, bytes after
/// the JSON value, a key twice in one object, a list longer than its limit, nesting deeper than
/// 8 levels. The limits are met while parsing, before anything is built.
RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector);

/// As above, and `bytes` (may be null) receives the request file's bytes as they were read and
/// applied (to name them in a report by their hash).
RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector,
                                std::string* bytes);
