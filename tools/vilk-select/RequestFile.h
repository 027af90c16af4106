// Request files of vilk-select: JSON that configures a selector, key by key.
#pragma once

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

/// What a request file asks for beyond the selector's own requests.
struct RequestOptions {
    bool hasSelection = false;
    std::vector<unsigned> selected;  ///< item numbers of `selected`, when given
};

/// Applies a request file to `selector`: items, period, global, tavlor_compliant, in this
/// order, then reads `selected`. Throws RequestError for unknown keys, wrong JSON types, axis
/// letters other than X, Y, Z, F, and dates not of the form "YYYY-MM-DD HH:MM:SS".
RequestOptions ApplyRequest(const nlohmann::json& request, CVqFileSelectorDlg& selector);

/// Reads and applies a request file; throws RequestError when it cannot be read or parsed.
RequestOptions ApplyRequestFile(const std::string& path, CVqFileSelectorDlg& selector);
