// CVqRqVilkPeriod: what a host demands of a data file's time axis.
#pragma once

#include <memory>

#include "core/ValidationMessageBuffer.h"
#include "core/pexa/TimeAxisType.h"
#include "core/pexa/pexa.h"
#include "platform/Arrays.h"
#include "platform/COleDateTime.h"
#include "platform/Export.h"

/// The period request: a data period covering a start and end date, the kind of time axis, the
/// number and length of time steps and the axis unit. Each request is a flag and a value;
/// setters record them and nothing clears them.
class VQ_API CVqRqVilkPeriod {
public:
    CVqRqVilkPeriod();
    ~CVqRqVilkPeriod();

    /// The data must begin no later than `date`.
    void SetStartDate(COleDateTime date);
    /// The data must end no earlier than `date`.
    void SetEndDate(COleDateTime date);
    COleDateTime GetStartDate() const { return m_StartDate; }
    COleDateTime GetEndDate() const { return m_EndDate; }
    int IsStartDateDefined() const { return m_bStartDate; }
    int IsEndDateDefined() const { return m_bEndDate; }

    /// The file must have an equidistant calendar axis (or a single time step).
    void SetEqCalendarAxis();
    /// The file's time axis must be of kind `type`.
    void SetTimeAxisType(TimeAxisType type);
    /// Exactly `n` time steps.
    void SetNoTimeStep(int n);
    /// At least `n` time steps. Shares the count with SetNoTimeStep: the later call wins.
    void SetMinNoTimeStep(int n);
    /// The time step length, in the file's own axis unit.
    void SetTimeStep(double length);
    /// The axis unit must be `unit`.
    void SetAxisRimoUnit(long unit);
    /// The axis unit must be equivalent with `unit`.
    void SetAxisRimoUnitEquivalentWith(long unit);
    /// The axis unit must be one of `units`.
    void SetAxisMultiRimoUnit(const CUIntArray& units);
    /// The axis unit must be equivalent with one of `units`.
    void SetAxisMultiRimoUnitEquivalentWith(const CUIntArray& units);

    /// Nonzero once any request has been recorded.
    int IsAnyRequistDefined() const { return m_bAnyRequest; }

    /// 1 when the file meets every recorded request. With a buffer, writes the section
    /// "Validation of Data Period" and one message per tested condition.
    int IsVilkFileValid(VilkHeader* header, CValidationMessageBuffer* buffer);

    /// The calendar period the file covers: 1 and both dates for a readable calendar axis,
    /// otherwise 0.
    static int GetVILKTimePeriod(VilkHeader* header, COleDateTime* start, COleDateTime* end);

private:
    // The checks. Each one works on the time axis (and its period) that IsVilkFileValid read
    // once for all of them and adds its messages to the run's buffer.
    struct VQ_INTERNAL Run;
    VQ_INTERNAL int _IsVilkStartDateOK(const Run& run);
    VQ_INTERNAL int _IsVilkEndDateOK(const Run& run);
    VQ_INTERNAL int _IsVilkTimeAxisTypeOK(const Run& run);
    VQ_INTERNAL int _IsVilkNoOfTimeStepOK(const Run& run);
    VQ_INTERNAL int _IsVilkTimeStepOK(const Run& run);
    // The three parts of the axis check: the kind of axis, its unit, its unit's equivalence.
    VQ_INTERNAL bool IsAxisKindOK(const Run& run);
    VQ_INTERNAL bool IsAxisUnitOK(const Run& run);
    VQ_INTERNAL bool IsAxisUnitEquivalentOK(const Run& run);

    /// The messages of every requested check, with the requested values filled in.
    struct VQ_INTERNAL Texts;
    VQ_INTERNAL void MakeTexts(Texts& texts);

    int m_bStartDate = 0;
    int m_bEndDate = 0;
    COleDateTime m_StartDate;
    COleDateTime m_EndDate;
    int m_bAnyRequest = 0;
    int m_bEqCalendarAxis = 0;
    COleDateTimeSpan m_DateTolerance;
    int m_bNoTimeStep = 0;
    int m_bMinNoTimeStep = 0;
    int m_NoTimeStep = 0;
    int m_bTimeStep = 0;
    double m_TimeStep = 0.0;
    int m_bTimeAxisType = 0;
    TimeAxisType m_TimeAxisType = TimeAxisUndefined;
    int m_bAxisRimoUnit = 0;
    long m_AxisRimoUnit = 0;
    int m_bAxisMultiRimoUnit = 0;
    CUIntArray m_AxisMultiRimoUnit;
    int m_bAxisRimoUnitEquivalentWith = 0;
    long m_AxisRimoUnitEquivalentWith = 0;
    int m_bAxisMultiRimoUnitEquivalentWith = 0;
    CUIntArray m_AxisMultiRimoUnitEquivalentWith;

    /// The texts the request prepared and what it keeps of the last file (defined inside the
    /// component).
    struct VQ_INTERNAL Prepared;
    std::unique_ptr<Prepared> m_pPrepared;
};
