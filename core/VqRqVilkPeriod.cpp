// CVqRqVilkPeriod: the checks of a data file's time axis against the period request.
#include "core/VqRqVilkPeriod.h"

#include <cstdio>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "core/rimo/rimo.h"

namespace {

int Verdict(bool holds) {
    return holds ? 1 : 0;
}

CString UnitName(long key) {
    const char* text = nullptr;
    rimoGetUnitKey(static_cast<int>(key), &text);
    return CString(text ? text : "");
}

CString Loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text) {
    if (buffer) buffer->AddValidationMessage(verdict, text);
}

// The number of time steps of the file's axis, whatever its kind. False when the axis is of
// none of the four kinds or cannot be read.
bool ReadStepCount(VilkHeader* header, int* steps) {
    switch (vilkGetTimeAxisType(header)) {
        case TimeAxisEqRelative:
            return vilkGetEqTimeAxis(header, nullptr, nullptr, nullptr, nullptr, steps, nullptr) ==
                   0;
        case TimeAxisNeqRelative:
            return vilkGetNeqTimeAxis(header, nullptr, nullptr, nullptr, nullptr, steps, nullptr) ==
                   0;
        case TimeAxisEqCalendar:
            return vilkGetEqCalendarAxis(header, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, steps, nullptr) == 0;
        case TimeAxisNeqCalendar:
            return vilkGetNeqCalendarAxis(header, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, steps, nullptr) == 0;
        default:
            return false;
    }
}

// The unit key of the file's axis into `fileUnit` (0 when the axis has none of the four kinds
// or cannot be read); false in that case, so that no unit request holds for an unread axis.
bool ReadAxisUnit(VilkHeader* header, long* fileUnit) {
    int unit = 0;
    int result = 1;
    switch (vilkGetTimeAxisType(header)) {
        case TimeAxisEqRelative:
            result = vilkGetEqTimeAxis(header, &unit, nullptr, nullptr, nullptr, nullptr, nullptr);
            break;
        case TimeAxisNeqRelative:
            result = vilkGetNeqTimeAxis(header, &unit, nullptr, nullptr, nullptr, nullptr, nullptr);
            break;
        case TimeAxisEqCalendar:
            result = vilkGetEqCalendarAxis(header, nullptr, nullptr, &unit, nullptr, nullptr,
                                           nullptr, nullptr, nullptr);
            break;
        case TimeAxisNeqCalendar:
            result = vilkGetNeqCalendarAxis(header, nullptr, nullptr, &unit, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
            break;
        default:
            break;
    }
    *fileUnit = result == 0 ? unit : 0;
    return result == 0;
}

// Reads "Y-M-D" and "H:M:S" exactly: three numbers each and nothing after them.
bool ScanDate(const char* text, int* a, int* b, int* c) {
    if (!text) return false;
    int used = 0;
    return std::sscanf(text, "%d-%d-%d%n", a, b, c, &used) == 3 && text[used] == '\0';
}

bool ScanTime(const char* text, int* a, int* b, int* c) {
    if (!text) return false;
    int used = 0;
    return std::sscanf(text, "%d:%d:%d%n", a, b, c, &used) == 3 && text[used] == '\0';
}

// Name of a requested axis kind in the kind check's message.
CString KindName(TimeAxisType kind, bool secondsAxis) {
    switch (kind) {
        case TimeAxisUndefined:
            return CString("Undefined axis");
        case TimeAxisEqRelative:
            return CString("Equidistant relative axis");
        case TimeAxisNeqRelative:
            return CString(secondsAxis ? "Non equidistant relative axis" : "Relative item axis");
        case TimeAxisEqCalendar:
            return CString("Equidistant calendar axis");
        case TimeAxisNeqCalendar:
            return CString("Non equidistant calendar axis");
    }
    return CString();
}

}  // namespace

CVqRqVilkPeriod::CVqRqVilkPeriod() : m_StartDate(0.0), m_EndDate(0.0), m_DateTolerance(1e-8) {}

CVqRqVilkPeriod::~CVqRqVilkPeriod() {
    m_AxisMultiRimoUnit.RemoveAll();
    m_AxisMultiRimoUnitEquivalentWith.RemoveAll();
}

void CVqRqVilkPeriod::SetStartDate(COleDateTime date) {
    m_StartDate = date;
    m_bStartDate = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetEndDate(COleDateTime date) {
    m_EndDate = date;
    m_bEndDate = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetEqCalendarAxis() {
    m_bEqCalendarAxis = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetTimeAxisType(TimeAxisType type) {
    m_TimeAxisType = type;
    m_bTimeAxisType = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetNoTimeStep(int n) {
    m_NoTimeStep = n;
    m_bNoTimeStep = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetMinNoTimeStep(int n) {
    m_NoTimeStep = n;
    m_bMinNoTimeStep = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetTimeStep(double length) {
    m_TimeStep = length;
    m_bTimeStep = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetAxisRimoUnit(long unit) {
    m_AxisRimoUnit = unit;
    m_bAxisRimoUnit = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetAxisRimoUnitEquivalentWith(long unit) {
    m_AxisRimoUnitEquivalentWith = unit;
    m_bAxisRimoUnitEquivalentWith = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetAxisMultiRimoUnit(const CUIntArray& units) {
    m_AxisMultiRimoUnit.Copy(units);
    m_bAxisMultiRimoUnit = 1;
    m_bAnyRequest = 1;
}

void CVqRqVilkPeriod::SetAxisMultiRimoUnitEquivalentWith(const CUIntArray& units) {
    m_AxisMultiRimoUnitEquivalentWith.Copy(units);
    m_bAxisMultiRimoUnitEquivalentWith = 1;
    m_bAnyRequest = 1;
}

int CVqRqVilkPeriod::IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bAnyRequest) return 1;
    CVqComponentResourceScope scope;
    if (buffer) buffer->AddHeader(Loaded(IDS_VALIDATION_OF_DATA_PERIOD));
    int valid = 1;
    valid &= _IsVilkStartDateOK(header, buffer);
    valid &= _IsVilkEndDateOK(header, buffer);
    valid &= _IsVilkTimeAxisTypeOK(header, buffer);
    valid &= _IsVilkNoOfTimeStepOK(header, buffer);
    valid &= _IsVilkTimeStepOK(header, buffer);
    return valid;
}

// A calendar axis that cannot be read, or whose start date or time text is not three numbers
// in its format, has no determined period: the result is 0 and neither date is touched, so no
// date made of unread numbers is ever used.
int CVqRqVilkPeriod::GetVILKTimePeriod(VilkHeader* header, COleDateTime* start, COleDateTime* end) {
    if (!header) return 0;
    const char* dateText = nullptr;
    const char* timeText = nullptr;
    int unit = 0;
    int steps = 0;
    double length = 0.0;
    switch (vilkGetTimeAxisType(header)) {
        case TimeAxisEqCalendar: {
            double step = 0.0;
            if (vilkGetEqCalendarAxis(header, &dateText, &timeText, &unit, nullptr, nullptr, &step,
                                      &steps, nullptr) != 0)
                return 0;
            length = (steps - 1) * step;
            break;
        }
        case TimeAxisNeqCalendar:
            if (vilkGetNeqCalendarAxis(header, &dateText, &timeText, &unit, nullptr, nullptr,
                                       &length, nullptr, nullptr) != 0)
                return 0;
            break;
        default:
            return 0;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ScanDate(dateText, &year, &month, &day) || !ScanTime(timeText, &hour, &minute, &second))
        return 0;

    COleDateTime first;
    first.SetDateTime(year, month, day, hour, minute, second);
    if (start) *start = first;

    double seconds = 0.0;
    double days = 0.0;
    if (!rimoConvertUnit(unit, length, RIMO_UNIT_SECOND, &seconds)) return 0;
    if (!rimoConvertUnit(RIMO_UNIT_SECOND, seconds, RIMO_UNIT_DAY, &days)) return 0;
    if (end) {
        *end = first + COleDateTimeSpan(days);
        end->SetStatus(COleDateTime::valid);
    }
    return 1;
}

int CVqRqVilkPeriod::_IsVilkStartDateOK(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bStartDate) return 1;
    CVqComponentResourceScope scope;
    COleDateTime fileStart, fileEnd;
    if (!GetVILKTimePeriod(header, &fileStart, &fileEnd)) {
        Add(buffer, 0, Loaded(IDS_START_DATE_OF_DATA_PERIOD_NO));
        return 0;
    }
    int ok = 1;
    COleDateTime earliest = fileStart - m_DateTolerance;
    if (m_StartDate.GetStatus() == COleDateTime::valid && earliest > m_StartDate) ok = 0;
    Add(buffer, ok, Loaded(IDS_START_DATE_OF_DATA_PERIOD_BEFORE) + m_StartDate.Format());
    return ok;
}

int CVqRqVilkPeriod::_IsVilkEndDateOK(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bEndDate) return 1;
    CVqComponentResourceScope scope;
    COleDateTime fileStart, fileEnd;
    if (!GetVILKTimePeriod(header, &fileStart, &fileEnd)) {
        Add(buffer, 0, Loaded(IDS_END_DATE_OF_DATA_PERIOD_NO));
        return 0;
    }
    int ok = 1;
    COleDateTime latest = fileEnd + m_DateTolerance;
    if (m_EndDate.GetStatus() == COleDateTime::valid && m_EndDate > latest) ok = 0;
    Add(buffer, ok, Loaded(IDS_END_DATE_OF_DATA_PERIOD_AFTER) + m_EndDate.Format());
    return ok;
}

int CVqRqVilkPeriod::_IsVilkTimeAxisTypeOK(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (m_bNoTimeStep && m_NoTimeStep == 1) return 1;
    CVqComponentResourceScope scope;
    int result = 1;
    const int kind = vilkGetTimeAxisType(header);

    if (m_bEqCalendarAxis) {
        bool holds = kind == TimeAxisEqCalendar;
        if (!holds && (kind == TimeAxisEqRelative || kind == TimeAxisNeqRelative ||
                       kind == TimeAxisNeqCalendar)) {
            int steps = 0;
            holds = ReadStepCount(header, &steps) && steps == 1;
        }
        if (!holds) result = 0;
        Add(buffer, Verdict(holds), Loaded(IDS_EQUIDISTANT_CALENDAR_AXIS));
    } else if (m_bTimeAxisType) {
        const bool holds = kind == m_TimeAxisType;
        const bool secondsAxis =
            (m_bAxisRimoUnit && rimoUnitsEqv(static_cast<int>(m_AxisRimoUnit), RIMO_UNIT_SECOND)) ||
            (m_bAxisRimoUnitEquivalentWith &&
             rimoUnitsEqv(static_cast<int>(m_AxisRimoUnitEquivalentWith), RIMO_UNIT_SECOND));
        if (!holds) result = 0;
        Add(buffer, Verdict(holds), KindName(m_TimeAxisType, secondsAxis));
    }

    if (m_bAxisRimoUnit || m_bAxisMultiRimoUnit) {
        long fileUnit = 0;
        const bool read = ReadAxisUnit(header, &fileUnit);
        if (m_bAxisRimoUnit) {
            const bool holds = read && fileUnit == m_AxisRimoUnit;
            if (!holds) result = 0;
            Add(buffer, Verdict(holds), "Axis unit equal [" + UnitName(m_AxisRimoUnit) + "]");
        } else {
            bool holds = false;
            CStringArray lines;
            const int count = m_AxisMultiRimoUnit.GetSize();
            for (int i = 0; i < count; ++i) {
                const long unit = static_cast<long>(m_AxisMultiRimoUnit.GetAt(i));
                if (read && fileUnit == unit) holds = true;
                CString line = "Axis unit equal [" + UnitName(unit) + "]";
                if (i + 1 < count) line += " or ";
                lines.Add(line);
            }
            if (!holds) result = 0;
            if (buffer) buffer->AddValidationMessage(Verdict(holds), lines);
        }
    }

    if (m_bAxisRimoUnitEquivalentWith || m_bAxisMultiRimoUnitEquivalentWith) {
        long fileUnit = 0;
        const bool read = ReadAxisUnit(header, &fileUnit);
        const CString fileText = UnitName(fileUnit);
        if (m_bAxisRimoUnitEquivalentWith) {
            const bool holds =
                read && rimoUnitsEqv(static_cast<int>(fileUnit),
                                     static_cast<int>(m_AxisRimoUnitEquivalentWith)) != 0;
            if (!holds) result = 0;
            Add(buffer, Verdict(holds),
                "Axis unit [" + fileText + "] equivalent with [" +
                    UnitName(m_AxisRimoUnitEquivalentWith) + "]");
        } else {
            bool holds = false;
            CStringArray lines;
            const int count = m_AxisMultiRimoUnitEquivalentWith.GetSize();
            for (int i = 0; i < count; ++i) {
                const long unit = static_cast<long>(m_AxisMultiRimoUnitEquivalentWith.GetAt(i));
                if (read && rimoUnitsEqv(static_cast<int>(fileUnit), static_cast<int>(unit)))
                    holds = true;
                CString line =
                    "Axis unit [" + fileText + "] equivalent with [" + UnitName(unit) + "]";
                if (i + 1 < count) line += " or";
                lines.Add(line);
            }
            if (!holds) result = 0;
            if (buffer) buffer->AddValidationMessage(Verdict(holds), lines);
        }
    }
    return result;
}

int CVqRqVilkPeriod::_IsVilkNoOfTimeStepOK(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bNoTimeStep && !m_bMinNoTimeStep) return 1;
    CVqComponentResourceScope scope;
    int steps = 0;
    const bool read = ReadStepCount(header, &steps);
    bool holds;
    CString text;
    if (m_bNoTimeStep) {
        holds = read && steps == m_NoTimeStep;
        text.Format(IDS_NO_OF_TIME_STEPS, m_NoTimeStep);
    } else {
        holds = read && steps >= m_NoTimeStep;
        text.Format(IDS_NO_OF_TIME_STEPS_AT_LEAST, m_NoTimeStep);
    }
    Add(buffer, Verdict(holds), text);
    return Verdict(holds);
}

int CVqRqVilkPeriod::_IsVilkTimeStepOK(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bTimeStep) return 1;
    CVqComponentResourceScope scope;
    double step = 0.0;
    bool read = false;
    switch (vilkGetTimeAxisType(header)) {
        case TimeAxisEqRelative:
            read =
                vilkGetEqTimeAxis(header, nullptr, nullptr, nullptr, &step, nullptr, nullptr) == 0;
            break;
        case TimeAxisEqCalendar:
            read = vilkGetEqCalendarAxis(header, nullptr, nullptr, nullptr, nullptr, nullptr, &step,
                                         nullptr, nullptr) == 0;
            break;
        default:
            break;
    }
    const bool holds = read && step == m_TimeStep;
    CString text;
    text.Format(IDS_TIME_STEP_LENGTH, m_TimeStep);
    Add(buffer, Verdict(holds), text);
    return Verdict(holds);
}
