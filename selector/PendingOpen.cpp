// The pending open: one path on one reader; the reason of a failed open is found there too, as
// finding it may look at the path again.
#include "selector/PendingOpen.h"

#include <utility>
#include <vector>

namespace {

CVqReadAhead::Options OneReader() {
    CVqReadAhead::Options options;
    options.ask = CVqReadAhead::Ask::Open;
    options.inFlight = 1;
    // The answer carries the reason as its enumerator's number: the text is made on the
    // caller's side, in the component's language.
    options.why = [](const std::string& path, int result) {
        return std::to_string(static_cast<int>(VqWhyUnreadable(path.c_str(), result)));
    };
    return options;
}

}  // namespace

CVqPendingOpen::CVqPendingOpen(const std::string& path)
    : m_reader(std::vector<std::string>{path}, OneReader()) {}

CVqPendingOpen::Opened CVqPendingOpen::OpenNow(const std::string& path) {
    Opened opened;
    struct stat status = {};
    opened.file = CVilkOpenFile(path.c_str(), 0, &status);
    opened.mode = status.st_mode;
    if (!opened.file.IsOpen())
        opened.why = VqWhyUnreadable(path.c_str(), opened.file.Result(), status);
    return opened;
}

std::optional<CVqPendingOpen::Opened> CVqPendingOpen::Take(Clock::time_point deadline) {
    std::optional<CVqReadAhead::Answer> answer = m_reader.Take(0, deadline);
    if (!answer) return std::nullopt;
    Opened opened;
    opened.file = std::move(answer->file);
    opened.mode = answer->status.st_mode;
    if (!opened.file.IsOpen() && !answer->why.empty())
        opened.why = static_cast<VqUnreadable>(std::stoi(answer->why));
    return opened;
}
