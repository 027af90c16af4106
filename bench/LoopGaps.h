// How long the user-interface thread goes without handling an event: a probe timer keeps events
// coming every few milliseconds, and an event filter notes the time each event is handled; the
// longest time between two handled events is the longest the window could not answer the user.
#pragma once

#include <wx/app.h>
#include <wx/event.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>

namespace bench {

class LoopGaps : public wxEventFilter {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts watching: every event of the application from now on is timed.
    explicit LoopGaps(int probeMs = 5) {
        m_probe.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
        m_last = Clock::now();
        wxEvtHandler::AddFilter(this);
        m_probe.Start(probeMs);
    }
    ~LoopGaps() override {
        m_probe.Stop();
        wxEvtHandler::RemoveFilter(this);
    }
    LoopGaps(const LoopGaps&) = delete;
    LoopGaps& operator=(const LoopGaps&) = delete;

    int FilterEvent(wxEvent&) override {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
        ++m_events;
        return Event_Skip;
    }

    /// Forgets the gaps so far: the next one counts from now.
    void Restart() {
        m_last = Clock::now();
        m_longest = 0.0;
    }

    /// The longest time between two handled events so far, in seconds, including the time up to
    /// now.
    double LongestSeconds() const {
        return std::max(m_longest, std::chrono::duration<double>(Clock::now() - m_last).count());
    }
    long Events() const { return m_events; }

private:
    wxTimer m_probe;
    Clock::time_point m_last;
    double m_longest = 0.0;
    long m_events = 0;
};

}  // namespace bench
