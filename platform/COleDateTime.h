// COleDateTime and COleDateTimeSpan: a date as a double of days since 1899-12-30 with a status.
//
// Splitting a date into its parts rounds to the nearest second. Dates before 1899-12-30 keep the
// time of day as a positive fraction (-1.25 is 1899-12-29 06:00), so arithmetic and comparison go
// through a linear value (see the .cpp). Valid years are 100 to 9999.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// The framework's interface: everything declared here is exported by the platform library.
#pragma GCC visibility push(default)

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days) : m_span(days) {}
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
    double GetTotalSeconds() const { return m_span * 24.0 * 60.0 * 60.0; }
    bool operator==(const COleDateTimeSpan& other) const { return m_span == other.m_span; }
    bool operator!=(const COleDateTimeSpan& other) const { return m_span != other.m_span; }
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan& other) const { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan& other) const { return m_span >= other.m_span; }

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    /// Flags of ParseDateTime.
    enum { VAR_DATEVALUEONLY = 0x8, VAR_TIMEVALUEONLY = 0x4 };

    COleDateTime() = default;
    COleDateTime(DATE value) : m_dt(value) {}
    /// From parts; the status becomes invalid when they do not form a real date and time.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    /// Sets from parts; returns 0 on success, 1 (status invalid) when the parts are not a date.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) {
        return SetDateTime(1899, 12, 30, hour, minute, second);
    }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    /// Parses "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS", "HH:MM:SS" or
    /// "MM/DD/YYYY[ HH:MM:SS]". On failure returns false and the status becomes invalid.
    bool ParseDateTime(const char* text, DWORD flags = 0, LCID locale = 0x400);

    /// The date as text. Independent of the process locale so that output is reproducible:
    /// "YYYY-MM-DD HH:MM:SS"; the time is left out at midnight and the date for a pure time
    /// (day 0). A null date gives "" and an invalid one "Invalid DateTime".
    CString Format(DWORD flags = 0, LCID locale = 0x400) const;
    /// The date as the user writes dates, for showing in windows: in the time locale of the
    /// process (LC_TIME, as the host set it up) the locale's date ("%x") and time ("%X") with
    /// the same parts left out as Format; when that locale is C or POSIX, Format's text.
    /// `locale` names another locale to write in instead (a name newlocale knows); an unknown
    /// name falls back to Format's text.
    CString FormatForUser(const char* locale = nullptr) const;

    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const;
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const;
    bool operator<=(const COleDateTime& other) const;
    bool operator>=(const COleDateTime& other) const;

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

#pragma GCC visibility pop
