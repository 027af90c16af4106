// Timeline benchmark: drawing the periods of a 20,000-file project against drawing a 200-file
// one, both with a requested period and a tenth of the files without a calendar axis.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "timeline/Timeline.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800, kRepeats = 15;

// `count` files of one to sixty days each, scattered over two years; every third invalid.
std::vector<VqTimelineRow> Rows(int count) {
    std::vector<VqTimelineRow> rows(static_cast<std::size_t>(count));
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
    const std::int64_t origin = 1577836800;  // 2020-01-01
    for (int i = 0; i < count; ++i) {
        VqTimelineRow& row = rows[static_cast<std::size_t>(i)];
        row.name = "run_" + std::to_string(i) + ".vilk";
        row.verdict = i % 3 == 2 ? VqTimelineVerdict::kInvalid : VqTimelineVerdict::kValid;
        row.hasPeriod = i % 10 != 9;
        row.start = origin + static_cast<std::int64_t>(next() % 730) * 86400;
        row.end = row.start + static_cast<std::int64_t>(1 + next() % 60) * 86400;
    }
    return rows;
}

double BestMs(const std::vector<VqTimelineRow>& rows, const VqTimelinePeriod& period) {
    double best = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        VqTimelineLayout layout;
        const auto t0 = std::chrono::steady_clock::now();
        const VqPreviewImage image =
            VqDrawTimeline(rows, period, kWidth, kHeight, VqTimelineOptions(), &layout);
        const auto t1 = std::chrono::steady_clock::now();
        if (image.rgb.empty() || layout.bars.size() < rows.size() / 2) std::abort();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

}  // namespace

int main() {
    VqTimelinePeriod period;
    period.hasStart = period.hasEnd = true;
    period.start = 1577836800 + 200 * 86400;
    period.end = period.start + 90 * 86400;
    const double small = BestMs(Rows(200), period);
    const double large = BestMs(Rows(20000), period);
    std::printf("timeline of %dx%d pixels, best of %d\n", kWidth, kHeight, kRepeats);
    std::printf("  200 files                          %8.3f ms\n", small);
    std::printf("  20000 files                        %8.3f ms   (goal <= 50 ms)\n", large);
    std::printf("  ratio 20000 / 200 files            %8.2f\n", large / small);
    return 0;
}
