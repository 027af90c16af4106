// `vilk timeline`: each file validated as `vilk-select validate` does, its data period read as
// the period check reads it, the timeline drawn and written whole through a temporary file.
#include "tools/vilk/TimelineCommand.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "core/VqRqVilkPeriod.h"
#include "core/pexa/VilkOpenFile.h"
#include "requests/RequestFile.h"
#include "selector/VqFileSelectorDlg.h"
#include "timeline/Timeline.h"
#include "tools/common/PictureSize.h"
#include "tools/common/ToolOutput.h"
#include "tools/common/UnreadableVilkFile.h"
#include "tools/vilk/PictureFile.h"

namespace vilk {
namespace {

// Exit codes returned here; the 3 in the footer, for unexpected failures, is not returned by this
// command.
enum { kOk = 0, kFileError = 1, kUsage = 2 };

// A date (days since 1899-12-30) as seconds since 1970-01-01, to the nearest second.
std::int64_t Seconds(const COleDateTime& date) {
    // llround rounds to the nearest second, with halves going away from zero. For example, a date
    // value of 25570.5 gives (25570.5 − 25569) × 86400 = 129600.
    return static_cast<std::int64_t>(std::llround((double(date) - 25569.0) * 86400.0));
}

}  // namespace

// Registers the subcommand and binds its options to the members; parsing fills them before Run is
// called.
TimelineCommand::TimelineCommand(CLI::App& app) {
    m_command = app.add_subcommand(
        "timeline", "Draw the data periods of files, validated against a request, as a PNG");
    m_command->add_option("--request", m_request, "Request file (JSON, as vilk-select's)")
        ->required();
    m_command->add_option("FILE", m_files, "Vilk files")->required();
    // When `m_size` is left empty, Run keeps its 800x600 default.
    m_command->add_option("--size", m_size, "Picture size WIDTHxHEIGHT (default 800x600)");
    m_command->add_option("-o,--output", m_out, "PNG file to write")->required();
    m_command->footer(
        "One bar per file over a shared calendar axis: a filled bar with a check mark for a "
        "valid file, an outlined, hatched bar with a cross for an invalid one; the request's "
        "period as a band across all bars; files without a calendar axis, and files that "
        "cannot be read, listed below. OUT is written whole or not at all. No display is "
        "needed.\n"
        "Exit status: 0 written, 1 a file cannot be read (the picture is still written, the "
        "file listed as unreadable) or OUT cannot be written, 2 usage error or a bad request "
        "file (nothing is written then), 3 an unexpected failure such as exhausted memory.");
}

// The size is checked first and then the request is applied. Either failure returns 2 before any
// file is opened, so nothing is written.
int TimelineCommand::Run() const {
    int width = 800, height = 600;
    if (!m_size.empty() && !vqtool::ParsePictureSize(m_size, &width, &height)) {
        std::cerr << "vilk timeline: --size " << m_size << ": not WIDTHxHEIGHT with each side from "
                  << vqtool::kMinPictureSide << " to " << vqtool::kMaxPictureSide << " pixels\n";
        return kUsage;
    }
    CVqFileSelectorDlg selector(".vilk", "", "Vilk files (*.vilk)|*.vilk||");
    RequestOptions options;
    try {
        options = ApplyRequestFile(m_request, selector);
    } catch (const RequestError& e) {
        std::cerr << "vilk timeline: " << e.what() << "\n";
        return kUsage;
    }
    for (const std::string& warning : options.warnings)
        std::cerr << "vilk timeline: warning: " << warning << "\n";

    VqTimelinePeriod requested;
    const CVqRqVilkPeriod& period = *selector.GetRequestPeriod();
    // A bound is used only when it is defined and its date has valid status; otherwise that side
    // of the band stays open.
    if (period.IsStartDateDefined() && period.GetStartDate().GetStatus() == COleDateTime::valid) {
        requested.hasStart = true;
        requested.start = Seconds(period.GetStartDate());
    }
    if (period.IsEndDateDefined() && period.GetEndDate().GetStatus() == COleDateTime::valid) {
        requested.hasEnd = true;
        requested.end = Seconds(period.GetEndDate());
    }

    int status = kOk;
    std::vector<VqTimelineRow> rows;
    rows.reserve(m_files.size());
    for (const std::string& path : m_files) {
        VqTimelineRow row;
        const std::size_t slash = path.find_last_of('/');
        // The row name is the part after the last '/', e.g. "data/a.vilk" gives "a.vilk"; other
        // separators are not split.
        row.name = slash == std::string::npos ? path : path.substr(slash + 1);
        CVilkOpenFile opened(path.c_str());
        // An unreadable file still gets a row and the loop goes on, so the picture is drawn anyway
        // while the exit status becomes 1.
        if (!opened.IsOpen()) {
            std::cerr << "vilk timeline: " << vqtool::QuotePath(path) << ": "
                      << vqtool::WhyVilkFileUnreadable(path, opened.Result()) << "\n";
            row.verdict = VqTimelineVerdict::kUnreadable;
            rows.push_back(std::move(row));
            status = kFileError;
            continue;
        }
        // The same steps as the path check IsVilkFileValid(path, message): plug-ins on, the
        // core check; with explicit item numbers, their own check, which opens the file itself.
        CString message;
        bool valid = false;
        // The item-number check opens the file by its path itself; the message it writes is not
        // used.
        if (options.hasSelection) {
            CUIntArray selected;
            for (unsigned n : options.selected) selected.Add(n);
            valid = selector.IsVilkFileValid(CString(path.c_str()), selected, message) != 0;
        } else {
            // Plug-ins are enabled before the core check, as the path check does.
            vilkEnablePlugin(opened.Header(), opened.File());
            valid = selector.IsVilkFileValid(opened.File(), opened.Header(), message, nullptr) != 0;
        }
        row.verdict = valid ? VqTimelineVerdict::kValid : VqTimelineVerdict::kInvalid;
        COleDateTime start, end;
        // The data period is read from the header whatever the verdict; a file without one keeps
        // hasPeriod false.
        if (CVqRqVilkPeriod::GetVILKTimePeriod(opened.Header(), &start, &end)) {
            row.hasPeriod = true;
            row.start = Seconds(start);
            row.end = Seconds(end);
        }
        rows.push_back(std::move(row));
    }

    const VqPreviewImage image = VqDrawTimeline(rows, requested, width, height);
    // A failed write returns 1. Otherwise the status only records unreadable files; invalid files
    // do not change it.
    if (!WritePictureFile(image, m_out, "vilk timeline")) return kFileError;
    return status;
}

}  // namespace vilk
