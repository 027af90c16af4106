// Modal dialogs in window tests: the dialog under test is shown for real, every other modal
// dialog must be expected by the test (an unexpected one fails the test instead of waiting for
// an answer nobody gives). Include this header instead of <wx/testing.h>.
#pragma once

#include <wx/wx.h>

#include <functional>

class VqDialogHook;
#define wxTEST_DIALOG_HOOK_CLASS VqDialogHook
#include <wx/testing.h>

/// Lets the dialogs of type `Shown` run their own modal loop; expects all others.
class VqDialogHook : public wxTestingModalHook {
public:
    using wxTestingModalHook::wxTestingModalHook;
    /// Whether a dialog is the one under test; set once per test program.
    static inline std::function<bool(wxDialog*)> isShown;

protected:
    int Enter(wxDialog* dialog) override {
        return isShown && isShown(dialog) ? wxID_NONE : wxTestingModalHook::Enter(dialog);
    }
};

namespace vqtest {

/// Answers a modal dialog of type T with what `answer` returns for it.
template <class T>
class Expect : public wxExpectModalBase<T, Expect<T>> {
public:
    explicit Expect(std::function<int(T*)> answer) : m_answer(std::move(answer)) {}

protected:
    int OnInvoked(T* dialog) const override { return m_answer(dialog); }

private:
    std::function<int(T*)> m_answer;
};

/// Expects a message box, keeps its text and answers it with `answer`.
inline Expect<wxMessageDialog> MessageBox(wxString* text, int answer = wxID_OK) {
    return Expect<wxMessageDialog>([text, answer](wxMessageDialog* box) {
        *text = box->GetMessage();
        return answer;
    });
}

}  // namespace vqtest
