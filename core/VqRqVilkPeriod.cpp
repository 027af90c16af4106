// CVqRqVilkPeriod: the checks of a data file's time axis against the period request.
#include "core/VqRqVilkPeriod.h"

#include "core/CheckSupport.h"
#include "core/FoundTexts.h"
#include "core/PreparedTexts.h"
#include "core/StringIds.h"
#include "core/TimeAxis.h"
#include "core/rimo/rimo.h"

using vq::detail::FormatText;
using vq::detail::LoadText;
using vq::detail::UnitName;
using vq::detail::Verdict;

namespace vq::detail {

/// The messages of the period request, with the requested values filled in. The messages of the
/// equivalence part name the file's unit too; what follows it is prepared here.
struct PeriodTexts {
    CString header;
    CString startNoCalendar;
    CString startBefore;
    CString endNoCalendar;
    CString endAfter;
    CString kind;
    CString unitEqual;
    CStringArray unitEqualLines;
    /// The equivalence part's line ("Axis unit [%s] equivalent with [%s]"), the requested units'
    /// names and what ends each line (the separator, empty on the last), one per requested unit.
    CString equivalentFormat;
    CStringArray equivalentUnits;
    CStringArray equivalentEnds;
    /// The language the texts are in, for the file unit's name.
    const char* language = "";
    CString steps;
    CString timeStep;
};

/// The messages of the equivalence part for one file unit: the prepared line of each requested
/// unit with the file unit's name filled in.
struct PeriodUnitTexts {
    std::shared_ptr<const PeriodTexts> texts;  ///< the texts they were made from
    long fileUnit = 0;
    CString single;
    CStringArray lines;
};

/// One validation: the file's time axis and its period, read once, and where the messages go.
struct PeriodRun {
    VqTimeAxis axis;
    bool periodRead = false;
    COleDateTime start;
    COleDateTime end;
    Messages<PeriodTexts> messages;
};

}  // namespace vq::detail

using vq::detail::PeriodTexts;

struct CVqRqVilkPeriod::Texts : PeriodTexts {};
struct CVqRqVilkPeriod::Run : vq::detail::PeriodRun {};

struct CVqRqVilkPeriod::Prepared {
    vq::detail::PreparedTexts<Texts> texts;
    /// The equivalence messages for the unit of the last file (files of one project mostly
    /// share it); made again for another unit or other texts.
    std::shared_ptr<const vq::detail::PeriodUnitTexts> unitTexts;
    // The unit library's answers for the last file (the files of one project mostly share its
    // time axis; the answers for given units never change): its period's length in days, and
    // whether its unit is equivalent with the requested units.
    VqDaysMemo days;
    long equivalenceUnit = 0;
    int equivalent = -1;  ///< -1 not known
};

namespace {

// Name of a requested axis kind in the kind check's message.
CString KindName(TimeAxisType kind, bool secondsAxis) {
    switch (kind) {
        case TimeAxisUndefined:
            return LoadText(IDS_AXIS_UNDEFINED);
        case TimeAxisEqRelative:
            return LoadText(IDS_AXIS_EQ_RELATIVE);
        case TimeAxisNeqRelative:
            return LoadText(secondsAxis ? IDS_AXIS_NEQ_RELATIVE : IDS_AXIS_RELATIVE_ITEM);
        case TimeAxisEqCalendar:
            return LoadText(IDS_AXIS_EQ_CALENDAR);
        case TimeAxisNeqCalendar:
            return LoadText(IDS_AXIS_NEQ_CALENDAR);
    }
    return CString();
}

// The requested units of a part of the axis check: the single unit as a list of one, else the
// list (the single request takes precedence when both are set).
struct RequestedUnits {
    bool single;
    long unit;
    const CUIntArray& list;

    int Count() const { return single ? 1 : list.GetSize(); }
    long At(int i) const { return single ? unit : static_cast<long>(list[i]); }
    // Whether `matches(unit)` holds for any of them; an empty list has none that does.
    template <typename Matches>
    bool Any(Matches matches) const {
        for (int i = 0; i < Count(); ++i)
            if (matches(At(i))) return true;
        return false;
    }
};

// What the file's time axis has, for the messages: its period and steps, its kind (with the
// step length of an equidistant axis), its unit.
CString FoundPeriodOf(const vq::detail::PeriodRun& run) {
    if (!run.periodRead) return vq::detail::FoundNoCalendar();
    return vq::detail::FoundPeriod(run.start, run.end, run.axis.steps);
}

CString FoundKindOf(const vq::detail::PeriodRun& run) {
    if (!run.axis.read) return vq::detail::LoadText(IDS_FOUND_NO_TIME_AXIS);
    CString text = KindName(static_cast<TimeAxisType>(run.axis.kind),
                            rimoUnitsEqv(static_cast<int>(run.axis.unit), RIMO_UNIT_SECOND) != 0);
    const bool equidistant =
        run.axis.kind == TimeAxisEqRelative || run.axis.kind == TimeAxisEqCalendar;
    if (equidistant) text += ", " + vq::detail::FoundStepLength(run.axis.stepOrSpan, run.axis.unit);
    return text;
}

CString FoundUnitOf(const vq::detail::PeriodRun& run) {
    if (!run.axis.read) return vq::detail::LoadText(IDS_FOUND_NO_TIME_AXIS);
    return vq::detail::FoundAxisUnit(run.axis.unit);
}

}  // namespace

CVqRqVilkPeriod::CVqRqVilkPeriod()
    : m_StartDate(0.0),
      m_EndDate(0.0),
      m_DateTolerance(1e-8),
      m_pPrepared(std::make_unique<Prepared>()) {}

CVqRqVilkPeriod::~CVqRqVilkPeriod() {
    m_AxisMultiRimoUnit.RemoveAll();
    m_AxisMultiRimoUnitEquivalentWith.RemoveAll();
}

void CVqRqVilkPeriod::SetStartDate(COleDateTime date) {
    m_StartDate = date;
    m_bStartDate = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetEndDate(COleDateTime date) {
    m_EndDate = date;
    m_bEndDate = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetEqCalendarAxis() {
    m_bEqCalendarAxis = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetTimeAxisType(TimeAxisType type) {
    m_TimeAxisType = type;
    m_bTimeAxisType = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetNoTimeStep(int n) {
    m_NoTimeStep = n;
    m_bNoTimeStep = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetMinNoTimeStep(int n) {
    m_NoTimeStep = n;
    m_bMinNoTimeStep = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetTimeStep(double length) {
    m_TimeStep = length;
    m_bTimeStep = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetAxisRimoUnit(long unit) {
    m_AxisRimoUnit = unit;
    m_bAxisRimoUnit = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetAxisRimoUnitEquivalentWith(long unit) {
    m_AxisRimoUnitEquivalentWith = unit;
    m_bAxisRimoUnitEquivalentWith = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
    m_pPrepared->equivalent = -1;
}

void CVqRqVilkPeriod::SetAxisMultiRimoUnit(const CUIntArray& units) {
    m_AxisMultiRimoUnit.Copy(units);
    m_bAxisMultiRimoUnit = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
}

void CVqRqVilkPeriod::SetAxisMultiRimoUnitEquivalentWith(const CUIntArray& units) {
    m_AxisMultiRimoUnitEquivalentWith.Copy(units);
    m_bAxisMultiRimoUnitEquivalentWith = m_bAnyRequest = 1;
    m_pPrepared->texts.Reset();
    m_pPrepared->equivalent = -1;
}

void CVqRqVilkPeriod::MakeTexts(Texts& t) {
    t.header = LoadText(IDS_VALIDATION_OF_DATA_PERIOD);
    if (m_bStartDate) {
        t.startNoCalendar = LoadText(IDS_START_DATE_OF_DATA_PERIOD_NO);
        t.startBefore = LoadText(IDS_START_DATE_OF_DATA_PERIOD_BEFORE) + m_StartDate.Format();
    }
    if (m_bEndDate) {
        t.endNoCalendar = LoadText(IDS_END_DATE_OF_DATA_PERIOD_NO);
        t.endAfter = LoadText(IDS_END_DATE_OF_DATA_PERIOD_AFTER) + m_EndDate.Format();
    }
    if (m_bEqCalendarAxis) {
        t.kind = LoadText(IDS_EQUIDISTANT_CALENDAR_AXIS);
    } else if (m_bTimeAxisType) {
        // A relative axis is named for seconds when a requested unit is equivalent to the second
        // (the unit lists are not looked at).
        const bool secondsAxis =
            (m_bAxisRimoUnit && rimoUnitsEqv(static_cast<int>(m_AxisRimoUnit), RIMO_UNIT_SECOND)) ||
            (m_bAxisRimoUnitEquivalentWith &&
             rimoUnitsEqv(static_cast<int>(m_AxisRimoUnitEquivalentWith), RIMO_UNIT_SECOND));
        t.kind = KindName(m_TimeAxisType, secondsAxis);
    }
    // The two lists part their lines differently: " or " (with a blank after it) in the unit
    // list, " or" (without) in the equivalence list; users see both forms and keep them.
    t.language = vq::detail::TextLanguage();
    if (m_bAxisRimoUnit) {
        t.unitEqual = FormatText(IDS_AXIS_UNIT_EQUAL, UnitName(m_AxisRimoUnit).GetString());
    } else if (m_bAxisMultiRimoUnit) {
        const int count = m_AxisMultiRimoUnit.GetSize();
        const CString separator = LoadText(IDS_OR_BETWEEN);
        for (int i = 0; i < count; ++i) {
            CString line =
                FormatText(IDS_AXIS_UNIT_EQUAL,
                           UnitName(static_cast<long>(m_AxisMultiRimoUnit[i])).GetString());
            if (i + 1 < count) line += separator;
            t.unitEqualLines.Add(line);
        }
    }
    if (m_bAxisRimoUnitEquivalentWith || m_bAxisMultiRimoUnitEquivalentWith) {
        const RequestedUnits units{m_bAxisRimoUnitEquivalentWith != 0, m_AxisRimoUnitEquivalentWith,
                                   m_AxisMultiRimoUnitEquivalentWith};
        t.equivalentFormat = LoadText(IDS_AXIS_UNIT_EQUIVALENT);
        const CString separator = LoadText(IDS_OR_AT_LINE_END);
        for (int i = 0; i < units.Count(); ++i) {
            t.equivalentUnits.Add(UnitName(units.At(i)));
            t.equivalentEnds.Add(!units.single && i + 1 < units.Count() ? separator : CString());
        }
    }
    if (m_bNoTimeStep)
        t.steps = FormatText(IDS_NO_OF_TIME_STEPS, m_NoTimeStep);
    else if (m_bMinNoTimeStep)
        t.steps = FormatText(IDS_NO_OF_TIME_STEPS_AT_LEAST, m_NoTimeStep);
    if (m_bTimeStep) t.timeStep = FormatText(IDS_TIME_STEP_LENGTH, m_TimeStep);
}

// The time axis is read once, and its period computed once, for all the checks; the messages
// come from texts made once per request and language, and only when there is a buffer.
int CVqRqVilkPeriod::IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer) {
    if (!m_bAnyRequest) return 1;
    std::shared_ptr<const PeriodTexts> texts;
    if (buffer) texts = m_pPrepared->texts.Get([this](Texts& t) { MakeTexts(t); });
    Run run{{VqReadTimeAxis(header),
             false,
             COleDateTime(),
             COleDateTime(),
             {buffer, std::move(texts)}}};
    if (m_bStartDate || m_bEndDate)
        run.periodRead = VqTimePeriod(run.axis, &run.start, &run.end, &m_pPrepared->days);
    vq::detail::BufferAccess::BeginSection(buffer, {VqSection::kPeriod, 0});
    if (buffer) run.messages.AddHeader(run.messages.Text().header);
    int valid = 1;
    valid &= _IsVilkStartDateOK(run);
    valid &= _IsVilkEndDateOK(run);
    valid &= _IsVilkTimeAxisTypeOK(run);
    valid &= _IsVilkNoOfTimeStepOK(run);
    valid &= _IsVilkTimeStepOK(run);
    return valid;
}

// A calendar axis that cannot be read, or whose start date or time text is not three numbers
// in its format, has no determined period: the result is 0 and neither date is touched, so no
// date made of unread numbers is ever used.
int CVqRqVilkPeriod::GetVILKTimePeriod(VilkHeader* header, COleDateTime* start, COleDateTime* end) {
    if (!header) return 0;
    return VqTimePeriod(VqReadTimeAxis(header), start, end) ? 1 : 0;
}

// The file must begin at or before the requested start, within the tolerance.
int CVqRqVilkPeriod::_IsVilkStartDateOK(const Run& run) {
    if (!m_bStartDate) return 1;
    const bool buffer = run.messages.Buffer() != nullptr;
    if (!run.periodRead) {
        if (buffer) {
            run.messages.Add(0, run.messages.Text().startNoCalendar);
            run.messages.Found([&] { return vq::detail::FoundNoCalendar(); });
        }
        return 0;
    }
    const COleDateTime earliest = run.start - m_DateTolerance;
    const bool holds = m_StartDate.GetStatus() != COleDateTime::valid || !(earliest > m_StartDate);
    if (buffer) {
        run.messages.Add(Verdict(holds), run.messages.Text().startBefore);
        run.messages.Found([&] { return FoundPeriodOf(run); });
    }
    return Verdict(holds);
}

// The file must end at or after the requested end, within the tolerance.
int CVqRqVilkPeriod::_IsVilkEndDateOK(const Run& run) {
    if (!m_bEndDate) return 1;
    const bool buffer = run.messages.Buffer() != nullptr;
    if (!run.periodRead) {
        if (buffer) {
            run.messages.Add(0, run.messages.Text().endNoCalendar);
            run.messages.Found([&] { return vq::detail::FoundNoCalendar(); });
        }
        return 0;
    }
    const COleDateTime latest = run.end + m_DateTolerance;
    const bool holds = m_EndDate.GetStatus() != COleDateTime::valid || !(m_EndDate > latest);
    if (buffer) {
        run.messages.Add(Verdict(holds), run.messages.Text().endAfter);
        run.messages.Found([&] { return FoundPeriodOf(run); });
    }
    return Verdict(holds);
}

// A request for exactly one time step makes the kind and the unit of the axis irrelevant.
int CVqRqVilkPeriod::_IsVilkTimeAxisTypeOK(const Run& run) {
    if (m_bNoTimeStep && m_NoTimeStep == 1) return 1;
    bool holds = IsAxisKindOK(run);
    holds = IsAxisUnitOK(run) && holds;
    holds = IsAxisUnitEquivalentOK(run) && holds;
    return Verdict(holds);
}

// An equidistant calendar axis is also met by an axis of any other kind that has just one time
// step; it takes precedence over a requested kind.
bool CVqRqVilkPeriod::IsAxisKindOK(const Run& run) {
    const int kind = run.axis.kind;
    bool holds;
    if (m_bEqCalendarAxis)
        holds = kind == TimeAxisEqCalendar ||
                ((kind == TimeAxisEqRelative || kind == TimeAxisNeqRelative ||
                  kind == TimeAxisNeqCalendar) &&
                 run.axis.read && run.axis.steps == 1);
    else if (m_bTimeAxisType)
        holds = kind == m_TimeAxisType;
    else
        return true;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().kind);
        run.messages.Found([&] { return FoundKindOf(run); });
    }
    return holds;
}

// The axis unit must equal the requested one, or one of the list; an unread axis has no unit.
bool CVqRqVilkPeriod::IsAxisUnitOK(const Run& run) {
    if (!m_bAxisRimoUnit && !m_bAxisMultiRimoUnit) return true;
    const RequestedUnits units{m_bAxisRimoUnit != 0, m_AxisRimoUnit, m_AxisMultiRimoUnit};
    const bool holds = run.axis.read && units.Any([&](long unit) { return run.axis.unit == unit; });
    if (run.messages.Buffer()) {
        if (units.single)
            run.messages.Add(Verdict(holds), run.messages.Text().unitEqual);
        else
            run.messages.AddLines(Verdict(holds), run.messages.Text().unitEqualLines);
        run.messages.Found([&] { return FoundUnitOf(run); });
    }
    return holds;
}

// The axis unit must be equivalent with the requested one, or with one of the list. The
// messages name the file's unit (the unit of key 0 for an unread axis).
bool CVqRqVilkPeriod::IsAxisUnitEquivalentOK(const Run& run) {
    if (!m_bAxisRimoUnitEquivalentWith && !m_bAxisMultiRimoUnitEquivalentWith) return true;
    const RequestedUnits units{m_bAxisRimoUnitEquivalentWith != 0, m_AxisRimoUnitEquivalentWith,
                               m_AxisMultiRimoUnitEquivalentWith};
    const long fileUnit = run.axis.read ? run.axis.unit : 0;
    Prepared& prepared = *m_pPrepared;
    if (prepared.equivalent < 0 || prepared.equivalenceUnit != fileUnit) {
        prepared.equivalenceUnit = fileUnit;
        prepared.equivalent = units.Any([&](long unit) {
            return rimoUnitsEqv(static_cast<int>(fileUnit), static_cast<int>(unit)) != 0;
        });
    }
    const bool holds = run.axis.read && prepared.equivalent == 1;
    if (run.messages.Buffer()) {
        if (!prepared.unitTexts || prepared.unitTexts->texts != run.messages.Shared() ||
            prepared.unitTexts->fileUnit != fileUnit) {
            auto made = std::make_shared<vq::detail::PeriodUnitTexts>();
            made->texts = run.messages.Shared();
            made->fileUnit = fileUnit;
            const vq::detail::PeriodTexts& t = run.messages.Text();
            const CString fileName = UnitName(fileUnit, t.language);
            for (int i = 0; i < t.equivalentUnits.GetSize(); ++i) {
                CString line;
                line.Format(t.equivalentFormat.GetString(), fileName.GetString(),
                            t.equivalentUnits[i].GetString());
                line += t.equivalentEnds[i];
                if (units.single)
                    made->single = line;
                else
                    made->lines.Add(line);
            }
            prepared.unitTexts = std::move(made);
        }
        const vq::detail::Messages<vq::detail::PeriodUnitTexts> unitMessages(run.messages.Buffer(),
                                                                             prepared.unitTexts);
        if (units.single)
            unitMessages.Add(Verdict(holds), prepared.unitTexts->single);
        else
            unitMessages.AddLines(Verdict(holds), prepared.unitTexts->lines);
        unitMessages.Found([&] { return FoundUnitOf(run); });
    }
    return holds;
}

// The exact count takes precedence over the minimum; an axis that cannot be read fails both.
int CVqRqVilkPeriod::_IsVilkNoOfTimeStepOK(const Run& run) {
    if (!m_bNoTimeStep && !m_bMinNoTimeStep) return 1;
    const int steps = run.axis.steps;
    const bool holds =
        run.axis.read && (m_bNoTimeStep ? steps == m_NoTimeStep : steps >= m_NoTimeStep);
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().steps);
        run.messages.Found([&] {
            return run.axis.read ? vq::detail::FoundSteps(steps)
                                 : vq::detail::LoadText(IDS_FOUND_NO_TIME_AXIS);
        });
    }
    return Verdict(holds);
}

// Only equidistant axes have a step length; it must equal the requested one exactly, in the
// file's own unit.
int CVqRqVilkPeriod::_IsVilkTimeStepOK(const Run& run) {
    if (!m_bTimeStep) return 1;
    const int kind = run.axis.kind;
    const bool holds = run.axis.read &&
                       (kind == TimeAxisEqRelative || kind == TimeAxisEqCalendar) &&
                       run.axis.stepOrSpan == m_TimeStep;
    if (run.messages.Buffer()) {
        run.messages.Add(Verdict(holds), run.messages.Text().timeStep);
        run.messages.Found([&] { return FoundKindOf(run); });
    }
    return Verdict(holds);
}
