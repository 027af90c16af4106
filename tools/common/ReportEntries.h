// The entries of a validation report from the component's message buffer: what a program that
// validates files with the component hands to the report (ValidationReport.h).
#pragma once

#include <vector>

#include "tools/common/ValidationReport.h"

class CValidationMessageBuffer;

namespace vqtool {

/// The buffer's headers and messages in order, each with its verdict and what the file has; the
/// lines of a message of several lines joined with "\n".
std::vector<ReportEntry> ReportEntriesOf(const CValidationMessageBuffer& buffer);

}  // namespace vqtool
