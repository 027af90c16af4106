// A validation report to keep: what a run of validations asked of each file and what each file
// has, written as one self-contained HTML page or as CSV. Made of plain texts only (no part of
// the component, no GUI toolkit), so that any program that validates files can fill it in.
#pragma once

#include <string>
#include <vector>

namespace vqtool {

/// One entry of a file's validation: a request's header, or a condition with its verdict.
struct ReportEntry {
    bool header = false;  ///< a header names the request whose conditions follow
    std::string text;     ///< the header, or the condition as asked (lines joined with "\n")
    int verdict = 0;      ///< 1 = the condition holds, any other value = it does not
    std::string found;    ///< what the file has for the condition; may be empty
};

/// The validation of one file.
struct ReportFile {
    std::string path;
    bool valid = false;
    std::string unreadable;  ///< why the file cannot be read; empty for a file that was read
    std::vector<ReportEntry> entries;
};

/// Where a report comes from.
struct ReportProvenance {
    std::string tool;           ///< the program's name
    std::string version;        ///< its version
    std::string requestName;    ///< the request file as it was named
    std::string requestSha256;  ///< the SHA-256 of its bytes, 64 hexadecimal digits
    std::string date;           ///< when the report was made, ISO 8601 UTC
};

enum class ReportFormat { kUnknown, kHtml, kCsv };

/// The format a report path asks for by its extension: .html or .htm, .csv (in any case).
ReportFormat ReportFormatOf(const std::string& path);

/// The present time as ISO 8601 UTC ("2024-03-20T12:00:00Z"); when SOURCE_DATE_EPOCH holds a
/// number of seconds, that time instead, so that a build or a test can reproduce a report.
std::string ReportDateNow();

/// `text` as valid UTF-8: each byte that is not part of a valid UTF-8 sequence (overlong
/// forms, surrogates and code points past U+10FFFF are not) becomes U+FFFD.
std::string ValidUtf8(const std::string& text);

/// Where a report comes from: the program `tool` of `version`, the request file named
/// `requestName` whose bytes, as they were applied, are `requestBytes` (named by their SHA-256),
/// made now (ReportDateNow).
ReportProvenance MakeReportProvenance(std::string tool, std::string version,
                                      std::string requestName, const std::string& requestBytes);

/// The report as one HTML page that needs nothing else (its style inline, no scripts, fonts or
/// images): provenance, a summary ("3 of 30 files usable", the unreadable files with their
/// reasons), then per file each request and condition with what was asked, what the file has
/// and the verdict as a word and a mark. Texts are escaped and made valid UTF-8.
std::string ReportHtml(const ReportProvenance& provenance, const std::vector<ReportFile>& files);

/// The report as CSV (RFC 4180: CRLF line ends, fields quoted when they hold a comma, a double
/// quote or a line end): a header row, then one row per file and condition with the columns
/// file, file_status (usable, not usable, unreadable), request_no (the number of the request's
/// header within the file, empty before the first header), request (its header), condition,
/// found and verdict (OK, Invalid). A file without conditions gets one row with the last five
/// empty. Texts are made valid UTF-8; a field that begins with "=", "+", "-", "@", a tab or a
/// carriage return gets a "'" in front, so that a spreadsheet shows it rather than runs it.
std::string ReportCsv(const std::vector<ReportFile>& files);

/// Writes the report to `path` as its extension asks (ReportFormatOf: HTML or CSV), whole or not
/// at all: into a temporary file beside it, renamed into place, so that a failed write leaves an
/// earlier report as it was. False when the extension names no format or the write failed, with
/// `reason` saying why in the system's words.
bool WriteReport(const std::string& path, const ReportProvenance& provenance,
                 const std::vector<ReportFile>& files, std::string* reason);

}  // namespace vqtool
