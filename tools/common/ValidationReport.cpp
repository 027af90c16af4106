// The validation report as HTML and as CSV.
#include "tools/common/ValidationReport.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/Utf8Sequence.h"
#include "tools/common/Sha256.h"
#include "tools/common/TextFile.h"

namespace vqtool {
namespace {

// Each byte that begins no valid UTF-8 sequence becomes these three bytes, in the HTML, the CSV
// and ValidUtf8 alike.
const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// `text` as valid UTF-8 with the HTML specials as character references; control characters
// other than tab and line end, which HTML does not allow, become U+FFFD too.
void AppendHtml(std::string& out, const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // A run of printable ASCII without specials, the bulk of any report, goes in at once.
        const auto* run = p;
        // The run stops at any control byte, any byte from 0x7F up and each of the five HTML
        // specials, so all of those take the slower path below.
        while (run < end && *run >= 0x20 && *run < 0x7F && *run != '&' && *run != '<' &&
               *run != '>' && *run != '"' && *run != '\'')
            ++run;
        if (run != p) {
            out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(run - p));
            p = run;
            continue;
        }
        // A length of 0 is taken as a byte that starts no valid sequence: only that one byte is
        // replaced and decoding resumes at the next, so one stray byte in a name costs one U+FFFD.
        const std::size_t length = VqUtf8SequenceLength(p, end);
        if (length == 0) {
            out += kReplacement;
            ++p;
            continue;
        }
        if (length == 1) {
            switch (*p) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&#39;";
                    break;
                // A line end becomes a line break, so a condition of several lines keeps its shape
                // in a table cell; a carriage return falls to the default and is replaced.
                case '\n':
                    out += "<br>";
                    break;
                default:
                    if ((*p < 0x20 && *p != '\t') || *p == 0x7F)
                        out += kReplacement;
                    else
                        out += static_cast<char>(*p);
            }
        } else {
            out.append(reinterpret_cast<const char*>(p), length);
        }
        p += length;
    }
}

// AppendHtml into a fresh string, for texts joined into a larger expression; the table rows append
// in place instead.
std::string Html(const std::string& text) {
    std::string out;
    AppendHtml(out, text);
    return out;
}

// One CSV field: quoted when it holds a comma, a double quote or a line end. A field that a
// spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a tab or a carriage
// return; a file or item name can) gets an apostrophe in front, so that opening the table
// shows the text and never runs it.
void AppendCsv(std::string& out, const std::string& text) {
    // The apostrophe goes in before the quoting test: "-5" becomes '-5, and "=A1,B1" becomes
    // '=A1,B1, which, holding a comma, is then quoted whole.
    std::string valid = ValidUtf8(text);
    if (!valid.empty() && std::strchr("=+-@\t\r", valid[0])) valid.insert(0, 1, '\'');
    if (valid.find_first_of(",\"\r\n") == std::string::npos) {
        out += valid;
        return;
    }
    out += '"';
    // Inside quotes each double quote is doubled, so say "hi" is written as "say ""hi""".
    for (char c : valid) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A valid file is usable whatever its unreadable text; an invalid one is unreadable only when a
// reason was recorded, otherwise not usable.
const char* FileStatus(const ReportFile& file) {
    return file.valid ? "usable" : file.unreadable.empty() ? "not usable" : "unreadable";
}

const char kStyle[] =
    "body{font-family:sans-serif;margin:1.5em;color:#111;background:#fff}"
    "table{border-collapse:collapse;width:100%;margin:.5em 0 1.5em}"
    "th,td{border:1px solid #bbb;padding:.25em .5em;text-align:left;vertical-align:top}"
    "thead th{background:#eee}tr.request th{background:#f4f4f4}"
    "dl{display:grid;grid-template-columns:max-content auto;gap:.2em 1em}dd{margin:0}"
    ".ok{color:#0a5c1a}.bad{color:#a3000b}.mark,tr.condition td:last-child{font-weight:bold}"
    "code{word-break:break-all}h2.file{font-size:1.1em;margin-top:1.5em}";

}  // namespace

ReportFormat ReportFormatOf(const std::string& path) {
    // Only a dot after the last slash counts, so "out.d/report" has no extension, while "r.HTML"
    // and "r.Htm" both give HTML once lowered.
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return ReportFormat::kUnknown;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "html" || extension == "htm") return ReportFormat::kHtml;
    if (extension == "csv") return ReportFormat::kCsv;
    return ReportFormat::kUnknown;
}

std::string ReportDateNow() {
    std::time_t now = std::time(nullptr);
    // The variable counts only when strtoll took at least one digit, nothing follows the number
    // and it is not negative; "12abc", "" or "-1" leave the present time.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && seconds >= 0) now = static_cast<std::time_t>(seconds);
    }
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string ValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // The same decoding as AppendHtml, without escaping: valid sequences are copied and each
        // stray byte grows to three, so the output is never shorter than the input the reservation
        // is sized for.
        const std::size_t length = VqUtf8SequenceLength(p, end);
        if (length == 0) {
            out += kReplacement;
            ++p;
        } else {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        }
    }
    return out;
}

std::string ReportHtml(const ReportProvenance& provenance, const std::vector<ReportFile>& files) {
    // One pass counts usable files and gathers those with a recorded reason, for the summary and
    // the list of unreadable files at the top.
    std::size_t usable = 0;
    std::vector<const ReportFile*> unreadable;
    for (const ReportFile& file : files) {
        usable += file.valid ? 1 : 0;
        if (!file.unreadable.empty()) unreadable.push_back(&file);
    }
    // Example: 3 usable of 30 gives "3 of 30 files usable"; the singular is used only for exactly
    // one file, so an empty list gives "0 of 0 files usable".
    const std::string summary = std::to_string(usable) + " of " + std::to_string(files.size()) +
                                (files.size() == 1 ? " file usable" : " files usable");
    std::string out;
    // The reservation is only an estimate to spare reallocations; longer output still works.
    out.reserve(4096 + files.size() * 2048);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += "Validation report: " + summary + "</title>\n<style>";
    out += kStyle;
    out += "</style>\n</head>\n<body>\n<h1>Validation report</h1>\n<dl class=\"provenance\">\n";
    out += "<dt>Tool</dt><dd>" + Html(provenance.tool) + " " + Html(provenance.version) +
           "</dd>\n<dt>Request file</dt><dd>" + Html(provenance.requestName) +
           "</dd>\n<dt>Request file SHA-256</dt><dd><code>" + Html(provenance.requestSha256) +
           "</code></dd>\n<dt>Date (UTC)</dt><dd><time>" + Html(provenance.date) +
           "</time></dd>\n</dl>\n";
    out += "<h2>Summary</h2>\n<p class=\"summary\">" + summary + "</p>\n";
    if (!unreadable.empty()) {
        out += "<p>" + std::to_string(unreadable.size()) +
               (unreadable.size() == 1 ? " file" : " files") +
               " could not be read:</p>\n<ul class=\"unreadable\">\n";
        for (const ReportFile* file : unreadable)
            out += "<li><span class=\"path\">" + Html(file->path) +
                   "</span>: " + Html(file->unreadable) + "</li>\n";
        out += "</ul>\n";
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReportFile& file = files[i];
        // Sections are numbered from 1 in the order of the files, giving anchors file-1, file-2
        // and so on.
        out += "<section class=\"file\" id=\"file-" + std::to_string(i + 1) + "\">\n";
        out += "<h2 class=\"file\"><span class=\"mark ";
        // The mark follows valid alone, while the word after the path comes from FileStatus.
        out += file.valid ? "ok\">&#x2713;" : "bad\">&#x2717;";
        out += "</span> <span class=\"path\">" + Html(file.path) + "</span>: ";
        out += FileStatus(file);
        out += "</h2>\n";
        if (!file.unreadable.empty())
            out += "<p class=\"reason\">Cannot be read: " + Html(file.unreadable) + "</p>\n";
        // A file with no entries gets a sentence instead of an empty table, and its section is
        // closed here.
        if (file.entries.empty()) {
            out += "<p>Nothing was asked of this file.</p>\n</section>\n";
            continue;
        }
        out +=
            "<table>\n<thead><tr><th scope=\"col\">Condition</th><th scope=\"col\">In the "
            "file</th><th scope=\"col\">Verdict</th></tr></thead>\n<tbody>\n";
        for (const ReportEntry& entry : file.entries) {
            // A header row spans all three columns and groups the condition rows after it up to
            // the next header.
            if (entry.header) {
                out += "<tr class=\"request\"><th colspan=\"3\" scope=\"rowgroup\">";
                AppendHtml(out, entry.text);
                out += "</th></tr>\n";
                continue;
            }
            // Rows are most of a report of many files: their markup is kept short, the marks
            // written as the characters themselves.
            const bool ok = entry.verdict == 1;
            out += ok ? "<tr class=\"condition ok\"><td>" : "<tr class=\"condition bad\"><td>";
            AppendHtml(out, entry.text);
            out += "</td><td>";
            AppendHtml(out, entry.found);
            out += ok ? "</td><td>\u2713 OK</td></tr>\n" : "</td><td>\u2717 Invalid</td></tr>\n";
        }
        out += "</tbody>\n</table>\n</section>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

std::string ReportCsv(const std::vector<ReportFile>& files) {
    std::string out = "file,file_status,request_no,request,condition,found,verdict\r\n";
    for (const ReportFile& file : files) {
        // request and number restart empty for each file, so conditions before its first header
        // get empty request_no and request columns.
        std::string request, number;
        int headers = 0;
        bool any = false;
        // Writes one line under the current header; with no entry the last three columns are left
        // empty by the two commas.
        auto row = [&](const ReportEntry* entry) {
            AppendCsv(out, file.path);
            out += ',';
            out += FileStatus(file);
            out += ',' + number + ',';
            AppendCsv(out, request);
            out += ',';
            if (entry) {
                AppendCsv(out, entry->text);
                out += ',';
                AppendCsv(out, entry->found);
                out += entry->verdict == 1 ? ",OK" : ",Invalid";
            } else {
                out += ",,";
            }
            out += "\r\n";
        };
        for (const ReportEntry& entry : file.entries) {
            if (entry.header) {
                request = entry.text;
                // Headers are counted within the file from 1; number is digits only, so it needs
                // no CSV quoting.
                number = std::to_string(++headers);
            } else {
                row(&entry);
                any = true;
            }
        }
        // any is false both for a file with no entries and for one with only headers; the single
        // row then clears the header so its request columns are empty too.
        if (!any) {
            request.clear();
            number.clear();
            row(nullptr);
        }
    }
    return out;
}

ReportProvenance MakeReportProvenance(std::string tool, std::string version,
                                      std::string requestName, const std::string& requestBytes) {
    // The date is taken here, when the provenance is made, not when the report is written.
    return ReportProvenance{std::move(tool), std::move(version), std::move(requestName),
                            Sha256Hex(requestBytes), ReportDateNow()};
}

bool WriteReport(const std::string& path, const ReportProvenance& provenance,
                 const std::vector<ReportFile>& files, std::string* reason) {
    const ReportFormat format = ReportFormatOf(path);
    // The format is checked first, so an unknown extension neither renders the report nor touches
    // the file system.
    if (format == ReportFormat::kUnknown) {
        if (reason) *reason = "the report's name must end in .html, .htm or .csv";
        return false;
    }
    const std::string bytes =
        format == ReportFormat::kHtml ? ReportHtml(provenance, files) : ReportCsv(files);
    // The reason goes through a local string, so reason may be null.
    std::string why;
    if (WriteFileWhole(path, bytes, &why)) return true;
    if (reason) *reason = why;
    return false;
}

}  // namespace vqtool
