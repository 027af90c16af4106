// CPeriodPage: required and actual start and end dates.
#include "ui/PeriodPage.h"

#include <wx/stattext.h>

#include "core/StringIds.h"
#include "core/VqRqVilkPeriod.h"
#include "selector/VqFileSelectorDlg.h"
#include "ui/UiResources.h"

namespace {

wxString DateText(const COleDateTime& date) {
    return wxString::FromUTF8(date.FormatForUser().GetString());
}

}  // namespace

CPeriodPage::CPeriodPage(CVqFileSelectorDlg* owner) : CSelectorPage(owner, IDD) {}

BOOL CPeriodPage::OnInitDialog() {
    if (IsOwnerReading())
        ShowReading();
    else if (m_pOwner)
        UpdatePage(m_pOwner->GetVilkFile());
    return TRUE;
}

// Passing no header fills the required dates and blanks both file fields, so only the file's start
// field then shows the reading text and its end stays blank.
void CPeriodPage::ShowReading() {
    UpdatePage(nullptr);
    if (IsInitialised() && m_pOwner) SetControlText(IDC_FILE_START, ReadingText());
}

void CPeriodPage::UpdatePage(VilkHeader* header) {
    // Before the page is first shown there are no controls to fill, and without an owner there is
    // no requested period to read.
    if (!IsInitialised() || !m_pOwner) return;
    CVqRqVilkPeriod* period = m_pOwner->GetRequestPeriod();
    const wxString none = VqUiLoadString(IDS_NONE);
    SetControlText(IDC_REQUIRED_START,
                   period->IsStartDateDefined() ? DateText(period->GetStartDate()) : none);
    SetControlText(IDC_REQUIRED_END,
                   period->IsEndDateDefined() ? DateText(period->GetEndDate()) : none);
    COleDateTime start(0.0), end(0.0);
    // Both file fields get a single blank when there is no header or GetVILKTimePeriod reports no
    // calendar axis.
    if (header && CVqRqVilkPeriod::GetVILKTimePeriod(header, &start, &end)) {
        SetControlText(IDC_FILE_START, DateText(start));
        SetControlText(IDC_FILE_END, DateText(end));
    } else {
        SetControlText(IDC_FILE_START, " ");
        SetControlText(IDC_FILE_END, " ");
    }
}

wxString CPeriodPage::GetFieldText(int id) const {
    // Empty when the control is missing or is not a static text.
    auto* field = wxDynamicCast(GetControl(id), wxStaticText);
    return field ? field->GetLabelText() : wxString();
}
