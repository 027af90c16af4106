// Hosts of the selector tests with and without windows: a host whose own check refuses files by
// their names, and one that gives its reasons; the numbers of an item array.
#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "selector/VqFileSelectorDlg.h"

namespace vqtest {

/// The numbers of an item array.
inline std::vector<UINT> Items(const CUIntArray* items) {
    std::vector<UINT> out;
    for (int i = 0; i < items->GetSize(); ++i) out.push_back((*items)[i]);
    return out;
}

/// A host's selector whose own check refuses files named "refused…" (without a message), and
/// every file while `accept` is false; it counts its calls and can take its time.
class HostSelector : public CVqFileSelectorDlg {
public:
    explicit HostSelector(const char* fileName = "")
        : CVqFileSelectorDlg("vilk", fileName,
                             "VILK Files (*.vilk)|*.vilk;*.vilk2|All Files (*.*)|*.*||") {}
    bool accept = true;
    int calls = 0;
    std::chrono::milliseconds delay{0};

protected:
    int OnValidate(const CString& path, VilkHeader*, pexaFile*,
                   CValidationMessageBuffer*) override {
        ++calls;
        if (delay.count()) std::this_thread::sleep_for(delay);
        return accept && path.Find("/refused") < 0;
    }
};

/// A host that gives its reasons: every file it checks gets a passing note, under its `header`
/// when it has one; files named "daily…" are then refused with its message and what the file has.
class ReasoningHost : public HostSelector {
public:
    using HostSelector::HostSelector;
    CString header;

protected:
    int OnValidate(const CString& path, VilkHeader* vilk, pexaFile* file,
                   CValidationMessageBuffer* buffer) override {
        if (!HostSelector::OnValidate(path, vilk, file, buffer)) return 0;
        const bool daily = path.Find("/daily") >= 0;
        if (buffer) {
            if (!header.IsEmpty()) buffer->AddHeader(header);
            buffer->AddValidationMessage(1, "Boundary file of the project");
            if (daily) {
                buffer->AddValidationMessage(0, "The boundary needs hourly steps");
                buffer->SetFound("daily steps");
            }
        }
        return !daily;
    }
};

}  // namespace vqtest
